/*
 * These tests run the navigation functions and the class casts against a small model built afresh
 * by the fixture: two parts, an assembly of both, and two attributes on the first part.
 * Single-target functions go through one table that checks the answer and five kinds of refusal
 * for each row. Functions with several targets are checked for count, order, empty results and
 * refusals, and the casts for the address they give. Expected values come straight from the
 * model's own objects, not from other functions under test.
 */
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "vuq_element/qox3_interface/q3_CastElement.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace mox;
using q3test::FreeArray;
using q3test::Part;
using q3test::WrongKind;

namespace {

// Builds the model the tests share and keeps counted pointers to the parts of it that they use
// most. Tests may add to the model or delete from it, since SetUp makes a new one for each test.
class Q3NavigationTest : public q3test::Q3ModelFixture {
protected:
    // The base fixture has to be set up first. The parts come before the assembly that uses them,
    // and the shortcuts into the assembly are read last.
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart();
        m_zOther = MakePart();
        // The order of the list matters: m_zPart comes first, so the first child instance stands
        // for m_zPart and the second for m_zOther.
        m_zAssembly = MakeAssembly({m_zPart, m_zOther});
        m_pzFirstInst = m_zAssembly.Root()->GetFirstChildOccInst();
        // This occurrence lies in the assembly's tree and has the root occurrence of m_zPart as
        // its base, which is what the tests of base and original chains rely on.
        m_pzFirstOcc = m_pzFirstInst->GetChildOccurrence();
        // The order of creation is the order in the owner's ring, so m_pzFirstAttr has a next but
        // no previous attribute. m_zOther gets no attributes here.
        m_pzFirstAttr = m_zPart.pzComponent->CreateAttribute();
        m_pzSecondAttr = m_zPart.pzComponent->CreateAttribute();
    }
    // Every counted pointer of the fixture is dropped here. A new member that holds an element
    // needs its own line, or it would keep that element referenced past this point.
    void ReleaseElements() override
    {
        m_zPart = m_zOther = m_zAssembly = Part();
        m_pzFirstInst = nullptr;
        m_pzFirstOcc = nullptr;
        m_pzFirstAttr = m_pzSecondAttr = nullptr;
    }
    Part m_zPart;
    Part m_zOther;
    Part m_zAssembly;
    // Shortcuts to the assembly's first child instance and to the occurrence below it.
    KxmSmartPtr<KxmOccInst> m_pzFirstInst;
    KxmSmartPtr<KxmOccurrence> m_pzFirstOcc;
    // Both attributes belong to the component of m_zPart, not to its representation or tree, so
    // those two start without attributes.
    KxmSmartPtr<KxmAttribute> m_pzFirstAttr;
    KxmSmartPtr<KxmAttribute> m_pzSecondAttr;
};

// One single-target function with a valid argument, an object of another
// class and a deleted element of its own class.
struct SingleTargetCase {
    std::string strName;
    // The function under test with its types hidden, so that functions with different classes fit
    // in one table. With bWithOutput false it is called with a null output pointer.
    std::function<int(const void* pThis, bool bWithOutput, const void** ppOut)> fnCall;
    const void* pValid;
    // A live element that is not of the class the function takes, so only the check of the class
    // can refuse it.
    const void* pOtherClass;
    const void* pDeleted;
    // The return code expected for pValid: 0 goes with a target in pExpected, -1 with null.
    int iExpected;
    const void* pExpected;
};

// Makes a table row from a function pointer, from which This and Target are deduced. Everything
// else is passed as const void*, because a row must also be able to hold handles of the wrong
// class.
template <class This, class Target>
SingleTargetCase Case(const char* acName, int (*pfn)(This*, Target**), const void* pValid, const void* pOtherClass,
                      const void* pDeleted, int iExpected, const void* pExpected)
{
    auto fnCall = [pfn](const void* pThis, bool bWithOutput, const void** ppOut) {
        // The output starts at a value that is neither null nor an object, so a row that expects
        // null passes only if the function really wrote null.
        Target* pTarget = reinterpret_cast<Target*>(0x1);
        // WrongKind gives the untyped handle the parameter type of the function. Valid handles
        // take this way too, so good and bad ones reach the function alike.
        const int iRc = pfn(WrongKind<This>(pThis), bWithOutput ? &pTarget : nullptr);
        *ppOut = pTarget;
        return iRc;
    };
    // Targets are compared as plain addresses. For q3_GetAttributeOwner that means the
    // KxmElementOwner pointer must have the same address as the component itself.
    return {acName, fnCall, pValid, pOtherClass, pDeleted, iExpected, pExpected};
}

