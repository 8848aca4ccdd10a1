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
