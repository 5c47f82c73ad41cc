// G1 repair on the pair of a bicubic patch and the plane z = 0 beside it,
// sharing the edge x = 1: the patch rises by `crease` before x = 1, so
// that its largest angle against the plane there is about atan(2.25 crease).
#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_vShown;

int TakeMessage(int, int, const char* ac)
{
    g_vShown.emplace_back(ac != nullptr ? ac : "");
    return 0;
}

class ModifyFacesG1Test : public g1test::PatchPairFixture {
protected:
    void SetUp() override
    {
        PatchPairFixture::SetUp();
        g_vShown.clear();
        m_pfMessage = ax_SetMessageCallback(TakeMessage);
    }
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfMessage);
        PatchPairFixture::TearDown();
    }
    static bool Shown(const std::string& s)
    {
        for (const std::string& z : g_vShown)
            if (z.find(s) != std::string::npos)
                return true;
        return false;
    }
    AX_MESSAGE_CALLBACK m_pfMessage = nullptr;
    AX_ELEMENT* Body()
    {
        _AX_BODY* pz = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pz));
        return reinterpret_cast<AX_ELEMENT*>(pz);
    }
    double Angle()
    {
        na::SurfaceHolder zPatch, zPlane;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        return G1Angle(zPatch.Get(), zPlane.Get(), m_zC);
    }
    static std::vector<double> Net(AX_ELEMENT* pFace)
    {
        na::SurfaceHolder z;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(pFace, z.Out()));
        const NF_SURFACE* pz = z.Get();
        return pz == nullptr ? std::vector<double>{} : std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }

    g1test::Constraints m_zC;
    QrvErrorLogScope m_zLog;
};

// The crease of 0.0058 leaves about 0.75 degrees across x = 1, inside the
// default window (0.5, 1.0): both faces are refitted until the angle is at
// most 0.5 degrees, the shared edge still lies on both, and one trial
// reports no bad edge left. The other creases give a G1 edge (0.13
// degrees), a sharp edge (2.6 degrees) and a flat join: nothing changes.
TEST_F(ModifyFacesG1Test, EdgeInsideTheWindowIsRefittedAndOthersAreLeftAlone)
{
    struct Case {
        double crease;
        bool bRepaired;
    };
    for (const Case c : {Case{0.0058, true}, Case{0.001, false}, Case{0.02, false}, Case{0.0, false}}) {
        SCOPED_TRACE(c.crease);
        NewPair(c.crease, 0, m_zC);
        g_vShown.clear();
        const double dBefore = Angle();
        const std::vector<double> v0 = Net(m_vFace[0]), v1 = Net(m_vFace[1]);
        ASSERT_EQ(0, ax_ModifyFacesG1ContinuityInBody(Body(), 0));
        if (c.bRepaired) {
            ASSERT_GT(dBefore, 0.5);
            ASSERT_LT(dBefore, 1.0);
            EXPECT_LE(Angle(), 0.5);
            int bBad = 1;
            ASSERT_EQ(0, hl_IsBadEdge2(m_adTol, 0.01, m_vEdge[1], &bBad));
            EXPECT_EQ(0, bBad);
            EXPECT_TRUE(Shown(" ModifyG1 Trial[ 0] Total num of bad edges = 0"));
            EXPECT_FALSE(Shown(" ModifyG1 Trial[ 1]"));
            EXPECT_TRUE(Shown("replace modified surface."));
        } else {
            EXPECT_EQ(v0, Net(m_vFace[0]));
            EXPECT_EQ(v1, Net(m_vFace[1]));
            EXPECT_FALSE(Shown("ModifyG1 Trial"));
        }
        erClear();
    }
}

