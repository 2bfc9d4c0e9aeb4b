// The desktop's stand-in for the phone's native layer. It speaks the phone host's protocol:
//
//   calls from the game   "showAds" {"adType":2,"adPlace":P}, "closeAds" {"adType":T},
//                         "logEvent" {...}, "unlockOverLevel" "N", "sc"; the string field
//                         "params"; the int method "nh"
//   messages to the game  {"function":"receivedAdMsg","msgType":M,"adType":2,...} sent to the
//                         receiver object's "ReceiveMessage", delivered between frames:
//                         msgType 0 availability ("hasAd" 0/1), 1 reward ("reward" 1),
//                         2 end of play ("adPlayStatus" 0)
//
// A rewarded video plays as a full-window overlay (VideoOverlay) that counts down; watched to
// the end it rewards, closed early it does not, and either way it ends with an end-of-play
// message. Whether a video is ready follows the settings (always, never, or after a delay at
// start and after each video); none is ready while one plays. Every call is recorded and
// logged. The host wakes when the game first talks to it (the services read "params" when
// they start) and then announces whether a video is ready. Tests can script how videos play,
// so they need no overlay timing. Main thread only; add it to the engine as a system so that
// its timers and the overlay advance with the frames, and remove it (or Engine::Reset) before
// destroying it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"
#include "host/HostSettings.h"
#include "host/NativeHost.h"

namespace platform {

class VideoOverlay;

struct HostCall {
    std::string name;
    std::vector<std::string> args;
};

// How the next videos play.
enum class ScriptedVideo {
    Overlay,     // the overlay; the player watches or closes it (the default)
    Rewarded,    // at once, watched to the end: reward, then end of play
    Unrewarded,  // at once, closed early: end of play only
    Endless,     // never ends by itself (FinishVideo ends it)
};

class DesktopHost : public NativeHost, public EngineSystem {
  public:
    explicit DesktopHost(HostSettings settings = {});
    ~DesktopHost() override;

    void CallMethod(const std::string& name, const std::vector<std::string>& args) override;
    std::optional<std::string> GetStringField(const std::string& name) override;
    int CallIntMethod(const std::string& name) override;

    // Advances the ready delay and the overlay's countdown by the frame's unscaled time.
    void AfterUpdate() override;

    const HostSettings& settings() const { return settings_; }
    void set_params(std::optional<std::string> params) { settings_.params = std::move(params); }
    // Changes when videos become ready, from now on.
    void set_video(VideoAvailability video, double readyDelay);

    // ---- Scripting (tests, demos) ----------------------------------------------------------
    void ScriptVideos(ScriptedVideo how) { script_ = how; }
    // Makes a video ready (or not) now and tells the game; the settings decide again after
    // the next video.
    void SetVideoReady(bool ready);
    // Ends the video that is playing, with or without its reward.
    void FinishVideo(bool rewarded);
    // Sends a message text to the game's receiver as the phone host would.
    void SendToGame(const std::string& text);

    bool awake() const { return awake_; }
    bool videoReady() const { return ready_; }
    bool videoPlaying() const { return playing_; }
    int lastAdPlace() const { return lastAdPlace_; }
    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> CallsNamed(std::string_view name) const;
    void ClearCalls() { calls_.clear(); }
    // The overlay while a video plays on it.
    VideoOverlay* overlay() const { return overlay_.get(); }
    std::optional<Vec2> CloseButtonScreenCenter() const;

  private:
    void Wake();
    void Announce();
    void ShowAds(const std::string& arg);
    void StartVideo();
    void CloseClicked();
    void EndVideo(bool rewarded);
    void ScheduleReady();
    void SendAdMessage(int msgType, std::string_view field, int value);

    HostSettings settings_;
    ScriptedVideo script_ = ScriptedVideo::Overlay;
    std::vector<HostCall> calls_;
    bool awake_ = false;
    bool ready_ = false;
    // Seconds until a video becomes ready; nothing while none is on the way.
    std::optional<double> readyIn_;
    bool playing_ = false;
    bool rewardSent_ = false;
    double elapsed_ = 0;
    int lastAdPlace_ = 0;
    std::unique_ptr<VideoOverlay> overlay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
