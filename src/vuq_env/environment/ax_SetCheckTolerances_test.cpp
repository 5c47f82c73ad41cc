/*
 * Tests that ax_SetCheckTolerances replaces just the tolerances it has values for, and that it
 * refuses a null model. The first test fills the fixture's model with other values, makes the call
 * and reads the model, UV and thread tolerances back. The second looks at the return code and the
 * logged error.
 */
#include "vuq_env/environment/ax_SetCheckTolerances.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/zb_tolerance.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class CheckTolerancesTest : public axtest::KernelModelFixture {};

// The fixed values over model tolerances that were set otherwise; the
// others keep theirs, and the thread's tolerances follow.
TEST_F(CheckTolerancesTest, TheChecksToleranceSetReplacesTheModelsOwn)
{
    // Each value differs from the check value of its index, so a tolerance that was not set shows
    // up. 4 and 7 have no check value and must come back as 7.0 and 0.5.
    const double adBefore[] = {0.2, 1e-10, 0.05, 10.0, 7.0, 0.3, 0.4, 0.5};
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, i, adBefore[i]));
    // Four UV values are set but two are replaced: 2 and 3 must keep 1e-3.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, i, 1e-3));
    NfThreadTolGuard zThread;

    ASSERT_EQ(0, ax_SetCheckTolerances(m_pzModel));
    struct Expected {
        int iIndex;
        double dValue;
    };
    for (const Expected& e : {Expected{0, 0.01}, Expected{1, 1e-12}, Expected{2, 0.005}, Expected{3, 3.0},
                              Expected{4, 7.0}, Expected{5, 0.01}, Expected{6, 0.01}, Expected{7, 0.5}}) {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelRawTolerance(m_pzModel, e.iIndex, &d));
        EXPECT_DOUBLE_EQ(e.dValue, d) << e.iIndex;
    }
    for (const Expected& e : {Expected{0, 1e-5}, Expected{1, 1e-12}, Expected{2, 1e-3}, Expected{3, 1e-3}}) {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelUVTolerance(m_pzModel, e.iIndex, &d));
        EXPECT_DOUBLE_EQ(e.dValue, d) << e.iIndex;
    }
    double adPair[2] = {0, 0};
    double dFit = 0.0;
    ASSERT_EQ(0, nfGetTol(adPair, &dFit));
    EXPECT_DOUBLE_EQ(1e-4, adPair[0]);
    EXPECT_DOUBLE_EQ(1e-12, adPair[1]);
    EXPECT_DOUBLE_EQ(0.005, dFit);
}

TEST_F(CheckTolerancesTest, ANullModelIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetCheckTolerances(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetCheckTolerances", "NULL input"));
}

} // namespace
