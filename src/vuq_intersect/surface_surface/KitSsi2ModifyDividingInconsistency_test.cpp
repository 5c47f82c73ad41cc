#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/Ssi2PatchTestSupport.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

using ssi2test::PatchPtr;
using vuq::KitSsi2SurfacePatch;

class ModifyDividingInconsistency : public ssi2test::Ssi2Fixture {
protected:
    // The unit square (or one dHeight high) split at eDir = 0.5, with its
    // lower child split across at 0.5 again and the upper child left
    // whole. Along the split line the lower child's first half says "on
    // the surface", its second half and the upper child say "positive".
    // All other boundaries are positive. iCorner0: class of corner 0.
    PatchPtr OneSideDivided(int eDir, double dHeight, int iCorner0)
    {
        m_pzSquare = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, dHeight, 0});
        const int aiCorner[4] = {iCorner0, 1, 1, 1};
        const int aePositive[4] = {1, 1, 1, 1};
        PatchPtr pzRoot = ssi2test::Root(m_pzSquare.get(), aiCorner, aePositive);
        ssi2test::SplitByHand(pzRoot.get(), eDir, 0.5, 1, 1);
        KitSsi2SurfacePatch* pzLower = pzRoot->m_apChild[0];
        ssi2test::SplitByHand(pzLower, 1 - eDir, 0.5, 1, 1);
        for (KitSsi2SurfacePatch* pz : {pzLower->m_apChild[0], pzLower->m_apChild[1], pzRoot->m_apChild[1]})
            ssi2test::SetBoundaryClasses(pz, 1, 1, 1, 1);
        const int iLowerSide = eDir == 0 ? 3 : 1;
        pzLower->m_apChild[0]->m_aeBoundaryClass[iLowerSide] = vuq::CC_ON;
        return pzRoot;
    }

    geotest::SurfacePtr m_pzSquare;
    // Far above the square: nothing the repair splits meets it.
    geotest::SurfacePtr m_pzRef = ssi2test::PlaneZ(10.0);
};

TEST_F(ModifyDividingInconsistency, SplitsTheUndividedNeighbourAtTheEndsOfTheDisagreement)
{
    for (int eDir = 0; eDir < 2; ++eDir) {
        SCOPED_TRACE(eDir);
        const vuq::KitSsi2Option zOption = Option();
        vuq::KitSsi2RefSurface zRef(zOption, m_pzRef.get(), nullptr, false, true);
        PatchPtr pzRoot = OneSideDivided(eDir, 1.0, vuq::KitSsi2Vertex::PC_ON);
        KitSsi2SurfacePatch* pzUpper = pzRoot->m_apChild[1];
        KitSsi2SurfacePatch* pzOnLeaf = pzRoot->m_apChild[0]->m_apChild[0];

        int nModified = -5;
        pzRoot->ModifyDividingInconsistency(zOption, &zRef, &nModified);
        EXPECT_EQ(1, nModified);
        // The stretch [0, 0.5] ends on the upper leaf's boundary at 0 and
        // inside it at 0.5; for the on-surface leaf both ends are its own
        // boundaries, so it stays whole.
        ASSERT_TRUE(pzUpper->IsSplitted());
        EXPECT_EQ(1 - eDir, pzUpper->m_eFixedDirToSplit);
        EXPECT_DOUBLE_EQ(0.5, pzUpper->m_dParamToSplit);
        EXPECT_FALSE(pzOnLeaf->IsSplitted());
        EXPECT_FALSE(pzRoot->m_apChild[0]->m_apChild[1]->IsSplitted());
    }
}

TEST_F(ModifyDividingInconsistency, LeavesTheTreeAloneWithoutAnOnSurfaceCornerOrALongEnoughStretch)
{
    struct Case {
        const char* acName;
        double dHeight;
        int iCorner0;
    };
    // The short case: the stretch is half of 1e-3 long in space, under dTol.
    for (const Case& zCase : {Case{"no corner on", 1.0, vuq::KitSsi2Vertex::PC_POSITIVE},
                              Case{"short stretch", 1e-3, vuq::KitSsi2Vertex::PC_ON}}) {
        SCOPED_TRACE(zCase.acName);
        const vuq::KitSsi2Option zOption = Option();
        vuq::KitSsi2RefSurface zRef(zOption, m_pzRef.get(), nullptr, false, true);
        PatchPtr pzRoot = OneSideDivided(0, zCase.dHeight, zCase.iCorner0);
        int nModified = -5;
        pzRoot->ModifyDividingInconsistency(zOption, &zRef, &nModified);
        EXPECT_EQ(0, nModified);
        EXPECT_FALSE(pzRoot->m_apChild[1]->IsSplitted());
        EXPECT_FALSE(pzRoot->m_apChild[0]->m_apChild[0]->IsSplitted());
    }
}

TEST_F(ModifyDividingInconsistency, NeverComparesTheOuterBoundary)
{
    const vuq::KitSsi2Option zOption = Option();
    vuq::KitSsi2RefSurface zRef(zOption, m_pzRef.get(), nullptr, false, true);
    m_pzSquare = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const int aiOn[4] = {0, 0, 0, 0};
    const int aeMixed[4] = {0, 1, 2, 3};
    PatchPtr pzRoot = ssi2test::Root(m_pzSquare.get(), aiOn, aeMixed);
    pzRoot->ModifyDividingInconsistency(zOption, &zRef, nullptr);
    EXPECT_FALSE(pzRoot->IsSplitted());
}

} // namespace

namespace {

TEST_F(ModifyDividingInconsistency, RefusesASplitDirectionOtherThanUAndV)
{
    const vuq::KitSsi2Option zOption = Option();
    vuq::KitSsi2RefSurface zRef(zOption, m_pzRef.get(), nullptr, false, true);
    PatchPtr pzRoot = OneSideDivided(0, 1.0, vuq::KitSsi2Vertex::PC_ON);
    pzRoot->m_eFixedDirToSplit = 2;
    QrvErrorLogScope zLog;
    bool bRaised = false;
    try {
        pzRoot->ModifyDividingInconsistency(zOption, &zRef, nullptr);
    } catch (const KxuException&) {
        bRaised = QrvErrorLogScope::Raised("internal error");
    }
    EXPECT_TRUE(bRaised);
    pzRoot->m_eFixedDirToSplit = 0;
    erClear();
}

} // namespace
