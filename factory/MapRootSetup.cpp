// Set-up of the factory map.
#include "core/Log.h"
#include "factory/MapRoot.h"

void MapRoot::Awake() {
    _instance = this;
}

void MapRoot::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void MapRoot::initMapRoot() {
    platform::Log::Info("the production line is not built yet; the factory map has no actors");
}
