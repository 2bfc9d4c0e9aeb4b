// Keeps SDL_ttf initialised while any user of it is alive: the first session starts the
// library, the last one to go shuts it down. Fonts must be closed before their session ends.
#pragma once

namespace platform {

class TtfSession {
  public:
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

}  // namespace platform
