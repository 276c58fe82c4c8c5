#!/usr/bin/env python3
"""Hydrogens of the two retinal templates, placed on their heavy atoms.

Chain CH (and the imine or aldehyde H) in the plane of the carbon's two neighbours, on the
outer bisector; ring CH2 tetrahedral; methyls tetrahedral, one hydrogen eclipsing the named
neighbouring bond (dihedral 0) or, on the gem-dimethyl carbon, staggered; the N-H of the Schiff
base pointing at the hydrogen-bonded perchlorate oxygen. Prints the C++ rows (7 decimals).
"""
import math
import sys

RETINAL_9CIS = {
    1: (-3.5261941, 0.1260384, -0.8711643), 2: (-4.5998742, -0.9677436, -0.623666),
    3: (-3.9883005, -2.3444762, -0.3484511), 4: (-3.1384823, -2.2735195, 0.9244754),
    5: (-2.2235918, -1.0616707, 0.9833851), 6: (-2.3597528, 0.0083451, 0.1498192),
    7: (-1.4133134, 1.140101, 0.1417553), 8: (-0.0576034, 1.0510924, 0.1706013),
    9: (0.8606759, 2.1818887, 0.1513351), 10: (2.2260054, 2.031199, 0.1455203),
    11: (2.9787131, 0.8046627, 0.1498192), 12: (4.3429767, 0.7702921, 0.1474955),
    13: (5.1712979, -0.4227705, 0.1482854), 14: (6.5334948, -0.2688962, 0.1482544),
    15: (7.5332219, -1.3191397, 0.1498192), 16: (-2.9590239, -0.0044857, -2.3115708),
    17: (-4.2380346, 1.5020394, -0.7479548), 18: (-1.1984242, -1.1620819, 2.094047),
    19: (0.2811922, 3.5805914, 0.1380621), 20: (4.4815667, -1.7712633, 0.1494576),
    21: (8.7628657, -1.0892527, 0.1508447),
}
RETINAL_PSB = {
    1: (-6.5747006, -0.1399489, 1.7415733), 2: (-7.8386598, -1.0155695, 1.5722859),
    3: (-7.5137442, -2.4676411, 1.2317158), 4: (-6.7693308, -2.5136687, -0.1009982),
    5: (-5.6516133, -1.4979149, -0.2130377), 6: (-5.5265216, -0.4488679, 0.6429784),
    7: (-4.3891347, 0.4816334, 0.5904416), 8: (-3.0836446, 0.1458435, 0.433),
    9: (-1.965774, 1.0708002, 0.3854319), 10: (-0.7042871, 0.5394639, 0.2476788),
    11: (0.5184644, 1.2775145, 0.1709531), 12: (1.8226007, 0.8644672, 0.0419944),
    13: (2.4132775, -0.4457423, -0.0691434), 14: (3.7921454, -0.4708812, -0.160662),
    15: (4.5934363, -1.620758, -0.353649), 16: (5.8966734, -1.5563977, -0.4407166),
    17: (6.7718148, -2.6745479, -0.7435468), 18: (-7.0327781, 1.3370598, 1.6716422),
    19: (-5.9412623, -0.3880419, 3.1316627), 20: (-4.7499009, -1.7578114, -1.3974637),
    21: (-2.2536287, 2.5480633, 0.4866707), 22: (1.5700066, -1.6952066, -0.0889264),
    55: (6.5446096, 1.7348721, -1.3917048), 56: (7.5936712, 2.724858, -1.7059258),
    57: (5.2535284, 2.407069, -1.0459479), 58: (6.9828243, 0.9126752, -0.1696697),
    59: (6.3366577, 0.7701166, -2.5144806),
}

