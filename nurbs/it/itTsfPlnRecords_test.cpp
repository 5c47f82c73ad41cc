/*
 * Checks the record helpers on small hand-built trees, arrays and planes. The cases cover tree
 * set-up and gathering, array growth, field order, tolerance limits, signed distance and refusal
 * of inconsistent counts. Since the records own raw pointers, each test also has to release what
 * it builds: trees through free_patch, arrays through free, planes through nfFreGeo or
 * st_FreePlaneData.
 */
#include "nurbs/it/itTsfPlnRecords.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/zb/zb_forms.h"

#include <cstdlib>

using namespace ittest;

namespace {

// Releases the line from its owning holder, because the tree or result entry that receives it
// frees it later.
NW_CURVE* NewLine(const V3& a, const V3& b)
{
    return Line(a, b).release();
}

// Frees the curves of each entry before the block. Being a destructor, it also runs when an ASSERT
// leaves the test early.
struct ArrayFree {
    IT_PLANE_INT_CURVE* p = nullptr;
    int32_t n = 0;
    ~ArrayFree()
    {
        for (int32_t i = 0; i < n; ++i) {
            nwFreNbs(&p[i].uvcv);
            nwFreNbs(&p[i].xyzcv);
        }
        std::free(p);
    }
};

} // namespace

TEST(ItTsfPlnRecords, NewPatchAndFreeingNull)
{
    EXPECT_EQ(nullptr, free_patch(nullptr));
    IT_PATCH* p = alloc_patch(nullptr);
    ASSERT_NE(nullptr, p);
    // A plain zero fill would fail here, since unseen is -1 and 0 already means no crossing.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(IT_BND_UNSEEN, p->bndflg[k]);
    EXPECT_EQ(IT_SPLIT_NONE, p->spldir);
    EXPECT_EQ(0, p->ncv);
    EXPECT_EQ(0, p->ncross);
    EXPECT_EQ(nullptr, free_patch(p));
}

// The tree has pieces on the root, on the second child of child1, and on child2, while child1
// itself has none. The walk must pass through child1 without an entry and still reach its child.
TEST(ItTsfPlnRecords, GatherWalksPreOrderAndDetachesCurves)
{
    IT_PATCH* root = alloc_patch(nullptr);
    root->child1 = alloc_patch(nullptr);
    root->child2 = alloc_patch(nullptr);
    root->child1->child2 = alloc_patch(nullptr);
    IT_PATCH* aWith[3] = {root, root->child1->child2, root->child2};
    for (int i = 0; i < 3; ++i) {
        // Pieces and combined curves are separate allocations because the node frees both. The
        // space line ends at x = i + 1, which later tells the entries apart.
        ASSERT_EQ(0, add_inter_cv(aWith[i], NewLine({0, 0, 0}, {1, 0, 0}), NewLine({0, 0, 0}, {double(i + 1), 0, 0})));
        aWith[i]->uvcmb = NewLine({0, 0, 0}, {1, 0, 0});
        aWith[i]->xyzcmb = NewLine({0, 0, 0}, {double(i + 1), 0, 0});
    }
    // The space curve of the last one collapses to a point.
    nwFreNbs(&root->child2->xyzcmb);
    // Both ends coincide, so this entry must come out as the point (5, 6, 7) with its curves
    // retyped as lines.
    root->child2->xyzcmb = NewLine({5, 6, 7}, {5, 6, 7});

    ArrayFree a;
    st_GatherPatchCurves(root, &a.n, &a.p);
    ASSERT_EQ(3, a.n);
    EXPECT_NEAR(1.0, At(a.p[0].xyzcv, 1.0)[0], 1e-12); // root
    EXPECT_NEAR(2.0, At(a.p[1].xyzcv, 1.0)[0], 1e-12); // first child's child
    EXPECT_EQ(0, a.p[0].pntflg);
    EXPECT_EQ(nullptr, a.p[0].reserved);
    EXPECT_EQ(1, a.p[2].pntflg);
    EXPECT_EQ(1, a.p[2].xyzcv->type);
    EXPECT_EQ(1, a.p[2].uvcv->type);
    EXPECT_EQ(5, a.p[2].pnt[0]);
    EXPECT_EQ(7, a.p[2].pnt[2]);
    // Gathering must have detached the curves, as both the array and the tree are about to free
    // what they hold.
    for (IT_PATCH* p : aWith) {
        EXPECT_EQ(nullptr, p->uvcmb);
        EXPECT_EQ(nullptr, p->xyzcmb);
    }
    free_patch(root);

    // A tree without pieces leaves the array alone.
    IT_PATCH* bare = alloc_patch(nullptr);
    bare->child1 = alloc_patch(nullptr);
    int32_t n = 0;
    IT_PLANE_INT_CURVE* p = nullptr;
    st_GatherPatchCurves(bare, &n, &p);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, p);
    free_patch(bare);
}

