"""First drafts of the autumn levels 11 to 20 and their routes.

    python3 tools/levels/autumn.py          # writes assets/levels/NN.tmj and assets/routes/NN.route
    python3 tools/levels/autumn.py 14 15    # just these

The .tmj files are the levels' source from then on: edit them in Tiled. Running this again
overwrites such edits, so only do it for a level nobody has touched. After any change, record
the playthroughs again: tools/record_playthroughs.sh 11 12 ...

Autumn gives 120 s on the stopwatch; each route is meant to finish in about 60 to 80 s.
"""
import os
import sys

import math

from course import BOSSES, CENTRE, DEPTH, GRAVITY, RUN, Course

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

SAW_RADIUS = 0.9


class Autumn(Course):
    """The pieces that autumn adds to the common ones."""

    def sleeper(self, kind="etyiyen", can=1):
        """As the common one; the bounce off its head carries about 4 further than it counts
        (a second stomp comes down where it stood)."""
        super().sleeper(kind, can)
        self.landing += 4

    def lift_wall(self, height, length, coins=3):
        """As the common one; running off the wall's top the hacker comes down about 5 on."""
        super().lift_wall(height, length, coins)
        self.landing = self.x + 5

    def drop(self, height):
        """As the common one, counting the fall: from high up it comes down further on."""
        super().drop(height)
        self.landing = max(self.landing, self.x + 1 + RUN * math.sqrt(2 * height / GRAVITY))

    def saw_show(self, length=12, height=7.0):
        """Ground with a saw going to and fro high above it, out of reach: a first look."""
        self.make_room(0)
        name = self.name("saw")
        y = self.top + height
        a = self.m.point("nokta", self.x + 2, y, name=f"{name} left", layer="movers")
        b = self.m.point("nokta", self.x + length - 2, y, name=f"{name} right", layer="movers")
        self.m.point("cilgintestere", self.x + 2, y, name=name, props={"nokta1": a, "nokta2": b}, layer="movers")
        self.ground(length)

    def saw_gate(self, wait=3.0, high=7.5):
        """A saw going up and down over the path; the hacker waits for it to rise and runs
        under it on its way up."""
        self.make_room(0)
        stand = self.x
        at = stand + wait
        name = self.name("saw")
        low = self.top + SAW_RADIUS
        bottom = self.m.point("nokta", at, low, name=f"{name} bottom", layer="movers")
        top = self.m.point("nokta", at, self.top + high, name=f"{name} top", layer="movers")
        self.m.point("cilgintestere", at, low, name=name, props={"nokta1": bottom, "nokta2": top}, layer="movers")
        self.comment(f"{name}: wait at the bottom of its way, then run under it as it rises")
        self.stop_at(stand - 0.2)
        self.step(f"when {name}.y <= {low + 0.5:.2f}")
        self.step(f"when {name}.y >= {self.top + 3.4:.2f}: press right")
        self.running = True
        self.landing = stand
        self.ground(wait + 4)

    def saw_gap(self, width=6, high=6.0):
        """A gap over water with a saw rising from the water's surface in its middle and coming
        back down to it; the hacker jumps it while the saw goes down. The saw turns on the
        surface: sinking into the water, the physics would push it out on every step."""
        self.make_room(-0.45)
        edge = self.x
        name = self.name("saw")
        surface = self.top - 1.5
        self.m.rect("su", edge, DEPTH, width, surface - DEPTH, name=self.name("water "), layer="hazards")
        at = edge + width / 2
        low = surface + SAW_RADIUS
        # It turns 0.3 to 0.4 short of its waypoint, and its first step goes down onto the surface.
        bottom = self.m.point("nokta", at, low - 0.3, name=f"{name} bottom", layer="movers")
        top = self.m.point("nokta", at, self.top + high, name=f"{name} top", layer="movers")
        self.m.point("cilgintestere", at, low + 0.1, name=name, props={"nokta1": bottom, "nokta2": top}, layer="movers")
        self.comment(f"{name}: jump as it goes back down to the water")
        self.stop_at(edge - 0.45)
        self.step(f"when {name}.y >= {self.top + high - 0.5:.2f}")
        self.step(f"when {name}.y <= {self.top + 2.8:.2f}: press right, tap jump")
        self.running = True
        self.landing = edge - 0.45 + RUN * 1.1
        self.coins_arc(edge - 0.45, 3, spread=(0.35, 0.65))
        self.x += width

    def walker_close(self, kind, zone=8, props=None):
        """A walker patrolling a short stretch; the hacker stands inside it, at its left end,
        and jumps straight up as the walker comes, to land on its head."""
        self.make_room(0)
        stand = self.x + 1
        name = self.name(kind)
        self.m.rect("don", stand - 1.6, self.top, 0.5, 4, name=f"{name} turn left", layer="markers")
        self.m.rect("don", stand + zone, self.top, 0.5, 4, name=f"{name} turn right", layer="markers")
        self.m.point(kind, stand + zone - 2, self.top, name=name, props=props, layer="enemies")
        self.enemies += 1
        from course import SPEEDS, WALKERS, time_at_height
        reach = SPEEDS[kind] * time_at_height(WALKERS[kind] - 0.2)
        self.comment(f"{name}: wait until it walks away, step into its way and jump up as it comes")
        self.stop_at(stand - 3.1)
        self.step(f"when landed and {name}.x - x >= {zone + 1:.2f}: press right")
        self.step(f"when x >= {stand - 0.1:.2f}: release right")
        self.step(f"when {name}.x - x <= {reach:.2f}: tap jump")
        self.step("after 0.3")
        self.step("when landed: press right")
        self.running = True
        self.landing = stand + 1
        self.ground(zone + 2)

    def platform_chain(self, widths, island=3):
        """Moving platforms one after another, each over its own water, small islands between."""
        for i, width in enumerate(widths):
            self.platform_gap(width)
            if i < len(widths) - 1:
                self.ground(island)

    def launcher_crossing(self, width=14, height=9, delay=0.0):
        """A moving platform under a spike launcher. The water is shallow over a floor that
        takes the spikes; the hacker waits for a drop, then `delay` seconds, before it boards."""
        self.make_room(-0.8)
        edge = self.x
        name = self.name("platform")
        self.m.rect("yer", edge, DEPTH, width, self.top - 3 - DEPTH, name=self.name("pit floor "), layer="ground")
        self.m.rect("su", edge, self.top - 3, width, 1.5, name=self.name("water "), layer="hazards")
        y = self.top - 0.375
        left = self.m.point("nokta", edge + 1.5, y, name=f"{name} left", layer="movers")
        right = self.m.point("nokta", edge + width - 1.5, y, name=f"{name} right", layer="movers")
        self.m.point("hareketliyer", edge + width - 1.5, y, name=name, props={"nokta1": left, "nokta2": right}, layer="movers")
        self.m.point("zdikenatan", edge + width / 2, self.top + height, name=self.name("launcher"), layer="hazards")
        for i in range(3):
            self.coin(edge + width * (i + 1) / 4, self.top + CENTRE + 1)
        self.comment(f"{name}: board as a spike has landed, ride under the launcher, step off")
        self.stop_at(edge - 0.8)
        self.step(f"when zdiken.y <= {self.top:.2f}")
        if delay:
            self.step(f"after {delay:.2f}")
        self.step(f"when {name}.x - x <= 2.9: press right")
        self.step(f"when x - {name}.x >= 0: release right")
        self.step(f"when {name}.x >= {edge + width - 2.1:.2f}: press right")
        self.running = True
        self.landing = edge + width + 1
        self.x += width

    def snag(self, width=1, height=2, coins=2):
        """A block of snag goo: touched, it holds the hacker until it slides down to the ground,
        so the jump must clear it."""
        self.make_room(self.takeoff_for(0, height))
        left = self.x
        self.m.rect("takilma", left, self.top, width, height, name=self.name("snag "), layer="hazards")
        self.run()
        takeoff = self.takeoff_for(left, height)
        self.jump_at(takeoff)
        if coins:
            self.coins_arc(takeoff, coins, spread=(0.35, 0.65))
        self.ground(width)

    def tunnel(self, kind, length=14, props=None):
        """A low tunnel (too low to jump in) with an enemy walking in it: the hacker waits at
        its mouth and shocks the enemy as it comes. The shock costs 15 gold, which the coins
        before must have paid for."""
        self.make_room(0)
        stand = self.x
        mouth = stand + 2
        name = self.name(kind)
        self.m.rect("yer", mouth, self.top + 3.6, length, 1.4, name=self.name("tunnel roof "), layer="ground")
        self.m.rect("don", mouth + 2, self.top, 0.5, 3.5, name=f"{name} turn left", layer="markers")
        self.m.rect("don", mouth + length - 0.5, self.top, 0.5, 3.5, name=f"{name} turn right", layer="markers")
        self.m.point(kind, mouth + length / 2, self.top, name=name, props=props, layer="enemies")
        self.enemies += 1
        self.comment(f"{name}: no room to jump in the tunnel; shock it as it comes")
        self.stop_at(stand - 0.2)
        self.step(f"when {name}.x - x >= 9.5")
        self.step(f"when {name}.x - x <= 9: tap shock")
        self.step(f"when kills >= {self.enemies}: press right")
        self.running = True
        self.landing = stand
        self.ground(2 + length + 2)

    def soldier_arena(self):
        """The soldier's arena, laid out for its fight (the common boss arena's route is the
        goblin's): its stop line is x 243.5501, so the arena stands there whatever came before;
        the cursor must be left of x 216. Hidden spikes shut the way back once
        the hacker enters. The soldier shoots once at the start of the fight and once after
        its fourth blink; the hacker jumps the bullets. It chases at 4.5 u/s; the hacker waits,
        jumps up as it comes, lands on its head and runs past it while it blinks. Six stomps:
        five of 0.2 leave a sliver of health in float."""
        if self.x > 216:
            raise ValueError(f"level {self.level}: the soldier's arena needs the cursor left of x 216, not {self.x:.1f}")
        stop, barrier_tag = BOSSES["soldier"]
        self.ground(219 - self.x)
        barrier = self.m.rect(barrier_tag, 219, self.top, 1, 4, name="barrier", layer="arena")
        boss = self.m.point("soldier", round(stop + 8.5), self.top, name="soldier", layer="arena")
        self.m.rect("arena", 226, self.top, 1, 4, name="arena", props={"boss": boss, "barrier": barrier}, layer="arena")
        self.ground(300 - self.x)
        self.arena_wall(276)
        self.m.point("goal", 266, self.top, layer="flow")
        self.comment("the soldier walks in; continue starts the fight")
        self.run()
        self.step("when button continue: release right")
        self.step("after 0.5: tap continue")
        self.running = False
        self.comment("the first shot comes at once: jump it")
        self.step("when landed and mermi.x - x <= 6.7: tap jump")
        ways = ["right", "left", "right", "right", "left", "-"]
        came_from = "right"
        for i, way in enumerate(ways):
            self.comment(f"stomp {i + 1}: jump as it comes, land on its head")
            ahead = "soldier.x - x" if came_from == "right" else "x - soldier.x"
            self.step(f"when landed and {ahead} <= 3.4: tap jump")
            if way == "-":
                break
            clear = 9 if i == 3 else 6
            away = "x - soldier.x" if way == "right" else "soldier.x - x"
            self.comment("past it while it blinks" + (", further: its blink ends in a shot" if i == 3 else ""))
            self.step(f"after 0.85: press {way}")
            self.step(f"when {away} >= {clear}: release {way}")
            if i == 3:
                behind = "x - mermi.x" if way == "right" else "mermi.x - x"
                self.step(f"when landed and {behind} <= 6.7: tap jump")
            came_from = "left" if way == "right" else "right"
        self.step("when completed")
        self.step("when button next: end")



