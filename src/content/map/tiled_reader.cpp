/*
 * Turns the text of a Tiled JSON map into a LevelMap, or throws a LevelError that names the file
 * and the place. parseLevelMap parses the JSON and hands it to a Reader, which checks the map's
 * header, walks the layers recursively and converts each object from pixels with y down to world
 * units with y up. The map height must be known before any object is converted, and references are
 * checked only once all ids have been collected. Features the game does not use are refused rather
 * than ignored.
 */
#include "content/map/tiled_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "content/map/level_error.h"
#include "platform/checked_files.h"

namespace sr {

namespace {

using nlohmann::json;

// Bounds far above any level drawn by hand (the shipped ones: 70 KB, 200 objects, no groups,
// polygons of 4 points, 16,000 px wide), so that a damaged or hostile file is refused at once
// instead of exhausting the stack, the memory or the checker's time.
constexpr std::size_t kMaxFileBytes = 4 << 20;
// Bounds the recursion of readLayers: 16 groups inside one another pass, a 17th is refused.
constexpr int kMaxGroupDepth = 16;
// Counted over all object layers together, not per layer.
constexpr std::size_t kMaxObjects = 10000;
// Keeps edgesCross cheap even when all edges overlap in x: 256 edges make at most 32,640 pairs.
constexpr std::size_t kMaxPolygonPoints = 256;
constexpr int kMaxMapTiles = 10000;
// Positions, sizes and polygon points in px; beyond this float world units lose the precision
// the physics needs.
constexpr double kMaxCoordinate = 1e6;

// Turns nlohmann's "[json.exception...] parse error at line 3, column 7: syntax error ..."
// into its last part; the line number is computed from the byte offset instead.
std::string syntaxReason(const char* what) {
    // The search for ": " starts at "column " so that the cut falls right after the position.
    // Without a column the first ": " is used, and without that the whole text is kept.
    std::string s = what;
    const auto column = s.find("column ");
    const auto colon = s.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

// A found value for a message: scalars as written, shortened; arrays and objects by kind.
std::string quoted(const json& j) {
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    const std::string text = j.dump();
    // Cut at 40 bytes, which keeps a long string from flooding the one-line message.
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed. The
// unsigned case is compared as unsigned, because a huge value could turn negative as a long long
// and slip under the limit. A number written as 32.0 is a float and does not count as whole.
bool fitsInt(const json& v) {
    return v.is_number_unsigned()
               ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
               : v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, 0 when all three are in line.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The ends of each segment must lie strictly on opposite sides of the other. Segments that only
// touch, or lie along the same line, do not count as crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether two edges that share no corner cross each other. Edges are taken in order of their
// left end, and each is only tested against those that overlap it in x.
bool edgesCross(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    // Edge e runs from point e to the next one, and the last edge returns to point 0.
    auto left = [&](std::size_t e) { return std::min(outline[e].x, outline[(e + 1) % n].x); };
    auto right = [&](std::size_t e) { return std::max(outline[e].x, outline[(e + 1) % n].x); };
    std::vector<std::size_t> edges(n);
    for (std::size_t e = 0; e < n; ++e) edges[e] = e;
    // With the edges sorted by left end, the inner loop can stop at the first one that starts
    // beyond the current edge's right end, since all later ones start no further left.
    std::sort(edges.begin(), edges.end(), [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n && left(edges[b]) <= right(edges[a]); ++b) {
            // Back in outline order, so that neighbours can be recognised by index. As i is the
            // smaller, i + 1 stays in range without a wrap.
            const std::size_t i = std::min(edges[a], edges[b]), j = std::max(edges[a], edges[b]);
            // Neighbouring edges share a corner; the first and the last edge are neighbours too.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (segmentsCross(outline[i], outline[i + 1], outline[j], outline[(j + 1) % n])) return true;
        }
    return false;
}

// Reads one document into map_. The map is moved out at the end of read, so a Reader serves for a
// single call.
class Reader {
public:
    explicit Reader(std::string file) { map_.file = std::move(file); }

    LevelMap read(const json& doc) {
        const std::string where = "map";
        if (!doc.is_object()) fail(where, "expected a JSON object at the top, as Tiled saves a map");
        // A missing 'type' or 'orientation' is accepted; only a different value is refused.
        if (auto type = optString(doc, "type", where); type && *type != "map")
            fail(where, "expected 'type' \"map\", found \"" + *type + "\"");
        if (auto o = optString(doc, "orientation", where); o && *o != "orthogonal")
            fail(where, "expected an orthogonal map, found \"" + *o + "\"");
        if (optBool(doc, "infinite", where).value_or(false))
            fail(where, "infinite maps are not supported; untick Infinite in the map properties");
        // World units and grid cells coincide only at this tile size, and the map's size below
        // relies on that.
        for (const char* key : {"tilewidth", "tileheight"})
            if (integer(doc, key, where) != static_cast<int>(kPixelsPerUnit))
                fail(where, std::string("expected '") + key + "' 32 (one grid cell is one world unit)");
        const int width = integer(doc, "width", where);
        const int height = integer(doc, "height", where);
        if (width <= 0 || height <= 0) fail(where, "expected a positive 'width' and 'height' in tiles");
        if (width > kMaxMapTiles || height > kMaxMapTiles)
            fail(where, "expected a 'width' and 'height' of at most " + std::to_string(kMaxMapTiles) + " tiles");
        // Set before readLayers, because toWorld measures y up from the bottom edge: with 20 rows
        // the height is 640 px.
        heightPx_ = static_cast<double>(height) * kPixelsPerUnit;
        map_.size = {static_cast<float>(width), static_cast<float>(height)};
        if (doc.contains("properties")) map_.properties = readProperties(doc["properties"], "map properties");

        const json& layers = member(doc, "layers", where);
        if (!layers.is_array()) fail(where, "expected 'layers' to be an array");
        readLayers(layers, 0, 0, 0);
        // Has to wait for all layers, since a property may refer to an object that comes later in
        // the file.
        checkReferences();
        return std::move(map_);
    }

private:
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw LevelError(map_.file + ": " + where + ": " + what);
    }

    // The reference points into the parsed document, which outlives the Reader's work.
    const json& member(const json& o, const char* key, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) fail(where, std::string("expected '") + key + "'");
        return *it;
    }
    // An absent key gives nullopt, while a key with the wrong kind of value, null included, is an
    // error. The other optional getters follow the same rule.
    std::optional<double> optNumber(const json& o, const char* key, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) return std::nullopt;
        if (!it->is_number()) fail(where, std::string("expected '") + key + "' to be a number, found " + quoted(*it));
        return it->get<double>();
    }
    // A number of px within the bounds of any level.
    std::optional<double> optCoordinate(const json& o, const char* key, const std::string& where) const {
        const std::optional<double> v = optNumber(o, key, where);
        if (v && std::abs(*v) > kMaxCoordinate)
            fail(where, std::string("expected '") + key + "' within " +
                            std::to_string(static_cast<int>(kMaxCoordinate)) + " px, found " + quoted(o.at(key)));
        return v;
    }
    double coordinate(const json& o, const char* key, const std::string& where) const {
        // Fails when the key is missing, so the optional below holds a value when it is
        // dereferenced.
        member(o, key, where);
        return *optCoordinate(o, key, where);
    }
    int integer(const json& o, const char* key, const std::string& where) const {
        const json& v = member(o, key, where);
        if (!fitsInt(v)) fail(where, std::string("expected '") + key + "' to be a whole number, found " + quoted(v));
        return v.get<int>();
    }
    std::optional<std::string> optString(const json& o, const char* key, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) return std::nullopt;
        if (!it->is_string()) fail(where, std::string("expected '") + key + "' to be a string, found " + quoted(*it));
        return it->get<std::string>();
    }
    std::optional<bool> optBool(const json& o, const char* key, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) return std::nullopt;
        if (!it->is_boolean())
            fail(where, std::string("expected '") + key + "' to be true or false, found " + quoted(*it));
        return it->get<bool>();
    }

