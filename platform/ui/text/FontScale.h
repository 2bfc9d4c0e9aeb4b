// How large a fallback face is drawn so that it reads as large as the primary face at the same
// size. Faces of different scripts are drawn to different proportions of their em: Noto Sans
// Arabic's letter bodies stand about 0.45 em high where Noto Sans's x-height is 0.55 em, so
// Arabic at the Latin size looks a size smaller. Each face's reading height is measured from
// its own outlines when it is first used:
//
// - Arabic faces: the height of the letters' bodies (the median top of beh, seen, sad and meem,
//   letters with neither ascender nor dots above);
// - faces with Latin letters of their own (the CJK faces, whose Latin is drawn to sit with
//   their ideographs; a Cyrillic face): their x-height, the top of "x";
// - anything else cannot be measured and keeps its size.
//
// The scale is the primary's x-height over the face's reading height, kept within 0.8 to 1.5 so
// that a face with odd outlines cannot blow a text up or shrink it away.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

namespace platform::text {

// In pixels at the size the font is open at; 0 when it cannot be measured.
float ReadingHeight(TTF_Font* font, const std::vector<std::string>& languages);
float XHeight(TTF_Font* font);

// The factor a face's size is multiplied by; 1 when either height is unknown.
float SizeScale(float primaryXHeight, float faceReadingHeight);

}  // namespace platform::text
