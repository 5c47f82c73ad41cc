#include "vuq_cleaner/repair_steps/ax_RecalcSurfFromAnalyticAll.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_types.h"

#include <gtest/gtest.h>

namespace {

// The option bits choose the surface types: plane bit 0, sphere bit 1,
// cylinder bit 2, cone bit 3, torus bit 4, revolution bit 5, tabulated
// cylinder bit 6; other types never.
TEST(RecalcSurfFromAnalyticTypes, OptionBitsSelectTheirType)
{
    struct Case {
        int iType;
        int iBit;
    } const aCase[] = {{NF_TYPE_PLANE, 0},  {NF_TYPE_SPHERE, 1},     {NF_TYPE_CYLINDER, 2}, {NF_TYPE_CONE, 3},
                       {NF_TYPE_TORUS, 4},  {NF_TYPE_REVOLUTION, 5}, {NF_TYPE_TABCYL, 6},   {NF_TYPE_GENERAL, -1},
                       {NF_TYPE_INFINITE_PLANE, -1}, {-1, -1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iType);
        for (int iBit = 0; iBit < 8; ++iBit) {
            int bRecalc = -1;
            ASSERT_EQ(0, st_IsSurfTypeToRecalc(1 << iBit, c.iType, &bRecalc));
            EXPECT_EQ(iBit == c.iBit ? 1 : 0, bRecalc) << iBit;
        }
        int bAll = -1;
        ASSERT_EQ(0, st_IsSurfTypeToRecalc(0x7f, c.iType, &bAll));
        EXPECT_EQ(c.iBit >= 0 ? 1 : 0, bAll);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_IsSurfTypeToRecalc(1, NF_TYPE_PLANE, nullptr));
    EXPECT_TRUE(zLog.Has("st_IsSurfTypeToRecalc", "NULL pointer"));
}

}  // namespace
