// Whole files of version 2: the same bytes from every write, per-body
// output, and failures that leave no partial file under the output name.
#include "vuq_file/record_file/ax_wrtall2.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "platform/disk_limit_test_support.h"
#include "platform/fs.h"
#include "testing/TestDir.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using rectest::Lines;

// Runs ax_wrtall2 and the two body file name functions against a model in a private test directory
// and checks the resulting bytes, names and return codes. A typical test builds bodies through the
// base fixture, lets OpenOutput set both the model's output name and its open stream, writes,
// closes, and then reads the file back from disk. The model and m_pzOut are shared state: the
// stream has to be detached from the model before it is closed. The failure tests put known old
// content under the target name first and expect to find it unchanged afterwards.
class VersionTwoFileTest : public rectest::RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
    }
    void TearDown() override
    {
        // CloseOutput still calls into the model to detach the stream, so it has to run before the
        // base fixture's TearDown.
        CloseOutput();
        RecordFileFixture::TearDown();
    }

    // The model's output: the file of the name, opened for appending so that
    // what it held stays until the writer replaces it.
    std::string OpenOutput(const std::string& strName = "model.qox")
    {
        // An output left open by an earlier call is closed first; otherwise its stream would be
        // lost when m_pzOut is overwritten below.
        CloseOutput();
        const std::string strPath = m_zDir.File(strName);
        EXPECT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strPath.c_str()));
        m_pzOut = std::fopen(strPath.c_str(), "a");
        EXPECT_NE(nullptr, m_pzOut);
        EXPECT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, m_pzOut));
        return strPath;
    }
    void CloseOutput()
    {
        if (m_pzOut == nullptr)
            return;
        // Detach first, close second: the model must not be left holding a pointer to a closed
        // stream.
        ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
        std::fclose(m_pzOut);
        m_pzOut = nullptr;
    }
    // The file written through the model's output.
    std::string WriteFile(int* piRc)
    {
        const std::string strPath = OpenOutput();
        *piRc = ax_wrtall2();
        // The new text arrives under the name by a rename, not through m_pzOut, so the file is
        // read again by its path once the stream is closed.
        CloseOutput();
        return QrvTestDir::Read(strPath);
    }
    std::vector<std::string> DirectoryNames() const
    {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(m_zDir.Path()))
            v.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order; sorting makes the list comparable with a
        // literal one.
        std::sort(v.begin(), v.end());
        return v;
    }
    static void SetSeparated(_AX_BODY* pzBody, const char* acName)
    {
        // Sets the fields directly, without the checks of an accessor, so that tests can also
        // store names the writer has to refuse. The name plus its terminator must fit the body's
        // buffer, because strcpy does not check the length.
        pzBody->iOutputFileType = AX_SEPARATED_FILE;
        std::strcpy(pzBody->acOutputFileName, acName);
    }

    QrvTestDir m_zDir;
    FILE* m_pzOut = nullptr;
};

