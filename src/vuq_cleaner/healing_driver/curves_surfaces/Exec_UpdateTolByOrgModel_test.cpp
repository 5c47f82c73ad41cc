#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_UpdateTolByOrgModel.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

const char* const STATUS = "Using original model precision in healing!!";

class UpdateTolByOrgModelTest : public HealStepFixture {
protected:
    void SetUp() override
    {
        HealStepFixture::SetUp();
        m_pzModel = ax_GetModel();
        SetTolerances(0.01, 1e-10, 0.005);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.05));
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
        ax_SetTolCoincDefault(m_pzModel, -1.0);
        // The once-per-model clamp is tested on its own below.
        ax_SetFlagToInitializeToUpdateOrgTol(m_pzModel, 1);
    }
    void SetTolerances(double d0, double d1, double d2)
    {
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, d0));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, d1));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, d2));
    }
    double Tol(int i) const
    {
        double d = -1.0;
        EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &d));
        return d;
    }
    double Org() const
    {
        double d = -1.0;
        EXPECT_EQ(0, ax_GetModelTolCoincOrg(m_pzModel, &d));
        return d;
    }
    _AX_MODEL* m_pzModel = nullptr;
};

// Switch 86 over its values, on a cube of tolerance 0.01 whose source had
// 0.001. 1 lowers to the source's tolerance (fit half of it); 2 measures
// the gaps, which the clean cube has none of, so the smallest tolerance
// 1e-6 is taken; 3 does as 2 while the default tolerance is above the
// source's, else only tolerance 0 becomes the source's; other values only
// show the line.
TEST_F(UpdateTolByOrgModelTest, Switch86SetsTheHandWorkedTolerances)
{
    struct Case {
        const char* acName;
        int iCheck;
        double dOrg, dDefault;
        bool bShown;
        double dTol0, dTol2;
    };
    const Case aCase[] = {
        {"off", 0, 0.001, -1.0, false, 0.01, 0.005},
        {"lowered to the source", 1, 0.001, -1.0, true, 0.001, 0.0005},
        {"source above the model's keeps it", 1, 0.02, -1.0, true, 0.01, 0.005},
        {"gaps measured", 2, 0.001, -1.0, true, 1e-6, 5e-7},
        {"default above the source", 3, 0.001, 0.005, true, 1e-6, 5e-7},
        {"default below the source", 3, 0.001, 0.0005, true, 0.001, 0.005},
        {"no source tolerance", 3, 0.0, 0.005, true, 0.01, 0.005},
        {"other value", 4, 0.001, 0.005, true, 0.01, 0.005},
    };
    for (const bool bModel : {false, true}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (bModel ? ", model" : ", body"));
            SetTolerances(0.01, 1e-10, 0.005);
            ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, c.dOrg));
            ax_SetTolCoincDefault(m_pzModel, c.dDefault);
            ax_SetSwitch(AX_SW_CHECK_ORG_TOL, c.iCheck);
            int iRc = -1;
            const std::vector<std::string> vLine = Shown([&] { iRc = RunStep("Exec_UpdateTolByOrgModel", bModel); });
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(c.bShown, ShownOnce(vLine, STATUS));
            EXPECT_DOUBLE_EQ(c.dTol0, Tol(0));
            EXPECT_DOUBLE_EQ(c.dTol2, Tol(2));
            EXPECT_EQ(0, TakeErrors());
        }
    }
    // The body follows the model's new coincidence tolerance.
    SetTolerances(0.01, 1e-10, 0.005);
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
    ax_SetSwitch(AX_SW_CHECK_ORG_TOL, 1);
    ASSERT_EQ(0, RunStep("Exec_UpdateTolByOrgModel"));
    double dBody = -1.0;
    ASSERT_EQ(0, ax_GetBodyTolCoinc(m_pzBody, &dBody));
    EXPECT_DOUBLE_EQ(0.001, dBody);
}

// Whatever the switch, a fitting tolerance below the underflow tolerance
// is raised to 0.4 of tolerance 0: with tolerance 0 at 1000 the first
// calculation tolerance is 10, the underflow one min(50, 100) = 50 and the
// fitting one max(5, 10) = 10, so tolerance 2 becomes 400.
TEST_F(UpdateTolByOrgModelTest, FitToleranceRaisedAboveTheUnderflowTolerance)
{
    for (const int iCheck : {0, 4}) {
        SetTolerances(1000.0, 50.0, 5.0);
        ax_SetSwitch(AX_SW_CHECK_ORG_TOL, iCheck);
        EXPECT_EQ(0, RunStep("Exec_UpdateTolByOrgModel"));
        EXPECT_DOUBLE_EQ(1000.0, Tol(0));
        EXPECT_DOUBLE_EQ(400.0, Tol(2)) << iCheck;
    }
    // The usual tolerances are left alone.
    SetTolerances(0.01, 1e-10, 0.005);
    ax_SetSwitch(AX_SW_CHECK_ORG_TOL, 0);
    EXPECT_EQ(0, RunStep("Exec_UpdateTolByOrgModel"));
    EXPECT_DOUBLE_EQ(0.005, Tol(2));
}

// Once per model the source tolerance is clamped to its lower bound and,
// on a model healed before, lowered to the point tolerance; the flag then
// keeps a second run (heal 1 after initial 0) from doing it again.
TEST_F(UpdateTolByOrgModelTest, SourceToleranceIsClampedOncePerModel)
{
    ax_SetFlagToInitializeToUpdateOrgTol(m_pzModel, 0);
    ax_SetLowerBndTolCoincOrg(m_pzModel, 0.002);
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 0));
    EXPECT_EQ(0, RunStep("Exec_UpdateTolByOrgModel"));
    EXPECT_DOUBLE_EQ(0.002, Org());
    EXPECT_EQ(1, ax_GetFlagToInitializeToUpdateOrgTol(m_pzModel));
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.001));
    EXPECT_EQ(0, RunStep("Exec_UpdateTolByOrgModel"));
    EXPECT_DOUBLE_EQ(0.001, Org());

    // Healed before: a source tolerance above the point tolerance comes down
    // to it; an upper bound clamps first.
    ax_SetFlagToInitializeToUpdateOrgTol(m_pzModel, 0);
    ax_SetUpperBndTolCoincOrg(m_pzModel, 0.5);
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.8));
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 1));
    EXPECT_EQ(0, RunStep("Exec_UpdateTolByOrgModel", true));
    EXPECT_DOUBLE_EQ(0.01, Org());
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
