// The surface that replaces two surfaces continuing each other.
#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"

#include "vuq_simplify/face_merge/SurfaceJoinTestSupport.h"
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"

#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using sjtest::SurfacePtr;

class ConnectedSurfaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        erClear();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    // Tests the pair and joins it as the test answers.
    int Join(NF_SURFACE* pzA, NF_SURFACE* pzB, SurfacePtr* pzJoined, int iAllowFit = 0, int iFitExpected = 0)
    {
        const int aiAll[4] = {1, 1, 1, 1};
        int iConnect = 0, iFit = 0, iBnd = 0, iIsoDir = 0;
        double dIso = 0.0;
        EXPECT_EQ(0, sp_AreConnectableSurfacesWithSameIsopara(m_adTol, 1e-3, 1.0, aiAll, &pzA, &pzB, iAllowFit,
                                                              &iConnect, &iFit, &iBnd, &iIsoDir, &dIso));
        EXPECT_NE(SP_CONNECT_NONE, iConnect);
        EXPECT_EQ(iFitExpected, iFit);
        NF_SURFACE* pz = nullptr;
        const int iRc = sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(m_adTol, 1e-3, pzA, pzB, iBnd, iIsoDir, dIso,
                                                                        iConnect, iFit, &pz);
        pzJoined->reset(pz);
        return iRc;
    }
    double m_adTol[3] = {};
};

// The parts of a split patch join into the patch again: every sample of
// the patch lies on the joined surface and every sample of the joined
// surface on the patch, whichever part comes first.
TEST_F(ConnectedSurfaceTest, SplitPatchJoinsIntoTheOriginal)
{
    struct Case {
        const char* acName;
        int iDir;
        double t;
        bool bSwap;
    };
    const Case aCase[] = {
        {"u split", 0, 0.3, false},
        {"u split, second part first", 0, 0.3, true},
        {"v split", 1, 0.4, false},
        {"v split, second part first", 1, 0.4, true},
    };
    const SurfacePtr pzP = sjtest::BumpPatch();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzA, pzB, pzJoined;
        sjtest::Split(pzP.get(), c.iDir, c.t, &pzA, &pzB);
        const int iRc = c.bSwap ? Join(pzB.get(), pzA.get(), &pzJoined) : Join(pzA.get(), pzB.get(), &pzJoined);
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzJoined);
        EXPECT_LT(sjtest::MaxDistance(pzP.get(), pzJoined.get()), 1e-4);
        EXPECT_LT(sjtest::MaxDistance(pzJoined.get(), pzP.get()), 1e-4);
        double adA[3], adB[3];
        // The corners of the patch are corners of the joined surface.
        double u0, u1, v0, v1;
        gn_GetSurfParamRange(pzJoined.get(), &u0, &u1, &v0, &v1);
        const double adCorner[2][2] = {{u0, v0}, {u1, v1}};
        for (int k = 0; k < 2; ++k) {
            sjtest::Point(pzP.get(), k, k, adA);
            sjtest::Point(pzJoined.get(), adCorner[k][0], adCorner[k][1], adB);
            EXPECT_NEAR(0.0, std::hypot(adA[0] - adB[0], adA[1] - adB[1], adA[2] - adB[2]), 1e-6);
        }
    }
}

// Parts whose joint curves only coincide geometrically (the second part's
// v degree raised, or a v knot added to it) are brought to common orders
// and Bezier breaks along the joint and joined into the original patch.
TEST_F(ConnectedSurfaceTest, PartsMatchingOnlyGeometricallyAreFittedAndJoined)
{
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-4};
    struct Case {
        const char* acName;
        bool bRaise;
    };
    const Case aCase[] = {{"v degree raised", true}, {"v knot added", false}};
    const SurfacePtr pzP = sjtest::BumpPatch();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzA, pzB;
        sjtest::Split(pzP.get(), 0, 0.3, &pzA, &pzB);
        NF_SURFACE* pzChanged = nullptr;
        if (c.bRaise) {
            ASSERT_EQ(0, nfDupNbf(&zTol, 1, 5, pzB.get(), &pzChanged));
        } else {
            ASSERT_EQ(0, nfCpyNbf(pzB.get(), &pzChanged));
            int32_t iIndex = 0;
            ASSERT_EQ(0, nfInsNt(&zTol, 2, 0.5, &iIndex, &pzChanged));
        }
        geotest::SetFlags(pzChanged, 0);
        const SurfacePtr pzB2(pzChanged);
        SurfacePtr pzJoined;
        ASSERT_EQ(0, Join(pzA.get(), pzB2.get(), &pzJoined, 1, 1));
        ASSERT_NE(nullptr, pzJoined);
        EXPECT_LT(sjtest::MaxDistance(pzP.get(), pzJoined.get()), 1e-4);
        EXPECT_LT(sjtest::MaxDistance(pzJoined.get(), pzP.get()), 1e-4);
    }
}

// A first surface lying on the second gives an exact copy of the second.
TEST_F(ConnectedSurfaceTest, PartOnThePatchGivesACopyOfThePatch)
{
    const SurfacePtr pzP = sjtest::BumpPatch();
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(m_adTol, 1e-3, pzP.get(), pzP.get(), 4, 1, 0.0,
                                                                 SP_CONNECT_ON, 0, &pz));
    const SurfacePtr pzCopy(pz);
    ASSERT_NE(nullptr, pzCopy);
    ASSERT_NE(pzP.get(), pzCopy.get());
    ASSERT_EQ(pzP->ucpnt, pzCopy->ucpnt);
    ASSERT_EQ(pzP->vcpnt, pzCopy->vcpnt);
    for (int i = 0; i < 4 * pzP->ucpnt * pzP->vcpnt; ++i)
        EXPECT_EQ(pzP->cpnt[i], pzCopy->cpnt[i]);
}

// Nothing of the second surface below its low end: refused with -1, no
// surface made.
TEST_F(ConnectedSurfaceTest, NothingKeptIsRefused)
{
    const SurfacePtr pzP = sjtest::BumpPatch();
    SurfacePtr pzA, pzB;
    sjtest::Split(pzP.get(), 0, 0.3, &pzA, &pzB);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(SP_CONNECTED_SURFACE_REFUSED,
              sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(m_adTol, 1e-3, pzA.get(), pzB.get(), SP_BND_U_MAX,
                                                              SP_ISO_CONST_U, 0.0, SP_CONNECT_BELOW, 0, &pz));
    EXPECT_EQ(nullptr, pz);
}

} // namespace
