/*
 * Checks the attribute property functions and the two calls that create an attribute together with
 * its related elements. The tests build attributes through the fixture, write properties and read
 * them back, either through the public getters or through the helpers of the test support.
 * Refusals are checked three ways: by the code 99, by the text left in the error log, and by
 * outputs or attribute counts that stay as they were. Expected ids depend on the order in which a
 * test creates its attributes.
 */
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::Property;
using pmitest::RelatedOf;

// Attribute types with different reading rules: 21 and 25 are among those whose lines are filled
// with blanks to 80 characters, 6 and 23 are not.
enum : int { NOTE = 6, SPOT_WELD = 21, POLYLINE = 25, USER = 23 };

class AttributePropertyTest : public pmitest::PmiFixture {
protected:
    // The id is raised before use, so the first attribute of a test gets 1. Without an owner the
    // attribute goes to BodyA. A failed creation is recorded but does not stop the test, and the
    // null handle is returned.
    AX_ELEMENT* NewAttribute(int iType, AX_ELEMENT* pzOwner = nullptr)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, pzOwner != nullptr ? pzOwner : BodyA(), &pzAttr));
        return pzAttr;
    }
    // With the default iKeep of -1 the attribute's type decides about the line filling; 0 or 1
    // goes to the second getter as the caller's own choice. The texts are copied into strings
    // before the array is freed, so the result owns its data.
    static std::vector<std::string> Texts(AX_ELEMENT* pzAttr, const char* acKey, int iKeep = -1)
    {
        int n = -1;
        char** pp = nullptr;
        const int iRc = iKeep < 0 ? ax_GetAttributeOneProperty(pzAttr, acKey, &n, &pp)
                                  : ax_GetAttributeOneProperty2(pzAttr, acKey, iKeep, &n, &pp);
        EXPECT_EQ(0, iRc);
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.emplace_back(pp[i]);
        ax_FreePointerArray(n, reinterpret_cast<void***>(&pp));
        return v;
    }

    // GoogleTest builds a new fixture object for each test, so the count starts again at 0 every
    // time.
    int m_iNextId = 0;
};

TEST_F(AttributePropertyTest, AKeyGivenTwiceKeepsBothInOrder)
{
    AX_ELEMENT* pzNote = NewAttribute(NOTE);
    ASSERT_EQ(0, ax_AddAttributeProperty(pzNote, "ID", "first", 1));
    ASSERT_EQ(0, ax_AddAttributeProperty(pzNote, "NOTE", "between", 1));
    ASSERT_EQ(0, ax_AddAttributeProperty(pzNote, "ID", "second", 1));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), Texts(pzNote, "ID"));
    EXPECT_EQ((std::vector<Property>{{"ID", "first"}, {"NOTE", "between"}, {"ID", "second"}}), PropertiesOf(pzNote));
    char acText[81] = {};
    int bFound = 0;
    // Two texts are stored under this key; the single-value call must give the first one added,
    // not the latest.
    ASSERT_EQ(0, ax_GetAttributeOnePropertyValue(pzNote, "ID", sizeof acText, &bFound, acText));
    EXPECT_EQ(1, bFound);
    EXPECT_STREQ("first", acText);
}

