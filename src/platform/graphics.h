#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace sr {

// A polyline through world points.
class LineDrawer : public Component {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    int sortingOrder = 0;
};

// A triangle mesh in the object's local space.
class MeshHolder : public Component {
public:
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
};

// Draws the object's mesh with named colour properties ("_Color" is the fill).
class MeshRenderer : public Component {
public:
    std::map<std::string, Color> colors;
    int sortingOrder = 0;
    void setColor(const std::string& property, Color c) { colors[property] = c; }
    Color color(const std::string& property) const {
        auto it = colors.find(property);
        return it == colors.end() ? Color{} : it->second;
    }
};

// A simple emitter of particles: squares, or a tinted picture that may grow as it fades.
class ParticleSystem : public Component {
public:
    Color color;
    Sprite sprite;           // drawn at `size` for each particle; empty draws squares
    float endSize = 0;       // units at the end of a particle's life; 0 keeps `size`
    float rate = 20;         // particles per second while playing
    float particleLife = 1;  // seconds each particle lives
    float speed = 1;         // units per second
    float size = 0.15f;      // units
    int sortingOrder = 0;
    bool playing = true;
    void play() { playing = true; }
    void stop() { playing = false; }
    void emit(int count) { burst += count; }
    int burst = 0;  // particles asked for by emit(), taken by the drawing layer
};

// Named triggers that start effects on the drawing side ("hurt" flashes the object).
class AnimationController : public Component {
public:
    void setTrigger(const std::string& name) {
        if (fired.size() >= kKept) fired.erase(fired.begin());
        fired.push_back(name);
    }
    // Taken by the drawing layer; headless, only the latest few are kept.
    std::vector<std::string> fired;
    static constexpr std::size_t kKept = 16;
};

}  // namespace sr
