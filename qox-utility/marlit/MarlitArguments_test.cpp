// The command line: every refusal of the parser with its exact output and
// exit code, run in this process (nothing of the kernel starts before the
// command line is accepted), and what an accepted command line puts into
// the argument block; the bounded error messages.
#include "MarlitMain.h"
#include "MarlitMessage.h"

#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const USAGE =
    "Usage:\n"
    "  Marlit.exe -i<Input Top Component File Path> -o<Output Qox Path> [-t] [-r] [-h] [-d<Debug Level>]\n";

std::string Refused(const std::string& strReason)
{
    return strReason + "\nFailed to parse arguments\n" + USAGE;
}

struct RunCase {
    const char* acName;
    std::vector<std::string> vecArgs;
    std::string strOut;
};

int RunInProcess(const std::vector<std::string>& vecArgs)
{
    std::vector<std::string> vec = {"Marlit"};
    vec.insert(vec.end(), vecArgs.begin(), vecArgs.end());
    std::vector<char*> vecArgv;
    for (std::string& str : vec)
        vecArgv.push_back(&str[0]);
    vecArgv.push_back(nullptr);
    return MarlitRun(static_cast<int>(vec.size()), vecArgv.data());
}

TEST(MarlitArguments, EveryRefusalPrintsItsReasonAndTheUsageAndExitsWithOne)
{
    const std::string str259(259, 'a');
    const std::string str260(260, 'a');
    const std::vector<RunCase> vecCases = {
        {"no arguments", {}, Refused("input top component file name is not specified")},
        {"values apart from their options", {"-i", "a.tbk", "-o", "b.qox"}, Refused("bad argument")},
        {"a plain word after good options", {"-ia.tbk", "-ob.qox", "x"}, Refused("bad argument")},
        {"an empty argument", {"-ia.tbk", ""}, Refused("bad argument")},
        {"upper-case options only", {"-Ia.tbk", "-Ob.qox"}, Refused("input top component file name is not specified")},
        {"input without output", {"-ia.tbk"}, Refused("outout QOX file name is not specified")},
        {"output without input", {"-ob.qox"}, Refused("input top component file name is not specified")},
        {"input path of 260 characters", {"-i" + str260, "-ob.qox"}, Refused("too long input top component file path")},
        {"output path of 260 characters", {"-ia.tbk", "-o" + str260}, Refused("too long output QOX path")},
        {"both too long: the input is seen first", {"-i" + str260, "-o" + str260},
         Refused("too long input top component file path")},
        {"a 259-character input with a long output", {"-i" + str259, "-o" + str260}, Refused("too long output QOX path")},
        {"product id with last digit 5", {"-ia.tbk", "-ob.qox", "-p100005"}, Refused("invalid product ID [-p100005]")},
        {"product id below 100000", {"-ia.tbk", "-ob.qox", "-p99991"}, Refused("invalid product ID [-p99991]")},
        {"product id above 499999", {"-ia.tbk", "-ob.qox", "-p500001"}, Refused("invalid product ID [-p500001]")},
        {"negative product id", {"-ia.tbk", "-ob.qox", "-p-100001"}, Refused("invalid product ID [-p-100001]")},
        {"product id beyond 32 bits", {"-ia.tbk", "-ob.qox", "-p4294967297"},
         Refused("invalid product ID [-p4294967297]")},
    };
    for (const RunCase& z : vecCases) {
        SCOPED_TRACE(z.acName);
        testing::internal::CaptureStdout();
        const int iExit = RunInProcess(z.vecArgs);
        EXPECT_EQ(z.strOut, testing::internal::GetCapturedStdout());
        EXPECT_EQ(1, iExit);
    }
}

struct ParseCase {
    const char* acName;
    std::vector<std::string> vecArgs;
    std::string strInput, strOutput;
    uint8_t byChild, bySuppressed, byHealing;
    int32_t iProductId;
};

