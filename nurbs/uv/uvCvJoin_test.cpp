// Joining curves end to end, checked against the pieces evaluated apart.
#include "nurbs/uv/uvCvJoin.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace uvtest;

class UvCvJoinTest : public UvTest {};

// Planar cubic Bezier segment over [t0, t1].
CurvePtr Bezier(const std::vector<V4>& v, double t0, double t1, int32_t nDim = 3)
{
    // Knots number poles plus order, here 4 + 4 = 8. Repeating t0 and t1 four times makes the
    // curve start exactly at v.front() and end at v.back(), which the joint tests rely on.
    return MakeCurve(4, v, {t0, t0, t0, t0, t1, t1, t1, t1}, nDim, 0);
}

V3 Eval(const NW_CURVE* pz, double t)
{
    V3 p{};
    // EXPECT rather than ASSERT because the function returns a value, and gtest's ASSERT macros
    // return from a void function. p starts at zero, so a failed evaluation still hands back
    // defined numbers.
    EXPECT_EQ(0, nwCvVect(pz, t, 0, p.data(), nullptr));
    return p;
}

// kFirst ends at (3, 0, 0), where kSecond begins, and both bend out of the plane near the joint,
// so a wrong pole shows in z as well.
const std::vector<V4> kFirst = {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 2, 1, 1}, {3, 0, 0, 1}};
const std::vector<V4> kSecond = {{3, 0, 0, 1}, {4, -1, 0, 1}, {5, 1, 2, 1}, {6, 0, 0, 1}};

