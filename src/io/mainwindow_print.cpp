/*
 * Keeps the page settings as a string in the window state and prints the deck with them.
 * FilePageSetup_Action stores the string that FilePrint_Action later loads for the print dialog,
 * and the text then goes block by block onto the surface that dialog returns.
 */
#include "io/mainwindow_print.h"

#include <memory>

#include "app/mainwindow.h"
#include "base/platform.h"
#include "ui/controls_text.h"
#include "ui/printing.h"

namespace vextal::app {

namespace {

constexpr double kPrintTextSize = 8;
constexpr double kBlockWidth = 540;
constexpr double kBlockHeight = 720;

}  // namespace

MainWindow& MainWindowPrint::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowPrint::FilePageSetup_Action() {
  std::string& stored = self().state().PageSetup;
  ui::PageSetup setup;
  // A string the platform cannot read back leaves its defaults.
  if (!stored.empty()) setup.setSetupString(stored);
  if (setup.ShowDialog()) stored = setup.SetupString();
  return false;
}

bool MainWindowPrint::FilePrint_Action() {
  MainWindow& w = self();
  const std::string& stored = w.state().PageSetup;
  // Stays null when no settings are stored, and the dialog is then called without a setup.
  std::unique_ptr<ui::PageSetup> setup;
  if (!stored.empty()) {
    setup = std::make_unique<ui::PageSetup>();
    setup->setSetupString(stored);
  }
  std::unique_ptr<ui::PrintSurface> surface = ui::ShowPrintDialog(setup.get());
  if (!surface) return false;
  const ui::TextArea& deck = w.TextField();
  ui::TextBlockPrinter printer(*surface, deck.Text(), kBlockWidth, deck.TextFont(), kPrintTextSize);
  while (!printer.AtEnd()) {
    printer.DrawBlock(0, 0, kBlockHeight);
    // Advances only while text remains, so no blank page follows the last block.
    if (!printer.AtEnd()) surface->NextPage();
  }
  if (!surface->Finish()) base::msgbox("The deck could not be printed.");
  return false;
}

}  // namespace vextal::app
