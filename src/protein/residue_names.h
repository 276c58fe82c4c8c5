#pragma once
// The residue lists typed for the ribbon colour classes, normalised.

#include <string>
#include <string_view>

namespace vextal::protein {

/// A comma-separated residue list in its one compared form: no blanks, lower case, runs of
/// commas made one, every entry followed by "," (the last one too). An entry whose first letter
/// is a one-letter code and whose rest begins with a number above 0 is spelled out:
/// " d85, E194 ,,k216 " gives "asp85,glu194,lys216,". The rest is only read from its start, so
/// a water "h2o12" also comes back as "his2o12," (the restore of residue labels is stricter).
std::string cleanup(std::string_view list);

}  // namespace vextal::protein
