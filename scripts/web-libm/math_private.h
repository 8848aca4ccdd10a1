// The few of glibc's internal definitions its double-precision sin, cos, tan and atan2
// use, for building those four alone (scripts/web-deps.sh).
#pragma once
#include <errno.h>
#include <stdint.h>

#define attribute_hidden
#ifndef __always_inline
#define __always_inline __inline __attribute__((__always_inline__))
#endif
#define __glibc_likely(x) __builtin_expect(!!(x), 1)
#define __glibc_unlikely(x) __builtin_expect(!!(x), 0)
// The trip through a volatile makes the compiler store and reload the value, so it cannot fold the
// surrounding arithmetic at compile time.
#define math_opt_barrier(x) ({ volatile __typeof(x) quenmire_x = (x); quenmire_x; })
#define math_force_eval(x) ({ volatile __typeof(x) quenmire_x = (x); (void)quenmire_x; })
#define __set_errno(e) (errno = (e))
// Gives NaN for every x: a finite one makes 0/0, an infinite one already inf - inf. The argument
// is evaluated four times, so it must have no side effects.
#define __math_invalid(x) (((x) - (x)) / ((x) - (x)))

// The low word comes first because the target is little-endian: 1.0 reads as msw 0x3ff00000 and
// lsw 0.
typedef union {
    double value;
    struct {
        uint32_t lsw;
        uint32_t msw;
    } parts;
} quenmire_double_words;
#define EXTRACT_WORDS(hi, lo, d)           \
    do {                                   \
        quenmire_double_words w_ = {(d)};  \
        (hi) = w_.parts.msw;               \
        (lo) = w_.parts.lsw;               \
    } while (0)
#define GET_HIGH_WORD(hi, d)               \
    do {                                   \
        quenmire_double_words w_ = {(d)};  \
        (hi) = w_.parts.msw;               \
    } while (0)
#define GET_LOW_WORD(lo, d)                \
    do {                                   \
        quenmire_double_words w_ = {(d)};  \
        (lo) = w_.parts.lsw;               \
    } while (0)
