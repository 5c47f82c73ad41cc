// Whether a 2D point lies outside a box (u lower, v lower, u upper, v
// upper) enlarged by the tolerance: *piResult 1 outside. Not built yet:
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself.
#ifndef BOX_INCLUDE_PNT2_H
#define BOX_INCLUDE_PNT2_H

int BoxIncludePnt2(double dTol, const double aadBox[4], const double adPnt[2], int* piResult);

#endif
