/*
 * Times whole frames of 1,000 or 10,000 objects, each with a Spinner whose hooks do one small sum,
 * so the cost is chiefly the engine's work per behaviour.
 */
#include <benchmark/benchmark.h>

#include "harness/test_game.h"

namespace {

class Spinner : public sr::Behaviour {
public:
    float angle = 0;
    void frame() override { angle += game().time().delta(); }
    void fixedStep() override { angle -= 0.001f; }
};

// One whole frame of a scene holding many small behaviours.
void BM_FrameWithBehaviours(benchmark::State& state) {
    sr::test::TestGame t;
    for (int i = 0; i < state.range(0); ++i) t.scene().create("o").add<Spinner>();
    // Work done only in a first frame stays outside the timed loop.
    t.step(1, 0.02f);
    for (auto _ : state) t.step(1, 0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000);

}  // namespace
