#include "vuq_check/framework/ck_CheckEdgeFreeCreated.h"
#include "vuq_check/framework/ck_RemoveAllCheckAttribute.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/framework/ck_RemoveUnnecessaryCheckAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;

constexpr int USER_ATTR_TYPE = 5000;

class CheckAttributeRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    static int Count(AX_ELEMENT* pzOwner, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzOwner, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    static int Related(AX_ELEMENT* pzElement, int iType)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzElement, iType, &n, nullptr));
        return n;
    }
    // A closed cube with records of 101 and 102, a cancelled-check record
    // and a user attribute.
    _AX_BODY* CubeWithRecords(BrepHandles* pz)
    {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        *pz = axtest::AddCube(zBuilder);
        EXPECT_EQ(0, ck_SetErrorEdgeFree(pz->vEdge[0], nullptr));
        EXPECT_EQ(0, ck_SetErrorEdgeFree(pz->vEdge[1], nullptr));
        EXPECT_EQ(0, ck_SetErrorFaceSmall(pz->vFace[0], nullptr));
        EXPECT_EQ(0, ck_SetCancelledInfo(pzBody, AX_CHECK_FACE_SMALL, nullptr));
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(pzBody, &iMax));
        AX_ELEMENT* pzUser = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, USER_ATTR_TYPE, pzBody, &pzUser));
        return pzBody;
    }

    QrvErrorLogScope m_zLog;
};

TEST_F(CheckAttributeRemovalTest, TheBodyKeepsOnlyItsCancelledRecordAndItsUserAttribute)
{
    BrepHandles z;
    _AX_BODY* pzBody = CubeWithRecords(&z);
    ASSERT_EQ(2, Count(pzBody, AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, st_RemoveAllCheckAttributeInBody(pzBody));
    EXPECT_EQ(0, Count(pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Count(pzBody, AX_CHECK_FACE_SMALL));
    EXPECT_EQ(0, Related(z.vEdge[0], AX_CHECK_EDGE_FREE));
    EXPECT_EQ(1, Count(pzBody, 98));
    EXPECT_EQ(1, Count(pzBody, USER_ATTR_TYPE));
}

// The model's own type-99 attributes go only with a non-zero flag; the
// bodies' check records go either way.
TEST_F(CheckAttributeRemovalTest, TheModelsResultAttributesGoOnlyWithTheFlag)
{
    BrepHandles z;
    _AX_BODY* pzBody = CubeWithRecords(&z);
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(m_pzModel);
    // The model's attribute ids are found through its index table.
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    AX_ELEMENT* pzResult = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, 99, pzModel, &pzResult));
    ASSERT_EQ(1, Count(pzModel, 99));

    ASSERT_EQ(0, ck_RemoveAllCheckAttribute(0));
    EXPECT_EQ(0, Count(pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(1, Count(pzModel, 99));
    EXPECT_EQ(1, Count(pzBody, 98));

    ASSERT_EQ(0, ck_RemoveAllCheckAttributeWithModel());
    EXPECT_EQ(0, Count(pzModel, 99));
    EXPECT_EQ(1, Count(pzBody, USER_ATTR_TYPE));
    ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
}

TEST_F(CheckAttributeRemovalTest, OneIdGoesAndTheOthersStay)
{
    BrepHandles z;
    _AX_BODY* pzBody = CubeWithRecords(&z);
    ASSERT_EQ(0, ck_RemoveCheckAttrInBody(pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Count(pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(1, Count(pzBody, AX_CHECK_FACE_SMALL));
    EXPECT_EQ(1, Count(pzBody, 98));
}

// With only switch 102 on, every record but those of 102 goes.
TEST_F(CheckAttributeRemovalTest, RecordsOfChecksSwitchedOffGo)
{
    BrepHandles z;
    _AX_BODY* pzBody = CubeWithRecords(&z);
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId)
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, iId == AX_CHECK_EDGE_FREE ? 1 : 0));
    ASSERT_EQ(0, ck_RemoveUnnecessaryCheckAttr());
    EXPECT_EQ(2, Count(pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Count(pzBody, AX_CHECK_FACE_SMALL));
    EXPECT_EQ(1, Count(pzBody, 98));
    EXPECT_EQ(1, Count(pzBody, USER_ATTR_TYPE));
}

class FreeEdgeCreatedTest : public CheckAttributeRemovalTest {
protected:
    // The cube without its top: edges 5 .. 8 (the top ring) bound one face.
    void SetUp() override
    {
        CheckAttributeRemovalTest::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        AX_ELEMENT* pA = zBuilder.AddVertex({5, 5, 5});
        AX_ELEMENT* pB = zBuilder.AddVertex({6, 5, 5});
        m_pWire = zBuilder.AddLineEdge(pA, pB);
    }
    int Found(AX_ELEMENT* pzEdge, int iMode)
    {
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckEdgeFreeCreated(pzEdge, iMode, &bFound));
        return bFound;
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_z;
    AX_ELEMENT* m_pWire = nullptr;
};

TEST_F(FreeEdgeCreatedTest, OnlyANonDegenerateEdgeOfOneUvCurveIsFound)
{
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_z.vEdge[5], &pzCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    EXPECT_EQ(0, Found(m_z.vEdge[5], CK_FREE_CREATED_RECORD)); // degenerate
    EXPECT_EQ(0, Found(m_z.vEdge[0], CK_FREE_CREATED_RECORD)); // two uv-curves
    EXPECT_EQ(0, Found(m_pWire, CK_FREE_CREATED_RECORD));      // no face
    // Found in every mode (edge 4 by detection, 6 recorded, 7 marked).
    EXPECT_EQ(1, Found(m_z.vEdge[4], CK_FREE_CREATED_DETECT));
    EXPECT_EQ(1, Found(m_z.vEdge[6], CK_FREE_CREATED_RECORD));
    EXPECT_EQ(1, Found(m_z.vEdge[7], CK_FREE_CREATED_MARK));
    EXPECT_EQ(0, Related(m_z.vEdge[4], AX_CHECK_EDGE_FREE));
    EXPECT_EQ(1, Related(m_z.vEdge[6], AX_CHECK_EDGE_FREE));
    EXPECT_EQ(1, Related(m_z.vEdge[7], AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION));
    EXPECT_EQ(0, Related(m_z.vEdge[0], AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Related(m_pWire, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION));
}

// Detection alone leaves nothing; a record or a mark is made once however
// often the body is checked.
TEST_F(FreeEdgeCreatedTest, TheBodyWalkRecordsOrMarksEachNewFreeEdgeOnce)
{
    ASSERT_EQ(0, ck_CheckEdgeFreeCreatedInBody(m_pzBody, CK_FREE_CREATED_DETECT));
    EXPECT_EQ(0, Count(m_pzBody, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Count(m_pzBody, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION));

    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, ck_CheckEdgeFreeCreatedInBody(m_pzBody, CK_FREE_CREATED_MARK));
    EXPECT_EQ(4, Count(m_pzBody, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION));
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(1, Related(m_z.vEdge[i], AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION)) << i;

    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, ck_CheckEdgeFreeCreatedInBody(m_pzBody, CK_FREE_CREATED_RECORD));
    EXPECT_EQ(4, Count(m_pzBody, AX_CHECK_EDGE_FREE));
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(1, Related(m_z.vEdge[i], AX_CHECK_EDGE_FREE)) << i;
    // A recorded edge is not new any more: no second mark.
    ASSERT_EQ(0, ck_CheckEdgeFreeCreatedInBody(m_pzBody, CK_FREE_CREATED_MARK));
    EXPECT_EQ(4, Count(m_pzBody, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION));
}

} // namespace
