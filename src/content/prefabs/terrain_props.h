#pragma once

namespace sr {

class Object;
class PrefabContext;

// Scatters scenery over a ground rectangle, only to be seen: things buried in its fill, bushes,
// rocks, fences and stumps standing on its surface behind the hacker, and low tufts in front of
// him. Where each goes follows from the rectangle's place in the level (the same on every run,
// and no draw of the game's random numbers); nothing goes where other terrain, water, snags or
// spikes lie.
void scatterGroundProps(PrefabContext& ctx, Object& root);

}  // namespace sr
