// vextal-read FILE: reads one file with the program's own reader, as a whole process, and prints
// what it found, so a peer that is timed as a whole process has ours to be paired with. A .pdb or
// .ent file goes through the PDB reader (every record, no capacity); anything else through the
// Gaussian output reader.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "io/pdb_reader.h"
#include "jobs/gaussian_output.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vextal-read FILE\n");
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vextal-read: cannot open %s\n", path.c_str());
    return 1;
  }
  const std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  if (ext == ".pdb" || ext == ".ent") {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vextal::io::PdbReadOptions all;
    all.max_atoms = 1'000'000'000;
    all.max_residues = 1'000'000'000;
    const vextal::io::PdbReadResult r = vextal::io::read_pdb(text, all);
    std::printf("atoms %zu\n", r.atoms.size());
    return r.atoms.empty() ? 1 : 0;
  }
  long long tables = 0;
  size_t atoms = 0;
  vextal::jobs::GaussianReadOptions o;
  o.mode = vextal::jobs::GaussianReadMode::OpenShowingSteps;
  o.keep_all_tables = false;
  o.on_table = [&](const vextal::jobs::GaussianGeometry& geometry, int64_t) {
    ++tables;
    atoms = geometry.atoms.size();
  };
  (void)vextal::jobs::read_gaussian_output(in, o);
  std::printf("geometries %lld atoms %zu\n", tables, atoms);
  return tables > 0 ? 0 : 1;
}
