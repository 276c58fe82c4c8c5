CACHE STRUCTURE FILE, water
written for the reader tests in the structure-file layout
object_class atom
property xyz_coordinates MoleculeEditor angstrom 6 3 FLOAT
property anum MoleculeEditor unit 0 1 INTEGER
property partial_charge MoleculeEditor electron 4 1 FLOAT
ID dflag anum sym chrg xyz_coordinates partial_charge rflag
  1  0x7  8  O   0    0.000000    0.000000    0.000000  -0.6494  1
  2  0x7  1  H   0    0.955309    0.000000    0.000000   0.3247  1
  3  0x7  1  H   0   -0.253387    0.921092    0.000000   0.3247  1
property_flags:
object_class bond
ID dflag atom1 atom2
  1  0x7  1  2
