/*
 * Lets an edit of a group of faces be tried on copies in a separate work body and taken over only
 * if it turns out well. Initialize creates the work body, CopyTargetFaces fills it,
 * IsResult2BeUpdated judges the edited copy, and UpdateResult copies its faces back and deletes
 * the originals; Terminate comes last. The link between the two bodies is the edge, shell and
 * volume maps, which pair an original element with the id of its counterpart in the work body. The
 * border edges must survive the trial unchanged, because the copied-back faces are joined to the
 * remaining ones through them.
 */
#include "vuq_element/trial_body/KelBody4Trial.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"
#include "vuq_element/trial_body/st_TrialStep.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/qox3_interface/q3_CollectAttributeRelated.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmElement.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <iterator>
#include <set>

namespace {

// Property under which a copied face carries the id of the face it was made from;
// GetOriginalFaceId reads it after the trial.
const char* const st_acOrgFaceIdKey = "$OrgFaceId";

// Raises under the callee name it is given, so it has to run inside a guard.
int32_t st_IdOf(AX_ELEMENT* pzElement, const char* acCallee)
{
    int32_t iId = -1;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE(acCallee);
    return iId;
}

// The attributes related to the faces, their trimmed surfaces, and the
// uv-curves, edges and loop vertices of their loops, closed over attribute
// relations. 0; 99 (logged).
int st_CollectAllAttributesRelated2Faces(const std::vector<AX_ELEMENT*>& vpzFace, KelAttributeSet* psetAttr)
{
    static const char* const acName = "st_CollectAllAttributesRelated2Faces";
    return KXU_GUARD_RC(acName, 99, [&] {
        auto collect = [&](AX_ELEMENT* pzElement) {
            if (pzElement == nullptr)
                return;
            // An element without a format-3 counterpart adds nothing and is no error; only a
            // failed call raises.
            mox::KxmElement* pzQox3 = nullptr;
            if (q3_GetElementFromBrepElement(pzElement, 0, &pzQox3) != 0)
                AX_RAISE("q3_GetElementFromBrepElement");
            if (pzQox3 != nullptr && q3_CollectAttributeRelated2Element(pzQox3, psetAttr) != 0)
                AX_RAISE("q3_CollectAttributeRelated2Element");
        };
        for (AX_ELEMENT* pzFace : vpzFace) {
            collect(pzFace);
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
                AX_RAISE("ax_GetFaceTSur");
            collect(pzTSur);
            for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetAllElement"))
                for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement")) {
                    collect(pzUvc);
                    int iDirection = 0;
                    AX_ELEMENT* pzEdge = nullptr;
                    AX_ELEMENT* pzFirst = nullptr;
                    AX_ELEMENT* pzLast = nullptr;
                    if (ax_GetUvcInfoInLoop(pzUvc, &iDirection, &pzEdge, &pzFirst, &pzLast, nullptr, nullptr) != 0)
                        AX_RAISE("ax_GetUvcInfoInLoop");
                    collect(pzEdge);
                    // One vertex per uv-curve is enough: in a closed loop the last vertex of one
                    // curve is the first vertex of the next, so pzFirst is picked up by the
                    // neighbour.
                    collect(pzLast);
                }
        }
        // The closure over relations runs once at the end, when the set holds the attributes of
        // all the faces.
        if (q3_CollectAttributeRelated2AttributeAll(psetAttr) != 0)
            AX_RAISE("q3_CollectAttributeRelated2AttributeAll");
        return 0;
    });
}

// Every face of the body in the order of its face list.
std::vector<AX_ELEMENT*> st_BodyFaces(_AX_BODY* pzBody)
{
    return st_List(pzBody, AX_LIST_BODY_FACE, "ax_GetAllElement");
}

// Gives ax_DoForAllByTable a plain function with the signature it takes.
int st_ResetEdgeModification(AX_ELEMENT* pzEdge)
{
    return ax_ResetEdgeAllModification(pzEdge);
}

// The element map of a copy-back: for the faces, trimmed surfaces, edges
// and vertices the mapping array holds, the format-3 element of the source
// (found by id in the source body) -> that of its counterpart.
void st_SetMappingArray2ElementMap(_AX_BODY* pzSource, const AX_MAPPING_ARRAY& zMapping, mox::KxmElementMap* pzMap)
{
    static const std::pair<AX_MAPPING_ARRAY::Kind, char> s_azKind[] = {
        {AX_MAPPING_ARRAY::FACE, AX_TYPE_FACE},
        {AX_MAPPING_ARRAY::TSUR, AX_TYPE_TSUR},
        {AX_MAPPING_ARRAY::EDGE, AX_TYPE_EDGE},
        {AX_MAPPING_ARRAY::VERTEX, AX_TYPE_VERTEX},
    };
    for (const auto& zKind : s_azKind) {
        int n = 0;
        int32_t* aiId = nullptr;
        AX_ELEMENT** apzCopy = nullptr;
        zMapping.GetAllStoredEntityMaps(zKind.first, &n, &aiId, &apzCopy);
        // The ids are copied out before their block is freed. A null array gives an empty vector
        // whatever n says.
        const std::vector<int32_t> viId(aiId, aiId + (aiId != nullptr ? n : 0));
        if (aiId != nullptr)
            ax_free(reinterpret_cast<void**>(&aiId));
        const std::vector<AX_ELEMENT*> vpzCopy = st_Take(n, apzCopy);
        for (size_t i = 0; i < viId.size() && i < vpzCopy.size(); ++i) {
            AX_ELEMENT* pzElement = nullptr;
            // The mapping array hands out ids and not pointers for the source side, so the element
            // is looked up again. An id that no longer exists in the source body is passed over.
            if (vpzCopy[i] == nullptr ||
                ax_SearchElementByIdInBody(pzSource, zKind.second, viId[i], &pzElement) != 0 || pzElement == nullptr)
                continue;
            mox::KxmElement* pzKey = nullptr;
            mox::KxmElement* pzValue = nullptr;
            if (q3_GetElementFromBrepElement(pzElement, 1, &pzKey) != 0 ||
                q3_GetElementFromBrepElement(vpzCopy[i], 1, &pzValue) != 0 || pzKey == nullptr || pzValue == nullptr) {
                // A pair without counterparts is left out of the map with a warning, and the
                // remaining pairs still go in.
                ax_Warn("st_StoreEntityMap", 1, "q3_GetElementFromBrepElement");
                continue;
            }
            pzMap->InsertElement(mox::KxmSmartPtr<mox::KxmElement>(pzKey), mox::KxmSmartPtr<mox::KxmElement>(pzValue));
        }
    }
}