// One table covers the 25 single-target functions; a new one needs a row with a valid handle, a
// live one of another class and a deleted one.
TEST_F(Q3NavigationTest, SingleTargetsAnswerAndRefuseBadHandles)
{
    // A separate assembly supplies the deleted handles, so that deleting its parts leaves the
    // fixture's model, and with it the valid rows, as it was.
    const Part zGone = MakeAssembly({MakePart()});
    const KxmSmartPtr<KxmOccInst> pzGoneInst = zGone.Root()->GetFirstChildOccInst();
    // The child occurrence has to be fetched through the instance before the instance is deleted
    // on the next line.
    const KxmSmartPtr<KxmOccurrence> pzGoneOcc = Deleted(pzGoneInst->GetChildOccurrence());
    Deleted(pzGoneInst);
    // The attribute is made on m_zOther, so the ring of m_zPart still holds exactly the two
    // attributes the next and previous rows expect.
    const KxmSmartPtr<KxmAttribute> pzGoneAttr = Deleted(m_zOther.pzComponent->CreateAttribute());
    // These counted pointers stay in scope until the end of the test, beyond the last call that
    // uses the raw handles taken from them.
    const KxmSmartPtr<KxmCompRep> pzGoneRep = Deleted(zGone.pzRep);
    const KxmSmartPtr<KxmOccTree> pzGoneTree = Deleted(zGone.pzTree);
    const KxmSmartPtr<KxmComponent> pzGoneComp = Deleted(zGone.pzComponent);

    KxmComponent* pPart = m_zPart.pzComponent.Get();
    KxmCompRep* pRep = m_zPart.pzRep.Get();
    KxmOccTree* pTree = m_zPart.pzTree.Get();
    KxmOccurrence* pRoot = m_zPart.Root();
    KxmOccInst* pInst = m_pzFirstInst.Get();
    KxmOccurrence* pOcc = m_pzFirstOcc.Get();
    // The second instance is read from the hook directly, so the expected value does not depend on
    // q3_GetOccInstNextInParentOccurrence, which is checked against it.
    KxmOccInst* pSecond = pInst->GetParentOccurrenceRUHForMoxInternalUse().GetNextRUH()->GetOwner();
    KxmAttribute* pAttr = m_pzFirstAttr.Get();
    const void* pNone = nullptr;

    // The occurrence rows follow one chain from pOcc to pRoot. pOcc is not configured, so both the
    // original and the original configured occurrence are pRoot. It has no representation of its
    // own, hence -1 in one row, but uses pRep through its base in the next. The instance pInst has
    // no base, so its base row gives -1 while both original rows give pInst itself. The attribute
    // and instance chosen are the first in their rings, hence -1 for previous.
    const std::vector<SingleTargetCase> vecCase = {
        Case("q3_GetAttributeOwner", q3_GetAttributeOwner, pAttr, pRep, pzGoneAttr.Get(), 0, pPart),
        Case("q3_GetAttributeNextInOwner", q3_GetAttributeNextInOwner, pAttr, pPart, pzGoneAttr.Get(), 0,
             m_pzSecondAttr.Get()),
        Case("q3_GetAttributePrevInOwner", q3_GetAttributePrevInOwner, pAttr, pPart, pzGoneAttr.Get(), -1, pNone),
        Case("q3_GetComponentFirstAttribute", q3_GetComponentFirstAttribute, pPart, pRep, pzGoneComp.Get(), 0, pAttr),
        Case("q3_GetCompRepFirstAttribute", q3_GetCompRepFirstAttribute, pRep, pTree, pzGoneRep.Get(), -1, pNone),
        Case("q3_GetOccTreeFirstAttribute", q3_GetOccTreeFirstAttribute, pTree, pRep, pzGoneTree.Get(), -1, pNone),
        Case("q3_GetCompRepOwnerComponent", q3_GetCompRepOwnerComponent, pRep, pTree, pzGoneRep.Get(), 0, pPart),
        Case("q3_GetOccTreeComponent", q3_GetOccTreeComponent, pTree, pRep, pzGoneTree.Get(), 0, pPart),
        Case("q3_GetOccTreeRootOccurrence", q3_GetOccTreeRootOccurrence, pTree, pPart, pzGoneTree.Get(), 0, pRoot),
        Case("q3_GetOccurrenceOccTree", q3_GetOccurrenceOccTree, pOcc, pInst, pzGoneOcc.Get(), 0,
             m_zAssembly.pzTree.Get()),
        Case("q3_GetOccurrenceParentOccInst", q3_GetOccurrenceParentOccInst, pOcc, pInst, pzGoneOcc.Get(), 0, pInst),
        Case("q3_GetOccurrenceFirstChildOccInst", q3_GetOccurrenceFirstChildOccInst, m_zAssembly.Root(), pInst,
             pzGoneOcc.Get(), 0, pInst),
        Case("q3_GetOccurrenceBaseOccurrence", q3_GetOccurrenceBaseOccurrence, pOcc, pInst, pzGoneOcc.Get(), 0, pRoot),
        Case("q3_GetOccurrenceOriginalOccurrence", q3_GetOccurrenceOriginalOccurrence, pOcc, pInst, pzGoneOcc.Get(),
             0, pRoot),
        Case("q3_GetOccurrenceOriginalConfiguredOccurrence", q3_GetOccurrenceOriginalConfiguredOccurrence, pOcc,
             pInst, pzGoneOcc.Get(), 0, pRoot),
        Case("q3_GetOccurrenceOriginalComponent", q3_GetOccurrenceOriginalComponent, pOcc, pInst, pzGoneOcc.Get(), 0,
             pPart),
        Case("q3_GetOccurrenceRepresentation", q3_GetOccurrenceRepresentation, pOcc, pInst, pzGoneOcc.Get(), -1,
             pNone),
        Case("q3_GetOccurrenceUsedRepresentation", q3_GetOccurrenceUsedRepresentation, pOcc, pInst, pzGoneOcc.Get(),
             0, pRep),
        Case("q3_GetOccInstParentOccurrence", q3_GetOccInstParentOccurrence, pInst, pOcc, pzGoneInst.Get(), 0,
             m_zAssembly.Root()),
        Case("q3_GetOccInstChildOccurrence", q3_GetOccInstChildOccurrence, pInst, pOcc, pzGoneInst.Get(), 0, pOcc),
        Case("q3_GetOccInstBaseOccInst", q3_GetOccInstBaseOccInst, pInst, pOcc, pzGoneInst.Get(), -1, pNone),
        Case("q3_GetOccInstNextInParentOccurrence", q3_GetOccInstNextInParentOccurrence, pInst, pOcc,
             pzGoneInst.Get(), 0, pSecond),
        Case("q3_GetOccInstPrevInParentOccurrence", q3_GetOccInstPrevInParentOccurrence, pInst, pOcc,
             pzGoneInst.Get(), -1, pNone),
        Case("q3_GetOccInstOriginalOccInst", q3_GetOccInstOriginalOccInst, pInst, pOcc, pzGoneInst.Get(), 0, pInst),
        Case("q3_GetOccInstOriginalConfiguredOccInst", q3_GetOccInstOriginalConfiguredOccInst, pInst, pOcc,
             pzGoneInst.Get(), 0, pInst),
    };
    for (const SingleTargetCase& zCase : vecCase) {
        // The rows share the same lines of code, so the trace is what tells which function a
        // failure belongs to.
        SCOPED_TRACE(zCase.strName);
        const void* pOut = nullptr;
        EXPECT_EQ(zCase.iExpected, zCase.fnCall(zCase.pValid, true, &pOut));
        EXPECT_EQ(zCase.pExpected, pOut);
        const char* acName = zCase.strName.c_str();
        // Each bad call has a single fault. The case without an output uses the valid handle, so
        // it can be refused only for the missing output.
        q3test::ExpectAllRefused(acName,
                                 {
                                     {"null", [&] { return zCase.fnCall(nullptr, true, &pOut); }},
                                     {"null output", [&] { return zCase.fnCall(zCase.pValid, false, &pOut); }},
                                     {"other class", [&] { return zCase.fnCall(zCase.pOtherClass, true, &pOut); }},
                                     {"no element", [&] { return zCase.fnCall(NoElement(), true, &pOut); }},
                                     {"deleted", [&] { return zCase.fnCall(zCase.pDeleted, true, &pOut); }},
                                 });
    }
}

