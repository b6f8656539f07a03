/*
 * Checks the police chase: the links between chaser, caller, fog, display and busted panel, and
 * the rules a level with a chaser must meet. The first test builds a sandbox level and compares
 * the pointers its parts hold with the objects in the scene. The panel test builds the chase
 * alone, without a level file. The remaining tests write small maps to a temporary file and read
 * what checkLevels reports.
 */
#include "content/prefabs/police_prefabs.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "camera/fog.h"
#include "content/map/level_checker.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/prefabs/level_display.h"
#include "content/prefabs/ui_pieces.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "enemies/polis_script.h"
#include "harness/test_game.h"
#include "level/stopwatch.h"
#include "platform/ui_layout.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

using test::named;

TEST(PolicePrefabs, TheSandboxChaseIsWiredToTheLevel) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) { levels.buildFrom(defaultLevelFolder() / "00-enemies.tmj", s); });
    ASSERT_FALSE(levels.takeFailure());
    Scene& s = t.scene();
    Object* chaserObject = named(s, "police");
    ASSERT_NE(chaserObject, nullptr);
    auto* chaser = chaserObject->get<polis_script>();
    ASSERT_NE(chaser, nullptr);
    // The chaser is built switched off, yet all its links must already be set, which is why the
    // checks below work on an inactive object.
    EXPECT_FALSE(chaserObject->activeSelf()) << "waits for its caller";
    EXPECT_EQ(chaserObject->tag, tags::polis);
    EXPECT_EQ(chaserObject->position(), Vec3(170, 2 + 1.5f));

    Object* display = nullptr;
    for (auto& o : s.objects())
        if (o->get<LevelDisplayParts>()) display = o.get();
    const LevelDisplay& parts = display->get<LevelDisplayParts>()->parts;
    EXPECT_EQ(chaser->solbut.get(), parts.controls.left.get());
    EXPECT_EQ(chaser->muzikbut.get(), parts.controls.music.get());
    // The indicators are counted from 0, so the third one has index 2.
    EXPECT_EQ(chaser->yildizsil3.get(), parts.starIndicators[2].get());
    EXPECT_TRUE(chaser->sw1) << "scene 1 has the spring stopwatch";
    EXPECT_FALSE(chaser->sw2);
    ASSERT_TRUE(chaser->muzik);
    EXPECT_EQ(&chaser->muzik->object(), named(s, "level music"));
    ASSERT_TRUE(chaser->sis1);
    Object* hacker = s.findWithTag(tags::hacker);
    // The fog must follow the very hacker that the scene finds by its tag.
    EXPECT_EQ(chaser->sis1->object().get<sis>()->hacker.get(), hacker);

    auto* caller = named(s, "police caller")->get<poliscagir_script>();
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->polis.get(), chaserObject);
    // Caller and chaser must hold the same two fog objects. If either had its own, one would act
    // on fog that the other doesn't know.
    EXPECT_EQ(caller->sis1.get(), &chaser->sis1->object());
    EXPECT_EQ(caller->sis2.get(), &chaser->sis2->object());

    auto* step = named(s, "late step")->get<BoxCollider>();
    EXPECT_FALSE(step->enabled()) << "off until the switch is crossed";
    // The switch must point at this very collider, since it is the one that starts disabled.
    EXPECT_EQ(named(s, "step switch")->get<polCol>()->col.get(), step);
    ASSERT_NE(named(s, "police log")->get<zipla_polis>(), nullptr);

    ASSERT_TRUE(chaser->busted_panel);
    EXPECT_FALSE(chaser->busted_panel->activeSelf());
    // The retry button is found by position, as the panel's second child, so adding or reordering
    // children in front of it breaks this lookup.
    Object* retry = chaser->busted_panel->child(1);
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(retry->get<Button>(), nullptr);
    EXPECT_EQ(retry->get<Button>()->onPress.size(), 1u) << "bound to the level manager";
}

