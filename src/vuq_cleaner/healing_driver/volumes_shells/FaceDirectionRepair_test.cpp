// Orientation repairs on the unit cube built with the factory: a face whose
// use or loop runs against the rest of its shell is turned back, judged by
// the signed volume the face uses enclose (1 by hand for the cube) and by
// the closed-shell invariants; a clean cube is left as it was.
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MaintainDirectionFlagAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_ReverseFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace facedirtest {

using axtest::BrepListOf;

// The volume the shells' face uses enclose: each use adds its loops'
// polygons, turned by the use's direction, as cones from the origin.
double SignedVolume(AX_ELEMENT* pBody)
{
    double d = 0.0;
    for (AX_ELEMENT* pShell : BrepListOf(pBody, AX_LIST_BODY_SHELL))
        for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE)) {
            int iDir = 0;
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            EXPECT_EQ(0, ax_GetTFaceFace(pTFace, &pFace));
            for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
                const std::vector<degentest::P3> v = degentest::LoopPolygon(pLoop);
                const degentest::P3 a = degentest::VectorArea(v);
                d += iDir * (a[0] * v[0][0] + a[1] * v[0][1] + a[2] * v[0][2]) / 3.0;
            }
        }
    return d;
}

std::vector<int> Directions(AX_ELEMENT* pShell)
{
    std::vector<int> v;
    for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE)) {
        int i = -99;
        EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &i));
        v.push_back(i);
    }
    return v;
}

bool ClosedFromTopology(AX_ELEMENT* pShell)
{
    int b = 0;
    EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &b));
    return b != 0;
}

int RecordsOf(AX_ELEMENT* pElement, int iCheck)
{
    int n = 0;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(pElement, iCheck, &n, nullptr));
    return n;
}

class FaceDirectionRepairTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        erGetCallback(&m_pOldUser, &m_pfOld);
        erSetCallback(this, Collect);
    }
    void TearDown() override
    {
        erSetCallback(m_pOldUser, m_pfOld);
        meshtest::ReleaseMeshes(m_pzModel);
        RepairStepCubeFixture::TearDown();
    }
    static void Collect(void* pUser, const char* acLine)
    {
        static_cast<FaceDirectionRepairTest*>(pUser)->m_sPrinted += acLine != nullptr ? acLine : "";
    }
    // A record logged (printed and cleared) with the text.
    bool Logged(const char* acText) const { return m_sPrinted.find(acText) != std::string::npos; }
    AX_ELEMENT* Shell() const { return m_zCube.vShell.at(0); }
    AX_ELEMENT* Top() const { return m_zCube.vFace.at(1); }
    AX_ELEMENT* TopTFace() const { return m_zCube.vTFace.at(1); }
    // Edge 5 (v5 -> v6) joins the top and the front face.
    AX_ELEMENT* TopFrontEdge() const { return m_zCube.vEdge.at(4); }
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    void ExpectSoundCube() const
    {
        EXPECT_NEAR(1.0, SignedVolume(Body()), 1e-12);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(ClosedFromTopology(Shell()));
    }

    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
    void* m_pOldUser = nullptr;
    ER_PRINT_CALLBACK m_pfOld = nullptr;
    std::string m_sPrinted;
};

// The fixture itself: the cube encloses +1, and a face use turned alone
// breaks that, while a surface reversal (use and loop turned together)
// keeps it.
TEST_F(FaceDirectionRepairTest, SignedVolumeOfTheFixture)
{
    ExpectSoundCube();
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell()));
    ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, TSurOf(Top())));
    EXPECT_EQ(-1, Directions(Shell())[1]);
    ExpectSoundCube();
    ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), 1));
    EXPECT_NEAR(1.0 / 3.0, SignedVolume(Body()), 1e-12);
    EXPECT_FALSE(axtest::CheckClosedShell(m_pzBody));
}

