// The face-pair checks along an edge: only an edge of two faces is checked,
// the second surface turns round only for two known equal senses, the start
// parameters move to the uv-curve's side of a seam, and the curvature check
// across the edge tells a plane tangent to a cylinder from two halves of
// one cylinder.
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/st_FacePairCheck.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepListOf;
using axtest::BrepObjectOf;

void SetSense(AX_ELEMENT* pUvc, int i)
{
    BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->SetDirectionForVuqInternalUse(i);
}

class FacePairTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, m_adTol), 0);
    }
    double m_adTol[3];
    QrvErrorLogScope m_zLog;
};

// Edge 1 lies on the bottom (against it) and the front (along it).
TEST_F(FacePairTest, OnlyTwoKnownEqualSensesTurnTheSecondSurfaceRound)
{
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC);
    const struct {
        const char* acName;
        int iFirst, iSecond;
        bool bTransposed;
    } azCases[] = {
        {"opposite", 1, -1, false}, {"both along", 1, 1, true},      {"both against", -1, -1, true},
        {"both undetermined", 0, 0, false}, {"one undetermined", 0, 1, false},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SetSense(vUvc[0], c.iFirst);
        SetSense(vUvc[1], c.iSecond);
        vuq::st_FacePair zPair;
        EXPECT_EQ(vuq::st_PrepareFacePair("test", m_zCube.vEdge[0], false, m_adTol, &zPair), 0);
        EXPECT_EQ(zPair.apzUvc[0], vUvc[0]);
        EXPECT_NE(zPair.apzFace[0], zPair.apzFace[1]);
        ASSERT_NE(zPair.apzSurface[1], nullptr);
        EXPECT_FALSE(zPair.abTransposed[0]);
        EXPECT_EQ(zPair.abTransposed[1], c.bTransposed);
    }
}

TEST_F(FacePairTest, AFreeEdgeOrAThirdFaceIsNonManifold)
{
    int fEmpty = 0;
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(m_zCube.vEdge[4], AX_LIST_EDGE_UVC);
    ASSERT_EQ(ax_RemoveFromList(vUvc[0], AX_LIST_EDGE_UVC, &fEmpty), 0);
    double d[4];
    EXPECT_EQ(ax_CheckG2BetweenFaces(m_adTol, 1.0, m_zCube.vEdge[4], &d[0], &d[1], &d[2], &d[3]), -1);
    EXPECT_TRUE(m_zLog.Has("ax_CheckG2BetweenFaces3", "non-manifold"));
    EXPECT_EQ(ax_CheckAngleBetweenSurfaces(m_adTol, m_zCube.vEdge[4], &d[0], &d[1], nullptr, &d[2], &d[3], nullptr), -1);
    ASSERT_EQ(ax_PushBack(vUvc[0], m_zCube.vEdge[4], AX_LIST_EDGE_UVC), 0);
    ASSERT_EQ(ax_PushBack(vUvc[0], m_zCube.vEdge[5], AX_LIST_EDGE_UVC), 0);
    EXPECT_EQ(ax_CheckG2BetweenFaces(m_adTol, 1.0, m_zCube.vEdge[5], &d[0], &d[1], &d[2], &d[3]), -1);
}

TEST_F(FacePairTest, AUvCurveInNoFaceIsNonManifoldForTheAngleCheck)
{
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(m_zCube.vLoop[0], AX_LIST_FACE_LOOP, &fEmpty), 0);
    double d[4];
    EXPECT_EQ(ax_CheckAngleBetweenSurfaces(m_adTol, m_zCube.vEdge[0], &d[0], &d[1], nullptr, &d[2], &d[3], nullptr), -2);
    EXPECT_EQ(ax_CheckG2BetweenFaces(m_adTol, 1.0, m_zCube.vEdge[0], &d[0], &d[1], &d[2], &d[3]), 13);
    EXPECT_EQ(ax_CheckG2BetweenFaces(m_adTol, 1.0, m_zCube.vFace[0], &d[0], &d[1], &d[2], &d[3]), 11);
}

