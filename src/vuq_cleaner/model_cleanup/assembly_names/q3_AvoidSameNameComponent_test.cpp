// Same-name avoidance on format-3 assemblies built with the object model:
// clashing names numbered per kind in assembly order, the tally's width,
// the name to avoid and the length limits.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSameNameObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CheckLowestAssemblyToDuruzar.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SetNameStringToAvoid.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidNamelessObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidSameNameComponent.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyAssemblyNameToPart.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include "vuq_utility/ax_IsValidFilenameOnWindows.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nametest::KxmOccInst;
using nametest::KxmOccTree;
using nametest::KxmSmartPtr;
using nametest::NameStepFixture;

// Global because the message callback is a plain function without a context argument. SetUp
// empties it, so each test sees its own messages only.
std::vector<std::string> g_vMessage;

// Joins the message number and its arguments with blanks, which gives the form the tests compare,
// such as "147 Bolt Bolt_Body_1". The first two arguments of the callback are ignored.
void st_Capture(int, int, int iNumber, int nArgument, const char* const* aacArgument)
{
    std::string str = std::to_string(iNumber);
    for (int i = 0; i < nArgument; ++i)
        str += std::string(" ") + aacArgument[i];
    g_vMessage.push_back(str);
}

// Fixture for the tests below: it puts the capture in place of the message callback for the length
// of one test and builds simple one-level assemblies on the session of its base class.
class SameNameTest : public NameStepFixture {
protected:
    void SetUp() override
    {
        NameStepFixture::SetUp();
        g_vMessage.clear();
        // The callback that was set before is kept, so that TearDown can put it back and later
        // tests do not write into this file's list.
        m_pfSaved = ax_SetMessageByIdCallback(st_Capture);
    }
    void TearDown() override
    {
        ax_SetMessageByIdCallback(m_pfSaved);
        EXPECT_EQ(0, ax_SetNameStringToAvoid(""));
        // The tree goes before the model session that holds it.
        m_pzTop = nullptr;
        NameStepFixture::TearDown();
    }
    // A top assembly showing one part of each name, in order.
    std::vector<KxmSmartPtr<KxmOccTree>> PartsUnderTop(const std::vector<std::string>& vName,
                                                       const char* acTop = "Top")
    {
        // A further call only replaces this pointer. The earlier tree stays attached to the model
        // and its names still count, unless the test detaches it first.
        m_pzTop = AssemblyNamed(acTop);
        std::vector<KxmSmartPtr<KxmOccTree>> v;
        for (const std::string& str : vName) {
            v.push_back(Part(str.c_str()));
            ShowAt(m_pzTop, v.back());
        }
        m_pzSession->GetModel()->AttachOccTree(m_pzTop);
        return v;
    }
    static std::vector<std::string> Names(const std::vector<KxmSmartPtr<KxmOccTree>>& v)
    {
        std::vector<std::string> vName;
        for (const auto& pz : v)
            vName.push_back(NameOf(pz));
        return vName;
    }
    // The assembly built last by PartsUnderTop; tests that build their own top leave it null.
    KxmSmartPtr<KxmOccTree> m_pzTop;
    AX_MESSAGE_BY_ID_CALLBACK m_pfSaved = nullptr;
};

// A clash renames each of its members, the first one too, while the single "Nut" keeps its name
// and causes no message. After the first run no two names are equal, so the second finds nothing
// to number.
TEST_F(SameNameTest, ClashingPartsAreNumberedInAssemblyOrder)
{
    const auto v = PartsUnderTop({"Bolt", "Nut", "Bolt"});
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1)) << axtest::ErrorStackText();
    EXPECT_EQ((std::vector<std::string>{"Bolt_Body_1", "Nut", "Bolt_Body_2"}), Names(v));
    EXPECT_EQ((std::vector<std::string>{"147 Bolt Bolt_Body_1", "147 Bolt Bolt_Body_2"}), g_vMessage);
    EXPECT_EQ("Top", NameOf(m_pzTop));
    // A second run changes nothing.
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    EXPECT_EQ((std::vector<std::string>{"Bolt_Body_1", "Nut", "Bolt_Body_2"}), Names(v));
}

