/*
 * Checks the fixed switch table, the functions that read and write the current and original switch
 * arrays, and the consistency rules. The table tests only read constant rows and need no fixture.
 * The others derive from SwitchTest, whose scope object starts both arrays at zero. Rule cases
 * write their settings into the current switches, run st_AdjustDependentSwitch and compare all 324
 * values, so an unexpected side effect fails as surely as a missing one.
 */
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_rules.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- the table

struct Row {
    int iSwitch;
    const char* acName;
    // Compared with uBaseDefault, which is one byte, so it has to lie within 0 to 255.
    int iDefault;
};

// Rows taken from the switch list by hand, spread over the table and
// including the odd spellings.
const Row s_azRows[] = {
    {0, "MERGE_SHORT_CURVE", 1},
    {7, "APPROXIMATE_CRV", 0},
    {19, "HEAL_EDGE_ON_FACE", 2},
    {44, "UV_WRITE_SWITCH", 0},
    {88, "BREAK_NOTE_HIERARCHY", 0},
    {105, "CHECK_SHELL_CLOSE", 5},
    {108, "VALIDATE_ANALYTIC_SRF", 30},
    {111, "DIVIDE_CLOSE_PRIMIVIVE", 0},
    {141, "ROTATE_UV_TURN_DIR", 0},
    {158, "DIVIDE_SELFINT_LOOP_NO_DIVFAC", 0},
    {168, "REMOVE_DEGEN_SURFACE", 2},
    {197, "NOT_KEEP_UV3D", 0},
    {200, "WRITE_OLD_FILE", 0},
    {206, "HEAL_EXTENDED", 0},
    {223, "APPROXIMATE_RATIONAL_GENERAL_SURFACE", 0},
    {244, "FIT_SRF_TO_BND_EDGE", 11},
    {253, "NUM_ESSENTIAL_FIGURES_TO_ROUND_OUT", 0},
    {263, "REMOVE_SPECIFIC_PLANE", 2},
    {271, "DIVIDE_SELFINT_FACE_USING_TOL_COINC", 1},
    {296, "PARASOLID_CONVERSION_TYPE", 0},
    {306, "AVOID_TOO_BAD_CURVE", 1},
    {318, "CONVERT_INTO_ZEZIRURERI_AS_NURBS", 0},
    {323, "CONVERT_TO_QOX2_ASSY", 0},
};

TEST(SwitchTableTest, CountAndSampleRows)
{
    EXPECT_EQ(ax_GetNumSwitch(), 324);
    for (const Row& z : s_azRows) {
        SCOPED_TRACE(z.iSwitch);
        // Ends the test on a missing row, since the comparison of the default below dereferences
        // the row pointer.
        ASSERT_NE(ax_GetSwitchName(z.iSwitch), nullptr);
        EXPECT_STREQ(ax_GetSwitchName(z.iSwitch), z.acName);
        EXPECT_EQ(st_GetSwitchTableEntry(z.iSwitch)->uBaseDefault, z.iDefault);
    }
}

// The named constants stand for the rows that carry their names.
TEST(SwitchTableTest, NamedConstantsMatchTheirRows)
{
    const struct {
        int iSwitch;
        const char* acName;
    } azCase[] = {{AX_SW_MERGE_SHORT_CURVE, "MERGE_SHORT_CURVE"},
                  {AX_SW_CHECK_ALL_INDEX, "CHECK_ALL_INDEX"},
                  {AX_SW_WRITE_REMOVED_ATTR, "WRITE_REMOVED_ATTR"},
                  {AX_SW_PART_WISE_CNV, "PART_WISE_CNV"},
                  {AX_SW_LESS_MEMORY_MODE, "LESS_MEMORY_MODE"},
                  {AX_SW_VOLUME_PROPERTY_TO_BODY_PROPERTY, "VOLUME_PROPERTY_TO_BODY_PROPERTY"}};
    for (const auto& zCase : azCase) {
        const KacSwitchTableEntry* pzRow = st_GetSwitchTableEntry(zCase.iSwitch);
        // Stops before the dereference if a constant lies outside the table.
        ASSERT_NE(nullptr, pzRow) << zCase.acName;
        EXPECT_STREQ(zCase.acName, pzRow->acName);
    }
}

