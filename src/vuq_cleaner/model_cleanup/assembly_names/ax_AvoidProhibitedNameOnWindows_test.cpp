// Names that Windows refuses as file names, in both model forms: reserved
// device names get an underscore, forbidden characters become "_", and
// each renamed element is marked once.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidProhibitedNameOnWindows.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nametest::KxmOccTree;
using nametest::KxmSmartPtr;
using nametest::NameStepFixture;

class ProhibitedNameTest : public NameStepFixture {};

// A name and what it should become; equal texts mean that the name is valid and has to stay.
struct NameCase {
    const char* acName;
    const char* acFixed;
};

// Shared by the tests of both model forms. The first six are device names in mixed case, and the
// underscore goes before the first period, so "Com1.rev.prt" becomes "Com1_.rev.prt". The rest
// only resemble device names or are plain, and an empty name is left empty.
const NameCase g_azDeviceName[] = {
    {"CON", "CON_"},
    {"aux.prt", "aux_.prt"},
    {"Com1.rev.prt", "Com1_.rev.prt"},
    {"nul.assembly", "nul_.assembly"},
    {"LPT9", "LPT9_"},
    {"clock$", "clock$_"},
    {"console", "console"},
    {"comet", "comet"},
    {"lpt10", "lpt10"},
    {"com1x", "com1x"},
    {"gear", "gear"},
    {"", ""},
};

// Body i and the assembly that holds it get the same name from row i, so one index checks both and
// shows which kind a flag reached.
TEST_F(ProhibitedNameTest, Version2BodiesAndAssemblies)
{
    std::vector<_AX_BODY*> vpzBody;
    std::vector<AX_ELEMENT*> vpzInstance;
    for (const NameCase& c : g_azDeviceName) {
        vpzBody.push_back(NamedBody(c.acName));
        vpzInstance.push_back(Place(Body(vpzBody.back())));
    }
    std::vector<AX_ELEMENT*> vpzAssembly;
    for (size_t i = 0; i < vpzInstance.size(); ++i)
        vpzAssembly.push_back(AssemblyOf(g_azDeviceName[i].acName, {vpzInstance[i]}));
    // Counts the rows that change, six in the table above, so the expected number of marks follows
    // the table when rows are added.
    size_t nFixed = 0;
    for (const NameCase& c : g_azDeviceName)
        nFixed += std::string(c.acName) != c.acFixed ? 1 : 0;

    ASSERT_EQ(0, ax_AvoidProhibitedNameOnWindows(1u));
    for (size_t i = 0; i < vpzBody.size(); ++i) {
        SCOPED_TRACE(g_azDeviceName[i].acName);
        EXPECT_EQ(g_azDeviceName[i].acFixed, BodyName(vpzBody[i]));
        EXPECT_EQ(g_azDeviceName[i].acName, AssemblyName(vpzAssembly[i])) << "bit 1 is clear";
    }
    EXPECT_EQ(nFixed, Version2Marks().size());
    // The bodies are valid by now and gain no second mark; the assemblies add theirs, which brings
    // the total from 6 to 12.
    ASSERT_EQ(0, ax_AvoidProhibitedNameOnWindows(3u));
    for (size_t i = 0; i < vpzBody.size(); ++i) {
        SCOPED_TRACE(g_azDeviceName[i].acName);
        EXPECT_EQ(g_azDeviceName[i].acFixed, BodyName(vpzBody[i])) << "a second run changes nothing";
        EXPECT_EQ(g_azDeviceName[i].acFixed, AssemblyName(vpzAssembly[i]));
    }
    EXPECT_EQ(2 * nFixed, Version2Marks().size());
}

// Flags 5 and 7 contain valid bits and are refused all the same: the value as a whole must not
// pass 3.
TEST_F(ProhibitedNameTest, Version2FlagsAndTheEightyByteLimit)
{
    _AX_BODY* pzCon = NamedBody("con");
    for (unsigned int uFlags : {4u, 5u, 7u, 8u}) {
        EXPECT_EQ(99, ax_AvoidProhibitedNameOnWindows(uFlags)) << uFlags;
        EXPECT_TRUE(QrvErrorLogScope::Raised("flag value invalid"));
        // Empties the log, so that the check for the next value cannot be met by the error of this
        // one.
        QrvErrorLogScope::Clear();
    }
    EXPECT_EQ(0, ax_AvoidProhibitedNameOnWindows(0u));
    EXPECT_EQ("con", BodyName(pzCon));

    // 79 bytes take their underscore; 80 would pass the limit and stay.
    const std::string str79 = "con." + std::string(75, 'x');
    const std::string str80 = "con." + std::string(76, 'x');
    _AX_BODY* pz79 = NamedBody(str79.c_str());
    _AX_BODY* pz80 = NamedBody(str80.c_str());
    ASSERT_EQ(0, ax_AvoidProhibitedNameOnWindows(1u));
    EXPECT_EQ("con_", BodyName(pzCon));
    EXPECT_EQ("con_." + std::string(75, 'x'), BodyName(pz79));
    EXPECT_EQ(str80, BodyName(pz80));
    // The marks belong to "con" and the 79-byte name; the name left too long is not marked.
    EXPECT_EQ(2u, Version2Marks().size());
}

