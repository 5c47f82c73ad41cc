/*
 * Checks the curve sampling together with the boundary checks that consume its output, on a unit
 * plane whose parameters equal its coordinates, so expected values can be worked out by hand. Most
 * cases are straight segments, which give five samples at t = 0, 0.25, 0.5, 0.75 and 1. The later
 * tests feed those clamped samples to the search for a starting sample and to the search for side
 * crossings. Curves made inside a loop are freed there, while a curve kept in the fixture is freed
 * in TearDown.
 */
#include "vuq_uv/sampling/ax_GetSamplesOnUV.h"
#include "vuq_uv/sampling/ax_CheckUvcSamplesCrossBoundary.h"

#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

const double TOL[3] = {1e-9, 1e-12, 1e-9};

// S(u, v) = (u, v, 0) over [0, 1] x [0, 1].
NF_SURFACE* UnitPlane()
{
    // Four points of x, y, z and weight with v running fastest: (0, 0), (0, 1), (1, 0), (1, 1).
    // Swapping the middle two would exchange u and v in every expected side.
    const double ad[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
    return pz;
}

// A 2D curve through the points (u, v) with the knots given.
NW_CURVE* Curve2D(int iOrder, const std::vector<std::array<double, 2>>& vP, const std::vector<double>& vKnot)
{
    std::vector<double> vd;
    // The third coordinate is 0 and the weight 1, so the curve is an ordinary polynomial one in
    // the (u, v) plane.
    for (const auto& p : vP)
        vd.insert(vd.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int32_t>(vP.size()), vd.data(), vKnot.data(), 2, 0, &pz));
    return pz;
}

NW_CURVE* Segment(double u0, double v0, double u1, double v1) { return Curve2D(2, {{u0, v0}, {u1, v1}}, {0, 0, 1, 1}); }

// Owns the two arrays returned by the sampler, so that they are freed even when an ASSERT leaves
// the test early. One object serves one call: a second call would overwrite the pointers.
struct Samples {
    int n = 0;
    double* pdSample = nullptr;
    double* pdParam = nullptr;
    ~Samples()
    {
        void* p = pdSample;
        ax_free(&p);
        p = pdParam;
        ax_free(&p);
    }
};

class SamplesOnUvTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        nfFreNbf(&m_pzPlane);
        nwFreNbs(&m_pzCurve);
    }
    NF_SURFACE* m_pzPlane = UnitPlane();
    NW_CURVE* m_pzCurve = nullptr;
    QrvErrorLogScope m_zLog;
};

// In the case that is out both ways, u = -0.5 + 1.75 t runs from -0.5 to 1.25. The end samples are
// therefore clamped to 0 and 1, with distances 0.5 and 0.25 in the first two slots.
TEST_F(SamplesOnUvTest, SegmentsAreSampledFourTimesPerSpanAndClamped)
{
    struct Case {
        const char* acName;
        std::array<double, 4> adEnds;
        int bOut;
        std::array<int, 4> aiFlag;
        std::array<double, 4> adExcess;
        std::array<double, 2> adFirst, adLast;
    };
    const Case aCase[] = {
        {"inside", {0.2, 0.3, 0.8, 0.6}, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0.2, 0.3}, {0.8, 0.6}},
        {"out in u both ways", {-0.5, 0.5, 1.25, 0.5}, 1, {1, 1, 0, 0}, {0.5, 0.25, 0, 0}, {0, 0.5}, {1, 0.5}},
        {"below v", {0.5, -0.2, 0.5, 0.5}, 1, {0, 0, 1, 0}, {0, 0, 0.2, 0}, {0.5, 0}, {0.5, 0.5}},
        {"past both maxima", {0.5, 0.5, 1.5, 2.0}, 1, {0, 1, 0, 1}, {0, 0.5, 0, 1.0}, {0.5, 0.5}, {1, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = Segment(c.adEnds[0], c.adEnds[1], c.adEnds[2], c.adEnds[3]);
        Samples z;
        int bOut = -1;
        ASSERT_EQ(0, ax_GetSamplesOnUV(TOL, pz, m_pzPlane, &z.n, &z.pdSample, &z.pdParam, &bOut));
        // Order 2 is raised to the minimum of four steps for the single span, and the start makes
        // five.
        ASSERT_EQ(5, z.n);
        EXPECT_EQ(c.bOut, bOut);
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(0.25 * i, z.pdParam[i]);
        EXPECT_NEAR(c.adFirst[0], z.pdSample[0], 1e-12);
        EXPECT_NEAR(c.adFirst[1], z.pdSample[1], 1e-12);
        // Samples are three doubles apart, so the fifth one starts at index 12.
        EXPECT_NEAR(c.adLast[0], z.pdSample[12], 1e-12);
        EXPECT_NEAR(c.adLast[1], z.pdSample[13], 1e-12);
        int aiFlag[4];
        double adExcess[4];
        ASSERT_EQ(0, ax_IsOutOfRangeSurfParam(TOL, pz, m_pzPlane, aiFlag, adExcess));
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(c.aiFlag[s], aiFlag[s]) << s;
            EXPECT_NEAR(c.adExcess[s], adExcess[s], 1e-12) << s;
        }
        nwFreNbs(&pz);
    }
}

