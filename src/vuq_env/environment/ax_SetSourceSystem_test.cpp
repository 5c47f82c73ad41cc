/*
 * Checks how the source and target setters combine into a product id, and how preparing the output
 * changes the model, its stream and the directory. The fixture routes shown messages into a vector
 * and closes whatever output stream a test leaves in the model. The tests call the functions on
 * the current model and then read its fields directly. The output tests use a test directory, so
 * they can check what is left under and beside the requested name.
 */
#include "vuq_env/environment/ax_SetSourceSystem.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The message callback is a plain function, so it reaches the running test's vector through this
// variable. Outside a test it is null and CaptureMessage drops the text.
std::vector<std::string>* s_pvMessages = nullptr;

int CaptureMessage(int, int, const char* acText)
{
    if (s_pvMessages != nullptr)
        s_pvMessages->push_back(acText);
    return 0;
}

class SourceTargetTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        s_pvMessages = &m_vMessages;
        m_pfSaved = ax_SetMessageCallback(CaptureMessage);
    }
    // The accessors need the model, so the stream is closed and cleared before the base fixture
    // tears down. A null stream is skipped because fclose does not accept one.
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfSaved);
        s_pvMessages = nullptr;
        FILE* pzFile = nullptr;
        ax_GetModelFilePtrToWrite(m_pzModel, &pzFile);
        if (pzFile != nullptr)
            std::fclose(pzFile);
        ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
        axtest::KernelModelFixture::TearDown();
    }
    int32_t ProductId() const { return m_pzModel->iProductId; }
    bool Shown(const std::string& strText) const
    {
        for (const std::string& str : m_vMessages) {
            if (str.find(strText) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> m_vMessages;
    AX_MESSAGE_CALLBACK m_pfSaved = nullptr;
};

// The product id is the source id, then the target's last two digits, then its hundreds digit:
// source 105 and target 230 give 105, 30 and 2, so 105302.
TEST_F(SourceTargetTest, PairsMakeTheirProductId)
{
    const struct {
        int32_t iSource, iTarget, iProduct;
    } aCase[] = {{104, 117, 104171}, {100, 100, 100001}, {105, 230, 105302}, {499, 499, 499994}};
    for (const auto& c : aCase) {
        m_pzModel->iProductId = 0;
        // ax_SetSourceSystem reads the target from the model, so the target has to be stored
        // first. The second half relies on the source that the call leaves there.
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, c.iTarget));
        ASSERT_EQ(0, ax_SetSourceSystem(c.iSource));
        EXPECT_EQ(c.iProduct, ProductId());
        m_pzModel->iProductId = 0;
        ASSERT_EQ(0, ax_SetTargetSystem(c.iTarget));
        EXPECT_EQ(c.iProduct, ProductId()) << "the target setter makes the same id";
    }
}

TEST_F(SourceTargetTest, InvalidIdsAreReported)
{
    QrvErrorLogScope log;
    // 555 is a marker that must survive the failing calls, which shows that no product id is
    // stored for a refused or missing id.
    m_pzModel->iProductId = 555;
    // No target yet: the source is kept, the product id is not made.
    EXPECT_EQ(13, ax_SetSourceSystem(104));
    EXPECT_EQ(104, m_pzModel->iOrgCadId);
    EXPECT_EQ(555, ProductId());
    EXPECT_TRUE(log.Has("ax_SetSourceSystem", "invalid target CADID"));

    EXPECT_EQ(11, ax_SetTargetSystem(99));
    EXPECT_EQ(0, m_pzModel->iDstCadId);
    EXPECT_EQ(555, ProductId());

    // The source 104 stored above would make a valid pair with 117, so it is cleared to reach the
    // other failure.
    m_pzModel->iOrgCadId = 0;
    EXPECT_EQ(13, ax_SetTargetSystem(117));
    EXPECT_TRUE(log.Has("ax_SetTargetSystem", "invalid original CADID"));

    // Without a current model the setter gives 11 and both family tests give 0. The model is made
    // current again before teardown.
    ax_SetModel(nullptr);
    EXPECT_EQ(11, ax_SetSourceSystem(104));
    EXPECT_EQ(0, ax_IsOrgCadCatiaV5());
    EXPECT_EQ(0, ax_IsSourceCad117Family()) << "no model";
    ax_SetModel(m_pzModel);
}

TEST_F(SourceTargetTest, CatiaV5FamilyOfTheSource)
{
    for (int32_t iId : {117, 179, 195, 133, 100}) {
        m_pzModel->iOrgCadId = iId;
        EXPECT_EQ(iId == 117 || iId == 179 || iId == 195 ? 1 : 0, ax_IsOrgCadCatiaV5()) << iId;
        EXPECT_EQ(ax_IsOrgCadCatiaV5(), ax_IsSourceCad117Family()) << iId;
        int32_t iRead = 0;
        ASSERT_EQ(0, ax_GetCurrentOrgCadId(&iRead));
        EXPECT_EQ(iId, iRead);
    }
}