TEST_F(VersionTwoFileTest, TheCubeFileIsTheSameBytesEveryTime)
{
    NewCubeBody();
    ax_SwitchWriteAttribute(1);
    NewAttribute(m_pzModel, 5, {"note"});
    int iRc = -1;
    const std::string strFirst = WriteFile(&iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<std::string> v = Lines(strFirst);
    ASSERT_GT(v.size(), 40u);
    EXPECT_EQ("     101", v[0]);
    EXPECT_EQ("  9", v[31]) << "30 header lines";
    EXPECT_EQ("     102       1", v[32]);
    EXPECT_EQ("     103       1", v[37]);
    EXPECT_EQ("  99", v[43]) << "the end of the model section";
    EXPECT_EQ("     104", v[44]);
    EXPECT_EQ("  99", v.back());
    // Whole lines are compared, padding included, but at any position. The counts 8, 12 and 6 fit
    // the corners, edges and faces of a cube.
    for (const char* acGroup : {"     200       8", "     300      12", "     400       6", "     501      12",
                                "     601       6", "     700       1"})
        EXPECT_NE(std::find(v.begin(), v.end(), acGroup), v.end()) << acGroup;

    // The second write opens the existing file for appending. Equal text therefore also shows that
    // the file was replaced: an append would have given the text twice.
    EXPECT_EQ(strFirst, WriteFile(&iRc)) << "written again";
    EXPECT_EQ(0, iRc);
    EXPECT_EQ((std::vector<std::string>{"model.qox"}), DirectoryNames()) << "no temporary file stays";
}

TEST_F(VersionTwoFileTest, TheOriginalUnitDoesNotChangeTheModel)
{
    NewCubeBody(2.0);
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 4.0));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    int iRc = -1;
    const std::string strFirst = WriteFile(&iRc);
    ASSERT_EQ(0, iRc);
    // The text searched for is two neighbouring fields of 25 characters each, so the scaled 0.5
    // must be followed directly by a zero coordinate.
    EXPECT_NE(std::string::npos, strFirst.find("   5.0000000000000000E-01   0.0000000000000000E+00"))
        << "2 / 4";
    // Reads the coordinate from the model itself, not from the text: the scaling may only touch
    // what is written.
    const double* ad = axtest::BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[1])->GetPoint()->GetCoord();
    EXPECT_EQ(2.0, ad[0]) << "the vertex stays where it was";
    EXPECT_EQ(strFirst, WriteFile(&iRc)) << "scaling a second time would halve the text again";
}

