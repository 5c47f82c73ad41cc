// Files attached to a body's representation: added, listed, written out
// and removed.
#include "vuq_element/heal_helper/q3_HandleCompRepAttachedFile.h"

#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class AttachedFileTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &m_pzRep));
        ASSERT_FALSE(m_pzRep.IsNull());
    }
    // The representation goes before the session that made it.
    void TearDown() override
    {
        m_pzRep = nullptr;
        BrepBodyFixture::TearDown();
    }
    std::vector<std::string> Ids()
    {
        int n = -1;
        char** apc = nullptr;
        EXPECT_EQ(0, q3_CollectAllCompRepAttachedFileId(m_pzRep.Get(), &n, &apc));
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.emplace_back(apc[i]);
        if (n == 0) {
            EXPECT_EQ(nullptr, apc);
        }
        ax_FreePointerArray(n, reinterpret_cast<void***>(&apc));
        return v;
    }
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    QrvTestDir m_zDir;
};

TEST_F(AttachedFileTest, AddListExtractRemove)
{
    EXPECT_TRUE(Ids().empty());
    const std::string strSource = m_zDir.Write("wood.png", std::string("\x89PNG\r\n\x1a\n\0bytes", 14));
    ASSERT_EQ(0, q3_AddCompRepAttachedFile(m_pzRep.Get(), "tex-1", strSource.c_str()));
    ASSERT_EQ(0, q3_AddCompRepAttachedFile(m_pzRep.Get(), "tex-0", strSource.c_str()));
    EXPECT_EQ((std::vector<std::string>{"tex-0", "tex-1"}), Ids());

    const std::string strOut = m_zDir.File("out.png");
    ASSERT_EQ(0, q3_GetCompRepAttachedFile(m_pzRep.Get(), "tex-1", strOut.c_str()));
    EXPECT_EQ(QrvTestDir::Read(strSource), QrvTestDir::Read(strOut));

    const std::string strMissing = m_zDir.File("missing.png");
    EXPECT_EQ(-1, q3_GetCompRepAttachedFile(m_pzRep.Get(), "nope", strMissing.c_str()));
    EXPECT_FALSE(std::filesystem::exists(strMissing));

    ASSERT_EQ(0, q3_RemoveCompRepAttachedFile(m_pzRep.Get(), "tex-1"));
    ASSERT_EQ(0, q3_RemoveCompRepAttachedFile(m_pzRep.Get(), "tex-1")) << "an unknown id is no error";
    EXPECT_EQ(std::vector<std::string>{"tex-0"}, Ids());
}

TEST_F(AttachedFileTest, NullArgumentsAnswer99)
{
    QrvErrorLogScope log;
    char** apc = nullptr;
    EXPECT_EQ(99, q3_AddCompRepAttachedFile(nullptr, "a", "b"));
    EXPECT_EQ(99, q3_AddCompRepAttachedFile(m_pzRep.Get(), nullptr, "b"));
    EXPECT_EQ(99, q3_CollectAllCompRepAttachedFileId(m_pzRep.Get(), nullptr, &apc));
    EXPECT_EQ(99, q3_GetCompRepAttachedFile(m_pzRep.Get(), "a", nullptr));
    EXPECT_EQ(99, q3_RemoveCompRepAttachedFile(nullptr, "a"));
    EXPECT_TRUE(log.Has("KxuRuntimeError", "pzCompRep != 0"));
}

} // namespace
