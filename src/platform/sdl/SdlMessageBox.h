#pragma once
#include <functional>
#include <string>

// SDL's message box, bound to the game's life. On X11 SDL shows the box from a
// process it forks and waits for; here the box runs on a thread of its own while
// the caller watches for a quit signal (QuitSignals.h): one closes the box (its
// process is ended) and returns, so the game ends as it would without the box.
// Every process the game forks dies with it, even after SIGKILL.
//
// Usable before SDL_Init. False when no box could be shown (no desktop); the
// caller then says the text on stderr.
bool showSdlMessageBox(const std::string& text);

// How the box lays out its text (the entry point sets the game's line breaking);
// unset, the text goes as it is.
void setMessageBoxLayout(std::function<std::string(const std::string&)> layout);
