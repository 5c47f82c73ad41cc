// Occurrence trees and comp-rep relations of main documents, read through
// the whole handler stack.
#include "vuq_qox3/xml/KelOccTreeSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "vuq_qox3/xml/KelCompRepRelationSubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// Read passes this to QrvWriteFuzzSeed with every seed it writes. All seeds of these tests are
// whole main documents, so one value serves them all.
constexpr uint8_t FUZZ_MAIN_DOCUMENT = 0;

// The part every document below shows: one comp rep (alias 1), one tree
// (alias 2) whose root (alias 1 in the tree) uses the rep.
const char s_acPart[] = "<Component id=\"c1\" type=\"part\">\n"
                        "<Rep id=\"r1\" type=\"plain\">\n</Rep>\n"
                        "<OccTree id=\"t1\">\n"
                        "<Occ id=\"o1\" rep=\"c1/1\" isConfigured=\"true\">\n</Occ>\n"
                        "<Aliases>\n<Alias id=\"1\" ref=\"o1\"/>\n</Aliases>\n"
                        "</OccTree>\n"
                        "<Aliases>\n<Alias id=\"1\" ref=\"r1\"/>\n<Alias id=\"2\" ref=\"t1\"/>\n</Aliases>\n"
                        "</Component>\n";

// An assembly c2 whose one tree holds the content.
std::string Assembly(const std::string& strTreeContent)
{
    // The part c1 comes first, so a base of "c1/2/1" can be resolved while c2's tree is read:
    // component c1, its alias 2 (tree t1), that tree's alias 1 (occurrence o1). The "Aliases" of
    // c2 follow its tree, so a rep of "c2/1" is not resolvable at the point where the occurrence
    // names it. Tests choose between the immediate and the deferred path by picking one of these
    // components.
    return Qox3Document(std::string(s_acPart) + "<Component id=\"c2\" type=\"assem\">\n"
                                                "<Rep id=\"r1\" type=\"plain\">\n</Rep>\n"
                                                "<OccTree id=\"t1\">\n" +
                        strTreeContent +
                        "</OccTree>\n"
                        "<Aliases>\n<Alias id=\"1\" ref=\"r1\"/>\n</Aliases>\n"
                        "</Component>\n");
}

// Gives "(none)" both for a null element and for an element without the key. A test that needs to
// tell the two apart has to check the pointer first.
std::string Text(const KxmElementPtr& pzElement, const char* acKey)
{
    std::string str;
    if (pzElement.IsNull() || !pzElement->GetTextProperty(acKey, &str))
        return "(none)";
    return str;
}

// The occurrence is dereferenced at once, so it must not be null. The tests index the result in
// document order: entry 0 belongs to the first nested "Occ" that was read.
std::vector<KxmOccInstPtr> Children(const KxmOccurrencePtr& pzOcc)
{
    return pzOcc->GetChildOccInstRuhList(false).CollectMembers();
}

// Reads whole documents through one reader and one session and looks up what they made. Component,
// Tree and Root take the number of the component id, so 2 means "c2", and pass a null on instead
// of dereferencing it. A document that fails with a KxuException becomes a false result with its
// error text in m_strErrors, while entries recorded during reading can be checked through m_zLog.
class Qox3OccTreeReading : public ::testing::Test {
protected:
    void SetUp() override { Renew(); }

    // A new session with a new reader: the reader keeps the components it
    // made, which must not outlive their session.
    void Renew()
    {
        // The old reader has to go before the next line replaces the old session. In the other
        // order its components would still be alive when their session is released.
        m_pzReader.reset();
        m_pzSession = QrvNewMoxSession();
        m_pzReader.reset(new KelQox3XmlReader);
        // Every "Rep" in these documents has the type "plain", so each new reader needs this
        // registration again before it reads anything.
        m_pzReader->RegisterCompRepReader("plain", new PlainCompRepReader(m_pzReader.get()));
    }

