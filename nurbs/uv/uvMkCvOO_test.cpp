// Builders of one part: which points each keeps, the runs cut along a
// boundary, and the middle pole part along its pole boundary.
#include "nurbs/uv/uvMkCvOO.h"

#include "nurbs/uv/UvInterpTestSupport.h"
#include "nurbs/uv/ap_MkNubSE.h"
#include "nurbs/uv/uvMkNubs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace uvinterptest;

class UvMkCvPartTest : public UvTest {
protected:
    // gtest builds a new fixture object for each test. Tables keep a pointer to the surface, and
    // as a member the plane outlives those made inside a test body.
    SurfacePtr m_pzPlane = SquarePlane(1.0);
};

void ExpectSameCurve(const NW_CURVE* a, const NW_CURVE* b, const std::string& acWhat)
{
    // Sizes are asserted first because the loops index both curves by the counts of a. A failed
    // ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(a->ncpnt, b->ncpnt) << acWhat;
    ASSERT_EQ(a->mord, b->mord) << acWhat;
    for (int32_t i = 0; i < a->ncpnt; ++i) {
        EXPECT_DOUBLE_EQ(Cpt(a, i)[0], Cpt(b, i)[0]) << acWhat << " point " << i;
        EXPECT_DOUBLE_EQ(Cpt(a, i)[1], Cpt(b, i)[1]) << acWhat << " point " << i;
    }
    // A curve has ncpnt + mord knots. Comparing them as well as the poles catches a builder that
    // kept the right points but changed their parameters.
    for (int32_t i = 0; i < a->ncpnt + a->mord; ++i)
        EXPECT_DOUBLE_EQ(a->knot[i], b->knot[i]) << acWhat << " knot " << i;
}

// Points at s = index on a wave through the unit square, with kinds.
std::vector<Pt> KindRun(const std::vector<int32_t>& viKind)
{
    std::vector<Pt> v;
    for (size_t i = 0; i < viKind.size(); ++i) {
        const double d = static_cast<double>(i);
        // u stays within 0.05 and 0.95 and v within 0.2 and 0.8, so no point touches a side of the
        // square. With six points u runs 0.05, 0.2, 0.35 and so on.
        v.push_back({d, d, 0.05 + 0.9 * d / static_cast<double>(viKind.size()), 0.5 + 0.3 * std::sin(d), viKind[i]});
    }
    return v;
}

// Only the kept points, interpolated as they are.
CurvePtr Reference(const NF_SURFACE* pzSurface, const std::vector<Pt>& vPt, const std::vector<size_t>& viKeep)
{
    std::vector<Pt> v;
    // Kept points bring their original t and s along, gaps included, as the builders do.
    // Renumbering them here would give other knots.
    for (size_t i : viKeep)
        v.push_back(vPt[i]);
    TablePtr pzTable = MakeTable(pzSurface, v);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, uvMkNubs(pzTable.get(), &pz));
    return CurvePtr(pz);
}

