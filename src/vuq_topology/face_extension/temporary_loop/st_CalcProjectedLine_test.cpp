#include "vuq_topology/face_extension/temporary_loop/st_CalcProjectedLine.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_utility/ax_QVector.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ofstest::P3;

class ProjectedLineTest : public fetest::FaceExtensionFixture {
protected:
    struct Owned {
        NW_CURVE* p = nullptr;
        ~Owned() { nwFreNbs(&p); }
    };
    // The least distance from q to n + 1 samples of the curve.
    static double DistanceTo(const NW_CURVE* pz, const P3& q, int n = 200)
    {
        double d = 1e300;
        for (int i = 0; i <= n; ++i)
            d = std::min(d, ofstest::Distance(q, ofstest::PointAtFraction(pz, static_cast<double>(i) / n)));
        return d;
    }
    // The largest distance of the samples from the cylinder of radius kR
    // about z.
    static double OffCylinder(const NW_CURVE* pz, int n = 50)
    {
        double d = 0.0;
        for (int i = 0; i <= n; ++i) {
            const P3 p = ofstest::PointAtFraction(pz, static_cast<double>(i) / n);
            d = std::max(d, std::fabs(std::hypot(p[0], p[1]) - kR));
        }
        return d;
    }
    static void ExpectEnds(const NW_CURVE* pz, const P3& a, const P3& b)
    {
        ofstest::ExpectNear(a, ofstest::StartOf(pz), 1e-6);
        ofstest::ExpectNear(b, ofstest::EndOf(pz), 1e-6);
    }
};

// On a plane every mode gives the straight segment.
TEST_F(ProjectedLineTest, PlaneGivesTheStraightSegment)
{
    const SquareFace z = Square({0, 0, 0}, 4, false);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pzSurface));
    const P3 a = {1, 1, 0}, b = {3, 2, 0};
    for (int iMode : {ST_CONNECT_PROJECTED, ST_CONNECT_UV, ST_CONNECT_GUARDED, ST_CONNECT_CURVE_DATA}) {
        SCOPED_TRACE(iMode);
        Owned k;
        ASSERT_EQ(0, st_CalculateProjectedLine(m_adTol, a.data(), b.data(), pzSurface, nullptr, nullptr, iMode, &k.p));
        ASSERT_NE(nullptr, k.p);
        ExpectEnds(k.p, a, b);
        ofstest::ExpectNear({2, 1.5, 0}, ofstest::PointAtFraction(k.p, 0.5), 1e-6);
    }
    // Between the square's corners, from the face's own vertices; a curve
    // already in the slot is replaced.
    Owned k;
    k.p = ofstest::Line({0, 0, 0}, {1, 0, 0}).release();
    ASSERT_EQ(0, st_CalcProjectedLine(m_adTol, 1e-6, z.pFace, z.vVertex[0], z.vVertex[2], ST_CONNECT_PROJECTED,
                                      nullptr, nullptr, nullptr, &k.p));
    ExpectEnds(k.p, {0, 0, 0}, {4, 4, 0});
    EXPECT_EQ(1, st_CalculateProjectedLine(m_adTol, a.data(), b.data(), pzSurface, nullptr, nullptr, 0, nullptr));
}

// Passing points of an intersection curve (mode 3) give a curve through
// them; without them mode 3 falls back to the segment fitted to the
// vertices.
TEST_F(ProjectedLineTest, CurveDataFirstInMode3)
{
    const SquareFace z = Square({0, 0, 0}, 4, false);
    QVector* pzPoints = nullptr;
    ASSERT_EQ(0, ax_QVectorNew(&pzPoints, 3 * sizeof(double)));
    for (const P3& p : {P3{0, 0, 0}, P3{1, 1.5, 0}, P3{2, 2.5, 0}, P3{3, 1.5, 0}, P3{4, 0, 0}})
        ASSERT_EQ(0, ax_QVectorPushBack(pzPoints, p.data()));
    Owned k;
    const int iRc = st_CalcProjectedLine(m_adTol, 1e-6, z.pFace, z.vVertex[0], z.vVertex[1], ST_CONNECT_CURVE_DATA,
                                         pzPoints, nullptr, nullptr, &k.p);
    ax_QVectorDelete(&pzPoints);
    ASSERT_EQ(0, iRc);
    ExpectEnds(k.p, {0, 0, 0}, {4, 0, 0});
    EXPECT_LT(DistanceTo(k.p, {2, 2.5, 0}), 1e-6);

    Owned l;
    ASSERT_EQ(0, st_CalcProjectedLine(m_adTol, 1e-6, z.pFace, z.vVertex[0], z.vVertex[1], ST_CONNECT_CURVE_DATA,
                                      nullptr, nullptr, nullptr, &l.p));
    ExpectEnds(l.p, {0, 0, 0}, {4, 0, 0});
    EXPECT_LT(DistanceTo(l.p, {2, 0, 0}), 1e-6);
}

