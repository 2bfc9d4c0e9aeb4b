/*
 * Runs the native side of the ad protocol as a small state machine over awake_, ready_, readyIn_,
 * playing_ and rewardSent_. Waking settles whether a video is ready and announces it, showAds
 * turns a ready video into a playing one, and EndVideo goes back to waiting or ready through
 * ScheduleReady. Overlay videos progress in AfterUpdate, while scripted ones end inside StartVideo
 * or wait for FinishVideo. Replies are queued through SendToGame, so the game hears them between
 * frames and not inside these calls.
 */
#include "host/DesktopHost.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "core/Log.h"
#include "core/OutsideJson.h"
#include "core/Time.h"
#include "host/HostMessage.h"
#include "host/VideoOverlay.h"

namespace platform {

namespace {

constexpr int kRewardedVideo = 2;

std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += " " + LogValue(a);
    return s;
}

// Yields nothing for a missing key, a non-object or a non-integer such as 2.0. The value is read
// wide and range-checked first, so 3000000000 is refused instead of being narrowed to a wrong int.
std::optional<int> IntField(const nlohmann::json& j, const char* key) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
    auto v = j[key].get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

// The engine is not touched here: a host installed for the whole run may go at process exit,
// after the engine. Whoever added it removes it (Engine::Reset does too).
DesktopHost::~DesktopHost() {
    overlay_.reset();
}

std::vector<HostCall> DesktopHost::CallsNamed(std::string_view name) const {
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void DesktopHost::CallMethod(const std::string& name, const std::vector<std::string>& args) {
    calls_.push_back({name, args});
    Log::Info("host call " + LogValue(name) + Joined(args));
    // Waking comes before the dispatch, so even a first call of showAds finds availability already
    // settled and can play when the setting is Always.
    Wake();
    if (name == "showAds") {
        ShowAds(args.empty() ? std::string() : args.front());
    } else if (name != "closeAds" && name != "logEvent" && name != "unlockOverLevel" &&
               name != "sc") {
        Log::Warning("desktop host: the game called " + LogValue(name) +
                     ", which the host does not have");
    }
}

std::optional<std::string> DesktopHost::GetStringField(const std::string& name) {
    bool wasAwake = awake_;
    Wake();
    if (name != "params") {
        Log::Warning("desktop host: the game read the field " + LogValue(name) +
                     ", which the host does not have");
        return std::nullopt;
    }
    // The services read their parameters when they start; a restarted game hears again
    // whether a video is ready.
    if (wasAwake) Announce();
    return settings_.params;
}

int DesktopHost::CallIntMethod(const std::string& name) {
    Wake();
    if (name == "nh") return settings_.notchHeight;
    Log::Warning("desktop host: the game called " + LogValue(name) +
                 ", which the host does not have");
    return 0;
}

// Sends one announcement per waking: ScheduleReady announces when a video is ready at once,
// otherwise the last line here reports hasAd 0.
void DesktopHost::Wake() {
    if (awake_) return;
    awake_ = true;
    ready_ = false;
    readyIn_.reset();
    ScheduleReady();
    if (!ready_) Announce();
}

// Only ever turns ready_ on, and stays silent when the video is delayed or never comes. Callers
// that need a fresh decision clear ready_ and readyIn_ first and report the "not ready" case
// themselves.
void DesktopHost::ScheduleReady() {
    switch (settings_.video) {
        case VideoAvailability::Always:
            ready_ = true;
            Announce();
            break;
        case VideoAvailability::AfterDelay:
            if (settings_.videoReadyDelay <= 0) {
                ready_ = true;
                Announce();
            } else {
                readyIn_ = settings_.videoReadyDelay;
            }
            break;
        case VideoAvailability::Never:
            break;
    }
}

void DesktopHost::set_video(VideoAvailability video, double readyDelay) {
    settings_.video = video;
    settings_.videoReadyDelay = readyDelay;
    // Before waking or during a video the stored settings are enough, since Wake and EndVideo both
    // call ScheduleReady later.
    if (!awake_ || playing_) return;
    readyIn_.reset();
    bool was = ready_;
    ready_ = false;
    ScheduleReady();
    // Going from ready to not ready is the case ScheduleReady does not report, so the game is told
    // here.
    if (was && !ready_) Announce();
}

void DesktopHost::Announce() {
    SendAdMessage(0, "hasAd", ready_ ? 1 : 0);
}

// Builds the JSON by joining strings without escaping, so field must be a plain key. Announce with
// a ready video gives {"function":"receivedAdMsg","msgType":0,"adType":2,"hasAd":1}.
void DesktopHost::SendAdMessage(int msgType, std::string_view field, int value) {
    SendToGame("{\"function\":\"receivedAdMsg\",\"msgType\":" + std::to_string(msgType) +
               ",\"adType\":" + std::to_string(kRewardedVideo) + ",\"" + std::string(field) +
               "\":" + std::to_string(value) + "}");
}

void DesktopHost::SendToGame(const std::string& text) {
    SendHostMessage(settings_.receiverObject, settings_.receiverMethod, text);
}

void DesktopHost::ShowAds(const std::string& arg) {
    // Text that does not parse becomes a JSON null, which IntField rejects, so it ends in the same
    // error branch as missing fields.
    const nlohmann::json j = ParseOutsideJson(arg).value.value_or(nullptr);
    auto adType = IntField(j, "adType");
    auto adPlace = IntField(j, "adPlace");
    if (!adType || !adPlace) {
        Log::Error("desktop host: showAds needs {\"adType\":T,\"adPlace\":P}; got " +
                   LogValue(arg));
        return;
    }
    if (*adType != kRewardedVideo) {
        Log::Warning("desktop host: only rewarded videos (adType 2) are shown; got " +
                     LogValue(arg));
        return;
    }
    if (playing_) {
        Log::Warning("desktop host: a video is already playing; showAds " + LogValue(arg) +
                     " is ignored");
        return;
    }
    if (!ready_) {
        // Nothing to play: the request ends at once, so the game does not wait for it.
        Log::Warning("desktop host: no video is ready for showAds " + LogValue(arg));
        SendAdMessage(2, "adPlayStatus", 0);
        return;
    }
    lastAdPlace_ = *adPlace;
    StartVideo();
}

// All state is set before the switch because the Rewarded and Unrewarded scripts call EndVideo
// from inside it, which does nothing unless playing_ is true and may make the next video ready
// straight away.
void DesktopHost::StartVideo() {
    playing_ = true;
    rewardSent_ = false;
    elapsed_ = 0;
    ready_ = false;
    readyIn_.reset();
    Announce();
    switch (script_) {
        case ScriptedVideo::Overlay:
            // The overlay's objects outlive it until the frame ends; a click then finds no host.
            overlay_ = std::make_unique<VideoOverlay>(settings_.overlaySortingOrder,
                                                      [this, alive = std::weak_ptr<bool>(alive_)] {
                                                          if (alive.lock()) CloseClicked();
                                                      });
            overlay_->ShowPlaying(settings_.videoLength, settings_.videoLength);
            break;
        case ScriptedVideo::Rewarded:
            EndVideo(true);
            break;
        case ScriptedVideo::Unrewarded:
            EndVideo(false);
            break;
        case ScriptedVideo::Endless:
            break;
    }
}

void DesktopHost::CloseClicked() {
    if (!playing_) return;
    Log::Info(rewardSent_ ? "desktop host: video closed after its reward"
                          : "desktop host: video closed early, no reward");
    // Closing during the reward card keeps the reward already sent; closing earlier passes false
    // and earns none.
    EndVideo(rewardSent_);
}

// Shared end of every video. The reward goes out before the end-of-play message, and rewardSent_
// keeps it from being sent twice when the overlay has already granted it. ScheduleReady comes
// last, so with the Always setting the game receives reward 1, adPlayStatus 0, then hasAd 1.
void DesktopHost::EndVideo(bool rewarded) {
    if (!playing_) return;
    if (rewarded && !rewardSent_) {
        SendAdMessage(1, "reward", 1);
        rewardSent_ = true;
    }
    SendAdMessage(2, "adPlayStatus", 0);
    playing_ = false;
    overlay_.reset();
    ScheduleReady();
}

void DesktopHost::SetVideoReady(bool ready) {
    // Must come first: waking later would reset ready_ and undo the scripted value. Dropping the
    // countdown likewise stops the timer from overriding it.
    Wake();
    readyIn_.reset();
    ready_ = ready;
    Announce();
}

void DesktopHost::FinishVideo(bool rewarded) {
    if (!playing_) {
        Log::Warning("desktop host: FinishVideo with no video playing");
        return;
    }
    EndVideo(rewarded);
}

void DesktopHost::AfterUpdate() {
    const double dt = Time::unscaledDeltaTime();
    if (readyIn_ && !playing_) {
        *readyIn_ -= dt;
        if (*readyIn_ <= 0) {
            readyIn_.reset();
            ready_ = true;
            Announce();
        }
    }
    // Videos without an overlay, such as Endless, do not advance with time and wait for
    // FinishVideo.
    if (!playing_ || !overlay_) return;
    // Tested before time is added, so an overlay destroyed just before the video would have
    // finished still ends it without a reward.
    if (!overlay_->alive()) {
        Log::Warning("desktop host: the video overlay was destroyed; the video ends unrewarded");
        EndVideo(false);
        return;
    }
    elapsed_ += dt;
    const double length = settings_.videoLength;
    // With a 30 second video and a 5 second card, the first frame at or past 30 sends the reward
    // and shows the card, and the first at or past 35 ends the video. The return after
    // ShowRewarded leaves the ending to a later frame, even when the card time is 0.
    if (!rewardSent_) {
        if (elapsed_ < length) {
            overlay_->ShowPlaying(length - elapsed_, length);
            return;
        }
        SendAdMessage(1, "reward", 1);
        rewardSent_ = true;
        overlay_->ShowRewarded();
        return;
    }
    if (elapsed_ >= length + settings_.rewardCardSeconds) EndVideo(true);
}

std::optional<Vec2> DesktopHost::CloseButtonScreenCenter() const {
    return overlay_ ? overlay_->CloseButtonScreenCenter() : std::nullopt;
}

}  // namespace platform
