#pragma once
#include "base/AccessOptions.h"

// The access options a test asks for, all off again after it.
class WithAccess {
public:
    explicit WithAccess(AccessOptions options) { accessOptions() = options; }
    ~WithAccess() { accessOptions() = AccessOptions{}; }
    WithAccess(const WithAccess&) = delete;
    WithAccess& operator=(const WithAccess&) = delete;
};
