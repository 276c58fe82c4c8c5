#pragma once
// Reading a chosen Gaussian output in place, one line per pass: the orbital levels and their
// labels, the route with its method and scaling factor, charge and multiplicity, every geometry
// table taken (each becomes the molecule), SCF energies and RMS forces, atomic charges, the
// dipole, frequencies with their normal modes, and the last 100 lines for the end-of-job test.
//
// The reader writes the molecule (Globals) and the window's tables (MainWindowState) as it
// goes; what the window shows (the progress row, the deck after each geometry, the frames, the
// molecule slots, the job panel) it asks of a sink.

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/gaussian_block_lines.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::jobs {

/// One row of a geometry table, kept as read.
struct DirectTableRow {
  int64_t atomic_number = 0;
  double x = 0, y = 0, z = 0;
};

/// The state of one read, made afresh for every call.
struct DirectReadState {
  bool frame_set = false;  ///< every geometry written as a frame, not only shown
  int64_t line_number = 0;
  /// Ring of the last 100 lines, elements 1..100 (0 stays empty): recent_index is the last
  /// line's, the one after it the oldest once the ring has wrapped.
  std::array<std::string, 101> recent_lines;
  int64_t recent_index = 0;
  bool recent_wrapped = false;
  // The line being read is kept only in the ring, in the element after the last line's; the
  // ring counts it once the orbital steps have passed it.
  size_t current_slot = 0, previous_slot = 0;
  /// The line being read (after the read, the last line read) and the one before it.
  const std::string& current_line() const { return recent_lines[current_slot]; }
  const std::string& previous_line() const { return recent_lines[previous_slot]; }
  std::string output_title;  ///< the file's name with its first .out/.log/.txt/.doc made .xyz
  std::string eol_text = "\n";
  double min_wavenumber_at_open = 0;

  // orbital levels
  bool later_step = false;
  std::string point_group = "C1";
  bool in_symmetry_list = false, virtual_symmetries = false;
  int64_t n_occ_labels = 0, n_vir_labels = 0, n_occ_energies = 0, n_vir_energies = 0;
  int64_t n_occ_beta = 0, n_vir_beta = 0;  ///< beta energies of an open-shell job

  // route, charge and multiplicity
  bool take_orientation = false, first_geometry_pending = true;
  bool semiempirical = false, hof_method = false;
  double method_scale = 0;
  std::string route_line;

  // energies, forces, geometry tables
  bool energy_search = true, niter_energies = false;
  double last_energy = 0;
  std::string scf_label;  ///< the method the last SCF line names ("UB97D"), or ""
  std::string force_text;
  // A table is collected whole before it becomes the molecule: a table cut short is never
  // the molecule, nor mixed into the one before it.
  bool in_coordinates = false, taking_table = false;
  int64_t coordinate_fields = 0;
  std::vector<DirectTableRow> rows;
  // A table cut short: the read fails at the next line, reporting this one; a log that ends
  // there (a running job's half-written table) keeps its last whole table.
  int64_t cut_table_line = 0;
  std::string cut_table_text;
  int64_t geometry_count = 0;

  // A table the orientation rule passed over in an output that prints input orientations
  // only: it is taken when no standard orientation follows it.
  bool held_complete = false;
  std::vector<DirectTableRow> held;

  // charges and dipole
  gaussian::ChargeBlock charges;
  std::string dipole_text;

  // frequencies
  gaussian::ModeTable modes;

  // The current line in lower case for the marker tests, made only for a line that may hold
  // one (lowered_ready); bit k of letters set: it holds the letter 'a' + k.
  bool may_hold_marker = false, lowered_ready = false;
  std::string lowered;
  uint32_t letters = 0;
};

/// What the window does while a read runs.
class DirectSink {
 public:
  virtual ~DirectSink() = default;
  /// A geometry table completed: the molecule holds it and the keyword and title lines are
  /// set. False ends the read at once (the frame set refused its atom numbers).
  virtual bool table_completed(DirectReadState& st) = 0;
  /// A charge table ended with its "Sum of" line; the deck lines are set.
  virtual void charges_summed(double sum) = 0;
  /// An RMS force line was read (hartree/bohr).
  virtual void rms_force(double value) = 0;
  /// A route line named a method of the table (Globals::method is set).
  virtual void method_recognised() = 0;
  virtual void yield() {}
};

enum class DirectEnd { EndOfFile, Failed, Stopped };

struct DirectReadResult {
  DirectEnd end = DirectEnd::EndOfFile;
  std::string message;  ///< the failure report (Failed)
};

/// The line loop over a whole stream (or text): every line passes the steps in their order;
/// an exception from a step (an index beyond an array's bound) ends the read with the failure
/// report, leaving what was stored. The end-of-file steps are the caller's.
DirectReadResult open_gaussian_output_directly(core::Globals& g, core::MainWindowState& w,
                                               DirectReadState& st, std::istream& in,
                                               DirectSink& sink);
DirectReadResult open_gaussian_output_directly(core::Globals& g, core::MainWindowState& w,
                                               DirectReadState& st, std::string_view text,
                                               DirectSink& sink);

/// One pass of the loop for `raw` (the line as read). False when the sink stopped the read.
bool direct_read_line(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      std::string_view raw, DirectSink& sink);

/// After the last line: a table held back is taken (false when the sink stopped the read).
bool direct_take_held_table(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                            DirectSink& sink);

/// The window's tables before a read: orbital arrays sized for collecting (elements kept),
/// every displacement of modes 1..300 marked -322 and their Raman/VCD columns cleared.
void direct_prepare_tables(core::MainWindowState& w);

/// After the last line: the levels are valid when labels and energies agree in number; the
/// orbital arrays are cut to what they hold.
void direct_end_levels(core::MainWindowState& w, const DirectReadState& st);

/// "JOB.LOG" gives "JOB.xyz": the first .out, .log, .txt and .doc each made .xyz, in turn.
std::string direct_output_title(std::string_view file_name);

/// The failure report for a read that ended at st.line_number.
std::string direct_failure_message(const DirectReadState& st);

enum class DirectSummaryKind { PerGeometry, Final, Completion };

struct DirectSummary {
  std::string firstline, secondline, thirdline, gaussian_comment, gtext1, gtext4;
};

/// The deck header after a geometry, at the end of the file or after the job ended, from what
/// the read has taken; sets the Globals lines (and energy_hof through heat_of_formation).
DirectSummary direct_summary(core::Globals& g, const DirectReadState& st, DirectSummaryKind kind);

/// The last lines of the output, oldest first, each followed by the end of line, and the last
/// of them that holds "termination" (empty when none does).
struct DirectTail {
  std::string text;
  bool terminated = false;
  std::string termination_line;
  bool normal = false;  ///< that line says "Normal termination"
};
DirectTail direct_tail(const DirectReadState& st);

/// The completion message for an ended job.
std::string direct_completion_message(const DirectTail& tail, const std::string& method,
                                      bool slots_filled, const std::string& eol);

/// Reads the text with a sink that accepts everything; true when the read was not refused.
/// For fuzzing: it must return for any bytes.
bool fuzz_gaussian_direct(std::string_view text);

}  // namespace vextal::jobs
