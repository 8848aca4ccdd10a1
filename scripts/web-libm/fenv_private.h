// Rounding is always to nearest in WebAssembly: nothing to set or restore.
#pragma once
#define SET_RESTORE_ROUND(mode)
#define SET_RESTORE_ROUND_53BIT(mode)
