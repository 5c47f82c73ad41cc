// Curve self-intersection end to end: curves built to cross, loop or fold
// back onto themselves against a brute-force crossing count of a dense
// polyline, clean curves that must stay clean, and the zig-zag test of the
// control polygon.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionInConnectedCrvs2.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <string>

using namespace grtest;

namespace {

const double kD = 1e-3;

CurvePtr Cubic(const std::vector<V4>& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> k(4, 0.0);
    for (int i = 1; i <= n - 4; ++i)
        k.push_back(double(i) / (n - 3));
    k.insert(k.end(), 4, 1.0);
    return MakeCurve(4, v, k);
}

V3 At(NW_CURVE* c, double t)
{
    V3 p{0, 0, 0};
    gr_gtptvc(kTol3, 0, t, c, p.data(), nullptr, nullptr);
    return p;
}

// Proper crossings of non-adjacent segments of a dense polyline in the xy
// plane (parameters [0, 1]); a closed curve's first and last segments are
// neighbours too.
int BruteForceCrossings(NW_CURVE* c, bool bClosed)
{
    const int n = 2000;
    std::vector<V3> v(n + 1);
    for (int i = 0; i <= n; ++i)
        v[i] = At(c, double(i) / n);
    const auto Cross = [](const V3& o, const V3& a, const V3& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    int nCross = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (bClosed && i == 0 && j == n - 1)
                continue;
            const double d1 = Cross(v[i], v[i + 1], v[j]), d2 = Cross(v[i], v[i + 1], v[j + 1]);
            const double d3 = Cross(v[j], v[j + 1], v[i]), d4 = Cross(v[j], v[j + 1], v[i + 1]);
            if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)))
                ++nCross;
        }
    return nCross;
}

class GrSelfIntCurve : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }

    int Run(NW_CURVE* c, int bRecursive, std::vector<std::array<double, 2>>* pv, int32_t nLimit = 100)
    {
        int32_t n = -1;
        TsArray<double> z;
        const int iRc = gr_IsSelfIntersectingCurve3(nullptr, kTol3, 1e-6, 1.0, c, kD, kD, 0, bRecursive, nLimit, &n,
                                                    z.Out());
        pv->clear();
        for (int32_t k = 0; k < n && z.p != nullptr; ++k)
            pv->push_back({z.p[2 * k], z.p[2 * k + 1]});
        return iRc;
    }
};

struct Shape {
    const char* acName;
    std::vector<V4> vPoint;
    bool bClosed;
};

// Loops of each kind; the figure-eight starts on a lobe so that its crossing
// lies away from the closing joint.
const std::vector<Shape>& Crossing()
{
    static const std::vector<Shape> v = {
        {"curl", {{0, 0, 0, 1}, {3, 0, 0, 1}, {3, 2, 0, 1}, {1.5, 2, 0, 1}, {1.5, -1, 0, 1}}, false},
        {"figure-eight",
         {{2, 0, 0, 1},
          {2, 1, 0, 1},
          {1, 1, 0, 1},
          {-1, -1, 0, 1},
          {-2, -1, 0, 1},
          {-2, 1, 0, 1},
          {-1, 1, 0, 1},
          {1, -1, 0, 1},
          {2, -1, 0, 1},
          {2, 0, 0, 1}},
         true},
        {"double loop",
         {{0, 0, 0, 1},
          {2, 0, 0, 1},
          {2, 1, 0, 1},
          {1, 1, 0, 1},
          {1, -1, 0, 1},
          {4, -1, 0, 1},
          {4, 1, 0, 1},
          {3, 1, 0, 1},
          {3, -2, 0, 1}},
         false},
    };
    return v;
}

} // namespace

TEST_F(GrSelfIntCurve, CrossingCurvesMatchBruteForce)
{
    for (const Shape& s : Crossing()) {
        CurvePtr c = Cubic(s.vPoint);
        const int nExpect = BruteForceCrossings(c.get(), s.bClosed);
        ASSERT_GE(nExpect, 1) << s.acName;
        for (int bRecursive = 0; bRecursive <= 1; ++bRecursive) {
            std::vector<std::array<double, 2>> v;
            ASSERT_EQ(0, Run(c.get(), bRecursive, &v)) << s.acName;
            EXPECT_EQ(static_cast<size_t>(nExpect), v.size()) << s.acName << " recursive " << bRecursive;
            for (const auto& p : v) {
                EXPECT_LT(Dist(At(c.get(), p[0]).data(), At(c.get(), p[1]).data()), kD) << s.acName;
                EXPECT_GT(std::fabs(p[1] - p[0]), 0.05) << s.acName;
            }
        }
    }
}

