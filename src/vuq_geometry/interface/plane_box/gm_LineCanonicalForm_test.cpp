// Straight curves become canonical lines; curved ones stay.
#include "vuq_geometry/interface/plane_box/gm_LineCanonicalForm.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

using fittest::CurveFitFixture;

// A single cubic span with poles at y = 0, dBulge, 2 dBulge and 0. Its height is 3 dBulge (t -
// t^3), which peaks at about 1.15 dBulge near t = 0.58. The caller frees the curve with nwFreNbs.
NW_CURVE* Cubic(double dBulge)
{
    // Uneven spacing: a straight cubic that is not a degree-1 curve.
    const double ad[16] = {0, 0, 0, 1, 0.5, dBulge, 0, 1, 2.5, 2 * dBulge, 0, 1, 4, 0, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 4, ad, adKnot, 3, 0, &pz));
    return pz;
}

class LineCanonicalForm : public CurveFitFixture {};

TEST_F(LineCanonicalForm, StraightCurvesAreReplacedAndCurvedOnesKept)
{
    const double adTol[3] = {fittest::kCalcTol[0], fittest::kCalcTol[1], fittest::kCalcTol[2]};
    NW_CURVE* pzStraight = Cubic(0.0);
    int iLine = 7;
    ASSERT_EQ(0, gm_LineCanonicalForm(adTol, &pzStraight, &iLine));
    EXPECT_EQ(1, iLine);
    EXPECT_EQ(2, pzStraight->mord);
    EXPECT_EQ(NW_TYPE_LINE, pzStraight->type);
    const auto p0 = fittest::Eval(pzStraight, pzStraight->knot[0]);
    // The parameter range of a NURBS curve ends at knot[ncpnt], whatever its order, so this needs
    // no knowledge of the knots of the new line.
    const auto p1 = fittest::Eval(pzStraight, pzStraight->knot[pzStraight->ncpnt]);
    EXPECT_NEAR(0.0, p0[0], 1e-12);
    EXPECT_NEAR(4.0, p1[0], 1e-12);
    EXPECT_NEAR(0.0, p1[1], 1e-12);
    nwFreNbs(&pzStraight);

    // 0.01 off the chord, ten times the fitting tolerance.
    NW_CURVE* pzCurved = Cubic(0.01);
    // Keeping the pointer lets the test tell an untouched curve from one that was freed and
    // rebuilt with the same shape.
    NW_CURVE* const pzIn = pzCurved;
    iLine = 7;
    ASSERT_EQ(0, gm_LineCanonicalForm(adTol, &pzCurved, &iLine));
    EXPECT_EQ(0, iLine);
    EXPECT_EQ(pzIn, pzCurved);
    EXPECT_EQ(4, pzCurved->mord);
    nwFreNbs(&pzCurved);

    iLine = 7;
    EXPECT_EQ(0, gm_LineCanonicalForm(adTol, nullptr, &iLine));
    EXPECT_EQ(0, iLine);
    // The tolerances are checked before the curve is looked at, so it does not matter that
    // pzCurved has been released by now.
    EXPECT_EQ(15, gm_LineCanonicalForm(nullptr, &pzCurved, &iLine));
}

} // namespace
