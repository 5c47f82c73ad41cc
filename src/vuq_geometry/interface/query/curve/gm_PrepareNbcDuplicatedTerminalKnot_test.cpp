/*
 * Checks a clamped copy against its source by knots and by points. The table test builds each
 * curve, calls the function, and compares the modified flag, the input knots before and after, the
 * clamped knots, and points sampled over the common range. The second test passes null arguments
 * and looks at the outputs that remain and at the error log.
 */
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// One curve and its expected outcome. The number of control points is a quarter of the size of
// vCpnt, and vKnot must hold that number plus iOrder entries.
struct ClampCase {
    const char* acName;
    int iOrder;
    int bRational;
    // Four numbers a point, (w x, w y, w z, w): 1.5, 0, 0, 0.5 is the point (3, 0, 0) with weight
    // 0.5.
    std::vector<double> vCpnt;  // homogeneous
    std::vector<double> vKnot;
    int bModified;
    // Empty when bModified is 0, where no copy is expected.
    std::vector<double> vClampedKnot;
};

TEST(TerminalKnotTest, ClampedCopiesKeepTheCurveAndItsRange)
{
    const std::vector<double> vCubic5 = {0, 0, 0, 1, 1, 2, 0, 1, 2, -1, 1, 1, 3, 1, 0, 1, 4, 0, 0, 1};
    // In the second row the knots are off by 1e-14, below the underflow tolerance 1e-12, so the
    // curve counts as clamped. In the last row order 3 and 4 control points give the range [0, 2],
    // so the end knots 3 and 4 become 2.
    const ClampCase aCase[] = {
        {"clamped cubic", 4, 0, vCubic5, {0, 0, 0, 0, 1, 2, 2, 2, 2}, 0, {}},
        {"ends within the underflow tolerance", 4, 0, vCubic5, {0, 0, 0, 1e-14, 1, 2 - 1e-14, 2, 2, 2}, 0, {}},
        {"one knot beyond each end", 4, 0, vCubic5, {-1, 0, 0, 0, 1, 2, 2, 2, 3}, 1, {0, 0, 0, 0, 1, 2, 2, 2, 2}},
        {"uniform cubic on [6, 7]", 4, 0, {0, 0, 0, 1, 1, 3, 0, 1, 2, 3, 1, 1, 3, 0, 0, 1},
         {3, 4, 5, 6, 7, 8, 9, 10}, 1, {6, 6, 6, 6, 7, 7, 7, 7}},
        {"rational quadratic, end open only", 3, 1, {0, 0, 0, 1, 1, 2, 0, 2, 1.5, 0, 0, 0.5, 4, 0, 0, 1},
         {0, 0, 0, 1, 2, 3, 4}, 1, {0, 0, 0, 1, 2, 2, 2}},
    };
    for (const ClampCase& c : aCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(c.iOrder, static_cast<int>(c.vCpnt.size() / 4), c.vCpnt.data(), c.vKnot.data(), 3,
                               c.bRational, &pz))
            << c.acName;
        const std::vector<double> vKnotBefore(pz->knot, pz->knot + pz->mord + pz->ncpnt);
        int bModified = -1;
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, gm_PrepareNbcDuplicatedTerminalKnot(kTol, pz, &bModified, &pzCopy)) << c.acName;
        EXPECT_EQ(c.bModified, bModified) << c.acName;
        EXPECT_EQ(vKnotBefore, std::vector<double>(pz->knot, pz->knot + pz->mord + pz->ncpnt))
            << c.acName << ": the input is not changed";
        if (c.bModified == 0) {
            EXPECT_EQ(nullptr, pzCopy) << c.acName;
            nwFreNbs(&pz);
            continue;
        }
        ASSERT_NE(nullptr, pzCopy) << c.acName;
        EXPECT_EQ(c.iOrder, pzCopy->mord) << c.acName;
        // A mismatch must stop the test here: the loop below reads as many knots from the copy as
        // the table lists.
        ASSERT_EQ(c.vClampedKnot.size(), static_cast<size_t>(pzCopy->mord + pzCopy->ncpnt)) << c.acName;
        for (size_t i = 0; i < c.vClampedKnot.size(); ++i)
            EXPECT_NEAR(c.vClampedKnot[i], pzCopy->knot[i], 1e-12) << c.acName << " knot " << i;
        // The same curve over the same range, at both ends and inside.
        const double t0 = c.vClampedKnot.front(), t1 = c.vClampedKnot.back();
        // 17 samples, both ends included: on [6, 7] t goes 6, 6.0625 and so on up to 7.
        for (int s = 0; s <= 16; ++s) {
            const double t = t0 + (t1 - t0) * s / 16.0;
            double adP[3], adQ[3];
            ASSERT_EQ(0, ax_gtptvc(kTol, 0, t, pz, adP, nullptr, nullptr)) << c.acName;
            ASSERT_EQ(0, ax_gtptvc(kTol, 0, t, pzCopy, adQ, nullptr, nullptr)) << c.acName;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(adP[k], adQ[k], 1e-10) << c.acName << " t " << t;
        }
        nwFreNbs(&pzCopy);
        nwFreNbs(&pz);
    }
}

TEST(TerminalKnotTest, MissingOutputsGive99)
{
    const double adCpnt[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    QrvErrorLogScope zLog;
    // Starts as a non-null pointer, so the null found after the call proves that the function
    // reset it. The curve itself is still held by pz and freed at the end.
    NW_CURVE* pzCopy = pz;
    EXPECT_EQ(99, gm_PrepareNbcDuplicatedTerminalKnot(kTol, pz, nullptr, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    EXPECT_TRUE(zLog.Has("gm_PrepareNbcDuplicatedTerminalKnot", "pbModified != 0"));
    int bModified = -1;
    EXPECT_EQ(99, gm_PrepareNbcDuplicatedTerminalKnot(kTol, pz, &bModified, nullptr));
    EXPECT_EQ(0, bModified);
    EXPECT_TRUE(zLog.Has("gm_PrepareNbcDuplicatedTerminalKnot", "ppzModifiedNbc != 0"));
    EXPECT_EQ(99, gm_PrepareNbcDuplicatedTerminalKnot(kTol, nullptr, &bModified, &pzCopy));
    nwFreNbs(&pz);
}

} // namespace
