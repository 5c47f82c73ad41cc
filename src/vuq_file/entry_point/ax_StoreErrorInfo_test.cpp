// The error-information store: records kept per owner while the log is
// active, listed, tested against elements and cleared.
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/KfiErrorInfo.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

namespace {

using errinfotest::LogActiveScope;

class ErrorStoreTest : public errinfotest::ErrorInfoFixture {
protected:
    int Count(AX_ELEMENT* pzOwner)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetAllErrorInfoAttr(pzOwner, &n, nullptr));
        return n;
    }
    int Related(AX_ELEMENT* pzElement)
    {
        int b = -1;
        EXPECT_EQ(0, ax_IsElementRelatedToErrorInfo(pzElement, &b));
        return b;
    }
    int StoreOnBody(int iMode, AX_ELEMENT* pzRelated)
    {
        AX_ELEMENT* apz[1] = {pzRelated};
        return ax_StoreErrorInfo(m_pzBody, iMode, 9, pzRelated != nullptr ? 1 : 0, apz, "d", 0, nullptr, nullptr,
                                 nullptr, nullptr, 255, nullptr);
    }
    size_t CacheCount()
    {
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzOwner));
        const auto pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        return pzContainer.IsNull() ? 0u : pzContainer->GetCacheErrorInfoList().size();
    }
};

TEST_F(ErrorStoreTest, NothingIsStoredWhileNoLogIsActive)
{
    LogActiveScope zInactive(0);
    vuq::KfiErrorInfo* pzRecord = reinterpret_cast<vuq::KfiErrorInfo*>(1);
    EXPECT_EQ(0, ax_StoreErrorInfo(m_pzBody, AX_ERRINFO_STORE_MAIN, 9, 0, nullptr, "d", 0, nullptr, nullptr, nullptr,
                                   nullptr, 255, &pzRecord));
    EXPECT_EQ(nullptr, pzRecord);
    EXPECT_EQ(0, ax_LogErrorInfo(m_pzBody, 9, 0, nullptr, "d"));
    EXPECT_EQ(0, Count(m_pzBody));
}

TEST_F(ErrorStoreTest, AFaceIsNoOwnerAndABodyKeepsItsRecords)
{
    LogActiveScope zActive;
    EXPECT_EQ(-1, ax_StoreErrorInfo(m_zCube.vFace[0], AX_ERRINFO_STORE_MAIN, 9, 0, nullptr, "d", 0, nullptr, nullptr,
                                    nullptr, nullptr, 255, nullptr));
    EXPECT_TRUE(m_zErrors.Has("ax_StoreErrorInfo2", "Invalid element type"));
    vuq::KfiErrorInfo* pzRecord = nullptr;
    AX_ELEMENT* apz[1] = {m_zCube.vEdge[0]};
    ASSERT_EQ(0, ax_StoreErrorInfo(m_pzBody, AX_ERRINFO_STORE_MAIN, 9, 1, apz, "d", 0, nullptr, nullptr, nullptr,
                                   nullptr, 255, &pzRecord))
        << Stack();
    ASSERT_NE(nullptr, pzRecord);
    EXPECT_EQ(9, pzRecord->GetErrorType());
    EXPECT_EQ(1u, pzRecord->GetQox2RelatedCount());
    int n = 0;
    vuq::KfiErrorInfo** ppzRecords = nullptr;
    ASSERT_EQ(0, ax_GetAllErrorInfoAttr(m_pzBody, &n, &ppzRecords));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzRecord, ppzRecords[0]);
    void* pv = ppzRecords;
    ax_free(&pv);
    // The records are the owner's, not those of another body.
    EXPECT_EQ(0, Count(ax_GetModel()));
}

