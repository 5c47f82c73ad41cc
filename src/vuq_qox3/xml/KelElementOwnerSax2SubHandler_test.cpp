/*
 * Reads small documents into a session and checks how references between elements are resolved:
 * paths such as "c2/5/7", the entries of "Aliases", and "elem" properties that point at aliases
 * not yet read. The fixture registers two comp-rep readers, and the "type" of a "Rep" in the test
 * document picks one of them. The probe runs its queries in the middle of the read and stores the
 * answers, which the tests inspect once the read is over. A read that fails with a message becomes
 * a false return with the error text kept, so tests can expect either outcome.
 */
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelElementAliasSubHandler.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// A comp-rep sub-handler that, when its "Rep" ends, resolves reference
// data with the reader's state of that moment.
class ProbeSubHandler : public KelCompRepSubHandler {
public:
    explicit ProbeSubHandler(KelQox3XmlReader* pzReader) : KelCompRepSubHandler(pzReader) {}
    // Runs the queries before the base class ends the rep. A query that raises does not stop the
    // loop: it goes to Failed, in query order, and the next one runs.
    void EndHandler() override
    {
        for (const std::string& strQuery : Queries) {
            try {
                // The right side is evaluated before the map entry is made (C++17 order), so a
                // query that throws leaves no entry, while one answered with null does. The tests
                // tell the two apart by that.
                Results[strQuery] = GetElementFromRefData(strQuery);
            } catch (KxuException&) {
                Failed.push_back(strQuery);
            }
        }
        // Taken during the read, so it counts the entries known when the probed "Rep" ends, not
        // those left after the read.
        IndexEntries = GetReader()->GetIndexToElementMap().size();
        KelCompRepSubHandler::EndHandler();
    }
    // Set by the test before Read; the other members are filled by EndHandler.
    std::vector<std::string> Queries;
    std::map<std::string, KxmElementPtr> Results;
    std::vector<std::string> Failed;
    size_t IndexEntries = 0;
};

// Hands out its one Probe member for every "Rep" it serves, so the test can still reach the
// results after the read. Two probed reps in one document would run the same queries twice,
// overwrite Results and append to Failed again.
class ProbeCompRepReader : public KelCompRepReader {
public:
    explicit ProbeCompRepReader(KelQox3XmlReader* pzReader) : Probe(pzReader), m_pzReader(pzReader) {}
    void CreateCompRep(const std::string&, const std::string& strSubFileName, KxmCompRepPtr& pzCompRep,
                       KelCompRepSubHandler** ppzSubHandler) override
    {
        // The new rep has to belong to the object family of the model being read, which is why the
        // reader is asked for its current model.
        pzCompRep = MogCreateObject<KxmCompRep>(m_pzReader->GetCurrentModel()->GetObjectFamily());
        *ppzSubHandler = GetSubHandler(pzCompRep, strSubFileName);
    }
    KelCompRepSubHandler* GetSubHandler(const KxmCompRepPtr& pzCompRep, const std::string&) override
    {
        // The shared probe is bound to the rep at hand on each call; without this it would go on
        // working with the previous one.
        Probe.SetCompRep(pzCompRep);
        return &Probe;
    }
    ProbeSubHandler Probe;

private:
    KelQox3XmlReader* m_pzReader;
};