// Covers the ends of the chains: a root without a parent, an occurrence that is its own original,
// and a tree whose root is made on demand.
TEST_F(Q3NavigationTest, RootAndChainEnds)
{
    // Starts at a non-null value so that the null expected below must have been written by the
    // call.
    KxmOccInst* pzInst = reinterpret_cast<KxmOccInst*>(0x1);
    EXPECT_EQ(-1, q3_GetOccurrenceParentOccInst(m_zPart.Root(), &pzInst));
    EXPECT_EQ(nullptr, pzInst);
    // The part's root has no base, so the chain ends where it starts, and the occurrence itself
    // comes back with 0 rather than -1.
    KxmOccurrence* pzOriginal = nullptr;
    ASSERT_EQ(0, q3_GetOccurrenceOriginalOccurrence(m_zPart.Root(), &pzOriginal));
    EXPECT_EQ(m_zPart.Root(), pzOriginal);

    // A tree made without a comp rep has no root until it is asked for one.
    const KxmSmartPtr<KxmOccTree> pzBare = m_zOther.pzComponent->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    // Confirms the starting point, without which the next calls would prove nothing about making
    // the root. The scope is asked for only if the tree has one.
    ASSERT_FALSE(pzBare->HasOccTreeScope() && pzBare->GetOccTreeScope()->HasRootOccurrence());
    KxmOccurrence* pzFirst = nullptr;
    KxmOccurrence* pzAgain = nullptr;
    ASSERT_EQ(0, q3_GetOccTreeRootOccurrence(pzBare.Get(), &pzFirst));
    ASSERT_NE(nullptr, pzFirst);
    // The second call must find the root made by the first. A different pointer would mean that
    // reading the tree adds an occurrence each time.
    ASSERT_EQ(0, q3_GetOccTreeRootOccurrence(pzBare.Get(), &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);

    // This root was made for a tree without a representation and has no base to take one from, so
    // the search comes back empty.
    KxmCompRep* pzRep = reinterpret_cast<KxmCompRep*>(0x1);
    EXPECT_EQ(-1, q3_GetOccurrenceUsedRepresentation(pzFirst, &pzRep)) << "no representation along the chain";
    EXPECT_EQ(nullptr, pzRep);
}

// Checks counts and order on lists with known content; the arrays are freed after each use.
TEST_F(Q3NavigationTest, SeveralTargetsComeInListOrder)
{
    // nCount is shared by the calls below, each of which has to set it again.
    int nCount = 0;
    KxmCompRep** apzRep = nullptr;
    ASSERT_EQ(0, q3_GetComponentAllCompRep(m_zPart.pzComponent.Get(), &nCount, &apzRep));
    ASSERT_EQ(1, nCount);
    EXPECT_EQ(m_zPart.pzRep.Get(), apzRep[0]);
    FreeArray(apzRep);

    // A second tree on the same representation gives the component two trees and pRep's part two
    // root occurrences that use it.
    const KxmSmartPtr<KxmOccTree> pzSecondTree = m_zPart.pzComponent->CreateOccTree(m_zPart.pzRep);
    KxmOccTree** apzTree = nullptr;
    // Asking for the count alone must give the same number as the call with an array that follows.
    ASSERT_EQ(0, q3_GetComponentAllOccTree(m_zPart.pzComponent.Get(), &nCount, nullptr));
    EXPECT_EQ(2, nCount);
    ASSERT_EQ(0, q3_GetComponentAllOccTree(m_zPart.pzComponent.Get(), &nCount, &apzTree));
    ASSERT_EQ(2, nCount);
    EXPECT_EQ(m_zPart.pzTree.Get(), apzTree[0]);
    EXPECT_EQ(pzSecondTree.Get(), apzTree[1]);
    FreeArray(apzTree);

    KxmOccurrence** apzOcc = nullptr;
    // The two users are the roots of the two trees. The occurrence in the assembly is not among
    // them, because it reaches the representation only through its base.
    ASSERT_EQ(0, q3_GetCompRepAllUsingOccurrence(m_zPart.pzRep.Get(), &nCount, &apzOcc));
    ASSERT_EQ(2, nCount);
    EXPECT_EQ(m_zPart.Root(), apzOcc[0]);
    EXPECT_EQ(pzSecondTree->GetRootOccurrence().Get(), apzOcc[1]);
    FreeArray(apzOcc);

    // Only the assembly's occurrence is derived from this root. The root of the second tree uses
    // the same representation but has no place in the base chain.
    ASSERT_EQ(0, q3_GetOccurrenceAllDerivedOccurrence(m_zPart.Root(), &nCount, &apzOcc));
    ASSERT_EQ(1, nCount);
    EXPECT_EQ(m_pzFirstOcc.Get(), apzOcc[0]);
    FreeArray(apzOcc);

    int iType = 0;
    ASSERT_EQ(0, q3_GetComponentType(m_zAssembly.pzComponent.Get(), &iType));
    EXPECT_EQ(2, iType);
    // Starts at -1, which is neither of the two answers, so an output left unwritten would show.
    int bConfigured = -1;
    ASSERT_EQ(0, q3_IsOccInstConfigured(m_pzFirstInst.Get(), &bConfigured));
    EXPECT_EQ(1, bConfigured);
    // The value is 1 from the call before, so the expected 0 also shows that the output was
    // written again.
    ASSERT_EQ(0, q3_IsOccurrenceConfigured(m_pzFirstOcc.Get(), &bConfigured));
    EXPECT_EQ(0, bConfigured);
}

// Covers the function whose outputs are both optional: with neither, with one equal
// representation, and with none.
TEST_F(Q3NavigationTest, EqualCompRepsWithoutOutputsReadNothing)
{
    // No output is asked for, and the call still succeeds because the handle is valid.
    EXPECT_EQ(0, q3_GetCompRepAllEqualCompRep(m_zPart.pzRep.Get(), nullptr, nullptr));
    const KxmSmartPtr<KxmCompRep> pzEqual = MogCreateObject<KxmCompRep>(Family());
    // The new representation joins the component's scope before it is linked as equal to the
    // part's own one.
    m_zPart.pzComponent->GetComponentScope()->AddRepresentation(pzEqual);
    m_zPart.pzRep->AddEqualCompRep(pzEqual);
    int nEqual = -1;
    KxmCompRep** apzEqual = nullptr;
    ASSERT_EQ(0, q3_GetCompRepAllEqualCompRep(m_zPart.pzRep.Get(), &nEqual, &apzEqual));
    ASSERT_EQ(1, nEqual);
    EXPECT_EQ(pzEqual.Get(), apzEqual[0]);
    FreeArray(apzEqual);
    // The same variables are passed in again, so this also checks that the function resets the
    // caller's old count and array when there is nothing to report.
    ASSERT_EQ(0, q3_GetCompRepAllEqualCompRep(m_zOther.pzRep.Get(), &nEqual, &apzEqual));
    EXPECT_EQ(0, nEqual);
    EXPECT_EQ(nullptr, apzEqual);
}

// The occurrence asked about lies in the assembly, yet the attributes are put on the tree and
// representation of m_zPart, which it reaches through its original occurrence and its used
// representation.
TEST_F(Q3NavigationTest, AttributesOfAnOccurrenceComeFromItsTreeAndRepresentation)
{
    const KxmSmartPtr<KxmAttribute> pzTreeAttr = m_zPart.pzTree->CreateAttribute();
    pzTreeAttr->SetAttributeType(6);
    const KxmSmartPtr<KxmAttribute> pzRepAttr = m_zPart.pzRep->CreateAttribute();
    pzRepAttr->SetAttributeType(6);
    // An attribute of another type on the same representation, which the counts below must leave
    // out: three were added, two are expected.
    m_zPart.pzRep->CreateAttribute()->SetAttributeType(7);
    int nFound = 0;
    // The call that only counts takes its own path through the function, so it is checked apart
    // from the one with an array.
    ASSERT_EQ(0, q3_GetOccurrenceAllAttributeOfType(m_pzFirstOcc.Get(), 6, &nFound, nullptr));
    EXPECT_EQ(2, nFound);
    KxmAttribute** apzAttr = nullptr;
    ASSERT_EQ(0, q3_GetOccurrenceAllAttributeOfType(m_pzFirstOcc.Get(), 6, &nFound, &apzAttr));
    ASSERT_EQ(2, nFound);
    // The tree's attribute must come before the representation's.
    EXPECT_EQ(pzTreeAttr.Get(), apzAttr[0]);
    EXPECT_EQ(pzRepAttr.Get(), apzAttr[1]);
    FreeArray(apzAttr);
}

// Checks both related-attribute functions, with and without a key, including how many places the
// array has.
TEST_F(Q3NavigationTest, RelatedAttributesAreFilteredByType)
{
    m_pzFirstAttr->SetAttributeType(6);
    m_pzSecondAttr->SetAttributeType(7);
    KxmElement* pzTarget = m_zPart.pzRep.Get();
    // Each property makes its attribute the master of a relation whose slave is pzTarget. The
    // target thus ends up with two relations under two keys, one from each attribute.
    m_pzSecondAttr->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzTarget));
    m_pzFirstAttr->InsertElementProperty("$Other", KxmSmartPtr<KxmElement>(pzTarget));

    int nFound = -1;
    KxmAttribute** apzAttr = nullptr;
    // Both relations are looked at and one master has type 7, so the array has two places with the
    // match in the first. Reading place 1 below is allowed only because of the second relation.
    ASSERT_EQ(0, q3_GetElementAllRelatedAttributeOfType(pzTarget, 7, &nFound, &apzAttr));
    ASSERT_EQ(1, nFound);
    EXPECT_EQ(m_pzSecondAttr.Get(), apzAttr[0]);
    EXPECT_EQ(nullptr, apzAttr[1]) << "one place per relation; those after the matches stay null";
    FreeArray(apzAttr);

    // The key narrows the search to one relation, so this array has a single place.
    ASSERT_EQ(0, q3_GetElementAllRelatedAttributeOfTypeOfKey(pzTarget, "$Other", 6, &nFound, &apzAttr));
    ASSERT_EQ(1, nFound);
    EXPECT_EQ(m_pzFirstAttr.Get(), apzAttr[0]);
    FreeArray(apzAttr);
    // The key does find a relation, but its attribute has type 6, so the type filter leaves
    // nothing.
    ASSERT_EQ(0, q3_GetElementAllRelatedAttributeOfTypeOfKey(pzTarget, "$Other", 7, &nFound, &apzAttr));
    EXPECT_EQ(0, nFound);
    EXPECT_EQ(nullptr, apzAttr) << "no match, no array";
    // This representation is the slave of no relation, which must give 0 and not an error.
    ASSERT_EQ(0, q3_GetElementAllRelatedAttributeOfType(m_zOther.pzRep.Get(), 6, &nFound, nullptr));
    EXPECT_EQ(0, nFound);
}

