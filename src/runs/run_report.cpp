/*
 * Reads the hacker and the goal from the scene into a report and words it as one line. It changes
 * nothing in the game, so it can be asked between frames at will.
 */
#include "runs/run_report.h"

#include "ending/goal_device.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

hacker_script* findHacker(Scene& scene) {
    for (auto& o : scene.objects())
        if (!o->destroyPending())
            if (auto* h = o->get<hacker_script>()) return h;
    return nullptr;
}

// A touch or a defeated boss starts the device's completion; the device hides itself later
// but stays in the scene.
bool goalReached(Scene& scene) {
    for (auto& o : scene.objects())
        if (!o->destroyPending())
            if (auto* g = o->get<GoalDevice>(); g && g->completing()) return true;
    return false;
}

}  // namespace

RunReport reportOf(Game& game) {
    RunReport r;
    r.scene = game.sceneIndex();
    hacker_script* hacker = findHacker(game.scene());
    // Without a hacker the report stays at "running" with zero counts, even if the goal is
    // completing.
    if (!hacker) return r;
    r.gold = hacker->kayitlialtin;
    r.stars = hacker->yildizSayac;
    const Vec3 p = hacker->object().position();
    r.probe = ReplayProbe{p.x, p.y, hacker->kayitlialtin, static_cast<int>(hacker->oldurulenSayisi)};
    // The goal is asked first, so a hacker that dies or is caught once completion has begun still
    // counts as completed. Caught in turn goes before died.
    if (goalReached(game.scene()))
        r.outcome = "completed";
    else if (hacker->caught())
        r.outcome = "caught";
    else if (hacker->can <= 0)
        r.outcome = "died";
    return r;
}

std::string summaryLine(const RunReport& report, unsigned long long frames) {
    return "summary: scene " + std::to_string(report.scene) + " outcome " + report.outcome + " frames " +
           std::to_string(frames) + " gold " + std::to_string(report.gold) + " stars " + std::to_string(report.stars);
}

}  // namespace sr
