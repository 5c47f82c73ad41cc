/*
 * Tests the box functions in three ways: against values worked out by hand, against error codes
 * and stack entries, and by checking that sampled points lie inside the computed boxes. Curves go
 * through the fixture, which clears the error stack around each test and frees the curve, while
 * surfaces and extra curves are freed by the tests themselves.
 */
#include "nurbs/zb/zb_box.h"

#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

class ZbBox : public ::testing::Test {
protected:
    // Starting from an empty stack lets a test check that a call pushed nothing.
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        // Runs even when an ASSERT ends the test early. The surface test never sets the curve, so
        // this call also gets a null pointer.
        nwFreNbs(&m_pzCurve);
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
};

// The slack e allows for rounding, because sampled points may lie exactly on a face of the box.
bool Contains(const double* adMin, const double* adMax, const Pnt& p, double e = 1e-12)
{
    for (int c = 0; c < 3; ++c)
        if (p[c] < adMin[c] - e || p[c] > adMax[c] + e)
            return false;
    return true;
}

// A plane cubic with z = 0, symmetric about x = 2. The caller owns the result.
NW_CURVE* Bezier()
{
    return Curve(4, {{0, 0, 0, 1}, {1, 3, 0, 1}, {3, 3, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
}

TEST_F(ZbBox, ControlPointBoxes)
{
    // All four points are corners of the unit cube, so weights 2 and 0.5 must cancel out: the box
    // 0 to 1 widened by 0.5 is -0.5 to 1.5.
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 1, 1, 2}, {0, 1, 0, 0.5}, {1, 0, 1, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1);
    double adBox[6];
    ASSERT_EQ(nwGet3DBoxFromCpt(kTol.undflw, 0.5, m_pzCurve, adBox), 0);
    EXPECT_EQ(std::vector<double>(adBox, adBox + 6), (std::vector<double>{-0.5, -0.5, -0.5, 1.5, 1.5, 1.5}));
    // The value 7 is a marker: with iDim 2 the third coordinate must still hold it afterwards.
    double adMin[3] = {7, 7, 7};
    double adMax[3] = {7, 7, 7};
    ASSERT_EQ(nwBoxNbs2(&kTol, m_pzCurve, 2, adMin, adMax), 0);
    EXPECT_EQ(adMin[2], 7);
    EXPECT_EQ(adMax[2], 7);
    EXPECT_EQ(adMax[0], 1);
    // A zero inner weight: refused without an entry.
    m_pzCurve->cpnt[2 * 4 + 3] = 0.0;
    EXPECT_EQ(nwBoxNbs2(&kTol, m_pzCurve, 3, adMin, adMax), 1);
    EXPECT_EQ(nwBoxNbs2(&kTol, m_pzCurve, 4, adMin, adMax), 1);
    EXPECT_EQ(StackSize(), 0);
    // The same refusal through the wrapper does leave an entry, under the wrapper's own code 3.
    EXPECT_EQ(nwGet3DBoxFromCpt(kTol.undflw, 0.5, m_pzCurve, adBox), 3);
    EXPECT_EQ(Top().strComment, "nwBoxNbs2_2");

    NF_SURFACE* pzSurface = WavySurface();
    ASSERT_EQ(nfGet3DBoxFromCpt(kTol.undflw, 0.0, pzSurface, adBox), 0);
    EXPECT_DOUBLE_EQ(adBox[0], 0.0);
    EXPECT_DOUBLE_EQ(adBox[3], 4.0);
    EXPECT_DOUBLE_EQ(adBox[4], 3.0);
    pzSurface->cpnt[3] = 0.0;
    // Index 3 is the weight of the first control point. Unlike the curve version, the surface
    // version pushes an entry itself.
    EXPECT_EQ(nfBoxNbf2(&kTol, pzSurface, adMin, adMax), 1);
    EXPECT_EQ(Top().strComment, "weight is zero");
    nfFreNbf(&pzSurface);
}

TEST_F(ZbBox, TightBoxOfBezierByHand)
{
    // y = 9 t (1 - t) peaks at 2.25, which the refined polygon reaches.
    m_pzCurve = Bezier();
    double adMin[3], adMax[3];
    ASSERT_EQ(nwBoxNbs(&kTol, m_pzCurve, adMin, adMax), 0);
    EXPECT_DOUBLE_EQ(adMin[0], 0.0);
    EXPECT_DOUBLE_EQ(adMax[0], 4.0);
    EXPECT_DOUBLE_EQ(adMin[1], 0.0);
    EXPECT_DOUBLE_EQ(adMax[1], 2.25);
    double aad[6][3];
    // The smallest y, 0, occurs at both x = 0 and x = 4, and z is 0 throughout, so the x values of
    // these points show that a tie keeps the first one.
    ASSERT_EQ(nwBoxNbs3(&kTol, m_pzCurve, aad[0], aad[1], aad[2], aad[3], aad[4], aad[5]), 0);
    // Smallest y is met first at the start point; smallest z there too.
    EXPECT_EQ(aad[2][0], 0.0);
    EXPECT_EQ(aad[4][0], 0.0);
    EXPECT_DOUBLE_EQ(aad[3][1], 2.25);

    // Piece over [0, 0.5]: Bezier points (0,0) (0.5,1.5) (1.25,2.25) (2,2.25).
    ASSERT_EQ(nwBoxSeg2(&kTol, m_pzCurve, 0, 0.5, adMin, adMax), 0);
    EXPECT_DOUBLE_EQ(adMax[0], 2.0);
    EXPECT_DOUBLE_EQ(adMax[1], 2.25);
    // A range without length takes the single point path, so both corners must agree with the
    // evaluated curve.
    ASSERT_EQ(nwBoxSeg2(&kTol, m_pzCurve, 0.25, 0.25, adMin, adMax), 0);
    EXPECT_EQ(std::vector<double>(adMin, adMin + 3), std::vector<double>(adMax, adMax + 3));
    EXPECT_LT(Dist({adMin[0], adMin[1], adMin[2]}, Eval(m_pzCurve, 0.25)), 1e-15);
}

TEST_F(ZbBox, BoxesContainSampledPoints)
{
    m_pzCurve = RationalCubic();
    NW_CURVE* pzHigh = nullptr;
    ASSERT_EQ(nwCpyNbs(m_pzCurve, &pzHigh), 0);
    ASSERT_EQ(nwDupNbs(&kTol, 6, &pzHigh), 0);
    struct Range {
        double tb, te;
    };
    // Both curves go through the same checks, and the trace prints the order of the one that
    // failed.
    for (NW_CURVE* pzCurve : {m_pzCurve, pzHigh}) {
        SCOPED_TRACE(pzCurve->mord);
        double adMin[3], adMax[3];
        ASSERT_EQ(nwBoxNbs(&kTol, pzCurve, adMin, adMax), 0);
        for (int i = 0; i <= 200; ++i)
            EXPECT_TRUE(Contains(adMin, adMax, Eval(pzCurve, i / 200.0)));
        // Short, inner and full ranges, so that pieces starting and ending away from the curve's
        // ends are covered too.
        for (const Range& r : {Range{0.1, 0.2}, Range{0.25, 0.75}, Range{0, 1}, Range{0.3, 0.6}}) {
            ASSERT_EQ(nwBoxSeg2(&kTol, pzCurve, r.tb, r.te, adMin, adMax), 0);
            double adLo[3] = {1e9, 1e9, 1e9};
            double adHi[3] = {-1e9, -1e9, -1e9};
            for (int i = 0; i <= 100; ++i) {
                const Pnt p = Eval(pzCurve, r.tb + (r.te - r.tb) * i / 100);
                EXPECT_TRUE(Contains(adMin, adMax, p));
                for (int c = 0; c < 3; ++c) {
                    adLo[c] = std::fmin(adLo[c], p[c]);
                    adHi[c] = std::fmax(adHi[c], p[c]);
                }
            }
            // Hull boxes are not exact, but stay close for short pieces.
            for (int c = 0; c < 3; ++c) {
                // The allowed slack is five times the length of the range: 0.5 for [0.1, 0.2] and
                // 5 for [0, 1].
                EXPECT_LT(adLo[c] - adMin[c], 0.5 * (r.te - r.tb) * 10);
                EXPECT_LT(adMax[c] - adHi[c], 0.5 * (r.te - r.tb) * 10);
            }
        }
    }
    nwFreNbs(&pzHigh);
}

TEST_F(ZbBox, SurfaceRangeBoxes)
{
    NF_SURFACE* pzSurface = WavySurface();
    double adMin[3], adMax[3];
    struct Range {
        double ub, ue, vb, ve;
    };
    // The last two ranges are flat in u and in v, which sends them through the iso curve path
    // instead of the patches.
    for (const Range& r : {Range{0, 1, 0, 2}, Range{0.1, 0.3, 0.4, 1.5}, Range{0.5, 0.5, 0, 2}, Range{0, 1, 1.2, 1.2}}) {
        ASSERT_EQ(nfBoxSeg2(&kTol, pzSurface, r.ub, r.ue, r.vb, r.ve, adMin, adMax), 0);
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j)
                EXPECT_TRUE(Contains(adMin, adMax,
                                     EvalSurf(pzSurface, r.ub + (r.ue - r.ub) * i / 10, r.vb + (r.ve - r.vb) * j / 10)));
    }
    // Ending on the inner u knot 0.4 uses only the span to its left: the
    // control points with u index 0 to 3.
    ASSERT_EQ(nfBoxSeg2(&kTol, pzSurface, 0, 0.4, 0, 0.5, adMin, adMax), 0);
    // With a single patch in the range the merged box is a plain copy of that patch's box, so
    // exact equality is expected.
    double adPMin[3], adPMax[3];
    ASSERT_EQ(nfBx1Seg(&kTol, 3, 2, pzSurface, adPMin, adPMax), 0);
    EXPECT_EQ(std::vector<double>(adMin, adMin + 3), std::vector<double>(adPMin, adPMin + 3));
    EXPECT_EQ(std::vector<double>(adMax, adMax + 3), std::vector<double>(adPMax, adPMax + 3));
    // The whole surface reaches x = 4, so a maximum of 3 shows that the patch to the right of the
    // knot was left out.
    EXPECT_DOUBLE_EQ(adPMax[0], 3.0);
    nfFreNbf(&pzSurface);
}

} // namespace
