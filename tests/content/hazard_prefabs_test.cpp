/*
 * Checks the hazard prefabs in two ways. One test builds the sandbox level in a game and inspects
 * its movers, spikes, water and launcher. The others write a small map to a temporary file, run
 * the level checker on it and compare the whole list of problems with the expected text.
 * MapObjects makes most of those maps and hands out the ids that the messages quote: objects are
 * added first, then text() goes to checkText, which also gives back the file name each message
 * starts with.
 */
#include "content/prefabs/hazard_prefabs.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>

#include "content/map/level_checker.h"
#include "content/map_text.h"
#include "content/prefabs/game_prefabs.h"
#include "content/scenes/level_scenes.h"
#include "core/tags.h"
#include "harness/test_game.h"
#include "hazards/movers.h"
#include "hazards/spikes.h"
#include "hazards/su_script.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

using test::named;

// Map objects in world units for the 10 x 10 cell test map (320 px high), ids from 1 in order.
class MapObjects {
public:
    // Callers give the lower left corner, but the map stores the upper one, so the height is added
    // first. A ground of height 1 at bottom 0 has its top at 1 and is written with y (10 - 1) * 32
    // = 288 and a height of 32.
    int rect(const char* name, const char* type, float left, float bottom, float width, float height,
             const std::string& properties = "") {
        return add(name, type, left, bottom + height,
                   ",\"width\":" + px(width) + ",\"height\":" + px(height) + props(properties));
    }
    int point(const char* name, const char* type, Vec2 at, const std::string& properties = "") {
        return add(name, type, at.x, at.y, ",\"point\":true" + props(properties));
    }
    // A polygon whose corners are given around its first one, at `origin`.
    int polygon(const char* name, const char* type, Vec2 origin, const std::vector<Vec2>& corners) {
        // Corners are offsets from the origin, so they are only scaled and have y turned over,
        // without the shift by the map's height that add() makes: (6, 4) becomes 192, -128.
        std::string outline;
        for (Vec2 c : corners)
            outline += std::string(outline.empty() ? "" : ",") + "{\"x\":" + px(c.x) + ",\"y\":" + px(-c.y) + "}";
        return add(name, type, origin.x, origin.y, ",\"polygon\":[" + outline + "]");
    }
    // Adds the two waypoints before the mover, so one call uses three ids and returns the last,
    // the mover's own. The place it starts from is separate from its first waypoint, which lets a
    // test give it a first leg of any length, zero included.
    int mover(const char* name, const char* type, Vec2 at, Vec2 first, Vec2 second) {
        const int a = point("", "nokta", first), b = point("", "nokta", second);
        return point(name, type, at,
                     R"({"name":"nokta1","type":"object","value":)" + std::to_string(a) +
                         R"(},{"name":"nokta2","type":"object","value":)" + std::to_string(b) + "}");
    }
    // Each entry in objects_ starts with a comma, so the goal has to come first to keep the list
    // valid JSON.
    std::string text() const { return test::mapText(test::goalObject() + objects_); }

private:
    static std::string px(float units) {
        // Room for the largest value used here: 30000 units give 960000.0000.
        char s[32];
        std::snprintf(s, sizeof s, "%.4f", static_cast<double>(units * 32));
        return s;
    }
    static std::string props(const std::string& properties) {
        return properties.empty() ? "" : ",\"properties\":[" + properties + "]";
    }
    // Takes the top edge in world units and turns it into map y, which runs down from the top of
    // the 10 unit high map. Tops above 10 give a negative y: the roof with its top at 13 is
    // written at -96, outside the map but still checked.
    int add(const char* name, const char* type, float x, float top, const std::string& rest) {
        const int id = next_++;
        objects_ += ",{\"id\":" + std::to_string(id) + ",\"name\":\"" + name + "\",\"type\":\"" + type +
                    "\",\"x\":" + px(x) + ",\"y\":" + px(10 - top) + rest + "}";
        return id;
    }
    int next_ = 1;
    std::string objects_;
};

