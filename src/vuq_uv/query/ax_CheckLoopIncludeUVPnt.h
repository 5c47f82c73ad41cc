// A UV point against one loop, and roughly against a whole face, by the
// polylines of the loops (no 3D check).
#ifndef AX_CHECK_LOOP_INCLUDE_UV_PNT_H
#define AX_CHECK_LOOP_INCLUDE_UV_PNT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// *piResult 1 outside the loop, -1 inside, 0 within the face's UV
// tolerance of its polylines. 0; 1 the loop's face; 2 the UV tolerance; 3
// the polylines; 4 the classification.
int ax_CheckLoopIncludeUVPnt(const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult);
// With a polyline cache of the loop: a non-zero count and an array are
// used, else polylines are built; on success the count and array go to the
// outputs when given (the caller owns them, also those handed in).
int ax_CheckLoopIncludeUVPnt2(const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult, int* pnPolyline,
                              NW_CURVE*** pppzPolyline);
// adUvTol may be null (the face's UV tolerance).
int ax_CheckLoopIncludeUVPnt2(const double* adUvTol, const double adPoint[2], AX_ELEMENT* pzLoop, int* piResult,
                              int* pnPolyline, NW_CURVE*** pppzPolyline);

// *piResult 1 inside the face or on its boundary, 0 outside: outside the
// first (outer) loop or inside an inner loop. Loops of unknown type count
// as outer when first, as inner otherwise. 0; 1 "NULL pointer"; 3 loops;
// 8, 9 precise UV curves; 11 a loop type; 12 a loop test.
int ax_CheckUvPntIsInFaceRoughly(const double adTol[3], const double adPoint[2], AX_ELEMENT* pzFace, int* piResult);
// With a cache of the polylines of every loop, used when all three are
// given: filled (the loop count, counts per loop from ax_calloc and the
// polylines appended to the vector, all the caller's) when its loop count
// is 0, used when filled. 4 "input loop number is incorrect."; 5 vector
// size; 6 "input polyline number is incorrect."; 7, 21 allocation; 22 a
// cached polyline; 23, 31 a loop test (use, fill).
int ax_CheckUvPntIsInFaceRoughly2(const double adTol[3], const double adPoint[2], AX_ELEMENT* pzFace, int* piResult,
                                  int* pnLoop, int** ppnPolylineCount, QVector* pzPolylines);

#endif
