// Intersection of the plane with the surface of one patch of the patch tree,
// by classification of the control net and boundaries and recursive
// subdivision. The section pieces stay in the tree (piece arrays, combined
// curves). Pushes under "itTsfPln/intersect".
#ifndef IT_TSF_PLN_INTERSECT_H
#define IT_TSF_PLN_INTERSECT_H

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Classes of a control net against the plane.
enum { IT_CLS_IN_PLANE = 1, IT_CLS_CROSSES = 2, IT_CLS_TOUCHES = 3, IT_CLS_APART = 4 };

// Results of intersect besides 0 (done).
enum {
    IT_ISECT_IN_PLANE = 1,
    IT_ISECT_FIT = 2,
    IT_ISECT_ISO = 3,
    IT_ISECT_PLNCRV = 4,
    IT_ISECT_CONCAT = 5,
    IT_ISECT_SPLIT = 6,
    IT_ISECT_SFVECT = 7,
    IT_ISECT_CHILD = 8,
    IT_ISECT_MEMORY = 9,
    IT_ISECT_CLS_NET = 10,
    IT_ISECT_CLS_BND = 11,
    IT_ISECT_DEGN = 12,
    IT_ISECT_DEGN_EVAL = 13
};

// adTol: working triple; (dPcPnt, dPcUfl) the itPlnCrv pair, dPcUfl also the
// weight tolerance; dDistTol: a point is on the plane below it; iSkip: the
// boundary (0 to 3) a sibling handles, or -1.
int intersect(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, const double adTol[3], double dPcPnt, double dPcUfl,
              double dDistTol, int iSkip);

// 0 with an IT_CLS_* class; 1 null out; 2 a weight below dWgtTol; 3 no control
// point examined. iSkipRow: -1 none, 0 row u0, 1 row u1, 2 row v0, 3 row v1.
int classify_surface(const NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, double dWgtTol, double dDistTol,
                     int iSkipRow, int* piClass);
int classify_curve(const NW_CURVE* pzCrv, const IT_PLANE_DATA* pzPln, double dWgtTol, double dDistTol, int* piClass);

// iDir 1: the curve at u = dVal (along v); otherwise at v = dVal (along u).
// An unset type becomes 1 (two control points) or 0. Code of the iso routine.
int create_iso_cv(const NF_SURFACE* pzSrf, int iDir, double dVal, NW_CURVE** ppzCv);

// A single-point pair at the centre of the patch when it lies on the plane
// and the patch has no combined curve yet.
void add_center_point(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, const double adTol[3], double dDistTol);

// st_fit_cv with lines allowed and a fresh recursion counter. adBox: (u0, v0,
// u1, v1).
int fit_cv(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, int iOnBoundary, const double adTol[3], double dPcPnt,
           double dPcUfl, double dDistTol, const double adUv0[3], const double adUv1[3], const double adP0[3],
           const double adP1[3], const double adSu0[3], const double adSv0[3], const double adSu1[3],
           const double adSv1[3], const double adBox[4], int* piDirCode);

// qsort order of IT_PLANE_CURVE_POINT records by curve parameter.
int st_CompareIntPntParam(const void* pA, const void* pB);

} // extern "C"

#endif
