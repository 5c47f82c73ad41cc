/*
 * Removes the fillet faces of one body in place and closes what they leave open. The entry point
 * sets up scope guards, records the state of the body before the work (isolated edges, largest
 * edge and face ids, closed or not) and hands over to RunRemovalWork or to an installed hook. The
 * work tries the removal by intersection curves first and otherwise goes face by face, with a
 * recovery pass for faces that failed to intersect. Both ways then share the mid-face cleaning,
 * the filling of the work edges and the final trimming. The recorded ids must predate the first
 * change, since later steps use them as bounds.
 */
#include "vuq_simplify/fillet_removal/st_RemoveFilletFaceInOneWorkBody.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiG1PartInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_DivideFilletFaceWithLargeAngle.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFilletFaceInArrangedOrder.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_removal/AutoRestoreSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_CleanFilletMidFaceAllInBody.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"
#include "vuq_simplify/fillet_removal/sp_ProcessFilletCorner.h"
#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"
#include "vuq_simplify/fillet_removal/sp_RemoveTemporaryLoopsWithoutFace.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/fillet_removal/sp_TrimFacesSurroundingFilletOrChamferInBody.h"
#include "vuq_simplify/fillet_removal/st_CheckDividedFilletFace.h"
#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFacesInBody.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Null means the real work runs. The hook and its data outlive a single call and are set together.
st_RemoveFilletWorkHook g_pfWorkHook = nullptr;
void* g_pvWorkHookData = nullptr;

int ProgressAt(double w, int iStart, int iEnd)
{
    return static_cast<int>((1.0 - w) * iStart + w * iEnd);
}

// The fillet working length is the distance tolerance of the run.
class st_WorkingLengthScope {
public:
    // The old length is read in the initialiser list, before the constructor body overwrites it;
    // the other way round the destructor would put back the tolerance of the run.
    explicit st_WorkingLengthScope(double dTol) : m_dSaved(sp_GetFilletWorkingLength())
    {
        sp_SetFilletWorkingLength(dTol);
    }
    ~st_WorkingLengthScope() { sp_SetFilletWorkingLength(m_dSaved); }
    // A copy would restore the length a second time, at the end of its own life.
    st_WorkingLengthScope(const st_WorkingLengthScope&) = delete;
    st_WorkingLengthScope& operator=(const st_WorkingLengthScope&) = delete;

private:
    double m_dSaved;
};