# (kind, parent, references, hydrogen numbers). sp2: neighbours a, b. ch2: neighbours a, b.
# methyl: bonded atom p, reference r, dihedrals H-m-p-r of the hydrogens in order. toward: the
# atom the hydrogen points at.
STAG = (180.0, 60.0, 300.0)
RULES_9CIS = [
    ("methyl", 17, (1, 6), STAG, (22, 23, 24)), ("methyl", 16, (1, 6), STAG, (25, 26, 27)),
    ("ch2", 2, (1, 3), None, (28, 29)), ("ch2", 3, (2, 4), None, (30, 31)),
    ("ch2", 4, (3, 5), None, (32, 33)), ("methyl", 18, (5, 6), (120.0, 240.0, 0.0), (34, 35, 36)),
    ("sp2", 7, (6, 8), None, (37,)), ("sp2", 8, (7, 9), None, (38,)),
    ("methyl", 19, (9, 10), (120.0, 240.0, 0.0), (39, 40, 41)), ("sp2", 10, (9, 11), None, (42,)),
    ("sp2", 11, (10, 12), None, (43,)), ("sp2", 12, (11, 13), None, (44,)),
    ("methyl", 20, (13, 14), (120.0, 240.0, 0.0), (45, 46, 47)), ("sp2", 14, (13, 15), None, (48,)),
    ("aldehyde", 15, (14, 21), None, (49,)),
]
RULES_PSB = [
    ("ch2", 2, (1, 3), None, (23, 24)), ("ch2", 3, (2, 4), None, (25, 26)),
    ("ch2", 4, (3, 5), None, (27, 28)), ("sp2", 7, (6, 8), None, (29,)),
    ("sp2", 8, (7, 9), None, (30,)), ("sp2", 10, (9, 11), None, (31,)),
    ("sp2", 11, (10, 12), None, (32,)), ("sp2", 12, (11, 13), None, (33,)),
    ("sp2", 14, (13, 15), None, (34,)), ("sp2", 15, (14, 16), None, (35,)),
    ("toward", 16, (58,), None, (36,)), ("methyl", 17, (16, 15), (120.0, 240.0, 0.0), (37, 38, 39)),
    ("methyl", 18, (1, 6), STAG, (40, 41, 42)), ("methyl", 19, (1, 6), STAG, (43, 44, 45)),
    ("methyl", 20, (5, 6), (120.0, 240.0, 0.0), (46, 47, 48)),
    ("methyl", 21, (9, 10), (0.0, 120.0, 240.0), (49, 50, 51)),
    ("methyl", 22, (13, 14), (0.0, 120.0, 240.0), (52, 53, 54)),
]
LENGTH = {"sp2": 1.086, "aldehyde": 1.103, "toward": 1.056, "ch2": 1.100, "methyl": 1.095}


def sub(a, b): return [a[i] - b[i] for i in range(3)]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def mul(a, s): return [v * s for v in a]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def unit(a): return mul(a, 1 / math.sqrt(dot(a, a)))


def place(atoms, kind, c, refs, dihedrals):
    pc = atoms[c]
    L = LENGTH[kind]
    if kind in ("sp2", "aldehyde"):
        ua, ub = unit(sub(atoms[refs[0]], pc)), unit(sub(atoms[refs[1]], pc))
        return [add(pc, mul(unit(mul(add(ua, ub), -1)), L))]
    if kind == "toward":
        return [add(pc, mul(unit(sub(atoms[refs[0]], pc)), L))]
    if kind == "ch2":
        ua, ub = unit(sub(atoms[refs[0]], pc)), unit(sub(atoms[refs[1]], pc))
        d, n = unit(mul(add(ua, ub), -1)), unit(cross(ua, ub))
        h = math.radians(109.47 / 2)
        return [add(pc, mul(unit(add(mul(d, math.cos(h)), mul(n, s * math.sin(h)))), L)) for s in (1, -1)]
    # methyl on c bonded to p, dihedral H-c-p-r
    p, r = atoms[refs[0]], atoms[refs[1]]
    axis = unit(sub(pc, p))
    ref = sub(r, p)
    e1 = unit(sub(ref, mul(axis, dot(ref, axis))))
    e2 = cross(axis, e1)
    out = []
    theta = math.radians(180 - 109.47)
    for phi in dihedrals:
        f = math.radians(phi)
        radial = add(mul(e1, math.cos(f)), mul(e2, math.sin(f)))
        out.append(add(pc, mul(add(mul(axis, math.cos(theta)), mul(radial, math.sin(theta))), L)))
    return out


def rows(atoms, rules):
    result = {}
    for kind, c, refs, dihedrals, hs in rules:
        for h, xyz in zip(hs, place(atoms, kind, c, refs, dihedrals)):
            result[h] = xyz
    return result


def main():
    for name, atoms, rules in (("9-cis retinal", RETINAL_9CIS, RULES_9CIS),
                               ("11-cis retinal PSB", RETINAL_PSB, RULES_PSB)):
        print(f"// {name}")
        for h, xyz in sorted(rows(atoms, rules).items()):
            print(f'    {{{h}, {{"H", {xyz[0]:.7f}, {xyz[1]:.7f}, {xyz[2]:.7f}}}}},')


if __name__ == "__main__":
    sys.exit(main())
