/*
 * Checks the building of a vertex's edge and face tables on small bodies made in memory. Each test
 * builds a body, runs pt_mketab, passes the edge table on to pt_mkftab2 and compares rows, gaps
 * and face relations with values worked out by hand. The cases cover a cube corner, a square face
 * with a hole, a wire vertex and a vertex with nothing but a degenerate edge. The edge table has
 * to exist before the face table is built, and both are freed by the test.
 */
#include "vuq_vertex/pt_VertexTables.h"

#include "vuq_vertex/pt_ctnfac.h"
#include "vuq_vertex/pt_mketab.h"
#include "vuq_vertex/pt_mkftab.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using Point = std::array<double, 3>;

// Model tolerance 0 is 0.01. Cube corner (1, 1, 1) is vertex 7: edge 6
// (vertex 6 -> 7) and edge 11 (3 -> 7) end there, edge 7 (7 -> 8) starts
// there; its faces are the top (face 2), right (4) and back (5).
class VertexTablesTest : public axtest::BrepBodyFixture {
protected:
    // The faces' rows that the edge row relates to.
    static std::vector<int> RelationOf(const PT_EDGE_ROW& zRow)
    {
        if (zRow.piFaceRel == nullptr)
            return {};
        // The first entry is the count, so {2, 0, 1} yields {0, 1}.
        return std::vector<int>(zRow.piFaceRel + 1, zRow.piFaceRel + 1 + zRow.piFaceRel[0]);
    }
    static const PT_EDGE_ROW* RowOf(const PT_EDGE_TABLE* pz, AX_ELEMENT* pEdge)
    {
        for (int i = 0; i < pz->n; ++i)
            if (pz->azRow[i].pzEdge == pEdge)
                return &pz->azRow[i];
        return nullptr;
    }
};

TEST_F(VertexTablesTest, CubeCornerTablesWithGapsOfTheMovedPoint)
{
    const struct {
        const char* acName;
        Point zCorner;
        double dAlongGap;  // the two horizontal edges' end gaps
        double dFaceGap;   // every face's gap
    } aCase[] = {
        {"in place", {1, 1, 1}, 0.0, 0.0},
        // Raised by 0.02: on the vertical edge's prolongation, 0.02 off the
        // ends of the horizontal ones, off the top plane and beyond the top
        // edges of the side squares.
        {"raised", {1, 1, 1.02}, 0.02, 0.02},
    };
    // The vertex is moved in each pass, so each one starts from a fresh cube.
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        BrepBodyBuilder b(NewBody());
        const BrepHandles zCube = axtest::AddCube(b);
        AX_ELEMENT* pCorner = zCube.vVertex[6];
        // Replaces the vertex's point alone; curves and surfaces stay where they were, which is
        // what opens the gaps in the raised case.
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pCorner, k.zCorner.data()));

        PT_EDGE_TABLE* pzEdges = nullptr;
        ASSERT_EQ(0, pt_mketab(pCorner, &pzEdges));
        ASSERT_EQ(3, pzEdges->n);
        // The handle vectors count from 0, so vEdge[5] is edge 6. The face rows refer to the table
        // order checked below: 0 top, 1 right, 2 back.
        const struct {
            AX_ELEMENT* pEdge;
            int iConnection;
            double dGap;
            std::vector<int> vFaceRows;
        } aEdge[] = {
            {zCube.vEdge[5], 2, k.dAlongGap, {0, 1}},   // top, right
            {zCube.vEdge[6], 1, k.dAlongGap, {0, 2}},   // top, back
            {zCube.vEdge[10], 2, 0.0, {1, 2}},          // right, back
        };
        int nFace = -1;
        PT_FACE_TABLE* pzFaces = nullptr;
        // The relations hold row numbers of the face table, so they are compared after this call.
        ASSERT_EQ(0, pt_mkftab2(pCorner, 0, pzEdges, &nFace, &pzFaces));
        ASSERT_EQ(3, nFace);
        ASSERT_NE(nullptr, pzFaces);
        for (const auto& e : aEdge) {
            // Rows are looked up by edge, which keeps the test independent of their order in the
            // table.
            const PT_EDGE_ROW* pzRow = RowOf(pzEdges, e.pEdge);
            ASSERT_NE(nullptr, pzRow);
            EXPECT_EQ(e.iConnection, pzRow->iConnection);
            EXPECT_NEAR(e.dGap, pzRow->dOldGap, 1e-9);
            EXPECT_EQ(e.vFaceRows, RelationOf(*pzRow));
        }
        EXPECT_NEAR(k.dAlongGap, pzEdges->dOldMax, 1e-9);

        // By element index: top, right, back.
        const AX_ELEMENT* apExpected[3] = {zCube.vFace[1], zCube.vFace[3], zCube.vFace[4]};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(apExpected[i], pzFaces->azRow[i].pzFace) << i;
            EXPECT_NEAR(k.dFaceGap, pzFaces->azRow[i].dOldGap, 1e-9) << i;
            EXPECT_EQ(0, pzFaces->azRow[i].iSeamU);
            EXPECT_EQ(0, pzFaces->azRow[i].iSeamV);
            const double* p = pzFaces->azRow[i].adNear;
            // The foot is (1, 1, 1) in both cases: the raised point drops straight onto the top
            // plane, and the side squares end at z = 1.
            EXPECT_NEAR(0.0, std::hypot(p[0] - 1, p[1] - 1, p[2] - 1), 1e-9) << i;
        }
        EXPECT_NEAR(k.dFaceGap, pzFaces->dOldMax, 1e-9);
        pt_FreeFaceTable(&pzFaces);
        pt_FreeEdgeTable(&pzEdges);
        EXPECT_EQ(nullptr, pzEdges);
    }
}

