/*
 * Runs ax_InitializeBody on freshly allocated bodies and reads the result back through the
 * accessors, the record's fields and the file system. The fixture gives the current model a
 * temporary directory inside a test directory and keeps a list of the bodies it has to free. Tests
 * that need data files turn the less-memory mode on before ax_InitializeBody, because the files
 * are made during that call. Clean-up runs from the files to the bodies, then to the private
 * directory, and ends with the model.
 */
#include "vuq_env/environment/ax_InitializeBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ListLink.h"

#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

class InitializeBodyTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the temporary directory set below belongs to the
        // current model, which the base creates.
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ax_SetTempDirectory(m_zDir.Path().c_str()));
        // Starts with the mode off, so a test gets data files only when it switches the mode on
        // itself.
        ax_SwitchLessMemoryMode(0);
    }
    void TearDown() override
    {
        // File removal and index clearing both take the body, so they must run before ax_FreeBody.
        // The loop variable is a reference, so ax_FreeBody gets the address of the list's own
        // pointer.
        for (_AX_BODY*& pzBody : m_apzBody) {
            ax_RemoveBodyTempDataFiles(pzBody);
            ax_FreeIndexInBody(pzBody);
            ax_FreeBody(&pzBody);
        }
        // The directory goes only when it holds no data file, hence after the loop, and it is
        // found through the current model, hence before the base TearDown.
        ax_RemoveBodyDataDirectoryForVuqInternalUse();
        ax_SwitchLessMemoryMode(0);
        KernelModelFixture::TearDown();
    }
    _AX_BODY* NewBody()
    {
        // The body is listed for TearDown, so tests never free it themselves. EXPECT is used
        // because a failing ASSERT returns without a value, which a function returning a pointer
        // cannot do.
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_AllocateBody(&pzBody));
        m_apzBody.push_back(pzBody);
        return pzBody;
    }
    static std::string CrvName(_AX_BODY* pzBody)
    {
        // The returned string copies the buffer, so a name stays usable after the body's files are
        // removed. A body without a data file gives the empty string.
        char acName[AX_FILE_NAME_SIZE] = {0};
        EXPECT_EQ(0, ax_GetBodyCrvDataFileName(pzBody, acName));
        return acName;
    }
    static std::string SrfName(_AX_BODY* pzBody)
    {
        char acName[AX_FILE_NAME_SIZE] = {0};
        EXPECT_EQ(0, ax_GetBodySrfDataFileName(pzBody, acName));
        return acName;
    }
    static bool Exists(const std::string& strPath)
    {
        struct stat zStat;
        return ::stat(strPath.c_str(), &zStat) == 0;
    }

    QrvTestDir m_zDir;
    std::vector<_AX_BODY*> m_apzBody;
};

