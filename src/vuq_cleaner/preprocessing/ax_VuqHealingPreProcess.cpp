/*
 * Prepares bodies for checking: optional seams, source-dependent repairs and UV curves, run under
 * temporary tolerances and switches. ax_VuqCheckingPreProcessInBody does the work in a fixed
 * order: save the caller's state, reset, adapt to the source system, calculate, put the state
 * back. The walks over loaded bodies and the entry with UV only choose its options.
 * st_VuqCheckingPreProcessInBody decides from flags kept on the body which parts are still to do,
 * loads the body if needed and records the result.
 */
#include "vuq_cleaner/preprocessing/ax_VuqHealingPreProcess.h"
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_CheckModelGap.h"
#include "vuq_cleaner/preprocessing/ax_UpdateTolByOrgModel.h"
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const BODY_NAME = "ax_VuqCheckingPreProcessInBody";
const int32_t SAME_SYSTEM_TARGET = 117;
const int32_t FACE_CREATE_STATUS_SKIP = 3;

bool st_In(int32_t iId, std::initializer_list<int32_t> aiSet)
{
    for (int32_t i : aiSet)
        if (i == iId)
            return true;
    return false;
}

bool st_IsCurveDegeneracySource(int32_t iCadId)
{
    // Consulted only in mode 1 of st_VuqCheckingPreProcessInBody, where unknown degeneracy flags
    // are settled before the UV calculation.
    return st_In(iCadId, {105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 164, 184});
}

bool st_IsSameSystemSource(int32_t iCadId)
{
    // No id here is also in the tolerance update list, so the order in which the two are tested
    // does not matter.
    return st_In(iCadId, {117, 179, 195});
}

// Sources whose original coincidence tolerance the model takes over.
bool st_IsToleranceUpdateSource(int32_t iCadId)
{
    return st_In(iCadId, {102, 110, 112, 119, 141, 142, 144, 173, 192, 198});
}

// The thread's three parameter-curve settings (the parameterisation tried
// first and two further ones). They live beside the thread's NURBS
// context, not in it, so the context copy does not bring them back: they
// are saved here and put back on every path.
class st_ParamCurveSettings {
public:
    // Reads the settings when constructed, so the object has to exist before Clear is called.
    st_ParamCurveSettings() : m_aiSaved{uvGetOption1(), uvGetOption2(), uvGetOption3()} {}
    ~st_ParamCurveSettings() { Restore(); }
    st_ParamCurveSettings(const st_ParamCurveSettings&) = delete;
    st_ParamCurveSettings& operator=(const st_ParamCurveSettings&) = delete;
    // Static because it changes the thread's settings and not the saved copy.
    static void Clear()
    {
        uvSetOption1(0);
        uvSetOption2(0);
        uvSetOption3(0);
    }
    void Restore()
    {
        // Restore is called by hand before the end of the preprocess and again by the destructor.
        // The second call must do nothing, or it would overwrite settings made in between.
        if (m_bRestored)
            return;
        uvSetOption1(m_aiSaved[0]);
        uvSetOption2(m_aiSaved[1]);
        uvSetOption3(m_aiSaved[2]);
        m_bRestored = true;
    }

private:
    int m_aiSaved[3];
    bool m_bRestored = false;
};

std::vector<AX_ELEMENT*> st_ListOf(AX_ELEMENT* pParent, int iList, const char* acFailure)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllElement(pParent, iList, &n, &ap) != 0)
        AX_RAISE(acFailure);
    // The handles are copied so that the array can be freed here, and callers may then raise from
    // inside their loops without having to free it. The vector does not own the elements. A null
    // array gives an empty vector.
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return v;
}

