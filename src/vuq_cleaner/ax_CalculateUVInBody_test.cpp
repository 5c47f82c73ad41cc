// The UV-curve calculation of a body and the pre-processing of one body
// around it.
#include "vuq_cleaner/ax_CalculateUVInBody.h"

#include "vuq_cleaner/PreProcessTestSupport.h"
#include "vuq_cleaner/ax_VuqHealingPreProcess.h"

#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CalculateUvTest : public pptest::PreProcessFixture {
protected:
    // The flag is set on the curve of the UV curve's edge, not on the UV curve itself, so the
    // tests can make a loop position degenerate without changing its geometry.
    static void SetDegenerate(AX_ELEMENT* pUvc, int32_t iFlag)
    {
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetCurve()->SetDegenerateForVuqInternalUse(iFlag);
    }
};

// Planar faces get back the UV curves they had; which faces are calculated
// follows fSwitch.
TEST_F(CalculateUvTest, PlanarFacesGetTheirUvCurvesAsFSwitchSelects)
{
    // The cube has no degenerate edges, so the selection by degenerate outer loop must skip its
    // faces just as the switch value 4 does, which selects nothing.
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
        // The text is taken before the UV curves are removed; comparing it after the calculation
        // shows that the same curves came back, not merely that some exist.
        const std::string strBefore = BodyText();
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            RemoveUvOf(pFace);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CalculateUVInBody2(pzCube, z.fSwitch, 0, 0, 0, 0)) << readtest::ErrorText();
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            EXPECT_EQ(z.bCalculated, HasUv(pFace));
        if (z.bCalculated)
            EXPECT_EQ(strBefore, BodyText());
        // The cases share one test, so the fixture is taken down and set up again by hand. The
        // order matters: the framework's own SetUp came before the first case, and its TearDown
        // follows the last SetUp here.
        TearDown();
        SetUp();
    }
}

// A face whose edges lie off its plane by more than the fit tolerance is
// tried again with 1.7 and 2.89 times the tolerance, then given up.
TEST_F(CalculateUvTest, TheFitToleranceGrowsOverThreePasses)
{
    // With a fit tolerance of 0.001 the passes allow 0.001, 0.0017 and 0.00289. The offsets fall
    // in the gaps between them: 0.0009 passes at once, 0.0016 needs the second pass, 0.0028 the
    // third, and 0.0030 is beyond the last.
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
        double adCpnt[16], adU[4], adV[4];
        ASSERT_EQ(0, nfGetDbl(pzPlane, adCpnt, adU, adV));
        // The control points are stored four numbers each, so index 4 * i + 2 is the z of point i:
        // 2, 6, 10 and 14 for the four corners.
        for (int i = 0; i < 4; ++i)
            adCpnt[4 * i + 2] -= z.dOffset;
        ASSERT_EQ(0, nfSetDbl(pzPlane, adCpnt, nullptr, nullptr));
        RemoveUvOf(pFace);
        const AX_UV_CALC_OPTION zOption = {0, AX_UV_CALC_ALL_FACES, 1, 0, 0, 0, {0.0001, 1e-12, 0.001}};
        QrvErrorLogScope zLog;
        // Giving a face up is no error: the result is 0 in the last case too, and only the missing
        // UV curves tell.
        EXPECT_EQ(0, st_CreateUVCurveOnFaces(1, &pFace, &zOption)) << readtest::ErrorText();
        EXPECT_EQ(z.bCalculated, HasUv(pFace));
        TearDown();
        SetUp();
    }
}

// A face on another surface cannot be calculated yet: it is left as it was
// and the record says why; the result does not tell.
TEST_F(CalculateUvTest, AFaceOffAPlaneIsLeftWithARecord)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
    AX_ELEMENT* pFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0);
    RemoveUvOf(pFace);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CalculateUVInBody(pzBody, AX_UV_CALC_ALL_FACES, 0, 0, 0));
    EXPECT_FALSE(HasUv(pFace));
    EXPECT_TRUE(zLog.Has("ax_CreateUVCurveOnFaces", "UV curves cannot be made on this surface form yet"))
        << readtest::ErrorText();
}

// A loop that starts at a UV curve without 2D geometry starts at the first
// non-degenerate one with geometry after it.
TEST_F(CalculateUvTest, ALoopStartingWithoutGeometryIsRotated)
{
    // The start moves only when the first position lacks geometry and the last one is usable. The
    // walk forward from the start skips degenerate curves, so {0} without geometry and {1}
    // degenerate gives 2. It is abandoned at a non-degenerate curve without geometry, as with {0,
    // 1}, and a last curve that is degenerate or without geometry also leaves the loop alone.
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
        // The cases name positions 0 to 3 and the check below wraps at 4, so the loop must have
        // exactly four UV curves.
        ASSERT_EQ(4u, vUvc.size());
        for (int i : z.viNoGeometry)
            ASSERT_EQ(0, ax_RemoveUvc2DGeometry(vUvc[i]));
        for (int i : z.viDegenerate)
            SetDegenerate(vUvc[i], 1);
        int fChanged = 0;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_AvoidLoopStartingAtNo2DGeomUvc(pLoop, &fChanged)) << readtest::ErrorText();
        EXPECT_EQ(z.iNewFirst >= 0 ? 1 : 0, fChanged);
        AX_ELEMENT* pFirst = nullptr;
        ASSERT_EQ(0, ax_GetFirstElement(pLoop, AX_LIST_LOOP_UVC, &pFirst));
        EXPECT_EQ(vUvc[z.iNewFirst >= 0 ? z.iNewFirst : 0], pFirst);
        // The ring keeps its order.
        const std::vector<AX_ELEMENT*> vAfter = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        const int iShift = z.iNewFirst >= 0 ? z.iNewFirst : 0;
        // A new first of 2 must give the old curves 2, 3, 0, 1; an unchanged loop has shift 0 and
        // gives 0, 1, 2, 3.
        for (size_t i = 0; i < vAfter.size(); ++i)
            EXPECT_EQ(vUvc[(i + iShift) % 4], vAfter[i]);
        TearDown();
        SetUp();
    }
}

