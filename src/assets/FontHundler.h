#pragma once
#include <vector>

#include "base/Singleton.h"

// The game's one face at five fixed sizes; callers pass a font index, never a size.
// Index: 0 = 16 px, 1 = 32, 2 = 48, 3 = 64, 4 = 24.
class FontHundler : public Singleton<FontHundler> {
    friend class Singleton<FontHundler>;

public:
    int get(int index) const { return handles[index]; }

private:
    FontHundler();
    std::vector<int> handles;
};