// The error records of the work body's log container follow the copies
// into the original body's.
void st_CopyErrorInfo2OriginalBody(_AX_BODY* pzWork, _AX_BODY* pzOriginal, mox::KxmElementMap* pzMap)
{
    mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzSource;
    if (ax_FindLogEntityContainerInOwner(pzWork, &pzSource) != 0)
        AX_RAISE("ax_FindLogEntityContainerInOwner");
    // Without records in the work body the function stops before it would create a container in
    // the original body.
    if (pzSource.IsNull())
        return;
    mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzTarget;
    if (ax_PrepareLogEntityContainerInOwner(pzOriginal, &pzTarget) != 0 || pzTarget.IsNull())
        AX_RAISE("ax_PrepareLogEntityContainerInOwner");
    vuq::KelLogEntityContainer::CopyErrorInfoFrom(pzTarget, pzSource, pzMap);
}

} // namespace

KelBody4Trial::~KelBody4Trial()
{
    // Terminate sets workBody to null once the body is gone, so after an orderly end there is
    // nothing left to do here.
    if (workBody == nullptr)
        return;
    // A driver left by an exception: the model must not keep the work body.
    KXU_GUARD_CLEAR("KelBody4Trial::~KelBody4Trial", "Terminate", [&] { Terminate(); });
}

// The current body is remembered first, for Terminate to put back. workBody is set last, so a
// failed call leaves it as it was and the destructor has no half-made body to remove.
int KelBody4Trial::Initialize()
{
    static const char* const acName = "KelBody4Trial::Initialize";
    return KXU_GUARD(acName, [&]() -> int {
        KEL_STEP(1, "ax_GetCurrentBody", ax_GetCurrentBody(&savedCurrentBody));
        int iMax = 0;
        // The new body's id is one above the highest in use: with 4 as the highest the work body
        // becomes 5.
        KEL_STEP(11, "ax_mxbdid", ax_mxbdid(&iMax));
        _AX_BODY* pzBody = nullptr;
        {
            // Adding a body may make it current; the trial leaves that alone.
            vuq::KacRollbackCurrentBody zKeep(nullptr);
            KEL_STEP(12, "ax_addbdy", ax_addbdy(iMax + 1, 1, 0, &pzBody));
        }
        if (pzBody == nullptr)
            KEL_STEP_FAIL(12, "ax_addbdy");
        workBody = pzBody;
        return 0;
    });
}

// Removes the work body in up to two attempts, puts the current body back and empties the
// collections. A missing or stubborn work body is reported but doesn't change the result; that
// becomes 1 when the saved current body can't be set again.
int KelBody4Trial::Terminate()
{
    static const char* const acName = "KelBody4Trial::Terminate";
    return KXU_GUARD(acName, [&]() -> int {
        // workBody may be null by the time the current body is restored, so its entry value is
        // kept for comparison. Without it a saved body equal to the work body would be made
        // current after its removal.
        _AX_BODY* const pzWorkOnEntry = workBody;
        if (workBody == nullptr) {
            KEL_REPORT(1, "No work body");
        } else {
            const bool bCleared = ax_ClearBodyAllElements(workBody) == 0;
            if (!bCleared)
                KEL_REPORT(1, "ax_ClearBodyAllElements");
            _AX_BODY* pzBody = workBody;
            int bEmpty = 0;
            // The removal is tried only on a cleared body; otherwise the second attempt below
            // takes over.
            if (bCleared && ax_RemoveBody(0, &pzBody, &bEmpty) == 0) {
                workBody = nullptr;
            } else {
                KEL_REPORT(2, "ax_RemoveBody");
            }
        }
        if (workBody != nullptr) {
            // Left-over edges kept the body from going: delete them and try
            // again.
            {
                // The work body is current for the deletion of the edges only. The inner block
                // ends before ax_RemoveBody, so the previous current body is back by then.
                vuq::KacRollbackCurrentBody zKeep(workBody);
                for (AX_ELEMENT* pzEdge : st_List(workBody, AX_LIST_BODY_EDGE, "ax_GetAllElement"))
                    if (ax_dlega2(0, 0, pzEdge) != 0)
                        KEL_REPORT(3, "ax_dlega2");
            }
            _AX_BODY* pzBody = workBody;
            int bEmpty = 0;
            if (ax_RemoveBody(0, &pzBody, &bEmpty) == 0)
                workBody = nullptr;
            else
                KEL_REPORT(4, "ax_RemoveBody");
        }
        int iRc = 0;
        if (savedCurrentBody != nullptr && savedCurrentBody != pzWorkOnEntry &&
            ax_SetCurrentBody(savedCurrentBody) != 0) {
            ax_ErrorPush(acName, 1, "ax_SetCurrentBody", __FILE__, __LINE__);
            iRc = 1;
        }
        // These hold pointers into the original body and ids of the work body, which mean nothing
        // for a later trial.
        marginalEdges.clear();
        innerEdges.clear();
        targetFaces.clear();
        shellMap.clear();
        volumeMap.clear();
        return iRc;
    });
}

// Forwards to the version without an argument and leaves *reason unwritten.
bool KelBody4Trial::IsAcceptableInternalShape(int* /*reason*/)
{
    return IsAcceptableInternalShape();
}

bool KelBody4Trial::IsAcceptableInternalShape()
{
    return true;
}

// Does nothing here. CopyTargetFaces calls it when faces, attributes and marginal edges are all in
// place, and a nonzero result stops the copy.
int KelBody4Trial::StoreOptionalInfo(AX_MAPPING_ARRAY* /*mapping*/)
{
    return 0;
}

// Does nothing here. UpdateResult calls it while the original face still exists beside its
// replacement, and a nonzero result is merely reported there.
int KelBody4Trial::OnUpdateFaceInOriginalBody(AX_ELEMENT* /*originalFace*/, AX_ELEMENT* /*newFace*/)
{
    return 0;
}

