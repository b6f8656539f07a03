#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/map/declared_property.h"
#include "content/map/level_map.h"

namespace sr {

// Typed access to the custom properties of one map object (or of the map itself). Every
// error names the file and the object and says what was expected; the reader remembers
// what was read, so that a property no prefab uses (often a misspelt one) is reported too.
// A float property accepts an int value; the other types must match exactly.
//
// A prefab's reader knows the prefab's declared properties: an absent optional one gives its
// declared default, and reading an undeclared one, or one declared otherwise, is a
// programming error (std::logic_error), as is passing a default of its own.
class PropertyReader {
public:
    // Reads the properties of an object of a prefab that declares `declared`.
    PropertyReader(const LevelMap& map, const MapObject& object, const DeclaredProperties& declared);
    // Reads the map's own properties.
    explicit PropertyReader(const LevelMap& map);

    bool has(std::string_view name) const;

    float number(std::string_view name);
    float number(std::string_view name, float fallback);
    int integer(std::string_view name);
    int integer(std::string_view name, int fallback);
    bool flag(std::string_view name);
    bool flag(std::string_view name, bool fallback);
    std::string text(std::string_view name);
    std::string text(std::string_view name, std::string fallback);
    // An object-reference property that must name an object.
    MapRef reference(std::string_view name);
    // An optional one: an empty MapRef when absent or cleared in Tiled.
    MapRef optionalReference(std::string_view name);
    // `prefix`1, `prefix`2, ... in order, up to the first number that is missing; a later
    // number after a gap is an error, since it would be silently skipped.
    std::vector<MapRef> references(std::string_view prefix);

    // Properties that nobody has read, by name.
    std::vector<std::string> unread() const;
    // Declared properties that the prefab never asked for, by name.
    std::vector<std::string> unasked() const;
    [[noreturn]] void fail(std::string_view what) const;

private:
    const MapProperty* find(std::string_view name);
    // A reference property that must be there and name an object.
    MapRef setReference(std::string_view name);
    // The declaration of `name` read as `kind` (an index of MapValue); nullptr for the map's
    // own properties, which are not declared.
    const DeclaredProperty* declared(std::string_view name, std::size_t kind, bool list = false);
    void ownDefault(std::string_view name) const;
    // The declared default of `name` when the object leaves it out.
    template <class T>
    const T* declaredDefault(std::string_view name);
    template <class T>
    const T* typed(std::string_view name, const char* expected, bool required);

    const LevelMap& map_;
    const MapObject* object_;
    const std::vector<MapProperty>& properties_;
    const DeclaredProperties* declared_;
    std::set<std::string, std::less<>> read_;
    std::set<std::string, std::less<>> asked_;
};

}  // namespace sr
