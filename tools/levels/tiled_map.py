"""Writes Tiled maps (.tmj) for Sparkrun from world units.

World units have y up, with the map's bottom-left corner at the origin; one unit is one 32 px
grid cell (docs/levels.md). Objects may lie below the map's bottom edge (ground fill, water):
the camera keeps y between -0.3 and 3, so a level's ground top sits near y 0.

    m = TiledMap(width=300, properties={"canavarSayisi": 2.0})
    ground = m.rect("yer", 0, -8, 40, 8, name="ground 1")
    m.point("hacker", 3, 0)
    m.point("hareketliyer", 50, 1, props={"nokta1": m.point("nokta", 47, 1), "nokta2": ...})
    m.write("assets/levels/04.tmj")

Property values: float, int, bool, str, or an object returned by rect()/point() (a reference).
An int stays an int; pass 2.0 for a float property.
"""
import json
import os
import shutil
import subprocess
import tempfile

CELL = 32


class MapObject:
    def __init__(self, oid):
        self.id = oid


class TiledMap:
    def __init__(self, width, height=20, properties=None):
        self.width = int(width)
        self.height = int(height)
        self.properties = dict(properties or {})
        self.layers = []  # (name, [object dicts])
        self.next_id = 1

    def _layer(self, name):
        for layer_name, objects in self.layers:
            if layer_name == name:
                return objects
        objects = []
        self.layers.append((name, objects))
        return objects

    def _add(self, layer, obj):
        oid = self.next_id
        self.next_id += 1
        obj["id"] = oid
        self._layer(layer).append(obj)
        return MapObject(oid)

    def _px_y(self, y):
        return round((self.height - y) * CELL, 3)

    def rect(self, type_, x, y, w, h, name="", props=None, layer="terrain"):
        """A rectangle with its bottom-left corner at (x, y), w wide and h high."""
        return self._add(layer, {
            "height": round(h * CELL, 3), "name": name, "rotation": 0, "type": type_, "visible": True,
            "width": round(w * CELL, 3), "x": round(x * CELL, 3), "y": self._px_y(y + h),
            **self._props(props)})

    def point(self, type_, x, y, name="", props=None, layer="entities"):
        return self._add(layer, {
            "height": 0, "name": name, "point": True, "rotation": 0, "type": type_, "visible": True,
            "width": 0, "x": round(x * CELL, 3), "y": self._px_y(y), **self._props(props)})

    @staticmethod
    def _prop(name, value):
        if isinstance(value, MapObject):
            return {"name": name, "type": "object", "value": value.id}
        if isinstance(value, bool):
            return {"name": name, "type": "bool", "value": value}
        if isinstance(value, int):
            return {"name": name, "type": "int", "value": value}
        if isinstance(value, float):
            return {"name": name, "type": "float", "value": value}
        if isinstance(value, str):
            return {"name": name, "type": "string", "value": value}
        raise TypeError(f"property {name}: unsupported value {value!r}")

    def _props(self, props):
        if not props:
            return {}
        return {"properties": [self._prop(k, v) for k, v in sorted(props.items())]}

    def to_json(self):
        layers = []
        for i, (name, objects) in enumerate(self.layers, start=1):
            layers.append({"draworder": "topdown", "id": i, "name": name, "objects": objects, "opacity": 1,
                           "type": "objectgroup", "visible": True, "x": 0, "y": 0})
        doc = {"compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
               "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id, "orientation": "orthogonal",
               "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": CELL, "tilesets": [],
               "tilewidth": CELL, "type": "map", "version": "1.8", "width": self.width}
        if self.properties:
            doc["properties"] = [self._prop(k, v) for k, v in sorted(self.properties.items())]
        return json.dumps(doc, indent=1, sort_keys=True) + "\n"

    def write(self, path):
        """Writes the map; where Tiled is installed, through Tiled itself, so that opening the
        file in Tiled and saving it again changes nothing."""
        with open(path, "w") as f:
            f.write(self.to_json())
        if shutil.which("tiled"):
            with tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, os.path.basename(path))
                env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=tmp)
                subprocess.run(["tiled", "--export-map", "json", path, out], check=True, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                shutil.copyfile(out, path)
