// Writing the model as a neutral file of each version and reading it back.
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands under a name while a write reports progress.
struct WatchedName {
    std::string strPath;
    int nCalls = 0;
    bool bEverThere = false;
    std::string strSeen;
};
WatchedName s_zWatched;

void WatchName(int)
{
    ++s_zWatched.nCalls;
    if (std::filesystem::exists(s_zWatched.strPath)) {
        s_zWatched.bEverThere = true;
        s_zWatched.strSeen = QrvTestDir::Read(s_zWatched.strPath);
    }
}

class WriteQoxTest : public nftest::NeutralFileFixture {
protected:
    // The cube with attributes on its faces: for version 1 a model
    // attribute (the legacy connection), for the later versions a body
    // attribute, with a model attribute of its own.
    _AX_BODY* NewModel(int iMajor = 2)
    {
        ax_SwitchWriteAttribute(1);
        // The package names the systems of the fixture's CAD ids.
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        _AX_BODY* pzCube = NewCubeBody();
        TypeCubeEdgesAsLines();
        AX_ELEMENT* pzAttr = NewAttribute(m_pzModel, 5, {"model note"});
        if (iMajor == 1) {
            EXPECT_EQ(0, ax_ForceToAttachAttribute(m_zCube.vFace[2], pzAttr));
            return pzCube;
        }
        AX_ELEMENT* pzBodyAttr = NewAttribute(pzCube, 5, {"body note"});
        EXPECT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], pzBodyAttr));
        return pzCube;
    }

    // Written as the version, read into a second model and written again
    // from there: both texts.
    void RoundTrip(int iMajor, int iMinor, std::string* pstrFirst, std::string* pstrSecond)
    {
        SetVersionSwitches(iMajor, iMinor);
        QrvErrorLogScope zWriteLog;
        int iRc = -1;
        std::string strPath;
        *pstrFirst = WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        ASSERT_FALSE(pstrFirst->empty());
        EnterSecondModel();
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        EXPECT_FALSE(axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY).empty());
        *pstrSecond = WriteQoxFile(&iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
    }
};

struct VersionCase {
    const char* acName;
    int iOld;
    int iRev;
    int32_t aiVersion[4];
};

const VersionCase s_azVersion[] = {
    {"CurrentFormat", 0, 7, {3, 4, 0, 0}}, {"One", 1, 5, {1, 1, 0, 0}},   {"TwoSeven", 2, 7, {2, 7, 0, 0}},
    {"ThreeTwo", 3, 2, {3, 2, 0, 0}},      {"Four", 4, 1, {3, 4, 0, 0}},  {"Negative", -1, 0, {3, 4, 0, 0}},
};

TEST_F(WriteQoxTest, TheSwitchesGiveTheOutputVersion)
{
    for (const VersionCase& z : s_azVersion) {
        SCOPED_TRACE(z.acName);
        SetVersionSwitches(z.iOld, z.iRev);
        ASSERT_EQ(0, st_SetModelNutFileVerByOldFileSwitch());
        int32_t ai[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, ax_GetModelOutputNutFileVer(m_pzModel, &ai[0], &ai[1], &ai[2], &ai[3]));
        EXPECT_EQ(std::vector<int32_t>(z.aiVersion, z.aiVersion + 4), std::vector<int32_t>(ai, ai + 4));
    }
}

struct CadIdCase {
    const char* acName;
    int iOld;
    int iRev;
    int32_t iOrg;
    int32_t iDst;
    const char* acModify;
    int iRc;
    int32_t iOrgAfter;
};

const CadIdCase s_azCadId[] = {
    {"LatestTwoNeedsNoCheck", 2, 7, 250, 250, nullptr, 0, 250},
    {"OldTwoRefusesALargeId", 2, 6, 250, 121, nullptr, AX_WRTALL_RC_INVALID_CADID, 250},
    {"OldTwoTakesSmallIds", 2, 6, 199, 121, nullptr, 0, 199},
    {"VersionOneIsChecked", 1, 0, 103, 200, nullptr, AX_WRTALL_RC_INVALID_CADID, 103},
    {"OldThreeRefuses", 3, 3, 250, 121, nullptr, AX_WRTALL_RC_INVALID_CADID, 250},
    {"TheVariableReplacesTheId", 2, 6, 250, 121, "1", 0, 100},
    {"AZeroVariableReplacesNothing", 2, 6, 250, 121, "0", AX_WRTALL_RC_INVALID_CADID, 250},
};

