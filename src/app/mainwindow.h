#pragma once
// The main window: the molecule's document window, showing the shared menu bar. It assembles
// the framework window, the window's state record and one part per subsystem; each part holds
// that subsystem's handlers and commands. Closing the last main window ends the program.

#include <memory>
#include <vector>

#include "app/mainwindow_controls.h"
#include "app/mainwindow_deck.h"
#include "app/mainwindow_deck_sync.h"
#include "app/mainwindow_draw.h"
#include "app/mainwindow_layout.h"
#include "app/mainwindow_molecule.h"
#include "app/mainwindow_orient.h"
#include "app/mainwindow_life.h"
#include "app/mainwindow_menu_roles.h"
#include "app/mainwindow_shell.h"
#include "app/mainwindow_splash.h"
#include "app/menu_accessors.h"
#include "core/main_window_state.h"
#include "dialogs/mainwindow_colours.h"
#include "dialogs/mainwindow_messages.h"
#include "edit/mainwindow_create.h"
#include "edit/mainwindow_cleanup.h"
#include "edit/mainwindow_clipboard.h"
#include "edit/mainwindow_conformation.h"
#include "edit/mainwindow_hydrogens.h"
#include "edit/mainwindow_polyene.h"
#include "edit/mainwindow_slot_sets.h"
#include "edit/mainwindow_slots.h"
#include "fields/mainwindow_charge_fields.h"
#include "fields/mainwindow_contours.h"
#include "fields/mainwindow_dipole.h"
#include "fields/mainwindow_modes.h"
#include "fields/mainwindow_protein_modes.h"
#include "fields/mainwindow_repulsions.h"
#include "fields/mainwindow_fields.h"
#include "fields/mainwindow_levels.h"
#include "fields/mainwindow_orbitals.h"
#include "interact/mainwindow_canvas.h"
#include "interact/mainwindow_selection.h"
#include "io/mainwindow_convert.h"
#include "io/mainwindow_export.h"
#include "io/mainwindow_open.h"
#include "io/mainwindow_print.h"
#include "io/mainwindow_save.h"
#include "jobs/mainwindow_jobpanel.h"
#include "jobs/mainwindow_monitor.h"
#include "jobs/mainwindow_gaussian.h"
#include "jobs/mainwindow_gaussian_output.h"
#include "jobs/mainwindow_gaussian_direct.h"
#include "jobs/mainwindow_mopac.h"
#include "protein/mainwindow_auto_extract.h"
#include "protein/mainwindow_extraction.h"
#include "protein/mainwindow_protein_analysis.h"
#include "protein/mainwindow_protein_display.h"
#include "protein/mainwindow_residues.h"
#include "protein/mainwindow_ribbon_commands.h"
#include "render/frame_picture.h"
#include "render/mainwindow_display.h"
#include "render/mainwindow_fast_compare.h"
#include "render/mainwindow_renderers.h"
#include "scf/mainwindow_scf_commands.h"
#include "scf/mainwindow_scf_services.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/window.h"
#include "verivu/mainwindow_verivu.h"
#include "verivu/mainwindow_pi_tools.h"
#include "verivu/mainwindow_verivu_output.h"

