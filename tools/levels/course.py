"""Lays a level out from left to right and writes its route script alongside.

A Course keeps a cursor on the main ground and adds pieces one after another: ground, gaps
over water, stones and logs to jump, enemies between their turn markers, movers, spikes. Each
piece places its objects in the map and adds the route's steps that get the hacker through it,
so the first draft of a level comes with a playthrough. The .tmj files are what designers edit
afterwards (in Tiled); the routes are plain text next to them.

Numbers the pieces rely on (docs/hacker.md): run 7.5 u/s; a jump from the ground lifts the
feet about 3.85 and carries 8.1 at full run; the hacker's capsule is 1.4 x 3 and its centre
stands 1.5 above its feet.
"""
import math

from tiled_map import TiledMap

RUN = 7.5
JUMP_UP = 15.0      # take-off speed of the feet
GRAVITY = 28.2      # 9.81 x gravity scale 2.87
HALF_WIDTH = 0.7
CENTRE = 1.5        # centre above the feet
DEPTH = -10         # bottom of the ground, below the camera's lowest view
# An arena's far wall rises out of the highest view and runs on past the widest view the camera
# gets there, so that the view never shows what lies beyond it.
ARENA_WALL_TOP = 13
ARENA_WALL_DEPTH = 30

# Head top above the feet of each walker, and the turn-marker height (docs/enemies.md).
WALKERS = {
    "robo": 3.0, "kupadam": 2.25, "toprakadam": 2.5, "uzayli": 2.5, "yesilcanavar": 2.0, "etyiyen": 2.75,
}
# Each boss's intro stop line and the terrain tag of its arena's barrier.
BOSSES = {"goblin": (272.24, "kutuk"), "soldier": (243.5501, "diken"), "knight": (318.18, "tas")}
SPEEDS = {"robo": 5, "kupadam": 5, "toprakadam": 5, "uzayli": 8, "yesilcanavar": 5, "etyiyen": 0}


def feet_height(t):
    return JUMP_UP * t - GRAVITY / 2 * t * t


def time_at_height(h, falling=True):
    """Seconds after take-off at which the feet pass height h (rising or falling)."""
    disc = JUMP_UP * JUMP_UP - 2 * GRAVITY * h
    root = math.sqrt(max(disc, 0))
    return (JUMP_UP + root) / GRAVITY if falling else (JUMP_UP - root) / GRAVITY


