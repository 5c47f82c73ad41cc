/*
 * Tests the settings of the pre-process, its effect on a cube, the tolerance update from the
 * original model tolerance, and the gap measurement. Settings are compared as a whole array, so a
 * rule that touches a wrong index shows up too. The body tests build small bodies through a shared
 * fixture and read the model back after the call. Environment variables, settings and the check
 * environment belong to the process and not to one test, which is why tests that change them clear
 * or set them up again.
 */
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_cleaner/preprocessing/ax_CheckModelGap.h"
#include "vuq_cleaner/preprocessing/ax_UpdateTolByOrgModel.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

using namespace axtest;

using Settings = std::array<int, AX_PRE_NUM_SETTING>;

Settings CurrentSettings()
{
    // The array position equals the setting index, so the expected rows below can be read against
    // the enum.
    Settings a{};
    for (int i = 0; i < AX_PRE_NUM_SETTING; ++i)
        ax_GetPreProcessForChecknut(i, &a[i]);
    return a;
}

// Unsets the override keys while a test runs and after it.
class EnvScope {
public:
    // Clearing at the start keeps variables exported by the calling shell from changing the
    // results. The destructor also runs when an ASSERT leaves the test early.
    EnvScope() { Clear(); }
    ~EnvScope() { Clear(); }
    static void Clear()
    {
        // Has to hold the same names as the key table of the pre-process; a key added there and
        // not here could leak into the tests. The last name belongs to the tolerance update.
        for (const char* ac : {"JQ_PRE_REMOVE_UV", "JQ_PRE_CREATE_TOPOLOGY", "JQ_PRE_MODIFY_PLANE_SIZE",
                               "JQ_PRE_FIX_ILLEGAL_DEGEN_CRV", "JQ_PRE_SEPARATE_OUTER_LOOPS", "JQ_PRE_CHEK_LOOP_DIR",
                               "JQ_PRE_ADJUST_SEAM_REV_SURF", "JQ_PRE_SUR_CLOSED", "JQ_PRE_RESET_SUR_DEGENERATED",
                               "JQ_PRE_BELIEVE_LOOP_ORDER", "RESTRICT_LOWER_TOL"})
            unsetenv(ac);
    }
};

TEST(ChecknutSettingsTest, SourceSystemRules)
{
    const EnvScope zEnv;
    struct Case {
        int iCadId;
        Settings aWant;
    };
    //                 0  1  2  3  4  5  6  7  8  9 10
    const Case aCase[] = {
        {100, {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {199, {0, 0, 1, 1, 1, 1, 3, 0, 0, 0, 0}},  // the last seam row wins
        {110, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1}},
        {129, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {141, {0, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0}},
        {121, {0, 0, 1, 1, 0, 0, 0, 0, 3, 3, 0}},
        {128, {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0}},
        {105, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},  // curve-degeneracy source
        {152, {0, 0, 1, 1, 1, 1, 3, 0, 0, 0, 0}},
    };
    // Running the sources one after another also tests the reset: the loop settings 4 and 5 that
    // 199 switches on must be 0 again for 110.
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iCadId);
        st_SetPreProcessForChecknutBySource(c.iCadId);
        EXPECT_EQ(c.aWant, CurrentSettings());
    }
    // The flag is read while the source rules are applied, so it must be set before that call; it
    // goes back to 0 for the tests that follow.
    ch_SetFlagPreRemoveUv(1);
    st_SetPreProcessForChecknutBySource(100);
    EXPECT_EQ(1, CurrentSettings()[AX_PRE_REMOVE_UV]);
    ch_SetFlagPreRemoveUv(0);
}

TEST(ChecknutSettingsTest, EnvironmentOverridesTheSource)
{
    const EnvScope zEnv;
    setenv("JQ_PRE_ADJUST_SEAM_REV_SURF", "0", 1);
    setenv("JQ_PRE_REMOVE_UV", "1", 1);
    // Source 199 asks for seam mode 3, which the "0" must switch off. Separate outer loops has no
    // variable set and keeps the 1 of the source.
    st_SetPreProcessForChecknutBySource(199);
    st_SetPreProcessForChecknutByEnv();
    const Settings a = CurrentSettings();
    EXPECT_EQ(0, a[AX_PRE_ADJUST_SEAM_REV_SURF]);
    EXPECT_EQ(1, a[AX_PRE_REMOVE_UV]);
    EXPECT_EQ(1, a[AX_PRE_SEPARATE_OUTER_LOOPS]);
}

class ChecknutBodyTest : public BrepBodyFixture {};

