// The converter's output and its surroundings, run as a program: what is
// under the output name stays as it was until the complete file is renamed
// onto it (other names of the file, a device, a write past the file-size
// limit), a failed run leaves no temporary directory, the switch variables
// of the environment choose the version written, and names with non-ASCII
// letters reach their files.
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "file-package/QvFilePackageExtractor.h"
#include "platform/fs.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using marlit_sample::Part;
using marlit_sample::Patch;
using marlittest::LastLine;
using marlittest::RunMarlit;
using marlittest::VersionOf;

// The kernel in UTF-8 mode for a scope, the mode before put back.
class Utf8Scope {
public:
    Utf8Scope() : m_eSaved(KxuString::GetCurrentCharSetMode()) { ax_SetCharacterSetMode(KXU_CHARSET_UTF8); }
    ~Utf8Scope() { ax_SetCharacterSetMode(m_eSaved); }
    Utf8Scope(const Utf8Scope&) = delete;
    Utf8Scope& operator=(const Utf8Scope&) = delete;

private:
    KxuCharSetMode m_eSaved;
};

// Every entry below the directory, relative to it.
std::vector<std::string> TreeOf(const std::filesystem::path& zDir)
{
    std::vector<std::string> vec;
    std::error_code zError;
    for (const auto& e : std::filesystem::recursive_directory_iterator(zDir, zError))
        vec.push_back(std::filesystem::relative(e.path(), zDir).string());
    std::sort(vec.begin(), vec.end());
    return vec;
}

class MarlitOutput : public testing::Test {
protected:
    // A part "plate" in "<dir>plate.tbk", written in UTF-8 mode.
    std::string WritePart(const std::string& strName = "plate")
    {
        marlittest::KernelScope zKernel;
        const Utf8Scope zUtf8;
        Part zPart;
        std::string strError;
        const std::string strPath = Path("plate.tbk");
        EXPECT_TRUE(marlit_sample::MakePart("PLATE", strName, {Patch::Plane, Patch::Cylinder}, &zPart, &strError) &&
                    marlit_sample::WriteComponentFile(zPart.pzComponent, strPath, {}, marlit_sample::SampleVersion(),
                                                      100001, &strError))
            << strError;
        return strPath;
    }
    // A model without bodies whose option asks for version 1, which cannot
    // be written, in "<dir>empty.tbk".
    std::string WriteEmptyModel()
    {
        marlittest::KernelScope zKernel;
        std::string strError;
        const std::string strPath = Path("empty.tbk");
        EXPECT_TRUE(marlit_sample::SetModelOutputVersionOption(1, 1, &strError) &&
                    marlit_sample::WriteComponentFile(nullptr, strPath, {}, marlit_sample::SampleVersion(), 100001,
                                                      &strError))
            << strError;
        return strPath;
    }
    // The sample (sample.tbk, PLATE.tbk, BUMP.tbk and their .red files).
    void WriteSample()
    {
        marlittest::KernelScope zKernel;
        std::string strError;
        ASSERT_TRUE(marlit_sample::WriteSample(m_strDir, marlit_sample::SampleVersion(), &strError)) << strError;
    }

    std::string Path(const std::string& strName) const { return m_strDir + strName; }

    QrvTestDir m_zDir;
    const std::string m_strDir = m_zDir.Path().string() + "/";
};

// The file read back in UTF-8 mode: its version and the names of its
// components.
struct ReadBack {
    int iRead = -1;
    int32_t iMajor = -1;
    int32_t iMinor = -1;
    std::vector<std::string> vecNames;
};

ReadBack ReadBackFile(const std::string& strPath)
{
    ReadBack z;
    marlittest::KernelScope zKernel;
    const Utf8Scope zUtf8;
    z.iRead = marlittest::ReadNeutralFile(strPath);
    ax_GetModelInputNutFileVer(ax_GetModel(), &z.iMajor, &z.iMinor, nullptr, nullptr);
    mox::KxmModelSession* pzSession = nullptr;
    int nComponent = 0;
    mox::KxmComponent** apzComponent = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 ||
        q3_CollectAllComponentInModel(pzSession, &nComponent, &apzComponent) != 0)
        return z;
    for (int i = 0; i < nComponent; ++i) {
        int nLength = 0;
        if (q3_GetComponentName(apzComponent[i], 0, &nLength, nullptr) != 0 || nLength <= 0)
            continue;
        std::string str(static_cast<size_t>(nLength) + 1, '\0');
        if (q3_GetComponentName(apzComponent[i], nLength + 1, &nLength, &str[0]) == 0)
            z.vecNames.push_back(str.c_str());
    }
    void* p = apzComponent;
    ax_free(&p);
    return z;
}

