// Interpolation of passing points: hand-worked segments, splines evaluated
// back through their points, and the cut along surface boundaries.
#include "nurbs/uv/uvMkNubs.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/UvInterpTestSupport.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace uvinterptest;

// The fixture keeps one surface for all tables of a test; each table is built on it and the
// boundary cut compares its points with that surface's edges at 0 and 1.
class UvMkNubsTest : public UvTest {
protected:
    SurfacePtr m_pzPlane = SquarePlane(1.0);
};

// The expected pair comes after the actual one; acWhat names the point or case, since the helper
// is called inside loops where the line alone would not tell which one failed.
void ExpectUv(std::array<double, 2> a, double u, double v, double dTol, const std::string& acWhat)
{
    EXPECT_NEAR(u, a[0], dTol) << acWhat;
    EXPECT_NEAR(v, a[1], dTol) << acWhat;
}

// Second derivative of a 2D curve at s.
std::array<double, 2> Second(const NW_CURVE* pz, double s)
{
    const ZB_TOL zTol = {1e-6, 1e-12, 1e-5};
    // The buffers hold three coordinates, of which only the first two are returned for the 2D
    // curve.
    double p[3], d1[3], d2[3];
    EXPECT_EQ(0, nwCvDiff(&zTol, 2, s, pz, p, d1, d2));
    return {d2[0], d2[1]};
}

TEST_F(UvMkNubsTest, TwoPointsOrAnExactTableGiveTheStraightLine)
{
    const std::vector<Pt> vTwo = {{0, 1, 0.1, 0.2}, {0, 3, 0.5, 0.6}};
    // Four points would normally go to the spline. The two inner ones lie well off the line from
    // (0.1, 0.2) to (0.5, 0.6), so a curve that took them into account would miss the values
    // checked below.
    const std::vector<Pt> vExact = {{0, 1, 0.1, 0.2}, {0, 1.5, 0.9, 0.1}, {0, 2, 0.2, 0.8}, {0, 3, 0.5, 0.6}};
    for (bool bExact : {false, true}) {
        TablePtr pzTable = MakeTable(m_pzPlane.get(), bExact ? vExact : vTwo);
        pzTable->exact = bExact ? 1 : 0;
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ap_MkNubs(pzTable.get(), &pzOut));
        CurvePtr pz(pzOut);
        // A line needs only order 2; order 4 shows that it was raised to the cubic order of the
        // other branches.
        EXPECT_EQ(4, pz->mord);
        EXPECT_EQ(2, pz->dim);
        for (double s : {1.0, 1.5, 2.25, 3.0}) {
            // Fraction of the range [1, 3]: s = 2.25 gives f = 0.625 and the expected point (0.35,
            // 0.45).
            const double f = (s - 1.0) / 2.0;
            ExpectUv(UvOf(pz.get(), s), 0.1 + 0.4 * f, 0.2 + 0.4 * f, 1e-12, bExact ? "exact" : "two");
        }
    }
}

