#pragma once
#include <cstddef>
#include <string_view>

// The order stage files play in: by name, a run of digits counted as a number,
// so stage2 comes before stage10. The game's own files and a player's use it.
constexpr bool stageFileBefore(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ie = i, je = j;
            while (ie < a.size() && a[ie] == '0') ++ie;
            while (je < b.size() && b[je] == '0') ++je;
            std::size_t ae = ie, be = je;
            while (ae < a.size() && digit(a[ae])) ++ae;
            while (be < b.size() && digit(b[be])) ++be;
            if (ae - ie != be - je) return ae - ie < be - je;
            for (; ie < ae; ++ie, ++je)
                if (a[ie] != b[je]) return a[ie] < b[je];
            i = ae;
            j = be;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}
