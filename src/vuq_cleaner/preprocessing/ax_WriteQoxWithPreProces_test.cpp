// Writing the neutral file with the pre-processing of the bodies: which
// versions and settings run it, what the bodies carry afterwards, what a
// failing body does to the output.
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"

#include "vuq_cleaner/preprocessing/PreProcessTestSupport.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class WriteWithPreProcessTest : public pptest::PreProcessFixture {};

// The environment variable for the life of the helper.
class ScopedEnv {
public:
    ScopedEnv(const char* acName, const char* acValue) : m_strName(acName)
    {
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~ScopedEnv() { unsetenv(m_strName.c_str()); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_strName;
};

// Switch 44 as the writer sees it: read when the version-3 writer reports
// its start.
int s_iUvWriteSeen = -1;
int RecordUvWriteSwitch(int, int, const char* acText)
{
    if (acText != nullptr && s_iUvWriteSeen < 0)
        ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &s_iUvWriteSeen);
    return 0;
}

class MessageSpy {
public:
    MessageSpy() : m_pfSaved(ax_SetMessageCallback(RecordUvWriteSwitch)), m_iSavedLevel(ax_GetDebugLevel())
    {
        s_iUvWriteSeen = -1;
        ax_SetDebugLevelOnly(1);
    }
    ~MessageSpy()
    {
        ax_SetMessageCallback(m_pfSaved);
        ax_SetDebugLevelOnly(m_iSavedLevel);
    }

private:
    AX_MESSAGE_CALLBACK m_pfSaved;
    int m_iSavedLevel;
};

TEST_F(WriteWithPreProcessTest, AVersion34FileReadsBackToTheSameBodies)
{
    _AX_BODY* pzCube = NewShownCube();
    const std::string strBefore = BodyText();
    SetVersionSwitches(3, 4);
    const std::string strPath = OpenOutput();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
    ASSERT_TRUE(std::filesystem::exists(strPath));
    // Checked once per model; the UV mark lasts only for the write.
    EXPECT_EQ(1, MarksOf(pzCube));

    EnterReadingModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    ASSERT_EQ(1u, axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY).size());
    EXPECT_EQ(strBefore, BodyText());
}

// Planar faces without UV curves get them in the pre-processing; what is
// written is the model with its UV curves.
TEST_F(WriteWithPreProcessTest, PlanarFacesWithoutUvCurvesAreWrittenWithThem)
{
    NewShownCube();
    const std::string strBefore = BodyText();
    for (int i : {0, 3, 5})
        RemoveUvOf(m_zCube.vFace[i]);
    ASSERT_FALSE(HasUv(m_zCube.vFace[3]));
    SetVersionSwitches(0, 0);
    const std::string strPath = OpenOutput();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteQoxWithPreProces(1)) << readtest::ErrorText();
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_TRUE(HasUv(pFace));
    EXPECT_EQ(strBefore, BodyText());

    EnterReadingModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    EXPECT_EQ(strBefore, BodyText());
}

// A body whose missing UV curves cannot be made fails the write: the error
// is reported and no file is left under the output name.
TEST_F(WriteWithPreProcessTest, ABodyThatFailsLeavesNoOutputFile)
{
    NewShownCube();
    _AX_BODY* pzCylinder = NewPatchBody(rectest::PatchKind::Cylinder);
    Show(pzCylinder);
    AX_ELEMENT* pFace = axtest::BrepListOf(pzCylinder, AX_LIST_BODY_FACE).at(0);
    MoveOffSurface(pFace);
    int32_t iFace = -1;
    ax_getidx(pFace, &iFace);
    SetVersionSwitches(3, 4);
    int iUvWrite = 0;
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
    const std::string strPath = OpenOutput();
    pptest::PrintedErrors zPrinted;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQoxWithPreProces(0));
    EXPECT_FALSE(std::filesystem::exists(strPath));
    EXPECT_TRUE(zLog.Has(nullptr, ("UV curves cannot be made for face " + std::to_string(iFace)).c_str()) ||
                zPrinted.Has("UV curves cannot be made for face " + std::to_string(iFace)))
        << readtest::ErrorText() << zPrinted.All();
    EXPECT_TRUE(zLog.Has("ax_WriteQoxWithPreProces", "st_CheckAndDoPreprocess")) << readtest::ErrorText();
    // The stream is closed and forgotten; the switch and the marks are as
    // a finished write leaves them.
    FILE* pzStream = reinterpret_cast<FILE*>(1);
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzStream));
    EXPECT_EQ(nullptr, pzStream);
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iUvWrite);
    EXPECT_EQ(1, iUvWrite);
    EXPECT_EQ(0, MarksOf(pzCylinder) & 2);
}

