#pragma once
#include <string>

// Mappings for pads SDL's own database does not know, from a file in SDL's
// gamecontrollerdb.txt format. A missing or unreadable file adds nothing and is
// no error; each line SDL refuses gives one line on stderr, and lines meant for
// another system are passed over as SDL passes them. Needs SDL's game
// controller subsystem up. Returns the number of mappings added.
int addPadMappingsFromFile(const std::string& path);
