// Boss and rib removal through its entry points on plates built by the
// kernel's creators: the features' attributes made by the attribute
// creators, the result judged by counts, closed shells, free edges, the
// check items and the volume worked by hand.
#include "vuq_simplify/boss_rib/removal/sp_RemoveRib.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"
#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"

#include <string>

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
// level: the plate alone, its top one face again, the volume of the plate,
// no boss or group attribute left; the current body and the fitting time
// limit as before.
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
                 {"direct, level 2", 2, 0},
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

// A refused trial leaves every face and attribute as it was and counts
// nothing removed: forced back by the environment at each fix level, and
// rejected by the free-edge check at fix level 1, whose wire edges are new
// free edges (the checks run with the work body current, so nothing they
// make lands in the original body).
TEST_F(BossRibRemovalTest, ARefusedTrialLeavesTheBodyAndItsAttributes)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    const struct {
        const char* acName;
        bool bRevert;
        int iFixLevel;
    } aCase[] = {{"reverted, level 0", true, 0}, {"reverted, level 1", true, 1}, {"reverted, level 2", true, 2},
                 {"reverted, level 3", true, 3}, {"free edges rejected, level 1", false, 1}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        std::unique_ptr<EnvScope> pzRevert;
        if (w.bRevert)
            pzRevert.reset(new EnvScope("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1"));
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

// Fix level 1 keeps the border of the removed faces as wire edges: the
// plate's top is one face again and the volume the plate's, with the three
// root circles left as wires in the direct way; a trial deletes the wires
// that mark no face-group border before it copies the result back.
TEST_F(BossRibRemovalTest, AtFixLevelOneTheRootCirclesStayAsWires)
{
    const double adMeshTol[2] = {0.0002, 5.0};
    std::vector<Faces> vvBoss = BossPlate(3);
    ASSERT_EQ(3u, vvBoss.size());
    GroupEachBoss(vvBoss);
    ASSERT_EQ(0, sp_SetBossRibRemovalMode(1));
    EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
    erClear();
    EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(3, IsolatedEdges());
    EXPECT_EQ(15u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    EXPECT_NEAR(3 * m_d.dCell * m_d.dCell * m_d.dThickness, FreshVolume(adMeshTol), 0.002);
    EXPECT_EQ(0, CountOf(sp_GetAllBossRibGroupInBody, BodyElm()));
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

// One boss-rib group goes with its attribute, its boss attribute stays and
// the caller's handle is cleared; null addresses change nothing.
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
    EXPECT_EQ(1, CountOf(sp_GetAllBossAttrInBody, BodyElm()));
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
                 {"bosses and ribs, direct, level 0", true, 0, 0},
                 {"bosses and ribs, trial, level 0", true, 0, 0x0F},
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
        EXPECT_EQ(0, sp_RemoveAllBossRibGroupInBody(BodyElm(), false, nullptr));
        erClear();
        ExpectSame(zBefore, Now());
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

// The boss of the plate (all groups of the body, or its one group) and the
// ribs of the rib plate (all ribs of the body, or their rib group),
// removed directly and on trial bodies, while the host stops the run at any
// poll or progress report: a stopped run is a failure that leaves the body
// as it was (faces, closed shell without free edges, volume, every
// attribute); the run the stop does not reach removes the feature.
TEST_F(BossRibRemovalTest, StoppedRemovalLeavesTheBodyAsItWas)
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
    for (int iCheckMask : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
        for (const auto& w : aEntry)
            for (sptest::StopAt eStop : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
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
                    int iRc = -1;
                    bool bStopped = false;
                    {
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
                        EXPECT_EQ(nFace, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
                        EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
                        EXPECT_NEAR(dBefore, FreshVolume(adMeshTol), 1e-6);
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
