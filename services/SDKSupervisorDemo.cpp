#include "services/SDKSupervisorDemo.h"

#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "host/Analytics.h"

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
    std::string id = it->second.KeyValue;
    for (const std::string& a : args)
        id += ":" + a;
    NewDesignEvent(id);
}

void SDKSupervisorDemo::NewDesignEvent(const std::string& strEnd) {
    platform::Analytics::DesignEvent(strEnd);
}

void SDKSupervisorDemo::SaveProgress() {
    platform::Log::Info("saving progress is not built yet");
}

void SDKSupervisorDemo::OnDestroy() {
    if (_ins == this) _ins = nullptr;
}

void SDKSupervisorDemo::FBDataLevel(int) {}
void SDKSupervisorDemo::FBDataUnlock(int) {}
void SDKSupervisorDemo::UnlockForADS(const std::string&) {}
