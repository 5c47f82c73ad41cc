/*
 * Tests the joining of curve pairs on lines and conics whose joined shape is known beforehand.
 * Most cases fill an Entries fixture, run collect_curves on it and then look at the entry count,
 * the control points and the closed flag; others call the patch, join and reversal routines
 * directly. Where a routine takes over or alters its input, the test compares the result with a
 * copy made earlier. Exact comparisons are used where the coordinates and their means are exact in
 * floating point.
 */
#include "nurbs/it/collect_curves.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ittest;

// The order matters: the first value decides whether ends meet in space, the second whether a line
// retraces another.
const double kTriple[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};

// Result entries built from curve pairs; frees what is left of them.
struct Entries {
    std::vector<IT_PLANE_INT_CURVE> v;
    int32_t n = 0;
    void Add(CurvePtr uv, CurvePtr xyz)
    {
        IT_PLANE_INT_CURVE e{};
        e.bgnloop = e.endloop = e.bgnseg = e.endseg = -1;
        e.bgnprm = e.endprm = -1.0;
        e.uvcv = uv.release();
        e.xyzcv = xyz.release();
        v.push_back(e);
        n = static_cast<int32_t>(v.size());
    }
    // The segment a-b in space with its (u, v) image at the same x, y.
    void AddLine(const V3& a, const V3& b) { Add(Line(a, b, 2), Line(a, b)); }
    // Walks the whole vector and not just the first n entries, because collect_curves lowers n
    // while the slots behind it remain, with their curves set to null.
    ~Entries()
    {
        for (auto& e : v) {
            nwFreNbs(&e.uvcv);
            nwFreNbs(&e.xyzcv);
        }
    }
};

V3 Cpt(const NW_CURVE* c, int32_t i)
{
    // The number of stored values follows from dimension and rational flag: two or three in the
    // plane, four in space. A space curve carries a weight even when it is not rational, so the
    // point is divided by it.
    const int32_t nc = c->dim == 2 ? (c->ratflg == 1 ? 3 : 2) : 4;
    const double* q = c->cpnt + i * nc;
    const double w = (nc == 2) ? 1.0 : q[nc - 1];
    return {q[0] / w, q[1] / w, nc == 4 ? q[2] / w : 0.0};
}

void ExpectRange01(const NW_CURVE* c)
{
    EXPECT_EQ(0.0, c->knot[0]);
    EXPECT_EQ(1.0, c->knot[c->mord + c->ncpnt - 1]);
}

class CollectCurvesTest : public IntersectTest {};

