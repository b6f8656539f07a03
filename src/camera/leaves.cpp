/*
 * Moves falling leaves and spawns them from trees. Each leaf class picks its sprite and schedules
 * its own removal at creation, then relies on the shared sway for its sideways motion.
 */
#include "camera/leaves.h"

#include "core/season.h"
#include "core/tags.h"
#include "platform/game.h"

namespace sr {

void SwayingLeaf::takeOwnParts() {
    gorunum = object().get<SpriteDrawer>();
    fizik = object().get<Body>();
}

void SwayingLeaf::show(std::size_t index) {
    // An index past the end of the list leaves the sprite as it is.
    if (gorunum && index < gorunumler.size()) gorunum->sprite = gorunumler[index];
}

// The sideways velocity is set once per change of direction, not each frame. kuvvet starts true,
// so the first frame pushes towards +x; after a second the sign flips and the new push lands on
// the following frame. The vertical velocity is passed through so the fall goes on undisturbed.
void SwayingLeaf::frame() {
    digersayac += game().time().delta();
    if (kuvvet) {
        if (fizik) fizik->setVelocity({static_cast<float>(yon) * swaySpeed_, fizik->velocity().y});
        kuvvet = false;
    }
    if (digersayac >= 1) {
        digersayac = 0;
        kuvvet = true;
        yon = -yon;
    }
}

void yaprak::created() {
    takeOwnParts();
    switch (seasonOf(scene().index())) {
        case Season::Winter:
            object().setLocalScale({kSnowScale, kSnowScale, kSnowScale});
            show(kSnowflake);
            break;
        case Season::Autumn: show(static_cast<std::size_t>(game().random().range(0, kAutumnLeaves))); break;
        case Season::Spring: scene().destroy(object()); break;
    }
    scene().destroy(object(), kLifetime);
}

void yaprak::contactBegin(const Contact& c) {
    if (c.trigger && c.other.tag == tags::yer) scene().destroy(object());
}

void yaprak2::created() {
    takeOwnParts();
    show(static_cast<std::size_t>(game().random().range(0, kLeaves)));
    scene().destroy(object(), kLifetime);
}

// The timer passes the interval on one frame and the leaves drop on the next. Resetting to 0
// discards any overshoot.
void agacyaprak::frame() {
    yapraksayac += game().time().delta();
    if (yaprakat) {
        const Vec3 p = object().position();
        for (Vec2 at :
             {Vec2{p.x + 2.5f, p.y - 1}, Vec2{p.x + 2, p.y}, Vec2{p.x, p.y}, Vec2{p.x - 2, p.y}, Vec2{p.x - 3, p.y}})
            if (yaprak) scene().spawn(yaprak, Vec3{at.x, at.y, 0}, 0);
        yaprakat = false;
    }
    if (yapraksayac > kInterval) {
        yapraksayac = 0;
        yaprakat = true;
    }
}

}  // namespace sr
