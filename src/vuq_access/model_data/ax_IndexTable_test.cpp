#include "vuq_access/model_data/ax_IndexTable.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_list/ax_ElementType.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Plain records stand in for elements: the table only keeps addresses.
struct IndexTableTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(0, ax_InitializeIndexTable(&zTable)); }
    void TearDown() override { EXPECT_EQ(0, ax_TerminateIndexTable(&zTable)); }
    static void Init(_AX_HISTORY& z, int32_t iId)
    {
        z.m_eTypeSelf = AX_TYPE_HISTORY;
        z.iId = iId;
    }
    int32_t Count() const
    {
        int32_t n = -1;
        ax_GetIndexElementNumber(&zTable, &n);
        return n;
    }
    AX_INDEX_TABLE zTable{};
};

TEST_F(IndexTableTest, ElementsSharingAnIdAreFoundLatestFirst)
{
    _AX_HISTORY a{}, b{}, c{};
    Init(a, 5);
    Init(b, 5);
    Init(c, 9);
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 5, &a));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 5, &b));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 5, &a)) << "a pair is held once";
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, -3, &c)) << "a negative id stands for the element's own";
    EXPECT_EQ(3, Count());
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_GetIndexMaxIndex(&zTable, &iMax));
    EXPECT_EQ(9, iMax);

    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_CheckIndexTable2(&zTable, 5, &pzFound));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(&b), pzFound);
    ASSERT_EQ(0, ax_CheckIndexTable2(&zTable, 9, &pzFound));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(&c), pzFound);
    EXPECT_EQ(-1, ax_CheckIndexTable2(&zTable, 6, &pzFound));

    // Removal finds the pair; the max index is never lowered.
    EXPECT_EQ(-1, ax_DeleteElementFromIndexTable2(&zTable, 9, &a));
    EXPECT_EQ(0, ax_DeleteElementFromIndexTable2(&zTable, 5, &b));
    ASSERT_EQ(0, ax_CheckIndexTable2(&zTable, 5, &pzFound));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(&a), pzFound);
    EXPECT_EQ(0, ax_DeleteElementFromIndexTable2(&zTable, 9, &c));
    ASSERT_EQ(0, ax_GetIndexMaxIndex(&zTable, &iMax));
    EXPECT_EQ(9, iMax);
    EXPECT_EQ(1, Count());
}

TEST_F(IndexTableTest, UnnumberedElementsLiveInTheirOwnSet)
{
    _AX_HISTORY a{};
    Init(a, -1);
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, -1, &a));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, -1, &a));
    EXPECT_EQ(1, Count());
    int32_t iMax = 7;
    ax_GetIndexMaxIndex(&zTable, &iMax);
    EXPECT_EQ(0, iMax);
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(-1, ax_CheckIndexTable2(&zTable, -1, &pzFound)) << "no lookup by id -1";
    EXPECT_EQ(0, ax_DeleteElementFromIndexTable2(&zTable, -1, &a));
    EXPECT_EQ(-1, ax_DeleteElementFromIndexTable2(&zTable, -1, &a));
}

// The pair lookup and the by-element view: an element filed under two ids
// (and one unnumbered) shows each of its entries.
TEST_F(IndexTableTest, EntriesAreFoundByPairAndByElement)
{
    _AX_HISTORY a{}, b{};
    Init(a, 5);
    Init(b, -1);
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 5, &a));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 2, &a));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 5, &b));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, -1, &b));
    EXPECT_EQ(0, ax_FindElementInIndexTable2(&zTable, 2, &a));
    EXPECT_EQ(-1, ax_FindElementInIndexTable2(&zTable, 3, &a));
    EXPECT_EQ(-1, ax_FindElementInIndexTable2(&zTable, -1, &a));
    EXPECT_EQ(0, ax_FindElementInIndexTable2(&zTable, -1, &b));

    std::unordered_multimap<const AX_ELEMENT*, int32_t> mIds{{&b, 99}};
    ASSERT_EQ(0, ax_GetIndexTableIdsByElement(&zTable, &mIds));
    EXPECT_EQ(4u, mIds.size()) << "what the map held before is gone";
    auto ids = [&](const AX_ELEMENT* p) {
        std::multiset<int32_t> s;
        const auto r = mIds.equal_range(p);
        for (auto it = r.first; it != r.second; ++it)
            s.insert(it->second);
        return s;
    };
    EXPECT_EQ((std::multiset<int32_t>{2, 5}), ids(&a));
    EXPECT_EQ((std::multiset<int32_t>{-1, 5}), ids(&b));

    AX_INDEX_TABLE zDead{};
    EXPECT_EQ(99, ax_FindElementInIndexTable2(&zDead, 5, &a));
    EXPECT_EQ(99, ax_GetIndexTableIdsByElement(&zDead, &mIds));
}