    // False (with the error stack kept as text) when the document failed.
    bool Read(const std::string& strDocument, const char* acSeed = nullptr)
    {
        // The seed is written before the document is read, so a document that makes the reader
        // fail still leaves its seed.
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, FUZZ_MAIN_DOCUMENT, strDocument.data(), strDocument.size());
        try {
            ReadDocument(*m_pzReader, m_pzSession, strDocument);
            return true;
        } catch (const KxuException&) {
            // Only KxuException counts as a failed document. Any other exception leaves Read and
            // fails the test by itself.
            m_strErrors = ErrorStackText();
            return false;
        }
    }
    KxmComponentPtr Component(int32_t iNumber) { return m_pzReader->LookupCreatedComponent(iNumber); }
    KxmOccTreePtr Tree(int32_t iNumber)
    {
        // Null when the component was not made. Otherwise the component's first tree is taken,
        // which is enough because each component here has at most one.
        const KxmComponentPtr pzComponent = Component(iNumber);
        return pzComponent.IsNull() ? KxmOccTreePtr() : pzComponent->GetFirstOccTree();
    }
    KxmOccurrencePtr Root(int32_t iNumber)
    {
        const KxmOccTreePtr pzTree = Tree(iNumber);
        return pzTree.IsNull() ? KxmOccurrencePtr() : pzTree->GetRootOccurrence();
    }

    // Declared before the reader on purpose of order: members are destroyed in reverse, so the
    // reader and its components go before the session they belong to.
    KxmModelSessionPtr m_pzSession;
    std::unique_ptr<KelQox3XmlReader> m_pzReader;
    // Renew does not touch this log. A test that reads several documents clears it itself, or it
    // would find the entries of an earlier document.
    QrvErrorLogScope m_zLog;
    std::string m_strErrors;
};

// Covers one tree with both ways a rep is set and with two children sharing one base. The root's
// "c2/1" has to wait for c2's aliases, while the part's own "c1/1" is found at once.
TEST_F(Qox3OccTreeReading, StructureBasesAndRepresentations)
{
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" rep=\"c2/1\" isConfigured=\"true\">\n"
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<OccInst isConfigured=\"true\">\n</OccInst>\n</Occ>\n"
                              "<Occ id=\"o3\" base=\"c1/2/1\" rep=\"null\" isConfigured=\"false\">\n"
                              "<OccInst isConfigured=\"false\"/>\n</Occ>\n"
                              "</Occ>\n"),
                     "occ_tree_structure"))
        << m_strErrors;
    // An empty log shows that neither the deferred "c2/1" nor the text "null" as a rep is treated
    // as an error.
    EXPECT_EQ(m_zLog.Count(), 0) << ErrorStackText();
    const KxmOccurrencePtr pzPartRoot = Root(1);
    ASSERT_FALSE(pzPartRoot.IsNull());
    // The part's root found its rep at once: its component's aliases were read.
    EXPECT_TRUE(pzPartRoot->GetUsedCompRepRUHForMoxInternalUse().GetPair() == Component(1)->GetFirstCompRep());

    const KxmOccurrencePtr pzRoot = Root(2);
    ASSERT_FALSE(pzRoot.IsNull());
    EXPECT_TRUE(pzRoot->IsConfigured());
    EXPECT_TRUE(pzRoot->GetBaseOccurrence().IsNull());
    // Named through an alias that came after the tree: set when the
    // component's post-processing ran.
    EXPECT_TRUE(pzRoot->GetUsedCompRepRUHForMoxInternalUse().GetPair() == Component(2)->GetFirstCompRep());
    // The setting that waited for c2 has run and been taken off the list. A count above zero would
    // mean that it is still queued after the document ended.
    EXPECT_EQ(m_pzReader->GetWaitingPostProcessCount(), 0u);

    const std::vector<KxmOccInstPtr> vChildren = Children(pzRoot);
    ASSERT_EQ(vChildren.size(), 2u);
    for (const KxmOccInstPtr& pzInst : vChildren) {
        const KxmOccurrencePtr pzChild = pzInst->GetChildOccurrence();
        ASSERT_FALSE(pzChild.IsNull());
        EXPECT_TRUE(pzChild->GetBaseOccurrence() == pzPartRoot);
        EXPECT_TRUE(pzInst->GetParentOccurrence() == pzRoot);
        // The base has no parent instance: no base instance either.
        EXPECT_TRUE(pzInst->GetBaseOccInst().IsNull());
        // The first child has no "rep" and the second has the text "null". Both end without a rep
        // of their own.
        EXPECT_TRUE(pzChild->GetUsedCompRepRUHForMoxInternalUse().GetPair().IsNull());
    }
    // The flag of an "Occ" and the flag of its "OccInst" are separate attributes, so each is
    // checked on its own object: true and true for o2, false and false for o3.
    EXPECT_TRUE(vChildren[0]->IsConfigured());
    EXPECT_TRUE(vChildren[0]->GetChildOccurrence()->IsConfigured());
    EXPECT_FALSE(vChildren[1]->IsConfigured());
    EXPECT_FALSE(vChildren[1]->GetChildOccurrence()->IsConfigured());
    // Reading builds nothing from the bases: the unconfigured child keeps
    // its list omitted, the configured one has exactly what was written.
    EXPECT_TRUE(vChildren[1]->GetChildOccurrence()->IsChildOccInstListOmitted());
    EXPECT_TRUE(Children(vChildren[0]->GetChildOccurrence()).empty());
}

