// The span-by-span check by division of a cubic approximation.
#include "gr_geometry/extension_vertex/gr_mcCkApx0.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/zb/zb_tolerance.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using apxt::kRanges;
using apxt::kTol;
using apxt::kWaveBreaks;
using apxt::kWaveKnots;
using apxt::OnRange;
using apxt::Ranges;

// The starting values differ from what the tests expect, so an output the check leaves unwritten
// fails a comparison instead of passing by chance: nRec starts at -1 where an accepted curve must
// give 0, and iSpan at -7 where span 0 or a later one is expected.
struct Result {
    int iRc = 99, iSpan = -7, nRec = -1;
    double dParam = -7;
    std::vector<int> vSpan;
    std::vector<double> vParam;
};

// Runs the check at kTol and turns its two allocated lists into vectors, so a test can stop at a
// failed assertion without anything left to free. vBreak holds the source's breaks, vKnot the
// approximation's full knot row, and vPass the source parameters that belong to the
// approximation's breaks.
Result st_Check(NW_CURVE* pzSrc, const std::vector<double>& vBreak, NW_CURVE* pzApx, const std::vector<double>& vKnot,
                const std::vector<double>& vPass, int iByLength)
{
    Result z;
    int* piSpan = nullptr;
    double* pdParam = nullptr;
    z.iRc = mcCkApx0(kTol, static_cast<int>(vBreak.size()), vBreak.data(), pzSrc, static_cast<int>(vKnot.size()),
                     vKnot.data(), vPass.data(), pzApx, iByLength, &z.iSpan, &z.dParam, &z.nRec, &piSpan, &pdParam);
    // nRec counts the entries of both lists and is used as a length only when a list was handed
    // out; otherwise the vector stays empty.
    if (piSpan != nullptr)
        z.vSpan.assign(piSpan, piSpan + z.nRec);
    if (pdParam != nullptr)
        z.vParam.assign(pdParam, pdParam + z.nRec);
    // The vectors hold copies by now, so the lists can go before the result is returned.
    ts_free(reinterpret_cast<void**>(&piSpan));
    ts_free(reinterpret_cast<void**>(&pdParam));
    return z;
}

// The wave under another range is its own exact approximation, in both
// sampling modes; the thread's tolerances survive the check.
TEST(McCkApx0Test, ExactReproductionIsWithinTolerance)
{
    // Each entry gives the source the range s1 to e1 and the approximation the range s2 to e2, so
    // equal shapes may still run over different parameters.
    for (const Ranges& r : kRanges)
        for (int iByLength = 0; iByLength < 2; ++iByLength) {
            grh::CurveHolder z1, z2;
            z1.p = apxt::MakeWave(r.s1, r.e1);
            z2.p = apxt::MakeWave(r.s2, r.e2);
            double adPair0[2], dFit0;
            ASSERT_EQ(0, nfGetTol(adPair0, &dFit0));
            // The pass parameters are the breaks in the source's range: the approximation has the
            // same spans, so its breaks correspond one to one to the source's.
            const Result z = st_Check(z1.p, OnRange(kWaveBreaks, r.s1, r.e1), z2.p, OnRange(kWaveKnots, r.s2, r.e2),
                                      OnRange(kWaveBreaks, r.s1, r.e1), iByLength);
            EXPECT_EQ(0, z.iRc) << r.s1 << " " << r.s2 << " " << iByLength;
            EXPECT_EQ(0, z.nRec);
            EXPECT_TRUE(z.vSpan.empty());
            double adPair1[2], dFit1;
            ASSERT_EQ(0, nfGetTol(adPair1, &dFit1));
            // Compared without a margin, because the tolerances must come back as the same
            // numbers, not merely close ones.
            EXPECT_EQ(adPair0[0], adPair1[0]);
            EXPECT_EQ(adPair0[1], adPair1[1]);
            EXPECT_EQ(dFit0, dFit1);
        }
}

