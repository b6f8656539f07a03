#pragma once
#include <array>
#include <chrono>
#include <cstddef>

namespace sr {

// Where the time of frames goes, summed over the frames since the last reset. Benchmarks
// switch it on; while it is off a measured part costs one test of `on`.
class FrameTimings {
public:
    enum class Part {
        Setups,           // created and set-up hooks due at the start of a frame or step
        FixedHooks,       // the behaviours' fixed-step hooks
        PhysicsSync,      // our side of a physics step: bodies and shapes in, positions out
        Simulation,       // Box2D's own step
        ContactDispatch,  // the contact events of a step, handlers included
        SafePoints,       // destructions and removals, with the contact ends they cause
        FrameHooks,       // frame hooks, delayed calls, tasks and after-frame hooks
        Whole,            // the whole of Game::frame, the parts above included
        Count,
    };
    static constexpr std::size_t kParts = static_cast<std::size_t>(Part::Count);

    bool on = false;

    double seconds(Part part) const { return seconds_[static_cast<std::size_t>(part)]; }
    void reset() { seconds_.fill(0); }
    void add(Part part, double seconds) { seconds_[static_cast<std::size_t>(part)] += seconds; }

    // Adds the time until it goes out of scope to `part`.
    class Measure {
    public:
        Measure(FrameTimings& timings, Part part) : timings_(timings.on ? &timings : nullptr), part_(part) {
            if (timings_) start_ = Clock::now();
        }
        ~Measure() {
            if (timings_)
                timings_->seconds_[static_cast<std::size_t>(part_)] +=
                    std::chrono::duration<double>(Clock::now() - start_).count();
        }
        Measure(const Measure&) = delete;
        Measure& operator=(const Measure&) = delete;

    private:
        using Clock = std::chrono::steady_clock;
        FrameTimings* timings_;
        Part part_;
        Clock::time_point start_;
    };

private:
    std::array<double, kParts> seconds_{};
};

}  // namespace sr
