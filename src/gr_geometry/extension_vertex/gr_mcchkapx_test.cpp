// The span-by-span check of an approximating curve against its source.
#include "gr_geometry/extension_vertex/gr_mcchkapx.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "nurbs/zb/zb_tolerance.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using apxt::kRanges;
using apxt::kTol;
using apxt::kWaveBreaks;
using apxt::OnRange;
using apxt::Ranges;

// The same curve under another parameter range is an exact approximation;
// the thread's tolerances are as before the check.
TEST(McChkApx2Test, ExactReproductionIsWithinTolerance)
{
    for (const Ranges& r : kRanges) {
        grh::CurveHolder z1, z2;
        z1.p = apxt::MakeWave(r.s1, r.e1);
        z2.p = apxt::MakeWave(r.s2, r.e2);
        const std::vector<double> vK1 = OnRange(kWaveBreaks, r.s1, r.e1), vP2 = OnRange(kWaveBreaks, r.s2, r.e2);
        double adPair0[2], dFit0;
        ASSERT_EQ(0, nfGetTol(adPair0, &dFit0));
        int iSplit = 7, nList = -1;
        double dSplit = 7.0, dMax = -1.0;
        int* piList = nullptr;
        double* pdList = nullptr;
        EXPECT_EQ(0, mcChkApx2(kTol, 7, vK1.data(), z1.p, 7, vP2.data(), vK1.data(), z2.p, 1, &iSplit, &dSplit, &dMax,
                               &nList, &piList, &pdList))
            << r.s1 << " " << r.s2;
        EXPECT_EQ(-1, iSplit);
        EXPECT_EQ(0.0, dSplit);
        EXPECT_LT(dMax, 1e-9);
        EXPECT_EQ(0, nList);
        ts_free(reinterpret_cast<void**>(&piList));
        ts_free(reinterpret_cast<void**>(&pdList));
        double adPair1[2], dFit1;
        ASSERT_EQ(0, nfGetTol(adPair1, &dFit1));
        EXPECT_EQ(adPair0[0], adPair1[0]);
        EXPECT_EQ(dFit0, dFit1);
    }
}

// A coarse interpolant of the wave: the check names the worst span, whose
// distance agrees with a dense-sampling reference.
TEST(McChkApx2Test, CoarseApproximationNamesTheWorstSpan)
{
    for (const Ranges& r : kRanges) {
        grh::CurveHolder z1;
        z1.p = apxt::MakeWave(r.s1, r.e1);
        // Interpolant through five samples on [0, 1], then moved onto [s2, e2].
        const std::vector<double> vK01 = {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1};
        const std::vector<double> vParam = OnRange(vK01, r.s1, r.e1);
        std::vector<double> vCtl(3 * 7);
        ASSERT_EQ(0, gr_mkApIs38(kTol, z1.p, 11, vParam.data(), vK01.data(), vCtl.data()));
        grh::CurveHolder z2;
        z2.p = apxt::MakeCurve(4, vCtl, vK01, r.s2, r.e2);
        const std::vector<double> vK1 = OnRange(kWaveBreaks, r.s1, r.e1);
        const std::vector<double> vP1 = OnRange({0, 0.25, 0.5, 0.75, 1}, r.s1, r.e1);
        const std::vector<double> vP2 = OnRange({0, 0.25, 0.5, 0.75, 1}, r.s2, r.e2);
        // Reference: the largest distance of each span of the source from the approximation.
        double dRef = 0.0;
        int iRef = -1;
        for (int i = 0; i < 4; ++i)
            for (int j = 1; j < 40; ++j) {
                double adP[3];
                apxt::Eval(z1.p, vP1[i] + (vP1[i + 1] - vP1[i]) * j / 40.0, adP);
                const double d = apxt::DistToCurve(z2.p, r.s2, r.e2, adP, 2000);
                if (d > dRef)
                    dRef = d, iRef = i;
            }
        ASSERT_GT(dRef, 10 * kTol[2]);
        int iSplit = -5, nList = 0;
        double dSplit = 0.0, dMax = 0.0;
        int* piList = nullptr;
        double* pdList = nullptr;
        ASSERT_EQ(-1, mcChkApx2(kTol, 7, vK1.data(), z1.p, 5, vP2.data(), vP1.data(), z2.p, 1, &iSplit, &dSplit,
                                &dMax, &nList, &piList, &pdList))
            << r.s1 << " " << r.s2;
        EXPECT_EQ(iRef, iSplit);
        EXPECT_DOUBLE_EQ(0.5 * (vP1[iRef] + vP1[iRef + 1]), dSplit);
        EXPECT_NEAR(dRef, dMax, 0.1 * dRef);
        ASSERT_GT(nList, 0);
        EXPECT_TRUE(std::find(piList, piList + nList, iRef) != piList + nList);
        for (int j = 0; j < nList; ++j)
            EXPECT_DOUBLE_EQ(0.5 * (vP1[piList[j]] + vP1[piList[j] + 1]), pdList[j]);
        ts_free(reinterpret_cast<void**>(&piList));
        ts_free(reinterpret_cast<void**>(&pdList));
        // The cubic form reads the same breakpoints from the knot vector.
        const std::vector<double> vK2 = OnRange(vK01, r.s2, r.e2);
        int iSplit2 = -5;
        double dSplit2 = 0.0;
        EXPECT_EQ(-1, mcChkApx(kTol, 7, vK1.data(), z1.p, 11, vK2.data(), vP1.data(), z2.p, &iSplit2, &dSplit2));
        EXPECT_EQ(iSplit, iSplit2);
        EXPECT_EQ(dSplit, dSplit2);
        // The pass-through form gives every output of the full check.
        int iSplit3 = -5, nList3 = 0;
        double dSplit3 = 0.0, dMax3 = 0.0;
        int* piList3 = nullptr;
        double* pdList3 = nullptr;
        EXPECT_EQ(-1, mcChkApx(kTol, 7, vK1.data(), z1.p, 5, vP2.data(), vP1.data(), z2.p, 1, &iSplit3, &dSplit3,
                               &dMax3, &nList3, &piList3, &pdList3));
        EXPECT_EQ(iSplit, iSplit3);
        EXPECT_EQ(dSplit, dSplit3);
        EXPECT_EQ(dMax, dMax3);
        EXPECT_EQ(nList, nList3);
        ts_free(reinterpret_cast<void**>(&piList3));
        ts_free(reinterpret_cast<void**>(&pdList3));
    }
}

