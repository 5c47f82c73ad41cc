// Boss and rib removal through its entry points on plates built by the
// kernel's creators: the features' attributes made by the attribute
// creators, the result judged by counts, closed shells, free edges, the
// check items and the volume worked by hand.
#include "vuq_simplify/boss_rib/removal/sp_RemoveRib.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"
#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_simplify/hole_recognition/RadialRodTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include <map>
#include <string>
#include <tuple>

namespace bossribremovaltest {

// The fixture is what it claims: per boss a fillet, a wall and a top, the
// volume of the plate, the bosses and the fillet rings.
TEST_F(BossRibRemovalTest, ThePlateWithBossesIsTheBodyItClaims)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    std::vector<Faces> vvBoss = BossPlate(3);
    ASSERT_EQ(3u, vvBoss.size());
    EXPECT_EQ(15u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(bossplate::SharpVolume(m_d, 3) + 3 * bossplate::FilletRingVolume(m_d), FreshVolume(adMeshTol), 0.002);
}

// Every boss-rib group goes, directly and on trial bodies, at each fix
// level: the plate alone, its top one face again (no root circle left as a
// wire), the volume of the plate, no boss or group attribute left; the
// current body and the fitting time limit as before.
TEST_F(BossRibRemovalTest, AllBossRibGroupsGoAtEachFixLevel)
{
    const struct {
        const char* acName;
        int iFixLevel;
        int iCheckMask;
    } aCase[] = {{"direct, level 0", 0, 0},
                 {"trial free edges, level 0", 0, SP_CHECK_FREE_EDGES},
                 {"trial all checks, level 0", 0, 0x0F},
                 {"trial stores only, level 1", 1, SP_CHECK_ACUTE_FACES | SP_CHECK_EXTENDED_SELF_INTERSECTION},
                 {"direct, level 1", 1, 0},
                 {"trial free edges, level 1", 1, SP_CHECK_FREE_EDGES},
                 {"direct, level 2", 2, 0},
                 {"trial all checks, level 2", 2, 0x0F},
                 {"direct, level 3", 3, 0},
                 {"trial stores only, level 3", 3, SP_CHECK_ACUTE_FACES}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        std::vector<Faces> vvBoss = BossPlate(3);
        ASSERT_EQ(3u, vvBoss.size());
        GroupEachBoss(vvBoss);
        ASSERT_EQ(0, sp_SetBossRibRemovalMode(w.iFixLevel));
        ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(w.iCheckMask));
        ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(123));
        _AX_BODY* pzCurrentBefore = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrentBefore));
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
        erClear();
        _AX_BODY* pzCurrentAfter = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrentAfter));
        EXPECT_EQ(pzCurrentBefore, pzCurrentAfter);
        int iLimit = 0;
        EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&iLimit));
        EXPECT_EQ(123, iLimit);
        EXPECT_EQ(w.iFixLevel, sp_GetBossRibRemovalMode());
        EXPECT_EQ(w.iCheckMask, sp_GetBossRibRemovalCheckMask());
        ExpectPlainPlate(3);
        EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
        EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
        gm_SetLimitTime4FittingSurface(-1);
    }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

namespace {

// The fix-up's step that deletes the inner edges of the removed area, once
// the faces are gone: a failure there used to leave the body half done.
const int ST_STEP_INNER_EDGES = 24;
int s_iFailingStep = 0;
int FailAt(int iStep)
{
    return iStep == s_iFailingStep ? 1 : 0;
}

} // namespace

// A refused trial leaves every face and attribute as it was and counts
// nothing removed: forced back by the environment at each fix level, and
// refused because the fix-up in the work body failed after the faces had
// gone (the checks run with the work body current, so nothing they make
// lands in the original body).
TEST_F(BossRibRemovalTest, ARefusedTrialLeavesTheBodyAndItsAttributes)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    const struct {
        const char* acName;
        bool bRevert;
        int iFixLevel;
        int iFailingStep;
    } aCase[] = {{"reverted, level 0", true, 0, 0},
                 {"reverted, level 1", true, 1, 0},
                 {"reverted, level 2", true, 2, 0},
                 {"reverted, level 3", true, 3, 0},
                 {"fix-up failed, level 1", false, 1, ST_STEP_INNER_EDGES}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        std::unique_ptr<EnvScope> pzRevert;
        if (w.bRevert)
            pzRevert.reset(new EnvScope("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1"));
        s_iFailingStep = w.iFailingStep;
        const KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
        std::vector<Faces> vvBoss = BossPlate(3);
        ASSERT_EQ(3u, vvBoss.size());
        GroupEachBoss(vvBoss);
        const double dBefore = FreshVolume(adMeshTol);
        ASSERT_EQ(0, sp_SetBossRibRemovalMode(w.iFixLevel));
        ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(SP_CHECK_FREE_EDGES));
        const State zBefore = Now();
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
        erClear();
        ExpectSame(zBefore, Now());
        EXPECT_EQ(15u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_EQ(27u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(17u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), 1e-9);
        EXPECT_EQ(3, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
        EXPECT_EQ(3, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
    }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A fix-up that fails once the faces are gone takes the body back: at each
// fix level the plate keeps its bosses, edges and vertices, its volume and
// every attribute; the whole-body entry answers 0 for the clusters it could
// not remove, the single group's entry a failure, with its handle kept.
// With undo blocked (an open processing log) each set comes back from a
// copy, its elements and attributes under their ids, and the next set is
// found again by its ids; the single group's handle is its group again.
TEST_F(BossRibRemovalTest, AFixUpThatFailsAfterTheFacesWentLeavesTheBody)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const bool bUndoBlocked : {false, true})
        for (const bool bOneGroup : {false, true})
            for (int iFixLevel = 0; iFixLevel <= 3; ++iFixLevel) {
                if (bUndoBlocked && iFixLevel != 0)
                    continue;
                SCOPED_TRACE(std::string(bOneGroup ? "one group" : "whole body") + ", level " +
                             std::to_string(iFixLevel) + (bUndoBlocked ? ", undo blocked" : ""));
                std::vector<Faces> vvBoss = BossPlate(3);
                ASSERT_EQ(3u, vvBoss.size());
                const std::vector<AX_ELEMENT*> vGroup = GroupEachBoss(vvBoss);
                // Faces deleted and brought back are found again by their ids.
                std::vector<int32_t> viFillet;
                for (const Faces& vBoss : vvBoss)
                    viFillet.push_back(axtest::BrepIdOf(vBoss[0]));
                const double dBefore = FreshVolume(adMeshTol);
                ASSERT_EQ(0, sp_SetBossRibRemovalMode(iFixLevel));
                s_iFailingStep = ST_STEP_INNER_EDGES;
                const KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
                const State zBefore = Now();
                const auto vIds = sptest::AllIdsOf(m_pzBody);
                {
                    const sptest::ScopedUndoBlock zBlock(bUndoBlocked);
                    if (bOneGroup) {
                        AX_ELEMENT* pzGroup = vGroup[1];
                        const auto setGroupId = sptest::IdsOfElements({pzGroup});
                        EXPECT_EQ(99, sp_RemoveBossRibGroup(&pzGroup));
                        if (!bUndoBlocked) {
                            EXPECT_EQ(vGroup[1], pzGroup);
                        }
                        const Faces vAttr = axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE);
                        EXPECT_NE(vAttr.end(), std::find(vAttr.begin(), vAttr.end(), pzGroup));
                        EXPECT_EQ(setGroupId, sptest::IdsOfElements({pzGroup}));
                    } else {
                        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
                    }
                }
                erClear();
                ExpectSame(zBefore, Now());
                EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
                EXPECT_EQ(15u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
                EXPECT_EQ(27u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
                EXPECT_EQ(17u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                // A copy gives the fillets' arcs their circle type, which meshes
                // them a little otherwise.
                EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), bUndoBlocked ? 1e-4 * dBefore : 1e-9);
                EXPECT_EQ(3, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
                EXPECT_EQ(3, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
                for (const int32_t iFillet : viFillet) {
                    int n = 0;
                    AX_ELEMENT** apz = nullptr;
                    AX_ELEMENT* pzFace = nullptr;
                    EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iFillet, &pzFace));
                    ASSERT_NE(nullptr, pzFace);
                    EXPECT_EQ(0, sp_GetRelatedBossAttr(pzFace, &n, &apz));
                    EXPECT_EQ(1, n);
                    void* pv = apz;
                    ax_free(&pv);
                }
            }
    s_iFailingStep = 0;
}