TEST_F(SamplesOnUvTest, RepeatedKnotsGiveNoSamplesForTheirEmptySpans)
{
    // Order 3, knots 0 0 0 .5 .5 1 1 1: two real spans, one empty one.
    m_pzCurve = Curve2D(3, {{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}, {0.9, 0.5}}, {0, 0, 0, 0.5, 0.5, 1, 1, 1});
    Samples z;
    ASSERT_EQ(0, ax_GetSamplesOnUV(TOL, m_pzCurve, m_pzPlane, &z.n, &z.pdSample, &z.pdParam, nullptr));
    // Two real spans of four steps and the start give 9; the empty span at 0.5 adds none.
    ASSERT_EQ(9, z.n); // room was kept for 13
    const double adExpected[9] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(adExpected[i], z.pdParam[i]);
        EXPECT_NEAR(0.5, z.pdSample[3 * i + 1], 1e-12);
    }
}

// The missing distance array is caught by the range check itself, hence 1. The other two are
// refused in the shared worker, whose failure comes back as 11, and the sample pointer must still
// be null.
TEST_F(SamplesOnUvTest, MissingOutputsAreRefused)
{
    m_pzCurve = Segment(0, 0, 1, 1);
    int aiFlag[4];
    Samples z;
    EXPECT_EQ(1, ax_IsOutOfRangeSurfParam(TOL, m_pzCurve, m_pzPlane, aiFlag, nullptr));
    EXPECT_EQ(11, ax_GetSamplesOnUV(TOL, m_pzCurve, m_pzPlane, nullptr, &z.pdSample, nullptr, nullptr));
    EXPECT_EQ(11, ax_GetSamplesOnUV(TOL, nullptr, m_pzPlane, &z.n, &z.pdSample, nullptr, nullptr));
    EXPECT_EQ(nullptr, z.pdSample);
}

// A side is flagged from just inside it: 0.5e-12 from u-min counts as on the side, 2e-12 does not.
// Points far outside are flagged too, and a point at a corner sets one flag in u and one in v.
TEST_F(SamplesOnUvTest, PointsWithinTheParameterToleranceOfASideAreFlagged)
{
    const double adRange[4] = {0, 1, 0, 1};
    const double t = TOL[1];
    struct Case {
        std::array<double, 2> p;
        std::array<int, 4> aiFlag;
    };
    const Case aCase[] = {{{0.5, 0.5}, {0, 0, 0, 0}},       {{0.5 * t, 0.5}, {1, 0, 0, 0}},
                          {{2 * t, 0.5}, {0, 0, 0, 0}},     {{1 - 0.5 * t, 1 + t}, {0, 1, 0, 1}},
                          {{0.5, -1.0}, {0, 0, 1, 0}},      {{-1.0, 1.0}, {1, 0, 0, 1}}};
    for (const Case& c : aCase) {
        int aiFlag[4];
        ASSERT_EQ(0, ax_CheckUvPointOutOfRange(TOL, c.p.data(), adRange, aiFlag));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(c.aiFlag[s], aiFlag[s]) << c.p[0] << " " << c.p[1] << " side " << s + 1;
    }
    int aiFlag[4];
    EXPECT_EQ(1, ax_CheckUvPointOutOfRange(TOL, nullptr, adRange, aiFlag));
}

