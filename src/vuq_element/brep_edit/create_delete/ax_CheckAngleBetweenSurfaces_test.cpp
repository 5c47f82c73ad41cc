// The angle between the two faces of an edge: the cube's edges are right
// angles, faces in one plane or tangent along the edge meet at no angle,
// the early result and the distance bound answer as the geometry check
// does, and on a seam each uv-curve starts on its own side.
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/brep_edit/create_delete/st_FacePairCheck.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using axtest::BrepObjectOf;

struct AngleResult {
    int iRc = -99;
    int bApart = -1, iEarly = -1;
    double dMin = -9, dMinT = -9, adMin[6] = {0}, dMax = -9, dMaxT = -9, adMax[6] = {0};
};

AngleResult Check5(const double adTol[3], AX_ELEMENT* pEdge, double dBound, int bDistance, int bEarly,
                   double dDistance)
{
    AngleResult z;
    z.iRc = ax_CheckAngleBetweenSurfaces5(adTol, -1.0, dBound, pEdge, bDistance, bEarly, dDistance, &z.bApart,
                                          &z.iEarly, &z.dMin, &z.dMinT, z.adMin, &z.dMax, &z.dMaxT, z.adMax);
    return z;
}

class CubeAngleTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, m_adTol), 0);
    }
    double m_adTol[3];
    QrvErrorLogScope m_zLog;
};

TEST_F(CubeAngleTest, EveryCubeEdgeIsARightAngle)
{
    for (size_t i = 0; i < m_zCube.vEdge.size(); ++i) {
        SCOPED_TRACE(i);
        double dMin = -1, dMinT = -1, dMax = -1, dMaxT = -1, adMin[6], adMax[6];
        ASSERT_EQ(0, ax_CheckAngleBetweenSurfaces(m_adTol, m_zCube.vEdge[i], &dMin, &dMinT, adMin, &dMax, &dMaxT,
                                                  adMax));
        EXPECT_NEAR(dMin, M_PI / 2, 1e-12);
        EXPECT_NEAR(dMax, M_PI / 2, 1e-12);
        // On the edge's line over [0, 1], both feet at the edge's point.
        EXPECT_GE(dMinT, 0.0);
        EXPECT_LE(dMinT, 1.0);
        EXPECT_GE(dMaxT, 0.0);
        EXPECT_LE(dMaxT, 1.0);
        const NW_CURVE* pz = BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[i])->GetCurve()->GetCurveForVuqInternalUse();
        for (int k = 0; k < 3; ++k) {
            const double dAt = pz->cpnt[k] + dMinT * (pz->cpnt[4 + k] - pz->cpnt[k]);
            EXPECT_NEAR(adMin[k], dAt, 1e-9);
            EXPECT_NEAR(adMin[3 + k], dAt, 1e-9);
        }
    }
}

// The continuity check asks for the early result with its angle tolerance
// as bound: a right angle answers at once.
TEST_F(CubeAngleTest, TheEarlyResultAnswersACrease)
{
    AngleResult z = Check5(m_adTol, m_zCube.vEdge[0], 1.0, 1, 1, 0.01);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.iEarly, 1);
    z = Check5(m_adTol, m_zCube.vEdge[0], 1.0, 1, 0, 0.01);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.iEarly, 0);
    EXPECT_NEAR(z.dMax, M_PI / 2, 1e-12);
    EXPECT_EQ(z.bApart, 0);
}

// Two unit squares side by side in z = 0 sharing the edge x = 1.
class CoplanarAngleTest : public axtest::BrepBodyFixture {};

