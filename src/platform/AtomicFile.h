#pragma once
#include <cstddef>
#include <string>

// The one way the game writes a file (progress, settings, and whatever it keeps
// later): the bytes go to "<path>.tmp", which is flushed and renamed over the
// file, and the folder is flushed, so a reader or a crash sees the old file or
// the new one, never a torn one.
//
// The temporary file is created exclusively and without following links, opened
// without blocking and written only when it is a regular file of ours: a stale
// one is removed first, and a link, FIFO or device slipped in its place is never
// written through. Nor is anything but a regular file at `path` replaced: not a
// link, a FIFO, a device or a folder.
//
// Returns "" on success, else the reason ("cannot create savedata.tmp: No space
// left on device"); on failure the old file is as it was.
std::string writeFileAtomically(const std::string& path, const void* bytes, std::size_t size);
