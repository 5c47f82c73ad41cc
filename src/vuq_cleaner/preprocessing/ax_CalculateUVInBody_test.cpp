// The UV-curve calculation of a body and the pre-processing of one body
// around it.
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"

#include "vuq_cleaner/preprocessing/PreProcessTestSupport.h"
#include "vuq_cleaner/preprocessing/ax_VuqHealingPreProcess.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests that run a table of cases on bodies call TearDown and SetUp at the end of each case. Every
// case thus begins with a new model, and what one case removed or switched cannot help the next.
class CalculateUvTest : public pptest::PreProcessFixture {
protected:
    // The flag sits on the curve of the edge, not on the UV curve. Marking one UV curve therefore
    // marks any other UV curve over the same edge too.
    static void SetDegenerate(AX_ELEMENT* pUvc, int32_t iFlag)
    {
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetCurve()->SetDegenerateForVuqInternalUse(iFlag);
    }
};

// Planar faces get back the UV curves they had; which faces are calculated
// follows fSwitch.
TEST_F(CalculateUvTest, PlanarFacesGetTheirUvCurvesAsFSwitchSelects)
{
    // The value 4 matches none of the selection switches, so the run succeeds and calculates
    // nothing. The cube has no degenerate edge, so the degenerate-loop switch finds nothing
    // either.
    const struct {
        const char* acName;
        int32_t fSwitch;
        bool bCalculated;
    } azCase[] = {
        {"AllFaces", AX_UV_CALC_ALL_FACES, true},
        {"DegenerateOuterLoopOnly", AX_UV_CALC_DEGENERATE_OUTER_LOOP, false},
        {"NoSelection", 4, false},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzCube = NewShownCube();
        // Taken before the UV curves are removed, so that it can show whether the calculation
        // restores the body exactly.
        const std::string strBefore = BodyText();
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            RemoveUvOf(pFace);
        QrvErrorLogScope zLog;
        // Loop-direction mode 0 keeps the last stage out, so a difference in the text can only
        // come from the calculation or the shell step.
        EXPECT_EQ(0, ax_CalculateUVInBody2(pzCube, z.fSwitch, 0, 0, 0, 0)) << readtest::ErrorText();
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            EXPECT_EQ(z.bCalculated, HasUv(pFace));
        // Compared only where curves were made; in the other cases the body still lacks them and
        // its text must differ.
        if (z.bCalculated) {
            EXPECT_EQ(strBefore, BodyText());
        }
        TearDown();
        SetUp();
    }
}

// A face whose edges lie off its plane by more than the fit tolerance is
// tried again with 1.7 and 2.89 times the tolerance, then given up.
TEST_F(CalculateUvTest, TheFitToleranceGrowsOverThreePasses)
{
    // The fit tolerance is 0.001, so the passes allow 0.001, 0.0017 and 0.00289. The offset 0.0009
    // fits at once, 0.0016 needs the second pass and 0.0028 the third, while 0.0030 lies beyond
    // them all.
    const struct {
        const char* acName;
        double dOffset;
        bool bCalculated;
    } azCase[] = {
        {"FirstPass", 0.0009, true},
        {"SecondPass", 0.0016, true},
        {"ThirdPass", 0.0028, true},
        {"GivenUp", 0.0030, false},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NewCubeBody();
        AX_ELEMENT* pFace = m_zCube.vFace[0];
        // The bottom plane moved down, its edges left where they are.
        NF_SURFACE* pzPlane =
            axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetGeometryPtr();
        // Four control points of four values each, and four knots in each direction.
        double adCpnt[16], adU[4], adV[4];
        ASSERT_EQ(0, nfGetDbl(pzPlane, adCpnt, adU, adV));
        // The third value of each point is its z, at indices 2, 6, 10 and 14. Moving all four by
        // the same amount keeps the surface flat and gives each bottom edge the same distance from
        // it.
        for (int i = 0; i < 4; ++i)
            adCpnt[4 * i + 2] -= z.dOffset;
        ASSERT_EQ(0, nfSetDbl(pzPlane, adCpnt, nullptr, nullptr));
        RemoveUvOf(pFace);
        // The record is filled by hand so that the fit tolerance is exactly 0.001 and does not
        // depend on the model. The leading 0 switches off the loop directions.
        const AX_UV_CALC_OPTION zOption = {0, AX_UV_CALC_ALL_FACES, 1, 0, 0, 0, {0.0001, 1e-12, 0.001}};
        QrvErrorLogScope zLog;
        // The result is 0 for the face that is given up as well; only the presence of UV curves
        // tells the cases apart.
        EXPECT_EQ(0, st_CreateUVCurveOnFaces(1, &pFace, &zOption)) << readtest::ErrorText();
        EXPECT_EQ(z.bCalculated, HasUv(pFace));
        TearDown();
        SetUp();
    }
}

