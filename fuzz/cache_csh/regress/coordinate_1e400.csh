a
b
c
ID dflag anum sym chrg xyz_coordinates partial_charge rflag
  1  0x7  6  C   0  0.0  0.0  0.0  0.1  1
  2  0x7  8  O   0  1.2  1e400  0.0  -0.1  1
