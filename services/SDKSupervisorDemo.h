// The game's facade to the platform services: rewarded videos, analytics design events and
// remote parameters, and the start of loading the tables and the saved progress.
#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "framework/Callback.h"

class SDKSupervisorDemo : public platform::Component {
  public:
    static inline SDKSupervisorDemo* _ins = nullptr;
    // The service layer is ready; until then video requests and design events are dropped.
    static inline bool isInitSDK = false;

    bool ADSPlaying() const { return m_ADSPlaying; }
    void set_ADSPlaying(bool v) { m_ADSPlaying = v; }
    bool HasVideoADS() const { return m_HasVideoADS; }
    void set_HasVideoADS(bool v) { m_HasVideoADS = v; }
    int AdPlace() const { return m_AdPlace; }

    // Sends the design event named by `strArgs` in the statistics table, with the arguments
    // joined on by ":".
    static void GADesignEvent(const std::string& strArgs, const std::vector<std::string>& args);
    // Sends an event id to the analytics service.
    static void NewDesignEvent(const std::string& strEnd);

    void FBDataLevel(int level);
    void FBDataUnlock(int line);
    void UnlockForADS(const std::string& level);

    // Writes all progress (when the app goes to the background).
    void SaveProgress();

    void OnDestroy() override;

  private:
    bool m_ADSPlaying = false;
    bool m_HasVideoADS = false;
    int m_AdPlace = 0;
    CommonWorkFlow::Callback<> _isfinish;
};
