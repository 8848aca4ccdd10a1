#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where the game's files live: the data it reads (images, sounds, the font),
// which may be read-only, and the player's folder it writes (progress, settings).

// A folder is the game's data when it holds the title page's image.
inline constexpr const char* DATA_PROBE = "r/title.png";

// Beside the build tree's executable: a one-line file naming the folder the build
// stages the data in, so a game run from the build tree plays the art it just drew.
inline constexpr const char* STAGE_MARKER = "quenmire-data-dir";

// Where an installed game's data is.
struct InstallLayout {
    std::filesystem::path dataFromBinDir;     // relative to the executable's folder
    std::filesystem::path configuredDataDir;  // the install prefix chosen at build time
};
// The layout this build installs with.
InstallLayout installLayout();

bool holdsGameData(const std::filesystem::path& dir);

// The folders to search for the data, best first, without repeats: the chosen one
// alone when there is one; otherwise the build tree's staged data, then the
// installed data beside the executable, then the configured install prefix.
std::vector<std::filesystem::path> dataFolderCandidates(const std::optional<std::filesystem::path>& chosen,
                                                        const std::filesystem::path& exeDir,
                                                        const InstallLayout& layout);

// The first candidate holding the data.
std::optional<std::filesystem::path> findDataFolder(const std::vector<std::filesystem::path>& candidates);

// ${XDG_DATA_HOME:-$HOME/.local/share}/quenmire. XDG_DATA_HOME counts only when it
// is an absolute path; empty when neither variable gives one.
std::filesystem::path defaultSaveFolder(const char* xdgDataHome, const char* home);

// Creates the folder and its missing parents, private to the player. Empty on
// success, otherwise the reason.
std::string makeFolder(const std::filesystem::path& dir);

// The folder of the running executable (argv[0] is the fallback).
std::filesystem::path executableFolder(const char* argv0);
