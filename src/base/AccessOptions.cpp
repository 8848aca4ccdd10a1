#include "base/AccessOptions.h"

AccessOptions& accessOptions() {
    static AccessOptions options;
    return options;
}
