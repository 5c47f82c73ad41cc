// The records of shells, volumes, vertices and bodies written with the
// model as a version-2 neutral file (check results kept) and read into a
// second model: each getter reads the same elements (by id) and values back
// there. The file names a shell by its volume and a face of it, which the
// reader turns back into the shell.
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_env/environment/ax_switch.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ids are what the two models can be compared by, since the elements read back have other
// addresses. A failed look-up fails the test but does not stop it, and gives -1 if nothing was
// written.
int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(pz, &i));
    return i;
}

// Turns the writing of check results on for the length of a test and gives access to the records
// of the body that was read back.
class SolidRecordsFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and TearDown undoes the steps in the opposite order.
        NeutralFileFixture::SetUp();
        ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &m_iWriteCheckResult);
        // Check results are written only when asked for.
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
    }
    void TearDown() override
    {
        // Puts back the value found in SetUp, so the setting does not reach tests that run later.
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, m_iWriteCheckResult);
        NeutralFileFixture::TearDown();
    }
    // The one record of the check in the body.
    static AX_ELEMENT* RecordOf(AX_ELEMENT* pzBody, int32_t iCheck)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, z.Out()));
        EXPECT_EQ(1, n) << iCheck;
        // With no record or several, null is returned instead of an arbitrary one; z[0] is not
        // touched when the list is empty.
        return n == 1 ? z[0] : nullptr;
    }

    int m_iWriteCheckResult = 0;
};

