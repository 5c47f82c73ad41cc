// Whether one surface continues another across an iso-parameter curve.
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"

#include "vuq_simplify/face_merge/SurfaceJoinTestSupport.h"

#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_transform.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using sjtest::SurfacePtr;

class ConnectableSurfacesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_iSavedCheck = sp_GetMergeFacesAnalyticCheck();
        erClear();
    }
    void TearDown() override
    {
        sp_SetMergeFacesAnalyticCheck(m_iSavedCheck);
        erClear();
        BrepBodyFixture::TearDown();
    }
    struct Answer {
        int iRc = -1, iConnect = -1, iFit = -1, iBnd = 0, iIsoDir = -1;
        double dIso = -1.0;
    };
    Answer Test(NF_SURFACE* pzA, NF_SURFACE* pzB, int iAllowFit = 0, const int aiFlag[4] = nullptr)
    {
        static const int aiAll[4] = {1, 1, 1, 1};
        Answer z;
        z.iRc = sp_AreConnectableSurfacesWithSameIsopara(m_adTol, 1e-3, 1.0, aiFlag ? aiFlag : aiAll, &pzA, &pzB,
                                                         iAllowFit, &z.iConnect, &z.iFit, &z.iBnd, &z.iIsoDir,
                                                         &z.dIso);
        return z;
    }
    double m_adTol[3] = {};
    int m_iSavedCheck = 1;
};

// The parts of the bump patch after a split continue each other across the
// split, in either direction; the answer names the first part's boundary,
// the second's iso direction and value and the side it continues on.
TEST_F(ConnectableSurfacesTest, PartsOfASplitPatchContinueEachOther)
{
    struct Case {
        const char* acName;
        int iDir;
        double t;
        bool bSwap;
        int iBnd, iIsoDir;
        double dIso;
        int iConnect;
    };
    const Case aCase[] = {
        {"u split, first part first", 0, 0.3, false, SP_BND_U_MAX, SP_ISO_CONST_U, 0.0, SP_CONNECT_ABOVE},
        {"u split, second part first", 0, 0.3, true, SP_BND_U_MIN, SP_ISO_CONST_U, 1.0, SP_CONNECT_BELOW},
        {"v split, first part first", 1, 0.4, false, SP_BND_V_MAX, SP_ISO_CONST_V, 0.0, SP_CONNECT_ABOVE},
        {"v split, second part first", 1, 0.4, true, SP_BND_V_MIN, SP_ISO_CONST_V, 1.0, SP_CONNECT_BELOW},
    };
    const SurfacePtr pzP = sjtest::BumpPatch();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzA, pzB;
        sjtest::Split(pzP.get(), c.iDir, c.t, &pzA, &pzB);
        const Answer z = c.bSwap ? Test(pzB.get(), pzA.get()) : Test(pzA.get(), pzB.get());
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(c.iConnect, z.iConnect);
        EXPECT_EQ(0, z.iFit);
        EXPECT_EQ(c.iBnd, z.iBnd);
        EXPECT_EQ(c.iIsoDir, z.iIsoDir);
        EXPECT_NEAR(c.dIso, z.dIso, 1e-6);
    }
}

// A part that lies on the whole patch: connection 3 at the boundary inside
// the patch.
TEST_F(ConnectableSurfacesTest, PartLyingOnTheWholePatch)
{
    const SurfacePtr pzP = sjtest::BumpPatch();
    SurfacePtr pzA, pzB;
    sjtest::Split(pzP.get(), 0, 0.3, &pzA, &pzB);
    const int aiInside[4] = {0, 1, 0, 0};
    const Answer z = Test(pzA.get(), pzP.get(), 0, aiInside);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(SP_CONNECT_ON, z.iConnect);
    EXPECT_EQ(SP_BND_U_MAX, z.iBnd);
    EXPECT_NEAR(0.3, z.dIso, 1e-4);
}

