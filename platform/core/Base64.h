// Base64 (the standard alphabet, "=" padding) for binary data carried as plain text: text a
// person copies and pastes, where only letters, digits and "+/=" survive every editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Base64Encode(std::string_view bytes);
// Nothing for text that is not strict base64: a character outside the alphabet, a length
// that is not a multiple of four, padding anywhere but at the end, or padding bits set.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
