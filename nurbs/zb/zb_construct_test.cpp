/*
 * Tests building, reading and rewriting of NURBS records on small hand-made curves, surfaces and
 * volumes. A hook counts change notifications, and the tests clear a record's change flag first so
 * that the next real change shows up as one more call. Refusals are checked by return code and
 * often by the entry left on the thread's error stack. The fixture saves and restores the thread's
 * settings around each test, since stack, hook and settings outlive a single test.
 */
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Global because the hook is a plain function pointer with no room for a test object. SetUp zeroes
// it, and the tests compare running totals.
int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

class ZbConstruct : public ::testing::Test {
protected:
    // Each test starts from the defaults; the settings the thread had
    // before (tolerances and all) are given back after it.
    void SetUp() override
    {
        // Must come before the reset below, or the defaults would be saved in place of the
        // thread's own settings.
        m_pzSaved = zbAllocThreadPrivate(zbGetThreadContext());
        ASSERT_NE(nullptr, m_pzSaved);
        zbSetDefaultThreadContext(zbGetThreadContext());
        g_nHookCalls = 0;
        // Installed after the reset, so the reset cannot undo it.
        zbSetGeomChangeHook(CountingHook);
    }
    void TearDown() override
    {
        zbSetDefaultThreadContext(zbGetThreadContext());
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so the saved context
        // may be null here.
        if (m_pzSaved != nullptr) {
            zbCopyThreadPrivateSettings(m_pzSaved, zbGetThreadContext());
            zbFreeThreadPrivate(&m_pzSaved);
        }
    }
    ZB_THREAD_CONTEXT* m_pzSaved = nullptr;

    // Fetches the stack on each call. The latest entry is at nEntry - 1; entry 0 is the latest
    // only after erClear and a single failure.
    static const ER_STACK& Stack() { return zbGetThreadContext()->zErStack; }
};

// Cubic with 5 points, weights 1, 2, 0.5, 1, 3.
const double kPoints[] = {0, 0, 0, 1, 2, 4, 2, 2, 3, 1, 0.5, 0.5, 6, 0, 1, 1, 9, 3, 6, 3};
// Order 4 plus 5 points makes 9 knots, with 0.5 as the one inner knot.
const double kKnots[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};

TEST_F(ZbConstruct, CurveReadsBackExactly)
{
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 5, kPoints, kKnots, 3, 1, &pz));
    EXPECT_EQ(-1, pz->type);
    EXPECT_EQ(-1, pz->clsflg);
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    ASSERT_EQ(0, nwGetInt(pz, &iOrder, &nPoint, &nKnot));
    EXPECT_EQ(4, iOrder);
    EXPECT_EQ(5, nPoint);
    EXPECT_EQ(9, nKnot);
    double adP[20], adK[9];
    ASSERT_EQ(0, nwGetDbl(pz, adP, adK));
    // A byte comparison is fair, since the numbers are only copied and never computed on.
    EXPECT_EQ(0, std::memcmp(kPoints, adP, sizeof(adP)));
    EXPECT_EQ(0, std::memcmp(kKnots, adK, sizeof(adK)));
    // With both arrays null there is nothing to copy, and that counts as success.
    EXPECT_EQ(0, nwGetDbl(pz, nullptr, nullptr));
    nwFreNbs(&pz);

    // Order 25 with 25 points is the largest curve.
    std::vector<double> vP(100, 1.0), vK(50, 0.0);
    // 25 zeros and then 25 ones: 50 knots for order 25 plus 25 points. This build can reuse pz
    // because nwFreNbs has set it back to null, which the constructor insists on.
    for (int i = 25; i < 50; ++i)
        vK[i] = 1.0;
    ASSERT_EQ(0, nwStNURB(25, 25, vP.data(), vK.data(), &pz));
    nwFreNbs(&pz);
}

