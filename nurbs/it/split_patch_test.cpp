/*
 * Tests split_patch and st_CalcMeanPolygonLength on small bicubic Bezier patches. A test builds a
 * surface with Patch, puts it into a PatchTree, may mark boundary crossings with SetCrossing or
 * preset spldir and splprm, and then calls split_patch. The outcome is read back from the patch
 * and its two children, and ExpectHalvesReproduce compares the child surfaces with the parent's.
 * Crossings have to be set before the split, since the hand-over to the children happens inside
 * that call.
 */
#include "nurbs/it/split_patch.h"

#include "nurbs/it/IntersectTestSupport.h"

#include <cmath>

namespace {

using namespace ittest;

const double kTriple[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};

// Bicubic Bezier patch over [u0, u1] x [v0, v1] spanning sx by sy in space,
// with a bump so that a wrong half shows in the points.
SurfacePtr Patch(double u0, double u1, double v0, double v1, double sx = 1.0, double sy = 1.0)
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({sx * i / 3.0, sy * j / 3.0, 0.3 * std::sin(i + 2.0 * j), 1.0 + 0.1 * ((i + j) % 2)});
    NF_SURFACE* pz = nullptr;
    std::vector<double> vd;
    // The points are listed as Cartesian coordinates plus weight, while the array given to
    // nfStNURB holds x w, y w, z w, w.
    for (const V4& p : v)
        vd.insert(vd.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    // Fourfold end knots clamp the single cubic span, so the patch starts and ends exactly at u0
    // and u1.
    const double ku[8] = {u0, u0, u0, u0, u1, u1, u1, u1};
    const double kv[8] = {v0, v0, v0, v0, v1, v1, v1, v1};
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, vd.data(), ku, kv, &pz));
    return SurfacePtr(pz);
}

// Owns one patch for the length of a test. The surface is released into alloc_patch, so the smart
// pointer no longer frees it.
struct PatchTree {
    IT_PATCH* p = nullptr;
    explicit PatchTree(SurfacePtr s) : p(alloc_patch(s.release())) {}
    ~PatchTree() { free_patch(p); }
};

// Marks boundary k, in the order u0, u1, v0, v1, as crossed at t, the parameter that runs along
// that boundary. It raises ncross on each call, so a boundary may be set only once.
void SetCrossing(IT_PATCH* p, int k, double t)
{
    p->bndflg[k] = IT_BND_CROSSING;
    ++p->ncross;
    const NF_SURFACE* s = p->surf;
    const double u0 = s->uknot[0], u1 = s->uknot[s->ucpnt + s->uord - 1];
    const double v0 = s->vknot[0], v1 = s->vknot[s->vcpnt + s->vord - 1];
    // On the u boundaries t is a v value, on the v boundaries a u value. With k = 2 and t = 0.3
    // the crossing lies at (0.3, v0).
    const double uv[4][2] = {{u0, t}, {u1, t}, {t, v0}, {t, v1}};
    p->bndprm[k][0] = uv[k][0];
    p->bndprm[k][1] = uv[k][1];
    // Recognisable marks instead of real surface points: boundary 1 gets 10, 11, 12, so a value
    // copied from another boundary would show.
    for (int i = 0; i < 3; ++i)
        p->bndpnt[k][i] = 10.0 * k + i;
}

V3 SurfAt(const NF_SURFACE* s, double u, double v)
{
    V3 p{0, 0, 0};
    EXPECT_EQ(0, nfSfVect(s, u, v, 0, p.data(), nullptr, nullptr));
    return p;
}

