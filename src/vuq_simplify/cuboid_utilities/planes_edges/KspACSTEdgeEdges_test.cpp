// Edges flattened onto an axis plane, as the rim of a sheet is onto its
// flat's plane, on a body built by the kernel's creators: every point of
// the curve takes the plane's coordinate and keeps the other two, and the
// vertices go onto the plane with it, for a plain line and a rational arc.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// Samples an edge's curve and reads its vertices, so a test can compare the geometry before and
// after a change made in place.
class CuboidFlattenedEdgeTest : public steptest::StepFixture {
protected:
    // Points of the edge's curve at nine even parameters over [0, 1].
    static std::vector<P3> CurvePoints(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        std::vector<P3> v;
        if (pzCurve == nullptr)
            return v;
        const double adTol[2] = {1e-9, 1e-9};
        // Eighths are exact in binary, and i = 0 and i = 8 hit the parameters 0 and 1 exactly, so
        // the first and last samples can be compared with the vertices.
        for (int i = 0; i <= 8; ++i) {
            P3 p{};
            EXPECT_EQ(0, ax_gtptvc(adTol, 0, i / 8.0, pzCurve, p.data(), nullptr, nullptr));
            v.push_back(p);
        }
        return v;
    }
    static P3 VertexAt(AX_ELEMENT* pzVertex)
    {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
};

// Records curve points and vertices, flattens the edge, then compares at equal parameters. That
// works because flattening leaves the knots, the weights and the other two coordinates alone.
TEST_F(CuboidFlattenedEdgeTest, AFlattenedEdgeLiesOnThePlaneAndKeepsItsOtherCoordinates)
{
    const struct {
        const char* acName;
        bool bArc;
        int eAxis;
        // The cases cover the three axes, with planes that cut the line (x = 1.5 between 0.2 and
        // 1.8) and planes clear of it (z = 0 below 0.7).
        double dAt;
    } aCase[] = {{"plain line onto z", false, 2, 0.0},   {"plain line onto x", false, 0, 1.5},
                 {"plain line onto y", false, 1, -0.5}, {"rational arc onto z", true, 2, 0.4},
                 {"rational arc onto x", true, 0, 1.0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        if (!c.bArc) {
            pzStart = b.AddVertex({0.2, 0.5, 0.7});
            pzEnd = b.AddVertex({1.8, 1.1, 0.9});
            pzEdge = b.AddLineEdge(pzStart, pzEnd);
        } else {
            // A quarter circle about (1, 1) in (x, y) climbing in z.
            std::vector<std::array<double, 3>> vNet;
            std::vector<double> vKnot;
            geotest::ArcNet({1, 1, 0}, 1.0, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
            const double adZ[3] = {0.2, 0.5, 0.9};
            std::vector<double> v;
            // The net's x and y are stored as already weighted, so z has to be multiplied by the
            // weight as well. Leaving that out would put the middle control point at the wrong
            // height.
            for (size_t i = 0; i < vNet.size(); ++i)
                v.insert(v.end(), {vNet[i][0], vNet[i][1], adZ[i] * vNet[i][2], vNet[i][2]});
            // The vertices sit at the arc's ends: centre (1, 1) and radius 1 give (2, 1) at angle
            // 0 and (1, 2) at a quarter turn, with the first and last heights of adZ. The edge
            // begins as a line and then receives the arc.
            pzStart = b.AddVertex({2, 1, 0.2});
            pzEnd = b.AddVertex({1, 2, 0.9});
            pzEdge = b.AddLineEdge(pzStart, pzEnd);
            NW_CURVE* pzArc = nullptr;
            ASSERT_EQ(0, nwStNURB2(3, 3, v.data(), vKnot.data(), 3, 1, &pzArc));
            AX_ELEMENT* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
            EXPECT_EQ(0, ax_ReplaceCurveGeometry(pzCurve, pzArc));
            nwFreNbs(&pzArc);
        }
        // These must be read first, since the call below changes the edge and its vertices in
        // place.
        const std::vector<P3> vBefore = CurvePoints(pzEdge);
        const P3 aEnd[2] = {VertexAt(pzStart), VertexAt(pzEnd)};
        P3 adAt{0, 0, 0};
        // The function reads just the coordinate along its axis, so the zeros in the other two
        // have no effect.
        adAt[static_cast<size_t>(c.eAxis)] = c.dAt;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_ReplaceGeometryByProjectedNbs(pzEdge, c.eAxis, adAt.data()));
        const std::vector<P3> vAfter = CurvePoints(pzEdge);
        ASSERT_EQ(vBefore.size(), vAfter.size());
        // For the line onto x = 1.5, the first point (0.2, 0.5, 0.7) is expected at (1.5, 0.5,
        // 0.7).
        for (size_t i = 0; i < vAfter.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(static_cast<int>(k) == c.eAxis ? c.dAt : vBefore[i][k], vAfter[i][k], 1e-12)
                    << "point " << i << " coordinate " << k;
        const P3 aMoved[2] = {VertexAt(pzStart), VertexAt(pzEnd)};
        for (int j = 0; j < 2; ++j)
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_NEAR(static_cast<int>(k) == c.eAxis ? c.dAt : aEnd[j][k], aMoved[j][k], 1e-12);
                // Ties the vertices to the curve itself: the start vertex must match sample 0 and
                // the end vertex sample 8.
                EXPECT_NEAR(aMoved[j][k], vAfter[j == 0 ? 0 : vAfter.size() - 1][k], 1e-12);
            }
    }
}

} // namespace