// None of these values holds bit 0, 1 or 5, which select parts, assemblies and instances. The top
// is called "Bolt" as well, so a run that wrongly took in any of the parts or the assembly would
// have a clash to act on.
TEST_F(SameNameTest, FlagsThatSelectNoKindChangeNothing)
{
    const auto v = PartsUnderTop({"Bolt", "Bolt"}, "Bolt");
    for (int iFlags : {0, 4, 8 | 4, 16}) {
        ASSERT_EQ(0, q3_AvoidSameNameComponent(iFlags)) << iFlags;
        EXPECT_EQ((std::vector<std::string>{"Bolt", "Bolt"}), Names(v)) << iFlags;
    }
    EXPECT_TRUE(g_vMessage.empty());
}

// Without bit 2 the two spellings are different names. With it they clash, yet each keeps its own
// spelling in front of the suffix and the numbers run on across both.
TEST_F(SameNameTest, CaseRuleOfBitTwo)
{
    const auto v = PartsUnderTop({"Bolt", "BOLT"});
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    EXPECT_EQ((std::vector<std::string>{"Bolt", "BOLT"}), Names(v));
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 4));
    EXPECT_EQ((std::vector<std::string>{"Bolt_Body_1", "BOLT_Body_2"}), Names(v));
}

// The run with bit 4 (value 16) has to come first, since it leaves both names alone for the second
// run. There part and assembly clash, but each kind has its own suffix and its own count, so both
// get the number 1.
TEST_F(SameNameTest, PartsAndAssembliesShareAGroupUnlessBitFour)
{
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("Top");
    const KxmSmartPtr<KxmOccTree> pzGearAsm = AssemblyNamed("Gear");
    const KxmSmartPtr<KxmOccTree> pzGearPart = Part("Gear");
    ShowAt(pzTop, pzGearPart);
    ShowAt(pzTop, pzGearAsm);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 2 | 16));
    EXPECT_EQ("Gear", NameOf(pzGearPart));
    EXPECT_EQ("Gear", NameOf(pzGearAsm));
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 2));
    EXPECT_EQ("Gear_Body_1", NameOf(pzGearPart));
    EXPECT_EQ("Gear_Asm_1", NameOf(pzGearAsm));
}

// The number 1 is already in use by a part that clashes with nothing and so keeps its name. The
// first "Bolt" moves on to 2 and the next one to 3.
TEST_F(SameNameTest, TakenNamesAreSkipped)
{
    const auto v = PartsUnderTop({"Bolt", "Bolt_Body_1", "Bolt"});
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    EXPECT_EQ((std::vector<std::string>{"Bolt_Body_2", "Bolt_Body_1", "Bolt_Body_3"}), Names(v));
}

// The width of the numbers follows the tally, not the count of renamed parts. Ten pins need two
// digits. Nine pins with a "Plate" behind them are tallied as ten, so they are padded too, whereas
// nine pins with nothing behind them stay at one digit.
TEST_F(SameNameTest, TheNumbersArePaddedToTheTallysWidth)
{
    struct Case {
        const char* acCase;
        std::vector<std::string> vName;
        std::string strFirst, strLast;
    };
    const std::vector<std::string> vTen(10, "Pin");
    std::vector<std::string> vNinePlate(9, "Pin"), vAxleNine(1, "Axle");
    vNinePlate.push_back("Plate");
    vAxleNine.insert(vAxleNine.end(), 9, "Pin");
    const Case azCase[] = {
        {"Ten", vTen, "Pin_Body_01", "Pin_Body_10"},
        // The tally counts the Plate where it stops.
        {"NineBeforePlate", vNinePlate, "Pin_Body_01", "Plate"},
        {"NineLast", vAxleNine, "Axle", "Pin_Body_9"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acCase);
        const auto v = PartsUnderTop(c.vName);
        ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
        const std::vector<std::string> vAfter = Names(v);
        EXPECT_EQ(c.strFirst, vAfter.front());
        EXPECT_EQ(c.strLast, vAfter.back());
        // Without this the pins of one case would stay in the model and take part in the next one,
        // changing both its tally and the numbers still free.
        m_pzSession->GetModel()->DetachOccTree(m_pzTop);
    }
}