// The problems begin with the file's path, which the caller cannot know beforehand, so it comes
// back through fileName. The problems are plain strings, so the file can be removed before they
// are compared. The process id in its name keeps parallel runs apart.
std::vector<std::string> checkText(const std::string& text, std::string& fileName) {
    const auto file =
        std::filesystem::temp_directory_path() / ("sparkrun-hazards-" + std::to_string(::getpid()) + ".tmj");
    std::ofstream(file) << text;
    fileName = file.string();
    auto problems = checkLevels({file}, gamePrefabs());
    std::filesystem::remove(file);
    return problems;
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
    // The tag tells the hacker what it touches, so platform and lift carry different ones while
    // saw and snowball share one. The waypoints must match the level's values exactly.
    for (const MoverCase& c : {MoverCase{"platform", tags::hareketli_yer, {110, 4.5f}, {120, 4.5f}},
                               MoverCase{"lift", tags::yahareketliyer, {125, 3}, {125, 4.6f}},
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
    // The snowball keeps two links to the hacker, one to its script and one to its object, and
    // both must be set.
    EXPECT_EQ(snowball->script.get(), hacker);
    EXPECT_EQ(snowball->hacker.get(), &hacker->object());
    EXPECT_NE(named(s, "snowball")->get<CapsuleCollider>(), nullptr) << "round, as the checker takes it";
    EXPECT_EQ(named(s, "snowball")->get<BoxCollider>(), nullptr);
    EXPECT_EQ(named(s, "saw")->get<AudioSource>()->clip.name, "saw");
    EXPECT_TRUE(named(s, "saw")->get<AudioSource>()->isPlaying());

    Object* spikes = named(s, "spikes");
    ASSERT_NE(spikes->get<diken_script>(), nullptr);
    EXPECT_TRUE(spikes->get<diken_script>()->armed());
    EXPECT_TRUE(spikes->get<PolygonCollider>()->isTrigger());
    Object* pool = named(s, "pool");
    ASSERT_NE(pool->get<su_script>(), nullptr);
    EXPECT_EQ(pool->tag, tags::su);
    // Unlike the spikes, which are a trigger, the water has a solid collider.
    EXPECT_FALSE(pool->get<Collider>()->isTrigger());
    EXPECT_EQ(pool->get<AudioSource>()->clip.name, "splash");
    EXPECT_EQ(pool->get<su_script>()->surface->sprite.name, "terrain/spring/water/0");
    ASSERT_NE(named(s, "launcher")->get<zdikenatan>(), nullptr);
}

TEST(HazardPrefabs, AMoverNeedsTwoWaypoints) {
    const auto file =
        std::filesystem::temp_directory_path() / ("sparkrun-hazards-" + std::to_string(::getpid()) + ".tmj");
    // The saw names a single waypoint that does exist, so it is the count that is refused and not
    // a broken reference.
    std::ofstream(file) << test::mapText(test::goalObject() + R"(,{"id":1,"type":"hacker","x":32,"y":288,"point":true},
        {"id":2,"type":"nokta","x":64,"y":100,"point":true},
        {"id":3,"name":"lonely saw","type":"cilgintestere","x":96,"y":100,"point":true,
         "properties":[{"name":"nokta1","type":"object","value":2}]})");
    const auto problems = checkLevels({file}, gamePrefabs());
    std::filesystem::remove(file);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  file.string() +
                  ": object 3 (lonely saw): expected at least 2 references 'nokta1', 'nokta2', ...; found 1"}));
}