TEST_F(ErrorStoreTest, CachedRecordsAreNeitherListedNorRelatedAndOutliveAClearOfTheMainList)
{
    LogActiveScope zActive;
    ASSERT_EQ(0, StoreOnBody(AX_ERRINFO_STORE_CACHE, m_zCube.vEdge[0]));
    EXPECT_EQ(0, Count(m_pzBody));
    EXPECT_EQ(0, Related(m_zCube.vEdge[0]));
    EXPECT_EQ(1u, CacheCount());
    ASSERT_EQ(0, StoreOnBody(AX_ERRINFO_STORE_MAIN, m_zCube.vEdge[1]));
    EXPECT_EQ(1, Count(m_pzBody));
    EXPECT_EQ(1, Related(m_zCube.vEdge[1]));
    EXPECT_EQ(0, Related(m_zCube.vEdge[2]));
    EXPECT_EQ(0, ax_ClearAllErrorInfoInOwner(m_pzBody));
    EXPECT_EQ(0, Count(m_pzBody));
    EXPECT_EQ(0, Related(m_zCube.vEdge[1]));
    EXPECT_EQ(1u, CacheCount());
    EXPECT_EQ(0, ax_ClearErrorInfoAll());
    EXPECT_EQ(0u, CacheCount());
}

TEST_F(ErrorStoreTest, TheRelationTestRefusesOwnersAndAnswersNoWithoutRecords)
{
    int b = -1;
    EXPECT_EQ(99, ax_IsElementRelatedToErrorInfo(m_pzBody, &b));
    EXPECT_TRUE(m_zErrors.Has("ax_IsElementRelatedToErrorInfo", "not supported type"));
    EXPECT_EQ(99, ax_IsElementRelatedToErrorInfo(m_zCube.vEdge[0], nullptr));
    EXPECT_EQ(0, Related(m_zCube.vEdge[0]));
}

TEST_F(ErrorStoreTest, RecordingTheEntityDataKeepsTheRecordsWritable)
{
    LogActiveScope zActive;
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(0, 1, m_pzBody, &pzAttr));
    AX_ELEMENT* apz[2] = {m_zCube.vFace[0], pzAttr};
    ASSERT_EQ(0, ax_LogErrorInfo(m_pzBody, 19, 2, apz, "f"));
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzOwner));
    EXPECT_EQ(0, ax_RecordErrorInfoEntityDataInElementOwner(pzOwner));
    int n = 0;
    vuq::KfiErrorInfo** ppzRecords = nullptr;
    ASSERT_EQ(0, ax_GetAllErrorInfoAttr(m_pzBody, &n, &ppzRecords));
    ASSERT_EQ(1, n);
    EXPECT_EQ(2u, ppzRecords[0]->GetQox2RelatedCount());
    void* pv = ppzRecords;
    ax_free(&pv);
}

TEST_F(ErrorStoreTest, TheRecordingInterfaceFillsTheFieldsOfItsForm)
{
    LogActiveScope zActive;
    const double adPoint[1][3] = {{1, 2, 3}};
    ASSERT_EQ(0, ax_LogEntityConversionErrorWithPosition(m_pzBody, 6, "B_FACE", "F9", nullptr, 1, adPoint));
    ASSERT_EQ(0, ax_LogComponentConversionError(ax_GetModel(), 16, "ASM", "A1", "gone"));
    int n = 0;
    vuq::KfiErrorInfo** ppzRecords = nullptr;
    ASSERT_EQ(0, ax_GetAllErrorInfoAttr(m_pzBody, &n, &ppzRecords));
    ASSERT_EQ(1, n);
    const vuq::KfiErrorInfo& z = *ppzRecords[0];
    EXPECT_EQ(8, z.GetErrorType());
    EXPECT_EQ(6, z.GetEntityType());
    EXPECT_TRUE(z.GetCadId() == "F9");
    EXPECT_TRUE(z.GetCadEntityType() == "B_FACE");
    EXPECT_TRUE(z.GetDescription() == "Conversion error occurred");
    EXPECT_EQ(1u, z.GetPositions().size());
    void* pv = ppzRecords;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetAllErrorInfoAttr(ax_GetModel(), &n, &ppzRecords));
    ASSERT_EQ(1, n);
    EXPECT_EQ(14, ppzRecords[0]->GetErrorType());
    pv = ppzRecords;
    ax_free(&pv);
}

} // namespace