// A face whose UV curves cannot be made (an edge off its surface) is left
// as it was with a record; the result does not tell.
TEST_F(CalculateUvTest, AFaceThatCannotBeCalculatedIsLeftWithARecord)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
    AX_ELEMENT* pFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0);
    // Must come before the calculation: with its edge off the cylinder the face fails in every
    // pass and ends among the excluded ones.
    MoveOffSurface(pFace);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CalculateUVInBody(pzBody, AX_UV_CALC_ALL_FACES, 0, 0, 0));
    EXPECT_FALSE(HasUv(pFace));
    EXPECT_TRUE(zLog.Has(nullptr, "")) << "a record says why";
}

// A loop that starts at a UV curve without 2D geometry starts at the first
// non-degenerate one with geometry after it.
TEST_F(CalculateUvTest, ALoopStartingWithoutGeometryIsRotated)
{
    // In the first case curve 0 has no geometry and curve 1 is degenerate, so the start moves to
    // 2. A last curve that is degenerate or lacks geometry stops the change before the search. In
    // the last case the search meets curve 1 without geometry and gives up.
    const struct {
        const char* acName;
        std::vector<int> viNoGeometry; // loop positions
        std::vector<int> viDegenerate;
        int iNewFirst; // -1: unchanged
    } azCase[] = {
        {"PastADegenerateOne", {0}, {1}, 2},
        {"ToTheNextOne", {0}, {}, 1},
        {"FirstHasGeometry", {1}, {}, -1},
        {"LastWithoutGeometry", {0, 3}, {}, -1},
        {"LastDegenerate", {0}, {3}, -1},
        {"AGapInTheWalk", {0, 1}, {}, -1},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NewCubeBody();
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0);
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        // The case table uses positions 0 to 3 and treats 3 as the last curve, so the loop must
        // have exactly four.
        ASSERT_EQ(4u, vUvc.size());
        for (int i : z.viNoGeometry)
            ASSERT_EQ(0, ax_RemoveUvc2DGeometry(vUvc[i]));
        for (int i : z.viDegenerate)
            SetDegenerate(vUvc[i], 1);
        // Has to start at 0, because the function only ever sets the flag to 1.
        int fChanged = 0;
        QrvErrorLogScope zLog;
        // Leaving the loop alone is a success too, so the code is 0 in every case.
        EXPECT_EQ(0, st_AvoidLoopStartingAtNo2DGeomUvc(pLoop, &fChanged)) << readtest::ErrorText();
        EXPECT_EQ(z.iNewFirst >= 0 ? 1 : 0, fChanged);
        AX_ELEMENT* pFirst = nullptr;
        ASSERT_EQ(0, ax_GetFirstElement(pLoop, AX_LIST_LOOP_UVC, &pFirst));
        // When nothing moved, the expected first curve is the old one at position 0.
        EXPECT_EQ(vUvc[z.iNewFirst >= 0 ? z.iNewFirst : 0], pFirst);
        // The ring keeps its order.
        const std::vector<AX_ELEMENT*> vAfter = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        // A new start at 2 must turn the order 0, 1, 2, 3 into 2, 3, 0, 1. The index (i + shift) %
        // 4 gives just that.
        const int iShift = z.iNewFirst >= 0 ? z.iNewFirst : 0;
        for (size_t i = 0; i < vAfter.size(); ++i)
            EXPECT_EQ(vUvc[(i + iShift) % 4], vAfter[i]);
        TearDown();
        SetUp();
    }
}