TEST_F(AttributePropertyTest, AKeyOfTwentyOneCharactersIsRefused)
{
    AX_ELEMENT* pzNote = NewAttribute(NOTE);
    QrvErrorLogScope zLog;
    // The key here is K and 19 digits, exactly the limit of 20; the next call has one digit more
    // and must fail.
    EXPECT_EQ(0, ax_AddAttributeProperty(pzNote, "K2345678901234567890", "twenty", 1));
    EXPECT_EQ(99, ax_AddAttributeProperty(pzNote, "K23456789012345678901", "twenty-one", 1));
    EXPECT_TRUE(QrvErrorLogScope::Raised("Too long key"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_AddAttributeProperty"));
    // The list still holds just the accepted key, so the refused call left no partial entry
    // behind.
    EXPECT_EQ((std::vector<Property>{{"K2345678901234567890", "twenty"}}), PropertiesOf(pzNote));
}

TEST_F(AttributePropertyTest, LinesAreRestoredByTheAttributeType)
{
    // Spot welds, dimensions and polylines read every line back at 80
    // characters; a note keeps its text as it is.
    AX_ELEMENT* pzWeld = NewAttribute(SPOT_WELD);
    AX_ELEMENT* pzNote = NewAttribute(NOTE);
    ASSERT_EQ(0, ax_AddAttributeProperty(pzWeld, "ID", "W1", 1));
    ASSERT_EQ(0, ax_AddAttributeProperty(pzNote, "ID", "W1", 1));
    // Two characters and 78 blanks make the full line of 80.
    EXPECT_EQ((std::vector<Property>{{"ID", "W1" + std::string(78, ' ')}}), PropertiesOf(pzWeld));
    EXPECT_EQ((std::vector<Property>{{"ID", "W1"}}), PropertiesOf(pzNote));
    // The caller's choice of the filling.
    EXPECT_EQ((std::vector<std::string>{"W1"}), Texts(pzWeld, "ID", 0));
    EXPECT_EQ((std::vector<std::string>{"W1" + std::string(78, ' ')}), Texts(pzNote, "ID", 1));

    // 170 characters in lines of 80: three lines, read back as 240.
    AX_ELEMENT* pzPolyline = NewAttribute(POLYLINE);
    const std::string strText(170, 'x');
    ASSERT_EQ(0, ax_AddAttributeProperty(pzPolyline, "2D_POLYLN", strText.c_str(), 0));
    const std::vector<std::string> vText = Texts(pzPolyline, "2D_POLYLN");
    ASSERT_EQ(1u, vText.size());
    // The lines hold 80, 80 and 10 characters, so only the last one gains blanks, 70 of them.
    EXPECT_EQ(strText + std::string(70, ' '), vText[0]);
}

TEST_F(AttributePropertyTest, TheFirstValueIsCopiedWithinTheBuffer)
{
    AX_ELEMENT* pzNote = NewAttribute(NOTE);
    const std::string strLong(100, 'a');
    ASSERT_EQ(0, ax_AddAttributeProperty(pzNote, "NOTE", strLong.c_str(), 1));
    char acBuffer[90];
    // The marker character shows which bytes the call wrote. With a size of 81, the 80 characters
    // take indexes 0 to 79 and the closing zero takes 80, so index 81 must still hold the marker.
    std::fill(acBuffer, acBuffer + sizeof acBuffer, '#');
    int bFound = 0;
    ASSERT_EQ(0, ax_GetAttributeOnePropertyValue(pzNote, "NOTE", 81, &bFound, acBuffer));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(std::string(80, 'a'), std::string(acBuffer));
    // Nothing beyond the 81 bytes given.
    EXPECT_EQ('#', acBuffer[81]);

    // Only the flag: without a buffer and with size 0.
    bFound = -1;
    EXPECT_EQ(0, ax_GetAttributeOnePropertyValue(pzNote, "NOTE", 0, &bFound, acBuffer));
    EXPECT_EQ(1, bFound);
    // No property with this key was added, so the flag must go from 1 back to 0 even though there
    // is no buffer.
    EXPECT_EQ(0, ax_GetAttributeOnePropertyValue(pzNote, "ID", 81, &bFound, nullptr));
    EXPECT_EQ(0, bFound);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetAttributeOnePropertyValue(pzNote, "NOTE", -1, &bFound, acBuffer));
    EXPECT_EQ(99, ax_GetAttributeOnePropertyValue(pzNote, "NOTE", 81, nullptr, acBuffer));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "NULL input"));
}

