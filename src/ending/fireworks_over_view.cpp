/*
 * Moves its object to the camera's drawn x every frame, keeping its own height and depth.
 */
#include "ending/fireworks_over_view.h"

#include "core/tags.h"
#include "platform/scene.h"

namespace sr {

void FireworksOverView::frame() {
    const Object* camera = scene().findWithTag(tags::MainCamera);
    if (!camera) return;
    Vec3 at = object().position();
    at.x = camera->drawnPosition().x;
    object().setPosition(at);
}

}  // namespace sr
