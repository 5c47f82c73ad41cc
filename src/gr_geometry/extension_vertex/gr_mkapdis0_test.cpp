// Pass-point knot division for a family of curves, and its curve tests.
#include "gr_geometry/extension_vertex/gr_mkapdis0.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using apxt::kTol;

// Parameter range a curve is built on. On {2, 5} the division's knots and its work knots, which
// stay on [0, 1], have different values, so mixing them up shows; on {0, 1} alone it could not.
struct Range {
    double t0, t1;
};
const Range c_aRanges[] = {{0, 1}, {2, 5}};

// Result of one call, copied into vectors so that the tests free nothing. The starting values 99
// and -1 are none of the documented results, so an output left unwritten stands out; a vector
// stays empty when no array came back.
struct Division {
    int iRc = 99, nKnot = 0, iExceeded = -1;
    std::vector<double> vKnot, vWork;
};

// Runs gr_mkApDIs0 with chord parameterisation. vParam must not be empty: its first and last
// values are the family's range, and the end directions are evaluated there.
Division st_Divide(std::vector<NW_CURVE*> vCurve, const std::vector<double>& vParam, int iCurveMode, int iCheckMode,
                   int iPassCap, int iLimit = 0, int nMax = 0)
{
    std::vector<double> vStart, vEnd;
    for (NW_CURVE* pz : vCurve) {
        double adP[3], adD[3];
        apxt::Eval(pz, vParam.front(), adP, adD);
        // Three doubles per curve, in the order of vCurve, are the layout the call expects. The
        // derivatives go in at their own length, not normalised.
        vStart.insert(vStart.end(), adD, adD + 3);
        apxt::Eval(pz, vParam.back(), adP, adD);
        vEnd.insert(vEnd.end(), adD, adD + 3);
    }
    Division z;
    double *pdKnot = nullptr, *pdWork = nullptr;
    z.iRc = gr_mkApDIs0(kTol, static_cast<int>(vCurve.size()), vCurve.data(), vStart.data(), vEnd.data(),
                        static_cast<int>(vParam.size()), vParam.data(), iCurveMode, iCheckMode, GR_PARAM_CHORD,
                        iPassCap, iLimit, nMax, &z.nKnot, &pdKnot, &pdWork, &z.iExceeded);
    // nKnot is the length of both arrays, and each is copied only if it was returned.
    if (pdKnot != nullptr)
        z.vKnot.assign(pdKnot, pdKnot + z.nKnot);
    if (pdWork != nullptr)
        z.vWork.assign(pdWork, pdWork + z.nKnot);
    // The caller owns both arrays, so they are released here, after the copies are made.
    ts_free(reinterpret_cast<void**>(&pdKnot));
    ts_free(reinterpret_cast<void**>(&pdWork));
    return z;
}

// Largest distance, by dense sampling, of the curve from the cubic through
// its points at the division's interior knots with its end tangents.
double st_InterpolantDeviation(NW_CURVE* pz, const Division& z)
{
    // Undoes the count + 6 of the division: 9 knots give m = 3 pass points, at indices 3 to 5 of
    // vKnot. Two end tangents add two control points, so vCpt holds 5 points, or 15 doubles.
    const int m = z.nKnot - 6;
    std::vector<double> vPt(3 * static_cast<size_t>(m)), vCpt(3 * static_cast<size_t>(m) + 6);
    for (int i = 0; i < m; ++i)
        apxt::Eval(pz, z.vKnot[static_cast<size_t>(i) + 3], &vPt[3 * static_cast<size_t>(i)]);
    double adP[3], adS[3], adE[3], adUnitS[3], adUnitE[3];
    apxt::Eval(pz, z.vKnot.front(), adP, adS);
    apxt::Eval(pz, z.vKnot.back(), adP, adE);
    // The lengths of the first and last chords. This needs m of at least 2; with exactly 2 both
    // are the same chord.
    const double dS = apxt::Dist(&vPt[0], &vPt[3]), dE = apxt::Dist(&vPt[3 * (m - 2)], &vPt[3 * (m - 1)]);
    const double nS = std::sqrt(adS[0] * adS[0] + adS[1] * adS[1] + adS[2] * adS[2]);
    const double nE = std::sqrt(adE[0] * adE[0] + adE[1] * adE[1] + adE[2] * adE[2]);
    for (int k = 0; k < 3; ++k) {
        // The tangent keeps the direction of the curve's derivative but takes the length of the
        // neighbouring chord, the same scaling st_Interpolate applies before it calls gr_mcCrNb00.
        // The end derivative must not vanish, since its length is the divisor.
        adUnitS[k] = adS[k] / nS * dS;
        adUnitE[k] = adE[k] / nE * dE;
    }
    // An EXPECT, because the fatal ASSERT macros of GoogleTest cannot be used in a function that
    // returns a value.
    EXPECT_EQ(0, gr_mcCrNb00(1e-12, m, z.vWork.data(), vPt.data(), adUnitS, adUnitE, vCpt.data()));
    grh::CurveHolder zI;
    zI.p = apxt::MakeCurve(4, vCpt, z.vWork);
    double dMax = 0.0;
    // The interpolant runs on [0, 1] and the curve on its own range, with different speeds along
    // them. Each of the 401 samples is therefore measured against the whole curve, not against the
    // point at a matching parameter.
    for (int i = 0; i <= 400; ++i) {
        double adX[3];
        apxt::Eval(zI.p, i / 400.0, adX);
        dMax = std::max(dMax, apxt::DistToCurve(pz, z.vKnot.front(), z.vKnot.back(), adX, 2000));
    }
    return dMax;
}

