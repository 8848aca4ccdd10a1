#pragma once
#include <filesystem>
#include <functional>
#include <string>

// Where a file the player takes away (an exported replay) goes: the desktop's
// download folder as xdg-user-dir finds it ($XDG_DOWNLOAD_DIR, else its line in
// ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs), else ~/Downloads, else the
// pictures folder found the same way, else ~/Pictures: the first that is a
// folder. When none is, ~/Downloads is made. Empty, with the reason in error,
// when there is no home to find them in or the folder cannot be made.
using Environment = std::function<const char*(const char* name)>;
std::filesystem::path downloadFolder(const Environment& environment, std::string& error);

// The value of NAME in a user-dirs.dirs text (NAME="$HOME/Folder" or
// NAME="/abs/path"), with $HOME put in; empty when it has no such line.
std::string userDirsEntry(const std::string& text, const std::string& name, const std::string& home);
