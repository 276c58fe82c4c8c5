/*
 * Runs the direct reader on a text or a data file and keeps what it reports, and reads the same
 * file through cclib for comparison. DirectRead owns the globals, window state, read state and
 * sink of one read; file() fetches and unpacks the log and hands it to text(), which calls the
 * reader. During the read the sink copies each finished geometry out of the globals, because the
 * next table overwrites them. cclib_levels() is independent of that: it runs a dump script and
 * parses its output by key words. Tests that need it must first check that cclib is installed.
 */
#pragma once
// Reading Gaussian outputs with the direct reader and a sink that records what the window
// would be told, and what cclib reads from the same files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct.h"
#include "model/cclib_support.h"
#include "support/test_data.h"

namespace vextal::test {

/// The text of tests/data/gaussian/<name>; a name ending in .gz is unpacked.
inline std::string gaussian_text(const std::string& name) {
  const std::string path = data_path("gaussian/" + name);
  // The length test comes first because substr with a start past the end throws, which size() - 3
  // would give for names under three characters.
  if (name.size() > 3 && name.substr(name.size() - 3) == ".gz") return command_output("gzip -dc '" + path + "'");
  return read_data("gaussian/" + name);
}

using Geometry = std::vector<std::array<double, 3>>;

// The pointer g must be set before a read starts, since the table callback reads the coordinates
// through it; DirectRead does this in its constructor.
struct RecordingSink : jobs::DirectSink {
  core::Globals* g = nullptr;
  std::vector<Geometry> tables;
  std::vector<double> charge_sums, forces;
  int methods = 0;
  int64_t stop_at = 0;  ///< table number that stops the read (0: none)
  bool table_completed(jobs::DirectReadState& st) override {
    Geometry t;
    // Coordinates are stored from index 1 in the globals and from 0 in the copy, so atom 1 of a
    // table is t[0].
    for (int64_t i = 1; i <= g->natoms; ++i) t.push_back({g->x[i], g->y[i], g->z[i]});
    tables.push_back(t);
    // Returning false asks the reader to stop, which happens when the count of tables taken equals
    // stop_at.
    return st.geometry_count != stop_at;
  }
  void charges_summed(double sum) override { charge_sums.push_back(sum); }
  void rms_force(double v) override { forces.push_back(v); }
  void method_recognised() override { ++methods; }
};

/// One direct read, as the window starts it: element tables loaded, tables prepared.
struct DirectRead {
  core::Globals g;
  core::MainWindowState w;
  jobs::DirectReadState st;
  RecordingSink sink;
  jobs::DirectReadResult r;
  explicit DirectRead(double scale = 1, double cutoff = 0) {
    // The capacity has to be set before the tables are sized from it. The sink then points at this
    // object's own globals, so a copied DirectRead would still record from the original.
    g.maxatoms = 8000;
    g.size_to_capacity();
    g.loadelements();
    g.scale_factor = scale;
    st.min_wavenumber_at_open = cutoff;
    sink.g = &g;
    jobs::direct_prepare_tables(w);
  }
  DirectRead& text(const std::string& text, const std::string& title = "job.xyz") {
    st.output_title = title;
    r = jobs::open_gaussian_output_directly(g, w, st, text, sink);
    // The levels are settled only after a read that reached the end; after a stop or a failure
    // they stay as the read left them.
    if (r.end == jobs::DirectEnd::EndOfFile) jobs::direct_end_levels(w, st);
    return *this;
  }
  DirectRead& file(const std::string& name) {
    return text(gaussian_text(name), jobs::direct_output_title(name));
  }
};

// GTEST_SKIP returns from the function it stands in, so this belongs in the test body, before the
// first use of cclib.
#define SKIP_WITHOUT_CCLIB()                                                                  \
  if (!::vextal::test::have_cclib())                                                          \
  GTEST_SKIP() << "cclib is not installed for /usr/bin/python3 (Debian package python3-cclib)"

struct CclibMode {
  double freq = 0, ir = 0;
  std::string sym;
  Geometry disp;
};

/// What cclib reads, through the dump script beside the data.
struct CclibLevels {
  std::vector<double> mo;
  std::vector<std::string> mosyms;
  // -1 stands for no occupied orbital read, so homo + 1 is then 0.
  int64_t homo = -1;
  int64_t beta_homo = -1, beta_count = 0;  ///< an open shell's beta set
  std::vector<Geometry> geometries;
  std::vector<CclibMode> modes;
};

inline CclibLevels cclib_levels(const std::string& name) {
  std::string path = data_path("gaussian/" + name);
  std::string unpack;
  if (name.size() > 3 && name.substr(name.size() - 3) == ".gz") {
    // The script gets a path and not a text, so a packed log is written out to the temporary
    // directory first, without its .gz ending.
    unpack = ::testing::TempDir() + "direct_" + name.substr(0, name.size() - 3);
    command_output("gzip -dc '" + path + "' > '" + unpack + "'");
    path = unpack;
  }
  const std::string dump = command_output("/usr/bin/python3 '" + data_path("gaussian/cclib_levels_dump.py") +
                                       "' '" + path + "' 2>/dev/null");
  std::istringstream in(dump);
  // The dump is already held in memory at this point, so the unpacked copy can go before parsing
  // starts.
  if (!unpack.empty()) std::remove(unpack.c_str());
  CclibLevels c;
  std::string key;
  while (in >> key) {
    if (key == "mo") {
      int64_t k;
      double e;
      std::string s;
      in >> k >> e >> s;
      c.mo.push_back(e);
      c.mosyms.push_back(s);
    } else if (key == "homo") {
      in >> c.homo;
    } else if (key == "betahomo") {
      in >> c.beta_homo;
    } else if (key == "betamos") {
      in >> c.beta_count;
    } else if (key == "geom") {
      size_t n;
      in >> n;
      Geometry g(n);
      for (auto& a : g) in >> a[0] >> a[1] >> a[2];
      c.geometries.push_back(g);
    } else if (key == "freq") {
      CclibMode m;
      in >> m.freq >> m.ir >> m.sym;
      c.modes.push_back(m);
    } else if (key == "disp") {
      size_t m, a;
      std::array<double, 3> v;
      in >> m >> a >> v[0] >> v[1] >> v[2];
      // Modes are numbered from 1 and a displacement is added to a mode already listed, so the
      // dump must print a mode's freq line before its disp lines. Numbers outside the list are
      // dropped.
      if (m >= 1 && m <= c.modes.size()) c.modes[m - 1].disp.push_back(v);
    } else {
      // An unknown key loses the rest of its line, so that its values are not taken for the next
      // keys.
      std::string rest;
      std::getline(in, rest);
    }
  }
  return c;
}

}  // namespace vextal::test