// Loops that lost their face during the run go, on every way out.
class st_TemporaryLoopSweep {
public:
    explicit st_TemporaryLoopSweep(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    // A failure is only logged, because a destructor has no return code to pass on; the result of
    // the run is already decided by then.
    ~st_TemporaryLoopSweep()
    {
        if (sp_RemoveTemporaryLoopsWithoutFace(reinterpret_cast<AX_ELEMENT*>(m_pzBody)) != 0)
            ax_Warn("st_RemoveFilletFaceInOneWorkBody", 18, "sp_RemoveTemporaryLoopsWithoutFace");
    }
    st_TemporaryLoopSweep(const st_TemporaryLoopSweep&) = delete;
    st_TemporaryLoopSweep& operator=(const st_TemporaryLoopSweep&) = delete;

private:
    _AX_BODY* m_pzBody;
};

// One debug dump. The edge with the largest id not above the bound is
// found before the write and its id read again after it, so that the bound
// still separates the old edges from the new ones.
void WriteDump(_AX_BODY* pzBody, const char* acFile, int32_t* piMaxEdgeId)
{
    static const char* const acName = "st_RemoveFilletFaceInOneWorkBody";
    AX_ELEMENT* pzLast = nullptr;
    if (st_GetLastExistingEdge(*piMaxEdgeId, &pzLast) != 0) {
        ax_Warn(acName, 7, "st_GetLastExistingEdge");
        // Without an edge to follow, the dump is still written and the bound keeps its value.
        pzLast = nullptr;
    }
    if (ax_WriteBodyToQox(pzBody, acFile) != 0)
        ax_Warn(acName, 8, acFile);
    int32_t iId = 0;
    if (pzLast != nullptr && ax_getidx(pzLast, &iId) == 0)
        *piMaxEdgeId = iId;
}

// The open-loop repair over every uv-curve of a face.
int RepairOpenLoopsOfFace(AX_ELEMENT* pzFace)
{
    st_OwnedAxArray<AX_ELEMENT*> zLoop;
    int nLoop = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
        return ax_Fail("st_RepairOpenLoopsOfFace", 11, "ax_GetAllElement");
    for (int i = 0; i < nLoop; ++i) {
        // Fetched loop by loop, so the repairs in one loop are finished before the uv-curves of
        // the next are read.
        st_OwnedAxArray<AX_ELEMENT*> zUvc;
        int nUvc = 0;
        if (ax_GetAllElement(zLoop[i], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            return ax_Fail("st_RepairOpenLoopsOfFace", 12, "ax_GetAllElement");
        for (int j = 0; j < nUvc; ++j) {
            const int iRc = st_RepairTopologicallyOpenLoopAtHeadOfUvc(zUvc[j]);
            // The first failure ends the face with the code of the repair itself; curves already
            // repaired stay repaired.
            if (iRc != 0)
                return ax_Fail("st_RepairOpenLoopsOfFace", iRc, "st_RepairTopologicallyOpenLoopAtHeadOfUvc");
        }
    }
    return 0;
}

// Removes a fillet face with its related faces, leaving work-edge marks.
int st_RemoveRelatedFace(AX_ELEMENT* pzFilletFace)
{
    // The argument is the fillet-face attribute, not the face. The query yields the face as its
    // first output, and the nulls decline the other outputs.
    static const char* const acName = "st_RemoveRelatedFace";
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    if (ax_GetDebugLevel() > 1) {
        int32_t iId = 0;
        ax_getidx(pzFace, &iId);
        char acText[64];
        std::snprintf(acText, sizeof acText, "    Removing face  (%" PRId32 ")", iId);
        ax_ShowMessageString(0, 1, acText);
    }
    if (sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFace) != 0)
        return ax_Fail(acName, 12, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr");
    return 0;
}

// The removal work, steps from the surrounding faces to the trimming.
int RunRemovalWork(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                   int iStart, int iEnd, const double adTol[3], double dTol5, int32_t* piMaxEdgeId,
                   int32_t iMaxFaceId, const std::vector<AX_ELEMENT*>& vpzIsolated, bool bClosed,
                   vuq::KacElementModifyCallBack* pzCallback, const SpModifiedFaceSet& setModified,
                   std::unique_ptr<AutoRestoreSheetHoleAttr>* ppzSheetHole)
{
    static const char* const acName = "st_RemoveFilletFaceInOneWorkBody";
    AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
    const bool bDump = ax_GetDebugLevel() > 3;
    // The edge bound travels by pointer because a dump may move it; later steps must read
    // *piMaxEdgeId afresh and not a copy taken earlier. The face bound is passed by value and
    // stays fixed.
    auto Dump = [&](const char* acFile) {
        if (bDump)
            WriteDump(pzBody, acFile, piMaxEdgeId);
    };
    // Before the first dump the faces are coloured and the check results
    // written; the caller's guard puts switch 149 back.
    auto FirstDump = [&]() {
        if (!bDump)
            return;
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
        if (sp_ChangeColorInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)) != 0)
            ax_Warn(acName, 9, "sp_ChangeColorInBody");
        Dump("rmf_mid1.qox");
    };

    // Collected while the fillets still exist, because the trimming at the very end needs to know
    // what surrounded them. If the collection fails, the run goes on with an empty set.
    std::set<int32_t> setSurrounding;
    if (sp_CollectFacesSurroundingFilletOrChamfer(pzBody, 503, &setSurrounding) != 0) {
        setSurrounding.clear();
        ax_Warn(acName, 10, "sp_CollectFacesSurroundingFilletOrChamfer");
    }

    // The removal through intersection curves needs the curves: a body
    // whose curves were not made first (the short entries) has none, and
    // that removal would succeed having removed nothing.
    bool bHasIntCrv = false;
    {
        int nIntCrv = 0;
        mox::KxmAttribute** apzIntCrv = nullptr;
        if (sp_GetAllFilletIntCrvInBody(pzBodyElm, &nIntCrv, &apzIntCrv) == 0)
            bHasIntCrv = nIntCrv > 0;
        else
            ax_Warn(acName, 17, "sp_GetAllFilletIntCrvInBody");
        // The list is released whether or not the query succeeded. ax_free takes a void**, hence
        // the copy; apzIntCrv must not be used after this.
        void* pv = apzIntCrv;
        ax_free(&pv);
    }
    // Becomes true only when the curve removal succeeds. With the method switched off, no curves
    // in the body or a failed attempt, the face-by-face branch below does the work.
    bool bByIntCrv = false;
    if (sp_GetFilletIntCrvMethodSwitch() != 0 && bHasIntCrv) {
        ax_ShowProgress(ProgressAt(0.1, iStart, iEnd));
        FirstDump();
        if (sp_RemoveFilletFaceByFilletIntCrvInBody(pzBody, dTol, dMaxRadius, dAngleTol) == 0)
            bByIntCrv = true;
        else
            ax_Warn(acName, 11, "sp_RemoveFilletFaceByFilletIntCrvInBody");
    }

    if (!bByIntCrv) {
        int nFace = 0, nCorner = 0;
        st_OwnedAxArray<AX_ELEMENT*> zFace, zCorner;
        st_OwnedAxArray<int> zFilletId;
        if (sp_PrepareFilletInfo4Removal(reinterpret_cast<AX_ELEMENT*>(pzBody), -1, nullptr, dTol, dMaxRadius,
                                         dAngleTol, iPrepareMode, &nFace, zFace.Out(), zFilletId.Out(), &nCorner,
                                         zCorner.Out(), nullptr) != 0)
            return ax_Fail(acName, 11, "sp_PrepareFilletInfo4Removal");
        // Counts and arrays are checked together, so that a positive count with a null array is
        // refused before the loops index it. Null entries inside the array are allowed and skipped
        // later.
        if (nFace < 0 || nCorner < 0 || (nFace > 0 && (zFace.Get() == nullptr || zFilletId.Get() == nullptr)) ||
            (nCorner > 0 && zCorner.Get() == nullptr))
            return ax_Fail(acName, 11, "sp_PrepareFilletInfo4Removal");
        FirstDump();
        ax_ShowProgress(ProgressAt(0.1, iStart, iEnd));

        int nFailedToIntersect = 0;
        for (int j = 0; j < nFace; ++j) {
            // An answer of 99 ends the whole run here; the faces before j have already been
            // processed.
            if (ax_UpdateProgressOfList(j, nFace, 0, 60) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            if (zFace[j] == nullptr)
                continue;
            if (ax_GetDebugLevel() > 1) {
                char acText[80];
                std::snprintf(acText, sizeof acText, "Processing fillet face. STEP1  (%d/%d)", j, nFace);
                ax_ShowMessageString(0, 1, acText);
            }
            const int iRc = sp_ProcessFilletFace(adTol, dTol, dAngleTol, zFace[j], zFilletId[j]);
            // Negative means the face failed to intersect: it is dropped from the list and counted
            // for the recovery. Zero means done, so it is dropped too. A positive code leaves the
            // face in the list for the removal loop below. Answers of 0, -1 and 5 for three faces
            // leave only the third in the list and a failure count of 1.
            if (iRc < 0) {
                zFace[j] = nullptr;
                ++nFailedToIntersect;
            } else if (iRc == 0) {
                zFace[j] = nullptr;
            } else {
                ax_Warn(acName, iRc, "sp_ProcessFilletFace");
            }
        }
        // Starts only after every listed face has had its turn in the loop above. What is still
        // non-null gave a positive code and is now removed with its related faces.
        for (int k = 0; k < nFace; ++k) {
            if (zFace[k] != nullptr && st_RemoveRelatedFace(zFace[k]) != 0)
                ax_Warn(acName, 12, "st_RemoveRelatedFace");
        }
        // Runs once for the whole body, however many faces failed, and builds its own face list
        // from the body. Unlike a single face or corner that goes wrong, a failed recovery ends
        // the run.
        if (nFailedToIntersect > 0 &&
            st_RecoverFilletFacesFailedToIntersect(adTol, dTol5, pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode) !=
                0)
            return ax_Fail(acName, 23, "st_RecoverFilletFacesFailedToIntersect");
        // Corners come after all the faces, the recovered ones included. A corner that fails is
        // logged and the next one is still tried.
        for (int c = 0; c < nCorner; ++c) {
            if (ax_GetDebugLevel() > 1) {
                char acText[80];
                std::snprintf(acText, sizeof acText, "Processing fillet corner.  (%d/%d)", c, nCorner);
                ax_ShowMessageString(0, 1, acText);
            }
            if (sp_ProcessFilletCorner(zCorner[c]) != 0)
                ax_Warn(acName, 13, "sp_ProcessFilletCorner");
        }
    }

    ax_ShowProgress(ProgressAt(0.3, iStart, iEnd));
    // Both removal branches meet here. The merge goes before the sliver removal, so slivers are
    // looked for among the mid-faces that the merge has left.
    if (sp_MergeFacesAtEdgesOfNewMidFace(adTol, reinterpret_cast<AX_ELEMENT*>(pzBody)) != 0)
        ax_Warn(acName, 14, "sp_MergeFacesAtEdgesOfNewMidFace");
    double dTol6 = 0.0;
    // The sliver removal has no limit to work with if this tolerance can't be read, so that ends
    // the run, while a failure of the removal itself is only logged.
    if (ax_GetTolByIndex(6, &dTol6) != 0)
        return ax_Fail(acName, 30, "ax_GetTolByIndex");
    if (sp_RemoveSliverNewMidFace(adTol, dTol6, pzBody) != 0)
        ax_Warn(acName, 15, "sp_RemoveSliverNewMidFace");

    const int iCheckMask = sp_GetFilletRemovalCheckMask();
    // Only a zero mask brings the edges and vertices into line here, and then either failure is
    // fatal. The same mask goes to the filling below and decides how strictly its answer is taken.
    if (iCheckMask == 0) {
        if (ax_RecalcGapTerminalInBody(pzBodyElm) != 0)
            return ax_Fail(acName, 31, "ax_RecalcGapTerminalInBody");
        if (ax_FitEdgeToVtxInBody(pzBodyElm) != 0)
            return ax_Fail(acName, 32, "ax_FitEdgeToVtxInBody");
    }
    Dump("rmf_mid2.qox");
    // A zero setting skips the cleaning. The stored angle is in radians and is handed over in
    // degrees: 0.5236 becomes about 30.
    if (sp_GetCleanFilletMidFace() != 0 &&
        sp_CleanFilletMidFaceAllInBody(pzBody, dTol, sp_GetFilletMidFaceCleanAngle() * 180.0 / 3.141592653589793) !=
            0)
        return ax_Fail(acName, 33, "sp_CleanFilletMidFaceAllInBody");

    ax_ShowProgress(ProgressAt(0.4, iStart, iEnd));
    Dump("rmf_mid3.qox");
    const int iFill = sp_FillFilletWorkEdgesInBody3(pzBody, dTol, iCheckMask, 0, bClosed ? 1 : 0, bClosed ? 1 : 0);
    // A negative answer is fatal only with a positive mask: -2 with mask 0 is logged and the run
    // goes on, while with mask 1 it returns -1. A positive answer is fatal whatever the mask.
    if (iFill < 0) {
        ax_Warn(acName, iFill, "sp_FillFilletWorkEdgesInBody3");
        if (iCheckMask > 0)
            return -1;
    } else if (iFill > 0) {
        return ax_Fail(acName, 45, "sp_FillFilletWorkEdgesInBody3");
    }

    // Comes after the filling and before the final cleaning, which takes the set of modified faces
    // as its input. The sheet-hole guard made next is stored through the caller's pointer, so it
    // lives on after this function returns.
    pzCallback->Clear();
    *ppzSheetHole = std::make_unique<AutoRestoreSheetHoleAttr>(pzBody);

    ax_ShowProgress(ProgressAt(0.9, iStart, iEnd));
    // The isolated edges were listed before the work began, so edges left isolated by the removal
    // itself are not among them.
    if (ax_CleanTemporaryCurves(pzBodyElm, static_cast<int>(vpzIsolated.size()), vpzIsolated.data(),
                                *piMaxEdgeId) != 0)
        return ax_Fail(acName, 55, "ax_CleanTemporaryCurves");
    if (ax_AdjustSeamOfRevSrfInBody(pzBodyElm) != 0)
        return ax_Fail(acName, 65, "ax_AdjustSeamOfRevSrfInBody");
    if (ax_DoForAllByTableCheck(pzBodyElm, AX_LIST_BODY_FACE, RepairOpenLoopsOfFace, 0) != 0)
        return ax_Fail(acName, 60, "ax_DoForAllByTableCheck");

    // Gets both id bounds and the modified faces. A failure here is logged and the steps below
    // still run.
    if (st_CleanModifiedShapeFinal(pzBody, dTol, dAngleTol, *piMaxEdgeId, iMaxFaceId, setModified) != 0)
        ax_Warn(acName, 16, "st_CleanModifiedShapeFinal");
    if (bDump) {
        // The guard ends with this block, so the changed switch covers the dump alone and not the
        // simplification that follows.
        vuq::KevAutoRestoreSwitch zUvWrite(AX_SW_UV_WRITE_SWITCH);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 2);
        Dump("rmf_mid4.qox");
    }

    if (sp_SimplifyEdgesOnSameFacesInBody(pzBodyElm, dTol, -1.0, *piMaxEdgeId) != 0)
        return ax_Fail(acName, 75, "sp_SimplifyEdgesOnSameFacesInBody");
    // Last, because it works on the faces left by the filling and the edge simplification. The set
    // dates from before the removal and may name faces that have since gone.
    if (sp_TrimFacesSurroundingFilletOrChamferInBody(pzBody, setSurrounding) != 0)
        return ax_Fail(acName, 80, "sp_TrimFacesSurroundingFilletOrChamferInBody");
    return 0;
}

} // namespace