// Pairs that do not continue each other are refused with connection 0.
TEST_F(ConnectableSurfacesTest, PairsThatDoNotContinueAreRefused)
{
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-4};
    struct Case {
        const char* acName;
        // Changes the second part.
        std::function<SurfacePtr(const NF_SURFACE*)> fChange;
        int iAllowFit, iConnect, iFit;
    };
    const Case aCase[] = {
        {"moved off the joint",
         [](const NF_SURFACE* pz) { return sjtest::Moved(pz, [](double*, double*, double* z) { *z += 0.5; }); },
         0, SP_CONNECT_NONE, 0},
        {"v degree raised",
         [&](const NF_SURFACE* pz) {
             NF_SURFACE* pzUp = nullptr;
             EXPECT_EQ(0, nfDupNbf(&zTol, 1, 5, pz, &pzUp));
             geotest::SetFlags(pzUp, 0);
             return SurfacePtr(pzUp);
         },
         0, SP_CONNECT_NONE, 0},
        {"v knot added",
         [&](const NF_SURFACE* pz) {
             NF_SURFACE* pzIns = nullptr;
             EXPECT_EQ(0, nfCpyNbf(pz, &pzIns));
             int32_t iIndex = 0;
             EXPECT_EQ(0, nfInsNt(&zTol, 2, 0.5, &iIndex, &pzIns));
             geotest::SetFlags(pzIns, 0);
             return SurfacePtr(pzIns);
         },
         0, SP_CONNECT_NONE, 0},
        {"v degree raised, geometric match allowed",
         [&](const NF_SURFACE* pz) {
             NF_SURFACE* pzUp = nullptr;
             EXPECT_EQ(0, nfDupNbf(&zTol, 1, 5, pz, &pzUp));
             geotest::SetFlags(pzUp, 0);
             return SurfacePtr(pzUp);
         },
         1, SP_CONNECT_ABOVE, 1},
        {"creased at the joint",
         // Sheared about the joint line x = 1.2: the same joint curve, a
         // tangent plane 45 degrees off.
         [](const NF_SURFACE* pz) {
             return sjtest::Moved(pz, [](double* x, double*, double* z) { *z += *x - 1.2; });
         },
         0, SP_CONNECT_NONE, 0},
    };
    const SurfacePtr pzP = sjtest::BumpPatch();
    SurfacePtr pzA, pzB;
    sjtest::Split(pzP.get(), 0, 0.3, &pzA, &pzB);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const SurfacePtr pzChanged = c.fChange(pzB.get());
        ASSERT_NE(nullptr, pzChanged);
        const Answer z = Test(pzA.get(), pzChanged.get(), c.iAllowFit);
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(c.iConnect, z.iConnect);
        EXPECT_EQ(c.iFit, z.iFit);
        erClear();
    }
}

// A boundary that is not a candidate is never tried; a null answer is
// refused.
TEST_F(ConnectableSurfacesTest, OnlyCandidateBoundariesAreTried)
{
    const SurfacePtr pzP = sjtest::BumpPatch();
    SurfacePtr pzA, pzB;
    sjtest::Split(pzP.get(), 0, 0.3, &pzA, &pzB);
    const int aiOthers[4] = {1, 0, 1, 1};
    EXPECT_EQ(SP_CONNECT_NONE, Test(pzA.get(), pzB.get(), 0, aiOthers).iConnect);

    NF_SURFACE* pzS0 = pzA.get();
    NF_SURFACE* pzS1 = pzB.get();
    const int aiAll[4] = {1, 1, 1, 1};
    EXPECT_EQ(1, sp_AreConnectableSurfacesWithSameIsopara(m_adTol, 1e-3, 1.0, aiAll, &pzS0, &pzS1, 0, nullptr,
                                                          nullptr, nullptr, nullptr, nullptr));
}

// Two coplanar planes: refused as planes while the analytic check is on,
// joined by their geometry when it is off.
TEST_F(ConnectableSurfacesTest, PlanesAreRefusedByTheAnalyticCheck)
{
    const SurfacePtr pzA = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const SurfacePtr pzB = geotest::Plane({1, 0, 0}, {1, 0, 0}, {0, 1, 0});
    pzA->type = 1;
    pzB->type = 1;
    ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(1));
    EXPECT_EQ(SP_CONNECT_NONE, Test(pzA.get(), pzB.get()).iConnect);
    ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(0));
    const Answer z = Test(pzA.get(), pzB.get());
    EXPECT_EQ(SP_CONNECT_ABOVE, z.iConnect);
    EXPECT_EQ(SP_BND_U_MAX, z.iBnd);
    EXPECT_NEAR(0.0, z.dIso, 1e-9);
}

// Quarters of one cylinder continue each other also under the analytic
// check; a quarter of a smaller cylinder leaving the joint with the same
// tangent plane continues the first only by its geometry, with the check
// off.
TEST_F(ConnectableSurfacesTest, QuartersOfOneCylinderContinueEachOther)
{
    const double dPi = 3.14159265358979323846;
    ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(1));
    const SurfacePtr pzA = geotest::CylinderPatch({0, 0, 0}, 2.0, 0.0, dPi / 2, 0.0, 1.0);
    const SurfacePtr pzB = geotest::CylinderPatch({0, 0, 0}, 2.0, dPi / 2, dPi, 0.0, 1.0);
    const Answer z = Test(pzA.get(), pzB.get());
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(SP_CONNECT_ABOVE, z.iConnect);
    EXPECT_EQ(SP_BND_U_MAX, z.iBnd);
    EXPECT_EQ(SP_ISO_CONST_U, z.iIsoDir);
    // Radius 1 about (0, 1): through (0, 2), tangent there to the first.
    const SurfacePtr pzC = geotest::CylinderPatch({0, 1, 0}, 1.0, dPi / 2, dPi, 0.0, 1.0);
    EXPECT_EQ(SP_CONNECT_NONE, Test(pzA.get(), pzC.get()).iConnect);
    ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(0));
    EXPECT_EQ(SP_CONNECT_ABOVE, Test(pzA.get(), pzC.get()).iConnect);
}

} // namespace
