// Reduction of a sorted parameter list to its distinct values.
#ifndef GR_RE_SET_KNOT_H
#define GR_RE_SET_KNOT_H

#include <cstdint>

// Keeps the first value and each one more than 1e-8 above the last kept
// (the thread's underflow tolerance when all lie within 1e-8); the new
// list (ts_calloc) replaces the old one, which is freed. 0; 1 no list or
// fewer than two values; 2 no memory; 7 all values within the tolerance.
int gr_ReSetKnot(int32_t* pnCount, double** ppdList);

#endif
