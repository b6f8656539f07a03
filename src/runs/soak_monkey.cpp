#include "runs/soak_monkey.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/ui_layout.h"
#include "runs/level_focus.h"

namespace sr {

namespace {

// How often each kind of action comes, out of their sum: mostly running and jumping, as a
// player does, with enough of everything else to reach every panel. While time stands still
// (paused, the death menu) a player mostly taps the panel in front of them.
enum class Action { Right, Left, Jump, Shock, Escape, Shake, TapButton, TapAnywhere, LoseFocus };
struct Weighted {
    Action action;
    int playing;
    int standingStill;
};
constexpr Weighted kActions[] = {
    {Action::Right, 30, 4},     {Action::Left, 10, 2},       {Action::Jump, 22, 2},
    {Action::Shock, 8, 1},      {Action::Escape, 4, 6},      {Action::Shake, 1, 1},
    {Action::TapButton, 3, 40}, {Action::TapAnywhere, 2, 4}, {Action::LoseFocus, 1, 1},
};
constexpr float kMinGap = 0.05f, kMaxGap = 0.7f;

}  // namespace

void SoakMonkey::beforeFrame(Game& game, float delta) {
    game.input().beginFrame();
    for (auto& k : keys_)
        if ((k.left -= delta) <= 0) router_.keyUp(k.key, game.input());
    std::erase_if(keys_, [](const HeldKey& k) { return k.left <= 0; });
    for (auto& t : touches_)
        if ((t.left -= delta) <= 0) router_.pointerUp(t.pointer);
    std::erase_if(touches_, [](const HeldTouch& t) { return t.left <= 0; });

    if (away_ > 0) {
        away_ -= delta;
        return;
    }
    untilNextAction_ -= delta;
    while (untilNextAction_ <= 0 && away_ <= 0) {
        act(game);
        untilNextAction_ += random_.range(kMinGap, kMaxGap);
    }
}

void SoakMonkey::letGoOfEverything(Game& game) {
    router_.releaseAll(game.input());
    keys_.clear();
    touches_.clear();
}

void SoakMonkey::act(Game& game) {
    const bool still = game.time().timeScale() == 0;
    auto weight = [still](const Weighted& a) { return still ? a.standingStill : a.playing; };
    int total = 0;
    for (const auto& a : kActions) total += weight(a);
    int pick = random_.range(0, total);
    Action action = kActions[0].action;
    for (const auto& a : kActions) {
        if (pick < weight(a)) {
            action = a.action;
            break;
        }
        pick -= weight(a);
    }
    switch (action) {
        case Action::Right: holdKey(game, random_.range(0, 2) ? Key::Right : Key::D, 0.2f, 3.0f); break;
        case Action::Left: holdKey(game, random_.range(0, 2) ? Key::Left : Key::A, 0.1f, 1.5f); break;
        case Action::Jump: {
            const Key keys[] = {Key::Space, Key::W, Key::Up};
            holdKey(game, keys[random_.range(0, 3)], 0.05f, 0.6f);
            break;
        }
        case Action::Shock: holdKey(game, random_.range(0, 2) ? Key::J : Key::X, 0.05f, 0.25f); break;
        case Action::Escape: holdKey(game, random_.range(0, 2) ? Key::Escape : Key::P, 0.05f, 0.2f); break;
        case Action::Shake: holdKey(game, Key::K, 0.05f, 0.2f); break;
        case Action::TapButton: tapAButton(game); break;
        case Action::TapAnywhere: tapAnywhere(game); break;
        case Action::LoseFocus: loseFocus(game); break;
    }
}

void SoakMonkey::holdKey(Game& game, Key key, float minSeconds, float maxSeconds) {
    const float seconds = random_.range(minSeconds, maxSeconds);
    if (std::any_of(keys_.begin(), keys_.end(), [key](const HeldKey& k) { return k.key == key; })) return;
    keys_.push_back({key, seconds});
    ++counts_.keyPresses;
    router_.keyDown(key, game.scene(), game.input());
}

// A finger on the middle of one of the buttons on screen; the routing decides what it hits
// (a panel on top takes it, as it would from a thumb).
void SoakMonkey::tapAButton(Game& game) {
    std::vector<Vec2> targets;
    for (const auto& o : game.scene().objects()) {
        const UiRect* rect = o->get<UiRect>();
        if (!rect) continue;
        for (const Button* b : o->getAll<Button>())
            if (reachable(*b)) targets.push_back(canvasRect(*o, *rect).centre());
    }
    if (targets.empty()) return;
    const Vec2 at = targets[static_cast<std::size_t>(random_.range(0, static_cast<int>(targets.size())))];
    const PointerId finger{0, nextFinger_++};
    touches_.push_back({finger, random_.range(0.05f, 0.4f)});
    ++counts_.taps;
    router_.pointerDown(finger, at, game.scene());
}

void SoakMonkey::tapAnywhere(Game& game) {
    const Vec2 at{random_.range(0.0f, static_cast<float>(kCanvasWidth)),
                  random_.range(0.0f, static_cast<float>(kCanvasHeight))};
    const PointerId finger{0, nextFinger_++};
    touches_.push_back({finger, random_.range(0.05f, 0.3f)});
    ++counts_.taps;
    router_.pointerDown(finger, at, game.scene());
}

// As the window does: everything held is let go (no key-up will come), then the level pauses.
void SoakMonkey::loseFocus(Game& game) {
    letGoOfEverything(game);
    ++counts_.focusLosses;
    away_ = random_.range(0.5f, 4.0f);
    pauseTheLevel(game);
    game.prefs().flush();
}

}  // namespace sr
