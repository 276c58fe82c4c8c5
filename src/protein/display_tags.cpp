/*
 * Translates between tags at the end of atom labels and the residue lists and ranges of the
 * display fields. open_from_labels strips the tags and gathers the fields from them; update_labels
 * goes the other way and also reports which colour entries found no atom. A colour class is one
 * index shared by kColourTags and the arrays of lists, and residues are matched by a key without
 * blanks or capitals. The last two functions serve a separate search that lists the residues whose
 * labels start with a three-character code.
 */
#include "protein/display_tags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "base/byte_search.h"
#include "base/text.h"
#include "protein/range_text.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {

namespace {

bool holds(std::string_view s, std::string_view t) { return s.find(t) != std::string_view::npos; }

// The compared form of one entry: no blanks (of any kind), lower case.
void entry_key_into(std::string_view entry, std::string& key) {
  key.clear();
  for (const char c : entry) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

std::string entry_key(std::string_view entry) {
  std::string key;
  key.reserve(entry.size());
  entry_key_into(entry, key);
  return key;
}

// A set of keys kept in one text: an open-addressed table of their places (no allocation a
// key).
class KeySet {
 public:
  // False when the set held the key already.
  bool insert(std::string_view key) {
    // Growing before the table is more than half full guarantees a free slot, which is what ends
    // the probe loop below. It also gives the empty set its first 16 slots; the size stays a power
    // of two, as the mask requires.
    if (2 * (m_keys.size() + 1) > m_slots.size()) grow();
    const size_t h = std::hash<std::string_view>{}(key), mask = m_slots.size() - 1;
    for (size_t at = h & mask;; at = (at + 1) & mask) {
      uint32_t& slot = m_slots[at];
      if (slot == 0) {
        // The key's place is the text length before the append, so this must come first.
        m_keys.push_back({m_text.size(), key.size(), h});
        m_text += key;
        slot = static_cast<uint32_t>(m_keys.size());
        return true;
      }
      const Key& k = m_keys[slot - 1];
      if (k.hash == h && std::string_view(m_text).substr(k.at, k.size) == key) return false;
    }
  }

 private:
  // Offsets stay valid when m_text reallocates, which string views into it would not.
  struct Key {
    size_t at, size, hash;
  };
  void grow() {
    std::vector<uint32_t> slots(std::max<size_t>(16, 2 * m_slots.size()), 0);
    const size_t mask = slots.size() - 1;
    // The stored hashes are enough to place the keys again, and since the keys are distinct no
    // text has to be compared.
    for (size_t i = 0; i < m_keys.size(); ++i) {
      size_t at = m_keys[i].hash & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = static_cast<uint32_t>(i + 1);
    }
    m_slots = std::move(slots);
  }
  std::string m_text;
  std::vector<Key> m_keys;
  std::vector<uint32_t> m_slots;  // 1 + index into m_keys, 0 free
};

// Calls f with each comma-separated piece of the text, empty ones included (none for "").
template <class F>
void for_each_entry(std::string_view list, F&& f) {
  if (list.empty()) return;
  size_t from = 0;
  for (;;) {
    const size_t comma = list.find(',', from);
    if (comma == std::string_view::npos) {
      f(list.substr(from));
      return;
    }
    f(list.substr(from, comma - from));
    from = comma + 1;
  }
}

}  // namespace

std::string_view untagged_label(std::string_view label) {
  // Without a "<", find returns npos and substr keeps the whole label. The result is a view into
  // the caller's text, so that text must outlive it.
  return label.substr(0, label.find('<'));
}

// "ASP85(CA)" gives "ASP85", and "LYS296 (2360)" gives "LYS296 " with its blank, which the entry
// key later drops. A label without "(" is returned whole, tags included.
std::string_view residue_part(std::string_view label) { return label.substr(0, label.find('(')); }

namespace {

// colour_class_of, inlined into the colour lists' loop over every label.
[[gnu::always_inline]] inline int class_of_tags(std::string_view label) {
  // Each "<" is read once: the earliest class in test order among the tags found counts. Every
  // colour tag is "<1", a digit and ">": the digit names the class.
  static constexpr auto kClassOfDigit = [] {
    std::array<int8_t, 10> by_digit{};
    // Digits that belong to no colour tag keep -1 and are passed over in the scan.
    by_digit.fill(-1);
    for (int c = 0; c < kColourClasses; ++c)
      by_digit[static_cast<size_t>(kColourTags[static_cast<size_t>(c)][2] - '0')] =
          static_cast<int8_t>(c);
    return by_digit;
  }();
  // The scan below tests fixed positions only, so a tag of another shape must stop the build.
  static_assert(std::all_of(kColourTags.begin(), kColourTags.end(), [](std::string_view t) {
    return t.size() == 4 && t[0] == '<' && t[1] == '1' && t[2] >= '0' && t[2] <= '9' &&
           t[3] == '>';
  }));
  int best = -1;
  base::for_each_byte(label, '<', [&](size_t at) {
    // The length test comes first, because a "<" near the end has no three characters behind it to
    // read.
    if (at + 3 >= label.size() || label[at + 1] != '1' || label[at + 3] != '>') return true;
    const char digit = label[at + 2];
    if (digit < '0' || digit > '9') return true;
    const int c = kClassOfDigit[static_cast<size_t>(digit - '0')];
    if (c >= 0 && (best < 0 || c < best)) best = c;
    // No class comes before 0, so once it is found the rest of the label cannot change the answer.
    return best != 0;
  });
  return best;
}

}  // namespace

int colour_class_of(std::string_view label) { return class_of_tags(label); }

bool residue_in_list(std::string_view entry, std::string_view list) {
  const std::string key = entry_key(entry);
  // Without this, a blank entry would match any empty piece of the list, such as the one behind a
  // trailing comma.
  if (key.empty()) return false;
  bool found = false;
  for_each_entry(list, [&](std::string_view e) { found = found || entry_key(e) == key; });
  return found;
}

// The given lists are extended, not rebuilt: their entries seed the key sets, so a residue already
// listed is not added again. New entries keep the label's spelling and each brings a leading
// comma, so an empty list grows to ",ASP85"; open_from_labels passes the result through cleanup.
std::array<std::string, kColourClasses> colour_lists_of(
    const std::vector<std::string>& labels, std::array<std::string, kColourClasses> start) {
  std::array<KeySet, kColourClasses> listed;
  std::string key;
  for (int c = 0; c < kColourClasses; ++c)
    for_each_entry(start[static_cast<size_t>(c)], [&](std::string_view e) {
      entry_key_into(e, key);
      listed[static_cast<size_t>(c)].insert(key);
    });
  for (const std::string& label : labels) {
    const int c = class_of_tags(label);
    if (c < 0) continue;
    const std::string_view entry = residue_part(label);
    entry_key_into(entry, key);
    if (key.empty()) continue;
    // The insert both tests and records, so many atoms of one residue with the same class add one
    // entry.
    if (!listed[static_cast<size_t>(c)].insert(key)) continue;
    std::string& list = start[static_cast<size_t>(c)];
    list += ',';
    list += entry;
  }
  return start;
}

OpenedTags open_from_labels(const std::vector<std::string>& labels) {
  OpenedTags out;
  out.untagged.reserve(labels.size());
  std::vector<int64_t> helix, strand;
  for (const std::string& label : labels) {
    out.untagged.emplace_back(untagged_label(label));
    if (!holds(label, "<")) continue;
    // A label with both tags counts as helix only.
    const bool is_helix = holds(label, kHelixTag);
    if (is_helix || holds(label, kStrandTag))
      (is_helix ? helix : strand).push_back(residue_number(residue_part(label)));
  }
  out.fields.helices = range_text(helix);
  out.fields.beta = range_text(strand);
  out.fields.colours = colour_lists_of(labels, {});
  for (std::string& list : out.fields.colours) list = cleanup(list);
  return out;
}

// A colour entry is spent on one atom per class, the first one that matches. If a residue stands
// in classes 0 and 1, its bits are 11: its first atom takes tag 0 and clears that bit, its second
// takes tag 1, and later atoms get no colour tag. What was never spent comes back in colours_left.
UpdatedTags update_labels(const std::vector<std::string>& untagged, const DisplayFields& fields) {
  // Each residue key names the classes whose list still holds it (one bit per class).
  std::array<std::string, kColourClasses> cleaned;
  std::unordered_map<std::string, unsigned> classes_of;
  for (int c = 0; c < kColourClasses; ++c) {
    cleaned[static_cast<size_t>(c)] = cleanup(fields.colours[static_cast<size_t>(c)]);
    for_each_entry(cleaned[static_cast<size_t>(c)], [&](std::string_view e) {
      // Pieces are stored as cleanup spells them but looked up by entry_key, so a residue is found
      // only where both forms agree.
      if (!e.empty()) classes_of[std::string(e)] |= 1u << c;
    });
  }
  std::array<std::unordered_set<std::string>, kColourClasses> used;

  UpdatedTags out;
  out.labels.reserve(untagged.size());
  // Number of the residue that last received a helix or strand tag, so that its following atoms
  // get none. A colour tag does not set it: if the first atom is coloured, the structure tag goes
  // to the next uncoloured atom.
  int64_t last_tagged = 0;
  // Consecutive atoms share a residue number: its range answers are kept.
  int64_t looked_up = -1;
  bool in_helix = false, in_strand = false;
  // Consecutive atoms mostly share their residue entry: its key's place and number are kept.
  std::string_view previous_entry;
  bool have_previous = false;
  // This iterator is kept from atom to atom, which holds because the loop inserts nothing into the
  // map.
  auto found = classes_of.end();
  std::string key;
  int64_t n = 0;
  for (const std::string& label : untagged) {
    std::string tagged = label;
    const std::string_view entry = residue_part(label);
    if (!have_previous || entry != previous_entry) {
      have_previous = true;
      previous_entry = entry;
      key = entry_key(entry);
      found = key.empty() ? classes_of.end() : classes_of.find(key);
      n = residue_number(entry);
    }
    bool has_tag = false;
    if (found != classes_of.end() && found->second != 0) {
      const int c = std::countr_zero(found->second);
      // The bit is cleared in the map itself, so a later atom of the same residue sees only the
      // classes still unspent, even after other residues came between.
      found->second &= ~(1u << c);
      used[static_cast<size_t>(c)].insert(key);
      tagged += kColourTags[static_cast<size_t>(c)];
      has_tag = true;
    }
    // A label gets at most one tag, and colour goes first. Number 0 is left out, so such labels
    // never take a structure tag.
    if (!has_tag && n != 0 && n != last_tagged) {
      if (n != looked_up) {
        looked_up = n;
        in_helix = check_in_list(n, fields.helices);
        // Helix wins where the two range fields overlap.
        in_strand = !in_helix && check_in_list(n, fields.beta);
      }
      if (in_helix || in_strand) {
        tagged += in_helix ? kHelixTag : kStrandTag;
        last_tagged = n;
      }
    }
    out.labels.push_back(std::move(tagged));
  }
  for (int c = 0; c < kColourClasses; ++c) {
    std::string& left = out.colours_left[static_cast<size_t>(c)];
    const auto& gone = used[static_cast<size_t>(c)];
    // A list that coloured nothing goes back exactly as cleaned, without being split and joined
    // again.
    if (gone.empty()) {
      left = cleaned[static_cast<size_t>(c)];
      continue;
    }
    // A normalised list ends in ",": the piece after it is empty and not an entry.
    std::string_view rest = cleaned[static_cast<size_t>(c)];
    if (!rest.empty() && rest.back() == ',') rest.remove_suffix(1);
    for_each_entry(rest, [&](std::string_view e) {
      // Every copy of a spent entry is dropped, not just one.
      if (gone.contains(std::string(e))) return;
      left += e;
      left += ',';
    });
  }
  return out;
}

}  // namespace vextal::protein

