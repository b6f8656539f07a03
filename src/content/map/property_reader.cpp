/*
 * Looks up custom properties by name and checks their type, for a prefab's object or for the map
 * itself. For a prefab, a getter first checks the name against the declarations, then takes the
 * declared default or the object's own value. Bad level data ends in a LevelError through fail, a
 * mismatch between prefab code and its declaration in a std::logic_error. Two sets gathered along
 * the way, names read and names asked for, feed unread and unasked, so those two are useful only
 * after the prefab has done its reading.
 */
#include "content/map/property_reader.h"

#include <stdexcept>
#include <variant>

#include "content/map/level_error.h"

namespace sr {

// The reader keeps references and pointers to its arguments, which must outlive it.
PropertyReader::PropertyReader(const LevelMap& map, const MapObject& object, const DeclaredProperties& declared)
    : map_(map), object_(&object), properties_(object.properties), declared_(&declared) {}

// The null declared_ marks the map's own reader: declaration checks are skipped and fallbacks are
// allowed.
PropertyReader::PropertyReader(const LevelMap& map)
    : map_(map), object_(nullptr), properties_(map.properties), declared_(nullptr) {}

void PropertyReader::fail(std::string_view what) const {
    throw LevelError(object_ ? problemAt(map_, *object_, what) : problemAt(map_, what));
}

// Does not mark the property as read; only find does that.
bool PropertyReader::has(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return true;
    return false;
}

const MapProperty* PropertyReader::find(std::string_view name) {
    for (const auto& p : properties_)
        if (p.name == name) {
            // Marked before the type is checked, since being looked up is what counts as read.
            read_.insert(p.name);
            return &p;
        }
    return nullptr;
}

// Name, value kind and being a numbered list must all match the declaration. The name is noted as
// asked for even when the match then fails.
const DeclaredProperty* PropertyReader::declared(std::string_view name, std::size_t kind, bool list) {
    if (!declared_) return nullptr;
    asked_.insert(std::string(name));
    for (const DeclaredProperty& d : *declared_)
        if (d.name == name && d.value.index() == kind && (d.listed > 0) == list) return &d;
    throw std::logic_error("prefab \"" + object_->type + "\" reads the property '" + std::string(name) +
                           "' without declaring it so where it is registered");
}

void PropertyReader::ownDefault(std::string_view name) const {
    if (declared_)
        throw std::logic_error("prefab \"" + object_->type + "\" passes a default for '" + std::string(name) +
                               "'; its default belongs in the declaration where it is registered");
}

template <class T>
const T* PropertyReader::declaredDefault(std::string_view name) {
    // A default-made T put into a MapValue yields the index to compare with the declaration.
    const DeclaredProperty* d = declared(name, MapValue(T{}).index());
    // Null for a required or present property as well, so the caller goes on to typed, which
    // reports a required one that is missing.
    return d && !d->required && !has(name) ? &std::get<T>(d->value) : nullptr;
}

// Returns null only for an absent property that is not required; a wrong type fails either way.
// Callers that pass true can therefore dereference the result at once.
template <class T>
const T* PropertyReader::typed(std::string_view name, const char* expected, bool required) {
    const MapProperty* p = find(name);
    if (!p) {
        if (required) fail("expected " + std::string(expected) + " property '" + std::string(name) + "'");
        return nullptr;
    }
    const T* v = std::get_if<T>(&p->value);
    if (!v) fail("property '" + std::string(name) + "': expected " + expected + ", found " + kindName(p->value));
    return v;
}

float PropertyReader::number(std::string_view name) {
    if (const double* d = declaredDefault<double>(name)) return static_cast<float>(*d);
    // An int such as 3 is accepted as 3.0 here; absence and other types are left to typed for the
    // error.
    const MapProperty* p = find(name);
    if (p)
        if (const int* i = std::get_if<int>(&p->value)) return static_cast<float>(*i);
    return static_cast<float>(*typed<double>(name, "a float", true));
}

float PropertyReader::number(std::string_view name, float fallback) {
    // A prefab's reader throws here, so only the map's reader gets as far as the fallback.
    ownDefault(name);
    return has(name) ? number(name) : fallback;
}

int PropertyReader::integer(std::string_view name) {
    if (const int* d = declaredDefault<int>(name)) return *d;
    return *typed<int>(name, "an int", true);
}

int PropertyReader::integer(std::string_view name, int fallback) {
    ownDefault(name);
    return has(name) ? integer(name) : fallback;
}

bool PropertyReader::flag(std::string_view name) {
    if (const bool* d = declaredDefault<bool>(name)) return *d;
    return *typed<bool>(name, "a bool", true);
}

bool PropertyReader::flag(std::string_view name, bool fallback) {
    ownDefault(name);
    return has(name) ? flag(name) : fallback;
}

std::string PropertyReader::text(std::string_view name) {
    if (const std::string* d = declaredDefault<std::string>(name)) return *d;
    return *typed<std::string>(name, "a string", true);
}

std::string PropertyReader::text(std::string_view name, std::string fallback) {
    ownDefault(name);
    return has(name) ? text(name) : std::move(fallback);
}

MapRef PropertyReader::reference(std::string_view name) {
    // An optional reference must be read with optionalReference, or leaving it out would fail the
    // level despite the declaration.
    if (const DeclaredProperty* d = declared(name, MapValue(MapRef{}).index()); d && !d->required)
        throw std::logic_error("prefab \"" + object_->type + "\" declares '" + std::string(name) +
                               "' optional but reads it as required");
    return setReference(name);
}

MapRef PropertyReader::setReference(std::string_view name) {
    const MapRef ref = *typed<MapRef>(name, "an object reference", true);
    // A property can be present and still name no object, which a required reference does not
    // allow.
    if (!ref) fail("property '" + std::string(name) + "': expected a reference to an object, found none");
    return ref;
}

MapRef PropertyReader::optionalReference(std::string_view name) {
    if (const DeclaredProperty* d = declared(name, MapValue(MapRef{}).index()); d && d->required)
        throw std::logic_error("prefab \"" + object_->type + "\" declares '" + std::string(name) +
                               "' required but reads it as optional");
    const MapRef* ref = typed<MapRef>(name, "an object reference", false);
    return ref ? *ref : MapRef{};
}

std::vector<MapRef> PropertyReader::references(std::string_view prefix) {
    // The list is declared under its bare prefix, so that is the name checked and noted, not the
    // numbered ones.
    declared(prefix, MapValue(MapRef{}).index(), true);
    std::vector<MapRef> out;
    int n = 1;
    for (;; ++n) {
        const std::string name = std::string(prefix) + std::to_string(n);
        if (!has(name)) break;
        out.push_back(setReference(name));
    }
    const std::string p(prefix);
    // n is now the first missing number. With `prefix`1 and `prefix`3 present, n is 2 and the 3 is
    // reported as following a gap.
    for (const auto& prop : properties_) {
        if (prop.name.size() <= p.size() || prop.name.compare(0, p.size(), p) != 0) continue;
        const std::string rest = prop.name.substr(p.size());
        // At most 8 digits, so std::stoi cannot overflow. A name that goes on with other
        // characters is a different property and is ignored.
        const bool numbered =
            !rest.empty() && rest.size() < 9 && rest.find_first_not_of("0123456789") == std::string::npos;
        if (numbered && std::stoi(rest) > n)
            fail("property '" + prop.name + "' follows a gap: expected '" + p + std::to_string(n) + "' first");
    }
    return out;
}

std::vector<std::string> PropertyReader::unread() const {
    std::vector<std::string> out;
    for (const auto& p : properties_)
        if (!read_.count(p.name)) out.push_back(p.name);
    return out;
}

// Empty for the map's own reader, which has no declarations.
std::vector<std::string> PropertyReader::unasked() const {
    std::vector<std::string> out;
    if (declared_)
        for (const auto& d : *declared_)
            if (!asked_.count(d.name)) out.push_back(d.name);
    return out;
}

}  // namespace sr
