#include "vuq_file/ax_rednut.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

TEST(RednutStateTest, ResetEmptiesEveryTableAndTheFlag)
{
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        ASSERT_NE(nullptr, pzTable) << iKind;
        void* pArray = nullptr;
        ASSERT_EQ(0, ax_calloc(8, sizeof(AX_ELEMENT*), &pArray));
        pzTable->apzElement = static_cast<AX_ELEMENT**>(pArray);
        pzTable->nCapacity = 8;
        pzTable->nCount = 3;
    }
    ax_SetRednutInvalidUvFlag(1);
    // The arrays left by an unfinished read are released (the leak check
    // of the sanitised build sees it).
    ax_ResetRednutState();
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        EXPECT_EQ(0, pzTable->nCapacity) << iKind;
        EXPECT_EQ(0, pzTable->nCount) << iKind;
        EXPECT_EQ(nullptr, pzTable->apzElement) << iKind;
    }
    EXPECT_EQ(0, ax_GetRednutInvalidUvFlag());
    ax_ResetRednutState();
}

TEST(RednutStateTest, KindsOutsideTheFourHaveNoTable)
{
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(-1));
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(AX_REDNUT_TABLE_NUM));
    EXPECT_NE(ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX), ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE));
}

} // namespace
