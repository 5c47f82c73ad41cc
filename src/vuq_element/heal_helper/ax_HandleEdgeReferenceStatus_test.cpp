/*
 * Tests two groups of attribute helpers: the reference status of line edges, and the queries that
 * decide whether a note is a system attribute and find notes by owner, name and element. The first
 * fixture builds shapes and records the curve form itself, because marking depends on that form.
 * The second puts notes on the faces of one of two cubes and compares the found arrays in order.
 * Refused calls are checked by return code and, in two tests, by the function name in the captured
 * log.
 */
#include "vuq_element/heal_helper/ax_HandleEdgeReferenceStatus.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/heal_helper/ax_CheckSystemAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/heal_helper/ax_IsNoteSystemAttribute.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/KliListType.h"

#include "nurbs/zb/zb_types.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;

// Reads the status through the edge but also counts the body's attributes, so a test can tell a
// deleted attribute from one that was merely detached.
class EdgeReferenceStatus : public ElementShapesFixture {
protected:
    // The curve's analytic form, as a reader records it.
    static void SetCurveForm(AX_ELEMENT* pEdge, int iType)
    {
        // ASSERT_EQ leaves only this helper, so a failure here is recorded but the calling test
        // goes on.
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pzCurve));
        ASSERT_EQ(0, ax_SetCurveType(pzCurve, iType));
    }
    int StatusOf(AX_ELEMENT* pEdge)
    {
        // -7 is neither status, so a getter that returns 0 without writing its output fails the
        // comparison in the test.
        int iStatus = -7;
        EXPECT_EQ(0, ax_GetEdgeReferenceStatus(pEdge, &iStatus));
        return iStatus;
    }
    // The count is not limited to one type, so the expected 1 and 0 hold only while the built
    // shape brings no attributes of its own.
    size_t BodyAttributes() { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(); }
};

TEST_F(EdgeReferenceStatus, LineEdgeIsMarkedOnceAndUnmarked)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[0];
    AX_ELEMENT* pOther = m_zShape.vEdge[1];
    SetCurveForm(pEdge, NW_TYPE_LINE);
    // The second edge gets the line form too, so its status 0 further down shows that marking is
    // per edge, not that the edge was unsuitable.
    SetCurveForm(pOther, NW_TYPE_LINE);
    EXPECT_EQ(0, StatusOf(pEdge));
    EXPECT_EQ(0, ax_SetEdgeReferenceStatus(pEdge, 0)) << "nothing to remove is no failure";

    ASSERT_EQ(0, ax_SetEdgeReferenceStatus(pEdge, 1));
    ASSERT_EQ(0, ax_SetEdgeReferenceStatus(pEdge, 1));
    EXPECT_EQ(1, StatusOf(pEdge));
    EXPECT_EQ(0, StatusOf(pOther));
    EXPECT_EQ(1u, BodyAttributes()) << "a second set attaches nothing more";
    // The edge's own use list is checked besides the body, as a single attribute could still be
    // attached twice.
    EXPECT_EQ(1u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_ATU).size());

    EXPECT_EQ(0, ax_SetEdgeReferenceStatus(pEdge, 5)) << "another status changes nothing";
    EXPECT_EQ(1, StatusOf(pEdge));

    ASSERT_EQ(0, ax_SetEdgeReferenceStatus(pEdge, 0));
    EXPECT_EQ(0, StatusOf(pEdge));
    EXPECT_EQ(0u, BodyAttributes()) << "the status attribute is deleted, not only detached";
}

TEST_F(EdgeReferenceStatus, OnlyLineEdgesAreMarked)
{
    BuildSeamCylinder();
    AX_ELEMENT* pCircle = m_zShape.vEdge[1];
    SetCurveForm(pCircle, NW_TYPE_CIRCLE);
    // Only the recorded form decides: the shared edge is refused as general here and accepted
    // below, once the form is a line.
    SetCurveForm(m_pShared, NW_TYPE_GENERAL);
    EXPECT_EQ(-1, ax_SetEdgeReferenceStatus(pCircle, 1));
    EXPECT_EQ(-1, ax_SetEdgeReferenceStatus(m_pShared, 1)) << "a straight curve without the line form";
    EXPECT_EQ(0, StatusOf(pCircle));
    // A refused call must not leave an unattached attribute in the body.
    EXPECT_EQ(0u, BodyAttributes());
    SetCurveForm(m_pShared, NW_TYPE_LINE);
    EXPECT_EQ(0, ax_SetEdgeReferenceStatus(m_pShared, 1));
    EXPECT_EQ(1, StatusOf(m_pShared));
}

TEST_F(EdgeReferenceStatus, NullOutputIsRefused)
{
    BuildCube();
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetEdgeReferenceStatus(m_zShape.vEdge[0], nullptr));
    EXPECT_TRUE(zLog.HasName("ax_GetEdgeReferenceStatus"));
}

