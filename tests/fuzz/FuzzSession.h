#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A short headless session on a save file of any content, after the same bytes
// were read as settings.ini and its choices stored back: the file is loaded,
// candy is spent on the menu, every stage runs a few hundred updates with the
// allies the save has recruited and their skills, both result scenes pay their
// rewards, and the record is written back and read again. Runs on the headless
// backend; `folder` is where the save file goes. Returns "" when every check
// held, else what broke. Undefined behaviour is the sanitizers' to catch.
//
// Input: the first SaveData::FILE_BYTES bytes are the save file (shorter is a short file), the
// bytes after it choose purchases, the difficulty, summons and skills; all of
// them together are settings.ini.
std::string runFuzzSession(const std::uint8_t* data, std::size_t size, const std::string& folder);
