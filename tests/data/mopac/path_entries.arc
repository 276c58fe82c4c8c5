 
          SUMMARY OF PM3 CALCULATION, REACTION PATH

 HEAT OF FORMATION       =        -53.40000 KCAL/MOL =    -223.42560 KJ/MOL
 FOR REACTION COORDINATE =          0.90000 ANGSTROMS
 DIPOLE                  =          1.90000 DEBYE
 TIME =          0.01 SECONDS


          FINAL GEOMETRY OBTAINED
 PM3
 water stretched, point 1

  O     0.0000000  0    0.0000000  0    0.0000000  0     0     0     0   -0.6000
  H     0.9000000 -1    0.0000000  0    0.0000000  0     1     0     0    0.3000
  H     0.9600000  1  104.0000000  1    0.0000000  0     1     2     0    0.3000

 HEAT OF FORMATION       =        -52.10000 KCAL/MOL =    -217.98640 KJ/MOL
 FOR REACTION COORDINATE =          1.00000 ANGSTROMS
 DIPOLE                  =          2.00000 DEBYE
 TIME =          0.01 SECONDS


          FINAL GEOMETRY OBTAINED
 PM3
 water stretched, point 2

  O     0.0000000  0    0.0000000  0    0.0000000  0     0     0     0   -0.6100
  H     1.0000000 -1    0.0000000  0    0.0000000  0     1     0     0    0.3050
  H     0.9600000  1  104.2000000  1    0.0000000  0     1     2     0    0.3050

 HEAT OF FORMATION       =        -48.70000 KCAL/MOL =    -203.76080 KJ/MOL
 FOR REACTION COORDINATE =          1.10000 ANGSTROMS
 DIPOLE                  =          2.10000 DEBYE
 TIME =          0.02 SECONDS


          FINAL GEOMETRY OBTAINED
 PM3


  O(1)  0.0000000  0    0.0000000  0    0.0000000  0     0     0     0   -0.6200
  H(2)  1.1000000 -1    0.0000000  0    0.0000000  0     1     0     0    0.3100
  H(3)  0.9600000  1  104.4000000  1    0.0000000  0     1     2     0    0.3100

