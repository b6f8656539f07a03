#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace sr {

// A short-lived object, such as a puff of cloud: gone 1 s after its set-up.
class cloud_destroy : public Behaviour {
public:
    static constexpr float kLifetime = 1;
    void setup() override;
};

// Jiggles the points of its polygon collider a little each frame and draws the outline,
// so the shadows it casts wobble with it.
class PolyWobbler : public Behaviour {
public:
    float Wobbles = 1;

    void setup() override;
    void frame() override;

private:
    Ref<PolygonCollider> Poly;
    Ref<LineDrawer> LineRend;
    std::vector<Vec2> points;
};

// Spins its object about its own centre at `speed` × 100 degrees a second.
class Speen : public Behaviour {
public:
    float speed = 1;
    void frame() override;
};

// Shows another object's mesh in its own colour, `Color` × `Intensity`.
class MeshCopy : public Behaviour {
public:
    Ref<MeshHolder> OriginalMesh;
    sr::Color Color{1, 1, 1, 1};
    float Intensity = 1;

    void frame() override;

private:
    Ref<MeshHolder> meshFilter;
    Ref<MeshRenderer> rend;
    sr::Color oldColor{0, 0, 0, 1};
    float oldIntensity = -1;
    std::optional<std::map<std::string, sr::Color>> propBlock;
    std::string colorProp = "_Color";
};

}  // namespace sr
