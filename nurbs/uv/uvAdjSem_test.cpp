/*
 * Exercises the seam adjustment on small tables over a cylinder, and the line routine on segments
 * with known answers. A table test lists points by u, v, seam side and pole side, runs the
 * adjustment in place, and compares the return code, summary, coordinates or sides afterwards.
 * Tests of failures also read the top error record.
 */
#include "nurbs/uv/uvAdjSem.h"

#include "nurbs/uv/UvPassTableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvtest;

class AdjSemTest : public UvTest {
protected:
    SurfacePtr m_cyl = Cylinder(2.0, 1.0);
    Head USeam() const
    {
        Head h;
        h.useam = 1;
        // The adjustment uses this band only for snapping end points; the seam sides come from the
        // point lists of the tests.
        h.useamrange[0] = 0.005, h.useamrange[1] = 0.995;
        return h;
    }
};

struct Result {
    // The adjustment returns or writes no -9, so an output that was never set shows up in a
    // comparison.
    int iRc = -9;
    int32_t iSummary = -9;
    int32_t iChanged = -9;
};

Result Adjust(UV_PASS_TABLE* pz)
{
    Result r;
    r.iRc = uvAdjSem(pz, &r.iSummary, &r.iChanged);
    return r;
}

TEST_F(AdjSemTest, SeamPointJoinsItsNeighboursAtTheLowEnd)
{
    // Both neighbours decide for the low end: 0.02 lies 0.02 from 0 but 0.979 from the seam point.
    // The point goes from side 2 to side 1 and takes the first knot as its u, so an exact
    // comparison holds. Four points are too few for snapping.
    TablePtr t = MakeTable(m_cyl.get(), USeam(), {{0.01, 0.5}, {0.02, 0.5}, {0.999, 0.5, 2}, {0.03, 0.5}});
    const Result r = Adjust(t.get());
    ASSERT_EQ(0, r.iRc);
    EXPECT_EQ(11, r.iSummary);
    EXPECT_EQ(0, r.iChanged);
    EXPECT_EQ((std::vector<double>{0.01, 0.02, 0.0, 0.03}), Us(t.get()));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 0}), SeamSides(t.get()));

    // The same with a pole in u: a moved point may change pole sides.
    Head h = USeam();
    h.upole = 2;
    t = MakeTable(m_cyl.get(), h, {{0.01, 0.5}, {0.02, 0.5}, {0.999, 0.5, 2}, {0.03, 0.5}});
    EXPECT_EQ(1, Adjust(t.get()).iChanged);
}

TEST_F(AdjSemTest, VSeamPointJoinsItsNeighboursAtTheHighEnd)
{
    Head h;
    h.vseam = 1;
    h.vseamrange[0] = 0.005, h.vseamrange[1] = 0.995;
    // The neighbour 0.98 is 0.979 away from the seam point but only 0.02 from 1, so the decision
    // is high and the summary 21 + 2 - 1 = 22.
    TablePtr t = MakeTable(m_cyl.get(), h, {{0.5, 0.97}, {0.5, 0.98}, {0.5, 0.001, 3}, {0.5, 0.99}});
    const Result r = Adjust(t.get());
    ASSERT_EQ(0, r.iRc);
    EXPECT_EQ(22, r.iSummary);
    EXPECT_EQ((std::vector<double>{0.97, 0.98, 1.0, 0.99}), Vs(t.get()));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 4, 0}), SeamSides(t.get()));
}

