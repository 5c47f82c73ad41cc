// A plate with filleted bosses for the tests of boss and rib removal, the
// boss attributes and groups made by the attribute creators, and the state
// a removal must give back.
#ifndef BOSS_RIB_REMOVAL_TEST_SUPPORT_H
#define BOSS_RIB_REMOVAL_TEST_SUPPORT_H

#include "vuq_simplify/boss_rib/removal/sp_RemoveRib.h"
#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"
#include "vuq_simplify/boss_rib/removal/st_GroupingNeighboringBossRibGroup.h"
#include "vuq_simplify/boss_rib/removal/st_MergeFacesInEachFaceGroup.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"
#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstdlib>
#include <set>
#include <vector>

namespace bossribremovaltest {

using Faces = std::vector<AX_ELEMENT*>;

// Copies the neighbour list into a vector and frees the library's array, so callers own nothing
// they must release. BossPlate finds the faces of each boss through this adjacency alone.
inline Faces Neighbors(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetFaceAllConnectedFaces(pzFace, &n, &apz));
    // A null array gives an empty vector, whatever count came back with it.
    Faces v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    // The release takes the address of a void pointer, hence the local copy. It must come after
    // the vector has been filled.
    ax_free(&pv);
    return v;
}

// Runs a query of the collecting kind on the body, throws the list away and returns just its
// length.
inline int CountOf(int (*pfQuery)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzBody)
{
    // Starting at -1 keeps a query that never wrote its count from passing as "none found".
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, pfQuery(pzBody, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    return n;
}

// Sets an environment key for a scope.
class EnvScope {
public:
    // The key's pointer is stored, not its text, so the string must outlive the scope; a literal
    // does. A value already set under the key is overwritten.
    EnvScope(const char* acKey, const char* acValue) : m_acKey(acKey) { setenv(acKey, acValue, 1); }
    ~EnvScope() { unsetenv(m_acKey); }

private:
    const char* m_acKey;
};

// Fixture for removal tests. BossPlate builds the body and lists the faces of each boss,
// GroupEachBoss turns those lists into attributes and groups, and after the removal
// ExpectPlainPlate judges the body. Now and ExpectSame bracket the call to show that the settings
// came back.
class BossRibRemovalTest : public rmtest::RemoveFacesFixture {
protected:
    void TearDown() override
    {
        // Mode and check mask outlive a single test, so both go back to 0 here; otherwise one
        // test's choice would steer the next.
        sp_SetBossRibRemovalMode(0);
        sp_SetBossRibRemovalCheckMask(0);
        RemoveFacesFixture::TearDown();
    }
    AX_ELEMENT* BodyElm() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // A plate with n filleted bosses; per boss its fillet, wall and top.
    std::vector<Faces> BossPlate(int nBoss)
    {
        // nBoss must be at least 1, because the first fillet is read below without a further test.
        m_pzBody = NewBody();
        Faces vFillet;
        EXPECT_TRUE(bossplate::BossPlateBuilder(m_pzBody, m_d).Build(nBoss, &vFillet));
        std::vector<Faces> vvBoss;
        if (static_cast<int>(vFillet.size()) != nBoss)
            return vvBoss;
        // The plate's top is the one neighbour every fillet shares.
        std::set<AX_ELEMENT*> setCommon;
        // Start from the neighbours of the first fillet, then keep only those that each further
        // fillet touches too.
        for (AX_ELEMENT* pzFace : Neighbors(vFillet[0]))
            setCommon.insert(pzFace);
        for (AX_ELEMENT* pzFillet : vFillet) {
            std::set<AX_ELEMENT*> setKeep;
            for (AX_ELEMENT* pzFace : Neighbors(pzFillet))
                if (setCommon.count(pzFace) != 0)
                    setKeep.insert(pzFace);
            setCommon.swap(setKeep);
        }
        // With several bosses just the plate's top survives the intersection. With one boss
        // nothing is narrowed, so both neighbours of its fillet remain: the boss wall and the
        // plate's top.
        EXPECT_EQ(nBoss > 1 ? 1u : 2u, setCommon.size());
        for (AX_ELEMENT* pzFillet : vFillet) {
            Faces vBoss{pzFillet};
            for (AX_ELEMENT* pzWall : Neighbors(pzFillet)) {
                // The shared set singles out the plate's top only for two or more bosses. For a
                // single boss it also holds the wall, so skipping by it would lose the wall; the
                // neighbour count below decides instead.
                if (nBoss > 1 ? setCommon.count(pzWall) != 0 : false)
                    continue;
                const Faces vNext = Neighbors(pzWall);
                // A boss wall touches exactly two faces, its fillet and the boss top. The plate's
                // top also borders the plate's sides, so its count is higher.
                if (vNext.size() != 2u)
                    continue; // the plate's top
                vBoss.push_back(pzWall);
                for (AX_ELEMENT* pzTop : vNext)
                    if (pzTop != pzFillet)
                        vBoss.push_back(pzTop);
            }
            // The order is fillet, wall, top.
            EXPECT_EQ(3u, vBoss.size());
            vvBoss.push_back(vBoss);
        }
        return vvBoss;
    }
    // A boss attribute and a boss-rib group holding it, per boss.
    std::vector<AX_ELEMENT*> GroupEachBoss(std::vector<Faces>& vvBoss)
    {
        std::vector<AX_ELEMENT*> vGroup;
        for (Faces& vBoss : vvBoss) {
            AX_ELEMENT* pzBoss = nullptr;
            // One attribute per boss covers all its faces; the group made next holds that single
            // attribute and an empty second list.
            EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vBoss.size()), vBoss.data(), &pzBoss));
            AX_ELEMENT* pzGroup = nullptr;
            EXPECT_EQ(0, sp_CreateBossRibGroupAttr(1, &pzBoss, 0, nullptr, &pzGroup));
            vGroup.push_back(pzGroup);
        }
        return vGroup;
    }
    // The body's one recognised boss made a boss-rib group, recognised with
    // the default root setting or the highest root.
    void GroupTheRodsBoss(bool bHighestRoot)
    {
        // The flag is global, so its old value is kept and put back once recognition has run.
        const int iHighest = sp_GetBossRibFlag2();
        ASSERT_EQ(0, sp_SetBossRibFlag2(bHighestRoot ? 1 : 0));
        // A non-fatal check on purpose: a fatal one would return here and leave the flag changed
        // for later tests.
        EXPECT_EQ(0, sp_CheckAllBossInBody(BodyElm(), 0.2, 1.0, 0.1, 10.0));
        sp_SetBossRibFlag2(iHighest);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetAllBossAttrInBody(BodyElm(), &n, &apz));
        Faces vBoss(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        // Grouping below reads the first entry, so any count other than one stops here. The fatal
        // checks leave only this helper, not the test that called it.
        ASSERT_EQ(1u, vBoss.size());
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, sp_CreateBossRibGroupAttr(1, vBoss.data(), 0, nullptr, &pzGroup));
    }
    void ExpectPlainPlate(int nBoss)
    {
        const double adMeshTol[2] = {0.0002, 5.0};
        // Six faces, twelve edges and eight vertices are the counts of a plain box: no fillet,
        // wall or top of a boss is left, nor an edge or vertex of one.
        EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_EQ(12u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
        EXPECT_EQ(0, ck_CheckEdgeManyFacesInBody(Body()));
        EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(Body()));
        EXPECT_EQ(0, ck_CheckLoopGapInBody(Body(), 0.01));
        EXPECT_EQ(0, ck_CheckLoopSelfIntersectInBody(Body(), 0.01));
        // The plate has one square cell per boss, so three bosses give 3 * dCell * dCell *
        // dThickness. Boss material left behind would raise the volume above that.
        EXPECT_NEAR(nBoss * m_d.dCell * m_d.dCell * m_d.dThickness, FreshVolume(adMeshTol), 0.002);
    }

    // Saves the state a removal must give back.
    struct State {
        // Compared by address: the same body must be current again, not an equal one.
        _AX_BODY* pzCurrent = nullptr;
        int iFixLevel = 0;
        int iCheckMask = 0;
        int iFitLimit = 0;
    };
    // Take one snapshot before the removal and one after it, and hand both to ExpectSame.
    static State Now()
    {
        State z;
        EXPECT_EQ(0, ax_GetCurrentBody(&z.pzCurrent));
        z.iFixLevel = sp_GetBossRibRemovalMode();
        z.iCheckMask = sp_GetBossRibRemovalCheckMask();
        EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&z.iFitLimit));
        return z;
    }
    static void ExpectSame(const State& a, const State& b)
    {
        // Separate non-fatal checks, so one run reports every value that differs.
        EXPECT_EQ(a.pzCurrent, b.pzCurrent);
        EXPECT_EQ(a.iFixLevel, b.iFixLevel);
        EXPECT_EQ(a.iCheckMask, b.iCheckMask);
        EXPECT_EQ(a.iFitLimit, b.iFitLimit);
    }
    int IsolatedEdges()
    {
        // Stays -1 if the query fails before writing a count, which no real result can equal.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectIsolateEdgeInBody(BodyElm(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }

    // Shared by BossPlate, which builds from it, and ExpectPlainPlate, which derives the expected
    // volume from it. Change it before building and leave it alone until the check is done.
    bossplate::Dimensions m_d;
};

} // namespace bossribremovaltest

#endif