// Both selection tests answer 1 for a switch that is not theirs. The degenerate test is then run
// with its own switch, first with a null result pointer, then on a face before and after one of
// its edges is marked degenerate.
TEST_F(CalculateUvTest, TheSelectionTestsRefuseOtherSwitches)
{
    NewCubeBody();
    AX_UV_CALC_OPTION zOption = {0, AX_UV_CALC_ALL_FACES, 1, 0, 0, 0, {0.0001, 1e-12, 0.001}};
    int fMust = -1;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust));
    EXPECT_EQ(1, st_MustCalcUvcGeneral(m_zCube.vFace[0], &zOption, &fMust));
    EXPECT_TRUE(zLog.Has("st_MustCalcUvcGeneral", "Illegal value for fSwitch"));
    zOption.fSwitch = AX_UV_CALC_DEGENERATE_OUTER_LOOP;
    EXPECT_EQ(2, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, nullptr));
    EXPECT_EQ(0, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust)) << readtest::ErrorText();
    EXPECT_EQ(0, fMust);
    const std::vector<AX_ELEMENT*> vUvc =
        axtest::BrepListOf(axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    // The third curve of the loop is marked, so the test also shows that the search goes past the
    // first one.
    SetDegenerate(vUvc[2], 1);
    EXPECT_EQ(0, st_MustCalcUvcDegen(m_zCube.vFace[0], &zOption, &fMust)) << readtest::ErrorText();
    EXPECT_EQ(1, fMust);
}

// The first UV computation of the pre-processing runs with a point-coincident
// tolerance reduced where the fit tolerance is large.
TEST(ReducedCoincidenceTest, HandWorkedValues)
{
    // The expected tolerance is the coincidence times the maximum over the fit: 0.01 * 0.001 /
    // 0.005 = 0.002, and 0.02 * 0.002 / 0.1 = 0.0004. The answer is -1 where no reduction applies:
    // a maximum of 0, or a fit not above zero tolerance plus maximum, as 0.001 is not above 0.001
    // + 1e-12.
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
    std::vector<int> viSwitch, viOrgSwitch;
    std::vector<double> vdTol, vdUvTol;
    double adThread[2] = {0.0, 0.0};
    double dThreadFit = 0.0;
    int32_t iKeepCurrentUv = -1;
    int32_t iMaxNumCrvCpt = -1;

    // Takes a snapshot through the public getters. Values are stored in index order, so a
    // differing position in a failed comparison is the number of the switch or tolerance.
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
    // The doubles are compared exactly, without a margin: a value put back is the saved one, so
    // even a rounding difference means it was computed anew.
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

// Runs the pre-processing of one body once to success and once to failure and compares the
// environment before and after, since the error path must restore it as well.
TEST_F(CalculateUvTest, OneBodysPreProcessingPutsTheEnvironmentBack)
{
    const struct {
        const char* acName;
        bool bFails;
    } azCase[] = {{"Succeeds", false}, {"Fails", true}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewCubeBody();
        // The failing case swaps the cube for a cylinder patch without UV curves, which cannot be
        // calculated on that surface form; the succeeding one removes them from a single planar
        // face, where they can.
        if (z.bFails) {
            pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
            RemoveUvOf(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0));
        } else {
            RemoveUvOf(m_zCube.vFace[2]);
        }
        // These settings come before the snapshot, so they are part of the state that must be
        // found again afterwards.
        ax_SetSwitch(110, 1);
        ax_SetSwitch(44, 1);
        ax_SetOrgSwitch(150, 2);
        ax_SetMaxNumCrvCpt(m_pzModel, 123);
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 6, 0.003));
        const Environment zBefore = Environment::Read();
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.bFails ? 99 : 0, ax_VuqCheckingPreProcessInBody(pzBody, 1, 0, 1, 1)) << readtest::ErrorText();
        // The environment is compared in both cases, after a result of 0 as well as after 99.
        zBefore.ExpectEqual(Environment::Read());
        if (z.bFails)
            EXPECT_TRUE(zLog.Has(nullptr, "UV curves cannot be made for face")) << readtest::ErrorText();
        else
            EXPECT_TRUE(HasUv(m_zCube.vFace[2]));
        TearDown();
        SetUp();
    }
}

} // namespace