// The window is the model's: with (2, 5) the 2.6-degree crease is the one
// repaired and the 0.75-degree one counts as G1. A non-zero flag reads the
// tolerances and touches nothing.
TEST_F(ModifyFacesG1Test, WindowIsTheModelsAndAFlagChangesNothing)
{
    double dLower = 0, dUpper = 0;
    ax_GetModelTolCheckFacesG1ToBeModified(ax_GetModel(), &dLower, &dUpper);
    ax_SetModelTolCheckFacesG1ToBeModified(ax_GetModel(), 2.0, 5.0);
    for (const double crease : {0.02, 0.0058}) {
        SCOPED_TRACE(crease);
        NewPair(crease, 0, m_zC);
        const std::vector<double> v0 = Net(m_vFace[0]);
        ASSERT_EQ(0, ax_ModifyFacesG1ContinuityInBody(Body(), 0));
        if (crease > 0.01) {
            EXPECT_LE(Angle(), 2.0);
        } else {
            EXPECT_EQ(v0, Net(m_vFace[0]));
        }
    }
    ax_SetModelTolCheckFacesG1ToBeModified(ax_GetModel(), dLower, dUpper);

    NewPair(0.0058, 0, m_zC);
    const std::vector<double> v0 = Net(m_vFace[0]), v1 = Net(m_vFace[1]);
    EXPECT_EQ(999, ax_ModifyFacesG1ContinuityInBody(Body(), 1));
    EXPECT_EQ(v0, Net(m_vFace[0]));
    EXPECT_EQ(v1, Net(m_vFace[1]));
    EXPECT_EQ(1, ax_ModifyFacesG1ContinuityInBody(nullptr, 0));
    erClear();
}

// The trial count from the environment, read whole in the "C" form: junk,
// fractions and negative values keep 4, large values stop at 100, and 0
// runs no trial, so the break stays as it was. The constraint-fit time
// limit is the caller's again afterwards.
TEST_F(ModifyFacesG1Test, TrialCountComesFromTheEnvironment)
{
    const char* const acName = "QRV_NUM_FIT_TRIAL_FOR_FACES_G1_ERROR";
    const char* acOld = std::getenv(acName);
    const std::string sOld = acOld != nullptr ? acOld : "";
    struct Case {
        const char* acValue;  // null: unset
        int nTrial;
    };
    for (const Case c : {Case{nullptr, 4}, Case{"0", 0}, Case{"-3", 4}, Case{"junk", 4}, Case{"2.5", 4},
                         Case{" 7 ", 7}, Case{"3x", 4}, Case{"", 4}, Case{"1e9", 100}, Case{"2", 2}}) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "(unset)");
        if (c.acValue != nullptr)
            setenv(acName, c.acValue, 1);
        else
            unsetenv(acName);
        EXPECT_EQ(c.nTrial, st_GetNumFitTrialForFacesG1Error());
    }
    setenv(acName, "0", 1);
    int nLimit = 0;
    ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(77));
    NewPair(0.0058, 0, m_zC);
    const std::vector<double> v0 = Net(m_vFace[0]), v1 = Net(m_vFace[1]);
    EXPECT_EQ(0, ax_ModifyFacesG1ContinuityInBody(Body(), 0));
    EXPECT_EQ(v0, Net(m_vFace[0]));
    EXPECT_EQ(v1, Net(m_vFace[1]));
    unsetenv(acName);
    EXPECT_EQ(0, ax_ModifyFacesG1ContinuityInBody(Body(), 0));
    EXPECT_LE(Angle(), 0.5);
    ASSERT_EQ(0, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&nLimit));
    EXPECT_EQ(77, nLimit);
    gm_ResetFittingSurfaceToConstraintCurvesSettings();
    if (acOld != nullptr)
        setenv(acName, sOld.c_str(), 1);
    erClear();
}

