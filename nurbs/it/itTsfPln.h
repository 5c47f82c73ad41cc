// Plane sections of trimmed and untrimmed surfaces: each result entry holds
// the section curve in the surface's parameter space and in space, with the
// loop positions of its ends (-1 where it does not end on a loop).
//
// pzTol is the caller's tolerance triple; dDistTol the distance within
// which a point lies on the plane. Result arrays are malloc blocks; the
// caller frees both curves of every entry and the array
// (st_FreeIntCurveList). Outputs are handed over only on success.
#ifndef IT_TSF_PLN_H
#define IT_TSF_PLN_H

#include <cstdint>

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Results of itTsfPln besides 0.
enum {
    IT_TSFPLN_FIT_IN_PLANE = 1,
    IT_TSFPLN_SURFACE = 2,
    IT_TSFPLN_FIT = 3,
    IT_TSFPLN_MEMORY = 4,
    IT_TSFPLN_TRIM = 5,
    IT_TSFPLN_COLLECT = 6,
    IT_TSFPLN_POSITION = 7,
    IT_TSFPLN_NULL = 99
};

// Runs under the working tolerances (restored on return). A surface that
// lies in the plane gives its loop segments, (i, j, 0.0) to (i, j, 1.0).
int itTsfPln(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_TRIM_SF* pzTrim,
             int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray);

// The same for a surface without loops. 0; 1 "null pointer"; 2 nfAllocTrimSf;
// 3 nfCpyNbf; 11 "itTsfPln".
int itCalcIntSurfAndPlane(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_SURFACE* pzSurf,
                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray);

// The section between two surface points on the plane. The thread
// tolerances are not changed. 0; 1 "null pointer"; 2 "patch is not
// allocated"; 3, 4 "nfSfVect"; 11 "fit_cv"; 12 "combine_curves"; 13
// "collect_curves".
int itFitIntCurveOntoSurfBetween2UvPoints(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane,
                                          const NF_SURFACE* pzSurf, const double adUv0[2], const double adUv1[2],
                                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray);

// Trims the caller's list by the loops (st_TrimSurfPlaneIntCurves under the
// working tolerances). 0, or 1: "null pointer", or the trimming failed
// ("st_TrimSurfPlaneIntCurves") and the list is as given.
int itTrimIntCurveByEdges(const ZB_TOL* pzTol, double dDistTol, const NF_PLANE* pzPlane, const NF_TRIM_SF* pzTrim,
                          int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray);

} // extern "C"

#endif
