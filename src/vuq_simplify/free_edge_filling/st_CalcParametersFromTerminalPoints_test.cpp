// The facing sections of two opposite curves against hand-worked overlaps
// (lines over [0, 1], so that a parameter is the share of the length).
#include "vuq_simplify/free_edge_filling/st_CalcParametersFromTerminalPoints.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class CalcParametersFromTerminalPointsTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        ax_GetTol(m_adTol);
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

struct LineCase {
    const char* acName;
    geotest::Point3 a0, b0, a1, b1;
    int iResult;
    std::array<double, 4> adExpect;
};

TEST_F(CalcParametersFromTerminalPointsTest, StraightPairs)
{
    const LineCase aCase[] = {
        // The shorter keeps its whole range, the longer the images of its ends.
        {"shorter inside", {0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {3, 1, 0}, 0, {0.25, 0.75, 0.0, 1.0}},
        // Each from the image of the other's inner end to its own end.
        {"offset equal", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 0, {0.5, 1.0, 0.0, 0.5}},
        // Both ends of the second curve have one image on the first.
        {"perpendicular", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, -1, {0, 0, 0, 0}},
        // Terminals facing each other squarely: both whole.
        {"rectangle", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, 0, {0.0, 1.0, 0.0, 1.0}},
        // The same with the second curve running back: the shorter (the
        // second, of equal length) keeps its descending direction.
        {"rectangle reversed", {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, 0, {1.0, 0.0, 1.0, 0.0}},
        // One terminal moved along its edge: no square connection, the
        // overlap closes at the inner terminals.
        {"one end moved", {0, 0, 0}, {2, 0, 0}, {0.5, 1, 0}, {2, 1, 0}, 0, {0.25, 1.0, 0.0, 1.0}},
    };
    for (const LineCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr p0 = geotest::Line(c.a0, c.b0);
        geotest::CurvePtr p1 = geotest::Line(c.a1, c.b1);
        double ad[4] = {0, 0, 0, 0};
        ASSERT_EQ(c.iResult, st_CalcParametersFromTerminalPoints(m_adTol, p0.get(), p1.get(), ad));
        if (c.iResult != 0)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.adExpect[i], ad[i], 1e-6) << i;
    }
}

// A line from an arc's centre: the arc's interval is its whole range,
// oriented by the nearest pair of terminals (the arc's start and the
// line's end: descending); the line gets the images of the arc's ends.
TEST_F(CalcParametersFromTerminalPointsTest, LineFromArcCentre)
{
    geotest::CurvePtr pLine = geotest::Line({0, 0, 0}, {3, 0, 0});
    geotest::CurvePtr pArc = geotest::Arc({0, 0, 0}, 2.0, 0.0, M_PI / 2, 1);
    double a = 0, b = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pArc.get(), &a, &b));
    double ad[4] = {0, 0, 0, 0};
    ASSERT_EQ(0, st_CalcParametersFromTerminalPoints(m_adTol, pLine.get(), pArc.get(), ad));
    EXPECT_NEAR(2.0 / 3.0, ad[0], 1e-6);
    EXPECT_NEAR(0.0, ad[1], 1e-6);
    EXPECT_DOUBLE_EQ(b, ad[2]);
    EXPECT_DOUBLE_EQ(a, ad[3]);
}

} // namespace
