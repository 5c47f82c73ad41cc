/*
 * Decides whether the loops of a face cross themselves, and whether a trial simplification has
 * made more such faces. The face is copied into a temporary group, the copy's edges are broken
 * where the loops meet themselves, and each loop is then divided at its split vertices into parts.
 * A loop whose parts all run the right way merely touches itself and is splittable; a part that
 * runs the wrong way makes it crossing. The body-level check counts the crossing faces of the work
 * body and compares them with the count over the target faces. Copies, loop parts, polylines and
 * the current body are put back by destructors, so their declaration order matters.
 */
#include "vuq_simplify/framework/sp_IsFaceWithSelfIntersectingLoop.h"

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/trial_body/st_TrialStep.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_BreakEdgesInFaceAtSelfIntersectingPoints.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// A body group on the copy: the faces the copy becomes (breaking may
// divide it) stay members, and all go with the group on every way out.
class StTempFaceGroup {
public:
    // Building can fail and leaves a null group, so IsValid must be asked first. In that case the
    // face has not been taken over, and the caller still has to delete it.
    explicit StTempFaceGroup(AX_ELEMENT* pzFace) : m_pzGroup(st_InitTempFaceGroup(pzFace)) {}
    ~StTempFaceGroup() { Clean(); }
    StTempFaceGroup(const StTempFaceGroup&) = delete;
    StTempFaceGroup& operator=(const StTempFaceGroup&) = delete;
    bool IsValid() const { return m_pzGroup != nullptr; }
    // Asks the group anew at each call, so pieces made since the last call are included. Gives an
    // empty list for a null group or a failed query.
    std::vector<AX_ELEMENT*> Faces() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (m_pzGroup == nullptr || ax_GetAttrRelatedElementType(m_pzGroup, AX_TYPE_FACE, &n, &apz) != 0) {
            st_Take(n, apz);
            return {};
        }
        return st_Take(n, apz);
    }
    // The faces go before the group, because they are found through it. Setting the pointer to
    // null makes a second call do nothing. A face that cannot be deleted is logged and the others
    // still go.
    void Clean()
    {
        if (m_pzGroup == nullptr)
            return;
        for (AX_ELEMENT* pzFace : Faces())
            if (ax_dlfcal(0, pzFace) != 0)
                ax_Warn("st_CleanFace", 1, "ax_dlfcal");
        if (ax_delatr(&m_pzGroup) != 0)
            ax_Warn("st_CleanFace", 2, "ax_delatr");
        m_pzGroup = nullptr;
    }

    // Makes a group in the face's own body and attaches the face to it; null when a step fails.
    static AX_ELEMENT* st_InitTempFaceGroup(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzGroup = nullptr;
        const bool bDone = KXU_GUARD_CLEAR("st_InitTempFaceGroup", "null", [&] {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetElementBody");
            // The new group takes the number after the highest one in the body, so it meets no
            // existing id: with a highest id of 7 it gets 8.
            int iMax = 0;
            if (ax_MaxAttrIdOwner(pzBody, &iMax) != 0)
                AX_RAISE("ax_MaxAttrIdOwner");
            if (ax_CreateBodyGroup2(iMax + 1, pzBody, 0, nullptr, nullptr, &pzGroup) != 0 || pzGroup == nullptr)
                AX_RAISE("ax_CreateBodyGroup2");
            // Only a positive code counts as a failure. The group is then deleted before the
            // raise, so that no empty group stays in the body.
            if (ax_AttachAttribute(pzFace, pzGroup) > 0) {
                ax_delatr(&pzGroup);
                AX_RAISE("ax_AttachAttribute");
            }
        });
        // A step that raised may have left a value in pzGroup, so the pointer is passed on only
        // after a full run.
        return bDone ? pzGroup : nullptr;
    }

private:
    AX_ELEMENT* m_pzGroup;
};