TEST(SwitchTableTest, NumbersOutsideTheTableHaveNoName)
{
    // -1 and 324 are the nearest numbers outside the range on either side; the two extremes guard
    // against a range check that overflows.
    for (int i : {-1, 324, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ax_GetSwitchName(i), nullptr) << i;
        EXPECT_EQ(st_GetSwitchTableEntry(i), nullptr) << i;
    }
}

TEST(SwitchTableTest, UnnamedNumbersAndUniqueNames)
{
    // These ten numbers keep a row with an empty name, so they are told apart from numbers outside
    // the table, which give null.
    const std::set<int> setUnnamed = {9, 14, 18, 69, 87, 91, 97, 129, 174, 229};
    std::set<std::string> setNames;
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        const char* ac = ax_GetSwitchName(i);
        ASSERT_NE(ac, nullptr) << i;
        if (setUnnamed.count(i) != 0) {
            EXPECT_STREQ(ac, "") << i;
            continue;
        }
        // A name is an environment variable: upper-case letters, digits, '_'.
        ASSERT_GT(std::strlen(ac), 0u) << i;
        // strspn counts the leading characters found in the permitted set, so it equals the full
        // length only if no other character occurs.
        EXPECT_EQ(std::strspn(ac, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::strlen(ac)) << ac;
        // insert reports false for a name already present. Two switches sharing a name would also
        // share one environment variable.
        EXPECT_TRUE(setNames.insert(ac).second) << "duplicate " << ac;
    }
    // 324 numbers less the ten unnamed ones.
    EXPECT_EQ(setNames.size(), 314u);
}

// The base defaults are also the common base of the default rules, written
// there as assignments; the two lists must agree.
TEST(SwitchTableTest, BaseDefaultsAndKeptSwitches)
{
    // Lists only the non-zero defaults; a number missing from the map is expected to be 0.
    // Changing a default means changing both this map and the table row.
    const std::map<int, int> mapBase = {
        {168, 2}, {0, 1},   {16, 1},  {6, 1},   {19, 2},  {23, 1},  {248, 1}, {249, 1}, {112, 1}, {142, 1},
        {117, 1}, {118, 1}, {165, 1}, {166, 1}, {67, 1},  {181, 1}, {182, 1}, {180, 1}, {306, 1}, {169, 1},
        {105, 5}, {214, 1}, {238, 1}, {267, 1}, {256, 1}, {244, 11}, {156, 1}, {271, 1}, {263, 2}, {108, 30},
    };
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        const KacSwitchTableEntry* pz = st_GetSwitchTableEntry(i);
        auto it = mapBase.find(i);
        EXPECT_EQ(pz->uBaseDefault, it == mapBase.end() ? 0 : it->second) << i;
        // The kept block is 200 to 206 inclusive. It is wider than what ax_ResetSwitchByOrgSwitch
        // preserves, which stops at 204 and adds 197.
        EXPECT_EQ(pz->bKept, i >= 200 && i <= 206) << i;
    }
}

// ------------------------------------------------------------- the accessors

class SwitchTest : public ::testing::Test {
protected:
    QrvSwitchScope m_zScope;
};

// The value comes back both as the return value and through the pointer. Only the low byte is
// stored, so 263 reads as 7 (263 - 256) and -1 as 255.
TEST_F(SwitchTest, StartClearedAndStoreTheLowByte)
{
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        // -7 can never be a stored value, so reading 0 afterwards shows that the function wrote to
        // the pointer.
        int v = -7;
        EXPECT_EQ(ax_GetSwitch(i, &v), 0);
        EXPECT_EQ(v, 0);
    }
    struct {
        int iIn;
        int iOut;
    } const az[] = {{5, 5}, {255, 255}, {256, 0}, {263, 7}, {-1, 255}, {-256, 0}};
    for (const auto& z : az) {
        ax_SetSwitch(42, z.iIn);
        int v = -7;
        EXPECT_EQ(ax_GetSwitch(42, &v), z.iOut) << z.iIn;
        EXPECT_EQ(v, z.iOut) << z.iIn;
        ax_SetOrgSwitch(43, z.iIn);
        ax_GetOrgSwitch(43, &v);
        EXPECT_EQ(v, z.iOut) << z.iIn;
    }
    // The two arrays are separate.
    EXPECT_EQ(ax_GetSwitch(43, nullptr), 0);
    int v = -7;
    ax_GetOrgSwitch(42, &v);
    EXPECT_EQ(v, 0);
}

