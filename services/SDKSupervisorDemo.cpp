/*
 * Starts the platform services and carries requests and replies between the game and the host's
 * native layer. Requests leave through Deploy() as a function name with text arguments, and
 * advertisement messages return through the handler that init() registers on the same bridge,
 * where they change the video flags or run the stored reward callback. init() has to run before
 * LoadingDBData(), because the day events count from the first-run date that init() stores. The
 * static isInitSDK gates ShowADS() and GADesignEvent(), and OnDestroy() puts the static state back
 * for a later start.
 */
#include "services/SDKSupervisorDemo.h"

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "host/Analytics.h"
#include "host/NativeHost.h"
#include "services/SDKJsonFields.h"

using CommonWorkFlow::AndroidSDKMsgHandler;

// Starts as a JSON null, which HasParams() reads as "no parameters yet". It is defined here
// because the header has only the forward declaration of the json type.
nlohmann::json SDKSupervisorDemo::configParams;

void SDKSupervisorDemo::init() {
    // The order of the steps counts: DeployPlatform() sets the bridge that DeployUsefullFunc()
    // registers on, and reads the remote parameters from which DeployStatistical() takes the
    // analytics keys.
    SDKSupervisor::init();
    DeployPlatform();
    DeployUsefullFunc();
    DeployStatistical();
    _ins = this;
}

void SDKSupervisorDemo::DeployPlatform() {
    // A second start (the loading routine run again) keeps the bridge it already has.
    auto* bridge = GetComponent<AndroidSDKMsgHandler>();
    if (!bridge) bridge = gameObject()->AddComponent<AndroidSDKMsgHandler>();
    _androidSDKMsgHandler = bridge;
    GetConfigParam();
}

void SDKSupervisorDemo::DeployUsefullFunc() {
    AndroidSDKMsgHandler* bridge = _androidSDKMsgHandler.get();
    if (!bridge) return;
    // The handler holds a Ref and asks it for the object at each message, so a message that finds
    // no object is dropped instead of reaching through a stale pointer.
    platform::Ref<SDKSupervisorDemo> self(this);
    bridge->DeployReceiveFunc("receivedAdMsg", [self](const nlohmann::json& jobj) {
        if (SDKSupervisorDemo* s = self.get()) s->receivedAdMsg(jobj);
    });
}

void SDKSupervisorDemo::DeployStatistical() {
    // Stores today's date only when none is stored yet, so later starts keep the first one.
    UserbirthDayInfor();
    isInitSDK = true;
    platform::Analytics::Initialize(GetGameAnalyticsGamekey().value_or(""),
                                    GetGameAnalyticsSecretkey().value_or(""));
}

bool SDKSupervisorDemo::LoadingDBData(std::string* problem) {
    _dBManager = GetComponent<DBManager>();
    DBManager* db = _dBManager.get();
    if (!db) {
        const char* why =
            "LoadingDBData: the services object has no DBManager; the tables and the saved "
            "progress are not loaded";
        platform::Log::Error(why);
        if (problem) *problem = why;
        return false;
    }
    LoadReport report = db->StartLoading();
    if (!report.ok) {
        if (problem) *problem = report.message();
        return false;
    }
    // Counts the bought rows of the vehicle table, so it runs only after a load that reported ok.
    caculatePlayer7Day();
    return true;
}

bool SDKSupervisorDemo::SaveProgress() {
    DBManager* db = _dBManager.get();
    // _dBManager is filled by LoadingDBData(); a save asked for earlier looks the component up on
    // the object instead.
    if (!db) db = GetComponent<DBManager>();
    if (db) return db->SaveData();
    platform::Log::Error("SaveProgress: the services object has no DBManager; nothing saved");
    return false;
}

void SDKSupervisorDemo::Deploy(const std::string& function, const std::vector<std::string>& args) {
    if (AndroidSDKMsgHandler* bridge = _androidSDKMsgHandler.get()) {
        bridge->DeployFunc(function, args);
        return;
    }
    platform::Log::Warning("SDKSupervisorDemo: the native bridge is not set up; " + function +
                           " is not sent");
}

void SDKSupervisorDemo::ShowADS(int adType, int adPlace, CommonWorkFlow::Callback<> isfinish) {
    if (!isInitSDK) return;
    // Other kinds, such as the banner slot (4), return here and leave the flags and the stored
    // callback as they were.
    if (adType != kRewardedVideo) return;
    set_AdPlace(adPlace);
    // The callback and the flags are set before the request goes out, so a reply that comes back
    // during Deploy() already finds them in place.
    _isfinish = std::move(isfinish);
    set_HasVideoADS(false);
    set_ADSPlaying(true);
    // Place 3 sends {"adType":2,"adPlace":3}.
    Deploy("showAds", {"{\"adType\":" + std::to_string(adType) +
                       ",\"adPlace\":" + std::to_string(adPlace) + "}"});
}

