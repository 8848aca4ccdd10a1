#pragma once
#include <vector>

#include "base/Singleton.h"

// Font indices, named by pixel size.
namespace fontsize {
inline constexpr int PX16 = 0;
inline constexpr int PX32 = 1;
inline constexpr int PX48 = 2;
inline constexpr int PX64 = 3;
inline constexpr int PX24 = 4;
inline constexpr int COUNT = 5;
}  // namespace fontsize

// The game's one face at five fixed sizes; callers pass a font index, never a size.
class FontHundler : public Singleton<FontHundler> {
    friend class Singleton<FontHundler>;

public:
    int get(int index) const { return handles[index]; }

private:
    FontHundler();
    std::vector<int> handles;
};