// Fills in a loop type that is not set (-1): the first loop of the face becomes 0, the others 1. A
// type that is already set stays. Depends on the order of the loops in the face, so it must run
// while the loop still belongs to one.
int st_SetLoopTypeByOrderInFace(AX_ELEMENT* pzLoop)
{
    static const char* const acName = "st_SetLoopTypeByOrderInFace";
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetLoopType");
    if (iType != -1)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopFace");
    if (pzFace == nullptr)
        return ax_Fail(acName, 12, "no face");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstLoop");
    if (pzFirst == nullptr)
        return ax_Fail(acName, 14, "no loop");
    if (ax_SetLoopType(pzLoop, pzFirst == pzLoop ? 0 : 1) != 0)
        return ax_Fail(acName, 15, "ax_SetLoopType");
    return 0;
}

// Splits the loop at its split vertices and judges the parts that stay:
// -1 and *pbIsCrossing 1 when one runs the wrong way.
int st_CheckLoopSelfIntType(AX_ELEMENT* pzLoop, int* pbIsCrossing)
{
    // The caller tells three results apart: 0 when no part runs the wrong way, a positive code
    // when a step failed, and -1 when the judging ends early, with *pbIsCrossing saying whether a
    // crossing was the reason.
    static const char* const acName = "st_CheckLoopSelfIntType";
    if (pbIsCrossing == nullptr)
        return ax_Fail(acName, 99, "pbIsCrossing != 0");
    *pbIsCrossing = 0;
    // Read before the loop is divided, since the types of the parts are worked out from the type
    // of the whole.
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopType");
    std::vector<AX_ELEMENT*> vpzKept;
    std::vector<std::pair<int, NW_CURVE**>> vzPolyline;
    // The parts made here and the polylines go on every way out.
    struct Cleanup {
        // References, so that parts and polylines added later are seen too. The object is declared
        // after both vectors and is therefore destroyed before them.
        std::vector<AX_ELEMENT*>& vpzKept;
        std::vector<std::pair<int, NW_CURVE**>>& vzPolyline;
        // The loop passed in belongs to the face and must survive, even when it is itself in the
        // kept list.
        AX_ELEMENT* pzGiven;
        ~Cleanup()
        {
            for (auto& z : vzPolyline)
                if (ac_FreeNbcArray2(z.first, &z.second) != 0)
                    ax_Warn("st_CheckLoopSelfIntType", 1, "ac_FreeNbcArray2");
            for (AX_ELEMENT* pz : vpzKept)
                if (pz != pzGiven)
                    ax_dellop(0, pz);
        }
    } zCleanup{vpzKept, vzPolyline, pzLoop};
    // Works in rounds: a loop that divides is replaced by its two parts in the next round, and one
    // that does not leaves the list. A loop that divides, and then one of its parts again, ends as
    // three parts.
    std::vector<AX_ELEMENT*> vpzWork{pzLoop};
    while (!vpzWork.empty()) {
        std::vector<AX_ELEMENT*> vpzNext;
        for (AX_ELEMENT* pzL : vpzWork) {
            int bDivided = 0;
            AX_ELEMENT* pzL1 = nullptr;
            AX_ELEMENT* pzL2 = nullptr;
            if (ax_DivideLoopAtSplitVertexInto2(pzL, &bDivided, &pzL1, &pzL2) != 0) {
                if (pzL != pzLoop)
                    vpzKept.push_back(pzL);
                for (AX_ELEMENT* pz : vpzNext)
                    vpzKept.push_back(pz);
                return ax_Fail(acName, 12, "ax_DivideLoopAtSplitVertexInto2");
            }
            if (bDivided) {
                vpzNext.push_back(pzL1);
                vpzNext.push_back(pzL2);
                // A part that has been divided further is only an intermediate result and goes at
                // once; the given loop is left alone.
                if (pzL != pzLoop)
                    ax_dellop(0, pzL);
                continue;
            }
            double dTol6 = 0.0;
            if (ax_GetTolByIndex(6, &dTol6) != 0)
                return ax_Fail(acName, 43, "ax_GetTolByIndex");
            int bRemovable = 0;
            if (ax_LoopIsRemovable(dTol6, pzL, &bRemovable) != 0)
                return ax_Fail(acName, 44, "ax_LoopIsRemovable");
            // Removable parts are kept as well, because the list also serves the clean-up. Only
            // the given loop is left out when it is removable, as it is not to be deleted.
            if (!bRemovable)
                vpzKept.push_back(pzL);
            else if (pzL != pzLoop)
                vpzKept.push_back(pzL);  // deleted with the others, judged by none
        }
        vpzWork.swap(vpzNext);
    }
    // Only the loops that cannot be removed are judged.
    std::vector<AX_ELEMENT*> vpzJudged;
    // The kept list still holds the removable parts, so the test is made again here. A part for
    // which it cannot be made is not judged either.
    for (AX_ELEMENT* pz : vpzKept) {
        int bRemovable = 0;
        double dTol6 = 0.0;
        if (ax_GetTolByIndex(6, &dTol6) == 0 && ax_LoopIsRemovable(dTol6, pz, &bRemovable) == 0 && !bRemovable)
            vpzJudged.push_back(pz);
    }
    // A crossing needs at least two parts that count. A loop that did not divide, or that only
    // shed a removable part, ends here as not crossing.
    if (vpzJudged.size() < 2)
        return 0;
    // The parts of an inner loop (type 1) are all inner loops again, so their position to each
    // other need not be looked at.
    if (iType == 1) {
        for (AX_ELEMENT* pz : vpzJudged)
            if (ax_SetLoopType(pz, 1) != 0)
                return ax_Fail(acName, 21, "ax_SetLoopType");
    } else if (iType == 0) {
        // All polylines are made first, because in the next loop each part is tested against those
        // of the others. They are handed to the clean-up as soon as they exist.
        for (AX_ELEMENT* pz : vpzJudged) {
            int n = 0;
            NW_CURVE** apz = nullptr;
            if (ax_CreatePolylineFromLoop(1, pz, &n, &apz) != 0)
                return ax_Fail(acName, 24, "ax_CreatePolylineFromLoop");
            vzPolyline.emplace_back(n, apz);
        }
        // A part of an outer loop is an inner loop when it lies in one of the other parts, and an
        // outer loop otherwise. One containing part is enough, so the search stops there.
        for (size_t k = 0; k < vpzJudged.size(); ++k) {
            int iNew = 0;
            for (size_t j = 0; j < vpzJudged.size(); ++j) {
                if (j == k)
                    continue;
                int iAnswer = 0;
                const int iRc = ax_CheckLoopInclude(vpzJudged[k], vzPolyline[j].first, vzPolyline[j].second, &iAnswer);
                if (iRc > 0)
                    return ax_Fail(acName, 31, "ax_CheckLoopInclude");
                // A negative answer is a failure here too: parts of a divided loop must be
                // different loops.
                if (iRc < 0)
                    return ax_Fail(acName, 31, "the same loop");
                if (iAnswer == 1) {
                    iNew = 1;
                    break;
                }
            }
            if (ax_SetLoopType(vpzJudged[k], iNew) != 0)
                return ax_Fail(acName, 32, "ax_SetLoopType");
        }
    } else {
        // Types other than 0 and 1 cannot be judged. The result is -1 with *pbIsCrossing still 0,
        // which the caller takes as the end of the judging without a crossing.
        ax_Fail(acName, -1, "This function don't support this type of loop");
        return -1;
    }
    // The sign of the value gives the sense of the part; for type 1 it is turned, so that negative
    // means the wrong way for both types. An outer loop shaped like an eight has two parts beside
    // each other, both type 0, with values such as 3 and -3: the second makes it crossing. If it
    // only touches itself, both are positive and it passes. A value of 0 passes too.
    for (AX_ELEMENT* pz : vpzJudged) {
        int iKept = -1;
        if (ax_GetLoopType(pz, &iKept) != 0)
            return ax_Fail(acName, 41, "ax_GetLoopType");
        double dValue = 0.0;
        if (ax_cllpar(4, pz, &dValue) != 0)
            return ax_Fail(acName, 42, "ax_cllpar");
        if (iKept == 1)
            dValue = -dValue;
        if (dValue < 0.0) {
            *pbIsCrossing = 1;
            return -1;
        }
    }
    return 0;
}

