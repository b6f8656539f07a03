"""Shared drawing of people on the two-bone rig: legs, arms, a torso; heads are each person's own."""
from pixel import Canvas
from rig import ik


def leg(c, hip, foot, pants, shoe, sole, thigh=7.5, shin=7.5, width=2.3):
    knee = ik(hip, foot, thigh, shin, +1)
    c.capsule(hip[0], hip[1], knee[0], knee[1], width, pants)
    c.capsule(knee[0], knee[1], foot[0], foot[1] - 1, width - 0.2, pants)
    fx, fy = foot
    c.rect(fx - 2, fy - 2, fx + 3, fy, shoe)
    if sole:
        c.hline(fx - 2, fx + 3, fy, sole)


def arm(c, shoulder, hand, sleeve, skin, upper=5.5, lower=5.5, bend=-1, width=2.0, fist=1.6):
    elbow = ik(shoulder, hand, upper, lower, bend)
    c.capsule(shoulder[0], shoulder[1], elbow[0], elbow[1], width, sleeve)
    c.capsule(elbow[0], elbow[1], hand[0], hand[1], width - 0.2, sleeve)
    if skin:
        c.disc(hand[0], hand[1], fist, skin)


def person(size, hip, feet, hands, style, head, extra=None):
    """style: dict of colours: pants, pants_back, shoe, shoe_back, sole, sleeve, sleeve_back, skin,
    skin_back, torso(c, hip, shoulder). head(c, x, y) draws the head centred at (x, y)."""
    c = Canvas(*size)
    hip = (round(hip[0]), round(hip[1]))
    hx, hy = hip
    shoulder = (hx + style.get("lean", 0), hy - style.get("torso_length", 10))
    back_sh = (shoulder[0] - 2, shoulder[1] + 1)
    front_sh = (shoulder[0] + 2, shoulder[1] + 1)
    legs = dict(thigh=style.get("thigh", 7.5), shin=style.get("shin", 7.5), width=style.get("leg_width", 2.3))
    arms = dict(upper=style.get("upper", 5.5), lower=style.get("lower", 5.5), width=style.get("arm_width", 2.0),
                fist=style.get("fist", 1.6))
    arm(c, back_sh, hands[0], style["sleeve_back"], style["skin_back"], **arms)
    leg(c, (hx - 1, hy), feet[0], style["pants_back"], style["shoe_back"], style.get("sole_back"), **legs)
    style["torso"](c, hip, shoulder)
    leg(c, (hx + 1, hy), feet[1], style["pants"], style["shoe"], style.get("sole"), **legs)
    head(c, shoulder[0] + 1, shoulder[1] - style.get("neck", 7))
    arm(c, front_sh, hands[1], style["sleeve"], style["skin"], **arms)
    if extra:
        extra(c)
    c.outline("k")
    return c
