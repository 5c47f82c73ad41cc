// Two fillets meeting along an edge: the slab of thickness 2 f whose two
// edges at y = 1 are rounded, the fillets sharing the line y = 1, z = 1 - f.
// The reference surface standing for the other fillet is the plane y = 1,
// which holds each fillet's sharp edge (y = 1 with z = 1 or z = 1 - 2 f);
// the trace of the top fillet goes on past its fillet neighbour to the
// sharp edge y = z = 1.
#include "vuq_simplify/fillet_intersection/SlabFilletsTestSupport.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"
#include "vuq_simplify/fillet_intersection/st_CalculateNewReferenceSurfBetweenFillet.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace slabreftest {

using slabfillet::L;

constexpr double F = 0.25;
const double TOL[3] = {1e-6, 1e-12, 1e-4};

class SlabReferenceTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_pzBody = NewBody();
        const auto pr = slabfillet::SlabFilletsBuilder(m_pzBody).Build(F);
        m_apFillet[0] = pr.first;
        m_apFillet[1] = pr.second;
        ASSERT_NE(nullptr, m_apFillet[0]);
        ASSERT_NE(nullptr, m_apFillet[1]);
        // Each fillet's two long sides: the outer one (z = 1 or z = 1 - 2 f)
        // and the shared one (y = 1).
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT* pLoop = nullptr;
            ASSERT_EQ(0, ax_GetFaceFirstLoop(m_apFillet[k], &pLoop));
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, ax_GetLoopAllUVc(pLoop, &n, &ap));
            for (int i = 0; i < n; ++i) {
                NW_CURVE* pz = nullptr;
                ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(ap[i], &pz));
                double a[3], b[3];
                ASSERT_EQ(0, gm_GetNbcTerminals(TOL, pz, 0, a, b, nullptr, nullptr));
                if (std::fabs(a[0] - b[0]) < 1e-9)
                    continue;  // an arc at an end
                (std::fabs(a[1] - 1) < 1e-9 ? m_apShared : m_apOuter)[k] = ap[i];
            }
            void* pv = ap;
            ax_free(&pv);
            ASSERT_NE(nullptr, m_apShared[k]);
            ASSERT_NE(nullptr, m_apOuter[k]);
        }
    }
    void TearDown() override
    {
        erClear();
        RemoveFacesFixture::TearDown();
    }
    int FreeEdgeCount()
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(Body(), &n, &ap));
        void* pv = ap;
        ax_free(&pv);
        return n;
    }
    static AX_ELEMENT* Partner(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pUvc, &p));
        return p;
    }
    static double Distance(NF_SURFACE* pz, double x, double y, double z)
    {
        const double adP[3] = {x, y, z};
        double adFoot[3], u = 0, v = 0, d = -1;
        int iStatus = 0;
        EXPECT_GE(0, nfSfPrp0(pz, adP, adFoot, &u, &v, &d, &iStatus));
        return d;
    }
    AX_ELEMENT* m_apFillet[2] = {nullptr, nullptr};
    AX_ELEMENT* m_apShared[2] = {nullptr, nullptr};
    AX_ELEMENT* m_apOuter[2] = {nullptr, nullptr};
};

// The fixture is what it claims: closed, and the slab less two fillets.
TEST_F(SlabReferenceTest, FixtureIsAClosedSlabWithTwoFillets)
{
    EXPECT_EQ(0, FreeEdgeCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.002, 5.0};
    EXPECT_NEAR(L * 2 * F - 2 * (1 - M_PI / 4) * F * F * L, FreshVolume(adMeshTol), 0.002);
    EXPECT_EQ(m_apFillet[1], [&] {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(Partner(m_apShared[0]), &pFace));
        return pFace;
    }());
}

// Across the shared edge each fillet is continued by the plane y = 1, which
// holds its sharp edge over the edge's length and the extension beyond.
TEST_F(SlabReferenceTest, ReferenceAcrossTheSharedEdgeHoldsEachSharpEdge)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    struct Case {
        const char* acName;
        bool bNeighbor;
        bool bThird;
    };
    const Case azCase[] = {
        {"without the neighbour", false, false},
        {"with the other fillet's uv curve", true, false},
        {"with the other fillet and the outer side", true, true},
    };
    const double adSharpZ[2] = {1.0, 1.0 - 2 * F};
    for (int k = 0; k < 2; ++k)
        for (const Case& c : azCase) {
            const std::string acCase = std::string(k == 0 ? "top, " : "bottom, ") + c.acName;
            NF_SURFACE* pz = nullptr;
            double dAngle = -2;
            ASSERT_EQ(0, st_CalculateNewReferenceSurfBetweenFillet(
                             TOL, 3.0, 0, 1.0, M_PI / 2, m_apShared[k],
                             c.bNeighbor ? Partner(m_apShared[k]) : nullptr, c.bThird ? m_apOuter[k] : nullptr,
                             SP_REFERENCE_NONE, nullptr, 501, 0, &pz, &dAngle))
                << acCase;
            sp_fic::SurfacePtr z(pz);
            ASSERT_NE(nullptr, z) << acCase;
            for (int i = 0; i <= 10; ++i) {
                const double x = -0.4 + (L + 0.8) * i / 10;
                EXPECT_NEAR(0.0, Distance(z.get(), x, 1.0, adSharpZ[k]), 1e-6) << acCase << " x " << x;
            }
            EXPECT_NEAR(0.1, Distance(z.get(), 1.0, 1.1, adSharpZ[k]), 1e-6) << acCase;
            EXPECT_NEAR(0.0, dAngle, 1e-6) << acCase;
        }
}