TEST_F(AdjSemTest, SummariesOfUndecidedTables)
{
    struct Case {
        const char* acName;
        std::vector<Pt> vPt;
        int32_t iSummary;
        std::vector<double> vdU;  // after the call
    };
    // With both neighbours in a pole area the movable count is 1 - 2 = -1, so the pass returns
    // before its default low end moves anything. In the last case the decisions are low, low,
    // high, high: a single contradiction, which gives 11 + 3 = 14 and leaves each u as it was.
    const Case aCase[] = {
        {"along the seam", {{0.999, 0.1, 2}, {0.998, 0.5, 2}, {0.9991, 0.9, 2}}, 13, {0.999, 0.998, 0.9991}},
        {"neighbours in a pole area", {{0.3, 0.5, 0, 1}, {0.999, 0.5, 2}, {0.4, 0.5, 0, 1}}, 13, {0.3, 0.999, 0.4}},
        {"no seam point", {{0.3, 0.5}, {0.4, 0.5}}, 0, {0.3, 0.4}},
        {"decided both ways",
         {{0.02, 0.5}, {0.999, 0.5, 2}, {0.03, 0.5}, {0.97, 0.5}, {0.001, 0.5, 1}, {0.98, 0.5}},
         14,
         {0.02, 0.999, 0.03, 0.97, 0.001, 0.98}},
    };
    for (const Case& c : aCase) {
        TablePtr t = MakeTable(m_cyl.get(), USeam(), c.vPt);
        const Result r = Adjust(t.get());
        ASSERT_EQ(0, r.iRc) << c.acName;
        EXPECT_EQ(c.iSummary, r.iSummary) << c.acName;
        EXPECT_EQ(c.vdU, Us(t.get())) << c.acName;
    }
}

TEST_F(AdjSemTest, AThirdContraryDecisionFails)
{
    TablePtr t = MakeTable(m_cyl.get(), USeam(),
                           {{0.02, 0.5}, {0.999, 0.5, 2}, {0.03, 0.5}, {0.97, 0.5}, {0.001, 0.5, 1}, {0.98, 0.5},
                            {0.3, 0.5}, {0.999, 0.5, 2}, {0.3, 0.5}});
    // The first six points give low, low, high, high. The neighbour at 0.3 is nearer to 0 than to
    // 0.999 and decides low again, the second contradiction, which ends the u pass with code 7.
    EXPECT_EQ(7, Adjust(t.get()).iRc);
    EXPECT_EQ("uvAdjSem", TopError().name);
    EXPECT_EQ("unknown side of u-seam.", TopError().comment);
}

TEST_F(AdjSemTest, LooserSeamToleranceIsCheckedAgainstTheFittingOne)
{
    // Every point on the high seam side of a band far wider than the
    // fitting tolerance's: with a seam tolerance above it they are looked at
    // again and are ordinary points.
    ASSERT_EQ(0, nfSetSeamTol(0.5));
    Head h = USeam();
    h.useamrange[0] = 0.1, h.useamrange[1] = 0.9;
    TablePtr t = MakeTable(m_cyl.get(), h, {{0.95, 0.1, 2}, {0.96, 0.5, 2}, {0.97, 0.9, 2}});
    const Result r = Adjust(t.get());
    ASSERT_EQ(0, r.iRc);
    // The second look sets each side to 0, so only ordinary pairs remain and nothing is decided.
    // Without it the table would count as a curve along the seam, with summary 13.
    EXPECT_EQ(0, r.iSummary);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), SeamSides(t.get()));
}

TEST_F(AdjSemTest, EndsSnapOnlyInTablesOfMoreThanFourPoints)
{
    // The seam point's neighbour lies in a pole area, so nothing is decided;
    // the first point still takes the end its neighbour is near.
    std::vector<Pt> v = {{0.999, 0.5, 2}, {0.02, 0.5, 0, 1}, {0.03, 0.5}, {0.04, 0.5}, {0.05, 0.5}};
    // The one seam point has a pole-area neighbour, so the movable count is 1 - 1 = 0, and the
    // later points form ordinary pairs, hence summary 0. Snapping then sees 0.999 above 0.995 and
    // the neighbour 0.02 nearer to 0.
    TablePtr t = MakeTable(m_cyl.get(), USeam(), v);
    Result r = Adjust(t.get());
    ASSERT_EQ(0, r.iRc);
    EXPECT_EQ(0, r.iSummary);
    EXPECT_EQ(0.0, uvPassPoint(t.get(), 0)->u);
    // Snapping writes the coordinate alone, so the side still names the high end.
    EXPECT_EQ(2, uvPassPoint(t.get(), 0)->seamside);
    // Four points is the largest table whose ends are not snapped.
    v.pop_back();
    t = MakeTable(m_cyl.get(), USeam(), v);
    ASSERT_EQ(0, Adjust(t.get()).iRc);
    EXPECT_EQ(0.999, uvPassPoint(t.get(), 0)->u);
}

