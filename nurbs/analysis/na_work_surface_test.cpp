#include "nurbs/analysis/na_work_surface.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

using namespace natest;

namespace {

class WorkSurfaceTest : public EvalTest {};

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
    s->vpolflg = 0;
    NW_CURVE* pzOwn = Line();
    s->v0bndcv = pzOwn;
    NF_WORK_SURFACE w;
    nfwInitWorkSurf(s.get(), &w);
    EXPECT_EQ(s.get(), w.pzNbf);
    EXPECT_EQ(-1, w.upolflg);
    EXPECT_EQ(nullptr, w.u0bndcv);
    w.upolflg = 2;
    w.vpolflg = 3;
    w.u0bndcv = Line();
    w.v0bndcv = Line();
    NW_CURVE* pzBuilt = w.u0bndcv;
    ASSERT_EQ(0, nfwTransferCache(&w, s.get()));
    EXPECT_EQ(2, s->upolflg);
    EXPECT_EQ(0, s->vpolflg);      // known already: kept
    EXPECT_EQ(pzBuilt, s->u0bndcv);  // moved
    EXPECT_EQ(nullptr, w.u0bndcv);
    EXPECT_EQ(pzOwn, s->v0bndcv);    // the surface's own stays
    EXPECT_NE(nullptr, w.v0bndcv);   // and the work surface keeps its copy
    nfwFreeWorkSurf(&w);
    EXPECT_EQ(nullptr, w.v0bndcv);
    EXPECT_EQ(1, nfwTransferCache(nullptr, s.get()));
    EXPECT_EQ("pzWorkSurf == NULL", TopError().comment);
    EXPECT_EQ(2, nfwTransferCache(&w, nullptr));
    EXPECT_EQ("pzNbf == NULL", TopError().comment);
}
