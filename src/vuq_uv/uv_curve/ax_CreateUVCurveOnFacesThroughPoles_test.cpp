// UV curves of edges that run through a pole of their surface between their
// ends: a meridian over the north pole of a whole sphere and a generator
// line through the apex of a double cone. Each UV curve must follow its
// edge within the fit tolerance (dense samples), the loop must close in UV
// and run counter-clockwise, and the UV curve of the meridian must travel
// along the collapsed pole line from one side of the face to the other.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_mkuvcv.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::FullSphere;
using uvtest::PI;

// The half circle from a through the corners ca, m, cb to b (control points
// of two rational quarter arcs), over [0, 1].
NW_CURVE* HalfCircle(const P3& a, const P3& ca, const P3& m, const P3& cb, const P3& b)
{
    const double s = std::sqrt(0.5);
    const P3 az[5] = {a, ca, m, cb, b};
    const double adWeight[5] = {1, s, 1, s, 1};
    std::vector<double> vdC;
    for (int i = 0; i < 5; ++i)
        for (double d : {az[i][0] * adWeight[i], az[i][1] * adWeight[i], az[i][2] * adWeight[i], adWeight[i]})
            vdC.push_back(d);
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, vdC.data(), adKnot, 3, 1, &pz));
    return pz;
}

// The double cone z^2 = (h / r)^2 (x^2 + y^2), z over [-h, h]: u the angle
// over [0, 2 pi] (periodic), v = z, the apex at v = 0 inside the range (the
// point at (u, v) is (v r / h cos u, v r / h sin u, v)).
NF_SURFACE* DoubleCone(double r, double h)
{
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : uvtest::UnitCircle())
        for (double z : {-h, h})
            v.push_back({z / h * r * c[0], z / h * r * c[1], z, c[2]});
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 2, 9, 2, v, uvtest::CircleKnots(2 * PI), {-h, -h, h, h},
                                               NF_TYPE_GENERAL, 1, 0, 0, 0, 0);
    pz->uclsflg = 2;
    return pz;
}

class UvCurvesThroughPolesTest : public uvtest::UvFaceFixture {
protected:
    bool Compute()
    {
        char cDone = 9;
        EXPECT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &m_pFace, &m_dFitTol, &cDone));
        return cDone == 1;
    }
    const NF_SURFACE* Surface() const
    {
        return axtest::BrepObjectOf<mox::KxmBrepFace>(m_pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    // Every UV curve follows its edge, densely sampled.
    void ExpectImagesOnEdges()
    {
        for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop.at(0))) {
            const double d = MaxImageGap(pUvc, Surface(), 512);
            EXPECT_GE(d, 0.0);
            EXPECT_LE(d, m_dFitTol);
        }
    }
    // The loop is closed (nothing left to move) and counter-clockwise with
    // the hand-worked area.
    void ExpectClosedAndDirected(double dArea)
    {
        EXPECT_EQ(0, ax_cluvfc2(m_pFace, 1)) << readtest::ErrorText();
        EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
        double d = 0.0;
        ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, m_vLoop.at(0), &d));
        EXPECT_NEAR(dArea, d, 1e-3 * std::fabs(dArea));
        int nReversed = -1;
        EXPECT_EQ(0, ax_AdjustLoopDirection(m_pFace, AX_LOOPDIR_FLIP_TFACE, &nReversed));
        EXPECT_EQ(0, nReversed);
    }
    // The largest 3D offset, over dense samples of the 2D curve, from the
    // nearest of the lines u = one of vdU and v = one of vdV, as the
    // caller's offset function measures it (a parameter offset near a pole
    // moves the point little); the samples must stay in the box.
    template <class Offset>
    static double MaxOffsetFromLines(const NW_CURVE* pz, const std::vector<double>& vdU,
                                     const std::vector<double>& vdV, const std::array<double, 4>& adBox,
                                     Offset offset)
    {
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        double dMax = 0.0;
        int nOut = 0;
        for (int k = 0; k <= 1000; ++k) {
            const auto uv = PointOf(pz, t0 + (t1 - t0) * k / 1000);
            double d = 1e300;
            for (double u : vdU)
                d = std::min(d, offset(uv, u, -1e300));
            for (double v : vdV)
                d = std::min(d, offset(uv, -1e300, v));
            dMax = std::max(dMax, d);
            const double e = 1e-9;
            if (uv[0] < adBox[0] - e || uv[0] > adBox[2] + e || uv[1] < adBox[1] - e || uv[1] > adBox[3] + e)
                ++nOut;
        }
        EXPECT_EQ(0, nOut) << "samples outside the face's box";
        return dMax;
    }
    static void ExpectUv(const std::array<double, 2>& a, double u, double v)
    {
        EXPECT_NEAR(u, a[0], 2.5e-5);
        EXPECT_NEAR(v, a[1], 2.5e-5);
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    double m_dFitTol = 1e-3;
};

