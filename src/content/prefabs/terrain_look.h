#pragma once

namespace sr {

class Object;
class PrefabContext;
class SpriteDrawer;

// Gives a terrain rectangle the look of its season: ground shows its grass (or leaves, or
// snow) along the top over its fill, stones and logs repeat their picture over the rectangle,
// snag surfaces show purple goo and push-down zones a gust of fog. Polygons and the
// tags that stay unseen (markers) get nothing.
void dressTerrain(PrefabContext& ctx, Object& root);

// Gives a water rectangle its still body and, along the top, the wave row that its frames
// play on; returns that row's drawer (none for a polygon, which stays unseen).
SpriteDrawer* dressWater(PrefabContext& ctx, Object& root);

}  // namespace sr
