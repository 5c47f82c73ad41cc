/*
 * Tests the pieces below the converter: key order and naming, blankness of contents, what creation
 * and deletion rules decide, how rules are read from XML, and where the error handler sends a
 * code. Rules are applied to hand-made attribute maps, so the expected lists of deletions and
 * creations can be checked without changing a model. A recording handler stands in for the real
 * one and keeps each report as code and text, which lets a test check wording and order together.
 */
#include "vuq_file/log/processing/KfiAttributeEditRule.h"

#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiAttributeEditUtilityFuncs.h"
#include "vuq_file/log/processing/KfiCreationRule.h"
#include "vuq_file/log/processing/KfiDeletionRule.h"
#include "vuq_file/entry_point/SimpleMemoryManager.h"
#include "vuq_polygon/KelXmlParserInitializer.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using attr_edit::AttributeContents;
using attr_edit::AttributeKey;
using attr_edit::KEY_KIND_SYSTEM;
using attr_edit::KEY_KIND_USER;

// Keeps what the rules report, "code: text".
class RecordingHandler : public KfiAttributeEditErrorHandlerBase {
public:
    void PrintLog(int32_t iCode, const char* acText) override
    {
        vecLog.push_back(std::to_string(iCode) + ": " + acText);
    }
    // Status text gets its own prefix so that it cannot be mistaken for a log line with a code.
    void PrintStatus(const char* acText) override { vecLog.push_back(std::string("status: ") + acText); }
    std::vector<std::string> vecLog;
};

TEST(AttributeKey, OrderIsKindThenBytes)
{
    const AttributeKey zSystemA("$A", KEY_KIND_SYSTEM);
    const AttributeKey zUserA("$A", KEY_KIND_USER);
    const AttributeKey zUserAb("$Ab", KEY_KIND_USER);
    const AttributeKey zUserB("$B", KEY_KIND_USER);
    // The texts are equal, so kind alone decides: system is 0 and user is 1.
    EXPECT_TRUE(zSystemA < zUserA);
    EXPECT_TRUE(zUserA < zUserAb) << "the shorter first";
    EXPECT_TRUE(zUserAb < zUserB);
    EXPECT_FALSE(zUserB < zUserA);
    EXPECT_TRUE(zUserA.IsSame(AttributeKey("$A", KEY_KIND_USER)));
    EXPECT_FALSE(zUserA.IsSame(zSystemA));
    EXPECT_TRUE(AttributeKey().GetKind() == attr_edit::KEY_KIND_NONE);
    // The same text in two character sets is one key.
    const AttributeKey zAcp(KxuString("caf\xE9", KXU_CHARSET_ACP), KEY_KIND_USER);
    // The modes differ, so both keys are compared as UTF-8, where the single byte E9 has to become
    // C3 A9 to match.
    const AttributeKey zUtf8(KxuString("caf\xC3\xA9", KXU_CHARSET_UTF8), KEY_KIND_USER);
    EXPECT_TRUE(zAcp.IsSame(zUtf8));
    // Bytes of 128 and above order after ASCII.
    EXPECT_TRUE(AttributeKey("z", KEY_KIND_USER) < AttributeKey("\xC3\xA9", KEY_KIND_USER));
}

TEST(AttributeKey, EmptyKeysAndTheOrderOfNames)
{
    const AttributeKey zEmpty;
    EXPECT_TRUE(zEmpty.IsSame(AttributeKey()));
    // The default key has kind -1 and so comes before system and user keys, whatever their text.
    // It is also unequal to a user key with empty text, as the next line shows.
    EXPECT_TRUE(zEmpty < AttributeKey("$Name", KEY_KIND_SYSTEM));
    EXPECT_TRUE(zEmpty < AttributeKey("", KEY_KIND_USER));
    EXPECT_TRUE(AttributeKey("$Name", KEY_KIND_SYSTEM) < AttributeKey("$Name", KEY_KIND_USER));
    EXPECT_TRUE(AttributeKey("ABC", KEY_KIND_USER) < AttributeKey("ABCD", KEY_KIND_USER));
    // Bytes are compared without case folding: 'A' is 0x41 and 'a' is 0x61.
    EXPECT_TRUE(AttributeKey("ABC", KEY_KIND_USER) < AttributeKey("abc", KEY_KIND_USER)) << "case counts";
    EXPECT_FALSE(AttributeKey("abc", KEY_KIND_USER).IsSame(AttributeKey("ABC", KEY_KIND_USER)));
}