// A name to avoid counts as taken, so even a single "Shaft" is renamed. "Shaft_Body_1x" does not
// block the number 1, because only a whole name counts.
TEST_F(SameNameTest, TheNameToAvoid)
{
    EXPECT_EQ(99, ax_SetNameStringToAvoid(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pcStr != 0"));
    ASSERT_EQ(0, ax_SetNameStringToAvoid("Shaft"));
    const auto v = PartsUnderTop({"Shaft", "Shaft_Body_1x", "Other"});
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    EXPECT_EQ((std::vector<std::string>{"Shaft_Body_1", "Shaft_Body_1x", "Other"}), Names(v));
    // The name is the model's until set again.
    const auto v2 = PartsUnderTop({"Shaft"}, "Top2");
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    // The first tree is still attached and holds "Shaft_Body_1", so the next free number is 2.
    EXPECT_EQ("Shaft_Body_2", NameOf(v2[0]));
}

// Both instances place the same part and carry its name. Bit 5 (value 32) numbers them against
// each other with the suffix "_Inst_" and reports them under 152, where parts are reported under
// 147.
TEST_F(SameNameTest, InstancesFormTheirOwnGroup)
{
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("Top");
    const KxmSmartPtr<KxmOccTree> pzPart = Part("Leg");
    const KxmSmartPtr<KxmOccInst> pzFirst = ShowAt(pzTop, pzPart, "Leg");
    const KxmSmartPtr<KxmOccInst> pzSecond = ShowAt(pzTop, pzPart, "Leg");
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 32));
    EXPECT_EQ("Leg", NameOf(pzPart)) << "a part never clashes with an instance";
    EXPECT_EQ("Leg_Inst_1", NameOf(pzFirst));
    EXPECT_EQ("Leg_Inst_2", NameOf(pzSecond));
    EXPECT_EQ((std::vector<std::string>{"152 Leg Leg_Inst_1", "152 Leg Leg_Inst_2"}), g_vMessage);
}

// The suffix "_Body_1" takes 7 bytes, so a clashing name of 79 bytes is cut to 72 to end at 79
// again. The third part has the full length too, but without a clash it is left whole.
TEST_F(SameNameTest, LimitsCutTheClashingNamesFirst)
{
    const std::string str79(79, 'L');
    const auto v = PartsUnderTop({str79, str79, std::string(79, 'M')});
    ASSERT_EQ(0, ax_AvoidSameNameObject(1)) << axtest::ErrorStackText();
    EXPECT_EQ(std::string(72, 'L') + "_Body_1", NameOf(v[0]));
    EXPECT_EQ(std::string(72, 'L') + "_Body_2", NameOf(v[1]));
    EXPECT_EQ(std::string(79, 'M'), NameOf(v[2])) << "no clash, no cut";
    // A cut never splits a character: the 72nd and 73rd bytes are one.
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    // 71 + 2 + 6 bytes make 79 again. A cut at 72 would fall inside the two-byte character, so the
    // whole character goes and the new name has 71 + 7 = 78 bytes.
    const std::string strWide = std::string(71, 'W') + "\xC3\xA9" + std::string(6, 'w');
    const auto vWide = PartsUnderTop({strWide, strWide}, "TopWide");
    ASSERT_EQ(0, ax_AvoidSameNameObject(1)) << axtest::ErrorStackText();
    EXPECT_EQ(std::string(71, 'W') + "_Body_1", NameOf(vWide[0]));
    EXPECT_EQ(std::string(71, 'W') + "_Body_2", NameOf(vWide[1]));
    // Without limits the suffix is simply added.
    const auto v2 = PartsUnderTop({str79, str79}, "Top2");
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1));
    EXPECT_EQ(str79 + "_Body_1", NameOf(v2[0]));
    EXPECT_EQ(str79 + "_Body_2", NameOf(v2[1]));
}