    // Offsets add up on the way down: a group at 32 px holding a layer at 64 px shifts that
    // layer's objects by 96 px. Objects are appended in file order, depth first.
    void readLayers(const json& layers, double offsetX, double offsetY, int depth) {
        for (const json& layer : layers) {
            if (!layer.is_object()) fail("map", "expected every layer to be a JSON object");
            // The name is read under the plain label "layer", as the fuller label for messages is
            // built from it.
            const std::string where = "layer '" + optString(layer, "name", "layer").value_or("") + "'";
            const std::string type = optString(layer, "type", where).value_or("");
            const double x = offsetX + optCoordinate(layer, "offsetx", where).value_or(0);
            const double y = offsetY + optCoordinate(layer, "offsety", where).value_or(0);
            // An empty property list carries nothing and is let through.
            if (layer.contains("properties") && !layer["properties"].empty())
                fail(where, "layer properties are not used; put them on the map or on its objects");
            if (type == "objectgroup") {
                const json& objects = member(layer, "objects", where);
                if (!objects.is_array()) fail(where, "expected 'objects' to be an array");
                // Checked before any object of the layer is read, with the objects of earlier
                // layers included.
                if (map_.objects.size() + objects.size() > kMaxObjects)
                    fail(where, "expected at most " + std::to_string(kMaxObjects) + " objects in a map");
                for (const json& o : objects) readObject(o, where, x, y);
            } else if (type == "group") {
                const json& inner = member(layer, "layers", where);
                if (!inner.is_array()) fail(where, "expected 'layers' to be an array");
                if (depth + 1 > kMaxGroupDepth)
                    fail(where, "expected group layers nested at most " + std::to_string(kMaxGroupDepth) + " deep");
                readLayers(inner, x, y, depth + 1);
            } else if (type == "tilelayer") {
                const json& data = member(layer, "data", where);
                // A tile layer nobody has drawn on is an array of zeros and is ignored. Data
                // stored in another form, such as an encoded string, does not count as empty and
                // is refused.
                const bool empty =
                    data.is_array() && std::all_of(data.begin(), data.end(), [](const json& t) { return t == 0; });
                if (!empty) fail(where, "tiles are not used; draw the level as objects on object layers");
            } else {
                fail(where, "expected an object layer or a group of them, found a layer of type \"" + type + "\"");
            }
        }
    }

