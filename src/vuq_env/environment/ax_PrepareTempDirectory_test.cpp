/*
 * Sets up environment variables, output file names and real directories, calls
 * ax_PrepareTempDirectory, and compares the directory stored in the model with the expected one.
 * The fixture first unsets every variable the choice reads, so that a test sees only the
 * candidates it sets. Each test leaves the earlier candidates missing or unusable to reach the
 * later ones, in the order argument, variables, output file, home, empty path. The last test runs
 * without the fixture because it needs no current model.
 */
#include "vuq_env/environment/ax_PrepareTempDirectory.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"

#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PrepareTempDirectoryTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        for (const char* acName : {"DF_VUQ_TEMP_DIR", "TEMP", "TMP", "TMPDIR", "HOMEDRIVE", "HOMEPATH", "HOME"})
            m_zEnv.Unset(acName);
    }
    // Reads the stored directory back from the current model; the empty string means that none was
    // chosen.
    std::string Chosen() const
    {
        char acDir[AX_FILE_NAME_SIZE] = {0};
        EXPECT_EQ(0, ax_GetTempDirectory(acDir));
        return acDir;
    }
    // Creates missing parents too and accepts a directory that already exists, so nested names
    // such as drive/user work.
    std::string Sub(const char* acName) const
    {
        std::filesystem::create_directories(m_zDir.Path() / acName);
        return m_zDir.File(acName);
    }
    std::string Missing() const { return m_zDir.File("no_such_dir"); }

    QrvTestDir m_zDir;
    axtest::ScopedEnvironment m_zEnv;
};

TEST_F(PrepareTempDirectoryTest, VariablesAreTriedInOrderAndUnusableOnesPassedOver)
{
    const std::string strA = Sub("a");
    const std::string strB = Sub("b");
    const std::string strFile = m_zDir.Write("plain_file", "x");
    struct Case {
        const char* acDfVuq;
        const char* acTemp;
        const char* acTmp;
        const char* acTmpDir;
        std::string strExpected;
    };
    // Kept in a variable because the table stores bare pointers; the temporary string from
    // Missing() would be gone before the loop reads them.
    const std::string strMissing = Missing();
    const Case azCase[] = {
        {strA.c_str(), strB.c_str(), nullptr, nullptr, strA},
        {strMissing.c_str(), strB.c_str(), nullptr, nullptr, strB},
        {nullptr, nullptr, strA.c_str(), strB.c_str(), strA},
        {nullptr, strMissing.c_str(), strFile.c_str(), strB.c_str(), strB},
        {nullptr, nullptr, nullptr, strA.c_str(), strA},
    };
    for (const Case& c : azCase) {
        const char* const aacValue[] = {c.acDfVuq, c.acTemp, c.acTmp, c.acTmpDir};
        const char* const aacName[] = {"DF_VUQ_TEMP_DIR", "TEMP", "TMP", "TMPDIR"};
        // Variables with a null entry are unset, so a value from the previous row cannot decide
        // the next one. In the fourth row TEMP is missing and TMP names a plain file, which leaves
        // TMPDIR and directory b.
        for (int i = 0; i < 4; ++i) {
            if (aacValue[i] != nullptr)
                m_zEnv.Set(aacName[i], aacValue[i]);
            else
                m_zEnv.Unset(aacName[i]);
        }
        EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
        EXPECT_EQ(c.strExpected, Chosen());
    }
}

TEST_F(PrepareTempDirectoryTest, GivenDirectoryWinsWhenWritable)
{
    const std::string strA = Sub("a");
    m_zEnv.Set("TEMP", Sub("b"));
    EXPECT_EQ(0, ax_PrepareTempDirectory(strA.c_str()));
    EXPECT_EQ(strA, Chosen());
    // An unusable argument is no error: the search goes on to TEMP, which names b, and the call
    // still returns 0.
    EXPECT_EQ(0, ax_PrepareTempDirectory(Missing().c_str()));
    EXPECT_EQ(m_zDir.File("b"), Chosen());
}

