#pragma once
// The core tests' molecule: the shared test molecule, sized as the opened main window sizes it.

#include "support/molecule.h"
