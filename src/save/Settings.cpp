#include "save/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/AtomicFile.h"

namespace {
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

bool Settings::load(const std::string& path) {
    entries.clear();
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        // Comments, blank and broken lines carry nothing.
        if (eq == std::string::npos || line[0] == '#') continue;
        const std::string key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        const std::string value = trim(line.substr(eq + 1));
        bool replaced = false;
        for (auto& entry : entries)
            if (entry.first == key) {
                entry.second = value;  // the last of a repeated key wins
                replaced = true;
            }
        if (!replaced) entries.emplace_back(key, value);
    }
    return true;
}

bool Settings::save(const std::string& path) const {
    std::string text;
    for (const auto& [key, value] : entries) text += key + '=' + value + '\n';
    const std::string why = writeFileAtomically(path, text.data(), text.size());
    if (why.empty()) return true;
    std::fprintf(stderr, "quenmire: could not save the settings: %s\n", why.c_str());
    return false;
}

int Settings::getInt(const std::string& key, int fallback, int lo, int hi) const {
    for (const auto& [k, value] : entries) {
        if (k != key) continue;
        if (value.empty()) return fallback;
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(value.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || n < lo || n > hi) return fallback;
        return static_cast<int>(n);
    }
    return fallback;
}

void Settings::setInt(const std::string& key, int value) {
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = std::to_string(value);
            return;
        }
    entries.emplace_back(key, std::to_string(value));
}
