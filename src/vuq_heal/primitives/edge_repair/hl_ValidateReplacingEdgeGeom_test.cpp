// Acceptance of a replacing curve for the edge of the unit cube from
// (0, 0, 0) to (0, 0, 1), moved along the front face y = 0.
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// The tests share one edge, vEdge[8], so each case changes only the new curve, the flags or the
// limits kept on the model.
class ReplacingEdgeGeomTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 10, 0.1));  // the modification limit
    }
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[8]; }
    QrvErrorLogScope m_zLog;
};

// The cases share one model. Limit and vertex movement are set anew for each, but the loop does
// not take back the stored gaps, so the order of the table is part of the test. The 0.5 move shows
// the rule: it exceeds the limit of 0.1 and is rejected, yet passes once the vertices carry a gap
// of 0.6.
TEST_F(ReplacingEdgeGeomTest, MovementJumpsAndVertexGapsReject)
{
    struct Case {
        const char* acName;
        double dx;              // the new curve's offset along the front face
        double dLimit;          // model tolerance 10
        double dVertexMove;     // the model's largest vertex movement
        double dOriginalGap;    // stored vertex-surface gap, 0 none
        int bReject;
    };
    const Case azCase[] = {
        {"below four fitting tolerances", 0.001, 0.1, -1.0, 0.0, 0},
        {"more than the modification limit", 0.5, 0.1, 1.0, 0.0, 1},
        {"no more than the vertices were off already", 0.5, 0.1, 1.0, 0.6, 0},
        {"over the opposite edge", 1.5, 5.0, 10.0, 0.0, 1},
        {"leaving a vertex off its face", 0.05, 0.1, 0.01, 0.0, 1},
        {"within the vertex movement", 0.05, 0.1, 1.0, 0.0, 0},
    };
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 10, c.dLimit));
        ax_SetMaxVertexMovement(m_pzModel, c.dVertexMove);
        if (c.dOriginalGap > 0.0) {
            const double adUv[2] = {0, 0};
            // Both end vertices are marked against both faces that meet in the edge.
            for (AX_ELEMENT* pVertex : {m_zCube.vVertex[0], m_zCube.vVertex[4]})
                for (AX_ELEMENT* pFace : {m_zCube.vFace[2], m_zCube.vFace[5]})
                    ASSERT_EQ(0, ax_MarkVtxSurfGap(pVertex, pFace, c.dOriginalGap, adUv, nullptr));
        }
        geotest::CurvePtr pNew = geotest::Line({c.dx, 0, 0}, {c.dx, 0, 1});
        // 9 is neither answer, so a call that leaves the output untouched fails the comparison.
        int bReject = 9;
        ASSERT_EQ(0, hl_ValidateReplacingEdgeGeom(adTol, Edge(), pNew.get(), 0, 0, 0, &bReject));
        EXPECT_EQ(c.bReject, bReject);
    }
}

// The second line starts at z = -0.05 and so crosses the bottom edge z = 0 at x = 0.05. Its start
// lies about 0.071 from the old vertex, still under the modification limit of 0.1, and the vertex
// movement of 1.0 leaves room for the shift. Only the loop flag is set.
TEST_F(ReplacingEdgeGeomTest, TheLoopTestRejectsACurveAcrossAnotherEdgeOfTheLoop)
{
    struct Case {
        const char* acName;
        geotest::Point3 a, b;
        int bReject;
    };
    const Case azCase[] = {
        {"within the face", {0.05, 0, 0}, {0.05, 0, 1}, 0},
        {"across the bottom edge", {0.05, 0, -0.05}, {0.05, 0, 1}, 1},
    };
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ax_SetMaxVertexMovement(m_pzModel, 1.0);
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pNew = geotest::Line(c.a, c.b);
        int bReject = 9;
        ASSERT_EQ(0, hl_ValidateReplacingEdgeGeom(adTol, Edge(), pNew.get(), 1, 0, 0, &bReject));
        EXPECT_EQ(c.bReject, bReject);
    }
}

TEST_F(ReplacingEdgeGeomTest, OnlyManifoldEdgesAreJudged)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    axtest::BrepBodyBuilder zBuilder(NewBody());
    // Without the left face the edge keeps just the front face and is no longer manifold.
    const axtest::BrepHandles zBox =
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT));
    geotest::CurvePtr pNew = geotest::Line({0.001, 0, 0}, {0.001, 0, 1});
    int bReject = 9;
    EXPECT_EQ(3, hl_ValidateReplacingEdgeGeom(adTol, zBox.vEdge[8], pNew.get(), 1, 1, 1, &bReject));
    // The answer is reset to 0 even when the call ends with an error.
    EXPECT_EQ(0, bReject);
    EXPECT_EQ(1, hl_ValidateReplacingEdgeGeom(adTol, Edge(), pNew.get(), 0, 0, 0, nullptr));
}

} // namespace
