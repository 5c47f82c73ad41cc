// The gap and crossing items of UV curves and loops (106, 109, 111, 112,
// 190, 192, 193, 220) through their slots in the check table on clean
// closed bodies, a box, a cylinder (a seam edge used twice by its face)
// and a sphere (degenerate pole edges): nothing is recorded.
#include "vuq_check/items/CheckItemTestSupport.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const int32_t kItems[] = {AX_CHECK_UV_CURVE_GAP,
                          AX_CHECK_LOOP_GAP,
                          AX_CHECK_LOOP_SELF_INTERSECT,
                          AX_CHECK_LOOPS_INTERSECT,
                          AX_CHECK_UV3D_GAP,
                          AX_CHECK_LOOP_GAP_WITH_UV3D,
                          AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D,
                          AX_CHECK_LOOPS_INTERSECT_WITH_UV3D};

class CleanBodiesTest : public cktest::CheckItemFixture {};

TEST_F(CleanBodiesTest, NothingIsRecordedOnCleanClosedBodies)
{
    const struct {
        const char* acName;
        std::function<void(axtest::BrepBodyBuilder&)> fnBuild;
    } azBody[] = {
        {"box", [](axtest::BrepBodyBuilder& b) { axtest::AddBox(b, {0, 0, 0}, {2, 1, 0.5}); }},
        {"cylinder", [](axtest::BrepBodyBuilder& b) { cktest::AddClosedCylinder(b, 0.5); }},
        {"sphere", [](axtest::BrepBodyBuilder& b) { cktest::AddClosedSphere(b, 0.5); }},
    };
    for (const auto& z : azBody) {
        SCOPED_TRACE(z.acName);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        z.fnBuild(b);
        for (int32_t iId : kItems) {
            SCOPED_TRACE(iId);
            int iKind = -1;
            ASSERT_EQ(0, ck_GetThresholdType(iId, &iKind));
            ASSERT_EQ(CK_THRESHOLD_DOUBLE, iKind);
            CK_CHECK_FUNC_DOUBLE pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDouble(iId, &pf));
            ASSERT_NE(nullptr, pf);
            EXPECT_EQ(0, pf(m_pzBody, 1e-3));
            EXPECT_TRUE(Records(iId).empty());
        }
    }
}

} // namespace