def level11():
    """Autumn comes: the falling leaves and the autumn look, with walkers the hacker knows."""
    c = Autumn(11, 400)
    c.text("AUTUMN")
    c.ground(14)
    c.tree(5)
    c.coins_line(7, 13)
    c.block("kutuk", 3, 1)
    c.ground(10)
    c.decoration(c.x - 5)
    c.walker("toprakadam", zone=12)
    c.ground(6)
    c.tree(c.x - 2)
    c.gap(5)
    c.ground(10)
    c.coins_line(c.x - 8, c.x - 2)
    c.rise(2)
    c.ground(14)
    c.tree(c.x - 10)
    c.drop(2)
    c.ground(6)
    c.walker("kupadam", zone=12)
    c.block("tas", 2, 2)
    c.ground(8)
    c.decoration(c.x - 4)
    c.gap(6)
    c.ground(8)
    c.walker("yesilcanavar", zone=10)
    c.ground(4)
    c.sleeper("etyiyen")
    c.block("kutuk", 3, 1)
    c.ground(8)
    c.tree(c.x - 4)
    c.gap(4)
    c.ground(12)
    c.ledge_here(5, coins=3)
    c.rise(1.5)
    c.ground(6)
    c.rise(1.5)
    c.ground(10)
    c.tree(c.x - 5)
    c.drop(3)
    c.ground(8)
    c.walker("uzayli", zone=14)
    c.ground(4)
    c.gap(5)
    c.ground(8)
    c.tree(c.x - 4)
    c.walker("kupadam", zone=13)
    c.ground(4)
    c.block("kutuk", 3, 1)
    c.ground(6)
    c.block("tas", 2, 1)
    c.ground(10)
    c.decoration(c.x - 5)
    c.coins_line(c.x - 8, c.x - 2)
    c.gap(4)
    c.ground(3)
    c.gap(4)
    c.ground(10)
    c.walker("toprakadam", zone=14)
    c.coins_line(c.x - 12, c.x - 2)
    c.ground(6)
    c.tree(c.x - 3)
    c.block("kutuk", 3, 1)
    c.ground(8)
    c.gap(5)
    c.ground(8)
    c.walker("yesilcanavar", zone=13)
    c.ground(6)
    c.decoration(c.x - 3)
    c.goal()
    return c


