/*
 * Runs marks through small models of parts and assemblies: set, queried, cleaned up and removed.
 * Split asks for the verdict while HasMark reads the raw property, and the tests need both because
 * a mark can be present without counting. Parts and assemblies built in the tests are held in the
 * fixture through Keep until ReleaseElements drops them. The last test goes through the body
 * functions and checks the property on the component behind the body.
 */
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "mox_model/object/KxmComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mox::KxmComponent;
using mox::KxmSmartPtr;
using q3test::Part;

const char* const kMark = "$SplitFromAssm";

class SplitFromAssembly : public q3test::Q3ModelFixture {
protected:
    void ReleaseElements() override { m_vPart.clear(); }

    // Returns the part again so that a Make call can be wrapped in place, while the copy in
    // m_vPart keeps its handles held.
    Part Keep(const Part& z)
    {
        m_vPart.push_back(z);
        return z;
    }
    // Tells whether the property can be read, whatever its value, so a mark of 0 still gives true.
    static bool HasMark(const Part& z)
    {
        int32_t i = 0;
        return z.pzComponent->GetIntegerProperty(kMark, &i);
    }
    // The instance that places the part's tree in an assembly.
    static KxmSmartPtr<mox::KxmOccInst> PlacingInstance(const Part& z)
    {
        // Leaves on the first pass, so with several placements only the first instance is given,
        // and with none the result is null.
        for (const KxmSmartPtr<mox::KxmOccurrence>& pzDerived : z.pzTree->GetRootOccurrence()->GetDerivedOccurrenceList())
            return pzDerived->GetParentOccInst();
        return nullptr;
    }
    static int Split(const Part& z, KxmComponent** ppzParent = nullptr)
    {
        // Starts at -1, which is neither verdict, so a call that succeeds without writing the flag
        // shows up in the comparison.
        int bSplit = -1;
        EXPECT_EQ(0, q3_IsComponentSplitFromAssembly(z.pzComponent.Get(), &bSplit, ppzParent));
        return bSplit;
    }

    std::vector<Part> m_vPart;
};

TEST_F(SplitFromAssembly, MarkedPartAloneUnderItsAssemblyIsSplit)
{
    const Part zPart = Keep(MakePart());
    const Part zAssembly = Keep(MakeAssembly({zPart}));
    // The placement is right already; only the mark is lacking.
    EXPECT_EQ(0, Split(zPart));
    ASSERT_EQ(0, q3_MarkComponentSplitFromAssembly(zPart.pzComponent.Get()));
    KxmComponent* pzParent = nullptr;
    EXPECT_EQ(1, Split(zPart, &pzParent));
    EXPECT_EQ(zAssembly.pzComponent.Get(), pzParent);
    // The clean-up has to spare a mark that is valid.
    ASSERT_EQ(0, q3_RemoveInvalidPropertyOfSplitFromAssembly());
    EXPECT_TRUE(HasMark(zPart));
    ASSERT_EQ(0, q3_RemoveInfoOfComponentSplitFromAssembly(zPart.pzComponent.Get()));
    EXPECT_FALSE(HasMark(zPart));
    // pzParent still holds the assembly from the earlier query, so the null below proves that the
    // function clears it.
    EXPECT_EQ(0, Split(zPart, &pzParent));
    EXPECT_EQ(nullptr, pzParent);
}

