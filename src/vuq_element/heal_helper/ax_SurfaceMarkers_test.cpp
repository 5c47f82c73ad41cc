/*
 * Tests the marks that healing leaves on faces and trimmed surfaces: selected fillet faces,
 * surfaces that deviate strongly from their original, and failed periodic surfaces. Each mark is
 * looked at from two sides, as the attributes found from an element and as the number of
 * attributes in its body. Together these show whether a mark is shared, doubled or left behind
 * after removal. The tests compare attribute counts with a baseline taken beforehand, so
 * attributes from building the shape do not matter.
 */
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/heal_helper/ax_HandleFilletInfo.h"
#include "vuq_element/heal_helper/ax_HandlePeriodicFailure.h"
#include "vuq_element/heal_helper/ax_HandleSrfLargeDeviationFromOrgAttr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SurfaceMarkers : public shapetest::ElementShapesFixture {
protected:
    std::vector<AX_ELEMENT*> Marks(AX_ELEMENT* p, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, iType, &n, &apz));
        // A null array gives an empty range whatever the count says. The handles are copied out
        // before the array is freed.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // Counts attributes of every type, so it only makes sense as a difference from an earlier
    // count.
    size_t BodyAttributes(_AX_BODY* pzBody) { return axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE).size(); }
    std::vector<AX_ELEMENT*> Selected(_AX_BODY* pzBody)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSelectedFilletFaceInBody(pzBody, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // Follows m_pzBody, so after another BuildCube it lists the surfaces of the new body.
    std::vector<AX_ELEMENT*> TSurs() { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR); }
};

TEST_F(SurfaceMarkers, FilletFacesShareTheBodysOneSelection)
{
    BuildCube();
    int n = 5;
    // A marker address that is never followed. With nothing selected the count is set to 0, but
    // the array pointer is left as it was, so callers should start it at null.
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_GetSelectedFilletFaceInBody(m_pzBody, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(this), apz);
    const size_t nBefore = BodyAttributes(m_pzBody);
    AX_ELEMENT* pF0 = m_zShape.vFace[0];
    AX_ELEMENT* pF3 = m_zShape.vFace[3];
    ASSERT_EQ(0, ax_MarkSelectedFilletFace(pF0));
    // Marking the same face again succeeds without adding a second entry.
    ASSERT_EQ(0, ax_MarkSelectedFilletFace(pF0));
    ASSERT_EQ(0, ax_MarkSelectedFilletFace(pF3));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pF0, pF3}), Selected(m_pzBody));
    // Two faces and three calls, yet one attribute more: the body has a single selection that
    // collects its faces.
    EXPECT_EQ(nBefore + 1, BodyAttributes(m_pzBody));
    // A null array asks for the number only, so nothing has to be freed.
    ASSERT_EQ(0, ax_GetSelectedFilletFaceInBody(m_pzBody, &n, nullptr));
    EXPECT_EQ(2, n);
    ASSERT_EQ(0, ax_RemoveSelectedFilletFaceAttr(m_pzBody));
    EXPECT_TRUE(Selected(m_pzBody).empty());
    EXPECT_TRUE(Marks(pF0, AX_ATTR_TYPE_SELECTED_FILLET).empty());
    EXPECT_EQ(nBefore, BodyAttributes(m_pzBody));
    // Removing a selection that is no longer there counts as success.
    EXPECT_EQ(0, ax_RemoveSelectedFilletFaceAttr(m_pzBody));
    EXPECT_EQ(99, ax_GetSelectedFilletFaceInBody(m_pzBody, nullptr, nullptr));
    erClear();
}