// Point 1 has z 2 and weight 2, yet must read back as 0 and 1, with x and y unscaled.
TEST_F(ZbConstruct, TwoDimensionalCurvesDropWhatTheyDoNotStore)
{
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 5, kPoints, kKnots, 2, 0, &pz));
    double adP[20];
    ASSERT_EQ(0, nwGetDbl(pz, adP, nullptr));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kPoints[4 * i], adP[4 * i]);
        EXPECT_EQ(kPoints[4 * i + 1], adP[4 * i + 1]);
        EXPECT_EQ(0.0, adP[4 * i + 2]);
        EXPECT_EQ(1.0, adP[4 * i + 3]);
    }
    EXPECT_EQ(9.0, pz->cpnt[8]);  // x of point 4 in the two-number layout
    nwFreNbs(&pz);

    // Rational this time, so the weight is kept: point 4 comes back with weight 3 but z 0.
    ASSERT_EQ(0, nwStNURB2(4, 5, kPoints, kKnots, 2, 1, &pz));
    double adQ[4];
    nwGetXYZW(pz, 4, adQ);
    EXPECT_EQ(9.0, adQ[0]);
    EXPECT_EQ(3.0, adQ[1]);
    EXPECT_EQ(0.0, adQ[2]);
    EXPECT_EQ(3.0, adQ[3]);
    // The raw writer takes the curve's own layout only.
    const double adRaw[15] = {};
    // The curve stores three numbers per point, so a claim of four is refused before anything is
    // copied.
    EXPECT_EQ(3, nwSetDblRaw(pz, 4, adRaw, nullptr));
    EXPECT_STREQ("illegal inputs ( nComponent )", Stack().aEntry[Stack().nEntry - 1].acComment);
    EXPECT_EQ(0, nwSetDblRaw(pz, 3, adRaw, nullptr));
    // Index 14 is the weight of point 4 (3 * 4 + 2). It was 3, so zero shows that the raw copy
    // reached the end of the array.
    EXPECT_EQ(0.0, pz->cpnt[14]);
    nwFreNbs(&pz);
}

TEST_F(ZbConstruct, CurveConstructionRefusesBadInput)
{
    double adBadKnots[9];
    std::memcpy(adBadKnots, kKnots, sizeof(adBadKnots));
    adBadKnots[5] = 0.25;  // falls back below 0.5
    double adBadWeight[20];
    std::memcpy(adBadWeight, kPoints, sizeof(adBadWeight));
    // Index 11 is the weight of point 2; index 19 below is that of point 4, the last number the
    // check has to reach.
    adBadWeight[11] = 0.0;
    double adNegWeight[20];
    std::memcpy(adNegWeight, kPoints, sizeof(adNegWeight));
    adNegWeight[19] = -3.0;
    // Only has to be non-null. The constructor refuses it without following it, so the address of
    // the counter will do.
    NW_CURVE* pzNonNull = reinterpret_cast<NW_CURVE*>(&g_nHookCalls);

    // Each row spoils one input, so the code names the test that caught it. The row of order 26
    // claims 30 points, more than kPoints holds, which works because the order is refused before
    // the array is read.
    struct Case {
        int32_t mord, ncpnt;
        const double* cpnt;
        const double* knot;
        int32_t dim;
        bool bNonNullOut;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {4, 5, kPoints, kKnots, 3, true, 1, "illegal inputs ( crvpp != NULL)"},
        {1, 5, kPoints, kKnots, 3, false, 2, "illegal order(should be 2<=order<=25)"},
        {26, 30, kPoints, kKnots, 3, false, 2, "illegal order(should be 2<=order<=25)"},
        {4, 3, kPoints, kKnots, 3, false, 3, "order > number of control points"},
        {4, 5, nullptr, kKnots, 3, false, 4, "illegal inputs ( cpnt == NULL )"},
        {4, 5, kPoints, nullptr, 3, false, 5, "illegal inputs ( knot == NULL )"},
        {4, 5, kPoints, adBadKnots, 3, false, 7, "illegal inputs ( knot )"},
        {4, 5, adBadWeight, kKnots, 3, false, 8, "illegal inputs ( weight )"},
        {4, 5, adNegWeight, kKnots, -1, false, 8, "illegal inputs ( weight )"},
    };
    for (const Case& c : aCase) {
        // Empties the stack so that entry 0 belongs to this case and a count of 1 proves that one
        // failure is reported once.
        erClear();
        NW_CURVE* pz = c.bNonNullOut ? pzNonNull : nullptr;
        EXPECT_EQ(c.iCode, nwStNURB2(c.mord, c.ncpnt, c.cpnt, c.knot, c.dim, 1, &pz)) << c.acComment;
        // A refusal must leave the out pointer alone, whether it held null or not.
        EXPECT_EQ(c.bNonNullOut ? pzNonNull : nullptr, pz);
        ASSERT_EQ(1, Stack().nEntry);
        EXPECT_STREQ("nwStNURB", Stack().aEntry[0].acName);
        EXPECT_EQ(c.iCode, Stack().aEntry[0].iCode);
        EXPECT_STREQ(c.acComment, Stack().aEntry[0].acComment);
    }
    // Weights that a 2D non-rational curve does not store are not checked.
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 5, adBadWeight, kKnots, 2, 0, &pz));
    nwFreNbs(&pz);
}

