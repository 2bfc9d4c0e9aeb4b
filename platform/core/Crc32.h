// CRC-32 (the polynomial of zip and PNG): finds any change of one byte, and any burst of
// changes up to 32 bits long, in text carried by hand.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace platform
