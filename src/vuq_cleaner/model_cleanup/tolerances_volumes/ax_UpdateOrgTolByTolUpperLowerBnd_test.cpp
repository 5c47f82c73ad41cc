/*
 * Tests three ways of adjusting model tolerances: clamping the original tolerance to bounds,
 * lowering it after healing, and deriving relative tolerances from measured boxes. The tests set
 * values on the fixture's model, run the function and read the model back. They finish by checking
 * that no errors were logged.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByTolUpperLowerBnd.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetRelativeTolByMinMax.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByHealTol.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateRelativeTolModel.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

class OriginalToleranceTest : public HealStepFixture {
protected:
    double Org() const
    {
        // If the read fails, -1.0 is returned, which matches none of the expected values.
        double d = -1.0;
        EXPECT_EQ(0, ax_GetModelTolCoincOrg(m_pzModel, &d));
        return d;
    }
};

// The original tolerance clamped into the bounds that are set; none set
// or no original tolerance: unchanged.
TEST_F(OriginalToleranceTest, BoundsClampTheOriginalTolerance)
{
    struct Case {
        double dOrg;
        double dLower;
        double dUpper;
        double dWant;
    };
    // A bound of -1.0 is not positive and so counts as unset. In the last case 0.0 is not above
    // the zero tolerance, so even the lower bound 0.01 leaves it alone.
    const Case aCase[] = {{0.001, -1.0, -1.0, 0.001}, {0.001, 0.01, -1.0, 0.01}, {0.02, -1.0, 0.005, 0.005},
                          {0.003, 0.001, 0.005, 0.003}, {0.0, 0.01, 0.05, 0.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.dOrg) + " " + std::to_string(c.dLower) + " " + std::to_string(c.dUpper));
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, c.dOrg));
        EXPECT_EQ(0, ax_UpdateOrgTolByTolUpperLowerBnd(c.dLower, c.dUpper));
        // Exact comparison works because the result is a copy of the old value or of a bound, not
        // computed.
        EXPECT_EQ(c.dWant, Org());
    }
    EXPECT_EQ(0, TakeErrors());
}

// Lowered to the point tolerance 0.01 once the model has been healed.
TEST_F(OriginalToleranceTest, HealedModelTakesThePointTolerance)
{
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.05));
    // The execution count is still 0 here, so 0.05 must survive; the same call after the count is
    // set to 1 lowers it.
    EXPECT_EQ(0, ax_UpdateOrgTolByHealTol());
    EXPECT_EQ(0.05, Org());
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 1));
    EXPECT_EQ(0, ax_UpdateOrgTolByHealTol());
    EXPECT_EQ(0.01, Org());
    // A value already below the point tolerance must not be raised to it.
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
    EXPECT_EQ(0, ax_UpdateOrgTolByHealTol());
    EXPECT_EQ(0.001, Org());
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 0));
    EXPECT_EQ(0, TakeErrors());
}

// Boxes measured by the caller: a diagonal of 1000 with the default scale
// gives 0.1, cut to the maxima 0.05; no boxes give the point tolerance;
// switch value 3 writes nothing.
TEST_F(OriginalToleranceTest, RelativeToleranceFromBoxes)
{
    // The second box spans 600 by 800, so its diagonal is the square root of 360000 + 640000,
    // which is 1000; the unit cube's 1.73 loses to it.
    const double aadBox[2][6] = {{0, 0, 0, 1, 1, 1}, {0, 0, 0, 600, 800, 0}};
    ax_SetSwitch(AX_SW_CHECK_RELATIVE_TOL, 1);
    EXPECT_EQ(0, ax_SetRelativeTolByMinMax(2, aadBox));
    EXPECT_NEAR(0.05, ax_GetTol4ConnectingShortEdge(m_pzModel), 1e-15);
    EXPECT_NEAR(0.05, ax_GetTol4MergingSmallFace(m_pzModel), 1e-15);
    // The size is now 0, which lies below the point tolerance, so 0.01 replaces the 0.05 from
    // before.
    EXPECT_EQ(0, ax_SetRelativeTolByMinMax(0, nullptr));
    EXPECT_EQ(0.01, ax_GetTol4ConnectingShortEdge(m_pzModel));
    EXPECT_EQ(0.01, ax_GetTol4MergingSmallFace(m_pzModel));
    ax_SetSwitch(AX_SW_CHECK_RELATIVE_TOL, 3);
    // These boxes would give 0.05, so a value still at 0.01 shows that nothing was written.
    EXPECT_EQ(0, ax_SetRelativeTolByMinMax(2, aadBox));
    EXPECT_EQ(0.01, ax_GetTol4ConnectingShortEdge(m_pzModel));
    ax_SetTol4ConnectingShortEdge(m_pzModel, -1.0);
    ax_SetTol4MergingSmallFace(m_pzModel, -1.0);
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
