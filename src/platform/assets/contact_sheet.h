#pragma once
#include "platform/assets/assets.h"

namespace sr {

// One picture of every sprite in the library, grouped by list ("hacker/walk/0", "/1", ... on one
// row under the label "hacker/walk"), small sprites enlarged, on a checkerboard that shows the
// transparent pixels; then the font and the list of sounds with their lengths.
PixelImage renderContactSheet(const AssetLibrary& library, int width = 1800);

}  // namespace sr