class TempLevel {
public:
    // The file name is the same for all levels of one process, so a second TempLevel overwrites
    // the first one's file. The objects must not be empty, because a comma is written before them.
    explicit TempLevel(const std::string& objects)
        : file_(std::filesystem::temp_directory_path() / ("sparkrun-police-" + std::to_string(::getpid()) + ".tmj")) {
        std::ofstream(file_) << test::mapText(test::goalObject() + "," + objects);
    }
    // Two levels with one path may both get here: removing a file that is already gone does no
    // harm, as remove then just returns false.
    ~TempLevel() { std::filesystem::remove(file_); }
    std::vector<std::string> check() const { return checkLevels({file_}, gamePrefabs()); }
    std::string name() const { return file_.string(); }

private:
    std::filesystem::path file_;
};

// Ends in a comma, so a test must append at least one more object. The chaser has id 2 and stands
// at x 64, which the markers and callers below refer to.
const std::string kStart = R"({"id":1,"type":"hacker","x":32,"y":288,"point":true},
    {"id":2,"name":"police","type":"polis","x":64,"y":288,"point":true},)";

// "BUSTED!" shows once: the sign, shown first, stays on over the panel's header as its title,
// and the panel brings no title of its own.
TEST(PolicePrefabs, TheBustedSignIsThePanelsOnlyTitle) {
    test::TestGame t(9, [](Scene& s) { buildPoliceChase(s, {}); });
    const Object& sign = *named(t.scene(), "busted");
    const Object& panel = *named(t.scene(), "busted panel");
    const Rect panelRect = canvasRect(panel, *panel.get<UiRect>());
    const Rect signRect = canvasRect(sign, *sign.get<UiRect>());
    // The point in the middle of the panel's header, where a title would sit: halfway across the
    // panel and kHeaderMiddle below its top edge.
    const Vec2 headerMiddle{panelRect.x + panelRect.w / 2, panelRect.y + ui::kHeaderMiddle};
    EXPECT_TRUE(signRect.contains(headerMiddle));
    EXPECT_GT(sign.get<UiRect>()->sortingOrder, panel.get<UiRect>()->sortingOrder) << "drawn over the panel";
    // The loop covers the sign as well, so the word may not appear in a text label anywhere in the
    // scene.
    for (const auto& o : t.scene().objects()) {
        if (const TextLabel* label = o->get<TextLabel>()) {
            EXPECT_EQ(label->text.find("BUSTED"), std::string::npos) << o->name;
        }
    }
}

TEST(PolicePrefabs, AChaserNeedsACallerAndAStopMarkerAhead) {
    // The marker is there but at x 0, left of the chaser at x 64, so it doesn't count. Both
    // problems must come out of a single check, in this order.
    const TempLevel bare(kStart + R"({"id":3,"type":"polis_dur","x":0,"y":200,"width":16,"height":64})");
    EXPECT_EQ(
        bare.check(),
        (std::vector<std::string>{
            bare.name() + ": object 2 (police): expected a \"poliscagir\" whose 'polis' names this chaser",
            bare.name() + ": object 2 (police): expected a \"polis_dur\" marker to its right, where the chase ends"}));
    // This writes to the same path as the level above, which therefore has to be checked before
    // this line. Now the marker at x 256 is to the right of the chaser, and the caller names
    // object 2, the chaser.
    const TempLevel fine(kStart + R"({"id":3,"type":"polis_dur","x":256,"y":200,"width":16,"height":64},
        {"id":4,"type":"poliscagir","x":96,"y":200,"width":32,"height":64,
         "properties":[{"name":"polis","type":"object","value":2}]})");
    EXPECT_TRUE(fine.check().empty());
}

TEST(PolicePrefabs, TheCallerMustNameAChaser) {
    // The caller names object 1, which exists but is the hacker, so the kind of object is refused
    // and not a missing id.
    const TempLevel level(kStart + R"({"id":3,"type":"polis_dur","x":256,"y":200,"width":16,"height":64},
        {"id":4,"name":"caller","type":"poliscagir","x":96,"y":200,"width":32,"height":64,
         "properties":[{"name":"polis","type":"object","value":1}]})");
    const auto problems = level.check();
    // More problems may follow, so just the first is examined, and the test stops here if there is
    // none to index.
    ASSERT_GE(problems.size(), 1u);
    EXPECT_NE(problems[0].find("object 4 (caller)"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("'polis' to name a police chaser"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace sr
