// Bytes read from a file shown as text, for a message or a name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Well-formed UTF-8 as it is (no overlong forms, surrogates or code points past U+10FFFF),
// every other byte as \xNN.
std::string ShownUtf8(std::string_view bytes);

}  // namespace platform