// Every list uses the same key "$Name" with a different value, so a list given to the wrong owner
// shows up as a wrong text. The tree's "Attrs" come after all occurrences are closed, which also
// checks that the tree has become the current owner again.
TEST_F(Qox3OccTreeReading, PropertiesGoToTheirOwners)
{
    ASSERT_TRUE(Read(Assembly("<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"tree\" />\n</Properties>\n"
                              "<Occ id=\"o1\" isConfigured=\"true\">\n"
                              "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"root\" />\n</Properties>\n"
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"child\" />\n</Properties>\n"
                              "<OccInst isConfigured=\"true\">\n"
                              "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"inst\" />\n</Properties>\n"
                              "</OccInst>\n</Occ>\n</Occ>\n"
                              "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                              "<Property key=\"$Name\" type=\"str\" value=\"attr\" />\n</Attr>\n</Attrs>\n"),
                     "occ_tree_properties"))
        << m_strErrors;
    EXPECT_EQ(m_zLog.Count(), 0) << ErrorStackText();
    const KxmOccTreePtr pzTree = Tree(2);
    ASSERT_FALSE(pzTree.IsNull());
    EXPECT_EQ(Text(KxmElementPtr(pzTree), "$Name"), "tree");
    const KxmOccurrencePtr pzRoot = pzTree->GetRootOccurrence();
    EXPECT_EQ(Text(KxmElementPtr(pzRoot), "$Name"), "root");
    const std::vector<KxmOccInstPtr> vChildren = Children(pzRoot);
    ASSERT_EQ(vChildren.size(), 1u);
    EXPECT_EQ(Text(KxmElementPtr(vChildren[0]), "$Name"), "inst");
    EXPECT_EQ(Text(KxmElementPtr(vChildren[0]->GetChildOccurrence()), "$Name"), "child");
    // The tree's attribute list belongs to the tree.
    const KxmAttributePtr pzAttribute = pzTree->GetFirstAttributeOfType(1000);
    ASSERT_FALSE(pzAttribute.IsNull());
    EXPECT_EQ(Text(KxmElementPtr(pzAttribute), "$Name"), "attr");
    // The component was open around the tree the whole time, so an attribute handed to the wrong
    // owner would be found here.
    EXPECT_TRUE(Component(2)->GetFirstAttributeOfType(1000).IsNull());
}