// The first limit applies to assemblies and the second to parts, and both come with the characters
// to replace. "a:b:cdef" and "a:b:cxyz" differ as given; cut to 5 bytes both are "a:b:c", and
// cleaned both are "a_b_c", so the clash arises only through the limit.
TEST_F(SameNameTest, CallerLimitsAndForbiddenCharacters)
{
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed("Assembly:Top");
    const KxmSmartPtr<KxmOccTree> pzA = Part("a:b:cdef");
    const KxmSmartPtr<KxmOccTree> pzB = Part("a:b:cxyz");
    ShowAt(pzTop, pzA);
    ShowAt(pzTop, pzB);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    const int aiLimit[2] = {8, 5};
    ASSERT_EQ(0, ax_AvoidSameNameObject(3, ":", '_', aiLimit)) << axtest::ErrorStackText();
    // Cut to 5 and cleaned, the parts clash; 5 + "_Body_" + 1 passes 5, and
    // more than the name itself would go: they keep the full-length suffix.
    EXPECT_EQ("Assembl", NameOf(pzTop).substr(0, 7));
    EXPECT_EQ(8u, NameOf(pzTop).size());
    EXPECT_EQ("a_b_c_Body_1", NameOf(pzA));
    EXPECT_EQ("a_b_c_Body_2", NameOf(pzB));
    // A fill character that is no ASCII is refused.
    EXPECT_EQ(99, ax_AvoidSameNameObject(3, ":", 0xE9, aiLimit));
}

// Bit 3 (value 8) makes the renaming depend on the check of the lowest assembly. The same two
// bolts are left alone while the check fails and numbered once it succeeds, with only one matrix
// entry changed in between.
TEST_F(SameNameTest, BitThreeRunsOnlyAboveAPlacedLowestAssembly)
{
    const auto v = PartsUnderTop({"Bolt", "Bolt"});
    _AX_BODY* pzBody = NamedBody("Cube");
    axtest::Matrix44 m = axtest::Identity44();
    m[3] = 1e-12;
    AX_ELEMENT* pzInst = Instance(Body(pzBody), m);
    AssemblyOf("CUBE", {pzInst});
    // Starts at -1, so that a 0 found later was written by the call and not left over.
    int bFound = -1;
    ASSERT_EQ(0, ax_CheckLowestAssemblyToDuruzar(1, &bFound));
    EXPECT_EQ(0, bFound) << "1e-12 is the identity";
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 4 | 8));
    EXPECT_EQ("Bolt", NameOf(v[0]));
    // Just above the tolerance: 1e-12 still passed for the identity, 2e-12 counts as a placement.
    m[3] = 2e-12;
    ASSERT_EQ(0, ax_SetInstanceMatrix44(pzInst, m.data()));
    ASSERT_EQ(0, ax_CheckLowestAssemblyToDuruzar(0, &bFound));
    EXPECT_EQ(0, bFound) << "CUBE is not Cube with the case";
    // The first argument set to 1 compares names without regard to case, so "CUBE" now matches the
    // body "Cube".
    ASSERT_EQ(0, ax_CheckLowestAssemblyToDuruzar(1, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(1, ax_CheckLowestAssemblyToDuruzar(1, nullptr));
    ASSERT_EQ(0, q3_AvoidSameNameComponent(1 | 4 | 8));
    EXPECT_EQ("Bolt_Body_1", NameOf(v[0]));
}

} // namespace

