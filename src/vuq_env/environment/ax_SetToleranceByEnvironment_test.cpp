/*
 * Runs the default stages for chosen pairs of source and target CAD ids and checks the special
 * values they leave in the model. The fixture unsets the tolerance variables and diverts messages
 * into a list; Run then sets the pair and three tolerances before it starts the stages, because
 * the results depend on them. Tests of the environment set a variable first and run afterwards, so
 * the value found in the model tells whether the variable beat the pair's default. In these checks
 * -1 stands for a tolerance that is not set.
 */
#include "vuq_env/environment/ax_SetToleranceByEnvironment.h"

#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/ax_defaults_test_support.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every variable that the environment stage reads.
const char* const kToleranceVariables[] = {
    "QRV_TOL_MERGE_IN_REMOVE_EDGE", "QRV_TOL_MERGE_IN_REMOVE_FACE", "QRV_TOL_MERGE_IN_REMOVE_EDGE_EXTENDED",
    "QRV_TOL_MERGE_FACE_IN_REMOVING_EDGE", "QRV_TOL_FACTOR_FOR_CALCULATE_UV", "QRV_TOL_FOR_CALCULATE_UV3D",
    "QRV_TOL_FACT_SURFACE_APPROX", "QRV_AVOID_MIN_CURVATURE_RADIUS_SRF_ORG",
    "QRV_AVOID_MIN_CURVATURE_RADIUS_SRF_NEW", "QRV_AVOID_MIN_CURVATURE_RADIUS_CRV_ORG",
    "QRV_AVOID_MIN_CURVATURE_RADIUS_CRV_NEW", "QRV_TOL_MAX_VERTEX_MOVE", "QRV_REMOVE_SHORT_EDGE_SAFE_RATIO",
    "QRV_REMOVE_SLIVER_FACE_SAFE_RATIO", "QRV_DIVIDE_SELFINT_FACE_SAFE_RATIO", "QRV_LENGTH_FOR_DIVIDE_EDGE",
    "QRV_TOL_DIVIDE_SPECIFIC_LEN_EDGE", "QRV_TOL_DEGEN_SURF", "QRV_TOL_FIT_SURF_NEARLY_FULL_BND",
    "QRV_TOL_AVOID_SMALL_PATCH_BOUNDARY", "TIMEOUT_TO_MERGE_FACES_AROUND_SHOUT_EDGES", "MAXNUM_CPT_SF",
    "MAXNUM_CPT_CV", "EXTEND_ERROR_INFO", "QRV_TOL_CHECK_CLOSED_FACE", "QRV_TOL_APX_TINY_EDGE",
    "QRV_TOL_APX_CURVE_INTO_ANALYTIC", "QRV_ANGLE_TOL_CHECK_NEARLY_CLOSED_SURF",
    "QRV_ANGLE_LIMIT_TO_DIVIDE_REVOLUTION", "QRV_TOL_APX_CRV_FOR_DATA_REDUCTION",
    "QRV_TOL_APX_SRF_FOR_DATA_REDUCTION", "QRV_TOL_GAP_IN_DATA_REDUCTION",
    "QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL", "QRV_TOL_MIN_G2_GAP_SURFACE_PATCH",
};

// At file level because the callback is a plain function without a user pointer. The fixture
// empties it, so no test sees the messages of another.
std::vector<std::string> s_astrMessage;

// Joins kind, level and text, so kind 1 with level 2 and text "Tol" is stored as "1/2 Tol".
int CollectMessage(int iKind, int iLevel, const char* acText)
{
    s_astrMessage.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
    return 0;
}

