#pragma once
#include <string>

namespace sr::test {

// A level map of 10 x 10 cells (320 px high) with one object layer holding `objects`
// (JSON objects separated by commas) and the map properties `properties`.
inline std::string mapText(const std::string& objects, const std::string& properties = "") {
    return R"({"type":"map","orientation":"orthogonal","infinite":false,"width":10,"height":10,
"tilewidth":32,"tileheight":32,"properties":[)" +
           properties + R"(],"layers":[{"type":"objectgroup","name":"objects","objects":[)" + objects + "]}]}";
}

// A map whose one layer is `depth` group layers inside each other.
inline std::string nestedGroups(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"type":"group","name":"g","layers":[)";
        close += "]}";
    }
    return R"({"width":10,"height":10,"tilewidth":32,"tileheight":32,"layers":[)" + open + close + "]}";
}

// The goal device that every level holds (the final device in level 30), standing at x 9 on
// ground whose top is at y 1.
inline std::string goalObject(int sceneIndex = 1) {
    return std::string(R"({"id":900,"type":")") + (sceneIndex == 30 ? "finalGoal" : "goal") +
           R"(","x":288,"y":288,"point":true})";
}

}  // namespace sr::test
