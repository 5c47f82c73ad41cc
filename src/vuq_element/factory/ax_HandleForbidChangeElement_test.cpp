/*
 * Exercises the forbid-change marks: setting one, re-typing it, sharing it between two elements
 * and unlinking until it is gone. The tests build a small body through the fixture, change marks
 * through the functions under test and read the outcome back through Flag, MarksOf and
 * BodyAttributeCount. That way both an element's answer and the attributes left in the body are
 * seen. Further tests cover a trimmed surface, whose answer comes from its faces, an edge test
 * that also depends on a switch, and null arguments.
 */
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::ElementShapesFixture;

// Copies the related attributes into a vector so that callers need not release the array. A failed
// read is only recorded by EXPECT; with n and ap still at their initial values the result is then
// empty.
std::vector<AX_ELEMENT*> MarksOf(AX_ELEMENT* p)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, 1000008, &n, &ap));
    std::vector<AX_ELEMENT*> v(ap, ap + n);
    // ax_free takes the address of a void pointer, so the array goes through a void* local; an
    // AX_ELEMENT*** would not convert.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Counts the body's whole attribute list, not one element's marks. This tells a deleted mark from
// one that was merely detached from an element.
int BodyAttributeCount(_AX_BODY* pzBody)
{
    return static_cast<int>(axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE).size());
}

class ForbidChangeMarks : public ElementShapesFixture {
protected:
    void TearDown() override
    {
        // The conversion-type test ends with the switch at 3, so it is put back to 0 here, before
        // the base class tears down the body.
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
        ElementShapesFixture::TearDown();
    }
    int Flag(AX_ELEMENT* p, int* piType = nullptr)
    {
        // -1 is neither answer, so a call that returns 0 without writing the flag cannot pass for
        // a yes or a no.
        int b = -1;
        EXPECT_EQ(0, ax_IsElementForbidChange(p, &b, piType));
        return b;
    }
};

TEST_F(ForbidChangeMarks, UnmarkedElementsOfEveryShapeAnswerNo)
{
    for (int iShape = 0; iShape < 4; ++iShape) {
        switch (iShape) {
        case 0: BuildCube(); break;
        case 1: BuildSeamCylinder(); break;
        case 2: BuildPlateWithHole(); break;
        default: BuildFacePair(shapetest::FacePairKind::FOLD_UP); break;
        }
        for (AX_ELEMENT* p : {m_zShape.vVertex[0], m_zShape.vEdge[0], m_zShape.vFace[0]}) {
            // 77 is not a forbid type; finding it again shows that the type output is left
            // unwritten for an unmarked element.
            int iType = 77;
            EXPECT_EQ(0, Flag(p, &iType));
            EXPECT_EQ(77, iType);
        }
        int b = -1;
        ASSERT_EQ(0, ax_VertexIsForbidChange(m_zShape.vVertex[0], &b));
        EXPECT_EQ(0, b);
        EXPECT_FALSE(ax_IsMarginalForbidChangeVertex(m_zShape.vVertex[0]));
    }
}

TEST_F(ForbidChangeMarks, MarkingAgainRetypesTheOneMark)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[0];
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_MARGINAL));
    int iType = -1;
    EXPECT_EQ(1, Flag(pEdge, &iType));
    EXPECT_EQ(1, iType);
    EXPECT_TRUE(ax_IsMarginalForbidChangeElement(pEdge));
    // Goes from type 1 to type 0 on the same edge. A second attribute would show up as 2 in either
    // count below.
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_PLAIN));
    EXPECT_EQ(1u, MarksOf(pEdge).size());
    EXPECT_EQ(1, BodyAttributeCount(m_pzBody));
    int b = -1;
    ASSERT_EQ(0, ax_EdgeIsForbidChange(pEdge, &b, &iType));
    EXPECT_EQ(1, b);
    EXPECT_EQ(0, iType);
    EXPECT_FALSE(ax_IsMarginalForbidChangeElement(pEdge));
    // Its neighbours are untouched.
    EXPECT_EQ(0, Flag(m_zShape.vEdge[1]));
    EXPECT_EQ(0, Flag(m_zShape.vVertex[0]));
}

