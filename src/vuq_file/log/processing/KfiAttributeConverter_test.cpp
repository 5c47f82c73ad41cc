/*
 * Runs creation and deletion rules through the converter against a small model and reads the
 * attributes back. The base fixture supplies the model with a bolt and a nut; a test sets
 * properties or user attributes, converts, and compares AttributesOf with the expected map.
 * Warnings are part of the contract, so several tests capture the log and look for the exact line.
 * A capture has to be opened before the conversion whose lines it is to hold.
 */
#include "vuq_file/log/processing/KfiAttributeConverter.h"

#include "vuq_file/log/processing/AttributeMapTestSupport.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiCreationRule.h"
#include "vuq_file/log/processing/KfiDeletionRule.h"

#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using amaptest::AttributeMapModelFixture;
using amaptest::LogCapture;
using attr_edit::AttributeKey;
using attr_edit::KEY_KIND_SYSTEM;
using attr_edit::KEY_KIND_USER;
// Key text to value as AttributesOf reports them; user attributes carry the prefix "user:", system
// keys keep their dollar.
typedef std::map<std::string, std::string> Attrs;

// Fixture whose Run builds a fresh converter for each call, so a test can run several conversions
// on one model without rules left from the earlier one. Converter and rules hold a plain pointer
// to the handler, which therefore lives in the fixture and outlasts them.
class AttributeConverter : public AttributeMapModelFixture {
protected:
    // A converter on the message handler with a rename rule per pair and,
    // with bDelete, a deletion rule of the sources.
    void Run(const std::vector<std::pair<AttributeKey, AttributeKey>>& vecRename, bool bDelete = true,
             int32_t iFilter = 0)
    {
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&m_zHandler));
        attr_edit::KeyList vecSource;
        for (const auto& z : vecRename) {
            // The trailing 0 and 2 mean that a missing source creates nothing and that a blank
            // source leaves an existing target alone.
            pzConverter->AddAttributeEditRule(
                KfiAttributeEditRulePtr(new KfiCreationRule(&m_zHandler, 0, iFilter, z.first, z.second, 0, 2)));
            // A source used by two renames is listed twice, and the deletion rule then lists it
            // twice for deletion as well.
            vecSource.push_back(z.first);
        }
        // Without this rule the renames would be copies. Its place after the creation rules does
        // not matter for what they read, since deletions are carried out only after the rules have
        // decided.
        if (bDelete)
            pzConverter->AddAttributeEditRule(
                KfiAttributeEditRulePtr(new KfiDeletionRule(&m_zHandler, 0, iFilter, vecSource)));
        pzConverter->Convert();
    }
    static AttributeKey Sys(const char* ac) { return AttributeKey(ac, KEY_KIND_SYSTEM); }
    static AttributeKey Usr(const char* ac) { return AttributeKey(ac, KEY_KIND_USER); }

    KfiAttributeEditErrorHandler m_zHandler;
};

TEST_F(AttributeConverter, WithoutRulesNothingIsVisited)
{
    // A value is set so that an unwanted visit would have something to change.
    m_zBolt.pzComponent->SetTextProperty("$PartName", "B-1");
    LogCapture zCapture(m_zDir);
    vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&m_zHandler));
    pzConverter->Convert();
    EXPECT_TRUE(zCapture.Lines().empty());
    EXPECT_EQ((Attrs{{"$PartName", "B-1"}}), AttributesOf(m_zBolt.pzComponent.Get()));
}

TEST_F(AttributeConverter, TargetConflictsDependOnTheFilters)
{
    // Filter 0 covers assembly, part and model components. It therefore overlaps type 3 in either
    // order, while type 5 lies outside it and may share the target.
    struct Case {
        const char* acName;
        int32_t iFirst, iSecond;
        bool bSecondAdded;
    } const azCase[] = {
        {"BothUnfiltered", 0, 0, false},     {"DifferentTypes", 2, 3, true},  {"SameType", 3, 3, false},
        {"UnfilteredThenUser", 0, 5, true},  {"UnfilteredThenPart", 0, 3, false}, {"PartThenUnfiltered", 3, 0, false},
    };
    for (const Case& c : azCase) {
        LogCapture zCapture(m_zDir);
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&m_zHandler));
        EXPECT_TRUE(pzConverter->AddAttributeEditRule(
            KfiAttributeEditRulePtr(new KfiCreationRule(&m_zHandler, 1, c.iFirst, Usr("A"), Usr("T"), 0, 2))));
        // The sources A and B differ on purpose: only the common target T can cause the refusal.
        EXPECT_EQ(c.bSecondAdded, pzConverter->AddAttributeEditRule(KfiAttributeEditRulePtr(
                                      new KfiCreationRule(&m_zHandler, 2, c.iSecond, Usr("B"), Usr("T"), 0, 2))))
            << c.acName;
        EXPECT_EQ(c.bSecondAdded ? 2u : 1u, pzConverter->GetRuleCount()) << c.acName;
        // The refusal is reported once and names the second rule; the rule added first stays in
        // force.
        EXPECT_EQ(c.bSecondAdded ? 0u : 1u,
                  zCapture.CountLines("WARNING: <Rule 2 is ignored> Another rule has same target key"))
            << c.acName;
        EXPECT_TRUE(pzConverter->AddAttributeEditRule(
            KfiAttributeEditRulePtr(new KfiDeletionRule(&m_zHandler, 3, 0, {Usr("A")}))))
            << "a rule without targets is always added";
    }
}