AX_ELEMENT* st_BodyHandle(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The reset of a kernel run's tolerances: model tolerances, the thread's
// NURBS tolerances and the UV tolerances.
void st_InitializeModelTolerance(_AX_MODEL* pzModel)
{
    // Tolerance 2 is half of tolerance 0, the same ratio that st_UpdateTol keeps. The entries are
    // written as raw values, and the thread's tolerances below come from constants and not from
    // the model.
    static const struct {
        int iIndex;
        double dValue;
    } azTol[] = {{0, 0.01}, {1, 1e-12}, {2, 0.005}, {3, 3.0}, {5, 0.01}, {6, 0.01}};
    for (const auto& z : azTol)
        if (ax_SetModelRawTolerance(pzModel, z.iIndex, z.dValue) != 0)
            AX_RAISE("ax_SetModelRawTolerance");
    const double adPair[2] = {1e-4, 1e-12};
    if (nfSetTol(adPair, 0.005) != 0)
        AX_RAISE("nfSetTol");
    if (ax_SetModelUVTolerance(pzModel, 0, 1e-5) != 0 || ax_SetModelUVTolerance(pzModel, 1, 1e-12) != 0)
        AX_RAISE("ax_SetModelUVTolerance");
}

// The thread's NURBS tolerances from the model's calculation tolerances.
void st_SetThreadToleranceFromModel()
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    // nfSetTol takes the first two values as a pair and the third, the fit tolerance, on its own.
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, adTol[2]) != 0)
        AX_RAISE("nfSetTol");
}

// The point-coincident tolerance and what derives from it.
void st_SetCoincidence(_AX_MODEL* pzModel, double dCoincidence)
{
    if (ax_SetModelTolerance(pzModel, 0, dCoincidence) != 0)
        AX_RAISE("ax_SetModelTolerance");
    // The kernel works with the thread's tolerances, so changing the model alone would leave the
    // next calculation on the old values.
    st_SetThreadToleranceFromModel();
}

// A face that still lacks UV geometry after the calculation cannot be
// written: the body fails with the face's id. Faces whose create status
// leaves them out of the calculation are not asked.
void st_CheckAllFacesHaveUv(_AX_BODY* pzBody)
{
    for (AX_ELEMENT* pFace : st_ListOf(st_BodyHandle(pzBody), AX_LIST_BODY_FACE, "ax_GetAllFaceInBody")) {
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace;
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pFace)).DynamicCast(pzFace);
        // An element that does not cast to a face object is not skipped but asked like the others.
        if (!pzFace.IsNull() && pzFace->GetCreateStatusForVuqInternalUse() == FACE_CREATE_STATUS_SKIP)
            continue;
        int fSet = 0;
        if (ax_CheckPreciseUVCurveIsSet(pFace, &fSet) != 0)
            AX_RAISE("ax_CheckPreciseUVCurveIsSet");
        if (!fSet) {
            int32_t iId = -1, iBody = -1;
            ax_getidx(pFace, &iId);
            ax_getidx(pzBody, &iBody);
            const std::string strText =
                "UV curves cannot be made for face " + std::to_string(iId) + " of body " + std::to_string(iBody);
            AX_RAISE(strText.c_str());
        }
    }
}

void st_CalculateUv(_AX_BODY* pzBody)
{
    // No result is passed on from here. Whether the calculation worked is decided afterwards by
    // st_CheckAllFacesHaveUv, face by face.
    ax_CalculateUVInBody2(pzBody, AX_UV_CALC_ALL_FACES, 0, 0, 0, 1);
}

// The UV curves of all faces, first under a reduced point-coincident
// tolerance where the fit tolerance is large, then under the full one for
// the faces still without UV geometry.
void st_CreateUvCurves(_AX_BODY* pzBody, double dZero)
{
    _AX_MODEL* pzModel = ax_GetModel();
    const double dMaxTol = st_GetUvCurveTolMaxInPreProcess();
    double dCoincidence = 0.01;
    double dSmall = -1.0;
    if (dMaxTol > 0.0) {
        double dFit = 0.005;
        if (ax_GetModelTolerance(pzModel, 2, &dFit) != 0)
            dFit = 0.005;
        // Read into a separate variable so that a failed read leaves the default of 0.01 standing.
        double d = 0.0;
        if (ax_GetModelTolerance(pzModel, 0, &d) == 0)
            dCoincidence = d;
        // With a maximum of 0.001, a fit tolerance of 0.005 and a coincidence tolerance of 0.01
        // the first pass runs at 0.002. A result of -1 means a single pass under the tolerances
        // already in force.
        dSmall = st_ReducedCoincidenceForUv(dMaxTol, dCoincidence, dZero, dFit);
        if (dSmall > 0.0)
            st_SetCoincidence(pzModel, dSmall);
    }
    st_CalculateUv(pzBody);
    if (dSmall > 0.0) {
        st_SetCoincidence(pzModel, dCoincidence);
        st_CalculateUv(pzBody);
        // The reduced value is set again and stays in force on return; the full one is not put
        // back here, since the caller restores its saved tolerances later.
        st_SetCoincidence(pzModel, dSmall);
    }
    st_CheckAllFacesHaveUv(pzBody);
}