class Course:
    def __init__(self, level, width, start=3.0, properties=None):
        self.level = level
        self.m = TiledMap(width, properties=properties)
        self.x = 0.0
        self.top = 0.0
        self.enemies = 0
        self.coins = 0
        self.route = [f"level {level}"]
        self.names = {}
        self.running = False
        self.landing = -100.0  # where the last jump comes down
        self.jumps = []        # (take-off, landing) of every jump so far
        self.flats = []        # (from, to, top) of every piece of ground
        self.m.rect("yer", -20, DEPTH, 20, -DEPTH, name="ground 0", layer="ground")
        self.m.rect("boundaryBlock", -16, 0, 1, 10, layer="scenery")
        self.m.point("hacker", start, 0, layer="flow")

    # --- naming and route -------------------------------------------------------------------
    def name(self, base):
        n = self.names.get(base, 0) + 1
        self.names[base] = n
        return f"{base}{n}"

    def step(self, line):
        self.route.append(line)

    def comment(self, text):
        self.route.append(f"# {text}")

    def run(self):
        if not self.running:
            self.step("press right")
            self.running = True

    def stop_at(self, x):
        self.run()
        self.step(f"when x >= {x:.2f}: release right")
        self.running = False

    def jump_at(self, x, lands=0.0, hold=None):
        """A running jump from x; `lands` is the height of the ground it comes down on, above
        the take-off ground. With `hold`, right is let go after that many seconds, so that the
        jump comes down short (on a narrow pillar); it is pressed again on landing."""
        if x < self.landing + 0.3:
            raise ValueError(f"level {self.level}: a jump at x {x:.2f} comes before the last one lands at {self.landing:.2f}")
        self.step(f"when x >= {x:.2f} and landed: {'press right, ' if not self.running else ''}tap jump")
        self.running = True
        air = time_at_height(lands) if lands > 0 else 2 * JUMP_UP / GRAVITY + 0.03
        if hold is not None:
            self.step(f"after {hold:.2f}: release right")
            self.step("when landed: press right")
            self.landing = x + RUN * hold
        else:
            self.landing = x + RUN * air
        self.jumps.append((x, self.landing))

    def make_room(self, takeoff_offset):
        """Lengthens the ground before a piece whose jump starts `takeoff_offset` from the
        cursor, so that it starts after the last jump has come down."""
        short = self.landing + 0.4 - (self.x + takeoff_offset)
        if short > 0:
            self.ground(math.ceil(short))

    # --- pieces -----------------------------------------------------------------------------
    def ground(self, length, name=None):
        self.m.rect("yer", self.x, DEPTH, length, self.top - DEPTH, name=name or self.name("ground "), layer="ground")
        if self.flats and abs(self.flats[-1][1] - self.x) < 0.01 and self.flats[-1][2] == self.top:
            self.flats[-1] = (self.flats[-1][0], self.x + length, self.top)
        else:
            self.flats.append((self.x, self.x + length, self.top))
        self.x += length

    def coins_line(self, x0, x1, y=CENTRE, spacing=2):
        n = max(1, int((x1 - x0) / spacing) + 1)
        for i in range(n):
            self.coin(x0 + i * spacing, self.top + y if y is not None else self.top + CENTRE)

    def coin(self, x, y):
        self.m.point("coin", x, y, layer="coins")
        self.coins += 1

    def coins_arc(self, takeoff, count=5, spread=(0.25, 0.75)):
        """Coins on the path of a running jump from `takeoff` (the hacker's centre x)."""
        for i in range(count):
            t = spread[0] + (spread[1] - spread[0]) * i / max(count - 1, 1) if count > 1 else 0.5
            t *= 2 * JUMP_UP / GRAVITY
            self.coin(takeoff + RUN * t, self.top + CENTRE + feet_height(t))

    def takeoff_for(self, left, height, margin=0.35):
        """Where to jump so that the feet clear `height` (above the take-off ground) from `left` on."""
        t = time_at_height(height + 0.3, falling=False)
        return left - HALF_WIDTH - RUN * t - margin

    def gap(self, width, coins=4, land=None):
        """A gap with water at its bottom; the hacker jumps it running. With `land`, the jump
        comes down that far past the gap (for a narrow pillar after it)."""
        self.make_room(-0.45)
        edge = self.x
        self.m.rect("su", edge, DEPTH, width, self.top - 1.5 - DEPTH, name=self.name("water "), layer="hazards")
        self.run()
        takeoff = edge - 0.45
        hold = None if land is None else (edge + width + land - takeoff) / RUN
        self.jump_at(takeoff, hold=hold)
        if coins:
            self.coins_arc(takeoff, coins)
        self.x += width

    def block(self, tag, width, height, coins=3):
        """A stone (tas) or log (kutuk) on the ground, jumped over."""
        self.make_room(self.takeoff_for(0, height))
        left = self.x
        self.m.rect(tag, left, self.top, width, height, name=self.name({"tas": "stone ", "kutuk": "log "}.get(tag, "block ")))
        self.run()
        takeoff = self.takeoff_for(left, height)
        self.jump_at(takeoff)
        if coins:
            self.coins_arc(takeoff, coins, spread=(0.3, 0.7))
        self.ground(width)

    def rise(self, height, coins=3):
        """The ground steps up by `height` (at most 3); the hacker jumps onto it."""
        self.make_room(self.takeoff_for(0, height))
        left = self.x
        self.run()
        takeoff = self.takeoff_for(left, height)
        self.jump_at(takeoff, lands=height)
        if coins:
            self.coins_arc(takeoff, coins, spread=(0.3, 0.5))
        self.top += height

    def drop(self, height):
        """The ground steps down by `height`; the hacker runs off the edge."""
        self.top -= height
        self.landing = max(self.landing, self.x + 1.5)

    def spikes(self, width, coins=3):
        """A strip of spikes 1 high on the ground, jumped over."""
        self.make_room(self.takeoff_for(0, 1))
        left = self.x
        self.m.rect("diken", left, self.top, width, 1, name=self.name("spikes "), layer="hazards")
        self.run()
        takeoff = self.takeoff_for(left, 1)
        self.jump_at(takeoff)
        if coins:
            self.coins_arc(takeoff, coins, spread=(0.3, 0.7))
        self.ground(width)

    def walker(self, kind, zone=12, wait=3.0, props=None, markers_only=False):
        """A walker patrolling `zone` units of flat ground from the cursor; the hacker waits
        `wait` left of the zone until the walker comes its way, then runs and stomps it."""
        self.make_room(0)
        left = self.x + wait
        name = self.name(kind)
        self.m.rect("don", left - 0.5, self.top, 0.5, 4, name=f"{name} turn left", layer="markers")
        self.m.rect("don", left + zone, self.top, 0.5, 4, name=f"{name} turn right", layer="markers")
        self.m.point(kind, left + zone / 2, self.top, name=name, props=props, layer="enemies")
        self.enemies += 1
        contact = time_at_height(WALKERS[kind] - 0.35)
        reach = (RUN + SPEEDS[kind]) * contact
        stand = self.x
        self.comment(f"{name}: wait for it to come this way, then jump onto its head")
        self.stop_at(stand - 0.2)
        self.step(f"when {name}.x - x >= {reach + 0.8:.2f}")
        self.step(f"when {name}.x - x <= {reach:.2f}: press right, tap jump")
        self.running = True
        # The stomp bounces it on: it comes down about 9 past where it stood.
        self.landing = stand + 9.5
        self.ground(wait + zone + 0.5)

    def sleeper(self, kind="etyiyen", can=1):
        """A walker that stands still on the ground, stomped with a running jump. One of `can` 2
        takes a second stomp: right is let go on the first, whose kill already counts, so that
        the bounce comes straight back down on its head."""
        name = self.name(kind)
        contact = time_at_height(WALKERS[kind] - 0.35)
        self.make_room(4 - RUN * contact)
        at = self.x + 4
        self.m.point(kind, at, self.top, name=name, props={"can": can} if can > 1 else None, layer="enemies")
        self.enemies += 1
        contact = time_at_height(WALKERS[kind] - 0.35)
        self.run()
        self.comment(f"{name}: jump onto its head")
        self.jump_at(at - RUN * contact)
        if can > 1:
            self.step(f"when kills >= {self.enemies}: release right")
            self.step("after 0.1")
            self.step("when landed: press right")
        self.landing += 2  # the bounce
        self.ground(7)

    def platform_gap(self, width, coins=3):
        """Water too wide to jump, crossed on a moving platform flush with the ground. The
        hacker waits at the edge, steps on when the platform comes, rides and steps off."""
        self.make_room(-0.8)
        edge = self.x
        name = self.name("platform")
        self.m.rect("su", edge, DEPTH, width, self.top - 1.5 - DEPTH, name=self.name("water "), layer="hazards")
        y = self.top - 0.375
        left = self.m.point("nokta", edge + 1.5, y, name=f"{name} left", layer="movers")
        right = self.m.point("nokta", edge + width - 1.5, y, name=f"{name} right", layer="movers")
        self.m.point("hareketliyer", edge + width - 1.5, y, name=name, props={"nokta1": left, "nokta2": right}, layer="movers")
        for i in range(coins):
            self.coin(edge + width * (i + 1) / (coins + 1), self.top + CENTRE + 1)
        self.comment(f"{name}: step on at the left end, ride, step off at the right end")
        self.stop_at(edge - 0.8)
        self.step(f"when {name}.x - x <= 2.9: press right")
        self.step(f"when x - {name}.x >= 0: release right")
        self.step(f"when {name}.x >= {edge + width - 2.1:.2f}: press right")
        self.running = True
        self.landing = edge + width + 1
        self.x += width

    def lift_up(self, height):
        """A wall `height` high (more than a jump) with a lift beside it. The hacker rides the
        lift up and jumps onto the wall, where the way goes on at the new height."""
        self.make_room(-1.2)
        name = self.name("lift")
        shaft = self.x
        self.m.rect("yer", shaft, DEPTH, 2, self.top - 1 - DEPTH, name=self.name("shaft "), layer="ground")
        cx = shaft + 1
        bottom = self.m.point("nokta", cx, self.top - 0.875, name=f"{name} bottom", layer="movers")
        top = self.m.point("nokta", cx, self.top + height + 0.1, name=f"{name} top", layer="movers")
        self.m.point("yukariassahareketliyer", cx, self.top + height + 0.1, name=name,
                     props={"nokta1": bottom, "nokta2": top}, layer="movers")
        self.comment(f"{name}: ride it up and jump onto the wall")
        self.stop_at(shaft - 1.2)
        self.step(f"when {name}.y <= {self.top - 0.2:.2f}: press right")
        self.step(f"when x - {name}.x >= -0.2: release right")
        self.step(f"when {name}.y >= {self.top + height - 0.5:.2f}: press right, tap jump")
        self.running = True
        self.x = shaft + 2
        self.top += height
        self.landing = self.x + 4

    def lift_wall(self, height, length, coins=3):
        """A lift up a wall, a run along its top and a drop back down at its end."""
        self.lift_up(height)
        self.ground(length)
        self.coins_line(self.x - length + 2, self.x - 1)
        self.top -= height
        self.landing = self.x + 3

    def saw(self, span=3):
        """A saw running to and fro on the ground over `span`; the hacker waits for it at the
        far end and jumps it as it comes back."""
        self.make_room(0)
        name = self.name("saw")
        # Its near end is 3.2 ahead of where the hacker waits (the saw stops about 0.4 short
        # of each end); jumping as it turns at the far end clears it both ways.
        left = self.x + 3.2
        y = self.top + 0.9
        a = self.m.point("nokta", left, y, name=f"{name} left", layer="movers")
        b = self.m.point("nokta", left + span, y, name=f"{name} right", layer="movers")
        self.m.point("cilgintestere", left + span, y, name=name, props={"nokta1": a, "nokta2": b}, layer="movers")
        stand = self.x
        self.comment(f"{name}: wait until it turns at the far end, then jump it")
        self.stop_at(stand - 0.2)
        self.step(f"when {name}.x <= {left + 1:.2f}")
        self.step(f"when {name}.x >= {left + span - 0.4:.2f}: press right, tap jump")
        self.running = True
        self.landing = stand + 8.5
        self.ground(3.2 + span + 5)

    def launchers(self, count=2, spacing=4, height=9, wait=4):
        """Spike launchers hanging over the path, dropping together every 2 s; the hacker waits
        for a drop to land and runs under them."""
        self.make_room(0)
        stand = self.x
        first = stand + wait
        for i in range(count):
            self.m.point("zdikenatan", first + i * spacing, self.top + height, name=self.name("launcher"), layer="hazards")
        self.comment("launchers: wait for their spikes to land, then run under")
        self.stop_at(stand - 0.2)
        self.step(f"when zdiken.y <= {self.top + 1:.2f}: press right")
        self.running = True
        self.ground(wait + (count - 1) * spacing + 4)

    def gust_hop(self, first=4, pillar=3, second=4):
        """Two gaps around a narrow pillar; a gust over the pillar pushes the jump down onto it."""
        self.gap(first, coins=3)
        self.m.rect("deneme", self.x, self.top + 5.5, 2, 4, name=self.name("gust "), layer="hazards")
        self.landing = self.x + 1.5
        self.ground(pillar)
        self.gap(second, coins=3)

    def mud_gap(self, mud=2, width=4):
        """Sticky mud before a gap: the hacker cannot jump in it, so it jumps mud and gap together."""
        # The mud stands a little proud of the ground, so the jump starts before the hacker's
        # capsule reaches it; mud and gap together must stay within a jump (6 at most).
        self.make_room(-0.95)
        self.m.rect("takilma", self.x, self.top - 0.2, mud, 0.5, name=self.name("mud "), props={"trigger": True}, layer="hazards")
        edge = self.x
        self.ground(mud)
        self.run()
        self.jump_at(edge - 0.95)
        self.coins_arc(edge - 0.95, 3)
        self.m.rect("su", self.x, DEPTH, width, self.top - 1.5 - DEPTH, name=self.name("water "), layer="hazards")
        self.x += width

    def snag_step(self, width=4, height=2.5):
        """Water, then higher ground whose face is a snag: touch it and the hacker slides into
        the water, so the jump must clear the edge."""
        self.make_room(-0.45)
        edge = self.x
        self.m.rect("su", edge, DEPTH, width, self.top - 1.5 - DEPTH, name=self.name("water "), layer="hazards")
        self.run()
        self.jump_at(edge - 0.45, lands=height)
        self.coins_arc(edge - 0.45, 3, spread=(0.3, 0.55))
        self.x += width
        self.m.rect("takilma", self.x - 0.3, self.top - 1.5, 0.3, height + 1.4, name=self.name("snag "), layer="hazards")
        self.top += height

    def police_chase(self, pieces, behind=10):
        """A chase: a caller at the cursor switches on the chaser `behind` units back, which
        jumps at a marker wherever the hacker jumps, runs through spikes (switching them off)
        and through the logs it breaks (`block("zipla_polis", ...)`, no marker there), and
        stops at a marker after the last piece. `pieces` is a list of functions adding the
        course of the chase; there is no waiting on the way."""
        name = self.name("polis")
        chaser = self.m.point("polis", self.x - behind, self.top, name=name, layer="enemies")
        self.m.rect("poliscagir", self.x, self.top, 1, 6, name=f"{name} caller", props={"polis": chaser}, layer="markers")
        self.comment(f"{name}: run and keep running")
        self.run()
        self.ground(6)
        for piece in pieces:
            before = len(self.route)
            objects = self.m.next_id
            piece()
            breaks_through = any(o["type"] == "zipla_polis" and o["id"] >= objects for _, layer in self.m.layers for o in layer)
            for line in self.route[before:]:
                if "tap jump" in line and not breaks_through:
                    x = float(line.split(">=")[1].split()[0])
                    self.m.rect("p_zipla", x + 0.2, self.top, 0.5, 4, name=f"{name} jump", layer="markers")
        self.ground(4)
        self.m.rect("polis_dur", self.x, self.top, 0.5, 4, name=f"{name} stop", layer="markers")
        self.ground(4)

    def boss_arena(self, boss="goblin"):
        """A boss's arena. Its intro walks the boss in to its stop line (the goblin's x 272.24,
        the soldier's 243.5501, the knight's 318.18), so the arena stands there whatever came
        before; the cursor must be well left of it. A hidden barrier shuts the way back once the
        hacker enters. The route is the goblin's fight: the boss chases at 4.5 u/s; the hacker
        waits for it, jumps up as it comes and lands on its head, then runs past it while it
        blinks; four stomps. The soldier shoots and the knight takes eight: their routes need
        more than this."""
        stop, barrier_tag = BOSSES[boss]
        left = round(stop - 20)
        if self.x > left - 2:
            raise ValueError(f"level {self.level}: the {boss}'s arena needs the cursor left of x {left - 2}, not {self.x:.1f}")
        self.ground(left - self.x)
        barrier = self.m.rect(barrier_tag, left, self.top, 1, 4, name="barrier", layer="arena")
        boss_object = self.m.point(boss, round(stop + 18), self.top, name=boss, layer="arena")
        self.m.rect("arena", left + 3, self.top, 1, 4, name="arena", props={"boss": boss_object, "barrier": barrier}, layer="arena")
        self.ground(76)
        self.arena_wall(self.x)
        self.m.point("goal", round(stop + 40), self.top, layer="flow")
        self.comment(f"the {boss} walks in; continue starts the fight")
        self.run()
        self.step("when button continue: release right, tap continue")
        self.running = False
        toward = ["right", "left", "right", "left"]
        for i, way in enumerate(toward):
            self.comment(f"stomp {i + 1}: jump as it comes, land on its head, get past it")
            if way == "right":
                self.step(f"when {boss}.x - x <= 3.5: tap jump")
            else:
                self.step(f"when x - {boss}.x <= 3.5: tap jump")
            if i < len(toward) - 1:
                self.step(f"when landed: press {way}")
                self.step(f"after 1.2: release {way}")
        self.step("when completed")
        self.step("when button next: end")

    def arena_wall(self, x):
        self.m.rect("yer", x, DEPTH, ARENA_WALL_DEPTH, ARENA_WALL_TOP - DEPTH, name="arena wall", layer="ground")

    def ledge_here(self, width, coins=3, height=4):
        """Flat ground with a ledge `height` above it, coins on the ledge for those who jump up."""
        self.make_room(0)
        self.ground(width + 6)
        self.ledge(self.x - width - 3, self.top + height, width, coins=coins)

    def ledge(self, x, y, width, coins=0, tag="yer"):
        """A floating ledge whose top is at y; coins along it. It must hang over flat ground
        that the hacker runs along without jumping, or it would knock the hacker's head."""
        lo, hi = x - 1.5, x + width + 1.5
        if not any(a <= lo and hi <= b for a, b, top in self.flats if y - top >= 3.5):
            raise ValueError(f"level {self.level}: the ledge at x {x:.1f} does not hang over flat ground 3.5 below it")
        if any(a < hi and lo < b for a, b in self.jumps):
            raise ValueError(f"level {self.level}: the ledge at x {x:.1f} hangs over a jump")
        self.m.rect(tag, x, y - 0.5, width, 0.5, name=self.name("ledge "))
        for i in range(coins):
            self.coin(x + 0.75 + i * (width - 1.5) / max(coins - 1, 1), y + 1)

    def text(self, words, x=None):
        """A short text shown at the top of the screen as the level starts."""
        self.m.point("shortText", 1 if x is None else x, 6, props={"text": words}, layer="flow")

    def secret_coin(self, ahead=6):
        """A switch on the way that brings out a hidden coin `ahead` further on, in the path."""
        self.m.rect("switch", self.x, self.top, 1, 8, name=self.name("switch "),
                    props={"evColu": self.m.point("coin", self.x + ahead, self.top + CENTRE, name=self.name("hidden coin "), layer="coins")},
                    layer="scenery")
        self.coins += 1

    def fog(self, x):
        """Mist that keeps pace with the hacker."""
        self.m.point("fog", x, self.top + 2, layer="scenery")

    def tree(self, x, y=None):
        self.m.point("tree", x, (self.top if y is None else y) + 3, layer="scenery")

    def decoration(self, x, y=None):
        self.m.point("decoration", x, (self.top if y is None else y) + 0.75, layer="scenery")

    def goal(self, after=6, tail=20):
        """Ground to the goal device and beyond; the route ends once the completion panel shows."""
        self.ground(after + tail)
        self.m.point("goal", self.x - tail, self.top, layer="flow")
        self.run()
        self.step("when completed: release right")
        self.step("when button next: end")
        self.running = False

    def merge_ground(self):
        """Joins neighbouring ground pieces of one height into one rectangle each."""
        for _, objects in self.m.layers:
            merged = []
            for o in objects:
                prev = merged[-1] if merged else None
                if (prev and o["type"] == "yer" and prev["type"] == "yer" and o["name"].startswith("ground ")
                        and prev["name"].startswith("ground ") and prev["y"] == o["y"] and prev["height"] == o["height"]
                        and abs(prev["x"] + prev["width"] - o["x"]) < 0.01):
                    prev["width"] = round(prev["width"] + o["width"], 3)
                    continue
                merged.append(o)
            objects[:] = merged
        n = 0
        for _, objects in self.m.layers:
            for o in objects:
                if o["type"] == "yer" and o["name"].startswith("ground "):
                    n += 1
                    o["name"] = f"ground {n}"

    def finish(self, tmj, route):
        self.m.properties["canavarSayisi"] = float(self.enemies)
        self.m.width = int(math.ceil(self.x)) + 2
        self.merge_ground()
        self.m.write(tmj)
        with open(route, "w") as f:
            f.write("\n".join(self.route) + "\n")