// The seam edge of the cylinder shares its mark with the seam's vertex.
TEST_F(ForbidChangeMarks, SharedMarkStaysUntilItsLastElementLeaves)
{
    BuildSeamCylinder();
    AX_ELEMENT* pVertex = m_zShape.vVertex[0];
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pShared, AX_FORBID_TYPE_MARGINAL));
    AX_ELEMENT* pMark = MarksOf(m_pShared).front();
    // Relates the existing mark to the vertex. Calling the mark function on the unmarked vertex
    // instead would not set up the sharing this test needs.
    ASSERT_EQ(0, ax_AttachAttribute(pVertex, pMark));
    EXPECT_TRUE(ax_IsMarginalForbidChangeVertex(pVertex));
    // Re-typing through one element is seen by the other.
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pVertex, AX_FORBID_TYPE_PLAIN));
    EXPECT_FALSE(ax_IsMarginalForbidChangeElement(m_pShared));

    // The edge leaves first: its flag drops to 0, but the body still counts 1 attribute because
    // the vertex uses it. The second unlink takes the count to 0.
    ASSERT_EQ(0, ax_UnlinkForbidChangeElement(m_pShared));
    EXPECT_EQ(0, Flag(m_pShared));
    EXPECT_EQ(1, Flag(pVertex));
    EXPECT_EQ(1, BodyAttributeCount(m_pzBody));
    ASSERT_EQ(0, ax_UnlinkForbidChangeElement(pVertex));
    EXPECT_EQ(0, Flag(pVertex));
    EXPECT_EQ(0, BodyAttributeCount(m_pzBody));
    // Unlinking an unmarked element changes nothing.
    EXPECT_EQ(0, ax_UnlinkForbidChangeElement(pVertex));
}

TEST_F(ForbidChangeMarks, TrimmedSurfaceFollowsItsFaces)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    AX_ELEMENT* pTSur = m_zShape.vTSur[0];
    int b = -1;
    ASSERT_EQ(0, ax_TSurIsForbidChange(pTSur, &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
    ASSERT_EQ(0, ax_FaceIsForbidChange(pFace, &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, ax_TSurIsForbidChange(pTSur, &b));
    EXPECT_EQ(1, b);
    // A trimmed surface that carries no face.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pBare = zBuilder.AddPlaneTSur({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    b = -1;
    ASSERT_EQ(0, ax_TSurIsForbidChange(pBare, &b));
    EXPECT_EQ(0, b);
    // These two calls report a null argument with 1, unlike the 99 of the element functions.
    EXPECT_EQ(1, ax_TSurIsForbidChange(nullptr, &b));
    EXPECT_EQ(1, ax_TSurIsForbidChange(pTSur, nullptr));
}

TEST_F(ForbidChangeMarks, ConversionTypeTestNeedsSwitchValueTwo)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    // A plain mark is enough here, so the expected answer depends only on the mark's presence and
    // the switch. Value 3 in the table shows that the switch is compared for equality with 2, not
    // as a minimum.
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pShared, AX_FORBID_TYPE_PLAIN));
    const struct {
        int iSwitch;
        bool bMarked, bUnmarked;
    } azCase[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, false, false}};
    for (const auto& c : azCase) {
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, c.iSwitch);
        EXPECT_EQ(c.bMarked, ax_EdgeIsForbidChangeByConversionType(m_pShared)) << c.iSwitch;
        EXPECT_EQ(c.bUnmarked, ax_EdgeIsForbidChangeByConversionType(m_zShape.vEdge[0])) << c.iSwitch;
    }
}

TEST_F(ForbidChangeMarks, NullArgumentsFail)
{
    BuildCube();
    int b = 0;
    EXPECT_EQ(99, ax_IsElementForbidChange(nullptr, &b, nullptr));
    EXPECT_EQ(99, ax_IsElementForbidChange(m_zShape.vEdge[0], nullptr, nullptr));
    EXPECT_EQ(99, ax_MarkForbidChangeElement(nullptr, 0));
    EXPECT_EQ(99, ax_UnlinkForbidChangeElement(nullptr));
    // A bool result has no room for an error code, so a null element gives the same false as an
    // unmarked one.
    EXPECT_FALSE(ax_IsMarginalForbidChangeElement(nullptr));
    EXPECT_FALSE(ax_EdgeIsForbidChangeByConversionType(nullptr));
}

} // namespace