namespace vextal::protein {

FinderCode finder_code(std::string_view typed) {
  FinderCode out;
  const std::string trimmed = base::Trim(typed);
  // The appended "123" gives a short entry characters to fill the code with; if fewer than three
  // still result, names_residues keeps its default.
  out.code = base::Left(cleanup(trimmed + "123"), 3);
  if (out.code.size() != 3) return out;
  bool letters = true, letter = false, alnum = true;
  for (const char c : out.code) {
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    letters = letters && alpha;
    letter = letter || alpha;
    alnum = alnum && (alpha || (c >= '0' && c <= '9'));
  }
  // Digits count only when the entry brought them, not the appended "123".
  out.names_residues =
      letters || (alnum && letter && base::Left(cleanup(trimmed), 3) == out.code);
  return out;
}

// Labels ASP85(CA), ASP85(CB) and ASP96(CA) with code "asp" give "asp85,asp96,", in lower case and
// with a closing comma.
std::string residue_finder_list(const std::vector<std::string>& untagged, std::string_view code) {
  const std::string want = base::Lowercase(code);
  std::string list, previous;
  for (const std::string& label : untagged) {
    if (base::Lowercase(base::Left(label, 3)) != want) continue;
    std::string entry = base::Lowercase(residue_part(label));
    // Only the previous match is compared, so a residue whose atoms are split by another matching
    // residue is listed twice; labels that do not match in between make no difference.
    if (entry == previous) continue;
    list += entry;
    list += ',';
    previous = std::move(entry);
  }
  return list;
}

}  // namespace vextal::protein