def level12():
    """Longer chains: islands to hop, moving platforms one after another; saws, first on their
    own, then over the water."""
    c = Autumn(12, 420)
    c.text("SAWS!")
    c.ground(14)
    c.tree(5)
    c.coins_line(7, 13)
    c.gap(4)
    c.ground(3)
    c.gap(4)
    c.ground(3)
    c.gap(5)
    c.ground(6)
    c.decoration(c.x - 4)
    c.saw_show()
    c.ground(4)
    c.saw(span=3)
    c.ground(6)
    c.walker("robo", zone=13)
    c.ground(4)
    c.platform_chain([12, 12])
    c.ground(8)
    c.tree(c.x - 4)
    c.saw_gate()
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.rise(2)
    c.ground(4)
    c.gap(4)
    c.ground(3)
    c.gap(5)
    c.ground(3)
    c.drop(2)
    c.ground(8)
    c.walker("uzayli", zone=14)
    c.ground(4)
    c.saw_gap(6)
    c.ground(8)
    c.decoration(c.x - 3)
    c.platform_chain([12, 14, 12])
    c.ground(8)
    c.saw(span=4)
    c.ground(6)
    c.walker("kupadam", zone=12)
    c.ground(4)
    c.saw_gap(6)
    c.ground(6)
    c.saw_gate()
    c.ground(6)
    c.tree(c.x - 3)
    c.coins_line(c.x - 6, c.x)
    c.goal()
    return c


