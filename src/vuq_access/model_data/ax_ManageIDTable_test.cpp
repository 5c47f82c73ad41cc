// Id tables of the owners: the largest id of a kind, id changes that keep
// the tables in step, and the restoring of ids from a body's stored tables.
#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

class ManageIdTableTest : public axtest::AccessFixture {
protected:
    void TearDown() override
    {
        m_vzKeep.clear();
        axtest::AccessFixture::TearDown();
    }
    // A vertex of the body's vertex list with the id. Entering the list gives
    // it an id of the object model's: the id is set afterwards, and the
    // vertex table then holds exactly the vertices made so far.
    AX_ELEMENT* AddVertex(_AX_BODY* pzBody, int32_t iId)
    {
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
        m_vzKeep.push_back(pzVertex);
        AX_ELEMENT* pzHandle = HandleOf(pzVertex.Get());
        EXPECT_EQ(0, ax_PushBack(pzHandle, pzBody, 8));
        pzVertex->SetElementIdForMoxInternalUse(iId);
        m_vpzVertex.push_back(pzHandle);
        EXPECT_EQ(0, ax_ResetIndexTable(&pzBody->azIndex[AX_BODY_INDEX_VERTEX]));
        for (AX_ELEMENT* pz : m_vpzVertex)
            EXPECT_EQ(0, ax_AddElementToIndexTable(pzBody, pz));
        return pzHandle;
    }
    static AX_ELEMENT* Find(AX_ELEMENT* pzOwner, int iType, int32_t iId)
    {
        AX_ELEMENT* pzFound = nullptr;
        return ax_CheckIndexTable(pzOwner, iType, iId, &pzFound) == 0 ? pzFound : nullptr;
    }
    static int32_t Id(AX_ELEMENT* pzElement)
    {
        int32_t iId = -99;
        EXPECT_EQ(0, ax_getidx(pzElement, &iId));
        return iId;
    }

    std::vector<KxmSmartPtr<mox::KxmElement>> m_vzKeep;
    std::vector<AX_ELEMENT*> m_vpzVertex;
};

TEST_F(ManageIdTableTest, TheLargestIdIsNeverLoweredByARemoval)
{
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    // Plain records stand in for attributes: the table keeps addresses.
    _AX_HISTORY a{}, b{};
    a.m_eTypeSelf = b.m_eTypeSelf = AX_TYPE_HISTORY;
    a.iId = 7;
    b.iId = 3;
    AX_INDEX_TABLE* pzTable = &m_pzModel->zAttrIndex;
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzTable, 7, &a));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzTable, 3, &b));
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax));
    EXPECT_EQ(7, iMax);
    AX_ELEMENT* pzLast = nullptr;
    ASSERT_EQ(0, ax_GetMaxElementIndexPointerOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &pzLast));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(&a), pzLast);
    ASSERT_EQ(0, ax_DeleteElementFromIndexTable2(pzTable, 7, &a));
    ASSERT_EQ(0, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax));
    EXPECT_EQ(7, iMax) << "new elements go on after every id ever used";
    ASSERT_EQ(0, ax_GetMaxElementIndexPointerOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &pzLast));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(&b), pzLast);

    // Only unnumbered elements: the answer is the last one's own id, which
    // may have changed since it was entered.
    ASSERT_EQ(0, ax_ResetIndexTable(pzTable));
    _AX_HISTORY c{}, d{};
    c.m_eTypeSelf = d.m_eTypeSelf = AX_TYPE_HISTORY;
    c.iId = d.iId = -1;
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzTable, -1, &c));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzTable, -1, &d));
    int32_t iTableMax = 9;
    ASSERT_EQ(0, ax_GetIndexMaxIndex(pzTable, &iTableMax));
    EXPECT_EQ(0, iTableMax);
    ASSERT_EQ(0, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax));
    EXPECT_EQ(-1, iMax);
    AX_ELEMENT* pzHigher = &c < &d ? static_cast<AX_ELEMENT*>(&d) : static_cast<AX_ELEMENT*>(&c);
    static_cast<_AX_HISTORY*>(pzHigher)->iId = 12;
    ASSERT_EQ(0, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax));
    EXPECT_EQ(12, iMax);

    // An empty table: 0 and no element.
    ASSERT_EQ(0, ax_ResetIndexTable(pzTable));
    ASSERT_EQ(0, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax));
    EXPECT_EQ(0, iMax);
    ASSERT_EQ(0, ax_GetMaxElementIndexPointerOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &pzLast));
    EXPECT_EQ(nullptr, pzLast);

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, nullptr));
    EXPECT_EQ(11, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_EDGE, &iMax));
    ASSERT_EQ(0, ax_TerminateIndexTable(pzTable));
    EXPECT_EQ(2, ax_GetMaxElementIndexOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &iMax)) << "a table not alive";
    EXPECT_EQ(2, ax_GetMaxElementIndexPointerOwner(m_pzModel, AX_TYPE_ATTRIBUTE, &pzLast));
}

