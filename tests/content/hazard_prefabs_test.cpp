#include "content/hazard_prefabs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "content/game_prefabs.h"
#include "content/level_checker.h"
#include "content/level_scenes.h"
#include "content/map_text.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "hazards/movers.h"
#include "hazards/spikes.h"
#include "hazards/su_script.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

Object* named(Scene& s, std::string_view name) {
    for (auto& o : s.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

TEST(HazardPrefabs, TheSandboxHazardsComeFromTheLevelFile) {
    LevelScenes levels(defaultLevelFolder(), gamePrefabs());
    test::TestGame t(1, [&](Scene& s) { levels.buildFrom(defaultLevelFolder() / "00-enemies.tmj", s); });
    ASSERT_FALSE(levels.takeFailure());
    Scene& s = t.scene();
    t.step();

    struct MoverCase {
        const char* name;
        std::string_view tag;
        Vec3 first, second;
    };
    for (const MoverCase& c : {MoverCase{"platform", tags::hareketli_yer, {110, 5}, {120, 5}},
                               MoverCase{"lift", tags::yahareketliyer, {125, 3}, {125, 10}},
                               MoverCase{"saw", tags::dusman_obje, {132, 4}, {138, 4}},
                               MoverCase{"snowball", tags::dusman_obje, {140, 2.6f}, {156, 2.6f}}}) {
        SCOPED_TRACE(c.name);
        Object* o = named(s, c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag, c.tag);
        auto* mover = o->get<WaypointMover>();
        ASSERT_NE(mover, nullptr);
        ASSERT_EQ(mover->waypoints().size(), 2u);
        EXPECT_EQ(mover->waypoints()[0]->position(), c.first);
        EXPECT_EQ(mover->waypoints()[1]->position(), c.second);
        EXPECT_TRUE(o->children().empty()) << "the waypoints were handed on at set-up";
    }
    auto* hacker = s.findWithTag(tags::hacker)->get<hacker_script>();
    auto* snowball = named(s, "snowball")->get<karkursun>();
    EXPECT_EQ(snowball->script.get(), hacker);
    EXPECT_EQ(snowball->hacker.get(), &hacker->object());
    EXPECT_EQ(named(s, "saw")->get<AudioSource>()->clip.name, "saw");
    EXPECT_TRUE(named(s, "saw")->get<AudioSource>()->isPlaying());

    Object* spikes = named(s, "spikes");
    ASSERT_NE(spikes->get<diken_script>(), nullptr);
    EXPECT_TRUE(spikes->get<diken_script>()->armed());
    EXPECT_TRUE(spikes->get<PolygonCollider>()->isTrigger());
    Object* pool = named(s, "pool");
    ASSERT_NE(pool->get<su_script>(), nullptr);
    EXPECT_EQ(pool->tag, tags::su);
    EXPECT_FALSE(pool->get<Collider>()->isTrigger());
    EXPECT_EQ(pool->get<AudioSource>()->clip.name, "splash");
    EXPECT_EQ(pool->get<SpriteDrawer>()->sprite.name, "terrain/spring/water/0");
    ASSERT_NE(named(s, "launcher")->get<zdikenatan>(), nullptr);
}

TEST(HazardPrefabs, AMoverNeedsTwoWaypoints) {
    const auto file = std::filesystem::temp_directory_path() / ("sparkrun-hazards-" + std::to_string(::getpid()) + ".tmj");
    std::ofstream(file) << test::mapText(test::goalObject() + R"(,{"id":1,"type":"hacker","x":32,"y":288,"point":true},
        {"id":2,"type":"nokta","x":64,"y":100,"point":true},
        {"id":3,"name":"lonely saw","type":"cilgintestere","x":96,"y":100,"point":true,
         "properties":[{"name":"nokta1","type":"object","value":2}]})");
    const auto problems = checkLevels({file}, gamePrefabs());
    std::filesystem::remove(file);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            file.string() + ": object 3 (lonely saw): expected at least 2 references 'nokta1', 'nokta2', ...; found 1"}));
}

}  // namespace
}  // namespace sr