// Each selection test accepts only its own switch value, and the tests are driven here through the
// refusals first and then through both answers of the degenerate-loop test.
TEST_F(CalculateUvTest, TheSelectionTestsRefuseOtherSwitches)
{
    NewCubeBody();
    AX_UV_CALC_OPTION zOption = {0, AX_UV_CALC_ALL_FACES, 1, 0, 0, 0, {0.0001, 1e-12, 0.001}};
    int fMust = -1;
    QrvErrorLogScope zLog;
    // ALL_FACES belongs to neither test, so both refuse it with code 1 before they look at the
    // face.
    EXPECT_EQ(1, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust));
    EXPECT_EQ(1, st_MustCalcUvcGeneral(m_zCube.vFace[0], &zOption, &fMust));
    EXPECT_TRUE(zLog.Has("st_MustCalcUvcGeneral", "Illegal value for fSwitch"));
    zOption.fSwitch = AX_UV_CALC_DEGENERATE_OUTER_LOOP;
    // The switch is right this time, so the missing output pointer is what gets refused, with code
    // 2.
    EXPECT_EQ(2, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, nullptr));
    EXPECT_EQ(0, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust)) << readtest::ErrorText();
    // The flag held -1 until now, so a 0 shows that the accepted call wrote it.
    EXPECT_EQ(0, fMust);
    const std::vector<AX_ELEMENT*> vUvc =
        axtest::BrepListOf(axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    // One degenerate curve in the middle of the outer loop is enough to select the face.
    SetDegenerate(vUvc[2], 1);
    EXPECT_EQ(0, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust)) << readtest::ErrorText();
    EXPECT_EQ(1, fMust);
}

// The first UV computation of the pre-processing runs with a point-coincident
// tolerance reduced where the fit tolerance is large.
TEST(ReducedCoincidenceTest, HandWorkedValues)
{
    // The positive results equal maximum times coincidence divided by fit: 0.001 * 0.01 / 0.005 =
    // 0.002 and 0.002 * 0.02 / 0.1 = 0.0004. The value -1 means no reduction. It comes with a
    // maximum of 0, and with a fit of 0.001 that does not exceed 0.001 + 1e-12.
    const struct {
        const char* acName;
        double dMaxTol, dCoincidence, dZero, dFit, dExpected;
    } azCase[] = {
        {"DefaultsOfTheReset", 0.001, 0.01, 1e-12, 0.005, 0.002},
        {"OffByEnvironment", 0.0, 0.01, 1e-12, 0.005, -1.0},
        {"FitNotAboveZeroPlusMax", 0.001, 0.01, 1e-12, 0.001, -1.0},
        {"LargeFit", 0.002, 0.02, 1e-12, 0.1, 0.0004},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        EXPECT_NEAR(z.dExpected, st_ReducedCoincidenceForUv(z.dMaxTol, z.dCoincidence, z.dZero, z.dFit), 1e-15);
    }
}

// The environment of a kernel run: everything the pre-processing of one
// body changes and must put back.
struct Environment {
    // Both values of a switch are kept, the current and the original one, since either could be
    // left changed on its own.
    std::vector<int> viSwitch, viOrgSwitch;
    std::vector<double> vdTol, vdUvTol;
    // Read from the thread and not from the model, so a run could restore the model's tolerances
    // and still leave these changed.
    double adThread[2] = {0.0, 0.0};
    double dThreadFit = 0.0;
    int32_t iKeepCurrentUv = -1;
    int32_t iMaxNumCrvCpt = -1;

