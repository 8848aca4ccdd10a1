// Compiled by the test "rules_cannot_include_the_platform_or_the_screen" once for
// each header it names in QUENMIRE_PROBE_HEADER: with the rules' folder of errors
// first it must fail, without it it must compile.
#include QUENMIRE_PROBE_HEADER

int probe() { return 0; }
