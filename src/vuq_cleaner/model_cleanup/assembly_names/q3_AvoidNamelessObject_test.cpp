// Nameless objects of the format-3 form: the owner of the sole top tree
// takes the native file's base name, the rest are numbered; nameless parts
// inherit the name of the nearest named assembly above them.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidNamelessObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyAssemblyNameToPart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mox::KxmOccurrence;
using nametest::KxmOccInst;
using nametest::KxmOccTree;
using nametest::KxmSmartPtr;
using nametest::NameStepFixture;

// Adds control over two inputs of the naming step: which trees are at the top, and the native
// file.
class Qox3NamelessTest : public NameStepFixture {
protected:
    // Makes the given trees the model's only top trees. Their number decides whether the file name
    // is used, so each test calls this after building its structure.
    void Tops(const std::vector<KxmSmartPtr<KxmOccTree>>& vzTop)
    {
        // A separate list, so that detaching does not alter what the loop walks over.
        std::vector<KxmSmartPtr<KxmOccTree>> vzNow;
        m_pzSession->GetModel()->CollectTopComponentOccTree(&vzNow);
        for (const auto& pzTree : vzNow)
            m_pzSession->GetModel()->DetachOccTree(pzTree);
        for (const auto& pzTree : vzTop)
            m_pzSession->GetModel()->AttachOccTree(pzTree);
    }
    // Written to the model component, where the naming step reads the property.
    void SetNativeFile(const std::string& strFile)
    {
        m_pzSession->GetModelComponent()->SetTextProperty("$NFName", strFile);
    }
};

// Missing and empty names are mixed on purpose, as both count as nameless. The top takes the file
// name and uses no number, so sub becomes assembly 1. SubAtTop is skipped, and the instance
// numbers run on from top (1) into sub (2 and 3).
TEST_F(Qox3NamelessTest, TheSoleTopTakesTheBaseNameAndTheRestAreNumbered)
{
    SetNativeFile("D:\\cad\\gear_box.prt.1");
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed(nullptr);
    const KxmSmartPtr<KxmOccTree> pzSub = AssemblyNamed("");
    const KxmSmartPtr<KxmOccTree> pzBolt = Part("Bolt");
    const KxmSmartPtr<KxmOccTree> pzFirst = Part(nullptr);
    const KxmSmartPtr<KxmOccTree> pzSecond = Part("");
    const KxmSmartPtr<KxmOccInst> pzNamed = ShowAt(pzTop, pzSub, "SubAtTop");
    const KxmSmartPtr<KxmOccInst> pzInst1 = ShowAt(pzTop, pzBolt);
    const KxmSmartPtr<KxmOccInst> pzInst2 = ShowAt(pzSub, pzFirst, "");
    const KxmSmartPtr<KxmOccInst> pzInst3 = ShowAt(pzSub, pzSecond);
    Tops({pzTop});
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ("gear_box.prt", NameOf(pzTop));
    EXPECT_EQ("NAMELESS_ASSEMBLY_1", NameOf(pzSub));
    EXPECT_EQ("Bolt", NameOf(pzBolt));
    // Numbered in component order: the parts were made in this order.
    EXPECT_EQ("NAMELESS_PART_1", NameOf(pzFirst));
    EXPECT_EQ("NAMELESS_PART_2", NameOf(pzSecond));
    EXPECT_EQ("SubAtTop", NameOf(pzNamed));
    EXPECT_EQ("NAMELESS_INSTANCE_1", NameOf(pzInst1));
    EXPECT_EQ("NAMELESS_INSTANCE_2", NameOf(pzInst2));
    EXPECT_EQ("NAMELESS_INSTANCE_3", NameOf(pzInst3));
    // A second run changes nothing.
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_PART_2", NameOf(pzSecond));
    EXPECT_EQ("NAMELESS_INSTANCE_3", NameOf(pzInst3));
}

// The 100-character name shows that no length limit applies. The second half keeps the same native
// file but has two top trees, so the file name is used for neither.
TEST_F(Qox3NamelessTest, TheBaseNameIsNotCutAndNeedsOneTopTree)
{
    const std::string strLong(100, 'g');
    SetNativeFile("/cad/" + strLong + ".prt");
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed(nullptr);
    ShowAt(pzTop, Part("p"));
    Tops({pzTop});
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ(strLong, NameOf(pzTop));

    const KxmSmartPtr<KxmOccTree> pzA = AssemblyNamed(nullptr);
    const KxmSmartPtr<KxmOccTree> pzB = AssemblyNamed(nullptr);
    // Replaces the earlier top; both new assemblies are nameless and start again at 1, because the
    // counters belong to a single run.
    Tops({pzA, pzB});
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_ASSEMBLY_1", NameOf(pzA));
    EXPECT_EQ("NAMELESS_ASSEMBLY_2", NameOf(pzB));
}

