/*
 * Takes the patch grid through the stages of a search: knot values are merged, cells become one,
 * two or four patches, sample counts are chosen, and patches shrink between passes. The cell tests
 * prepare a surface with st_InitWholeSurf and then ask for the patches of one cell, which they own
 * themselves. The resize test builds its patches by hand to fix their steps and distances.
 */
#include "nurbs/uv/uv_SurfPatch.h"

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

namespace {

using namespace uvtest;

const double kPair[2] = {1e-6, 1e-12};

class SurfPatchTest : public UvTest {};

struct PatchFree {
    void operator()(UV_SURF_PATCH* p) const { hxMemFre(reinterpret_cast<void**>(&p)); }
};
using PatchPtr = std::unique_ptr<UV_SURF_PATCH, PatchFree>;

TEST_F(SurfPatchTest, DistinctKnotsMergeRepeatsAndTinySpans)
{
    // Cubic in u with a double knot and a knot 1e-13 after another one.
    std::vector<V4> v;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({double(i), double(j), 0, 1});
    // Order 4 with 8 points makes the range run from knot 3 to knot 8: 0, 0.25, 0.5, 0.5, 0.5 +
    // 1e-13 and 1. The repeat and the gap below 1e-12 both fold into 0.5, which leaves four
    // values.
    SurfacePtr s = MakeSurface(4, 2, 8, 2, v, {0, 0, 0, 0, 0.25, 0.5, 0.5, 0.5 + 1e-13, 1, 1, 1, 1}, {0, 0, 1, 1});
    int32_t n = 0;
    double* ad = nullptr;
    ASSERT_EQ(0, st_GetNbfKnots(kPair[1], s.get(), 0, &n, &ad));
    ASSERT_EQ(4, n);
    EXPECT_EQ(0.0, ad[0]);
    EXPECT_EQ(0.25, ad[1]);
    EXPECT_EQ(0.5, ad[2]);
    EXPECT_EQ(1.0, ad[3]);
    hxMemFre(reinterpret_cast<void**>(&ad));

    EXPECT_EQ(2, st_GetNbfKnots(kPair[1], s.get(), 2, &n, &ad));
    EXPECT_EQ("eUV is unknown", TopError().comment);
    EXPECT_EQ(1, st_GetNbfKnots(kPair[1], nullptr, 0, &n, &ad));
    EXPECT_EQ("NULL surf", TopError().comment);
}

TEST_F(SurfPatchTest, OneSpanDirectionQuartersEveryCell)
{
    // Four spans round the cylinder, one along its height.
    SurfacePtr s = Cylinder(1.0, 2.0);
    UV_WHOLE_SURF z{};
    int32_t iDivide = -1;
    // Five distinct u knots and two v knots make 4 x 1 cells; at four patches each the array needs
    // room for 16, and none is made yet.
    ASSERT_EQ(0, st_InitWholeSurf(kPair, s.get(), &iDivide, &z));
    EXPECT_EQ(UV_DIVIDE_QUARTERS, iDivide);
    EXPECT_EQ(5, z.nuknot);
    EXPECT_EQ(2, z.nvknot);
    EXPECT_EQ(16, z.maxpatch);
    EXPECT_EQ(0, z.npatch);
    EXPECT_EQ(UV_SRCH_NONE, z.state);
    EXPECT_EQ(UV_SRCH_FAR, z.dmin);
    EXPECT_EQ(UV_SRCH_FAR, z.best.dist);
    EXPECT_EQ(UV_SRCH_FAR, z.second.dist);
    EXPECT_NE(nullptr, s->plsurf);

    double ulen = 0, vlen = 0;
    ASSERT_EQ(0, st_CheckPatchLength(kPair, s.get(), 0.25, 0.5, 0.0, 1.0, &ulen, &vlen));
    EXPECT_NEAR(2.0, vlen, 1e-12);
    UV_SURF_PATCH* apz[4] = {};
    ASSERT_EQ(0, st_InitPatchQuarters(kPair, &z, 1, 0, apz));
    // The holders free the four records at the end of the test, since st_FreeWholeSurf only knows
    // patches in the grid's array.
    PatchPtr p0(apz[0]), p1(apz[1]), p2(apz[2]), p3(apz[3]);
    // Quarter order: low u with high v first.
    const double aadRect[4][4] = {{0.25, 0.5, 0.375, 1.0}, {0.25, 0.0, 0.375, 0.5}, {0.375, 0.5, 0.5, 1.0},
                                  {0.375, 0.0, 0.5, 0.5}};
    for (int k = 0; k < 4; ++k) {
        const UV_SURF_PATCH* p = apz[k];
        EXPECT_DOUBLE_EQ(aadRect[k][0], p->u0) << k;
        EXPECT_DOUBLE_EQ(aadRect[k][1], p->v0) << k;
        EXPECT_DOUBLE_EQ(aadRect[k][2], p->u1) << k;
        EXPECT_DOUBLE_EQ(aadRect[k][3], p->v1) << k;
        // The cell's lengths, halved.
        EXPECT_DOUBLE_EQ(0.5 * ulen, p->ulen) << k;
        EXPECT_NEAR(1.0, p->vlen, 1e-9) << k;
        EXPECT_EQ(UV_SRCH_FAR, p->dmin);
        EXPECT_EQ(p->u0, p->ubest);
        EXPECT_EQ(p->v0, p->vbest);
        EXPECT_EQ(1, p->iu);
        EXPECT_EQ(0, p->iv);
    }
    st_FreeWholeSurf(&z);
    EXPECT_EQ(nullptr, z.uknot);
    EXPECT_EQ(nullptr, z.patch);
}

TEST_F(SurfPatchTest, SingleAndHalvedPatchesOfAPlaneCell)
{
    SurfacePtr s = Plane(4.0, 2.0);
    UV_WHOLE_SURF z{};
    int32_t iDivide = -1;
    ASSERT_EQ(0, st_InitWholeSurf(kPair, s.get(), &iDivide, &z));
    UV_SURF_PATCH* pz = nullptr;
    ASSERT_EQ(0, st_InitPatch(kPair, &z, 0, 0, &pz));
    PatchPtr single(pz);
    EXPECT_NEAR(4.0, pz->ulen, 1e-12);
    EXPECT_NEAR(2.0, pz->vlen, 1e-12);
    EXPECT_EQ(1, pz->nu);
    EXPECT_EQ(0, pz->far);

    UV_SURF_PATCH* apz[2] = {};
    // Halving in v cuts the range at 0.5 and the v length from 2 to 1; the u length of 4 stays
    // whole.
    ASSERT_EQ(0, st_InitPatchHalves(kPair, &z, UV_DIVIDE_V, 0, 0, apz));
    PatchPtr h0(apz[0]), h1(apz[1]);
    EXPECT_EQ(0.0, apz[0]->v0);
    EXPECT_EQ(0.5, apz[0]->v1);
    EXPECT_EQ(0.5, apz[1]->v0);
    EXPECT_EQ(1.0, apz[1]->v1);
    EXPECT_NEAR(4.0, apz[1]->ulen, 1e-12);
    EXPECT_NEAR(1.0, apz[1]->vlen, 1e-12);

    struct Bad {
        int iFlag, iu, iv, iCode;
        const char* acComment;
    };
    // The plane has one cell, so index 1 is already past the end, and flag 3 asks for quarters,
    // which this routine does not make.
    for (const Bad& b : {Bad{1, 1, 0, 3, "iu is out of range"}, Bad{1, 0, -1, 4, "iv is out of range"},
                         Bad{3, 0, 0, 6, "Invalid flag"}}) {
        UV_SURF_PATCH* apzBad[2] = {nullptr, nullptr};
        EXPECT_EQ(b.iCode, st_InitPatchHalves(kPair, &z, b.iFlag, b.iu, b.iv, apzBad));
        EXPECT_EQ(b.acComment, TopError().comment);
        EXPECT_EQ("st_InitPatch", TopError().name);
        EXPECT_EQ(nullptr, apzBad[0]);
    }
    st_FreeWholeSurf(&z);
}

TEST_F(SurfPatchTest, SampleCountsFollowOrdersAndAspect)
{
    SurfacePtr s33 = MakeSurface(3, 3, 3, 3,
                                 {{0, 0, 0, 1}, {0, 1, 0, 1}, {0, 2, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1},
                                  {2, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}},
                                 {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    SurfacePtr cyl = Cylinder(1.0, 1.0);
    struct Case {
        const char* acName;
        const NF_SURFACE* pz;
        double ulen, vlen;
        int32_t nu, nv;
    };
    // An order of 3 starts from 6 intervals, here raised to the minimum of 8. A length ratio of 30
    // multiplies the longer side to 180, cut to 50. With a length of 1e-7, below pnttol, the ratio
    // is not applied, so the side of 30 gets 8 as well.
    const Case aCase[] = {
        {"long in u: 180 clamped, 6 raised", s33.get(), 30.0, 1.0, 50, 8},
        {"long in v", s33.get(), 1.0, 30.0, 8, 50},
        {"square", s33.get(), 1.0, 1.0, 8, 8},
        {"rational in u", cyl.get(), 1.0, 1.0, 12, 8},
        {"below pnttol", s33.get(), 1e-7, 30.0, 8, 8},
    };
    for (const Case& c : aCase) {
        UV_SURF_PATCH p{};
        p.ulen = c.ulen, p.vlen = c.vlen;
        ASSERT_EQ(0, st_CheckPatchDivideNum(kPair, c.pz, &p)) << c.acName;
        EXPECT_EQ(c.nu, p.nu) << c.acName;
        EXPECT_EQ(c.nv, p.nv) << c.acName;
    }
    EXPECT_EQ(1, st_CheckPatchDivideNum(kPair, s33.get(), nullptr));
}

TEST_F(SurfPatchTest, ResizeShrinksAroundBestCapsCountsAndMarksFarPatches)
{
    // Each patch keeps one old step on either side of its best sample: near has steps of 0.1 and
    // goes from [0, 1] to [0.4, 0.6]; edge has steps of 0.25 and 0.5 and is cut off at its own
    // bounds.
    UV_SURF_PATCH near{}, far{}, edge{};
    near.u0 = 0, near.u1 = 1, near.v0 = 0, near.v1 = 1, near.nu = 10, near.nv = 10;
    near.ubest = 0.5, near.vbest = 0.5, near.ulen = 299, near.vlen = 59, near.dmin = 0.01;
    // Tiny lengths: its step is the smallest, but the search tolerance wins.
    far.u0 = 0, far.u1 = 1, far.v0 = 0, far.v1 = 1, far.nu = 10, far.nv = 10;
    far.ubest = 0.5, far.vbest = 0.5, far.ulen = far.vlen = 1e-9, far.dmin = 1.0;
    // Best sample at a corner: the new range stops at the patch.
    edge.u0 = 2, edge.u1 = 3, edge.v0 = 0, edge.v1 = 2, edge.nu = 4, edge.nv = 4;
    edge.ubest = 2, edge.vbest = 2, edge.ulen = 1, edge.vlen = 1, edge.dmin = 0.4;
    UV_SURF_PATCH* apz[3] = {&near, &far, &edge};
    UV_WHOLE_SURF z{};
    // The array and the patches live on the stack, so this record must not go to st_FreeWholeSurf.
    z.npatch = 3, z.maxpatch = 3, z.patch = apz, z.dmin = 0.01;
    // For near, a fifth of the lengths 299 and 59 remains, 59.8 and 11.8, which at a tolerance of
    // 1 gives 60 by 12 intervals. The larger count is capped at 25 and the other scaled alike, 12
    // * 25 / 60 = 5.
    ASSERT_EQ(0, st_ResizeAllPatch(kPair, 1.0, &z));
    // 60 by 12 before the cap.
    EXPECT_EQ(25, near.nu);
    EXPECT_EQ(5, near.nv);
    EXPECT_DOUBLE_EQ(0.4, near.u0);
    EXPECT_DOUBLE_EQ(0.6, near.u1);
    EXPECT_DOUBLE_EQ(0.4, near.v0);
    EXPECT_DOUBLE_EQ(0.6, near.v1);
    EXPECT_EQ(0, near.far);
    EXPECT_EQ(2, far.nu);
    EXPECT_EQ(2, far.nv);
    EXPECT_EQ(1, far.far);
    EXPECT_EQ(2.0, edge.u0);
    EXPECT_EQ(2.25, edge.u1);
    EXPECT_EQ(1.5, edge.v0);
    EXPECT_EQ(2.0, edge.v1);
    EXPECT_EQ(0, edge.far);
    // Lengths stay as they were.
    EXPECT_EQ(299.0, near.ulen);

    // A null entry among the first npatch patches stops the resize with a code.
    UV_SURF_PATCH* apzHole[2] = {&near, nullptr};
    z.npatch = 2, z.patch = apzHole;
    EXPECT_EQ(11, st_ResizeAllPatch(kPair, 1.0, &z));
    EXPECT_EQ("NULL patch", TopError().comment);
}

} // namespace
