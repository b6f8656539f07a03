#include <gtest/gtest.h>

#include "core/gold.h"
#include "player/hacker_level.h"

namespace sr {
namespace {

using test::HackerLevel;

std::vector<Object*> shocks(Scene& s) {
    std::vector<Object*> out;
    for (auto& o : s.objects())
        if (o->tag == tags::atilan && !o->destroyPending()) out.push_back(o.get());
    return out;
}

// A level whose hacker starts with `gold` saved.
struct GoldLevel : HackerLevel {
    explicit GoldLevel(int gold, Vec3 start = {0, kStandY, 0}) : HackerLevel(2, {}, start) {
        prefs().set(keys::altin, gold);
    }
    void fire() {
        button(display.controls.shock).press();
        game.step();
        button(display.controls.shock).release();
    }
    std::string goldText() { return display.goldLabel->text; }
};

TEST(HackerAttack, FourteenGoldIsRefusedButTheDirectionIsStillWritten) {
    GoldLevel level(14);
    level.game.step();
    level.fire();
    EXPECT_EQ(level.prefs().get(keys::sokyonu), 1);
    EXPECT_TRUE(shocks(level.scene()).empty());
    EXPECT_EQ(level.hacker().kayitlialtin, 14);
    EXPECT_EQ(level.goldText(), "x14");
    EXPECT_TRUE(level.display.noGoldMessage->activeSelf());
    EXPECT_FALSE(level.hacker().attacking());
    EXPECT_TRUE(level.button(level.display.controls.shock).interactable) << "a refusal does not block the button";

    level.game.stepSeconds(1.05f);
    EXPECT_FALSE(level.display.noGoldMessage->activeSelf());
}

TEST(HackerAttack, FifteenGoldFiresAShockAndLeavesZero) {
    GoldLevel level(15);
    ASSERT_TRUE(level.settle());
    const Vec3 at = level.position();
    level.fire();
    auto made = shocks(level.scene());
    ASSERT_EQ(made.size(), 1u);
    // Placed from where the hacker stood, before its recoil of 0.05 to the left.
    const Vec3 now = level.position();
    EXPECT_NEAR(now.x, at.x - 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(made[0]->position().x, now.x + 0.05f + 1.8f);
    EXPECT_FLOAT_EQ(made[0]->position().y, now.y - 0.875f);
    EXPECT_EQ(level.hacker().kayitlialtin, 0);
    EXPECT_EQ(level.goldText(), "x0");
    EXPECT_TRUE(level.hacker().attacking());
    level.game.step();  // the label's timer runs before the attack in a frame
    EXPECT_TRUE(level.display.shockLabel->activeSelf());
    level.game.stepSeconds(0.5f);
    EXPECT_FALSE(level.display.shockLabel->activeSelf());
}

TEST(HackerAttack, TheButtonCoolsDownForOneSecondOfGameTime) {
    GoldLevel level(45);
    level.game.step();
    level.fire();
    EXPECT_FALSE(level.button(level.display.controls.shock).interactable);
    level.game.stepSeconds(0.5f);
    level.fire();
    EXPECT_EQ(level.hacker().kayitlialtin, 30) << "a press during the cool-down does nothing";

    // Paused time does not count.
    level.game.game.time().setTimeScale(0);
    level.game.stepSeconds(2);
    EXPECT_FALSE(level.button(level.display.controls.shock).interactable);
    level.game.game.time().setTimeScale(1);

    level.game.stepSeconds(0.55f);
    EXPECT_TRUE(level.button(level.display.controls.shock).interactable);
    level.fire();
    EXPECT_EQ(level.hacker().kayitlialtin, 15);
}

TEST(HackerAttack, ASecondRefusalDoesNotLengthenTheMessage) {
    GoldLevel level(0);
    level.game.step();
    level.fire();
    level.game.stepSeconds(0.6f);
    level.fire();
    EXPECT_TRUE(level.display.noGoldMessage->activeSelf());
    level.game.stepSeconds(0.45f);
    EXPECT_FALSE(level.display.noGoldMessage->activeSelf()) << "gone one second after the first refusal";
}

TEST(HackerAttack, ARefusalHidesTheBannerAndWorksWithoutIt) {
    GoldLevel level(0);
    level.game.step();
    ASSERT_TRUE(level.display.levelBanner->activeSelf());
    level.fire();
    EXPECT_FALSE(level.display.levelBanner->activeSelf());

    GoldLevel later(0);
    later.game.stepSeconds(kLevelBannerSeconds + 0.1f);
    ASSERT_FALSE(later.display.levelBanner) << "the banner has removed itself";
    later.fire();
    EXPECT_TRUE(later.display.noGoldMessage->activeSelf());
}

TEST(HackerAttack, FacingLeftShootsLeftWithNoRecoilOrDust) {
    GoldLevel level(15);  // on the ground, where a right-facing shot raises dust
    ASSERT_TRUE(level.settle());
    level.game.stepSeconds(1);  // the dust of the first touch has cleared
    level.hackerObject().setLocalScale({-1, 1, 1});
    const Vec3 at = level.position();
    level.fire();
    EXPECT_EQ(level.prefs().get(keys::sokyonu), -1);
    auto made = shocks(level.scene());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0]->position().x, at.x - 1.8f);
    EXPECT_EQ(level.position().x, at.x);
    for (auto& o : level.scene().objects()) EXPECT_NE(o->name, "dust");
}

// Facing right, a shot fired with the feet near the ground line (y 0) raises dust where the
// hacker stood; one fired as high as a ledge or a jump does not.
TEST(HackerAttack, FacingRightNearTheGroundRaisesDustBelowTheHacker) {
    struct Case {
        const char* name;
        float feet;  // above the ground line at the shot
        bool dust;
    };
    for (const Case c :
         {Case{"standing", 0, true}, Case{"just off the ground", 0.4f, true}, Case{"a ledge high", 2, false}}) {
        GoldLevel level(15);
        ASSERT_TRUE(level.settle());
        level.game.stepSeconds(1);  // the dust of the first touch has cleared
        if (c.feet > 0) {
            level.hackerObject().setPosition({0, HackerLevel::kStandY + c.feet, 0});
            level.body().setVelocity({0, 0});
        }
        level.fire();
        Object* dust = nullptr;
        for (auto& o : level.scene().objects())
            if (o->name == "dust") dust = o.get();
        ASSERT_EQ(dust != nullptr, c.dust) << c.name;
        if (!dust) continue;
        // The recoil keeps y and takes 0.05 off x; the dust sits where the hacker stood.
        EXPECT_NEAR(dust->position().y, c.feet, 0.05f) << c.name;
        EXPECT_FLOAT_EQ(dust->position().x, level.position().x + 0.05f) << c.name;
    }
}

// The facing holds through the attack loop, even when the steering turns round.
TEST(HackerAttack, FacingHoldsThroughTheAttackLoop) {
    GoldLevel level(15);
    ASSERT_TRUE(level.settle());
    level.button(level.display.controls.left).press();
    level.game.step(3);
    ASSERT_LT(level.hackerObject().localScale().x, 0);
    level.fire();
    level.button(level.display.controls.left).release();
    level.button(level.display.controls.right).press();
    int framesFacingLeft = 0;
    while (level.hacker().attacking() && framesFacingLeft < 200) {
        EXPECT_LT(level.hackerObject().localScale().x, 0);
        EXPECT_EQ(level.hacker().steering(), 1);
        level.game.step();
        ++framesFacingLeft;
    }
    EXPECT_NEAR(static_cast<float>(framesFacingLeft) / 62.0f, 0.72f, 0.05f);
    level.game.step(2);
    EXPECT_GT(level.hackerObject().localScale().x, 0);
}

}  // namespace
}  // namespace sr
