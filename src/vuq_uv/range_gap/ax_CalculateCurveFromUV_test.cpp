// 3D curves from UV curves: boundary curves where the UV curve runs on a
// side, the image elsewhere; on the plane x = 10 u, y = 10 v over the unit
// square and on the upper half sphere with its pole at the end of v.
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double kTol[3] = {1e-5, 1e-10, 1e-3};

// Control points are (u, v, 0, weight). Order 2 with knots 0, 0, 1, 1 makes t run evenly from the
// first point to the second. Construction is checked with EXPECT because ASSERT cannot be used in
// a function that returns a value.
geotest::CurvePtr Line2D(double u0, double v0, double u1, double v1)
{
    const double ad[8] = {u0, v0, 0, 1, u1, v1, 0, 1}, adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 2, 0, &pz));
    return geotest::CurvePtr(pz);
}

// The valid parameter range goes from knot[mord - 1] to knot[ncpnt], and s is the fraction of it.
// For order 2 with two points that is knot[1] = 0 to knot[2] = 1, so s = 0.5 gives t = 0.5.
std::array<double, 3> At(const NW_CURVE* pz, double s)
{
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    const double t = pz->knot[pz->mord - 1] + s * (pz->knot[pz->ncpnt] - pz->knot[pz->mord - 1]);
    std::array<double, 3> p{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

struct CurveCase {
    const char* acName;
    double u0, v0, u1, v1;
    // The table expects 1 for the whole side v = 0 in either direction, 11 for a middle piece of
    // it, 14 for a piece of u = 1 and 0 for a line inside the range.
    int iWantFlag;
    std::array<double, 3> adStart, adMid, adEnd;
};

class CurveFromUVTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveFromUVTest, Plane)
{
    const CurveCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pzUv = Line2D(z.u0, z.v0, z.u1, z.v1);
    // -9 is none of the expected values, so an output that the call leaves unwritten fails the
    // checks below.
    int iCrossing = -9, iFlag = -9, iPole = -9;
    NW_CURVE *pz3D = nullptr, *pzUvOut = nullptr;
    ASSERT_EQ(0, ax_CalculateCurveFromUV3(kTol, -1.0, 1e-3, 0, pzPlane.get(), pzUv.get(), &iCrossing, &pzUvOut,
                                          &pz3D, &iFlag, &iPole));
    // Ownership is taken before the next ASSERT, which leaves the test on failure and would
    // otherwise leak the curves.
    geotest::CurvePtr z3D(pz3D), zUvOut(pzUvOut);
    ASSERT_NE(nullptr, pz3D);
    EXPECT_EQ(z.iWantFlag, iFlag);
    EXPECT_EQ(0, iCrossing);
    EXPECT_EQ(0, iPole);
    EXPECT_DOUBLE_EQ(0.0, pz3D->knot[pz3D->mord - 1]);
    EXPECT_DOUBLE_EQ(1.0, pz3D->knot[pz3D->ncpnt]);
    const std::array<double, 3> a = At(pz3D, 0.0), m = At(pz3D, 0.5), b = At(pz3D, 1.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(z.adStart[k], a[k], 1e-6) << k;
        EXPECT_NEAR(z.adMid[k], m[k], 1e-3) << k;
        EXPECT_NEAR(z.adEnd[k], b[k], 1e-6) << k;
    }
    // On a side the matching UV curve runs along it like the input.
    EXPECT_EQ(z.iWantFlag != 0, pzUvOut != nullptr);
    if (pzUvOut != nullptr) {
        const auto s = StartOf(pzUvOut), e = EndOf(pzUvOut);
        EXPECT_NEAR(z.u0, s[0], 1e-6);
        EXPECT_NEAR(z.v0, s[1], 1e-6);
        EXPECT_NEAR(z.u1, e[0], 1e-6);
        EXPECT_NEAR(z.v1, e[1], 1e-6);
    }
}

// The plane scales by ten: u from 0.25 to 0.75 on v = 0 gives x from 2.5 to 7.5, with 5 halfway.
// The case names become part of the gtest names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, CurveFromUVTest,
    ::testing::Values(CurveCase{"WholeVMin", 0, 0, 1, 0, 1, {0, 0, 0}, {5, 0, 0}, {10, 0, 0}},
                      CurveCase{"WholeVMinBackwards", 1, 0, 0, 0, 1, {10, 0, 0}, {5, 0, 0}, {0, 0, 0}},
                      CurveCase{"MiddleOfVMin", 0.25, 0, 0.75, 0, 11, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}},
                      CurveCase{"PartOfUMaxBackwards", 1, 0.8, 1, 0.4, 14, {10, 8, 0}, {10, 6, 0}, {10, 4, 0}},
                      CurveCase{"Inside", 0.2, 0.3, 0.7, 0.6, 0, {2, 3, 0}, {4.5, 4.5, 0}, {7, 6, 0}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.acName); });

class CurveFromUVCrossingTest : public uvtest::UvFaceFixture {};

