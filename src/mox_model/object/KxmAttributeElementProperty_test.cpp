/*
 * Exercises the element properties of an attribute: inserting, ordering, reading, removing and
 * copying relations. Most cases relate the attribute directly to targets made by the fixture and
 * read the result back through GetElementPropertyAsElement. The last one places target and
 * attribute in different owners, so that the relation leads to a reference and the target is found
 * by resolving its alias. Refused insertions are checked twice, by the exception and by the
 * assertion text in the error stack, which ties these cases to the wording of the conditions in
 * the implementation.
 */
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttributeTestSupport.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace test {

// Follows one key through insertion, duplicate, second element and second key, then reads it back
// as relations and as elements. The results start with wrong values, -1 and a null entry, so that
// an untouched result would show.
TEST_F(KxmAttributeTest, ElementPropertyRelatesOnce)
{
    KxmAttributePtr pzAttr = MakeAttribute(6);
    KxmSmartPtr<KxmElement> pzFace = MakeTarget();
    KxmSmartPtr<KxmElement> pzEdge = MakeTarget();

    KxmGenericRUHListRelation* pOut = nullptr;
    KxmGenericRUHListRelation* pFirst = pzAttr->InsertElementProperty("$Refers", &pOut, pzFace);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, pOut);
    EXPECT_EQ(pzFace.Get(), pFirst->GetSlaveElementPointer());
    EXPECT_EQ(pzAttr.Get(), pFirst->GetMasterElementPointer());
    // The same element under the same key gives null. The next two insertions succeed because
    // either the element or the key differs.
    EXPECT_EQ(nullptr, pzAttr->InsertElementProperty("$Refers", pzFace));
    EXPECT_NE(nullptr, pzAttr->InsertElementProperty("$Refers", pzEdge));
    EXPECT_NE(nullptr, pzAttr->InsertElementProperty("$Other", pzFace));

    int32_t nCount = -1;
    std::vector<KxmGenericRUHListRelation*> vecRelation = {nullptr};
    ASSERT_TRUE(pzAttr->GetElementProperty("$Refers", &nCount, &vecRelation));
    EXPECT_EQ(2, nCount);
    ASSERT_EQ(2u, vecRelation.size());
    // The relations come in the order of insertion, so the first one made is at index 0.
    EXPECT_EQ(pFirst, vecRelation[0]);

    std::vector<KxmSmartPtr<KxmElement>> vecElement;
    ASSERT_TRUE(pzAttr->GetElementPropertyAsElement("$Refers", &nCount, &vecElement));
    EXPECT_EQ(2, nCount);
    ASSERT_EQ(2u, vecElement.size());
    EXPECT_EQ(pzFace, vecElement[0]);
    EXPECT_EQ(pzEdge, vecElement[1]);

    // A key without relations answers false with nothing, and never throws.
    EXPECT_FALSE(pzAttr->GetElementProperty("$Missing", &nCount, &vecRelation));
    // The count was 2 and the vector full from the calls above, so this shows that a false answer
    // also resets them.
    EXPECT_EQ(0, nCount);
    EXPECT_TRUE(vecRelation.empty());
    EXPECT_FALSE(pzAttr->GetElementPropertyAsElement("$Missing", &nCount, &vecElement));
    EXPECT_TRUE(vecElement.empty());
    // Relations towards the attribute are no element properties of it.
    KxmAttributePtr pzOther = MakeAttribute(6);
    pzOther->InsertElementProperty("$Back", KxmSmartPtr<KxmElement>(pzAttr));
    // Both results may be null when just the answer matters.
    EXPECT_FALSE(pzAttr->GetElementProperty("$Back", nullptr, nullptr));

    // Declared before the failing call so that it is there when the guard logs the assertion.
    KxmTestErrorStack zStack;
    EXPECT_THROW(pzAttr->InsertElementProperty("$Refers", KxmSmartPtr<KxmElement>()), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::InsertElementProperty", "!pzElement.IsNull()"));
}

// Insertion before a position element, at the end for none; an element
// already related stays where it is, and a position outside the key is
// refused before anything is related.
TEST_F(KxmAttributeTest, ElementPropertyInsertedBeforeAPosition)
{
    KxmAttributePtr pzAttr = MakeAttribute(6);
    const KxmSmartPtr<KxmElement> apz[5] = {MakeTarget(), MakeTarget(), MakeTarget(), MakeTarget(), MakeTarget()};
    // A typed null pointer is needed to reach the form with a position; a bare nullptr would
    // select the form with the relation out parameter.
    const KxmSmartPtr<KxmElement> pzNone;
    // Reads the list afresh on each call and turns every element into its index in apz, so the
    // order can be compared as plain numbers.
    auto Order = [&] {
        std::vector<KxmSmartPtr<KxmElement>> v;
        pzAttr->GetElementPropertyAsElement("$List", nullptr, &v);
        std::vector<int> vi;
        for (const auto& pz : v)
            for (int i = 0; i < 5; ++i)
                if (pz == apz[i])
                    vi.push_back(i);
        return vi;
    };
    ASSERT_NE(nullptr, pzAttr->InsertElementProperty("$List", pzNone, apz[0]));
    ASSERT_NE(nullptr, pzAttr->InsertElementProperty("$List", pzNone, apz[2]));
    ASSERT_NE(nullptr, pzAttr->InsertElementProperty("$List", apz[2], apz[1]));
    ASSERT_NE(nullptr, pzAttr->InsertElementProperty("$List", apz[0], apz[3]));
    // The list grows from 0 to 0 2, then 1 goes before 2 to give 0 1 2, and 3 goes before 0 to
    // give 3 0 1 2.
    EXPECT_EQ((std::vector<int>{3, 0, 1, 2}), Order());
    // Element 2 is already related under the key, so the request to put it before 3 returns null
    // and moves nothing.
    EXPECT_EQ(nullptr, pzAttr->InsertElementProperty("$List", apz[3], apz[2]));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 2}), Order());

    KxmTestErrorStack zStack;
    // Related under another key only: no position in this list.
    pzAttr->InsertElementProperty("$Other", apz[4]);
    // Element 4 is position and new element at once. It is not yet in this list, and the position
    // is checked before anything is inserted, so the call throws instead of appending it.
    EXPECT_THROW(pzAttr->InsertElementProperty("$List", apz[4], apz[4]), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::InsertElementProperty", "pPositionRelation != 0"));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 2}), Order());
}