// Both children together reproduce the parent's points, each on its side.
void ExpectHalvesReproduce(const IT_PATCH* p)
{
    const NF_SURFACE* s = p->surf;
    const bool bU = p->spldir == IT_SPLIT_AT_U;
    const double u0 = s->uknot[0], u1 = s->uknot[s->ucpnt + s->uord - 1];
    const double v0 = s->vknot[0], v1 = s->vknot[s->vcpnt + s->vord - 1];
    // The 9 by 9 samples include the borders of the parent. Parent and child are evaluated at the
    // same (u, v), which also proves that the halves keep the parent's parameters.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const double u = u0 + (u1 - u0) * i / 8.0, v = v0 + (v1 - v0) * j / 8.0;
            const double t = bU ? u : v;
            // A sample exactly on the split line is taken from the first child; with splprm 0.5 on
            // [0, 1] that is sample 4.
            const NF_SURFACE* c = (t <= p->splprm ? p->child1 : p->child2)->surf;
            const V3 a = SurfAt(s, u, v);
            const V3 b = SurfAt(c, u, v);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(a[k], b[k], 1e-10) << "u " << u << " v " << v;
        }
    }
    const NF_SURFACE* c1 = p->child1->surf;
    const NF_SURFACE* c2 = p->child2->surf;
    // The inner ends must meet at the split parameter: the last knot of the first child and the
    // first knot of the second.
    if (bU) {
        EXPECT_NEAR(p->splprm, c1->uknot[c1->ucpnt + c1->uord - 1], 1e-12);
        EXPECT_NEAR(p->splprm, c2->uknot[0], 1e-12);
    } else {
        EXPECT_NEAR(p->splprm, c1->vknot[c1->vcpnt + c1->vord - 1], 1e-12);
        EXPECT_NEAR(p->splprm, c2->vknot[0], 1e-12);
    }
}

class SplitPatchTest : public IntersectTest {};

