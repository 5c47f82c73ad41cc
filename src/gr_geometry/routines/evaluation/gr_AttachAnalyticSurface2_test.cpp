/*
 * Builds small surfaces of known shape, gives them an analytic type code, attaches the matching
 * record and reads it back to compare radii, extents and sweep with hand values. Surfaces come
 * from Revolve for the forms of rotation and from GridSurface for the plane, the tabulated
 * cylinder and the misfits. The failing cases check the return code together with the type left on
 * the surface, since bKeepType changes what a surface looks like after a call.
 */
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"

#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

using namespace grrevtest;

namespace {

class AttachAnalyticTest : public EvalTest {};

// Tells whether the surface carries an analytic record. The start value -1 differs from both
// answers tested for, so a flag that was not written cannot pass as 0 or 1.
int Has(const NF_SURFACE* pz)
{
    int bHas = -1;
    EXPECT_EQ(0, ac_CheckNbfAnalytic(pz, &bHas));
    return bHas;
}

TEST_F(AttachAnalyticTest, FormsOfRotationGetTheirRecords)
{
    SurfacePtr cyl = Revolve(LineProfile(2), true, NF_TYPE_CYLINDER);
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, cyl.get()));
    const NF_CYLINDER* pzCyl = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstCylinder(cyl.get(), &pzCyl));
    EXPECT_NEAR(2.0, pzCyl->rad, 1e-9);
    int iRot = -1;
    ASSERT_EQ(0, ac_GetNbfRotationParam(cyl.get(), &iRot));
    EXPECT_EQ(0, iRot);
    // Already there: nothing recomputed.
    EXPECT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, cyl.get()));
    const NF_CYLINDER* pzAgain = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstCylinder(cyl.get(), &pzAgain));
    // Equal addresses, not just equal values, show that the second call kept the first record.
    EXPECT_EQ(pzCyl, pzAgain);

    SurfacePtr sph = Revolve(HalfCircle(1.5, 0.0), false, NF_TYPE_SPHERE);
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, sph.get()));
    const NF_SPHERE* pzSph = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstSphere(sph.get(), &pzSph));
    EXPECT_NEAR(1.5, pzSph->rad, 1e-9);

    SurfacePtr tor = Revolve(HalfCircle(1.0, 3.0), true, NF_TYPE_TORUS);
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, tor.get()));
    EXPECT_EQ(1, Has(tor.get()));
}

TEST_F(AttachAnalyticTest, PlaneRecordCoversTheSurface)
{
    // The poles span x from 1 to 5 and y from 2 to 5 at height 5, a rectangle of 4 by 3 and so of
    // area 12.
    SurfacePtr s = GridSurface(2, 2, [](int i, int j) { return V4{1.0 + 4.0 * i, 2.0 + 3.0 * j, 5.0, 1.0}; }, 2, 2);
    ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_PLANE));
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, s.get()));
    const NF_PLANE* pz = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstPlane(s.get(), &pz));
    EXPECT_EQ(0.0, pz->ubgn);
    EXPECT_EQ(0.0, pz->vbgn);
    // The four corners of the record are the four corners of the surface.
    double adArea = 0.0;
    // With ubgn and vbgn at 0, the factors 0 and 1 on uend and vend reach the four corners of the
    // record.
    for (double a : {0.0, 1.0})
        for (double b : {0.0, 1.0}) {
            double p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = pz->origin[k] + a * pz->uend * pz->u_vec[k] + b * pz->vend * pz->v_vec[k];
            EXPECT_NEAR(5.0, p[2], 1e-9);
            // Each coordinate may match either bound, because the record is free to start at
            // another corner or to swap its two directions. The area check below then rules out a
            // record that collapsed to an edge.
            EXPECT_TRUE(std::fabs(p[0] - 1.0) < 1e-9 || std::fabs(p[0] - 5.0) < 1e-9) << p[0];
            EXPECT_TRUE(std::fabs(p[1] - 2.0) < 1e-9 || std::fabs(p[1] - 5.0) < 1e-9) << p[1];
        }
    adArea = pz->uend * pz->vend;
    EXPECT_NEAR(12.0, adArea, 1e-9);
}

