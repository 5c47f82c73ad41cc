/*
 * Tests the steps of moving a curve end, mostly on a straight cubic whose tangent is the x axis,
 * so that expected displacements and cut knots can be read off directly. Tables of cases cover
 * both sides, and the error codes are checked after them. The last test cuts the curve at the knot
 * indices the search test expects and then moves the ends of rational arcs.
 */
#include "nurbs/ft/ftClDisp.h"

#include "nurbs/ft/FitTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace fittest;

// Straight cubic along x from 0 to 6 with knots at 1/3 and 2/3 and evenly
// spread control points: each segment is 2 long.
CurvePtr StraightCubic()
{
    std::vector<V4> vP;
    // The spacing is even in the control points, not in the parameter: consecutive points are 1.2
    // apart, while the curve itself passes x = 2.3 at knot 1/3 and x = 3.7 at knot 2/3.
    for (int i = 0; i < 6; ++i)
        vP.push_back({6.0 * i / 5, 0, 0, 1});
    return MakeCurve(4, vP, Clamped(4, {1.0 / 3, 2.0 / 3}));
}

TEST_F(FitTest, DisplacementSplitsAlongAndAcrossTheTangent)
{
    CurvePtr c = StraightCubic();
    struct Case {
        const char* name;
        int side;
        V3 target, dt, dn;
        int inward;
    };
    const Case aCase[] = {
        {"start_inward", 1, {1, 2, 0}, {1, 0, 0}, {0, 2, 0}, 1},
        {"start_outward", 1, {-1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, 0},
        {"end_inward", 2, {5, 0, -1}, {-1, 0, 0}, {0, 0, -1}, 1},
        {"end_outward", 2, {7, 1, 0}, {1, 0, 0}, {0, 1, 0}, 0},
        {"at_the_end", 2, {6, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& k : aCase) {
        double dt[3], dn[3];
        int iIn = -1;
        ASSERT_EQ(0, ftClDisp(c.get(), k.target.data(), k.side, dt, dn, &iIn)) << k.name;
        ExpectNear3(k.dt, dt, 1e-14, k.name);
        ExpectNear3(k.dn, dn, 1e-14, k.name);
        EXPECT_EQ(k.inward, iIn) << k.name;
    }
    double dt[3], dn[3];
    int iIn = 0;
    // dt is still unset here, which does no harm: the side flag is refused before the target is
    // read.
    EXPECT_EQ(2, ftClDisp(c.get(), dt, 3, dt, dn, &iIn));
    EXPECT_EQ(1, ftClDisp(nullptr, dt, 1, dt, dn, &iIn));
}

TEST_F(FitTest, SegmentSearchPicksTheCutKnot)
{
    CurvePtr c = StraightCubic();  // segments of length 2; first control leg 1.2
    struct Case {
        const char* name;
        int side;
        double x;
        int shorten;
        int whole;
        int32_t knot;
    };
    // The indices 4 and 5 are the interior knots, 0 and 6 the first occurrences of the range ends.
    // A length of 1.0 stays within the control leg of 1.2 and keeps the curve; 1.5 exceeds the
    // leg, so the cut moves to the nearest interior knot although the first segment is not used
    // up.
    const Case aCase[] = {
        {"extend_keeps_all_start", 1, 5.0, 0, 1, 0},
        {"extend_keeps_all_end", 2, 5.0, 0, 1, 6},
        {"short_start_kept", 1, 1.0, 1, 1, 0},
        {"beyond_first_leg_start", 1, 1.5, 1, 0, 4},
        {"into_second_segment", 1, 3.0, 1, 0, 4},
        {"beyond_all_but_last_start", 1, 4.5, 1, 0, 5},
        {"short_end_kept", 2, 1.0, 1, 1, 6},
        {"beyond_last_leg_end", 2, 1.5, 1, 0, 5},
        {"beyond_all_but_first_end", 2, 4.5, 1, 0, 4},
    };
    for (const Case& k : aCase) {
        // Starts from values no successful search returns, so an output left unset would fail the
        // comparison.
        int iWhole = -1;
        int32_t iKnot = -1;
        ASSERT_EQ(0, ftSrchSg(c.get(), k.side, k.x, k.shorten, &iWhole, &iKnot)) << k.name;
        EXPECT_EQ(k.whole, iWhole) << k.name;
        EXPECT_EQ(k.knot, iKnot) << k.name;
    }
    // One segment: never cut.
    CurvePtr one = Line({0, 0, 0}, {1, 0, 0});
    // With a single segment even a length of 100 keeps the curve, and the index returned is that
    // of the range end, 2 for a two-point line.
    int iWhole = 0;
    int32_t iKnot = -1;
    ASSERT_EQ(0, ftSrchSg(one.get(), 2, 100.0, 1, &iWhole, &iKnot));
    EXPECT_EQ(1, iWhole);
    EXPECT_EQ(2, iKnot);
    EXPECT_EQ(3, ftSrchSg(c.get(), 1, -1.0, 1, &iWhole, &iKnot));
    EXPECT_EQ(11, ftSrchSg(c.get(), 1, 1.0, 2, &iWhole, &iKnot));
    EXPECT_EQ(2, ftSrchSg(c.get(), 0, 1.0, 1, &iWhole, &iKnot));
}

TEST_F(FitTest, PartCurveAndEndMoveLandOnTheTarget)
{
    CurvePtr c = StraightCubic();
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ftPartCv(c.get(), 1, 0, 4, &pz));
    CurvePtr rest(pz);
    // The range now starts at the cut, compared with a few units of rounding; the untouched end
    // must be exactly 1.
    EXPECT_DOUBLE_EQ(1.0 / 3, RangeStart(rest.get()));
    EXPECT_EQ(1.0, RangeEnd(rest.get()));
    ASSERT_EQ(0, ftPartCv(c.get(), 2, 0, 5, &pz));
    CurvePtr head(pz);
    EXPECT_EQ(0.0, RangeStart(head.get()));
    EXPECT_DOUBLE_EQ(2.0 / 3, RangeEnd(head.get()));
    ASSERT_EQ(0, ftPartCv(c.get(), 2, 1, c->ncpnt, &pz));
    CurvePtr whole(pz);
    EXPECT_EQ(c->ncpnt, whole->ncpnt);
    // Valid indices run from 0 to ncpnt, so both neighbours of that range are tried. The failed
    // calls also clear pz, which still pointed to the curve owned by whole.
    EXPECT_EQ(4, ftPartCv(c.get(), 1, 0, -1, &pz));
    EXPECT_EQ(4, ftPartCv(c.get(), 1, 0, c->ncpnt + 1, &pz));
    EXPECT_EQ(3, ftPartCv(c.get(), 1, 2, 0, &pz));
    EXPECT_EQ(nullptr, pz);

    // A rational end keeps its weight and lands exactly on the target.
    CurvePtr q = QuarterCircle();
    const double adTarget[3] = {0.1, 1.2, 0.3};
    ASSERT_EQ(0, ftAdjSeg(q.get(), 2, adTarget));
    EXPECT_EQ(1.0, q->cpnt[11]);
    ExpectNear3({0.1, 1.2, 0.3}, Eval(q.get(), 1.0).data(), 1e-15, "moved end");
    ExpectNear3({1, 0, 0}, Eval(q.get(), 0.0).data(), 1e-15, "other end");
    // The end moved above has weight 1, where scaling the target changes nothing. Only a weight
    // like this one shows that the stored coordinates are multiplied by it.
    const double w = 0.5;
    CurvePtr r = MakeCurve(3, {{1, 0, 0, w}, {1, 1, 0, 1}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    ASSERT_EQ(0, ftAdjSeg(r.get(), 1, adTarget));
    EXPECT_EQ(w, r->cpnt[3]);
    ExpectNear3({0.1, 1.2, 0.3}, Eval(r.get(), 0.0).data(), 1e-15, "moved start");
    EXPECT_EQ(2, ftAdjSeg(r.get(), 0, adTarget));
}

} // namespace
