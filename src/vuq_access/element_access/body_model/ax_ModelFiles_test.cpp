#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

class ModelFilesTest : public axtest::KernelModelFixture {};

TEST_F(ModelFilesTest, ExtensionsAndNamesRoundTripAndAreBounded)
{
    QrvErrorLogScope log;
    char acBuffer[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_SetFileExtension(".armo"));
    ASSERT_EQ(0, ax_SetFileExtensionForBody(".qox_bdy"));
    ASSERT_EQ(0, ax_SetParamFileName("ifcprm"));
    ASSERT_EQ(0, ax_SetTempDirectory("/tmp/kernel"));
    ASSERT_EQ(0, ax_GetFileExtension(acBuffer));
    EXPECT_STREQ(".armo", acBuffer);
    ASSERT_EQ(0, ax_GetFileExtensionForBody(acBuffer));
    EXPECT_STREQ(".qox_bdy", acBuffer);
    ASSERT_EQ(0, ax_GetParamFileName(acBuffer));
    EXPECT_STREQ("ifcprm", acBuffer);
    ASSERT_EQ(0, ax_GetTempDirectory(acBuffer));
    EXPECT_STREQ("/tmp/kernel", acBuffer);

    const std::string strLong(260, 'x');
    EXPECT_EQ(1, ax_SetFileExtension(strLong.c_str()));
    EXPECT_TRUE(log.Has("ax_SetFileExtension", "Extention is too long"));
    EXPECT_EQ(10, ax_SetFileExtensionForBody(nullptr));
    EXPECT_EQ(99, ax_SetTempDirectory(strLong.c_str()));
    EXPECT_TRUE(log.Has("ax_SetTempDirectory", "Too long file name"));
    EXPECT_EQ(99, ax_SetParamFileName(nullptr));
    EXPECT_EQ(1, ax_GetFileExtension(nullptr));
    ASSERT_EQ(0, ax_GetTempDirectory(acBuffer));
    EXPECT_STREQ("/tmp/kernel", acBuffer) << "a refused name leaves the old one";
}

int s_iCalled = 0;
int CountWarning(int, const char*, void* pUser)
{
    ++s_iCalled;
    return *static_cast<int*>(pUser);
}

TEST_F(ModelFilesTest, WarningCallbackIsStoredWithItsData)
{
    int iAnswer = 4;
    ASSERT_EQ(0, ax_SetModelWarningMessageCallback(m_pzModel, CountWarning, &iAnswer));
    AX_WARNING_MESSAGE_CALLBACK pf = nullptr;
    void* pData = nullptr;
    ASSERT_EQ(0, ax_GetModelWarningMessageCallback(m_pzModel, &pf, nullptr));
    ASSERT_EQ(0, ax_GetModelWarningMessageCallback(m_pzModel, nullptr, &pData));
    EXPECT_EQ(CountWarning, pf);
    EXPECT_EQ(&iAnswer, pData);
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_SetModelWarningMessageCallback(nullptr, CountWarning, nullptr));
    EXPECT_EQ(99, ax_GetModelWarningMessageCallback(nullptr, &pf, &pData));
}

TEST(BodyDataFiles, RemovalTakesOnlyTheBodysOwnFiles)
{
    QrvTestDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string strCrv1 = dir.Write("CrvData_1.dat", "");
    const std::string strSrf1 = dir.Write("SrfData_1.dat", "");
    const std::string strCrv2 = dir.Write("CrvData_2.dat", "");
    _AX_BODY zBody1{};
    _AX_BODY zBody2{};
    zBody1.m_eTypeSelf = zBody2.m_eTypeSelf = AX_TYPE_BODY;
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody1, strCrv1.c_str()));
    ASSERT_EQ(0, ax_SetBodySrfDataFileName(&zBody1, strSrf1.c_str()));
    ASSERT_EQ(0, ax_SetBodyCrvDataFileName(&zBody2, strCrv2.c_str()));
    char acName[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_GetBodyCrvDataFileName(&zBody1, acName));
    EXPECT_EQ(strCrv1, acName);

    ASSERT_EQ(0, ax_RemoveBodyTempDataFiles(&zBody1));
    EXPECT_NE(0, access(strCrv1.c_str(), F_OK));
    EXPECT_NE(0, access(strSrf1.c_str(), F_OK));
    EXPECT_EQ(0, access(strCrv2.c_str(), F_OK));
    EXPECT_EQ(0, ax_RemoveBodyTempDataFiles(&zBody1)) << "files already gone are no failure";
    _AX_BODY zEmpty{};
    zEmpty.m_eTypeSelf = AX_TYPE_BODY;
    EXPECT_EQ(0, ax_RemoveBodyTempDataFiles(&zEmpty));

    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_SetBodyCrvDataFileName(&zBody2, std::string(260, 'c').c_str()));
    EXPECT_TRUE(log.Has("ax_SetBodyCrvDataFileName", "Too long file name"));
    EXPECT_EQ(99, ax_RemoveBodyTempDataFiles(nullptr));
}

} // namespace