// The northern quarter of the whole sphere between the meridians at
// u = u0 and u0 + pi: the half equator from u0 to u0 + pi, then the
// meridian half circle from the equator at u0 + pi over the north pole down
// to the equator at u0. The meridian's UV curve climbs at u0 + pi, runs
// along the pole line v = pi / 2 back to u0 and descends at u0; the loop is
// the rectangle [u0, u0 + pi] x [0, pi / 2]. Away from the seam (u0 =
// pi / 2) and with the meridian's descent on the seam (u0 = 0).
TEST_F(UvCurvesThroughPolesTest, AMeridianOverThePoleRunsAlongThePoleLine)
{
    const double r = 2.0, q = 0.5 * PI;
    for (double u0 : {0.5 * PI, 0.0}) {
        SCOPED_TRACE(u0);
        auto At = [&](double u, double z) { return P3{r * std::cos(u), r * std::sin(u), z}; };
        auto Corner = [&](double u, double z) {
            return P3{r * (std::cos(u) + std::cos(u + q)), r * (std::sin(u) + std::sin(u + q)), z};
        };
        const P3 zA = At(u0, 0), zB = At(u0 + PI, 0), zNorth = {0, 0, r};
        // The equator from u0 to u0 + pi, the meridian from B over the pole
        // to A (the pole's corners above A and B).
        NW_CURVE* pzEquator = HalfCircle(zA, Corner(u0, 0), At(u0 + q, 0), Corner(u0 + q, 0), zB);
        NW_CURVE* pzMeridian = HalfCircle(zB, P3{zB[0], zB[1], r}, zNorth, P3{zA[0], zA[1], r}, zA);
        const _AX_BODY* pzBody =
            NewFace(FullSphere(r), {zA, zB}, {{0, 1, pzEquator}, {1, 0, pzMeridian}}, {{{0, 1}, {1, 1}}});
        QrvErrorLogScope zLog;
        ASSERT_TRUE(Compute()) << readtest::ErrorText();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        // One UV curve per edge use: the pole is passed inside the meridian's
        // UV curve, no edge is split and none is inserted.
        ASSERT_EQ(2u, vUvc.size());
        EXPECT_EQ(2u, axtest::BrepListOf(const_cast<_AX_BODY*>(pzBody), AX_LIST_BODY_EDGE).size());
        const NW_CURVE* pzE = Curve2DOf(vUvc[0]);
        const NW_CURVE* pzM = Curve2DOf(vUvc[1]);
        ASSERT_NE(nullptr, pzE);
        ASSERT_NE(nullptr, pzM);
        ExpectUv(StartOf(pzE), u0, 0);
        ExpectUv(EndOf(pzE), u0 + PI, 0);
        ExpectUv(StartOf(pzM), u0 + PI, 0);
        ExpectUv(EndOf(pzM), u0, 0);
        const std::array<double, 4> adBox = {u0, 0, u0 + PI, q};
        // Offsets on the sphere: along a parallel or along a meridian.
        auto offset = [&](const std::array<double, 2>& uv, double u, double v) {
            return v < -1e299 ? 2 * r * std::cos(uv[1]) * std::fabs(std::sin(0.5 * (uv[0] - u)))
                              : r * std::fabs(uv[1] - v);
        };
        EXPECT_LE(MaxOffsetFromLines(pzE, {}, {0.0}, adBox, offset), 1e-6);
        EXPECT_LE(MaxOffsetFromLines(pzM, {u0, u0 + PI}, {q}, adBox, offset), m_dFitTol);
        // The pole line is travelled all the way, from u0 + pi down to u0.
        // The climb and the descent are fitted curves: their u may wiggle
        // by far less than the fit tolerance's angle, not run back.
        const double dBack = 1e-3 * m_dFitTol / r;
        double dU = u0 + PI;
        int nBack = 0;
        for (int k = 0; k <= 1000; ++k) {
            const auto uv = PointOf(pzM, pzM->knot[pzM->mord - 1] +
                                             (pzM->knot[pzM->ncpnt] - pzM->knot[pzM->mord - 1]) * k / 1000);
            nBack += uv[0] > dU + dBack ? 1 : 0;
            dU = std::min(dU, uv[0]);
        }
        EXPECT_EQ(0, nBack) << "u runs back on the meridian";
        ExpectImagesOnEdges();
        ExpectClosedAndDirected(2 * (PI * q));
        TearDown();
        SetUp();
    }
}

