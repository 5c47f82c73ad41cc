#include "vuq_simplify/fillet_removal/sp_CreateMergedSurfaceFrom3SidedFilletCorner.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

constexpr int AX_RC_INTERNAL = 99;
enum : int32_t { ST_KIND_1 = 1, ST_KIND_2 = 2 };
enum : int { ST_CORNER_OK = 0, ST_CHAIN_NONE = 10, ST_CHAIN_ACCESS = 20, ST_CHAIN_VERTEX = 30, ST_CHAIN_OPEN = 40 };
enum : int { ST_CLASS_CHAIN = 10, ST_CLASS_ACCESS = 50 };
enum : int { ST_TWO_REFUSED = -1, ST_TWO_ACCESS = 10 };

bool st_EdgeFaces(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &ap);
    *pv = st_Take(n, ap);
    return iRc == 0;
}

bool st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    return ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr &&
           ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0 && iDegen == 1;
}

// The face's edges of non-degenerate curve; false when they cannot be read.
bool st_RealEdges(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &n, &ap);
    *pv = st_Take(n, ap);
    if (iRc != 0)
        return false;
    pv->erase(std::remove_if(pv->begin(), pv->end(), st_IsDegenerate), pv->end());
    return true;
}

// The other faces that share a non-degenerate edge with the face. 0;
// ST_CHAIN_ACCESS when an edge's faces cannot be read.
int st_NeighbourFaces(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vEdge, st_ElementIdSet* psNeighbour)
{
    for (AX_ELEMENT* pzEdge : vEdge) {
        std::vector<AX_ELEMENT*> vEdgeFace;
        if (!st_EdgeFaces(pzEdge, &vEdgeFace))
            return ST_CHAIN_ACCESS;
        psNeighbour->insert(vEdgeFace.begin(), vEdgeFace.end());
    }
    psNeighbour->erase(pzFace);
    return 0;
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Kind 1 before kind 2; within a kind the larger radius first.
bool st_Before(const SpFilletEntry& a, const SpFilletEntry& b)
{
    if (a.iKind != b.iKind)
        return a.iKind == ST_KIND_1;
    return a.dRadius > b.dRadius;
}

// The type of three entries of one kind (sorted, R1 >= R2 >= R3); iBase 1
// for kind 1, 5 for kind 2.
int st_SameKindType(int iBase, double r1, double r2, double r3, double x)
{
    if (r1 <= r3 + x)
        return iBase;
    if (r1 - r2 > x && r2 - r3 > x)
        return iBase + 3;
    if (r2 - r3 > r1 - r2)
        return iBase + 2;
    return iBase + 1;
}

} // namespace

int st_GetBoundaryEdgeChainOfFaces(const std::vector<AX_ELEMENT*>& vFace, std::vector<AX_ELEMENT*>* pvChain,
                                   std::vector<int>* pvNeighbourCount)
{
    static const char* const acName = "st_GetBoundaryEdgeChainOfFaces";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (vFace.empty() || pvChain == nullptr || pvNeighbourCount == nullptr)
            return 1;
        pvChain->clear();
        pvNeighbourCount->assign(vFace.size(), 0);

        // Edges used by two of the faces drop out of the boundary; the set
        // is ordered by id, so the chain starts where the ids say.
        st_ElementIdSet sBoundary;
        for (size_t i = 0; i < vFace.size(); ++i) {
            std::vector<AX_ELEMENT*> vEdge;
            if (!st_RealEdges(vFace[i], &vEdge))
                continue;
            for (AX_ELEMENT* pzEdge : vEdge)
                if (sBoundary.erase(pzEdge) == 0)
                    sBoundary.insert(pzEdge);
            st_ElementIdSet sNeighbour;
            if (st_NeighbourFaces(vFace[i], vEdge, &sNeighbour) != 0)
                return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeAllFace");
            (*pvNeighbourCount)[i] = static_cast<int>(sNeighbour.size());
        }
        if (sBoundary.empty())
            return ST_CHAIN_NONE;

        AX_ELEMENT* pzEdge = *sBoundary.begin();
        sBoundary.erase(sBoundary.begin());
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzAt = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzAt) != 0 || pzStart == nullptr || pzAt == nullptr)
            return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeVertices");
        pvChain->push_back(pzEdge);
        // Every step takes one edge out of the set: the walk ends.
        while (pzAt != pzStart) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_GetVertexAllEdge(pzAt, &n, &ap);
            const std::vector<AX_ELEMENT*> vAtVertex = st_Take(n, ap);
            if (iRc != 0)
                return ax_Fail(acName, ST_CHAIN_VERTEX, "ax_GetVertexAllEdge");
            st_ElementIdSet sNext;
            for (AX_ELEMENT* p : vAtVertex)
                if (sBoundary.count(p) != 0)
                    sNext.insert(p);
            if (sNext.size() != 1)
                return ST_CHAIN_OPEN;
            pzEdge = *sNext.begin();
            sBoundary.erase(pzEdge);
            pvChain->push_back(pzEdge);
            AX_ELEMENT* pzA = nullptr;
            AX_ELEMENT* pzB = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzA, &pzB) != 0 || pzA == nullptr || pzB == nullptr)
                return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeVertices");
            pzAt = pzA == pzAt ? pzB : pzA;
        }
        return sBoundary.empty() ? ST_CORNER_OK : ST_CHAIN_OPEN;
    });
}