TEST_F(UvMkNubsTest, ThreePointsKeepTheQuadraticsEndTangents)
{
    TablePtr pzTable = MakeTable(m_pzPlane.get(), {{0, 0, 0, 0}, {0, 1, 1, 1}, {0, 2, 0, 0}});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubs(pzTable.get(), &pzOut));
    CurvePtr pz(pzOut);
    ASSERT_EQ(4, pz->ncpnt);
    ExpectUv(Cpt(pz.get(), 1), 2.0 / 3.0, 2.0 / 3.0, 1e-14, "P1");
    ExpectUv(Cpt(pz.get(), 2), 2.0 / 3.0, 2.0 / 3.0, 1e-14, "P2");
    // With both end control points at 0, the middle of the cubic is 3/8 (2/3 + 2/3) = 0.5, so the
    // segment stays short of the given middle point (1, 1).
    ExpectUv(UvOf(pz.get(), 1.0), 0.5, 0.5, 1e-14, "midpoint");

    // s1 on s0: no quadratic through the middle point.
    TablePtr pzFlat = MakeTable(m_pzPlane.get(), {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 2, 0, 0}});
    // Unlike a failed spline, a failed three-point segment does not fall back to the line. pzOut
    // still holds the first curve's address, which pz owns, so the null check below proves that
    // the output is reset on failure.
    EXPECT_EQ(AP_MKNUBS_RC_THREE, ap_MkNubs(pzFlat.get(), &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // Entry 0 is the innermost function: ap_MkNubs3 pushes its error before ap_MkNubs returns its
    // own code.
    EXPECT_EQ("ap_MkNubs3", ErrorAt(0).name);
    EXPECT_EQ(AP_MKNUBS3_RC_DEGENERATE, ErrorAt(0).code);
}

TEST_F(UvMkNubsTest, TheSplinePassesItsPointsWithNaturalEnds)
{
    // The parameter steps are uneven (0.3, 0.6, 0.3, 0.8, 0.4), so a solution that assumed equal
    // spacing would miss the points.
    const std::vector<Pt> vPt = {{0, 0.0, 0.1, 0.1}, {0, 0.3, 0.2, 0.4}, {0, 0.9, 0.4, 0.5},
                                 {0, 1.2, 0.6, 0.3}, {0, 2.0, 0.7, 0.6}, {0, 2.4, 0.9, 0.9}};
    TablePtr pzTable = MakeTable(m_pzPlane.get(), vPt);
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubs4(pzTable.get(), &pzOut));
    CurvePtr pz(pzOut);
    // Six points give five cubic spans, and a cubic spline has three more control points than
    // spans: 5 + 3 = 8.
    ASSERT_EQ(8, pz->ncpnt);
    EXPECT_EQ(4, pz->mord);
    for (size_t i = 0; i < vPt.size(); ++i)
        ExpectUv(UvOf(pz.get(), vPt[i].s), vPt[i].u, vPt[i].v, 1e-6, "point " + std::to_string(i));
    // The second derivatives vanish only as closely as the sweeps have settled, hence a wider
    // tolerance than for the points.
    ExpectUv(Second(pz.get(), 0.0), 0, 0, 1e-4, "start");
    ExpectUv(Second(pz.get(), 2.4), 0, 0, 1e-4, "end");
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvMkNubsTest, ASplineThatCannotBeMadeFallsBackToTheLine)
{
    struct Case {
        const char* name;
        std::vector<Pt> vPt;
        int iSpline;  // result of ap_MkNubs4
    };
    const Case aCase[] = {
        {"pairwise equal parameters",
         {{0, 0, 0.1, 0.1}, {0, 0, 0.3, 0.8}, {0, 1, 0.6, 0.2}, {0, 1, 0.9, 0.9}},
         AP_MKNUBS4_RC_DEGENERATE_FIRST},
        {"no settling", {{0, 0, 0.1, 0.1}, {0, 1, 0.3, 0.8}, {0, 1.0001, 0.6, 0.2}, {0, 2, 0.9, 0.9}}, -1},
    };
    for (const Case& c : aCase) {
        // The counts below are per case, so the stack must start empty for each one.
        erClear();
        TablePtr pzTable = MakeTable(m_pzPlane.get(), c.vPt);
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.iSpline, ap_MkNubs4(pzTable.get(), &pzOut)) << c.name;
        EXPECT_EQ(nullptr, pzOut);
        // A positive code leaves one entry on the stack, while -1 reports the unsettled sweeps
        // without any.
        EXPECT_EQ(c.iSpline > 0 ? 1 : 0, ErrorCount()) << c.name;
        ASSERT_EQ(0, ap_MkNubs(pzTable.get(), &pzOut)) << c.name;
        CurvePtr pz(pzOut);
        // In the first case the direct ap_MkNubs4 call above left an entry, so a count of 0 means
        // that the fallback empties the stack, earlier entries included.
        EXPECT_EQ(0, ErrorCount()) << c.name;
        // Half of the last s is the middle of the range only because both tables start at s = 0;
        // there the line from (0.1, 0.1) to (0.9, 0.9) is at (0.5, 0.5).
        const double s = c.vPt.back().s;
        ExpectUv(UvOf(pz.get(), 0.5 * s), 0.5, 0.5, 1e-12, c.name);
    }
}

// Points on the unit square by boundary flag: 1 u = 0, 2 u = 1, 3 v = 0,
// 4 v = 1, 0 inside; t and s are the point index.
std::vector<Pt> OnFlags(const std::vector<int>& viFlag)
{
    std::vector<Pt> v;
    for (size_t i = 0; i < viFlag.size(); ++i) {
        // w stays within 0.1 and 0.9, so a point touches at most the one boundary asked for and
        // never a corner, where the first match would decide. With 8 points, index 3 gives w =
        // 0.4.
        const double w = 0.1 + 0.8 * static_cast<double>(i) / static_cast<double>(viFlag.size());
        const double d = static_cast<double>(i);
        switch (viFlag[i]) {
        case 1: v.push_back({d, d, 0.0, w}); break;
        case 2: v.push_back({d, d, 1.0, w}); break;
        case 3: v.push_back({d, d, w, 0.0}); break;
        case 4: v.push_back({d, d, w, 1.0}); break;
        default: v.push_back({d, d, w, 0.5}); break;
        }
    }
    return v;
}