// The expected index is one past the sample where the walk starts. From (-0.5, -0.5) to (1.5, 1.5)
// the clamped samples are (0, 0), (0, 0), (0.5, 0.5), (1, 1), (1, 1); sample 2 is the first off
// the corners, so the answer is 3.
TEST_F(SamplesOnUvTest, TheWalkStartsAtTheFirstSampleOffTheCorners)
{
    struct Case {
        const char* acName;
        std::array<double, 4> adEnds;
        int iRc, nNext;
    };
    const Case aCase[] = {
        {"starts inside", {0.2, 0.5, 0.8, 0.5}, 0, 1},
        {"first sample on a side is passed over", {-0.5, 0.5, 1.5, 0.5}, 0, 2},
        {"from a corner", {-0.5, -0.5, 1.5, 1.5}, 0, 3},
        {"along a corner throughout", {-0.1, -0.1, -0.2, -0.3}, 21, -7},
        {"only the last but one qualifies", {-1.2, -1.2, 0.8, 0.8}, 21, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Cleared for each case so that a message left by an earlier one cannot satisfy the log
        // check below.
        m_zLog.Clear();
        NW_CURVE* pz = Segment(c.adEnds[0], c.adEnds[1], c.adEnds[2], c.adEnds[3]);
        Samples z;
        ASSERT_EQ(0, ax_GetSamplesOnUV(TOL, pz, m_pzPlane, &z.n, &z.pdSample, &z.pdParam, nullptr));
        // The odd start value shows whether the index was written: it stays -7 when all samples
        // fall on one corner, but becomes 4 when sample 3 is the first to qualify, although both
        // cases return 21.
        int nNext = -7, aiFlag[4] = {9, 9, 9, 9};
        EXPECT_EQ(c.iRc, ax_GetStartPntToCheckUvcCrossBoundary(TOL, z.n, z.pdSample, m_pzPlane, &nNext, aiFlag));
        EXPECT_EQ(c.nNext, nNext);
        if (c.iRc == 21) {
            EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetStartPntToCheckUvcCrossBoundary", "degenerated at the corner?"));
        }
        nwFreNbs(&pz);
    }
}

// u(t) = -0.3 + 1.6 t on v = 0.5: it enters through u-min at t = 3/16 and
// leaves through u-max at t = 13/16; a line from u = -0.5 reaches u = 0 at
// the sample t = 1/4 exactly.
TEST_F(SamplesOnUvTest, CrossingsAreFoundAtSamplesOrByBisection)
{
    struct Case {
        const char* acName;
        std::array<double, 4> adEnds;
        int iIndex;
        double dTol;
        int iStatus, iSide;
        double dParam, dAccuracy;
    };
    // On the first line the samples have u = -0.3, 0.1, 0.5, 0.9 and 1.3 before clamping, so index
    // 1 looks at the step off u-min and index 4 at the step onto u-max. Status 2 marks leaving a
    // side, 1 reaching one and 0 no change. The case with tolerance -1.0 is held to 1e-6 only.
    const Case aCase[] = {
        {"leaving u-min by bisection", {-0.3, 0.5, 1.3, 0.5}, 1, 1e-12, 2, 1, 3.0 / 16, 1e-12},
        {"reaching u-max at the last sample", {-0.3, 0.5, 1.3, 0.5}, 4, 1e-12, 1, 2, 13.0 / 16, 1e-12},
        {"leaving u-min at a sample", {-0.5, 0.5, 1.5, 0.5}, 2, 1e-12, 2, 1, 0.25, 0},
        {"surface tolerance", {-0.3, 0.5, 1.3, 0.5}, 4, -1.0, 1, 2, 13.0 / 16, 1e-6},
        {"no change", {0.2, 0.5, 0.8, 0.5}, 2, 1e-12, 0, 0, -5.0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = Segment(c.adEnds[0], c.adEnds[1], c.adEnds[2], c.adEnds[3]);
        Samples z;
        ASSERT_EQ(0, ax_GetSamplesOnUV(TOL, pz, m_pzPlane, &z.n, &z.pdSample, &z.pdParam, nullptr));
        const double adRange[4] = {0, 1, 0, 1};
        int aiPrev[4], aiCur[4];
        // The flags passed in must belong to the sample just before iIndex, since the check
        // compares the two ends of that step.
        ASSERT_EQ(0, ax_CheckUvPointOutOfRange(TOL, z.pdSample + 3 * (c.iIndex - 1), adRange, aiPrev));
        int iStatus = -1, iSide = -1;
        // With no crossing the parameter must keep this value, as the last case expects.
        double dParam = -5.0;
        ASSERT_EQ(0, ax_CheckUvcSamplesCrossBoundary(TOL, c.dTol, m_pzPlane, pz, z.n, c.iIndex, z.pdSample,
                                                     z.pdParam, aiPrev, aiCur, &iStatus, &iSide, &dParam));
        EXPECT_EQ(c.iStatus, iStatus);
        EXPECT_EQ(c.iSide, iSide);
        EXPECT_NEAR(c.dParam, dParam, c.dAccuracy);
        nwFreNbs(&pz);
    }
}

} // namespace
