// The marker scan every Gaussian reader shares: the markers of a line in any case, wherever
// they start, its end when the scan runs on into the bytes after it, and the archive rule; the
// wide (32 bytes a step) and the sixteen-byte paths alike.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "jobs/gaussian_output_line.h"

namespace vextal::jobs {
namespace {

// The marker scan passes over runs of bytes that hold no letter: every marker must still be
// found wherever it starts, in any case, after numbers, blanks and bytes beyond ASCII, and a
// marker cut by the line's end must not be.
TEST(GaussianLineMarkers, FoundAtEveryStartInAnyCase) {
  const auto capitals = [](std::string t, bool all) {
    for (size_t k = 0; k < t.size(); ++k)
      if ((all || k == 0) && t[k] >= 'a' && t[k] <= 'z') t[k] = static_cast<char>(t[k] - 32);
    return t;
  };
  const std::string fillers[] = {"-0.12345 67.8901 ", "                    ",
                                 "\xc3\xa9 1.5\t-2 3 "};
  for (size_t m = 0; m < static_cast<size_t>(gaussian::Marker::Count); ++m) {
    const std::string marker(gaussian::kMarkerTexts[m]);
    for (const std::string& written : {marker, capitals(marker, true), capitals(marker, false)}) {
      for (const std::string& filler : fillers) {
        // Starts before, across and after the scan's groups of 16 and 64 bytes.
        for (size_t start = 0; start <= 80; ++start) {
          SCOPED_TRACE(written + " at " + std::to_string(start));
          const std::string head = filler.substr(0, start % filler.size()) +
                                   std::string(start - start % filler.size(), ' ');
          const std::string text = head + written + "  1.0 2.0 3.0";
          const gaussian::Line line(text, 1);
          ASSERT_TRUE(line.has(static_cast<gaussian::Marker>(m)));
          EXPECT_EQ(line.find(static_cast<gaussian::Marker>(m)), start);
          // Ending the line, where its first bytes fall in the last, short group.
          EXPECT_EQ(gaussian::Line(head + written, 1).find(static_cast<gaussian::Marker>(m)), start);
          const std::string cut = head + written.substr(0, written.size() - 1);
          EXPECT_FALSE(gaussian::Line(cut, 1).has(static_cast<gaussian::Marker>(m)));
        }
      }
    }
  }
}

/// Runs `check` with each path of scan_through: 32 bytes a step (where the processor has
/// AVX2) and sixteen.
template <typename Check>
void on_each_scan_path(Check&& check) {
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide scan" : "sixteen-byte scan");
    gaussian::use_wide_scan(wide);
    check();
  }
  gaussian::use_wide_scan(true);
}

/// scan_through over `held` finds the line's end at `text.size()` and what Line finds in
/// `text` alone (the archive rule applied).
void expect_scanned_as_alone(const std::string& held, const std::string& text) {
  gaussian::Line scanned;
  const char* stop = scanned.scan_through(held.data(), held.data() + held.size());
  ASSERT_EQ(static_cast<size_t>(stop - held.data()), text.size());
  scanned.taken(text, 1);
  const gaussian::Line alone(text, 1, gaussian::Line::ArchiveCleared{});
  EXPECT_EQ(scanned.text, alone.text);
  for (size_t m = 0; m < static_cast<size_t>(gaussian::Marker::Count); ++m)
    EXPECT_EQ(scanned.find(static_cast<gaussian::Marker>(m)), alone.find(static_cast<gaussian::Marker>(m))) << m;
}

// The read loop finds each line's end in the marker scan itself: whatever follows the end (a
// marker's last byte, a backslash, the next line) is none of the line's, and the markers and
// the archive rule come out as for the line alone. Markers start on every byte of the first
// two groups of 32 and across their edges, in each mix of cases of their first two letters
// (the pairs the wide scan tests first).
TEST(GaussianLineMarkers, ScanningThroughToTheLineEndAgreesWithTheLineAlone) {
  const auto cased = [](std::string t, unsigned which) {
    for (size_t k = 0; k < t.size(); ++k)
      if (((which >> (k < 2 ? k : 2)) & 1u) && t[k] >= 'a' && t[k] <= 'z') t[k] = static_cast<char>(t[k] - 32);
    return t;
  };
  std::vector<std::string> texts = {"", "a", "\\", std::string(40, ' ') + "\\"};
  for (size_t m = 0; m < static_cast<size_t>(gaussian::Marker::Count); ++m) {
    const std::string marker(gaussian::kMarkerTexts[m]);
    for (size_t start = 0; start <= 70; ++start) {
      const std::string written = cased(marker, static_cast<unsigned>(start % 8));
      texts.push_back(std::string(start, ' ') + written);
      texts.push_back(std::string(start, ' ') + written.substr(0, written.size() - 1));
      if (start % 3 == 0) texts.push_back(std::string(start, ' ') + written + " 1.0 \\ 2.0");
    }
  }
  on_each_scan_path([&] {
    for (const std::string& text : texts) {
      // The rest of the marker cut at the end, then an archive field and a marker.
      const std::string next = (text.empty() ? "x" : text.substr(text.size() - 1)) + " \\ SCF Done:  E(";
      for (const char* end : {"\n", "\r\n", "\r", ""}) {
        SCOPED_TRACE("\"" + text + "\" ended by " + std::to_string(std::string_view(end).size()));
        expect_scanned_as_alone(*end ? text + end + next : text, text);
      }
    }
  });
}

// Lines of random bytes (letters, digits, blanks, line ends, backslashes, bytes from 0x80)
// with markers in random case among them, each scanned on into the lines after it.
TEST(GaussianLineMarkers, RandomLinesWithMarkersScanAsAlone) {
  std::mt19937 rng(66);
  const std::string bytes = "aAzZ@`[{-=:( 0123456789.\t\\\x7f\x80\xc3\xe9";
  std::string text;
  for (int k = 0; k < 6000; ++k) {
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    if (pick(3) == 0) {
      std::string marker(gaussian::kMarkerTexts[pick(std::size(gaussian::kMarkerTexts))]);
      for (char& c : marker)
        if (pick(2) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      text += pick(4) == 0 ? marker.substr(0, pick(marker.size()) + 1) : marker;
    } else {
      for (size_t n = pick(40); n-- > 0;) text += bytes[pick(bytes.size())];
    }
    if (pick(4) == 0) text += pick(3) == 0 ? "\r\n" : "\n";
  }
  on_each_scan_path([&] {
    for (size_t start = 0; start < text.size();) {
      const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
      SCOPED_TRACE("the line at byte " + std::to_string(start));
      // The line and some of what follows it, as the reader holds them.
      expect_scanned_as_alone(text.substr(start, end - start + 40), text.substr(start, end - start));
      start = end + 1;
    }
  });
}

// A line of the archive block (fields between backslashes) is read as empty, wherever its
// backslash lies and however long the line; a line without one keeps its text and markers.
TEST(GaussianLineMarkers, ABackslashAnywhereEmptiesTheLine) {
  for (size_t size = 1; size <= 150; ++size) {
    std::string text(size, ' ');
    const std::string marker = "SCF Done:  E(";
    if (size > marker.size()) text.replace(size - marker.size(), marker.size(), marker);
    const gaussian::Line plain(text, 1, gaussian::Line::ArchiveCleared{});
    EXPECT_EQ(plain.text, text);
    EXPECT_EQ(plain.has(gaussian::Marker::ScfDone), size > marker.size()) << size;
    for (size_t at = 0; at < size; ++at) {
      std::string archive = text;
      archive[at] = '\\';
      const gaussian::Line line(archive, 1, gaussian::Line::ArchiveCleared{});
      EXPECT_TRUE(line.text.empty()) << size << " " << at;
      EXPECT_TRUE(line.none()) << size << " " << at;
    }
  }
}

}  // namespace
}  // namespace vextal::jobs