TEST_F(SourceTargetTest, OutputPreparationSetsTheModelAndOpensTheFile)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    // Target 100 differs from the one in product id 104173, so the later check proves that it was
    // replaced: 173 splits into 17 and 3, read back as 317.
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 100));
    const std::string strPath = dir.File("out.txt");
    ASSERT_EQ(0, ax_stflwt(strPath.c_str(), 104, 7, 104173, 5, 6, 7));
    EXPECT_EQ(104, m_pzModel->iOrgCadId);
    EXPECT_EQ(317, m_pzModel->iDstCadId) << "last digit 3 gives the hundreds";
    EXPECT_EQ(104173, ProductId());
    EXPECT_EQ(7, m_pzModel->iExecutionType);
    EXPECT_EQ(3, m_pzModel->aiOutputNutFileVer[0]);
    EXPECT_EQ(4, m_pzModel->aiOutputNutFileVer[1]);
    int32_t aVer[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetModelProductVer(m_pzModel, &aVer[0], &aVer[1], &aVer[2], nullptr));
    EXPECT_EQ(5, aVer[0]);
    EXPECT_EQ(7, aVer[2]);

    FILE* pzFile = nullptr;
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzFile));
    ASSERT_NE(nullptr, pzFile);
    EXPECT_TRUE(ax_IsPreparedOutput(pzFile, strPath.c_str()));
    EXPECT_FALSE(ax_IsPreparedOutput(pzFile, dir.File("other.txt").c_str()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "nothing is made under the name, nor beside it";

    // While the output is open nothing changes.
    ASSERT_EQ(0, ax_stflwt(dir.File("other.txt").c_str(), 105, 1, 105302, 0, 0, 0));
    EXPECT_EQ(104, m_pzModel->iOrgCadId);
    EXPECT_EQ(317, m_pzModel->iDstCadId);
    EXPECT_EQ(7, m_pzModel->iExecutionType);
    EXPECT_NE(0, access(dir.File("other.txt").c_str(), F_OK)) << "no second file is opened";
}

// An old file under the name, and every other name of it, stays as it was
// until a writer renames the complete output onto the name; a device is
// written through.
TEST_F(SourceTargetTest, PreparingTheOutputLeavesWhatIsUnderTheNameAlone)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string strPath = dir.Write("out.qox", "old");
    // The hard link is a second name for the same file, so a truncation or a write in place would
    // show under both names.
    ASSERT_EQ(0, link(strPath.c_str(), dir.File("other.qox").c_str()));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 100));
    ASSERT_EQ(0, ax_stflwt(strPath.c_str(), 104, 0, 104171, 0, 0, 0));
    FILE* pzFile = nullptr;
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzFile));
    EXPECT_TRUE(ax_IsPreparedOutput(pzFile, strPath.c_str()));
    EXPECT_EQ("old", QrvTestDir::Read(strPath));
    EXPECT_EQ("old", QrvTestDir::Read(dir.File("other.qox")));
    size_t nEntries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        nEntries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(2u, nEntries);

    // ax_stflwt changes nothing while a stream is set, so this one is closed and cleared before
    // the device is tried.
    std::fclose(pzFile);
    ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
    ASSERT_EQ(0, ax_stflwt("/dev/null", 104, 0, 104171, 0, 0, 0));
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzFile));
    ASSERT_NE(nullptr, pzFile);
    EXPECT_FALSE(ax_IsPreparedOutput(pzFile, "/dev/null")) << "a device is opened itself";
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// With the digits put back in order, 104175 would give target 517, 104009 gives 900 and 100000
// gives 0, while 600001 carries source 600. None replaces 117, so each pass ends with 104171.
TEST_F(SourceTargetTest, InvalidProductIdLeavesTheTargetAndStillOpens)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    for (int32_t iProduct : {100000, 104175, 600001, 104009}) {
        FILE* pzFile = nullptr;
        // Frees the stream of the previous pass, without which ax_stflwt would change nothing. The
        // first pass finds none.
        ax_GetModelFilePtrToWrite(m_pzModel, &pzFile);
        if (pzFile != nullptr)
            std::fclose(pzFile);
        ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
        ASSERT_EQ(0, ax_stflwt(dir.File("out.txt").c_str(), 104, 0, iProduct, 0, 0, 0)) << iProduct;
        EXPECT_EQ(117, m_pzModel->iDstCadId) << iProduct;
        EXPECT_EQ(104171, ProductId()) << "the source setter made it from the kept target";
    }
}

TEST_F(SourceTargetTest, UnopenablePathGivesMessage502)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string strPath = dir.File("missing/out.txt");
    EXPECT_EQ(1, ax_stflwt(strPath.c_str(), 104, 0, 104171, 0, 0, 0));
    EXPECT_TRUE(Shown("Cannot open the file to write. (" + strPath + ")"));
    char acName[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_GetModelFileNameToWrite(m_pzModel, acName));
    EXPECT_EQ(strPath, acName) << "the model keeps the name";
    // The non-null start value shows that the accessor really wrote null.
    FILE* pzFile = reinterpret_cast<FILE*>(0x1);
    ax_GetModelFilePtrToWrite(m_pzModel, &pzFile);
    EXPECT_EQ(nullptr, pzFile);
}

TEST_F(SourceTargetTest, OutputIsNotWrittenThroughASymbolicLink)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string strTarget = dir.Write("victim.txt", "keep");
    const std::string strLink = dir.File("link.txt");
    ASSERT_EQ(0, symlink(strTarget.c_str(), strLink.c_str()));
    EXPECT_EQ(1, ax_stflwt(strLink.c_str(), 104, 0, 104171, 0, 0, 0));
    EXPECT_EQ("keep", QrvTestDir::Read(strTarget));
}

TEST_F(SourceTargetTest, NoModelIsAFailureNotACrash)
{
    QrvErrorLogScope log;
    ax_SetModel(nullptr);
    // An output that cannot be opened also gives 1, so the log entry is what tells the missing
    // model apart.
    EXPECT_EQ(1, ax_stflwt(nullptr, 104, 0, 104171, 0, 0, 0));
    EXPECT_TRUE(log.Has("ax_stflwt", "Internal error"));
    ax_SetModel(m_pzModel);
}

} // namespace
