/*
 * Runs the replacement on surfaces of revolution whose true form is known, a cylinder and a cone.
 * It shows how the mask, the surface type and the revisit flag decide whether anything is
 * replaced, and that the input keeps its own type.
 */
#include "gr_geometry/routines/intersection/gr_ApproximateGeneralSurf2Analytic3.h"

#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

using namespace grrevtest;

namespace {

class ApproximateAnalyticTest : public EvalTest {};

const double c_adTol[3] = {1e-6, 1e-12, 1e-4};

TEST_F(ApproximateAnalyticTest, MaskDecidesWhetherACylinderIsTaken)
{
    SurfacePtr s = Revolve(LineProfile(2), true, NF_TYPE_GENERAL);
    int bReplaced = -1;
    NF_SURFACE* pzNew = nullptr;
    // Mask 1 asks for planes only, so the cylinder is left alone and the call still succeeds.
    ASSERT_EQ(0, gr_ApproximateGeneralSurf2Analytic2(nullptr, c_adTol, 1e-3, 1.0, s.get(), 0, 1, &bReplaced, &pzNew));
    EXPECT_EQ(0, bReplaced);
    EXPECT_EQ(nullptr, pzNew);
    ASSERT_EQ(0, gr_ApproximateGeneralSurf2Analytic(nullptr, c_adTol, 1e-3, 1.0, s.get(), 0, &bReplaced, &pzNew));
    ASSERT_EQ(1, bReplaced);
    // The new surface belongs to the caller; the smart pointer releases it.
    SurfacePtr r(pzNew);
    EXPECT_EQ(NF_TYPE_CYLINDER, r->type);
    EXPECT_EQ(NF_TYPE_GENERAL, s->type) << "the surface itself stays";
    // The rebuilt net describes the same cylinder of radius 2.
    for (double u : {0.1, 0.6})
        for (double v : {0.2, 0.9}) {
            double p[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, r.get(), p, nullptr, nullptr));
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
        }
}

TEST_F(ApproximateAnalyticTest, RevisitAndEarlyReturns)
{
    // The profile goes from radius 1 at z = 0 to radius 3 at z = 2, a cone with a 45° slope.
    const Profile cone{2, {{1, 0, 0, 1}, {3, 0, 2, 1}}, {0, 0, 1, 1}};
    SurfacePtr s = Revolve(cone, false, NF_TYPE_REVOLUTION);
    int bReplaced = -1;
    NF_SURFACE* pzNew = nullptr;
    // Already typed as a surface of revolution, so with revisit 0 it is not examined; the same
    // call with 1 finds the cone.
    ASSERT_EQ(0, gr_ApproximateGeneralSurf2Analytic(nullptr, c_adTol, 1e-3, 1.0, s.get(), 0, &bReplaced, &pzNew));
    EXPECT_EQ(0, bReplaced);
    ASSERT_EQ(0, gr_ApproximateGeneralSurf2Analytic(nullptr, c_adTol, 1e-3, 1.0, s.get(), 1, &bReplaced, &pzNew));
    EXPECT_EQ(1, bReplaced);
    SurfacePtr r(pzNew);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(NF_TYPE_CONE, r->type);

    // Mask 0 ends the call early, yet bReplaced drops from 1 to 0 because the outputs are cleared
    // first. pzNew is cleared too, while r still holds the cone.
    EXPECT_EQ(0, gr_ApproximateGeneralSurf2Analytic2(nullptr, c_adTol, 1e-3, 1.0, s.get(), 1, 0, &bReplaced, &pzNew));
    EXPECT_EQ(0, bReplaced);
    EXPECT_EQ(1, gr_ApproximateGeneralSurf2Analytic(nullptr, c_adTol, 1e-3, 1.0, s.get(), 1, nullptr, &pzNew));
    EXPECT_EQ(1, gr_ApproximateGeneralSurf2Analytic(nullptr, c_adTol, 1e-3, 1.0, s.get(), 1, &bReplaced, nullptr));
}

} // namespace