// The repairs of the default road leave a sound cube as it was, and the
// calling-process flag comes back.
TEST_F(ChecknutBodyTest, ASoundCubeStaysAndTheCallingProcessComesBack)
{
    const EnvScope zEnv;
    // The ids take different roads: 100 matches no rule, 199 adds the loop repairs and seam mode
    // 3, 110 seam mode 1 with the loop order, 129 creates topology, and 121 resets the surface
    // flags with mode 3.
    for (int iCadId : {100, 199, 110, 129, 121}) {
        SCOPED_TRACE(iCadId);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AddCube(zBuilder);
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, iCadId));
        // Set to something other than the pre-process value, so that the check below can tell a
        // restored flag from one left behind.
        ax_SetFlagCallingProcess(m_pzModel, AX_CALLING_HEAL);
        ax_ChecknutPreProcessBySourceIdInBody(pzBody);
        EXPECT_EQ(AX_CALLING_HEAL, ax_GetFlagCallingProcess(m_pzModel));
        EXPECT_EQ(12u, BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(6u, BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
    }
}

TEST_F(ChecknutBodyTest, RemoveUvTakesThe2DGeometry)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder);
    EXPECT_EQ(0, st_RemoveUvcInBody(pzBody));
    for (AX_ELEMENT* pUvc : zCube.vUvc) {
        int iStatus = -1;
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
        // Either a zero status or a null curve counts as no 2D geometry.
        EXPECT_TRUE(iStatus == 0 || pz == nullptr);
    }
}

class ToleranceUpdateTest : public BrepBodyFixture {
protected:
    double Tol(int i) const
    {
        // No test expects -1, so a tolerance that could not be read fails the comparison.
        double d = -1.0;
        ax_GetModelTolerance(m_pzModel, i, &d);
        return d;
    }
};

TEST_F(ToleranceUpdateTest, LoweredToTheOriginalTolerance)
{
    _AX_BODY* pzBody = NewBody();
    // The original tolerance 0.001 is below the model's 0.01 and is taken over. Tolerance 2
    // becomes half of it, 0.0005, while 5 and 6 get the full value; the body's own pair follows.
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
    EXPECT_EQ(0, ax_UpdateTolByOrgModelInBody(pzBody, 0, 0));
    EXPECT_DOUBLE_EQ(0.001, Tol(0));
    EXPECT_DOUBLE_EQ(0.0005, Tol(2));
    EXPECT_DOUBLE_EQ(0.001, Tol(5));
    EXPECT_DOUBLE_EQ(0.001, Tol(6));
    double dCoinc = 0.0, dFit = 0.0;
    ASSERT_EQ(0, ax_GetBodyTolCoinc(pzBody, &dCoinc));
    ASSERT_EQ(0, ax_GetBodyTolFit(pzBody, &dFit));
    EXPECT_DOUBLE_EQ(0.001, dCoinc);
    EXPECT_DOUBLE_EQ(0.0005, dFit);
}

TEST_F(ToleranceUpdateTest, NothingToDoAndIllegalScope)
{
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.02));  // above the coincidence tolerance 0.01
    // With the second argument 0 the tolerance is only lowered, never raised, so 0.02 against 0.01
    // leaves both values alone.
    EXPECT_EQ(0, ax_UpdateTolByOrgModelInBody(pzBody, 0, 0));
    EXPECT_DOUBLE_EQ(0.01, Tol(0));
    EXPECT_DOUBLE_EQ(0.001, Tol(2));
    // A scope of 12 and a null element both give code 5.
    EXPECT_EQ(5, st_UpdateTolByOrgModel(12, pzBody, 0, 0));
    EXPECT_EQ(5, st_UpdateTolByOrgModel(10, nullptr, 0, 0));
}

// With the gaps known: an original tolerance above the upper bound gives
// the bound; else the measured gap (none in an empty body: 1e-6), raised
// back to the original tolerance under RESTRICT_LOWER_TOL=1. With the
// check environment set up again, the update still succeeds.
TEST_F(ToleranceUpdateTest, RaisedToTheBoundOrTheMeasuredGap)
{
    const struct {
        const char* acName;
        double dUpper;
        const char* acRestrict;
        int iInitCheck;
        int iRc;
        double dNew;
    } azCase[] = {
        {"above the bound", 0.015, nullptr, 0, 0, 0.015},
        {"measured gap", 0.05, nullptr, 0, 0, 1e-6},
        {"restricted to the original", 0.05, "1", 0, 0, 0.02},
        {"check environment", 0.015, nullptr, 1, 0, 0.015},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewBody();
        // The model is shared by the cases and the update changes its tolerances, so each case
        // starts again from 0.01 and 0.001.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 8, z.dUpper));
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.02));
        if (z.acRestrict != nullptr)
            setenv("RESTRICT_LOWER_TOL", z.acRestrict, 1);
        EXPECT_EQ(z.iRc, ax_UpdateTolByOrgModelInBody(pzBody, 1, z.iInitCheck));
        // Unset before the next case, which would otherwise run restricted too.
        unsetenv("RESTRICT_LOWER_TOL");
        EXPECT_DOUBLE_EQ(z.dNew, Tol(0));
        EXPECT_DOUBLE_EQ(z.dNew * 0.5, Tol(2));
        if (z.iRc == 0) {
            double dCoinc = 0.0, dFit = 0.0;
            ASSERT_EQ(0, ax_GetBodyTolCoinc(pzBody, &dCoinc));
            ASSERT_EQ(0, ax_GetBodyTolFit(pzBody, &dFit));
            EXPECT_DOUBLE_EQ(z.dNew, dCoinc);
            EXPECT_DOUBLE_EQ(z.dNew * 0.5, dFit);
        }
    }
}

