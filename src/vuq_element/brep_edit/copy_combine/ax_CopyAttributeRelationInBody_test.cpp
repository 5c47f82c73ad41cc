#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace axtest;

namespace {

class AttributeRelationInBodyTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzSource = NewCubeBody({0, 0, 0}, 1.0, &m_zSource);
        m_pzTarget = NewCubeBody({0, 0, 3}, 1.0, &m_zTarget);
        ASSERT_EQ(0, m_zMap.Init());
    }
    void TearDown() override
    {
        int bAlive = 0;
        if (ax_IsIndexTableAvailable(&m_pzModel->zAttrIndex, &bAlive) == 0 && bAlive)
            ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        KernelBodyFixture::TearDown();
    }
    static AX_ELEMENT* NewAttribute(AX_ELEMENT* pzOwner)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(-1, 23, pzOwner, &p));
        return p;
    }
    // The elements the attribute is related to.
    static std::set<AX_ELEMENT*> RelatedOf(AX_ELEMENT* pzAttr)
    {
        int n = 0;
        char* acType = nullptr;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz));
        std::set<AX_ELEMENT*> set(apz, apz + n);
        void* pv = acType;
        ax_free(&pv);
        pv = apz;
        ax_free(&pv);
        return set;
    }

    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzTarget = nullptr;
    BrepHandles m_zSource, m_zTarget;
    KelAutoMappingArrayPtr m_zMap;
};

// The copy of an attribute is related to the copies of the elements its
// original is related to in its own body; elements without copy, and
// elements of other bodies, give nothing.
TEST_F(AttributeRelationInBodyTest, TheCopyIsRelatedToTheCopiesOfTheRelatedElements)
{
    AX_ELEMENT* pzAttr = NewAttribute(m_pzSource);
    for (AX_ELEMENT* p : {m_zSource.vFace[0], m_zSource.vEdge[3], m_zSource.vVertex[5], m_zTarget.vFace[4]})
        ASSERT_EQ(0, ax_AttachAttribute(p, pzAttr));
    AX_ELEMENT* pzCopy = NewAttribute(m_pzTarget);
    AX_MAPPING_ARRAY* pzMap = m_zMap.Get();
    pzMap->Insert(AX_MAPPING_ARRAY::ATTRIBUTE, pzAttr, pzCopy);
    pzMap->Insert(AX_MAPPING_ARRAY::FACE, m_zSource.vFace[0], m_zTarget.vFace[1]);
    pzMap->Insert(AX_MAPPING_ARRAY::EDGE, m_zSource.vEdge[3], m_zTarget.vEdge[7]);
    // A vertex without copy; a face of the other body, mapped all the same.
    pzMap->Insert(AX_MAPPING_ARRAY::FACE, m_zTarget.vFace[4], m_zTarget.vFace[5]);

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyAttributeRelationInBody(pzAttr, pzMap)) << ErrorStackText();
    EXPECT_EQ(RelatedOf(pzCopy), (std::set<AX_ELEMENT*>{m_zTarget.vFace[1], m_zTarget.vEdge[7]}));
    EXPECT_EQ(RelatedOf(pzAttr).size(), 4u) << "the original keeps its relations";

    // An attribute without copy, and a model attribute, are left alone.
    AX_ELEMENT* pzLone = NewAttribute(m_pzSource);
    ASSERT_EQ(0, ax_AttachAttribute(m_zSource.vFace[0], pzLone));
    EXPECT_EQ(0, ax_CopyAttributeRelationInBody(pzLone, pzMap));
    EXPECT_EQ(RelatedOf(pzCopy).size(), 2u);
    ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    AX_ELEMENT* pzModelAttr = NewAttribute(m_pzModel);
    ASSERT_EQ(0, ax_AttachAttribute(m_zSource.vFace[0], pzModelAttr));
    pzMap->Insert(AX_MAPPING_ARRAY::ATTRIBUTE, pzModelAttr, pzCopy);
    EXPECT_EQ(0, ax_CopyAttributeRelationInBody(pzModelAttr, pzMap));
    EXPECT_EQ(RelatedOf(pzCopy).size(), 2u);

    EXPECT_EQ(10, ax_CopyAttributeRelationInBody(pzAttr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CopyAttributeRelationInBody", "No mapping table"));
}

// Relations to elements outside the attribute's body are dropped, or moved
// to the element's copy where the mapping array knows one.
TEST_F(AttributeRelationInBodyTest, RelationsOutsideTheOwnBodyAreDroppedOrMovedToCopies)
{
    AX_ELEMENT* pzAttr = NewAttribute(m_pzTarget);
    for (AX_ELEMENT* p : {m_zTarget.vFace[2], m_zSource.vFace[0], m_zSource.vVertex[1]})
        ASSERT_EQ(0, ax_AttachAttribute(p, pzAttr));
    m_zMap.Get()->Insert(AX_MAPPING_ARRAY::FACE, m_zSource.vFace[0], m_zTarget.vFace[3]);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_LimitAttributeRelationInBody(pzAttr, m_zMap.Get())) << ErrorStackText();
    EXPECT_EQ(RelatedOf(pzAttr), (std::set<AX_ELEMENT*>{m_zTarget.vFace[2], m_zTarget.vFace[3]}));

    // Without mapping array the outside relations just go.
    AX_ELEMENT* pzOther = NewAttribute(m_pzTarget);
    for (AX_ELEMENT* p : {m_zTarget.vEdge[0], m_zSource.vEdge[0]})
        ASSERT_EQ(0, ax_AttachAttribute(p, pzOther));
    ASSERT_EQ(0, ax_LimitAttributeRelationInBody(pzOther, nullptr)) << ErrorStackText();
    EXPECT_EQ(RelatedOf(pzOther), (std::set<AX_ELEMENT*>{m_zTarget.vEdge[0]}));
    // The source's elements no longer carry them.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_zSource.vEdge[0], -1, &n, &apz));
    EXPECT_EQ(0, n);
    void* pv = apz;
    ax_free(&pv);
}

} // namespace
