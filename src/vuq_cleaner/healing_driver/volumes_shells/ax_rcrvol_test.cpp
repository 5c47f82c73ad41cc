// Rebuilding volumes and shells from face connectivity, and unsharing
// elements among volumes and shells, on boxes built with the factory whose
// shell structure was lost or whose faces are shared; volumes by hand.
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInShells.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace rcrvoltest {

using axtest::BrepListOf;

// The volume a shell's face uses enclose (cones from the origin).
double ShellVolume(AX_ELEMENT* pShell)
{
    double d = 0.0;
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

double VolumeOf(AX_ELEMENT* pVolume)
{
    double d = 0.0;
    for (AX_ELEMENT* pShell : BrepListOf(pVolume, AX_LIST_VOLUME_SHELL))
        d += ShellVolume(pShell);
    return d;
}

bool Closed(AX_ELEMENT* pShell)
{
    int b = 0;
    EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &b));
    return b != 0;
}

std::string NameOf(AX_ELEMENT* pVolume)
{
    char ac[128] = {0};
    int n = 0;
    if (ax_GetVolName2(pVolume, static_cast<int>(sizeof ac), &n, ac) != 0) {
        erClear();
        return "<none>";
    }
    return std::string(ac, static_cast<size_t>(n));
}

// One line per volume of the body: name, then per shell its face count,
// "c" or "o" and its enclosed volume.
struct VolumeLook {
    std::string acName;
    std::vector<int> vnFace;
    std::vector<bool> vbClosed;
    double dVolume;
};

std::vector<VolumeLook> Look(AX_ELEMENT* pBody)
{
    std::vector<VolumeLook> v;
    for (AX_ELEMENT* pVolume : BrepListOf(pBody, AX_LIST_BODY_VOLUME)) {
        VolumeLook z{NameOf(pVolume), {}, {}, VolumeOf(pVolume)};
        for (AX_ELEMENT* pShell : BrepListOf(pVolume, AX_LIST_VOLUME_SHELL)) {
            z.vnFace.push_back(static_cast<int>(BrepListOf(pShell, AX_LIST_SHELL_TFACE).size()));
            z.vbClosed.push_back(Closed(pShell));
        }
        v.push_back(z);
    }
    return v;
}

void MoveUses(AX_ELEMENT* pFrom, AX_ELEMENT* pTo)
{
    for (AX_ELEMENT* pTFace : BrepListOf(pFrom, AX_LIST_SHELL_TFACE)) {
        int bEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(pTFace, AX_LIST_SHELL_TFACE, &bEmpty));
        ASSERT_EQ(0, ax_PushBack(pTFace, pTo, AX_LIST_SHELL_TFACE));
    }
}

class RecreateVolumeTest : public axtest::RepairStepCubeFixture {
protected:
    AX_ELEMENT* Volume() const { return m_zCube.vVolume.at(0); }
    AX_ELEMENT* Shell() const { return m_zCube.vShell.at(0); }
    // The unit cube and a second box (2 x 2 x 2 at x = 3, or without its
    // top when bOpen) whose face uses were put into the cube's one shell:
    // the shell structure that told the two apart is lost.
    void LoseShellStructure(bool bOpen, bool bMerge = true)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        const unsigned uMask = bOpen ? axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP : axtest::BREP_CUBE_ALL;
        const axtest::BrepHandles z = axtest::AddCube(b, {3, 0, 0}, 2.0, uMask, Volume());
        ASSERT_EQ(0, ax_SetVolName(Volume(), "Part"));
        if (!bMerge)
            return;
        MoveUses(z.vShell.at(0), Shell());
        ASSERT_EQ(0, ax_delshl(z.vShell.at(0)));
        ASSERT_EQ(1u, BrepListOf(Volume(), AX_LIST_VOLUME_SHELL).size());
    }

    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
};