// The cheap and general tests come before the shape test, and the first that fails decides. The
// verdict is in *update, while the return value tells whether the question could be answered. A
// rejection by the first two tests leaves *reason untouched.
int KelBody4Trial::IsResult2BeUpdated(bool* update, int* reason)
{
    static const char* const acName = "KelBody4Trial::IsResult2BeUpdated";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (update == nullptr)
            throw KxuRuntimeError("pbUpdateResult", __FILE__, __LINE__);
        // The presence of the variable is enough to reject the result; its value isn't looked at.
        if (std::getenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT") != nullptr)
            *update = false;
        else if (!IsNoModifiedMarginalEdge())
            *update = false;
        else
            *update = IsAcceptableInternalShape(reason);
        return 0;
    });
}

// Finds one ring of neighbours around targetFaces, not the neighbours of those. The set is added
// to and not cleared, and a face that touches two target faces goes in once.
int KelBody4Trial::GetSurroundingFaces(FaceSet* out)
{
    static const char* const acName = "KelBody4Trial::GetSurroundingFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(out != nullptr);
        for (AX_ELEMENT* pzFace : targetFaces) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetFaceAllConnectedFaces2(pzFace, &n, &apz) != 0) {
                // The array is handed over even after a failure, with the result dropped, because
                // the call may have allocated it before it failed. The same pattern is used for
                // the other array calls.
                st_Take(n, apz);
                AX_RAISE("ax_GetFaceAllConnectedFaces2");
            }
            for (AX_ELEMENT* pzOther : st_Take(n, apz))
                if (pzOther != nullptr && targetFaces.count(pzOther) == 0)
                    out->insert(pzOther);
        }
        return 0;
    });
}

// Gives the copied face a place in a shell of the work body that mirrors the shell of the
// original. Faces from one original shell meet in one work shell: the first creates it and the
// later ones find it through shellMap.
int KelBody4Trial::MaintainShellMapping(AX_ELEMENT* originalFace, AX_ELEMENT* workFace)
{
    static const char* const acName = "KelBody4Trial::MaintainShellMapping";
    return KXU_GUARD(acName, [&]() -> int {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(originalFace, &pzTFace) > 0)
            KEL_STEP_FAIL(11, "ax_GetFaceFirstTFace");
        // A face that belongs to no shell is copied as a loose face, which counts as success.
        if (pzTFace == nullptr)
            return 0;
        AX_ELEMENT* pzShell = nullptr;
        KEL_STEP(12, "ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzShell));
        AX_ELEMENT* pzVolume = nullptr;
        KEL_STEP(13, "ax_GetShellVolume", ax_GetShellVolume(pzShell, &pzVolume));
        AX_ELEMENT* pzWorkShell = nullptr;
        const auto it = shellMap.find(pzShell);
        if (it == shellMap.end()) {
            // A new volume and shell take the id after the highest one in the work body, which has
            // its own numbering. An original shell 12 can thus be work shell 1, and shellMap holds
            // the pair.
            int32_t iMaxVolume = 0;
            KEL_STEP(21, "ax_GetBodyMaxElementIndex",
                     ax_GetBodyMaxElementIndex(workBody, AX_TYPE_VOLUME, &iMaxVolume));
            AX_ELEMENT* pzWorkVolume = nullptr;
            KEL_STEP(22, "ax_addvol2",
                     ax_addvol2(workBody, iMaxVolume + 1, 0, 0, 0, 0, 0.0, 0.0, "WorkVol", &pzWorkVolume));
            int32_t iMaxShell = 0;
            KEL_STEP(23, "ax_GetBodyMaxElementIndex", ax_GetBodyMaxElementIndex(workBody, AX_TYPE_SHELL, &iMaxShell));
            KEL_STEP(24, "ax_addshl2", ax_addshl2(pzWorkVolume, iMaxShell + 1, -1, &pzWorkShell));
            volumeMap.emplace(pzVolume, st_IdOf(pzWorkVolume, "ax_getidx"));
            // The id is stored and not the pointer, so a work shell that disappears during the
            // trial shows up as a failed search and not as a stale pointer.
            shellMap.emplace(pzShell, iMaxShell + 1);
        } else {
            KEL_STEP(25, "ax_SearchElementByIdInBody",
                     ax_SearchElementByIdInBody(workBody, AX_TYPE_SHELL, it->second, &pzWorkShell));
            if (pzWorkShell == nullptr)
                KEL_STEP_FAIL(25, "ax_SearchElementByIdInBody");
        }
        // The direction comes from the original, so the copy faces the same way in its shell.
        int iDirection = 1;
        KEL_STEP(31, "ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iDirection));
        KEL_STEP(32, "ax_addtfc", ax_addtfc(workFace, pzWorkShell, iDirection, nullptr));
        return 0;
    });
}

// Sorts the edges of targetFaces by the faces that use them. If A and B are target faces and C is
// not, the edge between A and B is an inner edge and the edge between A and C a marginal one.
// targetFaces must be final and its copies in the mapping before this runs.
int KelBody4Trial::StoreMarginalEdges(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = "KelBody4Trial::StoreMarginalEdges";
    return KXU_GUARD(acName, [&]() -> int {
        const std::vector<AX_ELEMENT*> vpzFace(targetFaces.begin(), targetFaces.end());
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &apzEdge) != 0) {
            st_Take(nEdge, apzEdge);
            KEL_STEP_FAIL(12, "ax_CollectAllEdgeInFaces");
        }
        for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0) {
                st_Take(nFace, apzFace);
                KEL_STEP_FAIL(21, "ax_GetEdgeAllFace");
            }
            // A single face outside the set makes the edge marginal. An edge used by just one
            // target face has no outside face and so counts as inner.
            bool bInner = true;
            for (AX_ELEMENT* pzFace : st_Take(nFace, apzFace))
                if (targetFaces.count(pzFace) == 0)
                    bInner = false;
            if (bInner) {
                innerEdges.insert(pzEdge);
                continue;
            }
            // An outer edge without a copy in the mapping enters neither collection, so nothing is
            // checked or joined for it later.
            AX_ELEMENT* pzCopy = mapping != nullptr ? mapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge) : nullptr;
            if (pzCopy == nullptr)
                continue;
            int32_t iCopyId = -1;
            KEL_STEP(23, "ax_getidx", ax_getidx(pzCopy, &iCopyId));
            // The copy is marked against changes, because UpdateResult puts the original edge back
            // in its place and both have to describe the same border.
            KEL_STEP(22, "ax_SetForbidChangeAttrForEdge2", ax_SetForbidChangeAttrForEdge2(pzCopy, 1));
            marginalEdges[pzEdge] = iCopyId;
        }
        return 0;
    });
}

