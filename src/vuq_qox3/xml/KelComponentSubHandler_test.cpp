// "Component" elements of a main document: comp reps by id, occurrence
// trees, comp-rep relations, and the merge of the model component's tree.
#include "vuq_qox3/xml/KelComponentSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelModelComponentSubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

constexpr uint8_t FUZZ_MAIN_DOCUMENT = 0;

// Keeps the order of the scope's list, on which the tests rely when they index the result. The
// result is a separate vector, so trees may be deleted while it is walked.
std::vector<KxmOccTreePtr> TreesOf(const KxmComponentPtr& pzComponent)
{
    std::vector<KxmOccTreePtr> vTrees;
    for (const auto& pzMember : pzComponent->GetComponentScope()->GetOccTreeRUHList().CollectMembers()) {
        KxmOccTreePtr pzTree;
        if (pzMember.DynamicCast(pzTree))
            vTrees.push_back(pzTree);
    }
    return vTrees;
}

// Reads the property that Tree writes, so that a tree can be recognised after reading by its name
// instead of its id.
std::string NameOf(const KxmOccTreePtr& pzTree)
{
    std::string str;
    pzTree->GetTextProperty("$Name", &str);
    return str;
}

// A tree element with a root occurrence and a name.
std::string Tree(const char* acId, const char* acName)
{
    // Each tree uses the same occurrence id "o1", so documents with two trees also show that this
    // id may recur from tree to tree.
    return std::string("<OccTree id=\"") + acId + "\">\n<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"" +
           acName + "\" />\n</Properties>\n<Occ id=\"o1\" isConfigured=\"true\">\n</Occ>\n</OccTree>\n";
}

// Each test gets a new session and a new reader. The reader is declared after the session and is
// therefore destroyed before it.
class Qox3Component : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = QrvNewMoxSession();
        // Reps whose type finds no registered reader are read by this one; without it AddCompRep
        // would have no fallback.
        m_zReader.SetDefaultCompRepReader(new PlainCompRepReader(&m_zReader));
    }
    // Wraps the content in a whole document and reads it into the session. With a seed name the
    // document is also written out as a fuzz seed, and this happens before the reading, so a
    // document that fails is kept too.
    bool Read(const std::string& strContent, const char* acSeed = nullptr)
    {
        const std::string strDocument = Qox3Document(strContent);
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, FUZZ_MAIN_DOCUMENT, strDocument.data(), strDocument.size());
        // Only the library's runtime error becomes false, with the error stack kept for the
        // assertion's message; another exception leaves Read and fails the test.
        try {
            ReadDocument(m_zReader, m_pzSession, strDocument);
            return true;
        } catch (const KxuRuntimeErrorWithMsg&) {
            m_strErrors = ErrorStackText();
            return false;
        }
    }
    KxmComponentPtr ModelComponent() { return m_pzSession->GetModel()->GetModelComponentForVuqInternalUse(); }

    KxmModelSessionPtr m_pzSession;
    KelQox3XmlReader m_zReader;
    QrvErrorLogScope m_zLog;
    std::string m_strErrors;
};

TEST_F(Qox3Component, CompRepsAreFoundByTheirIdTextsOnly)
{
    // "r1" and "r3" are known by id; the rep without id and the one with a
    // tree's header are made but not found; "r9" names nothing.
    ASSERT_TRUE(Read("<Component id=\"c2\" type=\"part\">\n"
                     "<Rep id=\"r1\" type=\"plain\">\n</Rep>\n"
                     "<Rep type=\"plain\">\n</Rep>\n"
                     "<Rep id=\"t2\" type=\"plain\">\n</Rep>\n"
                     "<Rep id=\"r3\" type=\"plain\">\n</Rep>\n"
                     "<RepRelations>\n<Equality>\n<RepRef ref=\"r1\"/>\n<RepRef ref=\"r3\"/>\n<RepRef ref=\"r9\"/>\n"
                     "</Equality>\n</RepRelations>\n"
                     "</Component>\n",
                     "component_rep_ids"))
        << m_strErrors;
    // The number 2 comes from the component's id "c2".
    const KxmComponentPtr pzPart = m_zReader.LookupCreatedComponent(2);
    ASSERT_FALSE(pzPart.IsNull());
    std::vector<KxmCompRepPtr> vReps;
    for (const auto& pzMember : pzPart->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
        KxmCompRepPtr pzRep;
        ASSERT_TRUE(pzMember.DynamicCast(pzRep));
        vReps.push_back(pzRep);
    }
    // All four reps are made, in document order: index 0 is "r1", 1 has no id, 2 is "t2" and 3 is
    // "r3".
    ASSERT_EQ(vReps.size(), 4u);
    std::vector<KxmCompRepPtr> vEqual;
    vReps[0]->GetAllEqualCompRep(&vEqual);
    // The unknown "r9" drops out while the other two are still related, so the rep at index 0 has
    // exactly one equal, the one at index 3.
    ASSERT_EQ(vEqual.size(), 1u) << ErrorStackText();
    EXPECT_TRUE(vEqual[0] == vReps[3]);
    // Called without a vector, the method just returns the count; the rep without id is in no
    // relation.
    EXPECT_EQ(vReps[1]->GetAllEqualCompRep(nullptr), 0);
    EXPECT_TRUE(m_zLog.Has(nullptr, "an element is not found for CompRep relation.")) << ErrorStackText();
}