TEST_F(WriteQoxTest, OldVersionsCarrySmallCadIdsOnly)
{
    for (const CadIdCase& z : s_azCadId) {
        SCOPED_TRACE(z.acName);
        SetVersionSwitches(z.iOld, z.iRev);
        ASSERT_EQ(0, st_SetModelNutFileVerByOldFileSwitch());
        ax_SetModelOrgCadId(m_pzModel, z.iOrg);
        ax_SetModelDstCadId(m_pzModel, z.iDst);
        if (z.acModify != nullptr)
            ::setenv("JQ_MODIFY_CADID_TO_WRITE_QOX", z.acModify, 1);
        else
            ::unsetenv("JQ_MODIFY_CADID_TO_WRITE_QOX");
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.iRc, st_CheckCadIdBeforeWritingQox());
        if (z.iRc == AX_WRTALL_RC_INVALID_CADID) {
            EXPECT_TRUE(zLog.Has("st_CheckCadIdBeforeWritingQox", "Failed to write QOX (Invalid CADID)"));
        }
        int32_t iOrg = 0;
        ax_GetModelOrgCadId(m_pzModel, &iOrg);
        EXPECT_EQ(z.iOrgAfter, iOrg);
        ::unsetenv("JQ_MODIFY_CADID_TO_WRITE_QOX");
    }
}

// The frame of a version-1 file, byte for byte: file head, header, "  9",
// the groups of the model's bodies, "  99", the attributes, "  99".
TEST_F(WriteQoxTest, AVersionOneFileHasItsFrame)
{
    NewModel(1);
    SetVersionSwitches(1, 0);
    int iRc = -1;
    const std::string strFile = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // The model stays as it was; in its version-1 form the model-wide
    // writers give the same text.
    const std::string strExpected = ConvertedVersionOneText();
    EXPECT_EQ(strExpected, strFile);
    EXPECT_EQ(0u, strFile.rfind("     100\n", 0));
    const size_t nEnd = strFile.size();
    ASSERT_GT(nEnd, 5u);
    EXPECT_EQ("  99\n", strFile.substr(nEnd - 5));
}

// The frame of a version-2 file is ax_wrtall2's: the same bytes.
TEST_F(WriteQoxTest, AVersionTwoFileIsTheRecordFileOfTheModel)
{
    NewModel();
    SetVersionSwitches(2, 7);
    int iRc = -1;
    const std::string strFile = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(0u, strFile.rfind("     101\n", 0));
    const std::string strPath = NewPath();
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strPath.c_str()));
    FILE* pzOut = std::fopen(strPath.c_str(), "a");
    ASSERT_NE(nullptr, pzOut);
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, pzOut));
    EXPECT_EQ(0, ax_wrtall2());
    ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
    ax_SetModelFileNameToWrite(m_pzModel, "");
    std::fclose(pzOut);
    EXPECT_EQ(QrvTestDir::Read(strPath), strFile);
}

// The same model as version 1 and 2, each read back and written again,
// gives the same bytes.
TEST_F(WriteQoxTest, EachTextVersionReadsBackToTheSameBytes)
{
    const struct {
        const char* acName;
        int iMajor;
        int iMinor;
        const char* acHead;
    } azCase[] = {{"One", 1, 0, "     100\n"}, {"Two", 2, 7, "     101\n"}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NewModel(z.iMajor);
        std::string strFirst, strSecond;
        RoundTrip(z.iMajor, z.iMinor, &strFirst, &strSecond);
        QrvWriteFuzzSeed("neutral_file", std::string("version_") + z.acName, strFirst);
        EXPECT_EQ(0u, strFirst.rfind(z.acHead, 0));
        EXPECT_EQ(strFirst, strSecond);
        LeaveSecondModel();
        // The next case starts from a model of its own bodies only.
        TearDown();
        SetUp();
    }
}

