/*
 * Gives the word for a battle's end, "unfinished" for anything but won or lost.
 */
#include "replay/Replay.h"

const char* replayEndName(ReplayEnd end) {
    switch (end) {
    case ReplayEnd::WON:
        return "won";
    case ReplayEnd::LOST:
        return "lost";
    case ReplayEnd::UNFINISHED:
        break;
    }
    return "unfinished";
}
