// Filling one closed loop of free edges of the current body, by the way the
// loop lies against the faces around it: the face's boundary taken off the
// loop, the hole of a single face capped, a two-edge slit merged, the
// neighbours extended until they meet, or a new fitted face.
#ifndef AX_FILL_FREE_EDGES_RECURSIVE_H
#define AX_FILL_FREE_EDGES_RECURSIVE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/free_edge_filling/FillTimeLimit.h"

// Results besides 0 (filled) and the failure codes of the steps.
enum : int {
    AX_FILL_NOT_FILLED = -1,
    AX_FILL_SINGLE_LOOP_FAILED = -2,
    AX_FILL_SINGLE_FACE_FAILED = -3,
    AX_FILL_MULTI_FACE_FAILED = -4,
    AX_FILL_TOO_DEEP = -200,
    AX_FILL_RC_INPUT = 1,
    AX_FILL_RC_LOOP_ID = 2,
    AX_FILL_RC_EDGE_ID = 10,
    AX_FILL_RC_TEMP_LOOP = 11,
    AX_FILL_RC_SAMPLES = 12,
    AX_FILL_RC_TRY_POS = 13,
    AX_FILL_RC_REMOVE_UVC = 14,
    AX_FILL_RC_EXTENSION = 32,
    AX_FILL_RC_CLEAN = 34,
    AX_FILL_RC_COPY = 41,
    AX_FILL_RC_INTERRUPT = 99,
    AX_FILL_RC_TIME_OUT = 100,
};

// The nEdge edges in loop order. iDepth 0 at the top; iDepthLimit goes to
// multi-face filling; adSample (nSample points, may be null: then sampled
// here); bLast allows new faces as a last resort; bClean cleans the
// related faces after a fill at depth 0; iMode and iFallback go to the
// sub-cases; pzPriorFace (may be null) to multi-face filling; bExtension is
// the width option of the surface extension; pzTimeLimit may be null.
// Unless filled, *pnRemain/*ppzRemain (both may be null; ax_calloc, the
// caller's) get the input edges that still exist, found by id (or those
// multi-face filling left).
int ax_FillFreeEdgesRecursive(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iDepth, int iDepthLimit,
                              int nSample, double* adSample, int bLast, int bClean, int iMode, int iFallback,
                              AX_ELEMENT* pzPriorFace, int bExtension, const FillTimeLimit* pzTimeLimit,
                              int* pnRemain, AX_ELEMENT*** ppzRemain);

#endif
