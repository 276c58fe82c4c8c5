/*
 * Forwards a main window command to the conversion window's shared instance.
 */
#include "io/mainwindow_convert.h"

#include "io/ConvertFile.h"

namespace vextal::app {

bool MainWindowConvert::convert_file_insitu_Action() {
  io::ConvertFile::instance().ShowModal();
  return false;
}

}  // namespace vextal::app
