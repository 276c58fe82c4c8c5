# Writes the two seeds of this target from tests/data (run from the repository root): the
# molecule bytes of the first 255 atoms, then a plain deck of them without residue labels.
import sys, struct
syms = ["C", "H", "O", "N", "S", "F", "h", "XX", " ", ""]
def seed(pdb, limit, out):
    atoms = []
    for l in open(pdb):
        if l.startswith(("ATOM", "HETATM")):
            name = l[12:16].strip(); res = l[17:20].strip(); num = l[22:26].strip()
            el = l[76:78].strip() or name[0]
            atoms.append((el, float(l[30:38]), float(l[38:46]), float(l[46:54]), f"{res}{num}({name})"))
    atoms = atoms[:limit]
    mn = [min(a[k] for a in atoms) for k in (1, 2, 3)]
    b = bytearray([len(atoms)])
    deck = "PM7\nsite\n\n"
    for el, x, y, z, lab in atoms:
        b.append(syms.index(el) if el in syms else 7)
        for v, m in zip((x, y, z), mn):
            q = int(round((v - m + 1) * 100)); b += struct.pack(">H", q)
        lab = lab[:15].encode(); b.append(len(lab)); b += lab
        deck += f" {el} {x:.3f} 1 {y:.3f} 1 {z:.3f} 1\n"
    b += deck.encode()
    open(out, "wb").write(b)
seed("tests/data/pdb/site7_1u19.pdb", 255, "fuzz/residue_list/seeds/site7_deck.bin")
seed("tests/data/pdb/1ubi_ubiquitin.pdb", 255, "fuzz/residue_list/seeds/1ubi_first_atoms_deck.bin")
