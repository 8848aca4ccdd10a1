#pragma once
#include "platform/HeadlessPlatform.h"

// The headless backend, drawing records off, installed on first use.
inline HeadlessPlatform& benchBackend() {
    static HeadlessPlatform b;
    static bool installed = [] {
        b.setRecording(false);
        b.initialise();
        setPlatform(&b);
        return true;
    }();
    (void)installed;
    return b;
}