// A model with tolerances 0, 1 and 6 set, switches cleared, no tolerance
// variable set and messages collected.
class SpecialToleranceTest : public ::testing::Test {
protected:
    SpecialToleranceTest() : m_zModel(100, 100)
    {
        // A variable left over from the shell would replace defaults and add messages, which would
        // break checks that have nothing to do with it.
        for (const char* ac : kToleranceVariables)
            m_zEnv.Unset(ac);
        // The callback is global, so the previous one is kept and the destructor puts it back,
        // also after a failed ASSERT.
        m_pfPrevious = ax_SetMessageCallback(CollectMessage);
        s_astrMessage.clear();
    }
    ~SpecialToleranceTest() override { ax_SetMessageCallback(m_pfPrevious); }

    // Stage 1 (and with it 2 and 3) for the pair and tolerance 0.
    void Run(int32_t iSource, int32_t iTarget, double dTol0 = 0.01, double dTol6 = 0.01)
    {
        m_zModel.SetPair(iSource, iTarget);
        m_zModel.SetTolerance(0, dTol0);
        m_zModel.SetTolerance(1, 1e-12);
        m_zModel.SetTolerance(6, dTol6);
        // A failed ASSERT leaves only Run; the calling test goes on with the values it finds.
        ASSERT_EQ(st_SetAdditionalDefaultEnvironment(), 0);
    }
    // Reads the fixture's model at each call, so checks after a second Run see that run's values.
    // Tests that build their own model must ask that one instead.
    const AX_MODEL_SPECIAL_VALUES& V() const { return m_zModel.Special(); }

    // Switches and environment are declared before the model, so they are built first and
    // destroyed after it.
    QrvSwitchScope m_zSwitches;
    QrvEnvScope m_zEnv;
    QrvDefaultsModel m_zModel;
    AX_MESSAGE_CALLBACK m_pfPrevious = nullptr;
};

TEST_F(SpecialToleranceTest, CatiaV5ToCatiaV5)
{
    Run(117, 117, 0.001);
    // Step 5 overwrites the ratio of step 4.
    EXPECT_DOUBLE_EQ(V().dRemoveShortEdgeSafeRatio, 1.02);
    EXPECT_DOUBLE_EQ(V().dRemoveSliverFaceSafeRatio, 1.00001);
    EXPECT_EQ(uvGetOption4(), 1);
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg, 0.1);
    EXPECT_EQ(V().iFlagToSuppressUvcFitting, 1);
    EXPECT_DOUBLE_EQ(V().dAvoidMinCurvatureRadiusCrvOrg, 0.2);
    // Stage 2 for a fine model.
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg4InsertCurve, 0.1);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.011);
    // Only the second fit target is set for this pair; Creo to Creo below sets only the first.
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[0], -1);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[1], 0.01);
    EXPECT_DOUBLE_EQ(V().dFitEdgeVertexTolMove, 0.3);
    EXPECT_DOUBLE_EQ(V().dFitEdgeVertexTolGap, 0.09);
    EXPECT_DOUBLE_EQ(V().dTol4RemoveDegenSurface, 0.001);
    EXPECT_DOUBLE_EQ(V().dTolFitSurfNearlyFullBnd, 0.005);

    // A coarser model puts all seven back to unset.
    Run(117, 117, 0.01);
    // The same model is used again, so values of the first run would still stand here if the stage
    // merely skipped coarse models instead of resetting them.
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg4InsertCurve, -1);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, -1);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[1], -1);
    EXPECT_DOUBLE_EQ(V().dFitEdgeVertexTolMove, -1);
    EXPECT_DOUBLE_EQ(V().dFitEdgeVertexTolGap, -1);
    EXPECT_DOUBLE_EQ(V().dTol4RemoveDegenSurface, -1);
    EXPECT_DOUBLE_EQ(V().dTolFitSurfNearlyFullBnd, -1);
    // A message appears only for a variable that is given, and neither run had one.
    EXPECT_TRUE(s_astrMessage.empty());
}