TEST_F(CollectCurvesTest, CombinedPiecesReproduceEachPiece)
{
    NF_SURFACE* pzNone = nullptr;
    IT_PATCH* p = alloc_patch(pzNone);
    ASSERT_NE(nullptr, p);
    std::vector<CurvePtr> uv, xyz;
    uv.push_back(Line({0, 0, 0}, {0.5, 0, 0}, 2));
    uv.push_back(Line({0.5, 0, 0}, {0.5, 0.5, 0}, 2));
    uv.push_back(MakeCurve(3, {{0.5, 0.5, 0, 1}, {1, 0.5, 0, 2}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1));
    xyz.push_back(Line({0, 0, 1}, {0.5, 0, 1}));
    xyz.push_back(Line({0.5, 0, 1}, {0.5, 0.5, 2}));
    xyz.push_back(MakeCurve(3, {{0.5, 0.5, 2, 1}, {1, 0.5, 2, 2}, {1, 1, 3, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1));
    std::vector<CurvePtr> uvRef, xyzRef;
    for (int i = 0; i < 3; ++i) {
        NW_CURVE* a = nullptr;
        NW_CURVE* b = nullptr;
        // The pieces are handed to the patch below and the two lines are raised in order by the
        // combination, so untouched copies serve as reference.
        ASSERT_EQ(0, nwCpyNbs(uv[i].get(), &a));
        ASSERT_EQ(0, nwCpyNbs(xyz[i].get(), &b));
        uvRef.emplace_back(a);
        xyzRef.emplace_back(b);
        ASSERT_EQ(0, add_inter_cv(p, uv[i].release(), xyz[i].release()));
    }
    ASSERT_EQ(0, combine_curves(p, kTriple));
    ASSERT_NE(nullptr, p->uvcmb);
    ASSERT_NE(nullptr, p->xyzcmb);
    // The lines have order 2 and the conic order 3, so the lines must have been raised to 3.
    EXPECT_EQ(3, p->uvcmb->mord);
    EXPECT_EQ(NW_TYPE_GENERAL, p->uvcmb->type);
    EXPECT_EQ(NW_TYPE_GENERAL, p->xyzcmb->type);
    ExpectRange01(p->uvcmb);
    ExpectRange01(p->xyzcmb);
    EXPECT_EQ(3, p->ncv);  // the pieces stay with the patch
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j <= 10; ++j) {
            // Each piece covers a unit range, so after mapping three of them onto [0, 1] each
            // takes a third: the middle of the second piece, k = 1 and s = 0.5, is at t = 0.5.
            const double s = j / 10.0, t = (k + s) / 3.0;
            const V3 a = At(uvRef[k].get(), s), b = At(p->uvcmb, t);
            const V3 c = At(xyzRef[k].get(), s), d = At(p->xyzcmb, t);
            for (int m = 0; m < 3; ++m) {
                EXPECT_NEAR(a[m], b[m], 1e-12) << "piece " << k << " s " << s;
                EXPECT_NEAR(c[m], d[m], 1e-12) << "piece " << k << " s " << s;
            }
        }
    }
    free_patch(p);
}

TEST_F(CollectCurvesTest, SinglePieceIsMovedAndNoPieceIsNothing)
{
    NF_SURFACE* pzNone = nullptr;
    IT_PATCH* p = alloc_patch(pzNone);
    // With no pieces the call succeeds and leaves the combined curves null.
    ASSERT_EQ(0, combine_curves(p, kTriple));
    EXPECT_EQ(nullptr, p->uvcmb);
    NW_CURVE* uv = Line({0, 0, 0}, {1, 0, 0}, 2).release();
    NW_CURVE* xyz = Line({0, 0, 0}, {1, 0, 0}).release();
    ASSERT_EQ(0, add_inter_cv(p, uv, xyz));
    ASSERT_EQ(0, combine_curves(p, kTriple));
    // The pointers themselves are compared: the single piece is moved, not copied, and its old
    // slots are emptied so that free_patch meets each curve once.
    EXPECT_EQ(uv, p->uvcmb);
    EXPECT_EQ(xyz, p->xyzcmb);
    EXPECT_EQ(nullptr, p->uvcv[0]);
    EXPECT_EQ(nullptr, p->xyzcv[0]);
    free_patch(p);
}

TEST_F(CollectCurvesTest, EntriesMeetingEndToStartBecomeOne)
{
    Entries e;
    e.Add(Line({0, 0, 0}, {0.5, 0, 0}, 2), Line({0, 0, 0}, {1, 0, 0}));
    // The gap is 4e-7 in space and 0.01 in the parameter plane, whose square of 1e-4 is far below
    // the limit of 0.5. Both joints go to the mean, x = 1 + 2e-7 and u = 0.505.
    e.Add(Line({0.51, 0, 0}, {0.5, 0.5, 0}, 2), Line({1 + 4e-7, 0, 0}, {2, 1, 0}));
    ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
    ASSERT_EQ(1, e.n);
    const NW_CURVE* x = e.v[0].xyzcv;
    // Two lines of two points share the joint, which leaves three points.
    ASSERT_EQ(3, x->ncpnt);
    ExpectNear3({0, 0, 0}, Cpt(x, 0).data(), 0);
    ExpectNear3({1 + 2e-7, 0, 0}, Cpt(x, 1).data(), 1e-15);
    ExpectNear3({2, 1, 0}, Cpt(x, 2).data(), 0);
    ExpectRange01(x);
    ExpectRange01(e.v[0].uvcv);
    ExpectNear3({0.505, 0, 0}, Cpt(e.v[0].uvcv, 1).data(), 1e-15);
    EXPECT_EQ(nullptr, e.v[1].xyzcv);
}

TEST_F(CollectCurvesTest, FourPiecesOfAClosedSectionInAnyOrder)
{
    const V3 c0{0, 0, 0}, c1{1, 0, 0}, c2{1, 1, 0}, c3{0, 1, 0};
    Entries e;
    e.AddLine(c1, c2);
    // This side touches neither end of the first one yet. It fits only after the other two have
    // been joined, so the section closes in a second pass.
    e.AddLine(c0, c3);
    e.AddLine(c1, c0);
    e.AddLine(c2, c3);
    ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
    ASSERT_EQ(1, e.n);
    const NW_CURVE* x = e.v[0].xyzcv;
    const NW_CURVE* uv = e.v[0].uvcv;
    EXPECT_EQ(1, x->clsflg);
    EXPECT_EQ(1, uv->clsflg);
    // Four lines have eight points and three joints merge two each, which leaves five; the first
    // and the last are the same corner.
    ASSERT_EQ(5, x->ncpnt);
    const V3 a = Cpt(x, 0), b = Cpt(x, 4);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Cpt(uv, 0), Cpt(uv, 4));
    // Every corner is on the curve.
    for (const V3& c : {c0, c1, c2, c3}) {
        double best = 1e9;
        for (int32_t i = 0; i < 5; ++i) {
            const V3 q = Cpt(x, i);
            best = std::min(best, std::hypot(q[0] - c[0], q[1] - c[1]));
        }
        EXPECT_EQ(0.0, best);
    }
}