TEST_F(VersionTwoFileTest, ExactlyVersionTwoPointZeroClosesTheGroupsTwice)
{
    NewCubeBody();
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 0, 0, 0));
    int iRc = -1;
    const std::vector<std::string> v = Lines(WriteFile(&iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_GE(v.size(), 3u);
    // The last three lines are checked from the end, so the test does not depend on the length of
    // the body block before them.
    EXPECT_EQ("  9", v[v.size() - 3]);
    EXPECT_EQ("  99", v[v.size() - 2]);
    EXPECT_EQ("  99", v[v.size() - 1]);
}

TEST_F(VersionTwoFileTest, BodiesInFilesOfTheirOwn)
{
    _AX_BODY* pzFirst = NewCubeBody();
    _AX_BODY* pzSecond = NewPatchBody(rectest::PatchKind::Cylinder);
    SetSeparated(pzFirst, "cube.qox_bdy");
    SetSeparated(pzSecond, "");
    ax_SwitchWriteMultiFile(1);
    int iRc = -1;
    const std::vector<std::string> v = Lines(WriteFile(&iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_GE(v.size(), 42u);
    EXPECT_EQ("     102       2", v[32]);
    // The text holds 1 for a separated body although the body's field holds AX_SEPARATED_FILE,
    // which is 2. The number in the file is not the enumerator.
    EXPECT_EQ("       1", v[34]) << "separated";
    EXPECT_EQ("cube.qox_bdy", v[36]);
    // A body without a file name of its own gets one made from the model's.
    const std::string strGenerated = v[40];
    EXPECT_EQ("model", strGenerated.substr(0, 5));
    EXPECT_EQ("  99", v.back()) << "the main file ends with the model section";
    // No body block may be left in the main file, since both bodies went into files of their own.
    EXPECT_EQ(std::find(v.begin(), v.end(), "     104"), v.end());
    for (const char* acName : {"cube.qox_bdy", strGenerated.c_str()}) {
        const std::vector<std::string> vBody = Lines(QrvTestDir::Read(m_zDir.File(acName)));
        ASSERT_GE(vBody.size(), 5u) << acName;
        EXPECT_EQ("     104", vBody[0]) << acName;
        EXPECT_EQ(1, std::count(vBody.begin(), vBody.end(), "     104")) << acName << ": one body block";
        EXPECT_EQ("  99", vBody.back()) << acName;
    }
}

TEST_F(VersionTwoFileTest, BodyFileNamesStayInTheModelsDirectory)
{
    _AX_BODY* pzBody = NewCubeBody();
    OpenOutput();
    char acName[AX_FILE_NAME_SIZE];
    char acPath[AX_FILE_NAME_SIZE];
    SetSeparated(pzBody, "");
    ASSERT_EQ(0, ax_GenerateOutputFileNameForBody(pzBody, acName, acPath));
    EXPECT_STREQ("BODY_1", acName);
    EXPECT_EQ(m_zDir.File("BODY_1"), acPath);
    // The names cover a step upwards, a subdirectory, an absolute path, the bare parent directory
    // and a backslash, which is refused as well although it is no separator on POSIX systems.
    for (const char* acBad : {"../outside.qox_bdy", "sub/part.qox_bdy", "/etc/passwd", "..", "a\\b"}) {
        SetSeparated(pzBody, acBad);
        EXPECT_EQ(99, ax_GenerateOutputFileNameForBody(pzBody, acName, acPath)) << acBad;
    }
    // A path of 260 bytes or more is refused, not cut.
    const std::string strLong(AX_FILE_NAME_SIZE - 1 - m_zDir.File("").size() + 1, 'n');
    // With a directory prefix of 20 characters the name has 260 - 1 - 20 + 1 = 240 and the path
    // 260, one more than fits beside the terminator. The name alone would fit, so it is the path
    // that is refused.
    SetSeparated(pzBody, strLong.c_str());
    EXPECT_EQ(99, ax_GenerateOutputFileNameForBody(pzBody, acName, acPath));
}

TEST_F(VersionTwoFileTest, GeneratedBodyNames)
{
    _AX_BODY* pzBody = NewCubeBody();
    char acName[AX_FILE_NAME_SIZE];
    char acPath[AX_FILE_NAME_SIZE];
    int bFromModel = -1;
    OpenOutput("model.qox");
    ASSERT_EQ(0, ax_GenerateQoxNameForBody(pzBody, &bFromModel, acName, acPath));
    EXPECT_EQ(1, bFromModel);
    const std::string strName = acName;
    // Five characters of the stem "model" and 16 hexadecimal digits of the handle; the extension
    // follows and is left unchecked.
    ASSERT_GE(strName.size(), 5u + 16u);
    EXPECT_EQ("model", strName.substr(0, 5));
    EXPECT_EQ(std::string::npos, strName.substr(5, 16).find_first_not_of("0123456789ABCDEF"));
    EXPECT_EQ(m_zDir.File(strName), acPath);

    CloseOutput();
    // With the output name emptied there is no stem and no directory to take from the model, so
    // the next call has to use the temporary directory.
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, ""));
    ASSERT_EQ(0, ax_GenerateQoxNameForBody(pzBody, &bFromModel, acName, acPath));
    EXPECT_EQ(0, bFromModel);
    EXPECT_NE(std::string::npos, std::string(acName).find("BODY_1_" + std::to_string(::getpid())));
    EXPECT_STREQ(acName, acPath);
    EXPECT_EQ(1, ax_GenerateQoxNameForBody(pzBody, nullptr, acName, acPath));

    // Without a model file the name lies in the kernel's temporary
    // directory, or in the system's when the kernel has none; never in the
    // directory the process runs in.
    char acTempWas[AX_FILE_NAME_SIZE] = {0};
    // The loop overwrites the kernel's temporary directory, so the old value is read first and put
    // back after the loop.
    ASSERT_EQ(0, ax_GetTempDirectory(acTempWas));
    const struct {
        std::string strTemp, strExpected;
    } aCase[] = {{m_zDir.Path().string(), m_zDir.Path().string() + "/"}, {"", PlatFsGetTempPath() + "/"}};
    for (const auto& c : aCase) {
        ASSERT_EQ(0, ax_SetTempDirectory(c.strTemp.c_str()));
        ASSERT_EQ(0, ax_GenerateQoxNameForBody(pzBody, &bFromModel, acName, acPath));
        EXPECT_EQ(c.strExpected + "BODY_1_" + std::to_string(::getpid()), acPath) << c.strTemp;
    }
    ASSERT_EQ(0, ax_SetTempDirectory(acTempWas));
}

TEST_F(VersionTwoFileTest, AFullDiskLeavesTheOldFile)
{
    NewCubeBody();
    const std::string strPath = m_zDir.Write("model.qox", "the previous file\n");
    OpenOutput();
    int iRc = 0;
    {
        // The limit holds only inside this block. It is lifted before the output is closed and the
        // results are read, so only the writer itself meets it.
        PlatFileSizeLimitScope zLimit(2048);
        if (!zLimit.Ok())
            GTEST_SKIP() << "no file-size limit";
        iRc = ax_wrtall2();
    }
    CloseOutput();
    // Only a nonzero code is asked for: which write or flush meets the limit first depends on the
    // buffering of the stream.
    EXPECT_NE(0, iRc);
    EXPECT_EQ("the previous file\n", QrvTestDir::Read(strPath)) << "no partial file under the output name";
    EXPECT_EQ((std::vector<std::string>{"model.qox"}), DirectoryNames()) << "the temporary file is gone";
}

TEST_F(VersionTwoFileTest, AFailingRecordLeavesNoFile)
{
    NewCubeBody();
    ax_SwitchWriteAttribute(1);
    // The line feed inside the string makes the attribute record fail. This is a failure of the
    // content, with no disk error involved.
    NewAttribute(m_pzModel, 5, {"two\nlines"});
    const std::string strPath = m_zDir.Write("model.qox", "the previous file\n");
    OpenOutput();
    const int iRc = ax_wrtall2();
    CloseOutput();
    EXPECT_EQ(22, iRc) << "the model attribute group";
    EXPECT_EQ("the previous file\n", QrvTestDir::Read(strPath));
    EXPECT_EQ((std::vector<std::string>{"model.qox"}), DirectoryNames());
}

TEST_F(VersionTwoFileTest, AFullDiskInABodyFileIsReported)
{
    _AX_BODY* pzBody = NewCubeBody();
    SetSeparated(pzBody, "cube.qox_bdy");
    const std::string strOld = m_zDir.Write("cube.qox_bdy", "old body\n");
    OpenOutput();
    int iRc = 0;
    {
        // The limit must let the run get as far as the body blocks, because 23 is the code of that
        // step, and must still be too small for the cube's block.
        PlatFileSizeLimitScope zLimit(1024);
        if (!zLimit.Ok())
            GTEST_SKIP() << "no file-size limit";
        iRc = ax_wrtall2();
    }
    CloseOutput();
    EXPECT_EQ(23, iRc) << "a body that could not be written is no success";
    EXPECT_EQ("old body\n", QrvTestDir::Read(strOld));
}

TEST_F(VersionTwoFileTest, AnOutputThatIsNotTheNamedFileGetsTheWholeText)
{
    NewCubeBody();
    // On Linux /dev/full accepts the open and fails writes with "no space left". No output name
    // was set in this test, so the stream cannot be the named file and gets the copy.
    FILE* pzFull = std::fopen("/dev/full", "w");
    if (pzFull == nullptr)
        GTEST_SKIP() << "/dev/full not available";
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, pzFull));
    EXPECT_EQ(43, ax_wrtall2()) << "the copy into the full stream fails";
    ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
    std::fclose(pzFull);
    EXPECT_EQ(10, ax_wrtall2()) << "no output file";
}

TEST_F(VersionTwoFileTest, TheSameBytesInAnotherNumericLocale)
{
    NewPatchBody(rectest::PatchKind::Torus);
    int iRc = -1;
    const std::string strC = WriteFile(&iRc);
    ASSERT_EQ(0, iRc);
    // The string is copied because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string strSaved = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale changes nothing, so the skip has no locale to restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    const std::string strGerman = WriteFile(&iRc);
    // The locale is restored before the checks, so a failed expectation cannot leave the decimal
    // comma set for later tests.
    std::setlocale(LC_NUMERIC, strSaved.c_str());
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(strC, strGerman);
}

} // namespace