// Switch 55 turns every use to its direction through a surface reversal,
// whatever the turn of its tens digit: the enclosed volume stays +1.
TEST_F(FaceDirectionRepairTest, AlignFaceDirTurnsUsesBySwitch55)
{
    const struct {
        const char* acName;
        int iSwitch;
        int iWanted;
    } azCases[] = {
        {"+1, u and v exchanged", 1, 1},
        {"-1, u and v exchanged", 2, -1},
        {"+1, u turned", 11, 1},
        {"-1, v turned", 22, -1},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, TSurOf(Top())));
        ax_SetSwitch(AX_SW_CHANGE_FACE_DIR, c.iSwitch);
        EXPECT_EQ(0, ax_AlignFaceDirInBody(Body()));
        EXPECT_EQ(std::vector<int>(6, c.iWanted), Directions(Shell()));
        ExpectSoundCube();
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

TEST_F(FaceDirectionRepairTest, AlignFaceDirLeavesCleanCubeAndRefusesBadSwitch)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    ax_SetSwitch(AX_SW_CHANGE_FACE_DIR, 1);
    EXPECT_EQ(0, ax_AlignFaceDirAll());
    EXPECT_EQ(zBefore, Archive());
    for (int iSwitch : {0, 3, 9, 10}) {
        SCOPED_TRACE(iSwitch);
        m_sPrinted.clear();
        ax_SetSwitch(AX_SW_CHANGE_FACE_DIR, iSwitch);
        EXPECT_EQ(0, ax_AlignFaceDirInBody(Body()));
        EXPECT_TRUE(Logged("Invalid value for CHANGE_FACE_DIR"));
        EXPECT_EQ(zBefore, Archive());
    }
    EXPECT_NE(0, ax_AlignFaceDirInBody(nullptr));
}

// Two faces on one trimmed surface: the one used against the wanted
// direction gets a surface of its own before it is reversed; the other,
// already right, keeps the shared surface untouched.
TEST_F(FaceDirectionRepairTest, SharedTrimmedSurfaceIsSplitBeforeReversal)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zOther = axtest::AddCube(b, {3, 0, 0});
    AX_ELEMENT* pShared = TSurOf(m_zCube.vFace.at(0));
    AX_ELEMENT* pMoved = zOther.vFace.at(0);
    int bEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pMoved, AX_LIST_TSUR_FACE, &bEmpty));
    ASSERT_EQ(0, ax_PushBack(pMoved, pShared, AX_LIST_TSUR_FACE));
    ASSERT_EQ(2u, BrepListOf(pShared, AX_LIST_TSUR_FACE).size());
    ASSERT_EQ(0, ax_SetTFaceDirection(zOther.vTFace.at(0), -1));
    const int iWanted = 1;
    EXPECT_EQ(0, st_MaintainTFaceDirection(m_zCube.vTFace.at(0), &iWanted));
    EXPECT_EQ(2u, BrepListOf(pShared, AX_LIST_TSUR_FACE).size());
    EXPECT_EQ(0, st_MaintainTFaceDirection(zOther.vTFace.at(0), &iWanted));
    EXPECT_NE(pShared, TSurOf(pMoved));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace.at(0)}, BrepListOf(pShared, AX_LIST_TSUR_FACE));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pMoved}, BrepListOf(TSurOf(pMoved), AX_LIST_TSUR_FACE));
    EXPECT_EQ(std::vector<int>(6, 1), Directions(zOther.vShell.at(0)));
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell()));
    EXPECT_NEAR(2.0, SignedVolume(Body()), 1e-12);  // two unit cubes
}

TEST_F(FaceDirectionRepairTest, MaintainTFaceDirectionInputs)
{
    const int iZero = 0;
    const int iPlus = 1;
    EXPECT_EQ(1, st_MaintainTFaceDirection(TopTFace(), nullptr));
    EXPECT_EQ(2, st_MaintainTFaceDirection(TopTFace(), &iZero));
    // A use without direction is warned about and left.
    ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), 0));
    const axtest::BrepArchiveBytes zBefore = Archive();
    erClear();
    EXPECT_EQ(0, st_MaintainTFaceDirection(TopTFace(), &iPlus));
    EXPECT_TRUE(Logged("tface direction was not set"));
    EXPECT_EQ(zBefore, Archive());
}