    // Reads through the current model, so the snapshots before and after a run compare only while
    // that model stays current.
    static Environment Read()
    {
        Environment z;
        for (int i = 0; i < 324; ++i) {
            int v = 0;
            ax_GetSwitch(i, &v);
            z.viSwitch.push_back(v);
            ax_GetOrgSwitch(i, &v);
            z.viOrgSwitch.push_back(v);
        }
        for (int i = 0; i < 16; ++i) {
            double d = 0.0;
            ax_GetModelRawTolerance(ax_GetModel(), i, &d);
            z.vdTol.push_back(d);
        }
        for (int i = 0; i < 4; ++i) {
            double d = 0.0;
            ax_GetModelUVTolerance(ax_GetModel(), i, &d);
            z.vdUvTol.push_back(d);
        }
        nfGetTol(z.adThread, &z.dThreadFit);
        z.iKeepCurrentUv = ax_GetModelFlagToKeepCurrentUv(ax_GetModel());
        z.iMaxNumCrvCpt = ax_GetMaxNumCrvCpt(ax_GetModel());
        return z;
    }
    // Doubles are compared exactly on purpose: a restored setting is the saved value itself, not
    // one calculated again.
    void ExpectEqual(const Environment& o) const
    {
        EXPECT_EQ(viSwitch, o.viSwitch);
        EXPECT_EQ(viOrgSwitch, o.viOrgSwitch);
        EXPECT_EQ(vdTol, o.vdTol);
        EXPECT_EQ(vdUvTol, o.vdUvTol);
        EXPECT_EQ(adThread[0], o.adThread[0]);
        EXPECT_EQ(adThread[1], o.adThread[1]);
        EXPECT_EQ(dThreadFit, o.dThreadFit);
        EXPECT_EQ(iKeepCurrentUv, o.iKeepCurrentUv);
        EXPECT_EQ(iMaxNumCrvCpt, o.iMaxNumCrvCpt);
    }
};

// Runs the pre-processing once to success and once to failure, and asks for the same environment
// after both. The failure path matters most, since it leaves the work halfway.
TEST_F(CalculateUvTest, OneBodysPreProcessingPutsTheEnvironmentBack)
{
    const struct {
        const char* acName;
        bool bFails;
    } azCase[] = {{"Succeeds", false}, {"Fails", true}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewCubeBody();
        if (z.bFails) {
            // The cylinder patch with an edge off its surface cannot get UV curves, which makes
            // the run fail with 99.
            pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
            MoveOffSurface(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0));
        } else {
            // One face loses its UV curves so that the successful run has something to calculate.
            RemoveUvOf(m_zCube.vFace[2]);
        }
        // These settings are changed before the snapshot, so the run must bring back the values it
        // found and not some fixed set.
        ax_SetSwitch(110, 1);
        ax_SetSwitch(44, 1);
        ax_SetOrgSwitch(150, 2);
        ax_SetMaxNumCrvCpt(m_pzModel, 123);
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 6, 0.003));
        const Environment zBefore = Environment::Read();
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bFails ? 99 : 0, ax_VuqCheckingPreProcessInBody(pzBody, 1, 0, 1, 1)) << readtest::ErrorText();
        // Checked before the fixture is torn down, and for both outcomes.
        zBefore.ExpectEqual(Environment::Read());
        if (z.bFails)
            EXPECT_TRUE(zLog.Has(nullptr, "UV curves cannot be made for face")) << readtest::ErrorText();
        else
            EXPECT_TRUE(HasUv(m_zCube.vFace[2]));
        TearDown();
        SetUp();
    }
}

