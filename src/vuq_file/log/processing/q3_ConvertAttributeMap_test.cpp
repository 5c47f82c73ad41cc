/*
 * Runs the attribute map conversion on a model of two parts, a bolt and a nut, and checks what the
 * parts hold afterwards and what was logged. The table test drives the whole path from map text to
 * renamed attributes. The others take its stages apart: a map that cannot be read, the rules the
 * reader builds, the translation of system names, and the plain copy that deletes nothing. They
 * share the fixture's starting attributes, so kBolt and kNut stand for an untouched model.
 */
#include "vuq_file/log/processing/q3_ConvertAttributeMap.h"

#include "vuq_file/log/processing/AttributeMapTestSupport.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiCreationRule.h"
#include "vuq_file/log/processing/KfiDeletionRule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using amaptest::AttributeMapModelFixture;
using amaptest::LogCapture;
typedef std::map<std::string, std::string> Attrs;

// The bolt has a part name and no part number, the nut the reverse, and both have a Colour. One
// map can therefore show a source that is present next to one that is missing: a rename of
// PART_NAME changes the bolt and must leave the nut as it was.
class AttributeMapFile : public AttributeMapModelFixture {
protected:
    // bolt: a part name, a two-line description and a colour; nut: a part
    // number and a colour.
    void SetUp() override
    {
        // Has to come first: the lines below write through m_zBolt and m_zNut, which this class
        // does not create itself.
        AttributeMapModelFixture::SetUp();
        m_zBolt.pzComponent->SetTextProperty("$PartName", "B-1");
        m_zBolt.pzComponent->SetTextProperty("$Description", "two\nlines");
        AddUser(m_zBolt, "Colour", "red");
        m_zNut.pzComponent->SetTextProperty("$PartNumber", "N-9");
        AddUser(m_zNut, "Colour", "blue");
    }
};