// Setters ignore a number outside the table, and getters answer 0 and still write 0 through the
// pointer, so a caller never sees its old variable content.
TEST_F(SwitchTest, StrayNumbersDoNotReachTheArrays)
{
    QrvSwitchScope::Values aiBefore = QrvSwitchScope::Switches();
    for (int i : {-1, 324, 325, INT_MIN, INT_MAX}) {
        ax_SetSwitch(i, 9);
        ax_SetOrgSwitch(i, 9);
        int v = -7;
        EXPECT_EQ(ax_GetSwitch(i, &v), 0) << i;
        EXPECT_EQ(v, 0) << i;
        v = -7;
        ax_GetOrgSwitch(i, &v);
        EXPECT_EQ(v, 0) << i;
    }
    // Comparing whole arrays also catches a stray write that landed on some other switch.
    EXPECT_EQ(QrvSwitchScope::Switches(), aiBefore);
    EXPECT_EQ(QrvSwitchScope::OrgSwitches(), QrvSwitchScope::Values{});
}

TEST_F(SwitchTest, ClearAllClearsBothArrays)
{
    // Both function names must behave alike, so the same fill and checks run for each.
    for (int (*pfClear)() : {ax_ClearAllSwitch, ax_ClearAllSwitches}) {
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            // Stored as bytes, so a few entries are 0 even before clearing: switch 255 is given
            // 256. The others are non-zero and show whether the clearing reached them.
            ax_SetSwitch(i, i + 1);
            ax_SetOrgSwitch(i, i + 2);
        }
        EXPECT_EQ(pfClear(), 0);
        EXPECT_EQ(QrvSwitchScope::Switches(), QrvSwitchScope::Values{});
        EXPECT_EQ(QrvSwitchScope::OrgSwitches(), QrvSwitchScope::Values{});
    }
}

// Copies the original switches over the current ones, except 197 and 200 to 204. Switches 205 and
// 206 are not spared, although the table marks them as kept by the defaults.
TEST_F(SwitchTest, ResetByOrgSwitchKeepsTheRunSettings)
{
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        ax_SetSwitch(i, 200);
        // Gives 1 to 100, never the 200 held by the current switches, so each result shows which
        // array it came from.
        ax_SetOrgSwitch(i, i % 100 + 1);
    }
    ax_ResetSwitchByOrgSwitch();
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        const bool bKept = i == 197 || (i >= 200 && i <= 204);
        EXPECT_EQ(ax_GetSwitch(i, nullptr), bKept ? 200 : i % 100 + 1) << i;
    }
    // The original switches themselves are not touched.
    int v = 0;
    ax_GetOrgSwitch(201, &v);
    // Switch 201 was given 201 % 100 + 1 = 2, and the reset must only read it.
    EXPECT_EQ(v, 2);
}

// An illegal value returns 1, logs one error and leaves the switch as it was. 257 is refused
// although its low byte is 1, so the check has to come before the value is cut down to a byte.
TEST_F(SwitchTest, ApproximationSwitchesTakeOnlyZeroOrOne)
{
    struct {
        int (*pfSet)(int);
        int iSwitch;
        const char* acName;
    } const az[] = {{ax_SwitchCurveApx, 7, "ax_SwitchCurveApx"}, {ax_SwitchSurfaceApx, 8, "ax_SwitchSurfaceApx"}};
    for (const auto& z : az) {
        SCOPED_TRACE(z.acName);
        // Created anew for each setter, so the counts below start from zero.
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.pfSet(1), 0);
        EXPECT_EQ(ax_GetSwitch(z.iSwitch, nullptr), 1);
        EXPECT_EQ(QrvErrorLogScope::Count(), 0);
        for (int iBad : {2, -1, 257, INT_MIN}) {
            EXPECT_EQ(z.pfSet(iBad), 1) << iBad;
            EXPECT_EQ(ax_GetSwitch(z.iSwitch, nullptr), 1) << iBad;
        }
        // One entry for each of the four refused values; the accepted 1 logged nothing.
        EXPECT_EQ(QrvErrorLogScope::Count(), 4);
        EXPECT_TRUE(QrvErrorLogScope::HasExact(z.acName, "Illegal switch value"));
        EXPECT_EQ(QrvErrorLogScope::Top().iCode, 1);
        EXPECT_EQ(z.pfSet(0), 0);
        EXPECT_EQ(ax_GetSwitch(z.iSwitch, nullptr), 0);
    }
}