TEST_F(SpecialToleranceTest, CreoToCatiaStandAlone)
{
    // Starts from 0, so the 1 checked below can come only from the run.
    uvSetOption4(0);
    Run(104, 170);
    EXPECT_EQ(uvGetOption4(), 1);
    EXPECT_DOUBLE_EQ(V().dRemoveShortEdgeSafeRatio, 1.00001);
    EXPECT_DOUBLE_EQ(V().dRemoveSliverFaceSafeRatio, 1.00001);
    EXPECT_EQ(V().iFlagToSkipShellInterfereInSeparatingOuterShell, 1);
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg, -1);
    EXPECT_EQ(V().iFlagToSuppressUvcFitting, 0);
    EXPECT_DOUBLE_EQ(V().dTolNarrowPatchCreation, -1);
}

TEST_F(SpecialToleranceTest, CreoToCreo)
{
    Run(104, 104, 0.02);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[0], 0.008);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[1], -1);
    EXPECT_DOUBLE_EQ(V().dRemoveSliverFaceSafeRatio, 1.2);
    EXPECT_DOUBLE_EQ(V().dRatioForAngleTolToConnectTanCrv, 1.5);
    EXPECT_EQ(V().iMaxNumSrfCpt, 85000);
    EXPECT_DOUBLE_EQ(V().dTol4ConnectingShortEdgeExtended, 0.025);
    EXPECT_DOUBLE_EQ(V().dTolFactor4ApxCurveIntoLine, 0.1);
    EXPECT_EQ(V().iFlagToApproximateFitCurveInAdjustVertex, 1);
    // Not a CATIA source: the analytic tolerance stays unset.
    EXPECT_DOUBLE_EQ(V().dTol4ApxCurveIntoAnalytic, -1);

    // Below the limit of this rule the target is not set, and the 0.008 of the first run must not
    // survive: tolerance 0.02 gives 0.008, 0.005 gives -1.
    Run(104, 104, 0.005);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[0], -1);
    EXPECT_DOUBLE_EQ(V().adTol4FitTarget[1], -1);
}

TEST_F(SpecialToleranceTest, TargetRulesOnTolerances)
{
    Run(100, 136, 0.001);
    EXPECT_DOUBLE_EQ(V().dTol4MergingSmallFace, 0.1);
    EXPECT_DOUBLE_EQ(V().dTol4ConnectingShortEdge, 0.1);
    EXPECT_EQ(V().iFlagToCheckSmallEdgeInMergeFace, 1);

    // XVL: stage 2 after stage 1, and no CATIA coincidence tolerance.
    Run(117, 130, 0.01, 0.03);
    // Tolerance 6 is 0.03 and tolerance 0 is 0.01, so a limit taken from the wrong one would show.
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.03);
    EXPECT_EQ(V().iMaxNumSrfCpt, 10000);
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg, -1);
    EXPECT_EQ(V().iFlagToAddPropertyForCurveApxAnalytic, 1);
}

TEST_F(SpecialToleranceTest, ParasolidPairs)
{
    struct {
        int32_t iSource;
        int32_t iTarget;
        double dDivideRatio;
        double dSliverRatio;
    } const azCase[] = {
        {105, 105, 1.12, 1.3},
        {109, 105, 1.05, 1.3},
        {114, 114, 1.12, 1.3},
        {100, 105, -1, -1},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(std::to_string(z.iSource) + "->" + std::to_string(z.iTarget));
        // A new model for each row keeps values of one pair out of the next. The stages take no
        // model argument, so this model has to be the current one while they run. It keeps its own
        // tolerances, as Run is not used.
        QrvDefaultsModel zFresh(z.iSource, z.iTarget);
        ASSERT_EQ(st_SetAdditionalDefaultEnvironment(), 0);
        EXPECT_DOUBLE_EQ(zFresh.Special().dDivideSelfIntFaceSafeRatio, z.dDivideRatio);
        // The last row expects -1 for both ratios but the same vertex limit and knot tolerance as
        // the others, so those two do not depend on a pair that gets ratios.
        EXPECT_DOUBLE_EQ(zFresh.Special().dRemoveSliverFaceSafeRatio, z.dSliverRatio);
        EXPECT_DOUBLE_EQ(zFresh.Special().dMaxVertexMovement, 0.15);
        EXPECT_DOUBLE_EQ(zFresh.Special().dTolKnotToAvoidSmallGap, 1e-10);
        EXPECT_EQ(zFresh.Special().iFlagToBreakFaceInAvoidingSpherePole, 0);
    }

    // NX to Parasolid with edge healing 3 moves vertices less far.
    ax_SetSwitch(19, 3);
    Run(114, 105, 0.01);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.1);
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg4RecalcIllegalSurface, 0.1);
    // Switch 19 is still 3 here, yet the limit is 0.15 again: the lower 0.1 belongs to target 105,
    // not to source 114 alone.
    Run(114, 114, 0.01);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.15);
}