// A closed source curve approximated by one span whose ends meet is
// refused at once, wherever the approximation's range lies; a span too
// short in parameter to split gives -2.
TEST(McChkApx2Test, ClosedSingleSpanAndUnsplittableSpan)
{
    const std::vector<double> vLoop = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0};
    const std::vector<double> vKnot = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    for (const Ranges& r : kRanges) {
        grh::CurveHolder z1, z2;
        z1.p = apxt::MakeCurve(4, vLoop, vKnot, r.s1, r.e1);
        z2.p = apxt::MakeCurve(4, vLoop, vKnot, r.s2, r.e2);
        const double adK1[3] = {r.s1, 0.5 * (r.s1 + r.e1), r.e1};
        const double adP1[2] = {r.s1, r.e1}, adP2[2] = {r.s2, r.e2};
        int iSplit = -5;
        double dSplit = 0.0;
        EXPECT_EQ(-1, mcChkApx2(kTol, 3, adK1, z1.p, 2, adP2, adP1, z2.p, 0, &iSplit, &dSplit, nullptr, nullptr,
                                nullptr, nullptr))
            << r.s2;
        EXPECT_EQ(0, iSplit);
    }
    // A line against a line 0.1 away, paired over a source piece of 1e-11.
    grh::CurveHolder z1, z2;
    z1.p = apxt::MakeCurve(2, {0, 0, 0, 1, 0, 0}, {0, 0, 1, 1}, 2.0, 3.0);
    z2.p = apxt::MakeCurve(2, {0, 0.1, 0, 1, 0.1, 0}, {0, 0, 1, 1});
    const double adK1[2] = {2.0, 3.0}, adP1[2] = {2.0, 2.0 + 1e-11}, adP2[2] = {0.0, 1.0};
    int iSplit = -5;
    double dSplit = 0.0, dMax = 0.0;
    EXPECT_EQ(-2, mcChkApx2(kTol, 2, adK1, z1.p, 2, adP2, adP1, z2.p, 0, &iSplit, &dSplit, &dMax, nullptr, nullptr,
                            nullptr));
    EXPECT_EQ(-1, iSplit);
    EXPECT_NEAR(0.1, dMax, 1e-9);
    EXPECT_EQ(1, mcChkApx2(kTol, 2, adK1, z1.p, 2, adP2, adP1, z2.p, 0, nullptr, &dSplit, nullptr, nullptr, nullptr,
                           nullptr));
}

} // namespace
