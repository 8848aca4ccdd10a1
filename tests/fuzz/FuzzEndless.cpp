/*
 * Puts one input through the endless records reader, then checks either that a refusal changed
 * nothing or that the accepted records survive a write and a second read.
 */
#include "fuzz/FuzzEndless.h"

#include "replay/EndlessRecords.h"

std::string runEndlessFuzz(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    EndlessRecords records;
    // A record other than the default makes a change by a refused file visible.
    records.best[1] = {9, 900};
    const EndlessRecords before = records;
    std::string error;
    if (!parseEndless(text, records, error)) {
        if (error.rfind("line ", 0) != 0) return "a refusal that names no line: " + error;
        if (records.best != before.best) return "a refused file changed the records";
        return "";
    }
    // Both limits belong to the range: wave 0 and MAX_ENDLESS_WAVE pass.
    for (const EndlessBest& best : records.best)
        if (best.wave < 0 || best.wave > MAX_ENDLESS_WAVE || best.updates < 0) return "a record out of bounds";
    EndlessRecords again;
    if (!parseEndless(formatEndless(records), again, error)) return "its own file refused: " + error;
    if (again.best != records.best) return "the file written back reads otherwise";
    return "";
}