TEST_F(AttributeConverter, RulesApplyToTheirComponentTypes)
{
    const q3test::Part zGeneral = AddPart("general", KEL_COMPONENT_TYPE_GENERAL);
    zGeneral.pzComponent->SetTextProperty("$PartName", "G");
    m_zBolt.pzComponent->SetTextProperty("$PartName", "B-1");
    // Nothing changes here, not even on the general component, because it is matched under the
    // assembly type. The next run relies on "$PartName" still being there.
    Run({{Sys("$PartName"), Sys("$PartNumber")}}, true, KEL_COMPONENT_TYPE_GENERAL);
    EXPECT_EQ((Attrs{{"$PartName", "G"}}), AttributesOf(zGeneral.pzComponent.Get()))
        << "a general component counts as an assembly";
    Run({{Sys("$PartName"), Sys("$PartNumber")}}, true, KEL_COMPONENT_TYPE_ASSEMBLY);
    EXPECT_EQ((Attrs{{"$PartNumber", "G"}}), AttributesOf(zGeneral.pzComponent.Get()));
    EXPECT_EQ((Attrs{{"$PartName", "B-1"}}), AttributesOf(m_zBolt.pzComponent.Get()));
}

// A general component holds no user attribute of its own: a value moved
// there would be lost, so it stays where it is.
TEST_F(AttributeConverter, UserTargetOnAGeneralComponentKeepsTheSource)
{
    const q3test::Part zGeneral = AddPart("general", KEL_COMPONENT_TYPE_GENERAL);
    zGeneral.pzComponent->SetTextProperty("$PartName", "G");
    m_zBolt.pzComponent->SetTextProperty("$PartName", "B-1");
    LogCapture zCapture(m_zDir);
    // The unfiltered rule reaches both components. On the bolt the value moves to the user
    // attribute; on the general one the creation fails, and the deletion of its source has to be
    // dropped with it.
    Run({{Sys("$PartName"), Usr("Old name")}});
    EXPECT_EQ((Attrs{{"$PartName", "G"}}), AttributesOf(zGeneral.pzComponent.Get()));
    EXPECT_EQ((Attrs{{"user:Old name", "B-1"}}), AttributesOf(m_zBolt.pzComponent.Get()));
    // One line only, for the general component. Keys in messages are shown without the dollar of a
    // system key.
    EXPECT_EQ(1u, zCapture.CountLines("WARNING: <\"PartName\" -> \"Old name\"> Not created"));
}

TEST_F(AttributeConverter, ModelUserAttributesAreRenamedInTheModel)
{
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(m_pzModel);
    AX_ELEMENT* pzAttr = nullptr;
    // The attribute is attached to the model itself, not to a part.
    ASSERT_EQ(0, ax_CreateUserAttribute(pzModel, 0, "Colour", "model", &pzAttr));
    Run({{Usr("Colour"), Usr("Tint")}});
    attr_edit::AttributeMap zMap;
    // The map is built directly from the model component, the same way the converter sees it.
    KfiAttributeConverter::CreateAttributeMap(Model()->GetModelComponentForVuqInternalUse(), &zMap);
    ASSERT_EQ(1u, zMap.size());
    EXPECT_TRUE(zMap.begin()->first.IsSame(Usr("Tint")));
    EXPECT_EQ("model", KxuString(zMap.begin()->second.m_strValue).GetString());
}

TEST_F(AttributeConverter, LineBreaksFollowTheTargetRow)
{
    m_zBolt.pzComponent->SetTextProperty("$PartName", "a\nb\r\nc");
    // Both rules read "$PartName", and two targets make two creations. For "$PartNumber" each line
    // feed becomes a space and the carriage return stays, so "a\nb\r\nc" turns into "a b\r c";
    // "$Description" takes the text unchanged.
    Run({{Sys("$PartName"), Sys("$PartNumber")}, {Sys("$PartName"), Sys("$Description")}});
    EXPECT_EQ((Attrs{{"$PartNumber", "a b\r c"}, {"$Description", "a\nb\r\nc"}}),
              AttributesOf(m_zBolt.pzComponent.Get()));
}