// One of three clusters cannot be removed: its group also holds a rib
// whose faces lie in another body, which the removal of the plate refuses
// to touch. On trial bodies that cluster keeps its faces and attributes
// and is not counted, the other two go; directly its attributes stay; the
// other body, the current body, the settings and the fitting time limit
// are as before either way.
TEST_F(BossRibRemovalTest, AFailedClusterStaysWhileTheOthersGo)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    const struct {
        const char* acName;
        int iCheckMask;
    } aCase[] = {{"direct", 0}, {"trial", SP_CHECK_FREE_EDGES}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        _AX_BODY* const pzOther = NewBody();
        axtest::BrepBodyBuilder zOther(pzOther);
        // Face ids are per body and sets of faces are ordered by id: the
        // other body's faces take ids far above the plate's.
        for (int i = 0; i < 3; ++i)
            axtest::AddCube(zOther, {10.0 + 2.0 * i, 10.0, 10.0});
        const axtest::BrepHandles zCube = axtest::AddCube(zOther, {60.0, 10.0, 10.0});
        ASSERT_EQ(6u, zCube.vFace.size());
        const size_t nOtherFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzOther), AX_LIST_BODY_FACE).size();
        std::vector<Faces> vvBoss = BossPlate(3);
        ASSERT_EQ(3u, vvBoss.size());
        const Faces vMiddle = vvBoss[1];
        std::vector<AX_ELEMENT*> vGroup = GroupEachBoss(vvBoss);
        AX_ELEMENT* apzWall0[1] = {zCube.vFace[2]};
        AX_ELEMENT* apzWall1[1] = {zCube.vFace[4]};
        AX_ELEMENT* pzRib = nullptr;
        const double adDraft[3] = {0.0, 0.0, 1.0};
        ASSERT_EQ(0, sp_CreateRibAttr2(0, nullptr, 0, nullptr, 1, apzWall0, 1, apzWall1, 0, nullptr, 0, nullptr, 1.0,
                                       1.0, 1.0, 0.0, adDraft, &pzRib));
        AX_ELEMENT* pzRibGroup = nullptr;
        ASSERT_EQ(0, sp_CreateRibGroupAttr(1, &pzRib, &pzRibGroup));
        ASSERT_EQ(0, ax_AttachAttribute(pzRibGroup, vGroup[1]));
        ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(w.iCheckMask));
        ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(77));
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        const State zBefore = Now();
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
        erClear();
        ExpectSame(zBefore, Now());
        int nGroup = 0;
        AX_ELEMENT** apzGroup = nullptr;
        ASSERT_EQ(0, sp_GetAllBossRibGroupInBody(BodyElm(), &nGroup, &apzGroup));
        const Faces vLeft(apzGroup, apzGroup + (apzGroup != nullptr ? nGroup : 0));
        void* pv = apzGroup;
        ax_free(&pv);
        EXPECT_EQ(Faces{vGroup[1]}, vLeft);
        EXPECT_EQ(1, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
        EXPECT_EQ(1, CountOf(sp_GetAllRibAttrInBody, reinterpret_cast<AX_ELEMENT*>(pzOther)));
        EXPECT_EQ(1, CountOf(sp_GetAllRibGroupInBody, reinterpret_cast<AX_ELEMENT*>(pzOther)));
        EXPECT_EQ(nOtherFace, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzOther), AX_LIST_BODY_FACE).size());
        if (w.iCheckMask == 0)
            continue;
        // The trial copied nothing back: the middle boss stands whole
        // beside the six faces of the plate.
        const Faces vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
        EXPECT_EQ(9u, vFace.size());
        for (AX_ELEMENT* pzFace : vMiddle)
            EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), pzFace));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double dOneBoss = M_PI * m_d.dRadius * m_d.dRadius * (m_d.dTop - m_d.dThickness) +
                                bossplate::FilletRingVolume(m_d);
        EXPECT_NEAR(3 * m_d.dCell * m_d.dCell * m_d.dThickness + dOneBoss, FreshVolume(adMeshTol), 0.002);
        gm_SetLimitTime4FittingSurface(-1);
    }
    gm_SetLimitTime4FittingSurface(-1);
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// With extraction every cluster's faces are copied as a volume into the
// target body before they go, named by the cluster's number; the caller's
// current body stays current.
TEST_F(BossRibRemovalTest, ExtractedVolumesAreNamedByTheirCluster)
{
    _AX_BODY* const pzTarget = NewBody();
    std::vector<Faces> vvBoss = BossPlate(3);
    ASSERT_EQ(3u, vvBoss.size());
    GroupEachBoss(vvBoss);
    ASSERT_EQ(0, ax_SetCurrentBody(pzTarget));
    const State zBefore = Now();
    EXPECT_EQ(0, sp_CreateExtractedVolume4AllBossRibGroupsInBody(BodyElm(), reinterpret_cast<AX_ELEMENT*>(pzTarget),
                                                                 1, 0));
    erClear();
    ExpectSame(zBefore, Now());
    ExpectPlainPlate(3);
    std::vector<std::string> vName;
    for (AX_ELEMENT* pzVolume : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzTarget), AX_LIST_BODY_VOLUME)) {
        char acName[256] = {};
        EXPECT_EQ(0, ax_GetVolName(pzVolume, acName));
        vName.push_back(acName);
    }
    EXPECT_EQ((std::vector<std::string>{"BossRib_0", "BossRib_1", "BossRib_2"}), vName);
}

