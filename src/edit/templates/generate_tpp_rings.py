#!/usr/bin/env python3
"""Rows of the three phenyl rings of tetraphenyl zinc porphyrin that its table does not list.

The ring on C4 (C22..C27 with H63..H67) is carried rigidly onto the ipso and para carbons of
each other ring: its ipso onto the ipso, its ipso-para axis along the other ring's, and its
plane turned out of the macrocycle plane (z = 0) by that ring's twist, the first ortho carbon on
the +z side. Prints the C++ rows (7 decimals) pasted into tpp.cpp.
"""
import math

RING_C4 = {  # atom: (x, y, z)
    22: (3.5180031, -3.4921604, 0.0004646), 23: (4.4093325, -3.6017633, 1.0768819),
    24: (5.3838574, -4.598282, 1.0802267), 25: (5.4818548, -5.4873665, 0.0101675),
    26: (4.6015475, -5.3783453, -1.0663404), 27: (3.6170922, -4.39178, -1.0702399),
    63: (4.332563, -2.9004379, 1.9217726), 64: (6.0750792, -4.6827957, 1.9317448),
    65: (6.2516085, -6.2728814, 0.0149824), 66: (4.676449, -6.0781843, -1.9117573),
    67: (2.9146243, -4.3128116, -1.9142376),
}
# Target rings: ipso, para, twist (degrees): the ring's turn out of the macrocycle plane, taken
# as its dihedral from the alpha carbon before the meso carbon over the meso and ipso carbons to
# the last ortho carbon, and the atom numbers that take C23, C24, C26, C27
# and H63..H67 of the ring on C4.
TARGETS = [
    ((3.4945868, 3.5201516, -0.0060604), (5.4898301, 5.4880481, -0.0061174), 64.4,
     [30, 31, 33, 34], [58, 59, 60, 61, 62]),
    ((-3.5141395, 3.5000973, -0.0021627), (-5.5213586, 5.4556749, 0.0056394), 64.2,
     [37, 38, 40, 41], [73, 74, 75, 76, 77]),
    ((-3.4973907, -3.511577, 0.0041585), (-5.4515761, -5.5157989, 0.028353), 63.0,
     [44, 45, 47, 48], [72, 71, 70, 69, 68]),
]


def sub(a, b): return [a[i] - b[i] for i in range(3)]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def unit(a):
    n = math.sqrt(dot(a, a))
    return [v / n for v in a]


def frame(ipso, para, first_ortho):
    e1 = unit(sub(para, ipso))
    o = sub(first_ortho, ipso)
    e2 = unit([o[i] - dot(o, e1) * e1[i] for i in range(3)])
    return e1, e2, cross(e1, e2)


def main():
    ipso4, para4 = RING_C4[22], RING_C4[25]
    f4 = frame(ipso4, para4, RING_C4[23])
    local = {k: [dot(sub(p, ipso4), e) for e in f4] for k, p in RING_C4.items()}
    for ipso, para, twist, carbons, hydrogens in TARGETS:
        e1 = unit(sub(para, ipso))
        p = unit(cross([0, 0, 1], e1))  # in the macrocycle plane, across the axis
        q = cross(e1, p)                # out of it
        t = math.radians(twist)
        e2 = [math.cos(t) * p[i] + math.sin(t) * q[i] for i in range(3)]
        if e2[2] < 0:  # the first ortho carbon on the +z side
            e2 = [math.cos(t) * -p[i] + math.sin(t) * -q[i] for i in range(3)]
            if e2[2] < 0:
                e2 = [-v for v in e2]
        e3 = cross(e1, e2)
        names = list(zip([23, 24, 26, 27], carbons)) + list(zip([63, 64, 65, 66, 67], hydrogens))
        for src, dst in names:
            a, b, c = local[src]
            xyz = [ipso[i] + a * e1[i] + b * e2[i] + c * e3[i] for i in range(3)]
            sym = "C" if src < 60 else "H"
            print(f'    {{{dst}, {{"{sym}", {xyz[0]:.7f}, {xyz[1]:.7f}, {xyz[2]:.7f}}}}},')


if __name__ == "__main__":
    main()
