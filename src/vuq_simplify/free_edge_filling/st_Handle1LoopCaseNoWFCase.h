// The loop filler's case of a free-edge loop that borders one face without
// try positions: the hole is closed by dropping the face's inner loop, by a
// new face on the same surface, by taking the face's uv-curves off the
// loop, by deleting a face that has nothing else, by merging a two-edge
// slit, or by a new fitted face.
#ifndef ST_HANDLE_1_LOOP_CASE_NO_WF_CASE_H
#define ST_HANDLE_1_LOOP_CASE_NO_WF_CASE_H

#include "hdr/ax_ElementRecord.h"

// Results.
enum : int {
    ST_1LOOP_RC_BODY = 1,
    ST_1LOOP_RC_LOOP_TYPE = 11,
    ST_1LOOP_RC_INNER_LOOP = 12,
    ST_1LOOP_RC_FIRST_LOOP = 21,
    ST_1LOOP_RC_FIRST_LOOP_UVC = 22,
    ST_1LOOP_RC_DELETE_FACE = 23,
    ST_1LOOP_RC_NEW_FACE = 31,
    ST_1LOOP_RC_TOL6 = 32,
    ST_1LOOP_RC_SLIVER = 33,
    ST_1LOOP_RC_EXCEPTION = 99,
};

// 0 settled; -1 an input edge vanished, or the new face went again as a
// sliver (the hole stays open); positive on failure.
int st_Handle1LoopCaseNoWFCase(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, AX_ELEMENT* pzFace, int iMode);

#endif
