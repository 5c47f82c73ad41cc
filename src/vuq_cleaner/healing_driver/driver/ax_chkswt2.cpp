/*
 * Runs the healing step tables over the whole current model or one body, with the preparation
 * before them and the saving and stamping after them. A model run first refuses non-finite
 * geometry, prepares the model and drops its check-error attributes, then heals body by body or
 * all at once, depending on the part-wise switch. Both ways meet in the same tuning routine, which
 * sets up scoped guards from the switches and runs the heal table before the form table. Settings
 * changed for a run live in those guards, so an early return puts them back. Part-wise runs leave
 * option assignment, stamping and saving until the bodyform table has settled which bodies exist.
 */
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"

#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_PrepareInfoToWriteModificationLog.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_WriteModificationLog.h"
#include "vuq_cleaner/healing_driver/driver/ax_CheckFormSwitch.h"
#include "vuq_cleaner/healing_driver/driver/st_HealRunGuards.h"
#include "vuq_cleaner/healing_driver/check_repair/st_StitchFreeEdges.h"
#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_PreprocessModelForHealing.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_TriangulateMeshInBody.h"
#include "vuq_cleaner/preprocessing/ax_VuqHealingPreProcess.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_element/conversion/ax_ModifyFlagsForCompatibilityWithoutReadingQOX.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutLibInfo.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/uv/uvMkPCr2.h"

#include <optional>
#include <vector>

namespace {

const char* const CHKSWT2 = "ax_chkswt2";
const char* const TUNE_ONE_BODY3 = "ax_TuneOneBody3";
const char* const TUNE_OWNER = "st_TuneOwner";

// Catalogue messages of the run.
enum : int { AX_MSG_HEALING_MODEL = 2, AX_MSG_HEALING_ONE_BODY = 4 };
// The destination system whose polygon meshes are triangulated.
enum : int32_t { AX_CAD_ID_TRIANGLE_MESH = 159 };
// The attribute type of check errors.
enum : int { AX_ATTR_TYPE_CHECK_ERROR = 99 };

// The cast is unchecked, so the caller must already know that the element is a body.
_AX_BODY* st_Body(AX_ELEMENT* p)
{
    return static_cast<_AX_BODY*>(p);
}

// A walk that stops at the first body it refuses.
enum : int { AX_WALK_STOP_AT_FAILURE = 1 };

// Has the callback signature of the loaded-body walk, so one check serves both a single body and a
// whole model.
int st_RefuseNonFiniteBody(AX_ELEMENT* pzBody)
{
    return ax_RefuseNonFiniteBody(TUNE_OWNER, pzBody, AX_TUNE_RC_NON_FINITE_GEOMETRY);
}

// The owner's geometry is refused before anything changes: the steps
// below were not made for NaN or infinite values and would turn them into
// new faces and broken shells.
int st_RefuseNonFiniteOwner(const HealStepTarget& zTarget)
{
    // Any kind other than the model is taken as a body. The model walk covers loaded bodies; in a
    // part-wise run, a body loaded later meets this check when ax_TuneOneBody3 hands it to
    // st_TuneOwner.
    if (zTarget.iKind != AX_HEAL_TARGET_MODEL)
        return st_RefuseNonFiniteBody(zTarget.pzElement);
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RefuseNonFiniteBody, AX_WALK_STOP_AT_FAILURE);
}

// The body operation on the target's body, or on every loaded body of the
// model; a failure is logged and the run goes on.
void st_ForOwner(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody, const char* acCallee)
{
    if (const int iRc = st_ForTarget(zTarget, pfBody))
        ax_ErrorClear(TUNE_OWNER, iRc, acCallee, __FILE__, __LINE__);
}

