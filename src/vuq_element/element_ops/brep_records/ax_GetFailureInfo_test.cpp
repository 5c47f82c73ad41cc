// The trim- and stitch-failure readers: the elements of the attribute's uses
// in use order, and the name each type carries.
#include "vuq_element/element_ops/brep_records/ax_GetFailureInfo.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Makes the attributes directly in the cube's body, so the readers are tested without a trimming
// or stitching run that has to fail first.
class FailureInfoTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* NewAttribute(int iType, const std::vector<AX_ELEMENT*>& vpzRelated)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(m_iNextId++, iType, m_pzBody, &pzAttr));
        // The order of attaching becomes the use order, which is the order the readers must give
        // back.
        for (AX_ELEMENT* pz : vpzRelated)
            EXPECT_EQ(0, ax_AttachAttribute(pz, pzAttr));
        return pzAttr;
    }
    // Goes up by one with each attribute created, so that two attributes in one test do not share
    // an id.
    int m_iNextId = 1;
    QrvErrorLogScope m_zErrors;
};

TEST_F(FailureInfoTest, TheRelatedElementsComeInUseOrder)
{
    // Face 3 is attached before face 1, so a result sorted by face index would not pass the
    // comparison below.
    AX_ELEMENT* pzTrim = NewAttribute(AX_ATTR_TRIM_FAILURE, {m_zCube.vFace[3], m_zCube.vFace[1]});
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetTrimFailureRelatedElement(pzTrim, &n, &apz));
    ASSERT_EQ(2, n);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[3], m_zCube.vFace[1]}), std::vector<AX_ELEMENT*>(apz, apz + n));
    // ax_free takes the address of a void pointer, so the array goes through a copy; apz itself
    // keeps the old address and must not be read until the next call sets it.
    void* pv = apz;
    ax_free(&pv);
    // Either output may be left out.
    n = -1;
    EXPECT_EQ(0, ax_GetTrimFailureRelatedElement(pzTrim, &n, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ(0, ax_GetTrimFailureRelatedElement(pzTrim, nullptr, nullptr));

    AX_ELEMENT* pzStitch = NewAttribute(AX_ATTR_STITCH_FAILURE, {m_zCube.vEdge[7]});
    ASSERT_EQ(0, ax_GetStitchFailureRelatedElement(pzStitch, &n, &apz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(m_zCube.vEdge[7], apz[0]);
    pv = apz;
    ax_free(&pv);
}

TEST_F(FailureInfoTest, AFailureWithoutUsesGivesNoArray)
{
    AX_ELEMENT* pzTrim = NewAttribute(AX_ATTR_TRIM_FAILURE, {});
    int n = -1;
    // A start value that is not null and is never dereferenced: the null below must then come from
    // the reader.
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, ax_GetTrimFailureRelatedElement(pzTrim, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

TEST_F(FailureInfoTest, EachReaderTakesOnlyItsOwnType)
{
    AX_ELEMENT* pzTrim = NewAttribute(AX_ATTR_TRIM_FAILURE, {m_zCube.vFace[0]});
    // The name is data item 0, so the attribute gets one item before the text is set.
    ASSERT_EQ(0, ax_ReallocAttrData2(pzTrim, 1));
    ASSERT_EQ(0, ax_SetAttrData(pzTrim, 0, "trim of face 1"));
    AX_ELEMENT* pzStitch = NewAttribute(AX_ATTR_STITCH_FAILURE, {m_zCube.vEdge[0]});
    ASSERT_EQ(0, ax_ReallocAttrData2(pzStitch, 1));
    ASSERT_EQ(0, ax_SetAttrData(pzStitch, 0, "stitch of edge 1"));

    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetTrimFailureName(pzTrim, &ac));
    EXPECT_STREQ("trim of face 1", ac);
    void* pv = ac;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetStitchFailureName(pzStitch, &ac));
    EXPECT_STREQ("stitch of edge 1", ac);
    pv = ac;
    ax_free(&pv);

    // ac still holds the address freed through pv. It is cleared so that the null check shows that
    // the refused call handed out no copy.
    ac = nullptr;
    EXPECT_EQ(12, ax_GetStitchFailureName(pzTrim, &ac));
    EXPECT_EQ(nullptr, ac);
    EXPECT_EQ(12, ax_GetTrimFailureName(pzStitch, &ac));
    EXPECT_EQ(1, ax_GetTrimFailureName(pzTrim, nullptr));
    // Starting at -1 makes the 0 below prove that a refused call resets the count.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(2, ax_GetStitchFailureRelatedElement(pzTrim, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

} // namespace
