// Distances from points to the quarter cylinder of radius 2 about z
// (angles 0 .. 90 degrees in u, heights 0 .. 1 in v), worked by hand: a
// point at radius r and angle a inside the angle range is |r - 2| away at
// the same angle and height; beyond the range its foot lies on the
// boundary line nearest to it. The projection stops once its steps fall
// below the model's point tolerance: the foot is that close, while the
// distance, flat about the foot, is far closer.
#include "vuq_topology/face_division/ax_CheckDistFromPointToSurface.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using geotest::Point3;

// Turns cylinder coordinates about z into a point, so that a case and its expected foot can share
// angle and height and differ in radius alone. AtAngle(3, 40, 0.3) and AtAngle(2, 40, 0.3) lie on
// one ray from the axis, exactly 1 apart.
Point3 AtAngle(double r, double dDegree, double z)
{
    const double a = dDegree * M_PI / 180.0;
    return {r * std::cos(a), r * std::sin(a), z};
}

class CheckDistFromPointToSurfaceTest : public shapetest::ElementShapesFixture {
protected:
    // The meshes that a call leaves on the trimmed surfaces are released through m_pzModel, so
    // this has to come before the base fixture's own TearDown.
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    // The builder supplies a plane as a placeholder; its surface is then replaced by the one under
    // test. The smart pointer gives up ownership at release(), so the caller must not use the
    // surface through it afterwards.
    AX_ELEMENT* NewTSur(geotest::SurfacePtr pzSurface)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(
            pzSurface.release());
        return pTSur;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pTSur)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &p));
        return p;
    }
    // Evaluates the surface afresh at the returned parameters. This ties adUv and adFoot to each
    // other within 1e-9, much tighter than either is held to the position worked by hand. A failed
    // ASSERT leaves only this helper, not the calling test.
    void ExpectFootOnSurface(AX_ELEMENT* pTSur, const double adUv[2], const double adFoot[3])
    {
        const ZB_TOL zTol = {m_adTol[0], m_adTol[1], m_adTol[2]};
        double p[3];
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUv[0], adUv[1], SurfaceOf(pTSur), p, nullptr, nullptr));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(adFoot[k], p[k], 1e-9);
    }
};

TEST_F(CheckDistFromPointToSurfaceTest, PointsAboutTheQuarterCylinder)
{
    AX_ELEMENT* pTSur = NewTSur(geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1));
    // In the start angle case the point and its foot both lie on the circle of radius 2, 30
    // degrees apart, so the distance is the chord 2 * 2 * sin(15 degrees), about 1.035. Above the
    // top only the height differs: 1.5 - 1.0 = 0.5.
    const struct {
        const char* acName;
        Point3 p;
        double dDist;
        Point3 foot;
    } aCase[] = {
        {"outside", AtAngle(3, 40, 0.3), 1.0, AtAngle(2, 40, 0.3)},
        {"inside", AtAngle(1, 20, 0.5), 1.0, AtAngle(2, 20, 0.5)},
        {"on the surface", AtAngle(2, 70, 0.8), 0.0, AtAngle(2, 70, 0.8)},
        {"beyond the start angle", AtAngle(2, -30, 0.5), 4 * std::sin(15 * M_PI / 180), {2, 0, 0.5}},
        {"above the top", AtAngle(2, 45, 1.5), 0.5, AtAngle(2, 45, 1.0)},
    };
    for (const auto& c : aCase) {
        // The start values are wrong for every case: no distance is -1, no parameter is negative
        // and the origin is not on the cylinder. A call that returns 0 without writing therefore
        // fails below.
        double dDist = -1, adUv[2] = {-1, -1}, adFoot[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_CheckDistFromPointToSurface(m_adTol, c.p.data(), pTSur, &dDist, adUv, adFoot)) << c.acName;
        EXPECT_NEAR(c.dDist, dDist, 1e-6) << c.acName;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.foot[k], adFoot[k], m_adTol[0]) << c.acName;
        // Both parameters of this patch run from 0 to 1. The last two points lie beyond the
        // boundary, so these bounds also show that their parameters are not extrapolated past it.
        EXPECT_GE(adUv[0], 0.0) << c.acName;
        EXPECT_LE(adUv[0], 1.0) << c.acName;
        EXPECT_GE(adUv[1], 0.0) << c.acName;
        EXPECT_LE(adUv[1], 1.0) << c.acName;
        ExpectFootOnSurface(pTSur, adUv, adFoot);
    }
}