TEST_F(UvMkNubsTest, TheTableIsCutWhereItRunsAlongABoundary)
{
    struct Case {
        std::vector<int> viFlag;
        int32_t nMin;
        std::vector<std::array<int32_t, 3>> vPiece;  // first, last, group code
    };
    // Neighbouring pieces share an end point, so a run 3 .. 5 also closes the piece before it and
    // opens the one after. In the fourth row two runs touch: a joining piece 3 .. 5 with group 0
    // takes point 4 from the second run, whose own piece then starts at 5.
    const Case aCase[] = {
        {{0, 0, 0, 1, 1, 1, 0, 0}, 2, {{0, 3, 0}, {3, 5, 1}, {5, 7, 0}}},
        {{1, 1, 1, 0, 0, 0}, 2, {{0, 2, 1}, {2, 5, 0}}},
        {{2, 2, 0, 0, 0, 0, 4, 4, 4}, 2, {{0, 1, 2}, {1, 6, 0}, {6, 8, 4}}},
        {{1, 1, 1, 1, 2, 2, 2, 2}, 2, {{0, 3, 1}, {3, 5, 0}, {5, 7, 2}}},
        {{0, 1, 0, 0, 0}, 3, {}},  // the run is shorter than a piece
        {{1, 1, 1, 1}, 2, {}},     // all on one boundary
    };
    for (const Case& c : aCase) {
        std::string acName;
        for (int f : c.viFlag)
            acName += std::to_string(f);
        TablePtr pzTable = MakeTable(m_pzPlane.get(), OnFlags(c.viFlag));
        // Starting at -1 makes an output that was never written fail the checks.
        int32_t iDivided = -1, nPiece = -1;
        UV_PASS_TABLE** apzPiece = nullptr;
        int32_t *piFlag = nullptr, *piGroup = nullptr;
        ASSERT_EQ(0, uvBrkPpByBnd(pzTable.get(), c.nMin, &iDivided, &nPiece, &apzPiece, &piFlag, &piGroup)) << acName;
        for (size_t i = 0; i < c.viFlag.size(); ++i)
            EXPECT_EQ(c.viFlag[i], piFlag[i]) << acName << " flag " << i;
        EXPECT_EQ(c.vPiece.empty() ? 0 : 1, iDivided) << acName;
        ASSERT_EQ(static_cast<int32_t>(c.vPiece.size()), nPiece) << acName;
        if (c.vPiece.empty()) {
            EXPECT_EQ(nullptr, apzPiece);
            bool bAllEqual = true;
            for (int f : c.viFlag)
                bAllEqual = bAllEqual && f == c.viFlag[0];
            // An undivided table still gets one group entry: the common flag when all points share
            // it (1 for 1111), otherwise 0 (01000).
            EXPECT_EQ(bAllEqual ? c.viFlag[0] : 0, piGroup[0]) << acName;
        }
        for (int32_t k = 0; k < nPiece; ++k) {
            const UV_PASS_TABLE* pz = apzPiece[k];
            const auto& e = c.vPiece[k];
            // Both bounds are inclusive: 3 .. 5 is three points.
            ASSERT_EQ(e[1] - e[0] + 1, pz->npnt) << acName << " piece " << k;
            EXPECT_EQ(pzTable->srfp, pz->srfp);
            EXPECT_EQ(0, pz->exact);
            // t equals the point's index in the source table, so it identifies which points were
            // copied.
            EXPECT_EQ(e[0], uvPassPoint(pz, 0)->t) << acName << " piece " << k;
            EXPECT_EQ(e[1], uvPassPoint(pz, pz->npnt - 1)->t) << acName << " piece " << k;
            EXPECT_EQ(e[2], piGroup[k]) << acName << " piece " << k;
            // The pieces go first, because the array freed after the loop holds the pointers to
            // them.
            UV_PASS_TABLE* pzFree = apzPiece[k];
            uvFrePassTable(&pzFree);
        }
        hxMemFre(reinterpret_cast<void**>(&apzPiece));
        hxMemFre(reinterpret_cast<void**>(&piFlag));
        hxMemFre(reinterpret_cast<void**>(&piGroup));
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvMkNubsTest, ACutTableIsJoinedAndStaysOnItsBoundary)
{
    // Point 6 is left out below as the middle of the last three-point piece. Point 4 is also a
    // middle point but is met, because points 3 .. 5 are evenly spaced on a straight line (v =
    // 0.4, 0.5, 0.6).
    const std::vector<Pt> vPt = OnFlags({0, 0, 0, 1, 1, 1, 0, 0});
    TablePtr pzTable = MakeTable(m_pzPlane.get(), vPt);
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvMkNubs(pzTable.get(), &pzOut));
    CurvePtr pz(pzOut);
    EXPECT_EQ(0, ErrorCount());
    // Pieces [0, 3], [3, 5], [5, 7]: a three-point piece does not pass its
    // middle point.
    for (size_t i : {0, 1, 2, 3, 4, 5, 7})
        ExpectUv(UvOf(pz.get(), vPt[i].s), vPt[i].u, vPt[i].v, 1e-6, "point " + std::to_string(i));
    // Points 3 .. 5 make their own piece, all on u = 0.
    for (double s = 3.0; s <= 5.0; s += 0.125)
        EXPECT_NEAR(0.0, UvOf(pz.get(), s)[0], 1e-12) << s;
    // The exact flag keeps the whole run one line.
    pzTable->exact = 1;
    ASSERT_EQ(0, uvMkNubs(pzTable.get(), &pzOut));
    CurvePtr pzLine(pzOut);
    // Four control points of order 4 are a single segment, so nothing was cut or joined.
    EXPECT_EQ(4, pzLine->ncpnt);
}