TEST_F(AttributePropertyTest, HandlesThatAreNoAttributeAreRefused)
{
    // A deleted attribute that is still referenced.
    AX_ELEMENT* pzDeleted = NewAttribute(NOTE);
    // The handle is the address of the object header. This reference keeps the object in memory
    // until the test ends, so the loop below can pass the handle on after DeleteElement.
    mox::KxmSmartPtr<mox::KxmObject> pzHeld(reinterpret_cast<mox::KxmObjectHeader*>(pzDeleted));
    static_cast<mox::KxmElement*>(pzHeld.Get())->DeleteElement();
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
    };
    const Case azCase[] = {
        {"null", nullptr},
        {"face", m_zCubeA.vFace[0]},
        {"body", BodyA()},
        {"model", Model()},
        {"deleted attribute", pzDeleted},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        int n = 7;
        char** ppKey = nullptr;
        char** ppText = nullptr;
        // Known content, so that a refused read which still wrote to the buffer would show up in
        // the comparison below.
        char acBuffer[8] = "keep";
        int bFound = 5;
        EXPECT_EQ(99, ax_AddAttributeProperty(c.pzAttr, "ID", "x", 1));
        EXPECT_EQ(99, ax_GetAttributeAllProperty(c.pzAttr, &n, &ppKey, &ppText));
        EXPECT_EQ(99, ax_GetAttributeOneProperty(c.pzAttr, "ID", &n, &ppText));
        EXPECT_EQ(99, ax_GetAttributeOneProperty2(c.pzAttr, "ID", 1, &n, &ppText));
        EXPECT_EQ(99, ax_GetAttributeOnePropertyValue(c.pzAttr, "ID", sizeof acBuffer, &bFound, acBuffer));
        EXPECT_EQ(nullptr, ppKey);
        EXPECT_EQ(nullptr, ppText);
        EXPECT_STREQ("keep", acBuffer);
    }
}

TEST_F(AttributePropertyTest, AttributesWithRelatedElementsGoWhereTheElementsAre)
{
    AX_ELEMENT* pzOld = NewAttribute(USER);
    // Raising this attribute's id to 7 makes 8 the next one in BodyA, which the first case
    // expects.
    ASSERT_EQ(0, ax_setidx(pzOld, 7));
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vElement;
        AX_ELEMENT* pzOwner;
        int32_t iId;
        std::vector<AX_ELEMENT*> vRelated;
    };
    // The order of the cases matters: the second and third both create an attribute in the model,
    // so their ids are 1 and then 2. Faces of a single body give that body as owner; faces of two
    // bodies, or no elements, give the model.
    const Case azCase[] = {
        {"faces of one body", {m_zCubeA.vFace[0], m_zCubeA.vFace[1]}, BodyA(), 8, {m_zCubeA.vFace[0], m_zCubeA.vFace[1]}},
        // Related through element references, which the use list of a model
        // attribute does not show.
        {"two bodies", {m_zCubeA.vFace[0], m_zCubeB.vFace[0]}, Model(), 1, {}},
        {"no element", {}, Model(), 2, {}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // A copy is needed because data() on the const case would yield a pointer to const
        // entries.
        std::vector<AX_ELEMENT*> vElement = c.vElement;
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(USER, static_cast<int>(vElement.size()), vElement.data(), &pzAttr));
        ASSERT_NE(nullptr, pzAttr);
        EXPECT_EQ(c.pzOwner, OwnerOf(pzAttr));
        EXPECT_EQ(c.iId, axtest::BrepIdOf(pzAttr));
        EXPECT_EQ(c.vRelated, RelatedOf(pzAttr));
    }
}

TEST_F(AttributePropertyTest, TheSecondFormTakesOwnerAndId)
{
    AX_ELEMENT* apzFace[2] = {m_zCubeB.vFace[2], m_zCubeB.vFace[3]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm2(USER, 40, BodyB(), 2, apzFace, &pzAttr));
    EXPECT_EQ(BodyB(), OwnerOf(pzAttr));
    EXPECT_EQ(40, axtest::BrepIdOf(pzAttr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzFace[0], apzFace[1]}), RelatedOf(pzAttr));
    AX_ELEMENT* pzNext = nullptr;
    // An id of -1 asks for the next free one, here 41 after the 40 given above.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm2(USER, -1, BodyB(), 0, nullptr, &pzNext));
    EXPECT_EQ(41, axtest::BrepIdOf(pzNext));

    // An owner that keeps no attributes, and a null element: nothing made.
    QrvErrorLogScope zLog;
    // Taken before the three failing calls, so that an attribute created and then left behind by
    // one of them would change the count.
    const size_t nBefore = AttributeCount();
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, ax_CreateAttributeWithRelElm2(USER, -1, m_zCubeB.vFace[0], 0, nullptr, &pzNone));
    AX_ELEMENT* apzNull[1] = {nullptr};
    EXPECT_EQ(99, ax_CreateAttributeWithRelElm2(USER, -1, BodyB(), 1, apzNull, &pzNone));
    EXPECT_EQ(99, ax_CreateAttributeWithRelElm(USER, 1, apzNull, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nBefore, AttributeCount());
}

} // namespace
