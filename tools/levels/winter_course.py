"""A level laid out along x together with the route that plays it.

Pieces are added from left to right; each may add the route steps that get the hacker past
it, so the level file and its route script are written from one description. Distances are
world units; the ground's top is at y = G unless a piece says otherwise.
"""

import collections
import math

from tiled_map import TiledMap

G = 0.0  # top of the ground
BOTTOM = -10.0  # bottom of the ground and the water, below the camera's lowest view
HEIGHT = 16  # map height in units; the camera's band keeps the action near the ground

# Drawing sizes (width, height) and walking speeds of the enemies.
ENEMY_SIZE = {"robo": (2.25, 3), "kupadam": (2, 2.25), "toprakadam": (2, 2.5), "uzayli": (2.25, 2.5),
              "yesilcanavar": (2, 2), "etyiyen": (2, 2.75)}
ENEMY_SPEED = {"robo": 5, "kupadam": 5, "toprakadam": 5, "uzayli": 8, "yesilcanavar": 5, "etyiyen": 0}

RUN = 7.5  # the hacker's running speed
# Launchers hang this far above their ground, all of them: their spikes then fall in step.
LAUNCH_HEIGHT = 8.5


def fall_time(h):
    """Seconds from take-off until the feet come down through height h (0 to 3.8)."""
    # Fitted to a measured jump: apex 3.85 at 0.508 s, back on the ground at 1.05 s.
    return 0.508 + math.sqrt(max(0.0, 3.85 - h) / 13.5)


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Course:
    def __init__(self, index, length):
        self.index = index
        self.length = length
        self.map = TiledMap(length, HEIGHT)
        self.layer = "terrain"
        self.steps = []
        self.counts = collections.Counter()
        self.enemies = 0
        self.coins = 0

    def _rect(self, kind, x0, y0, x1, y1, name="", props=None):
        """A rectangle from its bottom-left (x0, y0) to its top-right (x1, y1)."""
        assert x1 > x0 and y1 > y0, (kind, name, x0, y0, x1, y1)
        return self.map.rect(kind, x0, y0, x1 - x0, y1 - y0, name, props, self.layer)

    def _point(self, kind, x, y, name="", props=None):
        return self.map.point(kind, x, y, name, props, self.layer)

    # --- names, route ---------------------------------------------------------------------

    def name(self, base):
        self.counts[base] += 1
        return f"{base}{self.counts[base]}"

    def step(self, line, comment=None):
        self.steps.append(line if not comment else f"{line:<43} # {comment}")

    def when(self, condition, actions, comment=None):
        self.step(f"when {condition}: {actions}", comment)

    def jump(self, x, comment=None):
        self.last_take_off = x
        self.when(f"x >= {fmt(x)} and landed", "tap jump", comment)

    def stop(self, x, comment=None):
        self.when(f"x >= {fmt(x)}", "release right", comment)

    def go(self, comment=None, after=None):
        if after is None:
            self.step("press right", comment)
        else:
            self.step(f"after {fmt(after)}: press right", comment)

    # --- terrain --------------------------------------------------------------------------

    def ground(self, x0, x1, top=G, name="ground", kind="yer"):
        self.layer = "terrain"
        self._rect(kind, x0, BOTTOM, x1, top, name)

    def block(self, kind, x0, y0, x1, y1, name=""):
        self.layer = "terrain"
        return self._rect(kind, x0, y0, x1, y1, name)

    def water(self, x0, x1, top=G - 1, name="water"):
        self.layer = "terrain"
        self._rect("su", x0, BOTTOM, x1, top, name)

    def stone(self, x0, x1, h, base=G, name="stone"):
        self.layer = "terrain"
        return self._rect("tas", x0, base, x1, base + h, name)

    def spikes(self, x0, x1, base=G, name="spikes"):
        self.layer = "objects"
        return self._rect("diken", x0, base, x1, base + 0.6, name)

    def marker(self, x, base=G, name="turn"):
        self.layer = "terrain"
        return self._rect("don", x - 0.25, base, x + 0.25, base + 4, name)

    # --- scenery --------------------------------------------------------------------------

    def coin(self, x, y):
        self.layer = "objects"
        self.coins += 1
        self._point("coin", x, y, self.name("coin"))

    def coin_row(self, x0, x1, y=G + 1.5, gap=1.25):
        n = max(1, int(round((x1 - x0) / gap)))
        for i in range(n + 1):
            self.coin(x0 + (x1 - x0) * i / n, y)

    def coin_arc(self, x_take_off, base=G, count=5):
        """Coins along the path of a full-run jump taken at x_take_off."""
        for i in range(count):
            t = 0.15 + 0.8 * i / max(1, count - 1)
            self.coin(x_take_off + RUN * t, base + 1.5 + self.height_at(t))

    @staticmethod
    def height_at(t):
        return max(0.0, 3.85 - 13.5 * (t - 0.508) ** 2)

    def tree(self, x, base=G):
        self.layer = "objects"
        self._point("tree", x, base, self.name("tree"))

    def decoration(self, x, base=G):
        self.layer = "objects"
        self._point("decoration", x, base, self.name("decoration"))

    # --- the hacker and the goal ----------------------------------------------------------

    def hacker(self, x, base=G):
        self.layer = "objects"
        self._point("hacker", x, base, "hacker")
        self.step(f"level {self.index}")
        self.step("press right", "run")

    def goal(self, x, base=G, kind="goal"):
        self.layer = "objects"
        self._point(kind, x, base, "goal")
        self.when("completed", "release right", "the goal")
        self.when("button next", "end", "the completion panel")

    # --- enemies --------------------------------------------------------------------------

    def walker(self, kind, x, left, right, base=G, props=None):
        """A walking enemy at x between turn markers centred at left and right."""
        name = self.name(kind)
        self.marker(left, base, f"{name} turn left")
        self.marker(right, base, f"{name} turn right")
        self.layer = "objects"
        self._point(kind, x, base, name, props)
        self.enemies += 1
        return name

    def standing(self, x, base=G, props=None):
        name = self.name("etyiyen")
        self.layer = "objects"
        self._point("etyiyen", x, base, name, props)
        self.enemies += 1
        return name

    # --- movers and hazards ---------------------------------------------------------------

    def waypoint(self, x, y, name):
        self.layer = "objects"
        return self._point("nokta", x, y, name)

    def mover(self, kind, base, start, points):
        name = self.name(base)
        refs = {}
        for i, (x, y) in enumerate(points, start=1):
            refs[f"nokta{i}"] = self.waypoint(x, y, f"{name} nokta{i}")
        self.layer = "objects"
        self._point(kind, start[0], start[1], name, refs)
        return name

    def platform(self, x_left, x_right, y):
        """A moving platform (3 wide) whose centre travels between x_left and x_right at height
        y; it starts at the right end, so its first leg runs left."""
        return self.mover("hareketliyer", "platform", (x_right, y), [(x_left, y), (x_right, y)])

    def lift(self, x, y_low, y_high):
        """A lift (2 wide) between y_low and y_high; it starts at the top, its first leg down."""
        return self.mover("yukariassahareketliyer", "lift", (x, y_high), [(x, y_low), (x, y_high)])

    def snowball(self, x_from, x_to, start=None, base=G):
        y = base + 0.6
        return self.mover("karkursun", "snowball", (start if start is not None else x_to, y), [(x_from, y), (x_to, y)])

    def saw(self, points, start=None):
        return self.mover("cilgintestere", "saw", start or points[-1], points)

    def launcher(self, x, y):
        self.layer = "objects"
        return self._point("zdikenatan", x, y, self.name("launcher"))

    # --- patterns: a piece of course and the steps that pass it ---------------------------

    def gap(self, x0, x1, base=G, coins=True, take_off=1.2):
        """A pit of water between two stretches of ground, jumped at full run."""
        self.water(x0, x1)
        self.jump(x0 - take_off, f"over the water at {fmt(x0)}")
        if coins:
            self.coin_arc(x0 - take_off, base)

    def hop(self, x0, x1, h, base=G, coins=True):
        """A stone to jump over at full run."""
        self.stone(x0, x1, h, base)
        take_off = x0 - 0.7 - (1.2 if h <= 1.2 else 2.4)
        self.jump(take_off, f"over the stone at {fmt(x0)}")
        if coins:
            self.coin_arc(take_off, base)

    def spike_bed(self, x0, x1, base=G, coins=True):
        self.spikes(x0, x1, base)
        take_off = x0 - 1.6
        self.jump(take_off, f"over the spikes at {fmt(x0)}")
        if coins:
            self.coin_arc(take_off, base)

    def ambush(self, kind, s, base=G, extra=1.0, props=None, can=1):
        """A walker that comes at the hacker standing at s; the hacker jumps straight up and
        comes down on its head. The hacker first waits left of the walker's beat until the
        walker turns at its far end. One of `can` 2 walks on under the bounce: the hacker runs on
        out of its beat, waits for it to walk away and shocks it from behind."""
        w, h = ENEMY_SIZE[kind]
        v = ENEMY_SPEED[kind]
        reach = 0.25 + 0.3 * w  # from a marker's centre to the walker's when its head meets it
        d = v * fall_time(h) + 0.3
        run_in = 5.0 / RUN + 0.1
        # The robot pauses at its far end for 0.9 s, which covers the hacker's run in.
        hi = s + d + (1.5 if kind == "robo" else v * run_in) + extra
        lo = s - 2.5
        p = dict(props or {})
        if kind == "robo":
            p["yon"] = -1
        if can > 1:
            p["can"] = can
        name = self.walker(kind, (lo + hi) / 2, lo - reach, hi + reach, base, p)
        wait = lo - 2.5
        self.stop(wait, f"wait for {name}")
        self.when(f"{name}.x >= {fmt(hi - 0.15)}", "press right", f"{name} turns at its far end")
        self.stop(s)
        self.when(f"{name}.x <= {fmt(s + d)}", "tap jump", f"up, and down on {name}")
        self.go(after=0.9)
        if can > 1:
            self.stop(hi + reach + 1.2, f"out of {name}'s beat")
            self.when(f"{name}.x <= {fmt(hi - 1)}", "press left", f"{name} walks away")
            self.step("after 0.02: release left, tap shock", f"shock {name} from behind")
            self.go(after=0.3)
        self.coin(s, base + 5.6)
        return name

    def stomp_standing(self, x, base=G, can=1):
        """A standing enemy, jumped on at full run. One of `can` 2 takes a second stomp: right is
        let go on the first, whose kill already counts, so that the bounce comes straight back
        down on its head."""
        name = self.standing(x, base, {"can": can} if can > 1 else None)
        take_off = x - 0.3 - RUN * fall_time(ENEMY_SIZE["etyiyen"][1])
        self.jump(take_off, f"onto {name}")
        if can > 1:
            self.when(f"kills >= {self.enemies}", "release right", f"the first stomp on {name}")
            self.step("after 0.1")
            self.when("landed", "press right", f"{name} stomped twice")
        return name

    def snowball_crossing(self, a, b, base=G):
        """A snowball rolling between a and b: the hacker waits left of it until it turns at
        b, then runs at it and jumps it as it passes."""
        name = self.snowball(a, b, base=base)
        self.crossing(name, a, b, 8)
        return name

    def saw_crossing(self, a, b, base=G):
        """A saw running along the ground between a and b, crossed like a snowball."""
        y = base + 1.05
        name = self.saw([(a, y), (b, y)])
        self.crossing(name, a, b, 5)
        return name

    def crossing(self, name, a, b, speed):
        wait = a - 2.5
        self.stop(wait, f"wait for {name}")
        self.when(f"{name}.x >= {fmt(b - 0.35)}", "press right", f"{name} turns at its far end")
        meet = (b - wait) / (RUN + speed)
        self.jump(wait + RUN * max(0.05, meet - 0.5), f"over {name}")

    def saw_gate(self, x, y_low, y_high, base=G):
        """A saw going up and down across the way at x: the hacker waits until it has gone up
        and runs under it."""
        name = self.saw([(x, y_high), (x, y_low)], start=(x, y_high))
        self.stop(x - 3, f"wait for {name}")
        self.when(f"{name}.y <= {fmt(y_low + 0.4)}", "release right", f"{name} down")
        self.when(f"{name}.y >= {fmt(base + 4.4)}", "press right", f"{name} going up: under it")
        return name

    def launcher_pass(self, x, base=G, wait_left=2.5):
        """A spike launcher above the way; the hacker waits until a spike has come down (on
        ground: a spike that missed it would fall for ever) and runs under before the next."""
        self.launcher(x, base + LAUNCH_HEIGHT)
        self.stop(x - wait_left, "wait for a spike to come down")
        self.when(f"zdiken.y <= {fmt(base + 1.2)}", "press right", "and run under")

    def snowball_crossing_arc(self, a, b, base=G):
        name = self.snowball_crossing(a, b, base)
        self.coin_arc(self.last_take_off, base)
        return name

    def ride(self, e, f, base=G, drop=0.0):
        """Water from e to f crossed on a platform whose top is `drop` below the ground: the
        hacker steps (or drops) onto it as it comes in and jumps off to the far side."""
        y = base - drop - 0.375
        # Clear of the water: a mover that overlaps solid ground is pushed out of it by the
        # physics on every step and bumps its rider.
        self.water(e, f, top=min(G - 1, y - 0.375 - 0.4))
        name = self.platform(e + 1.5, f - 1.5, y)
        self.stop(e - 0.8, f"wait for {name}")
        self.when(f"{name}.x >= {fmt(f - 2.2)}", "release right", f"{name} at the far side")
        self.when(f"{name}.x <= {fmt(e + 3.3)}", "press right", f"{name} coming in")
        self.stop(e + 1.3, f"ride {name}")
        # Walking off would leave the hacker short of the far side once the platform turns.
        self.when(f"{name}.x >= {fmt(f - 5.5)}", "press right, tap jump", "jump off to the far side")
        self.coin_row(e + 2.5, f - 2.5, base - drop + 1.5, 1.5)
        return name

    def stepping_stones(self, e, stones, base=G, width=2.5):
        """Water from e to the last stone with stone pillars standing in it, their tops level
        with the ground; the hacker stops on each and jumps on to the next. A standing jump
        carries 7.8, so the stones stand about that far apart. Returns where the water ends."""
        f = stones[-1] + 6.5
        self.water(e, f)
        self.stop(e - 0.6, "the edge of the water")
        for cx in stones:
            self.stone(cx - width / 2, cx + width / 2, base - BOTTOM, BOTTOM, "pillar")
            self.step("press right, tap jump")
            self.when(f"x >= {fmt(cx - 0.2)} and landed", "release right", "on the pillar")
            self.coin(cx, base + 4.5)
        self.step("press right, tap jump", "to the far side")
        return f

    def lift_up(self, e, y_high, base=G, spikes=True):
        """The ground ends at e; past a pit (spiked, unless `spikes` is clear) a lift rises to a
        ledge on its right whose top is y_high. The hacker stands at the edge until the lift
        has started down from the top and jumps so as to land on it at the bottom, rides up and
        steps off onto the ledge. Returns where the ledge begins."""
        x = e - 0.6 + 7.7
        f = x + 1.35
        low, high = base - 0.375, y_high - 0.375
        self.ground(e, f, top=base - 3, name="pit")
        if spikes:
            self.spikes(e, f, base - 3)
        # A mover turns about 0.35 short of its waypoints, so these lie that far beyond the
        # heights where the lift should stop.
        name = self.lift(x, low - 0.35, high + 0.35)
        self.stop(e - 0.6, f"wait for {name}")
        self.when(f"{name}.y >= {fmt(high - 0.2)}", "release right", f"{name} at the top")
        rise = y_high - base
        if rise >= 5.25:
            self.when(f"{name}.y <= {fmt(low + 5.25)}", "press right, tap jump", f"onto {name} as it comes down")
        else:
            self.step(f"after {fmt(1.05 - rise / 5)}: press right, tap jump", f"onto {name} as it comes down")
        self.when("after 0.5 and landed", "release right", f"ride {name}")
        self.when(f"{name}.y >= {fmt(high - 0.3)}", "press right", "off onto the ledge")
        for k in range(3):
            self.coin(x, base + 2 + rise * k / 3)
        return f

    # --- the police chase: the hacker never stops, the chaser jumps where it does ----------

    def chase_start(self, x_caller, behind=11.0, base=G):
        """The caller's trigger at x_caller and the chaser `behind` units left of it."""
        self.layer = "objects"
        police = self._point("polis", x_caller - behind, base, "polis")
        self._rect("poliscagir", x_caller, base, x_caller + 0.5, base + 5, "police caller", {"polis": police})

    def police_marker(self, take_off, base=G):
        """A jump marker where the chaser's front meets it with its centre at take_off."""
        self.layer = "terrain"
        self._rect("p_zipla", take_off + 0.7, base, take_off + 1.0, base + 4, "police jump")

    def chase_gap(self, x0, x1, base=G):
        self.gap(x0, x1, base)
        self.police_marker(x0 - 1.2, base)

    def chase_hop(self, x0, x1, h, base=G):
        self.hop(x0, x1, h, base)
        self.police_marker(self.last_take_off, base)

    def chase_spikes(self, x0, x1, base=G):
        """Spikes: the chaser jumps by itself when it touches them (and disarms them)."""
        self.spike_bed(x0, x1, base)

    def chase_log(self, x0, x1, h=1.0, base=G):
        """A log the chaser breaks by running into it; the hacker jumps it."""
        self.layer = "terrain"
        self._rect("zipla_polis", x0, base, x1, base + h, "police log")
        take_off = x0 - 0.7 - 1.2
        self.jump(take_off, f"over the log at {fmt(x0)}")
        self.coin_arc(take_off, base)

    def chase_end(self, x, base=G):
        self.layer = "terrain"
        self._rect("polis_dur", x, base, x + 0.5, base + 5, "police stop")

    # --- the knight's arena --------------------------------------------------------------

    def knight_arena(self, stomps=8, base=G):
        """The last arena: the barrier of stones closes behind the hacker, the knight walks in
        from the right to its intro's stop line (x 318.18) and, after the continue button,
        follows the hacker. The hacker waits at one wall, jumps as the knight comes and lands on
        its head, runs past it while it blinks and waits at the other wall."""
        left, right = 304.5, 330
        # The wall and the barrier rise out of the highest view, and the wall runs on past the
        # widest view the camera gets in the arena, so that nothing beyond it shows.
        self.ground(right, right + 30, top=base + 13, name="arena wall")
        barrier = self.block("tas", left - 1, base, left, base + 13, "barrier")
        self.layer = "objects"
        knight = self._point("knight", 327, base, "knight")
        self._rect("arena", 307, base, 307.5, base + 6, "arena", {"barrier": barrier, "boss": knight})
        self.map.point("finalGoal", 328, base, "goal", layer="objects")
        self.when("button continue", "release right, tap continue", "the knight has come in")
        at_left, at_right = left + 0.7, right - 0.7
        reach = 4.05  # the knight walks 4.5 a second; the hacker comes down on its head
        self.step("press left")
        self.when(f"x <= {fmt(at_left + 0.2)}", "release left", "at the barrier")
        for k in range(stomps):
            if k % 2 == 0:
                self.when(f"knight.x <= {fmt(at_left + reach)}", "tap jump", f"stomp {k + 1}")
                self.step("after 0.8: press right", "past the knight while it blinks")
                self.when(f"x >= {fmt(at_right - 0.3)}", "release right", "at the wall")
            else:
                self.when(f"knight.x >= {fmt(at_right - reach)}", "tap jump", f"stomp {k + 1}")
                self.step("after 0.8: press left", "past the knight while it blinks")
                self.when(f"x <= {fmt(at_left + 0.2)}", "release left", "at the barrier")
        self.when("completed", "release left", "the knight is down")
        self.when("button next", "end", "after the credits, the completion panel")
        self.coin_row(left + 2, right - 2, base + 6.5, 2)

    # --- output ---------------------------------------------------------------------------

    def finish(self):
        """The map, with its monster count, and the route's text."""
        self.map.properties["canavarSayisi"] = float(self.enemies)
        return self.map, "\n".join(self.steps) + "\n"