// Version 3: a package (whose seed makes every write's bytes its own). The
// bodies read back from it are the same bodies: written as version-2 text
// they give the body blocks of the first model.
TEST_F(WriteQoxTest, AVersionThreePackageReadsBackToTheSameBodies)
{
    _AX_BODY* pzCube = NewModel();
    // The cube's part component in the model's tree, so that the package
    // holds it.
    const mox::KxmCompRepPtr pzRep = CompRepOf(pzCube);
    const mox::KxmComponentPtr pzComponent = pzRep->GetOwnerComponent();
    const mox::KxmOccTreePtr pzTree = pzComponent->CreateOccTree(pzRep);
    const mox::KxmComponentPtr pzTop = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzTree);
    m_pzSession->GetModel()->SetCurrentOccTree(pzTop->GetFirstOccTree());
    // Records from version 3 leave the units to the comp rep: the cube
    // has the units a read body gets.
    ASSERT_EQ(0, ax_SetBodyOrgUnit(pzCube, 1.0));
    ASSERT_EQ(0, ax_SetBodyUnit(pzCube, 1.0));
    ASSERT_EQ(0, ax_SetBodyWeightUnit(pzCube, 1.0));
    SetVersionSwitches(2, 7);
    int iRc = -1;
    const std::string strText = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    std::string strPackage, strSecond;
    RoundTrip(3, 2, &strPackage, &strSecond);
    QrvWriteFuzzSeed("neutral_file", "version_Three", strPackage);
    SetVersionSwitches(2, 7);
    std::string strBack = WriteQoxFile(&iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    // The B-rep loader takes the placeholder that stands for the volume's
    // name in records from 3.1 for the name itself (left to the loader).
    const std::string strPlaceholder = "This record is not used now. (since QOX Ver.3.1)";
    const size_t iName = strBack.find(strPlaceholder);
    if (iName != std::string::npos)
        strBack.erase(iName, strPlaceholder.size());
    const size_t iFirst = strText.find("     104\n");
    const size_t iBack = strBack.find("     104\n");
    ASSERT_NE(std::string::npos, iFirst);
    ASSERT_NE(std::string::npos, iBack) << strBack;
    EXPECT_EQ(strText.substr(iFirst), strBack.substr(iBack));
}

TEST_F(WriteQoxTest, TheEarlierOutputFileStaysTheModels)
{
    NewModel();
    SetVersionSwitches(2, 7);
    const std::string strEarlier = NewPath();
    FILE* pzEarlier = std::fopen(strEarlier.c_str(), "w");
    ASSERT_NE(nullptr, pzEarlier);
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, pzEarlier));
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strEarlier.c_str()));
    int iRc = -1;
    WriteQoxFile(&iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    FILE* pzNow = nullptr;
    char acNow[AX_FILE_NAME_SIZE] = {0};
    ax_GetModelFilePtrToWrite(m_pzModel, &pzNow);
    ax_GetModelFileNameToWrite(m_pzModel, acNow);
    EXPECT_EQ(pzEarlier, pzNow);
    EXPECT_EQ(strEarlier, acNow);
    ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
    std::fclose(pzEarlier);
    EXPECT_EQ("", QrvTestDir::Read(strEarlier)) << "nothing went into the earlier file";
}

TEST_F(WriteQoxTest, WhatCannotBeWrittenGetsItsCode)
{
    NewModel();
    SetVersionSwitches(2, 7);
    QrvErrorLogScope zLog;
    EXPECT_EQ(AX_WRTALL_RC_NULL_NAME, ax_WriteQox(nullptr));
    // A directory where the file belongs.
    const std::string strDirectory = NewPath(".dir");
    std::filesystem::create_directory(strDirectory);
    EXPECT_EQ(AX_WRTALL_RC_TEXT_WRITE, ax_WriteQox(strDirectory.c_str()));
    EXPECT_TRUE(readtest::HasRecord("st_WriteQox2", AX_WRTALL_RC_OPEN));
    EXPECT_TRUE(zLog.Has("st_WriteQox2", "Failed to open the QOX"));
    EXPECT_TRUE(std::filesystem::is_directory(strDirectory));
    // A directory that does not exist.
    const std::string strMissing = m_zDir.File("no/such/dir/model.qox");
    EXPECT_EQ(AX_WRTALL_RC_TEXT_WRITE, ax_WriteQox(strMissing.c_str()));
    // An old version with a large CAD id.
    SetVersionSwitches(2, 6);
    ax_SetModelOrgCadId(m_pzModel, 250);
    ::unsetenv("JQ_MODIFY_CADID_TO_WRITE_QOX");
    const std::string strPath = NewPath();
    EXPECT_EQ(AX_WRTALL_RC_INVALID_CADID, ax_WriteQox(strPath.c_str()));
    EXPECT_FALSE(std::filesystem::exists(strPath));
}