void st_SetRemoveFilletWorkHookForTest(st_RemoveFilletWorkHook pfHook, void* pvData)
{
    // A null hook brings the real work back. The setting holds for later calls until this is
    // called again.
    g_pfWorkHook = pfHook;
    g_pvWorkHookData = pvData;
}

// Returns 0 on success and otherwise the code of the step that failed. The guards are locals of
// the lambda, so each early return unwinds them; changes already made to the body are not rolled
// back.
int st_RemoveFilletFaceInOneWorkBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                     int iPrepareMode, int iProgressStart, int iProgressEnd)
{
    static const char* const acName = "st_RemoveFilletFaceInOneWorkBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // Guards in the order they must unwind: the loops go while the
        // tolerances of the run still hold, the sheet holes come back after
        // them and the callbacks go last.
        SpModifiedFaceSet setModified;
        // Declared after setModified, so it is destroyed first: the callback is given the address
        // of the set and must not outlive it.
        vuq::KacElementModifyCallBack zCallback;
        // Stays empty until the work has filled the edges; a run that ends earlier has no sheet
        // holes to bring back.
        std::unique_ptr<AutoRestoreSheetHoleAttr> pzSheetHole;
        // Must exist before tolerance 3 is changed below, so that the value it puts back is the
        // old one.
        vuq::KevAutoRestoreTolerance zTolerance(true);
        vuq::KevAutoRestoreSwitch zCheckResult(AX_SW_WRITE_CHECK_RESULT);
        _AX_MODEL* const pzModel = ax_GetModel();
        double dTol3 = 0.0;
        // The tolerance is only ever raised. With a minimum of 0.01, a value of 0.001 becomes 0.01
        // and 0.05 stays. If there is no model or the read fails, nothing is changed and the run
        // goes on.
        if (pzModel != nullptr && ax_GetModelTolerance(pzModel, 3, &dTol3) == 0 &&
            dTol3 < sp_GetFilletRemovalMinTol3())
            ax_SetModelTolerance(pzModel, 3, sp_GetFilletRemovalMinTol3());
        st_WorkingLengthScope zWorkingLength(dTol);
        st_TemporaryLoopSweep zLoops(pzBody);

        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double dTol5 = 0.0;
        if (ax_GetTolByIndex(5, &dTol5) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        if (ck_CheckEdgeFreeInBody(pzBodyElm) != 0)
            return ax_Fail(acName, 4, "ck_CheckEdgeFreeInBody");
        // The pointers are copied out because the fetched array ends with the block below, while
        // the list is needed near the end of the work.
        std::vector<AX_ELEMENT*> vpzIsolated;
        {
            st_OwnedAxArray<AX_ELEMENT*> zIsolated;
            int nIsolated = 0;
            if (ax_CollectIsolateEdgeInBody(pzBodyElm, &nIsolated, zIsolated.Out()) != 0)
                return ax_Fail(acName, 5, "ax_CollectIsolateEdgeInBody");
            for (int i = 0; i < nIsolated; ++i)
                vpzIsolated.push_back(zIsolated[i]);
        }
        // Read before anything changes. With a bound of 120, edge 121 counts as made by the run.
        int32_t iMaxEdgeId = 0, iMaxFaceId = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdgeId) != 0)
            return ax_Fail(acName, 6, "ax_GetBodyMaxElementIndex");
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFaceId) != 0)
            return ax_Fail(acName, 7, "ax_GetBodyMaxElementIndex");
        bool bClosed = false;
        {
            st_OwnedAxArray<AX_ELEMENT*> zFree;
            // Starts at -1 so that only a successful call that really reports 0 free edges makes
            // the body closed. A failed call is not an error here: the body is then treated as
            // open.
            int nFree = -1;
            bClosed = ax_CollectFreeEdgeInBody(pzBodyElm, &nFree, zFree.Out()) == 0 && nFree == 0;
        }
        // Registered after the checks and readings above, right before the work, so that the set
        // gathers only the faces modified from here on.
        zCallback.Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &setModified);
        ax_ShowProgress(ProgressAt(0.0, iProgressStart, iProgressEnd));

        int iRc = 0;
        // The hook replaces the whole of the work but not its surroundings: guards, checks and
        // recorded ids are the same, and its return code is treated like that of the real work.
        if (g_pfWorkHook != nullptr)
            iRc = g_pfWorkHook(pzBody, g_pvWorkHookData);
        else
            iRc = RunRemovalWork(pzBody, dTol, dMaxRadius, dAngleTol, iPrepareMode, iProgressStart, iProgressEnd,
                                 adTol, dTol5, &iMaxEdgeId, iMaxFaceId, vpzIsolated, bClosed, &zCallback,
                                 setModified, &pzSheetHole);
        // A failed run skips the closing progress value and the last dump.
        if (iRc != 0)
            return iRc;

        ax_ShowProgress(iProgressEnd);
        if (ax_GetDebugLevel() > 3) {
            vuq::KevAutoRestoreSwitch zUvWrite(AX_SW_UV_WRITE_SWITCH);
            ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 2);
            WriteDump(pzBody, "rmf_mid5.qox", &iMaxEdgeId);
        }
        return 0;
    });
}