// Covers the call of the base in EndElement, which closes the attribute list.
TEST_F(Qox3Component, AttrOutsideItsListMakesNothing)
{
    // Once "Attrs" has ended, an "Attr" at the same depth elsewhere is no
    // attribute of the component.
    ASSERT_TRUE(Read("<Component id=\"c2\" type=\"part\">\n<Attrs>\n<Attr id=\"a1\" type=\"1000\"/>\n</Attrs>\n"
                     "<Mystery>\n<Attr id=\"a2\" type=\"1001\"/>\n</Mystery>\n</Component>\n",
                     "component_attr_after_list"))
        << m_strErrors;
    const KxmComponentPtr pzPart = m_zReader.LookupCreatedComponent(2);
    ASSERT_FALSE(pzPart.IsNull());
    // Type 1000 stands inside "Attrs" and must exist; type 1001 stands inside an unknown element,
    // after the list, and must not.
    EXPECT_FALSE(pzPart->GetFirstAttributeOfType(1000).IsNull());
    EXPECT_TRUE(pzPart->GetFirstAttributeOfType(1001).IsNull());
}

TEST_F(Qox3Component, RootWithoutProductIdKeepsTheReadersProductId)
{
    // Set before reading, so that a value overwritten by the reading would show.
    m_zReader.SetProductId(77);
    ASSERT_TRUE(Read("<Component id=\"c2\" type=\"part\"/>\n")) << m_strErrors;
    EXPECT_EQ(m_zReader.GetProductId(), 77);
    EXPECT_EQ(m_zReader.GetFileVersionToRead(), KutVersionInfo(3, 4, 0, 0));
}

// Calls the handler directly, without a document or StartHandler; SetComponent is all that these
// two methods need.
TEST_F(Qox3Component, OtherOwnersGetNoAttributeAndNoElement)
{
    const KxmComponentPtr pzPart = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmComponentPtr pzOther = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    KelComponentSubHandler zHandler(&m_zReader);
    zHandler.SetComponent(pzPart);
    EXPECT_TRUE(zHandler.CreateAttribute(KxmElementOwnerPtr(pzOther), 1000).IsNull());
    // A null result alone would not show that nothing was made, so the other component is looked
    // at too.
    EXPECT_TRUE(pzOther->GetFirstAttribute().IsNull());
    EXPECT_TRUE(zHandler.FindElementInOwnerById(KxmElementOwnerPtr(pzOther), "r1").IsNull());
    // The owner is compared before the id is looked up, so not even a missing id is reported.
    EXPECT_EQ(m_zLog.Count(), 0);
    // The same call with the handler's own component succeeds, which shows that the owner alone
    // made the difference above.
    const KxmAttributePtr pzOwn = zHandler.CreateAttribute(KxmElementOwnerPtr(pzPart), 1000);
    ASSERT_FALSE(pzOwn.IsNull());
    EXPECT_TRUE(pzPart->GetFirstAttributeOfType(1000) == pzOwn);
}

// The header of "x2" is not that of a tree, so this tree is not entered in the id map, yet it must
// still be made and keep its place.
TEST_F(Qox3Component, TreesOfAComponentAreMadeInOrder)
{
    ASSERT_TRUE(Read("<Component id=\"c2\" type=\"part\">\n" + Tree("t1", "first") + Tree("x2", "second") +
                         "</Component>\n",
                     "component_two_trees"))
        << m_strErrors;
    const std::vector<KxmOccTreePtr> vTrees = TreesOf(m_zReader.LookupCreatedComponent(2));
    ASSERT_EQ(vTrees.size(), 2u);
    EXPECT_EQ(NameOf(vTrees[0]), "first");
    EXPECT_EQ(NameOf(vTrees[1]), "second");
    // AddOccTree creates the tree without a root; the root can only come from the "Occ" element.
    EXPECT_FALSE(vTrees[0]->GetRootOccurrence().IsNull());
}

