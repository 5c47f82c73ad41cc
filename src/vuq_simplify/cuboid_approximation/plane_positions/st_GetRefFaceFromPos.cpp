/*
 * Picks the face whose plane a group of parallel faces can be aligned to. The group is first
 * reduced to one axis, one sign and its lowest and highest plane; then surrounding faces with
 * further loops are searched for the edge position nearest outside that range. st_GetSpanOfEdges
 * limits the search to the stretch covered by the edges shared with the group, and
 * st_GetNearestPosInLoop measures one loop against it. The answer is the extreme plane away from
 * that position. Failed reads are raised as exceptions, which each public function's guard turns
 * into its error value.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetRefFaceFromPos.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACFacePlanes.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"

#include <algorithm>
#include <array>

namespace {

enum : int { ST_ORIGIN_SFACE = 1 };

std::array<double, 3> st_Point(AX_ELEMENT* pzVertex)
{
    std::array<double, 3> p{};
    if (ax_GetVertexGeometry(pzVertex, p.data()) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    return p;
}

std::array<AX_ELEMENT*, 2> st_Ends(AX_ELEMENT* pzEdge)
{
    std::array<AX_ELEMENT*, 2> a{};
    if (ax_GetEdgeVertices(pzEdge, &a[0], &a[1]) != 0 || a[0] == nullptr || a[1] == nullptr)
        AX_RAISE("ax_GetEdgeVertices");
    return a;
}

// The third axis beside the group's and the surrounding face's.
int st_CrossAxis(int eGroup, int eOther)
{
    // Needs two different axes: 0 with 1 gives 2, 0 with 2 gives 1. Equal axes would still get an
    // answer, so st_GetRefFaceFromPos skips such faces first.
    switch (eGroup) {
    case 0:
        return eOther == 1 ? 2 : 1;
    case 1:
        return eOther == 2 ? 0 : 2;
    default:
        return eOther == 0 ? 1 : 0;
    }
}

} // namespace

int st_GetSpanOfEdges(int nEdge, AX_ELEMENT* const* apzEdge, int eAxis, double adSpan[2])
{
    return KXU_GUARD_RC("st_GetSpanOfEdges", 99, [&] {
        AX_CHECK(adSpan != nullptr && eAxis >= 0 && eAxis <= 2 && (nEdge <= 0 || apzEdge != nullptr));
        // An inverted span marks the empty result. The first vertex has to replace it rather than
        // be folded in: min and max of 5 with (1, -1) would give (1, 5) instead of (5, 5).
        adSpan[0] = 1.0;
        adSpan[1] = -1.0;
        bool bEmpty = true;
        for (int i = 0; i < nEdge; ++i) {
            for (AX_ELEMENT* pzVertex : st_Ends(apzEdge[i])) {
                const double d = st_Point(pzVertex)[static_cast<size_t>(eAxis)];
                if (bEmpty) {
                    adSpan[0] = adSpan[1] = d;
                    bEmpty = false;
                } else {
                    adSpan[0] = std::min(adSpan[0], d);
                    adSpan[1] = std::max(adSpan[1], d);
                }
            }
        }
        return bEmpty ? -1 : 0;
    });
}

int st_GetNearestPosInLoop(AX_ELEMENT* pzLoop, const std::vector<AX_ELEMENT*>& vGroupEdge, int eAxis, int eCrossAxis,
                           const double adSpan[2], double dMinPos, double dMaxPos, double* pdPos, double* pdDist)
{
    return KXU_GUARD_RC("st_GetNearestPosInLoop", 99, [&] {
        double* const pdRefPosCurr = pdPos;
        double* const pdDistCurr = pdDist;
        AX_CHECK(pdRefPosCurr && pdDistCurr);
        AX_CHECK(adSpan != nullptr && eAxis >= 0 && eAxis <= 2 && eCrossAxis >= 0 && eCrossAxis <= 2);
        const size_t a = static_cast<size_t>(eAxis), c = static_cast<size_t>(eCrossAxis);
        const std::vector<AX_ELEMENT*> vUvc = kspac::ReadElements(
            "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetLoopAllUVc(pzLoop, pn, pa); });
        bool bFound = false;
        double dBestPos = 0.0, dBestDist = 0.0;
        // Takes p only when it lies outside the range and closer than the best so far; on a tie
        // the earlier one stays. For the range 2 to 3, p = 1.5 has distance 0.5 and beats p = 4
        // with distance 1, while 2.5 is ignored.
        auto fOffer = [&](double p) {
            double d = 0.0;
            if (p < dMinPos)
                d = dMinPos - p;
            else if (p > dMaxPos)
                d = p - dMaxPos;
            else
                return;
            if (!bFound || d < dBestDist) {
                bFound = true;
                dBestPos = p;
                dBestDist = d;
            }
        };
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            // The group itself borders on this loop, so its positions say nothing about a
            // neighbour; any found so far are dropped and the outputs stay untouched.
            if (std::find(vGroupEdge.begin(), vGroupEdge.end(), pzEdge) != vGroupEdge.end())
                return -1;
            const std::array<AX_ELEMENT*, 2> aEnd = st_Ends(pzEdge);
            const std::array<double, 3> p0 = st_Point(aEnd[0]), p1 = st_Point(aEnd[1]);
            for (const std::array<double, 3>& p : {p0, p1})
                if (p[c] > adSpan[0] && p[c] < adSpan[1])
                    fOffer(p[a]);
            // An edge that reaches across the whole span.
            if ((p0[c] < adSpan[0] && p1[c] > adSpan[1]) || (p1[c] < adSpan[0] && p0[c] > adSpan[1]))
                fOffer(p0[a]);
        }
        if (!bFound)
            return -1;
        *pdPos = dBestPos;
        *pdDist = dBestDist;
        return 0;
    });
}

AX_ELEMENT* st_GetRefFaceFromPos(const std::vector<AX_ELEMENT*>& vGroup)
{
    return KXU_GUARD_RC("st_GetRefFaceFromPos", static_cast<AX_ELEMENT*>(nullptr), [&]() -> AX_ELEMENT* {
        if (vGroup.empty())
            return nullptr;
        int eAxis = -1, iSign = 0;
        double dMin = 0.0, dMax = 0.0;
        AX_ELEMENT *pzAtMin = nullptr, *pzAtMax = nullptr;
        for (AX_ELEMENT* pzFace : vGroup) {
            int eKind = 0, iId = 0;
            if (st_GetFaceOrgElementInfo(pzFace, &eKind, &iId) != 0)
                AX_RAISE("Util::GetFaceOrgSBrepElementInfo");
            if (eKind != ST_ORIGIN_SFACE)
                return nullptr;
            const kspac::FacePlane z = kspac::ReadFacePlane(pzFace);
            if (pzAtMin == nullptr) {
                eAxis = z.eAxis;
                iSign = z.iSign;
                dMin = dMax = z.Position();
                pzAtMin = pzAtMax = pzFace;
                continue;
            }
            if (z.eAxis != eAxis || z.iSign != iSign)
                return nullptr;
            if (z.Position() < dMin) {
                dMin = z.Position();
                pzAtMin = pzFace;
            }
            if (z.Position() > dMax) {
                dMax = z.Position();
                pzAtMax = pzFace;
            }
        }
        double dTol2 = 0.0;
        if (ax_GetTolByIndex(2, &dTol2) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // With the planes this close together it hardly matters which one is taken, so the search
        // around the group is skipped.
        if (dMax - dMin < dTol2)
            return pzAtMax;

        std::vector<AX_ELEMENT*> vGroupCopy = vGroup;
        const int nGroup = static_cast<int>(vGroupCopy.size());
        const std::vector<AX_ELEMENT*> vAround =
            kspac::ReadElements("ax_GetFacesAllConnectedFaces", [&](int* pn, AX_ELEMENT*** pa) {
                return ax_GetFacesAllConnectedFaces(nGroup, vGroupCopy.data(), 0, pn, pa);
            });
        bool bFound = false;
        double dBestPos = 0.0, dBestDist = 0.0;
        for (AX_ELEMENT* pzW : vAround) {
            AX_ELEMENT* apzW[1] = {pzW};
            const std::vector<AX_ELEMENT*> vCommon =
                kspac::ReadElements("ax_Get2FaceGroupsCommonEdges", [&](int* pn, AX_ELEMENT*** pa) {
                    return ax_Get2FaceGroupsCommonEdges(nGroup, vGroupCopy.data(), 1, apzW, pn, pa);
                });
            // As many shared edges as group faces, for instance three for a group of three; only
            // the total is compared, not which face each edge belongs to.
            if (static_cast<int>(vCommon.size()) != nGroup)
                continue;
            const std::vector<AX_ELEMENT*> vLoop = kspac::ReadElements(
                "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceAllLoop(pzW, pn, pa); });
            // A loop with shared edges is refused by st_GetNearestPosInLoop, so a face with a
            // single loop could not yield a position.
            if (vLoop.size() <= 1)
                continue;
            const int eWAxis = kspac::ReadFacePlane(pzW).eAxis;
            if (eWAxis == eAxis)
                continue;
            const int eCross = st_CrossAxis(eAxis, eWAxis);
            double adSpan[2] = {1.0, -1.0};
            // The group is not empty and the counts match, so there is at least one edge and -1
            // does not occur; only a positive code is an error.
            const int iSpan = st_GetSpanOfEdges(static_cast<int>(vCommon.size()), vCommon.data(), eCross, adSpan);
            if (iSpan > 0)
                AX_RAISE("st_GetSpanOfEdges");
            for (AX_ELEMENT* pzLoop : vLoop) {
                double dPos = 0.0, dDist = 0.0;
                const int iRc = st_GetNearestPosInLoop(pzLoop, vCommon, eAxis, eCross, adSpan, dMin, dMax, &dPos, &dDist);
                if (iRc > 0)
                    AX_RAISE("st_GetNearestPosInLoop");
                if (iRc == 0 && (!bFound || dDist < dBestDist)) {
                    bFound = true;
                    dBestPos = dPos;
                    dBestDist = dDist;
                }
            }
        }
        // No neighbouring edge to keep clear of: take the outermost plane on the group's own side,
        // the highest for a positive sign, otherwise the lowest.
        if (!bFound)
            return iSign > 0 ? pzAtMax : pzAtMin;
        // The group moves away from the neighbour: with planes at 2 and 3, a position of 1.5
        // selects the face at 3, and a position of 4 the face at 2.
        if (dBestPos < dMin)
            return pzAtMax;
        if (dBestPos > dMax)
            return pzAtMin;
        return nullptr;
    });
}
