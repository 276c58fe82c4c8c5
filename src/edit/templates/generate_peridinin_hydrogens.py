#!/usr/bin/env python3
"""Hydrogens of the peridinin template, placed on its heavy atoms.

Chain, ring and allene CH on the outer bisector of the carbon's two neighbours; ring CH2 at
tetrahedral positions about the bisector; a ring CH with three heavy neighbours opposite their
mean direction; methyls and hydroxyls at tetrahedral angles with the stated anti torsions.
Prints the C++ rows (7 decimals) pasted into peridinin.cpp.
"""
import math

HEAVY = {
    1: ("C", -9.9044302, 0.2521746, 0.2194674),
    2: ("C", -8.9554284, -0.5552411, -0.2324034),
    3: ("C", -7.5434242, -0.3047396, -0.0883068),
    4: ("C", -6.5295642, -1.1876513, -0.1561258),
    5: ("C", -5.2608871, -0.4573013, 0.0541647),
    6: ("C", -4.0198958, -0.9328264, 0.0874039),
    7: ("C", -2.8207454, -0.1271767, 0.3114255),
    8: ("C", -1.6296994, -0.7362523, 0.3409255),
    9: ("C", -0.373669, -0.0554275, 0.597059),
    10: ("C", 0.8038929, -0.5992075, 0.2872998),
    11: ("C", 2.065306, 0.0699937, 0.553706),
    12: ("C", 3.2412162, -0.4501272, 0.1970709),
    13: ("C", 4.4958295, 0.2248434, 0.4672924),
    14: ("C", 5.7030905, -0.2669003, 0.1567872),
    15: ("C", 6.8940425, 0.5237752, 0.4823634),
    16: ("C", 8.1000169, 0.1994362, 0.1528047),
    17: ("C", -6.9401652, 1.0527487, 0.1638591),
    18: ("O", -7.4145387, 2.1506413, 0.2872998),
    19: ("C", 9.3259931, -0.0889755, -0.1416705),
    20: ("O", -5.5633791, 0.892939, 0.2398942),
    21: ("C", -12.1430785, -0.5182334, 1.2285071),
    22: ("C", -13.6314492, -0.2584296, 1.3375442),
    23: ("C", -14.1077272, 0.8069464, 0.3266126),
    24: ("C", -12.0082303, 0.7317449, -1.1088823),
    25: ("C", 10.1850143, -0.9405614, 0.7751756),
    26: ("C", 11.5991641, -0.3390153, 0.9032188),
    27: ("C", 12.2039977, -0.0250527, -0.4701361),
    28: ("C", 11.3307345, 0.9921388, -1.2217051),
    29: ("C", 9.9187491, 0.3976055, -1.4624554),
    30: ("C", 14.5965029, -0.0520649, -0.0004414),
    31: ("C", 15.7739342, 0.8896697, 0.1155306),
    32: ("C", -11.4623525, -0.7261817, 2.5583935),
    33: ("C", -11.6662846, 2.219265, -0.9707677),
    34: ("C", -11.4624531, 0.1951847, -2.4370103),
    35: ("C", -3.0158095, 1.3360646, 0.4931298),
    36: ("C", 5.8977875, -1.5819664, -0.5114855),
    37: ("C", 9.5606836, -0.9757685, 2.1823361),
    38: ("C", 10.2479445, -2.3733154, 0.2325245),
    39: ("C", 9.0394032, 1.4998913, -2.0940009),
    40: ("O", -11.7454721, -1.4150387, 0.1747681),
    41: ("O", -15.5006217, 0.9076011, 0.315105),
    42: ("C", -13.5329287, 0.5196203, -1.0724376),
    43: ("C", -11.3527987, -0.0429603, 0.0460041),
    44: ("O", 9.9699138, -0.73768, -2.2881098),
    45: ("O", 13.4750326, 0.6221527, -0.3139639),
    46: ("O", 14.6254642, -1.2569804, 0.1652261),
}

SP2 = {52: (1, 2, 43), 53: (2, 1, 3), 54: (4, 3, 5), 55: (6, 5, 7), 56: (8, 7, 9),
       57: (9, 8, 10), 58: (10, 9, 11), 59: (11, 10, 12), 60: (12, 11, 13), 61: (13, 12, 14),
       62: (15, 14, 16)}
SP2_LENGTH = {52: 1.098, 53: 1.100, 54: 1.089, 55: 1.099, 56: 1.099, 57: 1.098, 58: 1.099,
              59: 1.099, 60: 1.098, 61: 1.100, 62: 1.101}
