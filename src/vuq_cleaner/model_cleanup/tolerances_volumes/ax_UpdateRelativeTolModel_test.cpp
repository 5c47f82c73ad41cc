/*
 * Tests that the relative tolerances follow the size of the fixture's body, both for a single body
 * and for the whole model. A table of scales and switch values is run through both entry points,
 * with the tolerances reset before each case. A null body is tested last because it logs errors.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateRelativeTolModel.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

class UpdateRelativeTolTest : public HealStepFixture {
protected:
    double Tol(int i) const
    {
        double d = -1.0;
        EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), i, &d));
        return d;
    }
};

// The unit cube's diagonal is sqrt(3). With scale 0.01 the relative
// tolerance 0.0173 is above the point tolerance 0.01 and below the 0.05
// limits; with the default scale 1e-4 it falls below the point tolerance,
// which is then taken. Switch 220 says where the values go.
TEST_F(UpdateRelativeTolTest, ToleranceFollowsTheBodySize)
{
    _AX_MODEL* pzModel = ax_GetModel();
    const double dDiagonal = std::sqrt(3.0);
    struct Case {
        double dScale;
        int iWhere;
        double dWant;
    };
    // The four cases: 0.01 gives 0.0173 in either target, 1e-4 gives 0.000173 and is raised to
    // 0.01, and 10.0 gives 17.3 and is cut to 0.05.
    const Case aCase[] = {{0.01, 1, 0.01 * dDiagonal}, {0.01, 2, 0.01 * dDiagonal}, {1e-4, 2, 0.01}, {10.0, 1, 0.05}};
    for (const bool bModel : {false, true}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::to_string(c.dScale) + (bModel ? " model" : " body"));
            // Tolerance 0 is the point tolerance that acts as the floor; 5 and 6 are targets under
            // switch value 2 and would otherwise keep the previous case's result.
            ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 0, 0.01));
            ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 5, 0.01));
            ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 6, 0.01));
            ASSERT_EQ(0, ax_SetRelativeTolScale(pzModel, c.dScale));
            ax_SetTol4ConnectingShortEdge(pzModel, -1.0);
            ax_SetTol4MergingSmallFace(pzModel, -1.0);
            ax_SetSwitch(AX_SW_CHECK_RELATIVE_TOL, c.iWhere);
            EXPECT_EQ(0, bModel ? ax_UpdateRelativeTolModel() : ax_UpdateRelativeTolInBody(Body()));
            // Switch value 1 is read from the special tolerances, 2 from model tolerances 5 for
            // edges and 6 for faces.
            const double dEdge = c.iWhere == 1 ? ax_GetTol4ConnectingShortEdge(pzModel) : Tol(5);
            const double dFace = c.iWhere == 1 ? ax_GetTol4MergingSmallFace(pzModel) : Tol(6);
            EXPECT_NEAR(c.dWant, dEdge, 1e-12);
            EXPECT_NEAR(c.dWant, dFace, 1e-12);
        }
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(2, ax_UpdateRelativeTolInBody(nullptr));
    EXPECT_GT(TakeErrors(), 0);
}

}  // namespace
