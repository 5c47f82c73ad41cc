// Intersections of two curves in the (u, v) parameter plane of one surface:
// both curves are halved in parameter until their pieces are flat, the
// chords of flat pieces are intersected and each hit is polished by Newton
// on the two curves. The halving is kept in a binary tree of segments per
// curve that callers may build once and pass to several searches; it grows
// lazily as the searches need it.
#ifndef NA_IT_UV_UV_H
#define NA_IT_UV_UV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Type -1 unclassified, 0 not flat, 1 flat. Box (u min, v min, u max,
// v max). A segment owns its children ([t0, mid] and [mid, t1]).
typedef struct IT_UVSEG {
    double t0;
    double t1;
    double p0[3];
    double p1[3];
    int32_t type;
    double box[4];
    struct IT_UVSEG* child[2];
} IT_UVSEG;

// The curve is borrowed; the working curve (knots inserted for curves of
// order above 4) is owned.
typedef struct IT_UVTREE {
    const NW_CURVE* curve;
    NW_CURVE* work;
    IT_UVSEG root;
} IT_UVTREE;

// 0, or 1 after one entry when the tree or its root cannot be made.
int itInitializeUVCrvBinaryTreeForItUvUv(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, IT_UVTREE** ppzTree);
// A null address or tree does nothing.
void itFreeUVCrvBinaryTreeForItUvUv(IT_UVTREE** ppzTree);

// On entry *pnCount is the capacity of *ppdPairs (pairs t1, t2); 0 or less
// asks for an array of the routine's own (freed with hxMemFre), handed out
// on success. On exit *pnCount is the number of pairs. adMargin (du, dv):
// the parameter distances worth one point tolerance, or null (from the
// surface). With iMode, collinear overlapping pieces give -2. -1 when a
// fixed array is full and another pair is found (the pairs stored stay). Trees passed in are used and kept.
int itUvUv(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2, const double* adBox1,
           const double* adBox2, const ZB_TOL* pzTol, const double* adMargin, int iMode, int32_t* pnCount,
           double** ppdPairs, IT_UVTREE* pzTree1, IT_UVTREE* pzTree2);
int itUvUvSimple(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2, const ZB_TOL* pzTol,
                 int32_t* pnCount, double** ppdPairs);

// The steps, for the trees' users and tests.
int st_SetUVSegWithChild(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, IT_UVSEG* pzSeg);
void st_FreeUVSegTree(IT_UVSEG* apzChild[2]);
int st_SetUVSegBox(const ZB_TOL* pzTol, const double adMargin[2], const NW_CURVE* pzCurve, NW_CURVE** ppzWork,
                   double t0, double t1, const double adP0[3], const double adP1[3], int32_t* piType,
                   double* adBox);
// adChordA (A0.u, A0.v, A1.u, A1.v), adChordB likewise. *piHit 1 crossing,
// 0 none, -1 collinear overlap (iMode only).
int st_IntersectUVSegLines(int iMode, const double adChordA[4], const double adChordB[4], double dMarginA,
                           double dMarginB, const ZB_TOL* pzTol, double* pdFracA, double* pdFracB, double adPoint[2],
                           int* piHit);
void st_RefineUVCrossPoint(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const double adRange1[2],
                           const NW_CURVE* pzC2, const double adRange2[2], double* pdT1, double* pdT2,
                           double adPoint[3]);

} // extern "C"

#endif
