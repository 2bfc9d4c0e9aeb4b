// The desktop's clipboard for text, through SDL. A run without a real display (headless, the
// stand-in video drivers) has no clipboard another program could paste from; it keeps one of
// its own for the run, so copying and pasting inside the program behave the same there.
//
// Text read from the clipboard comes from outside: it is cut at `maxBytes`, and `truncated`
// says so, so a caller can refuse it rather than read half of it.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class Clipboard {
  public:
    // True when the text is on the clipboard.
    static bool SetText(const std::string& text);
    struct Read {
        std::string text;  // empty when the clipboard holds no text
        bool truncated = false;
    };
    static Read GetText(std::size_t maxBytes);
    // Empties the run's own clipboard (tests).
    static void ResetOwn();
};

}  // namespace platform
