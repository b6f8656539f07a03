/*
 * Registers the display as a fixed part and the hacker as a map point. The hacker is placed and
 * published first; a wiring callback then links him to the display, the music and the boss image,
 * which need not exist yet while he is built. A level rule accepts only maps with exactly one such
 * point.
 */
#include "content/prefabs/player_prefabs.h"

#include "content/map/level_rules.h"
#include "content/prefabs/hacker_prefab.h"
#include "content/prefabs/level_display.h"
#include "player/hacker_script.h"

namespace sr {

void registerPlayerPrefabs(PrefabRegistry& registry) {
    registry.addFixedPart([](LevelContext& ctx) {
        LevelDisplay display = buildLevelDisplay(ctx.scene(), ctx.scene().index());
        ctx.publish("display", *display.root);
    });

    // The point marks where the hacker's feet stand.
    registry.add("hacker", PrefabGroup::Flow,
                 [](PrefabContext& ctx) -> Object& {
                     HackerPlacement placement;
                     placement.position = Vec3(ctx.placed().position) + Vec3(0, kHackerCapsule.y / 2, 0);
                     placement.canavarSayisi = ctx.mapProperties().number("canavarSayisi", 0);
                     const MapRef butterfly = ctx.props().optionalReference("kelebek");
                     Object& root = ctx.place(buildHacker(ctx.scene(), placement));
                     // The raised position is set again after ctx.place, so that the feet and not
                     // the centre end on the point: a capsule 3 high, say, has its centre 1.5
                     // above it.
                     root.setPosition(placement.position);
                     ctx.publish("hacker", root);

                     hacker_script& hacker = *root.get<hacker_script>();
                     ctx.wire([&hacker, butterfly](const LevelLinks& links) {
                         connectDisplay(hacker, levelDisplay(links));
                         // Without the reference, kelebek keeps the value it had after
                         // buildHacker.
                         if (butterfly) hacker.kelebek = links.object(butterfly);
                         hacker.muzik = links.findPart("music");
                         hacker.bossImage = links.findPart("bossImage");
                     });
                     return root;
                 },
                 Shapes::Point, {property::optionalReference("kelebek")});
    registry.addLevelRule(rules::exactlyOne("hacker"));
}

}  // namespace sr
