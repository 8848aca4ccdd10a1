/*
 * Turns glibc's forced-underflow checks into no-ops that never evaluate their argument.
 */
#pragma once
#define math_check_force_underflow(x) ((void)0)
#define math_check_force_underflow_nonneg(x) ((void)0)