// The body pre-processing leaves the check table filled, once: a check a
// caller switched on afterwards stays on through the next body.
TEST_F(CalculateUvTest, OneBodysPreProcessingSetsTheChecksUpOnce)
{
    _AX_BODY* pzBody = NewCubeBody();
    // The first run fills the check table, which the positive threshold below confirms.
    ASSERT_EQ(0, ax_VuqCheckingPreProcessInBody(pzBody, 0, 0, 0, 0)) << readtest::ErrorText();
    double dThreshold = 0.0;
    ASSERT_EQ(0, ck_GetThresholdDouble(AX_CHECK_LOOP_GAP, &dThreshold));
    EXPECT_GT(dThreshold, 0.0);
    // Switched on between the two runs. If the second run set the table up again, this choice
    // would be lost.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1));
    ASSERT_EQ(0, ax_VuqCheckingPreProcessInBody(pzBody, 0, 0, 0, 0)) << readtest::ErrorText();
    int iOn = 0;
    ASSERT_EQ(0, ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iOn));
    EXPECT_EQ(1, iOn);
    // Switched off again so that the check does not stay on after this test.
    ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 0);
}

} // namespace

namespace {

// The face-use senses of every shell are made consistent after the UV
// calculation, also when no face is calculated; the sense mode is clamped
// to 2.
TEST_F(CalculateUvTest, TheShellsFaceUseSensesAreMadeConsistent)
{
    // Mode 5 is above the range and is cut to 2 on its way into the option record. The two cases
    // cover a sense that is unknown and one that is reversed.
    const struct {
        const char* acName;
        int iSense;                 // what face use 4 starts with
        int32_t iCheckTFaceSense;   // as the caller gives it
    } azCase[] = {{"unknown sense, mode 0", 0, 0}, {"reversed sense, mode 5 taken as 2", -1, 5}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewCubeBody();
        ASSERT_EQ(6u, m_zCube.vTFace.size());
        // Index 3 is the fourth face use. The other five keep the sense the cube was built with.
        ASSERT_EQ(0, ax_SetTFaceDirection(m_zCube.vTFace[3], z.iSense));
        // Switch value 4 selects no face and loop directions are off, so a corrected sense can
        // only come from the shell step.
        EXPECT_EQ(0, ax_CalculateUVInBody2(pzBody, 4, 0, 0, z.iCheckTFaceSense, 0)) << readtest::ErrorText();
        for (AX_ELEMENT* pTFace : m_zCube.vTFace) {
            // Starts at a value that is no sense, so a read that writes nothing cannot pass for a
            // 1.
            int iDir = 99;
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            EXPECT_EQ(1, iDir);
        }
        TearDown();
        SetUp();
    }
}

// Without the model's routine, a run installs the builder the switches
// choose and puts the model's routine back afterwards.
TEST_F(CalculateUvTest, TheBuilderVariantFollowsTheSwitches)
{
    // The first two rows also set bit 0x20 and so prove that the non-rational builder goes first.
    // A 2 in switch 208 does not count, since the code compares with 1. 0x21 holds the bit 0x20,
    // while 0x1f holds only the five bits below it.
    const struct {
        const char* acName;
        int iNonRational, iLimitOrder, iResetBad;
        AX_UV_CALC_FUNC pfWant;
    } azCase[] = {
        {"switch 208 at 1", 1, 0, 0x20, uvMkPCr2NoRat},
        {"switch 190 set", 0, 3, 0x20, uvMkPCr2NoRat},
        {"switch 208 at 2 is not 1", 2, 0, 0, uvMkPCr2NoRetry},
        {"bit 0x20 of switch 140", 0, 0, 0x21, uvMkPCr2KntTest},
        {"other bits of switch 140", 0, 0, 0x1f, uvMkPCr2NoRetry},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        // All three switches are written in every case, so nothing is left over from the row
        // before.
        ax_SetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, z.iNonRational);
        ax_SetSwitch(AX_SW_LMT_UVC_ORD, z.iLimitOrder);
        ax_SetSwitch(AX_SW_RESET_BAD_UVC, z.iResetBad);
        EXPECT_EQ(z.pfWant, st_UvCalcFuncBySwitch());
    }
    _AX_BODY* pzBody = NewCubeBody();
    RemoveUvOf(m_zCube.vFace[1]);
    // Read before the run as the routine that has to be in place afterwards.
    const AX_UV_CALC_FUNC pfBefore = ax_GetFncUvCalc(m_pzModel);
    ax_SetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, 1);
    // The last argument 0 is what makes the run install a builder; with 1 the model's routine
    // would stay and the check below would prove nothing.
    EXPECT_EQ(0, ax_cluval2(AX_UV_CALC_ALL_FACES, 0, 0)) << readtest::ErrorText();
    EXPECT_EQ(pfBefore, ax_GetFncUvCalc(m_pzModel));
    // Planar faces are made without the builder.
    EXPECT_TRUE(HasUv(m_zCube.vFace[1]));
    (void)pzBody;
}

