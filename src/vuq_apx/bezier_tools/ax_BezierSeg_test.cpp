// Bezier segments of curves: cutting in exact Bezier layout (refined on a
// copy or refused), rebuilding, splitting and the highest forward difference.
#include "vuq_apx/bezier_tools/ax_BezierSeg.h"

#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"

#include <cstring>

namespace {

using namespace bztest;

// Point of a segment's polygon at local parameter s by de Casteljau.
P3 SegAt(const AX_BEZIER_SEG* pz, double s)
{
    // The quadruples are interpolated with their weights and divided only at the end, so the
    // helper serves rational segments as well.
    std::vector<std::array<double, 4>> v(static_cast<size_t>(pz->iNumCpt));
    for (int i = 0; i < pz->iNumCpt; ++i)
        std::memcpy(v[i].data(), pz->adCpt + 4 * i, 4 * sizeof(double));
    for (int r = 1; r < pz->iNumCpt; ++r)
        for (int i = 0; i < pz->iNumCpt - r; ++i)
            for (int c = 0; c < 4; ++c)
                v[i][c] = (1 - s) * v[i][c] + s * v[i + 1][c];
    return {v[0][0] / v[0][3], v[0][1] / v[0][3], v[0][2] / v[0][3]};
}

// Largest distance between the segments and the curve over dense samples.
double SegmentDeviation(const NW_CURVE* pzCrv, int nSeg, AX_BEZIER_SEG** ppz)
{
    double d = 0.0;
    for (int i = 0; i < nSeg; ++i)
        for (int s = 0; s <= 100; ++s) {
            // The local parameter and the curve parameter advance together, so a segment with the
            // right shape but a wrong interval also shows up as a deviation. Both ends are
            // sampled, which covers a junction from both of its sides.
            const double t = ppz[i]->dStart + (ppz[i]->dEnd - ppz[i]->dStart) * s / 100.0;
            d = std::fmax(d, Dist(SegAt(ppz[i], s / 100.0), At(pzCrv, t)));
        }
    return d;
}

// The knots already have Bezier layout, so the cut copies values without refining, and the
// comparisons can demand exact equality.
TEST(BezierSegTest, CutsACurveInBezierLayoutAtItsKnots)
{
    std::mt19937 r(7);
    const std::vector<double> vKnot = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    NW_CURVE* pz = MakeCurve(4, RandomPoints(r, 10), vKnot);
    int n = 0;
    AX_BEZIER_SEG** ppz = nullptr;
    ASSERT_EQ(0, ax_GetBezierSegment(TOL, pz, &n, &ppz));
    ASSERT_EQ(3, n);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(4, ppz[i]->iNumCpt);
        EXPECT_EQ(0, ppz[i]->iRational);
        EXPECT_EQ(double(i), ppz[i]->dStart);
        EXPECT_EQ(double(i + 1), ppz[i]->dEnd);
        EXPECT_EQ(TOL[2], ppz[i]->dAllowance);
        for (int j = 0; j < 4; ++j) {
            double a[4];
            // Point 3 * i + j of the curve: points 3 and 6 are expected in two segments each.
            nwGetXYZW(pz, 3 * i + j, a);
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(a[c], ppz[i]->adCpt[4 * j + c]);
                EXPECT_EQ(a[c], ppz[i]->adOrgCpt[4 * j + c]);
            }
        }
    }
    ax_FreeBezierSegList(n, &ppz);
    nwFreNbs(&pz);
}