// Marks that do not count, and whether the clean-up removes them.
TEST_F(SplitFromAssembly, MarksThatDoNotCount)
{
    // Each row builds one component whose mark must fail for a single reason.
    struct Case {
        const char* acName;
        std::function<Part()> fnBuild;  // the marked component
        bool bRemovedByCleanUp;
    };
    const std::vector<Case> vCase = {
        {"TranslatedInstance",
         [this] {
             const Part z = Keep(MakePart());
             Keep(MakeAssembly({z}));
             // The 5 sits at index 3, where the identity has 0; the difference is far above the
             // 1e-8 limit.
             const double adMove[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
             PlacingInstance(z)->SetTransformationProperty("$Xform", adMove);
             return z;
         },
         true},
        {"GeneralComponent",
         [this] {
             const Part z = Keep(MakePart(1));
             Keep(MakeAssembly({z}));
             return z;
         },
         true},
        {"PlacedTwice",
         [this] {
             // Two assemblies show the same part, so its root has two derived occurrences and no
             // single parent.
             const Part z = Keep(MakePart());
             Keep(MakeAssembly({z}));
             Keep(MakeAssembly({z}));
             return z;
         },
         true},
        {"TwoTreesInItsScope",
         [this] {
             // The placement under the assembly is fine, but the second tree makes the tree count
             // 2, which fails before the placement is looked at.
             const Part z = Keep(MakePart());
             Keep(MakeAssembly({z}));
             z.pzComponent->CreateOccTree(z.pzRep);
             return z;
         },
         true},
        {"NotPlacedAtAll", [this] { return Keep(MakePart()); }, true},
    };
    // The cases share one model. As the clean-up covers all its components and removes each row's
    // mark, no row leaves a mark for the next.
    for (const Case& c : vCase) {
        const Part z = c.fnBuild();
        ASSERT_EQ(0, q3_MarkComponentSplitFromAssembly(z.pzComponent.Get())) << c.acName;
        // A non-null value that is only compared, never followed; it shows that null is really
        // written.
        KxmComponent* pzParent = reinterpret_cast<KxmComponent*>(1);
        EXPECT_EQ(0, Split(z, &pzParent)) << c.acName;
        EXPECT_EQ(nullptr, pzParent) << c.acName;
        ASSERT_EQ(0, q3_RemoveInvalidPropertyOfSplitFromAssembly()) << c.acName;
        EXPECT_EQ(!c.bRemovedByCleanUp, HasMark(z)) << c.acName;
    }
}

// The value 0 is read as no mark, so the part is not split, and the clean-up, which acts only on
// marks that exist, does not touch the property.
TEST_F(SplitFromAssembly, MarkWithValueZeroIsAbsentAndStays)
{
    const Part zPart = Keep(MakePart());
    Keep(MakeAssembly({zPart}));
    zPart.pzComponent->SetIntegerProperty(kMark, 0);
    EXPECT_EQ(0, Split(zPart));
    ASSERT_EQ(0, q3_RemoveInvalidPropertyOfSplitFromAssembly());
    EXPECT_TRUE(HasMark(zPart));
}

// Two marked parts under one assembly: neither is split, and the clean-up
// removes both marks (judged before either goes).
TEST_F(SplitFromAssembly, TwoMarkedSiblingsAreBothInvalid)
{
    const Part zFirst = Keep(MakePart());
    const Part zSecond = Keep(MakePart());
    Keep(MakeAssembly({zFirst, zSecond}));
    ASSERT_EQ(0, q3_MarkComponentSplitFromAssembly(zFirst.pzComponent.Get()));
    // The second part is already under the assembly but unmarked, and an unmarked sibling does not
    // disturb the verdict.
    EXPECT_EQ(1, Split(zFirst));
    ASSERT_EQ(0, q3_MarkComponentSplitFromAssembly(zSecond.pzComponent.Get()));
    // Nothing was changed on the first part; its verdict falls because the sibling's mark now
    // counts as well.
    EXPECT_EQ(0, Split(zFirst));
    EXPECT_EQ(0, Split(zSecond));
    ASSERT_EQ(0, q3_RemoveInvalidPropertyOfSplitFromAssembly());
    EXPECT_FALSE(HasMark(zFirst));
    EXPECT_FALSE(HasMark(zSecond));
}

// The functions with a return code must refuse null with an error that names the argument.
TEST_F(SplitFromAssembly, NullArgumentsAreRefusedWithTheirNames)
{
    const Part zPart = Keep(MakePart());
    q3test::ExpectAllRefused("q3_IsComponentSplitFromAssembly",
                             {{"NullComponent",
                               [] {
                                   int b = 0;
                                   return q3_IsComponentSplitFromAssembly(nullptr, &b, nullptr);
                               }},
                              {"NullFlag", [&] { return q3_IsComponentSplitFromAssembly(zPart.pzComponent.Get(), nullptr, nullptr); }}});
    q3test::ExpectAllRefused("q3_MarkComponentSplitFromAssembly",
                             {{"NullComponent", [] { return q3_MarkComponentSplitFromAssembly(nullptr); }}});
    // The flag is valid here, so the refusal comes from the body lookup and not from the check on
    // pbSplit.
    q3test::ExpectAllRefused("ax_IsBodySplitFromAssembly", {{"NullBody", [] {
                                                                  int b = 0;
                                                                  return ax_IsBodySplitFromAssembly(nullptr, &b, nullptr);
                                                              }}});
    // The marker lets the exception through, so a return code cannot be expected here.
    EXPECT_THROW(ax_MarkBodySplitFromAssembly(nullptr), KxuException);
}

// The body forms reach the mark through the body's component.
using SplitFromAssemblyBody = shapetest::ElementShapesFixture;

TEST_F(SplitFromAssemblyBody, BodyFormsMarkTheBodysComponent)
{
    BuildCube();
    ASSERT_EQ(0, ax_MarkBodySplitFromAssembly(m_pzBody));
    // Reads the mark by way of the component representation, independently of the functions under
    // test.
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(m_pzBody);
    int32_t iMark = 0;
    ASSERT_TRUE(pzRep->GetOwnerComponent()->GetIntegerProperty(kMark, &iMark));
    EXPECT_EQ(1, iMark);
    // Its component sits under no assembly.
    int bSplit = -1;
    // Non-null on entry, so the null expected below must have been written by the call.
    AX_ELEMENT* pzAssembly = reinterpret_cast<AX_ELEMENT*>(1);
    ASSERT_EQ(0, ax_IsBodySplitFromAssembly(m_pzBody, &bSplit, &pzAssembly));
    EXPECT_EQ(0, bSplit);
    EXPECT_EQ(nullptr, pzAssembly);
    ASSERT_EQ(0, ax_RemoveInfoOfBodySplitFromAssembly(m_pzBody));
    // The read itself has to fail: the property is gone, not set to 0.
    EXPECT_FALSE(pzRep->GetOwnerComponent()->GetIntegerProperty(kMark, &iMark));
}

} // namespace
