// Whether an edge curve's terminal must be fitted to a given point.
#ifndef HL_IS_NEED_TO_FIT_EDGE_TERMINAL_TO_COORD_H
#define HL_IS_NEED_TO_FIT_EDGE_TERMINAL_TO_COORD_H

#include "hdr/ax_ElementRecord.h"

// adStart / adEnd: the target of the start / end terminal, or null. The
// flag is 1 when a given terminal lies farther from its target than the
// smaller of dTol and the coincidence tolerance adTol[0]. iMode must be 0.
// 0; 1 null edge or flag ("NULL pointer"); 2 a mode other than 0; 3 the
// edge curve; 4 its evaluation.
int hl_IsNeedToFitEdgeTerminalToCoord(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart,
                                      const double* adEnd, int iMode, int* pbNeed);

#endif