TEST_F(SwitchTest, OnOffSettersStoreOneForAnyNonZero)
{
    struct {
        void (*pfSet)(int);
        int iSwitch;
    } const az[] = {{ax_SwitchWriteAttribute, 67},
                    {ax_SwitchCheckAllIndex, 116},
                    {ax_SwitchWriteCheckResult, 149},
                    {ax_SwitchWriteMultiFile, 201}};
    for (const auto& z : az) {
        // 256 has a zero low byte: the flag must still be on.
        for (int iOn : {1, 7, 256, -1}) {
            // Turns the flag off first, so a 1 left by the previous value cannot hide a setter
            // that stored nothing.
            z.pfSet(0);
            z.pfSet(iOn);
            EXPECT_EQ(ax_GetSwitch(z.iSwitch, nullptr), 1) << z.iSwitch << " " << iOn;
        }
        z.pfSet(0);
        EXPECT_EQ(ax_GetSwitch(z.iSwitch, nullptr), 0) << z.iSwitch;
    }
}

// Each setter must change its own switch and no other. The consistency rules do not run here, so
// extended healing 2 in switch 206 raises none of the levels it would otherwise set.
TEST_F(SwitchTest, TypedSettersReachTheirSwitches)
{
    ax_SwitchCurveApxLimit(3);
    ax_SwitchSurfaceApxLimit(4);
    EXPECT_EQ(ax_SwitchHealCasual(4), 0);
    EXPECT_EQ(ax_SwitchHealExtended(2), 0);
    EXPECT_EQ(ax_SwitchPartWiseConversion(1), 0);
    ax_SwitchLessMemoryMode(1);
    // Stored as a byte: 258 - 256 = 2.
    ax_SwitchWriteRemovedAttr(258);
    const std::map<int, int> mapWant = {{180, 3}, {181, 4}, {205, 4}, {206, 2}, {202, 1}, {204, 1}, {151, 2}};
    QrvSwitchScope::Values ai = QrvSwitchScope::Switches();
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        auto it = mapWant.find(i);
        EXPECT_EQ(ai[i], it == mapWant.end() ? 0 : it->second) << i;
    }
    EXPECT_EQ(ax_GetSwitchCurveApxLimit(), 3);
    EXPECT_EQ(ax_GetSwitchSurfaceApxLimit(), 4);
    EXPECT_EQ(ax_GetSwitchPartWiseConversion(), 1);
    EXPECT_EQ(ax_GetSwitchLessMemoryMode(), 1);
    EXPECT_EQ(ax_GetSwitchWriteRemovedAttr(), 2);
}

// The pair call keeps a revision that fits the version and otherwise falls back to the one the
// version alone gives: 2/9 becomes 2/6 and 3/5 becomes 3/4, while 2/7 stays. An unknown version
// gives 0/0 whatever the revision.
TEST_F(SwitchTest, OutputVersionIsCheckedAgainstItsRevision)
{
    struct {
        int iVersion, iRevision, iWantVersion, iWantRevision;
    } const az[] = {
        {2, 9, 2, 6}, {2, 7, 2, 7}, {1, 0, 1, 0}, {1, 1, 1, 1}, {1, 2, 1, 1}, {3, 4, 3, 4},
        {3, 5, 3, 4}, {4, 3, 0, 0}, {0, 5, 0, 0}, {-1, 1, 0, 0},
        {258, 1, 2, 1},  // taken as bytes: 258 is version 2
        {2, 263, 2, 7},  // and 263 revision 7
    };
    for (const auto& z : az) {
        // Resets to a valid pair, so a result of 0/0 has to come from the call under test.
        ax_SwitchWriteOldFileWithRevision(1, 1);
        ax_SwitchWriteOldFileWithRevision(z.iVersion, z.iRevision);
        int iVersion = -1, iRevision = -1;
        ax_GetSwitchWriteOldFile(&iVersion, &iRevision);
        EXPECT_EQ(iVersion, z.iWantVersion) << z.iVersion << "/" << z.iRevision;
        EXPECT_EQ(iRevision, z.iWantRevision) << z.iVersion << "/" << z.iRevision;
        EXPECT_EQ(ax_GetSwitch(200, nullptr), z.iWantVersion);
        EXPECT_EQ(ax_GetSwitch(203, nullptr), z.iWantRevision);
    }

    // The version alone asks for its largest revision.
    const int aiWant[][3] = {{1, 1, 1}, {2, 2, 6}, {3, 3, 4}, {0, 0, 0}, {4, 0, 0}, {258, 0, 0}};
    // Unlike the pair call, the version-only call does not reduce its argument to a byte first:
    // 258 gives 0/0 here but counts as version 2 above.
    for (const auto& ai : aiWant) {
        ax_SwitchWriteOldFileWithRevision(1, 1);
        ax_SwitchWriteOldFile(ai[0]);
        int iVersion = -1, iRevision = -1;
        // Either pointer may be null, so a caller can ask for just one half of the pair.
        ax_GetSwitchWriteOldFile(&iVersion, nullptr);
        ax_GetSwitchWriteOldFile(nullptr, &iRevision);
        EXPECT_EQ(iVersion, ai[1]) << ai[0];
        EXPECT_EQ(iRevision, ai[2]) << ai[0];
    }
}