TEST_F(AdjSemTest, SeamPointsInBothDirections)
{
    Head h = USeam();
    h.vseam = 1;
    h.vseamrange[0] = 0.005, h.vseamrange[1] = 0.995;
    // A corner run: one side each way, seam points at both ends: left alone.
    TablePtr t = MakeTable(m_cyl.get(), h, {{0.001, 0.3, 1}, {0.5, 0.5}, {0.5, 0.999, 4}});
    Result r = Adjust(t.get());
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(0, r.iSummary);
    // The table now starts with an ordinary point, so it no longer has a seam point at each end.
    t = MakeTable(m_cyl.get(), h, {{0.3, 0.5}, {0.001, 0.3, 1}, {0.5, 0.999, 4}});
    EXPECT_EQ(3, Adjust(t.get()).iRc);
    EXPECT_EQ("seam in both direction.", TopError().comment);
    t = MakeTable(m_cyl.get(), h, {{0.3, 0.5, 5}});
    EXPECT_EQ(2, Adjust(t.get()).iRc);
    EXPECT_EQ("seam posiiton not 0,1,2,3,4.", TopError().comment);
    EXPECT_EQ(1, Adjust(nullptr).iRc);
}

// The direction is stored as given, not scaled to unit length, so the parameters t0 and t1 count
// in multiples of it.
NW_LINE Line(const V3& o, const V3& d, double t0, double t1)
{
    NW_LINE z{};
    z.type = 1;
    for (int k = 0; k < 3; ++k)
        z.origin[k] = o[k], z.dirvec[k] = d[k];
    z.tbgn = t0, z.tend = t1;
    return z;
}

TEST_F(AdjSemTest, ClosestPointsOfTwoLines)
{
    const NW_LINE a = Line({0, 0, 0}, {1, 0, 0}, -1, 1);      // (-1, 0, 0) to (1, 0, 0)
    const NW_LINE b = Line({0.5, -1, 1}, {0, 1, 0}, 0, 2);    // (0.5, -1, 1) to (0.5, 1, 1)
    double X1[3], X2[3], s1 = 0, s2 = 0, d = 0;
    // The foot on the first segment lies 1.5 from its start, and 1.5 / 2 = 0.75; on the second it
    // lies 1 from the start, and 1 / 2 = 0.5. The distance is the height difference of 1.
    ASSERT_EQ(0, uvLLCros(&a, &b, X1, X2, &s1, &s2, &d));
    ExpectNear3({0.5, 0, 0}, X1, 1e-14);
    ExpectNear3({0.5, 0, 1}, X2, 1e-14);
    EXPECT_NEAR(0.75, s1, 1e-14);
    EXPECT_NEAR(0.5, s2, 1e-14);
    EXPECT_NEAR(1.0, d, 1e-14);

    // Crossing in the plane beyond the first segment's end.
    const NW_LINE c = Line({0, 0, 0}, {0.6, 0.8, 0}, 0, 1);
    const NW_LINE e = Line({0, 2, 0}, {1, 0, 0}, 0, 4);
    ASSERT_EQ(0, uvLLCros(&c, &e, X1, X2, &s1, &s2, &d));
    // The first line reaches y = 2 at 2 / 0.8 = 2.5 times its length, where x is 0.6 * 2.5 = 1.5.
    // The fraction above 1 is returned as it is.
    EXPECT_NEAR(2.5, s1, 1e-14);
    EXPECT_NEAR(1.5 / 4, s2, 1e-14);
    EXPECT_NEAR(0.0, d, 1e-14);

    const NW_LINE f = Line({0, 1, 0}, {2, 0, 0}, 0, 1);
    EXPECT_EQ(-1, uvLLCros(&a, &f, X1, X2, &s1, &s2, &d));
    // Has to stand before the calls below, which do push errors.
    EXPECT_EQ(0, ErrorCount());
    // Equal start and end parameters give a segment of zero length despite the nonzero direction.
    // The code tells which argument it was: 2 as the second, 1 as the first.
    const NW_LINE g = Line({0, 1, 0}, {2, 0, 0}, 1, 1);
    EXPECT_EQ(2, uvLLCros(&a, &g, X1, X2, &s1, &s2, &d));
    EXPECT_EQ("line2 degenerated.", TopError().comment);
    EXPECT_EQ(1, uvLLCros(&g, &a, X1, X2, &s1, &s2, &d));
    EXPECT_EQ(4, uvLLCros(nullptr, &a, X1, X2, &s1, &s2, &d));
}

} // namespace
