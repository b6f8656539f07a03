/*
 * One table of tags and contact kinds drives both the registration and the solidity test, so a
 * tag's prefab and its answer from isSolidTerrain come from the same row. The registered builder
 * settles solid or trigger, has buildTerrain make the tagged static body with its collider, then
 * passes the root to dressTerrain for its pictures. The level rules work on map objects alone,
 * which is why solidity is worked out again there instead of being read from a collider.
 */
#include "content/prefabs/terrain_prefabs.h"

#include <variant>

#include "content/map/level_rules.h"
#include "content/prefabs/terrain_look.h"
#include "core/tags.h"
#include "platform/physics.h"

namespace sr {

namespace {

enum class Contact { Solid, Trigger, Either };

struct TerrainTag {
    std::string_view tag;
    Contact contact;
};

// Solid where the reacting side listens for collisions, trigger where it listens for
// trigger contacts. A snag works both ways; its `trigger` property picks (solid by default).
constexpr TerrainTag kTerrain[] = {
    {tags::yer, Contact::Solid},
    {tags::tas, Contact::Solid},
    {tags::kutuk, Contact::Solid},
    {tags::hareketli_yer, Contact::Solid},
    {tags::yahareketliyer, Contact::Solid},
    {tags::dusman_obje, Contact::Solid},
    {tags::takilma, Contact::Either},
    {tags::deneme, Contact::Trigger},
    {tags::don, Contact::Trigger},
    {tags::p_zipla, Contact::Trigger},
    {tags::polis_dur, Contact::Trigger},
};

}  // namespace

Object& buildTerrain(PrefabContext& ctx, bool trigger) {
    const MapObject& placed = ctx.placed();
    Object& root = ctx.createRoot();
    root.tag = placed.type;
    root.add<Body>(BodyType::Static);
    Collider* collider = nullptr;
    if (placed.shape == MapShape::Polygon)
        collider = &root.add<PolygonCollider>(placed.outline);
    else
        collider = &root.add<BoxCollider>(placed.size);
    collider->setTrigger(trigger);
    return root;
}

// The row matching the object's type decides; a type outside the table counts as not solid.
bool isSolidTerrain(const MapObject& object) {
    for (const TerrainTag& t : kTerrain) {
        if (object.type != t.tag) continue;
        if (t.contact != Contact::Either) return t.contact == Contact::Solid;
        const MapProperty* trigger = object.property("trigger");
        // A `trigger` property holding anything but a bool gives null here and counts as absent,
        // so the snag stays solid.
        const bool* on = trigger ? std::get_if<bool>(&trigger->value) : nullptr;
        return !(on && *on);
    }
    return false;
}

void registerTerrainPrefabs(PrefabRegistry& registry) {
    for (const TerrainTag& t : kTerrain) {
        const Contact contact = t.contact;
        DeclaredProperties properties;
        // Only an Either row declares the property, and only such a row reads it in the builder
        // below.
        if (contact == Contact::Either) properties.push_back(property::flag("trigger", false));
        registry.add(
            std::string(t.tag), PrefabGroup::Terrain,
            [contact](PrefabContext& ctx) -> Object& {
                const bool trigger =
                    contact == Contact::Either ? ctx.props().flag("trigger") : contact == Contact::Trigger;
                Object& root = buildTerrain(ctx, trigger);
                dressTerrain(ctx, root);
                return root;
            },
            Shapes::RectangleOrPolygon, std::move(properties));
        // The hacker stands on solid terrain, but not on what hurts him.
        if (contact != Contact::Trigger && t.tag != tags::dusman_obje)
            registry.addRule(
                t.tag, [inView = rules::topInView()](const LevelMap& map, const MapObject& object, Problems& problems) {
                    // The rule belongs to the tag, but solidity can differ between two snags: one
                    // with `trigger` true is skipped, one without it is checked.
                    if (isSolidTerrain(object)) inView(map, object, problems);
                });
    }
    // This joins the view rule that the loop already gave the ground.
    registry.addRule(tags::yer, rules::fillBelowLowestView());
}

}  // namespace sr