    void readObject(const json& o, const std::string& layerWhere, double offsetX, double offsetY) {
        if (!o.is_object()) fail(layerWhere, "expected every object to be a JSON object");
        MapObject obj;
        // Id and name come first because describe builds the label for later messages from them;
        // until then errors name the layer.
        obj.id = integer(o, "id", layerWhere);
        obj.name = optString(o, "name", layerWhere).value_or("");
        const std::string where = describe(obj);
        // insert reports false for an id already seen. Ids must be unique for references to
        // resolve, and positive because 0 stands for no object.
        if (obj.id <= 0 || !ids_.insert(obj.id).second)
            fail(where, "expected an id of its own; save the map with Tiled to renumber its objects");

        // The type may stand under either key. Both may be filled in only if they agree, otherwise
        // one of them would be silently dropped.
        const std::string cls = optString(o, "class", where).value_or("");
        const std::string type = optString(o, "type", where).value_or("");
        if (!cls.empty() && !type.empty() && cls != type)
            fail(where, "expected one type, found the class \"" + cls + "\" and the type \"" + type + "\"");
        obj.type = cls.empty() ? type : cls;
        if (obj.type.empty()) fail(where, "expected a type (Class in Tiled): a terrain tag or a prefab name");
        // These refusals come before the shape is chosen, because what is neither a point nor a
        // polygon is taken for a rectangle: an ellipse with a width and height would otherwise
        // become a box.
        if (o.contains("template"))
            fail(where, "object templates are not supported; detach the object from its template");
        if (o.contains("gid")) fail(where, "tile objects are not supported; use a point, a rectangle or a polygon");
        if (optBool(o, "ellipse", where).value_or(false))
            fail(where, "ellipses are not supported; use a point, a rectangle or a polygon");
        if (o.contains("polyline")) fail(where, "polylines are not supported; use a polygon");
        if (o.contains("text")) fail(where, "text objects are not supported");

        const double x = offsetX + coordinate(o, "x", where);
        const double y = offsetY + coordinate(o, "y", where);
        // Each part may be within bounds and the sum not: an x of 900,000 in a layer shifted by
        // 200,000 is refused.
        if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
            fail(where, "expected a position within " + std::to_string(static_cast<int>(kMaxCoordinate)) +
                            " px, layer offsets included");
        const double turn = optNumber(o, "rotation", where).value_or(0);
        // Flipping the y axis reverses the sense of a turn, hence the minus sign. Zero is handled
        // apart so that it does not become -0.
        obj.rotation = turn == 0 ? 0.0f : static_cast<float>(-turn);

        if (optBool(o, "point", where).value_or(false)) {
            obj.shape = MapShape::Point;
            obj.position = toWorld(x, y);
        } else if (o.contains("polygon")) {
            obj.shape = MapShape::Polygon;
            obj.position = toWorld(x, y);
            // The outline stays relative to the position and is not turned here; the rotation is
            // kept beside it in the object.
            obj.outline = readOutline(o["polygon"], where);
        } else {
            obj.shape = MapShape::Rectangle;
            // A missing width or height counts as 0 and so ends in the error below, which also
            // catches a point that lost its mark.
            const double w = optCoordinate(o, "width", where).value_or(0);
            const double h = optCoordinate(o, "height", where).value_or(0);
            if (w <= 0 || h <= 0) fail(where, "expected a rectangle with a positive width and height, or a point");
            // Tiled places a rectangle by its top-left corner and turns it about that corner.
            const Vec2 half = rotated({static_cast<float>(w / 2), static_cast<float>(-h / 2)}, obj.rotation);
            // The position becomes the centre. In a map 640 px high, an unturned 64 by 32 px
            // rectangle at (96, 320) has its corner at (3, 10) and half (32, -16) px, so its
            // centre is (4, 9.5) and its size 2 by 1.
            obj.position = toWorld(x, y) + Vec2{half.x, half.y} * (1 / kPixelsPerUnit);
            obj.size = {static_cast<float>(w / kPixelsPerUnit), static_cast<float>(h / kPixelsPerUnit)};
        }
        if (o.contains("properties")) obj.properties = readProperties(o["properties"], where);
        map_.objects.push_back(std::move(obj));
    }

