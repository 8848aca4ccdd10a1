#pragma once
#include <string>

namespace artgen {

// Lays out every manifest image found in `dir` (those whose path contains
// `filter`) on a checkered background, each labelled with its name and size,
// and writes the sheet to `out`. Returns a process exit code.
int makeContactSheet(const std::string& out, const std::string& dir, const std::string& filter);

}  // namespace artgen
