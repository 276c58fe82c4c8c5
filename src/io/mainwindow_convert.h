#pragma once
// File > "Open File Conversion Utility": the file conversion window, shown modally.

namespace vextal::app {

class MainWindowConvert {
 public:
  /// Shows io::ConvertFile modally (built anew unless one is open); answers false once it has
  /// closed.
  bool convert_file_insitu_Action();
};

}  // namespace vextal::app
