#!/usr/bin/env python3
"""Lays out the winter levels 21 to 30 and their route scripts.

    tools/levels/winter.py            # writes assets/levels/21.tmj ... 30.tmj and assets/routes/21.route ...
    tools/levels/winter.py 23 24      # just these

The level files are what the game reads and what Tiled edits; this script wrote their first
layout together with the route that plays each one. After editing a level in Tiled, change it
here too (or stop regenerating it), and record its playthrough again
(tools/record_playthroughs.sh NN).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from winter_course import G, Course  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def level21():
    """Winter comes: snow, the winter backdrop, every walker once, gaps and stones."""
    c = Course(21, 420)
    c.ground(-20, 31)
    c.hacker(4)
    c.tree(-2)
    c.coin_row(8, 16)
    c.hop(20, 21.5, 1)
    c.decoration(26)
    c.gap(31, 35)
    c.ground(35, 80)
    c.ambush("toprakadam", 48)
    c.coin_row(62, 70)
    c.tree(66)
    # Up onto a snowy shelf and down again.
    c.ground(80, 96, top=G + 2.5)
    c.jump(77.1, "up onto the shelf")
    c.coin_row(83, 93, G + 4)
    c.ground(96, 103)
    c.gap(103, 107)
    c.ground(107, 150)
    c.ambush("yesilcanavar", 120)
    c.hop(139, 140.5, 1.5)
    c.ground(150, 175)
    c.stomp_standing(163)
    c.decoration(170)
    c.gap(175, 180)
    c.ground(180, 232)
    c.ambush("kupadam", 196)
    c.coin_row(214, 224)
    c.tree(220)
    c.gap(232, 236.5)
    c.ground(236.5, 290)
    c.ambush("robo", 250)
    c.hop(274, 275.5, 2)
    c.gap(290, 294)
    c.ground(294, 376)
    c.ambush("uzayli", 306)
    c.coin_row(322, 330)
    c.hop(334, 335.5, 1.5)
    c.ambush("toprakadam", 352)
    c.tree(371)
    c.gap(376, 380)
    c.ground(380, 420)
    c.coin_row(384, 396)
    c.decoration(400)
    c.goal(408)
    return c


def level22():
    """Snowballs: one rolls in a ditch under a bridge, where it cannot reach the hacker, then
    they roll across the way and must be jumped as they come."""
    c = Course(22, 430)
    c.ground(-20, 30)
    c.hacker(4)
    c.tree(-3)
    c.coin_row(8, 24)
    # The ditch: a snowball rolls to and fro under the bridge.
    c.ground(30, 46, top=G - 3.5, name="ditch")
    c.block("yer", 30, G - 0.8, 46, G, "bridge")
    c.snowball(31.5, 44.5, base=G - 3.5)
    c.coin_row(32, 44)
    c.ground(46, 100)
    c.decoration(50)
    c.snowball_crossing_arc(60, 72)
    c.coin_row(76, 86)
    c.gap(100, 104)
    c.ground(104, 170)
    c.snowball_crossing_arc(112, 128)
    c.ambush("toprakadam", 145)
    c.gap(170, 174.5)
    c.ground(174.5, 250)
    c.tree(178)
    c.snowball_crossing_arc(184, 194)
    c.hop(200, 201.5, 1.2)
    c.snowball_crossing_arc(210, 224)
    c.ambush("kupadam", 234)
    c.gap(250, 254)
    # A shelf with a snowball of its own.
    c.ground(254, 262)
    c.ground(262, 300, top=G + 2, name="shelf")
    c.jump(259.2, "up onto the shelf")
    c.snowball_crossing_arc(272, 286, base=G + 2)
    c.ground(300, 372)
    c.coin_row(302, 310)
    c.ambush("yesilcanavar", 318)
    c.snowball_crossing_arc(338, 352)
    c.spike_bed(358, 361)
    c.gap(372, 376)
    c.ground(376, 430)
    c.stomp_standing(388)
    c.coin_row(394, 404)
    c.tree(410)
    c.goal(418)
    return c


def level23():
    """Icy water: gaps, stone pillars to hop along, and platforms that carry the hacker over
    the widest stretches."""
    c = Course(23, 425)
    c.ground(-20, 30)
    c.hacker(4)
    c.tree(-4)
    c.coin_row(8, 24)
    c.gap(30, 34.5)
    c.ground(34.5, 60)
    c.decoration(40)
    c.coin_row(44, 54)
    c.ride(60, 76)
    c.ground(76, 100)
    c.tree(84)
    f = c.stepping_stones(100, [107.2, 115.0, 122.8])
    c.ground(f, 160)
    c.ambush("kupadam", 142)
    c.gap(160, 165)
    c.ground(165, 200)
    c.hop(176, 177.5, 1.5)
    c.coin_row(182, 192)
    c.ride(200, 220, drop=1.0)
    c.ground(220, 250)
    c.ambush("robo", 230)
    c.gap(250, 254.5)
    c.ground(254.5, 280)
    c.stomp_standing(268)
    c.ride(280, 300)
    c.ground(300, 318)
    c.snowball_crossing_arc(303, 313)
    f = c.stepping_stones(318, [325.2, 333.0])
    c.ground(f, 380)
    c.tree(344)
    c.ambush("uzayli", 352)
    c.gap(380, 385)
    c.ground(385, 425)
    c.coin_row(388, 400)
    c.decoration(404)
    c.goal(412)
    return c


def level24():
    """The winter police chase: once called, the chaser runs a little faster than the hacker,
    so the hacker must not stop until the chaser's stop marker; it jumps at its markers and at
    spikes, and breaks the logs in its way."""
    c = Course(24, 490)
    c.ground(-20, 60)
    c.hacker(4)
    c.tree(-3)
    c.coin_row(8, 24)
    c.ambush("toprakadam", 40)
    c.gap(60, 64)
    c.ground(64, 134)
    c.hop(72, 73.5, 1.2)
    c.snowball_crossing_arc(84, 96)
    c.ambush("kupadam", 112)
    c.gap(134, 138)
    c.ground(138, o := 194)
    c.stomp_standing(150)
    c.coin_row(160, 176)
    c.decoration(178)
    # The chase, from the caller at o + 122.
    o -= 134
    c.chase_start(o + 122)
    c.coin_row(o + 124, o + 130)
    c.chase_gap(o + 134, o + 138.5)
    c.ground(o + 138.5, o + 195)
    c.chase_spikes(o + 150, o + 153)
    c.chase_log(o + 164, o + 165)
    c.chase_hop(o + 178, o + 179.5, 1.5)
    c.chase_gap(o + 195, o + 200)
    c.ground(o + 200, o + 256)
    c.chase_spikes(o + 212, o + 215)
    c.coin_row(o + 219, o + 225)
    c.chase_log(o + 230, o + 231)
    c.chase_hop(o + 243, o + 244.5, 2)
    c.chase_gap(o + 256, o + 260)
    c.ground(o + 260, o + 300)
    c.chase_hop(o + 270, o + 271.5, 1.2)
    c.chase_spikes(o + 284, o + 287.5)
    c.chase_gap(o + 300, o + 304.5)
    c.ground(o + 304.5, 490)
    c.chase_log(o + 316, o + 317)
    c.coin_row(o + 322, o + 330)
    c.chase_end(o + 336)
    # A breather.
    c.tree(o + 346)
    c.ambush("yesilcanavar", o + 362)
    c.coin_row(o + 376, o + 386)
    c.decoration(o + 390)
    c.goal(o + 402)
    return c


def level25():
    """Spike launchers: the first drops its spikes on a roof over the way, where they cannot
    reach the hacker; the rest drop them on the way, between snowballs."""
    c = Course(25, 440)
    c.ground(-20, 52)
    c.hacker(4)
    c.tree(-3)
    c.coin_row(8, 24)
    c.launcher(40, G + 8.5)
    c.block("yer", 37.5, G + 4.5, 42.5, G + 5.2, "roof")
    c.coin_row(36, 44)
    c.gap(52, 56)
    c.ground(56, 150)
    c.launcher_pass(70)
    c.snowball_crossing_arc(82, 94)
    c.launcher_pass(110)
    c.launcher(117, G + 8.5)
    c.coin_row(106, 120)
    c.ambush("kupadam", 138)
    c.gap(150, 154.5)
    c.ground(154.5, 280)
    c.snowball_crossing_arc(162, 176)
    c.launcher_pass(190)
    c.hop(200, 201.5, 1.5)
    c.ambush("robo", 216)
    c.launcher_pass(240)
    c.launcher(247, G + 8.5)
    c.coin_row(236, 250)
    c.snowball_crossing_arc(257, 270)
    c.gap(280, 284)
    c.ground(284, 390)
    c.tree(288)
    c.stomp_standing(300)
    c.launcher_pass(320)
    c.snowball_crossing_arc(334, 348)
    c.ambush("yesilcanavar", 362)
    c.gap(390, 394.5)
    c.ground(394.5, 440)
    c.coin_row(398, 410)
    c.decoration(414)
    c.goal(425)
    return c


def level26():
    """All six enemies, first one by one, then on shelves and two to a stretch."""
    c = Course(26, 470)
    c.ground(-20, 62)
    c.hacker(4)
    c.tree(-3)
    c.coin_row(8, 16)
    c.ambush("robo", 26)
    c.ambush("kupadam", 44)
    c.gap(62, 66)
    c.ground(66, 128)
    c.ambush("toprakadam", 76)
    c.ambush("yesilcanavar", 94)
    c.stomp_standing(114)
    c.gap(128, 132.5)
    c.ground(132.5, 170)
    c.ambush("uzayli", 143)
    # Up on a shelf: a walker up there and another below it.
    c.ground(170, 214, top=G + 2.5, name="shelf")
    c.jump(167.1, "up onto the shelf")
    c.ambush("toprakadam", 184, base=G + 2.5)
    c.coin_row(200, 210, G + 4)
    c.ground(214, 270)
    c.ambush("kupadam", 224)
    c.hop(244, 245.5, 1.5)
    c.stomp_standing(258)
    c.gap(270, 275)
    c.ground(275, 340)
    c.tree(278)
    c.ambush("robo", 290)
    c.ambush("uzayli", 306)
    c.gap(340, 344)
    c.ground(344, 400)
    c.ambush("yesilcanavar", 356)
    c.ambush("kupadam", 374)
    c.spike_bed(392, 395)
    c.ground(400, 470)
    c.stomp_standing(406)
    c.ambush("toprakadam", 420)
    c.coin_row(436, 444)
    c.decoration(446)
    c.goal(456)
    return c


def level27():
    """Lifts over spikes: the lifts rise out of spiked pits to ledges too high to jump to."""
    c = Course(27, 460)
    c.ground(-20, 44)
    c.hacker(4)
    c.tree(-3)
    c.coin_row(8, 24)
    c.hop(30, 31.5, 1.2)
    # The first lift rises out of a pit without spikes.
    f = c.lift_up(44, G + 5, spikes=False)
    c.ground(f, 72, top=G + 5, name="ledge")
    c.coin_row(f + 2, 66, G + 6.5)
    c.gap(72, 76.5, base=G + 5)
    c.ground(76.5, 92, top=G + 5, name="ledge")
    c.ground(92, 122)
    c.ambush("toprakadam", 104)
    f = c.lift_up(122, G + 5)
    c.ground(f, 164, top=G + 5, name="ledge")
    c.ambush("yesilcanavar", 142, base=G + 5)
    c.ground(164, 196)
    c.spike_bed(174, 177.5)
    f = c.lift_up(196, G + 5.5)
    c.ground(f, 226, top=G + 5.5, name="ledge")
    c.coin_row(f + 2, 220, G + 7)
    c.ground(226, 290)
    c.tree(242)
    c.ambush("robo", 262)
    f = c.lift_up(290, G + 4.5)
    c.ground(f, 316, top=G + 4.5, name="ledge")
    c.gap(316, 320, base=G + 4.5)
    c.ground(320, 334, top=G + 4.5, name="ledge")
    c.ground(334, 372)
    c.ambush("kupadam", 350)
    f = c.lift_up(372, G + 5)
    c.ground(f, 400, top=G + 5, name="ledge")
    c.spike_bed(388, 391, base=G + 5)
    c.ground(400, 460)
    c.stomp_standing(414)
    c.coin_row(424, 436)
    c.decoration(440)
    c.goal(450)
    return c

LEVELS = {21: level21, 22: level22, 23: level23, 24: level24, 25: level25, 26: level26, 27: level27}


def write(index):
    tmj, route = LEVELS[index]().finish()
    with open(os.path.join(ROOT, "assets", "levels", f"{index}.tmj"), "w") as f:
        f.write(tmj)
    with open(os.path.join(ROOT, "assets", "routes", f"{index}.route"), "w") as f:
        f.write(route)


if __name__ == "__main__":
    for n in [int(a) for a in sys.argv[1:]] or sorted(LEVELS):
        write(n)