// Must stay equal to what SetUp writes, or the cases that expect no change fail. System attributes
// are listed by property key and user attributes with "user:" in front, which keeps the two kinds
// apart in one map.
const Attrs kBolt = {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Colour", "red"}};
const Attrs kNut = {{"$PartNumber", "N-9"}, {"user:Colour", "blue"}};

// A map file, what the two parts hold after q3_ConvertAttributeMap, and
// the log texts that must (and must not) appear.
struct MapCase {
    const char* acName;
    std::string strMap;
    Attrs mapBolt;
    Attrs mapNut;
    // Both lists hold substrings looked up in the whole captured log, so neither the order of the
    // messages nor how often they occur is checked.
    std::vector<std::string> vecLog;
    std::vector<std::string> vecNotLogged;
};

// The maps are compared whole, so a case also fails when an attribute that its map does not name
// is lost, added or altered.
TEST_F(AttributeMapFile, TableOfMapFiles)
{
    // Longer than the 1024 byte limit, so a key line made of it is skipped and takes its entry
    // along; the "Tint" line after it then stands outside any entry.
    const std::string strLong(1100, 'k');
    // Some cases need tracing. When two entries share a target, the first wins: Colour fills
    // $PartSource, the PART_NAME entry is refused, and its source is not deleted, so the bolt
    // keeps "B-1". A description moved to PART_REVISION turns "two\nlines" into "two lines", while
    // CHANGE_HISTORY keeps the break. After "[UU]" the next two lines are keys whatever they look
    // like, so "[SS]" becomes a user key that neither part has. 1020 filler bytes plus "[UU]" make
    // 1024, the shortest length that is skipped, so no entry starts there.
    const MapCase azCase[] = {
        {"comments_only",
         "# no entries\nPART_NAME\n\n",
         kBolt,
         kNut,
         {"STATUS: Converting attributes in \"bolt\"", "STATUS: Converting attributes in \"nut\""},
         {"INFO: <"}},
        {"system_to_system",
         "[SS]\nPART_NAME\nPART_NUMBER\n",
         {{"$PartNumber", "B-1"}, {"$Description", "two\nlines"}, {"user:Colour", "red"}},
         kNut,
         {"INFO: <\"PartName\" -> \"PartNumber\"> Successfully created", "INFO: <\"PartName\"> Successfully deleted",
          "WARNING:   <Rule skipped> Attribute \"PartName\" was not found"},
         {}},
        {"system_to_user",
         "[SU]\nPART_NAME\nOld name\n",
         {{"$Description", "two\nlines"}, {"user:Colour", "red"}, {"user:Old name", "B-1"}},
         kNut,
         {"INFO: <\"PartName\" -> \"Old name\"> Successfully created"},
         {}},
        {"user_to_system_keeps_one_line",
         "[US]\nColour\nPART_SOURCE\n[SS]\nDESCRIPTION\nPART_REVISION\n",
         {{"$PartName", "B-1"}, {"$PartSource", "red"}, {"$PartRevision", "two lines"}},
         {{"$PartNumber", "N-9"}, {"$PartSource", "blue"}},
         {"INFO: <\"Colour\"> Successfully deleted", "INFO: <\"Description\"> Successfully deleted"},
         {}},
        {"line_breaks_kept_where_the_row_keeps_them",
         "[SS]\nDESCRIPTION\nCHANGE_HISTORY\n",
         {{"$PartName", "B-1"}, {"$ChangeHistory", "two\nlines"}, {"user:Colour", "red"}},
         kNut,
         {},
         {}},
        {"unknown_system_source_skips_to_the_next_section",
         "[SU]\nNO_SUCH_NAME\nColour\nShade\n[UU]\nColour\nTint\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Tint", "red"}},
         {{"$PartNumber", "N-9"}, {"user:Tint", "blue"}},
         {"Warning: No corresponding key of system attribute"},
         {"Shade"}},
        {"unknown_system_target",
         "[US]\nColour\nNO_SUCH_NAME\n",
         kBolt,
         kNut,
         {"Warning: No corresponding key of system attribute"},
         {"INFO: <\"Colour\"> Successfully deleted"}},
        {"same_target_twice_refused_rule_deletes_nothing",
         "[US]\nColour\nPART_SOURCE\n[SS]\nPART_NAME\nPART_SOURCE\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"$PartSource", "red"}},
         {{"$PartNumber", "N-9"}, {"$PartSource", "blue"}},
         {"WARNING: <Rule 0 is ignored> Another rule has same target key"},
         {"INFO: <\"PartName\"> Successfully deleted"}},
        {"duplicate_entry_is_one_rename",
         "[UU]\nColour\nTint\n[UU]\nColour\nTint\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Tint", "red"}},
         {{"$PartNumber", "N-9"}, {"user:Tint", "blue"}},
         {"WARNING: <Rule 0 is ignored> Another rule has same target key"},
         {}},
        {"one_source_two_targets",
         "[UU]\nColour\nTint\n[UU]\nColour\nShade\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Tint", "red"}, {"user:Shade", "red"}},
         {{"$PartNumber", "N-9"}, {"user:Tint", "blue"}, {"user:Shade", "blue"}},
         {},
         {"WARNING: <Rule"}},
        {"section_with_trailing_blanks_and_crlf",
         "[UU] \t\r\nColour  \r\nTint\r\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Tint", "red"}},
         {{"$PartNumber", "N-9"}, {"user:Tint", "blue"}},
         {},
         {}},
        {"section_with_leading_blank",
         " [UU]\nColour\nTint\n",
         kBolt,
         kNut,
         {},
         {"INFO: <"}},
        {"keys_are_any_lines_after_a_section",
         "[UU]\n[SS]\nPART_NAME\n",
         kBolt,
         kNut,
         {},
         {"INFO: <\"PartName\""}},
        {"entry_cut_off_at_the_end",
         "[UU]\nColour\n",
         kBolt,
         kNut,
         {},
         {"INFO: <"}},
        {"over_long_key_line_drops_its_entry",
         "[UU]\n" + strLong + "\nTint\n[UU]\nColour\nShade\n",
         {{"$PartName", "B-1"}, {"$Description", "two\nlines"}, {"user:Shade", "red"}},
         {{"$PartNumber", "N-9"}, {"user:Shade", "blue"}},
         {"Warning: Line 2 is too long (1024 bytes or more), skipped"},
         {"INFO: <\"Colour\" -> \"Tint\">"}},
        {"over_long_line_never_poses_as_a_section",
         std::string(1020, 'x') + "[UU]\nColour\nTint\n",
         kBolt,
         kNut,
         {"Warning: Line 1 is too long"},
         {"INFO: <"}},
        {"system_rename_into_a_model_row",
         "[SS]\nPART_NAME\nNFNAME\n",
         {{"$NFName", "B-1"}, {"$Description", "two\nlines"}, {"user:Colour", "red"}},
         kNut,
         {},
         {}},
    };
    for (const MapCase& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Each case starts from the same two parts.
        TearDown();
        // gtest has already run SetUp before this body and runs TearDown after it. Tearing down
        // first and setting up second keeps the pairs balanced and leaves the last case's parts
        // for the final TearDown.
        SetUp();
        UseMap(c.acName, c.strMap);
        QrvErrorLogScope zLog;
        // Has to exist before the conversion runs, since the messages checked below are written
        // during that call.
        LogCapture zCapture(m_zDir);
        // A failed ASSERT leaves the whole test, so a conversion that returns non-zero ends the
        // table, while the EXPECT lines below let the remaining cases run.
        ASSERT_EQ(0, q3_ConvertAttributeMap()) << q3test::StackText();
        EXPECT_EQ(c.mapBolt, AttributesOf(m_zBolt.pzComponent.Get()));
        EXPECT_EQ(c.mapNut, AttributesOf(m_zNut.pzComponent.Get()));
        const std::string strAll = zCapture.All();
        for (const std::string& str : c.vecLog)
            EXPECT_NE(std::string::npos, strAll.find(str)) << str << "\n" << strAll;
        for (const std::string& str : c.vecNotLogged)
            EXPECT_EQ(std::string::npos, strAll.find(str)) << str << "\n" << strAll;
    }
}

