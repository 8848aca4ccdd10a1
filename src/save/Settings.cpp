/*
 * Parses key=value text into an ordered list with a hash index beside it, answers typed lookups
 * and writes the list back. load, setInt and setString all go through put, which keeps index and
 * list in step. save walks the list, so keys come out in the order they first appeared. What load
 * leaves in unreadable decides whether a later save may write.
 */
#include "save/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "save/SettingKeys.h"

namespace {
std::string_view trim(std::string_view s) {
    // Stripping '\r' as well lets a file with Windows line ends give the same keys and values.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool known(const std::string& key) {
    for (const char* k : setting::KNOWN)
        if (key == k) return true;
    return false;
}
}  // namespace

bool Settings::load(const std::string& path) {
    entries.clear();
    indexOf.clear();
    unreadable.clear();
    notes.clear();
    const FileRead file = readPlayerFile(path, LIMIT_BYTES);  // a link is refused, never read through
    if (file.outcome == FileRead::Outcome::UNREADABLE) unreadable = file.why;
    if (file.outcome != FileRead::Outcome::READ) return false;

    std::string_view text = file.bytes;
    if (file.cut) {
        // The line the limit cuts through is not whole: it goes with the rest.
        const auto lastEnd = text.rfind('\n');
        text = text.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
        notes.push_back(path + " is longer than " + std::to_string(LIMIT_BYTES / 1024) +
                        " KB; what lies past that is ignored");
    }
    std::size_t dropped = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first '=' splits the line, so a value may hold more of them: a=b=c gives a and b=c.
        // An empty line has none, so line[0] is not read on it.
        const auto eq = line.find('=');
        // Comments, blank and broken lines carry nothing.
        if (eq == std::string_view::npos || line[0] == '#') continue;
        const std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        if (line.size() > LONGEST_LINE) {
            ++dropped;
            continue;
        }
        put(std::string(key), std::string(trim(line.substr(eq + 1))));  // the last of a repeated key wins
    }
    if (dropped > 0)
        notes.push_back(path + ": " + std::to_string(dropped) + " lines longer than " + std::to_string(LONGEST_LINE) +
                        " bytes are ignored");
    return true;
}

bool Settings::save(const std::string& path) const {
    if (!unreadable.empty()) return false;
    std::string text;
    std::size_t others = 0;
    // others++ runs only for unknown keys, so known ones use up none of the allowance.
    for (const auto& [key, value] : entries)
        if (known(key) || others++ < KEPT_OTHERS) text += key + '=' + value + '\n';
    const std::string why = writeFileAtomically(path, text.data(), text.size());
    if (why.empty()) return true;
    std::fprintf(stderr, "quenmire: could not save the settings: %s\n", why.c_str());
    return false;
}

int Settings::getInt(const std::string& key, int fallback, int lo, int hi) const {
    const auto found = indexOf.find(key);
    if (found == indexOf.end()) return fallback;
    const std::string& value = entries[found->second].second;
    // strtol would turn an empty value into 0 with nothing left over, so it would pass the checks
    // below.
    if (value.empty()) return fallback;
    char* end = nullptr;
    // strtol reports overflow through errno and does not clear it on success, so an old error
    // would spoil a good value. Text after the digits, as in 12px, is caught by *end.
    errno = 0;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < lo || n > hi) return fallback;
    return static_cast<int>(n);
}

void Settings::setInt(const std::string& key, int value) { put(key, std::to_string(value)); }

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = indexOf.find(key);
    return found == indexOf.end() ? fallback : entries[found->second].second;
}

void Settings::setString(const std::string& key, const std::string& value) { put(key, value); }

void Settings::put(const std::string& key, const std::string& value) {
    const auto found = indexOf.find(key);
    if (found != indexOf.end()) {
        entries[found->second].second = value;
        return;
    }
    // The size before the append is the place the new entry will take.
    indexOf.emplace(key, entries.size());
    entries.emplace_back(key, value);
}