TEST_F(ZbConstruct, SurfaceRoundTripKeepsVFastestOrder)
{
    // 3 x 2 points, point (i, j) = (i, j, i*j, 1 + i + j) at (j + i*2)*4.
    double adIn[24];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            // The caller's index formula with two points in v. Every component depends on i or j,
            // so a mixed-up order shows in the values.
            double* pd = adIn + (j + i * 2) * 4;
            pd[0] = i;
            pd[1] = j;
            pd[2] = i * j;
            pd[3] = 1 + i + j;
        }
    }
    // Six u knots for order 3 with 3 points, four v knots for order 2 with 2 points.
    const double adU[] = {0, 0, 0, 1, 1, 1};
    const double adV[] = {0, 0, 2, 2};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, adIn, adU, adV, &pz));
    // Stored u fastest: point (2, 1) at (2 + 1*3)*4.
    EXPECT_EQ(2.0, pz->cpnt[20]);
    EXPECT_EQ(1.0, pz->cpnt[21]);
    EXPECT_EQ(4.0, pz->cpnt[23]);
    double adOut[24], adUOut[6], adVOut[4];
    ASSERT_EQ(0, nfGetDbl(pz, adOut, adUOut, adVOut));
    EXPECT_EQ(0, std::memcmp(adIn, adOut, sizeof(adOut)));
    EXPECT_EQ(0, std::memcmp(adU, adUOut, sizeof(adU)));
    EXPECT_EQ(0, std::memcmp(adV, adVOut, sizeof(adV)));
    int32_t a[6] = {};
    ASSERT_EQ(0, nfGetInt(pz, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]));
    EXPECT_EQ(3, a[0]);
    EXPECT_EQ(2, a[1]);
    EXPECT_EQ(6, a[4]);
    EXPECT_EQ(4, a[5]);

    // Writing the same numbers back to an attached surface notifies nothing.
    nfSetChangeFlag(pz, 0);
    ASSERT_EQ(0, nfSetDbl(pz, adIn, nullptr, nullptr));
    EXPECT_EQ(0, g_nHookCalls);
    // Index 5 is y of point (0, 1), at (1 + 0 * 2) * 4 + 1. The next call changes this number and
    // also rewrites the u knots, but the surface is already marked by then, so the hook runs once.
    adIn[5] = 7.0;
    ASSERT_EQ(0, nfSetDbl(pz, adIn, adU, nullptr));
    EXPECT_EQ(1, g_nHookCalls);
    nfGetDbl(pz, adOut, nullptr, nullptr);
    EXPECT_EQ(7.0, adOut[5]);
    nfFreNbf(&pz);

    // The knot arrays do not fit these orders and counts. That does no harm, as each row is
    // refused before a knot is read.
    struct Case {
        int32_t uord, vord, ucpnt, vcpnt;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {1, 2, 3, 2, 3, "invalid u-dir order"},
        {4, 2, 3, 2, 4, "number of CPNT"},
        {3, 26, 3, 26, 5, "invalid v-dir order"},
        {3, 3, 3, 2, 6, "number of CPNT"},
    };
    for (const Case& c : aCase) {
        erClear();
        EXPECT_EQ(c.iCode, nfStNURB(c.uord, c.vord, c.ucpnt, c.vcpnt, adIn, adU, adV, &pz));
        ASSERT_EQ(1, Stack().nEntry);
        EXPECT_STREQ("nfStNURB", Stack().aEntry[0].acName);
        EXPECT_STREQ(c.acComment, Stack().aEntry[0].acComment);
    }
    EXPECT_EQ(9, nfStNURB(3, 2, 3, 2, adIn, adU, nullptr, &pz));
    const double adVBad[] = {0, 0, 2, 1};
    EXPECT_EQ(12, nfStNURB(3, 2, 3, 2, adIn, adU, adVBad, &pz));
    // Weight of point (0, 0). The knots are valid again in the next call, so the weight test is
    // reached.
    adIn[3] = 0.0;
    EXPECT_EQ(13, nfStNURB(3, 2, 3, 2, adIn, adU, adV, &pz));
    EXPECT_EQ(nullptr, pz);
}