// On a plane patch the options make no difference: the variants build
// what the default builds, a segment.
TEST_F(CalculateUvTest, TheBuilderVariantsBuildAsTheDefault)
{
    NF_SURFACE* pzPlane = rectest::MakePatch(rectest::PatchKind::Plane);
    ASSERT_NE(nullptr, pzPlane);
    // Two homogeneous points, (0.5, 0.25, 0.5) and (1.5, 0.75, 0.5), both with weight 1. With the
    // knots 0, 0, 1, 1 they form a straight segment.
    const double adCpnt[8] = {0.5, 0.25, 0.5, 1, 1.5, 0.75, 0.5, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzLine));
    // Runs one builder and returns its control points as a flat list of four values each, with the
    // code in *piRc. The 2D curve is freed here, so the caller gets plain numbers and owns
    // nothing.
    auto build = [&](AX_UV_CALC_FUNC pf, int* piRc) {
        NW_CURVE* pz2D = nullptr;
        double dAccuracy = -1.0, dMaxDev = -1.0;
        int32_t iPole = -1, iSeam = -1;
        *piRc = pf(0, pzPlane, pzLine, 0, &pz2D, &dAccuracy, &dMaxDev, &iPole, &iSeam);
        std::vector<double> v;
        // A builder that delivers no curve gives an empty list.
        for (int i = 0; pz2D != nullptr && i < pz2D->ncpnt; ++i) {
            double adHom[4];
            EXPECT_EQ(0, ac_GetNbcCptHom(pz2D, i, adHom));
            v.insert(v.end(), adHom, adHom + 4);
        }
        nwFreNbs(&pz2D);
        return v;
    };
    int iWant = -1;
    // The reference for the three variants: both its points and its return code must be matched.
    const std::vector<double> vWant = build(uvMkPCr2_2, &iWant);
    for (AX_UV_CALC_FUNC pf : {uvMkPCr2NoRat, uvMkPCr2KntTest, uvMkPCr2NoRetry}) {
        int iRc = -2;
        // Exact equality is intended, since the variants should take the same route on a plane and
        // not merely come close.
        EXPECT_EQ(vWant, build(pf, &iRc));
        EXPECT_EQ(iWant, iRc);
    }
    nwFreNbs(&pzLine);
    nfFreNbf(&pzPlane);
}

