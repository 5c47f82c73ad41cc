// Repair of one drifted edge of the unit cube: on one face by projection,
// between two faces by intersecting their planes again.
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both tests drift one cube edge off its place, run the repair and read the middle of its curve
// back, so a case is judged by where the edge ends up and not by the return code alone.
class RepairOneEdgeTest : public axtest::BrepBodyFixture {
protected:
    // Edge 9 (index 8) from (0, 0, 0) to (0, 0, 1), moved to (dx, dy).
    static void Drift(AX_ELEMENT* pEdge, double dx, double dy)
    {
        // The drifted line keeps its length and direction, and the UV curves stay as they were, so
        // only the 3D curve disagrees with the faces.
        geotest::CurvePtr p = geotest::Line({dx, dy, 0}, {dx, dy, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
    }
    // The (x, y) of the edge curve's middle.
    static std::pair<double, double> Middle(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        // The start value 9 lies far from each expected 0 or 0.05, so an evaluation that leaves
        // the point unwritten cannot pass as a good position.
        double adTol[3], t0 = 0, t1 = 1, a[3] = {9, 9, 9};
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pz, a, nullptr, nullptr));
        return {a[0], a[1]};
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(RepairOneEdgeTest, AnEdgeOfOneFaceIsProjectedOntoItsSurface)
{
    struct Case {
        const char* acName;
        double dDrift;  // off the front face y = 0
        double dTol;
        bool bForbid;
        double dY;      // afterwards
    };
    // With a drift of 0.05 the limit 0.01 rejects the projected curve and y stays 0.05, while the
    // limit 0.1 admits it and y returns to 0. The limit -1 switches that test off, which leaves
    // the forbid mark as the sole reason for y to stay.
    const Case azCase[] = {{"on its face", 0.0, -1.0, false, 0.0},
                           {"off its face", 0.05, -1.0, false, 0.0},
                           {"farther off than the closeness limit", 0.05, 0.01, false, 0.05},
                           {"within the closeness limit", 0.05, 0.1, false, 0.0},
                           {"forbidden to change", 0.05, -1.0, true, 0.05}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder zBuilder(NewBody());
        // Without the left face x = 0 the edge bounds only the front face y = 0, which leads the
        // repair to projection instead of intersection.
        const axtest::BrepHandles z =
            axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT));
        AX_ELEMENT* pEdge = z.vEdge[8];
        Drift(pEdge, 0.0, c.dDrift);
        if (c.bForbid) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_PLAIN));
        }
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, hl_RepairOneEdge2(adTol, c.dTol, pEdge));
        const auto [x, y] = Middle(pEdge);
        EXPECT_NEAR(0.0, x, 1e-6);
        EXPECT_NEAR(c.dY, y, 1e-6);
    }
}

TEST_F(RepairOneEdgeTest, AnEdgeOfTwoFacesIsIntersectedAgain)
{
    struct Case {
        const char* acName;
        double dDrift;  // off the left face x = 0, along the front face
        double dTol;
        bool bForbid;
        double dX;      // afterwards
    };
    // The drift runs along x, so the edge stays on the front face y = 0 and leaves only the left
    // face x = 0. Intersecting the two planes gives the line x = 0, y = 0 again, hence y is 0 in
    // each case.
    const Case azCase[] = {{"on both faces", 0.0, -1.0, false, 0.0},
                           {"off a face", 0.05, -1.0, false, 0.0},
                           {"farther off than the closeness limit", 0.05, 0.01, false, 0.05},
                           {"forbidden to change", 0.05, -1.0, true, 0.05}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles z = axtest::AddCube(zBuilder);
        AX_ELEMENT* pEdge = z.vEdge[8];
        Drift(pEdge, c.dDrift, 0.0);
        if (c.bForbid) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_PLAIN));
        }
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, hl_RepairOneEdge2(adTol, c.dTol, pEdge));
        const auto [x, y] = Middle(pEdge);
        EXPECT_NEAR(c.dX, x, 1e-6);
        EXPECT_NEAR(0.0, y, 1e-6);
        // The topology has to hold as well where the drifted curve was kept.
        EXPECT_TRUE(axtest::CheckBodyTopology(zBuilder.Body(), true));
    }
    // A null edge has to come back as 1, here through the variant that takes no closeness limit.
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(1, hl_RepairOneEdge(adTol, nullptr));
}

} // namespace
