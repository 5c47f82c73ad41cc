// The fitting targets triangulated in the parameter plane of the start
// surface, with the deviation from the start surface at each vertex, and
// the constraint points at the middles of its edges.
#ifndef ST_CURVE_POINT_FIT_TRIANGLE_H
#define ST_CURVE_POINT_FIT_TRIANGLE_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace KgmCurvePointFit {

// Three doubles per vertex in vParam (u, v, 0; the three super-triangle
// vertices last, in the unit-square frame of the surface's range), vSurf
// and vDev (target - surface point) per real vertex; three vertex indices
// per triangle, counter-clockwise, none at a super-triangle vertex.
struct st_MultiTriangle {
    std::vector<double> vParam;
    std::vector<double> vSurf;
    std::vector<double> vDev;
    std::vector<int32_t> vTri;
};

// The curve as a polyline: nodes at quarter spans thinned while within
// adTol[0] of the chord or turning less than half dAngle (radians), then
// long gaps refined. 0; 99.
int st_ApproxPolyline(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, std::vector<double>* pvPoint,
                      std::vector<double>* pvParam);

// Points first, then the polylines of the curves (their segments kept as
// edges; ends shared within adTol[0]). pdPointUv: 3 doubles per point. 0;
// 99.
int st_CreateMultiTriangle(const double adTol[3], const NF_SURFACE* pzNbfInit, int nCurve,
                           NW_CURVE* const* apzCurveOnSrf, NW_CURVE* const* apzCurve, int32_t nPoint,
                           const double* pdPointOnSrf, const double* pdPoint, const double* pdPointUv,
                           st_MultiTriangle* pzOut);

// Mid-edge points of the edges whose end deviations differ by more than
// 0.01, shortest first, no two leaving a vertex within 10 degrees. pzOut is
// emptied first (and left empty without memory).
void CreateGapTable(const st_MultiTriangle& zTri, const NF_SURFACE* pzNbfInit, GR_GAP_TABLE* pzOut);

// pzT with the mid-edge entries of pzM that the surface has not already
// mostly met and whose Greville cell is free. pzOut is emptied first. 0;
// 99 (also a null output).
int st_AddConstraintPnt(const double adTol[3], const NF_SURFACE* pzSurface, double dGapLevel,
                        const GR_GAP_TABLE* pzT, const GR_GAP_TABLE* pzM, GR_GAP_TABLE* pzOut);

} // namespace KgmCurvePointFit

#endif
