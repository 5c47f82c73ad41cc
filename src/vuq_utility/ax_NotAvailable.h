// Refusals of services whose full form is not built yet, counted so that a
// run that reached one can refuse as a whole rather than take a step it
// skipped for done.
#ifndef AX_NOT_AVAILABLE_H
#define AX_NOT_AVAILABLE_H

#include <cstdint>

// Records the refusal under the function's name and counts it; the value is
// the code the refusal answers with.
int ax_NotAvailableAt(const char* acFunction, int32_t iCode, const char* acFile, int32_t iLine);
// Refusals so far in this process; a caller compares two readings.
uint64_t ax_NotAvailableCount();

#endif
