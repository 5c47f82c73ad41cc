// Whether a vertex should move to the point pt_vxpnt0_2 proposes, weighing
// the move against the maximum vertex movement, the current position's fit
// to its edge ends and the vertex-surface gaps; and, when asked, the move.
#ifndef PT_RECALC_VERTEX_COD_H
#define PT_RECALC_VERTEX_COD_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances for the proposal; dMaxMove not positive
// means the model's maximum vertex movement. With bReplace the vertex is
// moved when the rules allow (status 2, *piChanged 1) and otherwise marked
// examined (status 1). Outputs may be null, except piWGood when piSGood is
// given. 0 (also when the proposal failed, which is reported and changes
// nothing; a solid corner silently); 1 the vertex's uses; 2 model
// tolerance 0; 11 the decision; 12 to 14 the move and status; 15 the
// examined status.
int pt_RecalcVertexCod3(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int bReplace, int* piChanged,
                        int* piWGood, int* piSGood, int* pbMustReplace, double adNewPoint[3]);
// pt_RecalcVertexCod3 replacing, no other outputs.
int pt_RecalcVertexCod2(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int* piChanged);
// pt_RecalcVertexCod2 with the model's maximum movement.
int pt_RecalcVertexCod(const double adTol[3], AX_ELEMENT* pzVertex, int* piChanged);

#endif