CH2 = [((47, 48), 22, (21, 23), 1.111), ((50, 51), 42, (23, 24), 1.111),
       ((63, 64), 26, (25, 27), 1.111), ((66, 67), 28, (27, 29), 1.111)]
CH3N = [(49, 23, (22, 41, 42), 1.123), (65, 27, (26, 28, 45), 1.122)]
# methyl carbon, its parent, the reference atom, the anti hydrogen's torsion, hydrogens in order
# with the anti one marked by its index.
METHYLS = [(31, 30, 45, -165.8, (68, 69, 70), 2), (32, 21, 22, 170.3, (71, 72, 73), 1),
           (33, 24, 34, -167.8, (74, 75, 76), 1), (34, 24, 33, 179.4, (77, 78, 79), 0),
           (35, 7, 6, 179.3, (80, 81, 82), 0), (36, 14, 13, -178.6, (83, 84, 85), 0),
           (37, 25, 19, -175.8, (86, 87, 88), 2), (38, 25, 19, -168.9, (89, 90, 91), 2),
           (39, 29, 19, 175.9, (92, 93, 94), 2)]
METHYL_LENGTH = 1.104
HYDROXYLS = [(95, 41, 23, 49, 112.3, 176.9, 0.954), (96, 44, 29, 19, 111.5, 174.3, 0.953)]


def sub(a, b): return [a[i] - b[i] for i in range(3)]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def mul(a, s): return [v * s for v in a]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def unit(a): return mul(a, 1 / math.sqrt(dot(a, a)))


def dihedral(a, b, c, d):
    b0, b1, b2 = sub(a, b), unit(sub(c, b)), sub(d, c)
    v = sub(b0, mul(b1, dot(b0, b1)))
    w = sub(b2, mul(b1, dot(b2, b1)))
    return math.degrees(math.atan2(dot(cross(b1, v), w), dot(v, w)))


def place(a, b, c, length, angle, torsion):
    """The point d with |cd| = length, angle b-c-d and dihedral a-b-c-d (degrees)."""
    bc = unit(sub(c, b))
    n = unit(cross(sub(b, a), bc))
    m = cross(n, bc)
    t, f = math.radians(angle), math.radians(torsion)
    d = [-length * math.cos(t), length * math.sin(t) * math.cos(f), length * math.sin(t) * math.sin(f)]
    p = add(c, add(mul(bc, d[0]), add(mul(m, d[1]), mul(n, d[2]))))
    if abs((dihedral(a, b, c, p) - torsion + 180) % 360 - 180) > 1e-6:  # the other handedness
        d[2] = -d[2]
        p = add(c, add(mul(bc, d[0]), add(mul(m, d[1]), mul(n, d[2]))))
    return p


def hydrogens():
    pos = {k: v[1:] for k, v in HEAVY.items()}
    h = {}
    for k, (c, a, b) in SP2.items():
        pc = pos[c]
        u = add(unit(sub(pos[a], pc)), unit(sub(pos[b], pc)))
        h[k] = add(pc, mul(unit(mul(u, -1)), SP2_LENGTH[k]))
    for (h1, h2), c, (a, b), length in CH2:
        pc = pos[c]
        ua, ub = unit(sub(pos[a], pc)), unit(sub(pos[b], pc))
        d, n = unit(mul(add(ua, ub), -1)), unit(cross(ua, ub))
        half = math.radians(106.3 / 2)
        for k, s in ((h1, 1), (h2, -1)):
            h[k] = add(pc, mul(unit(add(mul(d, math.cos(half)), mul(n, s * math.sin(half)))), length))
    for k, c, nbrs, length in CH3N:
        pc = pos[c]
        u = [0.0, 0.0, 0.0]
        for a in nbrs:
            u = add(u, unit(sub(pos[a], pc)))
        h[k] = add(pc, mul(unit(mul(u, -1)), length))
    for m, p, r, anti, hs, which in METHYLS:
        for i, k in enumerate(hs):
            tor = anti + 120.0 * ((i - which) % 3)
            h[k] = place(pos[r], pos[p], pos[m], METHYL_LENGTH, 110.9, tor)
    for k, o, c, ref, angle, tor, length in HYDROXYLS:
        refpos = h.get(ref, pos.get(ref))
        h[k] = place(refpos, pos[c], pos[o], length, angle, tor)
    return h


def main():
    for k, xyz in sorted(hydrogens().items()):
        print(f'    {{{k}, {{"H", {xyz[0]:.7f}, {xyz[1]:.7f}, {xyz[2]:.7f}}}}},')


if __name__ == "__main__":
    main()