// Gives the functions with several targets and the queries bad handles or missing outputs, a few
// faults for each function rather than the full set used in the table above.
TEST_F(Q3NavigationTest, SeveralTargetFunctionsRefuseBadHandles)
{
    // The representation deleted is that of m_zOther, so the handles taken from m_zPart stay valid
    // for the cases that test a missing output or key.
    const KxmSmartPtr<KxmCompRep> pzGoneRep = Deleted(m_zOther.pzRep);
    int n = 0;
    // The arrays start at null and are passed to the refused calls, so that the checks at the end
    // can tell whether any call handed something out.
    KxmCompRep** apzRep = nullptr;
    KxmOccurrence** apzOcc = nullptr;
    KxmAttribute** apzAttr = nullptr;
    KxmOccTree** apzTree = nullptr;
    // Kept untyped, since WrongKind turns it into whatever handle class a function takes.
    const void* pRep = m_zPart.pzRep.Get();
    q3test::ExpectAllRefused(
        "q3_GetComponentAllCompRep",
        {
            {"null", [&] { return q3_GetComponentAllCompRep(nullptr, &n, &apzRep); }},
            {"null count", [&] { return q3_GetComponentAllCompRep(m_zPart.pzComponent.Get(), nullptr, &apzRep); }},
            {"rep", [&] { return q3_GetComponentAllCompRep(WrongKind<KxmComponent>(pRep), &n, &apzRep); }},
        });
    q3test::ExpectAllRefused(
        "q3_GetComponentAllOccTree",
        {{"rep", [&] { return q3_GetComponentAllOccTree(WrongKind<KxmComponent>(pRep), &n, &apzTree); }}});
    q3test::ExpectAllRefused(
        "q3_GetCompRepAllUsingOccurrence",
        {
            {"null count", [&] { return q3_GetCompRepAllUsingOccurrence(m_zPart.pzRep.Get(), nullptr, &apzOcc); }},
            {"deleted", [&] { return q3_GetCompRepAllUsingOccurrence(pzGoneRep.Get(), &n, &apzOcc); }},
        });
    // Both outputs are optional here, so the bad handle is the only thing left to refuse.
    q3test::ExpectAllRefused("q3_GetCompRepAllEqualCompRep",
                             {{"no element", [&] {
                                   return q3_GetCompRepAllEqualCompRep(WrongKind<KxmCompRep>(NoElement()), &n, &apzRep);
                               }}});
    q3test::ExpectAllRefused(
        "q3_GetOccurrenceAllDerivedOccurrence",
        {{"rep", [&] { return q3_GetOccurrenceAllDerivedOccurrence(WrongKind<KxmOccurrence>(pRep), &n, &apzOcc); }}});
    q3test::ExpectAllRefused(
        "q3_GetOccurrenceAllAttributeOfType",
        {{"null count", [&] { return q3_GetOccurrenceAllAttributeOfType(m_pzFirstOcc.Get(), 6, nullptr, &apzAttr); }}});
    q3test::ExpectAllRefused("q3_GetElementAllRelatedAttributeOfType",
                             {{"no element", [&] {
                                   return q3_GetElementAllRelatedAttributeOfType(WrongKind<KxmElement>(NoElement()), 6,
                                                                                 &n, &apzAttr);
                               }}});
    // The element and the count are good, so the refusal must come from the null key.
    q3test::ExpectAllRefused(
        "q3_GetElementAllRelatedAttributeOfTypeOfKey",
        {{"null key",
          [&] { return q3_GetElementAllRelatedAttributeOfTypeOfKey(m_zPart.pzRep.Get(), nullptr, 6, &n, &apzAttr); }}});
    int iValue = 0;
    q3test::ExpectAllRefused("q3_GetComponentType",
                             {{"rep", [&] { return q3_GetComponentType(WrongKind<KxmComponent>(pRep), &iValue); }},
                              {"null out", [&] { return q3_GetComponentType(m_zPart.pzComponent.Get(), nullptr); }}});
    // An occurrence and an instance are swapped between this call and the next: both are live
    // elements, each of the wrong class for the function it is given to.
    q3test::ExpectAllRefused("q3_IsOccInstConfigured",
                             {{"occurrence", [&] {
                                   return q3_IsOccInstConfigured(WrongKind<KxmOccInst>(m_pzFirstOcc.Get()), &iValue);
                               }}});
    q3test::ExpectAllRefused("q3_IsOccurrenceConfigured",
                             {{"occ inst", [&] {
                                   return q3_IsOccurrenceConfigured(WrongKind<KxmOccurrence>(m_pzFirstInst.Get()),
                                                                    &iValue);
                               }}});
    // A refused call must not leave an array behind, since the caller would not know to free it.
    EXPECT_EQ(nullptr, apzRep);
    EXPECT_EQ(nullptr, apzOcc);
    EXPECT_EQ(nullptr, apzAttr);
    EXPECT_EQ(nullptr, apzTree);
}