// Two bases fail in different ways: "c1/1" resolves to the comp rep r1, and "c1/77/1" uses an
// alias that c1 does not have. In both cases the document is still read to its end.
TEST_F(Qox3OccTreeReading, UnresolvableBaseSkipsTheWholeOccurrence)
{
    // The second child names the part's comp rep, not an occurrence: it is
    // left out with everything inside it, and the third child is read.
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" isConfigured=\"true\">\n"
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n</Occ>\n"
                              "<Occ id=\"o3\" base=\"c1/1\" isConfigured=\"true\">\n"
                              "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"lost\" />\n</Properties>\n"
                              "<OccInst isConfigured=\"false\"/>\n"
                              "<Occ id=\"o4\" base=\"c1/2/1\" isConfigured=\"true\">\n</Occ>\n"
                              "</Occ>\n"
                              "<Occ id=\"o5\" base=\"c1/77/1\" isConfigured=\"true\">\n</Occ>\n"
                              "<Occ id=\"o6\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<Properties>\n<Property key=\"$Name\" type=\"str\" value=\"third\" />\n</Properties>\n"
                              "</Occ>\n"
                              "</Occ>\n"),
                     "occ_tree_unresolved_base"))
        << m_strErrors;
    const KxmOccurrencePtr pzRoot = Root(2);
    ASSERT_FALSE(pzRoot.IsNull());
    // The skipped o3 lies directly inside the root. If its "Properties" were not skipped with it,
    // the value "lost" could land on the root.
    EXPECT_EQ(Text(KxmElementPtr(pzRoot), "$Name"), "(none)");
    const std::vector<KxmOccInstPtr> vChildren = Children(pzRoot);
    // Of the four children written, o3 and o5 are left out, so entry 0 is o2 and entry 1 is o6.
    ASSERT_EQ(vChildren.size(), 2u);
    // The nested o4 has a valid base of its own but goes with its parent o3. It must not be
    // attached to o2, the occurrence made just before.
    EXPECT_TRUE(Children(vChildren[0]->GetChildOccurrence()).empty());
    // The "OccInst" inside o3 says "false". Applied to the last occurrence made, it would have
    // unconfigured o2.
    EXPECT_TRUE(vChildren[0]->IsConfigured());
    EXPECT_EQ(Text(KxmElementPtr(vChildren[1]->GetChildOccurrence()), "$Name"), "third");
    EXPECT_TRUE(vChildren[1]->IsConfigured());
    // Only the occurrences of the document were made.
    EXPECT_EQ(Tree(2)->GetOccTreeScope()->GetOccurrenceList().GetSize(), 3u);
}

// An "OccInst" counts only as the first one of its "Occ" and only before a nested "Occ". The three
// children each try one rule, in the order o2, o4, o5.
TEST_F(Qox3OccTreeReading, OccInstRules)
{
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" isConfigured=\"true\">\n"
                              // After its own nested child: ignored.
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<Occ id=\"o3\" base=\"c1/2/1\" isConfigured=\"true\">\n</Occ>\n"
                              "<OccInst isConfigured=\"false\"/>\n"
                              "</Occ>\n"
                              // Without "isConfigured": unconfigures.
                              "<Occ id=\"o4\" base=\"c1/2/1\" isConfigured=\"true\">\n<OccInst/>\n</Occ>\n"
                              // A second one for the same occurrence: ignored.
                              "<Occ id=\"o5\" base=\"c1/2/1\" isConfigured=\"false\">\n"
                              "<OccInst isConfigured=\"false\"/>\n<OccInst isConfigured=\"true\"/>\n</Occ>\n"
                              "</Occ>\n"),
                     "occ_tree_occ_inst"))
        << m_strErrors;
    const std::vector<KxmOccInstPtr> vChildren = Children(Root(2));
    ASSERT_EQ(vChildren.size(), 3u);
    // The nested o3 came before the "OccInst" with "false", so that element no longer applies and
    // o2's instance keeps its configured state.
    EXPECT_TRUE(vChildren[0]->IsConfigured());
    EXPECT_EQ(Children(vChildren[0]->GetChildOccurrence()).size(), 1u);
    EXPECT_FALSE(vChildren[1]->IsConfigured());
    // The first "OccInst" of o5 says "false" and the second says "true". False here shows that the
    // first one stands.
    EXPECT_FALSE(vChildren[2]->IsConfigured());
}