// One use turned on its own: the record of check 151 on an edge of its face
// lets the shell's senses spread again from its first use.
TEST_F(FaceDirectionRepairTest, RepairFaceDirMendsTurnedUse)
{
    ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), -1));
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceDir(TopFrontEdge(), &pAttr));
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoFaceDir(pAttr, &pEdge));
    ASSERT_EQ(TopFrontEdge(), pEdge);
    EXPECT_EQ(0, ck_RepairFaceDir(pAttr));
    ExpectSoundCube();
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell()));
    EXPECT_EQ(0, RecordsOf(TopFrontEdge(), AX_CHECK_FACE_DIR));
}

// Handed to the error scan: the first record mends the whole shell and
// deletes the shell's other record, which the scan then passes over.
TEST_F(FaceDirectionRepairTest, ScanOfCheck151MendsTheShellOnce)
{
    ASSERT_EQ(0, ck_InitControlData2(1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_DIR, 1));
    ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), -1));
    ASSERT_EQ(0, ax_SetTFaceDirection(m_zCube.vTFace.at(3), -1));
    ASSERT_EQ(0, ck_SetErrorFaceDir(TopFrontEdge(), nullptr));
    ASSERT_EQ(0, ck_SetErrorFaceDir(m_zCube.vEdge.at(1), nullptr));
    EXPECT_NEAR(-1.0 / 3.0, SignedVolume(Body()), 1e-12);
    EXPECT_EQ(0, ax_ScanErrorInBody(Body(), AX_CHECK_FACE_DIR, ck_RepairFaceDir));
    ExpectSoundCube();
    EXPECT_EQ(0, RecordsOf(TopFrontEdge(), AX_CHECK_FACE_DIR));
    EXPECT_EQ(0, RecordsOf(m_zCube.vEdge.at(1), AX_CHECK_FACE_DIR));
    ASSERT_EQ(0, ck_InitControlData2(1));
}

TEST_F(FaceDirectionRepairTest, RepairFaceDirRefusals)
{
    // A record of another check: -1, nothing pushed or changed.
    AX_ELEMENT* pLoopRecord = nullptr;
    ASSERT_EQ(0, ck_SetErrorLoopDirection(BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0), &pLoopRecord));
    const axtest::BrepArchiveBytes zBefore = Archive();
    erClear();
    EXPECT_EQ(-1, ck_RepairFaceDir(pLoopRecord));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    EXPECT_EQ(zBefore, Archive());

    // A free edge of an open box has no target shell.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBox = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceDir(zBox.vEdge.at(4), &pAttr));
    AX_ELEMENT* pShell = reinterpret_cast<AX_ELEMENT*>(this);
    EXPECT_EQ(-1, st_GetTargetShell(zBox.vEdge.at(4), &pShell));
    EXPECT_EQ(31, ck_RepairFaceDir(pAttr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ck_RepairFaceDir", "st_GetTargetShell"));
    EXPECT_EQ(1, RecordsOf(zBox.vEdge.at(4), AX_CHECK_FACE_DIR));
    EXPECT_EQ(0, st_GetTargetShell(zBox.vEdge.at(0), &pShell));
    EXPECT_EQ(zBox.vShell.at(0), pShell);
}

// An edge holding two records is passed over with a warning and keeps
// them; the shell is still mended from the other record.
TEST_F(FaceDirectionRepairTest, RepairFaceDirKeepsDoubleRecords)
{
    ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), -1));
    AX_ELEMENT* pEdgeDouble = m_zCube.vEdge.at(0);
    ASSERT_EQ(0, ck_SetErrorFaceDir(pEdgeDouble, nullptr));
    ASSERT_EQ(0, ck_SetErrorFaceDir(pEdgeDouble, nullptr));
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceDir(TopFrontEdge(), &pAttr));
    EXPECT_EQ(0, ck_RepairFaceDir(pAttr));
    EXPECT_TRUE(Logged("Invalid --- more than 2 errors for 1 edge ?"));
    EXPECT_EQ(2, RecordsOf(pEdgeDouble, AX_CHECK_FACE_DIR));
    EXPECT_EQ(0, RecordsOf(TopFrontEdge(), AX_CHECK_FACE_DIR));
    ExpectSoundCube();
}

