// Supporting operations of the fitting of a surface to curves and points:
// chaining of the constraint curves, control-point insertion and the
// thinning of curve gap entries into constraint points.
#ifndef KGM_FIT_SURFACE_TO_CURVE_AND_POINT_UTIL_H
#define KGM_FIT_SURFACE_TO_CURVE_AND_POINT_UTIL_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

class KgmFitSurfaceToCurveAndPointUtil {
public:
    // Puts the curves into chains, head to tail; the end points come from
    // apzA, apzB follows it (same order, same reversals). pdTol[2] is the
    // linking distance. 0; 99 (the arrays may then be partly reversed).
    static int AlignCurves(const double* pdTol, int nCurve, NW_CURVE** apzA, NW_CURVE** apzB);

    // Knots into the spans that hold the control points wanted at the
    // Greville abscissae pdParam (direction 0 u, 1 v), and into spans much
    // longer than the others, where the strip is wider than 2 pdTol[0]; an
    // order below 4 is raised first (*ppzSurface replaced). 0 a knot went
    // in; -1 none; 1 null argument or direction; 2 order; 3 copy; 4 order
    // raising (the caller's surface stays); 5 knots; 7 span; 8 strip width;
    // 9 insertion; 99.
    static int InsertControlPoint(const double* pdTol, int iDir, int32_t nParam, const double* pdParam,
                                  NF_SURFACE** ppzSurface);

    // The fitting table of one round from the combined gap table pzIn: per
    // curve the large gaps, their neighbours, run ends and a regular subset
    // per Greville cell; every entry after the curves. aiCount[0 .. nCurve)
    // become the numbers kept. pzOut is emptied first. 0; 99.
    static int PrepareConstraintPntToFit1(const double* pdTol, double dCurveTol, const NF_SURFACE* pzSurface,
                                          int nCurve, int* aiCount, const GR_GAP_TABLE* pzIn, GR_GAP_TABLE* pzOut);
};

#endif