TEST(AttributeKey, NameWithoutTheSystemPrefix)
{
    EXPECT_EQ("PartName", AttributeKey("$PartName", KEY_KIND_SYSTEM).GetName(true));
    EXPECT_EQ("$PartName", AttributeKey("$PartName", KEY_KIND_SYSTEM).GetName(false));
    // On a user key the dollar is part of the name and stays.
    EXPECT_EQ("$PartName", AttributeKey("$PartName", KEY_KIND_USER).GetName(true));
    // A key without text gives an empty name instead of failing.
    EXPECT_EQ("", AttributeKey().GetName(true));
    // The bytes stay in the key's own mode.
    EXPECT_EQ("caf\xE9", AttributeKey(KxuString("caf\xE9", KXU_CHARSET_ACP), KEY_KIND_USER).GetName(true));
}

TEST(AttributeKey, KeyStringDropsTheDollarOfSystemKeysOnly)
{
    EXPECT_EQ("PartName", AttributeKey("$PartName", KEY_KIND_SYSTEM).GetKeyString());
    EXPECT_EQ("$PartName", AttributeKey("$PartName", KEY_KIND_SYSTEM).GetKeyString(false));
    // A user may choose a name that begins with a dollar; showing it as "money" would name a
    // different attribute.
    EXPECT_EQ("$money", AttributeKey("$money", KEY_KIND_USER).GetKeyString());
}

TEST(AttributeContents, Blankness)
{
    // Blank is wider than empty: each empty value is blank, but spaces, control bytes and 0x7F are
    // blank without being empty. A single byte of 128 or above is enough to make a value visible,
    // as in "\x81\x40".
    struct Case {
        const char* acName;
        const char* acValue;
        bool bBlank, bEmpty;
    } const azCase[] = {
        {"NoValue", nullptr, true, true},     {"Empty", "", true, true},
        {"Blanks", " \t\r\n", true, false},   {"Delete", "\x7F", true, false},
        {"HighBytes", "\x81\x40", false, false}, {"Text", " a ", false, false},
    };
    for (const Case& c : azCase) {
        const AttributeContents z(c.acValue, 0, nullptr, -1);
        EXPECT_EQ(c.bBlank, z.IsBlank()) << c.acName;
        EXPECT_EQ(c.bEmpty, z.IsEmpty()) << c.acName;
        // An empty string still counts as a value; only null clears the flag.
        EXPECT_EQ(c.acValue != nullptr, z.m_bHasValue) << c.acName;
        EXPECT_FALSE(z.m_bHasSubtype) << c.acName;
    }
}

// Applies rules to one component of a fresh session. The rules take their attributes from the map
// passed in, so the component itself stays without any.
class RuleApply : public ::testing::Test {
protected:
    void SetUp() override { m_pzComp = m_pzSession->GetModel()->CreateComponent(3); }
    // The component is let go while its session still exists, since members are destroyed only
    // after TearDown. The debug level is global to the process and would otherwise leak into later
    // tests.
    void TearDown() override
    {
        m_pzComp = mox::KxmSmartPtr<mox::KxmComponent>();
        ax_SetDebugLevelOnly(m_iSavedLevel);
    }
    mox::KxmModelSessionPtr m_pzSession = QrvNewMoxSession();
    mox::KxmSmartPtr<mox::KxmComponent> m_pzComp;
    RecordingHandler m_zHandler;
    // Read while the fixture is constructed, before a test body can change the level.
    int m_iSavedLevel = ax_GetDebugLevel();
};

