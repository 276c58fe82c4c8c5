#include "protein/residue_hits.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "core/deck_text.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"
#include "protein/residue_boxes.h"
#include "render/odometer.h"

namespace vextal::protein {

namespace {

constexpr int64_t kBarStep = 40;
constexpr double kMovedBeyond = 0.01;

struct Box {
  std::string text;  // trimmed
  std::string name;  // lower case
  int64_t number = 0;
  bool numbered = true;  // the number fits; otherwise only the whole text can match
};

std::vector<std::optional<Box>> read_boxes(std::span<const std::string> texts) {
  std::vector<std::optional<Box>> boxes;
  for (size_t i = 0; i < texts.size() && i < static_cast<size_t>(kHitBoxes); ++i) {
    const std::string_view t = base::trimmed(texts[i], " \t\r\n");
    if (t.size() < 3) {
      boxes.emplace_back();
      continue;
    }
    const ResidueEntry e = residue_entry(t);
    boxes.push_back(Box{std::string(t), e.name, e.number, e.in_range});
  }
  return boxes;
}

bool passed_over(std::string_view atom_name) {
  for (std::string_view n : {"C", "N", "O", "HN", "HA"})
    if (base::equals_nocase(atom_name, n)) return true;
  return false;
}

// The first box that hits the residue: its whole text is the line key (name trimmed, number in
// decimal), or it is "unk" with the residue's number, or it has number 0 and the residue's name
// (three characters, blanks kept).
int hit_box(const std::vector<std::optional<Box>>& boxes, std::string_view resname,
            int64_t resnum) {
  const std::string key = std::string(base::trimmed(resname)) + std::to_string(resnum);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const std::optional<Box>& b = boxes[i];
    if (!b) continue;
    if (base::equals_nocase(b->text, key) ||
        (b->numbered && b->name == "unk" && b->number == resnum) ||
        (b->numbered && b->number == 0 && base::equals_nocase(resname, b->name)))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

// An atom as the gradient file must hold it: atom name (13-16), residue name (18-20), chain
// (22), residue number and insertion code (23-27), as written.
std::string atom_key(std::string_view line) {
  std::string k(io::columns(line, 13, 16));
  k += '|';
  k += io::columns(line, 18, 20);
  k += '|';
  k += io::columns(line, 22, 27);
  return k;
}

// The gradient file, split once per pass; its atom index is built on the first miss.
class GradientSide {
 public:
  explicit GradientSide(std::string_view text) : m_lines(core::deck::split_lines(text)) {}

  std::optional<io::PdbLineAtom> partner(size_t index, std::string_view line) {
    const std::string key = atom_key(line);
    if (index < m_lines.size() && io::is_atom_record(m_lines[index]) &&
        atom_key(m_lines[index]) == key) {
      io::PdbLineAtom a = io::analyze_pdb_line(m_lines[index]);
      if (a.ok) return a;
    }
    if (!m_indexed) build_index();
    const auto it = m_index.find(key);
    if (it == m_index.end()) return std::nullopt;
    return io::analyze_pdb_line(m_lines[it->second]);
  }

 private:
  void build_index() {
    m_indexed = true;
    for (size_t i = 0; i < m_lines.size(); ++i) {
      if (!io::is_atom_record(m_lines[i])) continue;
      if (!io::analyze_pdb_line(m_lines[i]).ok) continue;
      m_index.emplace(atom_key(m_lines[i]), i);
    }
  }

  std::vector<std::string_view> m_lines;
  std::unordered_map<std::string, size_t> m_index;
  bool m_indexed = false;
};

// False when the shift is no number (two coordinates of opposite sign near the double limit):
// such a partner is as good as none.
bool compare(ResidueHit& h, const io::PdbLineAtom& other, ResidueHits& r) {
  const double dx = other.x - h.x, dy = other.y - h.y, dz = other.z - h.z;
  if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return false;
  h.paired = true;
  h.dx = dx;
  h.dy = dy;
  h.dz = dz;
  h.moved = std::fabs(h.dx) + std::fabs(h.dy) + std::fabs(h.dz) > kMovedBeyond;
  h.heavy = h.moved && !(!h.element.empty() && (h.element[0] == 'H' || h.element[0] == 'h'));
  if (h.moved) ++r.moved;
  r.sum_x += h.dx;
  r.sum_y += h.dy;
  r.sum_z += h.dz;
  r.square_x += h.dx * h.dx;
  r.square_y += h.dy * h.dy;
  r.square_z += h.dz * h.dz;
  return true;
}

BoxMark mark_of(const ResidueHit& h, bool gradient) {
  if (!gradient || !h.paired) return BoxMark::Yellow;
  if (h.heavy) return BoxMark::MovedHeavy;
  return h.moved ? BoxMark::MovedHydrogen : BoxMark::Unmoved;
}

}  // namespace

ResidueHits residue_hits(std::span<const std::string> lines, std::span<const std::string> box_texts,
                         const std::string* gradient_text, const HitsProgress& progress) {
  ResidueHits r;
  r.gradient = gradient_text != nullptr;
  const int64_t last = static_cast<int64_t>(lines.size()) - 1;
  r.bar_maximum = std::max<int64_t>(last, 0);
  if (last < 1) return r;
  const std::vector<std::optional<Box>> boxes = read_boxes(box_texts);
  std::optional<GradientSide> other;
  if (gradient_text) other.emplace(*gradient_text);

  for (int64_t x = 1; x <= last; ++x) {
    base::platform().yield_point();
    if (x % kBarStep == 0) {
      r.bar_value = x;
      if (progress) progress(r);
    }
    const std::string& line = lines[static_cast<size_t>(x)];
    const io::PdbLineAtom a = io::analyze_pdb_line(line);
    if (!a.ok || passed_over(a.atomname)) continue;
    const int box = hit_box(boxes, a.resname, a.resnum);
    if (box == 0) continue;

    ResidueHit h;
    h.line = x;
    h.box = box;
    h.element = a.element;
    h.x = a.x;
    h.y = a.y;
    h.z = a.z;
    if (other) {
      const std::optional<io::PdbLineAtom> p = other->partner(static_cast<size_t>(x), line);
      if (!p || !compare(h, *p, r)) ++r.unpaired;
    }
    BoxMark& m = r.boxes[static_cast<size_t>(box - 1)];
    m = std::max(m, mark_of(h, r.gradient));
    r.atoms.push_back(std::move(h));
    r.bar_value = x;
    if (progress) progress(r);
  }
  return r;
}

std::string hits_odometer_text(const ResidueHits& hits) {
  return hits.gradient ? render::odometer_gradient_text(hits.counted(), hits.moved)
                       : render::odometer_text(hits.counted(), 8);
}

}  // namespace vextal::protein
