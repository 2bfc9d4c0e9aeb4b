/*
 * Routes copy and paste either to SDL or to a string kept in the process; SystemClipboard decides
 * anew on each call.
 */
#include "host/Clipboard.h"

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

std::string& Own() {
    static std::string text;
    return text;
}

bool SystemClipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL may report no driver, so the null test must come before strcmp.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    if (!SystemClipboard()) {
        Own() = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

Clipboard::Read Clipboard::GetText(std::size_t maxBytes) {
    Read read;
    std::string text;
    if (SystemClipboard()) {
        if (char* got = SDL_GetClipboardText()) {
            text = got;
            // SDL allocated this text, so SDL must free it once copied.
            SDL_free(got);
        }
    } else {
        text = Own();
    }
    // With maxBytes 3, "abc" passes whole and "abcd" becomes "abc" with truncated set.
    if (text.size() > maxBytes) {
        text.resize(maxBytes);
        read.truncated = true;
    }
    read.text = std::move(text);
    return read;
}

void Clipboard::ResetOwn() {
    Own().clear();
}

}  // namespace platform
