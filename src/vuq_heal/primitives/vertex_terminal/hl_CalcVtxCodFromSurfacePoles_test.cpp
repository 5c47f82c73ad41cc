// A vertex position from the poles of the surfaces around the vertex.
#include "vuq_heal/primitives/vertex_terminal/hl_CalcVtxCodFromSurfacePoles.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

using tjtest::P3;

class CalcVtxCodFromSurfacePolesTest : public tjtest::TangentJoinFixture {};

// A triangle at the origin on a plane or on a bilinear surface whose
// u-minimum side collapses there. Only a degenerate edge at the vertex
// leads to the pole: without one there is no position (count 0, the point
// untouched); with one whose UV curve covers the collapsed side the
// position is the pole; one that names a side without pole gives none (-1).
TEST_F(CalcVtxCodFromSurfacePolesTest, PositionOnlyThroughDegenerateEdges)
{
    using uvtest::Line;
    struct Case {
        const char* acName;
        bool bPole;
        int iBndFlag;  // of the degenerate edge's UV curve; 0 no such edge
        int iResult;
        int nDegen, nContrib;
    };
    for (const Case c : {Case{"plane", false, 0, 0, 0, 0}, Case{"pole, no degenerate edge", true, 0, 0, 0, 0},
                         Case{"pole reached by a degenerate edge", true, 3, 0, 1, 1},
                         Case{"tentative flag of the pole side", true, 13, 0, 1, 1},
                         Case{"degenerate edge on a side without pole", true, 1, -1, 1, 0}}) {
        SCOPED_TRACE(c.acName);
        m_vvBilinear.clear();
        if (c.bPole)
            m_vvBilinear = {{{0, 0, 0}, {1, -1, 0}, {0, 0, 0}, {1, 1, 0}}};
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {
            {0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])}};
        std::vector<tjtest::Use> vLoop = {{0, 1}, {1, 1}, {2, 1}};
        if (c.iBndFlag != 0) {
            vEdge.push_back({0, 0, Line(v[0], v[0])});
            vLoop.push_back({3, 1});
        }
        NewBody(v, vEdge, {{{vLoop}}});
        // Pole flags left to the geometry.
        AX_ELEMENT* pzTSur = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pzTSur));
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurface));
        pzSurface->upolflg = pzSurface->vpolflg = -1;
        if (c.iBndFlag != 0) {
            AX_ELEMENT* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[3], &pzCurve));
            ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(m_vEdge[3], AX_LIST_EDGE_UVC))
                ASSERT_EQ(0, ax_SetUvcBndFlag(pzUvc, c.iBndFlag));
        }
        QrvErrorLogScope zLog;
        int nDegen = -1, nContrib = -1;
        double adPoint[3] = {7, 7, 7};
        int* aiFlag = nullptr;
        AX_ELEMENT** apzFace = nullptr;
        EXPECT_EQ(c.iResult, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], &nDegen, nullptr, adPoint, &nContrib,
                                                           &aiFlag, nullptr, &apzFace));
        EXPECT_EQ(c.nDegen, nDegen);
        EXPECT_EQ(c.nContrib, nContrib);
        if (c.nContrib == 0) {
            EXPECT_EQ(nullptr, aiFlag);
            EXPECT_EQ(7.0, adPoint[0]);
        } else {
            ASSERT_NE(nullptr, aiFlag);
            EXPECT_EQ(c.iBndFlag, aiFlag[0]);
            EXPECT_EQ(m_vFace[0], apzFace[0]);
            EXPECT_LT(tjtest::Distance({adPoint[0], adPoint[1], adPoint[2]}, {0, 0, 0}), 1e-12);
        }
        void* pv = aiFlag;
        ax_free(&pv);
        pv = apzFace;
        ax_free(&pv);
        // The short form that callers without the arrays use.
        nDegen = -1;
        EXPECT_EQ(c.iResult, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], &nDegen, nullptr, adPoint));
        EXPECT_EQ(c.nDegen, nDegen);
    }
}

TEST_F(CalcVtxCodFromSurfacePolesTest, RequiredArgumentsAreChecked)
{
    QrvErrorLogScope zLog;
    int n = -1;
    double adPoint[3] = {0, 0, 0};
    EXPECT_EQ(1, hl_CalcVtxCodFromSurfacePoles(nullptr, &n, nullptr, adPoint));
    NewStrip(true);
    EXPECT_EQ(1, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], nullptr, nullptr, adPoint));
    EXPECT_EQ(1, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], &n, nullptr, nullptr));
}

} // namespace
