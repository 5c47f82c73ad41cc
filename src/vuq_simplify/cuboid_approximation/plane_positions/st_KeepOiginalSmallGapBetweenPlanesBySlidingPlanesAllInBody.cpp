#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACSmallGapPlanes.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

using ST_PARTNERS = std::vector<std::pair<uint64_t, double>>;

double Pos(const ST_PLANE_VALIDATION_DATA* p) { return p->m_adPnt[p->m_eAxis]; }

double PlaneSize(const ST_PLANE_VALIDATION_DATA* p)
{
    const double dx = p->m_aadBndBox[1][0] - p->m_aadBndBox[0][0];
    const double dy = p->m_aadBndBox[1][1] - p->m_aadBndBox[0][1];
    const double dz = p->m_aadBndBox[1][2] - p->m_aadBndBox[0][2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// An active S-face plane outside every wall face group.
ST_PLANE_VALIDATION_DATA_SFACE* GapPlane(ST_PLANE_VALIDATION_DATA* p)
{
    ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(p);
    return q != nullptr && q->m_bPrimaryAxis && !q->IsWallFaceGroup() ? q : nullptr;
}

// The partners each plane is held by across a small gap; a plane claimed
// once is not taken again.
std::vector<ST_PARTNERS> FindPartners(const ST_PLANE_ITEMS& v, const std::vector<double>& vThickness,
                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    std::vector<ST_PARTNERS> vPartner(v.size());
    std::vector<int> vDone(v.size(), 0);
    for (uint64_t j = 0; j < v.size(); ++j) {
        ST_PLANE_VALIDATION_DATA_SFACE* J = GapPlane(v[j]);
        if (J == nullptr)
            continue;
        AX_ELEMENT* pzShell = st_GetRelatedShell(J);
        const bool bDividing = IsDividingSFace4GapKeeping(J->m_pzSFace);
        const bool bDivided = IsDividedSFace4GapKeeping(J->m_pzSFace);
        for (const uint64_t k : J->m_setClosestPlane) {
            if (k <= j || k >= v.size() || vDone[k] != 0)
                continue;
            ST_PLANE_VALIDATION_DATA_SFACE* P = GapPlane(v[k]);
            if (P == nullptr)
                continue;
            AX_ELEMENT* pzShellP = st_GetRelatedShell(P);
            if (pzShellP != nullptr && pzShellP == pzShell)
                continue;
            double dPos = 0.0, dGap = 0.0;
            if (!st_IsConstrainedBySmallGap(P, vThickness[k], J, vThickness[j], pzOpt, &dPos, &dGap))
                continue;
            bool bHolds = true;
            if (bDividing && IsDividedSFace4GapKeeping(P->m_pzSFace))
                bHolds = !st_IsPointOutOfFaceRegion(J->m_adPnt, P->m_pzFace);
            else if (bDivided && IsDividingSFace4GapKeeping(P->m_pzSFace))
                bHolds = !st_IsPointOutOfFaceRegion(P->m_adPnt, J->m_pzFace);
            if (!bHolds)
                continue;
            vPartner[j].emplace_back(k, dGap);
            vDone[k] = 1;
        }
        vDone[j] = 1;
    }
    return vPartner;
}

// Chains the planes from j across their gaps and places them so that the
// largest plane of the chain keeps its position.
void PlaceChain(ST_PLANE_ITEMS& v, const std::vector<ST_PARTNERS>& vPartner, uint64_t j, int eAxis, int nDigit)
{
    const double p = Pos(v[j]);
    ST_PARTNERS vChain = {{j, 0.0}};
    ST_PARTNERS vFrontier = vPartner[j];
    double b = PlaneSize(v[j]);
    double dShift = 0.0;
    // At most j + 1 rounds: the bound of the chain's walk is its first
    // plane's index, which also ends a walk around a cycle.
    for (uint64_t nRound = 1; !vFrontier.empty(); ++nRound) {
        ST_PARTNERS vNext;
        for (const auto& [i, off] : vFrontier) {
            vChain.emplace_back(i, off);
            const double dSize = PlaneSize(v[i]);
            if (dSize > b) {
                dShift = p + off - Pos(v[i]);
                b = dSize;
            }
            for (const auto& [q, o] : vPartner[i])
                vNext.emplace_back(q, o + off);
        }
        vFrontier.swap(vNext);
        if (nRound > j)
            break;
    }
    for (const auto& [i, off] : vChain) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(v[i]);
        if (q == nullptr)
            continue;
        double S = p + off - dShift;
        if (nDigit > 0)
            S = st_RoundValue(nDigit, S);
        // The placement is best effort: the plane data are set again from
        // the forced position later.
        (void)st_SetSFaceForcedPos(q->m_pzSFace, eAxis, S);
        q->m_adPnt[q->m_eAxis] = S;
        (void)q->UpdateStoredSFacePlaneData(nDigit);
        (void)q->MarkFaceAsNoChangeElement();
        (void)MarkConstrainedSFace(q->m_pzSFace);
    }
}

} // namespace

bool st_IsPointOutOfFaceRegion(const double adPnt[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_IsPointOutOfFaceRegion", true, [&] {
        AX_CHECK(adPnt != nullptr && pzFace != nullptr);
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (gm_AttachAnalyticSurface(adTol, pzSurf) != 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        double adFoot[3], adUv[2];
        if (st_SfPrp0(adTol, pzSurf, adPnt, adFoot, adUv, nullptr) != 0)
            AX_RAISE("ax_scstpt");
        StOwnedArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : zLoop) {
            int iIO = 1;
            if (ax_CheckLoopIncludeUVPnt(adUv, pzLoop, &iIO) != 0)
                AX_RAISE("ax_CheckLoopIncludeUVPnt");
            if (iIO == -1)
                return false;
        }
        return true;
    });
}

int st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        StPlaneItems zItem;
        st_MakeSmallGapPlaneLists(pzBody, pzApxBody, pzOpt, zItem);
        for (int J = 0; J < 3; ++J) {
            ST_PLANE_ITEMS& v = zItem.av[J];
            const std::vector<double> vThickness = st_PrepareSmallGapAxis(v, pzOpt, true);
            const std::vector<ST_PARTNERS> vPartner = FindPartners(v, vThickness, pzOpt);
            for (uint64_t j = 0; j < v.size(); ++j)
                if (!vPartner[j].empty())
                    PlaceChain(v, vPartner, j, J, pzOpt->m_nTrimmedPlaneOption);
        }
        return 0;
    });
}