    // Flips y about the map's height: in a map 640 px high, y = 64 becomes (640 - 64) / 32 = 18.
    Vec2 toWorld(double x, double y) const {
        return {static_cast<float>(x / kPixelsPerUnit), static_cast<float>((heightPx_ - y) / kPixelsPerUnit)};
    }

    // Gives the points in world units relative to the polygon's own position. That is why y is
    // only negated here and not measured from the map's height as in toWorld.
    std::vector<Vec2> readOutline(const json& points, const std::string& where) const {
        if (!points.is_array() || points.size() < 3) fail(where, "expected a polygon of at least 3 points");
        if (points.size() > kMaxPolygonPoints)
            fail(where, "expected a polygon of at most " + std::to_string(kMaxPolygonPoints) + " points, found " +
                            std::to_string(points.size()));
        std::vector<Vec2> outline;
        for (const json& p : points) {
            if (!p.is_object()) fail(where, "expected every polygon point to be an object with 'x' and 'y'");
            outline.push_back({static_cast<float>(coordinate(p, "x", where) / kPixelsPerUnit),
                               static_cast<float>(-coordinate(p, "y", where) / kPixelsPerUnit)});
        }
        // The shoelace sum, twice the signed area: positive when the points run counterclockwise
        // with y up.
        double area = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        // Tested before the area, because the two halves of a figure of eight can cancel to 0 and
        // would then get the less helpful message.
        if (edgesCross(outline)) fail(where, "expected a polygon whose edges do not cross");
        if (std::abs(area) < 1e-6) fail(where, "expected a polygon that encloses an area");
        // Leaves each outline counterclockwise. The Tiled points (0, 0), (32, 0), (0, 32) become
        // (0, 0), (1, 0), (0, -1), whose sum is -1, so they are reversed.
        if (area < 0) std::reverse(outline.begin(), outline.end());
        return outline;
    }