// -------------------------------------------------------- consistency rules

// Each case starts from all switches 0 plus its settings; after the rules
// exactly the listed switches differ from that start.
struct RuleCase {
    const char* acWhat;
    // Switch number and value, applied in order over cleared switches.
    std::vector<std::pair<int, int>> azSet;
    // Anything not listed must keep its starting value. Repeating a value already set, such as
    // {95, 1} for self-intersection level 1, does no harm.
    std::vector<std::pair<int, int>> azWant;
};

// Expected values follow the rules in order. With 206 = 2 and 139 = 66, bit 64 is removed, leaving
// 2, and bits 1 and 4 are added, giving 7. That level also sets 3 and 4, which count as dividing
// and raise 0 to 1. For the analytic forms, 236 starts at 1 and gains 2, 4, 8, 16, 32 and 64,
// ending at 127. A rule that gains a new effect needs its switch added to every case that triggers
// it.
const RuleCase s_azRuleCases[] = {
    {"all zero stays zero", {}, {}},
    {"extended healing 1",
     {{206, 1}},
     {{83, 1}, {19, 3}, {61, 1}, {6, 1}, {257, 1}, {24, 1}, {95, 2}}},
    {"extended healing 1 keeps the segment value", {{206, 1}, {24, 3}},
     {{83, 1}, {19, 3}, {61, 1}, {6, 1}, {257, 1}, {95, 2}}},
    {"extended healing 2",
     {{206, 2}, {139, 66}},
     {{83, 1}, {19, 3}, {139, 7}, {61, 1}, {153, 1}, {155, 1}, {44, 2}, {3, 1}, {4, 1}, {24, 2}, {25, 2},
      {6, 1}, {257, 1}, {148, 2}, {0, 1}, {95, 3}}},
    {"extended healing 2 with 317", {{206, 2}, {317, 1}, {148, 1}},
     {{83, 1}, {19, 3}, {139, 5}, {61, 1}, {153, 1}, {155, 1}, {44, 2}, {3, 1}, {4, 1}, {24, 2}, {25, 2},
      {6, 1}, {257, 1}, {148, 3}, {0, 1}, {95, 3}}},
    {"vertex calculation turns fitting on", {{5, 1}}, {{6, 1}}},
    {"fitting level kept", {{6, 3}}, {}},
    {"heal edge 2 sets the boundary flag and fitting", {{19, 2}}, {{48, 1}, {6, 1}}},
    {"heal edge 1 only fitting", {{19, 1}, {6, 2}}, {}},
    {"self-intersection level 1", {{95, 1}}, {{257, 1}, {24, 1}, {95, 1}}},
    {"self-intersection level 3 keeps the segment value", {{95, 3}, {24, 4}},
     {{257, 1}, {148, 2}}},
    {"no self-intersection clears 271", {{271, 1}}, {{271, 0}}},
    // The levels are read before collapsing clears 19 and 5.
    {"collapse skin group", {{62, 1}, {19, 2}, {5, 1}}, {{19, 0}, {5, 0}, {48, 1}, {6, 1}}},
    {"collapse skin group 2 does nothing", {{62, 2}, {19, 1}}, {{6, 1}}},
    {"dividing raises short-curve merging", {{3, 1}}, {{0, 1}}},
    {"dividing keeps a merge level", {{20, 1}, {0, 6}}, {}},
    {"dividing closed faces", {{11, 2}}, {{0, 1}}},
    {"crease surfaces", {{4, 1}}, {{0, 1}}},
    {"Bezier curves 2 make UVs non-rational", {{46, 2}}, {{208, 1}}},
    {"Bezier curves 1", {{46, 1}}, {}},
    {"relative tolerance drops the original tolerance", {{220, 1}, {86, 1}}, {{86, 0}}},
    {"UV3D healing raises unstitching", {{196, 1}, {73, 1}}, {{73, 2}}},
    {"unstitching without UV3D", {{73, 1}, {212, 1}}, {{212, 0}}},
    {"tangent connection follows 23", {{248, 1}, {23, 3}}, {{248, 3}}},
    {"revolution seam level", {{85, 3}, {214, 1}}, {{214, 3}}},
    {"fit UV3D vertices", {{196, 1}, {6, 1}, {212, 5}}, {{255, 1}}},
    {"no fit, no UV3D vertices", {{196, 1}}, {}},
    {"non-manifold vertices clean edges", {{235, 1}}, {{171, 1}}},
    {"skin group keeps volumes", {{49, 1}, {22, 1}}, {{49, 0}}},
    {"skin group 3 does not", {{49, 1}, {22, 3}}, {}},
    {"fillet corners keep the sphere seam", {{301, 1}, {63, 1}}, {{63, 0}}},
    {"analytic forms are recalculated",
     {{34, 1}, {36, 1}, {37, 1}, {35, 1}, {38, 1}, {39, 1}, {236, 1}},
     {{236, 127}}},
    {"one analytic form", {{37, 2}}, {{236, 8}}},
    {"surface approximation leaves forms alone", {{8, 1}, {34, 1}, {39, 1}}, {}},
    {"317 forces self-intersection level 3", {{317, 1}}, {{95, 3}}},
    {"322 divides closed faces", {{322, 1}}, {{11, 1}}},
};

