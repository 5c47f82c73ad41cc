#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

#include "vuq_env/environment/ax_kernel_env_test_support.h"

#include <gtest/gtest.h>

namespace {

struct Limits {
    int iTime, iIteration, iCntrl, iConstraintTrial, iConstraintTime;
};

Limits Read()
{
    Limits z{};
    EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&z.iTime));
    EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&z.iIteration));
    EXPECT_EQ(0, gm_GetMaxNumCntrl4FittingSurface(&z.iCntrl));
    EXPECT_EQ(0, gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&z.iConstraintTrial));
    EXPECT_EQ(0, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&z.iConstraintTime));
    return z;
}

// The limits are process-wide: each test starts from the built-in values.
class FittingSurfaceLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { gm_InitAllParams4FittingSurface(); }
    void TearDown() override { gm_InitAllParams4FittingSurface(); }
};

TEST_F(FittingSurfaceLimitsTest, SettersKeepTheirRules)
{
    EXPECT_EQ(1, gm_SetMaxIteration4FittingSurface(0));
    EXPECT_EQ(200, Read().iIteration);
    EXPECT_EQ(0, gm_SetMaxIteration4FittingSurface(3));
    EXPECT_EQ(3, Read().iIteration);
    for (int iSeconds : {0, -20}) {
        EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(iSeconds));
        EXPECT_EQ(-1, Read().iTime) << iSeconds;
    }
    EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(180));
    EXPECT_EQ(180, Read().iTime);
    EXPECT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(-5));
    EXPECT_EQ(-5, Read().iCntrl);
    EXPECT_EQ(1, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(-1));
    EXPECT_EQ(200, Read().iConstraintTrial);
    EXPECT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60));
    EXPECT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(-7));
    EXPECT_EQ(60, Read().iConstraintTrial);
    EXPECT_EQ(-7, Read().iConstraintTime);
}

TEST_F(FittingSurfaceLimitsTest, ResetsGiveTheBuiltInValues)
{
    auto zSetAll = [] {
        gm_SetLimitTime4FittingSurface(180);
        gm_SetMaxIteration4FittingSurface(15);
        gm_SetMaxNumCntrl4FittingSurface(9000);
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(60);
    };
    zSetAll();
    gm_InitParams4FittingSurface();
    Limits z = Read();
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(200, z.iIteration);
    EXPECT_EQ(-1, z.iCntrl);
    // The constraint-curve limits are not part of that reset.
    EXPECT_EQ(60, z.iConstraintTrial);
    EXPECT_EQ(60, z.iConstraintTime);

    zSetAll();
    gm_InitAllParams4FittingSurface();
    z = Read();
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(200, z.iIteration);
    EXPECT_EQ(-1, z.iCntrl);
    EXPECT_EQ(200, z.iConstraintTrial);
    EXPECT_EQ(-1, z.iConstraintTime);
}

TEST_F(FittingSurfaceLimitsTest, HealingRunValuesComeFromTheEnvironment)
{
    axtest::ScopedEnvironment zEnv;
    zEnv.Unset("QRV_FIT_SURF_MAX");
    zEnv.Unset("QRV_FIT_SURF_TIME");
    zEnv.Unset("QRV_FIT_SURF_MAX_CPT");
    gm_SetDefaultParams4FittingSurface();
    Limits z = Read();
    EXPECT_EQ(15, z.iIteration);
    EXPECT_EQ(180, z.iTime);
    EXPECT_EQ(9000, z.iCntrl);
    EXPECT_EQ(60, z.iConstraintTrial);
    EXPECT_EQ(60, z.iConstraintTime);

    // Only leading digits count; none read as 0, so the trial count stays
    // and the time limit goes.
    zEnv.Set("QRV_FIT_SURF_MAX", "many");
    zEnv.Set("QRV_FIT_SURF_TIME", "x");
    zEnv.Set("QRV_FIT_SURF_MAX_CPT", "40 points");
    gm_SetMaxIteration4FittingSurface(7);
    gm_SetDefaultParams4FittingSurface();
    z = Read();
    EXPECT_EQ(7, z.iIteration);
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(40, z.iCntrl);
}

TEST_F(FittingSurfaceLimitsTest, GettersRefuseANullOutput)
{
    EXPECT_EQ(1, gm_GetLimitTime4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxIteration4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxNumCntrl4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxTrial4FittingSurfaceToConstraintCurves(nullptr));
    EXPECT_EQ(1, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(nullptr));
}

} // namespace
