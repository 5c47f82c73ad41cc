// The sweep direction of a tabulated cylinder with the model's angle.
#include "vuq_geometry/check/extension/gm_CheckSweepDir.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace evaltest;

const double kCalc[3] = {1e-6, 1e-12, 1e-5};

class SweepDirTest : public axtest::KernelModelFixture {};

TEST_F(SweepDirTest, StraightIsoCurvesGiveTheDirection)
{
    // Stored in the fixture's model, from which gm_CheckSweepDir reads tolerance 3.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
    // A parabola in x-y (along u, order 3) swept along z (v, linear), and
    // the same net transposed.
    SurfacePtr pzU = MakeSurface(3, 2, 3, 2,
                                 {{0, 0, 0, 1}, {0, 0, 2, 1}, {1, 2, 0, 1}, {1, 2, 2, 1}, {2, 0, 0, 1}, {2, 0, 2, 1}},
                                 {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    SurfacePtr pzV = MakeSurface(2, 3, 2, 3,
                                 {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}, {0, 0, 2, 1}, {1, 2, 2, 1}, {2, 0, 2, 1}},
                                 {0, 0, 1, 1}, {0, 0, 0, 1, 1, 1});
    struct Case {
        NF_SURFACE* pz;
        int32_t iDir;
    };
    // The first net is linear in v, so its straight curves run along v and give 1; the transposed
    // net gives 0.
    for (const Case& c : {Case{pzU.get(), 1}, Case{pzV.get(), 0}}) {
        ASSERT_EQ(0, ac_SetNbfType(c.pz, NF_TYPE_TABCYL));
        // -9 is none of the results 0, 1 and -1, so an output left unwritten shows up.
        int32_t iDir = -9;
        ASSERT_EQ(0, gm_CheckSweepDir(kCalc, c.pz, &iDir));
        EXPECT_EQ(c.iDir, iDir);
    }
    // Without a current model tolerance 3 cannot be read, so the call must fail and leave -9 in
    // place.
    ax_SetModel(nullptr);
    int32_t iDir = -9;
    EXPECT_NE(0, gm_CheckSweepDir(kCalc, pzU.get(), &iDir));
    // EXPECT does not abort, so the model becomes current again even when the check above fails.
    ax_SetModel(m_pzModel);
    EXPECT_EQ(-9, iDir);
}

} // namespace