TEST_F(UvMkCvPartTest, PoleBuildersDropTheInsidePoints)
{
    using Builder = int (*)(const UV_PASS_TABLE*, int32_t, int32_t, NW_CURVE**);
    struct Case {
        const char* name;
        Builder f;
        std::vector<int32_t> viKind;
        // Indices of the points expected to survive; the reference curve is interpolated through
        // these alone.
        std::vector<size_t> viKeep;
    };
    const Case aCase[] = {
        {"start", uvMkCvSS, {UV_PART_START, -1, -1, 0, 0, UV_PART_MIDDLE}, {0, 3, 4, 5}},
        {"end after a middle part", uvMkCvEE, {UV_PART_MIDDLE, 0, 0, -3, -3, UV_PART_END}, {0, 1, 2, 5}},
        {"start to end", uvMkCvSE, {UV_PART_START, -1, 0, 0, 0, -3, UV_PART_END}, {0, 2, 3, 4, 6}},
    };
    for (const Case& c : aCase) {
        const std::vector<Pt> vPt = KindRun(c.viKind);
        TablePtr pzTable = MakeTable(m_pzPlane.get(), vPt);
        NW_CURVE* pzOut = nullptr;
        // iend is the last index itself, not one past it, hence the size minus one.
        ASSERT_EQ(0, c.f(pzTable.get(), 0, static_cast<int32_t>(vPt.size()) - 1, &pzOut)) << c.name;
        CurvePtr pz(pzOut);
        CurvePtr pzRef = Reference(m_pzPlane.get(), vPt, c.viKeep);
        ExpectSameCurve(pz.get(), pzRef.get(), c.name);
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvMkCvPartTest, PoleBuildersRefuseOtherKinds)
{
    using Builder = int (*)(const UV_PASS_TABLE*, int32_t, int32_t, NW_CURVE**);
    struct Case {
        const char* name;
        Builder f;
        std::vector<int32_t> viKind;
        int32_t ibgn, iend;
        int code;
        const char* comment;
    };
    // The bare numbers are point kinds: 1 is START, 2 is MIDDLE, and -1 and -3 lie inside a start
    // and an end pole. In {2, -1, -3, 3} uvMkCvEE accepts the 2 as first point and stops at the
    // -1, which belongs to a start pole. The range case asks for index 4 in a table of four
    // points.
    const Case aCase[] = {
        {"uvMkCvSS", uvMkCvSS, {0, 0, 0, UV_PART_MIDDLE}, 0, 3, UV_MKCVPOLE_RC_FIRST, "first point not START."},
        {"uvMkCvSS", uvMkCvSS, {1, -1, 2, 0}, 0, 3, UV_MKCVPOLE_RC_KIND, "pole part not only start."},
        {"uvMkCvSS", uvMkCvSS, {1, -1, 0, 3}, 0, 3, UV_MKCVPOLE_RC_LAST, "last point not ZERO,MIDDLE."},
        {"uvMkCvSS", uvMkCvSS, {1, -1, 0, 0}, 0, 4, UV_MKCVPOLE_RC_RANGE, "ibng,iend out of range."},
        {"uvMkCvEE", uvMkCvEE, {1, 0, -3, 3}, 0, 3, UV_MKCVPOLE_RC_FIRST, "first point not ZERO,MIDDLE."},
        {"uvMkCvEE", uvMkCvEE, {2, -1, -3, 3}, 0, 3, UV_MKCVPOLE_RC_KIND, "pole part not only end."},
        {"uvMkCvEE", uvMkCvEE, {2, 0, -3, 2}, 0, 3, UV_MKCVPOLE_RC_LAST, "last point not END."},
        {"uvMkCvSE", uvMkCvSE, {1, -2, 0, 3}, 0, 3, UV_MKCVPOLE_RC_KIND, "strage part kind found."},
        {"uvMkCvSE", uvMkCvSE, {1, 0, 0, 2}, 0, 3, UV_MKCVPOLE_RC_LAST, "last point not END."},
    };
    for (const Case& c : aCase) {
        // Empties the stack so that the top entry read below comes from this case.
        erClear();
        TablePtr pzTable = MakeTable(m_pzPlane.get(), KindRun(c.viKind));
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.code, c.f(pzTable.get(), c.ibgn, c.iend, &pzOut)) << c.name << " " << c.comment;
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(c.name, TopError().name);
        EXPECT_EQ(c.comment, TopError().comment);
    }
    erClear();
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(UV_MKCVPOLE_RC_INPUT, uvMkCvSS(nullptr, 0, 3, &pzOut));
    EXPECT_EQ("No input passing pints ??", TopError().comment);
}