def level13():
    """A police chase with jump markers, a log the chaser breaks and a stop marker."""
    c = Autumn(13, 420)
    c.text("RUN!")
    c.ground(16)
    c.tree(5)
    c.coins_line(7, 14)
    c.walker("kupadam", zone=12)
    c.ground(6)
    c.gap(4)
    c.ground(10)
    c.decoration(c.x - 4)
    c.walker("toprakadam", zone=12)
    c.ground(6)
    c.block("tas", 2, 2)
    c.ground(14)
    c.tree(c.x - 4)
    c.coins_line(c.x - 6, c.x)
    c.police_chase(behind=8, pieces=[
        lambda: c.ground(10),
        lambda: c.block("tas", 2, 2),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 2, 1.5, coins=0),
        lambda: c.ground(8),
        lambda: c.gap(5),
        lambda: c.ground(8),
        lambda: c.spikes(2),
        lambda: c.ground(8),
        lambda: c.rise(2),
        lambda: c.ground(10),
        lambda: c.drop(2),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 3, 2, coins=0),
        lambda: c.ground(8),
        lambda: c.gap(4),
        lambda: c.ground(6),
        lambda: c.block("kutuk", 3, 1),
        lambda: c.ground(8),
        lambda: c.spikes(3),
        lambda: c.ground(8),
        lambda: c.gap(5),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 2, 1.5, coins=0),
        lambda: c.ground(8),
        lambda: c.block("tas", 2, 2),
        lambda: c.ground(8),
        lambda: c.spikes(2),
        lambda: c.ground(10),
    ])
    c.ground(8)
    c.tree(c.x - 4)
    c.coins_line(c.x - 6, c.x)
    c.walker("yesilcanavar", zone=12)
    c.ground(6)
    c.block("kutuk", 3, 1)
    c.ground(8)
    c.walker("robo", zone=13)
    c.ground(6)
    c.gap(5)
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.ground(6)
    c.gap(5)
    c.ground(8)
    c.decoration(c.x - 3)
    c.goal()
    return c