// The double cone cut by the planes through its axis at u = pi / 2 and
// 3 pi / 2, on the side of +x below the apex and of -x above it: the lower
// arc at z = -h, the generator line at u = 3 pi / 2 up through the apex,
// the upper arc at z = h, and the generator at u = pi / 2 down through the
// apex. Each generator's UV curve is the straight line of its u across the
// apex at v = 0; the loop is the rectangle [pi / 2, 3 pi / 2] x [-h, h].
TEST_F(UvCurvesThroughPolesTest, AGeneratorThroughTheApexKeepsItsAngle)
{
    const double r = 2.0, h = 3.0;
    const P3 zA = {0, -r, -h}, zB = {0, r, -h}, zC = {0, -r, h}, zD = {0, r, h};
    NW_CURVE* pzLow = HalfCircle(zA, {r, -r, -h}, {r, 0, -h}, {r, r, -h}, zB);
    NW_CURVE* pzHigh = HalfCircle(zC, {-r, -r, h}, {-r, 0, h}, {-r, r, h}, zD);
    NewFace(DoubleCone(r, h), {zA, zB, zC, zD},
            {{0, 1, pzLow}, {1, 2, uvtest::Line(zB, zC)}, {2, 3, pzHigh}, {3, 0, uvtest::Line(zD, zA)}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute()) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    const double u0 = 0.5 * PI, u1 = 1.5 * PI;
    const double adExpected[4][4] = {{u0, -h, u1, -h}, {u1, -h, u1, h}, {u1, h, u0, h}, {u0, h, u0, -h}};
    const std::array<double, 4> adBox = {u0, -h, u1, h};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const NW_CURVE* pz = Curve2DOf(vUvc[i]);
        ASSERT_NE(nullptr, pz);
        ExpectUv(StartOf(pz), adExpected[i][0], adExpected[i][1]);
        ExpectUv(EndOf(pz), adExpected[i][2], adExpected[i][3]);
        // Offsets on the cone: along a circle of radius |v| r / h, or along
        // a generator.
        auto offset = [&](const std::array<double, 2>& uv, double u, double v) {
            return v < -1e299 ? 2 * std::fabs(uv[1]) * r / h * std::fabs(std::sin(0.5 * (uv[0] - u)))
                              : std::hypot(1.0, r / h) * std::fabs(uv[1] - v);
        };
        if (i % 2 == 0)
            EXPECT_LE(MaxOffsetFromLines(pz, {}, {adExpected[i][1]}, adBox, offset), 1e-6);
        else
            EXPECT_LE(MaxOffsetFromLines(pz, {adExpected[i][0]}, {}, adBox, offset), m_dFitTol);
    }
    ExpectImagesOnEdges();
    ExpectClosedAndDirected(2 * (PI * 2 * h));
}

// The parameter curve of the meridian through the pole, as the loop's
// fallback makes it: up at the longitude it comes with to the pole line,
// straight along it to the longitude it leaves with, down there; the image
// follows the meridian within the tolerance and the run along the pole
// line takes no more of the curve's parameters than a quarter of the
// tolerance's worth of its length.
TEST_F(UvCurvesThroughPolesTest, TheFallbackCurveTurnsAtThePole)
{
    const double r = 2.0, q = 0.5 * PI, u0 = 0.5 * PI;
    const P3 zA = {0, r, 0}, zB = {0, -r, 0};
    NW_CURVE* pzMeridian = HalfCircle(zB, {0, -r, r}, {0, 0, r}, {0, r, r}, zA);
    NF_SURFACE* pzSphere = FullSphere(r);
    QrvErrorLogScope zLog;
    NW_CURVE* pz2D = nullptr;
    double dGap = -1;
    ASSERT_EQ(0, ax_mkuvcv(m_adTol, m_dFitTol, 0, pzMeridian, pzSphere, &pz2D, &dGap, nullptr));
    ASSERT_NE(nullptr, pz2D);
    EXPECT_LE(dGap, m_dFitTol);
    // Up at 3 pi / 2, along the pole line by half a turn, down at the other
    // side (pi / 2 or a period higher: placing it is the loop's work).
    const auto a = StartOf(pz2D), b = EndOf(pz2D);
    ExpectUv(a, u0 + PI, 0);
    EXPECT_NEAR(PI, std::fabs(b[0] - a[0]), 2.5e-5);
    EXPECT_NEAR(0.0, std::remainder(b[0] - u0, 2 * PI), 2.5e-5);
    EXPECT_NEAR(0.0, b[1], 2.5e-5);
    const double dTurn = b[0];
    auto offset = [&](const std::array<double, 2>& uv, double u, double v) {
        return v < -1e299 ? 2 * r * std::cos(uv[1]) * std::fabs(std::sin(0.5 * (uv[0] - u))) : r * std::fabs(uv[1] - v);
    };
    const std::array<double, 4> adBox = {std::min(a[0], dTurn), 0, std::max(a[0], dTurn), q};
    EXPECT_LE(MaxOffsetFromLines(pz2D, {a[0], dTurn}, {q}, adBox, offset), 1e-6);
    // Same parameters as the meridian: the image at t is the meridian's
    // point at t within the tolerance, also along the pole line.
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    double dMax = 0.0;
    for (int k = 0; k <= 4000; ++k) {
        const double t = k / 4000.0;
        const auto uv = PointOf(pz2D, t);
        double adS[3], adC[3];
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, Wrap(pzSphere, 0, uv[0]), Wrap(pzSphere, 1, uv[1]), pzSphere, adS, nullptr,
                              nullptr));
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, pzMeridian, adC, nullptr, nullptr));
        dMax = std::max(dMax, std::hypot(std::hypot(adS[0] - adC[0], adS[1] - adC[1]), adS[2] - adC[2]));
    }
    EXPECT_LE(dMax, m_dFitTol);
    nwFreNbs(&pz2D);
    nwFreNbs(&pzMeridian);
    nfFreNbf(&pzSphere);
}

} // namespace
