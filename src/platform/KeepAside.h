#pragma once
#include <string>

// A file of the player's is kept beside itself before something new is written
// in its place: one that could not be used (cut, damaged) as
// "<path>.damaged-<date>", the progress a start over erases as "<path>.bak-<date>"
// (the local date and time, a serial after it when that name is taken), never
// over another file. The file itself is linked under the new name, whole; where
// the folder takes no links, `bytes` (what was read of it) is written there
// instead. Returns "" with the new path in keptAs, else the reason, and then
// nothing new may replace the file.
inline constexpr const char* DAMAGED_LABEL = "damaged";
inline constexpr const char* BACKUP_LABEL = "bak";
std::string keepAside(const std::string& path, const std::string& bytes, std::string& keptAs,
                      const char* label = DAMAGED_LABEL);