TEST(HazardPrefabs, AMoverMayRestAgainstSolidTerrainButNotOverlapItAnywhereOnItsRoute) {
    MapObjects m;
    m.point("", "hacker", {1, 1});
    // Lifts stop 0.35 short of their lower waypoint: this one comes to rest on the ground's
    // top, the next 0.1 into it.
    m.rect("ground 1", "yer", 0, 0, 4, 1);
    // It stops at 1.025 + 0.35 = 1.375 and reaches 0.375 below its centre, so its underside is at
    // 1, exactly the ground's top.
    m.mover("resting lift", "yukariassahareketliyer", {2, 4.5f}, {2, 1.025f}, {2, 4.8f});
    const int sunk = m.rect("ground 2", "yer", 5, 0, 4, 1);
    // Here the stop is 0.925 + 0.35 = 1.275, with the underside at 0.9. The expected message shows
    // three digits, so the place reads 1.28.
    const int sinking = m.mover("sinking lift", "yukariassahareketliyer", {7, 4.475f}, {7, 0.925f}, {7, 4.8f});
    // A platform level with the ground, turning flush against its side.
    m.rect("ground 3", "yer", 10, 0, 4, 1);
    // Ground 3 ends at x 14. The platform reaches 1.2 to either side, so at 15.2 its edge just
    // meets that face.
    m.mover("side platform", "hareketliyer", {15.6f, 0.625f}, {15.2f, 0.625f}, {20, 0.625f});
    // Clear at both ends, through a stone on the way.
    const int stone = m.rect("stone", "tas", 24, 3, 1, 1);
    // The stone fills x 24 to 25 while the route turns at 21 and 28, so a check of the end points
    // alone would find nothing.
    const int through = m.mover("through platform", "hareketliyer", {21, 3.5f}, {21, 3.5f}, {28, 3.5f});
    // Down into water.
    const int water = m.rect("pool", "su", 30, -1.5f, 4, 2);
    // The pool's surface is at -1.5 + 2 = 0.5 and the lower waypoint at 0. Water counts as solid
    // terrain for a mover.
    const int sunken = m.mover("sunken saw", "cilgintestere", {32, 3}, {32, 0}, {32, 4});
    // A snowball rolls along the ground with its round collider 0.05 above it.
    m.rect("ground 4", "yer", 36, 0, 10, 1);
    m.mover("rolling snowball", "karkursun", {45, 1.6f}, {37, 1.6f}, {45, 1.6f});
    // Triggers are no obstacle, a solid snag face is.
    m.rect("goo", "takilma", 49, 1, 2, 2, R"({"name":"trigger","type":"bool","value":true})");
    m.rect("turn", "don", 49, 3.5f, 2, 1);
    const int face = m.rect("snag face", "takilma", 49, 12, 2, 1);
    // On its way up from 0.5 to 13 the saw passes the goo at 1 to 3 and the turn marker at 3.5 to
    // 4.5. The one report expected names the face, whose underside is at 12.
    const int sticky = m.mover("sticky saw", "cilgintestere", {50, 0.5f}, {50, 0.5f}, {50, 13});
    // A U of ground: a saw sinking into its notch until it rests on the floor, clear of the sides.
    m.polygon("cup", "yer", {55, 0}, {{0, 0}, {6, 0}, {6, 4}, {5, 4}, {5, 1}, {1, 1}, {1, 4}, {0, 4}});
    // The cup's bounding box spans 55 to 61 across and 0 to 4 up, and the saw comes down to 1.55
    // inside it. No problem is expected, so the test has to follow the outline: the floor is at 1
    // and the sides are at 56 and 60.
    m.mover("cupped saw", "cilgintestere", {58, 5.8f}, {58, 1.55f}, {58, 7});

    std::string f;
    const auto problems = checkText(m.text(), f);
    const auto overlap = [&](int mover, const char* name, const char* at, const char* type, int terrain,
                             const char* what, const char* by, const char* where) {
        return f + ": object " + std::to_string(mover) + " (" + name + "): at " + at + ": its collider overlaps \"" +
               type + "\" object " + std::to_string(terrain) + " (" + what + ") by " + by + " at " + where +
               " on its route; expected a mover to stay clear of solid terrain (resting against it is fine)";
    };
    // The whole list is compared in order, so the accepted movers must add nothing and the refused
    // ones must appear in the order they were added.
    EXPECT_EQ(
        problems,
        (std::vector<std::string>{
            overlap(sinking, "sinking lift", "(7, 4.47)", "yer", sunk, "ground 2", "0.1", "(7, 1.28)"),
            overlap(through, "through platform", "(21, 3.5)", "tas", stone, "stone", "0.38 or more", "(22.9, 3.5)"),
            overlap(sunken, "sunken saw", "(32, 3)", "su", water, "pool", "0.9 or more", "(32, 0.5)"),
            overlap(sticky, "sticky saw", "(50, 0.5)", "takilma", face, "snag face", "0.9 or more", "(50, 12)"),
        }));
}

// Traced step by step, such a route takes a million steps, each tested against every stone
// near it: a few such movers kept the checker (and so every load) busy for minutes. It is
// refused before tracing; a route just within the limit is traced as before.
TEST(HazardPrefabs, AMoverRouteTooLongToTraceIsRefusedAtOnce) {
    MapObjects m;
    m.point("", "hacker", {1, 1});
    m.rect("ground", "yer", 0, 0, 4, 1);
    // Stones at x 10, 110 and so on up to 19910, with their undersides at y 20. The saws run at y
    // 3, so the stones cost time to test but cannot cause an overlap.
    for (int i = 0; i < 200; ++i) m.rect("stone", "tas", 10.0f + static_cast<float>(i * 100), 20, 1, 1);
    // It starts on its first waypoint, so that part is 0. Twice out and back is four times 29990,
    // the 119960 in the message.
    const int far = m.mover("far saw", "cilgintestere", {10, 3}, {10, 3}, {30000, 3});
    // Four times 999 is 3996, just under the limit of 4000, so this route is traced and found
    // clear.
    m.mover("near saw", "cilgintestere", {10, 3}, {10, 3}, {1009, 3});

    std::string f;
    const auto problems = checkText(m.text(), f);
    EXPECT_EQ(problems,
              (std::vector<std::string>{f + ": object " + std::to_string(far) +
                                        " (far saw): at (10, 3): its route runs 119960 to its first waypoint and "
                                        "twice out and back; expected at most 4000"}));
}

