/*
 * Counts file changes atomically; relaxed order keeps the tally exact, ordering nothing else.
 */
#include "platform/FileChanges.h"

#include <atomic>

namespace {
std::atomic<long> changes{0};
}

void noteFileChange() { changes.fetch_add(1, std::memory_order_relaxed); }

long fileChanges() { return changes.load(std::memory_order_relaxed); }
