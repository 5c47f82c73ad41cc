/*
 * Corrects the stored plane positions of small S-faces that lie two S-edges away from an item's
 * S-face and stand on its wrong side. The first function filters the item, marks its S-face as
 * handled and calls the second for neighbours across convex or concave S-edges. The second crosses
 * the neighbour's S-edges of the opposite convexity and moves the planes it finds there. Both work
 * on the same setHandled, which grows during the walk, so the order in which items are passed in
 * decides which of them moves a plane.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <functional>

namespace {

enum : int { ST_CONVEX = 1, ST_CONCAVE = 2 };

const char* const ST_REPAIR_NAME = "st_RepairFlippedPlanePosAroundPlane";

// adBox holds the min corner followed by the max corner.
double st_Diagonal(const double* adBox)
{
    double d = 0.0;
    for (int k = 0; k < 3; ++k)
        d += (adBox[3 + k] - adBox[k]) * (adBox[3 + k] - adBox[k]);
    return std::sqrt(d);
}

// Calls f(STEdge, its S-edge, the S-edge's convexity) for every S-trimming
// edge of the S-face, S-loop after S-loop, in loop order.
void st_ForEachSTEdge(AX_ELEMENT* pzSFace, const std::function<void(AX_ELEMENT*, AX_ELEMENT*, int)>& f)
{
    vuq::StOwnedArray<AX_ELEMENT*> zSLoop;
    if (ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, &zSLoop.ap) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
    for (AX_ELEMENT* pzSLoop : zSLoop) {
        vuq::StOwnedArray<AX_ELEMENT*> zSTEdge;
        if (ax_GetSLoopAllSTEdge(pzSLoop, &zSTEdge.n, &zSTEdge.ap) != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        for (AX_ELEMENT* pzSTEdge : zSTEdge) {
            AX_ELEMENT* pzSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                AX_RAISE("ax_GetSTEdgeSEdge");
            int eConvexity = 0;
            if (ax_GetSEdgeConvexityType(pzSEdge, &eConvexity) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            f(pzSTEdge, pzSEdge, eConvexity);
        }
    }
}

} // namespace

int st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(vuq::ST_PLANE_VALIDATION_DATA* pzItem,
                                                           ST_ELEMENT_ID_SET& setHandled,
                                                           const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzItem != nullptr && pzOpt != nullptr);
        // This test must come before the cast below, which is valid only for the S-face kind.
        if (pzItem->GetType() != vuq::ST_PVD_TYPE_SFACE)
            return 0;
        AX_ELEMENT* const pzSFace = static_cast<vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem)->m_pzSFace;
        AX_CHECK(pzSFace != nullptr);
        if (setHandled.count(pzSFace) != 0 || IsSFace4SmallFeature(pzSFace))
            return 0;
        // Marked before the thickness test, so the S-face of an item that is too thin still cannot
        // be moved by a later item.
        setHandled.insert(pzSFace);
        const int a = pzItem->m_eAxis;
        AX_CHECK(a >= 0 && a <= 2);
        // An original shape from 0.9 to 1 along the axis is 0.1 thick; with a gap of 0.5 nothing
        // around it is repaired.
        if (pzItem->m_aadOrgBndBox[1][a] - pzItem->m_aadOrgBndBox[0][a] < pzOpt->m_dTolGap)
            return 0;

        vuq::StOwnedArray<AX_ELEMENT*> zConnected;
        if (ax_GetSFaceAllConnectedSFaces(pzSFace, &zConnected.n, &zConnected.ap) != 0)
            AX_RAISE("ax_GetSFaceAllConnectedSFaces");
        // S-faces directly connected to the current one are not candidates for a move, so the set
        // is handed down for a quick lookup.
        const ST_ELEMENT_ID_SET setConnected(zConnected.begin(), zConnected.end());

        st_ForEachSTEdge(pzSFace, [&](AX_ELEMENT* pzSTEdge, AX_ELEMENT*, int eConvexity) {
            if (eConvexity != ST_CONVEX && eConvexity != ST_CONCAVE)
                return;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &pzNeighbor) != 0) {
                ax_Warn(acName, 0, "ax_GetSTEdgeNeighborSFace");
                return;
            }
            // The neighbour itself is not marked here. One that is reached over several S-edges is
            // processed each time, and setHandled keeps the planes beyond it from being moved
            // twice.
            if (pzNeighbor == nullptr || pzNeighbor == pzSFace || setHandled.count(pzNeighbor) != 0 ||
                IsSFaceOfWallFaceGroup(pzNeighbor))
                return;
            // A failure around one neighbour is only a warning, and the walk goes on with the next
            // S-edge.
            if (const int iRc = st_RepairFlippedPlanePosAroundPlane(pzItem, eConvexity, pzNeighbor, setConnected,
                                                                     setHandled, pzOpt))
                ax_Warn(acName, iRc, ST_REPAIR_NAME);
        });
        return 0;
    });
}

int st_RepairFlippedPlanePosAroundPlane(vuq::ST_PLANE_VALIDATION_DATA* pzItem, int eConvexity, AX_ELEMENT* pzNeighbor,
                                        const ST_ELEMENT_ID_SET& setConnected, ST_ELEMENT_ID_SET& setHandled,
                                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC(ST_REPAIR_NAME, 99, [&] {
        AX_CHECK(pzItem != nullptr && pzNeighbor != nullptr && pzOpt != nullptr);
        AX_CHECK(pzItem->GetType() == vuq::ST_PVD_TYPE_SFACE);
        AX_ELEMENT* const pzSFace = static_cast<vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem)->m_pzSFace;
        const int a = pzItem->m_eAxis;
        AX_CHECK(a >= 0 && a <= 2);
        // s is how far from the current plane a repaired plane is put, m the distance below which
        // two positions count as equal.
        const double s = pzOpt->m_dTolGap, m = pzOpt->m_dParamB;
        // The size limit for planes to repair is 0.35 of this diagonal. A box from (1,0,0) to
        // (6,1,1) has a diagonal of about 5.20 and a limit of about 1.82, so a flat 1 by 1 plane
        // with diagonal 1.41 is small enough.
        const double c = st_Diagonal(&pzItem->m_aadOrgBndBox[0][0]);
        const bool bSmall = IsSFace4SmallFeature(pzSFace);
        const double p0 = pzItem->m_adPnt[a];
        // The correct side of a plane beyond the neighbour: below the
        // current plane when down holds, above otherwise.
        const bool bDown = (eConvexity != ST_CONCAVE && pzItem->m_iSign == 1) ||
                           (eConvexity == ST_CONCAVE && pzItem->m_iSign == -1);

        double pN[3], adBoxN[6];
        int aN = 0, iSideN = 0;
        if (st_GetSFacePlaneData(pzNeighbor, pN, adBoxN, &aN, &iSideN) != 0)
            AX_RAISE("GetSFacePlaneData");

        st_ForEachSTEdge(pzNeighbor, [&](AX_ELEMENT* pzSTEdge, AX_ELEMENT*, int g) {
            // Only S-edges of the convexity opposite to the first one lead to a candidate.
            if ((g != ST_CONVEX && g != ST_CONCAVE) || g == eConvexity)
                return;
            AX_ELEMENT* P = nullptr;
            // Unlike in the function above, a failed neighbour query ends the work on this
            // neighbour with 99.
            if (ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &P) != 0)
                AX_RAISE("ax_GetSTEdgeNeighborSFace");
            if (P == nullptr || P == pzNeighbor || P == pzSFace || setConnected.count(P) != 0 ||
                setHandled.count(P) != 0)
                return;
            double pP[3], bP[6];
            int aP = 0, iSideP = 0;
            if (st_GetSFacePlaneData(P, pP, bP, &aP, &iSideP) != 0) {
                ax_Warn(ST_REPAIR_NAME, 0, "GetSFacePlaneData");
                return;
            }
            // The positions can be compared only for planes on the same axis, and only those
            // facing the same way are candidates.
            if (aP != a || iSideP != pzItem->m_iSign)
                return;
            // Only small planes are repaired.
            if (st_Diagonal(bP) > 0.35 * c)
                return;
            // A candidate must overlap the item's original box, or its plane must lie closer than
            // m to the current one.
            if (IsOverlappingBoxN(s, 3, bP, &pzItem->m_aadOrgBndBox[0][0]) != 1 && !(std::fabs(p0 - pP[a]) < m))
                return;
            // With p0 = 1, s = 0.5, m = 0.1 and bDown false, a plane at 0.5 has d = -0.5 and goes
            // to 1.5, one at 1.05 has d = 0.05 and also goes to 1.5, and one at 1.4 matches no
            // branch and stays.
            const double d = pP[a] - p0;
            bool bChange = false;
            double dNew = pP[a];
            if (std::fabs(d) < m) {
                bChange = true;
                dNew = bDown ? p0 - s : p0 + s;
            } else if (d >= m && bDown) {
                bChange = true;
                dNew = p0 - s;
            } else if (d <= -m && !bDown) {
                bChange = true;
                dNew = p0 + s;
            }
            if (bChange) {
                // Only the axis coordinate of the plane point changes; the box is stored back as
                // it was read.
                pP[a] = dNew;
                if (st_SetSFacePlaneData(P, pP, bP, aP, iSideP) != 0)
                    ax_Warn(ST_REPAIR_NAME, 0, "SetSFacePlaneData");
                setHandled.insert(P);
            }
            // When a small feature is involved and the neighbour lies on the same axis, the
            // neighbour's plane follows: to P's position, already corrected, if the current S-face
            // is the small one, else to the current plane. This also happens when P did not move.
            // The entry function turns small-feature items away, so bSmall matters to direct
            // callers.
            if ((bSmall || IsSFace4SmallFeature(P)) && aN == a) {
                pN[aN] = bSmall ? pP[aN] : p0;
                if (st_SetSFacePlaneData(pzNeighbor, pN, adBoxN, aN, iSideN) != 0)
                    AX_RAISE("SetSFacePlaneData");
            }
        });
        return 0;
    });
}