// A failing writer ends the write with 99 as well: the file that the
// output stream made is removed, switch 44 is put back.
TEST_F(WriteWithPreProcessTest, AFailingWriterLeavesNoOutputFileAndRestoresSwitch44)
{
    NewShownCube();
    // A source that version 3.3 cannot name: its writer refuses.
    SetVersionSwitches(3, 3);
    ax_SetModelOrgCadId(m_pzModel, 250);
    unsetenv("JQ_MODIFY_CADID_TO_WRITE_QOX");
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 3);
    const std::string strPath = OpenOutput();
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQoxWithPreProces(0));
    EXPECT_TRUE(zLog.Has("ax_WriteQoxWithPreProces", "q3_wrtall")) << readtest::ErrorText();
    EXPECT_FALSE(std::filesystem::exists(strPath));
    int iUvWrite = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iUvWrite);
    EXPECT_EQ(3, iUvWrite);
}

TEST_F(WriteWithPreProcessTest, Switch44IsTwoWhileTheWriterRunsAndRestoredAfter)
{
    NewShownCube();
    SetVersionSwitches(3, 4);
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
    OpenOutput();
    {
        MessageSpy zSpy;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
    }
    EXPECT_EQ(2, s_iUvWriteSeen);
    int iUvWrite = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iUvWrite);
    EXPECT_EQ(1, iUvWrite);
}

// Which versions and settings run the pre-processing: a run marks the body
// checked and sets switch 44 for the writer; a skip is reported and touches
// neither.
TEST_F(WriteWithPreProcessTest, OldVersionsAndTheEnvironmentSkipThePreProcessing)
{
    const struct {
        const char* acName;
        int iMajor;
        int iMinor;
        const char* acEnv;
        bool bRuns;
        const char* acWarning;
    } azCase[] = {
        {"ThreeThree", 3, 3, nullptr, false, "Warning: PreProcess is skipped (QOX with version less than 3.4)"},
        {"ThreeFour", 3, 4, nullptr, true, nullptr},
        {"Current", 0, 0, nullptr, true, nullptr},
        {"CurrentWithRevision", 0, 2, nullptr, false,
         "Warning: PreProcess is skipped (QOX with version less than 3.4)"},
        {"TwoSeven", 2, 7, nullptr, false, "Warning: PreProcess is skipped (QOX with version less than 3.4)"},
        {"SkippedByEnvironment", 3, 4, "1", false, "Warning: PreProcess is skipped (by environment variable)"},
        {"EnvironmentTwo", 3, 4, "2", true, nullptr},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzCube = NewShownCube();
        SetVersionSwitches(z.iMajor, z.iMinor);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
        const ScopedEnv zEnv("QRV_SKIP_PREPROCESS_TO_WRITE_QOX", z.acEnv);
        const std::string strPath = OpenOutput();
        pptest::PrintedErrors zPrinted;
        MessageSpy zSpy;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
        }
        EXPECT_TRUE(std::filesystem::exists(strPath));
        EXPECT_EQ(z.bRuns ? 1 : 0, MarksOf(pzCube));
        if (z.acWarning != nullptr)
            EXPECT_TRUE(zPrinted.Has(z.acWarning)) << zPrinted.All();
        else
            EXPECT_FALSE(zPrinted.Has("Warning: PreProcess is skipped")) << zPrinted.All();
        if (z.iMajor == 0 || z.iMajor == 3) {
            EXPECT_EQ(z.bRuns ? 2 : 1, s_iUvWriteSeen);
        }
        CloseOutput();
        TearDown();
        SetUp();
    }
}

