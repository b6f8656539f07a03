#pragma once
#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "platform/input_router.h"
#include "platform/random.h"

namespace sr {

class Game;

// A restless player for soak runs. It goes through the same input routing as the window:
// keys held and let go at random (run, jump, shock, Escape for pause and resume, K), taps on
// whatever buttons are on screen (the panels' and the menu's), and now and then the window
// losing focus for a while, which lets go of everything and pauses the level. Everything
// comes from its own seeded generator, so the same seed on the same game repeats exactly.
class SoakMonkey {
public:
    explicit SoakMonkey(std::uint64_t seed) : random_(seed) {}

    // Call before each Game::frame(), with that frame's delta, as the window polls its events.
    void beforeFrame(Game& game, float delta);
    // Lets go of everything at once, before the scene is replaced from outside.
    void letGoOfEverything(Game& game);

    struct Counts {
        std::uint64_t keyPresses = 0;
        std::uint64_t taps = 0;
        std::uint64_t focusLosses = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct HeldKey {
        Key key;
        float left;
    };
    struct HeldTouch {
        PointerId pointer;
        float left;
    };

    void act(Game& game);
    void holdKey(Game& game, Key key, float minSeconds, float maxSeconds);
    void tapAButton(Game& game);
    void tapAnywhere(Game& game);
    void loseFocus(Game& game);

    Random random_;
    InputRouter router_;
    std::vector<HeldKey> keys_;
    std::vector<HeldTouch> touches_;
    std::int64_t nextFinger_ = 0;
    float untilNextAction_ = 0;
    float away_ = 0;  // the window is out of focus for this long
    Counts counts_;
};

}  // namespace sr
