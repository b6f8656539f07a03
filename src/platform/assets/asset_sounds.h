#pragma once
#include "platform/assets/asset_text.h"
#include "platform/assets/assets.h"

namespace sr {

// Reads sound files. A file holds blocks that start with "effect NAME" (layers of voices, each
// with its own length and pitch glide) or "music NAME" (a tempo and tracks of notes); a block
// runs until the next one begins. Every block is checked and goes into the library under its
// name, to be synthesised when first asked for.
void readSounds(const AssetText& file, AssetLibrary& into);

// The frequency of a note name such as "A4", "C#5" or "Eb3"; false when it is not one.
bool noteFrequency(std::string_view name, float& hz);

}  // namespace sr
