/*
 * Exercises curve splitting on a two-span cubic: nwBrkNb3 and nwBrkNb4 first, then
 * nwBreakNbcIntoParts and nwExtractNbcByParameters from the break header. Pieces are compared with
 * the original curve over their own parameter range, so both shape and parametrisation must
 * survive. The refusal tests pin down the return codes, the error entries and the state of the
 * outputs after a failure. Returned curves are put into CurvePtr, which takes over their
 * ownership.
 */
#include "nurbs/analysis/nwBrkNb3.h"

#include "nurbs/analysis/ExtensionTestSupport.h"
#include "nurbs/nw/nw_break.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace exttest;

class CurveBreak : public ProjectionTest {};

// A two-span cubic on [0, 1] with its inner knot at 0.5, about 4 long.
CurvePtr TwoSpans(int32_t nDim = 3)
{
    // Order 4 with 5 control points needs 9 knots: four at each end and the single 0.5 between
    // them.
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, -1, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}},
                     {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, nDim, 0);
}

// Checks that a piece covers [a, b] and lies on the original there. The fatal assertion on null
// leaves only this helper, not the calling test.
void ExpectPieceOf(const NW_CURVE* pzCurve, const NW_CURVE* pzPiece, double a, double b)
{
    ASSERT_NE(nullptr, pzPiece);
    EXPECT_NEAR(a, StartParam(pzPiece), 1e-15);
    EXPECT_NEAR(b, EndParam(pzPiece), 1e-15);
    EXPECT_LT(CurveGap(pzCurve, pzPiece, a, b), 1e-12);
}

TEST_F(CurveBreak, PlainBreakKeepsShape)
{
    CurvePtr c = TwoSpans();
    NW_CURVE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, nwBrkNb3(&kTol, 0.3, c.get(), &pzA, &pzB));
    CurvePtr a(pzA), b(pzB);
    ExpectPieceOf(c.get(), a.get(), 0.0, 0.3);
    ExpectPieceOf(c.get(), b.get(), 0.3, 1.0);
}

// Next to the knot 0.5 the arc is shorter than pnttol: the break moves onto
// the knot (no sliver span), and both pieces still end at the requested t.
TEST_F(CurveBreak, BreakNearKnotSnapsButKeepsParameter)
{
    CurvePtr c = TwoSpans();
    // One parameter on each side of the knot, so the cut has to move down in one case and up in
    // the other.
    for (double t : {0.5 + 1e-9, 0.5 - 1e-9}) {
        SCOPED_TRACE(t);
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        ASSERT_EQ(0, nwBrkNb3(&kTol, t, c.get(), &pzA, &pzB));
        CurvePtr a(pzA), b(pzB);
        // Four control points mean one cubic span. Without the snap, the cut at 0.5 + 1e-9 would
        // keep 0.5 as an inner knot of the first piece and give it five.
        EXPECT_EQ(4, a->ncpnt);
        EXPECT_EQ(4, b->ncpnt);
        // With order 4 and 4 control points there are 8 knots: 4 to 7 close the first piece, 0 to
        // 3 open the second. The comparison is exact since t is written into them unchanged.
        for (int k = 4; k < 8; ++k)
            EXPECT_EQ(t, a->knot[k]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(t, b->knot[k]);
        // The end at t carries the original's point at 0.5, because the cut was made there and
        // only the knots were moved.
        EXPECT_LT(Dist(CurvePoint(a.get(), t), CurvePoint(c.get(), 0.5)), 1e-12);
        EXPECT_LT(Dist(CurvePoint(b.get(), t), CurvePoint(c.get(), 0.5)), 1e-12);
    }
}

// One refused call: the two tolerances, which curve to pass, the parameter, and the code and text
// expected. bNullCurve takes precedence over bCollapsed.
struct BreakRefusal {
    const char* name;
    double pnttol;
    double undflw;
    bool bNullCurve;
    bool bCollapsed;
    double t;
    int code;
    const char* comment;
};

TEST_F(CurveBreak, RefusalsTable)
{
    const BreakRefusal aCase[] = {
        {"pnttol 1e-8", 1e-8, 1e-16, false, false, 0.3, 1, "too small point coincident tol."},
        {"undflw above pnttol squared", 1e-6, 1e-11, false, false, 0.3, 2, "undflw tol not agree with pnttol"},
        {"no curve", 1e-6, 1e-12, true, false, 0.3, 3, "No input original NURBS curve?"},
        {"first knot", 1e-6, 1e-12, false, false, 0.0, 4, "given paramter out of range."},
        {"last knot", 1e-6, 1e-12, false, false, 1.0, 4, "given paramter out of range."},
        {"outside", 1e-6, 1e-12, false, false, 1.5, 4, "given paramter out of range."},
        {"collapsed polygon", 1e-6, 1e-12, false, true, 0.3, 7, "break in degenerated segment."},
        {"snaps to the start", 1e-6, 1e-12, false, false, 1e-9, 8, "first curve degenerated."},
        {"snaps to the end", 1e-6, 1e-12, false, false, 1 - 1e-9, 9, "second curve degenerated."},
    };
    CurvePtr c = TwoSpans();
    // Three equal control points give a polygon of length 0, while the knots are valid and 0.3 is
    // inside them, so the call gets as far as code 7.
    CurvePtr point = MakeCurve(2, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}, {0, 0, 0.5, 1, 1});
    for (const BreakRefusal& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        const ZB_TOL zTol = {k.pnttol, k.undflw, 1e-5};
        // The outputs start as non-null values, so finding null afterwards proves that the call
        // cleared them even when it refused at its first check.
        NW_CURVE* pzA = reinterpret_cast<NW_CURVE*>(&pzA);
        NW_CURVE* pzB = reinterpret_cast<NW_CURVE*>(&pzB);
        const NW_CURVE* pz = k.bNullCurve ? nullptr : (k.bCollapsed ? point.get() : c.get());
        EXPECT_EQ(k.code, nwBrkNb3(&zTol, k.t, pz, &pzA, &pzB));
        EXPECT_EQ(nullptr, pzA);
        EXPECT_EQ(nullptr, pzB);
        EXPECT_EQ("nwBrkNb3", TopError().name);
        EXPECT_EQ(k.comment, TopError().comment);
    }
}