// Sources of the tolerance-update set give the body the source system's
// original coincidence tolerance (the model's own come back); the
// same-system sources and the others leave it.
TEST_F(CalculateUvTest, OneBodysPreProcessingUpdatesTheToleranceBySource)
{
    // Covers both sides of the source test: two sources that update the body's tolerances, a
    // same-system source and an ordinary one that do not.
    const struct {
        const char* acName;
        int32_t iSource;
        bool bUpdated;
    } azCase[] = {{"source 110", 110, true}, {"source 198", 198, true}, {"same system 117", 117, false},
                  {"source 100", 100, false}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewCubeBody();
        // The source and its original tolerance are stored in the model and must be there before
        // the run, which reads them to decide on the update.
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, z.iSource));
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
        double dCoinc = 0.0, dFit = 0.0;
        // These two values are what the body must still have after the run when its source causes
        // no update.
        ASSERT_EQ(0, ax_GetBodyTolCoinc(pzBody, &dCoinc));
        ASSERT_EQ(0, ax_GetBodyTolFit(pzBody, &dFit));
        const Environment zBefore = Environment::Read();
        EXPECT_EQ(0, ax_VuqCheckingPreProcessInBody(pzBody, 0, 0, 0, 0)) << readtest::ErrorText();
        // The body's tolerances may change, but the model's and the thread's must not, even for
        // the updating sources.
        zBefore.ExpectEqual(Environment::Read());
        double dCoincAfter = 0.0, dFitAfter = 0.0;
        ASSERT_EQ(0, ax_GetBodyTolCoinc(pzBody, &dCoincAfter));
        ASSERT_EQ(0, ax_GetBodyTolFit(pzBody, &dFitAfter));
        // Under the reset coincidence 0.01 the original 0.001 lies within
        // (zero, coincidence - zero): body 0.001 and 0.0005.
        EXPECT_DOUBLE_EQ(z.bUpdated ? 0.001 : dCoinc, dCoincAfter);
        // The updated fit is half the updated coincidence: 0.001 / 2 = 0.0005.
        EXPECT_DOUBLE_EQ(z.bUpdated ? 0.0005 : dFit, dFitAfter);
        TearDown();
        SetUp();
    }
}

// The thread's parameter-curve settings come back after the pre-processing
// of a body, as the other settings do, on success and on failure.
TEST_F(CalculateUvTest, OneBodysPreProcessingPutsTheParamCurveSettingsBack)
{
    for (bool bFails : {false, true}) {
        SCOPED_TRACE(bFails ? "fails" : "succeeds");
        _AX_BODY* pzBody = NewCubeBody();
        if (bFails) {
            pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
            MoveOffSurface(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0));
        }
        // Set to 1 because the work itself runs with 0. A run that cleared the settings without
        // restoring them would leave zeros behind.
        ASSERT_EQ(0, uvSetOption1(1));
        ASSERT_EQ(0, uvSetOption2(1));
        ASSERT_EQ(0, uvSetOption3(1));
        QrvErrorLogScope zLog;
        EXPECT_EQ(bFails ? 99 : 0, ax_VuqCheckingPreProcessInBody(pzBody, 1, 0, 1, 0));
        EXPECT_EQ(1, uvGetOption1());
        EXPECT_EQ(1, uvGetOption2());
        EXPECT_EQ(1, uvGetOption3());
        // Cleared by hand, so that the ones set above do not carry over into the next case.
        uvSetOption1(0);
        uvSetOption2(0);
        uvSetOption3(0);
        TearDown();
        SetUp();
    }
}

// The parameter-curve settings seen by a repair inside the pre-processing:
// an edge whose middle weight is 5e-13 is scaled by the record-file check,
// whose warning reaches the message callback.
struct SeenSettings {
    // The count tells "no repair seen" from "repair seen", and the settings start at -1, which is
    // neither of the values the tests set.
    int n = 0;
    int ai[3] = {-1, -1, -1};
};
// Kept outside the test because the callback's signature has no room for a caller's pointer.
SeenSettings s_zSeen;
// Lets through only the weight warning and ignores other messages and null texts. With several
// warnings the settings of the last one remain.
int RecordParamCurveSettings(int, int, const char* acText)
{
    if (acText == nullptr || std::string(acText).find("weight is lower than zero tolerance") == std::string::npos)
        return 0;
    ++s_zSeen.n;
    s_zSeen.ai[0] = uvGetOption1();
    s_zSeen.ai[1] = uvGetOption2();
    s_zSeen.ai[2] = uvGetOption3();
    return 0;
}

