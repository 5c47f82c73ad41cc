#include "vuq_intersect/surface_surface/int_IntersectNurbsNurbs.h"

#include "testing/ErrorLogScope.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;

const double kTol[3] = {1e-4, 1e-9, 1e-3};

Point3 At(NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    Point3 p{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

double Dist(const Point3& a, const Point3& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// The graph (x, f(x), 0) of a polynomial of degree nDeg < 4 over the knots
// given (end knots nDeg + 1 times), parametrised by x: control point i is
// the blossom of (x, f) at knots i + 1 .. i + nDeg.
CurvePtr Graph(int nDeg, const std::function<double(const double*)>& fnBlossom, const std::vector<double>& vKnot)
{
    const int nCpt = static_cast<int>(vKnot.size()) - nDeg - 1;
    std::vector<double> vCpt;
    for (int i = 0; i < nCpt; ++i) {
        const double* ad = &vKnot[static_cast<size_t>(i + 1)];
        double x = 0.0;
        for (int k = 0; k < nDeg; ++k)
            x += ad[k] / nDeg;
        vCpt.insert(vCpt.end(), {x, fnBlossom(ad), 0.0, 1.0});
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(nDeg + 1, nCpt, vCpt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

// y = x^3 - x over [-1.5, 1.5] in three spans: it crosses the x axis at
// -1, 0 and 1, one crossing in each span.
CurvePtr Cubic()
{
    return Graph(
        3, [](const double* a) { return a[0] * a[1] * a[2] - (a[0] + a[1] + a[2]) / 3; },
        {-1.5, -1.5, -1.5, -1.5, -0.5, 0.5, 1.5, 1.5, 1.5, 1.5});
}

// y = x^2 - 1 over [-1.5, 1.5] in one span: it crosses the cubic at
// x = -1 and touches it at x = 1 (x^3 - x - x^2 + 1 = (x - 1)^2 (x + 1)).
CurvePtr Parabola()
{
    return Graph(
        2, [](const double* a) { return a[0] * a[1] - 1; }, {-1.5, -1.5, -1.5, 1.5, 1.5, 1.5});
}

CurvePtr Circle()
{
    return geotest::Arc({0, 0, 0}, 2, 0, 2 * M_PI, 4);
}

struct Crossing {
    double t1, t2;  // NAN: not worked out on that curve
    Point3 p;
};

struct CrossCase {
    const char* acName;
    std::function<CurvePtr()> fnFirst, fnSecond;
    std::vector<Crossing> vExpected;
    double dPointTol;  // of the answers' points to the expected points
};

// Answers against crossings worked by hand, sorted by the first parameter.
TEST(IntersectNurbsNurbs, FindsHandWorkedCrossings)
{
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
    const std::vector<CrossCase> vCase = {
        {"line across a circle", [] { return geotest::Line({-3, 1, 0}, {3, 1, 0}, -3, 3); }, Circle,
         {{-r3, NAN, {-r3, 1, 0}}, {r3, NAN, {r3, 1, 0}}}, 1e-4},
        // The circle's knots at a quarter and three quarters turn: each
        // crossing is met from the intervals on both sides of the knot.
        {"circle across a line at its knots", Circle, [] { return geotest::Line({0, -3, 0}, {0, 3, 0}, -3, 3); },
         {{0.25, 2, {0, 2, 0}}, {0.75, -2, {0, -2, 0}}}, 1e-4},
        {"cubic across the x axis", Cubic, [] { return geotest::Line({-2, 0, 0}, {2, 0, 0}, -2, 2); },
         {{-1, -1, {-1, 0, 0}}, {0, 0, {0, 0, 0}}, {1, 1, {1, 0, 0}}}, 1e-4},
        // Parameters beyond a million on the first curve.
        {"far parameters", [] { return geotest::Line({-3, 1, 0}, {3, 1, 0}, 2e6 - 3, 2e6 + 3); }, Circle,
         {{2e6 - r3, NAN, {-r3, 1, 0}}, {2e6 + r3, NAN, {r3, 1, 0}}}, 1e-4},
        // The touch is found where the two stay within the tolerance, a
        // zone of about 2 sqrt(tol) around it.
        {"cubic crossing and touching a parabola", Cubic, Parabola,
         {{-1, -1, {-1, 0, 0}}, {1, 1, {1, 0, 0}}}, 0.02},
        {"line touching a circle", [r2] { return geotest::Line({0, 2 * r2, 0}, {2 * r2, 0, 0}); }, Circle,
         {{0.5, 0.125, {r2, r2, 0}}}, 0.02},
    };
    for (const CrossCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pz1 = c.fnFirst(), pz2 = c.fnSecond();
        ASSERT_TRUE(pz1 && pz2);
        double aad[8][2];
        int n = 8;
        ASSERT_EQ(0, int_IntersectNurbsNurbs(kTol, pz1.get(), pz2.get(), &n, aad));
        ASSERT_EQ(static_cast<int>(c.vExpected.size()), n);
        for (int i = 0; i < n; ++i) {
            const Crossing& e = c.vExpected[static_cast<size_t>(i)];
            const Point3 p1 = At(pz1.get(), aad[i][0]), p2 = At(pz2.get(), aad[i][1]);
            EXPECT_LT(Dist(p1, p2), kTol[0]) << i;
            EXPECT_LT(Dist(p1, e.p), c.dPointTol) << i;
            if (!std::isnan(e.t1) && c.dPointTol < 1e-3) {
                EXPECT_NEAR(e.t1, aad[i][0], 1e-4) << i;
            }
            if (!std::isnan(e.t2) && c.dPointTol < 1e-3) {
                EXPECT_NEAR(e.t2, aad[i][1], 1e-4) << i;
            }
            if (i > 0) {
                EXPECT_LT(aad[i - 1][0], aad[i][0]);
            }
        }
        for (int i = n; i < 8; ++i)
            EXPECT_EQ(0.0, aad[i][0] + aad[i][1]) << i;
    }
}

// Two pieces of one line, and two arcs of one circle, overlapping: each
// answer lies on both in the common part, and no two are within the
// tolerance of each other.
TEST(IntersectNurbsNurbs, OverlapsGiveAnswersInTheCommonPart)
{
    struct OverlapCase {
        const char* acName;
        CurvePtr pz1, pz2;
        std::function<bool(const Point3&)> fnInCommon;
    };
    OverlapCase aCase[] = {
        {"lines", geotest::Line({0, 0, 0}, {2, 0, 0}, 0, 2), geotest::Line({1, 0, 0}, {3, 0, 0}, 1, 3),
         [](const Point3& p) { return p[0] > 1 - 1e-3 && p[0] < 2 + 1e-3; }},
        {"arcs", geotest::Arc({0, 0, 0}, 2, 0, M_PI, 2), geotest::Arc({0, 0, 0}, 2, M_PI / 2, 1.5 * M_PI, 2),
         [](const Point3& p) { return p[0] < 1e-3 && p[1] > -1e-3; }},
    };
    for (OverlapCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        double aad[20][2];
        int n = 20;
        const int iRc = int_IntersectNurbsNurbs(kTol, c.pz1.get(), c.pz2.get(), &n, aad);
        EXPECT_TRUE(iRc == 0 || iRc == -1) << iRc;
        ASSERT_GE(n, 1);
        for (int i = 0; i < n; ++i) {
            const Point3 p1 = At(c.pz1.get(), aad[i][0]);
            EXPECT_LT(Dist(p1, At(c.pz2.get(), aad[i][1])), kTol[0]) << i;
            EXPECT_TRUE(c.fnInCommon(p1)) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_GE(Dist(p1, At(c.pz1.get(), aad[j][0])), kTol[0]) << i << " " << j;
        }
    }
}

TEST(IntersectNurbsNurbs, RoomForFewerAnswersThanFound)
{
    QrvErrorLogScope zLog;
    CurvePtr pzCubic = Cubic(), pzAxis = geotest::Line({-2, 0, 0}, {2, 0, 0}, -2, 2);
    double aad[2][2];
    int n = 2;
    EXPECT_EQ(-1, int_IntersectNurbsNurbs(kTol, pzCubic.get(), pzAxis.get(), &n, aad));
    EXPECT_EQ(2, n);
    // The first two met, sorted.
    EXPECT_NEAR(-1.0, aad[0][0], 1e-4);
    EXPECT_NEAR(0.0, aad[1][0], 1e-4);
    EXPECT_TRUE(QrvErrorLogScope::Has("df_ItNbNb", "/df_ItNbNb/  number of answer was over maximum"));

    // Both crossings of the circle are met twice: the repeats do not count
    // against a room of two.
    zLog.Clear();
    CurvePtr pzCircle = Circle(), pzLine = geotest::Line({0, -3, 0}, {0, 3, 0}, -3, 3);
    n = 2;
    EXPECT_EQ(0, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzLine.get(), &n, aad));
    EXPECT_EQ(2, n);
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    n = 1;
    EXPECT_EQ(-1, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzLine.get(), &n, aad));
    EXPECT_EQ(1, n);
    EXPECT_NEAR(0.25, aad[0][0], 1e-4);
}

TEST(IntersectNurbsNurbs, CurvesApartAndBadInput)
{
    QrvErrorLogScope zLog;
    CurvePtr pzCircle = Circle(), pzFar = geotest::Line({5, 5, 0}, {6, 7, 0});
    double aad[3][2] = {{7, 7}, {7, 7}, {7, 7}};
    int n = 3;
    EXPECT_EQ(0, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzFar.get(), &n, aad));
    EXPECT_EQ(0, n);
    for (const auto& a : aad)
        EXPECT_EQ(14.0, a[0] + a[1]);
    // A line through the circle's box but clear of the circle.
    CurvePtr pzCorner = geotest::Line({1.9, 1.9, 0}, {1.9, 2.5, 0});
    n = 3;
    EXPECT_EQ(0, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzCorner.get(), &n, aad));
    EXPECT_EQ(0, n);

    for (int nRoom : {0, -4}) {
        n = nRoom;
        EXPECT_EQ(6, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzFar.get(), &n, aad)) << nRoom;
        EXPECT_EQ(nRoom, n);
    }
    n = 3;
    EXPECT_EQ(6, int_IntersectNurbsNurbs(nullptr, pzCircle.get(), pzFar.get(), &n, aad));
    EXPECT_EQ(6, int_IntersectNurbsNurbs(kTol, pzCircle.get(), nullptr, &n, aad));
    EXPECT_EQ(6, int_IntersectNurbsNurbs(kTol, pzCircle.get(), pzFar.get(), &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("df_ItNbNb", "/df_ItNbNb/  illegal input"));
}

// A planar cubic over [0, 3] in three uniform spans.
CurvePtr RandomCubic(std::mt19937& zGen)
{
    std::uniform_real_distribution<double> zCoord(-1.0, 1.0);
    std::vector<double> vCpt;
    for (int i = 0; i < 6; ++i)
        vCpt.insert(vCpt.end(), {zCoord(zGen) + i * 0.4, zCoord(zGen), 0.0, 1.0});
    const std::vector<double> vKnot = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 6, vCpt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

// Random cubic pairs against the crossings of their dense polylines, where
// each pair of spans crosses at most once and cleanly.
TEST(IntersectNurbsNurbs, AgreesWithDensePolylines)
{
    std::mt19937 zGen(11);
    const int nStep = 300;  // per curve
    int nChecked = 0, nCrossing = 0;
    for (int iTrial = 0; iTrial < 200 && nChecked < 40; ++iTrial) {
        CurvePtr apz[2] = {RandomCubic(zGen), RandomCubic(zGen)};
        ASSERT_TRUE(apz[0] && apz[1]);
        std::vector<Point3> avP[2];
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i <= nStep; ++i)
                avP[c].push_back(At(apz[c].get(), 3.0 * i / nStep));
        struct Hit {
            double t1, t2, dSin;
        };
        std::vector<Hit> vHit;
        for (int i = 0; i < nStep; ++i)
            for (int j = 0; j < nStep; ++j) {
                const Point3 &a = avP[0][i], &b = avP[0][i + 1], &p = avP[1][j], &q = avP[1][j + 1];
                const double ux = b[0] - a[0], uy = b[1] - a[1], vx = q[0] - p[0], vy = q[1] - p[1];
                const double d = ux * vy - uy * vx;
                if (std::fabs(d) < 1e-300)
                    continue;
                const double s = ((p[0] - a[0]) * vy - (p[1] - a[1]) * vx) / d;
                const double r = ((p[0] - a[0]) * uy - (p[1] - a[1]) * ux) / d;
                if (s < 0 || s >= 1 || r < 0 || r >= 1)
                    continue;
                vHit.push_back({3.0 * (i + s) / nStep, 3.0 * (j + r) / nStep,
                                std::fabs(d) / (std::hypot(ux, uy) * std::hypot(vx, vy))});
            }
        bool bClean = true;
        for (size_t k = 0; k < vHit.size() && bClean; ++k) {
            bClean = vHit[k].dSin > 0.2;
            for (size_t l = 0; l < k && bClean; ++l)
                bClean = !(std::floor(vHit[k].t1) == std::floor(vHit[l].t1) &&
                           std::floor(vHit[k].t2) == std::floor(vHit[l].t2)) &&
                         std::fabs(vHit[k].t1 - vHit[l].t1) > 0.05;
        }
        if (!bClean)
            continue;
        ++nChecked;
        nCrossing += static_cast<int>(vHit.size());
        double aad[10][2];
        int n = 10;
        ASSERT_EQ(0, int_IntersectNurbsNurbs(kTol, apz[0].get(), apz[1].get(), &n, aad)) << iTrial;
        ASSERT_EQ(static_cast<int>(vHit.size()), n) << iTrial;
        std::sort(vHit.begin(), vHit.end(), [](const Hit& a, const Hit& b) { return a.t1 < b.t1; });
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(vHit[static_cast<size_t>(k)].t1, aad[k][0], 1e-3) << iTrial << " " << k;
            EXPECT_NEAR(vHit[static_cast<size_t>(k)].t2, aad[k][1], 1e-3) << iTrial << " " << k;
            EXPECT_LT(Dist(At(apz[0].get(), aad[k][0]), At(apz[1].get(), aad[k][1])), kTol[0]);
        }
    }
    EXPECT_GE(nChecked, 20);
    EXPECT_GE(nCrossing, 20);
}

} // namespace
