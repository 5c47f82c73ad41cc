// Small stateless measures of the plane placing: distances of bounded
// planes, widths and positions of the planes next to an S-edge, the box of
// a class of sample points, rounding to a step and a point-in-polygon test
// for axis-parallel loops.
#ifndef KSP_AC_PLANE_DISTANCES_H
#define KSP_AC_PLANE_DISTANCES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"

#include <cstdint>
#include <vector>

namespace vuq {

// A vertex of an axis-parallel loop; m_iDir is 0 when the edge to the next
// vertex runs along the first coordinate, 1 along the second.
struct ST_POLY_LOOP_VERTEX {
    double m_adPnt[2];
    int32_t m_iDir;
};

} // namespace vuq

// The class box (centre, half extents) of the class's points; an empty
// class is left as it is. 0; 99.
int st_CalcBoundingBox4OneClass(vuq::ST_PLANE_CALC_DATA* pzClass);

// An approximate distance between two bounded plane patches (origin, unit
// U and V, range umin, vmin, umax, vmax) from five sample points each and
// their clamped feet; -1.0 after an exception.
double st_CalcDistBetweenPlane(const double adOrg1[3], const double adU1[3], const double adV1[3],
                               const double adRange1[4], const double adOrg2[3], const double adU2[3],
                               const double adV2[3], const double adRange2[4]);

// The distance of two items of one axis as patches in their basic planes;
// -1.0 when A's axis is not 0..2 or after an exception.
double st_CalcDistByBasicPlane(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);

// The start value lowered to 0.4 of the plane extent, along the item's
// axis, of each S-face at the item's S-edge; the start value on failure.
double st_CalcMinWidthOfNeighborPlane(const vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzItem, double dStart);

// floor(a / b) (as a 32-bit integer) times b.
double st_FloorToStep(double dValue, double dStep);
// The nearest multiple of the step; half a step rounds up.
double st_RoundToStep(double dValue, double dStep);

// The two neighbour planes of the item's S-edge. 0; -1 not exactly two
// ST-edges; -2 neighbours of different normal axes; -3 the item lies below
// both neighbours, -4 above both; 99.
int st_CalcPlaneSortData4SEdge(const vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzItem, vuq::ST_PLANE_SORT_DATA* pzData,
                               int* peNormalNeighborPlane);

// Whether the 2D point lies in the axis-parallel loop: *pfIO -1 inside,
// 0 on the loop (closer than tol), 1 outside. The box (umin, vmin, umax,
// vmax), when given, rejects far points first. 0 decided; -1 undecided; 99.
int st_CheckPolyLoopIncludePnt(double dTol, const double adPnt[2], const std::vector<vuq::ST_POLY_LOOP_VERTEX>& vLoop,
                               const double* pdBox, int* pfIO);

#endif
