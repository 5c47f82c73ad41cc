// The seam edges of a loop: a cylinder face whose loop runs up its seam
// edge and back down lists that edge once; a loop without such an edge lists
// nothing and hands back no array.
#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_topology/seam_pole/ax_EdgeIsOnSeam.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include "nurbs/nw/nw_eval.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

class SeamEdgesInLoop : public seamtest::SeamFaceFixture {
protected:
    std::vector<AX_ELEMENT*> SeamEdgesOf(AX_ELEMENT* pFace, bool* pbNullArray)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            int n = -1;
            AX_ELEMENT* apStale[1] = {nullptr};
            AX_ELEMENT** ap = apStale;  // must be replaced
            EXPECT_EQ(0, ax_GetSeamEdgesInLoop(pLoop, &n, &ap));
            *pbNullArray = ap == nullptr;
            v.insert(v.end(), ap, ap + n);
            ax_free(reinterpret_cast<void**>(&ap));
        }
        return v;
    }
};

TEST_F(SeamEdgesInLoop, AnEdgeUsedBothWaysIsListedOnce)
{
    BuildSeamCylinder();
    bool bNull = true;
    const std::vector<AX_ELEMENT*> v = SeamEdgesOf(m_pUpper, &bNull);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(m_pShared, v[0]);
    EXPECT_FALSE(bNull);

    AX_ELEMENT* pPart = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    EXPECT_TRUE(SeamEdgesOf(pPart, &bNull).empty());
    EXPECT_TRUE(bNull);

    QrvErrorLogScope log;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_GetSeamEdgesInLoop(nullptr, &n, &ap));
}

using P3 = std::array<double, 3>;

P3 EdgeCurvePoint(AX_ELEMENT* pEdge, double dFraction)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    P3 p{};
    if (pz == nullptr)
        return p;
    const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
    const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, a + dFraction * (b - a), pz, p.data(), nullptr, nullptr));
    return p;
}

// The seam edge and its UV curves lie on the closing line (angle 0) of the
// cylinder, closed in u; the bottom circle's UV curve (flag 1) does not.
TEST_F(SeamEdgesInLoop, SeamTestsFollowTheClosedDirection)
{
    BuildSeamCylinder();
    int bOn = -1;
    EXPECT_EQ(0, ax_EdgeIsOnSeam(m_pShared, &bOn));
    EXPECT_EQ(1, bOn);
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_pUpper, AX_LIST_FACE_LOOP).front();
    AX_ELEMENT* pBottomUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).front();
    EXPECT_EQ(0, ax_UvcIsOnSeam(pBottomUvc, &bOn));
    EXPECT_EQ(0, bOn);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_EdgeIsOnSeam(m_pShared, nullptr));
    EXPECT_EQ(1, ax_UvcIsOnSeam(pBottomUvc, nullptr));
}

// A seam edge 0.005 off the closing line x = 2, y = 0 is pulled onto it:
// its curve runs along the line between the seam's vertices. A seam edge
// on the line is left as it is (same curve record).
TEST_F(SeamEdgesInLoop, StrayingSeamEdgeIsPulledOntoTheSeam)
{
    BuildSeamCylinder();
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzBefore));
    EXPECT_EQ(0, ax_clnsem(m_pUpper, 0));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);

    fptest::SetEdgeCurve(m_pShared, geotest::Line({2.005, 0, 0}, {2.005, 0, 1}));
    ASSERT_EQ(0, ax_clnsem(m_pUpper, 0));
    for (double f : {0.0, 0.3, 0.5, 1.0}) {
        const P3 p = EdgeCurvePoint(m_pShared, f);
        EXPECT_NEAR(2.0, p[0], 1e-6) << f;
        EXPECT_NEAR(0.0, p[1], 1e-6) << f;
        EXPECT_NEAR(f, p[2], 1e-6) << f;
    }
    const double adWant[2][3] = {{2, 0, 0}, {2, 0, 1}};
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pV = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertex(m_pShared, k + 1, &pV));
        double ad[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pV, ad));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(adWant[k][i], ad[i], 1e-6);
    }
    EXPECT_EQ(1, ax_clnsem(nullptr, 0));
}

} // namespace
