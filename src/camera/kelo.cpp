/*
 * Chooses one frame list from the level's season at set-up and loops it from then on.
 */
#include "camera/kelo.h"

#include "core/season.h"
#include "platform/game.h"

namespace sr {

void kelo::setup() {
    gorunum = object().get<SpriteDrawer>();
    switch (seasonOf(scene().index())) {
        case Season::Spring: anim.sprites = ilkanim; break;
        case Season::Autumn: anim.sprites = sonanim; break;
        case Season::Winter: anim.sprites = kisanim; break;
    }
    // Puts up pose 0 at set-up, before frame() first advances the animation.
    if (gorunum) anim.showPose(*gorunum, 0);
}

void kelo::frame() {
    if (gorunum) anim.advance(*gorunum, game().time().delta(), kFramePeriod);
}

}  // namespace sr
