// Closing the gap between an edge and the surfaces of its faces by
// extending those surfaces.
// Least form: it measures the gaps and answers the cases that need no
// extension (an edge with neither one nor two uv-curves or a free edge: -1;
// a degenerate edge or every gap below the tolerance: 0); an edge whose
// gap would need an extended surface, and every call with the vertex or
// UV-3D flag set, is refused with AX_RC_NOT_AVAILABLE (90) and an error
// record naming this function, the model untouched.
#ifndef HL_RECOVERGAPBYEXTENTION4_H
#define HL_RECOVERGAPBYEXTENTION4_H

#include "hdr/ax_ElementRecord.h"

// dTol < 0: the larger of model tolerance 11 and the fitting tolerance.
// *piOutcome -1 not applicable, 0 nothing to recover, 1 recovered, 2 not
// recoverable (the caller may heal the edge otherwise). 0; 1 null outcome
// or tolerances; 2 model tolerance 11; 3 the uv-curves; 5, 6, 11 the edge
// curve; 23 a uv-curve's surface; 25 the gap measure; 90 refused. A
// missing start-vertex parameter is recorded (24) and the gap measured
// without it.
int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iBoundaryMode,
                              int iVertexFlag, int bUseUv3d, int bKeepBoundary, int* piOutcome);

#endif