// Compares the state after the trial with the zero counts that CopyTargetFaces leaves behind.
// Without marginal edges the answer is true. An edge that can't be examined counts as modified, so
// doubt leads to rejection.
bool KelBody4Trial::IsNoModifiedMarginalEdge()
{
    static const char* const acName = "KelBody4Trial::IsNoModifiedMarginalEdge";
    return KXU_GUARD(acName, [&]() -> bool {
        for (const auto& zEntry : marginalEdges) {
            AX_ELEMENT* pzWork = nullptr;
            // An edge that is gone from the work body is the strongest change of all: there would
            // be nothing to join the outside face to.
            if (ax_SearchElementByIdInBody(workBody, AX_TYPE_EDGE, zEntry.second, &pzWork) != 0 || pzWork == nullptr)
                return false;
            int iEdgeNum = 0;
            if (ax_GetEdgeAllModifyNum(pzWork, &iEdgeNum) != 0) {
                KEL_REPORT(1, "ax_GetEdgeAllModifyNum");
                return false;
            }
            // The edge and its curve are asked separately, so a change made to the curve alone is
            // caught too.
            AX_ELEMENT* pzCurve = nullptr;
            int iCurveNum = 0;
            if (ax_GetEdgeCurve(pzWork, &pzCurve) != 0 || ax_GetCurveAllModifyNum(pzCurve, &iCurveNum) != 0) {
                KEL_REPORT(2, "ax_GetCurveAllModifyNum");
                return false;
            }
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzWork, &nUvc) != 0) {
                KEL_REPORT(3, "ax_GetEdgeAllUvc");
                return false;
            }
            // The faces outside were not copied, so a marginal edge has one uv-curve in the work
            // body. With 0 its face has let go of it, and with 2 another face has been attached to
            // it; either way it no longer fits the border.
            if (iEdgeNum != 0 || iCurveNum != 0 || nUvc != 1)
                return false;
        }
        return true;
    });
}

// Any trouble, an exception included, gives -1. UpdateResult then treats the face as one that has
// no original.
int KelBody4Trial::GetOriginalFaceId(AX_ELEMENT* face)
{
    try {
        mox::KxmElement* pzQox3 = nullptr;
        if (face == nullptr || q3_GetElementFromBrepElement(face, 0, &pzQox3) != 0 || pzQox3 == nullptr)
            return -1;
        int32_t iId = -1;
        if (!pzQox3->GetIntegerProperty(st_acOrgFaceIdKey, &iId))
            return -1;
        return static_cast<int>(iId);
    } catch (...) {
        return -1;
    }
}

// Marks a copied face with the id of its original. Callers get no result, so a failure leaves the
// face unmarked and the copy goes on.
void KelBody4Trial::SetOriginalFaceId(AX_ELEMENT* face, int id)
{
    KXU_GUARD("KelBody4Trial::SetOriginalFaceId", [&] {
        mox::KxmElement* pzQox3 = nullptr;
        if (q3_GetElementFromBrepElement(face, 1, &pzQox3) != 0)
            AX_RAISE("q3_GetElementFromBrepElement");
        if (pzQox3 != nullptr)
            pzQox3->SetIntegerProperty(st_acOrgFaceIdKey, id);
    });
}

// The codes are parameters so that a failure on a target face (11, 12) can be told from one on a
// surrounding face (15, 16). The copy lands in the current body, so the work body must be current,
// and exceptions are left to the caller's guard.
int KelBody4Trial::CopyOneFace(const char* acName, AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, int iCopyCode,
                               int iShellCode)
{
    AX_ELEMENT* pzCopy = nullptr;
    KEL_STEP(iCopyCode, "ax_CopyFace", ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzCopy));
    if (pzCopy == nullptr)
        KEL_STEP_FAIL(iCopyCode, "ax_CopyFace");
    KEL_STEP(iShellCode, "MaintainShellMapping", MaintainShellMapping(pzFace, pzCopy));
    int32_t iId = -1;
    // The id is needed just for the later update hook, so a face whose id can't be read is still a
    // valid copy.
    if (ax_getidx(pzFace, &iId) == 0)
        SetOriginalFaceId(pzCopy, iId);
    return 0;
}