int st_DoForLoadedBodyOfChecking(AX_ELEMENT* pBody, int64_t lData)
{
    // lData is the address of the three-element array in ax_VuqCheckingPreProcess, so the order of
    // the elements must match on both sides: nut check, seams, UV curves.
    const int* aiOption = reinterpret_cast<const int*>(lData);
    return ax_VuqCheckingPreProcessInBody(reinterpret_cast<_AX_BODY*>(pBody), aiOption[0], aiOption[1], aiOption[2],
                                          0);
}

int st_DoForLoadedBodyWithUv(AX_ELEMENT* pBody)
{
    return ax_VuqCheckingPreProcessWithUvInBody(reinterpret_cast<_AX_BODY*>(pBody));
}

int st_CloseUvOfFace(AX_ELEMENT* pFace)
{
    const int iRc = ax_cluvfc2(pFace, 1);
    // Only positive codes count as failures: 3 is returned as 3, while -2 becomes 0.
    return iRc > 0 ? iRc : 0;
}

} // namespace

double st_GetUvCurveTolMaxInPreProcess()
{
    const char* acValue = std::getenv("JQ_UVCRV_TOL_MAX_IN_PREPROCESS");
    // An unset variable gives 0.001. A value that is not above zero turns the reduced first pass
    // off in st_CreateUvCurves.
    if (acValue == nullptr)
        return 0.001;
    return mog_atof(acValue);
}

double st_ReducedCoincidenceForUv(double dMaxTol, double dCoincidence, double dZero, double dFit)
{
    // Written as negated comparisons so that a NaN is also rejected. Passing the test means dFit
    // is larger than dMaxTol for a dZero that is not negative, so the ratio below is under 1 and
    // the result is smaller than dCoincidence. A dFit of 0.001 with a dMaxTol of 0.001 gives -1.
    if (!(dMaxTol > 0.0) || !(dFit > dZero + dMaxTol))
        return -1.0;
    return dMaxTol / dFit * dCoincidence;
}

int st_ModifyCurveDegenFlagInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ModifyCurveDegenFlagInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        if (ax_GetAllElement(st_BodyHandle(pzBody), AX_LIST_BODY_EDGE, &nEdge, &apEdge) != 0)
            return ax_Fail(acName, 11, "ax_GetAllEdgeInBody");
        // A null array is paired with a count of 0. The copy lets the array be freed before the
        // loop, which can return early.
        const std::vector<AX_ELEMENT*> vEdge(apEdge, apEdge + (apEdge != nullptr ? nEdge : 0));
        void* p = apEdge;
        ax_free(&p);
        for (AX_ELEMENT* pEdge : vEdge) {
            mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
            mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pEdge)).DynamicCast(pzEdge);
            const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve =
                pzEdge.IsNull() ? mox::KxmSmartPtr<mox::KxmBrepCurve>() : pzEdge->GetCurve();
            // An edge without a curve ends the loop with 21; curves handled before it keep their
            // new flags.
            if (pzCurve.IsNull())
                return ax_Fail(acName, 21, "ax_GetEdgeCurve");
            // Only the unknown state -1 becomes 0, so a curve already marked keeps its flag.
            if (pzCurve->GetDegenerateForVuqInternalUse() == -1)
                pzCurve->SetDegenerateForVuqInternalUse(0);
        }
        return 0;
    });
}

int st_CloseUvForAllFaceInBody(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("st_CloseUvForAllFaceInBody", 99, [&] {
        // The walk's result is not returned, so a face that fails to close does not fail the body.
        ax_DoForAll(st_BodyHandle(pzBody), AX_LIST_BODY_FACE, st_CloseUvOfFace, 0);
        return 0;
    });
}