// Goes through the combinations of source, target, create-if-missing flag and overwrite policy. A
// target is kept only if it exists and the policy finds the source too poor to replace it. Two
// spaces, for example, are blank but not empty: they keep the target under
// KFI_KEEP_TARGET_IF_BLANK and overwrite it under KFI_KEEP_TARGET_IF_EMPTY.
TEST_F(RuleApply, CreationFollowsTheOverwritePolicy)
{
    const AttributeKey zSource("$PartName", KEY_KIND_SYSTEM);
    const AttributeKey zTarget("Old", KEY_KIND_USER);
    const std::string strCreated = "0: <\"PartName\" -> \"Old\"> Successfully created";
    const std::string strKept = "0: <\"PartName\" -> \"Old\"> Not created (\"Old\" is not overwritten because the "
                                "value of \"PartName\" is empty)";
    struct Case {
        const char* acName;
        const char* acSource;  // null: no source attribute
        bool bTarget;          // the target exists
        int bCreateIfMissing;
        int iPolicy;
        const char* acCreated;  // the value created, null: nothing
        std::string strLog;
    } const azCase[] = {
        {"SourceCopied", "bolt", true, 0, KFI_KEEP_TARGET_IF_BLANK, "bolt", strCreated},
        {"MissingSourceNotCreated", nullptr, false, 0, KFI_KEEP_TARGET_IF_BLANK, nullptr, "120: "},
        {"MissingSourceMadeEmpty", nullptr, false, 1, KFI_KEEP_TARGET_IF_BLANK, "", strCreated},
        {"MissingSourceKeepsTarget", nullptr, true, 1, KFI_KEEP_TARGET_IF_BLANK, nullptr, strKept},
        {"BlankKeepsTargetUnderPolicy2", "  ", true, 0, KFI_KEEP_TARGET_IF_BLANK, nullptr, strKept},
        {"BlankOverwritesUnderPolicy1", "  ", true, 0, KFI_KEEP_TARGET_IF_EMPTY, "  ", strCreated},
        {"EmptyKeepsTargetUnderPolicy1", "", true, 0, KFI_KEEP_TARGET_IF_EMPTY, nullptr, strKept},
        {"EmptyOverwritesUnderPolicy0", "", true, 0, KFI_OVERWRITE_ALWAYS, "", strCreated},
        {"BlankWithoutTargetIsCreated", " ", false, 0, KFI_KEEP_TARGET_IF_BLANK, " ", strCreated},
        {"HighBytesAreNotBlank", "\xA5", true, 0, KFI_KEEP_TARGET_IF_BLANK, "\xA5", strCreated},
    };
    // The missing-source warning is reported only from debug level 3 on.
    ax_SetDebugLevelOnly(3);
    for (const Case& c : azCase) {
        attr_edit::AttributeMap zMap;
        // Leaving the key out of the map is how a missing source looks to the rule; an empty text
        // would be a present source with an empty value.
        if (c.acSource != nullptr)
            zMap.emplace(zSource, AttributeContents(c.acSource, 0, nullptr, -1));
        // The rule learns from the map alone whether its target exists.
        if (c.bTarget)
            zMap.emplace(zTarget, AttributeContents("old", 0, nullptr, 4));
        vuq::KelElementPtr<KfiCreationRule> pzRule(
            new KfiCreationRule(&m_zHandler, 0, 0, zSource, zTarget, c.bCreateIfMissing, c.iPolicy));
        m_zHandler.vecLog.clear();
        attr_edit::KeyList vecDelete;
        attr_edit::CreationList vecCreate;
        pzRule->Apply(m_pzComp, zMap, &vecDelete, &vecCreate);
        // A creation rule never asks for a deletion, even when it replaces a target; removing a
        // source is left to a deletion rule.
        EXPECT_TRUE(vecDelete.empty()) << c.acName;
        // The fatal form is needed because the element at index 0 is read next.
        ASSERT_EQ(c.acCreated != nullptr ? 1u : 0u, vecCreate.size()) << c.acName;
        if (c.acCreated != nullptr) {
            EXPECT_TRUE(vecCreate[0].first.IsSame(zTarget)) << c.acName;
            EXPECT_EQ(c.acCreated, KxuString(vecCreate[0].second.m_strValue).GetString()) << c.acName;
        }
        ASSERT_EQ(1u, m_zHandler.vecLog.size()) << c.acName;
        // Only the beginning is compared, so "120: " accepts whatever text follows the code.
        EXPECT_EQ(0u, m_zHandler.vecLog[0].find(c.strLog)) << c.acName << ": " << m_zHandler.vecLog[0];
    }
    // Below debug level 3 a missing source is silent.
    ax_SetDebugLevelOnly(2);
    m_zHandler.vecLog.clear();
    attr_edit::KeyList vecDelete;
    attr_edit::CreationList vecCreate;
    // The map is empty and the create-if-missing flag is 0, the same situation as
    // MissingSourceNotCreated above, where one warning was expected.
    KfiCreationRule(&m_zHandler, 0, 0, zSource, zTarget, 0, 2).Apply(m_pzComp, {}, &vecDelete, &vecCreate);
    EXPECT_TRUE(m_zHandler.vecLog.empty());
}