// Second attempt for a body where some faces failed to intersect. It does not retry those faces as
// they are: fillet faces are divided and broken into simpler pieces first, then all fillet faces
// are listed anew and processed.
int st_RecoverFilletFacesFailedToIntersect(const double adTol[3], double dTol5, _AX_BODY* pzBody, double dTol,
                                           double dMaxRadius, double dAngleTol, int iPrepareMode)
{
    static const char* const acName = "st_RecoverFilletFacesFailedToIntersect";
    (void)iPrepareMode;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Taken before the division, so that the check after it can tell the new faces by their
        // larger ids.
        int32_t iMaxFaceId = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFaceId) != 0)
            return ax_Fail(acName, 1, "ax_GetBodyMaxElementIndex");
        if (sp_CheckFilletInBody(pzBody, dAngleTol) != 0)
            return ax_Fail(acName, 11, "sp_CheckFilletInBody");
        // Divides at 0.6 of the usual large angle, so more faces are split than with the full
        // setting: 2.0 would give 1.2.
        int iRc = sp_DivideFilletFaceWithLargeAngle(reinterpret_cast<AX_ELEMENT*>(pzBody), nullptr, nullptr, dTol,
                                                    dMaxRadius, dAngleTol,
                                                    0.6 * sp_GetFilletLargeAngle(), 1);
        // A 99 is passed through unchanged, so the caller can tell it from an ordinary failure of
        // this step, which becomes 12.
        if (iRc != 0)
            return ax_Fail(acName, iRc == 99 ? 99 : 12, "sp_DivideFilletFaceWithLargeAngle");
        if (st_CheckDividedFilletFace(pzBody, dTol, dMaxRadius, dAngleTol, iMaxFaceId) != 0)
            return ax_Fail(acName, 13, "st_CheckDividedFilletFace");
        iRc = sp_BreakFilletFacesWithMultiG1PartInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), nullptr, nullptr, dTol,
                                                       dMaxRadius, dAngleTol);
        if (iRc != 0)
            return ax_Fail(acName, iRc == 99 ? 99 : 14, "sp_BreakFilletFacesWithMultiG1PartInBody");
        // Checked a second time because the division and the breaking have changed the fillet
        // faces since the first check, and the ordering below works on the result.
        if (sp_CheckFilletInBody(pzBody, dAngleTol) != 0)
            return ax_Fail(acName, 11, "sp_CheckFilletInBody");
        st_OwnedAxArray<AX_ELEMENT*> zFace;
        int nFace = 0;
        if (sp_GetFilletFaceInArrangedOrder(adTol, dTol, dAngleTol, reinterpret_cast<AX_ELEMENT*>(pzBody), -1, nullptr,
                                            &nFace, zFace.Out(), nullptr, nullptr) != 0 ||
            nFace < 0 ||
            (nFace > 0 && zFace.Get() == nullptr))
            return ax_Fail(acName, 21, "sp_GetFilletFaceInArrangedOrder");
        std::vector<AX_ELEMENT*> vpzLeft;
        for (int i = 0; i < nFace; ++i) {
            // Differs from the first pass: tolerance 5 takes the place of dTol, the fillet id is
            // 0, and any nonzero answer, negative or positive, puts the face among the leftovers.
            // There is no third attempt.
            const int iProcessed = sp_ProcessFilletFace(adTol, dTol5, dAngleTol, zFace[i], 0);
            if (iProcessed == 0)
                continue;
            ax_Warn(acName, iProcessed, "sp_ProcessFilletFace");
            vpzLeft.push_back(zFace[i]);
        }
        // Removal waits until all faces have been processed. One that can't be removed is logged,
        // and the recovery still answers 0.
        for (AX_ELEMENT* pzLeft : vpzLeft) {
            if (st_RemoveRelatedFace(pzLeft) != 0)
                ax_Warn(acName, 22, "st_RemoveRelatedFace");
        }
        return 0;
    });
}