// Successful or not, a run puts nothing into the file under the output
// name: an output that is another name of a file is replaced, the other
// name keeps what it had; a write that fails past the file-size limit
// (on a full disk alike) reports it and leaves the earlier output whole.
TEST_F(MarlitOutput, WhatIsUnderTheOutputNameStaysUntilTheCompleteFileReplacesIt)
{
    const std::string strInput = WritePart();
    const std::string strOutput = Path("out.qox");
    QrvTestDir::WriteAll(strOutput, "old contents");
    ASSERT_EQ(0, ::link(strOutput.c_str(), Path("other.qox").c_str()));

    const marlittest::RunResult zRun = RunMarlit({"-i" + strInput, "-o" + strOutput});
    ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
    EXPECT_EQ("3", VersionOf(strOutput));
    EXPECT_EQ("old contents", QrvTestDir::Read(Path("other.qox"))) << "the other name of the old file";
    const std::string strWritten = QrvTestDir::Read(strOutput);
    ASSERT_GT(strWritten.size(), 4096u);

    QrvTestDir::WriteAll(strOutput, "old contents");
    const marlittest::RunResult zLimited = RunMarlit({"-i" + strInput, "-o" + strOutput}, "", {}, 4096);
    EXPECT_EQ(1, zLimited.iExit) << "ended by a signal: " << (zLimited.iExit > 128) << "\n" << zLimited.strOut;
    EXPECT_EQ("Failed to write QOX", LastLine(zLimited.strOut)) << zLimited.strOut;
    EXPECT_EQ("old contents", QrvTestDir::Read(strOutput));
    EXPECT_EQ((std::vector<std::string>{"other.qox", "out.qox", "plate.tbk"}), QrvTestDir::Entries(m_zDir.Path()))
        << "no temporary file stays beside the output";
}