def level14():
    """Spike launchers: first over the ground, then over moving platforms; robots between."""
    c = Autumn(14, 420)
    c.text("LOOK UP")
    c.ground(14)
    c.tree(5)
    c.coins_line(7, 13)
    c.launchers(count=1, wait=5)
    c.ground(6)
    c.walker("robo", zone=13)
    c.ground(6)
    c.launchers(count=2, spacing=4, wait=4)
    c.ground(6)
    c.decoration(c.x - 3)
    c.gap(5)
    c.ground(8)
    c.launcher_crossing(14)
    c.ground(8)
    c.walker("robo", zone=13, props={"yon": -1})
    c.ground(6)
    c.tree(c.x - 3)
    c.launchers(count=3, spacing=3, wait=4)
    c.ground(6)
    c.gap(4)
    c.ground(3)
    c.gap(5)
    c.ground(8)
    c.launcher_crossing(14)
    c.ground(6)
    c.walker("robo", zone=14)
    c.ground(6)
    c.block("tas", 2, 2)
    c.ground(6)
    c.launchers(count=2, spacing=5, wait=4)
    c.ground(6)
    c.tree(c.x - 3)
    c.gap(5)
    c.ground(6)
    c.walker("robo", zone=13, props={"yon": -1})
    c.ground(6)
    c.launchers(count=3, spacing=4, wait=4)
    c.ground(6)
    c.block("tas", 2, 2)
    c.ground(6)
    c.launchers(count=2, spacing=3, wait=4)
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.decoration(c.x - 3)
    c.goal()
    return c


def level15():
    """Mixed enemies in tight spaces between water: short patrols on islands, and low tunnels
    where only the shock helps."""
    c = Autumn(15, 420)
    c.text("TIGHT SPOTS")
    c.ground(16)
    c.tree(4)
    c.coins_line(3, 15, spacing=1)
    c.gap(4)
    c.ground(8)
    c.coins_line(c.x - 7, c.x - 1, spacing=1)
    c.walker_close("kupadam", zone=8)
    c.gap(5)
    c.ground(6)
    c.coins_line(c.x - 5, c.x - 1, spacing=1)
    c.tunnel("toprakadam")
    c.ground(4)
    c.gap(4)
    c.ground(4)
    c.walker_close("yesilcanavar", zone=8)
    c.gap(5)
    c.ground(6)
    c.coins_line(c.x - 5, c.x, spacing=1)
    c.sleeper("etyiyen")
    c.gap(4)
    c.ground(6)
    c.coins_line(c.x - 5, c.x, spacing=1)
    c.walker_close("uzayli", zone=9)
    c.gap(4)
    c.ground(3)
    c.gap(5)
    c.ground(8)
    c.coins_line(c.x - 7, c.x, spacing=1)
    c.tunnel("robo", length=15)
    c.ground(4)
    c.gap(5)
    c.ground(6)
    c.walker_close("toprakadam", zone=8)
    c.gap(4)
    c.ground(6)
    c.decoration(c.x - 3)
    c.sleeper("etyiyen")
    c.gap(5)
    c.ground(8)
    c.walker_close("kupadam", zone=9)
    c.gap(4)
    c.ground(6)
    c.coins_line(c.x - 5, c.x, spacing=1)
    c.walker_close("yesilcanavar", zone=9)
    c.ground(6)
    c.tree(c.x - 3)
    c.goal()
    return c