// A 3 x 3 square face with a square hole: the outer corner (0, 0, 0)
// touches the surface's parameter boundary, the hole's corner (1, 1, 0) lies
// inside it.
TEST_F(VertexTablesTest, BoundaryCornersAreSkippedUnlessTheSurfaceIsSmall)
{
    BrepBodyBuilder b(NewBody());
    AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}),
                        b.AddVertex({0, 3, 0})};
    AX_ELEMENT* h[4] = {b.AddVertex({1, 1, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({2, 2, 0}),
                        b.AddVertex({1, 2, 0})};
    AX_ELEMENT* e[4];
    AX_ELEMENT* g[4];
    // The modulo closes both rings: the last edges run from v[3] to v[0] and from h[3] to h[0].
    for (int i = 0; i < 4; ++i) {
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        g[i] = b.AddLineEdge(h[i], h[(i + 1) % 4]);
    }
    AX_ELEMENT* pFace = b.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    // The hole is walked against its edges' direction, so their order is reversed too: g[3]
    // backwards runs h[0] to h[3], g[2] backwards h[3] to h[2], and so on back to h[0].
    b.AddLoop(pFace, {{g[3], -1}, {g[2], -1}, {g[1], -1}, {g[0], -1}}, 1);

    const struct {
        const char* acName;
        AX_ELEMENT* pVertex;
        int bSkip;
        double dTol6;  // the small-surface size
        int nFace;
    } aCase[] = {
        {"outer corner, all faces", v[0], 0, 0.0, 1},
        {"outer corner, skipped", v[0], 1, 0.0, 0},
        {"outer corner of a small surface", v[0], 1, 5.0, 1},
        {"hole corner", h[0], 1, 0.0, 1},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        // Model tolerance 6 decides whether the surface counts as small: at 5.0 the square of side
        // 3 does and its outer corner is kept, at 0.0 it does not.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, k.dTol6));
        int n = -1;
        AX_ELEMENT** apFace = nullptr;
        ASSERT_EQ(0, pt_ctnfac2(k.pVertex, k.bSkip, &n, &apFace));
        EXPECT_EQ(k.nFace, n);
        if (n == 1)
            EXPECT_EQ(pFace, apFace[0]);
        else
            EXPECT_EQ(nullptr, apFace);
        // The array belongs to the caller and must be released on its own; in the case without
        // faces the pointer is null.
        void* pv = apFace;
        ax_free(&pv);

        PT_EDGE_TABLE* pzEdges = nullptr;
        ASSERT_EQ(0, pt_mketab(k.pVertex, &pzEdges));
        PT_FACE_TABLE* pzFaces = nullptr;
        ASSERT_EQ(0, pt_mkftab2(k.pVertex, k.bSkip, pzEdges, &n, &pzFaces));
        EXPECT_EQ(k.nFace, n);
        // No faces is a success with a null table, not a table of zero rows.
        EXPECT_EQ(k.nFace == 0, pzFaces == nullptr);
        pt_FreeFaceTable(&pzFaces);
        pt_FreeEdgeTable(&pzEdges);
    }
}

TEST_F(VertexTablesTest, WireAndDegenerateVertices)
{
    BrepBodyBuilder b(NewBody());
    AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pB = b.AddVertex({1, 0, 0});
    AX_ELEMENT* pC = b.AddVertex({1, 1, 0});
    b.AddLineEdge(pA, pB);
    b.AddLineEdge(pB, pC);
    AX_ELEMENT* pD = b.AddVertex({5, 5, 5});
    // A closed edge: pD is both its start and its end.
    AX_ELEMENT* pLoopEdge = b.AddLineEdge(pD, pD);

    // A wire vertex: edges without faces.
    PT_EDGE_TABLE* pzEdges = nullptr;
    ASSERT_EQ(0, pt_mketab(pB, &pzEdges));
    ASSERT_EQ(2, pzEdges->n);
    int nFace = -1;
    PT_FACE_TABLE* pzFaces = nullptr;
    // Even with skipping on, a vertex without faces returns 0 here, so callers have to look at the
    // count or the pointer.
    ASSERT_EQ(0, pt_mkftab2(pB, 1, pzEdges, &nFace, &pzFaces));
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(nullptr, pzFaces);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(nullptr, pzEdges->azRow[i].piFaceRel);
    pt_FreeEdgeTable(&pzEdges);

    // Only a degenerate edge at the vertex: no table.
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pLoopEdge, &pCurve));
    // Marking the curve degenerate takes the one edge at pD out of the count, which leaves nothing
    // to tabulate.
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pCurve)->SetDegenerateForVuqInternalUse(1);
    // Opened before the failing call so that the pushed text can be looked up afterwards.
    QrvErrorLogScope zLog;
    EXPECT_EQ(3, pt_mketab(pD, &pzEdges));
    EXPECT_EQ(nullptr, pzEdges);
    EXPECT_TRUE(zLog.Has("pt_mketab", "/pt_mketab/  no. of edges is too small."));
    // Zero and negative counts are turned away before the table pointer is written.
    EXPECT_EQ(1, pt_alcetb(0, &pzEdges));
    EXPECT_EQ(1, pt_alcftb(-1, &pzFaces));
}

} // namespace
