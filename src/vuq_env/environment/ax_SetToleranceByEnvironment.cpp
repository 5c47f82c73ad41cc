/*
 * Fills the special tolerances and flags of the current model in three chained stages.
 * st_SetAdditionalDefaultEnvironment picks fixed values from the source and target ids and calls
 * ax_CheckSpecialFlagAndToleranceDependency. That derives more from model tolerances and two
 * switches, then calls st_SetToleranceByEnvironment, which applies a table of environment
 * variables. The stages pass no arguments: each fetches the current model, and a later setter call
 * replaces what an earlier one stored. The order of rules and stages therefore decides the result.
 */
#include "vuq_env/environment/ax_SetToleranceByEnvironment.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/st_DefaultSwitchHelpers.h"
#include "nurbs/uv/uv_SetOption.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cinttypes>
#include <string>

using st_defaults::Get;
using st_defaults::In;
using st_defaults::IsPS;
using st_defaults::IsV5;

namespace {

// The curve-fitting trio of the CATIA V5 and Creo rules.
void SetCurveFittingTrio(_AX_MODEL* m)
{
    ax_SetFlagToApproximateFitCurveInAdjustVertex(m, 1);
    ax_SetAvoidMinCurvatureRadiusCrvOrg(m, 0.2);
    ax_SetAvoidMinCurvatureRadiusCrvNew(m, 0.01);
}

// Says which parsed values reach the setter. A text without a number counts as -1, which four of
// the conditions refuse; kPositiveElseUnset instead stores -1.
enum KacEnvCondition { kPositive, kNonNegative, kPositiveElseUnset, kZeroOrOne, kBelowTwo };

// Ties a variable to its setter. Exactly one of the two setter pointers is filled in a row, and a
// non-null pfSetInt selects integer parsing. The conversion in acMessage must match that choice,
// %lf for a double and PRId32 for an integer, because the parsed value is formatted with it.
struct KacToleranceVariable {
    const char* acName;
    void (*pfSetDouble)(_AX_MODEL*, double);
    void (*pfSetInt)(_AX_MODEL*, int32_t);
    KacEnvCondition eCondition;
    const char* acMessage;
};

// Read in this order; a later variable may set what an earlier one did.
const KacToleranceVariable s_azToleranceVariable[] = {
    {"QRV_TOL_MERGE_IN_REMOVE_EDGE", ax_SetTol4ConnectingShortEdge, nullptr, kPositive, "Tol for merge edge in removing short curves = (%lf)"},
    {"QRV_TOL_MERGE_IN_REMOVE_FACE", ax_SetTol4MergingSmallFace, nullptr, kPositive, "Tol for merge face in removing sliver faces = (%lf)"},
    {"QRV_TOL_MERGE_IN_REMOVE_EDGE_EXTENDED", ax_SetTol4ConnectingShortEdgeExtended, nullptr, kPositive, "Tol for merge edge in removing short curves extended = (%lf)"},
    {"QRV_TOL_MERGE_FACE_IN_REMOVING_EDGE", ax_SetTolMergeFaceConnectingShortEdge, nullptr, kPositive, "Tol for merge face in removing short curves = (%lf)"},
    {"QRV_TOL_FACTOR_FOR_CALCULATE_UV", ax_SetTolFactor4CalculatingUvGeometry, nullptr, kPositive, "Tol factor to calculate UV geometry = (%lf)"},
    {"QRV_TOL_FOR_CALCULATE_UV3D", ax_SetTol4CalculatingUv3dGeometry, nullptr, kPositive, "Tol calculate UV3D geometry = (%lf)"},
    {"QRV_TOL_FACT_SURFACE_APPROX", ax_SetTolFactor4ApproximatingSurface, nullptr, kPositive, "Tol factor for approximating surfaces = (%lf)"},
    {"QRV_AVOID_MIN_CURVATURE_RADIUS_SRF_ORG", ax_SetAvoidMinCurvatureRadiusSrfOrg, nullptr, kPositive, "Check original surface curvature to validate replacement = (%lf)"},
    {"QRV_AVOID_MIN_CURVATURE_RADIUS_SRF_NEW", ax_SetAvoidMinCurvatureRadiusSrfNew, nullptr, kPositive, "Check new surface curvature to validate replacement = (%lf)"},
    {"QRV_AVOID_MIN_CURVATURE_RADIUS_CRV_ORG", ax_SetAvoidMinCurvatureRadiusCrvOrg, nullptr, kPositive, "Check original curve curvature to validate replacement = (%lf)"},
    {"QRV_AVOID_MIN_CURVATURE_RADIUS_CRV_NEW", ax_SetAvoidMinCurvatureRadiusCrvNew, nullptr, kPositive, "Check new curve curvature to validate replacement = (%lf)"},
    {"QRV_TOL_MAX_VERTEX_MOVE", ax_SetMaxVertexMovement, nullptr, kPositive, "Tol for vertex move limitation = (%lf)"},
    {"QRV_REMOVE_SHORT_EDGE_SAFE_RATIO", ax_SetRemoveShortEdgeSafeRatio, nullptr, kPositive, "Safe margin for removing short edges = (%lf)"},
    {"QRV_REMOVE_SLIVER_FACE_SAFE_RATIO", ax_SetRemoveSliverFaceSafeRatio, nullptr, kPositive, "Safe margin for removing sliver faces = (%lf)"},
    {"QRV_DIVIDE_SELFINT_FACE_SAFE_RATIO", ax_SetDivideSelfIntFaceSafeRatio, nullptr, kPositive, "Safe margin for dividing self-intersecting faces = (%lf)"},
    {"QRV_LENGTH_FOR_DIVIDE_EDGE", ax_SetLength4DivideEdge, nullptr, kPositive, "length of dividing edge = (%lf)"},
    {"QRV_TOL_DIVIDE_SPECIFIC_LEN_EDGE", ax_SetTolDivideSpecificLenEdge, nullptr, kPositive, "tolerance for dividing specific length edge = (%lf)"},
    {"QRV_TOL_DEGEN_SURF", ax_SetTol4RemoveDegenSurface, nullptr, kPositive, "Tol for degenerate surface = (%lf)"},
    {"QRV_TOL_FIT_SURF_NEARLY_FULL_BND", ax_SetTolFitSurfNearlyFullBnd, nullptr, kPositive, "loose Tol for fitting nearly boundaries of surfaces = (%lf)"},
    {"QRV_TOL_AVOID_SMALL_PATCH_BOUNDARY", ax_SetTolAvoidSmallPatchBoundary, nullptr, kPositive, "Tol for narrow patch width = (%lf)"},
    {"TIMEOUT_TO_MERGE_FACES_AROUND_SHOUT_EDGES", ax_SetTimeoutMinuteToMergeFacesAroundShortEdges, nullptr, kPositive, "Timeout minute to merge faces around short edges = (%lf)"},
    {"MAXNUM_CPT_SF", nullptr, ax_SetMaxNumSrfCpt, kPositive, "Limit number of surface control points = (%" PRId32 ")"},
    {"MAXNUM_CPT_CV", nullptr, ax_SetMaxNumCrvCpt, kPositive, "Limit number of curve control points = (%" PRId32 ")"},
    {"EXTEND_ERROR_INFO", nullptr, ax_SetSwitchExtendErrorInfo, kNonNegative, "Switch EXTEND_ERROR_INFO = (%" PRId32 ")"},
    {"QRV_TOL_CHECK_CLOSED_FACE", ax_SetTolCheckClosedFace, nullptr, kPositive, "tolerance for checking whether face is closed or not = (%lf)"},
    {"QRV_TOL_APX_TINY_EDGE", ax_SetTol4ApxTinyEdge, nullptr, kPositive, "tolerance for approximating short edge into line = (%lf)"},
    {"QRV_TOL_APX_CURVE_INTO_ANALYTIC", ax_SetTol4ApxCurveIntoAnalytic, nullptr, kPositive, "tolerance for approximating curve into analytic = (%lf)"},
    {"QRV_ANGLE_TOL_CHECK_NEARLY_CLOSED_SURF", ax_SetAngleTolCheckNearlyClosedSurf, nullptr, kPositive, "angle tolerance to check nearly closed surface [deg] = (%lf)"},
    {"QRV_ANGLE_LIMIT_TO_DIVIDE_REVOLUTION", ax_SetAngleLimitToDivideRevolution, nullptr, kPositive, "rotation angle limit to divide revolutional surface [deg] = (%lf)"},
    {"QRV_TOL_APX_CRV_FOR_DATA_REDUCTION", ax_SetTolApxCrvForDataReduction, nullptr, kPositive, "tolerance to approximate curves for data reduction = (%lf)"},
    {"QRV_TOL_APX_SRF_FOR_DATA_REDUCTION", ax_SetTolApxSrfForDataReduction, nullptr, kPositive, "tolerance to approximate surfaces for data reduction = (%lf)"},
    {"QRV_TOL_GAP_IN_DATA_REDUCTION", ax_SetTolGapAvoidInDataReduction, nullptr, kPositiveElseUnset, "tolerance to check gaps in data reduction = (%lf)"},
    {"QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL", nullptr, ax_SetFlagToSkipShellInterfereInSeparatingOuterShell, kZeroOrOne, "flag to skip check of shell interfere in separating outer shell = (%" PRId32 ")"},
    {"QRV_TOL_MIN_G2_GAP_SURFACE_PATCH", ax_SetMinG2GapSrfPatch, nullptr, kBelowTwo, "tolerance for checking G2 gap between surface patches = (%lf)"},
};

// Serves integers too, since a double holds an int32_t exactly. For kPositiveElseUnset the caller
// does not ask here in the double branch; it swaps a number that is not positive for -1 itself.
bool Holds(KacEnvCondition e, double v)
{
    switch (e) {
    case kPositive:
        return v > 0;
    case kNonNegative:
        return v >= 0;
    case kPositiveElseUnset:
        return true;
    case kZeroOrOne:
        return v == 0 || v == 1;
    case kBelowTwo:
        return v > 0 && v < 2;
    }
    return false;
}

} // namespace