namespace vextal::app {

class MainWindow : public ui::Window,
                   public MainWindowMenus,
                   public MainWindowShell,
                   public MainWindowDeck,
                   public MainWindowDeckSync,
                   public MainWindowMolecule,
                   public MainWindowOrient,
                   public MainWindowDraw,
                   public MainWindowSplash,
                   // The canvas messages editor.
                   public MainWindowMessages,
                   // The colour chooser's commands: arrow, element and background colours.
                   public MainWindowColours,
                   public MainWindowCanvas,
                   public MainWindowSelection,
                   public MainWindowJobPanel,
                   public MainWindowMonitor,
                   public MainWindowCreate,
                   public render::MainWindowDisplay,
                   public MainWindowLife,
                   // Menu items holding a setting: Help charts, reference atoms, bond threshold.
                   public MainWindowMenuRoles,
                   public MainWindowOpen,
                   // MOPAC results read back
                   public MainWindowMopac,
                   // MNDO-CI set-up command.
                   public MainWindowVerivu,
                   // Gaussian input decks: reader and writer hooks, mode, conversions, open.
                   public MainWindowGaussian,
                   // Contour switches and subsets, contour-level listing, dipole moment.
                   public MainWindowFields,
                   // The line renderer and the compare renderer.
                   public render::MainWindowFastCompare,
                   // SCF results services: vector files, time stamp, report file, listings.
                   public MainWindowScfServices,
                   // Renderers besides the default one: the building view of creation mode.
                   public render::MainWindowRenderers,
                   // Charge contour overlays.
                   public MainWindowContours,
                   // Gaussian output read back: geometries, modes, progress view, scan summary.
                   public MainWindowGaussianOutput,
                   // Gaussian output read in place: levels, steps, frames, last geometries.
                   public MainWindowGaussianDirect,
                   // Coordinate exports, picture export, page setup and printing.
                   public MainWindowExport,
                   public MainWindowPrint,
                   // File > Save and the deck save of the close paths.
                   public MainWindowSave,
                   // The file conversion window.
                   public MainWindowConvert,
                   // Structure cleanup: renumbering, standard geometry, forced-bond clearing.
                   public MainWindowCleanup,
                   // Pi-orbital contour commands and plots.
                   public MainWindowOrbitals,
                   // Polyene bond-order reversal and corkscrew distortion.
                   public MainWindowPolyene,
                   // The charge-field colour map.
                   public MainWindowChargeFields,
                   // The orbital energy-level diagram and its arrow keys.
                   public MainWindowLevels,
                   // SCF commands: the run, charge and multiplicity, the optimisations.
                   public MainWindowScfCommands,
                   // Pi-system tools: pi-atom selection, valence typing, dihedral analysis.
                   public MainWindowPiTools,
                   // MNDO-CI output read back, state charges.
                   public MainWindowVerivuOutput,
                   // The dipole arrow, the pair display and the contour shadow settings.
                   public MainWindowDipole,
                   public MainWindowRepulsions,
                   // Vibrational modes: the display, arrow settings, arrows, displaced geometry.
                   public MainWindowModes,
                   public MainWindowProteinModes,
                   // Binding-site analysis: the protein's lines and its chromophore.
                   public MainWindowProteinAnalysis,
                   // The binding site cut out by distance, its options and the chromophore plane.
                   public MainWindowExtraction,
                   // The automatic binding-site model from picked residues.
                   public MainWindowAutoExtract,
                   // Proteins as the molecule: the ribbons open, the backbone hidden.
                   public MainWindowProteinDisplay,
                   // Residue names and the internal residue list in the deck's third line.
                   public MainWindowResidues,
                   // The ribbon commands: the mode switch, helix, strand, green and widths.
                   public MainWindowRibbonCommands,
                   // Hydrogens, valence codes and the forced-bond commands.
                   public MainWindowHydrogens,
                   // Conformation tools: the dihedral tool, the strongest-pairs table.
                   public MainWindowConformation,
                   // Cut, Copy and Paste of atoms or deck text.
                   public MainWindowClipboard,
                   // Molecule slots: store, load, averages, the charge-difference comparison.
                   public MainWindowSlots,
                   // Window-set files and the exchange of two slots.
                   public MainWindowSlotSets {
 public:
  MainWindow();
  ~MainWindow() override;

  /// The window's own record: view, modes, canvas state, undo stores.
  core::MainWindowState& state() { return m_state; }
  const core::MainWindowState& state() const { return m_state; }

  // The window's fields of framework types, which the state record cannot hold.
  /// The off-screen picture the renderers draw each frame into; Canvas1 shows its last frame.
  render::FramePicture g0;
  /// The twelve atom pictures of the palette, 1..12 (element 0 unused), cut when the window
  /// opens.
  std::vector<std::unique_ptr<ui::Picture>> atoms;
  /// The file the deck was last read from or saved to; invalid for a new document.
  ui::FileRef Document;

#define VEXTAL_CONTROL_ACCESSOR(name, type) \
  type& name() const { return control<type>(#name); }
  VEXTAL_MAINWINDOW_CONTROLS(VEXTAL_CONTROL_ACCESSOR)
#undef VEXTAL_CONTROL_ACCESSOR
  /// Tool well 0..4 (any other index throws base::NilObjectException).
  ui::ImageWell& imagewellset(int64_t index) const {
    return control<ui::ImageWell>("imagewellset", index);
  }

  /// Makes every control: the first set, then the second.
  void CreateControls();
  void CreateControls0();
  void CreateControls1();

  void Event_Open() override;
  void Event_Resized() override;
  void Event_Resizing() override;
  void Event_MouseMove(int64_t x, int64_t y) override;
  bool Event_CancelClose(bool app_quitting) override;
  void Event_Close() override;
  /// The enabling pass, after the framework reset every item to its AutoEnable state: the rules
  /// of enabling_pass applied in order, then every item without a command greyed. An item the
  /// rules name that the bar lacks stops the pass with base::NilObjectException.
  void Event_EnableMenuItems() override;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override { CreateControls(); }
  void addMenuHandlers() override;

 private:
  core::MainWindowState m_state;
};

/// The window commands act on: the frontmost shown main window, else the first one made (hidden
/// ones count), else a new one, built and shown now.
MainWindow& default_mainwindow();

}  // namespace vextal::app