TEST_F(RuleApply, DeletionListsPresentKeysAndWarnsOfAbsentOnes)
{
    ax_SetDebugLevelOnly(3);
    const AttributeKey zName("$PartName", KEY_KIND_SYSTEM);
    const AttributeKey zColour("Colour", KEY_KIND_USER);
    const AttributeKey zAbsent("Absent", KEY_KIND_USER);
    attr_edit::AttributeMap zMap;
    zMap.emplace(zName, AttributeContents("bolt", 0, nullptr, -1));
    zMap.emplace(zColour, AttributeContents("red", 0, nullptr, 2));
    // The list mixes present keys with an absent one and repeats the first, to show that an absent
    // key does not stop the rest and that repeats are not merged.
    KfiDeletionRule zRule(&m_zHandler, 7, 0, {zName, zAbsent, zColour, zName});
    attr_edit::KeyList vecDelete;
    // A deletion rule creates nothing and accepts a null creation list.
    zRule.Apply(m_pzComp, zMap, &vecDelete, nullptr);
    ASSERT_EQ(3u, vecDelete.size());
    EXPECT_TRUE(vecDelete[0].IsSame(zName));
    EXPECT_TRUE(vecDelete[1].IsSame(zColour));
    EXPECT_TRUE(vecDelete[2].IsSame(zName)) << "a key listed twice is listed twice";
    // Reports follow the order of the rule's keys, not the order of the map.
    EXPECT_EQ((std::vector<std::string>{"0: <\"PartName\"> Successfully deleted",
                                        "120:   <Rule skipped> Attribute \"Absent\" was not found",
                                        "0: <\"Colour\"> Successfully deleted", "0: <\"PartName\"> Successfully deleted"}),
              m_zHandler.vecLog);
    // A rule without targets cannot conflict with another when the converter adds it.
    EXPECT_TRUE(zRule.GetTargetKeys().empty());
    // The deletion list is required, as is the component in the next line; both are refused with
    // an exception.
    EXPECT_THROW(zRule.Apply(m_pzComp, zMap, nullptr, nullptr), KxuException);
    EXPECT_THROW(zRule.Apply(mox::KxmSmartPtr<mox::KxmComponent>(), zMap, &vecDelete, nullptr), KxuException);
    // The null handler is already refused by the base class constructor.
    EXPECT_THROW(KfiDeletionRule(nullptr, 0, 0), KxuException);
}

// Rule elements of a rule document.
class RuleDocument : public ::testing::Test {
protected:
    // The XML library is initialized once for the whole suite, before the first parser is made.
    static void SetUpTestSuite()
    {
        s_pzInit = new vuq::KelXmlParserInitializer;
        s_pzInit->Initialize();
    }
    static void TearDownTestSuite()
    {
        delete s_pzInit;
        s_pzInit = nullptr;
    }
    // The parser goes after each test, so none is left when the suite shuts the XML library down.
    // Its document and nodes go with it.
    void TearDown() override { m_pzParser.reset(); }