// Fills the work body in a fixed order: target faces, attributes, surrounding faces, attribute
// relations, then the edge bookkeeping. One mapping array runs through all of it, so neighbouring
// faces share the copies of their common edges. An empty set returns 0 with *mappingOut null and
// leaves the work body alone.
int KelBody4Trial::CopyTargetFaces(const FaceSet& faces, bool withSurroundingFaces, AX_MAPPING_ARRAY** mappingOut)
{
    static const char* const acName = "KelBody4Trial::CopyTargetFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (mappingOut != nullptr)
            *mappingOut = nullptr;
        if (workBody == nullptr)
            throw KxuRuntimeError("workBody != NULL", __FILE__, __LINE__);
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
        AX_MAPPING_ARRAY* const pzMapping = zMapping.Get();
        if (faces.empty())
            return 0;
        // The body is taken from the first face and held for all of them, so the faces passed in
        // must belong to one body.
        KEL_STEP(1, "ax_GetElementBody", ax_GetElementBody(*faces.begin(), &originalBody));
        // Copies are made in the current body.
        vuq::KacRollbackCurrentBody zCurrent(workBody);
        // The faces are added to the set and don't replace it, so faces from an earlier call would
        // be copied again. Terminate and a completed UpdateResult empty it.
        targetFaces.insert(faces.begin(), faces.end());
        for (AX_ELEMENT* pzFace : targetFaces) {
            const int iRc = CopyOneFace(acName, pzFace, pzMapping, 11, 12);
            if (iRc != 0)
                return iRc;
        }
        // The attributes are gathered before the surrounding faces join, so an attribute that
        // concerns those alone is not copied.
        KelAttributeSet setAttr;
        if (st_CollectAllAttributesRelated2Faces(std::vector<AX_ELEMENT*>(targetFaces.begin(), targetFaces.end()),
                                                 &setAttr) != 0)
            KEL_STEP_FAIL(13, "st_CollectAllAttributesRelated2Faces");
        // An attribute's copy goes into the work body's own attributes; the
        // mapping array then relates it to the copies of its elements.
        std::vector<AX_ELEMENT*> vpzCopiedAttr;
        for (AX_ELEMENT* pzAttr : setAttr) {
            AX_ELEMENT* pzCopy = nullptr;
            // An attribute that can't be copied is left out of vpzCopiedAttr as well, so no
            // relation is attempted for it below.
            if (ax_CopyAttribute(pzAttr, workBody, &pzCopy) != 0 || pzCopy == nullptr) {
                KEL_REPORT(1, "st_CopyAttribute2WorkBody");
                continue;
            }
            pzMapping->Insert(AX_MAPPING_ARRAY::ATTRIBUTE, pzAttr, pzCopy);
            vpzCopiedAttr.push_back(pzAttr);
        }
        if (withSurroundingFaces) {
            FaceSet setAround;
            if (GetSurroundingFaces(&setAround) != 0)
                KEL_STEP_FAIL(14, "GetSurroundingFaces");
            // The surrounding faces become target faces too, which moves the border outwards. The
            // edges between them and the given faces turn into inner edges that the trial may
            // change, and UpdateResult replaces the ring along with the rest.
            targetFaces.insert(setAround.begin(), setAround.end());
            for (AX_ELEMENT* pzFace : setAround) {
                const int iRc = CopyOneFace(acName, pzFace, pzMapping, 15, 16);
                if (iRc != 0)
                    return iRc;
            }
        }
        // The relations wait until all faces are copied. Made earlier, they would miss the
        // elements of the surrounding faces, which were not yet in the mapping.
        for (AX_ELEMENT* pzAttr : vpzCopiedAttr)
            if (ax_CopyAttributeRelationInBody(pzAttr, pzMapping) != 0)
                KEL_REPORT(2, "st_CopyAttributeReference2WorkBody");
        KEL_STEP(21, "StoreMarginalEdges", StoreMarginalEdges(pzMapping));
        KEL_STEP(22, "StoreOptionalInfo", StoreOptionalInfo(pzMapping));
        // The counts are cleared as the last step on the work body, so whatever the copying itself
        // has counted on the edges is not taken for a change made by the trial.
        KEL_STEP(22, "ax_DoForAllByTable",
                 ax_DoForAllByTable(workBody, AX_LIST_BODY_EDGE, &st_ResetEdgeModification, 0));
        if (mappingOut != nullptr) {
            // The caller owns the array from here on.
            AX_MAPPING_ARRAY* pzOut = nullptr;
            KEL_STEP(99, "ax_InitMappingArray", ax_InitMappingArray(&pzOut));
            // The content is exchanged with a fresh array, so zMapping is left to dispose of the
            // empty one and the caller keeps the filled one.
            std::swap(*pzOut, *pzMapping);
            *mappingOut = pzOut;
        }
        return 0;
    });
}

// The return trip of CopyOneFace: the original body must be current and the mapping already seeded
// with the marginal edges. The shell is found by searching the maps backwards, from the work id to
// the original. A face without a shell in the work body stays without one.
int KelBody4Trial::CopyFaceInWorkBody2OriginalBody(AX_ELEMENT* workFace, AX_MAPPING_ARRAY* mapping,
                                                   AX_ELEMENT** newFace)
{
    static const char* const acName = "KelBody4Trial::CopyFaceInWorkBody2OriginalBody";
    return KXU_GUARD(acName, [&]() -> int {
        if (newFace != nullptr)
            *newFace = nullptr;
        AX_ELEMENT* pzCopy = nullptr;
        KEL_STEP(11, "ax_CopyFace", ax_CopyFace(workFace, 0, nullptr, 0, mapping, &pzCopy));
        if (pzCopy == nullptr)
            KEL_STEP_FAIL(11, "ax_CopyFace");
        // The face is handed out before the shell steps, so *newFace can be set even when the
        // result reports a failure.
        if (newFace != nullptr)
            *newFace = pzCopy;
        if (KelElementMarkerAttr::IsMarkedElement(workFace, KEL_MARKER_ORIGINAL_FEATURE))
            KelElementMarkerAttr::MarkElement(pzCopy, KEL_MARKER_ORIGINAL_FEATURE);
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(workFace, &pzTFace) > 0)
            KEL_STEP_FAIL(12, "ax_GetFaceFirstTFace");
        if (pzTFace == nullptr)
            return 0;
        AX_ELEMENT* pzWorkShell = nullptr;
        KEL_STEP(13, "ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzWorkShell));
        int32_t iShellId = -1;
        KEL_STEP(14, "ax_getidx", ax_getidx(pzWorkShell, &iShellId));
        AX_ELEMENT* pzShell = nullptr;
        // shellMap runs from original to work id, so the way back is a search by value.
        for (const auto& zEntry : shellMap)
            if (zEntry.second == iShellId) {
                pzShell = zEntry.first;
                break;
            }
        // The work shell has no original, so it came into being during the trial. A shell is then
        // added to the original volume that its work volume stands for.
        if (pzShell == nullptr) {
            AX_ELEMENT* pzWorkVolume = nullptr;
            KEL_STEP(21, "ax_GetShellVolume", ax_GetShellVolume(pzWorkShell, &pzWorkVolume));
            int32_t iVolumeId = -1;
            KEL_STEP(22, "ax_getidx", ax_getidx(pzWorkVolume, &iVolumeId));
            AX_ELEMENT* pzVolume = nullptr;
            for (const auto& zEntry : volumeMap)
                if (zEntry.second == iVolumeId) {
                    pzVolume = zEntry.first;
                    break;
                }
            // With no original volume to put the shell in, the face is left outside any shell and
            // the call still succeeds.
            if (pzVolume == nullptr)
                return 0;
            int iMaxShell = 0;
            KEL_STEP(24, "ax_mxshid2", ax_mxshid2(&iMaxShell));
            int iOpenClose = -1;
            KEL_STEP(25, "ax_GetShellOpenClose", ax_GetShellOpenClose(pzWorkShell, &iOpenClose));
            KEL_STEP(26, "ax_addshl2", ax_addshl2(pzVolume, iMaxShell + 1, iOpenClose, &pzShell));
            // The new pair lets further faces of the same work shell find this shell instead of
            // making another. The list beside it tells RollBackCopyBack which shells to take away.
            shellMap.emplace(pzShell, iShellId);
            m_vpzNewShell.push_back(pzShell);
        }
        int iDirection = 1;
        KEL_STEP(31, "ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iDirection));
        KEL_STEP(32, "ax_addtfc", ax_addtfc(pzCopy, pzShell, iDirection, nullptr));
        return 0;
    });
}

// Undoes a copy-back in the order faces, edges, shells, since edges and shells become free only
// when their faces are gone. Single failures are reported and the rest is still cleaned up.
void KelBody4Trial::RollBackCopyBack(AX_MAPPING_ARRAY* pzMapping, const std::vector<AX_ELEMENT*>& vpzSeeded)
{
    static const char* const acName = "KelBody4Trial::UpdateResult";
    KXU_GUARD_CLEAR(acName, "RollBackCopyBack", [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        pzMapping->GetAllStoredEntityMaps(AX_MAPPING_ARRAY::FACE, &n, nullptr, &apz);
        for (AX_ELEMENT* pzFace : st_Take(n, apz))
            if (pzFace != nullptr && ax_delfac(0, pzFace) != 0)
                KEL_REPORT(1, "ax_delfac");
        n = 0;
        apz = nullptr;
        pzMapping->GetAllStoredEntityMaps(AX_MAPPING_ARRAY::EDGE, &n, nullptr, &apz);
        for (AX_ELEMENT* pzEdge : st_Take(n, apz)) {
            // Seeded edges sit in the mapping as copies but belong to the original body, so they
            // must survive the rollback.
            if (pzEdge == nullptr || std::find(vpzSeeded.begin(), vpzSeeded.end(), pzEdge) != vpzSeeded.end())
                continue;
            int nUvc = 0;
            // An edge is deleted only when no uv-curve uses it any more.
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) == 0 && nUvc < 1 && ax_dlegal(pzEdge) != 0)
                KEL_REPORT(2, "ax_dlegal");
        }
        for (AX_ELEMENT* pzShell : m_vpzNewShell) {
            // With a null array the call delivers just the count. A shell that still holds a face
            // use stays.
            int nTFace = 0;
            if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &nTFace, nullptr) == 0 && nTFace == 0 &&
                ax_delshl(pzShell) != 0)
                KEL_REPORT(3, "ax_delshl");
        }
    });
}

