// The sprite atlases the screens take pictures from, by name.
#pragma once

#include <string>

// Maps each sprite pack to the resource path its atlas is loaded from. The switch has no default
// case, so a value outside the enumerators falls through to the empty string.
enum class TexturePackPath { UIMain = 0, BallGroup = 1, WorldCarTexGroup = 2 };

struct EnumUtils {
    static std::string GetTexturePackPath(TexturePackPath value) {
        switch (value) {
            case TexturePackPath::UIMain:
                return "TexturesOnLoad/UIMianTexture";
            case TexturePackPath::BallGroup:
                return "TexturesOnLoad/BallImageGroup";
            case TexturePackPath::WorldCarTexGroup:
                return "TexturesOnLoad/WorldCarTexGroup";
        }
        return "";
    }
};
