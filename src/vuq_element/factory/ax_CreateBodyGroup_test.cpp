/*
 * Tests attribute groups, stitch failure records and the comparison of related PMI on a fixture
 * with two cubes in separate bodies. The helpers create attributes with chosen or next free ids,
 * so that the tests can predict ids and default names. Results are read back as type, id, owner,
 * text entries and related elements. The failure cases check the return code together with what is
 * left behind.
 */
#include "vuq_element/factory/ax_CreateBodyGroup.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/factory/ax_CreateStitchFailureInfo.h"
#include "vuq_element/factory/ax_GetElmRelatedPMI.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::EntriesOf;
using pmitest::OwnerOf;
using pmitest::RelatedOf;
using pmitest::TypeOf;

int IdOf(AX_ELEMENT* p)
{
    return axtest::BrepIdOf(p);
}

// Adds helpers that wrap the calls under test; each one expects code 0 itself, so failing codes
// are tested by calling the functions directly.
class ElementGroups : public pmitest::PmiFixture {
protected:
    // An attribute of the id in body A, to set the body's largest id.
    void FillIdsUpTo(int iId)
    {
        AX_ELEMENT* pz = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iId, 23, BodyA(), &pz));
    }
    // Makes an annotation holder with the next free id of the owner. With bAnnotation false the
    // property is left out, which gives a holder that the PMI query is expected to skip.
    AX_ELEMENT* Annotation(AX_ELEMENT* pzOwner, bool bAnnotation = true)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(NextId(pzOwner), AX_ATTR_TYPE_ANNOTATION_HOLDER, pzOwner, &pz));
        if (bAnnotation)
            vuq::KelElementCast::GetQox3Attribute(pz)->SetIntegerProperty("$ann/typeof", 1);
        return pz;
    }
    // Same rule as a negative id in ax_CreateBodyGroup2: largest id plus one.
    int NextId(AX_ELEMENT* pzOwner)
    {
        int i = 0;
        EXPECT_EQ(0, ax_MaxAttrIdOwner(pzOwner, &i));
        return i + 1;
    }
    // Copies the result into a vector and frees the array, so the tests own nothing.
    std::vector<AX_ELEMENT*> Pmi(AX_ELEMENT* pzElement)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedPMI(pzElement, &n, &apz));
        // A null array gives an empty range whatever the count says.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    int Same(AX_ELEMENT* p1, AX_ELEMENT* p2)
    {
        // Starts at -1 so that an output never written differs from both answers, 0 and 1.
        int b = -1;
        EXPECT_EQ(0, ax_CheckElmsRelatedPMI(p1, p2, &b));
        return b;
    }
};

TEST_F(ElementGroups, AGroupGetsTheNextIdOfTheCommonBodyAndItsDefaultName)
{
    FillIdsUpTo(6);
    // An edge and a face, to show that one group can hold different kinds of element.
    AX_ELEMENT* apz[2] = {m_zCubeA.vEdge[0], m_zCubeA.vFace[1]};
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, ax_CreateGroup(2, apz, nullptr, &pzGroup));
    ASSERT_NE(nullptr, pzGroup);
    EXPECT_EQ(AX_ATTR_TYPE_GROUP, TypeOf(pzGroup));
    // The largest id was set to 6, so the group gets 7 and its default name follows.
    EXPECT_EQ(7, IdOf(pzGroup));
    EXPECT_EQ(BodyA(), OwnerOf(pzGroup));
    EXPECT_EQ((std::vector<std::string>{"Group7"}), EntriesOf(pzGroup));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apz[0], apz[1]}), RelatedOf(pzGroup));
}