// Replaces the target faces of the original body by the faces of the work body. First the border
// is mapped, then the copies are made beside the originals, the records are carried over, and at
// the end the originals are deleted. Up to that deletion a failure is rolled back. A nonzero
// result doesn't prove an unchanged body, since 36 is returned after the replacement is done.
int KelBody4Trial::UpdateResult(bool noReplacedFacesRecord, int featureCount)
{
    static const char* const acName = "KelBody4Trial::UpdateResult";
    m_vpzNewShell.clear();
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
        AX_MAPPING_ARRAY* const pzMapping = zMapping.Get();
        // Restores the present current body on any exit; the null argument leaves the choice of
        // another body to the ax_SetCurrentBody call below.
        vuq::KacRollbackCurrentBody zCurrent(nullptr);
        // The copies reuse the original marginal edges and their vertices,
        // so they join the faces that stay.
        std::vector<AX_ELEMENT*> vpzSeeded;
        for (const auto& zEntry : marginalEdges) {
            AX_ELEMENT* pzWork = nullptr;
            // This loop changes neither body, so a missing border edge stops the update at no
            // cost.
            if (ax_SearchElementByIdInBody(workBody, AX_TYPE_EDGE, zEntry.second, &pzWork) != 0 || pzWork == nullptr)
                KEL_STEP_FAIL(11, "Removed edge is found.");
            // The work edge is entered with the original edge as its finished copy, so ax_CopyFace
            // attaches the new face to the existing edge. Without the entry the border would be
            // doubled and the new faces would lie unconnected beside the old ones.
            pzMapping->Insert(AX_MAPPING_ARRAY::EDGE, pzWork, zEntry.first);
            vpzSeeded.push_back(zEntry.first);
            AX_ELEMENT* pzWorkStart = nullptr;
            AX_ELEMENT* pzWorkEnd = nullptr;
            // Start is paired with start and end with end, which relies on the marginal edge
            // having kept its direction through the trial.
            KEL_STEP(21, "ax_GetEdgeVertices", ax_GetEdgeVertices(pzWork, &pzWorkStart, &pzWorkEnd));
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            KEL_STEP(22, "ax_GetEdgeVertices", ax_GetEdgeVertices(zEntry.first, &pzStart, &pzEnd));
            pzMapping->Insert(AX_MAPPING_ARRAY::VERTEX, pzWorkStart, pzStart);
            pzMapping->Insert(AX_MAPPING_ARRAY::VERTEX, pzWorkEnd, pzEnd);
        }
        // ax_CopyFace works into the current body, which from here on is the original one.
        KEL_STEP(31, "ax_SetCurrentBody", ax_SetCurrentBody(originalBody));
        std::vector<AX_ELEMENT*> vpzWorkFace;
        try {
            vpzWorkFace = st_BodyFaces(workBody);
        } catch (const KxuException&) {
            KEL_STEP_FAIL(32, "ax_GetAllElement");
        }
        // Until a target face is deleted, a failure takes back what the
        // copy-back made, so the original body stays as it was.
        bool bCommitted = false;
        // Runs on any way out, exceptions included, until bCommitted is true. The mapping, the
        // seeded edges, the flag and zCurrent are declared earlier and so outlive it; the original
        // body is still current while the copies are removed.
        struct RollBack {
            KelBody4Trial* pzSelf;
            AX_MAPPING_ARRAY* pzMapping;
            const std::vector<AX_ELEMENT*>& vpzSeeded;
            bool& bCommitted;
            ~RollBack()
            {
                if (!bCommitted)
                    pzSelf->RollBackCopyBack(pzMapping, vpzSeeded);
            }
        } zRollBack{this, pzMapping, vpzSeeded, bCommitted};
        for (AX_ELEMENT* pzWorkFace : vpzWorkFace) {
            AX_ELEMENT* pzNew = nullptr;
            int iRc = 0;
            try {
                iRc = CopyFaceInWorkBody2OriginalBody(pzWorkFace, pzMapping, &pzNew);
            } catch (const KxuException&) {
                iRc = 99;
            }
            if (iRc != 0) {
                KEL_REPORT(iRc, "CopyFaceInWorkBody2OriginalBody");
                continue;
            }
            const int iOrgId = GetOriginalFaceId(pzWorkFace);
            AX_ELEMENT* pzOriginal = nullptr;
            // Faces made by the trial carry no original id and give -1, so the hook is called just
            // for faces that have a forerunner. The original is found by id and not through the
            // mapping, which knows work faces only.
            if (iOrgId > 0 && pzNew != nullptr &&
                ax_SearchElementByIdInBody(originalBody, AX_TYPE_FACE, iOrgId, &pzOriginal) == 0 &&
                pzOriginal != nullptr && OnUpdateFaceInOriginalBody(pzOriginal, pzNew) != 0)
                KEL_REPORT(1, "OnUpdateFaceInOriginalBody");
        }
        KelAttributeSet setAttr;
        if (st_CollectAllAttributesRelated2Faces(vpzWorkFace, &setAttr) != 0)
            KEL_STEP_FAIL(35, "st_CollectAllAttributesRelated2Faces");
        mox::KxmElementMap zElementMap;
        // A failed element map doesn't stop the replacement. The code is kept and returned at the
        // very end.
        int iMapRc = 0;
        if (!KXU_GUARD_CLEAR(acName, "st_SetMappingArray2ElementMap",
                             [&] { st_SetMappingArray2ElementMap(workBody, *pzMapping, &zElementMap); })) {
            ax_ErrorPush(acName, 36, "st_SetMappingArray2ElementMap", __FILE__, __LINE__);
            iMapRc = 36;
        }
        // The error records are secondary, so a failure to carry them over is dropped and the
        // update goes on.
        KXU_GUARD_CLEAR(acName, "st_CopyErrorInfo2OriginalBody",
                        [&] { st_CopyErrorInfo2OriginalBody(workBody, originalBody, &zElementMap); });

        // The record of replaced faces needs the original faces, so it has to be made before they
        // are deleted.
        if (!noReplacedFacesRecord && KelOriginalShapeManager::IsInitialized()) {
            // Target faces that already replace earlier ones are represented by their attribute,
            // and the set reduces faces with a common attribute to one entry. The others are plain
            // faces whose shape has not been stored yet.
            std::set<AX_ELEMENT*, KelCompareIdElementPtr> setReplaced;
            FaceSet setPlain;
            for (AX_ELEMENT* pzFace : targetFaces) {
                bool bRelated = false;
                AX_ELEMENT* pzAttr = nullptr;
                if (ax_IsRelated2ReplacedFacesAttr(pzFace, &bRelated, &pzAttr) != 0) {
                    KEL_REPORT(2, "ax_IsRelated2ReplacedFacesAttr");
                    continue;
                }
                if (bRelated && pzAttr != nullptr)
                    setReplaced.insert(pzAttr);
                else
                    setPlain.insert(pzFace);
            }
            int nNew = 0;
            AX_ELEMENT** apzNew = nullptr;
            pzMapping->GetAllStoredEntityMaps(AX_MAPPING_ARRAY::FACE, &nNew, nullptr, &apzNew);
            const std::vector<AX_ELEMENT*> vpzNew = st_Take(nNew, apzNew);
            if (!setReplaced.empty()) {
                // The first attribute in the set's order is kept and the others are merged into
                // it. With three attributes the second and third go into the first, and with one
                // the loop doesn't run.
                AX_ELEMENT* const pzKept = *setReplaced.begin();
                for (auto it = std::next(setReplaced.begin()); it != setReplaced.end(); ++it) {
                    AX_ELEMENT* pzOther = *it;
                    if (ax_MergeReplacedFacesAttr(pzKept, &pzOther) != 0)
                        AX_RAISE("ax_MergeReplacedFacesAttr");
                }
                int iIndex = -1;
                if (ax_GetReplacedFacesAttrStoredBodyIndex(pzKept, &iIndex) != 0)
                    AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
                // Only the plain faces are added to the stored body; the shapes behind the others
                // are covered by their attributes.
                if (KelOriginalShapeManager::AppendOriginalShape(iIndex, setPlain) != 0)
                    AX_RAISE("KelOriginalShapeManager::AppendOriginalShape");
                int iNum = -1;
                if (ax_GetReplacedFacesAttrFeatureNum(pzKept, &iNum) != 0)
                    KEL_REPORT(3, "ax_GetReplacedFacesAttrFeatureNum");
                else if (iNum >= 0 && featureCount >= 0 &&
                         ax_SetReplacedFacesAttrFeatureNum(pzKept, iNum + featureCount) != 0)
                    KEL_REPORT(4, "ax_SetReplacedFacesAttrFeatureNum");
                if (ax_AddReplacedFacesAttrRelatedFaces(pzKept, static_cast<int>(vpzNew.size()), vpzNew.data()) != 0)
                    AX_RAISE("ax_AddReplacedFacesAttrRelatedFaces");
            } else {
                int iIndex = -1;
                // No target face has a history, so the shapes are stored afresh and a new
                // attribute ties them to all the new faces.
                if (KelOriginalShapeManager::StoreOriginalShape(setPlain, &iIndex) != 0)
                    AX_RAISE("KelOriginalShapeManager::StoreOriginalShape");
                AX_ELEMENT* pzAttr = nullptr;
                if (ax_CreateReplacedFacesAttr(static_cast<int>(vpzNew.size()), vpzNew.data(), iIndex, &pzAttr) != 0)
                    AX_RAISE("ax_CreateReplacedFacesAttr");
                if (featureCount > 0)
                    ax_SetReplacedFacesAttrFeatureNum(pzAttr, featureCount);
            }
        }

        // From here on the original faces go: no way back.
        bCommitted = true;
        // A failure in this loop returns at once with part of the faces deleted, and the rollback
        // no longer applies.
        for (AX_ELEMENT* pzFace : targetFaces)
            KEL_STEP(33, "ax_delfac", ax_delfac(0, pzFace));
        targetFaces.clear();
        if (!innerEdges.empty()) {
            // Inner edges can go only after their faces. One that still has a uv-curve is in use
            // elsewhere and is kept.
            for (AX_ELEMENT* pzEdge : innerEdges) {
                int nUvc = 0;
                KEL_STEP(34, "ax_GetEdgeNumUvc", ax_GetEdgeNumUvc(pzEdge, &nUvc));
                if (nUvc < 1 && ax_dlegal(pzEdge) != 0)
                    KEL_REPORT(5, "ax_dlegal");
            }
            int nIsolated = 0;
            AX_ELEMENT** apzIsolated = nullptr;
            if (ax_CollectIsolateEdgeInBody(workBody, &nIsolated, &apzIsolated) != 0) {
                st_Take(nIsolated, apzIsolated);
                KEL_STEP_FAIL(11, "ax_CollectIsolateEdgeInBody");
            }
            // Edges of the work body that belong to no face would be lost with it. Those on a face
            // group border are copied over, unless the mapping shows that they have already come
            // across with a face.
            for (AX_ELEMENT* pzEdge : st_Take(nIsolated, apzIsolated)) {
                int bBorder = 0;
                if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0 || !bBorder)
                    continue;
                if (pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge) != nullptr)
                    continue;
                AX_ELEMENT* pzCopy = nullptr;
                if (ax_CopyEdge(pzEdge, 0, nullptr, 0, pzMapping, &pzCopy) != 0)
                    KEL_REPORT(6, "ax_CopyEdge");
            }
        }
        innerEdges.clear();
        return iMapRc;
    });
}