// Every order and orientation of the four sides gives one closed curve.
TEST_F(CollectCurvesTest, FourSidesInEveryOrderAndOrientation)
{
    const V3 c[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    int perm[4] = {0, 1, 2, 3};
    // The 24 orders with 16 orientations each make 384 runs. Bit k of flips turns round the side
    // that is added as number k.
    do {
        for (int flips = 0; flips < 16; ++flips) {
            SCOPED_TRACE(::testing::Message() << "order " << perm[0] << perm[1] << perm[2] << perm[3] << " flips "
                                              << flips);
            Entries e;
            for (int k = 0; k < 4; ++k) {
                const V3& a = c[perm[k]];
                const V3& b = c[(perm[k] + 1) % 4];
                if (flips & (1 << k))
                    e.AddLine(b, a);
                else
                    e.AddLine(a, b);
            }
            ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
            ASSERT_EQ(1, e.n);
            ASSERT_EQ(5, e.v[0].xyzcv->ncpnt);
            EXPECT_EQ(1, e.v[0].xyzcv->clsflg);
            EXPECT_EQ(Cpt(e.v[0].xyzcv, 0), Cpt(e.v[0].xyzcv, 4));
            EXPECT_EQ(Cpt(e.v[0].uvcv, 0), Cpt(e.v[0].uvcv, 4));
        }
    } while (std::next_permutation(perm, perm + 4));
}

TEST_F(CollectCurvesTest, ClosedEntryIsNeverJoined)
{
    Entries e;
    CurvePtr circle = Circle({0, 0, 0}, 1);
    // The flag on the space curve alone keeps the entry out of the joining. The line starts on the
    // circle's own start point in space and in the plane, so the ends by themselves would match.
    circle->clsflg = 1;
    e.Add(Circle({0, 0, 0}, 1, 2), std::move(circle));
    e.AddLine({1, 0, 0}, {2, 0, 0});
    ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
    ASSERT_EQ(2, e.n);
    // Unjoined entries are still mapped: the circle's knots ran from 0 to 4.
    ExpectRange01(e.v[0].xyzcv);
    ExpectRange01(e.v[1].xyzcv);
}

TEST_F(CollectCurvesTest, RetracingLineIsDroppedAndTheCurveGoesOn)
{
    Entries e;
    e.AddLine({0, 0, 0}, {1, 0, 0});
    // Runs back over the first line. Were it appended, the curve would return to its start and
    // count as closed, and the third line could not be added. As it is dropped, the first line
    // keeps its end at (1, 0, 0), where the third begins.
    e.AddLine({1, 0, 0}, {0, 0, 0});
    e.AddLine({1, 0, 0}, {1, 1, 0});
    ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
    ASSERT_EQ(1, e.n);
    const NW_CURVE* x = e.v[0].xyzcv;
    ASSERT_EQ(3, x->ncpnt);
    ExpectNear3({0, 0, 0}, Cpt(x, 0).data(), 0);
    ExpectNear3({1, 0, 0}, Cpt(x, 1).data(), 0);
    ExpectNear3({1, 1, 0}, Cpt(x, 2).data(), 0);
}

TEST_F(CollectCurvesTest, SingleEntryAndPointEntryStayAsTheyAre)
{
    Entries e;
    e.Add(MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {2, 2, 5, 5}, 2),
          MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {2, 2, 5, 5}));
    ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
    EXPECT_EQ(1, e.n);
    // A single entry returns early, so even its knot range from 2 to 5 is left alone.
    EXPECT_EQ(2.0, e.v[0].xyzcv->knot[0]);
    EXPECT_EQ(5.0, e.v[0].uvcv->knot[3]);

    Entries f;
    f.AddLine({0, 0, 0}, {1, 0, 0});
    f.AddLine({5, 5, 0}, {5, 5, 0});
    // The flag makes the middle entry a point. The lines on either side join across it, and it
    // keeps its slot and its position.
    f.v[1].pntflg = 1;
    f.v[1].pnt[0] = f.v[1].pnt[1] = 5.0;
    f.AddLine({1, 0, 0}, {2, 0, 0});
    ASSERT_EQ(0, collect_curves(kTriple, &f.n, f.v.data()));
    ASSERT_EQ(2, f.n);
    EXPECT_EQ(3, f.v[0].xyzcv->ncpnt);
    EXPECT_EQ(1, f.v[1].pntflg);
    EXPECT_EQ(5.0, f.v[1].pnt[0]);
}

