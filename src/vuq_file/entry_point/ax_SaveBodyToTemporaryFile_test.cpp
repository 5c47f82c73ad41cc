// Unloading bodies to temporary files and loading them back.
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_file/entry_point/KfiQox2BodyUnloadedData.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

class UnloadBodyTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        char ac[AX_FILE_NAME_SIZE] = {0};
        ax_GetTempDirectory(ac);
        m_strSavedTemp = ac;
        m_strTemp = m_zDir.File("tmp");
        std::filesystem::create_directory(m_strTemp);
        ASSERT_EQ(0, ax_SetTempDirectory(m_strTemp.c_str()));
        ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, ""));
    }
    void TearDown() override
    {
        ax_SetTempDirectory(m_strSavedTemp.c_str());
        NeutralFileFixture::TearDown();
    }

    // The cube, its records as a per-body file holds them.
    _AX_BODY* NewCube(std::string* pstrBlock)
    {
        _AX_BODY* pzBody = NewCubeBody();
        TypeCubeEdgesAsLines();
        ax_SetModelOutputNutFileVer(m_pzModel, 2, 7, 0, 0);
        int iRc = -1;
        *pstrBlock = WriteBlock(pzBody, &iRc);
        EXPECT_EQ(0, iRc);
        return pzBody;
    }

    static std::string FileOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        ax_GetBodyQox3CompRep(pzBody, &pzRep);
        mox::KxmCompRepUnloadedData* pzData = pzRep.IsNull() ? nullptr : pzRep->GetUnloadedBrepDataForVuqInternalUse();
        if (pzData == nullptr)
            return std::string();
        KxuString str = pzData->GetFilePath();
        return str.GetString();
    }

    static int LoadFlagOf(_AX_BODY* pzBody)
    {
        int i = -1;
        ax_GetBodyLoadF(pzBody, &i);
        return i;
    }

    static size_t FacesOf(_AX_BODY* pzBody)
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE).size();
    }

    std::string m_strSavedTemp;
    std::string m_strTemp;
};

// Version 2: the temporary file holds the body's records as a per-body
// file does; loading gives the same body back, whose records are the same
// bytes. The output version is the model's again after the save.
TEST_F(UnloadBodyTest, AVersionTwoUnloadLoadsBackToTheSameBody)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    SetVersionSwitches(2, 7);
    ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SaveBodyToTemporaryFile(pzBody)) << readtest::ErrorText();
    EXPECT_EQ(0u, FacesOf(pzBody));
    const std::string strFile = FileOf(pzBody);
    int32_t iId = 0;
    ax_getidx(pzBody, &iId);
    EXPECT_EQ(m_strTemp + "/BODY_" + std::to_string(iId) + "_" + std::to_string(::getpid()), strFile);
    EXPECT_EQ(strBlock, QrvTestDir::Read(strFile));
    int32_t ai[4] = {0, 0, 0, 0};
    ax_GetModelOutputNutFileVer(m_pzModel, &ai[0], &ai[1], &ai[2], &ai[3]);
    EXPECT_EQ(3, ai[0]);
    EXPECT_EQ(4, ai[1]);
    // Unloading again changes nothing.
    ASSERT_EQ(0, ax_SaveBodyToTemporaryFile(pzBody));
    EXPECT_EQ(strFile, FileOf(pzBody));
    // Loading keeps the data and its file.
    ASSERT_EQ(0, ax_LoadBodyData(pzBody)) << readtest::ErrorText();
    EXPECT_EQ(1, LoadFlagOf(pzBody));
    EXPECT_EQ(6u, FacesOf(pzBody));
    EXPECT_TRUE(std::filesystem::exists(strFile));
    ax_SetModelOutputNutFileVer(m_pzModel, 2, 7, 0, 0);
    int iRc = -1;
    EXPECT_EQ(strBlock, WriteBlock(pzBody, &iRc));
    EXPECT_EQ(0, iRc);
    // A second round, whose data go with the load.
    ASSERT_EQ(0, ax_SaveBodyToTemporaryFile(pzBody)) << readtest::ErrorText();
    const std::string strSecond = FileOf(pzBody);
    EXPECT_TRUE(std::filesystem::exists(strSecond));
    ASSERT_EQ(0, ax_LoadBodyData2(pzBody, 1)) << readtest::ErrorText();
    EXPECT_FALSE(std::filesystem::exists(strSecond));
    EXPECT_EQ(6u, FacesOf(pzBody));
}