TEST_F(ManageIdTableTest, ChangingAnIdKeepsTheBodysTableInStep)
{
    _AX_BODY* pzBody = MakeBodyWithTables();
    AX_ELEMENT* pzVertex = AddVertex(pzBody, 4);
    AX_ELEMENT* pzOther = AddVertex(pzBody, 6);
    ASSERT_EQ(pzVertex, Find(pzBody, AX_TYPE_VERTEX, 4));

    ASSERT_EQ(0, ax_setidx(pzVertex, 20));
    EXPECT_EQ(20, Id(pzVertex));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 4));
    EXPECT_EQ(pzVertex, Find(pzBody, AX_TYPE_VERTEX, 20));
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_VERTEX, &iMax));
    EXPECT_EQ(20, iMax);
    AX_ELEMENT* pzLast = nullptr;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndexPointer(pzBody, AX_TYPE_VERTEX, &pzLast));
    EXPECT_EQ(pzVertex, pzLast);

    // An element that was not in the table changes its id and stays out.
    ASSERT_EQ(0, ax_DeleteElementFromIndexTable(pzBody, pzOther));
    ASSERT_EQ(0, ax_setidx(pzOther, 30));
    EXPECT_EQ(30, Id(pzOther));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 30));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 6));
    int32_t nEntry = 0;
    ASSERT_EQ(0, ax_GetIndexElementNumber(&pzBody->azIndex[AX_BODY_INDEX_VERTEX], &nEntry));
    EXPECT_EQ(1, nEntry);

    // An id of -1 moves the element to the unnumbered set.
    ASSERT_EQ(0, ax_setidx(pzVertex, -1));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 20));
    ASSERT_EQ(0, ax_GetIndexElementNumber(&pzBody->azIndex[AX_BODY_INDEX_VERTEX], &nEntry));
    EXPECT_EQ(1, nEntry);
    ASSERT_EQ(0, ax_DeleteElementFromIndexTable2(&pzBody->azIndex[AX_BODY_INDEX_VERTEX], -1, pzVertex));
}

// With the kernel's plug-ins a vertex enters the table as it joins the
// body, under the id it has then (0); the back net numbers it afterwards.
// Giving it its id, or taking it out of the table, must not leave that
// entry behind: the table would keep the vertex twice, and its handle after
// the vertex is gone.
TEST_F(ManageIdTableTest, TheEntryMadeWhenAnElementJoinedGoesWithIt)
{
    vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    _AX_BODY* pzBody = MakeBodyWithTables();
    AX_INDEX_TABLE* pzTable = &pzBody->azIndex[AX_BODY_INDEX_VERTEX];
    auto join = [&] {
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
        m_vzKeep.push_back(pzVertex);
        AX_ELEMENT* pzHandle = HandleOf(pzVertex.Get());
        EXPECT_EQ(0, ax_PushBack(pzHandle, pzBody, 8));
        return pzHandle;
    };
    auto entries = [&] {
        int32_t n = -1;
        EXPECT_EQ(0, ax_GetIndexElementNumber(pzTable, &n));
        return n;
    };
    AX_ELEMENT* pzA = join();
    ASSERT_EQ(1, entries()) << "the plug-in took the vertex in";
    ASSERT_NE(0, Id(pzA)) << "the back net numbered it afterwards";

    ASSERT_EQ(0, ax_setidx(pzA, 7));
    EXPECT_EQ(1, entries());
    EXPECT_EQ(pzA, Find(pzBody, AX_TYPE_VERTEX, 7));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 0));
    ASSERT_EQ(0, ax_AddElementToIndexTable(pzBody, pzA));
    EXPECT_EQ(1, entries()) << "the creators enter it once more: still once";

    AX_ELEMENT* pzB = join();
    ASSERT_EQ(2, entries());
    EXPECT_EQ(0, ax_DeleteElementFromIndexTable(pzBody, pzB));
    EXPECT_EQ(1, entries());
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 0));
    EXPECT_EQ(-1, ax_DeleteElementFromIndexTable(pzBody, pzB)) << "nothing left to remove";
    EXPECT_EQ(pzA, Find(pzBody, AX_TYPE_VERTEX, 7));
}