TEST_F(UvMkNubsTest, BadInputsGetTheirCodes)
{
    TablePtr pzTable = MakeTable(m_pzPlane.get(), OnFlags({0, 0, 0}));
    NW_CURVE* pzOut = nullptr;
    UV_PASS_TABLE* pzPiece = nullptr;
    int32_t iDivided = 0, nPiece = 0, iEqual = 0;
    UV_PASS_TABLE** apz = nullptr;
    int32_t* pi = nullptr;
    TablePtr pzOne = MakeTable(m_pzPlane.get(), OnFlags({0}));
    struct Case {
        const char* name;
        int code;
        int rc;
        const char* comment;
    };
    // Elements of a braced list are evaluated in order, so the calls run while the array is filled
    // and row i matches error entry i. A new row must push exactly one entry, or the rows after it
    // are compared with the wrong ones.
    const Case aCase[] = {
        {"uvMkNubs", UV_MKNUBS_RC_INPUT, uvMkNubs(nullptr, &pzOut), "illegal inputs."},
        {"ap_MkNubs", AP_MKNUBS_RC_INPUT, ap_MkNubs(pzOne.get(), &pzOut), "illegal inputs ( pass0 = NULL )."},
        {"ap_MkNubs3", AP_MKNUBS3_RC_COUNT, ap_MkNubs3(pzOne.get(), &pzOut), "Internal error"},
        {"ap_MkNubs4", AP_MKNUBS4_RC_COUNT, ap_MkNubs4(pzTable.get(), &pzOut), "internal error."},
        {"ap_GetBoundaryFlagArray", AP_BNDFLAG_RC_INPUT, ap_GetBoundaryFlagArray(pzTable.get(), nullptr, &iEqual),
         " NULL pointer"},
        {"ap_GetDividedArray", AP_DIVIDED_RC_RANGE, ap_GetDividedArray(pzTable.get(), 1, 3, &pzPiece),
         " Index out of range. "},
        {"uvBrkPpByBnd", UV_BRKPP_RC_INPUT, uvBrkPpByBnd(pzTable.get(), 2, &iDivided, nullptr, &apz, &pi, nullptr),
         " NULL pointer"},
    };
    ASSERT_EQ(static_cast<int32_t>(sizeof(aCase) / sizeof(aCase[0])), ErrorCount());
    for (int32_t i = 0; i < ErrorCount(); ++i) {
        const Case& c = aCase[i];
        EXPECT_EQ(c.code, c.rc) << c.name;
        EXPECT_EQ(c.name, ErrorAt(i).name);
        EXPECT_EQ(c.comment, ErrorAt(i).comment) << c.name;
    }
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(nullptr, pzPiece);
    (void)nPiece;
}

} // namespace