// One table under its calling-process phase; -99 comes back, any other
// failure is logged.
int st_RunTable(_AX_MODEL* pzModel, const HealStepTarget& zTarget, AxHealTable eTable, int nEntry, int iFrom,
                int iTo)
{
    // The guard lives until this function returns, so the flag holds while the table runs and is
    // back before the next table sets its own. The heal table runs at 2, the other tables at 4.
    vuq::StCallingProcessPhase zPhase(pzModel,
                                      eTable == AX_HEAL_TABLE_HEAL ? AX_CALLING_PROCESS_HEAL : AX_CALLING_PROCESS_FORM);
    return st_CallTopFunctionsLogged(TUNE_OWNER, zTarget, nEntry, eTable, iFrom, iTo, nullptr, nullptr);
}

// Does the work of st_TuneOwner. Steps run through st_ForOwner log their failures and go on; a
// refused owner, a failed stitch and a cancelled table end the run early.
int st_TuneOwnerBody(HealStepTarget zTarget, int precomputeUv, int wholeOwner, int assignOptions)
{
    _AX_MODEL* pzModel = ax_GetModel();
    const bool bModel = zTarget.iKind == AX_HEAL_TARGET_MODEL;
    if (const int iRc = st_RefuseNonFiniteOwner(zTarget))
        return iRc;
    // Declared ahead of the stitching so that the limits cover it too, and are undone when a
    // stitch-only run returns early.
    vuq::StFitSurfLimits zLimits;

    // The lambdas here and below adapt operations that take an _AX_BODY* to the AX_ELEMENT*
    // signature st_ForOwner needs.
    st_ForOwner(
        zTarget, [](AX_ELEMENT* p) { return ax_CopyTolFromModelToBody(st_Body(p)); }, "ax_CopyTolFromModelToBody");
    if (st_Sw(AX_SW_HEAL_WITHOUT_READING_QOX) == 1)
        st_ForOwner(
            zTarget, [](AX_ELEMENT* p) { return ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(st_Body(p)); },
            "ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody");
    // A non-zero precomputeUv takes precedence over the switches. Without it, the pre-process runs
    // with all its options at 0, and just when the casual switch is 2 or 3 and the recalculation
    // switch is 1.
    if (precomputeUv != 0) {
        ax_ReportStatus("Calling pre-process and calculating all UV curve!!");
        st_ForOwner(
            zTarget, [](AX_ELEMENT* p) { return ax_VuqCheckingPreProcessInBody(st_Body(p), 1, 0, 1, 0); },
            "ax_VuqCheckingPreProcessInBody");
    } else if ((st_Sw(AX_SW_HEAL_CASUAL) == 2 || st_Sw(AX_SW_HEAL_CASUAL) == 3) && st_Sw(AX_SW_RECALC_UVC) == 1) {
        st_ForOwner(
            zTarget, [](AX_ELEMENT* p) { return ax_VuqCheckingPreProcessInBody(st_Body(p), 0, 0, 0, 0); },
            "ax_VuqCheckingPreProcessInBody");
    }

    // Values outside 2 to 4 do no stitching at this point. With 2 or 4 the function returns 0
    // here, so no table runs, no modification log is written and assignOptions has no effect.
    const int iStitch = st_Sw(AX_SW_STITCH_FREE_EDGE);
    if (iStitch >= 2 && iStitch <= 4) {
        ax_ReportStatus("Stitching free edges before healing!!");
        if (const int iRc = st_StitchFreeEdges(zTarget))
            return iRc;
        // 2 and 4 stitch only.
        if (iStitch != 3)
            return 0;
    }

    ax_ShowMessageById(0, 1, st_Sw(AX_SW_PART_WISE_CNV) != 0 ? AX_MSG_HEALING_ONE_BODY : AX_MSG_HEALING_MODEL, 0,
                       nullptr);

    // An optional lets a guard be set up inside a branch yet last to the end of the function. A
    // plain local in the branch would restore the routine at its closing brace, before the tables
    // run.
    std::optional<vuq::StUvCalcRoutine> ozUvCalc;
    // The non-rational routine wins when both conditions hold. The other one tests a single bit: a
    // switch value of 33 (0x21) contains 0x20 and selects it, while 31 (0x1F) does not.
    if (st_Sw(AX_SW_MAKE_UV_NON_RATIONAL) == 1 || st_Sw(AX_SW_LMT_UVC_ORD) != 0)
        ozUvCalc.emplace(pzModel, uvMkPCr2NoRat);
    else if ((st_Sw(AX_SW_RESET_BAD_UVC) & 0x20) != 0)
        ozUvCalc.emplace(pzModel, uvMkPCr2KntTest);

    int32_t iDstCad = 0;
    // When the destination system cannot be read, the failure is logged and triangulation is
    // skipped.
    if (const int iRc = ax_GetModelDstCadId(pzModel, &iDstCad))
        ax_ErrorClear(TUNE_OWNER, iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
    else if (iDstCad == AX_CAD_ID_TRIANGLE_MESH)
        st_ForOwner(
            zTarget, [](AX_ELEMENT* p) { return ax_TriangulateMeshInBody(st_Body(p)); }, "ax_TriangulateMeshInBody");

    if (const int iRc = ck_InitCheckEnvironment(0))
        ax_ErrorClear(TUNE_OWNER, iRc, "ck_InitCheckEnvironment", __FILE__, __LINE__);
    st_ForOwner(
        zTarget, [](AX_ELEMENT* p) { return ax_ResetModifyNumInBody(p, 0); }, "ax_ResetModifyNumInBody");

    std::optional<vuq::StUvParamMethod> ozUvMethod;
    std::optional<vuq::StCasualFlag> ozCasual;
    std::optional<vuq::StModelFlag> ozKeepFullBnd;
    // The switch value itself becomes the method, so 1 sets method 1; 0 sets up no guard and
    // leaves the current method in force.
    if (const int iMethod = st_Sw(AX_SW_SET_UV_PARAMETERIZATION_METHOD))
        ozUvMethod.emplace(iMethod);
    // Set up on every run that gets this far, unlike the optional guards; it receives just the
    // model and decides itself what the flag becomes.
    const vuq::StSuppressUvcFitting zSuppress(pzModel);
    if (st_Sw(AX_SW_HEAL_CASUAL) == 1)
        ozCasual.emplace(1);
    // Needs bit 0 of the first switch and at least 2 in the second: values 3 and 2 set the flag,
    // values 2 and 2 do not.
    if ((st_Sw(AX_SW_FIT_SRF_TO_BND_EDGE) & 1) != 0 && st_Sw(AX_SW_HEAL_EDGE_ON_FACE) >= 2)
        ozKeepFullBnd.emplace(pzModel,
                              static_cast<vuq::StModelFlag::Getter>(ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge),
                              ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge, 1);

    // Read once, so that preparing and writing the log stay paired even if a step changes the
    // model's flag in between.
    const bool bLog = ax_GetFlagWriteModificationLog(pzModel) != 0;
    if (bLog) {
        const int iRc = bModel ? ax_PrepareInfoToWriteModificationLog()
                               : ax_PrepareInfoToWriteModificationLogInBody(zTarget.pzElement);
        if (iRc != 0)
            ax_ErrorClear(TUNE_OWNER, iRc, "ax_PrepareInfoToWriteModificationLog", __FILE__, __LINE__);
    }

    // The last two arguments of each table call are its progress range. One body gets 0 to 95 for
    // heal and 95 to 100 for form; a whole owner ends form at 98, leaving 98 to 99 for bodyform
    // and 99 to 100 for modelform.
    const int iFormTo = wholeOwner != 0 ? 98 : 100;
    // Evaluation order matters: heal runs first, and its cancellation short-circuits the form
    // table. Returning here also skips the modification log, the healing options and the stamp,
    // while the guards still restore their settings.
    if (st_RunTable(pzModel, zTarget, AX_HEAL_TABLE_HEAL, AX_HEAL_NUM_HEAL, 0, 95) == AX_RC_CANCELLED ||
        st_RunTable(pzModel, zTarget, AX_HEAL_TABLE_FORM, AX_HEAL_NUM_FORM, 95, iFormTo) == AX_RC_CANCELLED)
        return AX_RC_CANCELLED;
    if (wholeOwner != 0 &&
        (st_RunTable(pzModel, zTarget, AX_HEAL_TABLE_BODYFORM, AX_HEAL_NUM_BODYFORM, 98, 99) == AX_RC_CANCELLED ||
         st_RunTable(pzModel, zTarget, AX_HEAL_TABLE_MODELFORM, AX_HEAL_NUM_MODELFORM, 99, 100) ==
             AX_RC_CANCELLED))
        return AX_RC_CANCELLED;

    if (bLog) {
        const int iRc = bModel ? ax_WriteModificationLog() : ax_WriteModificationLogInBody(zTarget.pzElement);
        if (iRc != 0)
            ax_ErrorClear(TUNE_OWNER, iRc, "ax_WriteModificationLog", __FILE__, __LINE__);
    }
    // Part-wise healing passes 0 here and does both itself after the bodyform table, on the bodies
    // that came out of it.
    if (assignOptions != 0) {
        st_ForOwner(
            zTarget, [](AX_ELEMENT* p) { return ax_AssignHealingOptionInBody(st_Body(p)); },
            "ax_AssignHealingOptionInBody");
        st_StampModelExecution();
    }
    // Also the answer when a table failed without being cancelled, since st_RunTable has logged
    // that failure.
    return 0;
}

// The array of ax_GetModelAllBody or of the bodyform table, freed on every
// way out.
class StBodyArray {
public:
    ~StBodyArray() { ax_free(reinterpret_cast<void**>(&m_apzBody)); }
    // Gives the callee the address to store its array in. An array already held is not freed
    // first, so use one object for one array.
    AX_ELEMENT*** Out() { return &m_apzBody; }
    AX_ELEMENT** Get() const { return m_apzBody; }
    void Free() { ax_free(reinterpret_cast<void**>(&m_apzBody)); }

private:
    AX_ELEMENT** m_apzBody = nullptr;
};

// Heals the bodies in turn, then runs the modelform table once over the model. The first body that
// fails ends the loop with the code of its stage, and later bodies stay untreated.
int st_HealPartWise(_AX_MODEL* pzModel, int precomputeUv)
{
    int nBody = 0;
    StBodyArray zBodies;
    if (const int iRc = ax_GetModelAllBody(pzModel, &nBody, zBodies.Out()))
        return st_StepFail(CHKSWT2, 11, iRc, "ax_GetModelAllBody");
    // Ids first: a bodyform step may delete or merge a body further on in
    // the array, which is then passed over.
    std::vector<int32_t> viId(static_cast<size_t>(nBody), -1);
    // All ids are read before any step runs, while the pointers in the array still refer to
    // existing bodies.
    for (int i = 0; i < nBody; ++i)
        if (const int iRc = ax_getidx(zBodies.Get()[i], &viId[static_cast<size_t>(i)]))
            return st_StepFail(CHKSWT2, 11, iRc, "ax_getidx");
    // Splits progress evenly over the bodies: with two, the second starts at 50. The guard removes
    // the split on return.
    vuq::StProgressShares zShares;
    ax_SetProgressDivision(nBody);
    for (int i = 0; i < nBody; ++i) {
        // The body is looked up again by id because its old pointer may be stale; null means that
        // an earlier step removed it. Its progress share is passed over, as the next body sets its
        // own step.
        AX_ELEMENT* pzBody = st_FindBodyOfId(viId[static_cast<size_t>(i)]);
        if (pzBody == nullptr)
            continue;
        ax_SetProgressStep(i);
        // Finish is 0 because the bodyform table may still split, merge or delete this body;
        // options and saving wait for the result.
        if (const int iRc = ax_TuneOneBody3(pzBody, precomputeUv, 0))
            return st_StepFail(CHKSWT2, 12, iRc, TUNE_ONE_BODY3);
        int nOut = 0;
        StBodyArray zOut;
        // May set pzBody to null, so the code below works from the returned list instead.
        if (const int iRc = ax_CheckBodyFormSwitch2(&pzBody, &nOut, zOut.Out()))
            return st_StepFail(CHKSWT2, 13, iRc, "ax_CheckBodyFormSwitch2");
        st_StampModelExecution();
        // The list can be empty, in which case nothing is assigned or saved. Bodies are saved at
        // switch value 1; other non-zero values heal part-wise without this save.
        for (int j = 0; j < nOut; ++j) {
            AX_ELEMENT* pzOut = zOut.Get()[j];
            if (const int iRc = ax_AssignHealingOptionInBody(st_Body(pzOut)))
                ax_ErrorClear(CHKSWT2, iRc, "ax_AssignHealingOptionInBody", __FILE__, __LINE__);
            // No save-suppression state is kept: part-wise 1 always saves.
            if (st_Sw(AX_SW_PART_WISE_CNV) == 1)
                if (const int iRc = st_SaveBodyToTemporaryFile(pzOut))
                    return st_StepFail(CHKSWT2, 14, iRc, "st_SaveBodyToTemporaryFile");
        }
    }
    zBodies.Free();
    // Called directly rather than through st_RunTable, so the calling-process flag is not moved to
    // the form phase and any failure, not just a cancellation, ends the run with 15.
    const int iRc = st_CallTopFunctions({AX_HEAL_TARGET_MODEL, pzModel}, AX_HEAL_NUM_MODELFORM,
                                        AX_HEAL_TABLE_MODELFORM, 0, 0, nullptr, nullptr);
    if (iRc != 0)
        return st_StepFail(CHKSWT2, 15, iRc, "st_CallTopFunctions");
    return 0;
}

} // namespace