// With both fillets recognised, the top fillet's trace meets its fillet
// neighbour: the reference surface stands for it and the curve is the
// sharp edge y = z = 1 from x = 0 to x = L.
TEST_F(SlabReferenceTest, TraceGoesOnPastTheFilletNeighbour)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.01, 3.0, 20.0, 0, 1));
    erClear();
    for (AX_ELEMENT* pFillet : m_apFillet) {
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pFillet, &pAttr));
        ASSERT_NE(nullptr, pAttr);
    }
    // The top plane reaches the sharp edge as the removal extends it.
    AX_ELEMENT* pTop = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(Partner(m_apOuter[0]), &pTop));
    ASSERT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(TOL, pTop, 1.0, 0, 1, 1, 0));
    SP_RELATED_FACE_GROUP az[2] = {};
    AX_ELEMENT* const apUvc[2] = {m_apOuter[0], m_apShared[0]};
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(0, sp_AllocRelatedFaceGroup(1, &az[k]));
        az[k].nCount = 1;
        az[k].apzUvc[0] = apUvc[k];
        az[k].apzNeighborUvc[0] = Partner(apUvc[k]);
        ASSERT_EQ(0, ax_GetUvcFace(az[k].apzNeighborUvc[0], &az[k].apzNeighborFace[0]));
    }
    const SP_RECOGNIZED_FEATURE_INFO zInfo = {SP_FEATURE_KIND_FILLET, m_apFillet[0], 0, F, M_PI / 2};
    int iType = 0, n = 0;
    SP_INTERSECTION_GEOMETRY* azGeom = nullptr;
    EXPECT_EQ(0, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, &zInfo, 1, &az[0], 1, &az[1], 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &n, &azGeom));
    EXPECT_EQ(1, iType);
    ASSERT_EQ(1, n);
    const SP_INTERSECTION_GEOMETRY& g = azGeom[0];
    EXPECT_EQ(SP_SIDE_SURFACE_REFERENCE, g.azSide[1].iSurfaceKind);
    ASSERT_NE(nullptr, g.pzTrimmedCurve);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, gm_GetCurveParamRange(g.pzTrimmedCurve, &t0, &t1));
    for (int i = 0; i <= 8; ++i) {
        double ad[3];
        ASSERT_EQ(0, ax_gtptvc(TOL, 0, t0 + (t1 - t0) * i / 8, g.pzTrimmedCurve, ad, nullptr, nullptr));
        EXPECT_NEAR(1.0, ad[1], 1e-6);
        EXPECT_NEAR(1.0, ad[2], 1e-6);
    }
    double a[3], b[3];
    ASSERT_EQ(0, gm_GetNbcTerminals(TOL, g.pzTrimmedCurve, 0, a, b, nullptr, nullptr));
    EXPECT_NEAR(0.0, std::min(a[0], b[0]), 1e-6);
    EXPECT_NEAR(L, std::max(a[0], b[0]), 1e-6);
    sp_DestroyIntersectionGeometryArray(n, &azGeom);
    for (SP_RELATED_FACE_GROUP& z : az)
        sp_FreeRelatedFaceGroup(&z);
}

// Both fillets removed face by face, each trace standing the other fillet
// by its reference surface: the sharp slab comes back, closed, with its six
// faces, the volume gain 2 (1 - pi / 4) f^2 L.
TEST_F(SlabReferenceTest, BothFilletsGiveWayToTheSharpSlab)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.01, 3.0, 20.0, 0, 1));
    erClear();
    const double adMeshTol[2] = {0.002, 5.0};
    const double dBefore = FreshVolume(adMeshTol);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pFillet : m_apFillet) {
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pFillet, &pAttr));
        ASSERT_NE(nullptr, pAttr);
        EXPECT_EQ(0, sp_ProcessFilletFace(adTol, 0.01, 1.0, pAttr, 0));
        erClear();
    }
    // The corner holes at both ends are open work edges until filled.
    EXPECT_LT(0, FreeEdgeCount());
    EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
    erClear();
    EXPECT_EQ(0, FreeEdgeCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    const double dAfter = FreshVolume(adMeshTol);
    EXPECT_NEAR(L * 2 * F, dAfter, 0.002);
    EXPECT_NEAR(2 * (1 - M_PI / 4) * F * F * L, dAfter - dBefore, 0.002);
}

}  // namespace slabreftest
