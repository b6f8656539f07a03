"""Writes Tiled maps (.tmj, Tiled 1.8's JSON format) from shapes laid out in world units.

World units as the game reads them: 32 px is one unit, x grows to the right and y upwards
from the map's bottom edge.
"""

import json

PX = 32


class Map:
    def __init__(self, width, height, layers=("terrain", "objects")):
        self.width = width  # in units (tiles)
        self.height = height
        self.layers = {name: [] for name in layers}
        self.current = layers[0]
        self.properties = []
        self.next_id = 1

    def use(self, layer):
        self.current = layer

    def prop(self, name, kind, value):
        self.properties.append({"name": name, "type": kind, "value": value})

    def _add(self, obj, props):
        obj["id"] = self.next_id
        self.next_id += 1
        obj["rotation"] = 0
        obj["visible"] = True
        if props:
            obj["properties"] = [{"name": n, "type": t, "value": v} for n, (t, v) in sorted(props.items())]
        self.layers[self.current].append(obj)
        return obj["id"]

    @staticmethod
    def _px(v):
        p = round(v * PX, 2)
        return int(p) if p == int(p) else p

    def rect(self, kind, x0, y0, x1, y1, name="", props=None):
        """A rectangle from its bottom-left (x0, y0) to its top-right (x1, y1)."""
        assert x1 > x0 and y1 > y0, (kind, name, x0, y0, x1, y1)
        return self._add(
            {"type": kind, "name": name, "x": self._px(x0), "y": self._px(self.height - y1),
             "width": self._px(x1 - x0), "height": self._px(y1 - y0)},
            props)

    def point(self, kind, x, y, name="", props=None):
        return self._add(
            {"type": kind, "name": name, "point": True, "x": self._px(x), "y": self._px(self.height - y),
             "width": 0, "height": 0},
            props)

    def polygon(self, kind, points, name="", props=None):
        """A polygon through world points; the first one is its origin."""
        ox, oy = points[0]
        return self._add(
            {"type": kind, "name": name, "x": self._px(ox), "y": self._px(self.height - oy), "width": 0, "height": 0,
             "polygon": [{"x": self._px(x - ox), "y": self._px(oy - y)} for x, y in points]},
            props)

    def text(self):
        layers = [{"draworder": "topdown", "id": i, "name": name, "objects": objects, "opacity": 1,
                   "type": "objectgroup", "visible": True, "x": 0, "y": 0}
                  for i, (name, objects) in enumerate(self.layers.items(), start=1)]
        doc = {"compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
               "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id, "orientation": "orthogonal",
               "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": PX, "tilesets": [],
               "tilewidth": PX, "type": "map", "version": "1.8", "width": self.width}
        if self.properties:
            doc["properties"] = self.properties
        return json.dumps(doc, indent=1, sort_keys=True) + "\n"