// Reads two documents that differ in whether the id named by "rep" was entered. An unknown id is
// recorded but does not fail the document, so both reads succeed.
TEST_F(Qox3OccTreeReading, IdsOfInstancesAndMissingIds)
{
    // A "rep" owner part other than a component is looked up among the
    // tree's ids: "oi1" is known (no element owner, so no rep), "o9" is
    // not, and an instance id with the header "o" is not entered.
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" isConfigured=\"true\">\n"
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<OccInst id=\"oi1\" isConfigured=\"true\"/>\n</Occ>\n"
                              "<Occ id=\"o3\" base=\"c1/2/1\" rep=\"oi1/1\" isConfigured=\"true\">\n"
                              "<OccInst id=\"o9\" isConfigured=\"true\"/>\n</Occ>\n"
                              "</Occ>\n")))
        << m_strErrors;
    // The owner part "oi1" was found among the tree's ids, so no miss is recorded even though no
    // rep could be set from it. The id "o9" is not looked up in this document.
    EXPECT_FALSE(m_zLog.Has(nullptr, "Missing id"));
    // The second document is checked for the very message that had to be absent above, so it
    // starts with an empty log.
    m_zLog.Clear();

    Renew();
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" isConfigured=\"true\">\n"
                              "<Occ id=\"o2\" base=\"c1/2/1\" isConfigured=\"true\">\n"
                              "<OccInst id=\"o9\" isConfigured=\"true\"/>\n</Occ>\n"
                              "<Occ id=\"o3\" base=\"c1/2/1\" rep=\"o9/1\" isConfigured=\"true\">\n</Occ>\n"
                              "</Occ>\n")))
        << m_strErrors;
    EXPECT_TRUE(m_zLog.Has("KelOccTreeSubHandler::FindElementInOwnerById", "Missing id, o9, in occurrence tree."))
        << ErrorStackText();
    // Nothing waits for an owner that was not found.
    EXPECT_EQ(m_pzReader->GetWaitingPostProcessCount(), 0u);
    // Entry 1 is o3, the occurrence with the unresolved "o9/1". It is kept in the tree and merely
    // has no rep.
    EXPECT_TRUE(Children(Root(2))[1]->GetChildOccurrence()->GetUsedCompRepRUHForMoxInternalUse().GetPair().IsNull());
}

// The owner c2 exists, so the setting waits for it as it does for "c2/1". When it runs, alias 1 is
// the only one c2 has, and the document still succeeds.
TEST_F(Qox3OccTreeReading, RepReferenceThatNeverResolves)
{
    // The component's aliases never name index 5: the deferred setting
    // reports once and the occurrence keeps no rep.
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\" rep=\"c2/5\" isConfigured=\"true\">\n</Occ>\n"))) << m_strErrors;
    EXPECT_TRUE(m_zLog.Has(nullptr, "Failed to resolve representation reference.")) << ErrorStackText();
    EXPECT_TRUE(Root(2)->GetUsedCompRepRUHForMoxInternalUse().GetPair().IsNull());
    EXPECT_EQ(m_pzReader->GetWaitingPostProcessCount(), 0u);
}