// Uses one key of each kind, a text in the value map and an element property, to show that the
// type query and the removal handle both.
TEST_F(KxmAttributeTest, ElementPropertiesThroughThePropertyInterface)
{
    KxmAttributePtr pzAttr = MakeAttribute(6);
    KxmSmartPtr<KxmElement> pzFace = MakeTarget();
    KxmSmartPtr<KxmElement> pzEdge = MakeTarget();
    pzAttr->InsertElementProperty("$Refers", pzFace);
    pzAttr->InsertElementProperty("$Refers", pzEdge);
    pzAttr->SetTextProperty("$Name", "note");

    EXPECT_EQ(KXM_PROPTYPE_ELEMENT, pzAttr->OnGetPropertyTypeForVuqInternalUse("$Refers").GetValue());
    // The text is compared by its major type, while the other two answers are compared by their
    // full value.
    EXPECT_EQ(KXM_PROPTYPE_TEXT, pzAttr->OnGetPropertyTypeForVuqInternalUse("$Name").GetMajorType());
    EXPECT_EQ(KXM_PROPTYPE_UNKNOWN, pzAttr->OnGetPropertyTypeForVuqInternalUse("$Nothing").GetValue());

    EXPECT_FALSE(pzAttr->OnRemovePropertyForVuqInternalUse("$Nothing"));
    EXPECT_TRUE(pzAttr->OnRemovePropertyForVuqInternalUse("$Name"));
    EXPECT_FALSE(pzAttr->GetTextProperty("$Name", nullptr));
    // Two elements are related under the key, and one call removes both relations.
    EXPECT_TRUE(pzAttr->OnRemovePropertyForVuqInternalUse("$Refers"));
    EXPECT_FALSE(pzAttr->GetElementProperty("$Refers", nullptr, nullptr));
    // The earlier query and the removal leave no trace that counts as a property: without
    // relations the type is unknown again.
    EXPECT_EQ(KXM_PROPTYPE_UNKNOWN, pzAttr->OnGetPropertyTypeForVuqInternalUse("$Refers").GetValue());
    // The elements themselves stay.
    EXPECT_FALSE(pzFace.IsNull());
    EXPECT_FALSE(pzEdge.IsNull());
}

