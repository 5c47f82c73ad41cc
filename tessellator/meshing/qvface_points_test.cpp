// A face's uv points becoming body points, their points and oriented
// normals, and the closest point and snapping on the face's surface,
// checked against the kernel's evaluation and the cylinder's closed form.
#include "tessellator/meshing/QvBodySlotTestSupport.h"
#include "tessellator/meshing/qvface.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using QvTess::CQvFace;

// The tests use the radius as a closed form: each point on the cylinder must satisfy hypot(x, y) =
// 2.
const double kR = 2.0;
const double kH = 3.0;
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// The face is filled in by hand and holds both the kernel surface and its converted copy, so what
// CQvFace computes can be compared with the kernel's own evaluation of the same cylinder.
class QvFacePointsTest : public qvtest::BodySlotFixture<uvtest::UvFaceFixture> {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the conversion below draws on the pool of
        // m_pBody.
        BodySlotFixture::SetUp();
        NewCylinderFace(kR, kH);
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_pzSurface));
        m_pzQvFace = std::make_unique<CQvFace>();
        CQvFace& f = *m_pzQvFace;
        f.m_pzFace = m_pFace;
        f.m_pSurface = m_pzSurface;
        f.m_bClosedU = 1;
        ASSERT_TRUE(QvTess::ConvertNlibSurface(m_pzSurface, &f.m_surface, &m_pBody->m_pool));
    }
    void TearDown() override
    {
        // The face goes before the base tear-down, since its surface was converted with the body's
        // pool.
        m_pzQvFace.reset();
        BodySlotFixture::TearDown();
    }
    // Appends a uv point and returns its index, 0 for the first call and 1 for the second. The two
    // vectors and m_nUvPoints must grow together; the -1 says that the uv point has no body point
    // yet.
    int32_t AddUv(double u, double v)
    {
        CQvFace& f = *m_pzQvFace;
        f.m_uvPoints.push_back({u, v});
        f.m_uvXyzIndex.push_back(-1);
        return f.m_nUvPoints++;
    }
    // The reference value is taken from the kernel surface and not from the converted one, so an
    // error in the conversion shows up as well.
    EvPoint3 Kernel(double u, double v)
    {
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u, v, m_pzSurface, ad, nullptr, nullptr));
        return {ad[0], ad[1], ad[2]};
    }
    // Compares each coordinate on its own; a tolerance of 0.0 demands equal values.
    static void ExpectNear(const EvPoint3& a, const EvPoint3& b, double d)
    {
        EXPECT_NEAR(a.x, b.x, d);
        EXPECT_NEAR(a.y, b.y, d);
        EXPECT_NEAR(a.z, b.z, d);
    }

    NF_SURFACE* m_pzSurface = nullptr;
    std::unique_ptr<CQvFace> m_pzQvFace;
};

TEST_F(QvFacePointsTest, AUvPointGetsOneBodyPointOnTheSurface)
{
    CQvFace& f = *m_pzQvFace;
    const int32_t i = AddUv(1.0, 0.5);
    const int32_t j = AddUv(4.0, 2.5);
    EvPoint3 z{}, z2{};
    const int32_t k = f.GetXyzPnt(i, z);
    EXPECT_EQ(k, f.m_uvXyzIndex[0]);
    // The second request must find the stored index and return the same body point, which leaves
    // the body's count at 1.
    EXPECT_EQ(k, f.GetXyzPnt(i, z2));
    EXPECT_EQ(m_pBody->m_nPnts, 1) << "evaluated once";
    ExpectNear(z, Kernel(1.0, 0.5), 1e-12);
    ExpectNear(z2, z, 0.0);
    EXPECT_NEAR(std::hypot(z.x, z.y), kR, 1e-12);

    double u = 0, v = 0;
    // The start value -7 is no valid index, so the 1 expected below proves that GetPnt wrote it.
    int32_t iXyz = -7;
    EXPECT_EQ(1, f.GetPnt(j, u, v, iXyz, z));
    EXPECT_EQ(iXyz, 1);
    EXPECT_EQ(u, 4.0);
    EXPECT_EQ(v, 2.5);
    ExpectNear(z, Kernel(4.0, 2.5), 1e-12);

    // Merged away: the root is handed out and stored.
    const int32_t iOther = m_pBody->AddPoint(EvPoint3{9, 9, 9});
    // The other point (9, 9, 9) lies far off the cylinder, so reading x = 9 afterwards shows that
    // the coordinates come from the merge root and not from a new evaluation.
    m_pBody->Merge3dPoints(k, iOther);
    EXPECT_EQ(iOther, f.GetXyzPnt(i, z));
    EXPECT_EQ(f.m_uvXyzIndex[0], iOther);
    EXPECT_EQ(z.x, 9.0);

    // With two uv points the valid indices are 0 and 1, so -1 and 2 are the nearest bad ones on
    // either side. GetTessPnt reports a different error from the other two.
    for (int32_t iBad : {-1, 2}) {
        EXPECT_EQ(QV_ERR_UV_INDEX, ErrorOf([&] { f.GetXyzPnt(iBad, z); }));
        EXPECT_EQ(QV_ERR_UV_INDEX, ErrorOf([&] { f.GetPnt(iBad, u, v, iXyz, z); }));
        double adUv[2];
        EXPECT_EQ(QV_ERR_INTERNAL, ErrorOf([&] { f.GetTessPnt(iBad, adUv, &z, nullptr); }));
    }
}

