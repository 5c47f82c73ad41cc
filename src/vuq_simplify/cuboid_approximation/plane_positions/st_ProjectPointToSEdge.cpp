/*
 * Finds the point of an S-edge's original shape that corresponds to a given point along the item's
 * axis. A fillet S-edge is passed on to st_ProjectPointToSFace, which works on the item's original
 * faces. For other kinds each edge curve gets a first foot point from ax_cvprp0, which ax_cvprp1
 * then refines, and the result nearest to the start point is kept.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"

#include <cmath>

namespace {

enum : int { ST_SEDGE_FILLET = 1 };

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int st_ProjectPointToSEdge(vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzData, const double adPoint[3],
                           double adProjection[3])
{
    return KXU_GUARD_RC("st_ProjectPointToSEdge", 99, [&] {
        AX_CHECK(pzData != nullptr && adPoint != nullptr && adProjection != nullptr);
        const int a = pzData->m_eAxis;
        AX_CHECK(a >= 0 && a <= 2);
        int eType = 0;
        if (ax_GetSEdgeType(pzData->m_pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        if (eType == ST_SEDGE_FILLET) {
            // Only positive codes are errors here; -1, meaning there was no face to project onto,
            // is handed on to the caller.
            const int iRc = st_ProjectPointToSFace(pzData, adPoint, adProjection, nullptr, nullptr, nullptr);
            if (iRc > 0)
                AX_RAISE("st_ProjectPointToSFace");
            return iRc;
        }
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double q[3] = {adPoint[0], adPoint[1], adPoint[2]};
        // From here on the caller's own axis coordinate has no influence: with a box from 1 to 3
        // on the axis, q[a] is 2.
        q[a] = (pzData->m_aadBndBox[0][a] + pzData->m_aadBndBox[1][a]) / 2.0;
        vuq::StOwnedArray<AX_ELEMENT*> zEdge;
        if (ax_GetSEdgeAllEdge(pzData->m_pzSEdge, &zEdge.n, &zEdge.ap, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetSEdgeAllEdge");
        bool bFound = false;
        double dBest = 0.0;
        for (AX_ELEMENT* pzEdge : zEdge) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double t = 0.0, f[3];
            if (ax_cvprp0(adTol, adTol[2], pzCurve, q, &t, f, nullptr) != 0)
                AX_RAISE("ax_cvprp0");
            // Slide along the axis onto the curve: the other coordinates of
            // q stay, the axis coordinate follows the foot point.
            double r[3] = {q[0], q[1], q[2]};
            r[a] = f[a];
            double s[3] = {r[0], r[1], r[2]};
            // Each round searches from the last parameter t and then moves only the axis
            // coordinate of r, so the other two coordinates of q keep steering the search. The
            // number of rounds is fixed; there is no convergence test.
            for (int iRound = 0; iRound < 2; ++iRound) {
                double tNew = t, adFoot[3];
                if (ax_cvprp1(adTol, adTol[2], pzCurve, r, t, &tNew, adFoot, nullptr) == 0) {
                    t = tNew;
                    s[0] = adFoot[0], s[1] = adFoot[1], s[2] = adFoot[2];
                } else {
                    // A failed local search is not an error: the result falls back to r, which has
                    // q's other two coordinates and the last known axis height.
                    s[0] = r[0], s[1] = r[1], s[2] = r[2];
                }
                r[a] = s[a];
            }
            const double d = st_Distance(q, s);
            if (bFound && !(d < dBest))
                continue;
            bFound = true;
            dBest = d;
            adProjection[0] = s[0], adProjection[1] = s[1], adProjection[2] = s[2];
        }
        // With no edges adProjection is left as the caller passed it.
        return bFound ? 0 : -1;
    });
}
