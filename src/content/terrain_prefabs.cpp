/*
 * Registers one prefab for each terrain type, all made by the same builder. The table decides
 * whether a type blocks or only reports contact, and the level file supplies the shape and size.
 */
#include "content/terrain_prefabs.h"

#include "platform/physics.h"

namespace sr {

namespace {

// Either leaves the choice to the placed object.
enum class Contact { Solid, Trigger, Either };

struct TerrainTag {
    const char* tag;
    Contact contact;
};

// Solid where the reacting side listens for collisions, trigger where it listens for
// trigger contacts. A snag works both ways; its `trigger` property picks (solid by default).
constexpr TerrainTag kTerrain[] = {
    {"yer", Contact::Solid},           {"tas", Contact::Solid},     {"kutuk", Contact::Solid},
    {"hareketli_yer", Contact::Solid}, {"yahareketliyer", Contact::Solid},
    {"su", Contact::Solid},            {"dusman_obje", Contact::Solid},
    {"takilma", Contact::Either},      {"diken", Contact::Trigger}, {"deneme", Contact::Trigger},
    {"don", Contact::Trigger},         {"p_zipla", Contact::Trigger}, {"polis_dur", Contact::Trigger},
};

}  // namespace

// The map type becomes the object's tag, which is how other code can tell one terrain from
// another. A polygon keeps its drawn outline; the other shape allowed at registration, the
// rectangle, becomes a box of its size.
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

void registerTerrainPrefabs(PrefabRegistry& registry) {
    for (const TerrainTag& t : kTerrain) {
        // Copied so that the builder, which runs later, carries its own value.
        const Contact contact = t.contact;
        registry.add(
            t.tag,
            [contact](PrefabContext& ctx) -> Object& {
                // The property is read for Either alone: a "takilma" with `trigger` set becomes a
                // trigger, while on a "diken" or a "yer" it changes nothing.
                const bool trigger = contact == Contact::Either ? ctx.props().flag("trigger", false) : contact == Contact::Trigger;
                return buildTerrain(ctx, trigger);
            },
            Shapes::RectangleOrPolygon);
    }
}

}  // namespace sr