// Counts the faces with a crossing loop; splittable ones are not counted.
int st_CheckBadIntersectionInFaceSet(double dTol, const KelBody4Trial::FaceSet& setFace, int* piNumError)
{
    static const char* const acName = "st_CheckBadIntersectionInFaceSet";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piNumError == nullptr)
            throw KxuRuntimeError("piNumError != 0", __FILE__, __LINE__);
        *piNumError = 0;
        for (AX_ELEMENT* pzFace : setFace) {
            int iType = SP_LOOP_SELF_INT_NONE;
            if (sp_IsFaceWithSelfIntersectingLoop(pzFace, dTol, &iType) != 0) {
                // A face that cannot be checked is logged and adds nothing to the count, so one
                // bad face does not end the run over the set.
                ax_Warn(acName, 1, "sp_IsFaceWithSelfIntersectingLoop");
                iType = SP_LOOP_SELF_INT_NONE;
            }
            if (iType == SP_LOOP_SELF_INT_CROSSING)
                ++*piNumError;
        }
        return 0;
    });
}

} // namespace

// Sets *pfType to none, splittable or crossing and returns 0 when the check could be made. The
// type is meaningful only with 0; a failure before the breaking stage gives 99.
int sp_IsFaceWithSelfIntersectingLoop(AX_ELEMENT* pzFace, double dTol, int* pfType)
{
    static const char* const acName = "sp_IsFaceWithSelfIntersectingLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pfType == nullptr)
            throw KxuRuntimeError("pfType != 0", __FILE__, __LINE__);
        *pfType = SP_LOOP_SELF_INT_NONE;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (hl_FitEdgeTermsInFace(pzFace) != 0)
            AX_RAISE("hl_FitEdgeTermsInFace");
        // Every check runs on a copy: the check's error records and the
        // fresh loop ids it gives would otherwise stay on the face, which
        // may belong to the body a trial must leave as it was.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        _AX_BODY* pzCurrent = nullptr;
        // Remembers whether there was a current body at all; without one there is nothing to put
        // back.
        const bool bHadCurrent = ax_GetCurrentBody(&pzCurrent) == 0;
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        // Declared before the group, so it is destroyed after it: the copy is deleted while the
        // face's body is still the current one.
        struct PutBack {
            bool b;
            _AX_BODY* p;
            ~PutBack()
            {
                if (b)
                    ax_SetCurrentBody(p);
            }
        } zPutBack{bHadCurrent, pzCurrent};
        AX_ELEMENT* pzCopy = nullptr;
        // No group holds the copy yet, so a copy left by a failed call has to be deleted here by
        // hand.
        if (ax_CopyFace(pzFace, 0, nullptr, 0, nullptr, &pzCopy) != 0 || pzCopy == nullptr) {
            if (pzCopy != nullptr)
                ax_dlfcal(0, pzCopy);
            AX_RAISE("ax_CopyFace");
        }
        // From here on the group owns the copy and the pieces it becomes, and later returns and
        // raises need no clean-up of their own.
        StTempFaceGroup zGroup(pzCopy);
        if (!zGroup.IsValid()) {
            ax_dlfcal(0, pzCopy);
            AX_RAISE("st_InitTempFaceGroup");
        }
        int nSelf = 0;
        if (ck_CheckLoopSelfIntersectInFace(pzCopy, dTol, &nSelf) != 0)
            AX_RAISE("ck_CheckLoopSelfIntersectInFace");
        // No self-intersection found: the type stays none and the costly breaking is skipped.
        if (nSelf == 0)
            return 0;
        *pfType = SP_LOOP_SELF_INT_SPLITTABLE;
        // The type is already splittable at this point. A step that raises below ends only this
        // block, so the answer stays splittable and the function still returns 0.
        const bool bDone = KXU_GUARD_CLEAR(acName, "Unknown exception in fillet removal process", [&] {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (ax_CollectAllEdgeInFace(pzCopy, &nEdge, &apzEdge) != 0) {
                st_Take(nEdge, apzEdge);
                AX_RAISE("ax_CollectAllEdgeInFace");
            }
            // The forbid-change links are taken off the copy's edges before the breaking step,
            // which has to divide those edges.
            for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge))
                ax_UnlinkForbidChangeElement(pzEdge);
            if (ax_stfcpu(pzCopy) != 0)
                AX_RAISE("ax_stfcpu");
            int nCopySelf = 0;
            if (ck_CheckLoopSelfIntersectInFace(pzCopy, dTol, &nCopySelf) != 0)
                AX_RAISE("ck_CheckLoopSelfIntersectInFace");
            if (ax_BreakEdgesInFaceAtSelfIntersectingPoints(dTol, 0, &pzCopy) != 0)
                AX_RAISE("ax_BreakEdgesInFaceAtSelfIntersectingPoints");
            // Breaking may turn the copy into several faces or leave none, so the pieces are read
            // from the group and not from pzCopy.
            const std::vector<AX_ELEMENT*> vpzCopies = zGroup.Faces();
            // Nothing is left of the copy, so there is no loop to judge and the type goes back to
            // none.
            if (pzCopy == nullptr || vpzCopies.empty()) {
                *pfType = SP_LOOP_SELF_INT_NONE;
                return;
            }
            // The types of all loops are set before the first is judged: st_CheckLoopSelfIntType
            // accepts only 0 and 1, and a loop left at -1 would end the judging without an answer.
            for (AX_ELEMENT* pzPiece : vpzCopies)
                for (AX_ELEMENT* pzLoop : st_List(pzPiece, AX_LIST_FACE_LOOP, "ax_DoForAll"))
                    if (st_SetLoopTypeByOrderInFace(pzLoop) != 0)
                        AX_RAISE("ax_DoForAll");
            for (AX_ELEMENT* pzPiece : vpzCopies)
                for (AX_ELEMENT* pzLoop : st_List(pzPiece, AX_LIST_FACE_LOOP, "ax_DoForAllWithDataByTableCheck")) {
                    int bCrossing = 0;
                    const int iRc = st_CheckLoopSelfIntType(pzLoop, &bCrossing);
                    if (iRc > 0)
                        AX_RAISE("ax_DoForAllWithDataByTableCheck");
                    if (bCrossing) {
                        *pfType = SP_LOOP_SELF_INT_CROSSING;
                        // One crossing loop decides the face. This leaves only the guarded block;
                        // the function goes on to return 0.
                        return;
                    }
                    // A negative code without a crossing means a loop type that cannot be judged:
                    // the remaining loops are skipped and the type stays splittable.
                    if (iRc < 0)
                        return;
                }
        });
        (void)bDone;
        return 0;
    });
}