// Parameters left in a 0 .. 1 range would fail here, since u has to lie above 2 and v has to be
// negative.
TEST_F(CheckDistFromPointToSurfaceTest, SurfaceOfAnotherParameterRangeGivesItsOwnParameters)
{
    geotest::SurfacePtr pzSurface = geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1);
    // u over [2, 6], v over [-1, 2]: the same surface.
    for (int i = 0; i < pzSurface->ucpnt + pzSurface->uord; ++i)
        pzSurface->uknot[i] = 2 + 4 * pzSurface->uknot[i];
    // The end knots are mapped along with the inner ones. A linear map of all knots relabels the
    // parameters and leaves the shape as it was: 0 becomes -1 and 1 becomes 2.
    for (int i = 0; i < pzSurface->vcpnt + pzSurface->vord; ++i)
        pzSurface->vknot[i] = -1 + 3 * pzSurface->vknot[i];
    AX_ELEMENT* pTSur = NewTSur(std::move(pzSurface));
    const Point3 p = AtAngle(3, 60, 0.25);
    double dDist = -1, adUv[2] = {0, 0}, adFoot[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_CheckDistFromPointToSurface(m_adTol, p.data(), pTSur, &dDist, adUv, adFoot));
    EXPECT_NEAR(1.0, dDist, 1e-6);
    // Height is linear in v, so 0.25 maps to -1 + 0.75 = -0.25. For u only the range is checked
    // here; ExpectFootOnSurface below ties its value to the foot.
    EXPECT_NEAR(-1 + 3 * 0.25, adUv[1], 1e-6);
    EXPECT_GT(adUv[0], 2.0);
    EXPECT_LT(adUv[0], 6.0);
    const Point3 foot = AtAngle(2, 60, 0.25);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(foot[k], adFoot[k], m_adTol[0]);
    ExpectFootOnSurface(pTSur, adUv, adFoot);
}

TEST_F(CheckDistFromPointToSurfaceTest, WithoutOutputsOnlyTheMeshIsPrepared)
{
    AX_ELEMENT* pTSur = NewTSur(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}));
    const double adPoint[3] = {1, 1, 3};
    ASSERT_EQ(0, ax_CheckDistFromPointToSurface(m_adTol, adPoint, pTSur, nullptr, nullptr, nullptr));
    AX_MESH* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetTSurMesh(pTSur, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_GT(pzMesh->nPolygon, 0);
    // The plane: the foot straight below, (u, v) = (x / 4, y / 2).
    double dDist = -1, adUv[2] = {0, 0};
    // The mesh from the first call is already attached by now. Leaving adFoot null shows that
    // distance and parameters do not depend on the foot being asked for.
    ASSERT_EQ(0, ax_CheckDistFromPointToSurface(m_adTol, adPoint, pTSur, &dDist, adUv, nullptr));
    EXPECT_NEAR(3.0, dDist, 1e-9);
    EXPECT_NEAR(0.25, adUv[0], 1e-9);
    EXPECT_NEAR(0.5, adUv[1], 1e-9);
}

TEST_F(CheckDistFromPointToSurfaceTest, TrimmedSurfaceWithoutGeometryWritesNothing)
{
    AX_ELEMENT* pTSur = NewTSur(geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // The trimmed surface itself stays in place and only loses its geometry, which is the state
    // that code 11 stands for.
    axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(nullptr);
    const double adPoint[3] = {0.5, 0.5, 1};
    // -7 is neither a possible distance nor a parameter of this plane, so finding it again proves
    // that the failing call left the outputs alone.
    double dDist = -7, adUv[2] = {-7, -7}, adFoot[3] = {-7, -7, -7};
    EXPECT_EQ(11, ax_CheckDistFromPointToSurface(m_adTol, adPoint, pTSur, &dDist, adUv, adFoot));
    EXPECT_EQ(-7, dDist);
    EXPECT_EQ(-7, adUv[0]);
    EXPECT_EQ(-7, adFoot[0]);
}

} // namespace