// A map that cannot be read must give 1 from both the full and the component-only conversion. The
// parts are compared after both calls, so one check covers the two of them.
TEST_F(AttributeMapFile, UnreadableMapIsReportedAndChangesNothing)
{
    struct Case {
        const char* acName;
        std::string strPath;
    } const azCase[] = {
        {"missing", m_zDir.File("missing.txt")},
        {"directory", m_zDir.File("")},
    };
    for (const Case& c : azCase) {
        // Setting the path succeeds for a missing file and for a directory alike; the failure
        // shows up when the conversion reads the map.
        ASSERT_EQ(0, ax_SetAttributeMapFile(c.strPath.c_str())) << c.acName;
        // Declared inside the loop so that errors logged for the missing file cannot satisfy the
        // checks for the directory.
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, q3_ConvertAttributeMap()) << c.acName;
        EXPECT_TRUE(zLog.HasName("q3_ConvertAttributeMap")) << c.acName;
        EXPECT_TRUE(zLog.HasName("st_MakeAttributeEditRuleFromMappingFile")) << c.acName;
        EXPECT_TRUE(zLog.Raised("NULL pointer")) << c.acName << " (the failed open)";
        EXPECT_TRUE(zLog.Raised("an exception thrown in function")) << c.acName;
        EXPECT_EQ(1, q3_ConvertModelAttributeMap()) << c.acName;
        EXPECT_EQ(kBolt, AttributesOf(m_zBolt.pzComponent.Get())) << c.acName;
        EXPECT_EQ(kNut, AttributesOf(m_zNut.pzComponent.Get())) << c.acName;
    }
    // The argument is a pair of quote characters, not a path. The expectations below treat the map
    // as unset after it, which is a different error from the failed open above.
    ax_SetAttributeMapFile("\"\"");
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, q3_ConvertAttributeMap()) << "no map set";
    EXPECT_TRUE(zLog.Has("ax_GetAttributeMapFile", "No mapping file set"));
}