TEST_F(QvFacePointsTest, TessPointsCarryTheNormalOfTheFaceUse)
{
    CQvFace& f = *m_pzQvFace;
    const double u = 0.7, v = 1.2;
    const int32_t i = AddUv(u, v);
    double adUv[2] = {0, 0};
    EvPoint3 zPnt{}, zNormal{};
    f.GetTessPnt(i, adUv, &zPnt, &zNormal);
    EXPECT_EQ(adUv[0], u);
    EXPECT_EQ(adUv[1], v);
    ExpectNear(zPnt, Kernel(u, v), 1e-12);
    EXPECT_EQ(m_pBody->m_nPnts, 0) << "retrieval adds no body point";
    EXPECT_NEAR(EvLength(zNormal), 1.0, 1e-12);
    // Dividing x and y by the radius gives a unit vector, so the dot product with a unit normal is
    // 1 or -1. Either sign passes here, as the side depends on the direction of the face use.
    const EvPoint3 zRadial{zPnt.x / kR, zPnt.y / kR, 0.0};
    const double dSide = EvDot(zNormal, zRadial);
    EXPECT_NEAR(std::fabs(dSide), 1.0, 1e-9) << "the cylinder's normal is radial";

    AX_ELEMENT* pzUse = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(m_pFace, &pzUse));
    int iDirection = 0;
    ASSERT_EQ(0, ax_GetTFaceDirection(pzUse, &iDirection));
    // Only the direction of the face use changes, not the CQvFace, so the normal can flip only if
    // GetTessPnt takes the current direction into account.
    ASSERT_EQ(0, ax_SetTFaceDirection(pzUse, -iDirection));
    EvPoint3 zFlipped{};
    f.GetTessPnt(i, adUv, nullptr, &zFlipped);
    ExpectNear(zFlipped, EvScale(-1.0, zNormal), 1e-15);

    // A point with a body point is read, not evaluated again.
    EvPoint3 zStored{};
    f.GetXyzPnt(i, zStored);
    // (5, 6, 7) is off the cylinder, since 25 + 36 is not 4, so getting it back proves a read of
    // the stored point. The normal must still be the one at the uv parameters.
    m_pBody->SetPnt(f.m_uvXyzIndex[0], EvPoint3{5, 6, 7});
    f.GetTessPnt(i, adUv, &zPnt, nullptr);
    ExpectNear(zPnt, EvPoint3{5, 6, 7}, 0.0);
    f.GetTessPnt(i, adUv, &zPnt, &zNormal);
    ExpectNear(zPnt, EvPoint3{5, 6, 7}, 0.0);
    ExpectNear(zNormal, zFlipped, 1e-15);
}

TEST_F(QvFacePointsTest, TheClosestPointLiesRadiallyBelowThePoint)
{
    CQvFace& f = *m_pzQvFace;
    EvSurfacePatchCache zCache;
    EvInitSurfacePatchCache(&zCache);
    // The refinement stops within the body's inversion tolerance.
    const double dTol = m_pBody->m_dTolInvert;
    for (double dAngle : {0.3, 2.0, 4.5}) {
        SCOPED_TRACE(dAngle);
        // The point lies at radius 3, one unit outside the cylinder, so its foot has the same
        // angle and height at radius 2.
        const EvPoint3 zP{3.0 * std::cos(dAngle), 3.0 * std::sin(dAngle), 1.7};
        const EvPoint3 zExpected{kR * std::cos(dAngle), kR * std::sin(dAngle), 1.7};
        // Searched without a guess, then refined from a nearby one.
        double u = -1.0, v = -1.0;
        EvPoint3 zFoot{};
        ASSERT_EQ(0, f.FindClosest(zP, u, v, zFoot, &zCache));
        ExpectNear(zFoot, zExpected, dTol);
        // Foot and parameters must describe the same surface point, which is held tighter than the
        // search's own error.
        ExpectNear(Kernel(u, v), zFoot, 1e-9);
        const double uFound = u;
        u = uFound + 0.05;
        // The second start is off in both directions, 0.05 in u and 0.2 from the height 1.7 in v.
        v = 1.5;
        ASSERT_EQ(0, f.FindClosest(zP, u, v, zFoot, &zCache));
        ExpectNear(zFoot, zExpected, dTol);
        EXPECT_NEAR(u, uFound, dTol);
    }
}

