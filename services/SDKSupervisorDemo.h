// The game's facade to the platform services: rewarded videos shown by the host's native
// layer, analytics design events, remote parameters handed over by the host, the new player's
// first-week day events, and the start of loading the tables and the saved progress.
//
// Host protocol (through the bridge): "showAds" {"adType":2,"adPlace":P}, "closeAds"
// {"adType":T}, "logEvent" {...}, "unlockOverLevel" "N", "sc"; the host's "params" field and
// its "nh" method; incoming "receivedAdMsg" with integer "msgType" (0 availability with
// "hasAd", 1 reward with "reward", 2 play status with "adPlayStatus") and "adType".
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "framework/Callback.h"
#include "framework/SDKSupervisor.h"

class DBManager;

class SDKSupervisorDemo : public CommonWorkFlow::SDKSupervisor {
  public:
    static inline SDKSupervisorDemo* _ins = nullptr;
    // The service layer is ready; until then video requests and design events are dropped.
    static inline bool isInitSDK = false;
    // The remote parameters; null until read, and while the host has none.
    static nlohmann::json configParams;
    // The "isCommonLog" remote parameter once read; -1 until then.
    static inline int isCommonLog = -1;

    // Advertisement kinds of the host protocol.
    static constexpr int kRewardedVideo = 2;
    static constexpr int kBannerSlot = 4;

    bool ADSPlaying() const { return m_ADSPlaying; }
    void set_ADSPlaying(bool v) { m_ADSPlaying = v; }
    bool HasVideoADS() const { return m_HasVideoADS; }
    void set_HasVideoADS(bool v) { m_HasVideoADS = v; }
    int AdPlace() const { return m_AdPlace; }
    void set_AdPlace(int v) { m_AdPlace = v; }

    // ---- Set-up ------------------------------------------------------------------------
    // Bridge, remote parameters, message handlers, first-run date, analytics; then _ins.
    void init() override;
    void DeployPlatform() override;
    void DeployStatistical() override;
    void DeployUsefullFunc() override;
    void GetConfigParam();
    void UserbirthDayInfor();
    // Loads the tables and the progress (the DBManager of this object), then the day events;
    // false, with the reason in `problem`, when a shipped table is broken.
    bool LoadingDBData(std::string* problem = nullptr);
    // The day events of the first week.
    void caculatePlayer7Day();
    // Writes all progress, with whatever else is pending in the store, as one transaction;
    // true when it is on disk.
    bool SaveProgress();

    // ---- Advertisements ----------------------------------------------------------------
    // Requests an advertisement; for a rewarded video `isfinish` runs when the host reports
    // the reward.
    void ShowADS(int adType, int adPlace, CommonWorkFlow::Callback<> isfinish = {});
    void RemoveADS(int adType);
    // The host's advertisement messages.
    void receivedAdMsg(const nlohmann::json& jobj);

    // ---- Analytics ---------------------------------------------------------------------
    // Sends the design event named by `strArgs` in the statistics table, with the arguments
    // joined on by ":".
    static void GADesignEvent(const std::string& strArgs, const std::vector<std::string>& args);
    // Sends an event id to the analytics service.
    static void NewDesignEvent(const std::string& strEnd);
    static bool isTest();
    void FBDataLevel(int level);
    void FBDataTrutorial(int success);
    void FBDataUnlock(int line);
    void UnlockForADS(const std::string& level);
    void Privacy();

    // ---- Remote parameters and device --------------------------------------------------
    static bool IsShowReview();
    static std::optional<std::string> GetReviewUrl();
    static bool IsUseUmeng();
    static std::optional<std::string> GetUmengAppKey();
    static std::string GetUmengChannel();
    static bool IsUseGameAnalytics();
    static std::optional<std::string> GetGameAnalyticsGamekey();
    static std::optional<std::string> GetGameAnalyticsSecretkey();
    static int GetBannerHeight();
    int GetNotchHeight();

    // Today's local date as "yyyyMMdd".
    static std::string getCurDayString();
    // The number of vehicle kinds bought.
    static int CaculateUnluck();

    void OnDestroy() override;

  private:
    void Deploy(const std::string& function, const std::vector<std::string>& args);

    bool m_ADSPlaying = false;
    bool m_HasVideoADS = false;
    int m_AdPlace = 0;
    CommonWorkFlow::Callback<> _isfinish;
    platform::Ref<DBManager> _dBManager;
};