// Bending at vertex 0 (0, 0, 0), where only the patch meets: its tangent
// plane there has the normal (-0.3, 0, 1) / |.|. Edge 3 runs from (0, 1, 0)
// to the vertex over six control points, the fifth lifted 0.05: that one
// moves onto the plane by d = -0.05 / 1.09 (-0.3, 0, 1), the fourth by
// d / 3, the third by 2 d / 3, the first two not at all. Edge 0 leaves the
// vertex towards (1/3, 0, 0.1), which lies in the plane already: it is
// neither changed nor reported. Edge 3 was off the face before, so it is
// bent but not spoiled.
TEST_F(ModifyFacesG1Test, EdgesAtAVertexAreBentIntoItsTangentPlane)
{
    NewPair(0.0, 0, m_zC);
    const double adCpt[6][3] = {{0, 1, 0}, {0, 0.8, 0}, {0, 0.6, 0}, {0, 0.4, 0}, {0, 0.2, 0.05}, {0, 0, 0}};
    std::vector<double> v;
    for (const auto& p : adCpt)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    const double k[10] = {0, 0, 0, 0, 1 / 3.0, 2 / 3.0, 1, 1, 1, 1};
    na::CurveHolder zCurve;
    ASSERT_EQ(0, nwStNURB(4, 6, v.data(), k, zCurve.Out()));
    ASSERT_EQ(0, ax_ReplaceEdgeGeometry(m_vEdge[3], zCurve.Get()));
    na::CurveHolder zEdge0;
    ASSERT_EQ(0, ax_CopyEdgeGeometry(m_vEdge[0], zEdge0.Out()));

    double adN[3] = {0, 0, 0};
    ASSERT_EQ(0, st_GetNormalAtVertex(m_adTol, m_vVertex[0], adN));
    const double s = 1.0 / std::sqrt(1.09);
    EXPECT_NEAR(-0.3 * s, adN[0], 1e-6);
    EXPECT_NEAR(0.0, adN[1], 1e-6);
    EXPECT_NEAR(s, adN[2], 1e-6);

    std::set<int32_t> sBent, sSpoiled;
    ASSERT_EQ(0, st_ModifyEdgeForG1Fit(m_adTol, 0.01, m_vVertex[0], &sBent, &sSpoiled));
    int32_t iEdge3 = 0;
    ASSERT_EQ(0, ax_getidx(m_vEdge[3], &iEdge3));
    EXPECT_EQ(std::set<int32_t>{iEdge3}, sBent);
    EXPECT_TRUE(sSpoiled.empty());

    const double d[3] = {0.05 / 1.09 * 0.3, 0.0, -0.05 / 1.09};
    const double adShare[6] = {0, 0, 2 / 3.0, 1 / 3.0, 1, 0};
    NW_CURVE* pzNow = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[3], &pzNow));
    ASSERT_EQ(6, pzNow->ncpnt);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(adCpt[i][c] + adShare[i] * d[c], pzNow->cpnt[4 * i + c], 1e-9) << i << " " << c;
    NW_CURVE* pzEdge0 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[0], &pzEdge0));
    EXPECT_EQ(std::vector<double>(zEdge0.Get()->cpnt, zEdge0.Get()->cpnt + 4 * zEdge0.Get()->ncpnt),
              std::vector<double>(pzEdge0->cpnt, pzEdge0->cpnt + 4 * pzEdge0->ncpnt));

    double adQ[3];
    const double adV[3] = {0, 0, 0}, adUp[3] = {0, 0, 1}, adP[3] = {1, 2, 3};
    st_ProjectPointToPlane(adV, adUp, adP, adQ);
    EXPECT_EQ((std::vector<double>{1, 2, 0}), std::vector<double>(adQ, adQ + 3));
    erClear();
}

