// Extensions checked by where the new ends land and by the old part staying
// in place; the caller's curve is the same afterwards.
#include "vuq_geometry/interface/continuity/gm_ExtendCurve.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The same three tolerances in two forms: the array the extension functions take and the struct
// the evaluator takes.
const double s_adTol[3] = {1e-7, 1e-14, 1e-6};
const ZB_TOL s_zTol = {1e-7, 1e-14, 1e-6};

// A line on the x axis with knots 0 0 1 1, so x is the parameter times dLength; growing the
// parameter range by 0.5 moves an end by 0.5 * dLength. The caller frees the curve.
NW_CURVE* Line(double dLength)
{
    const double cpt[8] = {0, 0, 0, 1, dLength, 0, 0, 1}, knots[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, cpt, knots, &pz));
    return pz;
}

// A quadratic arc from (1, 0) to (0, 1). Control points are stored multiplied by their weight, so
// the corner (1, 1) of weight w appears as w, w, 0, w.
NW_CURVE* QuarterCircle()
{
    const double w = std::sqrt(0.5);
    const double cpt[12] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1}, knots[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, cpt, knots, &pz));
    return pz;
}

std::vector<double> At(const NW_CURVE* pz, double t)
{
    std::vector<double> p(3);
    EXPECT_EQ(0, nwGtPtVc(&s_zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

// Reads the sizes first, then puts all numbers in one array: 4 per control point, then the knots.
// Comparing two such arrays exactly shows whether a call touched the curve.
std::vector<double> Numbers(const NW_CURVE* pz)
{
    int32_t iOrd = 0, n = 0, nKnot = 0;
    nwGetInt(pz, &iOrd, &n, &nKnot);
    std::vector<double> a(4 * n + nKnot);
    nwGetDbl(pz, a.data(), a.data() + 4 * n);
    return a;
}

class GmExtendCurveTest : public axtest::KernelModelFixture {};

TEST_F(GmExtendCurveTest, LinesGrowByTheParameterOrTheLength)
{
    // Lengths are turned into parameter lengths: on the line of length 2, a length of 0.5 is a
    // parameter length of 0.25, and the ends land at -0.5 and 2.5. The copy row carries an amount
    // that must have no effect.
    struct Row {
        const char* name;
        double dLineLength;
        int iEnd;
        bool bByLength;
        double dAmount, dStartX, dEndX;
    } rows[] = {
        {"end by 0.5", 1.0, 2, false, 0.5, 0.0, 1.5},
        {"start by 0.5", 1.0, 1, false, 0.5, -0.5, 1.0},
        {"both by 0.25", 1.0, 3, false, 0.25, -0.25, 1.25},
        {"copy", 1.0, 0, false, 0.5, 0.0, 1.0},
        {"end by length 1", 2.0, 2, true, 1.0, 0.0, 3.0},
        {"both by length 0.5", 2.0, 3, true, 0.5, -0.5, 2.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NW_CURVE* pzLine = Line(row.dLineLength);
        const std::vector<double> before = Numbers(pzLine);
        NW_CURVE* pzExt = nullptr;
        ASSERT_EQ(0, row.bByLength ? gm_ExtendCurveByLength(s_adTol, pzLine, row.iEnd, row.dAmount, &pzExt, nullptr)
                                   : gm_ExtendCurve(s_adTol, pzLine, row.iEnd, row.dAmount, &pzExt));
        ASSERT_NE(nullptr, pzExt);
        // The knots of the result run from 0 to 1 however much was added, so its ends are found at
        // 0 and 1.
        EXPECT_NEAR(row.dStartX, At(pzExt, 0.0)[0], 1e-9);
        EXPECT_NEAR(row.dEndX, At(pzExt, 1.0)[0], 1e-9);
        EXPECT_NEAR(0.0, At(pzExt, 0.5)[1], 1e-12);
        EXPECT_EQ(before, Numbers(pzLine));
        nwFreNbs(&pzExt);
        nwFreNbs(&pzLine);
    }
}

TEST_F(GmExtendCurveTest, ARationalArcIsApproximatedThenExtended)
{
    NW_CURVE* pzArc = QuarterCircle();
    const std::vector<double> before = Numbers(pzArc);
    NW_CURVE* pzExt = nullptr;
    ASSERT_EQ(0, gm_ExtendCurve(s_adTol, pzArc, 2, 0.2, &pzExt));
    EXPECT_EQ(before, Numbers(pzArc));
    const std::vector<double> a = Numbers(pzExt);
    int32_t iOrd = 0, n = 0, nKnot = 0;
    nwGetInt(pzExt, &iOrd, &n, &nKnot);
    for (int i = 0; i < n; ++i)
        EXPECT_DOUBLE_EQ(1.0, a[4 * i + 3]) << "weight " << i;
    // The start stays; the end has gone past (0, 1) on the far side.
    const std::vector<double> p0 = At(pzExt, 0.0), p1 = At(pzExt, 1.0);
    // The start belongs to an approximation of the arc, so it is held to the fitting tolerance and
    // not to rounding error.
    EXPECT_NEAR(1.0, p0[0], 1e-6);
    EXPECT_NEAR(0.0, p0[1], 1e-6);
    EXPECT_LT(p1[0], -1e-3);
    nwFreNbs(&pzExt);
    nwFreNbs(&pzArc);
}

TEST_F(GmExtendCurveTest, RefusedExtensionsHandOutNothing)
{
    NW_CURVE* pzLine = Line(1.0);
    struct Row {
        const char* name;
        int iEnd;
        double dParam;
    } rows[] = {{"zero length", 2, 0.0}, {"negative length", 1, -0.5}, {"end flag 4", 4, 0.5}, {"end flag -1", -1, 0.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A non-null start value, so that finding null afterwards proves the callee cleared it.
        NW_CURVE* pzExt = reinterpret_cast<NW_CURVE*>(&pzExt);
        EXPECT_EQ(31, gm_ExtendCurve(s_adTol, pzLine, row.iEnd, row.dParam, &pzExt));
        EXPECT_EQ(nullptr, pzExt);
    }
    EXPECT_EQ(1, gm_ExtendCurve(s_adTol, pzLine, 2, 0.5, nullptr));
    NW_CURVE* pzExt = nullptr;
    double dValue = 7.0;
    // A zero length converts without error and is then refused by the extension, hence 2 and not
    // 1.
    EXPECT_EQ(2, gm_ExtendCurveByLength(s_adTol, pzLine, 2, 0.0, &pzExt, &dValue));
    EXPECT_EQ(nullptr, pzExt);
    EXPECT_EQ(0.0, dValue);
    nwFreNbs(&pzLine);
}

} // namespace
