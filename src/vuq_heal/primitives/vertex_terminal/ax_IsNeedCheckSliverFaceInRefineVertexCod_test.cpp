// Whether vertex refinement must look at sliver faces: only when asked and
// when model tolerances 5 and 6 are both wider than five times tolerance 0.
#include "vuq_heal/primitives/vertex_terminal/ax_IsNeedCheckSliverFaceInRefineVertexCod.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the inputs of a call and the answer expected. Tolerance 0 is the same in
// each row, so the limit that both other tolerances are held against is 5 * 0.01 = 0.05.
struct NeedCase {
    const char* acName;
    int bFlag;
    double dTol5, dTol6;  // tolerance 0 is 0.01
    int bNeed;
};

class SliverCheckNeedTest : public axtest::KernelModelFixture, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(SliverCheckNeedTest, AskedAndBothTolerancesWide)
{
    const NeedCase& z = GetParam();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, z.dTol5));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, z.dTol6));
    // Preset to a value that no row expects, so an output left unwritten fails the comparison
    // below.
    int bNeed = -1;
    ASSERT_EQ(0, ax_IsNeedCheckSliverFaceInRefineVertexCod(z.bFlag, &bNeed));
    EXPECT_EQ(z.bNeed, bNeed);
}

// Each of the last three rows breaks one condition of the first; 0.05 against a limit of 0.05 pins
// the comparison as strict.
INSTANTIATE_TEST_SUITE_P(Cases, SliverCheckNeedTest,
                         ::testing::Values(NeedCase{"BothWide", 1, 0.06, 0.06, 1},
                                           NeedCase{"NotAsked", 0, 0.06, 0.06, 0},
                                           NeedCase{"Tolerance5AtTheLimit", 1, 0.05, 0.06, 0},
                                           NeedCase{"Tolerance6Narrow", 1, 0.06, 0.02, 0}),
                         [](const ::testing::TestParamInfo<NeedCase>& info) {
                             return std::string(info.param.acName);
                         });

TEST(SliverCheckNeed, NullOutputIsRefused)
{
    EXPECT_EQ(1, ax_IsNeedCheckSliverFaceInRefineVertexCod(1, nullptr));
    // Clears the error stack after the intended failure, so that nothing of it reaches a later
    // test.
    erClear();
}

} // namespace
