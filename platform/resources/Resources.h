// Loading by resource path. A resource path such as "Configs/WorldBallData" names a file under
// the resources folder without its extension. The folder is found beside the installed binary
// (resources/ or ../share/scrapline/resources/) or, for a build tree, in the source tree.
// Loaded resources stay cached for the run; a missing or malformed resource is logged with
// its path and gives nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "resources/Asset.h"

namespace platform {

class Resources {
  public:
    // Picks the resources folder: `overrideRoot` when given, else the first that exists of
    // <exe dir>/resources, <exe dir>/../share/scrapline/resources and the source tree's.
    static bool Init(const std::filesystem::path& executable,
                     const std::filesystem::path& overrideRoot = {});
    static const std::filesystem::path& root();
    static void SetRoot(const std::filesystem::path& root);

    // The file for a resource path with one of the extensions, if it exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<const char*> exts);
    static std::optional<std::filesystem::path> ResolveFolder(std::string_view path);

    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    // Parsed JSON of "<path>.json"; a parse error is logged with the file and position.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // Typed loading through the loader each asset type registers.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadTyped(typeid(T), path));
    }
    using Loader = std::function<std::shared_ptr<Asset>(std::string_view path)>;
    template <class T>
    static void RegisterLoader(Loader loader) {
        RegisterTyped(typeid(T), std::move(loader));
    }

    // Everything stored under a path (a sprite atlas: its sheets and all its sprites). A path
    // with nothing under it gives an empty list.
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);
    using FolderLoader =
        std::function<std::optional<std::vector<std::shared_ptr<Asset>>>(std::string_view path)>;
    static void RegisterFolderLoader(FolderLoader loader);

    // Asset fields that a scene loaded in the background loads ahead, at its first step, while
    // it waits to be activated: "sprite" names a picture, and loading it early lets it be decoded
    // meanwhile. `load` loads what a value of the field names. Values "a:b" (a part b of the
    // resource a) are loaded ahead once per resource a.
    using LoadAhead = std::function<void(std::string_view value)>;
    static void RegisterLoadAhead(std::string field, LoadAhead load);
    static const LoadAhead* LoadAheadFor(std::string_view field);

    // Forgets everything cached (tests).
    static void ClearCache();

  private:
    static std::shared_ptr<Asset> LoadTyped(std::type_index type, std::string_view path);
    static void RegisterTyped(std::type_index type, Loader loader);
};

}  // namespace platform