// A device node named as the output is written through, never replaced by
// a renamed file, and not removed when the write fails (a version-1 file
// needs a body, and the empty model has none).
TEST_F(MarlitOutput, ADeviceNamedAsTheOutputIsWrittenThroughNeverRemoved)
{
    const std::string strPart = WritePart();
    const std::string strEmpty = WriteEmptyModel();
    const std::string strDevice = Path("device.qox");
    if (::mknod(strDevice.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here";
    struct Case {
        const char* acName;
        std::string strInput;
        std::vector<std::string> vecEnv;
        int iExit;
    };
    for (const Case& z : {Case{"version 2", strPart, {"WRITE_OLD_FILE=2"}, 0}, Case{"version 3.4", strPart, {}, 0},
                          Case{"a failed write", strEmpty, {}, 1}}) {
        SCOPED_TRACE(z.acName);
        const marlittest::RunResult zRun = RunMarlit({"-i" + z.strInput, "-o" + strDevice}, "", z.vecEnv);
        EXPECT_EQ(z.iExit, zRun.iExit) << zRun.strOut;
        struct stat zStat = {};
        ASSERT_EQ(0, ::lstat(strDevice.c_str(), &zStat));
        EXPECT_TRUE(S_ISCHR(zStat.st_mode));
        EXPECT_EQ(makedev(1, 3), zStat.st_rdev);
        EXPECT_EQ((std::vector<std::string>{"device.qox", "empty.tbk", "plate.tbk"}),
                  QrvTestDir::Entries(m_zDir.Path()));
    }
}

// Whatever ends a run, the members it extracted and the directories it
// made under the temporary directory go with it.
TEST_F(MarlitOutput, FailedRunsLeaveNothingUnderTheTemporaryDirectory)
{
    WriteSample();
    {
        const std::string str = QrvTestDir::Read(Path("sample.tbk"));
        QrvTestDir::WriteAll(Path("damaged.tbk"), str.substr(0, str.size() / 2));
    }
    // The assembly without the file of one of its parts.
    std::filesystem::create_directory(Path("partial"));
    for (const char* acName : {"sample.tbk", "BUMP.tbk"})
        std::filesystem::copy_file(Path(acName), Path("partial/") + acName);
    QrvTestDir zTemp;
    const std::string strTemp = zTemp.Path().string();
    const std::vector<std::string> vecEnv = {"TMPDIR=" + strTemp, "TMP=" + strTemp, "TEMP=" + strTemp,
                                             "DF_VUQ_TEMP_DIR=" + strTemp};
    struct Case {
        const char* acName;
        std::string strInput;
        std::string strOutput;
        std::string strLast;
        std::vector<std::string> vecOptions;
    };
    // The per-user directory and its "Qrv_MOX" may stay, empty.
    const std::string strUser = PlatFsUserDirectoryName();
    const std::vector<std::string> vecLayout = {strUser, strUser + "/Qrv_MOX"};
    const char* const READ = "failed to read component file";
    const char* const WRITE = "Failed to write QOX";
    const std::vector<Case> vecCases = {
        {"a missing input", Path("absent.tbk"), Path("a.qox"), READ, {}},
        {"a damaged input", Path("damaged.tbk"), Path("b.qox"), READ, {}},
        {"a missing referenced component", Path("partial/sample.tbk"), Path("c.qox"), READ, {}},
        {"an unwritable output", Path("sample.red"), Path("no/such/dir/out.qox"), WRITE, {}},
        {"a clean-up that fails after the read", Path("sample.tbk"), Path("d.qox"),
         "failed to copy healing-option to model", {"-h"}},
        {"a successful run", Path("sample.red"), Path("e.qox"), "", {}},
    };
    for (const Case& z : vecCases) {
        SCOPED_TRACE(z.acName);
        std::vector<std::string> vecArgs = {"-i" + z.strInput, "-o" + z.strOutput};
        vecArgs.insert(vecArgs.end(), z.vecOptions.begin(), z.vecOptions.end());
        const marlittest::RunResult zRun = RunMarlit(vecArgs, "", vecEnv);
        EXPECT_EQ(z.strLast.empty() ? 0 : 1, zRun.iExit) << zRun.strOut;
        EXPECT_EQ(z.strLast, LastLine(zRun.strOut)) << zRun.strOut;
        for (const std::string& strEntry : TreeOf(zTemp.Path()))
            EXPECT_NE(vecLayout.end(), std::find(vecLayout.begin(), vecLayout.end(), strEntry)) << strEntry;
    }
}

// A switch variable of the environment overrides the default: the version
// pair chooses the version written.
TEST_F(MarlitOutput, SwitchVariablesOfTheEnvironmentChooseTheVersionWritten)
{
    const std::string strInput = WritePart();
    struct Case {
        std::vector<std::string> vecEnv;
        const char* acFormat;
        int32_t iMajor;
        int32_t iMinor;
    };
    const std::vector<Case> vecCases = {
        {{"WRITE_OLD_FILE=1"}, "1.1", 1, 1},
        {{"WRITE_OLD_FILE=2"}, "2.6", 2, 6},
        {{"WRITE_OLD_FILE=2", "WRITE_OLD_FILE_REV=3"}, "2.3", 2, 3},
        {{"WRITE_OLD_FILE=3", "WRITE_OLD_FILE_REV=3"}, "3", 3, 3},
        {{"WRITE_OLD_FILE=3", "WRITE_OLD_FILE_REV=4"}, "3", 3, 4},
        {{"WRITE_OLD_FILE_REV=3"}, "3", 3, 4},
        {{}, "3", 3, 4},
    };
    int n = 0;
    for (const Case& z : vecCases) {
        std::string strTrace;
        for (const std::string& str : z.vecEnv)
            strTrace += str + " ";
        SCOPED_TRACE(strTrace);
        const std::string strOutput = Path("v" + std::to_string(++n) + ".qox");
        const marlittest::RunResult zRun = RunMarlit({"-i" + strInput, "-o" + strOutput}, "", z.vecEnv);
        ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
        EXPECT_EQ(z.acFormat, VersionOf(strOutput));
        const ReadBack zBack = ReadBackFile(strOutput);
        EXPECT_EQ(0, zBack.iRead);
        EXPECT_EQ(z.iMajor, zBack.iMajor);
        EXPECT_EQ(z.iMinor, zBack.iMinor);
    }
}

// File-system names are the bytes the user gave: a sample under a folder
// and in files named with letters of several scripts (some outside the
// ANSI code page) converts, through its reading-direction file, its top
// component file and into an output named the same way.
TEST_F(MarlitOutput, NonAsciiNamesOfFoldersAndFilesReachTheirFiles)
{
    WriteSample();
    const std::string strFolder = Path("B\u00e4ume \u0141\u00f3d\u017a \u96f6\u4ef6/");
    ASSERT_TRUE(std::filesystem::create_directory(strFolder));
    // The plate's component file and reading-direction file renamed, and
    // the reading-direction files naming them so.
    const std::string strPlate = "W\u00fcrfel-\u30d7\u30ec\u30fc\u30c8.tbk";
    const std::string strPlateRed = "Teil-\u0141\u00f3d\u017a";
    for (const char* acName : {"sample.tbk", "BUMP.tbk", "BUMP.red"})
        std::filesystem::copy_file(Path(acName), strFolder + acName);
    std::filesystem::copy_file(Path("PLATE.tbk"), strFolder + strPlate);
    const auto fnRename = [&](const std::string& strFrom, const std::string& strOld, const std::string& strNew,
                              const std::string& strTo) {
        std::string str = QrvTestDir::Read(Path(strFrom));
        ASSERT_NE(std::string::npos, str.find(strOld)) << str;
        str.replace(str.find(strOld), strOld.size(), strNew);
        QrvTestDir::WriteAll(strFolder + strTo, str);
    };
    fnRename("sample.red", "\tPLATE.tbk\tPLATE.tbk\tPLATE\t", "\t" + strPlate + "\t" + strPlate + "\t" + strPlateRed + "\t",
             "W\u00fcrfel.red");
    fnRename("PLATE.red", "\tPLATE.tbk\tPLATE.tbk\t", "\t" + strPlate + "\t" + strPlate + "\t", strPlateRed + ".red");

    struct Case {
        std::string strInput;
        std::string strOutput;
    };
    for (const Case& z : {Case{strFolder + "W\u00fcrfel.red", strFolder + "Ergebnis \u00e4\u0142\u96f6.qox"},
                          Case{Path("sample.tbk"), strFolder + "\u51fa\u529b.qox"}}) {
        SCOPED_TRACE(z.strInput);
        const marlittest::RunResult zRun = RunMarlit({"-i" + z.strInput, "-o" + z.strOutput});
        ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
        EXPECT_EQ("3", VersionOf(z.strOutput));
        const ReadBack zBack = ReadBackFile(z.strOutput);
        EXPECT_EQ(0, zBack.iRead);
        EXPECT_FALSE(zBack.vecNames.empty());
    }
}

// Texts inside the files keep the code page of their format: a part name
// with non-ASCII letters comes back with the same bytes from a package, and
// a text version holds it in the ANSI code page as before.
TEST_F(MarlitOutput, ANonAsciiPartNameKeepsTheCodePageOfTheFormat)
{
    const std::string strName = "W\u00fcrfel \u00c4\u00df";
    const std::string strInput = WritePart(strName);
    const marlittest::RunResult zPackage = RunMarlit({"-i" + strInput, "-o" + Path("name3.qox")});
    ASSERT_EQ(0, zPackage.iExit) << zPackage.strOut;
    const ReadBack zBack = ReadBackFile(Path("name3.qox"));
    EXPECT_EQ(0, zBack.iRead);
    EXPECT_EQ(std::vector<std::string>{strName}, zBack.vecNames);

    const marlittest::RunResult zText = RunMarlit({"-i" + strInput, "-o" + Path("name2.qox")}, "", {"WRITE_OLD_FILE=2"});
    ASSERT_EQ(0, zText.iExit) << zText.strOut;
    const std::string strText = QrvTestDir::Read(Path("name2.qox"));
    EXPECT_NE(std::string::npos, strText.find("W\xFCrfel \xC4\xDF")) << "Windows-1252";
    EXPECT_EQ(std::string::npos, strText.find(strName));
}

// The member ids of a package, in footer order; empty when it cannot be
// opened (a file cut short has no footer).
std::vector<std::string> MembersOf(const std::string& strPath)
{
    std::vector<std::string> vec;
    QvFilePackageExtractor zPackage(strPath.c_str());
    QvFilePackageExtractorOption zOption;
    if (zPackage.Open(&zOption) != 0)
        return vec;
    for (size_t i = 0; i < zPackage.GetFileInfoNum(); ++i)
        vec.push_back(zPackage.GetFileId(i));
    return vec;
}

// Runs killed at moments spread over a run's length (most of its second
// half writes the package), by SIGKILL, SIGTERM, SIGHUP and SIGINT in turn,
// with and without an earlier output: no temporary name stays beside the
// output, and the output is the old file, absent, or whole. Only SIGKILL,
// which no handler sees, may leave the run's scratch directory behind.
TEST_F(MarlitOutput, AKilledRunLeavesNoTemporaryNameAndTheOutputWholeOrAsItWas)
{
    {
        marlittest::KernelScope zKernel;
        marlit_sample::ScaleModel zModel;
        zModel.nParts = 3;
        zModel.nInstances = 3;
        zModel.nFacesPerPart = 100;
        std::string strError;
        ASSERT_TRUE(marlit_sample::WriteScaleModel(m_strDir, zModel, marlit_sample::SampleVersion(), &strError))
            << strError;
    }
    const std::vector<std::string> vecInputs = QrvTestDir::Entries(m_zDir.Path());
    // The runs' own temporary directories go with the test.
    QrvTestDir zScratch;
    const std::vector<std::string> vecEnv = {"TMPDIR=" + zScratch.Path().string()};
    const std::string strInput = Path("scale.tbk");
    const std::string strOutput = Path("out.qox");
    const auto tStart = std::chrono::steady_clock::now();
    const marlittest::RunResult zWhole = RunMarlit({"-i" + strInput, "-o" + strOutput}, "", vecEnv);
    const auto zLength =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - tStart);
    ASSERT_EQ(0, zWhole.iExit) << zWhole.strOut;
    const std::vector<std::string> vecMembers = MembersOf(strOutput);
    ASSERT_FALSE(vecMembers.empty());
    // Where the runs' scratch directories are made, one per process id.
    const std::filesystem::path zRuns = zScratch.Path() / PlatFsUserDirectoryName() / "Qrv_MOX";
    EXPECT_EQ(std::vector<std::string>(), QrvTestDir::Entries(zRuns)) << "a whole run leaves its scratch directory";

    std::mt19937 zRandom(20240131);
    std::uniform_real_distribution<double> zMoment(0.3, 1.0);
    const int aiSignal[] = {SIGKILL, SIGTERM, SIGHUP, SIGINT};
    for (int k = 0; k < 12; ++k) {
        const int iSignal = aiSignal[k % 4];
        const bool bOld = k % 3 == 0;
        const auto zAfter = std::chrono::microseconds(static_cast<int64_t>(zMoment(zRandom) * zLength.count()));
        SCOPED_TRACE("signal " + std::to_string(iSignal) + (bOld ? " over an old output" : "") + " after " +
                     std::to_string(zAfter.count()) + " us of " + std::to_string(zLength.count()));
        std::filesystem::remove(strOutput);
        if (bOld)
            QrvTestDir::WriteAll(strOutput, "old contents");
        const marlittest::RunResult zRun =
            marlittest::RunMarlitKilled({"-i" + strInput, "-o" + strOutput}, "", vecEnv, iSignal, zAfter);
        EXPECT_TRUE(zRun.iExit == 0 || zRun.iExit == 128 + iSignal) << zRun.iExit << "\n" << zRun.strOut;
        std::vector<std::string> vecExpected = vecInputs;
        std::error_code zError;
        if (std::filesystem::exists(strOutput, zError)) {
            vecExpected.push_back("out.qox");
            std::sort(vecExpected.begin(), vecExpected.end());
            const bool bAsItWas = bOld && QrvTestDir::Read(strOutput) == "old contents";
            EXPECT_TRUE(bAsItWas || MembersOf(strOutput) == vecMembers) << "the output is cut short";
        } else {
            EXPECT_FALSE(bOld) << "the old output is gone";
        }
        EXPECT_EQ(vecExpected, QrvTestDir::Entries(m_zDir.Path())) << "a name stays beside the output";
        if (iSignal != SIGKILL) {
            EXPECT_EQ(std::vector<std::string>(), QrvTestDir::Entries(zRuns)) << "the scratch directory stays";
        } else {
            std::error_code zIgnored;
            for (const std::string& str : QrvTestDir::Entries(zRuns))
                std::filesystem::remove_all(zRuns / str, zIgnored);
        }
    }
}

} // namespace
