#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFixSafely.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

const char* const s_acName = "ax_RemoveFacesWithFixSafely";
const int ST_RC_NEW_FREE_EDGE = -1;

// The undo point of one safe removal, put back on every way out: the model
// taken back to it unless kept, the point let go, the undo switch and the
// current body as the caller had them.
struct AutoRollback {
    KspUndoScope zScope{s_acName};
    int* pbNormalEnd = nullptr;
    bool bHeld = false;
    bool bKeep = false;

    explicit AutoRollback(int* pbEnd) : pbNormalEnd(pbEnd) {}
    AutoRollback(const AutoRollback&) = delete;
    AutoRollback& operator=(const AutoRollback&) = delete;
    ~AutoRollback()
    {
        // A stopped run is rolled back to its end, and still reads as stopped.
        KspInterruptHold zHold;
        const bool bOk = zScope.Finish(bKeep);
        // Before the point existed nothing was removed or restored: not a
        // normal end.
        if (bOk && bHeld && pbNormalEnd != nullptr)
            *pbNormalEnd = 1;
    }
};

// An edge with one UV curve whose curve is not degenerate. Raises when a
// read fails.
bool st_IsFreeEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD("st_IsFreeEdge", [&] {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = -1;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return false;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        return nUvc == 1;
    });
}

int st_RemoveFacesWithFixSafely(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, bool bCheck,
                                int* pbFailed, int* pbNormalEnd)
{
    if (pbNormalEnd != nullptr)
        *pbNormalEnd = 0;
    AutoRollback zRollback(pbNormalEnd);
    // The removal below is taken back here, not on its own.
    KspOwnTakeBackMark zOwn;
    // Held after the guard, so that the group goes before any roll-back.
    KelAutoTempElement zOldFree;
    return KXU_GUARD_RC(s_acName, 99, [&] {
        // 2, 3. Undo on, and the point the model goes back to.
        zRollback.bHeld = zRollback.zScope.Begin();
        if (!zRollback.bHeld)
            AX_RAISE("ax_AddModelUndoPoint2");
        if (pbFailed != nullptr)
            *pbFailed = 1;

        // 4, 5. The faces' body, current, and its largest edge index.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        int32_t iEdgeIndex = -1;
        if (ax_GetMaxElementIndexOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_TYPE_EDGE, &iEdgeIndex) != 0)
            AX_RAISE("ax_GetMaxElementIndexOwner");

        // 6. The free edges around the faces, in a group that follows their
        // replacements, and the other edges there, by id.
        std::vector<int32_t> viClosedEdge;
        if (bCheck) {
            std::map<int32_t, AX_ELEMENT*> mNeighbour;
            for (int i = 0; i < nFace; ++i) {
                int nAround = 0;
                AX_ELEMENT** apzAround = nullptr;
                if (ax_GetFaceNeighborhood(apzFace[i], &nAround, &apzAround) != 0)
                    AX_RAISE("ax_GetFaceNeighborhood");
                for (AX_ELEMENT* pz : rmfaces::TakeArray(nAround, apzAround))
                    mNeighbour[rmfaces::IdOf(pz)] = pz;
            }
            std::vector<AX_ELEMENT*> vNeighbour;
            for (const auto& e : mNeighbour)
                vNeighbour.push_back(e.second);
            if (!vNeighbour.empty()) {
                int nEdge = 0;
                AX_ELEMENT** apzEdge = nullptr;
                if (ax_CollectAllEdgeInFaces(static_cast<int>(vNeighbour.size()), vNeighbour.data(), &nEdge,
                                             &apzEdge) != 0)
                    AX_RAISE("ax_CollectAllEdgeInFaces");
                std::vector<AX_ELEMENT*> vFree;
                for (AX_ELEMENT* pzEdge : rmfaces::TakeArray(nEdge, apzEdge)) {
                    if (st_IsFreeEdge(pzEdge))
                        vFree.push_back(pzEdge);
                    else
                        viClosedEdge.push_back(rmfaces::IdOf(pzEdge));
                }
                if (!vFree.empty() &&
                    ax_CreateTempElementGroup(static_cast<int>(vFree.size()), vFree.data(), zOldFree.GetAddress()) != 0)
                    AX_RAISE("ax_CreateTempElementGroup");
            }
        }

        // 7. The removal; a stopped one is a failure.
        if (ax_RemoveFacesWithFix(adTol, nFace, apzFace, iMode) != 0)
            AX_RAISE("ax_RemoveFacesWithFix");
        if (ax_GetInterruptStatus() != 0)
            AX_RAISE("ax_RemoveFacesWithFix");

        // 8. No new free edge.
        if (bCheck) {
            int32_t iNewIndex = -1;
            if (ax_GetMaxElementIndexOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_TYPE_EDGE, &iNewIndex) != 0)
                AX_RAISE("ax_GetMaxElementIndexOwner");
            // The group's members by id, so that nothing hangs on where the
            // edges lie in memory.
            std::vector<int32_t> viMember;
            if (zOldFree.Get() != nullptr) {
                int nMember = 0;
                AX_ELEMENT** apzMember = nullptr;
                if (ax_GetAttrAllElements(zOldFree.Get(), &nMember, &apzMember) != 0)
                    AX_RAISE("ax_GetAttrAllElements");
                for (AX_ELEMENT* pz : rmfaces::TakeArray(nMember, apzMember))
                    viMember.push_back(rmfaces::IdOf(pz));
                std::sort(viMember.begin(), viMember.end());
            }
            const auto NewFree = [&](int32_t iId) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    return false;
                }
                return st_IsFreeEdge(pzEdge) && !std::binary_search(viMember.begin(), viMember.end(), iId);
            };
            bool bNewFree = false;
            for (int32_t iId = iEdgeIndex + 1; iId <= iNewIndex && !bNewFree; ++iId)
                bNewFree = NewFree(iId);
            // An old edge that the removal left open is a gap as well.
            for (size_t i = 0; i < viClosedEdge.size() && !bNewFree; ++i)
                bNewFree = NewFree(viClosedEdge[i]);
            if (bNewFree) {
                ax_ErrorPush(s_acName, ST_RC_NEW_FREE_EDGE, "Invalid Geometry Created (Free Edge)", __FILE__,
                             __LINE__);
                return ST_RC_NEW_FREE_EDGE;
            }
        }

        // 9. Done: the changes stay.
        zRollback.bKeep = true;
        if (pbFailed != nullptr)
            *pbFailed = 0;
        return 0;
    });
}

}  // namespace

int ax_RemoveFacesWithFixSafely(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int bCheck,
                                int* pbFailed)
{
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pbFailed);
        int bIsNormalEnd = 0;
        if (const int iRc =
                st_RemoveFacesWithFixSafely(adTol, nFace, apzFace, iMode, (bCheck & 1) != 0, pbFailed, &bIsNormalEnd))
            ax_Warn(s_acName, iRc, "st_RemoveFacesWithFixSafely");
        AX_CHECK(bIsNormalEnd);
        return 0;
    });
}
