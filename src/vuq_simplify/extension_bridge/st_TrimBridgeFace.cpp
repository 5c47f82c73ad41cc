/*
 * Trims a bridge face so that both its sides span only the stretch they share. The region function
 * works in two phases: it first splits edges at the feet of end vertices and holds on to vertex
 * pointers, then turns those into vertex numbers, since each split can shift the numbering. The
 * trim function feeds that region to the same two sequence objects, which were changed in place,
 * and builds the new bridge before it clears the old one. A negative result leaves before anything
 * is replaced.
 */
#include "vuq_simplify/extension_bridge/st_TrimBridgeFace.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

using vuq::KtpEdgeSequence;

// One end vertex paired with its foot on the other side. The slots go by side, not by which vertex
// was projected, so numbers from different records can be compared directly.
struct Projection {
    double dDist;
    AX_ELEMENT* apzVertex[2];  // on side 0, on side 1
};

// Breaks the side at the foot of the vertex; the vertex there (an
// existing end vertex when no break was needed) and the distance.
AX_ELEMENT* st_BreakAtFoot(KtpEdgeSequence* pzSide, AX_ELEMENT* pzVertex, double dTol, double* pdDist)
{
    double adPoint[3];
    if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    int iEdge = -1;
    double dParam = 0.0, dDist = 0.0;
    double adFoot[3];
    pzSide->CalcNearestPointOnNbf(adPoint, -1.0, false, &iEdge, &dParam, adFoot, &dDist, nullptr);
    AX_ELEMENT* pzFoot = nullptr;
    pzSide->BreakEdge(iEdge, dParam, dTol, &pzFoot, nullptr);
    if (pdDist != nullptr)
        *pdDist = dDist;
    return pzFoot;
}

} // namespace

int sp_CalcOverlapRegionOfEdgeSequences(const double adTol[3], double dTol, KtpEdgeSequence azSide[2],
                                        int aiRegion[4])
{
    (void)adTol;
    return KXU_GUARD_RC("sp_CalcOverlapRegionOfEdgeSequences", 99, [&] {
        KXU_ASSERT(azSide != 0);
        KXU_ASSERT(aiRegion != 0);
        aiRegion[0] = 0;
        aiRegion[1] = azSide[0].CountEdge();
        aiRegion[2] = 0;
        aiRegion[3] = azSide[1].CountEdge();
        const bool abClosed[2] = {azSide[0].IsClosed(), azSide[1].IsClosed()};
        if (abClosed[0] && abClosed[1])
            return 0;
        if (abClosed[0] || abClosed[1]) {
            // The open side keeps the full range set above; only the closed side's end entry
            // changes.
            const int iClosed = abClosed[0] ? 0 : 1;
            KtpEdgeSequence& zClosed = azSide[iClosed];
            const KtpEdgeSequence& zOpen = azSide[1 - iClosed];
            AX_ELEMENT* const pzStart = st_BreakAtFoot(&zClosed, zOpen.GetStartVertex(), dTol, nullptr);
            AX_ELEMENT* const pzEnd = st_BreakAtFoot(&zClosed, zOpen.GetEndVertex(), dTol, nullptr);
            // Rotating makes the start foot vertex 0, so the start entry stays 0 and the end
            // foot's number is also the count of edges to keep. A four-edge square split at 0.25
            // and 0.75 of its bottom edge has six edges and gets the range 0 to 1.
            zClosed.Rotate(pzStart);
            // The breaks may have added edges: the whole closed side is
            // its count now, not the count it began with.
            const int iEnd = zClosed.GetVertexId(pzEnd);
            // A number of 0 means both feet are the same vertex, which would leave an empty range,
            // so the whole loop is taken.
            aiRegion[2 * iClosed + 1] = iEnd > 0 ? iEnd : zClosed.CountEdge();
            return 0;
        }
        // Each end of one side projected onto the other, nearest first
        // (equal distances in the order made).
        std::vector<Projection> vProjection;
        for (int s = 0; s < 2; ++s) {
            const KtpEdgeSequence& zOther = azSide[1 - s];
            for (AX_ELEMENT* pzEnd : {zOther.GetStartVertex(), zOther.GetEndVertex()}) {
                Projection z{0.0, {nullptr, nullptr}};
                z.apzVertex[s] = st_BreakAtFoot(&azSide[s], pzEnd, dTol, &z.dDist);
                z.apzVertex[1 - s] = pzEnd;
                vProjection.push_back(z);
            }
        }
        std::stable_sort(vProjection.begin(), vProjection.end(),
                         [](const Projection& a, const Projection& b) { return a.dDist < b.dDist; });
        // Numbers only once every break is made.
        std::vector<std::pair<int, int>> vIndex;
        for (const Projection& z : vProjection)
            vIndex.emplace_back(azSide[0].GetVertexId(z.apzVertex[0]), azSide[1].GetVertexId(z.apzVertex[1]));
        for (size_t j = 0; j < vIndex.size(); ++j)
            for (size_t k = j + 1; k < vIndex.size(); ++k) {
                std::pair<int, int> a = vIndex[j], b = vIndex[k];
                if (b.first < a.first)
                    std::swap(a, b);
                // Positive only if the numbers rise on both sides; a shared vertex gives 0 and
                // opposite directions a negative product. With side 0 at x = 0, 1, 2, 3 and side 1
                // from 0.5 to 2.5, the nearest pairs are (1,0) and (4,1), so 3 * 1 > 0 and the
                // region is 1, 4, 0, 1. The product is formed in 64 bits so it cannot overflow
                // int.
                if (static_cast<long long>(b.first - a.first) * (b.second - a.second) > 0) {
                    aiRegion[0] = a.first;
                    aiRegion[1] = b.first;
                    aiRegion[2] = a.second;
                    aiRegion[3] = b.second;
                    return 0;
                }
            }
        return -1;
    });
}

