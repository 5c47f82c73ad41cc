// Adaptive pass points of cubic fits and the merging of their knot
// vectors, on curves over [0, 1] and over other ranges.
#include "gr_geometry/extension_vertex/st_CalcApproxKnots.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apxt::kTol;

// Copies the result into a vector and frees the block. On failure ad is still null, so the vector
// comes back empty and the tests can tell that nothing was handed out.
std::vector<double> Knots(NW_CURVE* pz, int* piRc, const double* adTol = kTol)
{
    int32_t n = 0;
    double* ad = nullptr;
    *piRc = st_CalcApproxKnots(adTol, pz, &n, &ad);
    std::vector<double> v(ad, ad + (ad != nullptr ? n : 0));
    ts_free(reinterpret_cast<void**>(&ad));
    return v;
}

// The cubic through the source's points at the interior knots with chord
// knots, as the surface approximation builds it, against the source.
double FitError(NW_CURVE* pzSrc, const std::vector<double>& vKnot)
{
    // The walk from index 3 to n + 2 takes each end once and all interior knots: nine knots mean n
    // = 3 and the indices 3, 4 and 5.
    const int nKnot = static_cast<int>(vKnot.size()), n = nKnot - 6;
    std::vector<double> vPts;
    for (int i = 3; i <= n + 2; ++i) {
        double adP[3];
        apxt::Eval(pzSrc, vKnot[static_cast<size_t>(i)], adP);
        vPts.insert(vPts.end(), adP, adP + 3);
    }
    double dTotal = 0.0;
    std::vector<double> vCum{0.0};
    for (int i = 1; i < n; ++i)
        vCum.push_back(dTotal += apxt::Dist(&vPts[3 * static_cast<size_t>(i)], &vPts[3 * static_cast<size_t>(i - 1)]));
    // Same chord rule as in st_AddPassPoint: the cumulated length at each interior point over the
    // total, between four zeros and four ones.
    std::vector<double> vChord{0, 0, 0, 0};
    for (int i = 1; i + 1 < n; ++i)
        vChord.push_back(vCum[static_cast<size_t>(i)] / dTotal);
    vChord.insert(vChord.end(), {1, 1, 1, 1});
    std::vector<double> vCtl(3 * static_cast<size_t>(n + 2));
    EXPECT_EQ(0, gr_mkApIs38(kTol, pzSrc, nKnot, vKnot.data(), vChord.data(), vCtl.data()));
    grh::CurveHolder zFit;
    zFit.p = apxt::MakeCurve(4, vCtl, vChord);
    double d = 0.0, t0 = vKnot.front(), t1 = vKnot.back();
    // Takes the largest distance from 301 evenly spaced source parameters to the fitted cubic. The
    // source is sampled over its own range, the fit over 0 to 1.
    for (int i = 0; i <= 300; ++i) {
        double adP[3];
        apxt::Eval(pzSrc, t0 + (t1 - t0) * i / 300, adP);
        d = std::max(d, apxt::DistToCurve(zFit.p, 0.0, 1.0, adP, 3000));
    }
    return d;
}

// The second range shows that knots come back in the source's parameters: a result left in 0 to 1
// would pass on the first range only.
TEST(StCalcApproxKnotsTest, ShapesOfTheResult)
{
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}}) {
        const double t0 = range.first, t1 = range.second, tm = 0.5 * (t0 + t1);
        SCOPED_TRACE("range from " + std::to_string(t0));
        int iRc = -1;
        grh::CurveHolder zLine;
        // Evenly spaced control points on a straight line: the first trial through the two ends
        // already fits, so no interior knot appears.
        zLine.p = apxt::MakeCurve(4, {0, 0, 0, 1, 1, 0, 2, 2, 0, 3, 3, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, t0, t1);
        EXPECT_EQ((std::vector<double>{t0, t0, t0, t0, t1, t1, t1, t1}), Knots(zLine.p, &iRc));
        EXPECT_EQ(0, iRc);

        // Start, middle and end at one point: no trial at all.
        grh::CurveHolder zEight;
        // The double knot at .5 makes this quadratic pass through its third control point, the
        // origin, where it also starts and ends.
        zEight.p = apxt::MakeCurve(3, {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0}, {0, 0, 0, .5, .5, 1, 1, 1}, t0,
                                   t1);
        EXPECT_EQ((std::vector<double>{t0, t0, t0, t0, t1, t1, t1, t1}), Knots(zEight.p, &iRc));
        EXPECT_EQ(0, iRc);

        // A closed loop starts from its middle: the middle stays a knot.
        grh::CurveHolder zLoop;
        zLoop.p = apxt::MakeCurve(4, {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, .5, 1, 1, 1, 1}, t0,
                                  t1);
        const std::vector<double> vLoop = Knots(zLoop.p, &iRc);
        ASSERT_EQ(0, iRc);
        // Nine knots mean three pass points. The check must stop the test here, since the search
        // below steps four entries in from both ends.
        ASSERT_GE(vLoop.size(), 9u);
        // An exact search works because the middle is computed by the same expression as in the
        // fit and is then only copied.
        EXPECT_NE(vLoop.end(), std::find(vLoop.begin() + 4, vLoop.end() - 4, tm));
        EXPECT_LT(FitError(zLoop.p, vLoop), kTol[2]);
    }
}

