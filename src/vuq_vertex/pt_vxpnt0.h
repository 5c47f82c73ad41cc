// A proposed new point for a vertex with its grades: the point from the
// vertex's faces (from its edges for a wire vertex), whether it differs
// from the current one (newflg 0/1) and whether it improves the edge gaps
// (wgood) and the face gaps (sgood): 1 better, 0 no clear change, -1 worse.
// The model changes only by recording missing vertex-surface gaps.
#ifndef PT_VXPNT0_H
#define PT_VXPNT0_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances (each non-negative), the thread's
// tolerances for the call. piSolid (may be null) asks for the solid-corner
// test: a vertex with at most 2 edges and 3 or more faces, or 1 edge and
// any face, sets it and gives 22. 0 the point and flags; -1 no answer (the
// face computation did not settle and the model asks for an error); 22;
// other positive codes are failures (1 no vertex; 2 tolerances; 3 no point
// output; 4 no flag output; 11 nfSetTol; 12, 13 the edge table; 14, 24 the
// face tables; 21 the wire point; 23, 25 the face point).
int pt_vxpnt0_2(AX_ELEMENT* pzVertex, const double adTol[3], int* piSolid, double adPoint[3], int* piNew,
                int* piWGood, int* piSGood);
// Without the solid-corner test.
int pt_vxpnt0(AX_ELEMENT* pzVertex, const double adTol[3], double adPoint[3], int* piNew, int* piWGood,
              int* piSGood);

#endif