TEST_F(AttachAnalyticTest, TypesWithoutAFittingForm)
{
    // Not a surface of rotation: undecided direction, the type is dropped
    // unless it is to be kept.
    const auto Bent = [] {
        // Heights 0, 0.3 and 1.2 along i give a bent sheet that is no cylinder, although its type
        // code says so.
        SurfacePtr s = GridSurface(3, 3, [](int i, int j) { return V4{double(i), double(j), 0.3 * i * i, 1.0}; });
        EXPECT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_CYLINDER));
        return s;
    };
    SurfacePtr a = Bent();
    EXPECT_EQ(-1, gr_AttachAnalyticSurface2(kTol3, 1.0, 0, a.get()));
    EXPECT_EQ(NF_TYPE_GENERAL, a->type);
    // A fresh surface is needed: the call above turned the first one into a general surface, for
    // which there is nothing left to attach.
    SurfacePtr b = Bent();
    EXPECT_EQ(-1, gr_AttachAnalyticSurface2(kTol3, 1.0, 1, b.get()));
    EXPECT_EQ(NF_TYPE_CYLINDER, b->type);
    EXPECT_EQ(0, Has(b.get()));

    // Flat, but not typed as a plane: the call succeeds without a record, because the type code
    // decides and not the shape.
    SurfacePtr g = GridSurface(2, 2, [](int i, int j) { return V4{double(i), double(j), 0.0, 1.0}; }, 2, 2);
    EXPECT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, g.get()));
    EXPECT_EQ(0, Has(g.get()));
    g->type = 12;
    EXPECT_EQ(1, gr_AttachAnalyticSurface(kTol3, 1.0, g.get()));
    EXPECT_EQ(1, gr_AttachAnalyticSurface(kTol3, 1.0, nullptr));
}

TEST_F(AttachAnalyticTest, ImplausibleConeUnlessTheTypeIsKept)
{
    // Upper bound 1e13 x 1e-14 = 0.1: a cone of radii 1 to 3 counts as unbounded.
    const double adTol[3] = {1e-14, 1e-15, 1e-4};
    // The radius grows from 1 to 3 while z goes from 0 to 2, a cone of 45 degrees.
    const Profile cone{2, {{1, 0, 0, 1}, {3, 0, 2, 1}}, {0, 0, 1, 1}};
    SurfacePtr a = Revolve(cone, false, NF_TYPE_CONE);
    EXPECT_EQ(-1, gr_AttachAnalyticSurface2(adTol, 1.0, 0, a.get()));
    EXPECT_EQ(NF_TYPE_GENERAL, a->type);
    EXPECT_EQ(0, Has(a.get()));
    SurfacePtr b = Revolve(cone, false, NF_TYPE_CONE);
    EXPECT_EQ(0, gr_AttachAnalyticSurface2(adTol, 1.0, 1, b.get()));
    EXPECT_EQ(NF_TYPE_CONE, b->type);
    EXPECT_EQ(1, Has(b.get()));
}

TEST_F(AttachAnalyticTest, TabulatedCylinderGetsItsSweep)
{
    // A parabola-like profile in u swept 4 along y in v.
    SurfacePtr s = GridSurface(3, 2, [](int i, int j) { return V4{double(i), 4.0 * j, (i == 1 ? 1.0 : 0.0), 1.0}; }, 3,
                               2);
    ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_TABCYL));
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, 1.0, s.get()));
    const NF_TABCYL* pz = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstTabCyl(s.get(), &pz));
    // The profile runs in u and the sweep in v, which rotprm reports as 1.
    EXPECT_EQ(1, s->rotprm);
    // The sweep vector may point either way along y. Its length is 1, so the difference of the two
    // heights is the swept length itself, 4.
    EXPECT_NEAR(1.0, std::fabs(pz->swpvec[1]), 1e-12);
    EXPECT_NEAR(4.0, pz->endheight - pz->bgnheight, 1e-12);
}

} // namespace
