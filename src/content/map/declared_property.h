#pragma once
#include <string>
#include <vector>

#include "content/map/level_map.h"

namespace sr {

// A custom property that a prefab reads, declared where the prefab is registered: the
// prefab's reader takes defaults from here and refuses to read anything undeclared, and the
// Tiled object types file is written from the same list, so the two cannot drift apart.
struct DeclaredProperty {
    std::string name;       // for a numbered list, the prefix ("nokta" for nokta1, nokta2, ...)
    MapValue value;         // its Tiled type and the default (a float is held as a double)
    bool required = false;  // no default: every object must set it
    int listed = 0;         // a numbered list of references, with this many in a new object
};

using DeclaredProperties = std::vector<DeclaredProperty>;

namespace property {

DeclaredProperty number(std::string name, float fallback);
DeclaredProperty integer(std::string name, int fallback);
DeclaredProperty flag(std::string name, bool fallback);
DeclaredProperty text(std::string name, std::string fallback);
DeclaredProperty requiredText(std::string name);
DeclaredProperty reference(std::string name);
DeclaredProperty optionalReference(std::string name);
// `prefix`1, `prefix`2, ...; a new object in Tiled gets the first `shown`.
DeclaredProperty references(std::string prefix, int shown);

}  // namespace property

}  // namespace sr