TEST_F(ElementGroups, TheOwnerIsTheModelWhenTheElementsShareNoBody)
{
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vElement;
        bool bModel;
    } aCase[] = {
        {"no elements", {}, true},
        {"two bodies", {m_zCubeA.vEdge[0], m_zCubeB.vEdge[0]}, true},
        {"one body", {m_zCubeB.vEdge[0], m_zCubeB.vVertex[2]}, false},
    };
    // Each case checks the owner search alone first, then that ax_CreateGroup uses the same owner.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        const int n = static_cast<int>(c.vElement.size());
        AX_ELEMENT* pzOwner = nullptr;
        // The vector without elements may pass a null pointer here, which is accepted because its
        // count is 0.
        ASSERT_EQ(0, ax_GetBodyGroupOwnerFromElement(n, c.vElement.data(), &pzOwner));
        EXPECT_EQ(c.bModel ? Model() : BodyB(), pzOwner);
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, ax_CreateGroup(n, c.vElement.data(), "named", &pzGroup));
        EXPECT_EQ(pzOwner, OwnerOf(pzGroup));
        EXPECT_EQ((std::vector<std::string>{"named"}), EntriesOf(pzGroup));
        // Body elements reach a model attribute only through references,
        // which attaching does not make: only the body group is checked.
        if (!c.bModel) {
            EXPECT_EQ(c.vElement, RelatedOf(pzGroup));
        }
    }
}

TEST_F(ElementGroups, AGivenIdIsKeptAndAnElementListedTwiceIsAttachedOnce)
{
    AX_ELEMENT* apz[2] = {m_zCubeA.vEdge[3], m_zCubeA.vEdge[3]};
    AX_ELEMENT* pzGroup = nullptr;
    // An id of 40 is not negative, so the body's largest id is not consulted.
    ASSERT_EQ(0, ax_CreateBodyGroup2(40, BodyA(), 2, apz, nullptr, &pzGroup));
    EXPECT_EQ(40, IdOf(pzGroup));
    EXPECT_EQ((std::vector<std::string>{"Group40"}), EntriesOf(pzGroup));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apz[0]}), RelatedOf(pzGroup));
    // A missing output and then a missing owner both return 1 before an attribute is created.
    EXPECT_EQ(1, ax_CreateBodyGroup2(-1, BodyA(), 1, apz, nullptr, nullptr));
    EXPECT_EQ(1, ax_CreateBodyGroup2(-1, nullptr, 1, apz, nullptr, &pzGroup));
}

TEST_F(ElementGroups, AnObjectModelGroupIsNamedWithIdZero)
{
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(BodyA(), &pzOwner));
    AX_ELEMENT* apz[1] = {m_zCubeA.vFace[0]};
    // The cast gives both list entries the type const char*; a bare nullptr would have another
    // type and the list would not compile.
    for (const char* acName : {static_cast<const char*>(nullptr), "fillets"}) {
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, q3_CreateBodyGroup(pzOwner, 1, apz, acName, &pzGroup));
        EXPECT_EQ(AX_ATTR_TYPE_GROUP, TypeOf(pzGroup));
        // The name is built with id 0 whatever id the attribute has, so the default is fixed.
        EXPECT_EQ((std::vector<std::string>{acName != nullptr ? acName : "Group0"}), EntriesOf(pzGroup));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{apz[0]}), RelatedOf(pzGroup));
    }
    AX_ELEMENT* pzGroup = nullptr;
    // A default-constructed smart pointer is the null owner.
    EXPECT_EQ(1, q3_CreateBodyGroup(mox::KxmSmartPtr<mox::KxmElementOwner>(), 1, apz, nullptr, &pzGroup));
}

TEST_F(ElementGroups, AStitchFailureRecordNamesItselfOrKeepsTheMessage)
{
    // Sets the largest id to 3, so the record gets 4 and its default text ends in the same number.
    FillIdsUpTo(3);
    AX_ELEMENT* apz[2] = {m_zCubeA.vEdge[0], m_zCubeA.vEdge[1]};
    AX_ELEMENT* pzRecord = nullptr;
    ASSERT_EQ(0, ax_CreateStitchFailureInfo(2, apz, nullptr, &pzRecord));
    EXPECT_EQ(AX_ATTR_TYPE_STITCH_FAILURE, TypeOf(pzRecord));
    EXPECT_EQ(4, IdOf(pzRecord));
    EXPECT_EQ((std::vector<std::string>{"Free edge 4"}), EntriesOf(pzRecord));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apz[0], apz[1]}), RelatedOf(pzRecord));
    // A given message replaces the default text entirely, with no id added.
    ASSERT_EQ(0, ax_CreateStitchFailureInfo(1, apz, "gap too wide", &pzRecord));
    EXPECT_EQ((std::vector<std::string>{"gap too wide"}), EntriesOf(pzRecord));
}