TEST_F(SpecialToleranceTest, EnvironmentWinsAndIsShown)
{
    m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", "0.2");
    Run(114, 105, 0.01);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.2);
    // An ASSERT, because the next line would read past the end of an empty list.
    ASSERT_EQ(s_astrMessage.size(), 1u);
    EXPECT_EQ(s_astrMessage[0], "1/2 Tol for vertex move limitation = (0.200000)");

    // Shown, then ignored.
    struct {
        const char* acValue;
        const char* acShown;
    } const azIgnored[] = {
        {"0", "1/2 Tol for vertex move limitation = (0.000000)"},
        {"abc", "1/2 Tol for vertex move limitation = (-1.000000)"},
        {"0,5", "1/2 Tol for vertex move limitation = (0.000000)"},
    };
    // Three ways to be refused: "0" is a number but not positive, "abc" gives no number and is
    // shown as -1, and "0,5" is read only up to the comma and so becomes 0. In each case the
    // pair's own 0.15 stays.
    for (const auto& z : azIgnored) {
        SCOPED_TRACE(z.acValue);
        m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", z.acValue);
        // Cleared for each row, so that the count of one below belongs to this value alone.
        s_astrMessage.clear();
        Run(100, 105);
        EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.15);
        ASSERT_EQ(s_astrMessage.size(), 1u);
        EXPECT_EQ(s_astrMessage[0], z.acShown);
    }
    // Empty counts as not given.
    m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", "");
    s_astrMessage.clear();
    // Calls the environment stage by itself, so the empty list speaks for this stage only.
    st_SetToleranceByEnvironment();
    EXPECT_TRUE(s_astrMessage.empty());
}

