/*
 * Checks the editing of an attribute's pairs and element lists, and the removal of chosen
 * attributes from an owner. The tables give the content before and after an edit, and each case
 * gets a new attribute, so that cases do not affect each other. Elements are named by their face
 * index on a cube and compared as legacy handles, order included. A small remover class, which
 * deletes one type and throws for another, shows how the deciding method steers the deletion.
 */
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "vuq_element/element_ops/properties/KelAttributeRemover.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using pmitest::PropertiesOf;
using pmitest::Property;

// Attribute types as passed to ax_CreateAttribute and compared with GetAttributeType.
enum : int { AXIS = 1, NOTE = 6, GROUP = 3, USER = 23 };

const char* const KEY = "$Feature/faces";

class AttributePropertyEditTest : public pmitest::PmiFixture {
protected:
    // Without an owner the attribute goes to body A. The number counts up with each call, so no
    // two attributes of a test share one.
    AX_ELEMENT* NewAttribute(int iType, AX_ELEMENT* pzOwner = nullptr)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, pzOwner != nullptr ? pzOwner : BodyA(), &pzAttr));
        return pzAttr;
    }
    // Makes a note that carries the pairs in the given order, each added with 1 as the last
    // argument, the same value the replacing function uses when it puts pairs back.
    AX_ELEMENT* WithPairs(const std::vector<Property>& vPairs)
    {
        AX_ELEMENT* pzAttr = NewAttribute(NOTE);
        for (const Property& p : vPairs)
            EXPECT_EQ(0, ax_AddAttributeProperty(pzAttr, p.first.c_str(), p.second.c_str(), 1));
        return pzAttr;
    }
    // The elements under the key as legacy handles.
    static std::vector<AX_ELEMENT*> ElementsOf(AX_ELEMENT* pzAttr, const char* acKey)
    {
        // The count starts at -1 and is used only when an array came back; an empty list gives a
        // null array and so an empty vector.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        Ax_GetElementPropertyWithKey(vuq::KelElementCast::GetQox3Attribute(pzAttr), mox::KxmPropertyKey(acKey), &n,
                                     &apz);
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr)
            v.assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // An index outside the cube's faces throws instead of reading past the end.
    AX_ELEMENT* Face(size_t i) const { return m_zCubeA.vFace.at(i); }

    int m_iNextId = 0;
};

