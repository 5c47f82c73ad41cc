// Markers on the elements of a built cube: one per element and type, the
// owner by the element's kind, a second marker by hand, and the failures
// that are thrown.
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuException.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh cube in its own body plus an initialized model index table, so markers
// owned by the model can be created as well as those owned by the body.
class ElementMarkerTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        // The model's own attributes need its id table.
        ASSERT_EQ(0, ax_GetModelAttrIndex(ax_GetModel(), &m_pzModelIndex));
        ASSERT_EQ(0, ax_InitializeIndexTable(m_pzModelIndex));
    }
    void TearDown() override
    {
        // The table is ended before the base fixture's teardown, the reverse of the order in
        // SetUp.
        ax_TerminateIndexTable(m_pzModelIndex);
        BrepBodyFixture::TearDown();
    }
    // Counts attributes by owner, not by the element they mark, so a marker on a face shows up
    // under the body. Null entries of the returned array are left out of the count.
    static int CountOwned(AX_ELEMENT* pzOwner, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzOwner, iType, &n, &apz));
        int nLive = 0;
        for (int i = 0; apz != nullptr && i < n; ++i)
            nLive += apz[i] != nullptr ? 1 : 0;
        void* pv = apz;
        ax_free(&pv);
        return nLive;
    }
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_INDEX_TABLE* m_pzModelIndex = nullptr;
};

TEST_F(ElementMarkerTest, AnElementIsMarkedOnceAndItsKindChoosesTheOwner)
{
    const int iType = KEL_MARKER_PENDED_MIDDLE_FILLET;
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, iType));
    KelElementMarkerAttr::MarkElement(pzFace, iType, &pzAttr);
    EXPECT_NE(nullptr, pzAttr);
    // Starts non-null on purpose: only a write by MarkElement can turn it into the null expected
    // below.
    AX_ELEMENT* pzSecond = pzFace;
    KelElementMarkerAttr::MarkElement(pzFace, iType, &pzSecond);
    EXPECT_EQ(nullptr, pzSecond);
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzFace, iType));
    EXPECT_EQ(1, CountOwned(m_pzBody, iType));

    KelElementMarkerAttr::MarkElement(m_pzBody, iType, &pzAttr);
    AX_ELEMENT* pzOwner = nullptr;
    ASSERT_EQ(0, ax_GetAttrOwner(pzAttr, nullptr, &pzOwner));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), pzOwner);
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_pzBody, iType));
    // Still 1, the face's marker alone, because the marker put on the body belongs to the model.
    EXPECT_EQ(1, CountOwned(m_pzBody, iType));
    // Another type is another mark.
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE));
}

TEST_F(ElementMarkerTest, TwoMarkersOfTheTypeStillMark)
{
    const int iType = KEL_MARKER_IGNORE_EDGE;
    AX_ELEMENT* pzEdge = m_zCube.vEdge[3];
    // MarkElement would refuse the second marker, so both are created and attached directly. The
    // largest id is read again in each round, which gives the second marker an id above the first.
    for (int i = 0; i < 2; ++i) {
        int iMax = 0;
        ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, iType, m_pzBody, &pzAttr));
        ASSERT_EQ(0, ax_AttachAttribute(pzEdge, pzAttr));
    }
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzEdge, iType));
    int n = 0;
    // Without an array argument just the count comes back; the one edge counts twice, once for
    // each marker.
    KelElementMarkerAttr::GetAllMarkedElmInBody(m_pzBody, iType, &n, nullptr);
    EXPECT_EQ(2, n);
}

TEST_F(ElementMarkerTest, FailuresAreThrownWithTheFailedCall)
{
    // The log scope must exist before the failing calls, since the checks look in it for the pair
    // of method name and failed callee.
    QrvErrorLogScope zLog;
    EXPECT_THROW(KelElementMarkerAttr::IsMarkedElement(nullptr, KEL_MARKER_IGNORE_EDGE), KxuException);
    EXPECT_TRUE(zLog.Has("KelElementMarkerAttr::IsMarkedElement", "ax_GetElmRelatedAttribute"));
    EXPECT_THROW(KelElementMarkerAttr::MarkElement(nullptr, KEL_MARKER_IGNORE_EDGE), KxuException);
    EXPECT_TRUE(zLog.Has("KelElementMarkerAttr::MarkElement", "ax_GetElmRelatedAttribute"));
    // The refused call must not leave an unattached marker in the body.
    EXPECT_EQ(0, CountOwned(m_pzBody, KEL_MARKER_IGNORE_EDGE));
}

} // namespace
