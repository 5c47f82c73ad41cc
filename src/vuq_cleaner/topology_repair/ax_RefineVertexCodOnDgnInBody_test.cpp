// Vertices at degenerate points: on the upper half sphere of radius 1 whose
// meridian cut runs up to a degenerate edge at the pole (0, 0, 1), the pole
// vertex pushed to (0.003, 0, 1.002) goes back onto the pole, by the body
// and by the model entry; the other vertex stays where it is. A cube has
// no degenerate point and stays as it was.
#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P3 = std::array<double, 3>;

class DegenVertexStepTest : public uvtest::UvFaceFixture {
protected:
    // The half sphere with its pole vertex pushed off the pole.
    void NewPushedPole()
    {
        m_pzBody = NewHalfSphereFace(1.0);
        for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop.at(0))) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            if (pEdge == m_vEdge.at(2)) {
                ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 2));
            }
        }
        ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge.at(2), &m_pPole));
        ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge.at(0), &m_pEquator));
        const P3 p = {0.003, 0.0, 1.002};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_pPole, p.data()));
    }
    static P3 At(AX_ELEMENT* p)
    {
        P3 q = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(p, q.data()));
        return q;
    }
    static double Dist(const P3& a, const P3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pPole = nullptr;
    AX_ELEMENT* m_pEquator = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(DegenVertexStepTest, ThePoleVertexGoesBackOntoThePole)
{
    for (bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        NewPushedPole();
        const P3 zEquator = At(m_pEquator);
        EXPECT_EQ(0, bModel ? ax_RefineVertexCodOnDgnAll()
                            : ax_RefineVertexCodOnDgnInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
        EXPECT_LT(Dist(At(m_pPole), {0, 0, 1}), 1e-12);
        EXPECT_LT(Dist(At(m_pEquator), zEquator), 1e-15);
        EXPECT_EQ(0, m_zLog.Count());
    }
}

// The body given is refined while another body is current.
TEST_F(DegenVertexStepTest, TheBodyGivenIsRefinedWhileAnotherIsCurrent)
{
    NewPushedPole();
    _AX_BODY* pzSphere = m_pzBody;
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder b(pzOther);
    axtest::AddCube(b);
    EXPECT_EQ(0, ax_RefineVertexCodOnDgnInBody(reinterpret_cast<AX_ELEMENT*>(pzSphere)));
    EXPECT_LT(Dist(At(m_pPole), {0, 0, 1}), 1e-12);
    EXPECT_EQ(0, m_zLog.Count());
}

TEST_F(DegenVertexStepTest, ACleanCubeStaysAsItWas)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RefineVertexCodOnDgnInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, ax_RefineVertexCodOnDgnAll());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(0, m_zLog.Count());
    // A null body is refused by the degenerate-curve creation.
    EXPECT_EQ(13, ax_RefineVertexCodOnDgnInBody(nullptr));
}

} // namespace