int st_TuneOwner(HealStepTarget zTarget, int precomputeUv, int wholeOwner, int assignOptions)
{
    // An exception becomes AX_RC_INTERNAL here, after unwinding has run the destructors of the
    // guards inside the tuning routine.
    return KXU_GUARD_RC(TUNE_OWNER, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_TuneOwnerBody(zTarget, precomputeUv, wholeOwner, assignOptions); });
}

int ax_chkswt2(int precomputeUv)
{
    return KXU_GUARD_RC(CHKSWT2, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Declared first so that it is destroyed last and spans the whole run, including its early
        // returns.
        vuq::StMemoryInfoService zMemory;
        _AX_MODEL* pzModel = ax_GetModel();
        mox::KxmModelSession* pzSession = nullptr;
        // The session is not used further on; the call makes a model without one fail with 22
        // before anything else is done.
        if (const int iRc = q3_GetModel(pzModel, &pzSession))
            return st_StepFail(CHKSWT2, 22, iRc, "q3_GetModel");
        // The loaded bodies are refused before the model is prepared, so
        // that a refused run leaves it as it was.
        const bool bPartWise = st_Sw(AX_SW_PART_WISE_CNV) != 0;
        // The code follows the mode so that the caller sees the same number as when the tuning
        // itself refuses a body: 12 part-wise, 21 at once.
        if (const int iRc = st_RefuseNonFiniteOwner({AX_HEAL_TARGET_MODEL, pzModel}))
            return st_StepFail(CHKSWT2, bPartWise ? 12 : 21, iRc, TUNE_OWNER);
        if (const int iRc = ax_PreprocessModelForHealing())
            return st_StepFail(CHKSWT2, 1, iRc, "ax_PreprocessModelForHealing");
        if (const int iRc = ax_RemoveAttributeOwnerAll(pzModel, AX_ATTR_TYPE_CHECK_ERROR))
            return st_StepFail(CHKSWT2, 2, iRc, "ax_RemoveAttributeOwnerAll");
        // The part-wise codes 11 to 15 are already set and pass through unchanged, whereas a
        // failure of the single tuning call is reported as 21.
        if (bPartWise) {
            if (const int iRc = st_HealPartWise(pzModel, precomputeUv))
                return iRc;
        } else if (const int iRc = st_TuneOwner({AX_HEAL_TARGET_MODEL, pzModel}, precomputeUv, 1, 1)) {
            return st_StepFail(CHKSWT2, 21, iRc, TUNE_OWNER);
        }
        if (const int iRc = ax_AssignHealingOptionInModel())
            ax_ErrorClear(CHKSWT2, iRc, "ax_AssignHealingOptionInModel", __FILE__, __LINE__);
        return 0;
    });
}

