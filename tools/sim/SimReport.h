#pragma once
#include <string>

#include "SimOptions.h"

// One battle as one line of JSON, keys in a fixed order.
std::string formatReport(const SimOptions& options, unsigned seed, const BattleOutcome& outcome);
