// The scaling-factor table: every method row of the dialog's popup against every basis row.

#include "fields/scaling_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vextal::fields {
namespace {

using Outcome = ScalingLookup::Outcome;

struct MethodCase {
  const char* popup_row;  // as the popup holds it, trailing blanks and tabs included
  const char* fixed;      // the factor for every basis row, or nullptr for a table method
  std::vector<const char*> columns;  // basis columns 1 to 9
};

std::vector<const char*> all(const char* f) { return std::vector<const char*>(9, f); }

TEST(ScalingFactors, EveryMethodAndBasisRowOfTheDialogGivesItsFactor) {
  const std::vector<MethodCase> methods = {
      {"AM1 \t", "0.9532", {}},
      {"PM3 \t", "0.9761", {}},
      {"Hartree Fock\t",
       nullptr,
       {"0.9085", "0.9085", "0.8953", "0.8953", "0.8953", "0.8992", "0.8992", "0.8992", "0.8992"}},
      {"ROHF\t",
       nullptr,
       {"0.9085", "0.9085", "0.8953", "0.8953", "0.8953", "0.8992", "0.8992", "0.8992", "0.8992"}},
      {"MP2FC\t",
       nullptr,
       {"0.9434", "0.9434", "0.9434", "0.9434", "0.9434", "0.9370", "0.9370", "0.9370", "0.9370"}},
      {"MP2FU\t", nullptr, all("0.9427")},
      {"MP4\t", nullptr, all("0.9438")},
      {"BLYP\t", nullptr, all("0.9945")},
      {"B3LYP\t", nullptr, all("0.9614")},
      {"B3PW91\t", nullptr, all("0.9573")},
      {"CID\t", nullptr, all("0.9240")},
      {"CISD\t", nullptr, all("0.9218")},  // never QCISD's, which contains the name too
      {"QCISD\t", nullptr, all("0.9537")},
      {"QCISD(T)", nullptr, all("0.9537")},
      {"CCD\t", nullptr, all("0.9431")},
      {"CCSD\t", nullptr, all("0.9431")},
      {"CCSD(T)", nullptr, all("0.9431")},
      {"Unknown or user scaling", "1.0000", {}},  // not the "1." the table stores
  };
  for (const MethodCase& m : methods) {
    for (int64_t basis = 0; basis <= 9; ++basis) {
      SCOPED_TRACE(std::string(m.popup_row) + " with basis row " + std::to_string(basis));
      const ScalingLookup got = lookup_scaling_factor(m.popup_row, basis);
      if (m.fixed) {
        EXPECT_EQ(got.outcome, Outcome::Fixed);
        EXPECT_EQ(got.factor, m.fixed);
        EXPECT_EQ(fixed_scaling_factor(m.popup_row), m.fixed);
      } else if (basis == 0) {
        // "semiempirical" has no column: no method name may pass for a factor.
        EXPECT_EQ(got.outcome, Outcome::NoColumn);
        EXPECT_EQ(got.factor, "");
      } else {
        EXPECT_EQ(got.outcome, Outcome::Found);
        EXPECT_EQ(got.factor, m.columns[static_cast<std::size_t>(basis - 1)]);
        EXPECT_EQ(fixed_scaling_factor(m.popup_row), "");
      }
    }
  }
}

TEST(ScalingFactors, NamesAreTrimmedAndCaseBlindAndUnknownOnesAreNotFound) {
  const struct {
    const char* method;
    int64_t basis;
    Outcome outcome;
    const char* factor;
  } cases[] = {
      {"  b3lyp \t", 4, Outcome::Found, "0.9614"},
      {"am1", 3, Outcome::Fixed, "0.9532"},
      {"UNKNOWN OR USER SCALING\r\n", -1, Outcome::Fixed, "1.0000"},
      {"MP2FC", 10, Outcome::NoColumn, ""},  // a row past the table's width
      {"MP2FC", -1, Outcome::NoColumn, ""},
      {"PBE0", 3, Outcome::NotFound, ""},
      {"", 3, Outcome::NotFound, ""},
      {" \t", 3, Outcome::NotFound, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.method + "\" basis " + std::to_string(c.basis));
    const ScalingLookup got = lookup_scaling_factor(c.method, c.basis);
    EXPECT_EQ(got.outcome, c.outcome);
    EXPECT_EQ(got.factor, c.factor);
  }
}

}  // namespace
}  // namespace vextal::fields