int ax_chkswt()
{
    return ax_chkswt2(0);
}

int ax_TuneOneBody3(AX_ELEMENT* pzBody, int precomputeUv, int finish)
{
    return KXU_GUARD_RC(TUNE_ONE_BODY3, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Must come before ax_SetCurrentBody, so that it remembers the caller's body and not the
        // one being tuned.
        vuq::StKeepCurrentBody zCurrent;
        // Loading and saving report no progress.
        vuq::StProgressSilence zSilence;
        if (pzBody == nullptr)
            return ax_Fail(TUNE_ONE_BODY3, 11, "NULL pointer");
        if (const int iRc = ax_SetCurrentBody(st_Body(pzBody)))
            return st_StepFail(TUNE_ONE_BODY3, 11, iRc, "ax_SetCurrentBody");
        if (const int iRc = ax_LoadBodyData(st_Body(pzBody)))
            return st_StepFail(TUNE_ONE_BODY3, 11, iRc, "ax_LoadBodyData");
        zSilence.Speak();
        // With wholeOwner at 0 just the heal and form tables run; finish doubles as assignOptions.
        if (const int iRc = st_TuneOwner({AX_HEAL_TARGET_BODY, pzBody}, precomputeUv, 0, finish))
            return st_StepFail(TUNE_ONE_BODY3, 12, iRc, TUNE_OWNER);
        // Progress is silenced again for the save; the guard ends the silence on return, whether
        // or not a save follows.
        zSilence.Silence();
        if (finish != 0)
            if (const int iRc = st_SaveBodyToTemporaryFile(pzBody))
                return st_StepFail(TUNE_ONE_BODY3, 13, iRc, "st_SaveBodyToTemporaryFile");
        return 0;
    });
}