// Each case names the condition expected to be raised, so a document that fails for another reason
// does not pass. For example, an "OccInst" directly under the root finds one open occurrence where
// it needs two, the second being the parent.
TEST_F(Qox3OccTreeReading, BrokenTreesFailTheDocument)
{
    const struct {
        const char* acName;
        const char* acTree;
        const char* acRaised;
    } aCases[] = {
        {"instance of the root", "<Occ id=\"o1\" isConfigured=\"true\">\n<OccInst isConfigured=\"true\"/>\n</Occ>\n",
         "nOccurrence > 1"},
        {"occurrence id zero", "<Occ id=\"o0\" isConfigured=\"true\">\n</Occ>\n", "iId > 0"},
        {"child without base",
         "<Occ id=\"o1\" isConfigured=\"true\">\n<Occ id=\"o2\" isConfigured=\"true\">\n</Occ>\n</Occ>\n",
         "!pzBaseOcc.IsNull()"},
        {"empty base", "<Occ id=\"o1\" base=\"\" isConfigured=\"true\">\n</Occ>\n", "!strRefData.empty()"},
        // The object model does not unconfigure a root.
        {"unconfigured root", "<Occ id=\"o1\" isConfigured=\"false\">\n</Occ>\n", "!IsRoot()"},
        // A rep alias of something else than a comp rep.
        {"rep names a tree", "<Occ id=\"o1\" rep=\"c1/2\" isConfigured=\"true\">\n</Occ>\n", "!pzRep.IsNull()"},
    };
    for (const auto& zCase : aCases) {
        SCOPED_TRACE(zCase.acName);
        // Every case reuses the ids c1 and c2 and expects a failure, so each gets its own reader
        // and session. The log is cleared apart from that because it outlives both.
        Renew();
        m_zLog.Clear();
        // An expectation, not an assertion: when one case reads successfully, the remaining cases
        // still run.
        EXPECT_FALSE(Read(Assembly(zCase.acTree)));
        // A case with an empty text would check the failure alone. Every case in the table gives a
        // condition.
        if (*zCase.acRaised != '\0') {
            EXPECT_TRUE(m_zLog.Raised(zCase.acRaised)) << m_strErrors;
        }
        // A failed document must not leave post-processes queued either.
        EXPECT_EQ(m_pzReader->GetWaitingPostProcessCount(), 0u);
    }
}

// A missing flag is harmless on a root, in contrast to an "OccInst", where a missing flag
// unconfigures the instance. An explicit "false" on a root fails the document, as the table of
// broken trees shows.
TEST_F(Qox3OccTreeReading, RootWithoutConfiguredFlag)
{
    // A root is configured by being the root; only "false" asks otherwise.
    ASSERT_TRUE(Read(Assembly("<Occ id=\"o1\">\n</Occ>\n"))) << m_strErrors;
    const KxmOccurrencePtr pzRoot = Root(2);
    ASSERT_FALSE(pzRoot.IsNull());
    EXPECT_TRUE(pzRoot->IsConfigured());
    EXPECT_TRUE(pzRoot->GetBaseOccurrence().IsNull());
    EXPECT_TRUE(pzRoot->GetUsedCompRepRUHForMoxInternalUse().GetPair().IsNull());
}

// Adds nothing to the fixture; it gives the comp-rep relation tests a suite name of their own.
class Qox3RepRelationReading : public Qox3OccTreeReading {};