// The rules a file turns into: one creation rule per accepted entry, then
// one deletion rule of the accepted sources, in file order.
TEST_F(AttributeMapFile, ReaderMakesRulesInFileOrder)
{
    // The target C occurs twice, and $PartName is a source in the first entry and a target in the
    // third. Keys count as taken by target alone, so the third entry is accepted and the fourth is
    // not.
    UseMap("rules_in_order", "[SU]\nPART_NAME\nA\n[UU]\nB\nC\n[US]\nD\nPART_NAME\n[UU]\nE\nC\n");
    KfiAttributeEditErrorHandlerBase zSilent;
    vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&zSilent));
    ASSERT_EQ(0, st_MakeAttributeEditRuleFromMappingFile(pzConverter.Get(), &zSilent));
    // Three accepted entries plus the one deletion rule make 4. The assertion also guards the
    // fixed indexes 0 to 3 used below.
    ASSERT_EQ(4u, pzConverter->GetRuleCount()) << "the entry with the taken target C is refused";
    const struct {
        const char* acSource;
        // Kind 0 is a system key and 1 a user key, matching the S and U of the section line:
        // "[SU]" gives 0 for $PartName and 1 for A.
        int iSourceKind;
        const char* acTarget;
        int iTargetKind;
    } azRule[] = {{"$PartName", 0, "A", 1}, {"B", 1, "C", 1}, {"D", 1, "$PartName", 0}};
    for (size_t i = 0; i < 3; ++i) {
        const auto* pz = dynamic_cast<const KfiCreationRule*>(pzConverter->GetRule(i).Get());
        ASSERT_NE(nullptr, pz) << i;
        EXPECT_EQ(azRule[i].acSource, pz->GetSourceKey().GetKeyString(false)) << i;
        EXPECT_EQ(azRule[i].iSourceKind, pz->GetSourceKey().GetKind()) << i;
        EXPECT_EQ(azRule[i].acTarget, pz->GetTargetKey().GetKeyString(false)) << i;
        EXPECT_EQ(azRule[i].iTargetKind, pz->GetTargetKey().GetKind()) << i;
    }
    // The deletion rule comes last, behind the creation rules, so that the sources are still there
    // when their values are copied.
    const auto* pzDelete = dynamic_cast<const KfiDeletionRule*>(pzConverter->GetRule(3).Get());
    ASSERT_NE(nullptr, pzDelete);
    std::vector<std::string> vecDeleted;
    for (const auto& zKey : pzDelete->GetKeys())
        vecDeleted.push_back(zKey.GetKeyString(false));
    // $PartName is listed as a source even though the D entry also writes to it.
    EXPECT_EQ((std::vector<std::string>{"$PartName", "B", "D"}), vecDeleted) << "E's entry was refused";
}

// Names must match exactly: lower case, a trailing blank or a part of a name finds no row. A null
// argument throws instead of returning false.
TEST_F(AttributeMapFile, SystemAttributeNamesTranslateByTheTable)
{
    struct Case {
        const char* acName;
        bool bFound;
        const char* acKey;
    } const azCase[] = {
        {"PART_NAME", true, "$PartName"},  {"BIN_NAME", true, "$BinName"}, {"DESCRIPTION", true, "$Description"},
        {"part_name", false, ""},          {"PART_NAME ", false, ""},      {"Name", false, ""},
        {"", false, ""},
    };
    for (const Case& c : azCase) {
        // Fresh for each name, so the empty key expected for unknown names shows that a failed
        // lookup puts nothing into it.
        std::string strKey;
        EXPECT_EQ(c.bFound, ax_ConvertSystemAttributeKeyToOwnerPropertyKey(c.acName, &strKey)) << c.acName;
        EXPECT_EQ(c.acKey, strKey) << c.acName;
    }
    std::string strKey;
    EXPECT_THROW(ax_ConvertSystemAttributeKeyToOwnerPropertyKey(nullptr, &strKey), KxuException);
    EXPECT_THROW(ax_ConvertSystemAttributeKeyToOwnerPropertyKey("PART_NAME", nullptr), KxuException);
}

// Runs the copy twice with the same keys, first keeping existing targets over blank values and
// then overwriting them. The nut has no part name, so its "N-9" survives the first run and becomes
// empty in the second.
TEST_F(AttributeMapFile, ReplaceCopiesAndKeepsTheSource)
{
    const attr_edit::AttributeKey zName("$PartName", attr_edit::KEY_KIND_SYSTEM);
    const attr_edit::AttributeKey zNumber("$PartNumber", attr_edit::KEY_KIND_SYSTEM);
    EXPECT_EQ(0, ax_ReplaceAttributeInModel(zName, zName, true));
    EXPECT_EQ(kBolt, AttributesOf(m_zBolt.pzComponent.Get()));

    // Keeping a target over a blank value: the nut has no part name.
    ASSERT_EQ(0, ax_ReplaceAttributeInModel(zName, zNumber, true));
    // The bolt had no part number, so "B-1" is added under the new key while $PartName stays.
    Attrs mapBolt = kBolt;
    mapBolt["$PartNumber"] = "B-1";
    EXPECT_EQ(mapBolt, AttributesOf(m_zBolt.pzComponent.Get()));
    EXPECT_EQ(kNut, AttributesOf(m_zNut.pzComponent.Get()));

    ASSERT_EQ(0, ax_ReplaceAttributeInModel(zName, zNumber, false));
    Attrs mapNut = kNut;
    // The key is expected with an empty value, not removed from the part.
    mapNut["$PartNumber"] = "";
    EXPECT_EQ(mapNut, AttributesOf(m_zNut.pzComponent.Get())) << "always overwrite: an empty value";
}

} // namespace