// ---- Class casts ----

TEST_F(Q3NavigationTest, CastsGiveTheObjectOfTheTargetClassOrNull)
{
    // One live object of each class serves both as the source of casts that should succeed and as
    // the wrong object for casts that should give null.
    KxmComponent* pPart = m_zPart.pzComponent.Get();
    KxmCompRep* pRep = m_zPart.pzRep.Get();
    KxmOccTree* pTree = m_zPart.pzTree.Get();
    KxmOccInst* pInst = m_pzFirstInst.Get();
    KxmOccurrence* pOcc = m_pzFirstOcc.Get();
    KxmAttribute* pAttr = m_pzFirstAttr.Get();
    // Both pointers are stored as const void*, so a row passes only if the cast gives the very
    // address that static_cast gives. The casts run while the table is being built, before the
    // loop. Rows that expect null cover an object of another class, a handle that is no element,
    // and null itself.
    const struct {
        const char* acName;
        const void* pGot;
        const void* pExpected;
    } azCase[] = {
        {"attribute to element", q3_CastAttributeToElement(pAttr), static_cast<KxmElement*>(pAttr)},
        {"comp rep to element", q3_CastCompRepToElement(pRep), static_cast<KxmElement*>(pRep)},
        {"component to element", q3_CastComponentToElement(pPart), static_cast<KxmElement*>(pPart)},
        {"owner to element", q3_CastElementOwnerToElement(pTree), static_cast<KxmElement*>(pTree)},
        {"occ inst to element", q3_CastOccInstToElement(pInst), static_cast<KxmElement*>(pInst)},
        {"tree to element", q3_CastOccTreeToElement(pTree), static_cast<KxmElement*>(pTree)},
        {"occurrence to element", q3_CastOccurrenceToElement(pOcc), static_cast<KxmElement*>(pOcc)},
        {"comp rep to owner", q3_CastCompRepToElementOwner(pRep), static_cast<KxmElementOwner*>(pRep)},
        {"component to owner", q3_CastComponentToElementOwner(pPart), static_cast<KxmElementOwner*>(pPart)},
        {"tree to owner", q3_CastOccTreeToElementOwner(pTree), static_cast<KxmElementOwner*>(pTree)},
        {"brep to comp rep", q3_CastBrepToCompRep(pRep), pRep},
        {"owner to comp rep", q3_CastElementOwnerToCompRep(pRep), pRep},
        {"owner (tree) to comp rep", q3_CastElementOwnerToCompRep(pTree), nullptr},
        {"element to comp rep", q3_CastElementToCompRep(pRep), pRep},
        {"element (occ) to comp rep", q3_CastElementToCompRep(pOcc), nullptr},
        {"owner to component", q3_CastElementOwnerToComponent(pPart), pPart},
        {"element to component", q3_CastElementToComponent(pPart), pPart},
        {"element (rep) to component", q3_CastElementToComponent(pRep), nullptr},
        {"owner to tree", q3_CastElementOwnerToOccTree(pTree), pTree},
        {"element to tree", q3_CastElementToOccTree(pTree), pTree},
        {"element to attribute", q3_CastElementToAttribute(pAttr), pAttr},
        {"element (inst) to attribute", q3_CastElementToAttribute(pInst), nullptr},
        {"element to reference", q3_CastElementToElementReference(pAttr), nullptr},
        {"element to occ inst", q3_CastElementToOccInst(pInst), pInst},
        {"element (occ) to occ inst", q3_CastElementToOccInst(pOcc), nullptr},
        {"element to occurrence", q3_CastElementToOccurrence(pOcc), pOcc},
        {"B-rep comp rep to brep", q3_CastCompRepToBrep(pRep), pRep},
        {"polygon rep to brep", q3_CastCompRepToBrep(MakePart(3, "PolygonRep").pzRep.Get()), nullptr},
        {"no comp rep to brep", q3_CastCompRepToBrep(WrongKind<KxmCompRep>(NoElement())), nullptr},
        {"no element to element", q3_CastComponentToElement(WrongKind<KxmComponent>(NoElement())), nullptr},
        {"null", q3_CastElementToOccurrence(nullptr), nullptr},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the row's name in the message tells
    // which cast failed.
    for (const auto& zCase : azCase)
        EXPECT_EQ(zCase.pExpected, zCase.pGot) << zCase.acName;
}

} // namespace
