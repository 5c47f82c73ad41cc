#include "vuq_simplify/cuboid_approximation/divisions/st_RepairConflictingNormalBetween2SidesAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_RepairConflictingNormalBetween2SidesAllInBody";

const double ST_DEVIATION_LIMIT = 0.5235987755982988; // 30 degrees
const double ST_OPPOSITION_LIMIT = 0.2617993877991494; // 15 degrees

void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

bool IsSFaceKind(const ST_PLANE_VALIDATION_DATA* p) { return p->GetType() == ST_PVD_TYPE_SFACE; }
bool IsReassigned(const ST_PLANE_VALIDATION_DATA* p) { return p->m_eNeighborAxis != p->m_eAxis; }

// The S-face's faces can be listed and there is at least one.
bool HasFaces(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* ai = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &ai);
    void* pv = apz;
    ax_free(&pv);
    pv = ai;
    ax_free(&pv);
    return iRc == 0 && n > 0;
}

// The S-face of an S-face item when its core S-face can be read; null for
// an S-edge item or when the read fails.
AX_ELEMENT* CoreSFaceOf(ST_PLANE_VALIDATION_DATA* p)
{
    if (!IsSFaceKind(p))
        return nullptr;
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    return p->GetCoreSFace(apz) == 0 ? apz[0] : nullptr;
}

int NeighborNormalDir(ST_PLANE_VALIDATION_DATA* p)
{
    return static_cast<ST_PLANE_VALIDATION_DATA_SEDGE*>(p)->GetNeighborSFaceNormalDir();
}

void DetectAxis(std::vector<ST_PLANE_VALIDATION_DATA*>& v, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                double dZero, const std::set<AX_ELEMENT*>& setReassignedSFace)
{
    for (uint64_t i = 0; i < v.size(); ++i) {
        ST_PLANE_VALIDATION_DATA* f = v[i];
        if (AX_ELEMENT* pzSFace = CoreSFaceOf(f))
            if (setReassignedSFace.count(pzSFace) != 0 || !HasFaces(pzSFace))
                continue;
        if (f->IsLargeDeviationFromOrg() < ST_DEVIATION_LIMIT)
            continue;
        for (const uint64_t j : f->m_setClosestPlane) {
            if (j < i || j >= v.size())
                continue;
            ST_PLANE_VALIDATION_DATA* s = v[j];
            if (IsReassigned(s))
                continue;
            if (AX_ELEMENT* pzSFace = CoreSFaceOf(s))
                if (!HasFaces(pzSFace))
                    continue;
            if (!st_IsRealOverlappingRangeBetweenPlanes(f->m_aad2DBox, s->m_aad2DBox, pzOpt->m_dSliverFaceWidth))
                continue;
            // Not re-assigned, f pairs only with the other kind; re-assigned,
            // only with its own.
            const bool bSameKind = IsSFaceKind(f) == IsSFaceKind(s);
            if (IsReassigned(f) != bSameKind)
                break;
            if (!(s->CalcApxAngleFromOrgPlane() > ST_DEVIATION_LIMIT))
                break;
            double dAngle = 0.0;
            if (hxVecRad(dZero, f->m_adOrgNormal, s->m_adOrgNormal, &dAngle) != 0 ||
                std::fabs(M_PI - dAngle) > ST_OPPOSITION_LIMIT)
                continue;
            if (!IsReassigned(f))
                s->m_eNeighborAxis = NeighborNormalDir(IsSFaceKind(f) ? s : f);
            else
                s->m_eNeighborAxis = f->m_eNeighborAxis;
            break;
        }
    }
}

} // namespace

int st_RepairConflictingNormalBetween2SidesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                     double dTolerance, std::vector<ST_PLANE_VALIDATION_DATA*> alvItem[3],
                                                     bool* pbIsRepaired)
{
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pbIsRepaired);
        AX_CHECK(pzOpt != nullptr && alvItem != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        std::set<AX_ELEMENT*> setReassignedSFace;
        for (int a = 0; a < 3; ++a) {
            std::vector<ST_PLANE_VALIDATION_DATA*>& v = alvItem[a];
            std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
            if (st_StoreClosestPlaneInfo(dTolerance, true, v, 0, false, false, false) != 0)
                AX_RAISE("st_StoreClosestPlaneInfo");
            DetectAxis(v, pzOpt, adTol[1], setReassignedSFace);

            for (ST_PLANE_VALIDATION_DATA* d : v) {
                if (!IsReassigned(d))
                    continue;
                if (IsSFaceKind(d)) {
                    AX_ELEMENT* pzSFace = static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(d)->m_pzSFace;
                    if (const int iRc = st_ModifySFacePlaneNormal(pzOpt, pzSFace, d->m_eNeighborAxis))
                        Warn(iRc, "st_ModifySFacePlaneNormal");
                    *pbIsRepaired = true;
                    continue;
                }
                AX_ELEMENT* pzSEdge = static_cast<ST_PLANE_VALIDATION_DATA_SEDGE*>(d)->m_pzSEdge;
                int n = 0;
                AX_ELEMENT** apz = nullptr;
                const int iList = ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz);
                const std::vector<AX_ELEMENT*> vSTEdge(apz, apz + (apz != nullptr && n > 0 ? n : 0));
                void* pv = apz;
                ax_free(&pv);
                if (iList != 0) {
                    Warn(iList, "ax_GetSEdgeAllSTEdge");
                    continue;
                }
                for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                    AX_ELEMENT* pzSFace = nullptr;
                    if (const int iRc = ax_GetSTEdgeSFace(pzSTEdge, &pzSFace); iRc != 0 || pzSFace == nullptr) {
                        Warn(iRc, "ax_GetSTEdgeSFace");
                        continue;
                    }
                    if (const int iRc = st_ModifySFacePlaneNormal(pzOpt, pzSFace, a))
                        Warn(iRc, "st_ModifySFacePlaneNormal");
                    else
                        setReassignedSFace.insert(pzSFace);
                }
                *pbIsRepaired = true;
            }
        }
        return 0;
    });
}