// A loop run backwards against its surface is turned back by the record of
// check 156; its face use is left to be derived again (direction 0), which
// the shell's sense pass then does.
TEST_F(FaceDirectionRepairTest, RepairLoopDirectionMendsReversedLoop)
{
    AX_ELEMENT* pLoop = BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0);
    ASSERT_EQ(0, ax_ReverseLoop(pLoop));
    EXPECT_NEAR(1.0 / 3.0, SignedVolume(Body()), 1e-12);
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorLoopDirection(pLoop, &pAttr));
    AX_ELEMENT* pRead = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoLoopDirection(pAttr, &pRead));
    EXPECT_EQ(pLoop, pRead);
    EXPECT_EQ(11, ck_RepairLoopDirection(nullptr));
    EXPECT_EQ(0, ck_RepairLoopDirection(pAttr));
    EXPECT_GT(degentest::VectorArea(degentest::LoopPolygon(BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0)))[2], 0.99);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1, 1, 1}), Directions(Shell()));
    EXPECT_EQ(0, ax_CheckTFaceSenseInShell(Shell()));
    ExpectSoundCube();
    AX_ELEMENT* pFaceRecord = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceDir(TopFrontEdge(), &pFaceRecord));
    EXPECT_EQ(-1, ck_RepairLoopDirection(pFaceRecord));
}

// A cube turned inside out (every face pointing in, used as it points) has
// every use turned; a clean cube is left.
TEST_F(FaceDirectionRepairTest, ModifyFacesDirectionInShellTurnsInsideOutShell)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_ModifyFacesDirectionInShellAll());
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell()));
    meshtest::ReleaseMeshes(m_pzModel);
    EXPECT_EQ(zBefore, Archive());

    // Every face use turned against its face's surface and loops: the
    // shell is inside out. The check meshes the faces with their uses as
    // they are; the turned uses must not keep those meshes, or a volume
    // taken later with the same mesh pair reads the cube inside out again.
    for (AX_ELEMENT* pTFace : m_zCube.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, -1));
    EXPECT_NEAR(-1.0, SignedVolume(Body()), 1e-12);
    EXPECT_EQ(0, ax_ModifyFacesDirectionInShellInBody(Body()));
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell()));
    ExpectSoundCube();
    const double adCheckPair[2] = {0.1, 10.0};
    double dVolume = 0.0;
    int nTriangle = 0;
    ASSERT_EQ(0, ax_CalculateShellVolume(adCheckPair, Shell(), &dVolume, &nTriangle));
    EXPECT_NEAR(1.0, dVolume, 1e-9);
    EXPECT_EQ(12, nTriangle);
    EXPECT_EQ(1, ax_ModifyFacesDirectionInShellInBody(nullptr));
}

TEST_F(FaceDirectionRepairTest, ReverseTFaceDirectionTable)
{
    for (const auto& c : {std::pair<int, int>{1, -1}, {-1, 1}, {0, 0}, {5, 0}}) {
        ASSERT_EQ(0, ax_SetTFaceDirection(TopTFace(), c.first));
        EXPECT_EQ(0, st_ReverseTFaceDirection(TopTFace()));
        EXPECT_EQ(c.second, Directions(Shell())[1]) << c.first;
    }
    EXPECT_EQ(1, st_ReverseTFaceDirection(nullptr));
}

// The UV-curve direction flags of every face: one flag turned on the top
// loop comes back; the clean cube stays as it was.
TEST_F(FaceDirectionRepairTest, MaintainDirectionFlagInBodyRestoresFlag)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_MaintainDirectionFlagAll());
    EXPECT_EQ(zBefore, Archive());
    AX_ELEMENT* pUvc = BrepListOf(BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).at(0);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iFlag));
    EXPECT_EQ(0, ax_MaintainDirectionFlagInBody(Body()));
    int iAfter = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iAfter));
    EXPECT_EQ(iFlag, iAfter);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(1, ax_MaintainDirectionFlagInBody(nullptr));
}

} // namespace facedirtest