def level16():
    """Lifts and saws together: lifts up to high ground where saws wait, saws beside the way
    down, a platform between."""
    c = Autumn(16, 420)
    c.text("UP AND OVER")
    c.ground(14)
    c.tree(5)
    c.coins_line(7, 13)
    c.lift_wall(4.5, 14)
    c.ground(8)
    c.saw_gate()
    c.ground(6)
    c.walker("robo", zone=13)
    c.ground(4)
    c.lift_up(4.5)
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.saw_gate(high=6)
    c.ground(4)
    c.drop(4.5)
    c.ground(6)
    c.saw(span=3)
    c.ground(4)
    c.decoration(c.x - 3)
    c.gap(5)
    c.ground(6)
    c.walker("uzayli", zone=14)
    c.ground(4)
    c.lift_up(4.5)
    c.ground(4)
    c.coins_line(c.x - 3, c.x)
    c.saw(span=3)
    c.ground(4)
    c.saw_gate(high=5.5)
    c.ground(4)
    c.drop(4.5)
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.saw_gap(6)
    c.ground(6)
    c.platform_gap(12)
    c.ground(6)
    c.saw_gate()
    c.ground(4)
    c.lift_up(4.5)
    c.ground(4)
    c.coins_line(c.x - 3, c.x)
    c.walker("kupadam", zone=12)
    c.ground(2)
    c.saw_gate(high=6)
    c.ground(4)
    c.drop(4.5)
    c.ground(6)
    c.saw(span=4)
    c.ground(6)
    c.tree(c.x - 3)
    c.goal()
    return c


def level17():
    """A long police chase through snag goo and spikes."""
    c = Autumn(17, 460)
    c.text("THEY ARE BACK")
    c.ground(16)
    c.tree(5)
    c.coins_line(7, 14)
    c.walker("robo", zone=13)
    c.ground(6)
    c.snag(1, 2)
    c.ground(8)
    c.decoration(c.x - 4)
    c.ground(6)
    c.police_chase(behind=7, pieces=[
        lambda: c.ground(10),
        lambda: c.snag(1, 2),
        lambda: c.ground(8),
        lambda: c.spikes(2),
        lambda: c.ground(8),
        lambda: c.mud_gap(2, 4),
        lambda: c.ground(8),
        lambda: c.block("tas", 2, 2),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 2, 1.5, coins=0),
        lambda: c.ground(8),
        lambda: c.snag_step(4, 2),
        lambda: c.ground(10),
        lambda: c.drop(2),
        lambda: c.ground(8),
        lambda: c.spikes(3),
        lambda: c.ground(8),
        lambda: c.snag(2, 2),
        lambda: c.ground(8),
        lambda: c.gap(5),
        lambda: c.ground(8),
        lambda: c.mud_gap(2, 3),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 3, 2, coins=0),
        lambda: c.ground(8),
        lambda: c.spikes(2),
        lambda: c.ground(6),
        lambda: c.snag(1, 2.5),
        lambda: c.ground(8),
        lambda: c.gap(4),
        lambda: c.ground(8),
        lambda: c.rise(2),
        lambda: c.ground(8),
        lambda: c.snag(1, 2),
        lambda: c.ground(8),
        lambda: c.drop(2),
        lambda: c.ground(8),
        lambda: c.mud_gap(2, 4),
        lambda: c.ground(8),
        lambda: c.spikes(3),
        lambda: c.ground(8),
        lambda: c.block("zipla_polis", 2, 1.5, coins=0),
        lambda: c.ground(8),
        lambda: c.snag(2, 2),
        lambda: c.ground(10),
    ])
    c.ground(8)
    c.tree(c.x - 4)
    c.walker("uzayli", zone=14)
    c.ground(6)
    c.coins_line(c.x - 5, c.x)
    c.gap(4)
    c.ground(8)
    c.walker("kupadam", zone=12)
    c.ground(6)
    c.snag(1, 2)
    c.ground(8)
    c.walker("robo", zone=13)
    c.ground(6)
    c.decoration(c.x - 3)
    c.goal()
    return c