// Straight lines are interpolated by their two ends: no interior knots.
TEST(GrMkApDIs0Test, FamilyThatFitsAtOnceKeepsOnlyItsEnds)
{
    for (const Range& r : c_aRanges) {
        grh::CurveHolder a, b, c;
        a.p = apxt::MakeCurve(2, {0, 0, 0, 5, 0, 0}, {0, 0, 1, 1}, r.t0, r.t1);
        b.p = apxt::MakeCurve(2, {0, 1, 0, 5, 1, 1}, {0, 0, 1, 1}, r.t0, r.t1);
        c.p = apxt::MakeCurve(2, {0, 2, 0, 5, 2, 2}, {0, 0, 1, 1}, r.t0, r.t1);
        for (int iCheck = 0; iCheck < 2; ++iCheck) {
            const Division z = st_Divide({a.p, b.p, c.p}, {r.t0, r.t1}, 0, iCheck, 0);
            EXPECT_EQ(0, z.iRc) << iCheck;
            // Two pass points give 2 + 6 = 8 knots, each end four times and nothing between. The
            // comparison is exact, so the ends must come through without rounding.
            EXPECT_EQ((std::vector<double>{r.t0, r.t0, r.t0, r.t0, r.t1, r.t1, r.t1, r.t1}), z.vKnot);
            EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}), z.vWork);
        }
    }
}

// A family of waves: one shared knot vector whose interpolants reproduce
// every curve of the family within tolerance, on either range, both checks
// and both curve modes.
TEST(GrMkApDIs0Test, SharedKnotsReproduceEveryCurveOfTheFamily)
{
    // The inner values are the interior knots b and c are built with; the loop below maps them to
    // the range, for example 0.3 on {2, 5} becomes 2.9.
    const std::vector<double> c_v01 = {0, 0.1, 0.3, 0.45, 0.6, 0.8, 1};
    for (const Range& r : c_aRanges) {
        grh::CurveHolder a, b, c;
        a.p = apxt::MakeWave(r.t0, r.t1);
        b.p = apxt::MakeCurve(4, {0, 0, 1, 1, 1.2, 1, 2, 1.5, 1, 3, 1, 1, 4, -0.7, 1, 5, -1, 1, 6, 0, 1, 7, 1, 1.5,
                                  8, 1, 2},
                              {0, 0, 0, 0, 0.1, 0.3, 0.45, 0.6, 0.8, 1, 1, 1, 1}, r.t0, r.t1);
        c.p = apxt::MakeCurve(4, {0, 0, 2, 1, 0.8, 2, 2, 1.5, 2, 3, 1.3, 2, 4, -0.5, 2, 5, -1, 2, 6, 0.2, 2, 7, 1, 2.5,
                                  8, 1, 3},
                              {0, 0, 0, 0, 0.1, 0.3, 0.45, 0.6, 0.8, 1, 1, 1, 1}, r.t0, r.t1);
        std::vector<double> vParam;
        for (double u : c_v01)
            vParam.push_back(r.t0 + (r.t1 - r.t0) * u);
        for (int iMode = 0; iMode < 2; ++iMode)
            for (int iCheck = 0; iCheck < 2; ++iCheck) {
                const Division z = st_Divide({a.p, b.p, c.p}, vParam, iMode, iCheck, 0);
                ASSERT_EQ(0, z.iRc) << r.t0 << " " << iMode << " " << iCheck;
                // Eight knots would mean the two ends alone, so more than eight proves that
                // interior parameters were added.
                ASSERT_GT(z.nKnot, 8);
                EXPECT_EQ(r.t0, z.vKnot[3]);
                EXPECT_EQ(r.t1, z.vKnot[static_cast<size_t>(z.nKnot) - 4]);
                // Starts at the first interior knot, index 4, and compares it with the range start
                // at index 3. The repeated end knots are left out because they are equal by
                // design.
                for (size_t i = 4; i + 4 < z.vKnot.size(); ++i) {
                    EXPECT_GT(z.vKnot[i], z.vKnot[i - 1]);
                    EXPECT_GT(z.vWork[i], z.vWork[i - 1]);
                }
                EXPECT_EQ(0.0, z.vWork[3]);
                EXPECT_EQ(1.0, z.vWork[z.vWork.size() - 4]);
                // Mode 1 places each curve's own knots: only the last curve's
                // work knots come out, so only that curve can be rebuilt.
                const std::vector<NW_CURVE*> vCheck = iMode == 0 ? std::vector<NW_CURVE*>{a.p, b.p, c.p}
                                                                 : std::vector<NW_CURVE*>{c.p};
                for (NW_CURVE* pz : vCheck)
                    EXPECT_LT(st_InterpolantDeviation(pz, z), 2.0 * kTol[2]) << r.t0 << " " << iMode << iCheck;
            }
    }
}