TEST_F(IndexTableTest, DeadTablesAndNullsAreRefused)
{
    QrvErrorLogScope log;
    _AX_HISTORY a{};
    Init(a, 1);
    AX_INDEX_TABLE zDead{};
    int bAvailable = 1;
    ASSERT_EQ(0, ax_IsIndexTableAvailable(&zDead, &bAvailable));
    EXPECT_EQ(0, bAvailable);
    EXPECT_EQ(99, ax_AddElementToIndexTable2(&zDead, 1, &a));
    EXPECT_TRUE(log.Has("ax_AddElementToIndexTable2", "NULL pointer(map)"));
    EXPECT_EQ(99, ax_AddElementToIndexTable2(nullptr, 1, &a));
    EXPECT_TRUE(log.Has("ax_AddElementToIndexTable2", "NULL pointer(index table)"));
    EXPECT_EQ(99, ax_AddElementToIndexTable2(&zTable, 1, nullptr));
    EXPECT_EQ(99, ax_InitializeIndexTable(nullptr));
    EXPECT_EQ(99, ax_TerminateIndexTable(nullptr));
    int32_t n = 5;
    ASSERT_EQ(0, ax_GetIndexElementNumber(&zDead, &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(2, ax_GetIndexElementNumber(&zDead, nullptr));

    // A reset empties a table with entries.
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&zTable, 4, &a));
    ASSERT_EQ(0, ax_ResetIndexTable(&zTable));
    EXPECT_EQ(0, Count());
    ASSERT_EQ(0, ax_IsIndexTableAvailable(&zTable, &bAvailable));
    EXPECT_EQ(1, bAvailable);
}

TEST(BodyIndexTable, TablesByTypeCode)
{
    _AX_BODY zBody{};
    zBody.m_eTypeSelf = AX_TYPE_BODY;
    const struct {
        int iType;
        AX_INDEX_TABLE* pzExpected;
    } aCase[] = {
        {0, &zBody.azIndex[0]}, {2, &zBody.azIndex[1]}, {4, &zBody.azIndex[2]}, {5, &zBody.azIndex[3]},
        {6, &zBody.azIndex[4]}, {8, &zBody.azIndex[5]}, {9, &zBody.azIndex[6]}, {14, &zBody.azIndex[7]},
    };
    for (const auto& c : aCase) {
        AX_INDEX_TABLE* pzTable = nullptr;
        ASSERT_EQ(0, ax_GetElementIndexTable(&zBody, c.iType, &pzTable));
        EXPECT_EQ(c.pzExpected, pzTable);
        ASSERT_EQ(0, ax_GetElementIndexTableStored(&zBody, c.iType, &pzTable));
        EXPECT_EQ(c.pzExpected + AX_BODY_INDEX_TABLE_NUM, pzTable) << "stored tables follow the current ones";
    }
    QrvErrorLogScope log;
    AX_INDEX_TABLE* pzTable = nullptr;
    EXPECT_EQ(255, ax_GetElementIndexTable(&zBody, 3, &pzTable));
    EXPECT_TRUE(log.Has("ax_GetElementIndexTable", "Invalid type"));
    EXPECT_EQ(6, ax_GetElementIndexTable(nullptr, 8, &pzTable));
    // A record of another kind is no body: refused, its bytes never taken
    // for tables.
    _AX_ASSEMBLY zAssembly{};
    zAssembly.m_eTypeSelf = AX_TYPE_ASSEMBLY;
    EXPECT_EQ(1, ax_GetBodyVertexIndex(reinterpret_cast<_AX_BODY*>(&zAssembly), &pzTable));
    EXPECT_TRUE(log.Has("ax_GetBodyVertexIndex", "Invalid body"));
    EXPECT_EQ(6, ax_GetElementIndexTable(reinterpret_cast<_AX_BODY*>(&zAssembly), 8, &pzTable));
}

TEST(OwnerAttrIndex, ModelAndAssemblyHandOutTheirOwnTable)
{
    _AX_ASSEMBLY zAssembly{};
    zAssembly.m_eTypeSelf = AX_TYPE_ASSEMBLY;
    AX_INDEX_TABLE* pzTable = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyAttrIndex(&zAssembly, &pzTable));
    EXPECT_EQ(&zAssembly.zAttrIndex, pzTable);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetAssemblyAttrIndex(nullptr, &pzTable));
    EXPECT_EQ(2, ax_GetAssemblyAttrIndex(&zAssembly, nullptr));
    EXPECT_TRUE(log.HasExact("ax_GetAssemblyAttrIndex", "NULL input"));
    EXPECT_EQ(1, ax_GetModelAttrIndex(nullptr, &pzTable));
    EXPECT_TRUE(log.HasExact("ax_GetModelAttrIndex", "NULL input"));
    EXPECT_EQ(-1, ax_GetAssyElementIndexTable(&zAssembly, AX_TYPE_EDGE, &pzTable));
    EXPECT_EQ(8, ax_GetAssyElementIndexTable(nullptr, AX_TYPE_ATTRIBUTE, &pzTable));
}