// Nothing follows the last separator, so the base name is empty. The top must then fall through to
// the numbering rather than receive an empty name.
TEST_F(Qox3NamelessTest, ANativeFileEndingInASeparatorGivesNoBaseName)
{
    SetNativeFile("D:\\cad\\");
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("");
    Tops({pzTop});
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_ASSEMBLY_1", NameOf(pzTop));
}

// The search for pzDeep passes the nameless sub and goes on to TOP. pzLoose is itself at the top,
// with no assembly above it to inherit from.
TEST_F(Qox3NamelessTest, ANamelessPartInheritsTheNearestNamedAssembly)
{
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("TOP");
    const KxmSmartPtr<KxmOccTree> pzSub = AssemblyNamed("");
    const KxmSmartPtr<KxmOccTree> pzDeep = Part("");
    const KxmSmartPtr<KxmOccTree> pzOwn = Part("own");
    const KxmSmartPtr<KxmOccTree> pzLoose = Part(nullptr);
    ShowAt(pzSub, pzDeep);
    ShowAt(pzSub, pzOwn);
    ShowAt(pzTop, pzSub);
    Tops({pzTop, pzLoose});
    ASSERT_EQ(0, q3_CopyAssemblyNameToPart());
    EXPECT_EQ("TOP", NameOf(pzDeep));
    EXPECT_EQ("own", NameOf(pzOwn));
    EXPECT_EQ("", NameOf(pzSub)) << "assemblies are not named";
    // Only the model's component above it: an empty name is written.
    EXPECT_EQ("", NameOf(pzLoose));
    // The empty name written above still counts as nameless, so the part is numbered. It gets 1
    // because the other two parts have names by now. Numbering before the inheritance would leave
    // no nameless part to inherit.
    ASSERT_EQ(0, q3_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_PART_1", NameOf(pzLoose));
}

// The part has two parents: a nameless one below Top, and Second, which has a name. A search by
// level would find Second first, so the result tells the two orders apart.
TEST_F(Qox3NamelessTest, TheFirstParentWithANameWins)
{
    const KxmSmartPtr<KxmOccTree> pzFirst = AssemblyNamed("");
    const KxmSmartPtr<KxmOccTree> pzSecond = AssemblyNamed("Second");
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("Top");
    const KxmSmartPtr<KxmOccTree> pzPart = Part("");
    // The nameless parent is linked first, so the search starts with its branch.
    ShowAt(pzFirst, pzPart);
    ShowAt(pzSecond, pzPart);
    ShowAt(pzTop, pzFirst);
    Tops({pzTop, pzSecond});
    ASSERT_EQ(0, q3_CopyAssemblyNameToPart());
    // Depth first: the first parent's own parent before the second parent.
    EXPECT_EQ("Top", NameOf(pzPart));
}

// A part shown below an inner occurrence of its parent's tree takes the
// name of that tree's component.
TEST_F(Qox3NamelessTest, APartBelowAnInnerOccurrenceTakesTheTreesName)
{
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("Holder");
    const KxmSmartPtr<KxmOccTree> pzSub = AssemblyNamed("");
    const KxmSmartPtr<KxmOccTree> pzPart = Part("");
    const KxmSmartPtr<KxmOccInst> pzSubInst = ShowAt(pzTop, pzSub);
    // This occurrence lies inside Holder's tree and is not the root of sub's own tree, which the
    // next check confirms.
    const KxmSmartPtr<KxmOccurrence> pzInner = pzSubInst->GetChildOccurrence();
    ASSERT_FALSE(pzInner->IsRoot());
    // The part's tree is taken out of the model before it is placed below the inner occurrence.
    m_pzSession->GetModel()->DetachOccTree(pzPart);
    pzInner->AddChildOccurrenceFromOccTree(pzPart);
    Tops({pzTop});
    ASSERT_EQ(0, q3_CopyAssemblyNameToPart());
    EXPECT_EQ("Holder", NameOf(pzPart));
}

} // namespace
