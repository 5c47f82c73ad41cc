// Filling of a free-edge loop that runs across several faces: the faces
// around it are extended and intersected, one fitted face as last resort.
#ifndef AX_FILL_FREE_EDGE_IN_MULTI_FACES_H
#define AX_FILL_FREE_EDGE_IN_MULTI_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/free_edge_filling/FillTimeLimit.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// *ppzLoop may be removed (then cleared). On a negative result the free
// edges that remain come back in *pnRemain/*ppzRemain (ax_calloc, the
// caller's; both may be null); 0 on success.
int ax_FillFreeEdgeInMultiFaces(const double adTol[3], AX_ELEMENT** ppzLoop, int nTryPos, AX_INT_TRY_POS* azTryPos,
                                int iDepth, int iDepthLimit, int nSample, double* adSample, int bLast, int iMode,
                                int iFallback, AX_ELEMENT* pzPriorFace, const FillTimeLimit* pzTimeLimit,
                                int* pnRemain, AX_ELEMENT*** ppzRemain);

#endif
