// Vertex-surface gaps from UV curves: the loop-start control point of each
// UV curve gives its vertex's UV point on the face, without projection.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_uv/ax_SaveVtxSrfGapByUv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::Uv;

class VtxSrfGapByUvTest : public uvtest::UvFaceFixture {
protected:
    // The cylinder face (radius 1, height 2); V0 at (1, 0, 0), V1 at (1, 0, 2).
    void NewLoop()
    {
        NewCylinderFace(1.0, 2.0);
        m_v = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, m_v.size());
        ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge.at(1), &m_pV0));
        ASSERT_EQ(0, ax_GetEdgeEndVertex(m_vEdge.at(1), &m_pV1));
    }
    // Found flag, gap and UV point of a vertex's record on the face.
    bool Record(AX_ELEMENT* pV, double* pdGap, Uv* pzUv)
    {
        int bFound = 0;
        double adUv[2] = {0, 0};
        EXPECT_EQ(0, ax_GetVertexSurfGap(pV, m_pFace, &bFound, pdGap, adUv));
        *pzUv = {adUv[0], adUv[1]};
        return bFound == 1;
    }
    std::vector<AX_ELEMENT*> m_v;
    AX_ELEMENT* m_pV0 = nullptr;
    AX_ELEMENT* m_pV1 = nullptr;
};

// Each vertex from the UV curve that starts there: the bottom circle (along
// its edge) at V0, the top circle (against its edge: its last control
// point) at V1.
TEST_F(VtxSrfGapByUvTest, EachVertexFromTheCurveStartingThere)
{
    NewLoop();
    const double t = 2 * uvtest::PI;
    uvtest::AttachPolyline(m_v[0], {{0.0, 0.0}, {t, 0.0}});
    uvtest::AttachPolyline(m_v[2], {{0.0, 2.0}, {0.5 * t, 2.0}, {t, 2.0}});
    ASSERT_EQ(0, ax_SaveVtxSrfGapByUv(m_vLoop.at(0)));
    double dGap = -1;
    Uv uv{};
    ASSERT_TRUE(Record(m_pV0, &dGap, &uv));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, uv[0]);
    EXPECT_DOUBLE_EQ(0.0, uv[1]);
    ASSERT_TRUE(Record(m_pV1, &dGap, &uv));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_DOUBLE_EQ(t, uv[0]);
    EXPECT_DOUBLE_EQ(2.0, uv[1]);
}

// A start point off the vertex (u = 0.5 on the circle): a precise curve
// writes the record with the chord between the vertex and the surface
// point there; a rough one writes nothing.
TEST_F(VtxSrfGapByUvTest, RoughCurvesWriteOnlyWhenTheirEndMapsOntoTheEdge)
{
    NF_SURFACE* s = uvtest::FullCylinder(1.0, 2.0);
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    double adS[3];
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.5, 0.0, s, adS, nullptr, nullptr));
    nfFreNbf(&s);
    const double dExpected = std::hypot(adS[0] - 1.0, adS[1]);
    ASSERT_GT(dExpected, 0.4);
    for (int iStatus : {1, 2}) {
        SCOPED_TRACE(iStatus);
        NewLoop();
        uvtest::AttachPolyline(m_v[0], {{0.5, 0.0}, {2 * uvtest::PI, 0.0}}, iStatus);
        ASSERT_EQ(0, ax_SaveVtxSrfGapByUv(m_vLoop.at(0)));
        double dGap = -1;
        Uv uv{};
        const bool bFound = Record(m_pV0, &dGap, &uv);
        EXPECT_EQ(iStatus == 1, bFound);
        if (bFound) {
            EXPECT_NEAR(dExpected, dGap, 1e-9);
            EXPECT_DOUBLE_EQ(0.5, uv[0]);
        }
    }
}

TEST_F(VtxSrfGapByUvTest, OutOfRangePointIsClampedAndExistingRecordsStay)
{
    NewLoop();
    const double adOld[2] = {0.5, 0.5};
    ASSERT_EQ(0, ax_MarkVtxSurfGap(m_pV1, m_pFace, 7.0, adOld, nullptr));
    uvtest::AttachPolyline(m_v[0], {{-1e-4, -2e-4}, {2 * uvtest::PI, 0.0}});
    uvtest::AttachPolyline(m_v[2], {{0.0, 2.0}, {2 * uvtest::PI, 2.0}});
    ASSERT_EQ(0, ax_SaveVtxSrfGapByUv(m_vLoop.at(0)));
    double dGap = -1;
    Uv uv{};
    ASSERT_TRUE(Record(m_pV0, &dGap, &uv));
    EXPECT_DOUBLE_EQ(0.0, uv[0]);
    EXPECT_DOUBLE_EQ(0.0, uv[1]);
    ASSERT_TRUE(Record(m_pV1, &dGap, &uv));
    EXPECT_DOUBLE_EQ(7.0, dGap);
    EXPECT_DOUBLE_EQ(0.5, uv[0]);
    EXPECT_EQ(1, ax_SaveVtxSrfGapByUv(nullptr));
}

} // namespace