TEST_F(CurveFromUVCrossingTest, PartsPastUMaxBecomeTheUMaxBoundaryCurve)
{
    // The arch u = 0.6 + 2t(1 - t), v = 0.2 + 0.6t runs past u = 1 between
    // t = (1 -+ sqrt 0.2) / 2; the line ends past it, leaving at v = 0.6.
    const double r = 0.5 * std::sqrt(0.2);
    struct Case {
        const char* acName;
        int nOrd;
        std::vector<double> vCpnt;
        double dSideFrom, dSideTo; // the y range of the result on x = 10
        std::array<double, 3> adEnd;
    };
    const Case aCase[] = {
        {"out and back", 3, {0.6, 0.2, 0, 1, 1.6, 0.5, 0, 1, 0.6, 0.8, 0, 1}, 10 * (0.2 + 0.6 * (0.5 - r)),
         10 * (0.2 + 0.6 * (0.5 + r)), {6, 8, 0}},
        {"ends outside", 2, {0.5, 0.5, 0, 1, 1.5, 0.7, 0, 1}, 6, 7, {10, 7, 0}},
    };
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int n = static_cast<int>(c.vCpnt.size() / 4);
        // nOrd zeros followed by nOrd ones, which needs exactly nOrd control points. The arch has
        // 12 / 4 = 3 points and order 3, hence the knots 0, 0, 0, 1, 1, 1.
        std::vector<double> vKnot(static_cast<size_t>(c.nOrd), 0.0);
        vKnot.resize(static_cast<size_t>(2 * c.nOrd), 1.0);
        NW_CURVE* pzRaw = nullptr;
        ASSERT_EQ(0, nwStNURB2(c.nOrd, n, c.vCpnt.data(), vKnot.data(), 2, 0, &pzRaw));
        geotest::CurvePtr pzUv(pzRaw);
        int iCrossing = -9, iFlag = -9, iPole = -9;
        NW_CURVE *pz3D = nullptr, *pzUvOut = nullptr;
        ASSERT_EQ(0, ax_CalculateCurveFromUV3(kTol, -1.0, 1e-3, 0, pzPlane.get(), pzUv.get(), &iCrossing, &pzUvOut,
                                              &pz3D, &iFlag, &iPole));
        geotest::CurvePtr z3D(pz3D), zUvOut(pzUvOut);
        ASSERT_NE(nullptr, pz3D);
        ASSERT_NE(nullptr, pzUvOut);
        EXPECT_EQ(1, iCrossing);
        // A divided curve is expected to report flag 0 although part of the result lies on a side,
        // so here iCrossing and not the flag tells that the boundary was used.
        EXPECT_EQ(0, iFlag);
        EXPECT_EQ(0, iPole);
        const auto a = At(pz3D, 0.0), b = At(pz3D, 1.0);
        EXPECT_NEAR(10 * c.vCpnt[0], a[0], 1e-6);
        EXPECT_NEAR(10 * c.vCpnt[1], a[1], 1e-6);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.adEnd[k], b[k], 1e-6) << k;
        // Dense points: on the boundary curve x = 10 or on the image of
        // the input, whose x is a function of y here.
        double dMin = 20, dMax = -1;
        for (int i = 0; i <= 400; ++i) {
            const auto p = At(pz3D, i / 400.0);
            EXPECT_LE(p[0], 10 + 1e-6) << i;
            if (std::fabs(p[0] - 10) < 1e-6) {
                dMin = std::min(dMin, p[1]);
                dMax = std::max(dMax, p[1]);
                continue;
            }
            // v is linear in t, so y gives t back. On the arch y = 2.6 gives t = 0.1 and x = 7.8,
            // while y = 5 gives t = 0.5 and x = 11, which is past the range and must have been
            // replaced by the boundary.
            const double t = c.nOrd == 3 ? (p[1] / 10 - 0.2) / 0.6 : (p[1] / 10 - 0.5) / 0.2;
            const double x = c.nOrd == 3 ? 10 * (0.6 + 2 * t * (1 - t)) : 10 * (0.5 + t);
            EXPECT_NEAR(x, p[0], 1e-3) << i;
        }
        // The extremes come from samples and not from the exact crossing points, hence the wide
        // tolerance. For the arch they should be near y = 3.66 and 6.34.
        EXPECT_NEAR(c.dSideFrom, dMin, 0.05);
        EXPECT_NEAR(c.dSideTo, dMax, 0.05);
        // The matching UV curve stays in the range and ends where the 3D
        // curve does.
        const auto e = EndOf(pzUvOut);
        EXPECT_NEAR(c.adEnd[0] / 10, e[0], 1e-6);
        EXPECT_NEAR(c.adEnd[1] / 10, e[1], 1e-6);
    }
}

class CurveFromUVPoleTest : public uvtest::UvFaceFixture {};

TEST_F(CurveFromUVPoleTest, CurveOnThePoleSideIsThePole)
{
    NF_SURFACE* pzSphere = uvtest::HalfSphere(2.0);
    geotest::CurvePtr pzUv = Line2D(0.5, 0.5 * uvtest::PI, 2.5, 0.5 * uvtest::PI);
    int iFlag = -9, iPole = -9;
    NW_CURVE* pz3D = nullptr;
    const int iRc = ax_CalculateCurveFromUV(kTol, 1e-3, pzSphere, pzUv.get(), &pz3D, &iFlag, &iPole);
    geotest::CurvePtr z3D(pz3D);
    // The surface is a raw pointer, so it is freed before the first ASSERT can leave the test. The
    // 3D curve is a record of its own and stays usable.
    nfFreNbf(&pzSphere);
    ASSERT_EQ(0, iRc);
    ASSERT_NE(nullptr, pz3D);
    EXPECT_EQ(2, iFlag);
    EXPECT_EQ(1, iPole);
    // Different parameters must give the same point (0, 0, 2), which shows that the curve is
    // collapsed and not merely close to the pole at one end.
    for (double s : {0.0, 0.5, 1.0}) {
        const auto p = At(pz3D, s);
        EXPECT_NEAR(0.0, std::hypot(p[0], p[1]), 1e-9);
        EXPECT_NEAR(2.0, p[2], 1e-9);
    }
}

} // namespace
