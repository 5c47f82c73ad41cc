// The option block takes its angle tolerance from the current model (the
// one a model starts with when none is current) and refuses angles whose
// tangent orders nothing.
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KitSsi2Option;

// The fixture supplies m_pzModel as the current model, so each test sets tolerance index 3 there
// before it builds the option block, which reads the angle once in its constructor.
class KitSsi2OptionTest : public axtest::KernelModelFixture {};

TEST_F(KitSsi2OptionTest, CopiesTolerancesAndTakesTheModelAngle)
{
    // 30 degrees differs from the 3 degrees used without a model, so a match below shows that the
    // model was read.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 30.0));
    const double adTol[3] = {1e-6, 1e-9, 1e-3};
    const KitSsi2Option zOption(adTol, 0.01);
    EXPECT_EQ(1e-6, zOption.m_adTol[0]);
    EXPECT_EQ(1e-9, zOption.m_adTol[1]);
    EXPECT_EQ(1e-3, zOption.m_adTol[2]);
    EXPECT_EQ(0.01, zOption.m_dTol);
    EXPECT_EQ(30.0, zOption.m_dTolAngleDeg);
    // The tangent of 30 degrees is 1/sqrt(3), about 0.577. The degree-to-radian product is
    // rounded, hence a margin here where the copied values must match exactly.
    EXPECT_NEAR(1.0 / std::sqrt(3.0), zOption.m_dTanTolAngle, 1e-15);
    // A plain value.
    KitSsi2Option zCopy = zOption;
    EXPECT_EQ(zOption.m_dTanTolAngle, zCopy.m_dTanTolAngle);
}

TEST_F(KitSsi2OptionTest, RefusesAnglesOutsideTheRange)
{
    struct Case {
        double dAngle;
        double dTol1;
        const char* acCheck;
    };
    // Each row must pass the checks that come before the one it names. The rows at 0 and -3
    // degrees therefore use a still lower dTol1 (-1 and -5): otherwise the comparison with
    // adTolIn[1] would fail first and hide the range check.
    const Case aCase[] = {
        {0.5, 1.0, "m_dTolAngleDeg >= adTolIn[1]"},
        {0.0, -1.0, "m_dTolAngleDeg > 0.0 && m_dTolAngleDeg < 90.0"},
        {-3.0, -5.0, "m_dTolAngleDeg > 0.0 && m_dTolAngleDeg < 90.0"},
        {90.0, 1e-9, "m_dTolAngleDeg > 0.0 && m_dTolAngleDeg < 90.0"},
        {135.0, 1e-9, "m_dTolAngleDeg > 0.0 && m_dTolAngleDeg < 90.0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dAngle);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, c.dAngle));
        const double adTol[3] = {1e-6, c.dTol1, 1e-3};
        QrvErrorLogScope zLog;
        EXPECT_THROW(KitSsi2Option(adTol, 0.01), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acCheck));
        EXPECT_TRUE(QrvErrorLogScope::HasName("KitSsi2Option::KitSsi2Option"));
    }
    // Just inside the open upper end: the tangent of 89.9 degrees is about 573, large but still
    // positive and finite.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 89.9));
    const double adTol[3] = {1e-6, 1e-9, 1e-3};
    EXPECT_GT(KitSsi2Option(adTol, 0.01).m_dTanTolAngle, 500.0);
}

// Without a current model the block takes the angle a model starts with.
TEST_F(KitSsi2OptionTest, WithoutAModelTakesTheInitialAngle)
{
    RestoreSavedModel();
    ax_SetModel(nullptr);
    const double adTol[3] = {1e-6, 1e-9, 1e-3};
    // With no current model the constructor skips ax_GetTolByIndex and uses its own constant, so
    // the tangent is that of 3 degrees, about 0.0524.
    const KitSsi2Option zOption(adTol, 0.01);
    EXPECT_EQ(3.0, zOption.m_dTolAngleDeg);
    EXPECT_NEAR(std::tan(3.0 * M_PI / 180.0), zOption.m_dTanTolAngle, 1e-15);
    EXPECT_EQ(0.01, zOption.m_dTol);
}

} // namespace