namespace {

// The naming steps in the healing order on one model: afterwards every
// part and assembly name is unique (without regard to case), within 79
// bytes, whole in its characters and a valid file name, and a second run
// changes nothing.
TEST_F(SameNameTest, TheNamingStepsTogether)
{
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    // 70 + 3 + 6 bytes make 79, so a suffix of 7 bytes forces a cut at 72, in the middle of the
    // three-byte euro sign. The cut has to step back to 70.
    const std::string strWide = std::string(70, 'w') + "\xE2\x82\xAC" + std::string(6, 'x');
    const KxmSmartPtr<KxmOccTree> pzTop = AssemblyNamed(nullptr);
    const KxmSmartPtr<KxmOccTree> pzSub = AssemblyNamed("Bolt");
    std::vector<KxmSmartPtr<KxmOccTree>> vzPart;
    // The list holds one trouble for each step: "Bolt" and "bolt" clash with each other and with
    // the assembly, "aux" and "prn.x" are device names, and "a:b" holds a forbidden character.
    for (const char* ac : {"", "Bolt", "bolt", "aux", "a:b", "prn.x"})
        vzPart.push_back(Part(ac));
    vzPart.push_back(Part(strWide.c_str()));
    vzPart.push_back(Part(strWide.c_str()));
    ShowAt(pzSub, vzPart[0], "i");
    ShowAt(pzSub, vzPart[1], "i");
    for (size_t i = 2; i < vzPart.size(); ++i)
        ShowAt(pzTop, vzPart[i]);
    ShowAt(pzTop, pzSub);
    m_pzSession->GetModel()->AttachOccTree(pzTop);

    std::vector<KxmSmartPtr<KxmOccTree>> vzAll = vzPart;
    vzAll.push_back(pzTop);
    vzAll.push_back(pzSub);
    // The same-name step has to come last, because the steps before it can create new duplicates:
    // a part may take over the name of its assembly, and a replaced character can make two names
    // equal.
    auto Run = [&] {
        EXPECT_EQ(0, ax_AvoidProhibitedNameOnWindows2(7));
        EXPECT_EQ(0, q3_CopyAssemblyNameToPart());
        EXPECT_EQ(0, q3_AvoidNamelessObject());
        EXPECT_EQ(0, ax_AvoidSameNameObject(1 | 2 | 4 | 32)) << axtest::ErrorStackText();
    };
    Run();
    const std::vector<std::string> vFirst = Names(vzAll);
    for (size_t i = 0; i < vFirst.size(); ++i) {
        SCOPED_TRACE(vFirst[i]);
        EXPECT_LE(vFirst[i].size(), 79u);
        EXPECT_FALSE(vFirst[i].empty());
        int bValid = 0;
        EXPECT_EQ(0, ax_IsValidFilenameOnWindows(vFirst[i].c_str(), &bValid));
        EXPECT_EQ(1, bValid);
        EXPECT_EQ(std::string::npos, vFirst[i].find_first_of("\\/:*?\"<>|"));
        // No lead byte of the euro sign is left without its two followers.
        const size_t nEuro = vFirst[i].find('\xE2');
        if (nEuro != std::string::npos) {
            EXPECT_EQ(vFirst[i].substr(nEuro, 3), "\xE2\x82\xAC");
        }
        // Starting behind i compares each pair once and never a name with itself.
        for (size_t k = i + 1; k < vFirst.size(); ++k)
            EXPECT_NE(0, st_names::st_CompareNoCase(vFirst[i].c_str(), vFirst[k].c_str())) << vFirst[k];
    }
    EXPECT_EQ("Bolt", NameOf(vzPart[0]).substr(0, 4)) << "inherited from its assembly, then numbered";
    // The repeat checks that the steps do not undo or extend each other's work: a number added by
    // the last step must not give the first ones a reason to rename again.
    Run();
    EXPECT_EQ(vFirst, Names(vzAll));
}

} // namespace