class Qox3References : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = QrvNewMoxSession();
        m_zReader.RegisterCompRepReader("plain", new PlainCompRepReader(&m_zReader));
        m_pzProbeReader = new ProbeCompRepReader(&m_zReader);
        m_zReader.RegisterCompRepReader("probe", m_pzProbeReader);
        // Refers to the fixture's own operator, so entries that a test adds to Table before Read
        // are found during the read.
        m_zReader.m_pzComponentFileOperator = &m_zOperator;
    }
    // Element references between owners hold each other: the session alone
    // does not free them, deleting the model does.
    void TearDown() override { m_pzSession->GetModel()->DeleteElement(); }
    // Wraps the content into a whole document and reads it into the session. With a seed name the
    // document is also written out as a fuzz seed; null skips that. Only KxuRuntimeErrorWithMsg
    // turns into false; another exception leaves the function and fails the test.
    bool Read(const std::string& strContent, const char* acSeed = nullptr)
    {
        const std::string strDocument = Qox3Document(strContent);
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("qox3_sax_reader", acSeed, 0, strDocument.data(), strDocument.size());
        try {
            ReadDocument(m_zReader, m_pzSession, strDocument);
            return true;
        } catch (const KxuRuntimeErrorWithMsg&) {
            m_strErrors = ErrorStackText();
            return false;
        }
    }
    // Takes a zero-based position and counts it down along the list: for i = 1 the first attribute
    // lowers it to 0 and the second is returned. A position past the end gives a null pointer.
    KxmAttributePtr AttributeOf(const KxmElementOwnerPtr& pzOwner, size_t i)
    {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
        for (KxmAttributePtr pz : pzScope->GetAttributeList()) {
            if (i-- == 0)
                return pz;
        }
        return KxmAttributePtr();
    }
    // Gives the first element that the property resolves to. Null may mean a missing property or a
    // reference that leads nowhere; Reference tells these two apart.
    KxmElementPtr Referred(const KxmAttributePtr& pzAttribute, const char* acKey)
    {
        std::vector<KxmElementPtr> vec;
        int32_t n = 0;
        if (!pzAttribute->GetElementPropertyAsElement(acKey, &n, &vec) || vec.empty())
            return KxmElementPtr();
        return vec[0];
    }

    // The element the attribute relates to under the key, unresolved.
    KxmElementPtr Reference(const KxmAttributePtr& pzAttribute, const char* acKey)
    {
        std::vector<KxmGenericRUHListRelation*> vec;
        int32_t n = 0;
        if (!pzAttribute->GetElementProperty(acKey, &n, &vec) || vec.empty())
            return KxmElementPtr();
        // The slave end of the relation is the reference object itself, not the element it stands
        // for, so it can be non-null where Referred gives null.
        return vec[0]->GetSlaveElement();
    }

    // Resolves "ComponentRef" elements from its table.
    class Operator : public KelQox3XmlReader::ComponentFileOperator {
    public:
        void ResolveComponentReference(KxmComponentPtr& pzComponent, const std::string& strReference,
                                       const std::string&) override
        {
            // A reference that is not in the table yields a default pointer, and the lookup leaves
            // an entry for it.
            pzComponent = Table[strReference];
        }
        std::map<std::string, KxmComponentPtr> Table;
    };

    KxmModelSessionPtr m_pzSession;
    KelQox3XmlReader m_zReader;
    ProbeCompRepReader* m_pzProbeReader = nullptr;
    Operator m_zOperator;
    // Lets a test ask for checks that were raised and then caught inside the read, as the probe
    // does with failing queries.
    QrvErrorLogScope m_zLog;
    // Error stack text of the last failed Read; a successful one does not clear it.
    std::string m_strErrors;
};

// Aliases on two levels: in "c2/5/7", alias 5 of c2 leads to the rep r1 and alias 7 of r1 to its
// attribute a1. Alias 6 names a3, the first attribute of the component, and alias 0 names a4, the
// second. The ref a99 names nothing, and alias 11 sits one level deeper, inside "Group".
const char TWO_LEVELS[] = "<Component id=\"c2\" type=\"part\">\n"
                          "<Rep id=\"r1\" type=\"plain\">\n"
                          "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n</Attr>\n</Attrs>\n"
                          "<Aliases>\n<Alias id=\"7\" ref=\"a1\"/>\n</Aliases>\n"
                          "</Rep>\n"
                          "<Attrs>\n<Attr id=\"a3\" type=\"1000\">\n</Attr>\n<Attr id=\"a4\" type=\"1001\">\n</Attr>\n"
                          "</Attrs>\n"
                          "<Aliases>\n<Alias id=\"5\" ref=\"r1\"/>\n<Alias id=\"6\" ref=\"a3\"/>\n"
                          "<Alias id=\"0\" ref=\"a4\"/>\n<Alias id=\"9\" ref=\"a99\"/>\n"
                          "<Group>\n<Alias id=\"11\" ref=\"a3\"/>\n</Group>\n</Aliases>\n"
                          "</Component>\n";