    // The document's first element below the root, named "Rule".
    const xercesc::DOMElement* RuleOf(const std::string& strXml)
    {
        // Replacing the parser destroys the previous document, so a node obtained from an earlier
        // call must not be used after this one.
        m_pzParser = std::make_unique<xercesc::XercesDOMParser>(nullptr, SimpleMemoryManager::GetInstance());
        // With this and the next setting the parser works on the given text alone and fetches
        // nothing from outside.
        m_pzParser->setLoadExternalDTD(false);
        m_pzParser->setDisableDefaultEntityResolution(true);
        // The source only refers to the bytes of strXml, which is enough because parsing ends
        // before the function returns.
        xercesc::MemBufInputSource zSource(reinterpret_cast<const XMLByte*>(strXml.data()), strXml.size(), "rule");
        m_pzParser->parse(zSource);
        const xercesc::DOMElement* pzRoot = m_pzParser->getDocument()->getDocumentElement();
        // Stepping to the next element passes over white space, which the parser delivers as text
        // nodes. The cast relies on the result being an element.
        return static_cast<const xercesc::DOMElement*>(KfiAttrEditUtil::GetNextElementNode(pzRoot->getFirstChild()));
    }

    static vuq::KelXmlParserInitializer* s_pzInit;
    std::unique_ptr<xercesc::XercesDOMParser> m_pzParser;
    RecordingHandler m_zHandler;
};
vuq::KelXmlParserInitializer* RuleDocument::s_pzInit = nullptr;

// Reads From and To in that order. A node that fails first gets its own warning, and then the rule
// is reported as ignored with code 0; equal keys give a single warning 105 instead.
TEST_F(RuleDocument, CreationRuleElements)
{
    struct Case {
        const char* acName;
        std::string strXml;
        bool bSet;
        std::vector<std::string> vecLog;
    } const azCase[] = {
        {"FromAndTo",
         "<R><Rule> <From key='PartName' type='system'/> <To key='Old' type='user'/></Rule></R>",
         true,
         {}},
        {"ToBeforeFrom",
         "<R><Rule><To key='Old' type='user'/><From key='PartName' type='system'/></Rule></R>",
         false,
         {"101: <Node \"To\" in Rule 3 is ignored> This node name must be From", "0: <Rule 3 is ignored> "}},
        {"ToEqualsFrom",
         "<R><Rule><From key='A' type='user'/><To key='A' type='user'/></Rule></R>",
         false,
         {"105: <Rule 3 is ignored> \"To\" is equal to \"From\""}},
        {"UnknownSystemKey",
         "<R><Rule><From key='Weight' type='system'/><To key='A' type='user'/></Rule></R>",
         false,
         {"103: <Node \"From\" in Rule 3 is ignored> \"Weight\" is unknown system attribute key",
          "0: <Rule 3 is ignored> "}},
        {"BadType",
         "<R><Rule><From key='A' type='other'/><To key='B' type='user'/></Rule></R>",
         false,
         {"101: <Node \"From\" in Rule 3 is ignored> Attribute type must be \"system\" or \"user\"",
          "0: <Rule 3 is ignored> "}},
        {"MissingTo",
         "<R><Rule><From key='A' type='user'/></Rule></R>",
         false,
         {"101: <Rule 3> Node not found", "0: <Rule 3 is ignored> "}},
        {"MissingKey",
         "<R><Rule><From type='user'/><To key='B' type='user'/></Rule></R>",
         false,
         {"101: <Node \"From\" in Rule 3 is ignored> Lack of necessary Attribute ( key or type )",
          "0: <Rule 3 is ignored> "}},
    };
    for (const Case& c : azCase) {
        m_zHandler.vecLog.clear();
        // The rule starts without keys and takes them from the document. Its number 3 is what the
        // expected messages name.
        vuq::KelElementPtr<KfiCreationRule> pzRule(new KfiCreationRule(&m_zHandler, 3, 0, 0, 2));
        pzRule->Set(RuleOf(c.strXml));
        EXPECT_EQ(c.bSet, pzRule->IsSet()) << c.acName;
        EXPECT_EQ(c.vecLog, m_zHandler.vecLog) << c.acName;
        // A rejected rule has no keys worth checking. In the accepted one the document says
        // "PartName" and the key holds "$PartName": the dollar is added for type system.
        if (c.bSet) {
            EXPECT_EQ("$PartName", pzRule->GetSourceKey().GetKeyString(false));
            EXPECT_EQ(KEY_KIND_SYSTEM, pzRule->GetSourceKey().GetKind());
            EXPECT_EQ("Old", pzRule->GetTargetKey().GetKeyString(false));
        }
    }
}