TEST_F(Qox3Component, ModelTreeReadLastGoesIntoTheCurrentTree)
{
    // The default reading mode keeps memory low: the model's current tree
    // takes the content of the tree read last, which is then gone.
    const KxmOccTreePtr pzCurrent = m_pzSession->GetModel()->GetCurrentOccTree();
    ASSERT_FALSE(pzCurrent.IsNull());
    ASSERT_TRUE(Read("<Component id=\"c1\" type=\"model\">\n" + Tree("t1", "first") + Tree("t2", "second") +
                         "</Component>\n",
                     "model_two_trees"))
        << m_strErrors;
    EXPECT_TRUE(m_pzSession->GetModel()->GetCurrentOccTree() == pzCurrent);
    const std::vector<KxmOccTreePtr> vTrees = TreesOf(ModelComponent());
    // The model starts with one tree and two are read; the content of "second" moves into the
    // current tree and its own tree goes, so 1 + 2 - 1 = 2 remain.
    ASSERT_EQ(vTrees.size(), 2u);
    EXPECT_TRUE(vTrees[0] == pzCurrent);
    EXPECT_EQ(NameOf(vTrees[1]), "first");
}

TEST_F(Qox3Component, ModelTreeReadLastBecomesTheCurrentTree)
{
    // Switches off the low-memory mode, so the tree read last is itself made current and no
    // content is moved.
    m_zReader.SetCompRepReadingStrategyForLessMemoryMode(false, false);
    const KxmOccTreePtr pzFormer = m_pzSession->GetModel()->GetCurrentOccTree();
    ASSERT_TRUE(Read("<Component id=\"c1\" type=\"model\">\n" + Tree("t1", "first") + Tree("t2", "second") +
                     "</Component>\n"))
        << m_strErrors;
    const KxmOccTreePtr pzCurrent = m_pzSession->GetModel()->GetCurrentOccTree();
    ASSERT_FALSE(pzCurrent.IsNull());
    EXPECT_EQ(NameOf(pzCurrent), "second");
    const std::vector<KxmOccTreePtr> vTrees = TreesOf(ModelComponent());
    // Again 1 + 2 - 1 = 2, but here the tree that goes is the model's former one, as the last
    // check confirms.
    ASSERT_EQ(vTrees.size(), 2u);
    EXPECT_EQ(NameOf(vTrees[0]), "first");
    EXPECT_FALSE(vTrees[0] == pzFormer || vTrees[1] == pzFormer);
}

// With no tree in the document there is nothing to merge, so the model's tree must stay both
// current and the only one.
TEST_F(Qox3Component, ModelComponentWithoutTreeKeepsTheModelsTree)
{
    const KxmOccTreePtr pzCurrent = m_pzSession->GetModel()->GetCurrentOccTree();
    ASSERT_TRUE(Read("<Component id=\"c1\" type=\"model\">\n</Component>\n", "model_without_tree")) << m_strErrors;
    EXPECT_TRUE(m_pzSession->GetModel()->GetCurrentOccTree() == pzCurrent);
    EXPECT_EQ(TreesOf(ModelComponent()).size(), 1u);
}

TEST_F(Qox3Component, ModelTreeWithoutACurrentTreeToMergeWithIsRefused)
{
    // Removes every tree, so that the merge has no current tree to put the content into.
    for (const KxmOccTreePtr& pzTree : TreesOf(ModelComponent()))
        pzTree->DeleteElement();
    ASSERT_TRUE(m_pzSession->GetModel()->GetCurrentOccTree().IsNull());
    EXPECT_FALSE(Read("<Component id=\"c1\" type=\"model\">\n" + Tree("t1", "first") + "</Component>\n"));
    // The failed condition is checked by its text, so that a reading that fails for another reason
    // does not pass.
    EXPECT_TRUE(m_zLog.Raised("!m_pzModelCurrentOccTree.IsNull()")) << m_strErrors;
}

TEST_F(Qox3Component, ModelAliasesOfTheDocumentKeepThoseOfTheModel)
{
    // In the low-memory mode the document's aliases are read into an empty
    // list and the model's own come back in front of them.
    const KxmComponentPtr pzModel = ModelComponent();
    const KxmOccTreePtr pzCurrent = m_pzSession->GetModel()->GetCurrentOccTree();
    // Made before reading, so it is the model's own alias and takes id 1.
    const KxmElementAliasPtr pzOwn = pzModel->GetComponentScope()->CreateElementAlias(KxmElementPtr(pzCurrent));
    ASSERT_FALSE(pzOwn.IsNull());
    ASSERT_TRUE(Read("<Component id=\"c1\" type=\"model\">\n" + Tree("t1", "first") + "</Component>\n")) << m_strErrors;
    // The document brings no aliases, so the list must hold just the model's own, still under id
    // 1.
    EXPECT_EQ(pzModel->GetComponentScope()->GetAliasList().GetSize(), 1u);
    EXPECT_TRUE(pzModel->GetComponentScope()->LookupElementAliasById(1) == pzOwn);
}

} // namespace
