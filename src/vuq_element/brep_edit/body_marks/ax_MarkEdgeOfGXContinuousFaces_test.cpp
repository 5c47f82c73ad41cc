// Continuity marks: "$Continuity" only on edges of two uv-curves, and the
// format-2 attribute of type 44 converted to it and back.
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the mark functions on the edges of a cube. The helpers look at the property and at the
// body's attributes directly, so that a test does not rely on the function it checks.
class ContinuityMarkTest : public axtest::BrepCubeFixture {
protected:
    // Asks the edge object itself, because the getter returns -1 both for an absent property and
    // for an edge without two uv-curves.
    bool HasProperty(AX_ELEMENT* pEdge) const
    {
        int32_t i = 0;
        return axtest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetIntegerProperty(mox::KxmPropertyKey("$Continuity"), &i);
    }
    // The type-44 attributes of the body.
    std::vector<AX_ELEMENT*> Marks() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pAttr : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            if (ax_GetAttrType(pAttr, &iType) == 0 && iType == AX_ATTR_TYPE_CONTINUITY)
                v.push_back(pAttr);
        }
        return v;
    }
    // A format-2 mark as a reader makes it.
    AX_ELEMENT* NewMark(AX_ELEMENT* pRelated, const char* acData)
    {
        // The mark is built step by step and not with axo_MarkEdgeOfGXContinuousFaces, so that it
        // can be malformed: a null pRelated leaves it without related element, a null acData
        // without data record.
        AX_ELEMENT* pAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(100, AX_ATTR_TYPE_CONTINUITY, m_pzBody, &pAttr));
        if (pRelated != nullptr) {
            EXPECT_EQ(0, ax_AttachAttribute(pRelated, pAttr));
        }
        if (acData != nullptr) {
            const char* aac[1] = {acData};
            EXPECT_EQ(0, ax_addatr(pAttr, 1, aac));
        }
        return pAttr;
    }
    // An edge with one uv-curve: the other leaves it.
    AX_ELEMENT* OneUvcEdge()
    {
        // Detaching the last uv-curve in the edge's list leaves a live edge that fails the test
        // for exactly two uv-curves.
        AX_ELEMENT* pEdge = m_zCube.vEdge[4];
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).back())->RemoveFromEdge();
        EXPECT_EQ(1u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
        return pEdge;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ContinuityMarkTest, TheMarkIsStoredOnEdgesOfTwoUvCurvesAndRemovedByANegativeValue)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    // Starts at a value that is no answer, so the -1 below must have been written by the call.
    int iContinuity = 5;
    ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &iContinuity));
    EXPECT_EQ(iContinuity, -1);
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pEdge, 2));
    ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &iContinuity));
    EXPECT_EQ(iContinuity, 2);
    // Reading back -1 would not prove a removal, since a stored -1 looks the same; the property
    // itself must be gone.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pEdge, -1));
    EXPECT_FALSE(HasProperty(pEdge));

    AX_ELEMENT* pOne = OneUvcEdge();
    // The call still returns 0: an edge that cannot carry the mark is passed over and not reported
    // as an error.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pOne, 1));
    EXPECT_FALSE(HasProperty(pOne)) << "an edge of one uv-curve carries no mark";
}

TEST_F(ContinuityMarkTest, AFormat2MarkWithData2BecomesProperty2AndGoes)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[3];
    AX_ELEMENT* pAttr = NewMark(pEdge, "2");
    AX_ELEMENT* pFound = nullptr;
    int iContinuity = 0;
    ASSERT_EQ(0, axo_GetInfoEdgeOfGXContinuousFaces(pAttr, &pFound, &iContinuity));
    EXPECT_EQ(pFound, pEdge);
    EXPECT_EQ(iContinuity, 2);
    ASSERT_EQ(0, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pAttr));
    // The converter hands the caller's pointer to the deletion, which clears it, so no dangling
    // handle remains.
    EXPECT_EQ(pAttr, nullptr);
    EXPECT_TRUE(Marks().empty());
    ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &iContinuity));
    EXPECT_EQ(iContinuity, 2);
}

TEST_F(ContinuityMarkTest, OnAnEdgeOfOneUvCurveTheFormat2MarkGoesAndNothingIsStored)
{
    AX_ELEMENT* pEdge = OneUvcEdge();
    AX_ELEMENT* pAttr = NewMark(pEdge, "1");
    // The value 1 is read from the attribute, the mark function declines to store it, and the
    // deletion still follows.
    ASSERT_EQ(0, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pAttr));
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(HasProperty(pEdge));
}

