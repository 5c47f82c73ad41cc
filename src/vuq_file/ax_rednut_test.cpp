/*
 * Checks the table functions through what they leave behind: capacity, count, array pointer and
 * slots after allocating, setting, forgetting and releasing. The tables are static and shared by
 * the tests, so a test that fills one also releases it, by a reset, a free or the scope's
 * destructor. The element handles are made-up addresses that are compared but never dereferenced.
 */
#include "vuq_file/ax_rednut.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

TEST(RednutStateTest, ResetEmptiesEveryTableAndTheFlag)
{
    for (int32_t iKind = 0; iKind < AX_REDNUT_TABLE_NUM; ++iKind) {
        AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
        ASSERT_NE(nullptr, pzTable) << iKind;
        // The table is filled by hand, not through ax_AllocateRednutElementTable, to stand for a
        // read that stopped with 3 of 8 slots counted.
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
    // AX_REDNUT_TABLE_NUM is 4, one past the last kind, so this tries the upper bound.
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(AX_REDNUT_TABLE_NUM));
    EXPECT_NE(ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX), ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE));
}

TEST(RednutStateTest, ANewTableReplacesTheOldOneWithoutLeavingIt)
{
    AX_ELEMENT* apz[3] = {reinterpret_cast<AX_ELEMENT*>(0x10), reinterpret_cast<AX_ELEMENT*>(0x20),
                          reinterpret_cast<AX_ELEMENT*>(0x30)};
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, 3));
    for (int i = 0; i < 3; ++i)
        ax_SetRednutElement(AX_REDNUT_TABLE_EDGE, i, apz[i]);
    // A slot beyond the table is no slot.
    ax_SetRednutElement(AX_REDNUT_TABLE_EDGE, 3, apz[0]);
    // The pointer stays usable across the allocations below, because they change the static table
    // in place and replace only its array.
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE);
    EXPECT_EQ(3, pzTable->nCount);
    // The old array is released (the leak check of the sanitised build).
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, 2));
    EXPECT_EQ(0, pzTable->nCount);
    EXPECT_EQ(2, pzTable->nCapacity);
    // Both requests are refused before an old array is released, so the two-slot table is still
    // there for the free below.
    EXPECT_EQ(1, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, -1));
    EXPECT_EQ(1, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_NUM, 1));
    ax_FreeRednutElementTables();
    EXPECT_EQ(nullptr, pzTable->apzElement);
}

TEST(RednutStateTest, AForgottenElementIsInNoSlot)
{
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(0x40);
    AX_ELEMENT* pzOther = reinterpret_cast<AX_ELEMENT*>(0x50);
    ASSERT_EQ(0, ax_AllocateRednutElementTable(AX_REDNUT_TABLE_VERTEX, 4));
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 0, pzOther);
    // Slot 1 is left unset, yet the count ends at 4 because it follows the highest index.
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 2, pz);
    ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, 3, pz);
    // The hint names another slot: every slot that holds it is emptied.
    ax_ForgetRednutElement(AX_REDNUT_TABLE_VERTEX, pz, 1);
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX);
    EXPECT_EQ(pzOther, pzTable->apzElement[0]);
    EXPECT_EQ(nullptr, pzTable->apzElement[2]);
    EXPECT_EQ(nullptr, pzTable->apzElement[3]);
    // Made on the heap so that the delete runs the destructor at a chosen point, ahead of the
    // check.
    KelRednutTableScope* pzScope = new KelRednutTableScope;
    delete pzScope;
    EXPECT_EQ(nullptr, pzTable->apzElement) << "the scope releases the tables";
}

} // namespace