int ax_VuqCheckingPreProcessInBody(_AX_BODY* pzBody, int iCheckNut, int iCreateSeam, int iUvCurves, int iCloseUv)
{
    return KXU_GUARD_RC(BODY_NAME, 99, [&] {
        AX_CHECK(pzBody != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        // Put back in reverse order on every way out: special block and
        // thread context, tolerances, default switches, switches.
        const vuq::KevAutoRestoreAllSwitch zSwitches;
        const vuq::KevAutoRestoreAllDefaultSwitch zDefaultSwitches;
        vuq::KevAutoRestoreTolerance zTolerance(false);
        vuq::KevAutoRestoreSpecialToleranceAndFlag zSpecial(true);
        // Has to be constructed before Clear below sets the three settings to 0.
        st_ParamCurveSettings zParamCurve;

        // Saved before the thread's tolerances are set from the model, so
        // that the caller gets its own back.
        zTolerance.Store();
        // Both flags are read before ax_InitializeSpecialToleranceAndFlag runs and are given back
        // to the model after it, if they are not zero.
        const int32_t iAvoidError = ax_GetFlagToAvoidErrorInParasolidCheck(pzModel);
        const int32_t iPlaneSize = ax_GetFlagToModifyPlaneSizeMinimally(pzModel);
        st_SetThreadToleranceFromModel();
        int32_t iSource = 100, iTarget = 100;
        if (ax_GetModelOrgCadId(pzModel, &iSource) != 0)
            AX_RAISE("ax_GetModelOrgCadId");
        if (ax_GetModelDstCadId(pzModel, &iTarget) != 0)
            AX_RAISE("ax_GetModelDstCadId");

        // Stored before the resets that follow, so that the block holds the caller's values.
        zSpecial.Store();
        // With the flag set, the tolerances the model already has are used for the UV curves
        // instead of the fixed starting values.
        if (!ax_GetFlagToCreateUvWithHealingTol(pzModel))
            st_InitializeModelTolerance(pzModel);
        ax_ClearAllSwitch();
        ax_InitializeSpecialToleranceAndFlag(pzModel);
        st_ParamCurveSettings::Clear();
        if (iAvoidError != 0)
            ax_SetFlagToAvoidErrorInParasolidCheck(pzModel, iAvoidError);
        if (iPlaneSize != 0)
            ax_SetFlagToModifyPlaneSizeMinimally(pzModel, iPlaneSize);
        const bool bSameSystem = st_IsSameSystemSource(iSource);
        // For these sources the target is changed for the length of the calculation, and iTarget,
        // read above, is set again afterwards. Default switches are loaded because all switches
        // have just been cleared.
        if (bSameSystem) {
            ax_SetTargetSystem(SAME_SYSTEM_TARGET);
            ax_SetDefaultSwitch();
        } else if (st_IsToleranceUpdateSource(iSource)) {
            // Has to follow st_InitializeModelTolerance, which would overwrite the new values. No
            // gap is known here, so the tolerance can only go down. The return code is not used,
            // and the preprocess goes on after a failure.
            st_UpdateTolByOrgModel(AX_GAP_SCOPE_BODY, reinterpret_cast<AX_ELEMENT*>(pzBody), 0, 0);
        }
        // Set before st_CreateUvCurves, whose second pass is meant only for faces that the first
        // one left without UV geometry.
        ax_SetModelFlagToKeepCurrentUv(pzModel, 1);

        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        if (iCreateSeam) {
            // Edges through poles are broken first, so that the seams can
            // end at vertices.
            ax_BreakEdgePassPoleInBody(pzBodyElement, 0, 0);
            ax_CreateSeamInBody(pzBodyElement, 0);
        }
        if (iCheckNut)
            ax_ChecknutPreProcessBySourceIdInBody(pzBodyElement);

        if (iUvCurves) {
            double adTol[3] = {0.0, 0.0, 0.0};
            // Read at this point because the source-dependent step above may have changed the
            // tolerances; the second value serves as the zero tolerance.
            ax_GetTol(adTol);
            st_CreateUvCurves(pzBody, adTol[1]);
        }

        zSpecial.Restore();
        zParamCurve.Restore();
        double adTol[3] = {0.0, 0.0, 0.0};
        // The fit tolerance has to be recorded before zTolerance.Restore() brings the caller's
        // tolerances back.
        if (ax_GetTol(adTol) == 0)
            ax_SetModelTolFitPreProcess(pzModel, adTol[2]);
        if (bSameSystem)
            ax_SetTargetSystem(iTarget);
        zTolerance.Restore();
        // The check table is filled once per process; a caller's switches
        // stay.
        ck_InitCheckEnvironment(0);
        // Closing runs after the restore, so it works under the caller's tolerances and not under
        // those of the calculation.
        if (iCloseUv && st_CloseUvForAllFaceInBody(pzBody) != 0)
            AX_RAISE("st_CloseUvForAllFaceInBody");
        return 0;
    });
}

int ax_VuqCheckingPreProcess(int iCheckNut, int iCreateSeam, int iUvCurves)
{
    // The array lives on this stack frame, which is enough because the walk returns before the
    // function does.
    const int aiOption[3] = {iCheckNut, iCreateSeam, iUvCurves};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_DoForLoadedBodyOfChecking, 0,
                                                reinterpret_cast<int64_t>(aiOption));
}