namespace {

// The model file's name without its folder and its last extension; a
// separator or a '.' at the first position stays.
std::string st_MappingBaseName(const std::string& strFile)
{
    // "parts/bracket.v2.qox" is cut after the slash to "bracket.v2.qox" and before the last dot to
    // "bracket.v2". "/bracket.qox" keeps its slash and gives "/bracket", and ".qox" stays whole.
    std::string strBase = strFile;
    const size_t nSep = strBase.find_last_of("/\\");
    if (nSep != std::string::npos && nSep > 0)
        strBase = strBase.substr(nSep + 1);
    const size_t nDot = strBase.find_last_of('.');
    if (nDot != std::string::npos && nDot > 0)
        strBase = strBase.substr(0, nDot);
    return strBase;
}

} // namespace

// Appends one line on the trial to a table named after the model file and, on request, writes the
// work body next to it. It needs the original body and the target faces, so it belongs after
// CopyTargetFaces and before UpdateResult, which empties targetFaces.
int KelBody4Trial::WriteMappingInfo(const char* directory, int number, int writeBody)
{
    static const char* const acName = "KelBody4Trial::WriteMappingInfo";
    return KXU_GUARD(acName, [&]() -> int {
        if (directory == nullptr) {
            ax_ErrorPush(acName, 0, "null pointer", __FILE__, __LINE__);
            return 10;
        }
        char acBody[80] = {0};
        KEL_STEP(11, "ax_GetBodyName", ax_GetBodyName(originalBody, acBody));
        int32_t iBody = -1;
        KEL_STEP(12, "ax_getidx", ax_getidx(originalBody, &iBody));
        char acFile[260] = {0};
        KEL_STEP(13, "ax_GetModelFileNameToRead", ax_GetModelFileNameToRead(ax_GetModel(), acFile));
        const std::string strStem = std::string(directory) + "/" + st_MappingBaseName(acFile);
        // The line holds body name, body id, number and the face ids. Body "B1" with id 3, number
        // 2 and faces 14 and 15 gives "B1,3,2,14,15".
        std::string strLine = std::string(acBody) + "," + std::to_string(iBody) + "," + std::to_string(number);
        for (AX_ELEMENT* pzFace : targetFaces) {
            int32_t iId = -1;
            // A face without a readable id is left out of the line, which then has one field
            // fewer.
            if (ax_getidx(pzFace, &iId) != 0) {
                KEL_REPORT(1, "ax_getidx");
                continue;
            }
            strLine += "," + std::to_string(iId);
        }
        strLine += "\n";
        // Opened for appending, so the lines of successive trials on one model collect in the same
        // file.
        std::FILE* pzCsv = std::fopen((strStem + "__MappingInfo.csv").c_str(), "a");
        if (pzCsv == nullptr) {
            ax_ErrorPush(acName, 0, "ax_fopen", __FILE__, __LINE__);
            return 31;
        }
        // The write is buffered, so a full disk may show only when the file is closed. Both
        // results are needed, and the file is closed even after a failed write.
        const bool bWritten = std::fwrite(strLine.data(), 1, strLine.size(), pzCsv) == strLine.size();
        const bool bClosed = std::fclose(pzCsv) == 0;
        if (!bWritten || !bClosed) {
            ax_ErrorPush(acName, 0, bWritten ? "fclose" : "fwrite", __FILE__, __LINE__);
            return 32;
        }
        // Body id and number go into the name, so trials don't overwrite one another: id 3 and
        // number 2 end in "__3_2.qox".
        if (writeBody > 0) {
            const std::string strBody =
                strStem + "__" + std::to_string(iBody) + "_" + std::to_string(number) + ".qox";
            KEL_STEP(24, "ax_WriteBodyToQox", ax_WriteBodyToQox(workBody, strBody.c_str()));
        }
        return 0;
    });
}