TEST_F(UvMkCvPartTest, AnOrdinaryRunAlongABoundaryIsCutThere)
{
    // The polyline through eight points, points 3 .. 5 on u = 0.
    const double aad[8][2] = {{0.5, 0.1}, {0.3, 0.2}, {0.1, 0.3}, {0, 0.4}, {0, 0.5}, {0, 0.6}, {0.2, 0.7}, {0.4, 0.8}};
    std::vector<V4> vCpt;
    std::vector<Pt> vPt;
    // An order-2 curve through 8 points needs 10 knots: 0, 0, 1, 2, ... 6, 7, 7. Point i then sits
    // at parameter i, which matches the t and s given to the table.
    std::vector<double> vdKnot = {0};
    for (int i = 0; i < 8; ++i) {
        vCpt.push_back({aad[i][0], aad[i][1], 0, 1});
        vPt.push_back({double(i), double(i), aad[i][0], aad[i][1]});
        vdKnot.push_back(i);
    }
    vdKnot.push_back(7);
    CurvePtr pzCurve = MakeCurve(2, vCpt, vdKnot);
    // The same numbers serve as x, y of the 3D curve and as u, v on the plane, so directions along
    // the curve can be compared with directions in u, v.
    TablePtr pzTable = MakeTable(m_pzPlane.get(), vPt, pzCurve.get());
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvOO(pzTable.get(), 0, 7, 0, &pzOut));
    CurvePtr pz(pzOut);
    EXPECT_EQ(0, ErrorCount());
    // The two ends of the run and the two points where it reaches and leaves the boundary.
    for (int i : {0, 3, 5, 7}) {
        EXPECT_NEAR(aad[i][0], UvOf(pz.get(), i)[0], 1e-12) << i;
        EXPECT_NEAR(aad[i][1], UvOf(pz.get(), i)[1], 1e-12) << i;
    }
    // Samples between the points too: a smooth curve through points 3 to 5 could meet u = 0 at
    // them and still swing off in between.
    for (double s = 3.0; s <= 5.0; s += 0.1)
        EXPECT_NEAR(0.0, UvOf(pz.get(), s)[0], 1e-12) << s;
    // The outer pieces leave along the 3D curve.
    std::array<double, 2> d;
    UvOf(pz.get(), 0.0, &d);
    // A cross product of zero means parallel. The first chord runs from (0.5, 0.1) to (0.3, 0.2),
    // so the direction is (-0.2, 0.1).
    EXPECT_NEAR(0.0, d[0] * 0.1 - d[1] * -0.2, 1e-12);
    // Parallel also holds for the opposite direction, so the sign of u is checked separately.
    EXPECT_LT(d[0], 0.0);
    UvOf(pz.get(), 7.0, &d);
    // The last chord, from (0.2, 0.7) to (0.4, 0.8), has direction (0.2, 0.1).
    EXPECT_NEAR(0.0, d[0] * 0.1 - d[1] * 0.2, 1e-12);

    // An exact run is one straight line.
    pzTable->exact = 1;
    // The exact flag leads to plain interpolation in both branches, so an nbsflg of 1 has no
    // effect here. pzOut can be reused because pz already holds the first curve.
    ASSERT_EQ(0, uvMkCvOO(pzTable.get(), 2, 6, 1, &pzOut));
    CurvePtr pzLine(pzOut);
    // From point 2 (0.1, 0.3) to point 6 (0.2, 0.7) over [2, 6].
    EXPECT_NEAR(0.15, UvOf(pzLine.get(), 4.0)[0], 1e-12);
    // Point 4 of the table lies at (0, 0.5), so a u of 0.15 shows that the points between the ends
    // do not shape an exact run.
    EXPECT_NEAR(0.5, UvOf(pzLine.get(), 4.0)[1], 1e-12);
}

TEST_F(UvMkCvPartTest, OrdinaryRunsRefuseRangesAndKinds)
{
    // A single pole point at index 2 lets the choice of range decide which check fails: between
    // the ends for 0 to 4, as first point for 2 to 4, as last point for 0 to 2. The range 3 to 4
    // passes these checks and gets as far as the end vectors.
    TablePtr pzTable = MakeTable(m_pzPlane.get(), KindRun({2, 0, -1, 0, 2}));
    struct Case {
        int32_t ibgn, iend;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {100, 100, UV_MKCVOO_RC_EMPTY, "zero or distorted range."},  // before the range test
        {3, 1, UV_MKCVOO_RC_EMPTY, "zero or distorted range."},
        {-1, 3, UV_MKCVOO_RC_RANGE, "ibng,iend out of range."},
        {0, 5, UV_MKCVOO_RC_RANGE, "ibng,iend out of range."},
        {0, 4, UV_MKCVOO_RC_KIND, "pole part not only ordinary."},
        {2, 4, UV_MKCVOO_RC_FIRST, "first pnt not ZERO,MIDDLE."},
        {0, 2, UV_MKCVOO_RC_LAST, "last  pnt not ZERO,MIDDLE."},
        {3, 4, UV_MKCVOO_RC_VECTORS, "err in ap_MkNubSE()."},  // no 3D curve
    };
    for (const Case& c : aCase) {
        erClear();
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.code, uvMkCvOO(pzTable.get(), c.ibgn, c.iend, 0, &pzOut)) << c.comment;
        EXPECT_EQ("uvMkCvOO", TopError().name);
        EXPECT_EQ(c.comment, TopError().comment);
        EXPECT_EQ(nullptr, pzOut);
    }
}