// One boss-rib group goes with its attribute and its boss attribute (whose
// faces are gone), and the caller's handle is cleared; null addresses
// change nothing.
TEST_F(BossRibRemovalTest, OneBossRibGroupGoesWithItsAttribute)
{
    std::vector<Faces> vvBoss = BossPlate(1);
    ASSERT_EQ(1u, vvBoss.size());
    std::vector<AX_ELEMENT*> vGroup = GroupEachBoss(vvBoss);
    EXPECT_EQ(0, sp_RemoveBossRibGroup(nullptr));
    EXPECT_EQ(0, sp_RemoveRibGroup(nullptr));
    EXPECT_EQ(9u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    AX_ELEMENT* pzGroup = vGroup[0];
    EXPECT_EQ(0, sp_RemoveBossRibGroup(&pzGroup));
    erClear();
    EXPECT_EQ(nullptr, pzGroup);
    ExpectPlainPlate(1);
    EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
    EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

namespace {

AX_ELEMENT* BossGroup(Faces vFace, AX_ELEMENT* pzRibGroup)
{
    AX_ELEMENT* pzBoss = nullptr;
    EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), &pzBoss));
    AX_ELEMENT* pzGroup = nullptr;
    EXPECT_EQ(0, sp_CreateBossRibGroupAttr(1, &pzBoss, pzRibGroup != nullptr ? 1 : 0,
                                           pzRibGroup != nullptr ? &pzRibGroup : nullptr, &pzGroup));
    return pzGroup;
}

// A keyed rib of a box rib: its top the spine, its sides the walls, its
// ends the wall fringes.
AX_ELEMENT* RibOf(const brplate::Rib& zRib, const brplate::RibBox& zBox, double t)
{
    AX_ELEMENT* apzTop[1] = {zRib.pzTop};
    AX_ELEMENT* apzWall0[1] = {zRib.apzSide[0]};
    AX_ELEMENT* apzWall1[1] = {zRib.apzSide[1]};
    AX_ELEMENT* apzEnd0[1] = {zRib.apzEnd[0]};
    AX_ELEMENT* apzEnd1[1] = {zRib.apzEnd[1]};
    const double adDraft[3] = {0.0, 0.0, 1.0};
    const double dWidth = zBox.y1 - zBox.y0;
    AX_ELEMENT* pzRib = nullptr;
    EXPECT_EQ(0, sp_CreateRibAttr2(1, apzTop, 0, nullptr, 1, apzWall0, 1, apzWall1, 1, apzEnd0, 1, apzEnd1, dWidth,
                                   dWidth, zBox.dTop - t, 0.0, adDraft, &pzRib));
    return pzRib;
}

} // namespace