int st_CheckTwoFaceFilletCorner(SpFilletCorner* pzCorner, const std::vector<AX_ELEMENT*>& vFace,
                                const std::vector<SpFilletEntry>& vSorted)
{
    static const char* const acName = "st_CheckTwoFaceFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (pzCorner == nullptr || vFace.size() != 2)
            return ST_TWO_REFUSED;
        st_ElementIdSet asNeighbour[2];
        for (int i = 0; i < 2; ++i) {
            std::vector<AX_ELEMENT*> vEdge;
            if (!st_RealEdges(vFace[i], &vEdge) || st_NeighbourFaces(vFace[i], vEdge, &asNeighbour[i]) != 0)
                return ax_Fail(acName, ST_TWO_ACCESS, "ax_CollectAllEdgeInFace");
        }
        int iA = -1;
        if (asNeighbour[0].size() == 4 && asNeighbour[1].size() == 3)
            iA = 0;
        else if (asNeighbour[1].size() == 4 && asNeighbour[0].size() == 3)
            iA = 1;
        if (iA < 0)
            return ST_TWO_REFUSED;
        std::vector<AX_ELEMENT*> vFillet;
        for (const SpFilletEntry& e : vSorted)
            vFillet.push_back(e.pzFace);
        // Neighbours among the fillets and among the corner faces.
        auto Count = [&](const st_ElementIdSet& s, const std::vector<AX_ELEMENT*>& v) {
            return static_cast<int>(std::count_if(s.begin(), s.end(), [&](AX_ELEMENT* p) { return st_Contains(v, p); }));
        };
        const st_ElementIdSet& sA = asNeighbour[iA];
        const st_ElementIdSet& sB = asNeighbour[1 - iA];
        const int a = Count(sA, vFillet), b = Count(sA, vFace), c = Count(sB, vFillet), d = Count(sB, vFace);
        if (a != 2 || b != 1)
            return ST_TWO_REFUSED;
        if (c == 2 && d == 0)
            pzCorner->iTwoFaceSubType = 0;
        else if (c == 1 && d == 1)
            pzCorner->iTwoFaceSubType = 1;
        else
            return ST_TWO_REFUSED;
        return 0;
    });
}