TEST_F(SolidRecordsFileTest, RecordsReadBackFromAWrittenModel)
{
    ax_SwitchWriteAttribute(1);
    ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    // The m_zCube handles used below belong to this body, so it is made before any record.
    AX_ELEMENT* pzBody = NewCubeBody();
    TypeCubeEdgesAsLines();
    AX_ELEMENT* pzShell = m_zCube.vShell.at(0);
    const double adUv1[2] = {0.25, 0.5}, adUv2[2] = {1.0, -2.0};
    const double adDirection[3] = {0, 0, 1}, adPosition[3] = {0.5, 0.25, -2};
    ASSERT_EQ(0, ck_SetErrorShellSelfIntersect(pzShell, m_zCube.vFace[1], m_zCube.vFace[4], 1e-7, adUv1, adUv2,
                                               nullptr));
    ASSERT_EQ(0, ck_SetErrorVertexManyEdges(m_zCube.vVertex[3], nullptr));
    ASSERT_EQ(0, ck_SetErrorVertexNonManifold(m_zCube.vVertex[5], nullptr));
    ASSERT_EQ(0, ck_SetErrorShellDisconnected(pzShell, nullptr));
    // The volume id is stored as a plain number and not as a relation, so 12345 has to come back
    // unchanged whatever ids the reader gives out.
    ASSERT_EQ(0, ck_SetErrorShellSmallVolume(pzShell, 12345, 0, 0.125, nullptr));
    ASSERT_EQ(0, ck_SetErrorVolumeSmallVolume(m_zCube.vVolume.at(0), 1.5, nullptr));
    ASSERT_EQ(0, ck_SetErrorBodyThin(pzBody, 0.25, nullptr));
    ASSERT_EQ(0, ck_SetErrorThinPart(pzBody, 1e-7, adDirection, adPosition, nullptr));
    // A second cube in the body for two shells that interfere.
    axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(pzBody));
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {3, 0, 0});
    AX_ELEMENT* apzFace[2] = {m_zCube.vFace[3], zOther.vFace.at(5)};
    const double adValue[5] = {0.5, 0.25, 1.0, -2.0, 0.5};
    ASSERT_EQ(0, ck_SetErrorShellsInterfere(pzShell, zOther.vShell.at(0), apzFace, adValue, nullptr));
    // Taken while the first model is still current; after the switch only these numbers are
    // compared, not the old pointers.
    const int32_t iShell2 = IdOf(zOther.vShell.at(0)), iFace3 = IdOf(apzFace[0]), iOtherFace = IdOf(apzFace[1]);
    const int32_t iShell = IdOf(pzShell), iFace1 = IdOf(m_zCube.vFace[1]), iFace4 = IdOf(m_zCube.vFace[4]);
    const int32_t iVertex3 = IdOf(m_zCube.vVertex[3]), iVertex5 = IdOf(m_zCube.vVertex[5]);
    const int32_t iVolume = IdOf(m_zCube.vVolume.at(0));

    // Set before writing, because the switches choose the version of the file.
    SetVersionSwitches(2, 7);
    // Starts at -1 so that a write which reports nothing does not pass for a success.
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();

    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    // Fatal on purpose: vBody[0] is read next.
    ASSERT_EQ(1u, vBody.size());
    AX_ELEMENT* pzRead = vBody[0];

    AX_ELEMENT *pz = nullptr, *pzFace1 = nullptr, *pzFace2 = nullptr;
    double dValue = 0, adBack1[2] = {0, 0}, adBack2[2] = {0, 0};
    // The distance 1e-7 has no exact binary form, but the 17 significant digits of "%25.16E" bring
    // back the same double, so the values are compared without a tolerance.
    ASSERT_EQ(0, ck_GetErrorInfoShellSelfIntersect(RecordOf(pzRead, AX_CHECK_SHELL_SELF_INTERSECT), &pz, &pzFace1,
                                                   &pzFace2, &dValue, adBack1, adBack2));
    EXPECT_EQ(iShell, IdOf(pz));
    EXPECT_EQ(iFace1, IdOf(pzFace1));
    EXPECT_EQ(iFace4, IdOf(pzFace2));
    EXPECT_EQ(1e-7, dValue);
    EXPECT_EQ((std::vector<double>{0.25, 0.5, 1.0, -2.0}),
              (std::vector<double>{adBack1[0], adBack1[1], adBack2[0], adBack2[1]}));
    ASSERT_EQ(0, ck_GetErrorInfoVertexManyEdges(RecordOf(pzRead, AX_CHECK_VERTEX_MANY_EDGES), &pz));
    EXPECT_EQ(iVertex3, IdOf(pz));
    ASSERT_EQ(0, ck_GetErrorInfoVertexNonManifold(RecordOf(pzRead, AX_CHECK_VERTEX_NON_MANIFOLD), &pz));
    EXPECT_EQ(iVertex5, IdOf(pz));
    ASSERT_EQ(0, ck_GetErrorInfoShellDisconnected(RecordOf(pzRead, AX_CHECK_SHELL_DISCONNECTED), &pz));
    EXPECT_EQ(iShell, IdOf(pz));
    // The position starts at -1 because the expected one is 0; a getter that left it alone would
    // be noticed.
    int iVolumeId = 0, iPosition = -1;
    ASSERT_EQ(0, ck_GetErrorInfoShellSmallVolume(RecordOf(pzRead, AX_CHECK_SHELL_SMALL_VOLUME), &pz, &iVolumeId,
                                                 &iPosition, &dValue));
    EXPECT_EQ(iShell, IdOf(pz));
    EXPECT_EQ(12345, iVolumeId);
    EXPECT_EQ(0, iPosition);
    EXPECT_EQ(0.125, dValue);
    ASSERT_EQ(0, ck_GetErrorInfoVolumeSmallVolume(RecordOf(pzRead, AX_CHECK_VOLUME_SMALL_VOLUME), &pz, &dValue));
    EXPECT_EQ(iVolume, IdOf(pz));
    EXPECT_EQ(1.5, dValue);
    ASSERT_EQ(0, ck_GetErrorInfoBodyThin(RecordOf(pzRead, AX_CHECK_BODY_THIN), &pz, &dValue));
    // The body is compared by address, as pzRead already comes from the second model.
    EXPECT_EQ(pzRead, pz);
    EXPECT_EQ(0.25, dValue);
    double adDir[3] = {}, adPos[3] = {};
    // dValue still holds 0.25 from the thin body, so finding 1e-7 shows that it was read anew.
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(RecordOf(pzRead, AX_CHECK_THIN_PART), &pz, &dValue, adDir, adPos));
    EXPECT_EQ(pzRead, pz);
    EXPECT_EQ(1e-7, dValue);
    EXPECT_EQ((std::vector<double>{0, 0, 1, 0.5, 0.25, -2}),
              (std::vector<double>{adDir[0], adDir[1], adDir[2], adPos[0], adPos[1], adPos[2]}));
    AX_ELEMENT* pz2 = nullptr;
    AX_ELEMENT* apzBack[2] = {nullptr, nullptr};
    double adBack[5] = {};
    ASSERT_EQ(0, ck_GetErrorInfoShellsInterfere(RecordOf(pzRead, AX_CHECK_SHELLS_INTERFERE), &pz, &pz2, apzBack,
                                                adBack));
    // One comparison covers all four roles: shells or faces that changed places in the file would
    // show up as a different order of ids.
    EXPECT_EQ((std::vector<int32_t>{iShell, iFace3, iShell2, iOtherFace}),
              (std::vector<int32_t>{IdOf(pz), IdOf(apzBack[0]), IdOf(pz2), IdOf(apzBack[1])}));
    EXPECT_EQ(std::vector<double>(adValue, adValue + 5), std::vector<double>(adBack, adBack + 5));
    LeaveSecondModel();
}

} // namespace