TEST_F(ZbConstruct, VolumeRoundTrip)
{
    std::vector<double> vP(2 * 2 * 3 * 4);
    // Every fourth number is a weight and must be positive. The others equal their own index, so
    // any reordering would show.
    for (size_t i = 0; i < vP.size(); ++i)
        vP[i] = (i % 4 == 3) ? 1.0 : static_cast<double>(i);
    const double adK2[] = {0, 0, 1, 1};
    const double adK3[] = {0, 0, 0, 1, 1, 1};
    NV_VOLUME* pz = nullptr;
    ASSERT_EQ(0, nvStNURB(2, 2, 3, 2, 2, 3, vP.data(), adK2, adK2, adK3, &pz));
    std::vector<double> vOut(vP.size());
    double adW[6];
    ASSERT_EQ(0, nvGetDbl(pz, vOut.data(), nullptr, nullptr, adW));
    EXPECT_EQ(vP, vOut);
    EXPECT_EQ(0, std::memcmp(adK3, adW, sizeof(adW)));
    NV_VOLUME* pzOther = nullptr;
    // pz still holds the first volume, so the call is refused instead of losing it.
    EXPECT_EQ(1, nvStNURB(2, 2, 3, 2, 2, 3, vP.data(), adK2, adK2, adK3, &pz));
    // Order 3 in w with only 2 points.
    EXPECT_EQ(7, nvStNURB(2, 2, 3, 2, 2, 2, vP.data(), adK2, adK2, adK3, &pzOther));
    EXPECT_STREQ("number of w CPNT", Stack().aEntry[Stack().nEntry - 1].acComment);
    EXPECT_EQ(11, nvStNURB(2, 2, 3, 2, 2, 3, vP.data(), adK2, adK2, nullptr, &pzOther));
    EXPECT_EQ(1, nvGetInt(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    nvFreNbv(&pz);
}

TEST_F(ZbConstruct, SinglePointWritesNotifyOnlyOnRealChange)
{
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 5, kPoints, kKnots, 3, 1, &pz));
    nwSetChangeFlag(pz, 0);
    // kPoints + 8 is point 2 itself, so all four numbers are equal and the clean curve stays
    // clean.
    EXPECT_EQ(0, nwStXYZW(pz, 2, kPoints + 8));
    EXPECT_EQ(0, g_nHookCalls);
    // Differs from point 2 only in the weight, 0.75 for 0.5.
    const double adNew[] = {3, 1, 0.5, 0.75};
    EXPECT_EQ(0, nwStXYZW(pz, 2, adNew));
    EXPECT_EQ(1, g_nHookCalls);
    // Point 3 does change, but the curve is already marked and the flag has not been cleared, so
    // there is no second call.
    EXPECT_EQ(0, nwStXYZW(pz, 3, adNew));
    EXPECT_EQ(1, g_nHookCalls);
    double adQ[4];
    nwGetXYZW(pz, 2, adQ);
    EXPECT_EQ(0, std::memcmp(adNew, adQ, sizeof(adQ)));
    nwFreNbs(&pz);

    // A 2D non-rational curve compares z and w with their implied values.
    ASSERT_EQ(0, nwStNURB2(4, 5, kPoints, kKnots, 2, 0, &pz));
    g_nHookCalls = 0;
    nwSetChangeFlag(pz, 0);
    // x and y of point 1 with z 0 and w 1, the implied values, so nothing counts as changed.
    const double adSame[] = {2, 4, 0, 1};
    nwStXYZW(pz, 1, adSame);
    EXPECT_EQ(0, g_nHookCalls);
    // The z of 5 differs from the implied 0 and triggers the hook, though the curve has nowhere to
    // keep it. The scratch cell must read 0 again afterwards.
    const double adZ[] = {2, 4, 5, 1};
    nwStXYZW(pz, 1, adZ);
    EXPECT_EQ(1, g_nHookCalls);
    nwGetXYZW(pz, 1, adQ);
    EXPECT_EQ(0.0, adQ[2]);
    EXPECT_EQ(0.0, *zbGetScratchZero());

    // Tracked references: arithmetic goes through the change rule as well.
    nwSetChangeFlag(pz, 0);
    ZB_TRACKED_REF zX = nwGetCptRef(pz, 1, 0);
    // All three writes store the value already there, so the count stays at 1 although the flag
    // was cleared.
    zbMulDouble(zX, 1.0);
    zbDivDouble(zX, 1.0);
    zbSetDoubleFromRef(zX, nwGetCptRef(pz, 1, 0));
    EXPECT_EQ(1, g_nHookCalls);
    zbMulDouble(zX, 3.0);
    EXPECT_EQ(2, g_nHookCalls);
    // Index 2 is x of point 1 in the two-number layout: 2 times 3.
    EXPECT_EQ(6.0, pz->cpnt[2]);
    nwSetChangeFlag(pz, 0);
    double* pd = zbGetWritableBlock(ZB_TRACKED_BLOCK{pz->knot, &pz->chghdr});
    EXPECT_EQ(pz->knot, pd);
    // Asking for the block is enough to notify a clean curve; no number has been written.
    EXPECT_EQ(3, g_nHookCalls);
    nwFreNbs(&pz);
}