TEST_F(UvCvJoinTest, TheJoinedCurveRunsThroughBothPieces)
{
    struct Case {
        const char* name;
        double t0, t1;  // range of the second piece
    };
    // The knots expected below are the same for both ranges, so a second piece over [5, 6] has to
    // be moved to start where the first one ends, at 1.
    for (const Case& c : {Case{"same range", 0.0, 1.0}, Case{"shifted range", 5.0, 6.0}}) {
        CurvePtr pz0 = Bezier(kFirst, 0, 1), pz1 = Bezier(kSecond, c.t0, c.t1);
        NW_CURVE* pzJoined = nullptr;
        ASSERT_EQ(0, uvCvJoin(pz0.get(), pz1.get(), &pzJoined)) << c.name;
        CurvePtr pz(pzJoined);
        // The joint point is stored once: 4 + 4 - 1 = 7 poles.
        ASSERT_EQ(7, pz->ncpnt) << c.name;
        // 7 poles of order 4 need 11 knots. The joint at 1 appears three times, order minus one,
        // so the curve passes through the shared pole there.
        const std::vector<double> vdExpect = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
        for (int i = 0; i < 11; ++i)
            EXPECT_DOUBLE_EQ(vdExpect[i], pz->knot[i]) << c.name << " knot " << i;
        for (int k = 0; k <= 20; ++k) {
            const double t = k / 10.0;
            const V3 a = Eval(pz.get(), t);
            // Past the joint the joined parameter is mapped back to the second piece's own range:
            // with t0 = 5, t = 1.5 is compared with the piece at 5.5. The joint itself, t = 1, is
            // compared with the first piece.
            const V3 b = t <= 1.0 ? Eval(pz0.get(), t) : Eval(pz1.get(), c.t0 + (t - 1.0));
            ExpectNear3(a, b.data(), 1e-12, c.name);
        }
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvCvJoinTest, ThePointsItJoinsMustMeet)
{
    // Far apart: the second curve's start would be lost.
    std::vector<V4> vFar = kSecond;
    // Moves the start 0.5 away in y while the other poles stay, so the gap is the one thing wrong
    // with the pair.
    vFar[0] = {3, 0.5, 0, 1};
    CurvePtr pz0 = Bezier(kFirst, 0, 1), pzFar = Bezier(vFar, 0, 1);
    NW_CURVE* pzJoined = nullptr;
    EXPECT_EQ(UV_CVJOIN_RC_GAP, uvCvJoin(pz0.get(), pzFar.get(), &pzJoined));
    EXPECT_EQ(nullptr, pzJoined);
    EXPECT_EQ("uvCvJoin", TopError().name);
    EXPECT_EQ("does not match end point.", TopError().comment);
    erClear();

    // Within the fitting tolerance: joined, the joint at the first curve's end.
    std::vector<V4> vNear = kSecond;
    // Half the tolerance gives a gap that is not zero yet still has to be accepted.
    vNear[0] = {3, 0.5 * kTol.fittol, 0, 1};
    CurvePtr pzNear = Bezier(vNear, 0, 1);
    ASSERT_EQ(0, uvCvJoin(pz0.get(), pzNear.get(), &pzJoined));
    CurvePtr pz(pzJoined);
    const V3 p = Eval(pz.get(), 1.0);
    // y is the first curve's 0, not 0.5 * fittol and not a mean of the two, so the first curve's
    // end pole is the one kept.
    EXPECT_DOUBLE_EQ(0.0, p[1]);
}

TEST_F(UvCvJoinTest, ARecordIsMadeOfTheLargerDimensionAndRationalFlag)
{
    // Two order-2 lines that meet at (1, 1, 0), the first of dimension 2 and the second of
    // dimension 3 with a rise in z.
    CurvePtr pz2D = MakeCurve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    CurvePtr pz3D = MakeCurve(2, {{1, 1, 0, 1}, {2, 1, 3, 1}}, {0, 0, 1, 1}, 3, 0);
    NW_CURVE* pzJoined = nullptr;
    ASSERT_EQ(0, uvCvJoin(pz2D.get(), pz3D.get(), &pzJoined));
    CurvePtr pz(pzJoined);
    EXPECT_EQ(3, pz->dim);
    EXPECT_EQ(0, pz->ratflg);
    // t = 1.5 is halfway along the second line, between (1, 1, 0) and (2, 1, 3), which gives (1.5,
    // 1, 1.5). A result cut down to dimension 2 would lose the z.
    const V3 p = Eval(pz.get(), 1.5);
    ExpectNear3({1.5, 1.0, 1.5}, p.data(), 1e-12);

    CurvePtr pzRat = MakeCurve(2, {{1, 1, 0, 2}, {2, 2, 0, 2}}, {0, 0, 1, 1}, 2, 1);
    CurvePtr pzHalf = MakeCurve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    // Weights 1 and 2 at the joint are refused.
    pzJoined = nullptr;
    EXPECT_EQ(UV_CVJOIN_RC_WEIGHT, uvCvJoin(pzHalf.get(), pzRat.get(), &pzJoined));
    EXPECT_EQ(nullptr, pzJoined);
}

TEST_F(UvCvJoinTest, BadInputsAreRefused)
{
    CurvePtr pz0 = Bezier(kFirst, 0, 1), pz1 = Bezier(kSecond, 0, 1);
    // The line starts at (3, 0, 0), where pz0 ends, so its order of 2 against 4 is what gets it
    // refused, not a gap.
    CurvePtr pzLine = MakeCurve(2, {{3, 0, 0, 1}, {4, 0, 0, 1}}, {0, 0, 1, 1});
    NW_CURVE* pzJoined = nullptr;
    struct Case {
        const char* name;
        const NW_CURVE* a;
        const NW_CURVE* b;
        NW_CURVE** out;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {"no first", nullptr, pz1.get(), &pzJoined, UV_CVJOIN_RC_NO_FIRST, "illegal inputs ( crvp0 = NULL )."},
        {"no second", pz0.get(), nullptr, &pzJoined, UV_CVJOIN_RC_NO_SECOND, "illegal inputs ( crvp1 = NULL )."},
        {"no output", pz0.get(), pz1.get(), nullptr, UV_CVJOIN_RC_OUTPUT, "illegal inputs ( crvpp == NULL )."},
        {"orders", pz0.get(), pzLine.get(), &pzJoined, UV_CVJOIN_RC_ORDER, "not same order."},
    };
    for (const Case& c : aCase) {
        // Clearing per case makes the count of one below mean one entry from this call.
        erClear();
        EXPECT_EQ(c.code, uvCvJoin(c.a, c.b, c.out)) << c.name;
        EXPECT_EQ(1, ErrorCount()) << c.name;
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
        // In the case without an output pointer this merely shows that pzJoined is still null from
        // before.
        EXPECT_EQ(nullptr, pzJoined) << c.name;
    }
}

TEST_F(UvCvJoinTest, ConcatJoinsInOrderAndCopiesASingleCurve)
{
    CurvePtr pz0 = Bezier(kFirst, 0, 1), pz1 = Bezier(kSecond, 0, 1);
    // Starts where pz1 ends, at (6, 0, 0), and its range [2, 4] is twice as long as the others.
    CurvePtr pz2 = Bezier({{6, 0, 0, 1}, {7, 0, 0, 1}, {8, 0, 0, 1}, {9, 1, 0, 1}}, 2, 4);
    NW_CURVE* apz[3] = {pz0.get(), pz1.get(), pz2.get()};

    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvConcat(1, apz, &pzOut));
    CurvePtr pzCopy(pzOut);
    // A single curve must come back as a new record. If uvConcat returned apz[0] itself, pz0 and
    // pzCopy would both hold the same one.
    EXPECT_NE(pz0.get(), pzCopy.get());
    for (double t : {0.0, 0.3, 1.0})
        ExpectNear3(Eval(pz0.get(), t), Eval(pzCopy.get(), t).data(), 0.0);

    pzOut = nullptr;
    ASSERT_EQ(0, uvConcat(3, apz, &pzOut));
    CurvePtr pzAll(pzOut);
    // Two joints each merge a pair of poles: 4 + 4 + 4 - 2 = 10.
    EXPECT_EQ(10, pzAll->ncpnt);
    // knot[ncpnt] is the end of the parameter range. The pieces cover [0, 1], [1, 2] and [2, 4].
    EXPECT_DOUBLE_EQ(4.0, pzAll->knot[pzAll->ncpnt]);
    // The third curve already continues at 2 and is not shifted.
    ExpectNear3(Eval(pz2.get(), 3.0), Eval(pzAll.get(), 3.0).data(), 1e-12);
    // pz1 is defined over [0, 1] but follows pz0, so its 0.5 is found at 1.5.
    ExpectNear3(Eval(pz1.get(), 0.5), Eval(pzAll.get(), 1.5).data(), 1e-12);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvCvJoinTest, ConcatFailuresLeaveNothing)
{
    CurvePtr pz0 = Bezier(kFirst, 0, 1), pz1 = Bezier(kSecond, 0, 1);
    CurvePtr pzLine = MakeCurve(2, {{6, 0, 0, 1}, {7, 0, 0, 1}}, {0, 0, 1, 1});
    // Two curves that fit together come before the bad third entry, so a result already begun must
    // not reach the caller.
    NW_CURVE* apzGap[3] = {pz0.get(), pz1.get(), nullptr};
    NW_CURVE* apzOrder[3] = {pz0.get(), pz1.get(), pzLine.get()};
    NW_CURVE* apzFirst[1] = {nullptr};
    struct Case {
        const char* name;
        int32_t n;
        NW_CURVE* const* a;
        int code;
    };
    const Case aCase[] = {
        {"no count", 0, apzGap, UV_CONCAT_RC_COUNT},     {"no array", 2, nullptr, UV_CONCAT_RC_NO_ARRAY},
        {"no first", 1, apzFirst, UV_CONCAT_RC_NO_FIRST}, {"null later", 3, apzGap, UV_CONCAT_RC_NO_CURVE},
        {"join fails", 3, apzOrder, UV_CONCAT_RC_JOIN},
    };
    for (const Case& c : aCase) {
        erClear();
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.code, uvConcat(c.n, c.a, &pzOut)) << c.name;
        EXPECT_EQ(nullptr, pzOut) << c.name;
        // The top entry has to be uvConcat's own even where the cause is a join of unequal orders.
        EXPECT_EQ("uvConcat", TopError().name) << c.name;
    }
}

} // namespace
