/*
 * Maps resource paths to files under one root folder and keeps what has been loaded. Everything
 * lives in a single State: the root, the registered loaders and the caches. Text and JSON are read
 * directly, while typed assets and folders go through loaders that must be registered before the
 * first request. Changing the root empties the caches, because their keys are paths relative to
 * it, but leaves the registrations in place.
 */
#include "resources/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
struct State {
    fs::path root;
    std::map<std::type_index, Resources::Loader> loaders;
    // The type is part of the key, so one path can hold a different asset for each type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json;
    std::unordered_map<std::string, std::shared_ptr<TextAsset>> text;
    std::vector<Resources::FolderLoader> folderLoaders;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Asset>>> folders;
    // std::less<> lets LoadAheadFor search with a string_view without building a string.
    std::map<std::string, Resources::LoadAhead, std::less<>> loadAhead;
};
// Built on first call, so registrations work even during static initialization.
State& S() {
    static State s;
    return s;
}

// Gives nullopt when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

bool Resources::Init(const fs::path& executable, const fs::path& overrideRoot) {
    std::vector<fs::path> candidates;
    // An override is the only candidate: if it is not a folder, Init fails instead of falling back
    // to the usual places.
    if (!overrideRoot.empty()) {
        candidates.push_back(overrideRoot);
    } else {
        std::error_code ec;
        // Follows symbolic links, so starting the program through a link still finds the folder
        // beside the real binary.
        fs::path exe = fs::weakly_canonical(executable, ec);
        fs::path dir = exe.parent_path();
        candidates.push_back(dir / "resources");
        candidates.push_back(dir / ".." / "share" / "scrapline" / "resources");
#ifdef SCRAPLINE_SOURCE_RESOURCES
        candidates.push_back(SCRAPLINE_SOURCE_RESOURCES);
#endif
    }
    for (auto& c : candidates) {
        std::error_code ec;
        if (fs::is_directory(c, ec)) {
            SetRoot(c);
            return true;
        }
    }
    std::string tried;
    for (auto& c : candidates)
        tried += " " + c.string();
    Log::TellError("no resources folder found; looked in:" + tried);
    return false;
}

const fs::path& Resources::root() {
    // Covers use without Init. Without the source folder macro the root stays empty, and paths are
    // then relative to the working directory.
    if (S().root.empty()) {
#ifdef SCRAPLINE_SOURCE_RESOURCES
        S().root = SCRAPLINE_SOURCE_RESOURCES;
#endif
    }
    return S().root;
}

void Resources::SetRoot(const fs::path& r) {
    S().root = r;
    ClearCache();
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<const char*> exts) {
    fs::path base = root() / fs::path(std::string(path));
    std::error_code ec;
    for (const char* ext : exts) {
        fs::path p = base;
        // Appends text instead of replacing an extension, so "v1.2" becomes "v1.2.json" and not
        // "v1.json".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::ResolveFolder(std::string_view path) {
    fs::path p = root() / fs::path(std::string(path));
    std::error_code ec;
    if (fs::is_directory(p, ec)) return p;
    return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    State& s = S();
    std::string key(path);
    if (auto it = s.text.find(key); it != s.text.end()) return it->second;
    // The order decides between files of the same name: .json comes before .txt and .csv. The
    // empty entry, tried last, accepts a path that already carries its extension.
    auto file = Resolve(path, {".json", ".txt", ".csv", ""});
    if (!file) {
        Log::Error("resource not found: " + key);
        return nullptr;
    }
    auto content = ReadFile(*file);
    if (!content) {
        Log::Error("resource cannot be read: " + key + " (" + file->string() + ")");
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(std::move(*content));
    asset->set_name(fs::path(key).filename().string());
    s.text[key] = asset;
    return asset;
}

// Only successes are cached, so a missing or malformed file is looked up and logged again at each
// call. Callers share one document, which is const for that reason.
std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    State& s = S();
    std::string key(path);
    if (auto it = s.json.find(key); it != s.json.end()) return it->second;
    auto file = Resolve(path, {".json"});
    if (!file) {
        Log::Error("resource not found: " + key + ".json");
        return nullptr;
    }
    auto content = ReadFile(*file);
    if (!content) {
        Log::Error("resource cannot be read: " + file->string());
        return nullptr;
    }
    try {
        auto j = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*content));
        s.json[key] = j;
        return j;
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("resource " + key + ".json is not valid JSON: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> Resources::LoadTyped(std::type_index type, std::string_view path) {
    State& s = S();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    // This failure is not cached, so the same path works once a loader has been registered.
    if (loader == s.loaders.end()) {
        Log::Error(std::string("no loader for the resource type of ") + std::string(path));
        return nullptr;
    }
    auto asset = loader->second(path);
    // A failure is remembered too, so a missing resource is reported once, not at every use.
    s.cache[key] = asset;
    return asset;
}

void Resources::RegisterTyped(std::type_index type, Loader loader) {
    // A second registration replaces the loader, but assets already cached stay until ClearCache.
    S().loaders[type] = std::move(loader);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view path) {
    State& s = S();
    std::string key(path);
    if (auto it = s.folders.find(key); it != s.folders.end()) return it->second;
    // Loaders are asked in the order they were registered. An empty optional passes the path on to
    // the next one, while a list, even an empty one, ends the search and is cached.
    for (auto& loader : s.folderLoaders) {
        if (auto assets = loader(path)) {
            s.folders[key] = *assets;
            return *assets;
        }
    }
    return {};
}

void Resources::RegisterFolderLoader(FolderLoader loader) {
    S().folderLoaders.push_back(std::move(loader));
}

// Drops only the cache's own share: assets still held elsewhere live on, and the next load makes a
// separate instance.
void Resources::ClearCache() {
    State& s = S();
    s.cache.clear();
    s.json.clear();
    s.text.clear();
    s.folders.clear();
}

void Resources::RegisterLoadAhead(std::string field, LoadAhead load) {
    S().loadAhead[std::move(field)] = std::move(load);
}

// The pointer stays usable because entries are never erased; registering the field again changes
// the function it points to.
const Resources::LoadAhead* Resources::LoadAheadFor(std::string_view field) {
    auto& m = S().loadAhead;
    auto it = m.find(field);
    return it == m.end() ? nullptr : &it->second;
}

}  // namespace platform