// Points facing each other across the cylinder's axis: the segment runs
// through the axis, its middle far from the surface whose normals turn by
// 90 degrees, so it is bad; a short chord is not. In modes 1 and 2 the
// curve is the UV segment, half way round through angle pi.
TEST_F(ProjectedLineTest, SegmentThroughTheAxisGoesRoundInUv)
{
    geotest::SurfacePtr pzCyl = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    const P3 a = {0, kR, 0.5}, b = {0, -kR, 0.5};
    struct Case {
        const char* acName;
        P3 a, b;
        bool bBad;
    };
    const Case aCase[] = {
        {"across the axis", a, b, true},
        {"short chord", {kR * std::cos(1.0), kR * std::sin(1.0), 0.2}, {kR * std::cos(1.3), kR * std::sin(1.3), 0.8},
         false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        bool bBad = !c.bBad;
        ASSERT_EQ(0, st_CheckConnectingLineIsFar(m_adTol, c.a.data(), c.b.data(), pzCyl.get(), nullptr, nullptr,
                                                 &bBad));
        EXPECT_EQ(c.bBad, bBad);
    }
    EXPECT_EQ(99, st_CheckConnectingLineIsFar(m_adTol, a.data(), b.data(), pzCyl.get(), nullptr, nullptr, nullptr));

    for (int iMode : {ST_CONNECT_UV, ST_CONNECT_GUARDED}) {
        SCOPED_TRACE(iMode);
        Owned k;
        ASSERT_EQ(0, st_CalculateProjectedLine(m_adTol, a.data(), b.data(), pzCyl.get(), nullptr, nullptr, iMode, &k.p));
        ExpectEnds(k.p, a, b);
        EXPECT_LT(OffCylinder(k.p), 1e-4);
        EXPECT_LT(DistanceTo(k.p, {-kR, 0, 0.5}), 1e-3);
    }
}

// A point on the seam takes the seam parameter that keeps the UV segment
// short: from angle 0 to angle -0.5 the curve goes the short way, through
// angle -0.25, whichever end of the range the point was projected to.
TEST_F(ProjectedLineTest, SeamParameterChosenNearTheMiddle)
{
    geotest::SurfacePtr pzCyl = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzCyl.get(), &u0, &u1, &v0, &v1));
    const P3 a = {kR, 0, 0}, b = {kR * std::cos(0.5), -kR * std::sin(0.5), 1};
    double adUvB[2] = {0, 0};
    ASSERT_EQ(0, gm_ProjectPntOntoSrf(m_adTol, 0.01, pzCyl.get(), b.data(), nullptr, nullptr, adUvB, nullptr,
                                      nullptr));
    ASSERT_GT(adUvB[0], 0.5 * (u0 + u1));
    for (double uSeam : {u0, u1}) {
        SCOPED_TRACE(uSeam);
        double adUvA[2] = {uSeam, v0}, adUvB2[2] = {adUvB[0], adUvB[1]};
        ASSERT_EQ(0, st_ModifyParamsOnSeam(m_adTol, pzCyl.get(), a.data(), b.data(), adUvA, adUvB2));
        EXPECT_NEAR(u1, adUvA[0], 1e-9);
        EXPECT_NEAR(v0, adUvA[1], 1e-9);
        EXPECT_EQ(adUvB[0], adUvB2[0]);
    }
    Owned k;
    ASSERT_EQ(0, st_CalculateProjectedLine(m_adTol, a.data(), b.data(), pzCyl.get(), nullptr, nullptr, ST_CONNECT_UV,
                                           &k.p));
    ExpectEnds(k.p, a, b);
    EXPECT_LT(DistanceTo(k.p, {kR * std::cos(0.25), -kR * std::sin(0.25), 0.5}), 0.05);
    EXPECT_GT(DistanceTo(k.p, {-kR, 0, 0.5}), 1.0);

    // On an open surface nothing moves.
    const SquareFace z = Square({0, 0, 0}, 4, false);
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pzPlane));
    double adA[2] = {0.45, 0.45}, adB[2] = {0.55, 0.5};
    ASSERT_EQ(0, st_ModifyParamsOnSeam(m_adTol, pzPlane, a.data(), b.data(), adA, adB));
    EXPECT_EQ(0.45, adA[0]);
    EXPECT_EQ(0.55, adB[0]);
    EXPECT_EQ(0.0, st_GetDistAtMidPoint(m_adTol, pzPlane, adA, adB, nullptr));
}

} // namespace