TEST_F(RuleDocument, DeletionRuleElementsAndLongKeys)
{
    vuq::KelElementPtr<KfiDeletionRule> pzRule(new KfiDeletionRule(&m_zHandler, 1, 0));
    // Six bytes over the limit of 1024.
    const std::string strLong(1030, 'k');
    // The unknown element between the two attributes is skipped with a warning and does not cost
    // the rule its other keys.
    pzRule->Set(RuleOf("<R><Rule><Attribute key='Name' type='system'/><Other/><Attribute key='" + strLong +
                       "' type='user'/></Rule></R>"));
    ASSERT_TRUE(pzRule->IsSet());
    ASSERT_EQ(2u, pzRule->GetKeys().size());
    // The dollar is added to system keys here too, so 'Name' is held as "$Name".
    EXPECT_EQ("$Name", pzRule->GetKeys()[0].GetKeyString(false));
    EXPECT_EQ(std::string(1024, 'k'), pzRule->GetKeys()[1].GetKeyString(false)) << "cut to 1024 bytes";
    ASSERT_EQ(2u, m_zHandler.vecLog.size());
    EXPECT_EQ("101: <Node \"Other\" in Rule 1 is ignored> This node name must be Attribute", m_zHandler.vecLog[0]);
    // The message quotes the key at full length, although the rule holds only the cut form.
    EXPECT_EQ("102: <Key \"" + strLong + "\" is cut> Too long (over 1024 characters)", m_zHandler.vecLog[1]);

    m_zHandler.vecLog.clear();
    vuq::KelElementPtr<KfiDeletionRule> pzEmpty(new KfiDeletionRule(&m_zHandler, 2, 0));
    pzEmpty->Set(RuleOf("<R><Rule/></R>"));
    // A rule element without children leaves the rule unset, so IsSet has to be asked before the
    // rule is used.
    EXPECT_FALSE(pzEmpty->IsSet());
    EXPECT_EQ(std::vector<std::string>{"101: <Rule 2 is ignored> Empty Rule"}, m_zHandler.vecLog);
    EXPECT_THROW(pzEmpty->Set(nullptr), KxuException);
}