// Mode 1: every connected piece a volume of its own, the first named as
// the old volume, the next with "_2"; the old volume is gone.
TEST_F(RecreateVolumeTest, ModeOneGivesAVolumePerPiece)
{
    LoseShellStructure(false);
    EXPECT_NEAR(9.0, VolumeOf(Volume()), 1e-12);
    EXPECT_EQ(0, ax_RecreateVolumeInBody2(Body(), 1, 0, 0));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ("Part", v[0].acName);
    EXPECT_EQ("Part_2", v[1].acName);
    EXPECT_EQ(std::vector<int>{6}, v[0].vnFace);
    EXPECT_EQ(std::vector<int>{6}, v[1].vnFace);
    EXPECT_EQ(std::vector<bool>{true}, v[0].vbClosed);
    EXPECT_EQ(std::vector<bool>{true}, v[1].vbClosed);
    EXPECT_NEAR(1.0, v[0].dVolume, 1e-12);
    EXPECT_NEAR(8.0, v[1].dVolume, 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// Mode 2: the pieces stay together in one new volume, a shell each.
TEST_F(RecreateVolumeTest, ModeTwoKeepsPiecesInOneVolume)
{
    LoseShellStructure(false);
    EXPECT_EQ(0, ax_RecreateVolume(Volume(), 2, 0));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ("Part", v[0].acName);
    EXPECT_EQ((std::vector<int>{6, 6}), v[0].vnFace);
    EXPECT_EQ((std::vector<bool>{true, true}), v[0].vbClosed);
    EXPECT_NEAR(9.0, v[0].dVolume, 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Mode 2, condition 0, a closed and an open shell: the open piece goes to
// a second volume named with "_1". With the two in one (open) shell the
// volume has no closed shell and is left as it is.
TEST_F(RecreateVolumeTest, ModeTwoSeparatesOpenPiece)
{
    LoseShellStructure(true, false);
    EXPECT_EQ(0, ax_RecreateVolume(Volume(), 2, 0));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ("Part", v[0].acName);
    EXPECT_EQ("Part_1", v[1].acName);
    EXPECT_EQ(std::vector<int>{6}, v[0].vnFace);
    EXPECT_EQ(std::vector<int>{5}, v[1].vnFace);
    EXPECT_EQ(std::vector<bool>{true}, v[0].vbClosed);
    EXPECT_EQ(std::vector<bool>{false}, v[1].vbClosed);
    EXPECT_NEAR(1.0, v[0].dVolume, 1e-12);

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b);
    LoseShellStructure(true);
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_RecreateVolume(Volume(), 2, 0));
    EXPECT_EQ(zBefore, Archive());
}

// The box's faces scattered over six open shells (the shell records of
// the box lost): condition 2 merges them into one closed shell again.
TEST_F(RecreateVolumeTest, ConditionTwoMergesScatteredFaces)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    for (size_t i = 1; i < m_zCube.vTFace.size(); ++i) {
        AX_ELEMENT* pShell = b.AddShell(Volume());
        int bEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(m_zCube.vTFace[i], AX_LIST_SHELL_TFACE, &bEmpty));
        ASSERT_EQ(0, ax_PushBack(m_zCube.vTFace[i], pShell, AX_LIST_SHELL_TFACE));
    }
    ASSERT_EQ(6u, BrepListOf(Volume(), AX_LIST_VOLUME_SHELL).size());
    EXPECT_EQ(0, ax_RecreateVolumeInBody(Body(), 2, 2));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(std::vector<int>{6}, v[0].vnFace);
    EXPECT_EQ(std::vector<bool>{true}, v[0].vbClosed);
    EXPECT_NEAR(1.0, v[0].dVolume, 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// What the conditions leave alone, and a mode that is refused for every
// volume without a change.
TEST_F(RecreateVolumeTest, ConditionsAndModesThatChangeNothing)
{
    const struct {
        const char* acName;
        bool bOpen;
        int iMode;
        int iCondition;
        int iVolumeRc;
    } azCases[] = {
        {"clean cube, condition 2", false, 2, 2, 0},
        {"clean cube, condition 2, mode 3", false, 3, 2, 0},
        {"condition 1 with an open shell", true, 1, 1, 0},
        {"mode 4", false, 4, 0, 12},
        {"mode 0 with an open shell", true, 0, 2, 12},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        if (c.bOpen)
            LoseShellStructure(true);
        const axtest::BrepArchiveBytes zBefore = Archive();
        EXPECT_EQ(c.iVolumeRc, ax_RecreateVolume(Volume(), c.iMode, c.iCondition));
        EXPECT_EQ(0, ax_RecreateVolumeInBody2(Body(), c.iMode, c.iCondition, 0));
        EXPECT_EQ(zBefore, Archive());
        erClear();
    }
    EXPECT_EQ(1, ax_RecreateVolumeInBody2(nullptr, 1, 0, 0));
    EXPECT_EQ(1, ax_RecreateVolume(nullptr, 1, 0));
}

// A clean cube rebuilt in mode 1 is the same cube in new records.
TEST_F(RecreateVolumeTest, CleanCubeRebuiltKeepsItsShape)
{
    ax_SetSwitch(AX_SW_RECREATE_VOLUME, 1);
    EXPECT_EQ(0, ax_rcrvol(0, 1));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(std::vector<int>{6}, v[0].vnFace);
    EXPECT_NEAR(1.0, v[0].dVolume, 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// The shell form: the pieces become shells of the same volume, the emptied
// shell stays.
TEST_F(RecreateVolumeTest, RecreateShellSplitsIntoShellsOfTheVolume)
{
    LoseShellStructure(false);
    EXPECT_EQ(0, ax_RecreateShellInBody(Body()));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ((std::vector<int>{0, 6, 6}), v[0].vnFace);
    EXPECT_NEAR(9.0, v[0].dVolume, 1e-12);
    EXPECT_EQ(1, ax_RecreateShellInBody(nullptr));
}

// A flat pillow: a closed shell of two faces on one rectangle w wide, the
// two sides of it, in a volume of its own.
AX_ELEMENT* AddPillow(axtest::BrepBodyBuilder& b, double w)
{
    AX_ELEMENT* pVolume = b.AddVolume();
    AX_ELEMENT* pShell = b.AddShell(pVolume);
    std::vector<AX_ELEMENT*> v, e;
    for (const axtest::BrepPoint3& p : std::vector<axtest::BrepPoint3>{{0, 0, 5}, {1, 0, 5}, {1, w, 5}, {0, w, 5}})
        v.push_back(b.AddVertex(p));
    for (size_t i = 0; i < 4; ++i)
        e.push_back(b.AddLineEdge(v[i], v[(i + 1) % 4]));
    b.AddPlanarFace(pShell, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    b.AddPlanarFace(pShell, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}});
    return pVolume;
}

// With switch 260 on, a new closed shell of two slivers (narrower than
// twice model tolerance 0, 0.02) is removed; a wide pillow stays, and so
// does a narrow one with the switch off.
TEST_F(RecreateVolumeTest, SmallShellOfTwoSliversIsRemoved)
{
    const struct {
        const char* acName;
        double dWidth;
        int iSwitch;
        size_t nShellAfter;
    } azCases[] = {
        {"sliver pillow, switch on", 0.005, 1, 0},
        {"wide pillow, switch on", 0.5, 1, 1},
        {"sliver pillow, switch off", 0.005, 0, 1},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        AddPillow(b, c.dWidth);
        ax_SetSwitch(AX_SW_REMOVE_SMALL_SHELL, c.iSwitch);
        EXPECT_EQ(0, ax_RecreateVolumeInBody2(Body(), 1, 0, 0));
        const std::vector<AX_ELEMENT*> vVolume = BrepListOf(Body(), AX_LIST_BODY_VOLUME);
        ASSERT_EQ(2u, vVolume.size());
        EXPECT_EQ(1u, BrepListOf(vVolume[0], AX_LIST_VOLUME_SHELL).size());
        EXPECT_EQ(c.nShellAfter, BrepListOf(vVolume[1], AX_LIST_VOLUME_SHELL).size());
        EXPECT_EQ(6 + 2 * c.nShellAfter, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_NEAR(1.0, VolumeOf(vVolume[0]), 1e-12);
    }
}

// A name that would reach 80 characters with its suffix keeps its text.
TEST_F(RecreateVolumeTest, LongNameKeepsItsText)
{
    LoseShellStructure(false);
    const std::string sLong(78, 'n');
    ASSERT_EQ(0, ax_SetVolName(Volume(), sLong.c_str()));
    EXPECT_EQ(0, ax_RecreateVolume(Volume(), 1, 0));
    const std::vector<VolumeLook> v = Look(Body());
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(sLong, v[0].acName);
    EXPECT_EQ(sLong, v[1].acName);
}

// No face is used by two volumes (or shells), and no edge lies on faces
// of two.
bool NothingShared(AX_ELEMENT* pBody, AX_ELEMENT* (*pfOwner)(AX_ELEMENT*))
{
    for (AX_ELEMENT* pFace : BrepListOf(pBody, AX_LIST_BODY_FACE))
        if (BrepListOf(pFace, AX_LIST_FACE_TFACE).size() != 1)
            return false;
    for (AX_ELEMENT* pEdge : BrepListOf(pBody, AX_LIST_BODY_EDGE)) {
        std::set<AX_ELEMENT*> s;
        for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
            s.insert(pfOwner(BrepListOf(pFace, AX_LIST_FACE_TFACE).at(0)));
        }
        if (s.size() > 1)
            return false;
    }
    return true;
}

AX_ELEMENT* ShellOfUse(AX_ELEMENT* pTFace)
{
    AX_ELEMENT* p = nullptr;
    EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &p));
    return p;
}

AX_ELEMENT* VolumeOfUse(AX_ELEMENT* pTFace)
{
    AX_ELEMENT* pVolume = nullptr;
    EXPECT_EQ(0, ax_GetShellVolume(ShellOfUse(pTFace), &pVolume));
    return pVolume;
}

// The unit cube and the box [1, 2] x [0, 1]^2 without its left face, which
// uses the cube's right face instead (turned): one face, its edges and
// vertices shared by two volumes, or by two shells of one volume.
class UnShareTest : public RecreateVolumeTest {
protected:
    void ShareRightFace(bool bSameVolume)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(b, {1, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_LEFT,
                                                      bSameVolume ? Volume() : nullptr);
        m_pOther = z.vShell.at(0);
        AX_ELEMENT* pRight = m_zCube.vFace.at(3);
        AX_ELEMENT* pTFace = nullptr;
        ASSERT_EQ(0, ax_addtfc(pRight, m_pOther, -1, &pTFace));
        ASSERT_EQ(2u, BrepListOf(pRight, AX_LIST_FACE_TFACE).size());
        m_nFace = BrepListOf(Body(), AX_LIST_BODY_FACE).size();
    }
    AX_ELEMENT* m_pOther = nullptr;
    size_t m_nFace = 0;
};

TEST_F(UnShareTest, VolumesSharingAFaceAreUnshared)
{
    ShareRightFace(false);
    EXPECT_NEAR(1.0, ShellVolume(m_pOther), 1e-12);
    EXPECT_FALSE((NothingShared(Body(), VolumeOfUse)));
    EXPECT_EQ(0, ax_UnShareElementsInVolumes());
    EXPECT_TRUE((NothingShared(Body(), VolumeOfUse)));
    EXPECT_EQ(m_nFace + 1, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_NEAR(1.0, ShellVolume(Shell()), 1e-12);
    EXPECT_NEAR(1.0, ShellVolume(m_pOther), 1e-12);
    EXPECT_EQ(6u, BrepListOf(m_pOther, AX_LIST_SHELL_TFACE).size());
    EXPECT_TRUE(Closed(Shell()));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(UnShareTest, ShellsSharingAFaceAreUnshared)
{
    ShareRightFace(true);
    EXPECT_FALSE((NothingShared(Body(), ShellOfUse)));
    EXPECT_EQ(0, ax_UnShareShellElementsInBody(Body()));
    EXPECT_TRUE((NothingShared(Body(), ShellOfUse)));
    EXPECT_EQ(m_nFace + 1, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_NEAR(2.0, VolumeOf(Volume()), 1e-12);
}

TEST_F(UnShareTest, CleanCubeIsLeftAsItWas)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_UnShareVolumeElementsInBody(Body()));
    EXPECT_EQ(0, ax_UnShareElementsInShells());
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(1, ax_UnShareVolumeElementsInBody(nullptr));
    EXPECT_EQ(1, ax_UnShareShellElementsInBody(nullptr));
}

// Mode 3 over n disjoint unit boxes in one volume, made by the kernel's box
// creator in rows of 25: every box becomes a closed shell in a volume of its
// own. Eight times the boxes take about nine times as long (the least of a
// few runs is taken); pairing every shell with every other, and counting
// the body's faces for every shell, took over thirty times.
// The calling thread's CPU time: tests running beside this one in parallel
// do not count.
double ThreadSeconds()
{
    timespec z{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &z);
    return static_cast<double>(z.tv_sec) + 1e-9 * static_cast<double>(z.tv_nsec);
}

TEST_F(RecreateVolumeTest, ModeThreeTakesTimeInProportionToTheShells)
{
    auto Run = [&](int nBox, int nRun) {
        double dBest = HUGE_VAL;
        for (int iRun = 0; iRun < nRun; ++iRun) {
            _AX_BODY* pzBody = NewBody();
            axtest::BrepBodyBuilder b(pzBody);
            AX_ELEMENT* pVolume = b.AddVolume();
            for (int i = 0; i < nBox; ++i) {
                const double o[3] = {2.0 * (i % 25), 2.0 * (i / 25), 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0},
                             w[3] = {0, 0, 1};
                AX_ELEMENT* pShell = nullptr;
                EXPECT_EQ(0, ax_CreateCuboidInVolume(pVolume, o, u, v, w, &pShell));
            }
            const double t0 = ThreadSeconds();
            EXPECT_EQ(0, ax_RecreateVolumeInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 3, 0, 0));
            dBest = std::min(dBest, ThreadSeconds() - t0);
            const std::vector<VolumeLook> vLook = Look(reinterpret_cast<AX_ELEMENT*>(pzBody));
            EXPECT_EQ(static_cast<size_t>(nBox), vLook.size());
            for (const VolumeLook& z : vLook) {
                EXPECT_EQ(std::vector<int>{6}, z.vnFace);
                EXPECT_EQ(std::vector<bool>{true}, z.vbClosed);
                EXPECT_NEAR(1.0, z.dVolume, 1e-9);
            }
            EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pzBody));
        }
        return dBest;
    };
    const double dSmall = Run(100, 3), dLarge = Run(800, 2);
    EXPECT_LT(dLarge, 20.0 * dSmall) << dSmall << " s for 100 boxes, " << dLarge << " s for 800";
}

} // namespace rcrvoltest
