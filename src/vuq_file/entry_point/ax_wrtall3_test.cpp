#include "vuq_file/entry_point/ax_wrtall3.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

class Wrtall3Test : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
        ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0));
    }
    QrvTestDir m_zDir;
};

TEST_F(Wrtall3Test, WithoutAnOutputStreamNothingIsWritten)
{
    const std::string strPath = m_zDir.File("out.qox");
    // The name is set but no stream, so the write gets past the name step and stops with 5.
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strPath.c_str()));
    QrvErrorLogScope zLog;
    EXPECT_EQ(5, ax_wrtall3());
    EXPECT_TRUE(zLog.Has("ax_wrtall3", "Model Output File Pointer is NULL")) << cfrtest::ErrorStackText();
    EXPECT_FALSE(std::filesystem::exists(strPath));
}

// The stream the model held is closed and replaced by the package under
// its name; the model keeps no stream.
TEST_F(Wrtall3Test, ThePackageReplacesTheOutputStream)
{
    const std::string strPath = m_zDir.File("out.qox");
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strPath.c_str()));
    std::FILE* pzStream = std::fopen(strPath.c_str(), "w");
    ASSERT_NE(nullptr, pzStream);
    // From here the writer owns the stream and closes it, so the test must not call fclose on it.
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, pzStream));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_wrtall3()) << cfrtest::ErrorStackText();
    // A non-null start value, so that null afterwards proves the getter stored it.
    std::FILE* pzLeft = reinterpret_cast<std::FILE*>(1);
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzLeft));
    EXPECT_EQ(nullptr, pzLeft);
    EXPECT_EQ("3.4", cfrtest::ContentsOfPackage(strPath).mapAttributes.at("QoxVersion"));
}

TEST_F(Wrtall3Test, AFailedWriteIsReported)
{
    // Undoes the id from SetUp, which makes the package step fail after the stream was already
    // closed.
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 0));
    const std::string strPath = m_zDir.File("out.qox");
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strPath.c_str()));
    std::FILE* pzStream = std::fopen(strPath.c_str(), "w");
    ASSERT_NE(nullptr, pzStream);
    ASSERT_EQ(0, ax_SetModelFilePtrToWrite(m_pzModel, pzStream));
    QrvErrorLogScope zLog;
    EXPECT_EQ(7, ax_wrtall3());
    EXPECT_TRUE(zLog.Has("ax_wrtall3", "ax_WriteQox3MvqWithVersion")) << cfrtest::ErrorStackText();
}

} // namespace
