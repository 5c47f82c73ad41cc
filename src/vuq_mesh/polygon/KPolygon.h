// The polygon record the BSP trees and the polygon pool pass between them,
// the plane record they share, and the small polygon, plane and segment
// routines of their builds and queries. The routines keep no state; only
// ms_SplitPolygon allocates.
#ifndef VUQ_MESH_K_POLYGON_H
#define VUQ_MESH_K_POLYGON_H

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vuq {

using KPoint3 = std::array<double, 3>;
using KPoint2 = std::array<double, 2>;

// A point x lies on the plane when adNormal . x = dD; its signed distance
// is adNormal . x - dD (the routines here do not normalise the normal).
struct KBspPlane {
    double adNormal[3] = {0, 0, 0};
    double dD = 0;
};

// Made on the heap by its maker, deleted by the caller that receives it.
struct KPolygon {
    // The vertices in order; the closing edge back to the first is implied.
    std::vector<KPoint3> m_vPoint;
    bool m_bMark = false;
    // The face's element id in a tessellated pool, else face index + 1;
    // 0 in polygons read from a file.
    int32_t m_iFaceId = 0;
    // Pool polygon index + 1; 0 for split pieces and polygons read back.
    int32_t m_iPolygonId = 0;
};

// Signed area, positive for a counter-clockwise polygon; 0 below 3 points.
double ms_CalcPolygonArea2D(const std::vector<KPoint2>& vPoint);
// Unsigned area of a planar 3D polygon (fan from the first vertex).
double ms_CalcPolygonArea(const std::vector<KPoint3>& vPoint);
// The same over n points stored one after another, 3 doubles each.
double ms_CalcPolygonArea(const double* adXyz, size_t n);
// The largest distance of a vertex from the line of the first longest edge.
double ms_CalcPolygonHeight2D(const std::vector<KPoint2>& vPoint);

// 1 in front (distance above dTol), -1 behind, 0 on the plane.
int ms_ClassifyPointToPlane(double dTol, const double adPoint[3], const KBspPlane& zPlane);

// adFirst = unit(n x H) for a reference axis H away from n, adSecond =
// adFirst x n. 0, or 1 when adFirst cannot be normalised.
int ms_CalcPlaneAxes(const double adNormal[3], double adSecond[3], double adFirst[3]);

// The point of segment A-B on the plane; false when the segment is parallel
// to it or does not reach it.
bool ms_IntersectSegmentPlane(const double adA[3], const double adB[3], const KBspPlane& zPlane, double adX[3]);

// A crossing of P-Q with the plane: code 0 when the ends lie strictly on
// both sides (product of distances below -dSignTol), else the nearer end
// moved onto the plane when it is within dPointTol (code 1 for P, 2 for Q).
// piCode may be null.
// Inline: the ray queries of the 3-D tree cross one plane per node.
inline bool ms_CalcSegmentPlaneCrossing(double dPointTol, double dSignTol, const double adP[3], const double adQ[3],
                                        const KBspPlane& zPlane, double adX[3], int* piCode)
{
    const double* n = zPlane.adNormal;
    const double eP = zPlane.dD - (n[0] * adP[0] + n[1] * adP[1] + n[2] * adP[2]);
    const double eQ = zPlane.dD - (n[0] * adQ[0] + n[1] * adQ[1] + n[2] * adQ[2]);
    if (eP * eQ < -dSignTol) {
        const double t = eP / (eP - eQ);
        for (int k = 0; k < 3; ++k)
            adX[k] = adP[k] * (1 - t) + adQ[k] * t;
        if (piCode != nullptr)
            *piCode = 0;
        return true;
    }
    const bool bP = std::fabs(eP) <= std::fabs(eQ);
    const double* pdEnd = bP ? adP : adQ;
    const double e = bP ? eP : eQ;
    if (std::fabs(e) > dPointTol)
        return false;
    for (int k = 0; k < 3; ++k)
        adX[k] = pdEnd[k] + e * zPlane.adNormal[k];
    if (piCode != nullptr)
        *piCode = bP ? 1 : 2;
    return true;
}

// Whether P lies closer than dLimit to the strip that segment S-E sweeps
// along direction D.
bool ms_IsPointOnProjectedLineSegment(double dTol, double dLimit, const double adP[3], const double adS[3],
                                      const double adE[3], const double adD[3]);

// Two new polygons, the front and the back part (either may have fewer than
// three points, or none), both with the source's face id. The caller owns
// them.
void ms_SplitPolygon(double dTol, const KPolygon& zPolygon, const KBspPlane& zPlane, KPolygon** ppzFront,
                     KPolygon** ppzBack);

} // namespace vuq

#endif
