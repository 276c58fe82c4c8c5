#!/usr/bin/env python3
"""Writes 1ubi_capped_sidechains.xyz: the side chains of ubiquitin as separate fragments.

Run from tests/data:
  grep -v HOH pdb/1ubi_ubiquitin.pdb | obabel -ipdb -p 7.4 -opdb > /tmp/ubi_h.pdb
  python3 xyz/make_1ubi_capped_sidechains.py /tmp/ubi_h.pdb > xyz/1ubi_capped_sidechains.xyz
and with the waters kept whole (1ubi_capped_sidechains_waters.xyz):
  obabel -ipdb pdb/1ubi_ubiquitin.pdb -p 7.4 -opdb > /tmp/ubi_hw.pdb
  python3 xyz/make_1ubi_capped_sidechains.py /tmp/ubi_hw.pdb > xyz/1ubi_capped_sidechains_waters.xyz
Each residue's CA becomes F; its N (kept in Pro), C, O, OXT and the hydrogens on N and CA are
dropped (Gly keeps one of its two). The comment line gives the sum of Open Babel's formal charges
over the atoms kept, residue by residue, in residue order.
"""
import sys

atoms = {}  # serial -> record
order = []
bonds = {}
for line in open(sys.argv[1]):
    if line.startswith(("ATOM", "HETATM")):
        serial = int(line[6:11])
        q = line[78:80].strip()
        charge = 0 if not q else (int(q[0]) if q[1] == "+" else -int(q[0]))
        atoms[serial] = dict(name=line[12:16].strip(), res=line[17:20], seq=int(line[22:26]),
                             x=line[30:38], y=line[38:46], z=line[46:54],
                             el=line[76:78].strip(), q=charge)
        order.append(serial)
    elif line.startswith("CONECT"):
        f = [int(line[k:k + 5]) for k in range(6, len(line.rstrip()), 5)]
        bonds.setdefault(f[0], set()).update(f[1:])

def heavy_partner(h):
    for b in bonds.get(h, ()):
        if atoms[b]["el"] != "H":
            return atoms[b]
    return None

kept, gly_ha = [], set()
for s in order:
    a = atoms[s]
    name, res = a["name"], a["res"]
    if a["el"] == "H":
        p = heavy_partner(s)
        if p and p["res"] == "HOH":
            pass
        elif p and p["name"] == "N":
            continue
        elif p and p["name"] == "CA":
            if res == "GLY" and a["seq"] not in gly_ha:
                gly_ha.add(a["seq"])
            else:
                continue
    elif res == "HOH":
        pass
    elif name in ("C", "O", "OXT") or (name == "N" and res != "PRO"):
        continue
    kept.append(a)

charges, seen = [], {}
for a in kept:
    seen.setdefault(a["seq"], 0)
    seen[a["seq"]] += a["q"]
print(len(kept))
print("charges " + " ".join(f"{k}:{v}" for k, v in sorted(seen.items()) if v))
for a in kept:
    el = "F" if a["name"] == "CA" else a["el"]
    print(f"{el:2s} {float(a['x']):10.3f} {float(a['y']):10.3f} {float(a['z']):10.3f}")
