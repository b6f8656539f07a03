#pragma once
#include <cstddef>

#include "platform/sprite.h"

namespace sr {

// One sprite sequence of an animated object: its sprites, a time accumulator and a frame
// counter, both starting at 0 and kept for the life of the object. A behaviour with several
// sequences keeps one of these for each, so switching between them neither resets nor
// advances the others.
//
// Stepping: add the elapsed time (Time::delta(), which is the fixed delta inside a fixed
// step); once the accumulator is strictly above the period, show the sprite at the counter,
// move the counter on, wrap it to 0 at the end of the list and set the accumulator to 0.
// Time beyond the period is dropped, so in fixed steps of length s the effective period is
// the smallest multiple of s above the period.
//
// A target is anything with a `Sprite sprite` member: a SpriteDrawer or a UI Image.
struct FrameAnimation {
    SpriteList sprites;
    float time = 0;
    int counter = 0;

    // Looping (the usual kind). Returns true when it showed a sprite. A sequence played
    // for a duration is this loop with a timer of the behaviour's own.
    template <class Target>
    bool advance(Target& target, float elapsed, float period) {
        const Sprite* s = tick(elapsed, period);
        if (s) target.sprite = *s;
        return s != nullptr;
    }

    // One pass: the same stepping, but returns true on the step that showed the last sprite,
    // which then stays shown. The caller clears its own flag and stops advancing; the counter
    // has wrapped to 0, ready for the next pass.
    template <class Target>
    bool advanceOnce(Target& target, float elapsed, float period) {
        if (!advance(target, elapsed, period)) return false;
        return counter == 0;
    }

    // Fixed pose: shows one sprite of the list, whatever the accumulator and counter say.
    template <class Target>
    void showPose(Target& target, std::size_t index = 0) const {
        if (index < sprites.size()) target.sprite = sprites[index];
    }

    // The stepping itself: the sprite to show now, or nullptr. An empty list shows nothing.
    const Sprite* tick(float elapsed, float period);
};

}  // namespace sr
