#pragma once
#include "content/map/prefab_registry.h"

namespace sr {

// The map objects that dress a level:
//   coin            point: a gold coin, tag "altin"
//   tree            point: a leafy tree of the level's season, dropping leaves
//   fog             point or rectangle: fog that keeps pace with the hacker
//   decoration      point: the season's animated decoration
//   boundaryBlock   rectangle: puts the hacker back near the level's start (x -13.11 or less)
//   switch          rectangle: switches the object of its `evColu` reference on, once; that
//                   object starts switched off
//   cloud           point: a puff of cloud gone after a second
//   spinner         point: spins at `speed` (float, 1) × 100 degrees a second
//   wobblyPolygon   polygon: an outline that wobbles by `wobbles` (float, 1)
//   mesh            polygon: a flat shape drawn as a mesh
//   meshCopy        point: draws the `original` mesh's shape in `color` ("RRGGBB", white)
//                   × `intensity` (float, 1)
//   shortText       point: a `text` (string) shown for a moment at the top of the canvas
void registerSceneryPrefabs(PrefabRegistry& registry);

}  // namespace sr