// Version 1 needs a current body; a failed write leaves no file behind.
TEST_F(WriteQoxTest, AVersionOneWriteWithoutBodyLeavesNoFile)
{
    SetVersionSwitches(1, 0);
    ax_ClearCurrentBodyForVuqInternalUse();
    QrvErrorLogScope zLog;
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    EXPECT_EQ(AX_WRTALL_RC_TEXT_WRITE, iRc);
    EXPECT_TRUE(readtest::HasRecord("ax_wrtall1", AX_WRTALL_RC_BODY_NULL));
    EXPECT_TRUE(zLog.Has("ax_wrtall1", "BODY is NULL"));
    EXPECT_FALSE(std::filesystem::exists(strPath));
    // An earlier file of the name stays as it was.
    { std::FILE* p = std::fopen(strPath.c_str(), "w"); std::fputs("earlier\n", p); std::fclose(p); }
    EXPECT_EQ(AX_WRTALL_RC_TEXT_WRITE, ax_WriteQox(strPath.c_str()));
    EXPECT_EQ("earlier\n", QrvTestDir::Read(strPath));
}

// A text write touches nothing under its name until the complete file is
// renamed onto it: while it runs the name holds what it held (nothing, or
// the earlier file and its other names), a failed write leaves it so, and
// a pipe named as the output gets the text through and stays.
TEST_F(WriteQoxTest, ATextWriteLeavesTheNameAloneUntilItIsComplete)
{
    NewModel();
    SetVersionSwitches(2, 7);
    int iRc = -1;
    const std::string strExpected = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    const struct {
        const char* acName;
        bool bEarlier;
        bool bFail;
    } azCase[] = {{"New", false, false}, {"OverEarlier", true, false}, {"NewFails", false, true},
                  {"OverEarlierFails", true, true}};
    const AX_PROGRESS_CALLBACK pfSaved = ax_SetProgressCallback(WatchName);
    ax_EnableProgress(1);
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        const std::string strPath = NewPath();
        const std::string strLink = strPath + ".link";
        if (z.bEarlier) {
            std::ofstream(strPath) << "earlier\n";
            ASSERT_EQ(0, ::link(strPath.c_str(), strLink.c_str()));
        }
        // Every name the writer may take beside the target is taken: the
        // write fails after the text was made.
        if (z.bFail) {
            const std::string strBase = strPath + "." + std::to_string(static_cast<long long>(::getpid()));
            for (int i = 0; i < 100; ++i)
                std::filesystem::create_directory(strBase + (i == 0 ? "" : "." + std::to_string(i)) + ".tmp");
        }
        s_zWatched = WatchedName();
        s_zWatched.strPath = strPath;
        QrvErrorLogScope zLog;
        iRc = ax_WriteQox(strPath.c_str());
        // A write that fails stops before its progress.
        if (!z.bFail) {
            EXPECT_GT(s_zWatched.nCalls, 0) << "the write reports progress";
            EXPECT_EQ(z.bEarlier, s_zWatched.bEverThere) << "nothing is made under the name while writing";
            if (z.bEarlier) {
                EXPECT_EQ("earlier\n", s_zWatched.strSeen);
            }
        }
        if (z.bFail) {
            EXPECT_EQ(AX_WRTALL_RC_TEXT_WRITE, iRc);
            EXPECT_EQ(z.bEarlier, std::filesystem::exists(strPath));
            if (z.bEarlier) {
                EXPECT_EQ("earlier\n", QrvTestDir::Read(strPath));
            }
        } else {
            EXPECT_EQ(0, iRc) << readtest::ErrorText();
            EXPECT_EQ(strExpected, QrvTestDir::Read(strPath));
        }
        if (z.bEarlier) {
            EXPECT_EQ("earlier\n", QrvTestDir::Read(strLink)) << "another name of the earlier file";
        }
    }
    ax_SetProgressCallback(pfSaved);

    const std::string strPipe = NewPath(".pipe");
    ASSERT_EQ(0, ::mkfifo(strPipe.c_str(), 0600));
    // Held open for reading and writing, the pipe has a reader before the
    // write starts and never reports its end: the reader takes the bytes
    // the file has.
    const int fdPipe = ::open(strPipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fdPipe, 0);
    std::string strThrough;
    std::thread zReader([&] {
        char acBuffer[4096];
        while (strThrough.size() < strExpected.size()) {
            const ssize_t n = ::read(fdPipe, acBuffer, sizeof(acBuffer));
            if (n <= 0)
                break;
            strThrough.append(acBuffer, static_cast<size_t>(n));
        }
    });
    iRc = ax_WriteQox(strPipe.c_str());
    zReader.join();
    ::close(fdPipe);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strExpected, strThrough);
    struct stat zStat = {};
    ASSERT_EQ(0, ::stat(strPipe.c_str(), &zStat));
    EXPECT_TRUE(S_ISFIFO(zStat.st_mode));
}

} // namespace
