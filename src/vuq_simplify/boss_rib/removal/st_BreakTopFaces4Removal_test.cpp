// The faces that belong to a set of bosses and ribs, on the plate with
// bosses and ribs: a rib's walls carry its fringes and spine, excluded
// walls carry nothing, a boss gives all its faces.
#include "vuq_simplify/boss_rib/removal/st_BreakTopFaces4Removal.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"

namespace bossribremovaltest {

// Each case compares the whole set, so a surplus face fails as surely as a missing one.
TEST_F(BossRibRemovalTest, TheFacesOfASetAreItsWallsAndWhatTheyCarry)
{
    const brplate::Dimensions d;
    m_pzBody = NewBody();
    const brplate::Built z = brplate::BossRibPlateBuilder(m_pzBody, d).Build();
    ASSERT_TRUE(z.bOk);
    const brplate::Rib& r = z.vRib[0];
    AX_ELEMENT* apzTop[1] = {r.pzTop};
    AX_ELEMENT* apzWall0[1] = {r.apzSide[0]};
    AX_ELEMENT* apzWall1[1] = {r.apzSide[1]};
    AX_ELEMENT* apzEnd0[1] = {r.apzEnd[0]};
    AX_ELEMENT* apzEnd1[1] = {r.apzEnd[1]};
    const double adDraft[3] = {0.0, 0.0, 1.0};
    AX_ELEMENT* pzRib = nullptr;
    // The spine fringe is left empty and each end face is listed as the fringe of one side wall.
    ASSERT_EQ(0, sp_CreateRibAttr2(1, apzTop, 0, nullptr, 1, apzWall0, 1, apzWall1, 1, apzEnd0, 1, apzEnd1, 0.1, 0.1,
                                   0.6, 0.0, adDraft, &pzRib));
    Faces vStep = z.zStep.Faces();
    AX_ELEMENT* pzBoss = nullptr;
    ASSERT_EQ(0, sp_CreateBossAttr(static_cast<int>(vStep.size()), vStep.data(), &pzBoss));
    // With side 1 excluded, both ends are still expected: the fringes of both sides are tested
    // together, and each end touches side 0. With both walls excluded there is no seed, so even
    // the top, which is not excluded itself, drops out.
    const struct {
        const char* acName;
        bool bRib, bBoss;
        st_ElementIdSet setExcluded;
        st_ElementIdSet setExpected;
    } aCase[] = {
        {"the rib", true, false, {}, {r.pzTop, r.apzSide[0], r.apzSide[1], r.apzEnd[0], r.apzEnd[1]}},
        {"the rib, one wall excluded", true, false, {r.apzSide[1]},
         {r.pzTop, r.apzSide[0], r.apzEnd[0], r.apzEnd[1]}},
        {"the rib, both walls excluded", true, false, {r.apzSide[0], r.apzSide[1]}, {}},
        {"the stepped boss", false, true, {}, st_ElementIdSet(vStep.begin(), vStep.end())},
    };
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        // A fresh set for each case, since the collector only adds to it.
        st_ElementIdSet setOut;
        // The 0 means that no rib or boss failed to read. The extended passes run too, but find
        // nothing to add as the spine fringe is empty.
        EXPECT_EQ(0, st_CollectAllRelatedFacesInBossRib(w.bBoss ? st_AttrList{pzBoss} : st_AttrList(),
                                                        w.bRib ? st_AttrList{pzRib} : st_AttrList(), w.setExcluded,
                                                        setOut, true));
        EXPECT_EQ(w.setExpected, setOut);
    }
}

} // namespace bossribremovaltest