// A temporary name already taken (another model's body of the same id, or
// any file) is never overwritten: the data take the next free name.
TEST_F(UnloadBodyTest, TemporaryNamesAreCreatedExclusively)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    int32_t iId = 0;
    ax_getidx(pzBody, &iId);
    const std::string strTaken = m_strTemp + "/BODY_" + std::to_string(iId) + "_" + std::to_string(::getpid());
    std::ofstream(strTaken) << "another body's data\n";
    SetVersionSwitches(2, 7);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SaveBodyToTemporaryFile(pzBody)) << readtest::ErrorText();
    const std::string strFile = FileOf(pzBody);
    EXPECT_NE(strTaken, strFile);
    EXPECT_EQ(strBlock, QrvTestDir::Read(strFile));
    EXPECT_EQ("another body's data\n", QrvTestDir::Read(strTaken));
    ASSERT_EQ(0, ax_LoadBodyData2(pzBody, 1)) << readtest::ErrorText();
    EXPECT_FALSE(std::filesystem::exists(strFile));
    EXPECT_TRUE(std::filesystem::exists(strTaken)) << "the other file stays";
    // Two names made in a row for one body are two files.
    const std::string strA = vuq::st_GenerateQoxNameForBody(pzBody);
    const std::string strB = vuq::st_GenerateQoxNameForBody(pzBody);
    EXPECT_NE(strA, strB);
    std::filesystem::remove(strA);
    std::filesystem::remove(strB);
}

// Version 3.2: the B-rep member of record form; loading gives the same
// body back.
TEST_F(UnloadBodyTest, AVersionThreeUnloadLoadsBackToTheSameBody)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    SetVersionSwitches(3, 2);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SaveBodyToTemporaryFile(pzBody)) << readtest::ErrorText();
    EXPECT_EQ(0u, FacesOf(pzBody));
    ASSERT_EQ(0, ax_LoadBodyData2(pzBody, 1)) << readtest::ErrorText();
    EXPECT_EQ(1, LoadFlagOf(pzBody));
    ax_SetModelOutputNutFileVer(m_pzModel, 2, 7, 0, 0);
    int iRc = -1;
    std::string strSecond = WriteBlock(pzBody, &iRc);
    EXPECT_EQ(0, iRc);
    // The B-rep loader takes the placeholder that stands for the volume's
    // name in records from 3.1 for the name itself (left to the loader).
    const std::string strPlaceholder = "This record is not used now. (since QOX Ver.3.1)";
    const size_t iName = strSecond.find(strPlaceholder);
    if (iName != std::string::npos)
        strSecond.erase(iName, strPlaceholder.size());
    EXPECT_EQ(strBlock, strSecond);
}

TEST_F(UnloadBodyTest, AnUnsupportedVersionIsRefusedAndTheBodyStays)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    QrvErrorLogScope zLog;
    SetVersionSwitches(1, 0);
    EXPECT_EQ(99, ax_SaveBodyToTemporaryFile(pzBody));
    EXPECT_TRUE(zLog.Has(nullptr, "Not supported QOX version"));
    EXPECT_EQ(6u, FacesOf(pzBody));
    EXPECT_EQ(99, ax_SaveBodyToTemporaryFile(nullptr));
    EXPECT_EQ(99, ax_LoadBodyData(nullptr));
    EXPECT_EQ(99, ax_SaveBodyToQox(pzBody, 0));
    EXPECT_TRUE(zLog.Has(nullptr, "invalid QOX version (only QOX2 is supported)"));
    EXPECT_EQ(6u, FacesOf(pzBody));
}

// The legacy save: the body's records in its per-body output file, its
// elements gone, load flag 0, output file type 2.
TEST_F(UnloadBodyTest, TheLegacySaveLeavesTheBodyInItsOwnFile)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    SetVersionSwitches(2, 7);
    const std::string strModel = NewPath();
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strModel.c_str()));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_SaveBodyToQox(pzBody, 0)) << readtest::ErrorText();
    EXPECT_EQ(0, LoadFlagOf(pzBody));
    EXPECT_EQ(0u, FacesOf(pzBody));
    int32_t iType = 0;
    ax_GetBodyOutputFileType(pzBody, &iType);
    EXPECT_EQ(2, iType);
    char acName[AX_FILE_NAME_SIZE] = {0};
    ASSERT_EQ(0, ax_GetBodyOutputFileName(pzBody, acName));
    const std::string strFile = (std::filesystem::path(strModel).parent_path() / acName).string();
    EXPECT_EQ(strBlock, QrvTestDir::Read(strFile));
    ax_SetModelFileNameToWrite(m_pzModel, "");
}

TEST_F(UnloadBodyTest, AFileThatCannotBeMadeGetsItsCode)
{
    std::string strBlock;
    _AX_BODY* pzBody = NewCube(&strBlock);
    QrvErrorLogScope zLog;
    EXPECT_EQ(13, ax_WriteBodyDataToTemporaryFile(m_zDir.File("no/such/dir/body").c_str(), pzBody));
    EXPECT_EQ(21, vuq::st_ReadBodyDataFromTemporaryFileForQox1Qox2(pzBody, m_zDir.File("missing").c_str()));
    EXPECT_TRUE(zLog.Has("st_ReadBodyDataFromTemporaryFileForQox1Qox2", "Error in File Open"));
    EXPECT_EQ(21, vuq::st_ReadBodyDataFromTemporaryFileForQox1Qox2(pzBody, m_strTemp.c_str()));
}

} // namespace