// The ranges include a negative one and one shorter than 1, so neither the sign nor the length of
// the range may affect the fit.
TEST(StCalcApproxKnotsTest, WaveIsFittedWithinTolerance)
{
    for (const auto& range : {std::pair<double, double>{0.0, 1.0}, {2.0, 5.0}, {-4.0, -3.5}}) {
        SCOPED_TRACE("range from " + std::to_string(range.first));
        grh::CurveHolder zWave;
        zWave.p = apxt::MakeWave(range.first, range.second);
        int iRc = -1;
        const std::vector<double> v = Knots(zWave.p, &iRc);
        ASSERT_EQ(0, iRc);
        // More than eight knots means that the two end points alone were not enough and at least
        // one point was added.
        ASSERT_GT(v.size(), 8u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(range.first, v[static_cast<size_t>(i)]);
            EXPECT_EQ(range.second, v[v.size() - 1 - static_cast<size_t>(i)]);
        }
        // Interior knots must rise strictly; the first is compared with the last of the four start
        // values.
        for (size_t i = 4; i + 4 < v.size(); ++i) {
            EXPECT_GT(v[i], v[i - 1]);
            EXPECT_LT(v[i], range.second);
        }
        EXPECT_LT(FitError(zWave.p, v), kTol[2]);
    }
}

TEST(StCalcApproxKnotsTest, GivesUpAfterTwoHundredPoints)
{
    // A tolerance far below what any cubic reaches on the wave.
    const double adTight[3] = {1e-9, 1e-18, 1e-9};
    grh::CurveHolder zWave;
    // The unequal weights 1, 3, 1 make a rational arc, which the trial cubics with weight 1 can
    // only approximate.
    zWave.p = apxt::MakeCurve(3, {0, 0, 0, 1, 1, 0, 2, 0, 0}, {0, 0, 0, 1, 1, 1}, 0.0, 1.0, {1, 3, 1});
    int iRc = -1;
    EXPECT_TRUE(Knots(zWave.p, &iRc, adTight).empty());
    EXPECT_EQ(2, iRc);
}

TEST(StCalcApproxKnotsTest, AddedPassPointRebuildsTheChordKnots)
{
    // The line runs from x = 0 to 4 over the range 2 to 6, so parameter 3 lies at x = 1. The
    // chords are then 1 and 3, and the interior knot is 1 / 4.
    grh::CurveHolder zLine;
    zLine.p = apxt::MakeCurve(2, {0, 0, 0, 4, 0, 0}, {0, 0, 1, 1}, 2.0, 6.0);
    // The -7 entries are the spare room for one more point, and each must be overwritten or moved
    // into by the insertion.
    std::vector<double> vKnot{0, 0, 0, 0, 1, 1, 1, 1, -7}, vParam{2, 6, -7}, vPts{0, 0, 0, 4, 0, 0, -7, -7, -7};
    ASSERT_EQ(0, st_AddPassPoint(kTol, zLine.p, 0, 3.0, 2, vKnot.data(), vParam.data(), vPts.data()));
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 0.25, 1, 1, 1, 1}), vKnot);
    EXPECT_EQ((std::vector<double>{2, 3, 6}), vParam);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1, 0, 0, 4, 0, 0}), vPts);
    // With three points the last span is k = 1, so k = 2 is refused before anything is written;
    // the arrays have no room for a fourth point.
    EXPECT_EQ(1, st_AddPassPoint(kTol, zLine.p, 2, 3.0, 3, vKnot.data(), vParam.data(), vPts.data()));
}

TEST(StCalcApproxKnotsTest, MergedKnots)
{
    // In the last case the 1 of both vectors pairs off and uses up vA, so the walk stops before it
    // reaches the 2.
    struct Case {
        const char* acName;
        std::vector<double> vA, vB, vMerged;
    } const aCase[] = {
        {"one more interior knot", {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, .5, 1, 1, 1, 1}, {0, 0, 0, 0, .5, 1, 1, 1, 1}},
        {"interleaved", {2, 2, 2, 2, 3, 5, 5, 5, 5}, {2, 2, 2, 2, 4, 5, 5, 5, 5}, {2, 2, 2, 2, 3, 4, 5, 5, 5, 5}},
        {"close values count once", {0, 0, 0, 0, .3, 1, 1, 1, 1}, {0, 0, 0, 0, .3 + 1e-12, 1, 1, 1, 1},
         {0, 0, 0, 0, .3, 1, 1, 1, 1}},
        {"the walk ends with the shorter vector", {0, 1}, {0, .5, 1, 2}, {0, .5, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int32_t n = 0;
        double* ad = nullptr;
        ASSERT_EQ(0, st_MergeKnots(1e-10, static_cast<int32_t>(c.vA.size()), c.vA.data(),
                                   static_cast<int32_t>(c.vB.size()), c.vB.data(), &n, &ad));
        // Exact comparison also shows which of two close values is kept: .3 from the first vector,
        // not .3 + 1e-12, as the gap is below the tolerance of 1e-10.
        EXPECT_EQ(c.vMerged, std::vector<double>(ad, ad + n));
        ts_free(reinterpret_cast<void**>(&ad));
    }
}

} // namespace