// The source has two keys, one with two elements, so the copy must keep keys apart and keep the
// order within a key.
TEST_F(KxmAttributeTest, CopyAttrUseRelationsWithAndWithoutMap)
{
    KxmAttributePtr pzSource = MakeAttribute(6);
    KxmSmartPtr<KxmElement> pzFace = MakeTarget();
    KxmSmartPtr<KxmElement> pzEdge = MakeTarget();
    KxmSmartPtr<KxmElement> pzVertex = MakeTarget();
    pzSource->InsertElementProperty("$Refers", pzFace);
    pzSource->InsertElementProperty("$Refers", pzEdge);
    pzSource->InsertElementProperty("$Measures", pzVertex);

    // Without a map the copy refers to the same elements.
    KxmAttributePtr pzSame = MakeAttribute(6);
    pzSame->CopyAttrUseRelationsFrom(pzSource, nullptr);
    std::vector<KxmSmartPtr<KxmElement>> vecElement;
    ASSERT_TRUE(pzSame->GetElementPropertyAsElement("$Refers", nullptr, &vecElement));
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzFace, pzEdge}), vecElement);
    // vecElement is used again without clearing, since each call empties it first.
    ASSERT_TRUE(pzSame->GetElementPropertyAsElement("$Measures", nullptr, &vecElement));
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzVertex}), vecElement);

    // With a map it refers to the images; elements without one are skipped.
    KxmSmartPtr<KxmElement> pzFaceCopy = MakeTarget();
    KxmSmartPtr<KxmElement> pzVertexCopy = MakeTarget();
    KxmElementMap zMap;
    zMap.InsertElement(pzFace, pzFaceCopy);
    zMap.InsertElement(pzVertex, pzVertexCopy);
    KxmAttributePtr pzMapped = MakeAttribute(6);
    pzMapped->CopyAttrUseRelationsFrom(pzSource, &zMap);
    ASSERT_TRUE(pzMapped->GetElementPropertyAsElement("$Refers", nullptr, &vecElement));
    // The source refers to face and edge, but the map has an image only for the face, so one
    // element is left.
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzFaceCopy}), vecElement);
    ASSERT_TRUE(pzMapped->GetElementPropertyAsElement("$Measures", nullptr, &vecElement));
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzVertexCopy}), vecElement);

    // Copying twice adds nothing.
    pzSame->CopyAttrUseRelationsFrom(pzSource, nullptr);
    int32_t nCount = 0;
    pzSame->GetElementProperty("$Refers", &nCount, nullptr);
    // The face and the edge are already related under the key, so the second copy leaves the count
    // at 2.
    EXPECT_EQ(2, nCount);
}

// An element of another owner is referred to through a reference in the
// attribute's own owner that stands for it by its alias.
TEST_F(KxmAttributeTest, ElementOfAnotherOwnerGoesThroughAReference)
{
    KxmSmartPtr<TstAttrOwner> pzOwnerA = MakeOwner();
    KxmSmartPtr<TstAttrOwner> pzOwnerB = MakeOwner();
    KxmSmartPtr<TstAttrTarget> pzTarget = MakeTarget();
    // Puts the target in the scope of owner B, while the attribute is added to owner A below.
    pzTarget->m_pScope = pzOwnerB->m_pzScope.Get();
    KxmAttributePtr pzAttr = MakeAttribute(6);
    pzOwnerA->m_pzScope->AddAttribute(pzAttr);
    EXPECT_EQ(KxmSmartPtr<KxmElementOwner>(pzOwnerA), pzAttr->GetElementOwner());

    KxmGenericRUHListRelation* pOut = nullptr;
    KxmGenericRUHListRelation* pRelation =
        pzAttr->InsertElementProperty("$Refers", &pOut, KxmSmartPtr<KxmElement>(pzTarget));
    ASSERT_NE(nullptr, pRelation);
    // The out pointer is filled only when the element is related directly; here the relation comes
    // back as the return value.
    EXPECT_EQ(nullptr, pOut);
    KxmSmartPtr<KxmImportedElementBase> pzReference;
    ASSERT_TRUE(pRelation->GetSlaveElement().DynamicCast(pzReference));
    // The reference was created in the attribute's owner, not in that of the target.
    EXPECT_EQ(1u, pzOwnerA->m_pzScope->GetImportedElementList().GetSize());
    EXPECT_EQ(KxmSmartPtr<KxmElement>(pzTarget), pzReference->GetReferredElement());

    int32_t nCount = 0;
    std::vector<KxmGenericRUHListRelation*> vecRelation;
    ASSERT_TRUE(pzAttr->GetElementProperty("$Refers", &nCount, &vecRelation));
    EXPECT_EQ(1, nCount);
    std::vector<KxmSmartPtr<KxmElement>> vecElement;
    ASSERT_TRUE(pzAttr->GetElementPropertyAsElement("$Refers", &nCount, &vecElement));
    EXPECT_EQ(1, nCount);
    // The slave of the relation is the reference, yet the result is the target, because the alias
    // is resolved on reading.
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzTarget}), vecElement);

    // A copy in the same owner gets a reference of its own to the same alias.
    KxmAttributePtr pzCopy = MakeAttribute(6);
    pzOwnerA->m_pzScope->AddAttribute(pzCopy);
    pzCopy->CopyAttrUseRelationsFrom(pzAttr, nullptr);
    // The first insertion made one reference and the copy makes another, which gives 1 + 1 = 2.
    EXPECT_EQ(2u, pzOwnerA->m_pzScope->GetImportedElementList().GetSize());
    ASSERT_TRUE(pzCopy->GetElementPropertyAsElement("$Refers", &nCount, &vecElement));
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmElement>>{pzTarget}), vecElement);

    // Without a target owner there is nowhere to put a reference.
    EXPECT_FALSE(pzCopy->AddElementReference("$Refers", pzReference, KxmSmartPtr<KxmElementOwner>(), nullptr));

    // The scope was set by hand, so it is cleared by hand before the owners are unlinked.
    pzTarget->m_pScope = nullptr;
    Unlink(pzOwnerA);
    Unlink(pzOwnerB);
}

} // namespace test
} // namespace mox
