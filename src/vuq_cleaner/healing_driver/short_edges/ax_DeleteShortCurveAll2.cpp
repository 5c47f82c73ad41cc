/*
 * Removes the short edges of a body in repeated passes until a check finds none left. Each pass
 * runs the removals chosen by switch bits while a callback gathers the ids of modified vertices;
 * those vertices are then repaired and, if asked for, the faces around them divided where their
 * loops cross themselves. Elements are kept by id between these stages because the stages can
 * replace them. The model form walks the loaded bodies and carries one shared option, through
 * which a body that still has short edges is reported without stopping the walk.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_MergeFacesAroundShortEdgeAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/short_edges/st_RemoveShortCrvInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_RepairEdgeGapAroundVertex.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <set>

namespace {

// A body that still has short edges after the tenth pass ends with -1, which keeps the loop from
// running on when removals make no progress.
constexpr int MAX_PASSES = 10;
// Bits of the AX_SW_MERGE_SHORT_CURVE value, tested separately so that they combine: 3 connects
// and then deletes, 10 connects and then connects with extension.
constexpr int MERGE_DELETE = 1;
constexpr int MERGE_CONNECT = 2;
constexpr int MERGE_CONNECT_EXTENDED = 8;
// A bit of the AX_SW_REMOVE_SMALL_FACE value; it equals MERGE_CONNECT but is tested against
// another switch.
constexpr int REMOVE_SMALL_FACE_MERGE = 2;
// A return code of the face merging, not a length of time.
constexpr int MERGE_AROUND_SHORT_EDGE_TIMEOUT = 99;

// A miss is an ordinary result here, since the ids were noted while elements were being changed.
// The stack is cleared so that a vanished element does not look like an error later.
AX_ELEMENT* ElementById(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), cType, iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// Fits the removal to the signature of the body walk by turning the integer back into the option
// pointer.
int RemoveShortCrvOfBody(AX_ELEMENT* pzBody, int64_t lOption)
{
    return st_RemoveShortCrvInBody(pzBody, st_ShortCurveOptionOf(lOption));
}

// The removals of one pass in the order the switch bits give. The
// modified-vertex ids go into *psVertex while the removals run.
int RunRemovals(const char* acName, AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption, std::set<int32_t>* psVertex)
{
    // Set before the first removal so that no modified vertex is missed. The set belongs to the
    // caller and has to outlive the recording.
    vuq::KacElementModifyCallBack zCallBack;
    zCallBack.Set(AX_MODIFY_KIND_VERTEX, st_VertexModifyCallBack, psVertex);
    const int iMerge = st_RepairSwitch(AX_SW_MERGE_SHORT_CURVE);
    if ((iMerge & MERGE_CONNECT) != 0) {
        pzOption->mode = AX_SHORT_EDGE_CONNECTING;
        if (ax_SetBndFlagInBody(pzBody) != 0)
            return ax_Fail(acName, 11, "ax_SetBndFlagInBody");
        {
            // Tolerance 5 is enlarged for this block only, for example from 0.01 to 0.011. The
            // guard's scope ends with the block, so the later stages work with the old value; if
            // the change stayed, a second pass would start from 0.011 and reach 0.0121.
            vuq::KevAutoRestoreTolerance zGuard(true);
            double d5 = 0.0;
            if (ax_GetTolByIndex(5, &d5) != 0)
                return ax_Fail(acName, 12, "ax_GetTolByIndex");
            if (ax_SetModelTolerance(ax_GetModel(), 5, 1.1 * d5) != 0)
                return ax_Fail(acName, 12, "ax_SetModelTolerance");
            if (st_RemoveShortCrvInBody(pzBody, pzOption) != 0)
                return ax_Fail(acName, 13, "st_RemoveShortCrvInBody");
        }
        // Reached only when the connecting bit is set as well, so this switch alone does not start
        // the merging.
        if ((st_RepairSwitch(AX_SW_REMOVE_SMALL_FACE) & REMOVE_SMALL_FACE_MERGE) != 0) {
            vuq::KevAutoRestoreTolerance zGuard(true);
            const int iRc = ax_MergeFacesAroundShortEdgeAllInBody(pzBody);
            // Running out of time is accepted: the message is cleared and the remaining stages
            // still run. Other non-zero codes end the pass with 14.
            if (iRc == MERGE_AROUND_SHORT_EDGE_TIMEOUT) {
                if (ax_GetDebugLevel() > 0)
                    ax_ShowMessageString(AX_MESSAGE_INFO, 1, "  Timeouted in merging faces around short edges");
                ax_ErrorClear(acName, 0, "Timeouted (ax_MergeFacesAroundShortEdgeAllInBody)", __FILE__, __LINE__);
            } else if (iRc != 0) {
                return ax_Fail(acName, 14, "ax_MergeFacesAroundShortEdgeAllInBody");
            }
        }
    }
    if ((iMerge & MERGE_CONNECT_EXTENDED) != 0) {
        pzOption->mode = AX_SHORT_EDGE_CONNECTING_EXTENDED;
        if (st_RemoveShortCrvInBody(pzBody, pzOption) != 0)
            return ax_Fail(acName, 15, "st_RemoveShortCrvInBody");
    }
    // Deleting comes last although its bit is the lowest, so it meets only the short edges that
    // the connecting stages left.
    if ((iMerge & MERGE_DELETE) != 0) {
        pzOption->mode = AX_SHORT_EDGE_DELETING;
        if (st_RemoveShortCrvInBody(pzBody, pzOption) != 0)
            return ax_Fail(acName, 16, "st_RemoveShortCrvInBody");
    }
    // Recording stops before the ids are used. RepairVertices walks the same set and may itself
    // modify vertices, which would otherwise add entries during the walk.
    zCallBack.Clear();
    return 0;
}

int RepairVertices(const char* acName, AX_ELEMENT* pzBody, const std::set<int32_t>& sVertex)
{
    for (int32_t iId : sVertex) {
        AX_ELEMENT* pzVertex = ElementById(pzBody, AX_TYPE_VERTEX, iId);
        if (pzVertex == nullptr)
            continue;
        double d0 = 0.0, d5 = 0.0;
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 21, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(5, &d5) != 0)
            return ax_Fail(acName, 22, "ax_GetTolByIndex");
        const double dRatio = ax_GetRemoveShortEdgeSafeRatio(ax_GetModel());
        // The ratio scales tolerance 5 only when positive, and tolerance 0 is the lower limit.
        // With d5 = 0.01 and d0 = 0.001, a ratio of 0.5 gives 0.005, a ratio of 0 gives 0.01, and
        // a ratio of 0.05 gives 0.0005, which is raised to 0.001.
        const double dTol = std::max(dRatio > 0.0 ? d5 * dRatio : d5, d0);
        int bChanged = 0;
        if (ax_RepairVertexRelatedToEdgeBothTerms(dTol, pzVertex, &bChanged) != 0)
            return ax_Fail(acName, 23, "ax_RepairVertexRelatedToEdgeBothTerms");
    }
    return 0;
}

int DivideFacesAtVertices(const char* acName, AX_ELEMENT* pzBody, const std::set<int32_t>& sVertex)
{
    // Face ids are gathered in full before any division. The set keeps a face touching several of
    // the vertices from being divided once for each, and an id stays usable for a new lookup where
    // a pointer might not.
    std::set<int32_t> sFace;
    for (int32_t iId : sVertex) {
        AX_ELEMENT* pzVertex = ElementById(pzBody, AX_TYPE_VERTEX, iId);
        if (pzVertex == nullptr)
            continue;
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
            return ax_Fail(acName, 31, "ax_GetVertexAllFace");
        for (int i = 0; i < nFace; ++i) {
            int32_t iFaceId = 0;
            if (ax_getidx(zFace[static_cast<size_t>(i)], &iFaceId) != 0)
                return ax_Fail(acName, 32, "ax_getidx");
            sFace.insert(iFaceId);
        }
    }
    for (int32_t iId : sFace) {
        // Looked up at its turn, because dividing an earlier face may have removed this one; a
        // missing face is skipped without failing the pass.
        AX_ELEMENT* pzFace = ElementById(pzBody, AX_TYPE_FACE, iId);
        if (pzFace != nullptr && st_DivideFaceWithSelfIntLoop(pzFace) != 0)
            return ax_Fail(acName, 33, "st_DivideFaceWithSelfIntLoop");
    }
    return 0;
}

} // namespace

// Runs for modified vertices while RunRemovals has it registered. The set absorbs repeats, so a
// vertex changed five times in a pass is repaired once.
int st_VertexModifyCallBack(AX_ELEMENT* pzVertex, void* pIdSet)
{
    int32_t iId = 0;
    if (pIdSet == nullptr || ax_getidx(pzVertex, &iId) != 0)
        return ax_Fail("st_VertexModifyCallBack", 11, "ax_getidx");
    static_cast<std::set<int32_t>*>(pIdSet)->insert(iId);
    return 0;
}

int st_DivideFaceWithSelfIntLoop(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_DivideFaceWithSelfIntLoop";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (ax_GetFaceType(pzFace, &iType) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceType");
    // A face of non-zero type is left undivided, and that counts as success.
    if (iType != 0)
        return 0;
    int iU = 0, iV = 0;
    if (ax_GetFaceCloseFlag(pzFace, &iU, &iV) != 0)
        return ax_Fail(acName, 13, "st_GetSurfaceCloseFlag");
    // The value 1 or 2 in either direction is enough to leave the face alone: iU = 0 with iV = 2
    // returns here, while 0 and 0 goes on to the division.
    if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return 0;
    if (ax_CheckAndDivideSelfIntFace2(pzFace, 1) != 0)
        return ax_Fail(acName, 14, "ax_CheckAndDivideSelfIntFace2");
    return 0;
}

// The sign of the result matters to callers: 0 means no short edge is left, a positive code is a
// failure, and -1 means that the passes were used up.
int ax_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int bClean, int bUseCurveEnds, int bUseUv3d, int bHealByExtension)
{
    static const char* const acName = "ax_DeleteShortCurveInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_SHORT_CURVE_OPTION zOption;
        zOption.clean = bClean;
        zOption.useCurveEnds = bUseCurveEnds;
        zOption.useUv3d = bUseUv3d;
        zOption.allRemoved = 1;
        zOption.healByExtension = bHealByExtension;
        for (int iPass = 0; iPass < MAX_PASSES; ++iPass) {
            // A new set for each pass, so that only vertices touched by this pass are repaired.
            std::set<int32_t> sVertex;
            if (const int iRc = RunRemovals(acName, pzBody, &zOption, &sVertex))
                return iRc;
            if (const int iRc = RepairVertices(acName, pzBody, sVertex))
                return iRc;
            if (bClean != 0 && st_RepairSwitch(AX_SW_DIVIDE_CLOSING_FACE) == 1)
                if (const int iRc = DivideFacesAtVertices(acName, pzBody, sVertex))
                    return iRc;
            // The removals leave the mode of their last stage in the option. Setting it here makes
            // the check ask the same question after each pass, whichever bits are on.
            zOption.mode = AX_SHORT_EDGE_DELETING;
            // Positive is a failure, 0 ends the work, and a negative value means short edges
            // remain and the next pass begins.
            const int iExist = st_IsExistShortCurveInBody(pzBody, &zOption);
            if (iExist > 0)
                return ax_Fail(acName, 41, "st_IsExistShortCurveInBody");
            if (iExist == 0)
                return 0;
        }
        return ax_Fail(acName, -1, "cannot remove all short curve");
    });
}

int st_DeleteShortCurveInBody(AX_ELEMENT* pzBody, int64_t lOption)
{
    static const char* const acName = "st_DeleteShortCurveInBody";
    AX_SHORT_CURVE_OPTION* pzOption = st_ShortCurveOptionOf(lOption);
    if (pzOption == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    // Only the flags are handed over. The body function builds its own option, so its changes of
    // mode do not reach the one shared by the walk.
    const int iRc = ax_DeleteShortCurveInBody(pzBody, pzOption->clean, pzOption->useCurveEnds, pzOption->useUv3d,
                                              pzOption->healByExtension);
    if (iRc > 0)
        return ax_Fail(acName, 11, "ax_DeleteShortCurveInBody");
    // Remaining short edges are noted in the shared option and 0 is returned, so the walk does not
    // take this body for a failure.
    if (iRc < 0) {
        pzOption->allRemoved = 0;
        erClear();
    }
    return 0;
}

int ax_DeleteShortCurveAll2(int bClean, int bUseCurveEnds, int bUseUv3d, int bHealByExtension)
{
    static const char* const acName = "ax_DeleteShortCurveAll2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        AX_SHORT_CURVE_OPTION zOption;
        zOption.clean = bClean;
        zOption.useCurveEnds = bUseCurveEnds;
        zOption.useUv3d = bUseUv3d;
        zOption.allRemoved = 1;
        zOption.healByExtension = bHealByExtension;
        // The walk gets the address of zOption, and the body function writes allRemoved through
        // it; the option must therefore live until the walk is over.
        if (ax_DoForAllLoadedBodyInModelWithDataPB(ax_GetModel(), st_DeleteShortCurveInBody, 1,
                                                   st_ShortCurveOptionData(&zOption), 0, 100) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllLoadedBodyInModelWithDataPB");
        // One incomplete body decides the result: if the second of three keeps a short edge, the
        // answer is -1 even though the other two are finished.
        if (zOption.allRemoved == 0)
            return ax_Fail(acName, -1, "cannot remove all short curve");
        return 0;
    });
}

int ax_DeleteShortCurveAll(int bClean, int bUseCurveEnds)
{
    return ax_DeleteShortCurveAll2(bClean, bUseCurveEnds, st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING), 0);
}

int ax_ConnectShortCurveExtendedAll(int bClean, int bUseCurveEnds, int bUseUv3d)
{
    static const char* const acName = "ax_ConnectShortCurveExtendedAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        AX_SHORT_CURVE_OPTION zOption;
        zOption.clean = bClean;
        zOption.useCurveEnds = bUseCurveEnds;
        zOption.useUv3d = bUseUv3d;
        // The mode is fixed here instead of coming from the merge switch. This form makes a single
        // walk, without the repeated passes, vertex repair or final check of
        // ax_DeleteShortCurveInBody.
        zOption.mode = AX_SHORT_EDGE_CONNECTING_EXTENDED;
        return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), RemoveShortCrvOfBody, 1,
                                                    st_ShortCurveOptionData(&zOption));
    });
}
