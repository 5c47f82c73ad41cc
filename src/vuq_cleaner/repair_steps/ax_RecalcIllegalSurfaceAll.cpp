/*
 * Repairs illegal base surfaces across the faces of one body, or of each loaded body, then treats
 * the elements that the repair created. The largest face and vertex ids are taken before the face
 * walk, and an element with a larger id afterwards counts as new; vertex fitting and risk marking
 * both rest on that. Options travel to the element functions as a small int32_t array behind the
 * walk's int64_t argument, so the array must outlive the walk and its order must match the reader.
 * The Exec_ functions at the end turn switches into these options, some of them overriding the
 * recalculation bits while they run.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/repair_steps/ax_ApproximateCurveWithCptReversalAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Negative, so that a walk can tell a find from a failure, whose codes are positive.
enum : int { AX_RC_NEW_VERTEX_FOUND = -1 };

const char* const kStatusRecalc = "Recalculating illegal surfaces by rectangular surfaces!!";

int CreateRiskMark(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* apz[1] = {pzFace};
    return ax_CreateAttributeWithRelElm(AX_ATTR_TYPE_SELFINT_RISK, 1, apz, nullptr);
}

// Both forms of the repair get the same three options, so a model run and a body run differ only
// in scope. The lambdas capture by reference and must not be kept after this call.
int RunOnTarget(const HealStepTarget& zTarget, bool bRun, const char* acStatus, int bFit, int bHeal, int bClean)
{
    return st_RunHealStep(
        zTarget, bRun, acStatus, [&] { return ax_RecalcIllegalSurfaceAll(bFit, bHeal, bClean); },
        [&](AX_ELEMENT* pzBody) { return ax_RecalcIllegalSurfaceInBody(pzBody, bFit, bHeal, bClean); });
}

}  // namespace

int ax_RecalcIllegalSurfaceAll(int bFitVertex, int bHealEdge, int bCleanNewFace)
{
    return st_ForEachLoadedBodyWith<ax_RecalcIllegalSurfaceInBody>(bFitVertex, bHealEdge, bCleanNewFace);
}

// All options off: no vertex fitting, edge healing or cleaning of new faces. Risk marking can
// still happen, since it depends on switches alone.
int ax_RecalcIllegalSurfaceAll()
{
    return ax_RecalcIllegalSurfaceAll(0, 0, 0);
}

int ax_RecalcIllegalSurfaceInBody(AX_ELEMENT* pzBody, int bFitVertex, int bHealEdge, int bCleanNewFace)
{
    static const char* const acName = "ax_RecalcIllegalSurfaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        _AX_BODY* pzAxBody = reinterpret_cast<_AX_BODY*>(pzBody);
        // Both limits must be read before the face walk, which can add faces and vertices. Read
        // later, they would include the new ids and nothing would count as new. With 6 faces
        // beforehand the limit is 6: face 6 is old, face 7 is new.
        int32_t iMaxFace = 0, iMaxVertex = 0;
        if (const int iRc = ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_FACE, &iMaxFace))
            return st_StepFail(acName, 11, iRc, "ax_GetBodyMaxElementIndex");
        if (const int iRc = ax_GetBodyMaxElementIndex(pzAxBody, AX_TYPE_VERTEX, &iMaxVertex))
            return st_StepFail(acName, 12, iRc, "ax_GetBodyMaxElementIndex");

        // st_RecalcIllegalFaceInBody reads heal at index 0 and clean at index 1.
        const int32_t aiFace[2] = {bHealEdge, bCleanNewFace};
        if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_RecalcIllegalFaceInBody,
                                                              AX_WALK_GO_ON, st_PackStepData(aiFace), 0, 100))
            return st_StepFail(acName, 13, iRc, "ax_DoForAllWithDataByTableCheckPB");

        // The bit is read here, after the face walk, so an override set by an Exec_ function has
        // to be still in force. Without break-and-trim the option bFitVertex has no effect.
        if (bFitVertex && (st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE) & AX_RECALC_BREAK_AND_TRIM)) {
            const int32_t aiVertex[1] = {iMaxVertex};
            if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_VERTEX, st_FitEdgeToVtx,
                                                                  AX_WALK_GO_ON, st_PackStepData(aiVertex), 0, 100))
                return st_StepFail(acName, 21, iRc, "ax_DoForAllWithDataByTableCheckPB");
        }

        // Both switches must be on. New faces are marked first, then old faces that gained a new
        // vertex.
        if (st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE) != 0 &&
            st_RepairSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION) != 0) {
            const int32_t aiNew[1] = {iMaxFace};
            if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideSelfIntFaceIfNew,
                                                                  AX_WALK_GO_ON, st_PackStepData(aiNew), 0, 100))
                return st_StepFail(acName, 33, iRc, "ax_DoForAllWithDataByTableCheckPB");
            // A failure here is recorded and cleared, so the body still returns 0, whereas a
            // failed walk over the new faces returns 33.
            if (const int iRc = st_MarkRelatedExistingFaceIfSelfIntersecting(pzBody, iMaxFace, iMaxVertex))
                ax_ErrorClear(acName, iRc, "st_MarkRelatedExistingFaceIfSelfIntersecting", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_RecalcIllegalFaceInBody(AX_ELEMENT* pzFace, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("st_RecalcIllegalFaceInBody", 1, "NULL input");
    // The selection is switched on, so a face that is not illegal passes unchanged; the fallback
    // for a failed division stays off.
    return ax_RecalcIllegalFace2(pzFace, 1, aiData[0], aiData[1], 0);
}

int st_FitEdgeToVtx(AX_ELEMENT* pzVertex, int64_t lData)
{
    static const char* const acName = "st_FitEdgeToVtx";
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzVertex, &iId))
        return st_StepFail(acName, 11, iRc, "ax_getidx");
    // Vertices that existed before the face walk keep their place and their edge ends.
    if (iId <= aiData[0])
        return 0;
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 12, iRc, "ax_GetTol");
    // Refinement comes first because the edge ends are then fitted to the vertex; in the other
    // order they would be fitted to a vertex that is refined afterwards.
    if (const int iRc = hl_RefineVertexCod(adTol, pzVertex))
        return st_StepFail(acName, 13, iRc, "hl_RefineVertexCod");
    if (const int iRc = hl_FitEdgeTermsToVertex2(adTol, pzVertex, 1, st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING)))
        return st_StepFail(acName, 14, iRc, "hl_FitEdgeTermsToVertex2");
    return 0;
}

// Nothing is divided here: a new face only receives the risk mark.
int st_DivideSelfIntFaceIfNew(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_DivideSelfIntFaceIfNew";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const int32_t* aiData = st_UnpackStepData(lData);
        if (aiData == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
            return st_StepFail(acName, 1, iRc, "ax_FaceIsForbidChange");
        // Tested before the id, so an old forbid-change face returns this code too. The body walk
        // runs with AX_WALK_GO_ON and carries on past it.
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzFace, &iId))
            return st_StepFail(acName, 11, iRc, "ax_getidx");
        if (iId <= aiData[0])
            return 0;
        if (const int iRc = CreateRiskMark(pzFace))
            return st_StepFail(acName, 21, iRc, "ax_CreateAttributeWithRelElm");
        return 0;
    });
}

// No intersection is computed. A new vertex in a loop of an old face is taken as sign enough of
// the risk.
int st_MarkRelatedExistingFaceIfSelfIntersecting(AX_ELEMENT* pzBody, int32_t iMaxFace, int32_t iMaxVertex)
{
    static const char* const acName = "st_MarkRelatedExistingFaceIfSelfIntersecting";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Index 0 is read by the face function and index 1 by the uv-curve function two walks
        // further down.
        const int32_t aiIds[2] = {iMaxFace, iMaxVertex};
        if (const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_StoreIdOfOldFaceWithNewVertex,
                                                AX_WALK_GO_ON, st_PackStepData(aiIds)))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllWithData");
        return 0;
    });
}

int st_StoreIdOfOldFaceWithNewVertex(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_StoreIdOfOldFaceWithNewVertex";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const int32_t* aiIds = st_UnpackStepData(lData);
        if (aiIds == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzFace, &iId))
            return st_StepFail(acName, 11, iRc, "ax_getidx");
        // Faces above the limit belong to st_DivideSelfIntFaceIfNew. The two walks split the faces
        // at the same id, so no face is marked by both.
        if (iId > aiIds[0])
            return 0;
        // A forbid-change face is never marked, old or new.
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
            return st_StepFail(acName, 1, iRc, "ax_FaceIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        // lData is handed on unchanged because the vertex limit is needed at the uv-curves. The
        // result has three cases: positive is a failure, AX_RC_NEW_VERTEX_FOUND asks for the mark,
        // 0 means only old vertices. One new vertex is enough, hence the stopping walk.
        const int iWalk = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_DetectNewVertexInLoop, AX_WALK_STOP, lData);
        if (iWalk > 0)
            return st_StepFail(acName, 12, iWalk, "ax_DoForAllWithData");
        if (iWalk == AX_RC_NEW_VERTEX_FOUND)
            if (const int iRc = CreateRiskMark(pzFace))
                return st_StepFail(acName, 21, iRc, "ax_CreateAttributeWithRelElm");
        return 0;
    });
}

int st_DetectNewVertexInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    // The inner result is returned as it is, so a find at a uv-curve also stops the walk over the
    // loops and reaches the face.
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_DetectNewVertexAtHeadOfUvc, AX_WALK_STOP, lData);
}

int st_DetectNewVertexAtHeadOfUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_DetectNewVertexAtHeadOfUvc";
    const int32_t* aiIds = st_UnpackStepData(lData);
    if (aiIds == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    AX_ELEMENT* pzVertex = nullptr;
    if (const int iRc = ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcInfoInLoop");
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzVertex, &iId))
        return st_StepFail(acName, 12, iRc, "ax_getidx");
    // Only the head is tested: in a closed loop the end of one uv-curve is the head of the next,
    // so no vertex is missed. With a limit of 7, vertex 8 gives -1 and vertex 7 gives 0.
    return iId > aiIds[1] ? AX_RC_NEW_VERTEX_FOUND : 0;
}

int Exec_RecalcIllegalSurfaceAll(const HealStepTarget& zTarget)
{
    // The recalculation bits apply as they are set, without an override, so vertices are fitted
    // only if break-and-trim is among them.
    return RunOnTarget(zTarget, st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE) != 0, kStatusRecalc,
                       st_RepairSwitch(AX_SW_FIT_VERTEX) != 0, 0, 0);
}

int Exec_RecalcIllegalSurfaceAll2(const HealStepTarget& zTarget)
{
    // Must be tested before the override below, which sets this bit itself.
    if ((st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE) & AX_RECALC_SELF_INTERSECTING) == 0)
        return 0;
    // Replaces the whole value: other selection bits are off during this step, and break-and-trim
    // is on even if it was not set. The former value returns when zBits goes out of scope, so it
    // must live until the run ends.
    StSwitchOverride zBits(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING | AX_RECALC_BREAK_AND_TRIM);
    // Edge healing needs the extend switch to be exactly 1, while any nonzero value turns on the
    // other two options.
    return RunOnTarget(zTarget, true, kStatusRecalc, st_RepairSwitch(AX_SW_FIT_VERTEX) != 0,
                       st_RepairSwitch(AX_SW_EXTEND_SURF) == 1, st_RepairSwitch(AX_SW_REMOVE_SMALL_FACE) != 0);
}

int Exec_RecalcSelfIntSurfaceAll(const HealStepTarget& zTarget)
{
    const int iBits = st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE);
    const int iNeed = AX_RECALC_SELF_INTERSECTING | AX_RECALC_RETRY_MODE_0;
    // Compared with iNeed, not with 0, because one of the two bits alone is not enough.
    if ((iBits & iNeed) != iNeed)
        return 0;
    ax_ReportStatus("Recalculating self-intersecting surfaces by rectangular surfaces!!");

    // Masks and adds nothing: break-and-trim stays only if it was already set, unlike in the steps
    // that force it on.
    StSwitchOverride zBits(AX_SW_RECALC_ILLEGAL_SURFACE, iBits & (iNeed | AX_RECALC_BREAK_AND_TRIM));
    // Sliver faces first, so that they are not recalculated; a failure there
    // leaves them to the recalculation.
    if (st_RepairSwitch(AX_SW_REMOVE_SMALL_FACE) & 1) {
        // pzElement is used only for a body target; for the model it may be null.
        const int iRc = zTarget.iKind == AX_HEAL_TARGET_MODEL
                            ? ax_RemoveSliverFaceAllWithRatio(1.0)
                            : ax_RemoveSliverFaceInBodyWithRatio(zTarget.pzElement, 1.0);
        if (iRc != 0)
            ax_ErrorClear("Exec_RecalcSelfIntSurfaceAll", iRc, "ax_RemoveSliverFaceInBodyWithRatio", __FILE__,
                          __LINE__);
    }
    // Edge curves whose control polygon folds back would be taken into the
    // new surfaces' boundaries; a failure leaves them as they are.
    if (st_RepairSwitch(AX_SW_DIVIDE_SELFINT_CURVE) & 2) {
        const int iRc = zTarget.iKind == AX_HEAL_TARGET_MODEL
                            ? ax_ApproximateCurveWithCptReversalAll()
                            : ax_ApproximateCurveWithCptReversalInBody(zTarget.pzElement);
        if (iRc != 0)
            ax_ErrorClear("Exec_RecalcSelfIntSurfaceAll", iRc, "ax_ApproximateCurveWithCptReversalAll", __FILE__,
                          __LINE__);
    }
    // The status line is shown before the sliver and curve passes.
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? ax_RecalcIllegalSurfaceAll(0, 0, 0)
                                                 : ax_RecalcIllegalSurfaceInBody(zTarget.pzElement, 0, 0, 0);
}

int Exec_BreakAndTrimSelfIntersectingSurfaceAll(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_BREAK_SELFINT_SURFACE) == 0)
        return 0;
    // This step has its own switch and supplies both bits itself, so it works even when
    // RECALC_ILLEGAL_SURFACE is 0, and that 0 is back afterwards.
    StSwitchOverride zBits(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING | AX_RECALC_BREAK_AND_TRIM);
    // Vertex fitting is off here, so vertices made by breaking are not fitted in this step
    // although the break-and-trim bit is set.
    return RunOnTarget(zTarget, true, "Breaking illegal surfaces by rectangular surfaces!!", 0, 0, 0);
}