TEST_F(ElementGroups, AStitchFailureThatCannotBeRecordedLeavesNoAttribute)
{
    // Taken before the failing calls, so that the count at the end also covers them.
    const size_t nBefore = AttributeCount();
    AX_ELEMENT* apzTwoBodies[2] = {m_zCubeA.vEdge[0], m_zCubeB.vEdge[0]};
    // Starts as a non-null pointer, so that the null check below proves the output was reset.
    AX_ELEMENT* pzRecord = apzTwoBodies[0];
    EXPECT_EQ(2, ax_CreateStitchFailureInfo(2, apzTwoBodies, nullptr, &pzRecord));
    EXPECT_EQ(nullptr, pzRecord);
    // A record without elements is refused with the same code, unlike a group, which may be empty.
    EXPECT_EQ(2, ax_CreateStitchFailureInfo(0, apzTwoBodies, nullptr, &pzRecord));
    // The second attachment of an edge listed twice is no failure of
    // attaching: the record stays with one use.
    AX_ELEMENT* apzTwice[2] = {m_zCubeA.vEdge[0], m_zCubeA.vEdge[0]};
    ASSERT_EQ(0, ax_CreateStitchFailureInfo(2, apzTwice, nullptr, &pzRecord));
    EXPECT_EQ(1u, RelatedOf(pzRecord).size());
    // Three calls add one attribute in all: the two refused ones left nothing in the bodies.
    EXPECT_EQ(nBefore + 1, AttributeCount());
}

TEST_F(ElementGroups, RelatedPmiIsComparedAsASet)
{
    AX_ELEMENT* pE1 = m_zCubeA.vEdge[0];
    AX_ELEMENT* pE2 = m_zCubeA.vEdge[1];
    AX_ELEMENT* pE3 = m_zCubeA.vEdge[2];
    EXPECT_EQ(1, Same(pE1, pE2)); // none on both
    AX_ELEMENT* pzA = Annotation(BodyA());
    AX_ELEMENT* pzB = Annotation(BodyA());
    AX_ELEMENT* pzPlain = Annotation(BodyA(), false);
    ASSERT_EQ(0, ax_AttachAttribute(pE1, pzA));
    // The plain holder sits between the two annotations, so the filter is tested in the middle of
    // the list.
    ASSERT_EQ(0, ax_AttachAttribute(pE1, pzPlain));
    ASSERT_EQ(0, ax_AttachAttribute(pE1, pzB));
    ASSERT_EQ(0, ax_AttachAttribute(pE2, pzB));
    ASSERT_EQ(0, ax_AttachAttribute(pE2, pzA));
    // The lists follow the order of attachment, A then B here and B then A for the second edge,
    // yet the comparison below must call them equal.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB}), Pmi(pE1));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzB, pzA}), Pmi(pE2));
    EXPECT_EQ(1, Same(pE1, pE2));
    // The third edge has no annotation, so a filled set is compared with an empty one.
    EXPECT_EQ(0, Same(pE1, pE3));
    AX_ELEMENT* pzC = Annotation(BodyA());
    ASSERT_EQ(0, ax_AttachAttribute(pE2, pzC));
    // Both edges share A and B, but C is only on the second, so a set that merely contains the
    // other is not equal.
    EXPECT_EQ(0, Same(pE1, pE2));
    int n = -1;
    // The array output may be null when only the count is wanted; here B, A and C make 3.
    EXPECT_EQ(0, ax_GetElmRelatedPMI(pE2, &n, nullptr));
    EXPECT_EQ(3, n);
    EXPECT_EQ(99, ax_GetElmRelatedPMI(pE2, nullptr, nullptr));
    EXPECT_EQ(99, ax_CheckElmsRelatedPMI(pE1, pE2, nullptr));
}

} // namespace