// Accepts the work body when it has no more crossing faces than the target faces have, so defects
// that were there before do not block a simplification.
int KspBody4TryingSimplification::CheckNewCreationSelfIntersectingLoopsEx(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationSelfIntersectingLoopsEx";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pbIsOk != nullptr);
        // A step that fails answers not acceptable too: a test that could not
        // run passes nothing.
        *pbIsOk = false;
        // Set up before the first mark is made, so the marks go on the early returns as well, and
        // also when only some of the faces could be marked.
        struct Unmark {
            _AX_BODY* p;
            ~Unmark() { st_UnmarkIgnoreEdgeInBody(p); }
        } zUnmark{workBody};
        FaceSet setFace;
        {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetAllElement(workBody, AX_LIST_BODY_FACE, &n, &apz) != 0) {
                st_Take(n, apz);
                KEL_STEP_FAIL(1, "ax_DoForAllWithData");
            }
            for (AX_ELEMENT* pz : st_Take(n, apz))
                setFace.insert(pz);
        }
        double dTol = 0.0;
        KEL_STEP(2, "ax_GetTolByIndex", ax_GetTolByIndex(0, &dTol));
        // The marks are put on before the faces are checked, and on the work body's faces only.
        for (AX_ELEMENT* pzFace : setFace)
            if (st_MarkIgnoreEdgeInFace(pzFace) != 0)
                KEL_REPORT(3, "st_MarkIgnoreEdgeInFace");
        int nWork = 0;
        KEL_STEP(11, "st_CheckBadIntersectionInFaceSet", st_CheckBadIntersectionInFaceSet(dTol, setFace, &nWork));
        // With no crossing face in the work body the comparison holds whatever the target has, so
        // the second, equally costly count is saved.
        if (nWork == 0) {
            *pbIsOk = true;
            return 0;
        }
        int nTarget = 0;
        // The same tolerance is used for both counts, as they would not be comparable otherwise.
        // With 2 crossing faces in the target, 2 in the work body are accepted and 3 are not.
        KEL_STEP(12, "st_CheckBadIntersectionInFaceSet", st_CheckBadIntersectionInFaceSet(dTol, targetFaces, &nTarget));
        *pbIsOk = nWork <= nTarget;
        return 0;
    });
}