// The plate with a cylinder boss, a stepped boss with a blind hole and two
// ribs: each boss in a group of its own goes, directly and on trial bodies,
// leaving the plate with its ribs, the volume less the bosses' worked by
// hand; with the ribs in a rib group of the first boss's group the plate
// is left alone.
TEST_F(BossRibRemovalTest, TheBossesAndRibsOfThePlateGo)
{
    const brplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    const struct {
        const char* acName;
        bool bRibs;
        int iFixLevel;
        int iCheckMask;
    } aCase[] = {{"bosses, direct, level 0", false, 0, 0},
                 {"bosses, trial, level 0", false, 0, SP_CHECK_FREE_EDGES},
                 {"bosses, direct, level 2", false, 2, 0},
                 {"bosses, trial, level 2", false, 2, 0x0F},
                 {"bosses and ribs, direct, level 0", true, 0, 0},
                 {"bosses and ribs, trial, level 0", true, 0, 0x0F},
                 {"bosses and ribs, direct, level 2", true, 2, 0},
                 {"bosses and ribs, trial, level 2", true, 2, 0x0F},
                 {"bosses and ribs, direct, level 3", true, 3, 0}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        m_pzBody = NewBody();
        const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build();
        ASSERT_TRUE(z.bOk);
        AX_ELEMENT* pzRibGroup = nullptr;
        if (w.bRibs) {
            std::vector<AX_ELEMENT*> vRib;
            for (size_t i = 0; i < z.vRib.size(); ++i)
                vRib.push_back(RibOf(z.vRib[i], d.vRib[i], d.dThickness));
            ASSERT_EQ(0, sp_CreateRibGroupAttr(static_cast<int>(vRib.size()), vRib.data(), &pzRibGroup));
        }
        BossGroup({z.zBoss.pzWall, z.zBoss.pzTop}, pzRibGroup);
        BossGroup(z.zStep.Faces(), nullptr);
        ASSERT_EQ(0, sp_SetBossRibRemovalMode(w.iFixLevel));
        ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(w.iCheckMask));
        const State zBefore = Now();
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
        erClear();
        ExpectSame(zBefore, Now());
        ExpectNothingStray(mAttr);
        brplate::Features f;
        f.bCylinderBoss = false;
        f.bSteppedBoss = false;
        f.nRib = w.bRibs ? 0 : 2;
        EXPECT_EQ(static_cast<size_t>(brplate::FaceCount(f)), axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
        EXPECT_EQ(0, ck_CheckLoopSelfIntersectInBody(Body(), 0.01));
        EXPECT_NEAR(brplate::Volume(d, f), FreshVolume(adMeshTol), 0.002);
        EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
        EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
        EXPECT_EQ(0, CountOf(sp_GetAllRibAttrInBody, BodyElm()));
    }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// Ribs one by one and by rib group: the ribs go, their attributes stay
// (the entries delete none), the rib group's handle is cleared. A rib that
// could not go answers so (-1).
TEST_F(BossRibRemovalTest, RibsGoOneByOneAndByGroup)
{
    const brplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    brplate::Features fRibs;
    fRibs.bCylinderBoss = false;
    fRibs.bSteppedBoss = false;
    brplate::Features fPlain = fRibs;
    fPlain.nRib = 0;
    for (const bool bByGroup : {false, true}) {
        SCOPED_TRACE(bByGroup ? "by group" : "one by one");
        m_pzBody = NewBody();
        const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build(fRibs);
        ASSERT_TRUE(z.bOk);
        std::vector<AX_ELEMENT*> vRib;
        for (size_t i = 0; i < z.vRib.size(); ++i)
            vRib.push_back(RibOf(z.vRib[i], d.vRib[i], d.dThickness));
        AX_ELEMENT* pzRibGroup = nullptr;
        ASSERT_EQ(0, sp_CreateRibGroupAttr(static_cast<int>(vRib.size()), vRib.data(), &pzRibGroup));
        if (bByGroup) {
            AX_ELEMENT* pzHandle = pzRibGroup;
            EXPECT_EQ(0, sp_RemoveRibGroup(&pzHandle));
            EXPECT_EQ(nullptr, pzHandle);
        } else {
            EXPECT_EQ(0, sp_RemoveAllRibInBody(BodyElm()));
        }
        erClear();
        EXPECT_EQ(static_cast<size_t>(brplate::FaceCount(fPlain)),
                  axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(brplate::Volume(d, fPlain), FreshVolume(adMeshTol), 0.002);
        EXPECT_EQ(2, CountOf(sp_GetAllRibAttrInBody, BodyElm()));
        EXPECT_EQ(1, CountOf(sp_GetAllRibGroupInBody, BodyElm()));
    }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A box boss, a cylinder boss and a rib, each the one feature of its group
// on the plate, go at every fix level, directly and on a trial body (where
// the face the cap makes of the copied region's top reaches only free
// edges and new faces, and must stay): the
// plain plate is left, closed, without a free edge or an edge left on no
// face (a root circle or footprint kept as a wire), its volume the plate's,
// and no attribute of the feature nor working mark of the run stays.
TEST_F(BossRibRemovalTest, EveryFeatureGoesAtEveryFixLevel)
{
    const brplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    enum Shape { BOX_BOSS, CYLINDER_BOSS, RIB };
    const struct {
        const char* acName;
        Shape eShape;
    } aShape[] = {{"box boss", BOX_BOSS}, {"cylinder boss", CYLINDER_BOSS}, {"rib", RIB}};
    for (const auto& c : aShape)
        for (const int iCheckMask : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
            for (int iFixLevel = 0; iFixLevel <= 3; ++iFixLevel) {
                SCOPED_TRACE(std::string(c.acName) + (iCheckMask != 0 ? ", trial" : ", direct") + ", level " +
                             std::to_string(iFixLevel));
                m_pzBody = NewBody();
                brplate::Features f;
                f.bCylinderBoss = c.eShape == CYLINDER_BOSS;
                f.bSteppedBoss = false;
                f.nRib = c.eShape == CYLINDER_BOSS ? 0 : 1;
                const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build(f);
                ASSERT_TRUE(z.bOk);
                if (c.eShape == RIB) {
                    AX_ELEMENT* pzRib = RibOf(z.vRib[0], d.vRib[0], d.dThickness);
                    AX_ELEMENT* pzRibGroup = nullptr;
                    ASSERT_EQ(0, sp_CreateRibGroupAttr(1, &pzRib, &pzRibGroup));
                    AX_ELEMENT* pzGroup = nullptr;
                    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(0, nullptr, 1, &pzRibGroup, &pzGroup));
                } else {
                    BossGroup(c.eShape == BOX_BOSS ? z.vRib[0].Faces() : Faces{z.zBoss.pzWall, z.zBoss.pzTop},
                              nullptr);
                }
                ASSERT_EQ(0, sp_SetBossRibRemovalMode(iFixLevel));
                ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(iCheckMask));
                const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
                EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
                erClear();
                ExpectNothingStray(mAttr);
                EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
                EXPECT_EQ(12u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
                EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
                EXPECT_EQ(0, IsolatedEdges());
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
                EXPECT_NEAR(brplate::PlateVolume(d), FreshVolume(adMeshTol), 1e-6);
                EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
                EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
                EXPECT_EQ(0, CountOf(sp_GetAllRibAttrInBody, BodyElm()));
                EXPECT_EQ(0, CountOf(sp_GetAllRibGroupInBody, BodyElm()));
            }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// Extraction with caps takes a feature whole or not at all: a rib, a box
// boss and a cylinder boss go into the target as a closed volume of the
// feature's size, its foot capped (a boss's root loop is closed by a cap
// of its own, not by the face it stood on), and leave the plain plate; a
// feature whose removal fails after its volume was made leaves the target
// empty and the plate with its feature and attributes, as they were.
TEST_F(BossRibRemovalTest, ExtractionWithCapsTakesAFeatureWholeOrNotAtAll)
{
    const brplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    enum Shape { BOX_BOSS, CYLINDER_BOSS, RIB };
    const double dBoxVolume = brplate::RibVolume(d.vRib[0], d.dThickness);
    const struct {
        const char* acName;
        Shape eShape;
        int iFailingStep;
        size_t nTargetFace;  // 0: nothing extracted
        double dTargetVolume;
        double dVolumeTol;
    } aCase[] = {{"rib", RIB, 0, 6u, dBoxVolume, 1e-6},
                 {"box boss", BOX_BOSS, 0, 6u, dBoxVolume, 1e-6},
                 {"cylinder boss", CYLINDER_BOSS, 0, 3u, brplate::CylinderBossVolume(d), 0.002},
                 {"rib, fix-up failed", RIB, ST_STEP_INNER_EDGES, 0u, 0.0, 0.0},
                 {"cylinder boss, fix-up failed", CYLINDER_BOSS, ST_STEP_INNER_EDGES, 0u, 0.0, 0.0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        s_iFailingStep = c.iFailingStep;
        const KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
        _AX_BODY* const pzTarget = NewBody();
        m_pzBody = NewBody();
        brplate::Features f;
        f.bCylinderBoss = c.eShape == CYLINDER_BOSS;
        f.bSteppedBoss = false;
        f.nRib = c.eShape == CYLINDER_BOSS ? 0 : 1;
        const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build(f);
        ASSERT_TRUE(z.bOk);
        if (c.eShape == RIB) {
            AX_ELEMENT* pzRib = RibOf(z.vRib[0], d.vRib[0], d.dThickness);
            AX_ELEMENT* pzRibGroup = nullptr;
            ASSERT_EQ(0, sp_CreateRibGroupAttr(1, &pzRib, &pzRibGroup));
            AX_ELEMENT* pzGroup = nullptr;
            ASSERT_EQ(0, sp_CreateBossRibGroupAttr(0, nullptr, 1, &pzRibGroup, &pzGroup));
        } else {
            BossGroup(c.eShape == BOX_BOSS ? z.vRib[0].Faces() : Faces{z.zBoss.pzWall, z.zBoss.pzTop}, nullptr);
        }
        const size_t nFaceBefore = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size();
        const double dBefore = FreshVolume(adMeshTol);
        const State zBefore = Now();
        EXPECT_EQ(0, sp_CreateExtractedVolume4AllBossRibGroupsInBody(BodyElm(), reinterpret_cast<AX_ELEMENT*>(pzTarget),
                                                                     1, 1));
        erClear();
        ExpectSame(zBefore, Now());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, IsolatedEdges());
        EXPECT_EQ(c.nTargetFace, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzTarget), AX_LIST_BODY_FACE).size());
        if (c.nTargetFace > 0) {
            EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_NEAR(brplate::PlateVolume(d), FreshVolume(adMeshTol), 1e-6);
            EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            _AX_BODY* const pzPlate = m_pzBody;
            m_pzBody = pzTarget;
            EXPECT_TRUE(axtest::CheckClosedShell(pzTarget));
            EXPECT_NEAR(c.dTargetVolume, FreshVolume(adMeshTol), c.dVolumeTol);
            m_pzBody = pzPlate;
        } else {
            EXPECT_EQ(nFaceBefore, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), 1e-9);
            EXPECT_EQ(1, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            EXPECT_EQ(c.eShape == RIB ? 0 : 1, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
            EXPECT_EQ(c.eShape == RIB ? 1 : 0, CountOf(sp_GetAllRibAttrInBody, BodyElm()));
            EXPECT_EQ(0u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzTarget), AX_LIST_BODY_VOLUME).size());
        }
    }
    s_iFailingStep = 0;
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// With model undo blocked (as while a processing log is open) a removal
// that succeeds still goes as before, and the body's copy goes with the run.
TEST_F(BossRibRemovalTest, WithUndoBlockedARemovalStillGoes)
{
    std::vector<Faces> vvBoss = BossPlate(3);
    ASSERT_EQ(3u, vvBoss.size());
    GroupEachBoss(vvBoss);
    const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
    {
        const sptest::ScopedUndoBlock zBlock;
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
    }
    erClear();
    EXPECT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
    ExpectPlainPlate(3);
    EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A rib that runs out of the plate's front face: its foot corners split the
// plate's top front edge, and once the rib is gone nothing keeps them. The
// plain block is left, its edges whole again: eight vertices, twelve
// edges, six faces, its volume by hand, at every fix level, directly and on
// a trial body.
TEST_F(BossRibRemovalTest, ARibFromTheFrontLeavesNoCornerOnTheFrontEdge)
{
    const steptest::URibSize s;
    for (const int iCheckMask : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
        for (int iFixLevel = 0; iFixLevel <= 3; ++iFixLevel) {
            SCOPED_TRACE(std::string(iCheckMask != 0 ? "trial" : "direct") + ", level " + std::to_string(iFixLevel));
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            const steptest::URibPlate z = steptest::AddURibPlate(b, s);
            ASSERT_EQ(16u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
            AX_ELEMENT* apzTop[1] = {z.pzRibTop};
            AX_ELEMENT* apzWall0[1] = {z.apzWall[0]};
            AX_ELEMENT* apzWall1[1] = {z.apzWall[2]};
            AX_ELEMENT* apzEnd[1] = {z.apzWall[1]};
            const double adDraft[3] = {0.0, 0.0, 1.0};
            AX_ELEMENT* pzRib = nullptr;
            ASSERT_EQ(0, sp_CreateRibAttr2(1, apzTop, 0, nullptr, 1, apzWall0, 1, apzWall1, 1, apzEnd, 0, nullptr,
                                           s.b - s.a, s.b - s.a, s.r, 0.0, adDraft, &pzRib));
            ASSERT_EQ(0, sp_SetBossRibRemovalMode(iFixLevel));
            ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(iCheckMask));
            const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
            EXPECT_EQ(0, sp_RemoveRib(pzRib));
            erClear();
            ExpectNothingStray(mAttr);
            EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
            EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_EQ(12u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
            EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(s.L * s.d * s.h, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
        }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A longer, lower rib from the front of a thinner plate, built with its
// faces the other way round, removed at fix levels 0 and 3: the plain plate
// is left (V8 E12 F6), closed, its faces facing one side, of its volume by
// hand, and no vertex-gap or self-intersection mark is added.
TEST_F(BossRibRemovalTest, ARibOfOtherSizeLeavesThePlainPlate)
{
    const steptest::URibSize s{8, 5, 0.5, 2.5, 3.25, 4, 0.4};
    for (const int iFixLevel : {0, 3}) {
        SCOPED_TRACE("level " + std::to_string(iFixLevel));
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const steptest::URibPlate z = steptest::AddURibPlate(b, s, true);
        AX_ELEMENT* apzTop[1] = {z.pzRibTop};
        AX_ELEMENT* apzWall0[1] = {z.apzWall[0]};
        AX_ELEMENT* apzWall1[1] = {z.apzWall[2]};
        AX_ELEMENT* apzEnd[1] = {z.apzWall[1]};
        const double adDraft[3] = {0.0, 0.0, 1.0};
        AX_ELEMENT* pzRib = nullptr;
        ASSERT_EQ(0, sp_CreateRibAttr2(1, apzTop, 0, nullptr, 1, apzWall0, 1, apzWall1, 1, apzEnd, 0, nullptr,
                                       s.b - s.a, s.b - s.a, s.r, 0.0, adDraft, &pzRib));
        std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
        ASSERT_EQ(0, sp_SetBossRibRemovalMode(iFixLevel));
        EXPECT_EQ(0, sp_RemoveRib(pzRib));
        erClear();
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
        EXPECT_NEAR(s.L * s.d * s.h, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
        std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
        for (int iType : {static_cast<int>(AX_ATTR_TYPE_VERTEX_SURF_GAP), static_cast<int>(AX_ATTR_TYPE_NO_SELF_INT_LEVEL)})
            EXPECT_LE(mAfter[iType], mBefore[iType]) << "attribute type " << iType;
    }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// An entry stopped a test a way: directly or on a trial body, at a poll or
// at a progress report. Each is long under the sanitizers.
class BossRibStoppedEntryTest : public BossRibRemovalTest,
                                public ::testing::WithParamInterface<std::tuple<bool, sptest::StopAt>> {
protected:
    void StopEachEntry(int iCheckMask, sptest::StopAt eStop, bool bUndoBlocked);
};

// The boss of the plate (all groups of the body, or its one group) and the
// ribs of the rib plate (all ribs of the body, or their rib group),
// removed directly and on trial bodies, while the host stops the run at any
// poll or progress report: a stopped run is a failure that leaves the body
// as it was (faces, closed shell without free edges, volume, every
// attribute); the run the stop does not reach removes the feature.
TEST_P(BossRibStoppedEntryTest, StoppedRemovalLeavesTheBodyAsItWas)
{
    StopEachEntry(std::get<0>(GetParam()) ? static_cast<int>(SP_CHECK_FREE_EDGES) : 0, std::get<1>(GetParam()),
                  false);
}

// The same with undo blocked (an open processing log), directly, at a
// poll: the body comes back from a copy, its elements and attributes
// under their ids, and the one group's handle is the group again.
TEST_F(BossRibStoppedEntryTest, WithUndoBlockedAStoppedRemovalLeavesTheBodyAsItWas)
{
    StopEachEntry(0, sptest::StopAt::POLL, true);
}

void BossRibStoppedEntryTest::StopEachEntry(int iCheckMask, sptest::StopAt eStop, bool bUndoBlocked)
{
    const brplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    enum class Entry { ALL_GROUPS, ONE_GROUP, ALL_RIBS, RIB_GROUP };
    const struct {
        const char* acName;
        Entry e;
    } aEntry[] = {{"all boss-rib groups", Entry::ALL_GROUPS},
                  {"one boss-rib group", Entry::ONE_GROUP},
                  {"all ribs", Entry::ALL_RIBS},
                  {"one rib group", Entry::RIB_GROUP}};
    for (const auto& w : aEntry) {
        SCOPED_TRACE(std::string(w.acName) + (iCheckMask == 0 ? ", direct" : ", trial"));
        ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(iCheckMask));
        sptest::ForEachStop(eStop, [&](int n) {
            const bool bRibs = w.e == Entry::ALL_RIBS || w.e == Entry::RIB_GROUP;
            AX_ELEMENT* pzGroup = nullptr;
            brplate::Features fAfter;
            fAfter.bCylinderBoss = false;
            fAfter.bSteppedBoss = false;
            fAfter.nRib = 0;
            if (bRibs) {
                m_pzBody = NewBody();
                brplate::Features fRibs = fAfter;
                fRibs.nRib = 2;
                const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build(fRibs);
                EXPECT_TRUE(z.bOk);
                std::vector<AX_ELEMENT*> vRib;
                for (size_t i = 0; i < z.vRib.size(); ++i)
                    vRib.push_back(RibOf(z.vRib[i], d.vRib[i], d.dThickness));
                EXPECT_EQ(0, sp_CreateRibGroupAttr(static_cast<int>(vRib.size()), vRib.data(), &pzGroup));
            } else {
                std::vector<Faces> vvBoss = BossPlate(1);
                EXPECT_EQ(1u, vvBoss.size());
                pzGroup = GroupEachBoss(vvBoss).at(0);
            }
            const size_t nFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size();
            const double dBefore = FreshVolume(adMeshTol);
            const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
            const State zBefore = Now();
            const auto vIds = sptest::AllIdsOf(m_pzBody);
            const std::string strShape = degentest::ShapeOf(BodyElm());
            const std::multiset<std::pair<int, int32_t>> setGroupId = sptest::IdsOfElements({pzGroup});
            int iRc = -1;
            bool bStopped = false;
            {
                const sptest::ScopedUndoBlock zBlock(bUndoBlocked);
                sptest::ScopedStop zStop(eStop, n);
                switch (w.e) {
                case Entry::ALL_GROUPS: iRc = sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr); break;
                case Entry::ONE_GROUP: iRc = sp_RemoveBossRibGroup(&pzGroup); break;
                case Entry::ALL_RIBS: iRc = sp_RemoveAllRibInBody(BodyElm()); break;
                case Entry::RIB_GROUP: iRc = sp_RemoveRibGroup(&pzGroup); break;
                }
                bStopped = zStop.Stopped();
            }
            erClear();
            ExpectSame(zBefore, Now());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
            EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(Body()));
            if (bStopped) {
                EXPECT_NE(0, iRc);
                EXPECT_NE(nullptr, pzGroup);
                EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
                EXPECT_EQ(strShape, degentest::ShapeOf(BodyElm()));
                if (w.e == Entry::ONE_GROUP || w.e == Entry::RIB_GROUP) {
                    const std::vector<AX_ELEMENT*> vAttr = axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE);
                    EXPECT_NE(vAttr.end(), std::find(vAttr.begin(), vAttr.end(), pzGroup));
                    EXPECT_EQ(setGroupId, sptest::IdsOfElements({pzGroup}));
                }
                EXPECT_EQ(nFace, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
                EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
                // A copy gives the fillets' arcs their circle type, which
                // meshes them a little otherwise.
                EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), bUndoBlocked ? 1e-4 * dBefore : 1e-6);
            } else if (bRibs) {
                EXPECT_EQ(0, iRc);
                EXPECT_EQ(static_cast<size_t>(brplate::FaceCount(fAfter)),
                          axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
                EXPECT_NEAR(brplate::Volume(d, fAfter), FreshVolume(adMeshTol), 0.002);
            } else {
                EXPECT_EQ(0, iRc);
                ExpectPlainPlate(1);
            }
            return bStopped;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(TrialAndStop, BossRibStoppedEntryTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(sptest::StopAt::POLL, sptest::StopAt::PROGRESS)));

// A NaN corner far from the features: each entry refuses the body with its
// code before anything changes.
TEST_F(BossRibRemovalTest, BodyWithNonFiniteGeometryIsRefused)
{
    std::vector<Faces> vvBoss = BossPlate(1);
    ASSERT_EQ(1u, vvBoss.size());
    AX_ELEMENT* pzGroup = GroupEachBoss(vvBoss).at(0);
    ASSERT_TRUE(sptest::PoisonCornerAt(m_pzBody, {0, 0, 0}));
    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    EXPECT_EQ(SP_BOSS_RIB_RC_NON_FINITE, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
    EXPECT_EQ(SP_BOSS_RIB_RC_NON_FINITE, sp_RemoveBossRibGroup(&pzGroup));
    EXPECT_EQ(SP_BOSS_RIB_RC_NON_FINITE, sp_RemoveAllRibInBody(BodyElm()));
    erClear();
    EXPECT_NE(nullptr, pzGroup);
    EXPECT_EQ(9u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

namespace {

// Fails the fix-up of the second set only.
int s_nFixUp = 0;
int FailSecondFixUp(int iStep)
{
    return iStep == ST_STEP_INNER_EDGES && ++s_nFixUp == 2 ? 1 : 0;
}

} // namespace

// A run a test a way: with undo off or on, stopped at a poll or at a
// progress report. Each is long under the sanitizers.
class BossRibStopTest : public BossRibRemovalTest,
                        public ::testing::WithParamInterface<std::tuple<bool, sptest::StopAt>> {};

// The middle set of three fails and is taken back by its own undo point
// inside the whole-body run, which the host stops at any poll or progress
// report, or not at all; with undo off, and with undo switched on by the
// caller before the plate was built (a roll-back past the run's own point
// would take the plate itself away). A stopped run leaves the plate with
// its three bosses and groups; a run the stop does not reach answers 0 and
// leaves the middle boss alone on the plate. Either way the shell is
// closed without free or same-way edges and the caller's undo switch is
// as it was.
TEST_P(BossRibStopTest, ASetTakenBackInsideARunLeavesTheBodyRightWhenTheRunEnds)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    const double dOneBoss =
        M_PI * m_d.dRadius * m_d.dRadius * (m_d.dTop - m_d.dThickness) + bossplate::FilletRingVolume(m_d);
    const bool bUndoOn = std::get<0>(GetParam());
    const sptest::StopAt eStop = std::get<1>(GetParam());
    SCOPED_TRACE(bUndoOn ? "undo on" : "undo off");
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), bUndoOn ? 1 : 0, bUndoOn ? 20 : 0));
    ASSERT_EQ(0, sp_SetBossRibRemovalMode(1));
    sptest::ForEachStop(eStop, [&](int n) {
        std::vector<Faces> vvBoss = BossPlate(3);
        EXPECT_EQ(3u, vvBoss.size());
        GroupEachBoss(vvBoss);
        const double dBefore = FreshVolume(adMeshTol);
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        const State zBefore = Now();
        s_iFailingStep = 0;
        s_nFixUp = 0;
        const KspAutoRestoreRemoveFacesStepHook zHook(&FailSecondFixUp);
        int iRc = -1;
        bool bStopped = false;
        {
            sptest::ScopedStop zStop(eStop, n);
            iRc = sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr);
            bStopped = zStop.Stopped();
        }
        erClear();
        ExpectSame(zBefore, Now());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
        EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(Body()));
        int bEnabled = -1;
        EXPECT_EQ(0, ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, nullptr));
        EXPECT_EQ(bUndoOn ? 1 : 0, bEnabled);
        if (bStopped) {
            EXPECT_NE(0, iRc);
            EXPECT_EQ(15u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
            EXPECT_EQ(3, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), 1e-6);
        } else {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(3, s_nFixUp);
            EXPECT_EQ(9u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_EQ(1, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            EXPECT_EQ(1, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
            EXPECT_NEAR(3 * m_d.dCell * m_d.dCell * m_d.dThickness + dOneBoss, FreshVolume(adMeshTol), 0.002);
        }
        return bStopped;
    });
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

INSTANTIATE_TEST_SUITE_P(UndoAndStop, BossRibStopTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(sptest::StopAt::POLL, sptest::StopAt::PROGRESS)));

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A boss on a rod's wall (RadialRodTestSupport.h), recognised with the
// default settings and grouped, removed at every fix level directly and on
// a trial body. Each leaves the plain rod F3 E3 V2: a closed shell of the
// rod's volume without the boss's faces or attributes. At levels 2 and 3
// the cap over the root lies on the rod's wall and goes into it (level 2
// had kept it outside the shell, level 3 beside the wall); bosses of radius
// 0.6 and 1.2 on taller rods are tried at those levels.
TEST_F(BossRibRemovalTest, ABossOnACurvedWallLeavesThePlainRod)
{
    struct Case {
        const char* acName;
        int iFixLevel;
        int iCheckMask;
    };
    const Case aCase[] = {{"direct, level 0", 0, 0},
                          {"trial, level 0", 0, SP_CHECK_FREE_EDGES},
                          {"direct, level 1", 1, 0},
                          {"trial, level 1", 1, SP_CHECK_FREE_EDGES},
                          {"direct, level 2", 2, 0},
                          {"trial, level 2", 2, SP_CHECK_FREE_EDGES},
                          {"direct, level 3", 3, 0},
                          {"trial, level 3", 3, SP_CHECK_FREE_EDGES}};
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const double r : {0.3, 0.6, 1.2})
        for (const Case& c : aCase) {
            if (r > 0.3 && c.iFixLevel < 2)
                continue;
            SCOPED_TRACE(std::string(c.acName) + ", radius " + std::to_string(r));
            radialrod::Size s;
            s.r = r;
            s.H = r < 0.5 ? 1.0 : 2.5 * r;
            s.zc = s.H / 2;
            s.bBoss = true;
            s.dEnd = 5.0;
            s.iOrder = 4;
            s.nStep = 16;
            m_pzBody = NewBody();
            ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
            axtest::BrepBodyBuilder b(m_pzBody);
            const radialrod::Rod z = radialrod::AddRod(b, s);
            ASSERT_NE(nullptr, z.pzFeatureEnd);
            ASSERT_NO_FATAL_FAILURE(GroupTheRodsBoss(false));
            ASSERT_EQ(0, sp_SetBossRibRemovalMode(c.iFixLevel));
            ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(c.iCheckMask));
            EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
            erClear();
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, ck_CheckEdgeFreeInBody(BodyElm()));
            EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(BodyElm()));
            EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
            EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            const double dVolume = radialrod::RodVolume(s);
            EXPECT_NEAR(dVolume, FreshVolume(adMeshTol), 1e-4 * dVolume);
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_EQ(0, IsolatedEdges());
        }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// Bosses of other sizes and places removed at every fix level, directly
// and on a trial body: a cylinder boss of radius 0.8 up to 2.1 off the
// centre of the plate 5 x 3.5 x 0.7 leaves the plain plate F6 E12 V8; a
// radial boss of radius 0.7 out to x = -4.2 on a rod of radius 3 and
// height 2 (recognised with the highest root) leaves the plain rod F3 E3
// V2. Each is one closed shell without free or isolated edges, of the
// solid's volume, and keeps no boss, group or working attribute.
TEST_F(BossRibRemovalTest, BossesOfOtherSizesLeaveThePlainSolid)
{
    brplate::Dimensions d;
    d.dWidth = 5.0;
    d.dDepth = 3.5;
    d.dThickness = 0.7;
    d.adBossCentre[0] = 3.6;
    d.adBossCentre[1] = 1.2;
    d.dBossRadius = 0.8;
    d.dBossTop = 2.1;
    radialrod::Size s;
    s.R = 3.0;
    s.H = 2.0;
    s.r = 0.7;
    s.zc = 1.0;
    s.bBoss = true;
    s.dEnd = 4.2;
    s.iOrder = 4;
    s.nStep = 16;
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const bool bRod : {false, true})
        for (const int iCheckMask : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
            for (const int iFixLevel : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::string(bRod ? "rod" : "plate") + (iCheckMask != 0 ? ", trial" : ", direct") +
                             ", level " + std::to_string(iFixLevel));
                m_pzBody = NewBody();
                ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
                double dVolume = 0.0;
                if (bRod) {
                    axtest::BrepBodyBuilder b(m_pzBody);
                    ASSERT_NE(nullptr, radialrod::AddRod(b, s).pzFeatureEnd);
                    ASSERT_NO_FATAL_FAILURE(GroupTheRodsBoss(true));
                    dVolume = radialrod::RodVolume(s);
                } else {
                    brplate::Features f;
                    f.bSteppedBoss = false;
                    f.nRib = 0;
                    const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build(f);
                    ASSERT_TRUE(z.bOk);
                    EXPECT_NEAR(brplate::Volume(d, f), FreshVolume(adMeshTol), 0.002);
                    BossGroup({z.zBoss.pzWall, z.zBoss.pzTop}, nullptr);
                    dVolume = brplate::PlateVolume(d);
                }
                const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
                ASSERT_EQ(0, sp_SetBossRibRemovalMode(iFixLevel));
                ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(iCheckMask));
                EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
                erClear();
                std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
                for (int iType : {3, 523, 1000048, 1000074})
                    EXPECT_EQ(0, mAfter[iType]) << "attribute type " << iType;
                for (int iType : {1000003, 1000045})
                    EXPECT_LE(mAfter[iType], mBefore.count(iType) != 0 ? mBefore.at(iType) : 0)
                        << "attribute type " << iType;
                EXPECT_EQ(bRod ? 3 : 6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
                EXPECT_EQ(bRod ? 3 : 12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
                EXPECT_EQ(bRod ? 2 : 8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
                EXPECT_EQ(0, IsolatedEdges());
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_EQ(0, ck_CheckEdgeFreeInBody(BodyElm()));
                EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(BodyElm()));
                EXPECT_NEAR(dVolume, FreshVolume(adMeshTol), 1e-4 * dVolume);
                EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
                EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
            }
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// A radial boss on a rod of another radius and on rods turned so that the
// boss stands along y or z, recognised with the default settings; on the
// side of a cone widening either way, square to the cone's axis (whose base
// lies across the boss's axis nowhere: recognised from the highest root) and
// along the side's normal (recognised with the default settings). Each is
// removed with the default fix level, directly and on a trial body: the
// plain rod or cone (F3 E3 V2, one closed shell of its volume, no boss,
// group or working attribute).
TEST_F(BossRibRemovalTest, ABossOnATurnedRodOrAConeLeavesThePlainSolid)
{
    struct Case {
        const char* acName;
        double R, R1, r, dEnd;
        std::array<double, 16> adTurn;
        bool bAlongNormal = false;
    };
    const std::array<double, 16> I = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The rod along z and the boss along -y; the rod along y and the boss
    // along -z; the rod along x and the boss along -y.
    const std::array<double, 16> Z90 = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::array<double, 16> Q = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    const std::array<double, 16> P = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    const Case aCase[] = {
        {"rod along z, boss along y", 4.0, -1.0, 0.6, 5.0, Z90},
        {"rod of radius 2 along y, boss along z", 2.0, -1.0, 1.2, 3.5, Q},
        {"cone narrowing upwards", 4.0, 3.0, 0.6, 5.0, I},
        {"cone widening along x, boss along y", 3.0, 4.0, 0.6, 5.0, P},
        {"cone narrowing upwards, boss along its normal", 4.0, 3.0, 0.6, 5.0, I, true},
        {"cone widening along x, boss along its normal", 3.0, 4.0, 0.6, 5.0, P, true},
    };
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const Case& c : aCase)
        for (const int iCheckMask : {0, static_cast<int>(SP_CHECK_FREE_EDGES)}) {
            SCOPED_TRACE(std::string(c.acName) + (iCheckMask != 0 ? ", trial" : ", direct"));
            radialrod::Size s;
            s.R = c.R;
            s.R1 = c.R1;
            s.r = c.r;
            s.H = 3.0;
            s.zc = 1.5;
            s.bBoss = true;
            s.dEnd = c.dEnd;
            s.iOrder = 4;
            s.nStep = 16;
            s.bAlongNormal = c.bAlongNormal;
            m_pzBody = NewBody();
            ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
            axtest::BrepBodyBuilder b(m_pzBody);
            ASSERT_NE(nullptr, radialrod::AddRod(b, s).pzFeatureEnd);
            ASSERT_EQ(0, ax_TransformVolume(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME).at(0), c.adTurn.data()));
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(radialrod::Volume(s), FreshVolume(adMeshTol), 1e-4 * radialrod::Volume(s));
            ASSERT_NO_FATAL_FAILURE(GroupTheRodsBoss(c.R1 > 0.0 && !c.bAlongNormal));
            const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
            ASSERT_EQ(0, sp_SetBossRibRemovalCheckMask(iCheckMask));
            EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
            erClear();
            std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
            for (int iType : {3, 523, 1000048, 1000074})
                EXPECT_EQ(0, mAfter[iType]) << "attribute type " << iType;
            for (int iType : {1000003, 1000045})
                EXPECT_LE(mAfter[iType], mBefore.count(iType) != 0 ? mBefore.at(iType) : 0)
                    << "attribute type " << iType;
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_EQ(0, IsolatedEdges());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, ck_CheckEdgeFreeInBody(BodyElm()));
            EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(BodyElm()));
            EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
            EXPECT_NEAR(radialrod::RodVolume(s), FreshVolume(adMeshTol), 1e-4 * radialrod::RodVolume(s));
            EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
            EXPECT_EQ(0, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
        }
}

} // namespace bossribremovaltest
