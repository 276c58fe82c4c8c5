"""Writes a protein mode-vector file for a PDB protein and what the reader must make of it.

Usage: make_protein_modes.py <protein.pdb> <modes.txt> <expected.tsv> [seed]

The vectors are made up (numpy, fixed seed), one line per atom in the file's order:
"<serial> <residue> <residue number> <atom name> <dx> <dy> <dz>", under a two-line heading.
expected.tsv: one row per residue number, "<number>\t<mean vector length>\t<axis x|y|z>", the
axis being the one most of the residue's atoms move along (ties for the most go to z; an atom's
own axis is its strictly largest component, else z).
"""
import sys

import gemmi
import numpy as np

pdb, modes_path, expected_path = sys.argv[1:4]
seed = int(sys.argv[4]) if len(sys.argv) > 4 else 7
st = gemmi.read_structure(pdb)
rng = np.random.default_rng(seed)
atoms = [(res, atom) for res in st[0][0] for atom in res] if len(st[0]) == 1 else [
    (res, atom) for chain in st[0] for res in chain for atom in res]
vectors = rng.normal(0.0, 0.05, size=(len(atoms), 3)).round(5)
lines = ["Mode 7 of %s (vectors made up for the tests)" % st.name, "atom residue number label dx dy dz"]
sums, counts, axes = {}, {}, {}
for i, ((res, atom), v) in enumerate(zip(atoms, vectors), 1):
    lines.append("%6d %s %4d %-4s %10.5f %10.5f %10.5f" % (i, res.name, res.seqid.num, atom.name, *v))
    r = res.seqid.num
    sums[r] = sums.get(r, 0.0) + float(np.sqrt((v * v).sum()))
    counts[r] = counts.get(r, 0) + 1
    a = np.abs(v)
    axis = 0 if a[0] > a[1] and a[0] > a[2] else (1 if a[1] > a[0] and a[1] > a[2] else 2)
    axes.setdefault(r, [0, 0, 0])[axis] += 1
with open(modes_path, "w") as f:
    f.write("\n".join(lines) + "\n")
with open(expected_path, "w") as f:
    for r in sorted(sums):
        x, y, z = axes[r]
        axis = "x" if x > y and x > z else ("y" if y > x and y > z else "z")
        f.write("%d\t%.12f\t%s\n" % (r, sums[r] / counts[r], axis))