TEST(MarlitArguments, AnAcceptedCommandLineFillsTheBlock)
{
    const std::string str259(259, 'b');
    const std::vector<ParseCase> vecCases = {
        {"the last of repeated paths", {"-iA", "-iB", "-oC", "-oD"}, "B", "D", 0, 0, 0, 0},
        {"the value starts at the third character", {"-input.tbk", "-ooutput.qox"}, "nput.tbk", "output.qox", 0, 0, 0, 0},
        {"empty paths count as given", {"-i", "-o"}, "", "", 0, 0, 0, 0},
        {"a 259-character path", {"-i" + str259, "-o" + str259}, str259, str259, 0, 0, 0, 0},
        {"flags ignore the rest of the argument", {"-ia", "-ob", "-tx", "-r", "-hello"}, "a", "b", 1, 1, 1, 0},
        {"unknown and upper-case options are ignored", {"-ia", "-ob", "-T", "-R", "-H", "-x", "-"}, "a", "b", 0, 0, 0, 0},
        {"a valid product id", {"-ia", "-ob", "-p100011"}, "a", "b", 0, 0, 0, 100011},
        {"blanks before the product id", {"-ia", "-ob", "-p 121014"}, "a", "b", 0, 0, 0, 121014},
        {"-p0 keeps it not given", {"-ia", "-ob", "-p0"}, "a", "b", 0, 0, 0, 0},
        {"-p without digits keeps it not given", {"-ia", "-ob", "-pabc"}, "a", "b", 0, 0, 0, 0},
        {"-p alone keeps it not given", {"-ia", "-ob", "-p"}, "a", "b", 0, 0, 0, 0},
        {"a later -p0 overwrites", {"-ia", "-ob", "-p100011", "-p0"}, "a", "b", 0, 0, 0, 0},
        {"-p without digits keeps an earlier value", {"-ia", "-ob", "-p100011", "-px"}, "a", "b", 0, 0, 0, 100011},
        {"backslashes are kept as given", {"-ia\\b.tbk", "-oc\\d.qox"}, "a\\b.tbk", "c\\d.qox", 0, 0, 0, 0},
    };
    for (const ParseCase& z : vecCases) {
        SCOPED_TRACE(z.acName);
        std::vector<std::string> vec = {"Marlit"};
        vec.insert(vec.end(), z.vecArgs.begin(), z.vecArgs.end());
        std::vector<char*> vecArgv;
        for (std::string& str : vec)
            vecArgv.push_back(&str[0]);
        marlit::CONVERTER_ARGUMENTS zArgs;
        std::memset(&zArgs, 0, sizeof zArgs);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(marlit::st_ParseArguments(static_cast<int>(vec.size()), vecArgv.data(), &zArgs));
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ(z.strInput, zArgs.inputPath);
        EXPECT_EQ(z.strOutput, zArgs.outputPath);
        EXPECT_EQ(z.byChild, zArgs.removeChildComponents);
        EXPECT_EQ(z.bySuppressed, zArgs.removeSuppressedInstances);
        EXPECT_EQ(z.byHealing, zArgs.copyHealingOption);
        EXPECT_EQ(z.iProductId, zArgs.productId);
    }
}

TEST(MarlitArguments, DebugLevelIsSetWhileParsing)
{
    const int iSaved = ax_GetDebugLevel();
    struct Case {
        const char* acArg;
        int iLevel;
    };
    for (const Case& z : {Case{"-d3", 3}, Case{"-d", 0}, Case{"-dx", 0}, Case{"-d2", 2}}) {
        SCOPED_TRACE(z.acArg);
        ax_SetDebugLevel(5);
        std::string strArg = z.acArg;
        std::string strProgram = "Marlit";
        std::string strIn = "-ia";
        std::string strOut = "-ob";
        char* argv[] = {&strProgram[0], &strArg[0], &strIn[0], &strOut[0], nullptr};
        marlit::CONVERTER_ARGUMENTS zArgs;
        std::memset(&zArgs, 0, sizeof zArgs);
        ASSERT_TRUE(marlit::st_ParseArguments(4, argv, &zArgs));
        EXPECT_EQ(z.iLevel, ax_GetDebugLevel());
    }
    ax_SetDebugLevel(iSaved);
}

} // namespace

namespace {

// Error messages of any length are cut to the buffer at a character
// boundary, never written past it.
TEST(MarlitMessages, LongErrorTextsAreCutAtACharacterBoundary)
{
    const AX_MESSAGE_CALLBACK pfnSaved = ax_SetMessageCallback(&marlit::st_PrintMessage);
    struct Case {
        std::string strFunction, strText, strShown;
    };
    const std::string strPrefix = "f [rc = 7] : ";
    const std::string strLong(1000, 'x');
    // Two-byte characters that straddle the end of the buffer.
    std::string strWide;
    for (int i = 0; i < 300; ++i)
        strWide += "\xC3\xA9";
    const size_t nRoom = static_cast<size_t>(marlit::MARLIT_MESSAGE_SIZE) - 1 - strPrefix.size();
    for (const Case& z : {Case{"f", "short", strPrefix + "short"},
                          Case{"f", strLong, strPrefix + strLong.substr(0, nRoom)},
                          Case{"f", strWide, strPrefix + strWide.substr(0, nRoom / 2 * 2)},
                          Case{std::string(600, 'n'), "t", std::string(511, 'n')}}) {
        testing::internal::CaptureStdout();
        marlit::st_ShowError(z.strFunction.c_str(), 7, z.strText.c_str());
        EXPECT_EQ(z.strShown + "\n", testing::internal::GetCapturedStdout());
    }
    ax_SetMessageCallback(pfnSaved);
}

} // namespace
