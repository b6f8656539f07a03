#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/level_fixture.h"
#include "content/map/camera_view.h"
#include "content/map/level_checker.h"
#include "platform/physics.h"
#include "platform/sdl/world_painter.h"
#include "platform/ui.h"
#include "player/hacker_script.h"

namespace sr {
namespace {

// A rectangle object in world units on the fixture's 10-cell map.
std::string rect(int id, const char* type, float left, float bottom, float width, float height,
                 const std::string& properties = "") {
    char text[256];
    std::snprintf(text, sizeof text, R"({"id":%d,"name":"it","type":"%s","x":%g,"y":%g,"width":%g,"height":%g)", id,
                  type, static_cast<double>(left * 32), static_cast<double>((10 - bottom - height) * 32),
                  static_cast<double>(width * 32), static_cast<double>(height * 32));
    return text + (properties.empty() ? "" : R"(,"properties":[)" + properties + "]") + "}";
}

std::string point(int id, const char* type, float x, float y, const std::string& properties = "") {
    char text[160];
    std::snprintf(text, sizeof text, R"({"id":%d,"name":"%s","type":"%s","x":%g,"y":%g,"point":true)", id,
                  id == 1 ? "it" : "", type, static_cast<double>(x * 32), static_cast<double>((10 - y) * 32));
    return text + (properties.empty() ? "" : R"(,"properties":[)" + properties + "]") + "}";
}

// A lift at x 20 between two heights, starting at the top and going down first.
std::string lift(float low, float high) {
    return point(2, "nokta", 20, low) + "," + point(3, "nokta", 20, high) + "," +
           point(1, "yukariassahareketliyer", 20, high,
                 R"({"name":"nokta1","type":"object","value":2},{"name":"nokta2","type":"object","value":3})");
}

std::vector<std::string> problemsOf(const std::string& objects) {
    const test::LevelFile level(1, objects);
    std::vector<std::string> mine;
    for (const std::string& p : checkLevels({level.file()}, gamePrefabs()))
        if (p.find("(it)") != std::string::npos) mine.push_back(p);
    return mine;
}

// The camera's centre stays between y -0.3 and 3 and its view is 18 high, so a hacker standing
// on a top above 5 jumps his head out of the view; a top above 12.7 is a wall's out of sight.
// Fill thicker than 2 reaches below the lowest view (-10) or rests on fill.
TEST(CameraBandRules, SurfacesShowTheHackerAndFillReachesBelowTheLowestView) {
    const char* kTooHigh = "is too high for the camera";
    struct Case {
        const char* what;
        std::string objects;
        const char* problem;  // a part of the one problem expected, or none
    };
    const std::string trigger = R"({"name":"trigger","type":"bool","value":true})";
    const std::vector<Case> cases{
        {"a ledge at the highest", rect(1, "yer", 12, 4.5f, 5, 0.5f), nullptr},
        {"a ledge above it", rect(1, "yer", 12, 5, 5, 0.5f), "its top at y 5.5 is too high for the camera"},
        {"stones", rect(1, "tas", 12, 1, 2, 5), kTooHigh},
        {"a solid snag face", rect(1, "takilma", 12, 1, 1, 7), kTooHigh},
        {"snag goo, a trigger", rect(1, "takilma", 12, 1, 1, 7, trigger), nullptr},
        {"a hostile object", rect(1, "dusman_obje", 12, 1, 1, 7), nullptr},
        {"a log the chaser breaks", rect(1, "zipla_polis", 12, 1, 1, 7), kTooHigh},
        {"a wall just in sight", rect(1, "yer", 12, -10, 1, 22.5f), "its top at y 12.5 is too high"},
        {"a wall out of sight", rect(1, "yer", 12, -10, 1, 23), nullptr},
        {"a floor too deep to see", rect(1, "yer", 12, -10, 4, 1.5f), "or higher"},
        {"a lift to the highest", lift(1, 4.625f), nullptr},
        {"a lift above it", lift(1, 5.125f), "its top rises to y 5.5 on its route and is too high"},
        {"shallow fill", rect(1, "yer", 12, -8, 4, 9), "its fill ends at y -8, inside the lowest view"},
        {"deep fill", rect(1, "yer", 12, -10, 4, 11), nullptr},
        {"water on a pit's floor", rect(1, "su", 12, -3, 4, 2.5f) + "," + rect(2, "yer", 11, -10, 6, 7), nullptr},
        {"water with nothing under it", rect(1, "su", 12, -3, 4, 2.5f), "its fill ends at y -3"},
        {"a bridge", rect(1, "yer", 12, -1, 4, 1), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> problems = problemsOf(c.objects);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // Only a top too high can belong to a wall instead.
        if (problems[0].find("too low") != std::string::npos) {
            EXPECT_EQ(problems[0].find("wall"), std::string::npos) << problems[0];
        }
    }
}

// The rule's numbers are the game's: its view is the painter's, and the hacker's jump from flat
// ground, with the real physics, lifts his feet no more than the rule allows for, and nearly that.
TEST(CameraBandRules, TheViewAndTheJumpAreTheGamesOwn) {
    EXPECT_EQ(camera_view::kHeight, WorldPainter::kDefaultViewHeight);
    test::LevelGame level(1);
    hacker_script* hacker = level.find<hacker_script>();
    ASSERT_NE(hacker, nullptr);
    Object& body = hacker->object();
    level.t.step(60);
    const float standing = body.position().y;
    Button* jump = nullptr;
    for (auto& o : level.t.scene().objects())
        if (o->name == "jump")
            if (auto* b = o->get<Button>()) jump = b;
    ASSERT_NE(jump, nullptr);
    jump->press();
    float highest = standing;
    for (int frame = 0; frame < 90; ++frame) {
        level.t.step();
        highest = std::max(highest, body.position().y);
    }
    EXPECT_LE(highest - standing, camera_view::kJumpRise);
    EXPECT_GT(highest - standing, camera_view::kJumpRise - 0.3f);
}

}  // namespace
}  // namespace sr