TEST(ItTsfPlnRecords, ResultArrayGrowsByTen)
{
    IT_PLANE_INT_CURVE* p = nullptr;
    int32_t nCap = 0, n = 0;
    const double adPnt[3] = {1, 2, 3};
    // Eleven appends cross one growth step: capacity goes from 0 to 10, then to 20. The point flag
    // is set for i = 3 alone, although adPnt is passed each time.
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(0, st_AppendResultCurve(nullptr, nullptr, i, 2, 0.5, -1, -1, -1.0, i == 3, adPnt, &p, &nCap, &n));
    EXPECT_EQ(11, n);
    EXPECT_EQ(20, nCap);
    // The last entry sits in the grown part, and the checks on entries 3 and 4 show that growth
    // kept the old contents.
    EXPECT_EQ(10, p[10].bgnloop);
    EXPECT_EQ(0.5, p[4].bgnprm);
    EXPECT_EQ(1, p[3].pntflg);
    EXPECT_EQ(3, p[3].pnt[2]);
    EXPECT_EQ(0, p[4].pntflg);
    EXPECT_EQ(nullptr, p[4].reserved);
    // No curves were stored, so freeing the block is enough.
    std::free(p);
}

TEST(ItTsfPlnRecords, CrossingsTakeRecordFieldsInTheirOrder)
{
    // Eight distinct values make any swap of t1, t2, u and v visible.
    const IT_UV_INT_REC aRec[2] = {{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}};
    IT_LOOP_CROSSING* p = nullptr;
    int32_t n = 0, nCap = 0;
    ASSERT_EQ(0, st_AppendCrossings(3, 4, 2, aRec, 7, &p, &n, &nCap));
    // The first call allocated 12 slots, so this one fits without growth and must start at index
    // 2.
    ASSERT_EQ(0, st_AppendCrossings(1, 0, 2, aRec, 0, &p, &n, &nCap));
    ASSERT_EQ(4, n);
    EXPECT_GE(nCap, 4);
    EXPECT_EQ(3, p[1].loop);
    EXPECT_EQ(4, p[1].seg);
    EXPECT_EQ(0.6, p[1].segprm);
    EXPECT_EQ(0.5, p[1].othprm);
    EXPECT_EQ(0.7, p[1].uv[0]);
    EXPECT_EQ(0.8, p[1].uv[1]);
    EXPECT_EQ(7, p[1].mark);
    EXPECT_EQ(1, p[2].loop);
    std::free(p);
}

TEST(ItTsfPlnRecords, WorkingTolerances)
{
    struct Case {
        double given[3], work[3];
    };
    // In the first row the underflow is capped at 1e-6 squared over 4. In the second the point
    // tolerance is raised to 2e-7 and pulls the fitting tolerance up with it. In the third only
    // the fitting tolerance changes, from 1e-4 to 1e-3.
    const Case aCase[] = {
        {{1e-6, 1e-12, 1e-5}, {1e-6, 2.5e-13, 1e-5}},
        {{1e-9, 1e-20, 1e-10}, {2e-7, 1e-20, 2e-7}},
        {{1e-3, 1e-8, 1e-4}, {1e-3, 1e-8, 1e-3}},
    };
    for (const Case& c : aCase) {
        double p = 0, z = 0, w[3];
        st_SetWorkTolerance(c.given, nullptr, &p, &z, w);
        EXPECT_EQ(2e-7, p);
        EXPECT_EQ(1e-14, z);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(c.work[k], w[k]) << k;
    }
}