int st_TrimBridgeFace(const double adTol[3], double dTol, AX_ELEMENT** ppzBridgeFace)
{
    static const char* const acName = "st_TrimBridgeFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzBridgeFace != 0);
        KXU_ASSERT(*ppzBridgeFace != 0);
        AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
        _AX_BODY* pzBody = spbridge::ReadBridgeSides(*ppzBridgeFace, apzSide);
        KtpEdgeSequence azSide[2] = {KtpEdgeSequence(apzSide[0]), KtpEdgeSequence(apzSide[1])};
        int aiRegion[4] = {0, 0, 0, 0};
        const int iRc = sp_CalcOverlapRegionOfEdgeSequences(adTol, dTol, azSide, aiRegion);
        if (iRc > 0)
            AX_RAISE("sp_CalcOverlapRegionOfEdgeSequences");
        // No overlap is an ordinary answer, passed on without raising an error.
        if (iRc < 0)
            return iRc;
        const KtpEdgeSequence zTrimmed0 = azSide[0].Trim(aiRegion[0], aiRegion[1]);
        const KtpEdgeSequence zTrimmed1 = azSide[1].Trim(aiRegion[2], aiRegion[3]);
        // The new sides are deleted again unless the new bridge takes them.
        spbridge::NewAttribute zSide1(acName), zSide0(acName);
        zSide1.pzAttr = zTrimmed1.CreateEdgeSequenceAttr();
        zSide0.pzAttr = zTrimmed0.CreateEdgeSequenceAttr();
        AX_ELEMENT* pzNew = nullptr;
        if (sp_CreateBridgeFaceAttr(pzBody, zSide0.pzAttr, zSide1.pzAttr, &pzNew) != 0)
            AX_RAISE("sp_CreateBridgeFaceAttr");
        zSide0.Release();
        zSide1.Release();
        // Cleared only now, so a failure in building the new bridge leaves the old one in place.
        if (sp_ClearBridgeFaceAttr(ppzBridgeFace, 0) != 0)
            AX_RAISE("sp_ClearBridgeFaceAttr");
        *ppzBridgeFace = pzNew;
        return 0;
    });
}
