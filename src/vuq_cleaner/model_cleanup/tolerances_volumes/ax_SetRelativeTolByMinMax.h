// The relative tolerances from boxes the caller measured: the longest box
// diagonal times RelativeTolScale, by the rule of ax_UpdateRelativeTolModel.
#ifndef AX_SET_RELATIVE_TOL_BY_MIN_MAX_H
#define AX_SET_RELATIVE_TOL_BY_MIN_MAX_H

// nBox boxes of six doubles each: minimum x, y, z, then maximum x, y, z. A
// null array (or a count below 1) counts as diagonals 0. 0; 1 setting the
// tolerances failed.
int ax_SetRelativeTolByMinMax(int nBox, const double (*aadBox)[6]);

#endif