TEST(ItTsfPlnRecords, PlaneDataAndSignedDistance)
{
    const double o[3] = {0, 0, 2}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(o, u, v, n, -1, -1, -1, -1, &pzPlane));
    IT_PLANE_DATA d{};
    ASSERT_EQ(0, st_AllocPlaneData(0.1, pzPlane, &d));
    EXPECT_EQ(-2.0, d.offset);
    EXPECT_NEAR(2.1, d.upper->origin[2], 1e-15);
    EXPECT_NEAR(1.9, d.lower->origin[2], 1e-15);
    const double P[3] = {5, 5, 2.5};
    double f = 0;
    // The point lies 0.5 above the plane, outside 0.4. The distance is still delivered when the
    // answer is 0, and a tolerance of exactly 0.5 counts as on the plane.
    EXPECT_EQ(0, plane_dist(&d, P, 0.4, &f));
    EXPECT_DOUBLE_EQ(0.5, f);
    EXPECT_EQ(1, plane_dist(&d, P, 0.5, &f));
    st_FreePlaneData(&d);
    EXPECT_EQ(nullptr, d.plane);
    EXPECT_EQ(1, st_AllocPlaneData(0.1, pzPlane, nullptr));
    erClear();
    // The record built its own planes from this one, so the source plane is freed separately.
    void* pv = pzPlane;
    nfFreGeo(&pv);
}

TEST(ItTsfPlnRecords, InconsistentCountsAreRefused)
{
    IT_PLANE_INT_CURVE* p = nullptr;
    int32_t nCap = 0, n = -1;
    // A negative count is refused before anything is allocated.
    EXPECT_EQ(1, st_AppendResultCurve(nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, nullptr, &p, &nCap, &n));
    EXPECT_EQ(nullptr, p);
    // A count past a given capacity would write beyond the block.
    n = 15;
    // The positive capacity 3 is taken as the block size, and count 15 does not fit in it.
    nCap = 3;
    EXPECT_EQ(1, st_AppendResultCurve(nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, nullptr, &p, &nCap, &n));
    EXPECT_EQ(15, n);
    EXPECT_EQ(nullptr, p);
    IT_LOOP_CROSSING* q = nullptr;
    int32_t m = 0, mCap = 0;
    // A negative record count is an error, while zero records with a null pointer is a success
    // that allocates nothing.
    EXPECT_EQ(1, st_AppendCrossings(0, 0, -1, nullptr, 0, &q, &m, &mCap));
    EXPECT_EQ(0, st_AppendCrossings(0, 0, 0, nullptr, 0, &q, &m, &mCap));
    EXPECT_EQ(nullptr, q);
    // The count may stand above zero before the first block.
    const IT_UV_INT_REC r = {1, 2, 3, 4};
    // One record needs 5 slots and gets 11. Slots 0 to 3 are never written, so only index 4 may be
    // read.
    m = 4;
    ASSERT_EQ(0, st_AppendCrossings(0, 0, 1, &r, 0, &q, &m, &mCap));
    EXPECT_EQ(5, m);
    EXPECT_GE(mCap, 5);
    EXPECT_EQ(3, q[4].uv[0]);
    std::free(q);
    IT_PATCH* pz = alloc_patch(nullptr);
    EXPECT_EQ(1, add_inter_cv(nullptr, nullptr, nullptr));
    // A pair of null curves still counts as a piece, and free_patch has to skip it.
    EXPECT_EQ(0, add_inter_cv(pz, nullptr, nullptr));
    EXPECT_EQ(1, pz->ncv);
    free_patch(pz);
}
