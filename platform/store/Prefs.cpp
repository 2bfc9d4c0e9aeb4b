/*
 * Keeps one process-wide store behind static calls and forwards the key calls to it. Get() creates
 * a memory store when there is none, so those calls also work before Open and after Close, while
 * store() returns null then.
 */
#include "store/Prefs.h"

#include <utility>

#include "store/SettingsStore.h"

namespace platform {

namespace {
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> s;
    return s;
}
SettingsStore& Get() {
    auto& s = Current();
    if (!s) s = SettingsStore::InMemory();
    return *s;
}
}  // namespace

SettingsStore& Prefs::Open(const std::filesystem::path& file) {
    // The new store is built before the assignment destroys the old one, so both exist for a
    // moment, and references to the old one end here.
    Current() = std::make_unique<SettingsStore>(file);
    return *Current();
}

void Prefs::UseMemory() {
    Current() = SettingsStore::InMemory();
}
std::unique_ptr<SettingsStore> Prefs::Swap(std::unique_ptr<SettingsStore> next) {
    // `next` now holds the previous store. After swapping in null, the next key call starts an
    // empty memory store.
    std::swap(Current(), next);
    return next;
}
SettingsStore* Prefs::store() {
    return Current().get();
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Get().GetString(key, def);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get().GetFloat(key, def);
}
bool Prefs::HasKey(std::string_view key) {
    return Get().HasKey(key);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Get().SetString(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Get().SetFloat(key, value);
}
void Prefs::DeleteKey(std::string_view key) {
    Get().DeleteKey(key);
}
std::string Prefs::SetKeyAside(std::string_view key, std::string_view why) {
    return Get().SetKeyAside(key, why);
}
std::vector<std::string> Prefs::Keys() {
    return Get().Keys();
}
bool Prefs::Save() {
    return Get().Save();
}
StoreHealth Prefs::Health() {
    return Get().Health();
}
void Prefs::Close() {
    Current().reset();
}

}  // namespace platform
