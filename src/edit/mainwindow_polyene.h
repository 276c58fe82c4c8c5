#pragma once
// The main window's polyene chain commands of the Mopac/verivu menu: the excited-state bond-order
// reversal and the corkscrew distortion, both frozen by ModRedundant lines (edit/
// polyene_conformation.h holds the work).

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowPolyene {
 public:
  /// 1: bonds to their mean; 10: the carotenoid model; any other: 1.3 + n1/10. Answers false.
  bool bond_order_reversal_Action(int64_t index);
  /// 1, 2: twist by n1 (single bonds) and n2 (double bonds); 3, 4: the scaled twist of the
  /// largest dipole; 2 and 4 clear the ModRedundant list first. Answers false.
  bool corkscrew_polyene_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
