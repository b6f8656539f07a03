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

}  // namespace sr::test