// Each step tests T, the target id, or S, the source id, and several steps may match one pair.
// Both ids are read before the first setter, so a failed read leaves the values as they were and
// the later stages do not run.
int st_SetAdditionalDefaultEnvironment()
{
    return KXU_GUARD_RC("st_SetAdditionalDefaultEnvironment", 99, [&] {
        _AX_MODEL* m = ax_GetModel();
        int32_t T = 0;
        int32_t S = 0;
        int iRc = ax_GetModelDstCadId(m, &T);
        if (iRc != 0) {
            ax_ErrorPush("st_SetAdditionalDefaultEnvironment", iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
            return 11;
        }
        iRc = ax_GetModelOrgCadId(m, &S);
        if (iRc != 0) {
            ax_ErrorPush("st_SetAdditionalDefaultEnvironment", iRc, "ax_GetModelOrgCadId", __FILE__, __LINE__);
            return 12;
        }
        // Widens IsV5 by 163 and 170 for steps 3 and 9; steps 5 and 6 ask IsV5 itself.
        const bool bV5Like = IsV5(S) || S == 163 || S == 170;

        // 1.
        uvSetOption4(0);
        // 2.
        if (T == 103) {
            ax_SetAngleTol4BreakingUvc(m, 4);
            ax_SetRemoveShortEdgeSafeRatio(m, 1.02);
        }
        // 3.
        if (bV5Like && T != 130)
            ax_SetTolPointCoincOrg(m, 0.1);
        // 4.
        if (In(T, {117, 179, 170})) {
            ax_SetRemoveShortEdgeSafeRatio(m, 1.00001);
            ax_SetRemoveSliverFaceSafeRatio(m, 1.00001);
            // The option takes no model, so step 1 clears it on each run; otherwise a 1 from an
            // earlier conversion to such a target could carry over.
            uvSetOption4(1);
        }
        // 5.
        if (In(T, {117, 179}) && IsV5(S)) {
            // Replaces the 1.00001 of step 4, which also matched this target. The sliver face
            // ratio is not set again, so target 117 with an IsV5 source ends this stage with 1.02
            // for short edges and 1.00001 for sliver faces.
            ax_SetRemoveShortEdgeSafeRatio(m, 1.02);
            ax_SetTolNarrowPatchCreation(m, 0.01);
            ax_SetAvoidMinCurvatureRadiusSrfOrg(m, 0.1);
            ax_SetAvoidMinCurvatureRadiusSrfNew(m, 0.03);
            ax_SetFlagToSuppressUvcFitting(m, 1);
            ax_SetTol4ConnectingShortEdgeExtended(m, 0.01);
            ax_SetTolMergeFaceConnectingShortEdge(m, 0.01);
            ax_SetTol4ApxTinyEdge(m, 0.01);
            ax_SetFlagToApproximateFitCurveInHealByExtension(m, 1);
            ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(m, 1);
            ax_SetFlagToExtendSurfInRemovingEdge(m, 1);
            SetCurveFittingTrio(m);
        }
        // 6.
        if (T == 130) {
            if (IsV5(S))
                ax_SetFlagToAddPropertyForCurveApxAnalytic(m, 1);
            // A default that a positive MAXNUM_CPT_SF replaces in stage 3.
            ax_SetMaxNumSrfCpt(m, 10000);
        }
        // 7.
        if (T == 136)
            ax_SetFlagToCheckSmallEdgeInMergeFace(m, 1);
        // 8.
        if (In(S, {104, 171}))
            ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(m, 1);
        // 9.
        if (T == 104) {
            ax_SetMaxNumSrfCpt(m, 85000);
            ax_SetRelativeTolScale(m, 0.000105);
            ax_SetModelRelativeMergeTolMaxEdge(m, 0.06);
            ax_SetModelRelativeMergeTolMaxFace(m, 0.06);
            ax_SetTol4ConnectingShortEdge(m, 0.06);
            ax_SetTol4MergingSmallFace(m, 0.06);
            ax_SetTol4ConnectingShortEdgeExtended(m, 0.025);
            ax_SetTolMergeFaceConnectingShortEdge(m, 0.025);
            ax_SetTol4ExtendUvParallelSurf(m, 5);
            ax_SetTol4ExtendUvParallelSurfNeighbor(m, 15);
            ax_SetTolFactor4ApproximatingSurface(m, 1.5);
            SetCurveFittingTrio(m);
            ax_SetTolFactor4ApxCurveIntoLine(m, 0.1);
            if (bV5Like)
                ax_SetTol4ApxCurveIntoAnalytic(m, 0.00001);
            ax_SetRemoveSliverFaceSafeRatio(m, 1.2);
            if (S == 104)
                ax_SetRatioForAngleTolToConnectTanCrv(m, 1.5);
        }
        // 10.
        if (In(T, {110, 112})) {
            ax_SetLowerBndTolCoincOrg(m, 0.000001);
            ax_SetUpperBndTolCoincOrg(m, 0.1);
        }
        // 11.
        if (IsPS(S) || S == 172) {
            // The same flag as in step 8, for other sources.
            // QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL accepts 0 and so can switch it off
            // again.
            ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(m, 1);
            if (In(S, {114, 172}))
                ax_SetTolPointCoincOrg4RecalcIllegalSurface(m, 0.1);
        }
        // 12.
        if (IsPS(T)) {
            // Not final: for source 114 or 172 and a target other than 114, stage 2 lowers it to
            // 0.1 when switch 19 is 3 and tolerance 0 is below 0.1.
            ax_SetMaxVertexMovement(m, 0.15);
            ax_SetTolCheckClosedFace(m, 0.01);
            if (IsPS(S)) {
                ax_SetRemoveSliverFaceSafeRatio(m, 1.3);
                ax_SetDivideSelfIntFaceSafeRatio(m, 1.05);
                // Must follow the 1.05 above, which it replaces when both ids are 105 or both are
                // 114. A pair of 105 and 114 does not match and keeps 1.05.
                if (S == T && In(S, {105, 114}))
                    ax_SetDivideSelfIntFaceSafeRatio(m, 1.12);
            }
            ax_SetFlagToBreakFaceInAvoidingSpherePole(m, 0);
            ax_SetTolKnotToAvoidSmallGap(m, 1e-10);
        }
        // 13.
        if (T == 147) {
            ax_SetMaxNumInnerLoop(m, 36);
            ax_SetFlagToSpecifyMarginInTrimSurf(m, 2);
            ax_SetTolAvoidSmallPatchBoundary(m, 0.018);
            ax_SetFlagNoFillHoleInRemoveSliverFace(m, 0);
            ax_SetFlagWriteModificationLog(m, 1);
        }
        // 14.
        if (T == 147 || S == 147) {
            // Either side being 147 is enough here, so a model that comes from 147 gets these
            // values without those of step 13.
            ax_SetFlagWriteInfoCurveMove(m, 1);
            ax_SetTolWriteInfoCurveMove(m, 0.005);
            ax_SetFlagQuitMovingIsolatedEdge(m, 1);
            ax_SetTolQuitMovingIsolatedEdge(m, 0.001);
        }
        // 15.
        if (In(T, {195, 145}))
            ax_SetFlagToTrimSurfPreciselyAboutRotationDir(m, 1);
        // 16.
        if (S == 187) {
            ax_SetTolApxCrvForDataReduction(m, 0.003);
            ax_SetTolApxSrfForDataReduction(m, 0.01);
            // QRV_TOL_GAP_IN_DATA_REDUCTION can take this value back to -1, while the variables
            // for the two tolerances above can only replace them with positive numbers.
            ax_SetTolGapAvoidInDataReduction(m, 0.01);
        }
        // 17.
        if (T == 177)
            ax_SetFlagToModifyPlaneSizeMinimally(m, 1);
        // 18.
        ax_CheckSpecialFlagAndToleranceDependency();
        return 0;
    });
}

// Reads five values first and stops at the first failure, so neither the rules nor the environment
// variables are applied then. Rules 1, 5 and 6 set the same vertex movement limit and the last
// match wins: with source 114 and target 130, rule 6 puts tolerance 6 over the 0.1 that rule 5 may
// have set. The environment stage has to stay last so that QRV_TOL_MAX_VERTEX_MOVE can override
// them.
int ax_CheckSpecialFlagAndToleranceDependency()
{
    return KXU_GUARD_RC("ax_CheckSpecialFlagAndToleranceDependency", 99, [&] {
        static const char* const kName = "ax_CheckSpecialFlagAndToleranceDependency";
        _AX_MODEL* m = ax_GetModel();
        int32_t T = 0;
        int32_t S = 0;
        double tol0 = 0;
        double tol6 = 0;
        double tol1 = 0;
        if (ax_GetModelDstCadId(m, &T) != 0) {
            ax_ErrorPush(kName, 11, "ax_GetModelDstCadId", __FILE__, __LINE__);
            return 11;
        }
        if (ax_GetModelOrgCadId(m, &S) != 0) {
            ax_ErrorPush(kName, 12, "ax_GetModelOrgCadId", __FILE__, __LINE__);
            return 12;
        }
        if (ax_GetModelTolerance(m, 0, &tol0) != 0) {
            ax_ErrorPush(kName, 13, "ax_GetTolByIndex", __FILE__, __LINE__);
            return 13;
        }
        if (ax_GetModelTolerance(m, 6, &tol6) != 0) {
            ax_ErrorPush(kName, 14, "ax_GetTolByIndex", __FILE__, __LINE__);
            return 14;
        }
        // Used by rule 3 alone, to loosen its 0.01 limit: with tolerance 0 at 0.0095 and tolerance
        // 1 at 0.001, 0.0095 is above 0.009 and the fit target becomes 0.0095 * 0.4 = 0.0038. At
        // or below the limit it goes back to -1.
        if (ax_GetModelTolerance(m, 1, &tol1) != 0) {
            ax_ErrorPush(kName, 15, "ax_GetTolByIndex", __FILE__, __LINE__);
            return 15;
        }

        // 1. Fine CATIA V5 to CATIA V5 models get the fine fitting values;
        // others go back to unset.
        if (In(T, {117, 179}) && IsV5(S)) {
            // The limit is strict: 0.005 is fine, 0.01 is not. Writing -1 matters when this stage
            // runs again after tolerance 0 has grown, because the fine values of the earlier run
            // would otherwise stay.
            const bool bFine = tol0 < 0.01;
            ax_SetTolPointCoincOrg4InsertCurve(m, bFine ? 0.1 : -1);
            ax_SetMaxVertexMovement(m, bFine ? 0.011 : -1);
            // Takes two values: this rule chooses the second and rule 3 the first, each passing -1
            // for the other. The rules need different targets, so they cannot overwrite each other
            // within one run.
            ax_SetTol4FitTarget(m, -1, bFine ? 0.01 : -1);
            ax_SetFitEdgeVertexTolMove(m, bFine ? 0.3 : -1);
            ax_SetFitEdgeVertexTolGap(m, bFine ? 0.09 : -1);
            ax_SetTol4RemoveDegenSurface(m, bFine ? 0.001 : -1);
            ax_SetTolFitSurfNearlyFullBnd(m, bFine ? 0.005 : -1);
        }
        // 2.
        if (T == 136) {
            // Both follow the model's own tolerance: 0.001 gives 0.1, and 0.01 gives 1.
            ax_SetTol4MergingSmallFace(m, tol0 * 100);
            ax_SetTol4ConnectingShortEdge(m, tol0 * 100);
        }
        // 3.
        if (T == 104 && S == 104)
            ax_SetTol4FitTarget(m, tol0 > 0.01 - tol1 ? tol0 * 0.4 : -1, -1);
        // 4.
        if (In(T, {110, 112}) && tol0 > 0) {
            const int iCheckOrgTol = Get(86);
            // Switch 86 picks one of three outcomes: 2 changes nothing, 3 makes tolerance 0 the
            // default coincidence tolerance, and another value uses it for degenerate surfaces.
            if (iCheckOrgTol != 2 && iCheckOrgTol != 3)
                ax_SetTol4RemoveDegenSurface(m, tol0);
            if (iCheckOrgTol == 3)
                ax_SetTolCoincDefault(m, tol0);
        }
        // 5.
        if (In(S, {114, 172}) && T != 114 && Get(19) == 3 && tol0 < 0.1)
            ax_SetMaxVertexMovement(m, 0.1);
        // 6.
        if (T == 130)
            ax_SetMaxVertexMovement(m, tol6);
        // 7.
        st_SetToleranceByEnvironment();
        return 0;
    });
}

// A value is shown before it is tested, so the message also appears for one that is then refused,
// with -1 where no number could be read. An absent or empty variable gives no message.
void st_SetToleranceByEnvironment()
{
    KXU_GUARD_RC("st_SetToleranceByEnvironment", 99, [&] {
        _AX_MODEL* m = ax_GetModel();
        for (const KacToleranceVariable& z : s_azToleranceVariable) {
            const char* acValue = std::getenv(z.acName);
            if (acValue == nullptr || acValue[0] == '\0')
                continue;
            std::string strMessage;
            if (z.pfSetInt != nullptr) {
                // A number beyond 32 bits is no value (scanning it would
                // overflow).
                int32_t iValue = -1;
                // strtoll sets errno on overflow but does not clear it on success, so an old error
                // would reject a good number.
                errno = 0;
                char* pEnd = nullptr;
                const long long nValue = std::strtoll(acValue, &pEnd, 10);
                // Text after the number is ignored: "12abc" gives 12, while "abc" leaves pEnd at
                // the start and keeps -1. 3000000000 parses but lies above INT32_MAX, 2147483647,
                // so it keeps -1 too.
                if (pEnd != acValue && errno == 0 && nValue >= INT32_MIN && nValue <= INT32_MAX)
                    iValue = static_cast<int32_t>(nValue);
                mog_sprintf(strMessage, z.acMessage, iValue);
                ax_ShowMessageString(AX_MESSAGE_INFO, 2, strMessage.c_str());
                // Zero depends on the row: EXTEND_ERROR_INFO accepts it, MAXNUM_CPT_SF does not
                // and leaves the earlier limit in place.
                if (Holds(z.eCondition, iValue))
                    z.pfSetInt(m, iValue);
            } else {
                double dValue = -1;
                // Without a number dValue keeps its -1, which the tests below rely on.
                mog_sscanf(acValue, "%63lf", &dValue);
                mog_sprintf(strMessage, z.acMessage, dValue);
                ax_ShowMessageString(AX_MESSAGE_INFO, 2, strMessage.c_str());
                // Handled apart from Holds because here a bad value has an effect: 0 or a text
                // without a number stores -1 and so takes back an earlier setting such as the 0.01
                // of step 16.
                if (z.eCondition == kPositiveElseUnset)
                    z.pfSetDouble(m, dValue > 0 ? dValue : -1);
                else if (Holds(z.eCondition, dValue))
                    z.pfSetDouble(m, dValue);
            }
        }
        return 0;
    });
}