// An open half cylinder over u, v in [0, 1]: u turns from angle 0 to pi.
class QvFaceSnapTest : public qvtest::BodySlotFixture<axtest::BrepBodyFixture> {
protected:
    void SetUp() override
    {
        BodySlotFixture::SetUp();
        // The weight cos 45° at the corner control points makes each quadratic piece an exact
        // quarter circle.
        const double s = std::sqrt(0.5);
        std::vector<evaltest::V4> vNet;
        for (const evaltest::V4& c : std::vector<evaltest::V4>{
                 {1, 0, 0, 1}, {1, 1, 0, s}, {0, 1, 0, 1}, {-1, 1, 0, s}, {-1, 0, 0, 1}}) {
            // Each profile point is repeated at z = 0 and z = 1, with v running fastest, which
            // gives the 5 by 2 net.
            for (double z : {0.0, 1.0}) {
                vNet.push_back({c[0], c[1], z, c[3]});
            }
        }
        // The double knot at 0.5 joins the two quarter circles, so u = 0.5 is the angle pi/2.
        m_pSurface = evaltest::MakeSurface(3, 2, 5, 2, vNet, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {0, 0, 1, 1});
        ASSERT_NE(m_pSurface, nullptr);
        m_pSurface->uratflg = 1;
        m_pzQvFace = std::make_unique<CQvFace>();
        ASSERT_TRUE(QvTess::ConvertNlibSurface(m_pSurface.get(), &m_pzQvFace->m_surface, &m_pBody->m_pool));
    }
    void TearDown() override
    {
        m_pzQvFace.reset();
        BodySlotFixture::TearDown();
    }
    EvPoint3 At(double u, double v)
    {
        EvPoint3 z{};
        EXPECT_EQ(0, N_SUREVN(&m_pzQvFace->m_surface, u, v, 1, 1, &z));
        return z;
    }

    evaltest::SurfacePtr m_pSurface;
    std::unique_ptr<CQvFace> m_pzQvFace;
};

TEST_F(QvFaceSnapTest, SnappingStartsInsideTheRangeAndRefusesLongJumps)
{
    CQvFace& f = *m_pzQvFace;
    // Expected and true parameters differ only in the last case, where the jump is refused.
    struct Case {
        const char* name;
        double uGuess, vGuess, uTrue, vTrue, uExpected, vExpected;
    } aCases[] = {
        {"near guess", 0.55, 0.45, 0.6, 0.4, 0.6, 0.4},
        {"guess below the range", -0.5, 0.5, 0.1, 0.5, 0.1, 0.5},
        {"guess above the range", 0.9, 1.7, 0.95, 0.8, 0.95, 0.8},
        // The answer would move 80 % of the range from the clamped guess.
        {"long jump keeps the clamped guess", -0.2, 0.5, 0.8, 0.5, 0.0, 0.5},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        const EvPoint3 zP = At(c.uTrue, c.vTrue);
        // Both start outside [0, 1], so an output left unwritten fails the checks below.
        double u = -9, v = -9;
        EvPoint3 zFoot{};
        f.SnapToSurface(c.uGuess, c.vGuess, zP, u, v, zFoot);
        EXPECT_NEAR(u, c.uExpected, 1e-6);
        EXPECT_NEAR(v, c.vExpected, 1e-6);
        EXPECT_GE(u, 0.0);
        EXPECT_LE(v, 1.0);
    }
    // On the surface the foot is the point itself.
    const EvPoint3 zP = At(0.3, 0.6);
    double u = 0, v = 0;
    EvPoint3 zFoot{};
    f.SnapToSurface(0.3, 0.6, zP, u, v, zFoot);
    EXPECT_NEAR(EvDistance(zFoot, zP), 0.0, 1e-9);
}

TEST_F(QvFaceSnapTest, ARightAnswerFarFromTheGuessSurvivesTheJumpCheck)
{
    // A flat square of degree 2 in u over [0, 1] x [0, 1], open both ways:
    // the answer lies 90 % of the range away from the guess.
    std::vector<evaltest::V4> vNet;
    // Evenly spaced control points make x equal to u despite the degree 2: 2u(1 - u) * 0.5 + u * u
    // = u.
    for (double x : {0.0, 0.5, 1.0}) {
        for (double y : {0.0, 1.0}) {
            vNet.push_back({x, y, 0.0, 1.0});
        }
    }
    evaltest::SurfacePtr pPlane = evaltest::MakeSurface(3, 2, 3, 2, vNet, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    ASSERT_NE(pPlane, nullptr);
    CQvFace f;
    ASSERT_TRUE(QvTess::ConvertNlibSurface(pPlane.get(), &f.m_surface, &m_pBody->m_pool));
    EvPoint3 zOn{};
    ASSERT_EQ(0, N_SUREVN(&f.m_surface, 0.95, 0.4, 1, 1, &zOn));
    // Lifting the point along the plane's normal leaves zOn as its exact foot.
    const EvPoint3 zP{zOn.x, zOn.y, 0.25};
    double u = 0.05, v = 0.4;
    EvPoint3 zFoot{};
    // Unlike the snapping above, this search must leave its guess and travel from u = 0.05 to
    // 0.95; it also has to work without a patch cache.
    ASSERT_EQ(0, f.FindClosest(zP, u, v, zFoot, nullptr));
    EXPECT_NEAR(u, 0.95, 1e-6);
    EXPECT_NEAR(v, 0.4, 1e-6);
    EXPECT_NEAR(EvDistance(zFoot, zOn), 0.0, 1e-6);
}

}  // namespace
