// Around one vertex: the smallest and largest distance between the ends of
// the edges that meet there (edges with a degenerate curve left out).
#ifndef AX_GET_MAX_EDGE_TERMINAL_GAP_H
#define AX_GET_MAX_EDGE_TERMINAL_GAP_H

#include "hdr/ax_ElementRecord.h"

// Every output is optional; the gaps start at 0 and a pair is two
// vertex-edge uses. A positive dLowerLimit ends the pairing once the
// smallest gap fell below it (and dUpperLimit, when positive and the
// largest gap is asked for, was exceeded); likewise the other way. 0; -1
// fewer than two usable ends (no failure: the gaps stay 0); 3 the uses
// cannot be read; 4 the degeneracy test; 11 an end cannot be evaluated.
int ax_GetMinMaxEdgeTerminalGap(AX_ELEMENT* pzVertex, double dLowerLimit, double dUpperLimit, double* pdMinGap,
                                AX_ELEMENT* apzMinPair[2], double* pdMaxGap, AX_ELEMENT* apzMaxPair[2]);
// The largest gap alone, with both limits off. 0 (also for fewer than two
// ends); 11 on a failure.
int ax_GetMaxEdgeTerminalGap(AX_ELEMENT* pzVertex, double* pdMaxGap, AX_ELEMENT* apzMaxPair[2]);

#endif