// The forced set-up of the check environment after the update: the check
// thresholds follow the new tolerances and every check is off again.
TEST_F(ToleranceUpdateTest, TheCheckEnvironmentFollowsTheNewTolerance)
{
    _AX_BODY* pzBody = NewBody();
    // Set up while the tolerance is still 0.01, which gives the loop gap check the threshold 0.01
    // expected in the first pass.
    ASSERT_EQ(0, ck_InitCheckEnvironment(1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1));
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 8, 0.015));
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.02));
    // The order matters. Pass 0 must leave the switch on and the threshold at 0.01; pass 1 sets
    // the environment up again, with the switch off and the threshold at 0.015. Reversed, pass 0
    // would find the state that pass 1 left.
    for (int iInitCheck : {0, 1}) {
        SCOPED_TRACE(iInitCheck);
        ASSERT_EQ(0, ax_UpdateTolByOrgModelInBody(pzBody, 1, iInitCheck));
        int iOn = -1;
        double dThreshold = -1.0;
        ASSERT_EQ(0, ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iOn));
        ASSERT_EQ(0, ck_GetThresholdDouble(AX_CHECK_LOOP_GAP, &dThreshold));
        EXPECT_EQ(iInitCheck ? 0 : 1, iOn);
        EXPECT_DOUBLE_EQ(iInitCheck ? 0.015 : 0.01, dThreshold);
    }
    // Drops the thresholds and switches of this test before another one runs.
    ck_InitCheckEnvironment(1);
}

class GapCheckTest : public BrepBodyFixture {};

TEST_F(GapCheckTest, ArgumentsAndScope)
{
    _AX_BODY* pzBody = NewBody();
    // A value that no check would give, so that the later 0.0 proves the output is cleared even
    // when the scope is refused.
    double dGap = 7.0;
    EXPECT_EQ(1, st_CheckGapInTargetElem(AX_GAP_SCOPE_BODY, pzBody, 0.01, nullptr));
    EXPECT_EQ(2, st_CheckGapInTargetElem(12, pzBody, 0.01, &dGap));
    EXPECT_EQ(0.0, dGap);
    EXPECT_EQ(2, st_CheckGapInTargetElem(AX_GAP_SCOPE_BODY, nullptr, 0.01, &dGap));
}

// A cube's edges lie on its planes: no gap, and the model's tolerances are
// those from before the check.
TEST_F(GapCheckTest, ACubeHasNoGapAndTheTolerancesComeBack)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AddCube(zBuilder, {0, 0, 0}, 10.0);
    double dGap = -1.0;
    // The tolerance 0.5 differs clearly from the model's 0.01, so the comparisons below would
    // notice if it stayed in the model.
    EXPECT_EQ(0, ax_CheckModelGapInBody(pzBody, 0.5, &dGap));
    EXPECT_GE(dGap, 0.0);
    EXPECT_LT(dGap, 1e-7);
    double d0 = 0.0, d2 = 0.0;
    ax_GetModelTolerance(m_pzModel, 0, &d0);
    ax_GetModelTolerance(m_pzModel, 2, &d2);
    EXPECT_DOUBLE_EQ(0.01, d0);
    EXPECT_DOUBLE_EQ(0.001, d2);
    EXPECT_EQ(0, ax_CheckModelGap(0.5, &dGap));
    EXPECT_LT(dGap, 1e-7);
}

// An edge bowed outwards to (5, -0.5, -0.5) at its middle, off both its
// faces: the nearest points of the bounded faces lie on their common side
// (y = z = 0), so the gap is sqrt(0.5). It is measured with raised
// tolerances, and the tolerances still come back.
TEST_F(GapCheckTest, ABowedEdgeShowsItsGap)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder, {0, 0, 0}, 10.0);
    // Each point is x, y, z and weight. With weights of 1 the middle is (P0 + 2 P1 + P2) / 4, so x
    // = (0 + 10 + 10) / 4 = 5 and y = z = -2 / 4 = -0.5.
    const double adCpnt[12] = {0, 0, 0, 1, 5, -1, -1, 1, 10, 0, 0, 1};
    // Three equal knots at each end make the curve a single piece that starts and ends in its
    // outer control points, so the edge still meets its vertices.
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    // The UV curves stay, as a reader would leave a badly fitting edge.
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[0], &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry2(pCurve, pz, 1));
    nwFreNbs(&pz);
    double dGap = -1.0;
    EXPECT_EQ(0, ax_CheckModelGapInBody(pzBody, 0.01, &dGap));
    // The expected 0.7071 is far above the 0.01 passed in, so a result cut off at the given
    // tolerance would fail.
    EXPECT_NEAR(std::sqrt(0.5), dGap, 1e-3);
    double d0 = 0.0;
    ax_GetModelTolerance(m_pzModel, 0, &d0);
    EXPECT_DOUBLE_EQ(0.01, d0);
}

}  // namespace
