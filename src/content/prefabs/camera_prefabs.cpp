/*
 * Puts the camera rig and the level music into each level as a fixed part and supplies the falling
 * leaf template. The rig is built and published first; aiming it at the hacker and handing over
 * the leaves wait for the wiring callback, where the part "hacker" can be looked up.
 */
#include "content/prefabs/camera_prefabs.h"

#include <memory>

#include "camera/leaves.h"
#include "content/art/scenery_sprites.h"
#include "content/prefabs/camera_rig.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

constexpr float kLeafGravity = 0.08f;
constexpr int kLeafOrder = 6;

CameraTuning readTuning(LevelContext& ctx) {
    CameraTuning tuning;
    PropertyReader& map = ctx.mapProperties();
    // An absent property keeps the default already in `tuning`; the z offset has no property and
    // stays at -10.
    tuning.offset.x = map.number("cameraOffsetX", tuning.offset.x);
    tuning.offset.y = map.number("cameraOffsetY", tuning.offset.y);
    tuning.damping = map.number("cameraDamping", tuning.damping);
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(tuning.damping > 0)) map.fail("property 'cameraDamping': expected a float above 0");
    return tuning;
}

}  // namespace

Template fallingLeaf() {
    return {[](Scene& scene) -> Object& {
        Object& leaf = scene.create("leaf");
        auto& drawer = leaf.add<SpriteDrawer>();
        drawer.sortingOrder = kLeafOrder;
        auto& body = leaf.add<Body>();
        body.setGravityScale(kLeafGravity);
        leaf.add<BoxCollider>(Vec2{0.4f, 0.4f}).setTrigger(true);
        leaf.add<yaprak>().gorunumler = scenery_sprites::leaves();
        return leaf;
    }};
}

void registerCameraPrefabs(PrefabRegistry& registry) {
    registry.addFixedPart([](LevelContext& ctx) {
        // The wiring callback keeps its own share of the rig, so it stays valid after this lambda
        // has returned.
        auto rig = std::make_shared<CameraRig>(buildCameraRig(ctx.scene(), readTuning(ctx)));
        ctx.publish("camera", *rig->camera);
        ctx.publish("music", *rig->music);
        ctx.wire([rig](const LevelLinks& links) {
            Object* hacker = links.findPart("hacker");
            // Without a hacker the camera simply stays where buildCameraRig put it.
            if (!hacker) return;
            aimCameraAt(*rig, *hacker);
            // A leaf template the hacker already has is kept.
            if (auto* h = hacker->get<hacker_script>(); h && !h->yaprak) h->yaprak = fallingLeaf();
        });
    });
}

}  // namespace sr
