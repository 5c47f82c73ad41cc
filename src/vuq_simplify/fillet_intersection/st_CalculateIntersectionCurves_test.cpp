// Tracing of the intersection curves along the fillet sides on the filleted
// box: one side uv curve on each side gives one curve, the sharp edge
// y = z = 1 from x = 0 to x = 2, ending at both side edges' ends.
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"

#include "vuq_simplify/fillet_intersection/FilletSideUvcTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "vuq_topology/face_division/ax_TraceFacesAlongShell.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"

#include <gtest/gtest.h>

#include <vector>

namespace tracetest {

using filletside::TOL;

// Group allocates the arrays inside the caller's record, so a test that uses it must release them
// with sp_FreeRelatedFaceGroup. An ASSERT failing in Group leaves only Group, not the test that
// called it.
class TraceTest : public filletside::FilletSideFixture {
protected:
    // One group of one uv curve, with its neighbour.
    static void Group(AX_ELEMENT* pUvc, SP_RELATED_FACE_GROUP* pz)
    {
        ASSERT_EQ(0, sp_AllocRelatedFaceGroup(1, pz));
        // The count is set by hand after the allocation; the tracer takes it as the number of uv
        // curves to walk on that side.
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
    // The first 1 and the second 1 are the numbers of groups, not of uv curves; the uv curves per
    // side come from each group's nCount.
    ASSERT_EQ(0, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, &zInfo, 1, &z0, 1, &z1, 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &n, &az));
    EXPECT_EQ(1, iType);
    ASSERT_EQ(1, n);
    const SP_INTERSECTION_GEOMETRY& g = az[0];
    ASSERT_NE(nullptr, g.pzTrimmedCurve);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, gm_GetCurveParamRange(g.pzTrimmedCurve, &t0, &t1));
    // Nine evenly spaced parameters, both ends included, must lie on y = z = 1, so a curve that is
    // right only at its ends fails here.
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
    // The fillet's loop runs along its two long sides in opposite directions. Side 0 runs with the
    // traced curve, so its first vertex is the record's start; side 1 runs against it, so its last
    // vertex is the start and its first one the end.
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

// The top side broken at x = 1: side 0 has two uv curves, side 1 one. The
// first curve ends where side 0's first uv curve ends (only side 0 ends),
// the second runs on to x = 2 where both end.
TEST_F(TraceTest, TwoUvcsAgainstOneGiveTwoCurves)
{
    Build();
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(m_pUvc0, &pEdge));
    // The top side of the fillet lies at y = 1 - F, z = 1, so this point is on the edge at half
    // its length of 2.
    const double adMid[3] = {1, 1 - filletside::F, 1};
    AX_ELEMENT* pMid = nullptr;
    ASSERT_EQ(0, ax_CreateVertex(0, 0, adMid, &pMid));
    int nPiece = 0;
    AX_ELEMENT** apPiece = nullptr;
    // The break replaces the edge by two pieces, so the uv curves are collected anew from the
    // fillet's loop below instead of going on with m_pUvc0.
    ASSERT_EQ(0, ax_BreakEdgeByVertexAll(1, &pEdge, 1, &pMid, 0, &nPiece, &apPiece));
    void* pv = apPiece;
    ax_free(&pv);
    ASSERT_EQ(2, nPiece);
    // The fillet's uv curves along the top, in loop order.
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pFillet, &pLoop));
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllUVc(pLoop, &n, &ap));
    std::vector<AX_ELEMENT*> vTop;
    for (int i = 0; i < n; ++i) {
        int iDir = 0;
        double a[3], b[3];
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(ap[i], &iDir, nullptr, nullptr, nullptr, a, b));
        // Both ends at z = 1 keeps the uv curves of the top side; the difference in x drops one
        // that does not run along the fillet.
        if (std::fabs(a[2] - 1) < 1e-9 && std::fabs(b[2] - 1) < 1e-9 && std::fabs(a[0] - b[0]) > 1e-9)
            vTop.push_back(ap[i]);
    }
    pv = ap;
    ax_free(&pv);
    ASSERT_EQ(2u, vTop.size());
    {
        double a[3], b[3];
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(vTop[0], &iDir, nullptr, nullptr, nullptr, a, b));
        // The loop may begin at either piece. The pieces start at x = 0 and x = 1, so a start
        // beyond 0.5 means the far piece came first, and the two are swapped to follow the trace.
        if (a[0] > 0.5)
            std::swap(vTop[0], vTop[1]);
    }
    SP_RELATED_FACE_GROUP z0 = {}, z1 = {};
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(2, &z0));
    z0.nCount = 2;
    for (int i = 0; i < 2; ++i) {
        z0.apzUvc[i] = vTop[i];
        ASSERT_EQ(0, ax_GetUvcNextInEdge(vTop[i], &z0.apzNeighborUvc[i]));
        ASSERT_EQ(0, ax_GetUvcFace(z0.apzNeighborUvc[i], &z0.apzNeighborFace[i]));
    }
    Group(m_pUvc1, &z1);
    int iType = 0, nGeom = 0;
    SP_INTERSECTION_GEOMETRY* az = nullptr;
    // The feature record is left null here, and the trace must still succeed: the pointer is
    // optional for this kind of call.
    ASSERT_EQ(0, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, nullptr, 1, &z0, 1, &z1, 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &nGeom, &az));
    EXPECT_EQ(1, iType);
    ASSERT_EQ(2, nGeom);
    // Curve 0 runs from x = 0 to 1 and curve 1 from x = 1 to L, so the end of the first is the
    // start of the second.
    const double adEndX[2] = {1, rmfillet::L};
    const double adStartX[2] = {0, 1};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, az[i].pzTrimmedCurve);
        double a[3], b[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(TOL, az[i].pzTrimmedCurve, 0, a, b, nullptr, nullptr));
        EXPECT_NEAR(adStartX[i], a[0], 1e-6);
        EXPECT_NEAR(adEndX[i], b[0], 1e-6);
        EXPECT_NEAR(1.0, b[1], 1e-6);
        EXPECT_NEAR(1.0, b[2], 1e-6);
        EXPECT_NE(nullptr, az[i].azSide[0].pzEndVertex);
    }
    // A vertex is recorded only on the side whose uv curve starts or ends there. At x = 1 side 0
    // changes uv curve at pMid, while side 1 is still in the middle of its only one and has no
    // vertex to give.
    EXPECT_EQ(pMid, az[0].azSide[0].pzEndVertex);
    EXPECT_EQ(nullptr, az[0].azSide[1].pzEndVertex);
    EXPECT_NE(nullptr, az[1].azSide[1].pzEndVertex);
    EXPECT_EQ(nullptr, az[1].azSide[1].pzStartVertex);  // side 1 carried on
    sp_DestroyIntersectionGeometryArray(nGeom, &az);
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
    // Side 1 has a group count of 1 but no array, which must be refused with 1 before anything is
    // traced.
    EXPECT_EQ(1, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, nullptr, 1, &z0, 1, nullptr, 0.5,
                                                SP_FEATURE_KIND_FILLET, &iType, &n, &az));
    // Both sides are present this time, so the null piType is the only reason for the refusal.
    EXPECT_EQ(1, st_CalculateIntersectionCurves(TOL, 0.01, 3.0, M_PI / 2, 0, nullptr, 1, &z0, 1, &z0, 0.5,
                                                SP_FEATURE_KIND_FILLET, nullptr, &n, &az));
    // Neither refused call may hand out an array, so there is nothing to destroy here but the
    // group.
    EXPECT_EQ(nullptr, az);
    sp_FreeRelatedFaceGroup(&z0);
    erClear();
}

}  // namespace tracetest
