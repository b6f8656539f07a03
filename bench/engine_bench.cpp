#include <benchmark/benchmark.h>

#include "platform/game.h"
#include "platform/headless_device.h"
#include "platform/local_ads.h"

namespace {

class Spinner : public sr::Behaviour {
public:
    float angle = 0;
    void frame() override { angle += game().time().delta(); }
    void fixedStep() override { angle -= 0.001f; }
};

// One whole frame of a scene holding many small behaviours.
void BM_FrameWithBehaviours(benchmark::State& state) {
    sr::Log log;
    log.setQuiet(true);
    sr::PrefsStore prefs;
    sr::HeadlessDevice device(log);
    sr::LocalAds ads;
    sr::Game game(sr::GameServices{prefs, log, device, ads}, 1);
    for (int i = 0; i < state.range(0); ++i) game.scene().create("o").add<Spinner>();
    game.frame(0.02f);
    for (auto _ : state) game.frame(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000);

}  // namespace