int ax_VuqCheckingPreProcessWithUvInBody(_AX_BODY* pzBody)
{
    // Runs the nut check and the UV curves, without creating seams or closing the UV curves.
    return ax_VuqCheckingPreProcessInBody(pzBody, 1, 0, 1, 0);
}

int ax_VuqCheckingPreProcessWithUv()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_DoForLoadedBodyWithUv, 0);
}

int st_VuqCheckingPreProcessInBody(_AX_BODY* pzBody, PREPROCESS_OPTIONS* pzOptions)
{
    return KXU_GUARD("st_VuqCheckingPreProcessInBody", [&] {
        AX_CHECK(pzOptions != 0);
        mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0 || pzCompRep.IsNull())
            AX_RAISE("!ax_GetBodyQox3CompRep(pzBody, &pzCompRep)");
        const bool bNotChecked = !pzCompRep->GetPreprocessedFlag(AX_PREPROCESSED_CHECKED);
        // The two parts are tracked separately. In mode 1 the UV curves are made again even if the
        // flag says they exist; in other modes a body with both flags set is neither loaded nor
        // calculated.
        const bool bNeedUv = !pzCompRep->GetPreprocessedFlag(AX_PREPROCESSED_UV_CREATED) || pzOptions->mode == 1;
        int iLoadF = 1;
        if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
            AX_RAISE("ax_GetBodyLoadF");
        bool bLoadedHere = false;
        // Loading is put off until it is certain that there is work for the body.
        if (iLoadF != 1 && (bNotChecked || bNeedUv)) {
            if (ax_LoadBodyData(pzBody) != 0)
                AX_RAISE("ax_LoadBodyData");
            bLoadedHere = true;
        }
        if (bNotChecked || bNeedUv) {
            int32_t iSource = 100;
            // The fallback 100 is in none of the source lists, so an unreadable id selects no
            // special handling.
            if (ax_GetModelOrgCadId(ax_GetModel(), &iSource) != 0)
                iSource = 100;
            if (pzOptions->mode == 1 && st_IsCurveDegeneracySource(iSource)) {
                // A failure here only warns, and the preprocess still runs.
                if (const int iRc = st_ModifyCurveDegenFlagInBody(pzBody))
                    ax_Warn("st_VuqCheckingPreProcessInBody", iRc, "st_ModifyCurveDegenFlagInBody");
            }
            if (ax_VuqCheckingPreProcessInBody(pzBody, bNotChecked ? 1 : 0, 0, bNeedUv ? 1 : 0, 0) != 0)
                AX_RAISE("ax_VuqCheckingPreProcessInBody");
        }
        // Reached only if nothing above has raised, so a failed body keeps its old flags and is
        // processed again next time.
        pzCompRep->SetPreprocessedFlag(true, AX_PREPROCESSED_CHECKED | AX_PREPROCESSED_UV_CREATED);
        // The bits are added with OR, so a body that needs nothing does not erase what an earlier
        // one reported. The caller has to clear them before the first body.
        if (bNeedUv)
            pzOptions->uvCreated |= 1;
        if (bNotChecked)
            pzOptions->preProcessed |= 1;
        // Saved only if it was loaded here, and after the flags were set. A body that was already
        // loaded is not written out.
        if (bLoadedHere)
            ax_SaveBodyToTemporaryFile(pzBody);
        return 0;
    });
}