TEST_F(UvMkCvPartTest, AMiddlePolePartRunsAlongThePoleBoundary)
{
    // Knots of the full range differ from the parameter range here.
    SurfacePtr pzSurface = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                       {-1, 0, 1, 2}, {-1, 0, 1, 2});
    // Points 1 to 3 form the middle part; 0 and 4 are ordinary neighbours used later for ranges
    // that must fail.
    std::vector<Pt> vPt = {{0, 0, 0.2, 0.1, UV_PART_ZERO},
                           {1, 1, 0.3, 0.05, UV_PART_MIDDLE},
                           {2, 2, 0.5, 0.02, UV_PART_IN_MIDDLE},
                           {3, 3, 0.7, 0.04, UV_PART_MIDDLE},
                           {4, 4, 0.8, 0.1, UV_PART_ZERO}};
    TablePtr pzTable = MakeTable(pzSurface.get(), vPt);
    // A point description carries no entry or exit mark, so both are set in the finished table.
    uvPassPoint(pzTable.get(), 1)->poleentry = UV_ENTRY_ENTER;
    uvPassPoint(pzTable.get(), 3)->poleentry = UV_ENTRY_LEAVE;
    struct Case {
        int32_t side;
        double P1[2], P2[2];
    };
    // With knots -1, 0, 1, 2 the parameter range is [0, 1], but the expected boundary values are
    // -1 and 2, the outermost knots. The other coordinate comes from the entry for P1 and from the
    // exit for P2.
    const Case aCase[] = {
        {UV_SIDE_ULOW, {-1, 0.05}, {-1, 0.04}},
        {UV_SIDE_UHIGH, {2, 0.05}, {2, 0.04}},
        {UV_SIDE_VLOW, {0.3, -1}, {0.7, -1}},
        {UV_SIDE_VHIGH, {0.3, 2}, {0.7, 2}},
    };
    for (const Case& c : aCase) {
        // The same table serves the four sides, since the builder reads the side from the entry
        // point and leaves the table unchanged.
        uvPassPoint(pzTable.get(), 1)->poleside = c.side;
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, uvMkCvMM(pzTable.get(), 1, 3, &pzOut)) << c.side;
        CurvePtr pz(pzOut);
        ASSERT_EQ(4, pz->ncpnt);
        EXPECT_EQ(2, pz->dim);
        // For order 4 with four poles, knots 3 and 4 bound the parameter range, so these two lines
        // check that it is [0, 1].
        EXPECT_DOUBLE_EQ(0.0, pz->knot[3]);
        EXPECT_DOUBLE_EQ(1.0, pz->knot[4]);
        const double aadExpect[4][2] = {{0.3, 0.05}, {c.P1[0], c.P1[1]}, {c.P2[0], c.P2[1]}, {0.7, 0.04}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(aadExpect[i][0], Cpt(pz.get(), i)[0]) << c.side << " " << i;
            EXPECT_DOUBLE_EQ(aadExpect[i][1], Cpt(pz.get(), i)[1]) << c.side << " " << i;
        }
    }

    struct Bad {
        int32_t ibgn, iend;
        int code;
        const char* comment;
    };
    // 7 is no known side. It can stay set for the whole list because range, entry and exit are
    // tested before the side.
    uvPassPoint(pzTable.get(), 1)->poleside = 7;
    const Bad aBad[] = {
        {1, 5, UV_MKCVMM_RC_RANGE, "ibng,iend out of range."},
        {0, 3, UV_MKCVMM_RC_ENTRY, "ptinfo of bgn is null."},
        {1, 2, UV_MKCVMM_RC_EXIT, "ptinfo of end is null."},
        {1, 3, UV_MKCVMM_RC_SIDE, "polflg out of range."},
    };
    for (const Bad& c : aBad) {
        erClear();
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.code, uvMkCvMM(pzTable.get(), c.ibgn, c.iend, &pzOut)) << c.comment;
        EXPECT_EQ(c.comment, TopError().comment);
    }
    // The side is still 7, yet the kind is reported, as kinds are checked before the side is used.
    uvPassPoint(pzTable.get(), 2)->partkind = UV_PART_ZERO;
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(UV_MKCVMM_RC_KIND, uvMkCvMM(pzTable.get(), 1, 3, &pzOut));
    // Point 2 still has the wrong kind, but the missing surface is found first. Moving these
    // checks around would change the codes a caller sees.
    pzTable->srfp = nullptr;
    EXPECT_EQ(UV_MKCVMM_RC_SURFACE, uvMkCvMM(pzTable.get(), 1, 3, &pzOut));
}

} // namespace
