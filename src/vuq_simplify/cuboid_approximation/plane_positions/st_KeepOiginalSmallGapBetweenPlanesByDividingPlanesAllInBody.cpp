#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneBreaking.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACSmallGapPlanes.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_MaintainInterferenceInfoAfterDivisionAllInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_NAME = "st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody";
const double ST_HALF_PI = 1.5707963267948966;
const double ST_DEG2RAD = 0.017453292519943295;

ST_2D_BOX OrderedRegion(const ST_PLANE_VALIDATION_DATA* p)
{
    ST_2D_BOX z = {p->m_aad2DBox[0], p->m_aad2DBox[1], p->m_aad2DBox[2], p->m_aad2DBox[3]};
    for (int j = 0; j < 2; ++j)
        if (z[j] > z[2 + j])
            std::swap(z[j], z[2 + j]);
    return z;
}

// An active S-face plane outside every wall face group.
ST_PLANE_VALIDATION_DATA_SFACE* GapPlane(ST_PLANE_VALIDATION_DATA* p)
{
    ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(p);
    return q != nullptr && q->m_bPrimaryAxis && !q->IsWallFaceGroup() ? q : nullptr;
}

// Divides the planes of one axis that face a plane of another shell across
// a small gap along that plane's region.
void DivideAxis(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int o,
                ST_PLANE_ITEMS& v, double dAngle, double dZeroTol)
{
    const std::vector<double> vThickness = st_PrepareSmallGapAxis(v, pzOpt, false);
    const size_t n = v.size();
    std::vector<int> vFlag(2 * n, 0);
    std::vector<std::set<int32_t>> vFaceId(n);
    for (size_t i = 0; i < n; ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(v[i]);
        if (q == nullptr || IsSFaceOfWallFaceGroup(q->m_pzSFace))
            continue;
        for (int j = 0; j < 2; ++j) {
            const int E = (o + 1 + j) % 3;
            double adE[3] = {0, 0, 0};
            adE[E] = 1.0;
            double dBeta = 0.0;
            if (hxVecRad(dZeroTol, adE, q->m_adOrgNormal, &dBeta) != 0)
                AX_RAISE("hxVecRad");
            const double dExtent = q->m_aadBndBox[1][E] - q->m_aadBndBox[0][E];
            vFlag[2 * i + static_cast<size_t>(j)] =
                std::fabs(dBeta - ST_HALF_PI) > dAngle || dExtent > pzOpt->m_dTolGap ? 1 : 0;
        }
        StOwnedArray<AX_ELEMENT*> zFace;
        if (ax_GetSFaceAllFace(q->m_pzSFace, &zFace.n, &zFace.ap, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        for (AX_ELEMENT* pzFace : zFace) {
            int32_t nId = 0;
            if (ax_getidx(pzFace, &nId) != 0)
                AX_RAISE("ax_getidx");
            vFaceId[i].insert(nId);
        }
    }

    std::vector<std::vector<ST_2D_BOX>> vDivide(n);
    for (size_t w = 0; w < n; ++w) {
        ST_PLANE_VALIDATION_DATA_SFACE* W = GapPlane(v[w]);
        if (W == nullptr || (vFlag[2 * w] == 0 && vFlag[2 * w + 1] == 0))
            continue;
        AX_ELEMENT* pzShell = st_GetRelatedShell(W);
        for (const uint64_t k : W->m_setClosestPlane) {
            if (k <= w || k >= n)
                continue;
            ST_PLANE_VALIDATION_DATA_SFACE* P = GapPlane(v[k]);
            if (P == nullptr)
                continue;
            AX_ELEMENT* pzShellP = st_GetRelatedShell(P);
            if (pzShellP != nullptr && pzShellP == pzShell)
                continue;
            double dPos = 0.0;
            if (!st_IsConstrainedBySmallGap(P, vThickness[k], W, vThickness[w], pzOpt, &dPos, nullptr))
                continue;
            vDivide[k].push_back(OrderedRegion(W));
            if (const int iRc = MarkDividingSFace4GapKeeping(W->m_pzSFace))
                ax_ErrorClear(ST_NAME, iRc, "MarkDividingSFace4GapKeeping", __FILE__, __LINE__);
            vDivide[w].push_back(OrderedRegion(P));
            if (const int iRc = MarkDividingSFace4GapKeeping(P->m_pzSFace))
                ax_ErrorClear(ST_NAME, iRc, "MarkDividingSFace4GapKeeping", __FILE__, __LINE__);
        }
    }

    for (size_t j = 0; j < n; ++j) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(v[j]);
        if (q == nullptr || vDivide[j].empty())
            continue;
        if (const int iRc = st_BreakPlaneByNeighborPlane(pzBody, pzApxBody, o, vFaceId[j], q->m_adPnt,
                                                         OrderedRegion(q), vDivide[j], pzOpt))
            ax_ErrorClear(ST_NAME, iRc, "st_BreakPlaneByNeighborPlane", __FILE__, __LINE__);
    }
}

} // namespace

int st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                                 const ST_FILLET_RELATION_MAP* pmapFillet)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        double dAngleDeg = 0.0;
        if (ax_GetTolByIndex(3, &dAngleDeg) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        int32_t nLastFaceId = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &nLastFaceId) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        {
            StPlaneItems zItem;
            st_MakeSmallGapPlaneLists(pzBody, pzApxBody, pzOpt, zItem);
            for (int o = 0; o < 3; ++o)
                DivideAxis(pzBody, pzApxBody, pzOpt, o, zItem.av[o], dAngleDeg * ST_DEG2RAD, adTol[1]);
        }
        // The rebuild is best effort: a body it leaves short shows in the
        // steps that follow.
        (void)st_ClearAllEntitiesInBody(pzApxBody);
        (void)st_ClearStoredEntityIdInSBrepAll(pzBody);
        (void)st_CreateSBrepOfBrepTopology(pzBody);
        (void)st_SetPlaneData4SFaceAllInBody(pzBody, pzOpt, true, pmapFillet, -1, true);
        if (const int iRc = st_MaintainInterferenceInfoAfterDivisionAllInBody(pzBody, pzOpt, nLastFaceId))
            ax_ErrorClear(ST_NAME, iRc, "st_MaintainInterferenceInfoAfterDivisionAllInBody", __FILE__, __LINE__);
        return 0;
    });
}