TEST_F(InitializeBodyTest, NewBodyGetsItsInitialState)
{
    // Unit and original unit are one value of the body; the original unit is
    // copied last.
    ax_SetModelUnit(m_pzModel, 1.5);
    ax_SetModelOrgUnit(m_pzModel, 2.5);
    ax_SetModelWeightUnit(m_pzModel, 3.5);
    ax_SetModelRawTolerance(m_pzModel, 0, 0.02);
    ax_SetModelRawTolerance(m_pzModel, 1, 1e-9);
    ax_SetModelRawTolerance(m_pzModel, 2, 0.007);
    _AX_BODY* pzBody = NewBody();
    // Makes the preview dirty before the call. The body's own address merely serves as a non-null
    // value for slot 3, so the checks below show that both the slots and the count are cleared.
    ax_SetBodyPreviewFacet(pzBody, 3, pzBody);
    ax_SetBodyPreviewFacetNum(pzBody, 1);
    ASSERT_EQ(0, ax_InitializeBody(pzBody, 0));

    // Starts at a value other than the expected -1, so a getter that wrote nothing would be
    // noticed.
    int32_t iValue = 7;
    ax_GetBodyType(pzBody, &iValue);
    EXPECT_EQ(-1, iValue);
    EXPECT_EQ(1, pzBody->iLoadF);
    EXPECT_EQ(0, pzBody->iId);
    ax_GetBodyPreviewFacetNum(pzBody, &iValue);
    EXPECT_EQ(0, iValue);
    for (int i = 0; i < AX_BODY_PREVIEW_FACET_NUM; ++i) {
        // Set to non-null before each read for the same reason: a null afterwards must have come
        // from the slot.
        void* pFacet = pzBody;
        ax_GetBodyPreviewFacet(pzBody, i, &pFacet);
        EXPECT_EQ(nullptr, pFacet);
    }
    AX_LIST_RECORD* pzList = nullptr;
    ax_GetBodyPrimitiveList(pzBody, &pzList);
    EXPECT_EQ(0, pzList->nElement);
    for (int i = 0; i < AX_BODY_INDEX_TABLE_NUM; ++i) {
        int bAvailable = 0;
        ax_IsIndexTableAvailable(&pzBody->azIndex[i], &bAvailable);
        EXPECT_EQ(1, bAvailable);
        ax_IsIndexTableAvailable(&pzBody->azIndexStored[i], &bAvailable);
        EXPECT_EQ(1, bAvailable);
    }
    double d = 0.0;
    ax_GetBodyUnit(pzBody, &d);
    EXPECT_EQ(2.5, d);
    ax_GetBodyWeightUnit(pzBody, &d);
    EXPECT_EQ(3.5, d);
    ax_GetBodyTolCoinc(pzBody, &d);
    EXPECT_EQ(0.02, d);
    ax_GetBodyTolZero(pzBody, &d);
    EXPECT_EQ(1e-9, d);
    ax_GetBodyTolFit(pzBody, &d);
    EXPECT_EQ(0.007, d);
    ax_GetBodyShortestCurve(pzBody, &d);
    EXPECT_EQ(-1.0, d);
    // Without the less-memory mode no data file is made.
    EXPECT_EQ("", CrvName(pzBody));
    EXPECT_EQ("", SrfName(pzBody));
    EXPECT_TRUE(std::filesystem::is_empty(m_zDir.Path()));
}

TEST_F(InitializeBodyTest, ResetKeepsIdentityUnitsTolerancesAndFiles)
{
    ax_SwitchLessMemoryMode(1);
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_InitializeBody(pzBody, 0));
    const std::string strCrv = CrvName(pzBody);
    // These values differ from those of a new body, whose type would be -1, and are set after the
    // first call. Only a reset that leaves them alone can still show 9.0, 0.3 and 4, while the
    // preview count must fall from 2 to 0.
    ax_SetBodyUnit(pzBody, 9.0);
    ax_SetBodyTolCoinc(pzBody, 0.3);
    ax_SetBodyType(pzBody, 4);
    ax_SetBodyPreviewFacetNum(pzBody, 2);
    ASSERT_EQ(0, ax_InitializeBody(pzBody, 1));
    double d = 0.0;
    ax_GetBodyUnit(pzBody, &d);
    EXPECT_EQ(9.0, d);
    ax_GetBodyTolCoinc(pzBody, &d);
    EXPECT_EQ(0.3, d);
    int32_t iValue = 0;
    ax_GetBodyType(pzBody, &iValue);
    EXPECT_EQ(4, iValue);
    ax_GetBodyPreviewFacetNum(pzBody, &iValue);
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(strCrv, CrvName(pzBody));
    EXPECT_TRUE(Exists(strCrv));
}

