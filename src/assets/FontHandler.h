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
class FontHandler : public Singleton<FontHandler> {
    friend class Singleton<FontHandler>;

public:
    int get(int index) const { return handles[index]; }

private:
    FontHandler();
    std::vector<int> handles;
};
