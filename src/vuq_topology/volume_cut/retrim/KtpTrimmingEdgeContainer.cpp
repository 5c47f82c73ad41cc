#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <set>

namespace vuq {

namespace {

const char* const ST_FILE = "vuq_topology/KtpTrimmingEdgeContainer";

#define ST_GUARD(name, ...) KxuLogRethrow((name), ST_FILE, __LINE__, __VA_ARGS__)

// A degenerate edge, or an edge closed on one vertex whose curve is open
// within model tolerance 0, cannot trim. 0; 99 after a logged failure.
int st_IsValidEdge(AX_ELEMENT* pzEdge, bool* pbIsValid)
{
    return KxuLogReturn("st_IsValidEdge", 99, ST_FILE, __LINE__, [&]() -> int {
        if (!(pbIsValid != 0))
            throw KxuRuntimeError("pbIsValid != 0", ST_FILE, __LINE__);
        *pbIsValid = true;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        if (iDegen != 0) {
            *pbIsValid = false;
            return 0;
        }
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        if (pzStart == nullptr || pzStart != pzEnd)
            return 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        int iFlag = -1;
        if (gm_CheckNbcOpnCls(adTol, dTol0, pzNbc, &iFlag) != 0)
            AX_RAISE("gm_CheckNbcOpnCls");
        *pbIsValid = iFlag != 0;
        return 0;
    });
}

// The face of the id in the current body, null when it is gone. A miss
// leaves no record behind.
AX_ELEMENT* st_FaceOfId(int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClear();
        return nullptr;
    }
    return pzFace;
}

// The handles into a new ax_calloc array (null when there are none).
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        throw KxuRuntimeError("iNum == 0 || m_p != 0", ST_FILE, __LINE__);
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

// An ax_calloc array freed on every way out.
struct st_Array {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    ~st_Array()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, const KtpDirectedEdge& zEdge)
{
    ST_GUARD("KtpTrimmingEdgeContainer::AddEdge", [&] {
        bool bValid = true;
        if (st_IsValidEdge(zEdge.GetEdge(), &bValid) != 0) {
            ax_Warn("KtpTrimmingEdgeContainer::AddEdge", 99, "st_IsValidEdge");
            bValid = true;
        }
        if (!bValid)
            return;
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        m_mapEdge.insert(std::make_pair(iId, zEdge));
    });
}

void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bReversed)
{
    AddEdge(pzFace, KtpDirectedEdge(pzEdge, bReversed ? -1 : 1));
}

void KtpTrimmingEdgeContainer::GetAllTrimmedFace(int* pnFace, AX_ELEMENT*** papzFace) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetAllTrimmedFace", [&] {
        std::vector<AX_ELEMENT*> v;
        for (auto it = m_mapEdge.begin(); it != m_mapEdge.end(); it = m_mapEdge.upper_bound(it->first)) {
            AX_ELEMENT* pzFace = st_FaceOfId(it->first);
            if (pzFace != nullptr)
                v.push_back(pzFace);
        }
        if (papzFace != nullptr)
            *papzFace = st_NewArray(v);
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(v.size());
    });
}

void KtpTrimmingEdgeContainer::GetEdgesForFace(AX_ELEMENT* pzFace, std::vector<KtpDirectedEdge>* pvzEdge) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetEdgesForFace", [&] {
        if (!(pvzEdge != 0))
            throw KxuRuntimeError("pvzEdge != 0", ST_FILE, __LINE__);
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0) {
            erClear();
            return;
        }
        std::vector<KtpDirectedEdge> v;
        const auto range = m_mapEdge.equal_range(iId);
        for (auto it = range.first; it != range.second; ++it)
            v.push_back(it->second);
        pvzEdge->swap(v);
    });
}

void KtpTrimmingEdgeContainer::GetFacesForEdge(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzFace) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetFacesForEdge", [&] {
        if (!(pzEdge && pnFace && papzFace))
            throw KxuRuntimeError("pzEdge && pnFace && papzFace", ST_FILE, __LINE__);
        *pnFace = 0;
        *papzFace = nullptr;
        std::set<int32_t> setId;
        for (const auto& z : m_mapEdge)
            if (z.second.IsValid() && z.second.GetEdge() == pzEdge)
                setId.insert(z.first);
        if (setId.empty())
            return;
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : setId) {
            AX_ELEMENT* pzFace = st_FaceOfId(iId);
            if (pzFace != nullptr)
                v.push_back(pzFace);
        }
        *papzFace = st_NewArray(v);
        *pnFace = static_cast<int>(v.size());
    });
}

void KtpTrimmingEdgeContainer::TrimFacesByAddedData(std::vector<AX_ELEMENT*>* pvzResultFace)
{
    const char* const acName = "KtpTrimmingEdgeContainer::TrimFacesByAddedData";
    ST_GUARD(acName, [&] {
        st_Array zTrimmed;
        GetAllTrimmedFace(&zTrimmed.n, &zTrimmed.p);
        std::vector<AX_ELEMENT*> vzResult;
        vzResult.reserve(static_cast<size_t>(zTrimmed.n));
        for (int i = 0; i < zTrimmed.n; ++i) {
            AX_ELEMENT* pzFace = zTrimmed.p[i];
            std::vector<KtpDirectedEdge> vzEdge;
            GetEdgesForFace(pzFace, &vzEdge);
            int rc = ax_RetrimFaceByEdgeData(pzFace, vzEdge);
            if (rc != 0) {
                ax_Warn(acName, rc, "ax_RetrimFaceByEdgeData");
                continue;
            }
            st_Array zNew;
            rc = ax_DivideFaceByLoops(pzFace, &zNew.n, &zNew.p);
            if (rc != 0) {
                ax_Warn(acName, rc, "ax_DivideFaceByLoops");
                continue;
            }
            const std::vector<AX_ELEMENT*> vNew(zNew.p, zNew.p + (zNew.p != nullptr ? zNew.n : 0));
            if (!vNew.empty() && std::find(vNew.begin(), vNew.end(), pzFace) == vNew.end()) {
                rc = ax_delfac(1, pzFace);
                if (rc != 0)
                    ax_Warn(acName, rc, "ax_delfac");
            }
            for (AX_ELEMENT* pz : vNew)
                if (std::find(vzResult.begin(), vzResult.end(), pz) == vzResult.end())
                    vzResult.push_back(pz);
        }
        if (pvzResultFace != nullptr)
            pvzResultFace->swap(vzResult);
    });
}

} // namespace vuq
