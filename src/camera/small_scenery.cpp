/*
 * Holds four independent scenery behaviours: a timed removal, a wobbling outline, a spin and a
 * mesh copy.
 */
#include "camera/small_scenery.h"

#include "platform/game.h"

namespace sr {

void cloud_destroy::setup() { scene().destroy(object(), kLifetime); }

void PolyWobbler::setup() {
    Poly = object().get<PolygonCollider>();
    LineRend = object().get<LineDrawer>();
}

// Each random offset is added to the path left by the last frame, so the outline wanders and is
// not pulled back to its first shape. Only path 0 is moved.
void PolyWobbler::frame() {
    if (!Poly || Poly->pathCount() == 0) return;
    const float dt = game().time().delta();
    points = Poly->path(0);
    if (LineRend) LineRend->points.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = points[i] + game().random().insideUnitCircle() * dt * Wobbles;
        // The line draws in world space, the outline is in the object's own.
        if (LineRend) LineRend->points[i] = Vec3(object().toWorld(points[i]));
    }
    Poly->setPath(0, points);
    Poly->shapeChanged();
}

// At speed 1, a frame of 0.02 s turns the object by 2 degrees.
void Speen::frame() { object().setLocalRotation(object().localRotation() + speed * game().time().delta() * 100); }

// Components are looked up until found. The mesh is copied again each frame, so changes to the
// original show, and a missing or empty original clears the copy.
void MeshCopy::frame() {
    if (!meshFilter) meshFilter = object().get<MeshHolder>();
    if (!rend) rend = object().get<MeshRenderer>();
    if (!propBlock) propBlock.emplace();
    if (meshFilter) {
        if (OriginalMesh && !OriginalMesh->vertices.empty()) {
            meshFilter->vertices = OriginalMesh->vertices;
            meshFilter->triangles = OriginalMesh->triangles;
        } else {
            meshFilter->vertices.clear();
            meshFilter->triangles.clear();
        }
    }
    // The remembered values start at black and -1, which differ from the defaults, so the first
    // frame gets past this check.
    if (Color == oldColor && Intensity == oldIntensity) return;
    oldColor = Color;
    oldIntensity = Intensity;
    if (!rend) return;
    *propBlock = rend->colors;
    (*propBlock)[colorProp] = {Color.r * Intensity, Color.g * Intensity, Color.b * Intensity, Color.a * Intensity};
    rend->colors = *propBlock;
}

}  // namespace sr
