// A knot vector reduced to its distinct values.
#ifndef GM_RESET_KNOT_H
#define GM_RESET_KNOT_H

// A knot within 1e-8 of the last kept one is dropped; when the whole range
// lies within 1e-8, the thread's underflow tolerance takes that place.
// *pnKnot and adKnot are rewritten in place. 0; 1 a null argument; 7 the
// range is still too small.
int gm_ReSetKnot(int* pnKnot, double* adKnot);

#endif
