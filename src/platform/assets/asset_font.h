#pragma once
#include "platform/assets/asset_text.h"
#include "platform/assets/assets.h"

namespace sr {

// Reads the pixel font: a header ("height", "lineheight", "spacing") and one block per glyph
// ("glyph A", or "glyph space"), each exactly `height` rows of '#' (ink) and '.' (clear).
// The spacing is added to each glyph's right as clear columns, so a glyph's width is its advance.
void readFont(const AssetText& file, AssetLibrary& into);

}  // namespace sr