TEST(BezierSegTest, RefinesOtherKnotsOnACopyAndRefusesLayoutsItCannotReach)
{
    std::mt19937 r(11);
    // Three simple interior knots give four segments, and one break gives two regardless of its
    // multiplicity. The unclamped curve fails inside nwMdfKnt (22), while the break of full
    // multiplicity passes it and fails the layout test that follows (24).
    const struct {
        const char* acName;
        int k;
        int n;
        std::vector<double> vKnot;
        bool bRational;
        int iCode;
        int nSeg;
    } aCase[] = {
        {"simple knots", 5, 8, {0, 0, 0, 0, 0, 0.3, 0.5, 0.8, 1, 1, 1, 1, 1}, false, 0, 4},
        {"double knot of a cubic", 4, 6, {0, 0, 0, 0, 0.4, 0.4, 1, 1, 1, 1}, false, 0, 2},
        {"rational", 3, 4, {0, 0, 0, 0.5, 1, 1, 1}, true, 0, 2},
        {"unclamped ends", 3, 5, {0, 0, 0.2, 0.4, 0.6, 1, 1, 1}, false, 22, 0},
        {"break of full multiplicity", 3, 6, {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1}, false, 24, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> vW;
        // Weights alternate between 1 and 1.5, so they differ truly; for the other cases the
        // vector stays empty.
        for (int i = 0; c.bRational && i < c.n; ++i)
            vW.push_back(1.0 + 0.5 * (i % 2));
        NW_CURVE* pz = MakeCurve(c.k, RandomPoints(r, c.n), c.vKnot, vW);
        // A snapshot of the n + k knots, to show that refinement works on a copy.
        const std::vector<double> vBefore(pz->knot, pz->knot + c.n + c.k);
        int n = -1;
        AX_BEZIER_SEG** ppz = nullptr;
        ASSERT_EQ(c.iCode, ax_GetBezierSegment(TOL, pz, &n, &ppz));
        // Uses the curve's current counts, so inserted knots would show as a different length.
        // This is checked for the refused cases too.
        EXPECT_EQ(vBefore, std::vector<double>(pz->knot, pz->knot + pz->ncpnt + pz->mord));
        if (c.iCode == 0) {
            EXPECT_EQ(c.nSeg, n);
            EXPECT_EQ(c.bRational ? 1 : 0, ppz[0]->iRational);
            EXPECT_LT(SegmentDeviation(pz, n, ppz), 1e-12);
            // Joining reads the later segments only through dEnd, so a gap between intervals would
            // go unnoticed there and is looked for here.
            for (int i = 1; i < n; ++i)
                EXPECT_EQ(ppz[i - 1]->dEnd, ppz[i]->dStart);
            ax_FreeBezierSegList(n, &ppz);
        } else {
            // The out pointer must still hold the null it was given.
            EXPECT_EQ(nullptr, ppz);
        }
        nwFreNbs(&pz);
    }
}

// Nine points of order 6 leave three interior knots, hence four segments and 5 * 4 + 1 = 21 points
// after joining.
TEST(BezierSegTest, RebuildsTheCurveFromItsSegments)
{
    std::mt19937 r(3);
    NW_CURVE* pz = MakeCurve(6, RandomPoints(r, 9), RandomKnots(r, 6, 9));
    int n = 0;
    AX_BEZIER_SEG** ppz = nullptr;
    ASSERT_EQ(0, ax_GetBezierSegment(TOL, pz, &n, &ppz));
    NW_CURVE* pzBack = nullptr;
    ASSERT_EQ(0, ax_MakeNbcFromBezierSeg(n, ppz, &pzBack));
    EXPECT_EQ(6, pzBack->mord);
    EXPECT_EQ(5 * n + 1, pzBack->ncpnt);
    EXPECT_TRUE(IsBezierLayout(6, pzBack->ncpnt, pzBack->knot));
    EXPECT_LT(Deviation(pz, pzBack), 1e-12);

    NW_CURVE* pzOne = nullptr;
    // A single inner segment makes a curve of its own: its start and end each appear six times as
    // knots, without reference to the rest of the curve.
    ASSERT_EQ(0, ax_MakeNbcFromBezierSeg(1, ppz + 1, &pzOne));
    EXPECT_EQ(std::vector<double>(6, ppz[1]->dStart), std::vector<double>(pzOne->knot, pzOne->knot + 6));
    EXPECT_EQ(std::vector<double>(6, ppz[1]->dEnd), std::vector<double>(pzOne->knot + 6, pzOne->knot + 12));

    // Mixed point counts and empty lists give no curve.
    AX_BEZIER_SEG* pzShort = nullptr;
    ASSERT_EQ(0, ax_AllocateBezierSeg(4, 4, &pzShort));
    // The array borrows ppz[0], which stays owned by the list; pzShort is released on its own.
    AX_BEZIER_SEG* apzMixed[2] = {ppz[0], pzShort};
    NW_CURVE* pzNone = nullptr;
    EXPECT_EQ(3, ax_MakeNbcFromBezierSeg(2, apzMixed, &pzNone));
    EXPECT_EQ(2, ax_MakeNbcFromBezierSeg(0, ppz, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    ax_FreeBezierSeg(&pzShort);
    ax_FreeBezierSegList(n, &ppz);
    nwFreNbs(&pzOne);
    nwFreNbs(&pzBack);
    nwFreNbs(&pz);
}

// One segment of order 5 on the interval 2 to 5, so that an error in mapping local to curve
// parameters cannot hide behind an interval from 0 to 1. For k = 3 the cuts are expected at 3 and
// 4.
TEST(BezierSegTest, SplitsIntoPiecesOfEqualLengthOnTheSameShape)
{
    std::mt19937 r(5);
    NW_CURVE* pz = MakeCurve(5, RandomPoints(r, 5), {2, 2, 2, 2, 2, 5, 5, 5, 5, 5});
    int n = 0;
    AX_BEZIER_SEG** ppz = nullptr;
    ASSERT_EQ(0, ax_GetBezierSegment(TOL, pz, &n, &ppz));
    // A recognisable value, to see that splitting into one piece keeps the allowance.
    ppz[0]->dAllowance = 0.25;
    for (int k : {1, 2, 3, 7}) {
        SCOPED_TRACE(k);
        AX_BEZIER_SEG** ppzPiece = nullptr;
        ASSERT_EQ(0, ax_SplitBezierSegment(ppz[0], 2, k, &ppzPiece));
        for (int i = 0; i < k; ++i) {
            EXPECT_NEAR(2.0 + 3.0 * i / k, ppzPiece[i]->dStart, 1e-14);
            EXPECT_NEAR(2.0 + 3.0 * (i + 1) / k, ppzPiece[i]->dEnd, 1e-14);
            EXPECT_EQ(5, ppzPiece[i]->iNumCpt);
            if (i > 0) {
                EXPECT_EQ(ppzPiece[i - 1]->dEnd, ppzPiece[i]->dStart);
                // Offset 16 is the fifth and last quadruple of the earlier piece, which must meet
                // the first point of the next.
                for (int c = 0; c < 4; ++c)
                    EXPECT_NEAR(ppzPiece[i - 1]->adCpt[16 + c], ppzPiece[i]->adCpt[c], 1e-14);
            }
        }
        EXPECT_LT(SegmentDeviation(pz, k, ppzPiece), 1e-13);
        // One piece means no subdivision, so the 5 * 4 doubles must match bit for bit.
        if (k == 1) {
            EXPECT_EQ(0.25, ppzPiece[0]->dAllowance);
            EXPECT_EQ(0, std::memcmp(ppz[0]->adCpt, ppzPiece[0]->adCpt, 20 * sizeof(double)));
        }
        ax_FreeBezierSegList(k, &ppzPiece);
    }
    AX_BEZIER_SEG** ppzNone = nullptr;
    // Counts on both sides of the permitted range are refused with different codes, and no list is
    // handed out.
    EXPECT_EQ(11, ax_SplitBezierSegment(ppz[0], 2, 0, &ppzNone));
    EXPECT_EQ(2, ax_SplitBezierSegment(ppz[0], 2, AX_BEZIER_SPLIT_LIMIT + 1, &ppzNone));
    EXPECT_EQ(nullptr, ppzNone);
    ax_FreeBezierSegList(n, &ppz);
    nwFreNbs(&pz);
}

TEST(BezierSegTest, ForwardDifferenceByHand)
{
    AX_BEZIER_SEG* pz = nullptr;
    ASSERT_EQ(0, ax_AllocateBezierSeg(5, 5, &pz));
    // The binomial signs for five points are 1, -4, 6, -4, 1. The line and the raised parabola
    // must give zero, as their true degree is below 4: for the parabola 6/6 - 4 * 0.5 + 1 = 0.
    const struct {
        double adX[5];
        double dExpected;
    } aCase[] = {
        {{0, 0, 0, 0, 1}, 1.0},             // t^4
        {{1, 0, 0, 0, 0}, 1.0},             // (1 - t)^4
        {{0, 0.25, 0.5, 0.75, 1.0}, 0.0},   // a line
        {{0, 0, 1.0 / 6, 0.5, 1.0}, 0.0},   // t^2 raised to degree 4
        {{3, -1, 2, 5, -4}, -4 - 20 + 12 + 4 + 3},
    };
    for (const auto& c : aCase) {
        for (int i = 0; i < 5; ++i) {
            pz->adCpt[4 * i] = c.adX[i];
            // y is twice x, so its difference must be twice as large; z is not written and relies
            // on the points arriving zeroed from the allocation.
            pz->adCpt[4 * i + 1] = 2 * c.adX[i];
            pz->adCpt[4 * i + 3] = 1.0;
        }
        double d[3];
        ASSERT_EQ(0, ax_CalcForwardDiffBezierSegment(pz, d));
        EXPECT_NEAR(c.dExpected, d[0], 1e-14);
        EXPECT_NEAR(2 * c.dExpected, d[1], 1e-14);
        EXPECT_EQ(0.0, d[2]);
    }
    // The flag alone causes the refusal, although the weights are still 1.
    pz->iRational = 1;
    double d[3];
    EXPECT_EQ(2, ax_CalcForwardDiffBezierSegment(pz, d));

    AX_BEZIER_SEG* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyBezierSeg(pz, &pzCopy));
    EXPECT_EQ(1, pzCopy->iRational);
    EXPECT_EQ(0, std::memcmp(pz->adCpt, pzCopy->adCpt, 20 * sizeof(double)));
    EXPECT_EQ(0, ax_FreeBezierSeg(&pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    // The pointer was cleared by the first release, so the second finds null and succeeds; a null
    // address is the error case.
    EXPECT_EQ(0, ax_FreeBezierSeg(&pzCopy));
    EXPECT_EQ(1, ax_FreeBezierSeg(nullptr));
    ax_FreeBezierSeg(&pz);
}

// The random knots of these tests end for any count, also for more interior
// knots than fit 0.05 apart, and stay simple, sorted and clamped.
TEST(BezierSegTest, RandomKnotsEndForAnyCount)
{
    std::mt19937 r(7);
    for (int m : {0, 3, 12, 18, 40, 200}) {
        SCOPED_TRACE(m);
        // 4 + m points of order 4 need 8 + m knots: four at each end and m in between.
        const std::vector<double> v = RandomKnots(r, 4, 4 + m);
        ASSERT_EQ(v.size(), static_cast<size_t>(8 + m));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[static_cast<size_t>(i)], 0.0);
            EXPECT_EQ(v[v.size() - 1 - static_cast<size_t>(i)], 1.0);
        }
        for (size_t i = 4; i + 4 < v.size(); ++i) {
            // The first interior knot is compared with the clamped start 0, each later one with
            // its predecessor; strict inequality rules out double knots.
            EXPECT_GT(v[i], i == 4 ? 0.0 : v[i - 1]);
            EXPECT_LT(v[i], 1.0);
        }
    }
}

} // namespace