// The probed rep stands in c3, behind c2 and c8, because its queries run when that rep ends and
// need both components to be there.
TEST_F(Qox3References, ReferenceDataWalkTheAliasIndices)
{
    // A component made before the read, referred to by a "ComponentRef":
    // its alias is known to the scope only, not to the reading table.
    const KxmComponentPtr pzOld = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmAttributePtr pzOldAttribute = pzOld->CreateAttribute();
    pzOld->OnGetChildScope()->CreateElementAliasWithSpecifiedIndex(4, KxmElementPtr(pzOldAttribute));
    m_zOperator.Table["OLD"] = pzOld;

    // Nine queries, five answered and four failing. "c2/8" names an index that c2 does not have,
    // which gives null and no error. "x2/5" starts with the wrong letter, c99 does not exist, the
    // empty text has no path, and "c2/6/1" tries to go on through an attribute, which owns no
    // elements.
    m_pzProbeReader->Probe.Queries = {"c2/5/7", "c2/6", "c2/8", "c8/4", "c2", "x2/5", "c99/1", "", "c2/6/1"};
    ASSERT_TRUE(Read(std::string(TWO_LEVELS) + "<ComponentRef id=\"c8\" ref=\"OLD\"/>\n"
                                               "<Component id=\"c3\" type=\"part\">\n<Rep id=\"r1\" type=\"probe\">\n"
                                               "</Rep>\n</Component>\n",
                     "reference_data"))
        << m_strErrors;
    const ProbeSubHandler& zProbe = m_pzProbeReader->Probe;
    const KxmComponentPtr pz2 = m_zReader.LookupCreatedComponent(2);
    const KxmCompRepPtr pzRep = pz2->GetFirstCompRep();
    // Gives null for a query without an entry too, so the count for "c2/8" is checked separately
    // to show that it was answered.
    auto Result = [&](const char* ac) { return zProbe.Results.count(ac) ? zProbe.Results.at(ac) : KxmElementPtr(); };
    EXPECT_TRUE(Result("c2/5/7") == AttributeOf(KxmElementOwnerPtr(pzRep), 0));
    EXPECT_TRUE(Result("c2/6") == AttributeOf(KxmElementOwnerPtr(pz2), 0));
    EXPECT_EQ(zProbe.Results.count("c2/8"), 1u);
    EXPECT_TRUE(Result("c2/8").IsNull());
    EXPECT_TRUE(Result("c8/4") == pzOldAttribute);
    EXPECT_TRUE(Result("c2") == pz2);
    EXPECT_EQ(zProbe.Failed, (std::vector<std::string>{"x2/5", "c99/1", "", "c2/6/1"}));
    // (c2, 5), (c2, 6) and (r1, 7); index 0 and the unknown ref make none.
    EXPECT_EQ(zProbe.IndexEntries, 3u);
}

// The probe catches the failures, so the read itself succeeds; the log shows which check stopped
// each of the four queries.
TEST_F(Qox3References, BrokenReferenceDataRaiseTheirChecks)
{
    m_pzProbeReader->Probe.Queries = {"x2/5", "c99/1", "", "c2/6/1"};
    ASSERT_TRUE(Read(std::string(TWO_LEVELS) + "<Component id=\"c3\" type=\"part\">\n<Rep id=\"r1\" type=\"probe\">\n"
                                               "</Rep>\n</Component>\n"))
        << m_strErrors;
    EXPECT_TRUE(m_zLog.Raised("strId[0] == 'c'"));
    EXPECT_TRUE(m_zLog.Raised("!pzComp.IsNull()"));
    EXPECT_TRUE(m_zLog.Raised("!strRefData.empty()"));
    EXPECT_TRUE(m_zLog.Raised("pzElem.DynamicCast(pzElementOwner)"));
}

TEST_F(Qox3References, AliasesOfTheOwnerAreMade)
{
    ASSERT_TRUE(Read(TWO_LEVELS, "aliases")) << m_strErrors;
    const KxmComponentPtr pz2 = m_zReader.LookupCreatedComponent(2);
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = pz2->OnGetChildScope();
    const KxmSmartPtr<KxmElementAlias> pzFive = pzScope->LookupElementAliasById(5);
    ASSERT_FALSE(pzFive.IsNull());
    EXPECT_TRUE(pzFive->GetLinkedElement() == pz2->GetFirstCompRep());
    EXPECT_TRUE(pzScope->LookupElementAliasById(9).IsNull());
    // The ref a3 does exist here, so it is the place inside "Group" that keeps alias 11 from being
    // made.
    EXPECT_TRUE(pzScope->LookupElementAliasById(11).IsNull());
    // Id 0 made an alias under an index the scope chose.
    const KxmSmartPtr<KxmElementAlias> pzChosen = pz2->LookupElementAliasFor(KxmElementPtr(AttributeOf(KxmElementOwnerPtr(pz2), 1)));
    ASSERT_FALSE(pzChosen.IsNull());
    EXPECT_NE(pzChosen->GetAliasIndex(), 0u);
    // The unknown ref was reported with its alias id.
    EXPECT_TRUE(m_zLog.HasExact("KelElementAliasSubHandler::StartElement", "a99 is not found for Alias(9)."));
}

// The name becomes part of the test name, where googletest accepts only letters, digits and
// underscores, each name once. The alias text is put inside an "Aliases" element.
struct BadAlias {
    const char* acName;
    const char* acAlias;
};

class Qox3BadAlias : public Qox3References, public ::testing::WithParamInterface<BadAlias> {};

