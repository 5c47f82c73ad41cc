// The vertex refinement after the boundary fit on the pair of plane faces:
// the vertex at (10, 0, 0), where edges 0, 1 and 4 meet, lifted 0.005 off
// their ends and off both planes.
#include "vuq_cleaner/face_surface_repair/ax_RefineVertexCodAgainInBody.h"

#include "vuq_cleaner/face_surface_repair/BoundaryFitTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class RefineVertexCodAgainTest : public bndfittest::BoundaryFitPairFixture {
protected:
    void TearDown() override
    {
        ax_SetFitEdgeVertexTolMove(ax_GetModel(), -1.0);
        ax_SetFitEdgeVertexTolGap(ax_GetModel(), -1.0);
        bndfittest::BoundaryFitPairFixture::TearDown();
    }
    AX_ELEMENT* Corner() const
    {
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(m_vEdge.at(0), &pStart, &pEnd));
        return pEnd;
    }
    double Lift() const
    {
        std::array<double, 3> a{};
        EXPECT_EQ(0, ax_GetVertexGeometry(Corner(), a.data()));
        return std::sqrt((a[0] - 10) * (a[0] - 10) + a[1] * a[1] + a[2] * a[2]);
    }
};

// Only a vertex of status 2 is placed again; one that was already out of
// place by both edge-terminal tolerances (its edge ends apart, far from
// the planes) is left; with the tolerances unset none counts as such.
TEST_F(RefineVertexCodAgainTest, OnlyFittedVerticesInPlaceBeforeAreMoved)
{
    struct Case {
        const char* acName;
        int iStatus;
        double dTerminalTol;  // both edge-terminal tolerances
        bool bEndApart;       // edge 4 starts at the lifted point
        bool bMoved;
    };
    for (const Case& c : {Case{"status 2", 2, -1.0, false, true}, Case{"status 1", 1, -1.0, false, false},
                          Case{"status 0", 0, -1.0, false, false},
                          Case{"status 2, tolerances unset", 2, -1.0, true, true},
                          Case{"status 2, out of place before", 2, 0.001, true, false},
                          Case{"status 2, ends together", 2, 0.001, false, true}}) {
        SCOPED_TRACE(c.acName);
        NewPair();
        const double adLifted[3] = {10, 0, 0.005};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(Corner(), adLifted));
        if (c.bEndApart) {
            AX_ELEMENT* pCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge.at(4), &pCurve));
            NW_CURVE* pz = uvtest::Line({10, 0, 0.005}, {20, 0, 0});
            ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
            nwFreNbs(&pz);
        }
        // The gaps the vertex has now are measured afresh.
        for (AX_ELEMENT* pFace : m_vFaces)
            ASSERT_EQ(0, ax_ClearFaceGapAttr(pFace));
        ASSERT_EQ(0, ax_SetVertexStatus(Corner(), c.iStatus));
        ax_SetFitEdgeVertexTolMove(ax_GetModel(), c.dTerminalTol);
        ax_SetFitEdgeVertexTolGap(ax_GetModel(), c.dTerminalTol);
        ASSERT_NEAR(0.005, Lift(), 1e-12);
        erClear();
        EXPECT_EQ(0, ax_RefineVertexCodAgainInBody(Body()));
        if (c.bMoved) {
            EXPECT_LT(Lift(), 0.004);
            // The edge ends followed the vertex.
            for (size_t i : {0, 1}) {
                NW_CURVE* pz = nullptr;
                ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[i], &pz));
                double adS[3], adE[3];
                ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, adS, adE, nullptr, nullptr));
                std::array<double, 3> a{};
                ASSERT_EQ(0, ax_GetVertexGeometry(Corner(), a.data()));
                const double* p = i == 0 ? adE : adS;
                EXPECT_LT(std::hypot(p[0] - a[0], p[1] - a[1], p[2] - a[2]), m_adTol[0]);
            }
        } else {
            EXPECT_NEAR(0.005, Lift(), 1e-12);
        }
        erClear();
    }
}

// A clean pair is left as it is, also with every vertex of status 2.
TEST_F(RefineVertexCodAgainTest, CleanPairIsLeft)
{
    NewPair();
    for (AX_ELEMENT* pEdge : m_vEdge) {
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
        ASSERT_EQ(0, ax_SetVertexStatus(pStart, 2));
    }
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzPair);
    erClear();
    EXPECT_EQ(0, ax_RefineVertexCodAgainInBody(Body()));
    EXPECT_EQ(0, zbGetErrorStack()->nEntry);
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzPair));
}

}  // namespace
