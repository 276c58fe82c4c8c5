#include "app/mainwindow_deck.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"

namespace vextal::app {

MainWindow& MainWindowDeck::self() { return static_cast<MainWindow&>(*this); }

void MainWindowDeck::TextField_MouseEnter() {
  // The help charts and the deck's regeneration from the molecule come with the deck cleanup
  // and the help pictures.
}

void MainWindowDeck::TextField_LostFocus() { globals().Qcopy_from_textfield = false; }

void MainWindowDeck::TextField_GotFocus() { globals().Qcopy_from_textfield = true; }

void MainWindowDeck::TextField_Open() { globals().originaltext = self().TextField().Text(); }

void MainWindowDeck::TextField_TextChange() { self().state().TextHasChanged = true; }

void MainWindowDeck::cleanup_input_file(int64_t mode) {
  (void)mode;  // filled in with the deck cleanup
}

}  // namespace vextal::app