// Lists the faces at an edge, one per uv-curve and in the order of the curves, so a face that
// meets itself along the edge appears twice. The caller owns the array. *count is set before the
// faces are looked up, so it can be valid even when the call fails.
int ax_gtfceg(AX_ELEMENT* edge, int* count, AX_ELEMENT*** faces)
{
    static const char* const acName = "ax_gtfceg";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (edge == nullptr || count == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetEdgeAllUvc(edge, &nUvc, &apzUvc) != 0) {
            st_Take(nUvc, apzUvc);
            return ax_Fail(acName, 1, "ax_GetEdgeAllUvc");
        }
        const std::vector<AX_ELEMENT*> vpzUvc = st_Take(nUvc, apzUvc);
        *count = static_cast<int>(vpzUvc.size());
        // A pointer with all bits set asks for the count alone. An edge without uv-curves also
        // ends here, with *faces unwritten, so a null faces is accepted in that case.
        if (vpzUvc.empty() || faces == reinterpret_cast<AX_ELEMENT***>(~uintptr_t(0)))
            return 0;
        if (faces == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0)
                return ax_Fail(acName, 3, "ax_GetUvcLoop");
            vpzFace.push_back(pzFace);
        }
        // The block is allocated after all faces are found, so a failed lookup leaves nothing to
        // free.
        void* pBlock = nullptr;
        if (ax_calloc(vpzFace.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
            return ax_Fail(acName, 2, "ax_calloc");
        auto** apzOut = static_cast<AX_ELEMENT**>(pBlock);
        std::copy(vpzFace.begin(), vpzFace.end(), apzOut);
        *faces = apzOut;
        return 0;
    });
}
