/*
 * Tidies a body after faces have been removed from it, in four separate steps that call none of
 * one another. Edges are carried across the removal by id, because an edge may be gone by the time
 * its step runs; an id that no longer resolves is skipped, not treated as a failure. An edge id
 * taken earlier, iEdgeIndex, splits old edges from new ones: higher ids count as new. The
 * collected edges are in the form that the face cleaning takes. Failed queries end a step with an
 * error code, while failed repairs of a single face or loop are mostly logged as warnings and the
 * work goes on.
 */
#include "vuq_simplify/edge_face_removal/st_CleanFacesRelated2Edges.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Loop types as the kernel reads them.
const int ST_OUTER_LOOP = 0;
const int ST_INNER_LOOP = 1;

// A UV polyline of a loop, freed with its curves.
class st_Polyline {
public:
    st_Polyline() = default;
    // Copying is barred because two owners would free the same curves twice.
    st_Polyline(const st_Polyline&) = delete;
    st_Polyline& operator=(const st_Polyline&) = delete;
    ~st_Polyline() { Reset(); }
    void Reset()
    {
        // The curves are freed before the array that holds their pointers. The null test covers a
        // count that was set without an array.
        for (int i = 0; i < m_n && m_apz != nullptr; ++i)
            if (m_apz[i] != nullptr)
                nwFreNbs(&m_apz[i]);
        void* pv = m_apz;
        ax_free(&pv);
        m_apz = nullptr;
        m_n = 0;
    }
    int m_n = 0;
    NW_CURVE** m_apz = nullptr;
};

}  // namespace

int st_CollectRelatedEdge4Cleaning(AX_ELEMENT* pzBody, int nRecorded, const int* aiRecordedId, int32_t iEdgeIndex,
                                   int* pnRelatedEdge, AX_ELEMENT*** papzRelatedEdge)
{
    static const char* const acName = "st_CollectRelatedEdge4Cleaning";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnRelatedEdge && papzRelatedEdge);
        *pnRelatedEdge = 0;
        *papzRelatedEdge = nullptr;
        _AX_BODY* const pzAxBody = reinterpret_cast<_AX_BODY*>(pzBody);
        int32_t iMax = 0;
        if (ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_EDGE, &iMax) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // Upper bound of the result: all recorded ids plus the ids above iEdgeIndex. With 3
        // recorded, a highest id of 120 and iEdgeIndex 100 it is 23. The sum is taken in 64 bits
        // so that it cannot overflow. A negative value means iEdgeIndex lies beyond the body's
        // highest id by more than the recorded count.
        const int64_t iMaxNumberOfResultEdge = static_cast<int64_t>(nRecorded) + iMax - iEdgeIndex;
        AX_CHECK(iMaxNumberOfResultEdge >= 0);
        std::vector<AX_ELEMENT*> vEdge;
        // A failed lookup is expected for a deleted edge, so its error is cleared from the stack.
        // Duplicates are not filtered: a recorded id above iEdgeIndex is added here and again by
        // the second loop.
        const auto Add = [&](int32_t iId) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(pzAxBody, AX_TYPE_EDGE, iId, &pzEdge) == 0 && pzEdge != nullptr)
                vEdge.push_back(pzEdge);
            else
                erClear();
        };
        for (int i = 0; i < nRecorded; ++i)
            Add(aiRecordedId[i]);
        for (int32_t iId = iEdgeIndex + 1; iId <= iMax; ++iId)
            Add(iId);
        // Both outputs still hold 0 and null here, so the caller gets no array to free.
        if (vEdge.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        // The outputs are set only once the array is filled, so a failed allocation leaves them at
        // 0 and null.
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        std::copy(vEdge.begin(), vEdge.end(), apz);
        *pnRelatedEdge = static_cast<int>(vEdge.size());
        *papzRelatedEdge = apz;
        return 0;
    });
}

int st_CleanFacesRelated2Edges(AX_ELEMENT* pzBody, int nEdge, AX_ELEMENT** apzEdge, int iFillMethod)
{
    static const char* const acName = "st_CleanFacesRelated2Edges";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::set<int32_t> zFaceId;
        const int iTFaceMode = iFillMethod == 0 ? 2 : AX_LOOPDIR_RESET_TFACE;
        for (int i = 0; i < nEdge; ++i) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_GetEdgeAllFace(apzEdge[i], &nFace, &apzFace) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nFace, apzFace)) {
                // This runs before the duplicate test, so a face met through three of the edges
                // has its UV curves recomputed three times but its loops directed once, after the
                // first recomputation. A failure only warns, and the face stays in the set to be
                // divided.
                if (const int iRc = ax_stfcpu(pzFace))
                    ax_Warn(acName, iRc, "ax_stfcpu");
                if (!zFaceId.insert(rmfaces::IdOf(pzFace)).second)
                    continue;
                if (const int iRc = ax_AdjustLoopDirection(pzFace, iTFaceMode, nullptr))
                    ax_Warn(acName, iRc, "ax_AdjustLoopDirection");
            }
        }
        if (zFaceId.empty())
            return 0;
        // The set yields each id once in ascending order; the copy gives the contiguous array that
        // the call takes.
        const std::vector<int32_t> viId(zFaceId.begin(), zFaceId.end());
        if (ax_DivideSelfIntFaceInBodyWithFilter(pzBody, 3, static_cast<int>(viId.size()), viId.data()) != 0)
            AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
        return 0;
    });
}

