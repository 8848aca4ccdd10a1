#include "replay/PlayerTextFile.h"

#include <cstdio>

#include "platform/FileRead.h"
#include "platform/KeepAside.h"

PlayerTextFile loadPlayerTextFile(const std::string& path, std::size_t limit, const char* what,
                                  const std::function<bool(const std::string& text, std::string& error)>& parse) {
    PlayerTextFile file;
    const FileRead read = readPlayerFile(path, limit);
    std::string error = read.why;
    if (read.outcome == FileRead::Outcome::MISSING) {
        parse("", error);
        return file;
    }
    if (read.outcome == FileRead::Outcome::UNREADABLE) {
        file.writable = false;
    } else if (read.cut) {
        error = "larger than " + std::to_string(limit / 1024) + " KB";
    } else if (parse(read.bytes, error)) {
        return file;
    }
    parse("", error);
    file.problem = error;
    if (file.writable) {
        if (const std::string failed = keepAside(path, read.bytes, file.keptAs); !failed.empty()) {
            file.writable = false;
            file.problem += "; " + failed;
        }
    }
    std::fprintf(stderr, "quenmire: %s not read, starting without them: %s: %s; %s\n", what, path.c_str(),
                 file.problem.c_str(),
                 file.writable ? ("the file is kept as " + file.keptAs).c_str()
                               : "it is left as it is, and none are written this session");
    return file;
}