TEST_F(GrSelfIntCurve, FoldingBackOntoItselfIsFound)
{
    const struct {
        const char* acName;
        CurvePtr c;
    } aCase[] = {
        // Out along the x axis and back over the same stretch: a leg turns back.
        {"reversed leg", Cubic({{0, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}, {1, 0, 0, 1}})},
        // Up, then right and back left along y = 1: no leg points against the
        // first one, the fold is found by its sharp angle. The way back ends
        // on the way out.
        {"fold along a line", MakeCurve(3, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {3, 1, 0, 1}, {1, 1, 0, 1}},
                                        {0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1})},
    };
    for (const auto& z : aCase) {
        for (int bRecursive = 0; bRecursive <= 1; ++bRecursive) {
            std::vector<std::array<double, 2>> v;
            ASSERT_EQ(0, Run(z.c.get(), bRecursive, &v)) << z.acName;
            ASSERT_GE(v.size(), 1u) << z.acName << " recursive " << bRecursive;
            for (const auto& p : v) {
                EXPECT_LT(Dist(At(z.c.get(), p[0]).data(), At(z.c.get(), p[1]).data()), kD) << z.acName;
                EXPECT_GT(std::fabs(p[1] - p[0]), 0.01) << z.acName;
            }
        }
    }
}

TEST_F(GrSelfIntCurve, CleanCurvesHaveNone)
{
    const struct {
        const char* acName;
        CurvePtr c;
    } aCase[] = {
        {"line", Line({0, 0, 0}, {3, 1, 0})},
        {"cubic line", Line({0, 0, 0}, {3, 1, 1}, 4)},
        {"circle", Circle(2.0)},
        {"half circle", Cubic({{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 1.5, 0, 1}, {2, 1, 0, 1}, {2, 0, 0, 1}})},
        {"S-curve", Cubic({{0, 0, 0, 1}, {1, 0.3, 0, 1}, {2, -0.3, 0, 1}, {3, 0, 0, 1}})},
        {"hook", Cubic({{0, 0, 0, 1}, {3, 0, 0, 1}, {3, 2, 0, 1}, {1.5, 2, 0, 1}})},
    };
    for (const auto& z : aCase) {
        ASSERT_NE(nullptr, z.c.get()) << z.acName;
        for (int bRecursive = 0; bRecursive <= 1; ++bRecursive) {
            std::vector<std::array<double, 2>> v{{-1.0, -1.0}};
            EXPECT_EQ(0, Run(z.c.get(), bRecursive, &v)) << z.acName;
            EXPECT_TRUE(v.empty()) << z.acName << " recursive " << bRecursive << ": " << v.size();
        }
    }
}

TEST_F(GrSelfIntCurve, PolygonTestRulesOutForwardCurves)
{
    int bMay = -1;
    CurvePtr s = Cubic({{0, 0, 0, 1}, {1, 0.3, 0, 1}, {2, -0.3, 0, 1}, {3, 0, 0, 1}});
    ASSERT_EQ(0, gr_CheckNbcMaySelfInt(kTol3, s.get(), &bMay));
    EXPECT_EQ(0, bMay);
    // A leg at a right angle to the chord leaves the cone.
    CurvePtr h = Cubic({{0, 0, 0, 1}, {0, 1, 0, 1}, {2, 1, 0, 1}, {2, 0, 0, 1}});
    ASSERT_EQ(0, gr_CheckNbcMaySelfInt(kTol3, h.get(), &bMay));
    EXPECT_EQ(1, bMay);
    // First and last control points coincide: the chord has no direction.
    CurvePtr c = Circle(1.0);
    ASSERT_EQ(0, gr_CheckNbcMaySelfInt(kTol3, c.get(), &bMay));
    EXPECT_EQ(1, bMay);
    EXPECT_EQ(1, gr_CheckNbcMaySelfInt(kTol3, c.get(), nullptr));
    EXPECT_EQ(1, gr_CheckNbcMaySelfInt(kTol3, nullptr, &bMay));
}

TEST_F(GrSelfIntCurve, DegenerateAndMissingArguments)
{
    // All control points within the point tolerance of one another.
    CurvePtr c = Cubic({{0, 0, 0, 1}, {1e-7, 0, 0, 1}, {0, 1e-7, 0, 1}, {0, 0, 0, 1}});
    std::vector<std::array<double, 2>> v;
    EXPECT_EQ(0, Run(c.get(), 0, &v));
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(0, Run(c.get(), 1, &v));
    EXPECT_TRUE(v.empty());
    double* pd = nullptr;
    EXPECT_EQ(1, gr_IsSelfIntersectingCurve(nullptr, kTol3, 1e-6, 1.0, c.get(), kD, nullptr, &pd));
    int32_t n = 7;
    EXPECT_EQ(2, gr_IsSelfIntersectingCurve(nullptr, kTol3, 1e-6, 1.0, nullptr, kD, &n, &pd));
    EXPECT_EQ(0, n);
}