TEST_F(SpecialToleranceTest, EnvironmentConditions)
{
    struct {
        // The rows mark the accepted ranges from both sides: the skip flag takes 0 but not 2, the
        // error info 0 but not -3, the gap 1.5 but not 2, the point count 1200 but not 0.
        const char* acName;
        const char* acValue;
        bool bTaken;
    } const azCase[] = {
        {"QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL", "0", true},
        {"QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL", "2", false},
        {"EXTEND_ERROR_INFO", "0", true},
        {"EXTEND_ERROR_INFO", "-3", false},
        {"QRV_TOL_MIN_G2_GAP_SURFACE_PATCH", "2", false},
        {"QRV_TOL_MIN_G2_GAP_SURFACE_PATCH", "1.5", true},
        {"MAXNUM_CPT_CV", "1200", true},
        // Beyond 32 bits: no value, not a wrapped one.
        {"MAXNUM_CPT_CV", "99999999999", false},
        {"MAXNUM_CPT_CV", "0", false},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(std::string(z.acName) + "=" + z.acValue);
        // One scope for each row: the check for exactly one message holds only if the variable of
        // the row before is gone.
        QrvEnvScope zEnv;
        zEnv.Set(z.acName, z.acValue);
        // Source 104 turns the skip flag on by default, so an accepted "0" can be told from a
        // refused "2", which leaves 1.
        QrvDefaultsModel zFresh(104, 100);
        // Markers that a taken value replaces.
        ax_SetSwitchExtendErrorInfo(zFresh.Get(), 7);
        // Set before the run: a refused value must leave 7 and 0.7 standing, which also shows that
        // no stage writes these two by default for this pair. The flag and the point count have
        // the defaults 1 and 750 for the same purpose.
        ax_SetMinG2GapSrfPatch(zFresh.Get(), 0.7);
        s_astrMessage.clear();
        ASSERT_EQ(st_SetAdditionalDefaultEnvironment(), 0);
        // Refused values are shown as well, so the count is one in either case.
        EXPECT_EQ(s_astrMessage.size(), 1u);
        const AX_MODEL_SPECIAL_VALUES& v = zFresh.Special();
        const std::string strName = z.acName;
        // For the overflow row, 99999999999 cut to 32 bits would be 1215752191, a positive count
        // that looks acceptable; the expected 750 proves that it was not used.
        if (strName == "QRV_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL")
            EXPECT_EQ(v.iFlagToSkipShellInterfereInSeparatingOuterShell, z.bTaken ? 0 : 1);
        else if (strName == "EXTEND_ERROR_INFO")
            EXPECT_EQ(v.iSwitchExtendErrorInfo, z.bTaken ? 0 : 7);
        else if (strName == "QRV_TOL_MIN_G2_GAP_SURFACE_PATCH")
            EXPECT_DOUBLE_EQ(v.dMinG2GapSrfPatch, z.bTaken ? 1.5 : 0.7);
        else
            EXPECT_EQ(v.iMaxNumCrvCpt, z.bTaken ? 1200 : 750);
    }
    // The list still holds the message of the last row, whose 0 was shown although it was refused.
    EXPECT_EQ(s_astrMessage.back(), "1/2 Limit number of curve control points = (0)");
}

TEST_F(SpecialToleranceTest, GapToleranceFallsBackToUnset)
{
    // Differs from the vertex limit: a refused value here does not leave the default 0.01 but
    // gives -1. The three runs share one model, so each must write the field anew: -1, then 0.04,
    // then 0.01.
    m_zEnv.Set("QRV_TOL_GAP_IN_DATA_REDUCTION", "0");
    Run(187, 100);
    EXPECT_DOUBLE_EQ(V().dTolGapAvoidInDataReduction, -1);
    EXPECT_DOUBLE_EQ(V().dTolApxCrvForDataReduction, 0.003);
    m_zEnv.Set("QRV_TOL_GAP_IN_DATA_REDUCTION", "0.04");
    Run(187, 100);
    EXPECT_DOUBLE_EQ(V().dTolGapAvoidInDataReduction, 0.04);
    m_zEnv.Unset("QRV_TOL_GAP_IN_DATA_REDUCTION");
    Run(187, 100);
    EXPECT_DOUBLE_EQ(V().dTolGapAvoidInDataReduction, 0.01);
}

TEST_F(SpecialToleranceTest, UnreadableModelStopsTheStages)
{
    QrvErrorLogScope zLog;
    // Gives the environment stage something to show. Without it the empty message list at the end
    // would prove nothing.
    m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", "0.2");
    // With no current model the read of the target id fails; both functions must return 11 and log
    // the call that failed.
    ax_SetModel(nullptr);
    EXPECT_EQ(st_SetAdditionalDefaultEnvironment(), 11);
    EXPECT_TRUE(zLog.Has("st_SetAdditionalDefaultEnvironment", "ax_GetModelDstCadId"));
    EXPECT_EQ(ax_CheckSpecialFlagAndToleranceDependency(), 11);
    EXPECT_TRUE(zLog.Has("ax_CheckSpecialFlagAndToleranceDependency", "ax_GetModelDstCadId"));
    // The environment stage is not reached.
    EXPECT_TRUE(s_astrMessage.empty());
    // The current model is global and would stay null for the teardown. The checks above are
    // EXPECTs, so this line is reached even when one fails.
    ax_SetModel(m_zModel.Get());
}

} // namespace