// Notes on the faces of two cubes, for the system-attribute queries.
class SystemAttributeQuery : public pmitest::PmiFixture {
protected:
    // In body A, related to the elements.
    AX_ELEMENT* Note(std::vector<AX_ELEMENT*> vElement, const std::vector<pmitest::Property>& vProperty)
    {
        AX_ELEMENT* pzNote = nullptr;
        // An empty vector gives the count 0, so the note belongs to the body but is related to no
        // element.
        EXPECT_EQ(0, ax_CreateNote2(-1, BodyA(), static_cast<int>(vElement.size()), vElement.data(), &pzNote));
        for (const auto& p : vProperty)
            EXPECT_EQ(0, ax_AddNoteProperty(pzNote, p.first.c_str(), p.second.c_str()));
        return pzNote;
    }
    std::vector<AX_ELEMENT*> Find(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement)
    {
        // Were n left at -1 and the array null, the check below would compare false with true and
        // fail, so an unwritten count is noticed.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CheckSystemAttribute(pzOwner, acName, pzElement, &n, &apz));
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr)
            v.assign(apz, apz + n);
        EXPECT_EQ(n == 0, apz == nullptr) << "an array exactly when something was found";
        // ax_free takes the address of a void pointer, hence the copy. The result is already in
        // the vector, so callers have nothing to release.
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(SystemAttributeQuery, OnlyNotesWithOneNamedValueAreSystemAttributes)
{
    // Each row pairs the properties of a note with the expected verdict: exactly one property
    // counts, unless its name is NOTE or ID.
    struct Case {
        const char* acName;
        std::vector<pmitest::Property> vProperty;
        int bSystem;
    } const azCase[] = {
        {"OneNamedValue", {{"PART_NAME", "bolt"}}, 1},
        {"EmptyValue", {{"PART_NAME", ""}}, 1},
        {"NoteText", {{"NOTE", "bolt"}}, 0},
        {"Identification", {{"ID", "7"}}, 0},
        {"TwoValues", {{"PART_NAME", "bolt"}, {"MATERIAL", "steel"}}, 0},
        {"NoProperty", {}, 0},
    };
    for (const Case& c : azCase) {
        AX_ELEMENT* pzNote = Note({m_zCubeA.vFace[0]}, c.vProperty);
        int bSystem = -1;
        std::string strName, strValue;
        ASSERT_EQ(0, ax_IsNoteSystemAttribute(pzNote, &bSystem, &strName, &strValue)) << c.acName;
        EXPECT_EQ(c.bSystem, bSystem) << c.acName;
        // The guard also protects the index: the NoProperty row has an empty vector, so
        // vProperty[0] exists only for some rows.
        if (c.bSystem == 1) {
            EXPECT_EQ(c.vProperty[0].first, strName) << c.acName;
            EXPECT_EQ(c.vProperty[0].second, strValue) << c.acName;
        }
    }
}

TEST_F(SystemAttributeQuery, BufferFormNeverWritesBeyondTheGivenSize)
{
    AX_ELEMENT* pzNote = Note({}, {{"PART_NAME", "a value of twenty-six chars"}});
    int bSystem = 0;
    // PART_NAME has 9 characters and fills the 10 bytes exactly with its terminator, while the
    // value is longer than the 7 characters that 8 bytes can hold.
    char acName[10] = "xxxxxxxxx";
    char acValue[8] = "yyyyyyy";
    QrvErrorLogScope zLog;
    // Code 3 does not void the other outputs: the verdict and the name that fits are still
    // delivered.
    EXPECT_EQ(3, ax_IsNoteSystemAttribute(pzNote, &bSystem, acName, 10, acValue, 8));
    EXPECT_EQ(1, bSystem);
    EXPECT_STREQ("PART_NAME", acName);
    EXPECT_STREQ("", acValue) << "a value that does not fit is not cut";
    EXPECT_TRUE(zLog.HasName("ax_IsNoteSystemAttribute"));

    char acBigValue[64];
    EXPECT_EQ(0, ax_IsNoteSystemAttribute(pzNote, &bSystem, acName, 10, acBigValue, 64));
    EXPECT_STREQ("a value of twenty-six chars", acBigValue);
    EXPECT_EQ(1, ax_IsNoteSystemAttribute(pzNote, nullptr, acName, 10, acValue, 8));
}

TEST_F(SystemAttributeQuery, FindsByOwnerElementAndName)
{
    AX_ELEMENT* pzFace0 = m_zCubeA.vFace[0];
    AX_ELEMENT* pzFace1 = m_zCubeA.vFace[1];
    // The four notes differ in one respect each: pzB is also on the second face, pzText has a name
    // that is no system attribute, pzFree is on no face.
    AX_ELEMENT* pzA = Note({pzFace0}, {{"PART_NAME", "a"}});
    AX_ELEMENT* pzB = Note({pzFace0, pzFace1}, {{"MATERIAL", "b"}});
    AX_ELEMENT* pzText = Note({pzFace0}, {{"NOTE", "c"}});
    AX_ELEMENT* pzFree = Note({}, {{"PART_NAME", "d"}});

    // Without a name the text note is returned as well; the name filter is what excludes it. The
    // results are expected in creation order.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB, pzText, pzFree}), Find(BodyA(), nullptr, nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzFree}), Find(BodyA(), "PART_NAME", nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB, pzText}), Find(BodyA(), nullptr, pzFace0));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzB}), Find(BodyA(), "MATERIAL", pzFace1));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Find(BodyB(), nullptr, pzFace0)) << "notes of another owner";
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Find(BodyA(), "NOTE", nullptr)) << "a note text is no system attribute";

    int n = -1;
    EXPECT_EQ(0, ax_CheckSystemAttribute(BodyA(), "PART_NAME", nullptr, &n, nullptr));
    EXPECT_EQ(2, n) << "without an array out only the count";
}

} // namespace
