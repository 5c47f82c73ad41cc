// Common knot vectors of curve groups, and the binomial coefficient.
#include "vuq_geometry/interface/spline/ax_CalcNumCombinationDb.h"
#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fittest::CurveFitFixture;

// A cubic over [0, 1] with the given interior knots; its control points lie
// on a wavy polyline so that the shape check below is not trivial.
NW_CURVE* Cubic(const std::vector<double>& vdInner, int iOrder = 4)
{
    // The knots are iOrder zeros, the inner values and iOrder ones, which leaves iOrder +
    // vdInner.size() control points. With {0.25, 0.5} and order 4 that is 10 knots and 6 control
    // points. vdInner must be ascending and lie inside (0, 1).
    std::vector<double> vdKnot(static_cast<size_t>(iOrder), 0.0);
    vdKnot.insert(vdKnot.end(), vdInner.begin(), vdInner.end());
    vdKnot.insert(vdKnot.end(), static_cast<size_t>(iOrder), 1.0);
    const int n = static_cast<int>(vdKnot.size()) - iOrder;
    std::vector<double> vdCpt;
    for (int i = 0; i < n; ++i)
        vdCpt.insert(vdCpt.end(), {double(i), (i % 2) ? 1.0 : -0.5, 0.1 * i * i, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, n, vdCpt.data(), vdKnot.data(), 3, 0, &pz));
    return pz;
}

// Strips the end runs, so it is right only for knot vectors that repeat each end mord times. For
// {0,0,0,0,0.5,1,1,1,1} with mord 4 and ncpnt 5 it returns index 4 alone, the 0.5.
std::vector<double> Inner(const NW_CURVE* pz)
{
    return std::vector<double>(pz->knot + pz->mord, pz->knot + pz->ncpnt);
}

class MakeCurvesSameKnot : public CurveFitFixture {};

TEST_F(MakeCurvesSameKnot, KnotsAreMergedAndShapesKept)
{
    struct Case {
        std::vector<double> a, b, want;
    };
    // In turn: only the first curve gains a knot, only the second gains a repeat of a knot it
    // already has, both gain, and a curve without inner knots takes over a double one.
    const Case aCase[] = {
        {{0.5}, {0.25, 0.5}, {0.25, 0.5}},
        {{0.5, 0.5}, {0.5}, {0.5, 0.5}},
        {{0.2}, {0.7}, {0.2, 0.7}},
        {{}, {0.3, 0.6, 0.6}, {0.3, 0.6, 0.6}},
    };
    for (const Case& c : aCase) {
        NW_CURVE* apz[2] = {Cubic(c.a), Cubic(c.b)};
        NW_CURVE* apzOrig[2] = {nullptr, nullptr};
        // Deep copies are needed as the reference shape, because the call frees the record of a
        // curve that gains knots.
        ASSERT_EQ(0, nwCpyNbs(apz[0], &apzOrig[0]));
        ASSERT_EQ(0, nwCpyNbs(apz[1], &apzOrig[1]));
        ASSERT_EQ(0, gm_MakeCurvesSameKnot(2, apz));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.want, Inner(apz[i])) << "curve " << i;
            for (double t : {0.0, 0.13, 0.3, 0.5, 0.77, 1.0}) {
                const auto p = fittest::Eval(apz[i], t), q = fittest::Eval(apzOrig[i], t);
                EXPECT_LT(fittest::Dist(p.data(), q.data()), 1e-12) << "shape changed at " << t;
            }
            nwFreNbs(&apz[i]);
            nwFreNbs(&apzOrig[i]);
        }
    }
}

TEST_F(MakeCurvesSameKnot, ThreeCurvesGatherEveryKnotAndUnchangedRecordsStay)
{
    NW_CURVE* apz[3] = {Cubic({0.5}), Cubic({0.25, 0.5}), Cubic({0.5, 0.75})};
    NW_CURVE* pzAlready = Cubic({0.25, 0.5, 0.75});
    // The call replaces pointers in apz4 only. The first three curves all gain knots, so their
    // pointers in apz dangle afterwards and the clean-up must go through apz4.
    NW_CURVE* apz4[4] = {apz[0], apz[1], apz[2], pzAlready};
    ASSERT_EQ(0, gm_MakeCurvesSameKnot(4, apz4));
    for (NW_CURVE*& pz : apz4) {
        EXPECT_EQ((std::vector<double>{0.25, 0.5, 0.75}), Inner(pz));
        // Order 4 plus three inner knots gives seven control points.
        EXPECT_EQ(7, pz->ncpnt);
    }
    EXPECT_EQ(pzAlready, apz4[3]) << "a curve that gains nothing keeps its record";
    for (NW_CURVE*& pz : apz4)
        nwFreNbs(&pz);
}

TEST_F(MakeCurvesSameKnot, AFailureLeavesEveryCurveAsItWas)
{
    // The quadratic is refused while its knots are gathered, after the first
    // curve's work record has already taken the knots of the second.
    NW_CURVE* apz[3] = {Cubic({0.5}), Cubic({0.25}), Cubic({0.75}, 3)};
    NW_CURVE* apzIn[3] = {apz[0], apz[1], apz[2]};
    EXPECT_EQ(11, gm_MakeCurvesSameKnot(3, apz));
    EXPECT_EQ(13, fittest::PushedCode("st_AssignSameKnot"));
    // Same addresses show that no slot was replaced; the knots and the count 4 + 1 = 5 then show
    // that the first record was not altered in place.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(apzIn[i], apz[i]);
    EXPECT_EQ((std::vector<double>{0.5}), Inner(apz[0]));
    EXPECT_EQ(5, apz[0]->ncpnt);
    EXPECT_EQ(1, gm_MakeCurvesSameKnot(3, nullptr));
    for (NW_CURVE*& pz : apz)
        nwFreNbs(&pz);
}

TEST(CalcNumCombinationDb, PascalValuesAndLimits)
{
    struct Case {
        int n, k;
        double want;
    };
    // A k below 0 or above n is no error: the result is 0 and the call succeeds.
    const Case aCase[] = {{5, 2, 10},  {6, 3, 20},   {4, 3, 4},          {3, 5, 0},     {7, 0, 1},
                          {7, 7, 1},   {1, 1, 1},    {10, 1, 10},        {3, -1, 0},    {10, 4, 210},
                          {20, 10, 184756}, {52, 5, 2598960}};
    for (const Case& c : aCase) {
        // The odd start value exposes a call that returns 0 without writing its result.
        double d = -7.0;
        ASSERT_EQ(0, ax_CalcNumCombinationDb(c.n, c.k, &d)) << c.n << " " << c.k;
        // Exact comparison is meant: all these integers are represented exactly in a double.
        EXPECT_EQ(c.want, d) << c.n << " over " << c.k;
    }
    EXPECT_EQ(1, ax_CalcNumCombinationDb(5, 2, nullptr));
}

} // namespace
