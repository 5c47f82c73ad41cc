// The edge of a list nearest to a 3D point, with or without an upper bound
// on the distance.
#ifndef AX_CHECK_DIST_FROM_POINT_TO_EDGES_H
#define AX_CHECK_DIST_FROM_POINT_TO_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <map>

// An edge's curve (the edge's own) and its min-max box.
struct KtpEdgeGeomData {
    NW_CURVE* pzCurve = nullptr;
    std::array<double, 6> adBox{};
};
using KtpEdgeGeomMap = std::map<AX_ELEMENT*, KtpEdgeGeomData, KelCompareIdElementPtr>;

// adTol: calculation tolerances. The edges are tried in order; an edge whose
// box, widened by the distance reached so far, misses the point is passed
// over. *ppzEdgeNearest, *pdDist and adNearest (the foot point; each may be
// null, but not ppzEdgeNearest here) get the nearest edge within the bound
// (dDistUpperBound; over the zero tolerance required), else the edge stays
// null and the distance is the bound. pmapEdgeToGeomData (may be null)
// gives the edges' curves and boxes; an edge missing from it is an error.
// 0; 99 after a failure (logged, "dDistUpperBound > adTol[1]",
// "ppzEdgeNearest", "it != pmapEdgeToGeomData->end()", or the callee).
int ax_FindNearestEdgeFromPointWithinGivenDist(const double adTol[3], double dDistUpperBound, const double adPoint[3],
                                               int nEdge, AX_ELEMENT* const* apzEdge,
                                               const KtpEdgeGeomMap* pmapEdgeToGeomData,
                                               AX_ELEMENT** ppzEdgeNearest, double* pdDist, double adNearest[3]);

// The same without a bound: *pdDistMin (required) -1 for no edge, else the
// distance to the nearest edge. 0; 99 ("pdDistMin", or the callee).
int ax_CheckDistFromPointToEdges(const double adTol[3], const double adPoint[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                 double* pdDistMin, AX_ELEMENT** ppzEdgeNearest, double adNearest[3]);

#endif