TEST_F(InitializeBodyTest, DataFilesArePerBodyPrivateAndRemovedPerBody)
{
    ax_SwitchLessMemoryMode(1);
    _AX_BODY* pzFirst = NewBody();
    _AX_BODY* pzSecond = NewBody();
    ASSERT_EQ(0, ax_InitializeBody(pzFirst, 0));
    ASSERT_EQ(0, ax_InitializeBody(pzSecond, 0));

    const std::string strCrv1 = CrvName(pzFirst);
    const std::string strSrf1 = SrfName(pzFirst);
    const std::string strCrv2 = CrvName(pzSecond);
    const std::string strSrf2 = SrfName(pzSecond);
    EXPECT_NE(strCrv1, strCrv2);
    EXPECT_NE(strSrf1, strSrf2);
    for (const std::string& strPath : {strCrv1, strSrf1, strCrv2, strSrf2}) {
        EXPECT_TRUE(Exists(strPath)) << strPath;
        EXPECT_EQ(0u, std::filesystem::file_size(strPath));
    }
    // Names: <private dir below the temporary directory>/CrvData_<n>.dat.
    const std::filesystem::path crv1(strCrv1);
    const std::filesystem::path srf1(strSrf1);
    EXPECT_EQ(crv1.parent_path(), srf1.parent_path());
    // Two steps up from the data file is the temporary directory itself, so the private directory
    // lies directly below it.
    EXPECT_EQ(m_zDir.Path(), crv1.parent_path().parent_path());
    const std::string strCrvFile = crv1.filename().string();
    // Drops the 8 characters of the prefix and the 4 of the extension: CrvData_12.dat has 14
    // characters, which leaves 2, the text 12. The same number must then appear in the surface
    // file's name.
    const std::string strNumber = strCrvFile.substr(8, strCrvFile.size() - 8 - 4);
    EXPECT_EQ("CrvData_" + strNumber + ".dat", strCrvFile);
    EXPECT_EQ("SrfData_" + strNumber + ".dat", srf1.filename().string());
    EXPECT_NE(std::string::npos, strNumber.find_first_of("0123456789"));
    struct stat zStat;
    ASSERT_EQ(0, ::stat(crv1.parent_path().c_str(), &zStat));
    // The mask keeps the permission bits only, since st_mode also carries the file type.
    EXPECT_EQ(0700u, zStat.st_mode & 0777u);
    ASSERT_EQ(0, ::stat(strCrv1.c_str(), &zStat));
    EXPECT_EQ(0600u, zStat.st_mode & 0777u);

    // Clearing the first body's files leaves the second body's alone.
    EXPECT_EQ(0, ax_RemoveBodyTempDataFiles(pzFirst));
    EXPECT_FALSE(Exists(strCrv1));
    EXPECT_FALSE(Exists(strSrf1));
    EXPECT_TRUE(Exists(strCrv2));
    EXPECT_TRUE(Exists(strSrf2));
    // The private directory stays while the second body holds files in it.
    ax_RemoveBodyDataDirectoryForVuqInternalUse();
    EXPECT_TRUE(Exists(crv1.parent_path().string()));
    EXPECT_EQ(0, ax_RemoveBodyTempDataFiles(pzSecond));
    ax_RemoveBodyDataDirectoryForVuqInternalUse();
    EXPECT_FALSE(Exists(crv1.parent_path().string()));
}

TEST_F(InitializeBodyTest, DataFileFailuresGiveTheirCodes)
{
    ax_SwitchLessMemoryMode(1);
    _AX_BODY* pzBody = NewBody();
    // No temporary directory: the data files cannot be placed.
    ASSERT_EQ(0, ax_SetTempDirectory(""));
    EXPECT_EQ(5, ax_InitializeBody(pzBody, 0));
    // Here a path is set but nothing exists at it, so the private directory cannot be made below
    // it. The code is the same 5 as for the empty path.
    ASSERT_EQ(0, ax_SetTempDirectory(m_zDir.File("missing").c_str()));
    EXPECT_EQ(5, ax_InitializeBody(pzBody, 0));
}

TEST_F(InitializeBodyTest, NullBodyAndNoModelFail)
{
    EXPECT_EQ(2, ax_InitializeBody(nullptr, 0));
    _AX_BODY* pzBody = NewBody();
    ax_SetModel(nullptr);
    // The same missing model gives a different code at each level: 5 from the tolerance copy
    // called directly, 11 from ax_InitializeBody.
    EXPECT_EQ(5, ax_CopyTolFromModelToBody(pzBody));
    EXPECT_EQ(11, ax_InitializeBody(pzBody, 0));
    // TearDown works on the current model, so it has to be put back before the test ends.
    ax_SetModel(m_pzModel);
}

} // namespace