TEST_F(ZbConstruct, ReadersRefuseNullRecordsAndBrokenCounts)
{
    EXPECT_EQ(4, nwGetInt(nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("illegal inputs ( curvp )", Stack().aEntry[Stack().nEntry - 1].acComment);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(4, 5, kPoints, kKnots, &pz));
    // Three points are too few for order 4. The true count is put back below, before the curve is
    // freed.
    pz->ncpnt = 3;
    EXPECT_EQ(5, nwGetInt(pz, nullptr, nullptr, nullptr));
    // Fails even with nothing requested, because the counts are tested before the arrays.
    EXPECT_EQ(2, nwGetDbl(pz, nullptr, nullptr));
    pz->ncpnt = 5;
    EXPECT_EQ(1, nwSetDbl(nullptr, nullptr, nullptr));
    EXPECT_STREQ("illegal inputs ( crvp == NULL)", Stack().aEntry[Stack().nEntry - 1].acComment);
    EXPECT_EQ(4, nfGetInt(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nfGetDbl(nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("nfGetDbl", Stack().aEntry[Stack().nEntry - 1].acName);
    nwFreNbs(&pz);
}

TEST_F(ZbConstruct, SecondDerivativeHelperGivesThePerpendicularPart)
{
    const double d1[] = {2, 0, 0};
    const double d2[] = {3, 5, 0};
    double ad[3];
    // The tolerance may be null because it is not used.
    EXPECT_EQ(0, ap_cal2nd(nullptr, d1, d2, ad));
    // (d1 x d2) x d1 = |d1|^2 * (d2 - (d2.d1/|d1|^2) d1) = 4 * (0, 5, 0).
    EXPECT_EQ(0.0, ad[0]);
    // d1 x d2 is (0, 0, 10), and crossing that with d1 gives 10 * 2 in y. Small whole numbers are
    // exact in double, so plain equality is enough.
    EXPECT_EQ(20.0, ad[1]);
    EXPECT_EQ(0.0, ad[2]);
}

} // namespace