TEST_F(CoplanarAngleTest, FacesInOnePlaneMeetAtNoAngle)
{
    axtest::BrepBodyBuilder b(NewBody());
    AX_ELEMENT* v[6];
    const double ad[6][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    for (int i = 0; i < 6; ++i)
        v[i] = b.AddVertex({ad[i][0], ad[i][1], 0.0});
    AX_ELEMENT* pShared = b.AddLineEdge(v[1], v[4]);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    b.AddPlanarFace(pShell, {{b.AddLineEdge(v[0], v[1]), 1}, {pShared, 1}, {b.AddLineEdge(v[4], v[5]), 1},
                             {b.AddLineEdge(v[5], v[0]), 1}});
    b.AddPlanarFace(pShell, {{b.AddLineEdge(v[1], v[2]), 1}, {b.AddLineEdge(v[2], v[3]), 1},
                             {b.AddLineEdge(v[3], v[4]), 1}, {pShared, -1}});
    double adTol[3];
    ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, adTol));
    const AngleResult z = Check5(adTol, pShared, -1.0, 1, 1, 0.01);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.iEarly, 0);
    EXPECT_NEAR(z.dMin, 0.0, 1e-12);
    EXPECT_NEAR(z.dMax, 0.0, 1e-12);
}

class CurvedAngleTest : public fptest::CurvedFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(CurvedAngleTest, APlaneTangentToACylinderAlongALineMeetsItAtNoAngle)
{
    BuildTangentPair(false);
    const AngleResult z = Check5(m_adTol, m_pShared, 1.0, 1, 1, 0.01);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.iEarly, 0);
    EXPECT_NEAR(z.dMin, 0.0, 1e-9);
    EXPECT_NEAR(z.dMax, 0.0, 1e-9);
    EXPECT_EQ(z.bApart, 0);
}

// The plane moved 0.2 off the edge: its feet part from the cylinder's.
TEST_F(CurvedAngleTest, FacesApartBeyondTheDistanceBoundGiveNoAnswer)
{
    BuildTangentPair(false);
    BrepObjectOf<mox::KxmBrepFace>(m_pLower)->GetTSurface()->GetSurface()->SetSurfaceForVuqInternalUse(
        geotest::Plane({kR + 0.2, -1, 0}, {0, 1, 0}, {0, 0, 1}).release());
    AngleResult z = Check5(m_adTol, m_pShared, 1.0, 1, 1, 0.01);
    EXPECT_EQ(z.iRc, -1);
    EXPECT_EQ(z.bApart, 1);
    EXPECT_NEAR(z.dMax, 0.0, 1e-9) << "the angles are given all the same";
    EXPECT_NEAR(z.adMax[0] - z.adMax[3], 0.2, 1e-9);
    z = Check5(m_adTol, m_pShared, 1.0, 1, 1, 0.5);
    EXPECT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bApart, 0);
}

// Both uv-curves of the seam lie in the one face; the vertex's mark holds
// one side, and each uv-curve's start moves to its own side.
TEST_F(CurvedAngleTest, OnASeamEachUvCurveStartsOnItsOwnSide)
{
    BuildSeamCylinder();
    vuq::st_FacePair zPair;
    ASSERT_EQ(0, vuq::st_PrepareFacePair("test", m_pShared, true, m_adTol, &zPair));
    EXPECT_EQ(zPair.apzFace[0], zPair.apzFace[1]);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(zPair.abTransposed[i]) << "opposite senses";
        const int iBoundary = BrepObjectOf<mox::KxmBrepTEdge>(zPair.apzUvc[i])->GetBoundaryForVuqInternalUse();
        ASSERT_TRUE(iBoundary == 3 || iBoundary == 4);
        EXPECT_EQ(zPair.aadStart[i][0], iBoundary == 3 ? 0.0 : 1.0);
        EXPECT_NEAR(zPair.aadStart[i][1], 0.0, 1e-9);
    }
    const AngleResult z = Check5(m_adTol, m_pShared, 1.0, 1, 1, 0.01);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.iEarly, 0);
    EXPECT_NEAR(z.dMax, 0.0, 1e-9);
    EXPECT_NEAR(z.adMax[0], kR, 1e-9);
    EXPECT_NEAR(z.adMax[1], 0.0, 1e-9);
}

} // namespace