// The constraints of a face whose target edge already joins its neighbour
// tangentially can be met: nothing is bent and both sets stay empty.
TEST_F(ModifyFacesG1Test, MeetableConstraintsBendNothing)
{
    NewPair(0.0, 0, m_zC);
    int32_t iShared = 0;
    ASSERT_EQ(0, ax_getidx(m_vEdge[1], &iShared));
    std::vector<std::vector<double>> vBefore;
    for (AX_ELEMENT* p : m_vEdge) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(p, &pz));
        vBefore.emplace_back(pz->cpnt, pz->cpnt + 4 * pz->ncpnt);
    }
    std::set<int32_t> sBent, sSpoiled;
    ASSERT_EQ(0, st_PrepareFit(m_adTol, 0.01, 0.5, m_vFace[0], {iShared}, &sBent, &sSpoiled));
    EXPECT_TRUE(sBent.empty());
    EXPECT_TRUE(sSpoiled.empty());
    for (size_t i = 0; i < m_vEdge.size(); ++i) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[i], &pz));
        EXPECT_EQ(vBefore[i], std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ncpnt)) << i;
    }
    erClear();
}

// A fit the user stops is rejected: the step ends with 33 and both faces
// keep their surfaces (the fitting works on copies).
int AlwaysInterrupt()
{
    return 1;
}

TEST_F(ModifyFacesG1Test, StoppedFitLeavesTheFacesAsTheyWere)
{
    NewPair(0.0058, 0, m_zC);
    const std::vector<double> v0 = Net(m_vFace[0]), v1 = Net(m_vFace[1]);
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback(AlwaysInterrupt);
    const int iRc = ax_ModifyFacesG1ContinuityInBody(Body(), 0);
    ax_SetInterruptCallback(pfSaved);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(33, iRc);
    EXPECT_EQ(v0, Net(m_vFace[0]));
    EXPECT_EQ(v1, Net(m_vFace[1]));
    EXPECT_FALSE(Shown("replace modified surface."));
    erClear();
}

// The clean cube: every edge is sharp, so the model entry and the body
// entry leave every surface and curve as it was and start no trial.
class ModifyFacesG1CubeTest : public healtest::HealBodyFixture {};

TEST_F(ModifyFacesG1CubeTest, CleanCubeIsLeftUnchanged)
{
    axtest::BrepHandles& z = CleanCube();
    const auto Geometry = [&] {
        std::vector<std::vector<double>> v;
        for (AX_ELEMENT* p : z.vFace) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(p, &pz));
            v.emplace_back(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        }
        for (AX_ELEMENT* p : z.vEdge) {
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(p, &pz));
            v.emplace_back(pz->cpnt, pz->cpnt + 4 * pz->ncpnt);
        }
        return v;
    };
    const auto vBefore = Geometry();
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    EXPECT_EQ(0, ax_ModifyFacesG1ContinuityInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0));
    EXPECT_EQ(0, ax_ModifyFacesG1ContinuityAll(0));
    EXPECT_EQ(vBefore, Geometry());
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
}

// With the neighbour typed as a plane (priority 7) the free-form patch is
// fitted first; the plane then needs nothing ("no need to modify") and
// keeps its surface.
TEST_F(ModifyFacesG1Test, PlaneIsFittedAfterTheFreeFormFace)
{
    NF_SURFACE* pzPlane = g1test::PlaneBeside();
    pzPlane->type = 1;
    NewPairWith(g1test::Patch(g1test::Heights(0.0058, 0)), pzPlane, m_zC);
    const std::vector<double> vPlane = Net(m_vFace[1]);
    g_vShown.clear();
    ASSERT_EQ(0, ax_ModifyFacesG1ContinuityInBody(Body(), 0));
    std::vector<std::string> vFit;
    for (const std::string& z : g_vShown)
        if (z.find("Fitting G1 ... ") != std::string::npos)
            vFit.push_back(z);
    EXPECT_EQ((std::vector<std::string>{"(st_ModifyFacesG1ContinuityForFace) Face [1] Fitting G1 ... ",
                                        "(st_ModifyFacesG1ContinuityForFace) Face [2] Fitting G1 ... "}),
              vFit);
    EXPECT_TRUE(Shown("no need to modify"));
    EXPECT_EQ(vPlane, Net(m_vFace[1]));
    EXPECT_LE(Angle(), 0.5);
    erClear();
}

}  // namespace