// The model takes only its own rows; a value that cannot be written there
// stays where it was.
TEST_F(AttributeConverter, ModelComponentKeepsWhatItCannotTake)
{
    const mox::KxmSmartPtr<mox::KxmComponent> pzModel = Model()->GetModelComponentForVuqInternalUse();
    pzModel->SetTextProperty("$Description", "the model");
    LogCapture zCapture(m_zDir);
    // The deletion rule asks for "$Description" to go, but the failed creation keeps it. The
    // second run depends on that, as it moves the same value to a key the model does take.
    Run({{Sys("$Description"), Sys("$PartName")}});
    EXPECT_EQ((Attrs{{"$Description", "the model"}}), AttributesOf(pzModel.Get()));
    EXPECT_TRUE(zCapture.HasLine("WARNING: <\"Description\" -> \"PartName\"> Not created (\"PartName\" is not written "
                                 "on the model); \"Description\" is kept"))
        << zCapture.All();
    Run({{Sys("$Description"), Sys("$TFName")}});
    EXPECT_EQ((Attrs{{"$TFName", "the model"}}), AttributesOf(pzModel.Get()));
}

TEST_F(AttributeConverter, TypedValueIntoASystemKeyIsSkippedAndKept)
{
    // The bolt's value is added with type 2, the nut's without a type argument; only the typed one
    // is refused by the system key.
    AddUser(m_zBolt, "Weight", "12", 2);
    AddUser(m_zNut, "Weight", "3");
    LogCapture zCapture(m_zDir);
    QrvErrorLogScope zLog;
    Run({{Usr("Weight"), Sys("$PartComment")}});
    EXPECT_EQ((Attrs{{"user:Weight", "12"}}), AttributesOf(m_zBolt.pzComponent.Get()));
    EXPECT_EQ((Attrs{{"$PartComment", "3"}}), AttributesOf(m_zNut.pzComponent.Get()))
        << "the conversion goes on with the next component";
    EXPECT_TRUE(zCapture.HasLine("WARNING: <\"Weight\" -> \"PartComment\"> Not created (Not Supported)"));
}

TEST_F(AttributeConverter, PartsSharingASourceShareTheNewAttribute)
{
    AX_ELEMENT* pzShared = AddUser(m_zBolt, "Colour", "red");
    mox::KxmAttribute* pzAttr = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzShared, &pzAttr));
    // Relating the nut to the bolt's attribute makes both components list the same source.
    pzAttr->InsertElementProperty("$RelElem", mox::KxmSmartPtr<mox::KxmElement>(m_zNut.pzComponent.Get()));
    // An old target on the bolt has to be replaced, which is why exactly one attribute is expected
    // there afterwards.
    AddUser(m_zBolt, "Tint", "old");
    Run({{Usr("Colour"), Usr("Tint")}});
    const std::vector<AX_ELEMENT*> vecBolt = UserAttributesOf(m_zBolt.pzComponent.Get());
    const std::vector<AX_ELEMENT*> vecNut = UserAttributesOf(m_zNut.pzComponent.Get());
    ASSERT_EQ(1u, vecBolt.size());
    // The elements themselves are compared, not their values: two separate attributes reading
    // "red" would fail. Sharing works because key and contents, including the source index, are
    // equal for both parts.
    EXPECT_EQ(vecBolt, vecNut) << "one new attribute";
    EXPECT_EQ((Attrs{{"user:Tint", "red"}}), AttributesOf(m_zNut.pzComponent.Get()));
    mox::KxmAttribute* pzNew = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(vecBolt[0], &pzNew));
    int32_t nRelated = 0;
    EXPECT_TRUE(pzNew->GetElementPropertyAsElement("$RelElem", &nRelated, nullptr));
    // Bolt and nut are both related to the one new attribute.
    EXPECT_EQ(2, nRelated);
}

TEST_F(AttributeConverter, FirstOfTwoEqualKeysEntersTheMap)
{
    AddUser(m_zBolt, "Colour", "red");
    AddUser(m_zBolt, "Colour", "green");
    attr_edit::AttributeMap zMap;
    KfiAttributeConverter::CreateAttributeMap(m_zBolt.pzComponent, &zMap);
    // The map holds one entry per key, so "green" is left out rather than replacing "red".
    ASSERT_EQ(1u, zMap.count(Usr("Colour")));
    EXPECT_EQ("red", KxuString(zMap.at(Usr("Colour")).m_strValue).GetString());
}

TEST_F(AttributeConverter, ARenameChainSeesTheComponentAsItWas)
{
    AddUser(m_zBolt, "A", "a");
    AddUser(m_zBolt, "B", "b");
    // Both rules read the map taken before any change. Carried out one after the other, the first
    // would set B to "a" and the second would pass that on to C; instead C receives the old "b".
    // The deletion of A and B removes the old attributes and not the new B.
    Run({{Usr("A"), Usr("B")}, {Usr("B"), Usr("C")}});
    EXPECT_EQ((Attrs{{"user:B", "a"}, {"user:C", "b"}}), AttributesOf(m_zBolt.pzComponent.Get()));
}

} // namespace
