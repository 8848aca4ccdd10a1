#pragma once
#include <cstddef>
#include <string>

// Reading the files the game finds on disk. Only a regular file is read: a FIFO
// would block the read (or its open), a device like /dev/zero never ends, and a
// folder holds no bytes. The open never blocks, whatever stands at the path.

// Whether a link at the path is followed. The game's data may be links (the
// installed font is one); the player's own files (progress, settings, records)
// are read only where they stand, so that a link is refused and named, never
// read through and then replaced by a plain file.
enum class Links { FOLLOW, REFUSE };

// Opens a regular file for reading. -1 when there is none (errno ENOENT) or it
// cannot be opened or is something else (errno then says why: EISDIR for a folder,
// EINVAL for a FIFO, device or socket, ELOOP for a link that is refused).
int openRegularFile(const std::string& path, Links links = Links::FOLLOW);

// A whole small file, read with a limit.
struct FileRead {
    enum class Outcome {
        MISSING,     // nothing at the path (or a link to nothing)
        READ,        // bytes holds the file, or its first `limit` bytes
        UNREADABLE,  // something is there that cannot be read; why says what
    };
    Outcome outcome = Outcome::MISSING;
    std::string bytes;
    bool cut = false;  // the file is longer than the limit; bytes holds its start
    std::string why;
};
FileRead readFileUpTo(const std::string& path, std::size_t limit, Links links = Links::FOLLOW);
// A file of the player's: a link in its place is UNREADABLE ("a link; ...").
inline FileRead readPlayerFile(const std::string& path, std::size_t limit) {
    return readFileUpTo(path, limit, Links::REFUSE);
}