// Works in two passes: first the ids of all new mid-faces are gathered, then each face is looked
// up and offered for removal. A failure in the first pass returns before any face has been
// touched.
int sp_RemoveSliverNewMidFace(const double adTol[3], double dTol6, _AX_BODY* pzBody)
{
    static const char* const acName = "sp_RemoveSliverNewMidFace";
    (void)adTol;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dTol0 = 0.0, dTol3 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(3, &dTol3) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        st_OwnedAxArray<AX_ELEMENT*> zAttr;
        int nAttr = 0;
        if (sp_GetAllFilletNewMidFaceInBody(pzBody, &nAttr, zAttr.Out()) != 0 || nAttr < 0 ||
            (nAttr > 0 && zAttr.Get() == nullptr))
            return ax_Fail(acName, 11, "sp_GetAllFilletNewMidFaceInBody");
        std::vector<int32_t> viId;
        for (int i = 0; i < nAttr; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletNewMidFace(zAttr[i], &pzFace) != 0)
                return ax_Fail(acName, 14, "sp_GetInfoFilletNewMidFace");
            // An attribute without a face is passed over and is not an error.
            if (pzFace == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                return ax_Fail(acName, 15, "ax_getidx");
            viId.push_back(iId);
        }
        // Removing one sliver may take another face with it: each is found
        // again by its id.
        for (int32_t iId : viId) {
            AX_ELEMENT* pzFace = nullptr;
            // A failed lookup is the expected sign that the face went with an earlier one, so it
            // is skipped without a warning.
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int bRemoved = 0;
            // A face that fails here is logged and the rest are still tried; the function then
            // answers 0.
            if (ax_RemoveSliverFace(dTol6, pzFace, &bRemoved) != 0)
                ax_Warn(acName, 16, "ax_RemoveSliverFace");
        }
        return 0;
    });
}