int st_RemoveExManifoldWFWithLeavingBorder(int nEdge, const int* aiId, AX_ELEMENT** apzEdge, const int* anUse,
                                           const int* abBorder)
{
    static const char* const acName = "st_RemoveExManifoldWFWithLeavingBorder";
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        // The pointer is looked up afresh from the id, so whatever apzEdge held on entry is
        // overwritten and never read.
        if (ax_ckegid(aiId[i], &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            apzEdge[i] = nullptr;
            continue;
        }
        apzEdge[i] = pzEdge;
        // Tested after the pointer is stored, so a border edge keeps a valid entry even with no
        // uses left.
        if (abBorder != nullptr && abBorder[i] != 0)
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
        // anUse holds the use counts from before. An edge that went from 2 uses to 0 is deleted;
        // one that already had 0 was a wire edge beforehand and stays.
        if (nUvc > 0 || anUse[i] < 1)
            continue;
        if (ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 12, "ax_dlegal");
        // Cleared so that the caller is not left with a pointer to the deleted edge.
        apzEdge[i] = nullptr;
    }
    return 0;
}

int st_DeleteOutsideInnerLoopInFace(AX_ELEMENT* pzFace, int32_t iEdgeIndex)
{
    static const char* const acName = "st_DeleteOutsideInnerLoopInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        // All loops are sorted before any is deleted, so the early return on another loop type
        // leaves the face untouched.
        std::vector<AX_ELEMENT*> vOuter, vInner;
        for (AX_ELEMENT* pzLoop : rmfaces::TakeArray(nLoop, apzLoop)) {
            int iType = -1;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            if (iType == ST_OUTER_LOOP)
                vOuter.push_back(pzLoop);
            else if (iType == ST_INNER_LOOP)
                vInner.push_back(pzLoop);
            else
                return 0;
        }
        std::vector<char> vbKept(vInner.size(), 0);
        for (AX_ELEMENT* pzOuter : vOuter) {
            // Scoped to one outer loop: the polyline handed back by the position query is passed
            // in again for the next inner loop, and must not outlive its outer loop.
            st_Polyline zPolyline;
            for (size_t k = 0; k < vInner.size(); ++k) {
                if (vbKept[k] != 0)
                    continue;
                int nEdge = 0;
                AX_ELEMENT** apzEdge = nullptr;
                if (ax_GetLoopAllEdge(vInner[k], &nEdge, &apzEdge) != 0)
                    AX_RAISE("ax_GetLoopAllEdge");
                // One new edge is enough to keep the loop: with iEdgeIndex 100, edges 40, 41 and
                // 103 mark it as kept.
                for (AX_ELEMENT* pzEdge : rmfaces::TakeArray(nEdge, apzEdge))
                    if (rmfaces::IdOf(pzEdge) > iEdgeIndex)
                        vbKept[k] = 1;
                if (vbKept[k] != 0)
                    continue;
                // A single point, the start of the loop's first UV curve, stands for the whole
                // inner loop.
                AX_ELEMENT* pzUvc = nullptr;
                double adUv[2] = {0.0, 0.0};
                if (ax_GetLoopFirstUvc(vInner[k], &pzUvc) != 0 || pzUvc == nullptr)
                    AX_RAISE("ax_GetLoopFirstUvc");
                if (ax_GetUvcStartVtxPrm(pzUvc, adUv) != 0)
                    AX_RAISE("ax_GetUvcStartVtxPrm");
                // 1 outside; inside or on the loop keeps it.
                int iPosition = 1;
                // A failed test keeps the loop, so a loop is not deleted on an unknown position.
                if (const int iRc = ax_CheckLoopIncludeUVPnt2(nullptr, adUv, pzOuter, &iPosition, &zPolyline.m_n,
                                                              &zPolyline.m_apz)) {
                    ax_Warn(acName, iRc, "ax_CheckLoopIncludeUVPnt2");
                    vbKept[k] = 1;
                } else if (iPosition < 1) {
                    vbKept[k] = 1;
                }
            }
        }
        // Deletion waits until every outer loop has been tried, since a loop outside one may lie
        // inside another.
        for (size_t k = 0; k < vInner.size(); ++k)
            if (vbKept[k] == 0)
                if (const int iRc = ax_dellop(1, vInner[k]))
                    ax_Warn(acName, iRc, "ax_dellop");
        return 0;
    });
}