// Flags 2 reach the assemblies and leave the equally named parts alone; flags 3 then fix the parts
// too. Marks are counted per component here, not over the whole model.
TEST_F(ProhibitedNameTest, Qox3PartsAndAssemblies)
{
    std::vector<KxmSmartPtr<KxmOccTree>> vzPart, vzAssembly;
    for (const NameCase& c : g_azDeviceName) {
        vzPart.push_back(Part(c.acName));
        vzAssembly.push_back(AssemblyNamed(c.acName));
    }
    ASSERT_EQ(0, q3_AvoidProhibitedNameOnWindows(2));
    for (size_t i = 0; i < vzPart.size(); ++i) {
        SCOPED_TRACE(g_azDeviceName[i].acName);
        EXPECT_EQ(g_azDeviceName[i].acName, NameOf(vzPart[i]));
        EXPECT_EQ(g_azDeviceName[i].acFixed, NameOf(vzAssembly[i]));
        const bool bFixed = std::string(g_azDeviceName[i].acName) != g_azDeviceName[i].acFixed;
        EXPECT_EQ(bFixed ? 1 : 0, Marks(vzAssembly[i]->GetOwnerComponent()));
        EXPECT_EQ(0, Marks(vzPart[i]->GetOwnerComponent()));
    }
    ASSERT_EQ(0, q3_AvoidProhibitedNameOnWindows(3));
    for (size_t i = 0; i < vzPart.size(); ++i) {
        SCOPED_TRACE(g_azDeviceName[i].acName);
        EXPECT_EQ(g_azDeviceName[i].acFixed, NameOf(vzPart[i]));
        EXPECT_EQ(g_azDeviceName[i].acFixed, NameOf(vzAssembly[i]));
    }
}

// A name with several forbidden characters is changed in one step: "d\e/f*g?h"i" has five replaced
// and gets one mark. "aux<1>" becomes "aux_1_" with no further underscore, since the result is no
// device name, while plain "aux" still takes one.
TEST_F(ProhibitedNameTest, Qox3ForbiddenCharacters)
{
    // In UTF-8 mode the two bytes of the accented letter are one valid character, so that name has
    // to come through unchanged and without a mark.
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    const struct {
        const char* acName;
        const char* acFixed;
        int nMarks;
    } azCase[] = {
        {"a:b", "a_b", 1},
        {"aux<1>", "aux_1_", 1},
        {"aux", "aux_", 1},
        {"con|x", "con_x", 1},
        {"d\\e/f*g?h\"i", "d_e_f_g_h_i", 1},
        {"caf\xC3\xA9", "caf\xC3\xA9", 0},
        {"plain", "plain", 0},
    };
    std::vector<KxmSmartPtr<KxmOccTree>> vzPart;
    for (const auto& c : azCase)
        vzPart.push_back(Part(c.acName));
    // Bit 2 alone selects no kind.
    ASSERT_EQ(0, q3_AvoidProhibitedNameOnWindows(4));
    EXPECT_EQ("a:b", NameOf(vzPart[0]));
    // Bit 0 now selects the parts, and the same names that flags 4 left alone are fixed.
    ASSERT_EQ(0, q3_AvoidProhibitedNameOnWindows(5));
    for (size_t i = 0; i < vzPart.size(); ++i) {
        SCOPED_TRACE(azCase[i].acName);
        EXPECT_EQ(azCase[i].acFixed, NameOf(vzPart[i]));
        EXPECT_EQ(azCase[i].nMarks, Marks(vzPart[i]->GetOwnerComponent()));
    }
}

// The version-2 limit in the format-3 form: a device name of 79 bytes or
// more stays, and a long name only has its characters replaced.
TEST_F(ProhibitedNameTest, Qox3WithTheVersion2Limit)
{
    // 4 + 74 bytes make 78, and 79 with the underscore. The long name has 92 bytes; replacing ":"
    // by "_" keeps its length, so it is changed although it is far beyond 80.
    const std::string str78 = "con." + std::string(74, 'x');
    const std::string str79 = "con." + std::string(75, 'x');
    const std::string strLong = std::string(90, 'y') + ":z";
    const KxmSmartPtr<KxmOccTree> pz78 = Part(str78.c_str());
    const KxmSmartPtr<KxmOccTree> pz79 = Part(str79.c_str());
    const KxmSmartPtr<KxmOccTree> pzLong = Part(strLong.c_str());
    // Has the same name as pz79 and is likewise left alone by the limited run, so the run without
    // the limit finds it unfixed.
    const KxmSmartPtr<KxmOccTree> pzFree = Part(str79.c_str());
    ASSERT_EQ(0, ax_AvoidProhibitedNameOnWindows2(5));
    EXPECT_EQ("con_." + std::string(74, 'x'), NameOf(pz78));
    EXPECT_EQ(str79, NameOf(pz79));
    EXPECT_EQ(0, Marks(pz79->GetOwnerComponent()));
    EXPECT_EQ(std::string(90, 'y') + "_z", NameOf(pzLong));
    // Without the limit the same name is fixed.
    ASSERT_EQ(0, q3_AvoidProhibitedNameOnWindows(1));
    EXPECT_EQ("con_." + std::string(75, 'x'), NameOf(pzFree));
}

} // namespace