// Covers the two helpers that read a single XML attribute of a node. A digit outside 1 to 20 is
// moved to the nearer limit with a warning and still succeeds: 0 becomes 1 and 21 becomes 20.
TEST_F(RuleDocument, DigitAndValueAttributes)
{
    struct Case {
        const char* acXml;
        bool bOk;
        int32_t iDigit;
        std::string strLog;
    } const azCase[] = {
        {"<R><Rule><N digit='5'/></Rule></R>", true, 5, ""},
        {"<R><Rule><N/></Rule></R>", true, 9, ""},
        {"<R><Rule><N digit='0'/></Rule></R>", true, 1,
         "101: <Rule 4> \"digit\" must be integer between 1 and 20. digit is not set."},
        {"<R><Rule><N digit='21'/></Rule></R>", true, 20, "101: <Rule 4> \"digit\" must be less than 21. digit is set 20."},
        {"<R><Rule><N width='2'/></Rule></R>", false, 9,
         "101: <Node \"N\" in Rule 4 is ignored> Only \"digit\" attribute is allowed"},
    };
    for (const Case& c : azCase) {
        m_zHandler.vecLog.clear();
        // RuleOf returns the Rule element, so the node under test is the first element below it.
        const xercesc::DOMNode* pzNode = KfiAttrEditUtil::GetNextElementNode(RuleOf(c.acXml)->getFirstChild());
        // The preset 9 shows whether the helper wrote anything. It survives when the attribute is
        // absent, which counts as success, and when another attribute makes the call fail.
        int32_t iDigit = 9;
        EXPECT_EQ(c.bOk, KfiAttrEditUtil::GetNodeDigitOfSerialNumber(&m_zHandler, 4, pzNode, &iDigit)) << c.acXml;
        EXPECT_EQ(c.iDigit, iDigit) << c.acXml;
        EXPECT_EQ(c.strLog.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.strLog},
                  m_zHandler.vecLog)
            << c.acXml;
    }
    // The node belongs to the document held by the fixture's parser and stays valid until the next
    // call of RuleOf.
    const xercesc::DOMNode* pzNode =
        KfiAttrEditUtil::GetNextElementNode(RuleOf("<R><Rule><V value='x y'/></Rule></R>")->getFirstChild());
    std::string strValue;
    EXPECT_TRUE(KfiAttrEditUtil::GetNodeStringValue(&m_zHandler, 4, pzNode, &strValue));
    EXPECT_EQ("x y", strValue);
    m_zHandler.vecLog.clear();
    // An absent value is a failure here, unlike an absent digit, which leaves the preset in place.
    pzNode = KfiAttrEditUtil::GetNextElementNode(RuleOf("<R><Rule><V/></Rule></R>")->getFirstChild());
    EXPECT_FALSE(KfiAttrEditUtil::GetNodeStringValue(&m_zHandler, 4, pzNode, &strValue));
    EXPECT_EQ(std::vector<std::string>{"101: <Node \"V\" in Rule 4 is ignored> No attribute (\"value\" attribute is "
                                       "necessary)"},
              m_zHandler.vecLog);
}

TEST(AttributeEditErrorHandler, CodesChooseTheChannel)
{
    // The callback is a plain function without a context argument, so it can reach the lines only
    // through static storage.
    static std::vector<std::string> s_vecLine;
    struct Capture {
        static int Record(int iKind, int, const char* acText)
        {
            s_vecLine.push_back(std::to_string(iKind) + ":" + acText);
            return 0;
        }
    };
    const int iSavedLevel = ax_GetDebugLevel();
    // The previous callback is kept because the setting is global; callback and level are both put
    // back before the results are checked.
    const AX_MESSAGE_CALLBACK pfSaved = ax_SetMessageCallback(&Capture::Record);
    ax_SetDebugLevelOnly(3);
    QrvErrorLogScope zLog;
    KfiAttributeEditErrorHandler zHandler;
    zHandler.PrintLog(0, "info");
    zHandler.PrintLog(106, "warning");
    // Seven is neither 0 nor at least 100, so it goes to the error stack and must not show up
    // among the captured lines.
    zHandler.PrintLog(7, "error");
    // A null text is dropped before the code is looked at, so this call adds no line.
    zHandler.PrintLog(0, nullptr);
    ax_SetMessageCallback(pfSaved);
    ax_SetDebugLevelOnly(iSavedLevel);
    EXPECT_EQ((std::vector<std::string>{std::to_string(AX_MESSAGE_INFO) + ":info",
                                        std::to_string(AX_MESSAGE_WARNING) + ":warning"}),
              s_vecLine);
    EXPECT_TRUE(zLog.Has("KfiAttributeEditErrorHandler::PrintLog", "error"));
    // The handler's code is passed on unchanged as the code of the error record.
    EXPECT_EQ(7, zLog.Top().iCode);
}

} // namespace