void SDKSupervisorDemo::RemoveADS(int adType) {
    Deploy("closeAds", {"{\"adType\":" + std::to_string(adType) + "}"});
}

void SDKSupervisorDemo::receivedAdMsg(const nlohmann::json& jobj) {
    // The message goes into the log once, here; the lines about it below refer back to it.
    platform::Log::Error("接收的信息 ----- " + platform::LogValue(sdkjson::Dump(jobj)));
    auto msgType = sdkjson::Int(jobj, "msgType");
    auto adType = sdkjson::Int(jobj, "adType");
    // Both fields are checked before either is used. A 1.0, a "1" in quotes or a number beyond
    // int's range counts as the wrong kind and drops the message.
    if (msgType.kind != sdkjson::Kind::Good || adType.kind != sdkjson::Kind::Good) {
        platform::Log::Error("receivedAdMsg dropped: \"msgType\" and \"adType\" must be integers");
        return;
    }
    // The field each kind of message carries.
    auto needed = [&](const char* key) -> std::optional<int> {
        auto f = sdkjson::Int(jobj, key);
        if (f.kind == sdkjson::Kind::Good) return f.value;
        platform::Log::Error(std::string("receivedAdMsg dropped: \"") + key +
                             "\" must be an integer");
        return std::nullopt;
    };
    switch (msgType.value) {
        case 0:
            // Availability of other kinds does not concern the game.
            if (adType.value != kRewardedVideo) return;
            if (auto hasAd = needed("hasAd")) set_HasVideoADS(*hasAd != 0);
            return;
        case 1:
            // A reward of 0 runs no callback and leaves the playing flag alone; a missing or
            // non-integer one does the same after needed() has logged it.
            if (auto reward = needed("reward"); reward && *reward != 0) {
                // A copy: the reward may ask for the next video, which replaces _isfinish.
                CommonWorkFlow::Callback<> finish = _isfinish;
                if (finish) finish();
                set_ADSPlaying(false);
            }
            return;
        case 2:
            // Only status 0 ends the playing state; other values change nothing.
            if (auto status = needed("adPlayStatus"); status && *status == 0) set_ADSPlaying(false);
            return;
        default:
            return;
    }
}

void SDKSupervisorDemo::GADesignEvent(const std::string& strArgs,
                                      const std::vector<std::string>& args) {
    if (!isInitSDK) return;
    auto it = GameDataUtils::statisticsDatas.find(strArgs);
    if (it == GameDataUtils::statisticsDatas.end()) {
        std::string msg = strArgs + "   ----------错误不存在 key -------------";
        if (!args.empty()) msg += args.front();
        platform::Log::Error(msg);
        return;
    }
    // Most events carry no arguments: their key is sent as it stands, without a copy.
    if (args.empty()) {
        NewDesignEvent(it->second.KeyValue);
        return;
    }
    std::string id = it->second.KeyValue;
    // A table key "Level" with the arguments "3" and "win" becomes "Level:3:win".
    for (const std::string& a : args)
        id += ":" + a;
    NewDesignEvent(id);
}

void SDKSupervisorDemo::NewDesignEvent(const std::string& strEnd) {
    // The log line is an extra for test runs; the event is sent either way.
    if (isTest()) platform::Log::Error(strEnd + "   ----------测试数据-------------");
    platform::Analytics::DesignEvent(strEnd);
}

void SDKSupervisorDemo::FBDataLevel(int level) {
    // The level travels as quoted text, so level 5 gives "level":"5", while the two events below
    // send bare numbers.
    Deploy("logEvent", {"{\"type\":\"level\",\"level\":\"" + std::to_string(level) + "\"}"});
}

void SDKSupervisorDemo::FBDataTrutorial(int success) {
    Deploy("logEvent", {"{\"type\":\"trutorial\",\"success\":" + std::to_string(success) + "}"});
}

void SDKSupervisorDemo::FBDataUnlock(int line) {
    Deploy("logEvent", {"{\"type\":\"unlock\",\"line\":" + std::to_string(line) + "}"});
}

void SDKSupervisorDemo::UnlockForADS(const std::string& level) {
    Deploy("unlockOverLevel", {level});
}

void SDKSupervisorDemo::Privacy() {
    Deploy("sc", {});
}

int SDKSupervisorDemo::GetNotchHeight() {
    platform::NativeHost* host = platform::NativeHost::current();
    return host ? host->CallIntMethod("nh") : 0;
}

void SDKSupervisorDemo::OnDestroy() {
    // Only the instance that _ins names clears the shared state, so an older object destroyed
    // after a newer one's init() leaves the newer services running.
    if (_ins != this) return;
    // The services go with their object; a rebuilt game starts them again.
    _ins = nullptr;
    isInitSDK = false;
    // Back to null and -1, the "not read yet" values, so the next start reads the host's
    // parameters and the test switch afresh.
    configParams = nullptr;
    isCommonLog = -1;
}