// Plants a curve whose repair sends a message, and uses that message to look at the settings while
// the pre-processing is at work. Before and after the run they are 1; during it they must be 0.
TEST_F(CalculateUvTest, TheParamCurveSettingsAreClearedForTheWork)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pEdge = m_zCube.vEdge.at(0);
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, ax_CopyEdgeGeometry(pEdge, &pzLine));
    // The same segment as a rational quadratic whose middle weight is 5e-13.
    double p0[3], p1[3];
    ASSERT_EQ(0, ac_GetNbcCptOrd(1e-30, pzLine, 0, p0));
    ASSERT_EQ(0, ac_GetNbcCptOrd(1e-30, pzLine, pzLine->ncpnt - 1, p1));
    const double w = 5e-13;
    double adCpnt[12];
    // Points are stored multiplied by their weight. The middle one is the midpoint of the ends
    // times w, so the shape remains the same segment. For x values 0 and 2 the midpoint is 1 and
    // the stored value 5e-13.
    for (int k = 0; k < 3; ++k) {
        adCpnt[k] = p0[k];
        adCpnt[8 + k] = p1[k];
        adCpnt[4 + k] = 0.5 * (adCpnt[k] + adCpnt[8 + k]) * w;
    }
    adCpnt[3] = adCpnt[11] = 1.0;
    adCpnt[7] = w;
    nwFreNbs(&pzLine);
    // Order 3 with three control points needs six knots; three equal ones at each end make the
    // curve start and end on its end points.
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzSmall = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzSmall));
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry2(pCurve, pzSmall, 1)) << readtest::ErrorText();
    nwFreNbs(&pzSmall);

    ASSERT_EQ(0, uvSetOption1(1));
    ASSERT_EQ(0, uvSetOption2(1));
    ASSERT_EQ(0, uvSetOption3(1));
    // Reset just before the run, so that no earlier message is counted.
    s_zSeen = SeenSettings();
    const int iLevel = ax_GetDebugLevel();
    ax_SetDebugLevelOnly(1);
    const AX_MESSAGE_CALLBACK pfSaved = ax_SetMessageCallback(RecordParamCurveSettings);
    EXPECT_EQ(0, ax_VuqCheckingPreProcessInBody(pzBody, 1, 0, 0, 0)) << readtest::ErrorText();
    // The callback and the debug level go back before the next ASSERT, which could leave the test
    // early and keep them installed.
    ax_SetMessageCallback(pfSaved);
    ax_SetDebugLevelOnly(iLevel);
    // Copied so that the checks below work on what this run recorded.
    const SeenSettings zSeen = s_zSeen;
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzAfter));
    double dMiddle = 0.0;
    ASSERT_EQ(0, ac_GetNbcWeight(pzAfter, 1, &dMiddle));
    // The repair multiplied the weight by 1000, from 5e-13 to 5e-10. The margin 1e-22 is far below
    // either value, so an unrepaired weight cannot pass.
    EXPECT_NEAR(5e-10, dMiddle, 1e-22);
    // Without a recorded warning the settings would still be -1, so this has to hold before they
    // mean anything.
    ASSERT_GT(zSeen.n, 0) << "the weights were not repaired";
    EXPECT_EQ(0, zSeen.ai[0]);
    EXPECT_EQ(0, zSeen.ai[1]);
    EXPECT_EQ(0, zSeen.ai[2]);
    // The run cleared the settings only for its own work, so the ones set before it must be back.
    EXPECT_EQ(1, uvGetOption1());
    EXPECT_EQ(1, uvGetOption2());
    EXPECT_EQ(1, uvGetOption3());
    uvSetOption1(0);
    uvSetOption2(0);
    uvSetOption3(0);
}

} // namespace