TEST_F(CurveBreak, DegeneratePiecesAreFlagged)
{
    CurvePtr c = TwoSpans();
    struct {
        double t;
        // The parameter 2.0 is out of range, code 4 in nwBrkNb3; nwBrkNb4 reports that as 11 and
        // leaves the flag at 0.
        int result, flag;
    } aCase[] = {{1e-9, -1, 1}, {1 - 1e-9, -1, 2}, {0.3, 0, 0}, {2.0, 11, 0}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.t);
        erClear();
        // A value the routine never sets, so an unwritten flag would show.
        int iFlag = -5;
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        EXPECT_EQ(k.result, nwBrkNb4(&kTol, k.t, c.get(), &iFlag, &pzA, &pzB));
        CurvePtr a(pzA), b(pzB);
        EXPECT_EQ(k.flag, iFlag);
        EXPECT_EQ(k.result == 0, a != nullptr && b != nullptr);
        // The top entry still names the inner routine, as nwBrkNb4 adds none for a degenerate
        // piece.
        if (k.result == -1) {
            EXPECT_EQ("nwBrkNb3", TopError().name);
        }
    }
    NW_CURVE *pzA = nullptr, *pzB = nullptr;
    EXPECT_EQ(1, nwBrkNb4(&kTol, 0.3, c.get(), nullptr, &pzA, &pzB));
}

TEST_F(CurveBreak, IntoPartsKeepsShapeAndDimension)
{
    for (int32_t nDim : {3, 2}) {
        SCOPED_TRACE(nDim);
        CurvePtr c = TwoSpans(nDim);
        // Three parameters give four parts. The middle one is the inner knot itself, so no part
        // has a knot inside and each one is a single span.
        const double adT[3] = {0.2, 0.5, 0.7};
        NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
        ASSERT_EQ(0, nwBreakNbcIntoParts(&kTol, c.get(), 3, adT, apz));
        CurvePtr p0(apz[0]), p1(apz[1]), p2(apz[2]), p3(apz[3]);
        ExpectPieceOf(c.get(), p0.get(), 0.0, 0.2);
        ExpectPieceOf(c.get(), p1.get(), 0.2, 0.5);
        ExpectPieceOf(c.get(), p2.get(), 0.5, 0.7);
        ExpectPieceOf(c.get(), p3.get(), 0.7, 1.0);
        for (const NW_CURVE* pz : {p0.get(), p1.get(), p2.get(), p3.get()}) {
            EXPECT_EQ(nDim, pz->dim);
            EXPECT_EQ(4, pz->ncpnt);  // Bezier pieces
        }
    }
}

TEST_F(CurveBreak, IntoPartsRefusesBadParameters)
{
    CurvePtr c = TwoSpans();
    NW_CURVE* apz[3] = {nullptr, nullptr, nullptr};
    // Descending parameters are refused before a part is stored.
    const double adDown[2] = {0.6, 0.3};
    EXPECT_EQ(-1, nwBreakNbcIntoParts(&kTol, c.get(), 2, adDown, apz));
    EXPECT_EQ("Too small curve would be created because of input param.", TopError().comment);
    EXPECT_EQ(nullptr, apz[0]);
    // A break at the curve's end fails with 3 after the first part has been stored. The caller
    // owns that part, so it goes into a CurvePtr here.
    const double adEnd[1] = {1.0};
    EXPECT_EQ(3, nwBreakNbcIntoParts(&kTol, c.get(), 1, adEnd, apz));
    CurvePtr kept(apz[0]);
    EXPECT_NE(nullptr, apz[0]);
    EXPECT_EQ(nullptr, apz[1]);
    EXPECT_EQ(1, nwBreakNbcIntoParts(&kTol, c.get(), 1, nullptr, apz));
}

TEST_F(CurveBreak, ExtractionTable)
{
    CurvePtr c = TwoSpans();
    struct {
        const char* name;
        double ts, te;
        int code;
    } aCase[] = {
        {"whole range", 0.0, 1.0, 0},
        {"whole range within undflw", -1e-13, 1.0 + 1e-13, 0},
        {"first span", 0.0, 0.5, 5},  // knot 0.5 has multiplicity 1 < 3
        {"inside a span", 0.2, 0.4, 5},
        {"reversed", 0.8, 0.2, 2},
        {"past the end", 0.0, 1.1, 2},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        // The range is passed as a start and end pair.
        const double adRange[2] = {k.ts, k.te};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(k.code, nwExtractNbcByParameters(&kTol, c.get(), adRange, &pz));
        CurvePtr piece(pz);
        if (k.code == 0)
            ExpectPieceOf(c.get(), piece.get(), 0.0, 1.0);
        else
            EXPECT_EQ("nwExtractNbcByParameters", TopError().name);
    }
}

} // namespace