int st_ClassifyFilletCorner(SpFilletCorner* pzCorner, double dRadiusTol, const std::vector<AX_ELEMENT*>& vFace,
                            const SpFilletMap& zFillet)
{
    static const char* const acName = "st_ClassifyFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (pzCorner == nullptr)
            return ax_Fail(acName, ST_CLASS_ACCESS, "NULL pointer");
        std::vector<AX_ELEMENT*> vChain;
        std::vector<int> vnNeighbour;
        if (st_GetBoundaryEdgeChainOfFaces(vFace, &vChain, &vnNeighbour) != 0)
            return ST_CLASS_CHAIN;

        // The fillets met along the chain, each face once.
        std::vector<SpFilletEntry> vEntry;
        st_ElementIdSet sSeen;
        for (AX_ELEMENT* pzEdge : vChain) {
            std::vector<AX_ELEMENT*> vEdgeFace;
            if (!st_EdgeFaces(pzEdge, &vEdgeFace))
                return ax_Fail(acName, ST_CLASS_ACCESS, "ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzFace : vEdgeFace) {
                if (st_Contains(vFace, pzFace) || !sSeen.insert(pzFace).second)
                    continue;
                const auto it = zFillet.find(pzFace);
                if (it != zFillet.end())
                    vEntry.push_back(it->second);
            }
        }
        if (vEntry.size() != 3)
            return SP_CORNER_NOT_SUPPORTED;
        // Only kinds 1 and 2 make a corner; the order is defined on them.
        for (const SpFilletEntry& e : vEntry)
            if (e.iKind != ST_KIND_1 && e.iKind != ST_KIND_2)
                return SP_CORNER_NOT_SUPPORTED;
        std::stable_sort(vEntry.begin(), vEntry.end(), st_Before);

        const double x = dRadiusTol;
        const double r1 = vEntry[0].dRadius, r2 = vEntry[1].dRadius, r3 = vEntry[2].dRadius;
        const int k1 = vEntry[0].iKind, k2 = vEntry[1].iKind, k3 = vEntry[2].iKind;
        const bool bOneFace = vFace.size() == 1 && vnNeighbour[0] == 4;
        SpFilletCorner zTwo = *pzCorner;
        bool bTwoFaces = false;
        if (vFace.size() == 2) {
            const int iRc = st_CheckTwoFaceFilletCorner(&zTwo, vFace, vEntry);
            if (iRc > 0)
                return ax_Fail(acName, ST_CLASS_ACCESS, "st_CheckTwoFaceFilletCorner");
            bTwoFaces = iRc == 0;
        }

        int iType = SP_CORNER_NOT_SUPPORTED;
        if (k1 == ST_KIND_1 && k2 == ST_KIND_1 && k3 == ST_KIND_1) {
            iType = st_SameKindType(1, r1, r2, r3, x);
        } else if (k1 == ST_KIND_2) {
            iType = st_SameKindType(5, r1, r2, r3, x);
        } else if (k2 == ST_KIND_2) {  // 1, 2, 2
            if (std::fabs(r1 - r2) <= x && std::fabs(r1 - r3) <= x && bOneFace)
                iType = 9;
            else if (r1 > r2 + x && r2 < r3 + x && bOneFace)
                iType = 10;
            else if (r1 > r2 + x && r2 >= r3 + x && bOneFace)
                iType = 11;
            else if (r1 > r2 + x && r2 >= r3 + x && bTwoFaces)
                iType = 12;
            else if (r1 <= r2 + x && r1 >= r3 - x && bTwoFaces)
                iType = 13;
            else if (r1 <= r2 + x && r1 < r3 - x && bTwoFaces)
                iType = 14;
        } else {  // 1, 1, 2
            if (std::fabs(r1 - r3) <= x && std::fabs(r2 - r3) <= x && bOneFace)
                iType = 15;
            else if (r3 > r1 + x && r1 < r2 + x && bOneFace)
                iType = 16;
            else if (r3 > r1 + x && r1 >= r2 + x && bOneFace)
                iType = 17;
            else if (r3 > r1 + x && r1 >= r2 + x && bTwoFaces)
                iType = 18;
            else if (r3 <= r1 + x && r3 >= r2 - x && bTwoFaces)
                iType = 19;
            else if (r3 <= r1 + x && r3 < r2 - x && bTwoFaces)
                iType = 20;
        }
        if (iType == SP_CORNER_NOT_SUPPORTED)
            return SP_CORNER_NOT_SUPPORTED;

        if (iType == 12 || iType == 13 || iType == 14 || iType >= 18)
            pzCorner->iTwoFaceSubType = zTwo.iTwoFaceSubType;
        pzCorner->vBoundaryChain = vChain;
        pzCorner->vCornerFace = vFace;
        pzCorner->vFillet = vEntry;
        pzCorner->iType = iType;
        return 0;
    });
}

int sp_CreateMergedSurfaceFrom3SidedFilletCorner(double dFitTol, const std::vector<std::vector<AX_ELEMENT*>>& vvSide,
                                                 const std::vector<AX_ELEMENT*>& vPatchFace,
                                                 NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_CreateMergedSurfaceFrom3SidedFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (ppzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzSurface = nullptr;
        if (vvSide.size() != 3)
            return 1;
        (void)dFitTol;
        for (const std::vector<AX_ELEMENT*>& vSide : vvSide) {
            if (vSide.empty())
                return 1;
            for (AX_ELEMENT* pzEdge : vSide) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    return ax_Fail(acName, 10, "ax_GetEdgeGeometryPtr");
            }
            // The neighbour across the side's first edge orients the fill.
            std::vector<AX_ELEMENT*> vFace;
            if (!st_EdgeFaces(vSide.front(), &vFace))
                return ax_Fail(acName, 60, "ax_GetEdgeAllFace");
            const auto it = std::find_if(vFace.begin(), vFace.end(),
                                         [&](AX_ELEMENT* p) { return !st_Contains(vPatchFace, p); });
            if (it == vFace.end())
                return ax_Fail(acName, 61, "no neighbour face");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(*it, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, 62, "ax_GetFaceSurfGeometryPtr");
        }
        // The fill of the three sides and its refit to the patch come later.
        return AX_NOT_AVAILABLE(acName);
    });
}
