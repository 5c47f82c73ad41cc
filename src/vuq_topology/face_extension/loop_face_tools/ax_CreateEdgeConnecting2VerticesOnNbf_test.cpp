// Two vertices joined on the plane z = 0, or merged when too close.
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

class ConnectVerticesTest : public shapetest::ElementShapesFixture {};

// Rows with bEdge set expect an edge running from pA to pB with the curve ends ea and eb. The
// other rows expect both handles to name one vertex and leave ea and eb unused.
TEST_F(ConnectVerticesTest, EdgeOnTheSurfaceOrMergedVertices)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // The merge row is built from the model's own tolerance, so its second vertex sits at the
    // limit whatever that setting is.
    const double m = adTol[2];
    const struct {
        const char* acName;
        P3 a, b;
        bool bSame, bEdge;
        P3 ea, eb;  // the edge's ends
    } azCase[] = {
        {"ApartOnThePlane", {0, 0, 0}, {3, 1, 0}, false, true, {0, 0, 0}, {3, 1, 0}},
        {"AboveThePlaneProjected", {0, 0, 1}, {2, 0, 1}, false, true, {0, 0, 0}, {2, 0, 0}},
        {"AtTheMergeDistance", {1, 1, 0}, {1 + m, 1, 0}, false, false, {}, {}},
        {"SameVertexTwice", {1, 1, 0}, {1, 1, 0}, true, false, {}, {}},
        {"CollapsingProjectionKeepsTheLine", {0, 0, 0}, {0, 0, 5}, false, true, {0, 0, 0}, {0, 0, 5}},
    };
    // The patch runs from -10 to 10 in x and y, so the rows' points all lie over its inside and no
    // projection meets its border.
    geotest::SurfacePtr pzPlane = geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0});
    for (const auto& c : azCase) {
        // A fresh body for each row lets the edge and vertex counts below start from zero.
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        AX_ELEMENT* pA = b.AddVertex({c.a[0], c.a[1], c.a[2]});
        AX_ELEMENT* pB = c.bSame ? pA : b.AddVertex({c.b[0], c.b[1], c.b[2]});
        // A junk pointer that is not null shows that the merge rows get their null from the
        // function and not from this initial value.
        AX_ELEMENT* pEdge = reinterpret_cast<AX_ELEMENT*>(1);
        ASSERT_EQ(0, ax_CreateEdgeConnecting2VerticesOnNbf(adTol, pA, &pB, pzPlane.get(), &pEdge)) << c.acName;
        // Counting in the body also catches an edge that was made but not handed out.
        EXPECT_EQ(c.bEdge ? 1u : 0u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size()) << c.acName;
        if (!c.bEdge) {
            EXPECT_EQ(nullptr, pEdge) << c.acName;
            EXPECT_EQ(pA, pB) << c.acName;
            // In the merge-distance row two vertices were added, so a count of one proves that the
            // merge removed the other from the body. In the same-vertex row only one was ever
            // added.
            EXPECT_EQ(1u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size()) << c.acName;
            continue;
        }
        ASSERT_NE(nullptr, pEdge) << c.acName;
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertex(pEdge, 1, &pStart));
        ASSERT_EQ(0, ax_GetEdgeVertex(pEdge, 2, &pEnd));
        EXPECT_EQ(pA, pStart) << c.acName;
        EXPECT_EQ(pB, pEnd) << c.acName;
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        P3 s{}, e{};
        ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, s.data(), e.data(), nullptr, nullptr));
        // The curve is checked apart from the vertices because the two may differ: in the
        // projected row the vertices were added at z = 1 while the curve must run at z = 0.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.ea[k], s[k], 1e-6) << c.acName;
            EXPECT_NEAR(c.eb[k], e[k], 1e-6) << c.acName;
        }
    }
    AX_ELEMENT* pNull = nullptr;
    AX_ELEMENT* pEdge = nullptr;
    EXPECT_EQ(1, ax_CreateEdgeConnecting2VerticesOnNbf(adTol, nullptr, &pNull, pzPlane.get(), &pEdge));
    erClear();
}

} // namespace
