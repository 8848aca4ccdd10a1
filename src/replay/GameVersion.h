#pragma once

// The project's version as the build gives it, for the records it stamps.
const char* gameVersion();
