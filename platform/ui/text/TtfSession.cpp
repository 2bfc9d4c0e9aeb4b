#include "ui/text/TtfSession.h"

#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
int g_sessions = 0;  // main thread only, like all of the interface
}

TtfSession::TtfSession() {
    if (g_sessions == 0 && TTF_Init() != 0) {
        spdlog::error("Text: SDL_ttf could not start: {}; no text will show", TTF_GetError());
        return;
    }
    ++g_sessions;
    ok_ = true;
}

TtfSession::~TtfSession() {
    if (ok_ && --g_sessions == 0) TTF_Quit();
}

}  // namespace platform