TEST(HazardPrefabs, ASpikeLauncherNeedsGroundBelowItToTakeItsSpikes) {
    MapObjects m;
    m.point("", "hacker", {1, 1});
    m.rect("ground", "yer", 0, 0, 4, 1);
    m.point("over ground", "zdikenatan", {2, 9});
    m.rect("pool", "su", 5, -1.5f, 4, 2);
    const int wet = m.point("over water", "zdikenatan", {7, 9});
    // Ground beside its spikes' way, and ground above it, do not count.
    m.rect("beside", "yer", 10, 0, 3.7f, 1);
    // The spike falls centred on 13.97 and spans about 13.8 to 14.15, just missing the ground that
    // ends at 13.7. The roof does lie over that span, but its underside at 12 is above the
    // launcher at 9.
    m.rect("roof", "yer", 13, 12, 2, 1);
    const int beside = m.point("beside ground", "zdikenatan", {14, 9});
    // A spike is 0.35 wide, dropped 0.03 left of the launcher: a narrow pillar under its edge takes it.
    m.rect("pillar", "yer", 17, -10, 0.3f, 11);
    // Centred on 17.37, the spike's left edge is near 17.2, and the pillar reaches 17.3, so about
    // 0.1 of it lands.
    m.point("over a pillar", "zdikenatan", {17.4f, 9});

    std::string f;
    const auto problems = checkText(m.text(), f);
    const auto missing = [&](int launcher, const char* name, const char* at) {
        return f + ": object " + std::to_string(launcher) + " (" + name + "): at " + at +
               ": expected \"yer\" ground below it to take its spikes, which fall through water and everything else";
    };
    EXPECT_EQ(problems, (std::vector<std::string>{missing(wet, "over water", "(7, 9)"),
                                                  missing(beside, "beside ground", "(14, 9)")}));
}

// A platform carries its rider left on its first leg (a lift down) and turns the carry round at
// every arrival, whatever way it goes: a route that starts the other way is refused. A first
// waypoint under the mover's start is reached on the first step, so the next leg counts.
TEST(HazardPrefabs, APlatformOrLiftMustStartTheWayItFirstCarries) {
    MapObjects m;
    m.point("", "hacker", {1, 1});
    m.rect("ground", "yer", 0, 0, 4, 1);
    // Its first leg runs from 20 down to 14, leftwards as its carry does, so it is accepted.
    m.mover("left platform", "hareketliyer", {20, 4}, {14, 4}, {20, 4});
    const int right = m.mover("right platform", "hareketliyer", {30, 4}, {36, 4}, {30, 4});
    m.mover("down lift", "yukariassahareketliyer", {40, 4.5f}, {40, 1}, {40, 4.5f});
    const int up = m.mover("up lift", "yukariassahareketliyer", {50, 1}, {50, 4.5f}, {50, 1});
    // The first waypoint is 0.3 away and counts as reached at once. That arrival has already
    // turned the carry to the right, which matches the leg on to 66.
    m.mover("on its way right", "hareketliyer", {60, 4}, {60.3f, 4}, {66, 4});
    // The same turn works against this one: after arriving at 70 the carry points right, but the
    // next leg goes left to 64. The message therefore names nokta2.
    const int onLeft = m.mover("on its way left", "hareketliyer", {70, 4}, {70, 4}, {64, 4});
    // A saw carries nobody, so starting to the right is no problem for it.
    m.mover("saw", "cilgintestere", {80, 5}, {86, 5}, {80, 5});

    std::string f;
    const auto problems = checkText(m.text(), f);
    const auto against = [&](int mover, const char* name, const char* at, const char* runs, const char* waypoint,
                             const char* what, const char* way) {
        return f + ": object " + std::to_string(mover) + " (" + name + "): at " + at + ": its first leg runs " + runs +
               ", to its waypoint \"" + waypoint + "\"; expected it to run " + way + ", the way a " + what +
               " first carries the hacker (the carry turns round at every arrival, whatever way the " + what + " goes)";
    };
    EXPECT_EQ(problems, (std::vector<std::string>{
                            against(right, "right platform", "(30, 4)", "right", "nokta1", "platform", "left"),
                            against(up, "up lift", "(50, 1)", "up", "nokta1", "lift", "down"),
                            against(onLeft, "on its way left", "(70, 4)", "left", "nokta2", "platform", "right"),
                        }));
}

}  // namespace
}  // namespace sr
