#pragma once
// Short texts (a residue's columns, a label) as keys: packed with their length into two words,
// and a table from such keys to values, open-addressed and kept at most half full, for the
// look-ups a reader or a painter makes once a line or once a label, where a map of strings
// would chase a bucket and a node.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace vextal::base {

struct ShortText {
  static constexpr size_t kMaxSize = 15;
  uint64_t lo = 0, hi = 0;  // the empty text

  /// The text (at most kMaxSize bytes) with its length in the last byte: texts of different
  /// lengths are different keys, trailing blanks and zero bytes included.
  static ShortText of(std::string_view text) {
    char bytes[16] = {};
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    bytes[15] = static_cast<char>(text.size());
    ShortText k;
    std::memcpy(&k.lo, bytes, 8);
    std::memcpy(&k.hi, bytes + 8, 8);
    return k;
  }
  bool operator==(const ShortText&) const = default;
};

/// ShortText to V, where V{} stands for no value: a value kept is never V{}.
template <class V>
class ShortTextTable {
 public:
  /// The value kept for the key, V{} when there is none.
  V find(const ShortText& k) const {
    if (slots_.empty()) return V{};
    for (size_t i = first_slot(k);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.value == V{} || s.key == k) return s.value;
    }
  }

  /// The value kept for the key, or `fresh` (not V{}) kept for it now; true when added.
  std::pair<V, bool> find_or_add(const ShortText& k, V fresh) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    for (size_t i = first_slot(k);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.value == V{}) {
        s = {k, fresh};
        ++count_;
        return {fresh, true};
      }
      if (s.key == k) return {s.value, false};
    }
  }

  void clear() {
    slots_.clear();
    count_ = 0;
  }

 private:
  struct Slot {
    ShortText key;
    V value{};
  };

  size_t first_slot(const ShortText& k) const {
    // Fibonacci hashing: the top bits of the product depend on every bit of the key.
    const uint64_t h = (k.lo ^ std::rotl(k.hi, 29)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> shift_);
  }

  void grow() {
    const std::vector<Slot> old = std::move(slots_);
    const size_t size = old.empty() ? 64 : 2 * old.size();
    slots_.assign(size, Slot{});
    shift_ = 64 - std::countr_zero(size);
    for (const Slot& s : old) {
      if (s.value == V{}) continue;
      size_t i = first_slot(s.key);
      while (!(slots_[i].value == V{})) i = (i + 1) & (size - 1);
      slots_[i] = s;
    }
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
  int shift_ = 64;
};

}  // namespace vextal::base