int ax_TuneOneBody(AX_ELEMENT* pzBody)
{
    return ax_TuneOneBody3(pzBody, 0, 1);
}

int ax_TuneOneBody2(AX_ELEMENT* pzBody, int precomputeUv)
{
    return ax_TuneOneBody3(pzBody, precomputeUv, 1);
}

int st_SaveBodyToTemporaryFile(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_SaveBodyToTemporaryFile";
    int iLoadF = 0;
    if (const int iRc = ax_GetBodyLoadF(st_Body(pzBody), &iLoadF))
        return st_StepFail(acName, 11, iRc, "ax_GetBodyLoadF");
    // Load flags such as 0 and 2 count as nothing to save and give 0, so callers need not test the
    // flag first.
    if (iLoadF != 1)
        return 0;
    if (const int iRc = ax_SaveBodyToTemporaryFile(st_Body(pzBody)))
        return st_StepFail(acName, 12, iRc, "ax_SaveBodyToTemporaryFile");
    return 0;
}

// Failures are logged and not returned, so a missing stamp does not change the result of a healing
// run.
void st_StampModelExecution()
{
    static const char* const acName = "st_StampModelExecution";
    _AX_MODEL* pzModel = ax_GetModel();
    int iDate = 0, iTime = 0;
    ax_GetLocalDateTime(&iDate, &iTime);
    if (const int iRc = ax_SetModelExecutionTimeVUQ(pzModel, iDate, iTime))
        ax_ErrorClear(acName, iRc, "ax_SetModelExecutionTimeVUQ", __FILE__, __LINE__);
    int aiVer[4] = {0, 0, 0, 0};
    ax_GetKernelVersion(&aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]);
    if (const int iRc = ax_SetModelKernelVer(pzModel, aiVer[0], aiVer[1], aiVer[2], aiVer[3]))
        ax_ErrorClear(acName, iRc, "ax_SetModelKernelVer", __FILE__, __LINE__);
}