TEST_F(PrepareTempDirectoryTest, OutputFileDirectoryIsTakenWhenWritable)
{
    const std::string strHome = Sub("home");
    const std::string strOut = Sub("out");
    const std::string strQuoted = Sub("with\"quote");
    const std::string strFile = m_zDir.Write("plain_file", "x");
    struct Case {
        const char* acName;
        std::string strOutput;
        std::string strExpected;
    };
    const Case azCase[] = {
        {"writable directory", strOut + "/model.qox", strOut},
        // A double quote is part of the name, not a place to cut.
        {"quote in the directory", strQuoted + "/model.qox", strQuoted},
        {"quote in the file name", strOut + "/\"model\".qox", strOut},
        {"missing directory", "/no/such/place/out.qox", strHome},
        {"a file, not a directory", strFile + "/out.qox", strHome},
        {"no separator", "out.qox", strHome},
    };
    // Home is the next candidate after the output file, so a row that expects strHome shows that
    // the output directory was passed over. With plain_file/out.qox the cut leaves the path of a
    // file, which fails the directory test.
    m_zEnv.Set("HOME", strHome);
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, c.strOutput.c_str()));
        EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
        EXPECT_EQ(c.strExpected, Chosen());
    }
    // Nothing else usable: no directory rather than one that cannot be used.
    m_zEnv.Unset("HOME");
    // With no home either, every candidate fails and the call ends by storing the empty path,
    // replacing the directory chosen in the loop.
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, "/no/such/place/out.qox"));
    EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
    EXPECT_EQ("", Chosen());
}

TEST_F(PrepareTempDirectoryTest, BackslashNameFallsBackToHome)
{
    // Only a forward slash counts as separator, so this name has no place to cut and the output
    // file step is skipped.
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, "C:\\work\\out.qox"));
    const std::string strHome = Sub("home");
    m_zEnv.Set("HOME", strHome);
    EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
    EXPECT_EQ(strHome, Chosen());

    // HOMEDRIVE and HOMEPATH are joined and win over HOME.
    const std::string strDrive = Sub("drive");
    // Creates the joined directory, which must exist to be taken; the returned path is not needed.
    Sub("drive/user");
    m_zEnv.Set("HOMEDRIVE", strDrive);
    m_zEnv.Set("HOMEPATH", "/user");
    EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
    EXPECT_EQ(strDrive + "/user", Chosen());
    // With HOMEDRIVE alone the join is just the drive part; HOME is still set but is not
    // consulted.
    m_zEnv.Unset("HOMEPATH");
    EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
    EXPECT_EQ(strDrive, Chosen());
}

TEST_F(PrepareTempDirectoryTest, NothingUsableGivesTheEmptyPath)
{
    // Stores a stale path first, so the empty result must come from the call and not from an
    // untouched model.
    ASSERT_EQ(0, ax_SetTempDirectory("/left/over"));
    m_zEnv.Set("TEMP", Missing());
    m_zEnv.Set("HOME", Missing());
    EXPECT_EQ(0, ax_PrepareTempDirectory(nullptr));
    EXPECT_EQ("", Chosen());
}

TEST(PrepareTempDirectoryNoModel, FailsWith99WithoutCurrentModel)
{
    axtest::ScopedEnvironment zEnv;
    // With these unset and no argument, the call reaches the output file step, where the missing
    // model leads to the exception reported as 99. The home variables can stay, as that step comes
    // later.
    for (const char* acName : {"DF_VUQ_TEMP_DIR", "TEMP", "TMP", "TMPDIR"})
        zEnv.Unset(acName);
    _AX_MODEL* pzSaved = ax_GetModel();
    ax_SetModel(nullptr);
    EXPECT_EQ(99, ax_PrepareTempDirectory(nullptr));
    // A null path is refused before the file system or the model is used, so false comes back
    // without a current model.
    EXPECT_FALSE(st_SetTempDirectoryWithAcpString(nullptr));
    ax_SetModel(pzSaved);
}

} // namespace