TEST_F(WriteWithPreProcessTest, AModelWithoutBodiesIsWritten)
{
    SetVersionSwitches(3, 4);
    const std::string strPath = OpenOutput();
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
    EXPECT_TRUE(std::filesystem::exists(strPath));
}

TEST_F(WriteWithPreProcessTest, WithoutAnOutputStreamNothingIsWritten)
{
    NewShownCube();
    SetVersionSwitches(3, 4);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQoxWithPreProces(0));
    EXPECT_TRUE(zLog.Has("ax_WriteQoxWithPreProces", "pfWrite != 0")) << readtest::ErrorText();
}

// The marks: the per-body step sets both bits; the remover clears bit 2 of
// its bodies when it goes, also when an error leaves the scope.
TEST_F(WriteWithPreProcessTest, TheMarksOfTheBodies)
{
    _AX_BODY* pzCube = NewShownCube();
    _AX_BODY* pzOther = NewShownCube();
    QrvErrorLogScope zLog;
    PREPROCESS_OPTIONS zOptions = {0, 1, 0, 0, 0};
    ASSERT_EQ(0, st_CheckAndDoPreprocess(&zOptions, nullptr)) << readtest::ErrorText();
    EXPECT_EQ(3, MarksOf(pzCube));
    EXPECT_EQ(3, MarksOf(pzOther));
    EXPECT_EQ(1, zOptions.preProcessed);
    EXPECT_EQ(1, zOptions.uvCreated);

    // After reading (mode 0) a checked body with its UV curves is left.
    PREPROCESS_OPTIONS zAgain = {0, 1, 0, 0, 0};
    ASSERT_EQ(0, st_CheckAndDoPreprocess(&zAgain, nullptr)) << readtest::ErrorText();
    EXPECT_EQ(0, zAgain.preProcessed);
    EXPECT_EQ(0, zAgain.uvCreated);
    // Before writing (mode 1) the UV curves are always made again.
    PREPROCESS_OPTIONS zWrite = {1, 1, 0, 0, 0};
    ASSERT_EQ(0, st_CheckAndDoPreprocess(&zWrite, nullptr)) << readtest::ErrorText();
    EXPECT_EQ(0, zWrite.preProcessed);
    EXPECT_EQ(1, zWrite.uvCreated);

    const std::vector<_AX_BODY*> vOne = {pzCube};
    try {
        const UvCreatedFlagRemover zRemover(&vOne);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(1, MarksOf(pzCube));
    EXPECT_EQ(3, MarksOf(pzOther));
    {
        const UvCreatedFlagRemover zAll;
    }
    EXPECT_EQ(1, MarksOf(pzOther));
}

TEST_F(WriteWithPreProcessTest, ReadingRefusesUnknownFlags)
{
    QrvErrorLogScope zLog;
    int fPre = -1;
    EXPECT_EQ(1, ax_ReadQoxWithPreProcess(4, &fPre));
    EXPECT_EQ(-1, fPre);
    EXPECT_TRUE(zLog.Has("ax_ReadQoxWithPreProcess", "invalid input (iFlags)"));
    EXPECT_EQ(99, ax_ReadQoxWithPreProcess(0, &fPre));
    EXPECT_TRUE(zLog.Has("st_ReadQoxWithPreProcess", "pfRead != 0")) << readtest::ErrorText();
}

// Read back with the pre-processing: the bodies read are checked, and
// their UV marks are cleared again.
TEST_F(WriteWithPreProcessTest, ReadingPreProcessesTheBodiesRead)
{
    NewShownCube();
    SetVersionSwitches(3, 4);
    const std::string strPath = OpenOutput();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
    EnterReadingModel();
    int fPre = -1;
    ASSERT_EQ(0, ReadQoxFile(strPath, [&] { return ax_ReadQoxWithPreProcess(2, &fPre); })) << readtest::ErrorText();
    EXPECT_EQ(0, fPre) << "the bodies were checked before they were written";
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(vBody[0]), &pzRep));
    EXPECT_TRUE(pzRep->GetPreprocessedFlag(1));
    EXPECT_FALSE(pzRep->GetPreprocessedFlag(2));
}

} // namespace
