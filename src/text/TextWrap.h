#pragma once
#include <functional>
#include <string>
#include <vector>

// Lines of a text that each fit `width` as `widthOf` measures them: English breaks
// at spaces, Japanese between any two characters (never before a closing mark such
// as the ideographic comma or full stop, nor after an opening bracket), "\n" always.
// A word wider than the box alone is cut between its characters. Spaces at a break
// are dropped; the last line keeps its own.
std::vector<std::string> wrapText(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& widthOf);

// A message box's text in lines of at most `columns` columns (a wide character
// takes two), joined by "\n": the system's box draws each line as it comes, so a
// long sentence would run off the screen at both ends.
inline constexpr int BOX_COLUMNS = 64;
std::string wrapToColumns(const std::string& text, int columns = BOX_COLUMNS);
