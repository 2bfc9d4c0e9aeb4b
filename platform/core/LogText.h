// Making text safe for a log of one event a line. Anything that comes from outside the program
// (a message, a file's contents, a path, a key) can hold newlines, terminal escapes or bytes
// that are not text; written as they are, they would start lines that look like the
// program's own, or recolour the terminal. Here such characters become visible escapes:
//
//   \n \r \t        newline, carriage return, tab
//   \xNN            any other control byte (0x00-0x1F, 0x7F) and every byte that is not
//                   part of well-formed UTF-8
//   \uXXXX          the control characters that UTF-8 can carry (U+0080-U+009F), the line
//                   and paragraph separators (U+2028, U+2029) and the marks that reorder text
//                   on screen (U+202A-U+202E, U+2066-U+2069)
//
// Every other character, Chinese or Arabic text included, stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest outside value the log copies; a longer one is cut there.
inline constexpr std::size_t kLogValueLimit = 512;
// The longest log line written; the log layer cuts any longer one (a safety net: values from
// outside are cut much shorter by LogValue).
inline constexpr std::size_t kLogLineLimit = 16 * 1024;

// An outside value as it may appear inside a log line: escaped as above, a backslash doubled
// (so that "\n" in the log always means an escaped newline), and cut after `limit` bytes with
// the length it had: "abc... [cut, 70000 bytes in all]".
std::string LogValue(std::string_view value, std::size_t limit = kLogValueLimit);

// A whole log line made safe: escaped as above (backslashes stay single) and cut after
// `limit` bytes in the same way. Appends to `out`.
void AppendLogLine(std::string_view line, std::string& out, std::size_t limit = kLogLineLimit);

}  // namespace platform
