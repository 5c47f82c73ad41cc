/*
 * Checks how pole flags and boundary curves pass from a work record to a surface, and that the
 * private projection and edge calls leave the surface untouched. The transfer tests give both
 * sides different flag values and separately built curves, so each result shows which side it came
 * from. Two of them also install a counting hook to see whether a flag change was announced.
 * Freeing the work record afterwards shows who owns each curve.
 */
#include "nurbs/analysis/na_work_surface.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace natest;

namespace {

class WorkSurfaceTest : public EvalTest {};

// Each call builds a new curve, so comparing pointers tells a moved curve from one that was
// already there. The caller must free it or hand it to an owner.
NW_CURVE* Line()
{
    const double p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pz));
    return pz;
}

} // namespace

TEST_F(WorkSurfaceTest, TransferFillsOnlyWhatTheSurfaceLacks)
{
    SurfacePtr s = Plane(false);
    s->upolflg = -1;
    // Zero is a known flag; only -1 counts as lacking, so the 3 set in the work record below must
    // not replace it.
    s->vpolflg = 0;
    NW_CURVE* pzOwn = Line();
    s->v0bndcv = pzOwn;
    NF_WORK_SURF w;
    nfwInitWorkSurf(s.get(), &w);
    EXPECT_EQ(s.get(), w.srf);
    EXPECT_EQ(-1, w.upolflg);
    EXPECT_EQ(nullptr, w.bndcv[0]);
    w.upolflg = 2;
    w.vpolflg = 3;
    w.bndcv[0] = Line();
    // Slot 0 meets an empty u0 slot and slot 2 an occupied v0 slot, which covers both outcomes of
    // the move.
    w.bndcv[2] = Line();
    NW_CURVE* pzBuilt = w.bndcv[0];
    ASSERT_EQ(0, nfwTransferCache(&w, s.get()));
    EXPECT_EQ(2, s->upolflg);
    EXPECT_EQ(0, s->vpolflg);      // known already: kept
    EXPECT_EQ(pzBuilt, s->u0bndcv);  // moved
    EXPECT_EQ(nullptr, w.bndcv[0]);
    EXPECT_EQ(pzOwn, s->v0bndcv);    // the surface's own stays
    EXPECT_NE(nullptr, w.bndcv[2]);   // and the work surface keeps its copy
    nfwFreeWorkSurf(&w);
    EXPECT_EQ(nullptr, w.bndcv[2]);
    // The work record is tested before the surface, and each null has its own code and message.
    EXPECT_EQ(1, nfwTransferCache(nullptr, s.get()));
    EXPECT_EQ("pzWorkSurf == NULL", TopError().comment);
    EXPECT_EQ(2, nfwTransferCache(&w, nullptr));
    EXPECT_EQ("pzNbf == NULL", TopError().comment);
}

namespace {

// Counts calls of CountHook; each test that installs the hook sets it to zero first.
int g_nHook = 0;
void CountHook(ZB_CHANGE_HEADER*) { ++g_nHook; }

// Four boundary curves into the work record's slots.
void FillWork(NF_WORK_SURF* pzWork)
{
    for (NW_CURVE** pp : {&pzWork->bndcv[0], &pzWork->bndcv[1], &pzWork->bndcv[2], &pzWork->bndcv[3]})
        *pp = Line();
}

} // namespace

TEST_F(WorkSurfaceTest, CompleteSurfaceIsLeftAsItIs)
{
    SurfacePtr s = Plane(false);
    s->upolflg = 0;
    s->vpolflg = 1;
    NW_CURVE* apzOwn[4] = {Line(), Line(), Line(), Line()};
    s->u0bndcv = apzOwn[0], s->u1bndcv = apzOwn[1], s->v0bndcv = apzOwn[2], s->v1bndcv = apzOwn[3];
    // Cleared so that a change made by the transfer would show in the byte comparison as well as
    // in the hook count.
    s->chghdr.dirty = 0;
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(CountHook);
    g_nHook = 0;
    NF_WORK_SURF w;
    nfwInitWorkSurf(s.get(), &w);
    w.upolflg = 3, w.vpolflg = 3;
    FillWork(&w);
    // The copy includes the curve pointers themselves, so memcmp would also notice a curve
    // replaced by an identical one.
    const NF_SURFACE zBefore = *s;
    EXPECT_EQ(0, nfwTransferCache(&w, s.get()));
    EXPECT_EQ(0, std::memcmp(&zBefore, s.get(), sizeof(NF_SURFACE)));
    EXPECT_EQ(0, g_nHook);
    for (NW_CURVE* pz : {w.bndcv[0], w.bndcv[1], w.bndcv[2], w.bndcv[3]})
        EXPECT_NE(nullptr, pz);
    nfwFreeWorkSurf(&w);
    for (NW_CURVE* pz : {w.bndcv[0], w.bndcv[1], w.bndcv[2], w.bndcv[3]})
        EXPECT_EQ(nullptr, pz);
    // The earlier hook must be put back for later tests. The checks above use EXPECT, since a
    // failing ASSERT would return before this line.
    zbSetGeomChangeHook(pfOld);
}