TEST_F(ManageIdTableTest, ChangingAnAttributesIdFollowsItsOwnersTable)
{
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    mox::MogCreateAttribute(26, m_pzSession->GetModelComponent(), &pzAttr);
    ASSERT_FALSE(pzAttr.IsNull());
    AX_ELEMENT* pzHandle = HandleOf(pzAttr.Get());
    pzAttr->SetElementIdForMoxInternalUse(5);
    ASSERT_EQ(0, ax_AddElementToIndexTable(m_pzModel, pzHandle));
    ASSERT_EQ(pzHandle, Find(m_pzModel, AX_TYPE_ATTRIBUTE, 5));

    ASSERT_EQ(0, ax_setidx(pzHandle, 8));
    EXPECT_EQ(8, pzAttr->GetElementId());
    EXPECT_EQ(nullptr, Find(m_pzModel, AX_TYPE_ATTRIBUTE, 5));
    EXPECT_EQ(pzHandle, Find(m_pzModel, AX_TYPE_ATTRIBUTE, 8));
    ASSERT_EQ(0, ax_DeleteElementFromIndexTable(m_pzModel, pzHandle));
    ASSERT_EQ(0, ax_TerminateIndexTable(&m_pzModel->zAttrIndex));
}

TEST_F(ManageIdTableTest, StoredRecordNumbersBecomeTheIdsAgain)
{
    _AX_BODY* pzBody = MakeBodyWithTables();
    AX_ELEMENT* pzA = AddVertex(pzBody, 1);
    AX_ELEMENT* pzB = AddVertex(pzBody, 2);
    int32_t iMax = -1;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndexStored(pzBody, AX_TYPE_VERTEX, &iMax));
    EXPECT_EQ(0, iMax) << "an empty stored table";
    // The data files hold the two under record numbers 12 and 11.
    AX_INDEX_TABLE* pzStored = nullptr;
    ASSERT_EQ(0, ax_GetElementIndexTableStored(pzBody, AX_TYPE_VERTEX, &pzStored));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzStored, 12, pzA));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(pzStored, 11, pzB));
    ASSERT_EQ(0, ax_GetBodyMaxElementIndexStored(pzBody, AX_TYPE_VERTEX, &iMax));
    EXPECT_EQ(12, iMax);

    ASSERT_EQ(0, ax_RestoreElementIndexByIDTableAll(pzBody, AX_TYPE_VERTEX));
    EXPECT_EQ(12, Id(pzA));
    EXPECT_EQ(11, Id(pzB));
    EXPECT_EQ(pzA, Find(pzBody, AX_TYPE_VERTEX, 12));
    EXPECT_EQ(pzB, Find(pzBody, AX_TYPE_VERTEX, 11));
    EXPECT_EQ(nullptr, Find(pzBody, AX_TYPE_VERTEX, 1));

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetBodyMaxElementIndexStored(pzBody, AX_TYPE_VERTEX, nullptr));
    EXPECT_EQ(1, ax_GetBodyMaxElementIndexStored(pzBody, AX_TYPE_UVCRV, &iMax));
    EXPECT_EQ(99, ax_RestoreElementIndexByIDTableAll(pzBody, AX_TYPE_UVCRV));
    EXPECT_EQ(99, ax_RestoreElementIndexByIDTableAll(reinterpret_cast<_AX_BODY*>(m_pzModel), AX_TYPE_VERTEX));
    EXPECT_TRUE(log.Has("ax_RestoreElementIndexByIDTableAll", "Invalid body"));
}

} // namespace