// Control point 4 of the approximation lifted by 0.05 in z: the largest
// deviation lies where that point acts, spans 1 to 4 of the six, and the
// recorded spans (beyond twice the fitting tolerance) are among those.
TEST(McCkApx0Test, LocalDeviationIsFoundWhereItActs)
{
    for (const Ranges& r : kRanges)
        for (int iByLength = 0; iByLength < 2; ++iByLength) {
            grh::CurveHolder z1, z2;
            z1.p = apxt::MakeWave(r.s1, r.e1);
            // In a cubic, point 4 acts from knot 4 to knot 8. Span 0 runs from knot 3 to knot 4,
            // so the lifted point reaches spans 1 to 4 and leaves spans 0 and 5 unchanged.
            z2.p = apxt::MakeCurve(4, {0, 0, 0, 1, 1, 0, 2, 1.5, 0, 3, 1, 0, 4, -0.5, 0.05, 5, -1, 0, 6, 0, 0, 7, 1,
                                       0.5, 8, 1, 1},
                                   kWaveKnots, r.s2, r.e2);
            const std::vector<double> vBreak = OnRange(kWaveBreaks, r.s1, r.e1);
            const Result z =
                st_Check(z1.p, vBreak, z2.p, OnRange(kWaveKnots, r.s2, r.e2), vBreak, iByLength);
            ASSERT_EQ(-1, z.iRc) << r.s1 << " " << iByLength;
            EXPECT_GE(z.iSpan, 1);
            EXPECT_LE(z.iSpan, 4);
            // The reported parameter belongs to the source: it is compared with breaks laid over
            // s1 to e1, even where the approximation runs over s2 to e2.
            EXPECT_GE(z.dParam, vBreak[static_cast<size_t>(z.iSpan)]);
            EXPECT_LE(z.dParam, vBreak[static_cast<size_t>(z.iSpan) + 1]);
            ASSERT_GE(z.nRec, 1);
            for (int i = 0; i < z.nRec; ++i) {
                EXPECT_GE(z.vSpan[i], 1);
                EXPECT_LE(z.vSpan[i], 4);
                // Strictly ascending, so no span is listed twice. Inserting points from such a
                // list can allow for earlier insertions by a plain running offset.
                if (i > 0) {
                    EXPECT_GT(z.vSpan[i], z.vSpan[i - 1]);
                }
                EXPECT_GE(z.vParam[i], vBreak[static_cast<size_t>(z.vSpan[i])]);
                EXPECT_LE(z.vParam[i], vBreak[static_cast<size_t>(z.vSpan[i]) + 1]);
            }
        }
}

// One span whose ends meet (a closed cubic) cannot stand for its source.
TEST(McCkApx0Test, SingleClosedSpanIsRefusedAtOnce)
{
    // Source and approximation have the same control points, so their shapes agree everywhere and
    // the refusal cannot come from a deviation; it comes from the ends meeting at the origin.
    for (const Ranges& r : kRanges) {
        grh::CurveHolder z1, z2;
        z1.p = apxt::MakeCurve(4, {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, r.s1, r.e1);
        z2.p = apxt::MakeCurve(4, {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, r.s2, r.e2);
        const Result z = st_Check(z1.p, {r.s1, r.e1}, z2.p, OnRange({0, 0, 0, 0, 1, 1, 1, 1}, r.s2, r.e2),
                                  {r.s1, r.e1}, 0);
        EXPECT_EQ(-1, z.iRc);
        // The refusal still names span 0, the one span there is, so a caller knows where to add a
        // point.
        EXPECT_EQ(0, z.iSpan);
    }
}

// Spans shorter than the fitting tolerance are passed over only when the
// approximation has more than one span.
TEST(McCkApx0Test, ShortSpansAreSkippedOnlyWithMoreThanEightKnots)
{
    // Both approximations lie 0.01 off the source, so an accepted one can only have had its spans
    // passed over.
    grh::CurveHolder z1, z2, z3;
    // A source 1e-4 long and an approximation 0.01 beside it.
    z1.p = apxt::MakeCurve(2, {0, 0, 0, 1e-4, 0, 0}, {0, 0, 1, 1});
    z2.p = apxt::MakeCurve(4, {0, 0.01, 0, 3e-5, 0.01, 0, 7e-5, 0.01, 0, 1e-4, 0.01, 0}, {0, 0, 0, 0, 1, 1, 1, 1});
    // Five control points and nine knots, with a break at 0.5, make two spans that are both far
    // shorter than the offset.
    z3.p = apxt::MakeCurve(4, {0, 0.01, 0, 2e-5, 0.01, 0, 5e-5, 0.01, 0, 8e-5, 0.01, 0, 1e-4, 0.01, 0},
                           {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    // Eight knots are a single span, which is measured although it is only 1e-4 long, and its
    // offset is reported.
    const Result zOne = st_Check(z1.p, {0, 1}, z2.p, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 1}, 0);
    EXPECT_EQ(-1, zOne.iRc);
    EXPECT_EQ(0, zOne.iSpan);
    // The third pass parameter matches the extra break; the same offset as before now goes
    // unreported.
    const Result zTwo = st_Check(z1.p, {0, 1}, z3.p, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0.5, 1}, 0);
    EXPECT_EQ(0, zTwo.iRc);
}

// The wave is checked against itself with valid counts, 7 breaks and 13 knots, so the code 1 can
// only come from the null outputs.
TEST(McCkApx0Test, MissingRequiredOutputIsRefused)
{
    grh::CurveHolder z;
    z.p = apxt::MakeWave(0, 1);
    EXPECT_EQ(1, mcCkApx0(kTol, 7, kWaveBreaks.data(), z.p, 13, kWaveKnots.data(), kWaveBreaks.data(), z.p, 0,
                          nullptr, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