TEST_F(SwitchTest, ConsistencyRules)
{
    for (const RuleCase& z : s_azRuleCases) {
        SCOPED_TRACE(z.acWhat);
        // Cases must not build on each other, since many rules react to any non-zero value left
        // behind.
        ax_ClearAllSwitch();
        for (const auto& zSet : z.azSet)
            ax_SetSwitch(zSet.first, zSet.second);
        // Taken after the settings and before the rules, then overlaid with the wanted changes, so
        // untouched switches are compared with their own start.
        QrvSwitchScope::Values aiWant = QrvSwitchScope::Switches();
        for (const auto& zWant : z.azWant)
            aiWant[zWant.first] = zWant.second;
        st_AdjustDependentSwitch();
        QrvSwitchScope::Values ai = QrvSwitchScope::Switches();
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            EXPECT_EQ(ai[i], aiWant[i]) << "switch " << i;
    }
}

// 206 = 2 would trigger the largest group of changes if the early return for 205 = 4 were missing:
// switch 83, filled with 4 by the pattern, would become 1.
TEST_F(SwitchTest, RestrictedModeSkipsTheRules)
{
    QrvSwitchScope::Values ai{};
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        ai[i] = (i * 7 + 3) % 5;
    ai[205] = 4;
    ai[206] = 2;
    QrvSwitchScope::SetAll(ai);
    st_AdjustDependentSwitch();
    EXPECT_EQ(QrvSwitchScope::Switches(), ai);
}

// Shows how far the table is already consistent. Rule 9 copies 23 to 248, but both default to 1;
// edge healing asks for at least 1 in switch 6, which it already has. A changed default that
// upsets such a pair appears here as a further difference.
TEST_F(SwitchTest, RulesOverTheBaseDefaults)
{
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        ax_SetSwitch(i, st_GetSwitchTableEntry(i)->uBaseDefault);
    st_AdjustDependentSwitch();
    // Edge healing level 2 sets the boundary flag, and without a
    // self-intersection level 271 goes off; the rest already agrees.
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        // Starts from the table value, so only the two switches the rules really change need
        // naming.
        int iWant = st_GetSwitchTableEntry(i)->uBaseDefault;
        if (i == 48)
            iWant = 1;
        else if (i == 271)
            iWant = 0;
        EXPECT_EQ(ax_GetSwitch(i, nullptr), iWant) << i;
    }
}

} // namespace