class SetIdxTest : public axtest::KernelModelFixture {};

// A record that takes another twin clears the back link of its old one; a
// record freed leaves a link that leads to another record alone.
TEST_F(SetIdxTest, BackLinksFollowTheRecordThatHoldsTheTwin)
{
    _AX_BODY* pzA = nullptr;
    _AX_BODY* pzB = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzA));
    ASSERT_EQ(0, ax_AllocateBody(&pzB));
    mox::KxmSmartPtr<mox::KxmBody> pzTwinA;
    mox::KxmSmartPtr<mox::KxmBody> pzTwinB;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzA, &pzTwinA));
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzB, &pzTwinB));
    EXPECT_EQ(pzA, ax_GetKxmBodyRecord(pzTwinA.Get()));

    ASSERT_EQ(0, ax_SetBodyKxmBody(pzA, pzTwinB));
    EXPECT_EQ(nullptr, ax_GetKxmBodyRecord(pzTwinA.Get()));
    EXPECT_EQ(pzA, ax_GetKxmBodyRecord(pzTwinB.Get()));
    ASSERT_EQ(0, ax_FreeBody(&pzB));
    EXPECT_EQ(pzA, ax_GetKxmBodyRecord(pzTwinB.Get()));
    ASSERT_EQ(0, ax_FreeBody(&pzA));
    EXPECT_EQ(nullptr, ax_GetKxmBodyRecord(pzTwinB.Get()));
}

TEST_F(SetIdxTest, OwnerTablesAreChosenByTheOwnersType)
{
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = mox::MogCreateObject<mox::KxmAttribute>(Family());
    AX_ELEMENT* pzAttr = ax_HandleOfHeader(pzAttribute.GetObjectHeader());
    ASSERT_EQ(0, ax_InitializeAttribute(pzAttr));
    pzAttribute->SetElementIdForMoxInternalUse(3);
    ASSERT_EQ(0, ax_AddElementToIndexTable(m_pzModel, pzAttr));
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_CheckIndexTable(m_pzModel, AX_TYPE_ATTRIBUTE, 3, &pzFound));
    EXPECT_EQ(pzAttr, pzFound);
    EXPECT_EQ(0, ax_DeleteElementFromIndexTable(m_pzModel, pzAttr));
    EXPECT_EQ(-1, ax_DeleteElementFromIndexTable(m_pzModel, pzAttr));
    EXPECT_EQ(-1, ax_CheckIndexTable(m_pzModel, AX_TYPE_ATTRIBUTE, 3, &pzFound));

    QrvErrorLogScope log;
    AX_INDEX_TABLE* pzTable = nullptr;
    EXPECT_EQ(-1, ax_GetModelElementIndexTable(m_pzModel, AX_TYPE_EDGE, &pzTable));
    EXPECT_EQ(99, ax_GetElementIndexTableOwner(pzAttr, AX_TYPE_ATTRIBUTE, &pzTable));
    EXPECT_TRUE(log.Has("ax_GetElementIndexTableOwner", "bad owner type of index table"));
    ASSERT_EQ(0, ax_GetElementIndexTableOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &pzTable));
    EXPECT_EQ(&m_pzModel->zAttrIndex, pzTable);
    ASSERT_EQ(0, ax_TerminateIndexTable(&m_pzModel->zAttrIndex));
}

TEST_F(SetIdxTest, BodyIdIsMirroredIntoItsKxmBody)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    ASSERT_EQ(0, ax_setidx(pzBody, 17));
    int32_t iId = 0;
    ASSERT_EQ(0, ax_getidx(pzBody, &iId));
    EXPECT_EQ(17, iId);
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    EXPECT_EQ(17, pzKxmBody->GetElementId());
    ASSERT_EQ(0, ax_FreeBody(&pzBody));

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_setidx(nullptr, 3));
    EXPECT_EQ(1, ax_getidx(nullptr, &iId));
    char cType = 0;
    EXPECT_EQ(1, ax_GetElementType(nullptr, &cType));
    EXPECT_TRUE(log.Has("ax_GetElementType", "Illegal input(elmp)"));
    EXPECT_EQ(2, ax_GetElementType(m_pzModel, nullptr));
    EXPECT_EQ(0, ax_GetElementType(m_pzModel, &cType));
    EXPECT_EQ(AX_TYPE_MODEL, cType);
}

} // namespace
