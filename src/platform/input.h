#pragma once
#include <array>
#include <cstddef>

namespace sr {

enum class Key { Left, Right, Up, Down, A, D, W, J, K, P, X, Space, Escape, Return, F11, Count };

// Keyboard state of the current frame. The window layer feeds it; headless runs leave it empty.
class Input {
public:
    bool keyWentDown(Key k) const { return wentDown_[index(k)]; }
    bool keyHeld(Key k) const { return held_[index(k)]; }

    void beginFrame() { wentDown_.fill(false); }
    void press(Key k) {
        if (!held_[index(k)]) wentDown_[index(k)] = true;
        held_[index(k)] = true;
    }
    void release(Key k) { held_[index(k)] = false; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    std::array<bool, static_cast<std::size_t>(Key::Count)> wentDown_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
};

}  // namespace sr
