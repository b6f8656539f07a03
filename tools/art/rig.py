"""A small two-bone rig for the people of the game: legs and arms bend at knees and elbows."""
import math


def ik(root, end, l1, l2, bend):
    """The middle joint between root and end for bone lengths l1, l2; bend +1 puts it towards +x."""
    (rx, ry), (ex, ey) = root, end
    dx, dy = ex - rx, ey - ry
    d = math.hypot(dx, dy)
    d = max(0.001, min(d, l1 + l2 - 0.01))
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = dx / d, dy / d
    px, py = rx + a * ux, ry + a * uy
    # Two candidates on either side of the line; take the one on the bend side.
    c1 = (px - h * uy, py + h * ux)
    c2 = (px + h * uy, py - h * ux)
    return c1 if (c1[0] - c2[0]) * bend >= 0 else c2


def walk_cycle(frames, stride, lift, phase_shift=0.0):
    """Foot offsets (x from the hip, height above ground) for a leg over a walk cycle."""
    out = []
    for i in range(frames):
        p = (2 * math.pi * i / frames + phase_shift) % (2 * math.pi)
        if p < math.pi:  # stance: the foot moves back on the ground
            out.append((stride * math.cos(p), 0.0))
        else:  # swing: the foot comes forward in the air
            out.append((-stride * math.cos(p), lift * math.sin(p - math.pi)))
    return out


def gait(n, stride, lift, hip, ground, hand, arm_swing):
    """A walk or run of n frames: (i, hip, feet, hands) for each. The legs step half a cycle
    apart, the body bobs a pixel between steps and the arms swing against the legs."""
    back = walk_cycle(n, stride, lift, 0)
    front = walk_cycle(n, stride, lift, math.pi)
    for i in range(n):
        p = 2 * math.pi * i / n
        bob = 0 if abs(math.sin(p)) > 0.7 else 1
        at = (hip[0], hip[1] + bob)
        feet = ((at[0] + back[i][0], ground - back[i][1]), (at[0] + front[i][0], ground - front[i][1]))
        swing = arm_swing * math.cos(p)
        hands = ((hand[0] + swing, hand[1] + bob), (hand[0] - swing, hand[1] + bob))
        yield i, at, feet, hands