TEST_F(GrSelfIntCurve, CountWithoutPairsAndBothFormsAgree)
{
    CurvePtr c = Cubic(Crossing()[0].vPoint);
    int32_t n1 = 0, n2 = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, gr_IsSelfIntersectingCurve(nullptr, kTol3, 1e-6, 1.0, c.get(), kD, &n1, nullptr));
    ASSERT_EQ(0, gr_IsSelfIntersectingCurve(nullptr, kTol3, 1e-6, 1.0, c.get(), kD, 1, &n2, &pd));
    EXPECT_EQ(1, n1);
    EXPECT_EQ(1, n2);
    ts_free(reinterpret_cast<void**>(&pd));
}

TEST_F(GrSelfIntCurve, ControlPointReversal)
{
    const struct {
        const char* acName;
        std::vector<V4> v;
        int bFlag;   // without a count
        int nCount;  // with a count
    } aCase[] = {
        {"straight", {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0.1, 0, 1}, {3, 0, 0, 1}}, 0, 0},
        {"zig-zag", {{0, 0, 0, 1}, {1, 0, 0, 1}, {0.5, 0.01, 0, 1}, {1.5, 0.02, 0, 1}}, 1, 2},
        {"turns back once", {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0.1, 0, 1}, {-1, 0.2, 0, 1}}, 0, 1},
        {"right angles", {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}}, 0, 0},
        {"short legs skipped", {{0, 0, 0, 1}, {1, 0, 0, 1}, {1 - 1e-7, 0, 0, 1}, {2, 0, 0, 1}}, 0, 0},
    };
    for (const auto& z : aCase) {
        CurvePtr c = Cubic(z.v);
        int bFlag = -1;
        ASSERT_EQ(0, gr_IsNbcWithCptReversal(kTol3, c.get(), &bFlag)) << z.acName;
        EXPECT_EQ(z.bFlag, bFlag) << z.acName;
        int32_t n = -1;
        ASSERT_EQ(0, gr_IsNbcWithCptReversal2(kTol3, c.get(), &bFlag, &n)) << z.acName;
        EXPECT_EQ(z.nCount, n) << z.acName;
        EXPECT_EQ(z.nCount > 0 ? 1 : 0, bFlag) << z.acName;
    }
    // A circle's control polygon never turns back by more than 135 degrees.
    CurvePtr c = Circle(1.0);
    int bFlag = -1;
    int32_t n = -1;
    ASSERT_EQ(0, gr_IsNbcWithCptReversal2(kTol3, c.get(), &bFlag, &n));
    EXPECT_EQ(0, bFlag);
    EXPECT_EQ(0, n);
    CurvePtr p = Cubic({{0, 0, 0, 1}, {1e-8, 0, 0, 1}, {0, 1e-8, 0, 1}, {1e-8, 1e-8, 0, 1}});
    EXPECT_EQ(14, gr_IsNbcWithCptReversal(kTol3, p.get(), &bFlag));
    EXPECT_EQ(1, gr_IsNbcWithCptReversal(kTol3, c.get(), nullptr));
}

TEST_F(GrSelfIntCurve, ManyFoldsStopTheRecursiveCutting)
{
    // 420 legs zig-zagging along x: every leg turns back against the first,
    // more cuts than the recursive way makes; the rest stays whole.
    std::vector<V4> v;
    std::vector<double> k{0.0, 0.0};
    const int n = 421;
    for (int i = 0; i < n; ++i) {
        v.push_back({0.1 * i, (i % 2) ? 1.0 : 0.0, 0.0, 1.0});
        if (i > 0 && i < n - 1)
            k.push_back(double(i) / (n - 1));
    }
    k.insert(k.end(), {1.0, 1.0});
    CurvePtr c = MakeCurve(2, v, k);
    for (int bRecursive = 0; bRecursive <= 1; ++bRecursive) {
        std::vector<std::array<double, 2>> vPairs{{-1.0, -1.0}};
        EXPECT_EQ(0, Run(c.get(), bRecursive, &vPairs)) << bRecursive;
        EXPECT_TRUE(vPairs.empty()) << bRecursive << ": " << vPairs.size();
    }
}
