/*
 * Expands glibc's alias request to nothing, so no second name is defined.
 */
#pragma once
#define libm_alias_double(from, to)
