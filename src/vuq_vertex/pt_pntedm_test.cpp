#include "vuq_vertex/pt_pntedm.h"

#include "vuq_vertex/pt_mketab.h"
#include "vuq_vertex/pt_pnted2.h"
#include "vuq_vertex/pt_ptfcw.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using Point = std::array<double, 3>;

// Model tolerance 0 is 0.01 and the maximum vertex movement 50 x 0.01.
class VertexPointFromEdgesTest : public axtest::BrepBodyFixture {
protected:
    // A vertex at zVertex whose line edges run from the given far points to
    // the given near ends (the vertex is moved to each end while its edge is
    // made). Each near end with its far point and whether the edge starts
    // (true) or ends at the vertex.
    struct Leg {
        Point zFar, zNear;
        bool bStarts;
    };
    AX_ELEMENT* Vertex(const std::vector<Leg>& vLeg, const Point& zVertex)
    {
        BrepBodyBuilder b(NewBody());
        AX_ELEMENT* pVertex = b.AddVertex(vLeg.front().zNear);
        for (const Leg& leg : vLeg) {
            Move(pVertex, leg.zNear);
            AX_ELEMENT* pFar = b.AddVertex(leg.zFar);
            if (leg.bStarts)
                b.AddLineEdge(pVertex, pFar);
            else
                b.AddLineEdge(pFar, pVertex);
        }
        Move(pVertex, zVertex);
        return pVertex;
    }
    static void Move(AX_ELEMENT* pVertex, const Point& p) { ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, p.data())); }
};

TEST_F(VertexPointFromEdgesTest, PointsFromOneTwoAndThreeEdges)
{
    const double h = 0.003;
    const struct {
        const char* acName;
        std::vector<Leg> vLeg;
        Point zVertex;
        Point zExpected;
    } aCase[] = {
        {"one edge: its end", {{{0, 0, 0}, {1, 0, 0}, false}}, {1, 0.003, 0}, {1, 0, 0}},
        {"two lines meeting: the midpoint",
         {{{0, 0, 0}, {1, 0, 0}, false}, {{1, 1, 0}, {1, 0, 0}, true}},
         {1, 0, 0.004},
         {1, 0, 0}},
        // Both overshoot the corner and pass 0.001 apart there, inside the
        // last (first) hundredth of their ranges: the closest points' mean,
        // not that of the vertex's feet (1.001, 0.001, 0.0005).
        {"two lines crossing near their ends",
         {{{0, 0, 0}, {1.005, 0, 0}, false}, {{1, 1, 0.001}, {1, -0.005, 0.001}, true}},
         {1.002, 0.002, 0},
         {1, 0, 0.0005}},
        // Ends 0.8 apart, beyond the maximum movement 0.5: the end nearer to
        // the vertex (gap 0.1 against 0.7).
        {"two ends far apart: the better one",
         {{{0, 0, 0}, {1, 0, 0}, false}, {{1, 1, 0.8}, {1, 0, 0.8}, true}},
         {1, 0, 0.1},
         {1, 0, 0}},
        // Raised corner of three edges: the horizontal ends lie on all
        // other curves, and are taken exactly.
        {"three edges, exact ends",
         {{{1, 0, 1}, {1, 1, 1}, false}, {{0, 1, 1}, {1, 1, 1}, true}, {{1, 1, 0}, {1, 1, 1.02}, false}},
         {1, 1, 1.02},
         {1, 1, 1}},
        // Axis lines, the x one raised by h: every row's gap sum is h, so
        // the equal-weight mean of (0, 0, h), 0 and 0.
        {"three edges, weighted",
         {{{-1, 0, h}, {0, 0, h}, false}, {{0, -1, 0}, {0, 0, 0}, false}, {{0, 0, -1}, {0, 0, 0}, false}},
         {0, 0, 0},
         {0, 0, h / 3}},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        AX_ELEMENT* pVertex = Vertex(k.vLeg, k.zVertex);
        PT_EDGE_TABLE* pzEdges = nullptr;
        ASSERT_EQ(0, pt_mketab(pVertex, &pzEdges));
        ASSERT_EQ(static_cast<int>(k.vLeg.size()), pzEdges->n);
        Point zPoint = {-9, -9, -9};
        EXPECT_EQ(0, pt_ptfc0w(pzEdges, zPoint.data()));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.zExpected[i], zPoint[i], 1e-7) << i;
        // The wire entry gives the same point.
        Point zWire = {-9, -9, -9};
        EXPECT_EQ(0, pt_calptw(pzEdges, zWire.data()));
        EXPECT_EQ(zPoint, zWire);
        pt_FreeEdgeTable(&pzEdges);
    }
}

TEST_F(VertexPointFromEdgesTest, DispatchersRefuseTooFewEdges)
{
    AX_ELEMENT* pVertex = Vertex({{{0, 0, 0}, {1, 0, 0}, false}, {{1, 1, 0}, {1, 0, 0}, true}}, {1, 0, 0});
    PT_EDGE_TABLE* pzEdges = nullptr;
    ASSERT_EQ(0, pt_mketab(pVertex, &pzEdges));
    Point zPoint = {-9, -9, -9};
    const struct {
        int (*pf)(const PT_EDGE_TABLE*, double*);
        const char* acName;
        int iTwoEdges;
    } aCase[] = {{pt_ptfc1w, "pt_ptfc1w", 0}, {pt_ptfc2w, "pt_ptfc2w", 0}, {pt_ptfc3w, "pt_ptfc3w", 2},
                 {pt_ptfcmw, "pt_ptfcmw", 2}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(k.iTwoEdges, k.pf(pzEdges, zPoint.data()));
        if (k.iTwoEdges == 2) {
            EXPECT_TRUE(zLog.Has(k.acName, (std::string("/") + k.acName + "/  no. of edges is too small.").c_str()));
        }
        EXPECT_EQ(1, k.pf(nullptr, zPoint.data()));
    }
    EXPECT_EQ(2, pt_pnted1(pzEdges, zPoint.data()));
    EXPECT_EQ(3, pt_pntedm(pzEdges, zPoint.data()));
    pt_FreeEdgeTable(&pzEdges);
}

} // namespace