    std::vector<MapProperty> readProperties(const json& props, const std::string& where) const {
        if (!props.is_array()) fail(where, "expected 'properties' to be an array, as Tiled saves them");
        std::vector<MapProperty> out;
        std::set<std::string> names;
        for (const json& p : props) {
            if (!p.is_object()) fail(where, "expected every property to be an object with 'name', 'type' and 'value'");
            const std::string name = optString(p, "name", where).value_or("");
            if (name.empty()) fail(where, "expected every property to have a name");
            // PropertyReader takes the first match by name, so a second one would be silently
            // ignored.
            if (!names.insert(name).second) fail(where, "property '" + name + "' appears twice");
            // A property without a type is taken as a string.
            const std::string type = optString(p, "type", where).value_or("string");
            const json& v = member(p, "value", where);
            const std::string bad =
                "property '" + name + "': expected a value of type " + type + ", found " + quoted(v);
            MapValue value;
            if (type == "string") {
                if (!v.is_string()) fail(where, bad);
                value = v.get<std::string>();
            } else if (type == "int") {
                if (!fitsInt(v)) fail(where, bad);
                value = v.get<int>();
            } else if (type == "float") {
                if (!v.is_number()) fail(where, bad);
                // A whole number is fine here and is stored as a double, so the declared type
                // decides the kind and not how the number was written.
                value = v.get<double>();
            } else if (type == "bool") {
                if (!v.is_boolean()) fail(where, bad);
                value = v.get<bool>();
            } else if (type == "object") {
                // 0 is allowed, as it is how a cleared reference is saved. The range is checked
                // first, so the later conversion to int cannot overflow.
                if (!fitsInt(v) || v.get<long long>() < 0) fail(where, bad);
                value = MapRef{v.get<int>()};
            } else {
                fail(where, "property '" + name + "': type \"" + type +
                                "\" is not used in levels; use string, int, float, bool or object");
            }
            out.push_back({name, std::move(value)});
        }
        return out;
    }

    // Looks at the ids only; whether the object referred to has a suitable type is not checked
    // here.
    void checkReferences() const {
        auto check = [&](const std::vector<MapProperty>& props, const std::string& where, int self) {
            for (const auto& p : props) {
                const auto* ref = std::get_if<MapRef>(&p.value);
                // Empty references pass: whether one may be empty is settled when the property is
                // read.
                if (!ref || !*ref) continue;
                if (!ids_.count(ref->id))
                    fail(where, "property '" + p.name + "' refers to object " + std::to_string(ref->id) +
                                    ", which is not in the map");
                // A mover that is its own waypoint never moves; a copy of itself draws nothing.
                if (ref->id == self)
                    fail(where, "property '" + p.name + "' refers to the object itself; expected another object");
            }
        };
        // The map has no id, and 0 cannot equal a reference that got past the lookup in ids_,
        // which holds only positive ids.
        check(map_.properties, "map properties", 0);
        for (const auto& o : map_.objects) check(o.properties, describe(o), o.id);
    }

    LevelMap map_;
    // The map's height in px, kept as a double so that the flip in toWorld rounds to float only at
    // the end.
    double heightPx_ = 0;
    // Ids met so far: they expose duplicates during reading and resolve references afterwards.
    std::set<int> ids_;
};

}  // namespace

LevelMap parseLevelMap(std::string_view text, std::string file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        const std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        throw LevelError(file + ":" + std::to_string(line) + ": malformed JSON: " + syntaxReason(e.what()));
    } catch (const json::exception& e) {
        // Numbers beyond a double's range fail after parsing, without a position.
        const std::string what = e.what();
        // Drops the bracketed exception name at the front, or keeps the whole text if there is
        // none.
        const auto reason = what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2);
        throw LevelError(file + ": malformed JSON: " + reason);
    }
    return Reader(std::move(file)).read(doc);
}

std::string readLevelText(const std::filesystem::path& file) {
    try {
        // The size limit goes along with the request, so an oversized file is refused before the
        // JSON parser sees it.
        return readInputFile(file, kMaxFileBytes, "a level file");
    } catch (const std::runtime_error& e) {
        // Rethrown as a LevelError, so that callers handle unreadable and malformed files alike.
        throw LevelError(e.what());
    }
}

// The text is a temporary that lives until the call returns, long enough for the string_view
// parseLevelMap takes.
LevelMap readLevelMap(const std::filesystem::path& file) { return parseLevelMap(readLevelText(file), file.string()); }

}  // namespace sr