// Two half circles whose weights change at a C0 joint, so that the closed
// curve ends on a weight other than 1; its rational flag as the section
// builders leave it (-1) or set (1). Every sample lies on the circle, the
// closing point too.
TEST_F(CollectCurvesTest, ClosedRationalSectionStaysOnItsCircle)
{
    const double w = std::sqrt(0.5);
    const std::vector<double> vKnot = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    // The closing point must come out the same for both flags, since the stored weight counts in
    // either case.
    for (int32_t iRat : {-1, 1}) {
        SCOPED_TRACE(iRat);
        Entries e;
        // Upper half from +x, weights 2 then 1; lower half back to +x, 1 then 2.
        e.Add(Line({0, 0.5, 0}, {0.5, 0.5, 0}, 2),
              MakeCurve(3, {{1, 0, 0, 2}, {1, 1, 0, 2 * w}, {0, 1, 0, 2}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}},
                        vKnot, 3, iRat));
        // The parameter lines go on from u = 0.5 to 1. They are thus not taken for a retrace, and
        // with ends 1 apart the parameter curve stays open while the space curve closes.
        e.Add(Line({0.5, 0.5, 0}, {1, 0.5, 0}, 2),
              MakeCurve(3, {{-1, 0, 0, 1}, {-1, -1, 0, w}, {0, -1, 0, 1}, {0, -1, 0, 2}, {1, -1, 0, 2 * w},
                            {1, 0, 0, 2}},
                        vKnot, 3, iRat));
        ASSERT_EQ(0, collect_curves(kTriple, &e.n, e.v.data()));
        ASSERT_EQ(1, e.n);
        const NW_CURVE* x = e.v[0].xyzcv;
        EXPECT_EQ(1, x->clsflg);
        for (int k = 0; k <= 40; ++k) {
            const V3 p = At(x, k / 40.0);
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-12) << "s " << k / 40.0;
        }
        // The closing point has weight 2, so it has to be stored with x = 2; a stored 1 would put
        // it at x = 0.5, off the circle.
        ExpectNear3({1, 0, 0}, At(x, 1.0).data(), 1e-12);
    }
}

// Rational pieces with unequal joint weights: the joined curve traces both.
TEST_F(CollectCurvesTest, JoinOfRationalPiecesKeepsTheirShape)
{
    CurvePtr a = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 0.7}, {2, 0, 0, 2}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    CurvePtr b = MakeCurve(3, {{2, 0, 0, 3}, {3, -1, 1, 0.5}, {4, 0, 0, 1.5}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    CurvePtr line = Line({4, 0, 0}, {5, 0, 0});
    NW_CURVE* pa = nullptr;
    NW_CURVE* pb = nullptr;
    ASSERT_EQ(0, nwCpyNbs(a.get(), &pa));
    ASSERT_EQ(0, nwCpyNbs(b.get(), &pb));
    // The joint has weight 2 on one side and 3 on the other. Each curve is divided by its own
    // value, which changes the weights but not the shape.
    ASSERT_EQ(0, join_two_cv(&pa, &pb, kTriple));
    CurvePtr j(pa), bb(pb);
    for (int k = 0; k <= 10; ++k) {
        const double s = k / 10.0;
        const V3 p = At(a.get(), s), q = At(j.get(), s);
        // The joined curve has a on [0, 1] and b on [1, 2], hence the shift by 1.
        const V3 r = At(b.get(), s), t = At(j.get(), 1 + s);
        for (int m = 0; m < 3; ++m) {
            EXPECT_NEAR(p[m], q[m], 1e-12);
            EXPECT_NEAR(r[m], t[m], 1e-12);
        }
    }
    // A line of lower order is raised before it is joined.
    NW_CURVE* pl = nullptr;
    ASSERT_EQ(0, nwCpyNbs(line.get(), &pl));
    ASSERT_EQ(0, join_two_cv(&pa, &pl, kTriple));
    // The second join has already freed the curve that j held, so j must let go of it without
    // deleting before it takes over the new one.
    j.release();
    j.reset(pa);
    CurvePtr ll(pl);
    EXPECT_EQ(3, ll->mord);
    const V3 e = At(j.get(), j->knot[j->mord + j->ncpnt - 1]);
    ExpectNear3({5, 0, 0}, e.data(), 1e-12);
}

TEST_F(CollectCurvesTest, ReverseKeepsTheType)
{
    NW_CURVE* c = Line({0, 0, 0}, {1, 2, 3}).release();
    // Set by hand so that the check below sees a type carried over by the reversal.
    c->type = NW_TYPE_LINE;
    ASSERT_EQ(0, reverse_cv(&c));
    CurvePtr h(c);
    EXPECT_EQ(NW_TYPE_LINE, c->type);
    ExpectNear3({1, 2, 3}, At(c, 0).data(), 1e-15);
    EXPECT_EQ(1, reverse_cv(nullptr));
}

} // namespace
