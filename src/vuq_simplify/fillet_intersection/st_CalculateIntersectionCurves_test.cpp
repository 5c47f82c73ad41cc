// Tracing of the intersection curves along the fillet sides on the filleted
// box: one side uv curve on each side gives one curve, the sharp edge
// y = z = 1 from x = 0 to x = 2, ending at both side edges' ends.
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"

#include "vuq_simplify/fillet_intersection/FilletSideUvcTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

namespace tracetest {

using filletside::TOL;

class TraceTest : public filletside::FilletSideFixture {
protected:
    // One group of one uv curve, with its neighbour.
    static void Group(AX_ELEMENT* pUvc, SP_RELATED_FACE_GROUP* pz)
    {
        ASSERT_EQ(0, sp_AllocRelatedFaceGroup(1, pz));
        pz->nCount = 1;
        pz->apzUvc[0] = pUvc;
        ASSERT_EQ(0, ax_GetUvcNextInEdge(pUvc, &pz->apzNeighborUvc[0]));
        ASSERT_EQ(0, ax_GetUvcFace(pz->apzNeighborUvc[0], &pz->apzNeighborFace[0]));
    }
};

TEST_F(TraceTest, OneUvcEachSideGivesTheSharpEdge)
{
    Build();
    SP_RELATED_FACE_GROUP z0 = {}, z1 = {};
    Group(m_pUvc0, &z0);
    Group(m_pUvc1, &z1);
    const SP_RECOGNIZED_FEATURE_INFO zInfo = {SP_FEATURE_KIND_FILLET, m_pFillet, 0, filletside::F, M_PI / 2};
    int iType = 0, n = 0;
    SP_INTERSECTION_GEOMETRY* az = nullptr;
    ASSERT_EQ(0, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, &zInfo, 1, &z0, 1, &z1, 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &n, &az));
    EXPECT_EQ(1, iType);
    ASSERT_EQ(1, n);
    const SP_INTERSECTION_GEOMETRY& g = az[0];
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
    EXPECT_NEAR(0.0, a[0], 1e-6);
    EXPECT_NEAR(rmfillet::L, b[0], 1e-6);
    // Both sides start and end at their uv curves' ends; the surfaces are the
    // planes' own.
    int iDir = 0;
    AX_ELEMENT *pFirst0 = nullptr, *pLast0 = nullptr, *pFirst1 = nullptr, *pLast1 = nullptr;
    ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_pUvc0, &iDir, nullptr, &pFirst0, &pLast0, nullptr, nullptr));
    ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_pUvc1, &iDir, nullptr, &pFirst1, &pLast1, nullptr, nullptr));
    EXPECT_EQ(pFirst0, g.azSide[0].pzStartVertex);
    EXPECT_EQ(pLast0, g.azSide[0].pzEndVertex);
    EXPECT_EQ(pLast1, g.azSide[1].pzStartVertex);
    EXPECT_EQ(pFirst1, g.azSide[1].pzEndVertex);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(SP_SIDE_SURFACE_OWN, g.azSide[k].iSurfaceKind);
        EXPECT_NE(nullptr, g.azSide[k].pzSurface);
    }
    sp_DestroyIntersectionGeometryArray(n, &az);
    sp_FreeRelatedFaceGroup(&z0);
    sp_FreeRelatedFaceGroup(&z1);
    erClear();
}

TEST_F(TraceTest, MissingOutputsOrSidesAreRefused)
{
    Build();
    SP_RELATED_FACE_GROUP z0 = {};
    Group(m_pUvc0, &z0);
    int iType = 0, n = 0;
    SP_INTERSECTION_GEOMETRY* az = nullptr;
    EXPECT_EQ(1, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, nullptr, 1, &z0, 1, nullptr, 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &n, &az));
    EXPECT_EQ(1, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, nullptr, 1, &z0, 1, &z0, 0.5,
                                                SP_FEATURE_KIND_FILLET, nullptr, &n, &az));
    EXPECT_EQ(nullptr, az);
    sp_FreeRelatedFaceGroup(&z0);
    erClear();
}

}  // namespace tracetest