// The first group joins r1, r2 and r3. The second has r4 alone. The third names four ids, of which
// c3 and r9 are dropped, and the remaining r5 and r6 are still enough for an equality.
TEST_F(Qox3RepRelationReading, EqualitiesOfTheComponent)
{
    ASSERT_TRUE(Read(Qox3Document("<Component id=\"c3\" type=\"part\">\n"
                                  "<Rep id=\"r1\" type=\"plain\">\n</Rep>\n<Rep id=\"r2\" type=\"plain\">\n</Rep>\n"
                                  "<Rep id=\"r3\" type=\"plain\">\n</Rep>\n<Rep id=\"r4\" type=\"plain\">\n</Rep>\n"
                                  "<Rep id=\"r5\" type=\"plain\">\n</Rep>\n<Rep id=\"r6\" type=\"plain\">\n</Rep>\n"
                                  "<RepRelations>\n"
                                  "<Equality>\n<RepRef ref=\"r1\"/>\n<RepRef ref=\"r2\"/>\n<RepRef ref=\"r3\"/>\n"
                                  "</Equality>\n"
                                  "<Equality>\n<RepRef ref=\"r4\"/>\n</Equality>\n"
                                  // A component id is no comp rep id; r9 was never read.
                                  "<Equality>\n<RepRef ref=\"c3\"/>\n<RepRef ref=\"r9\"/>\n<RepRef ref=\"r5\"/>\n"
                                  "<RepRef ref=\"r6\"/>\n</Equality>\n"
                                  // Outside an equality: ignored.
                                  "<RepRef ref=\"r4\"/>\n"
                                  "</RepRelations>\n"
                                  "</Component>\n"),
                     "rep_relations"))
        << m_strErrors;
    EXPECT_TRUE(m_zLog.Has("KelCompRepRelationSubHandler::StartCompRepReference",
                           "an element is not found for CompRep relation."))
        << ErrorStackText();
    const KxmComponentPtr pzComponent = Component(3);
    ASSERT_FALSE(pzComponent.IsNull());
    std::vector<KxmCompRepPtr> vReps;
    // The list holds element owners, so each entry is cast and only comp reps are kept. Document
    // order is relied on below: vReps[0] is r1 and vReps[5] is r6.
    for (KxmElementOwnerPtr pzOwner : pzComponent->GetComponentScope()->GetCompRepRUHList()) {
        KxmCompRepPtr pzRep;
        if (pzOwner.DynamicCast(pzRep))
            vReps.push_back(pzRep);
    }
    // This has to stop the test when it fails, since the checks below use fixed indices up to 5.
    ASSERT_EQ(vReps.size(), 6u);
    const KxmSmartPtr<KxmCompRepEquality> pzFirst = vReps[0]->GetCompRepEquality();
    ASSERT_FALSE(pzFirst.IsNull());
    EXPECT_TRUE(vReps[1]->GetCompRepEquality() == pzFirst);
    EXPECT_TRUE(vReps[2]->GetCompRepEquality() == pzFirst);
    // Exactly three members: the reps of the other groups did not join the first equality.
    EXPECT_EQ(pzFirst->GetCompRepRUHList().GetSize(), 3u);
    // A single entry declares nothing.
    EXPECT_TRUE(vReps[3]->GetCompRepEquality().IsNull());
    // The last group needs an equality object of its own. Sharing the first one would declare r1
    // and r5 equal.
    const KxmSmartPtr<KxmCompRepEquality> pzSecond = vReps[4]->GetCompRepEquality();
    ASSERT_FALSE(pzSecond.IsNull());
    EXPECT_FALSE(pzSecond == pzFirst);
    EXPECT_TRUE(vReps[5]->GetCompRepEquality() == pzSecond);
}

} // namespace

namespace {

// An attribute of the tree that refers to one of the tree's occurrences
// keeps the relation whether the occurrence comes before or after it (one
// written later was dropped without a word).
TEST_F(Qox3OccTreeReading, TreeAttributesReferToOccurrencesBeforeAndAfterThem)
{
    // The value is a plain id without a path. With the attributes first, o1 is unknown when the
    // property is read; with the occurrence first, it is found at once.
    const std::string strAttrs = "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                                 "<Property key=\"$Root\" type=\"elem\" value=\"o1\" />\n"
                                 "</Attr>\n</Attrs>\n";
    const std::string strOcc = "<Occ id=\"o1\" isConfigured=\"true\">\n</Occ>\n";
    // Both orders must give the same result, so every check sits inside the loop and prints the
    // order that failed.
    for (const bool bAttrsFirst : {true, false}) {
        Renew();
        ASSERT_TRUE(Read(Assembly(bAttrsFirst ? strAttrs + strOcc : strOcc + strAttrs))) << m_strErrors;
        const KxmAttributePtr pzAttribute = Tree(2)->GetFirstAttributeOfType(1000);
        ASSERT_FALSE(pzAttribute.IsNull()) << bAttrsFirst;
        std::vector<KxmElementPtr> vecElement;
        int32_t n = 0;
        ASSERT_TRUE(pzAttribute->GetElementPropertyAsElement("$Root", &n, &vecElement)) << bAttrsFirst;
        ASSERT_EQ(n, 1);
        // Compares with the tree's actual root, so the property has to lead to the occurrence
        // object itself.
        EXPECT_EQ(vecElement[0], KxmElementPtr(Root(2))) << bAttrsFirst;
    }
}

} // namespace
