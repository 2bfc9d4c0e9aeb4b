/*
 * Holds the atlas sprite names of two lists in row order and loads a named sprite from the UIMain
 * texture pack. Each name list is built on its first call and kept for the rest of the run, so
 * callers may hold the returned reference.
 */
#include "screens/OptionRowIcons.h"

#include "framework/AtlasTextureManage.h"
#include "screens/EnumUtils.h"

namespace OptionRowIcons {

const std::vector<std::string>& Boost() {
    static const std::vector<std::string> names = {
        "ICON_TimeWarp_1", "ICON_GemWarp_" + std::to_string(1),
        "ICON_TimeWarp_2", "ICON_TimeWarp_3",
        "ICON_TimeWarp_4", "ICON_Multi_2",
        "ICON_Multi_3",    "ICON_Multi_4",
        "ICON_Multi_5"};
    return names;
}

const std::vector<std::string>& Shop() {
    static const std::vector<std::string> names = {"ICON_GemWarp_" + std::to_string(1)};
    return names;
}

std::shared_ptr<platform::Sprite> Load(const std::string& name) {
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    // Without an atlas manager the result is null as well, so a caller must be ready for an empty
    // sprite.
    return atlas ? atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::UIMain),
                                          name)
                 : nullptr;
}

}  // namespace OptionRowIcons
