// Inserting a degenerate edge's UV curve before a UV curve: an existing
// degenerate edge at the vertex is reused, else a new one is made at the
// given point with both ends at the vertex.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_uv/ax_InsertDegenEdge.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class InsertDegenEdgeTest : public uvtest::UvFaceFixture {
protected:
    static mox::KxmSmartPtr<mox::KxmBrepTEdge> Uvc(AX_ELEMENT* p) { return axtest::BrepObjectOf<mox::KxmBrepTEdge>(p); }
};

// Before the reversed meridian of a half sphere (its loop-start is the
// pole vertex, where the pole edge lies): the pole edge gets a second UV
// curve; no edge is made.
TEST_F(InsertDegenEdgeTest, ExistingDegenerateEdgeAtTheVertexIsReused)
{
    _AX_BODY* pzBody = NewHalfSphereFace(1.0);
    const std::vector<AX_ELEMENT*> vBefore = UvcsOf(m_vLoop.at(0));
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_InsertDegenEdge(vBefore.at(3), nullptr, nullptr, 12, &pNew));
    const std::vector<AX_ELEMENT*> vAfter = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(5u, vAfter.size());
    EXPECT_EQ(pNew, vAfter[3]);
    EXPECT_EQ(vBefore[3], vAfter[4]);
    EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pNew, &pEdge));
    EXPECT_EQ(m_vEdge.at(2), pEdge);
}

// Before the seam use of a cylinder (loop-start at (1, 0, 0)), at a given
// point away from the vertex: a new degenerate edge lies at that point with
// both ends at the vertex; its UV curve runs with it, carries the given
// flag and has no 2D geometry yet.
TEST_F(InsertDegenEdgeTest, NewEdgeLiesAtTheGivenPointWithItsEndsAtTheVertex)
{
    struct Case {
        bool bPoint;
        int iFlag;
        std::array<double, 3> zExpected;
    };
    for (const Case& z : {Case{false, -1, {1, 0, 0}}, Case{true, 13, {0.5, 0.25, 0.125}}}) {
        SCOPED_TRACE(z.bPoint);
        _AX_BODY* pzBody = NewCylinderFace(1.0, 2.0);
        AX_ELEMENT* pSeam = UvcsOf(m_vLoop.at(0)).at(1);
        const double adPoint[3] = {0.5, 0.25, 0.125};
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_InsertDegenEdge(pSeam, nullptr, z.bPoint ? adPoint : nullptr, z.iFlag, &pNew));
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(5u, vUvc.size());
        EXPECT_EQ(pNew, vUvc[1]);
        EXPECT_EQ(pSeam, vUvc[2]);
        EXPECT_EQ(4u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
        const auto pz = Uvc(pNew);
        EXPECT_EQ(1, pz->GetDirectionForVuqInternalUse());
        EXPECT_EQ(z.iFlag, pz->GetBoundaryForVuqInternalUse());
        EXPECT_EQ(nullptr, Curve2DOf(pNew));
        const auto pzEdge = pz->GetEdge();
        EXPECT_EQ(1, pzEdge->GetCurve()->GetDegenerateForVuqInternalUse());
        const auto pzVertex = Uvc(pSeam)->GetEdge()->GetStartVertex();
        EXPECT_EQ(pzVertex.GetObjectHeader(), pzEdge->GetStartVertex().GetObjectHeader());
        EXPECT_EQ(pzVertex.GetObjectHeader(), pzEdge->GetEndVertex().GetObjectHeader());
        const NW_CURVE* pzCurve = pzEdge->GetCurve()->GetCurveForVuqInternalUse();
        ASSERT_EQ(2, pzCurve->ncpnt);
        for (int i = 0; i < 2; ++i) {
            double ad[4] = {0, 0, 0, 0};
            ASSERT_EQ(0, nwGetXYZW(pzCurve, i, ad));
            for (int k = 0; k < 3; ++k)
                EXPECT_DOUBLE_EQ(z.zExpected[static_cast<size_t>(k)], ad[k]);
        }
    }
}

TEST_F(InsertDegenEdgeTest, NullUvcIsRefused)
{
    EXPECT_EQ(1, ax_InsertDegenEdge(nullptr, nullptr, nullptr, -1, nullptr));
}

} // namespace
