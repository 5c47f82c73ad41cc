// The geometry layer's extension at one boundary runs the geometry routine
// with the current model's tolerances 0 and 3.
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace evaltest;

class ExtendAtOneBoundaryWrapperTest : public axtest::KernelModelFixture {};

SurfacePtr Rectangle()
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

TEST_F(ExtendAtOneBoundaryWrapperTest, RunsTheRoutineWithTheModelTolerances)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    double dTol0 = 0.0, dTol3 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dTol3));
    SurfacePtr pz = Rectangle();
    NF_SURFACE* pzOut = nullptr;
    double dRatio = -1.0;
    ASSERT_EQ(0, gm_ExtendSurfaceAtOneBoundaryEnough(adTol, pz.get(), 2, 1.0, 0, &pzOut, &dRatio));
    SurfacePtr pzWrapped(pzOut);
    // The same as the routine given the model's settings and tolerances.
    const GrgGeometryRoutines zCtx(ax_GetModel());
    double dDirect = -1.0;
    ASSERT_EQ(0,
              gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, adTol, dTol0, dTol3, pz.get(), 2, 1.0, 0, &pzOut, &dDirect));
    SurfacePtr pzDirect(pzOut);
    EXPECT_DOUBLE_EQ(dDirect, dRatio);
    ASSERT_EQ(pzWrapped->ucpnt, pzDirect->ucpnt);
    for (int i = 0; i < 4 * pzDirect->ucpnt * pzDirect->vcpnt; ++i)
        EXPECT_DOUBLE_EQ(pzDirect->cpnt[i], pzWrapped->cpnt[i]);
    // The rectangle is a plane, extended exactly: the far boundary moved
    // from x = 4 to 5, the near one stayed.
    EXPECT_NEAR(5.0, pzWrapped->cpnt[4 * (pzWrapped->ucpnt - 1)], 1e-9);
    EXPECT_DOUBLE_EQ(0.0, pzWrapped->cpnt[0]);
    EXPECT_EQ(12, gm_ExtendSurfaceAtOneBoundaryEnough(adTol, pz.get(), 7, 1.0, 0, &pzOut, &dRatio));
}

TEST_F(ExtendAtOneBoundaryWrapperTest, WithoutAModelTheToleranceReadFails)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    SurfacePtr pz = Rectangle();
    NF_SURFACE* pzOut = nullptr;
    ax_SetModel(nullptr);
    EXPECT_NE(0, gm_ExtendSurfaceAtOneBoundaryEnough(adTol, pz.get(), 2, 1.0, 0, &pzOut, nullptr));
    ax_SetModel(m_pzModel);
    EXPECT_EQ(nullptr, pzOut);
}

} // namespace
