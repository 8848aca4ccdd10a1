#pragma once

// A count of the changes the game has made to its files (each file written, renamed or
// removed), from any thread. A backend whose files live in memory until it copies them
// out (the browser's, into its storage) copies them when the count has moved.
void noteFileChange();
long fileChanges();