def level18():
    """Every autumn hazard in turn: saws, launchers, platforms, lifts, goo, gusts, spikes."""
    c = Autumn(18, 460)
    c.text("ALL OF IT")
    c.ground(14)
    c.tree(5)
    c.coins_line(7, 13)
    c.saw_gate()
    c.ground(4)
    c.spikes(2)
    c.ground(6)
    c.walker("kupadam", zone=12)
    c.ground(4)
    c.launchers(count=2, spacing=4, wait=4)
    c.ground(4)
    c.mud_gap(2, 4)
    c.ground(6)
    c.platform_gap(12)
    c.ground(6)
    c.saw(span=3)
    c.ground(4)
    c.walker("robo", zone=13)
    c.ground(4)
    c.lift_wall(4.5, 12)
    c.ground(4)
    c.gust_hop(4, 3, 4)
    c.ground(6)
    c.decoration(c.x - 3)
    c.saw_gap(6)
    c.ground(6)
    c.walker("uzayli", zone=14)
    c.ground(4)
    c.launcher_crossing(14)
    c.ground(6)
    c.snag_step(4, 2)
    c.ground(8)
    c.drop(2)
    c.ground(6)
    c.walker("toprakadam", zone=12)
    c.ground(4)
    c.snag(1, 2)
    c.ground(6)
    c.spikes(3)
    c.ground(6)
    c.sleeper("etyiyen", can=2)
    c.ground(4)
    c.saw_gate()
    c.ground(6)
    c.tree(c.x - 3)
    c.goal()
    return c


def level19():
    """A hard gauntlet, then a breather with coins to the goal."""
    c = Autumn(19, 460)
    c.text("HOLD ON")
    c.ground(12)
    c.tree(4)
    c.saw_gap(6)
    c.ground(4)
    c.walker_close("uzayli", zone=12)
    c.saw_gate(wait=3)
    c.ground(3)
    c.gap(5)
    c.ground(3)
    c.launchers(count=3, spacing=3, wait=4)
    c.ground(3)
    c.mud_gap(2, 4)
    c.ground(4)
    c.walker_close("robo", zone=12)
    c.platform_chain([12, 12])
    c.ground(4)
    c.saw(span=4)
    c.ground(3)
    c.spikes(3)
    c.ground(4)
    c.walker_close("kupadam", zone=10)
    c.gap(5)
    c.ground(3)
    c.gap(5)
    c.ground(4)
    c.launcher_crossing(14)
    c.ground(4)
    c.saw_gap(6)
    c.ground(4)
    c.walker_close("toprakadam", zone=10)
    c.snag(1, 2.5)
    c.ground(4)
    c.lift_wall(4.5, 10)
    c.ground(4)
    c.saw_gate(wait=3)
    c.ground(4)
    c.walker_close("yesilcanavar", zone=10)
    c.ground(4)
    c.comment("the breather")
    c.text("BREATHE", x=c.x)
    c.ground(10)
    c.tree(c.x - 6)
    c.coins_line(c.x - 9, c.x)
    c.ground(12)
    c.decoration(c.x - 8)
    c.tree(c.x - 3)
    c.coins_line(c.x - 11, c.x)
    c.tree(c.x - 6)
    c.goal()
    return c


def level20():
    """The soldier's arena after a run-up."""
    c = Autumn(20, 300)
    c.text("THE SOLDIER")
    c.ground(16)
    c.tree(5)
    c.coins_line(7, 14)
    c.walker("kupadam", zone=12)
    c.ground(6)
    c.gap(5)
    c.ground(8)
    c.saw_gate()
    c.ground(6)
    c.decoration(c.x - 4)
    c.launchers(count=2, spacing=4, wait=4)
    c.ground(6)
    c.walker("robo", zone=13)
    c.ground(6)
    c.platform_gap(12)
    c.ground(8)
    c.tree(c.x - 4)
    c.spikes(2)
    c.ground(8)
    c.walker("uzayli", zone=14)
    c.ground(6)
    c.gap(4)
    c.ground(8)
    c.coins_line(c.x - 6, c.x)
    c.soldier_arena()
    c.tree(262)
    c.decoration(270)
    return c


LEVELS = {11: level11, 12: level12, 13: level13, 14: level14, 15: level15, 16: level16, 17: level17, 18: level18,
          19: level19, 20: level20}



def main(args):
    wanted = [int(a) for a in args] or sorted(LEVELS)
    os.makedirs(os.path.join(ROOT, "assets", "routes"), exist_ok=True)
    for n in wanted:
        c = LEVELS[n]()
        c.finish(os.path.join(ROOT, "assets", "levels", f"{n:02d}.tmj"), os.path.join(ROOT, "assets", "routes", f"{n:02d}.route"))
        print(f"level {n}: {c.x:.0f} units, {c.enemies} enemies, {c.coins} coins")


if __name__ == "__main__":
    main(sys.argv[1:])