TEST_F(WorkSurfaceTest, EmptySurfaceReceivesEverythingOnce)
{
    SurfacePtr s = Plane(false);
    s->upolflg = -1, s->vpolflg = -1;
    s->chghdr.dirty = 0;
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(CountHook);
    g_nHook = 0;
    NF_WORK_SURF w;
    nfwInitWorkSurf(s.get(), &w);
    w.vpolflg = 2;  // the u flag stays unknown
    FillWork(&w);
    NW_CURVE* apzBuilt[4] = {w.bndcv[0], w.bndcv[1], w.bndcv[2], w.bndcv[3]};
    EXPECT_EQ(0, nfwTransferCache(&w, s.get()));
    // Only the v flag goes through zbSetIntField; the curves are moved by plain pointer assignment
    // and do not reach the hook.
    EXPECT_EQ(1, g_nHook);  // the first change notifies
    EXPECT_EQ(-1, s->upolflg);
    EXPECT_EQ(2, s->vpolflg);
    NW_CURVE* apzHeld[4] = {s->u0bndcv, s->u1bndcv, s->v0bndcv, s->v1bndcv};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(apzBuilt[i], apzHeld[i]);
    nfwFreeWorkSurf(&w);
    // Nothing of the surface's went with the work record.
    for (NW_CURVE* pz : apzHeld) {
        // The curves are evaluated after the work record was freed: the end of the line at
        // parameter 1 must still give x = 1.
        double P[3] = {0, 0, 0};
        EXPECT_EQ(0, nwGtPtVc(&kTol, 0, 1.0, pz, P, nullptr, nullptr));
        EXPECT_NEAR(1.0, P[0], 1e-15);
    }
    zbSetGeomChangeHook(pfOld);
}

TEST_F(WorkSurfaceTest, FlagsOfTheWrappedSurfaceWinOverTheWorkRecord)
{
    // The work record wraps another record of the same surface whose pole
    // flags are known; the target takes those, not what the work found.
    SurfacePtr wrapped = Plane(false);
    SurfacePtr target = Plane(false);
    // One known and one unknown flag: u must take the wrapped surface's 1 over the work record's
    // 0, while v falls back to the work record's 2.
    wrapped->upolflg = 1, wrapped->vpolflg = -1;
    target->upolflg = -1, target->vpolflg = -1;
    NF_WORK_SURF w;
    nfwInitWorkSurf(wrapped.get(), &w);
    w.upolflg = 0, w.vpolflg = 2;
    ASSERT_EQ(0, nfwTransferCache(&w, target.get()));
    EXPECT_EQ(1, target->upolflg);
    EXPECT_EQ(2, target->vpolflg);
    nfwFreeWorkSurf(&w);
    nfwInitWorkSurf(nullptr, nullptr);  // no record: nothing happens
    nfwFreeWorkSurf(nullptr);
}

TEST_F(WorkSurfaceTest, PrivateFormsLeaveTheSurfaceBitForBit)
{
    SurfacePtr s = HalfCylinder(false);
    // With both flags unknown, a search that stored its pole findings in the surface would alter
    // the bytes compared below.
    s->upolflg = -1, s->vpolflg = -1;
    const NF_SURFACE zBefore = *s;
    // Beyond the top edge: the search walks the boundary curves.
    const double P[3] = {0, 3, 5};
    double F[3], u = 0, v = 0, d = 0;
    int iBnd = 0;
    // Zero and negative results are accepted here; a positive one stops the test.
    ASSERT_LE(nfcSfPrp1(s.get(), P, 0.5, 0.5, F, &u, &v, &d, &iBnd), 0);
    // The nearest point is (0, 2, 3) on the top edge, so the offset is (0, 1, 2) and its length
    // sqrt(5).
    EXPECT_NEAR(std::sqrt(5.0), d, 1e-6);
    for (int iEdge = 1; iEdge <= 4; ++iEdge) {
        // The curve received here belongs to the caller and is freed in each round, apart from the
        // surface's own slots.
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, nfcEdgeCv(s.get(), iEdge, &pzCopy, nullptr));
        nwFreNbs(&pzCopy);
    }
    EXPECT_EQ(0, std::memcmp(&zBefore, s.get(), sizeof(NF_SURFACE)));
    // The plain form keeps what it built.
    ASSERT_EQ(0, nfEdgeCv(s.get(), 2, nullptr, nullptr));
    // Edge 2 is the u1 side.
    EXPECT_NE(nullptr, s->u1bndcv);
}