TEST_F(SplitPatchTest, MeanPolygonLengthOfAGrid)
{
    // 4 x 4 points spaced 1/3 along u and 2/3 along v, flat.
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({i / 3.0, 2.0 * j / 3.0, 0.0, 1.0 + i});
    SurfacePtr s = MakeSurface(4, 3, 4, 3, v, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    // A row along u has three steps of 1/3, giving 1, and a row along v has two steps of 2/3,
    // giving 4/3. The weights differ from row to row, so lengths taken from weighted coordinates
    // would miss these values.
    EXPECT_NEAR(1.0, st_CalcMeanPolygonLength(s.get(), 0), 1e-14);
    EXPECT_NEAR(4.0 / 3.0, st_CalcMeanPolygonLength(s.get(), 1), 1e-14);
    EXPECT_EQ(0.0, st_CalcMeanPolygonLength(nullptr, 0));
}

// Direction and parameter chosen from the crossings.
struct ChoiceCase {
    const char* name;
    double u1, v1, sx, sy;       // range [0, u1] x [0, v1], spatial size
    double t[4];                 // crossing parameter per boundary, < 0: none
    int dir;
    double prm;
};

TEST_F(SplitPatchTest, ChoosesDirectionAndParameter)
{
    // Crossings on the u boundaries divide the v range and those on the v boundaries divide the u
    // range. With u1 crossed at v = 0.8 the larger part is [0, 0.8], hence a split at 0.4; at v =
    // 0.2 it is [0.2, 1], hence 0.6. For u0, u1 and v1 the missing v0 value is taken as 0.7, so
    // the u gap [0, 0.7] is the widest and 0.35 its middle.
    const ChoiceCase cases[] = {
        {"no crossing, polygon longer along u", 1, 1, 3, 1, {-1, -1, -1, -1}, IT_SPLIT_AT_U, 0.5},
        {"no crossing, polygon longer along v", 1, 1, 1, 3, {-1, -1, -1, -1}, IT_SPLIT_AT_V, 0.5},
        {"crossings on u0 and u1", 1, 2, 1, 3, {0.5, 1.5, -1, -1}, IT_SPLIT_AT_U, 0.5},
        {"crossings on v0 and v1", 2, 1, 3, 1, {-1, -1, 0.3, 0.8}, IT_SPLIT_AT_V, 0.5},
        // u gaps 0.2, 0.6, 0.2; v gaps 0.1, 0.7, 0.2: the v gap [0.1, 0.8] wins.
        {"four crossings, widest v gap", 1, 1, 1, 1, {0.8, 0.1, 0.2, 0.8}, IT_SPLIT_AT_V, 0.45},
        // u gap [0, 0.5] ties with the v gap [0.25, 0.75]: the first one stays.
        {"four crossings, first of equal gaps", 1, 1, 1, 1, {0.25, 0.75, 0.5, 0.75}, IT_SPLIT_AT_U, 0.25},
        {"u1 only, far from v0", 1, 1, 1, 1, {-1, 0.8, -1, -1}, IT_SPLIT_AT_V, 0.4},
        {"u1 only, far from v1", 1, 1, 1, 1, {-1, 0.2, -1, -1}, IT_SPLIT_AT_V, 0.6},
        {"u0, u1 and v1: v0 takes its opposite", 1, 1, 1, 1, {0.5, 0.5, -1, 0.7}, IT_SPLIT_AT_U, 0.35},
        {"v1 only: longer side halved", 2, 1, 1, 1, {-1, -1, -1, 0.5}, IT_SPLIT_AT_U, 1.0},
        {"v1 only: longer v side halved", 1, 3, 1, 1, {-1, -1, -1, 0.5}, IT_SPLIT_AT_V, 1.5},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PatchTree tree(Patch(0, c.u1, 0, c.v1, c.sx, c.sy));
        // Only negative entries mean no crossing; a crossing at parameter 0 would be set.
        for (int k = 0; k < 4; ++k)
            if (c.t[k] >= 0)
                SetCrossing(tree.p, k, c.t[k]);
        // The assertion stops the test here on failure, because the comparison below dereferences
        // both children.
        ASSERT_EQ(IT_SPLIT_DONE, split_patch(tree.p, kTriple));
        EXPECT_EQ(c.dir, tree.p->spldir);
        EXPECT_NEAR(c.prm, tree.p->splprm, 1e-14);
        ExpectHalvesReproduce(tree.p);
    }
}

TEST_F(SplitPatchTest, HandsCrossingsToTheChildrenThatHoldThem)
{
    PatchTree tree(Patch(0, 1, 0, 1));
    IT_PATCH* p = tree.p;
    SetCrossing(p, IT_BND_U0, 0.3);
    SetCrossing(p, IT_BND_U1, 0.6);
    p->bndflg[IT_BND_V0] = IT_BND_NO_CROSSING;
    ASSERT_EQ(IT_SPLIT_DONE, split_patch(p, kTriple));
    // Opposite crossings on u0 and u1 lead to a split at u = 0.5, which separates them.
    ASSERT_EQ(IT_SPLIT_AT_U, p->spldir);
    const IT_PATCH* c1 = p->child1;
    const IT_PATCH* c2 = p->child2;
    EXPECT_EQ(1, c1->ncross);
    EXPECT_EQ(1, c2->ncross);
    // The first child inherits the parent's u0 side, but its u1 side is the new cut, about which
    // nothing is known yet. The second child mirrors this.
    EXPECT_EQ(IT_BND_CROSSING, c1->bndflg[IT_BND_U0]);
    EXPECT_EQ(IT_BND_UNSEEN, c1->bndflg[IT_BND_U1]);
    EXPECT_EQ(IT_BND_UNSEEN, c2->bndflg[IT_BND_U0]);
    EXPECT_EQ(IT_BND_CROSSING, c2->bndflg[IT_BND_U1]);
    // Exact comparison is intended: parameters and points are handed over unchanged, not
    // recomputed.
    EXPECT_EQ(0.3, c1->bndprm[IT_BND_U0][1]);
    EXPECT_EQ(0.6, c2->bndprm[IT_BND_U1][1]);
    EXPECT_EQ(10.0, c2->bndpnt[IT_BND_U1][0]);
    // Flags other than 1 are copied to both.
    EXPECT_EQ(IT_BND_NO_CROSSING, c1->bndflg[IT_BND_V0]);
    EXPECT_EQ(IT_BND_NO_CROSSING, c2->bndflg[IT_BND_V0]);
    EXPECT_EQ(IT_BND_UNSEEN, c1->bndflg[IT_BND_V1]);
    EXPECT_EQ(IT_BND_UNSEEN, c2->bndflg[IT_BND_V1]);
    EXPECT_EQ(IT_SPLIT_NONE, c1->spldir);
    EXPECT_EQ(0, c1->ncv);
}

TEST_F(SplitPatchTest, CrossingOnTheSplitLineGoesToBoth)
{
    PatchTree tree(Patch(0, 1, 0, 1));
    IT_PATCH* p = tree.p;
    SetCrossing(p, IT_BND_V0, 0.5);  // on the split line u = 0.5
    SetCrossing(p, IT_BND_V1, 0.7);  // beyond it
    // The preset fixes the split line, so that the position of both crossings relative to it is
    // known.
    p->spldir = IT_SPLIT_AT_U;
    p->splprm = 0.5;
    ASSERT_EQ(IT_SPLIT_DONE, split_patch(p, kTriple));
    EXPECT_EQ(0.5, p->splprm);
    // A crossing at u = 0.5 belongs to both closed halves. The children therefore count 1 and 2
    // crossings, three in all, though the parent has two.
    EXPECT_EQ(IT_BND_CROSSING, p->child1->bndflg[IT_BND_V0]);
    EXPECT_EQ(IT_BND_CROSSING, p->child2->bndflg[IT_BND_V0]);
    // The v1 boundary was already examined and its crossing at 0.7 lies in the other half, so this
    // child gets a definite "no crossing" and not "unseen".
    EXPECT_EQ(IT_BND_NO_CROSSING, p->child1->bndflg[IT_BND_V1]);
    EXPECT_EQ(IT_BND_CROSSING, p->child2->bndflg[IT_BND_V1]);
    EXPECT_EQ(1, p->child1->ncross);
    EXPECT_EQ(2, p->child2->ncross);
    ExpectHalvesReproduce(p);
}

TEST_F(SplitPatchTest, PresetSplitIsKept)
{
    PatchTree tree(Patch(0, 1, 0, 1));
    // A quarter point is used because the automatic choice without crossings would give the
    // middle, so an overwritten preset would be noticed.
    tree.p->spldir = IT_SPLIT_AT_V;
    tree.p->splprm = 0.25;
    ASSERT_EQ(IT_SPLIT_DONE, split_patch(tree.p, kTriple));
    EXPECT_EQ(IT_SPLIT_AT_V, tree.p->spldir);
    EXPECT_EQ(0.25, tree.p->splprm);
    ExpectHalvesReproduce(tree.p);
}

TEST_F(SplitPatchTest, TooSmallOrUnsplittablePatchIsNotSplit)
{
    {
        SCOPED_TRACE("v extent 2e-4");
        // The patch is still 1 by 1 in space; only its parameter range in v is tiny, so the
        // refusal must come from that range.
        PatchTree tree(Patch(0, 1, 0, 2e-4, 1, 1));
        tree.p->spldir = IT_SPLIT_AT_V;
        tree.p->splprm = 1e-4;
        EXPECT_EQ(IT_SPLIT_REFUSED, split_patch(tree.p, kTriple));
        EXPECT_EQ(nullptr, tree.p->child1);
    }
    {
        SCOPED_TRACE("polygon shorter than twice the point tolerance");
        PatchTree tree(Patch(0, 1, 0, 1, 1, 1.5e-6));
        tree.p->spldir = IT_SPLIT_AT_V;
        tree.p->splprm = 0.5;
        // The polygon along v is 1.5e-6 long, below twice the point tolerance, 2e-6.
        const double adTol[3] = {1e-6, 1e-12, 1e-5};
        // The bump keeps the v polygon long: flatten it.
        NF_SURFACE* s = tree.p->surf;
        // The third of the four homogeneous coordinates is z w; zero there means z = 0 whatever
        // the weight.
        for (int32_t i = 0; i < s->ucpnt * s->vcpnt; ++i)
            s->cpnt[i * 4 + 2] = 0.0;
        EXPECT_EQ(IT_SPLIT_REFUSED, split_patch(tree.p, adTol));
        // A refusal leaves the patch usable: the same patch splits along u, where the polygon has
        // length 1. The comma expression sets the direction before the call.
        EXPECT_EQ(IT_SPLIT_DONE, (tree.p->spldir = IT_SPLIT_AT_U, split_patch(tree.p, adTol)));
    }
    {
        SCOPED_TRACE("parameter on the boundary: the surface split fails");
        PatchTree tree(Patch(0, 1, 0, 1));
        tree.p->spldir = IT_SPLIT_AT_U;
        tree.p->splprm = 1.0;
        EXPECT_EQ(IT_SPLIT_REFUSED, split_patch(tree.p, kTriple));
        // After a failed surface split neither child may remain, and the entry on the error stack
        // is kept for the caller.
        EXPECT_EQ(nullptr, tree.p->child1);
        EXPECT_EQ(nullptr, tree.p->child2);
        EXPECT_GT(ErrorCount(), 0);
    }
    EXPECT_EQ(IT_SPLIT_REFUSED, split_patch(nullptr, kTriple));
}

} // namespace