TEST_F(SurfaceMarkers, DeviationMarksAreMadeForOneBodyOnlyAndNeverTwice)
{
    BuildCube();
    const std::vector<AX_ELEMENT*> vOther = TSurs();
    // The next BuildCube makes m_pzBody point at a new body, so the first one is remembered here.
    _AX_BODY* pzOther = m_pzBody;
    BuildCube();
    const std::vector<AX_ELEMENT*> v = TSurs();
    const size_t nBefore = BodyAttributes(m_pzBody);
    const size_t nOtherBefore = BodyAttributes(pzOther);
    // Lists that must be refused as a whole, each with its own return code.
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vElement;
        int iRc;
    } aRefused[] = {
        {"two bodies", {v[0], vOther[0]}, 14},
        {"listed twice", {v[1], v[1]}, 17},
    };
    for (const auto& c : aRefused) {
        SCOPED_TRACE(c.acCase);
        // Preset to a non-null handle to show that the output is cleared on refusal.
        AX_ELEMENT* pzAttr = v[0];
        EXPECT_EQ(c.iRc, ax_MarkSrfLargeDeviationFromOrgAttr2(2, c.vElement.data(), &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
        // Neither body may gain an attribute. A call that created the mark before checking the
        // list would be caught here.
        EXPECT_EQ(nBefore, BodyAttributes(m_pzBody));
        EXPECT_EQ(nOtherBefore, BodyAttributes(pzOther));
        EXPECT_TRUE(Marks(c.vElement[0], AX_ATTR_TYPE_SRF_LARGE_DEVIATION).empty());
    }
    AX_ELEMENT* apz[3] = {v[0], v[1], v[2]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr2(3, apz, &pzAttr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{v[0], v[1], v[2]}), pmitest::RelatedOf(pzAttr));
    EXPECT_EQ(nBefore + 1, BodyAttributes(m_pzBody));
    // v[2] already carries the mark and v[3] does not. The result is -1, and v[3] stays unmarked
    // although it comes first, so one marked surface blocks the whole list.
    AX_ELEMENT* apzAgain[2] = {v[3], v[2]};
    EXPECT_EQ(-1, ax_MarkSrfLargeDeviationFromOrgAttr2(2, apzAgain, nullptr));
    EXPECT_TRUE(Marks(v[3], AX_ATTR_TYPE_SRF_LARGE_DEVIATION).empty());
    // An empty list is a success with nothing to do, while a null array with a count of 1 is
    // refused.
    EXPECT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr2(0, apz, nullptr));
    EXPECT_EQ(1, ax_MarkSrfLargeDeviationFromOrgAttr2(1, nullptr, nullptr));
    erClear();
}

TEST_F(SurfaceMarkers, DeletingADeviationMarkKeepsItForTheOtherSurfaces)
{
    BuildCube();
    const std::vector<AX_ELEMENT*> v = TSurs();
    AX_ELEMENT* apz[3] = {v[0], v[1], v[2]};
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr2(3, apz, nullptr));
    const size_t nMarked = BodyAttributes(m_pzBody);
    int b = -1;
    // Takes one surface out of a mark shared by three. The attribute itself stays as long as
    // another surface uses it.
    ASSERT_EQ(0, ax_DeleteSrfLargeDeviationFromOrgAttr(v[1]));
    ASSERT_EQ(0, ax_IsMarkSrfLargeDeviationFromOrgAttr(v[1], &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, ax_IsMarkSrfLargeDeviationFromOrgAttr(v[0], &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, ax_DeleteSrfLargeDeviationFromOrgAttr(v[0]));
    // Two of the three surfaces are out, and the body still has as many attributes as before.
    EXPECT_EQ(nMarked, BodyAttributes(m_pzBody));
    // The last surface takes the attribute with it, so the count drops by one.
    ASSERT_EQ(0, ax_DeleteSrfLargeDeviationFromOrgAttr(v[2]));
    EXPECT_EQ(nMarked - 1, BodyAttributes(m_pzBody));
    ASSERT_EQ(0, ax_IsMarkSrfLargeDeviationFromOrgAttr(v[2], &b));
    EXPECT_EQ(0, b);
    // A single surface marked alone, then unmarked.
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(v[4]));
    ASSERT_EQ(0, ax_IsMarkSrfLargeDeviationFromOrgAttr(v[4], &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, ax_DeleteSrfLargeDeviationFromOrgAttr(v[4]));
    // Marking v[4] added one attribute and unmarking it removed that one again, so the count is
    // back at the level before.
    EXPECT_EQ(nMarked - 1, BodyAttributes(m_pzBody));
}

TEST_F(SurfaceMarkers, APeriodicFailureIsMarkedOnce)
{
    BuildSeamCylinder();
    AX_ELEMENT* pTSur = TSurs()[0];
    ASSERT_EQ(0, ax_MarkPeriodicSurfaceFailure(pTSur));
    // The second call succeeds but adds nothing, as the count of 1 below shows.
    ASSERT_EQ(0, ax_MarkPeriodicSurfaceFailure(pTSur));
    EXPECT_EQ(1u, Marks(pTSur, AX_ATTR_TYPE_PERIODIC_FAILURE).size());
    // The mark belongs to the one surface and does not spread to another surface of the same body.
    EXPECT_TRUE(Marks(TSurs()[1], AX_ATTR_TYPE_PERIODIC_FAILURE).empty());
    EXPECT_EQ(1, ax_MarkPeriodicSurfaceFailure(nullptr));
    erClear();
}

} // namespace
