#pragma once
#include <string>

#include "text/Text.h"

// The one line a player's file beside the save earns when it could not be read:
// `kept` (its path, the problem, where it is kept) once it was put aside, `left`
// (its path, the problem) when it is left as it is and not written this session.
template <class File>
std::string damagedFileNotice(const File& file, const std::string& path, const char* kept, const char* left) {
    return file.writable ? sentence(kept, path.c_str(), file.problem.c_str(), file.keptAs.c_str())
                         : sentence(left, path.c_str(), file.problem.c_str());
}