TEST_F(ContinuityMarkTest, ThePropertyBecomesAFormat2MarkThatReadsBack)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[7];
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pEdge, 1));
    ASSERT_EQ(0, ax_ConvertEdgeOfGXContinuousFacesV3ToV2(pEdge));
    EXPECT_FALSE(HasProperty(pEdge));
    const std::vector<AX_ELEMENT*> vMarks = Marks();
    // Exactly one attribute must result, related to the same edge and with the text "1" read back
    // as 1.
    ASSERT_EQ(vMarks.size(), 1u);
    AX_ELEMENT* pFound = nullptr;
    int iContinuity = -1;
    ASSERT_EQ(0, axo_GetInfoEdgeOfGXContinuousFaces(vMarks[0], &pFound, &iContinuity));
    EXPECT_EQ(pFound, pEdge);
    EXPECT_EQ(iContinuity, 1);
    // And back: the round trip gives the value again.
    AX_ELEMENT* pAttr = vMarks[0];
    // The pointer is a copy of the list entry, because the conversion clears the variable it is
    // given.
    ASSERT_EQ(0, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pAttr));
    ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &iContinuity));
    EXPECT_EQ(iContinuity, 1);
    // No property, no mark.
    ASSERT_EQ(0, ax_ConvertEdgeOfGXContinuousFacesV3ToV2(m_zCube.vEdge[8]));
    // Edge 8 was never marked, so its conversion succeeds without creating an attribute; the
    // earlier mark went with the conversion back.
    EXPECT_TRUE(Marks().empty());
}

TEST_F(ContinuityMarkTest, MalformedFormat2MarksAreRefused)
{
    int iContinuity = 0;
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* pOther = nullptr;
    // The calls below fail at successive checks: type 45 is the wrong type (12), an edge handle
    // has no attribute type (11), a related face is no edge (24), and a mark without data has 0
    // records where 1 is needed (32).
    ASSERT_EQ(0, ax_CreateAttribute(101, 45, m_pzBody, &pOther));
    EXPECT_EQ(12, axo_GetInfoEdgeOfGXContinuousFaces(pOther, &pEdge, &iContinuity));
    EXPECT_EQ(11, axo_GetInfoEdgeOfGXContinuousFaces(m_zCube.vEdge[0], &pEdge, &iContinuity));
    EXPECT_EQ(24, axo_GetInfoEdgeOfGXContinuousFaces(NewMark(m_zCube.vFace[0], "1"), &pEdge, &iContinuity));
    EXPECT_EQ(32, axo_GetInfoEdgeOfGXContinuousFaces(NewMark(m_zCube.vEdge[1], nullptr), &pEdge, &iContinuity));
    EXPECT_EQ(pEdge, m_zCube.vEdge[1]) << "the edge is known before the data are read";
    // The variable started at 0, so -1 shows that the output was reset although the call failed.
    EXPECT_EQ(iContinuity, -1);
    AX_ELEMENT* pNull = nullptr;
    EXPECT_EQ(99, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(nullptr));
    EXPECT_EQ(99, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pNull));
    AX_ELEMENT* pBad = pOther;
    // The reader's code 12 for the wrong type becomes 99 at the guard, and the failure comes
    // before the deletion, so the pointer is unchanged.
    EXPECT_EQ(99, ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pBad));
    EXPECT_EQ(pBad, pOther) << "a mark that cannot be read stays";
}

TEST_F(ContinuityMarkTest, ANegativeValueMakesNoFormat2Mark)
{
    // A negative value means there is nothing to record, so the result is 0 and no attribute is
    // made.
    EXPECT_EQ(0, axo_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[0], -1));
    EXPECT_TRUE(Marks().empty());
}

TEST_F(ContinuityMarkTest, AMarkThatCannotBeAttachedIsNotLeftBehind)
{
    // A vertex-edge use has no attribute uses: the attachment fails after
    // the attribute was made.
    AX_ELEMENT* pUse = axtest::BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).front();
    // Counts attributes of every type, so a leftover is noticed whatever type it has.
    const size_t nBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();
    EXPECT_NE(0, axo_MarkEdgeOfGXContinuousFaces(pUse, 1));
    EXPECT_EQ(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), nBefore);
}

TEST_F(ContinuityMarkTest, HandlesThatAreNoLiveEdgeAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vEdge[10]);
    int iContinuity = 0;
    // Each call is paired with each handle below, so a further function that takes an edge needs
    // just one more row.
    const struct {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
    } azCalls[] = {
        {"ax_GetEdgeOfGXContinuousFaces", [&](AX_ELEMENT* p) { return ax_GetEdgeOfGXContinuousFaces(p, &iContinuity); }},
        {"ax_MarkEdgeOfGXContinuousFaces", [](AX_ELEMENT* p) { return ax_MarkEdgeOfGXContinuousFaces(p, 1); }},
        {"ax_ConvertEdgeOfGXContinuousFacesV3ToV2", [](AX_ELEMENT* p) { return ax_ConvertEdgeOfGXContinuousFacesV3ToV2(p); }},
    };
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr}, {"face", m_zCube.vFace[0]}, {"deleted edge", zDeleted.Get()}};
    for (const auto& call : azCalls)
        for (const auto& handle : azHandles) {
            SCOPED_TRACE(std::string(call.acName) + " on " + handle.acName);
            // Cleared before each call, so that the entry found afterwards under the function's
            // name comes from this call.
            m_zLog.Clear();
            EXPECT_EQ(call.fn(handle.p), 99);
            EXPECT_TRUE(m_zLog.Has(call.acName, ""));
        }
    // Here the edge is valid and the output is null, which fails the check ahead of the handle
    // lookup.
    EXPECT_EQ(99, ax_GetEdgeOfGXContinuousFaces(m_zCube.vEdge[0], nullptr));
}

} // namespace