TEST_F(AttributePropertyEditTest, ReplaceChangesEveryPairOfTheNameAndKeepsTheOrder)
{
    struct Case {
        const char* acName;
        std::vector<Property> vBefore;
        const char* acKey;
        std::vector<Property> vAfter;
    };
    // The new value is "new" in each case, and comparing the complete lists checks names, values
    // and order together. The last three cases must change nothing and still return 0.
    const std::vector<Case> vCase = {
        {"name given twice",
         {{"A", "1"}, {"B", "2"}, {"A", "3"}},
         "A",
         {{"A", "new"}, {"B", "2"}, {"A", "new"}}},
        {"last pair", {{"A", "1"}, {"B", "2"}}, "B", {{"A", "1"}, {"B", "new"}}},
        {"name absent: nothing added", {{"A", "1"}, {"B", "2"}}, "C", {{"A", "1"}, {"B", "2"}}},
        {"prefix of a name is no match", {{"AB", "1"}}, "A", {{"AB", "1"}}},
        {"no properties", {}, "A", {}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzAttr = WithPairs(c.vBefore);
        EXPECT_EQ(0, ax_ReplaceAttributeProperty(pzAttr, c.acKey, "new"));
        EXPECT_EQ(c.vAfter, PropertiesOf(pzAttr));
    }
}

TEST_F(AttributePropertyEditTest, RemoveAllPropertiesEmptiesTheListOnly)
{
    AX_ELEMENT* pzAttr = WithPairs({{"A", "1"}, {"B", "2"}});
    ASSERT_EQ(0, ax_RemoveAttributeAllProperty(pzAttr));
    EXPECT_TRUE(PropertiesOf(pzAttr).empty());
    // The attribute itself stays and takes new pairs.
    EXPECT_EQ(0, ax_AddAttributeProperty(pzAttr, "C", "3", 1));
    EXPECT_EQ((std::vector<Property>{{"C", "3"}}), PropertiesOf(pzAttr));
}

TEST_F(AttributePropertyEditTest, BadHandlesAreRefused)
{
    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(99, ax_GetAttrDataLenBase(nullptr, &n));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetAttrDataLenBase", "pzAttr != 0"));
    EXPECT_EQ(99, ax_GetAttrDataLenBase(NewAttribute(NOTE), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetAttrDataLenBase", "piDataLen != 0"));
    EXPECT_EQ(99, ax_RemoveAttributeAllProperty(nullptr));
    // The answer is 11 and not 99, because this function reads the pairs first and reports the
    // failed reading under its own code.
    EXPECT_EQ(11, ax_ReplaceAttributeProperty(nullptr, "A", "1"));
}

TEST_F(AttributePropertyEditTest, DataLengthBaseComesFromTheType)
{
    // An axis holds six base records in the legacy format.
    int n = -1;
    ASSERT_EQ(0, ax_GetAttrDataLenBase(NewAttribute(AXIS), &n));
    EXPECT_EQ(6, n);
}

TEST_F(AttributePropertyEditTest, ElementListEditsKeepOrderWithoutRemovedOrRepeatedEntries)
{
    struct Case {
        const char* acName;
        // Face indexes, turned into handles below. In the second case face 2 is both added and
        // removed and stays out, so {0} becomes {0, 3}; in the third, 3, 1, 3, 1 is reduced to 3,
        // 1.
        std::vector<size_t> vCurrent, vRemove, vAdd, vAfter;
    };
    // Faces of the cube by index.
    const std::vector<Case> vCase = {
        {"current F G, add G H, remove F", {0, 1}, {0}, {1, 2}, {1, 2}},
        {"added and removed is left out", {0}, {2}, {2, 3}, {0, 3}},
        {"repeated additions kept once", {}, {}, {3, 1, 3, 1}, {3, 1}},
        {"removing all empties the key", {0, 1}, {0, 1}, {}, {}},
        {"nothing to do", {4, 0}, {}, {}, {4, 0}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzAttr = NewAttribute(GROUP);
        std::vector<AX_ELEMENT*> vCurrent;
        for (size_t i : c.vCurrent)
            vCurrent.push_back(Face(i));
        // The starting list is made with the tested function itself, by additions alone. For an
        // empty start the count is 0, which allows the vector's data pointer to be null.
        ASSERT_EQ(0, ax_ReplaceElementPropertyWithKey(pzAttr, KEY, 0, nullptr, static_cast<int>(vCurrent.size()),
                                                      vCurrent.data()));
        std::vector<AX_ELEMENT*> vRemove, vAdd, vAfter;
        for (size_t i : c.vRemove)
            vRemove.push_back(Face(i));
        for (size_t i : c.vAdd)
            vAdd.push_back(Face(i));
        for (size_t i : c.vAfter)
            vAfter.push_back(Face(i));
        ASSERT_EQ(0, ax_ReplaceElementPropertyWithKey(pzAttr, KEY, static_cast<int>(vRemove.size()), vRemove.data(),
                                                      static_cast<int>(vAdd.size()), vAdd.data()));
        EXPECT_EQ(vAfter, ElementsOf(pzAttr, KEY));
        int n = -1;
        // Without an array only the count is written, and it must agree with the list just read.
        Ax_GetElementPropertyWithKey(vuq::KelElementCast::GetQox3Attribute(pzAttr), mox::KxmPropertyKey(KEY), &n,
                                     nullptr);
        EXPECT_EQ(static_cast<int>(vAfter.size()), n);
    }
}

TEST_F(AttributePropertyEditTest, ElementListUnderAnotherKeyIsUntouched)
{
    AX_ELEMENT* pzAttr = NewAttribute(GROUP);
    AX_ELEMENT* apz[] = {Face(0), Face(1)};
    // Face 1 is put under both keys and then removed from the second one only. It must stay under
    // the first, which shows that a removal looks at the given key and not at the attribute as a
    // whole.
    ASSERT_EQ(0, ax_ReplaceElementPropertyWithKey(pzAttr, KEY, 0, nullptr, 2, apz));
    ASSERT_EQ(0, ax_ReplaceElementPropertyWithKey(pzAttr, "$Other", 0, nullptr, 1, apz + 1));
    ASSERT_EQ(0, ax_ReplaceElementPropertyWithKey(pzAttr, "$Other", 1, apz + 1, 0, nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(0), Face(1)}), ElementsOf(pzAttr, KEY));
    EXPECT_TRUE(ElementsOf(pzAttr, "$Other").empty());
}

TEST_F(AttributePropertyEditTest, ElementListReaderRefusesAnArrayWithoutCount)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT** apz = nullptr;
    const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(NewAttribute(GROUP));
    // The array is asked for without a count, which is refused although the attribute is good.
    EXPECT_ANY_THROW(Ax_GetElementPropertyWithKey(pzAttr, mox::KxmPropertyKey(KEY), nullptr, &apz));
    EXPECT_TRUE(QrvErrorLogScope::HasName("Ax_GetElementPropertyWithKey"));
    // Both outputs are null here, which is allowed, so only the empty attribute pointer can be the
    // cause.
    EXPECT_ANY_THROW(Ax_GetElementPropertyWithKey(mox::KxmSmartPtr<mox::KxmAttribute>(), mox::KxmPropertyKey(KEY),
                                                  nullptr, nullptr));
    // A null attribute fails even when there is nothing to remove or add.
    EXPECT_EQ(99, ax_ReplaceElementPropertyWithKey(nullptr, KEY, 0, nullptr, 0, nullptr));
}

// Removes the attributes of one type; throws for another.
class TypeRemover : public vuq::KelAttributeRemover {
public:
    TypeRemover(int iType, int iThrowType) : m_iType(iType), m_iThrowType(iThrowType) {}
    bool IsDelete(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute) override
    {
        // The throwing type is tested first, so it would win if both types were the same.
        if (pzAttribute->GetAttributeType() == m_iThrowType)
            throw std::runtime_error("no answer");
        return pzAttribute->GetAttributeType() == m_iType;
    }

private:
    int m_iType;
    int m_iThrowType;
};

TEST_F(AttributePropertyEditTest, RemoverDeletesTheChosenAndKeepsThoseItCannotJudge)
{
    AX_ELEMENT* pzNote1 = NewAttribute(NOTE);
    AX_ELEMENT* pzUser = NewAttribute(USER);
    AX_ELEMENT* pzNote2 = NewAttribute(NOTE);
    AX_ELEMENT* pzGroup = NewAttribute(GROUP);
    AX_ELEMENT* pzOther = NewAttribute(NOTE, BodyB());
    QrvErrorLogScope zLog;
    // Notes are chosen and groups throw. Body A has two notes, one user attribute and one group,
    // so two are deleted; the group is kept because its question ended in an exception, which is
    // logged and not passed on.
    TypeRemover zRemover(NOTE, GROUP);
    EXPECT_EQ(2, zRemover.RemoveAllFrom(BodyA()));
    EXPECT_TRUE(QrvErrorLogScope::HasName("KelAttributeRemover::IsDeleteNoThrow"));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUser, pzGroup}), AttributesOf(BodyA()));
    // The note on body B is of the chosen type too, but it belongs to another owner and stays.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOther}), AttributesOf(BodyB()));
    (void)pzNote1;
    (void)pzNote2;
}

TEST_F(AttributePropertyEditTest, RemoverOnAnOwnerWithoutAttributesReturnsZero)
{
    // No attribute type used here is -1, so this remover does not throw by itself.
    TypeRemover zRemover(NOTE, -1);
    EXPECT_EQ(0, zRemover.RemoveAllFrom(BodyB()));
    // The model is accepted as an owner as well, and having no attributes is no failure.
    EXPECT_EQ(0, zRemover.RemoveAllFrom(Model()));
}

TEST_F(AttributePropertyEditTest, RemoverRefusesAnOwnerOfAnotherKind)
{
    QrvErrorLogScope zLog;
    TypeRemover zRemover(NOTE, -1);
    // A face cannot be the owner. The call raises instead of returning 0, so a wrong kind of owner
    // is not mistaken for one without attributes.
    EXPECT_ANY_THROW(zRemover.RemoveAllFrom(Face(0)));
    EXPECT_TRUE(QrvErrorLogScope::Has("KelAttributeRemover::RemoveAllFrom", "ax_GetAttrOwnerQox3AttributeOwner"));
}

} // namespace