// A surface closed in u, the uv-curve on its u-end side: the start
// parameter's u is the end of the range whatever was read.
TEST_F(FacePairTest, OnASeamTheBoundaryFlagPicksTheSide)
{
    NF_SURFACE* pzSurface = const_cast<NF_SURFACE*>(
        BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[2])->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse());
    pzSurface->uclsflg = 1;
    AX_ELEMENT* pOnUEnd = m_zCube.vUvc[9];  // the front's second: u = 1
    ASSERT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(pOnUEnd)->GetBoundaryForVuqInternalUse(), 4);
    double adA[2] = {0.0, 0.0}, adB[2] = {0.5, 0.5};
    ASSERT_EQ(ax_AdjustStartParamOnSeam(m_adTol, pOnUEnd, m_zCube.vUvc[8], pzSurface, pzSurface, 0, 0, adA, adB), 0);
    EXPECT_EQ(adA[0], 1.0);
    EXPECT_EQ(adA[1], 0.0) << "v is open";
    // The other uv-curve lies on v = 0: not on a u side, so its 2D start.
    EXPECT_EQ(adB[0], 0.0);
    EXPECT_EQ(adB[1], 0.5);
    // Read on a transposed surface the flag 2 (v end) means the u end.
    BrepObjectOf<mox::KxmBrepTEdge>(pOnUEnd)->SetBoundaryForVuqInternalUse(2);
    adA[0] = 0.0;
    ASSERT_EQ(ax_AdjustStartParamOnSeam(m_adTol, pOnUEnd, m_zCube.vUvc[8], pzSurface, pzSurface, 1, 0, adA, adB), 0);
    EXPECT_EQ(adA[0], 1.0);
    // An open surface changes nothing.
    pzSurface->uclsflg = 0;
    adA[0] = 0.25;
    ASSERT_EQ(ax_AdjustStartParamOnSeam(m_adTol, pOnUEnd, m_zCube.vUvc[8], pzSurface, pzSurface, 0, 0, adA, adB), 0);
    EXPECT_EQ(adA[0], 0.25);
    EXPECT_EQ(ax_AdjustStartParamOnSeam(m_adTol, pOnUEnd, m_zCube.vUvc[8], nullptr, pzSurface, 0, 0, adA, adB), 11);
}

class CurvedG2Test : public fptest::CurvedFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Across the generator the plane does not bend and the cylinder of radius 2
// does by 1/2: one side curved (2), the jump 1/r in the curvatures.
TEST_F(CurvedG2Test, APlaneTangentToACylinderShowsTheCurvatureJump)
{
    BuildTangentPair(false);
    const double adSettings[2] = {m_adTol[2], M_PI / 180.0};
    int bFail = -1, bWithin = -1;
    double dMinT = -1, dMin = -1, adMinK[2] = {9, 9}, dMaxT = -1, dMax = -1, adMaxK[2] = {9, 9};
    ASSERT_EQ(0, ax_CheckG2BetweenFaces3(m_adTol, adSettings, m_pShared, 1, 3.0, &bFail, &dMinT, &dMin, adMinK, &dMaxT,
                                         &dMax, adMaxK, &bWithin));
    EXPECT_EQ(bFail, 0);
    EXPECT_EQ(dMin, 2.0);
    EXPECT_EQ(dMax, 2.0);
    EXPECT_NEAR(std::fabs(adMaxK[0] - adMaxK[1]), 1.0 / kR, 1e-9);
    EXPECT_NEAR(adMaxK[0], 0.0, 1e-9) << "the plane's uv-curve comes first";
    EXPECT_EQ(bWithin, 0) << "radius 2 below the bound 3";
    EXPECT_GE(dMaxT, 0.0);
    EXPECT_LE(dMaxT, 1.0);
}

TEST_F(CurvedG2Test, TwoHalvesOfOneCylinderAreG2)
{
    BuildTangentPair(true);
    double dMinT = -1, dMin = -1, dMaxT = -1, dMax = -1;
    ASSERT_EQ(0, ax_CheckG2BetweenFaces(m_adTol, 1.0, m_pShared, &dMinT, &dMin, &dMaxT, &dMax));
    EXPECT_NEAR(dMin, 0.0, 1e-9);
    EXPECT_NEAR(dMax, 0.0, 1e-9);
    // With equal senses the second half is turned round and bends the
    // other way against its normal: |1/k1 - 1/k2| / R = |-2 - 2| / 2.
    SetSense(axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC)[1], 1);
    ASSERT_EQ(0, ax_CheckG2BetweenFaces(m_adTol, 1.0, m_pShared, &dMinT, &dMin, &dMaxT, &dMax));
    EXPECT_NEAR(dMax, 2.0, 1e-9);
}

TEST_F(CurvedG2Test, TheSeamOfAFullCylinderIsG2)
{
    BuildSeamCylinder();
    double dMinT = -1, dMin = -1, dMaxT = -1, dMax = -1;
    ASSERT_EQ(0, ax_CheckG2BetweenFaces(m_adTol, 1.0, m_pShared, &dMinT, &dMin, &dMaxT, &dMax));
    EXPECT_NEAR(dMax, 0.0, 1e-9);
}

} // namespace
