/*
 * Drops the request for a finite-only alias, leaving just the function itself.
 */
#pragma once
#define libm_alias_finite(from, to)