// The component has the attribute a3, so the refs are good and the ids alone end the read. The
// search text is a prefix, which fits any method of the sub-handler whose name begins with
// "Start".
TEST_P(Qox3BadAlias, EndsTheRead)
{
    EXPECT_FALSE(Read(std::string("<Component id=\"c2\" type=\"part\">\n<Attrs>\n<Attr id=\"a3\" type=\"1000\"/>\n"
                                  "</Attrs>\n<Aliases>\n") +
                      GetParam().acAlias + "\n</Aliases>\n</Component>\n"));
    EXPECT_NE(m_strErrors.find("KelElementAliasSubHandler::Start"), std::string::npos) << m_strErrors;
}

// 4294967301 is 2^32 + 5: cut to 32 bits it would pass as index 5. Likewise -1 would wrap to
// 4294967295. In the last case both entries are well formed, and it is the repeated index 3 that
// must fail.
INSTANTIATE_TEST_SUITE_P(Ids, Qox3BadAlias,
                         ::testing::Values(BadAlias{"not_a_number", "<Alias id=\"five\" ref=\"a3\"/>"},
                                           BadAlias{"empty", "<Alias id=\"\" ref=\"a3\"/>"},
                                           BadAlias{"beyond_32_bits", "<Alias id=\"4294967301\" ref=\"a3\"/>"},
                                           BadAlias{"negative", "<Alias id=\"-1\" ref=\"a3\"/>"},
                                           BadAlias{"missing", "<Alias ref=\"a3\"/>"},
                                           BadAlias{"taken_twice", "<Alias id=\"3\" ref=\"a3\"/><Alias id=\"3\" ref=\"a3\"/>"}),
                         [](const ::testing::TestParamInfo<BadAlias>& info) { return std::string(info.param.acName); });

// When the attribute of the rep is read, c5 has no aliases yet, so its references have to wait
// until c5 ends. "c5/2" then leads to the component's own a1, not to the a1 of the rep; "c5/3"
// finds no alias. The component c8 comes from the operator's table, so no "Component" element for
// it ever ends.
TEST_F(Qox3References, DeferredReferencesResolveWhenTheirRootEnds)
{
    // The comp rep's attributes refer to aliases of their own component,
    // which come after the comp rep.
    m_zOperator.Table["ELSEWHERE"] = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    ASSERT_TRUE(Read("<ComponentRef id=\"c8\" ref=\"ELSEWHERE\"/>\n"
                     "<Component id=\"c5\" type=\"part\">\n"
                     "<Rep id=\"r1\" type=\"plain\">\n<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n"
                     "<Property key=\"$Ref\" type=\"elem\" value=\"c5/2\" />\n"
                     "<Property key=\"$Gone\" type=\"elem\" value=\"c5/3\" />\n"
                     "<Property key=\"$Away\" type=\"elem\" value=\"c8/2\" />\n"
                     "</Attr>\n</Attrs>\n</Rep>\n"
                     "<Attrs>\n<Attr id=\"a1\" type=\"1000\">\n</Attr>\n</Attrs>\n"
                     "<Aliases>\n<Alias id=\"2\" ref=\"a1\"/>\n</Aliases>\n"
                     "</Component>\n",
                     "deferred_references"))
        << m_strErrors;
    const KxmComponentPtr pz5 = m_zReader.LookupCreatedComponent(5);
    const KxmAttributePtr pzRepAttribute = AttributeOf(KxmElementOwnerPtr(pz5->GetFirstCompRep()), 0);
    ASSERT_FALSE(pzRepAttribute.IsNull());
    // Element properties answer with what their references resolve to.
    EXPECT_TRUE(Referred(pzRepAttribute, "$Ref") == AttributeOf(KxmElementOwnerPtr(pz5), 0));
    KxmSmartPtr<KxmImportedElementBase> pzReference;
    // The cast shows that the property relates to a reference object, which in turn names the
    // attribute.
    ASSERT_TRUE(Reference(pzRepAttribute, "$Ref").DynamicCast(pzReference));
    EXPECT_TRUE(pzReference->GetReferredElement() == AttributeOf(KxmElementOwnerPtr(pz5), 0));
    // An alias that never came leaves the reference unresolved.
    KxmSmartPtr<KxmImportedElementBase> pzGone;
    ASSERT_TRUE(Reference(pzRepAttribute, "$Gone").DynamicCast(pzGone));
    EXPECT_TRUE(Referred(pzRepAttribute, "$Gone").IsNull());
    // A root whose element never ended in this document: the waiting work
    // was told at the end of the read and the reference deleted.
    EXPECT_TRUE(Reference(pzRepAttribute, "$Away").IsNull());
    EXPECT_EQ(m_zReader.GetWaitingPostProcessCount(), 0u);
}

} // namespace