// A closed curve gets its middle parameter before any interpolation; a
// count cap stops the division with no arrays.
TEST(GrMkApDIs0Test, ClosedCurveAndCountLimit)
{
    for (const Range& r : c_aRanges) {
        grh::CurveHolder z;
        // The first and last control points coincide, so the chord between the two ends has zero
        // length.
        z.p = apxt::MakeCurve(4, {0, 0, 0, 2, 0, 0, 2, 2, 0, -1, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, r.t0,
                              r.t1);
        const Division d = st_Divide({z.p}, {r.t0, r.t1}, 0, 0, 0);
        ASSERT_EQ(0, d.iRc);
        ASSERT_GE(d.nKnot, 9);
        EXPECT_LT(st_InterpolantDeviation(z.p, d), 2.0 * kTol[2]);
        // Here the limit is on with a maximum of 3, and the fit needs more pass points than that.
        // Exceeding the limit is reported through iExceeded while the return code stays 0.
        const Division e = st_Divide({z.p}, {r.t0, r.t1}, 0, 0, 0, 1, 3);
        EXPECT_EQ(0, e.iRc);
        EXPECT_EQ(1, e.iExceeded);
        EXPECT_TRUE(e.vKnot.empty());
        EXPECT_EQ(0, e.nKnot);
        // A cap of three pass points cannot be met: "Not converged" gives -2
        // with the knots reached.
        const Division f = st_Divide({z.p}, {r.t0, r.t1}, 0, 0, 3);
        EXPECT_EQ(-2, f.iRc);
        // Three pass points give 3 + 6 = 9 knots, and index 4 is the single interior one: 0.5 on
        // {0, 1} and 3.5 on {2, 5}.
        EXPECT_EQ(9, f.nKnot);
        EXPECT_EQ(0.5 * (r.t0 + r.t1), f.vKnot[4]);
    }
}

TEST(GrMkApDIs0Test, BadModesAndOutputsAreRefused)
{
    grh::CurveHolder z;
    z.p = apxt::MakeWave(0, 1);
    EXPECT_EQ(6, st_Divide({z.p}, {0, 1}, 2, 0, 0).iRc);
    // An unknown check mode is reported as a failed division, 5, whereas an unknown curve mode has
    // its own code, 6.
    EXPECT_EQ(5, st_Divide({z.p}, {0, 1}, 0, 3, 0).iRc);
    double adV[3] = {1, 0, 0};
    const double adParam[2] = {0, 1};
    NW_CURVE* apz[1] = {z.p};
    int nKnot = 0;
    double *pdK = nullptr, *pdW = nullptr;
    // Called directly because st_Divide always passes an address for the last output. That output
    // may not be null here, as the count limit is switched on.
    EXPECT_EQ(1, gr_mkApDIs0(kTol, 1, apz, adV, adV, 2, adParam, 0, 0, 0, 0, 1, 5, &nKnot, &pdK, &pdW, nullptr));
}

TEST(GrEquiDistanceSamplingIsNeededTest, WeightRatiosAndSigns)
{
    // The ratio must exceed two: 1 to 3 and 1 to 0.4 (2.5) do, 1 to 2 does not. A sign change sets
    // only the negative flag. A zero weight is an error in the middle but counts as a large ratio
    // at the end.
    struct Case {
        std::vector<double> vW;
        int iRc, iNeeded, iNegative;
    } const aCase[] = {{{1, 3, 3}, 0, 1, 0},   {{1, 2, 1}, 0, 0, 0},     {{1, -1, 1}, 0, 0, 1},
                       {{1, 0, 1}, 14, 0, 0},  {{1, 1, 0.4}, 0, 1, 0},   {{1, 1, 0}, 0, 1, 0}};
    for (const Case& c : aCase) {
        grh::CurveHolder z;
        z.p = apxt::MakeCurve(3, {0, 0, 0, 1, 1, 0, 2, 0, 0}, {0, 0, 0, 1, 1, 1}, 0, 1, {1, 1, 1});
        ASSERT_NE(nullptr, z.p);
        // The library builds no curve with a zero or negative weight: set the
        // homogeneous weights in place.
        for (int i = 0; i < 3; ++i)
            z.p->cpnt[4 * i + 3] = c.vW[static_cast<size_t>(i)];
        int iNeeded = -1, iNegative = -1;
        EXPECT_EQ(c.iRc, gr_EquiDistanceSamplingIsNeeded(kTol, z.p, &iNeeded, &iNegative)) << c.vW[1];
        // After an error the flags are not compared, so the zeros in the row with code 14 are only
        // fillers.
        if (c.iRc == 0) {
            EXPECT_EQ(c.iNeeded, iNeeded) << c.vW[1] << " " << c.vW[2];
            EXPECT_EQ(c.iNegative, iNegative) << c.vW[1];
        }
    }
}

// A staircase polyline of 120 points turning at points 39 and 79.
TEST(GrCheckLongNbcCreaseOfCtrlPntPolyTest, CornersOfALongPolygon)
{
    std::vector<double> vXyz, vKnot = {0, 0};
    for (int i = 0; i < 120; ++i) {
        // Points 0 to 39 run along x, 40 to 79 climb at x = 39 up to y = 40, and 80 to 119 run
        // along x again. Both corners turn by 90 degrees, well over the limit of 45.
        const double x = i < 40 ? i : (i < 80 ? 39 : 39 + (i - 79));
        const double y = i < 40 ? 0 : (i < 80 ? i - 39 : 40);
        vXyz.insert(vXyz.end(), {x, y, 0});
        // Order 2 needs 120 + 2 = 122 knots: 118 interior ones from here and a doubled knot at
        // each end.
        if (i > 0 && i < 119)
            vKnot.push_back(i / 119.0);
    }
    vKnot.insert(vKnot.end(), {1, 1});
    grh::CurveHolder z;
    z.p = apxt::MakeCurve(2, vXyz, vKnot);
    int n = -1, *pi = nullptr;
    ASSERT_EQ(0, gr_CheckLongNbcCreaseOfCtrlPntPoly(kTol, 0.0, z.p, 0, &n, &pi));
    ASSERT_EQ(2, n);
    EXPECT_EQ(39, pi[0]);
    EXPECT_EQ(79, pi[1]);
    ts_free(reinterpret_cast<void**>(&pi));
    ASSERT_EQ(0, gr_CheckLongNbcCreaseOfCtrlPntPoly(kTol, 0.0, z.p, 1, &n, nullptr));
    EXPECT_EQ(1, n);
    // Longer than the curve: no creases asked for.
    ASSERT_EQ(0, gr_CheckLongNbcCreaseOfCtrlPntPoly(kTol, 1e6, z.p, 0, &n, nullptr));
    EXPECT_EQ(0, n);
    // Fewer than 100 control points never report creases.
    grh::CurveHolder w;
    // This polygon also has a 90 degree corner, so a count of zero comes from its three control
    // points and not from its shape.
    w.p = apxt::MakeCurve(2, {0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 0.5, 1, 1});
    ASSERT_EQ(0, gr_CheckLongNbcCreaseOfCtrlPntPoly(kTol, 0.0, w.p, 0, &n, nullptr));
    EXPECT_EQ(0, n);
}

} // namespace
