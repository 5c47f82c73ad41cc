// The volume transform on the factory's unit cube and seamed cylinder:
// every vertex, edge curve and surface ends where the matrix sends it, once
// (shared elements are not moved twice), orientation flags stay, and
// matrices or volumes it must refuse leave the body as it was.
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P = std::array<double, 3>;
using M = std::array<double, 16>;

P Apply(const M& m, const P& p)
{
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
    return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

double Dist(const P& a, const P& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class TransformVolumeTest : public shapetest::ElementShapesFixture {
protected:
    std::vector<P> VertexPoints() const
    {
        std::vector<P> v;
        for (AX_ELEMENT* pz : m_zShape.vVertex) {
            P p{};
            EXPECT_EQ(0, ax_GetVertexGeometry(pz, p.data()));
            v.push_back(p);
        }
        return v;
    }
    // Every edge curve starts and ends on its vertices, and every face's
    // surface passes through the vertices at its uv-curves' ends.
    void ExpectGeometryOnVertices()
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pzEdge : m_zShape.vEdge) {
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
            double t0 = 0, t1 = 0;
            ASSERT_EQ(0, ac_GetNbcParamRange(pzCurve, &t0, &t1));
            P a{}, b{}, ps{}, pe{};
            ASSERT_EQ(0, ax_gtptvc(adTol, 0, t0, pzCurve, a.data(), nullptr, nullptr));
            ASSERT_EQ(0, ax_gtptvc(adTol, 0, t1, pzCurve, b.data(), nullptr, nullptr));
            ASSERT_EQ(0, ax_GetVertexGeometry(pzS, ps.data()));
            ASSERT_EQ(0, ax_GetVertexGeometry(pzE, pe.data()));
            EXPECT_LT(Dist(a, ps), 1e-9);
            EXPECT_LT(Dist(b, pe), 1e-9);
        }
        for (AX_ELEMENT* pzFace : m_zShape.vFace) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            for (AX_ELEMENT* pzLoop : shapetest::LoopsOf(pzFace))
                for (AX_ELEMENT* pzUvc : shapetest::UvcsOf(pzLoop)) {
                    double adUv[2];
                    ASSERT_EQ(0, ax_GetUvValue(0, pzUvc, adUv));
                    P p{}, du{}, dv{}, n{};
                    ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adUv, p.data(), du.data(), dv.data(), n.data()));
                    AX_ELEMENT* pzV = nullptr;
                    ASSERT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzV, nullptr, nullptr, nullptr));
                    P pv{};
                    ASSERT_EQ(0, ax_GetVertexGeometry(pzV, pv.data()));
                    EXPECT_LT(Dist(p, pv), 1e-7);
                }
        }
    }
    std::vector<int> TFaceDirections() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : m_zShape.vTFace) {
            int i = 0;
            EXPECT_EQ(0, ax_GetTFaceDirection(pz, &i));
            v.push_back(i);
        }
        return v;
    }
};

// Translation, rotation about z, a mirror in x and a projective matrix
// with w = 2 everywhere: vertices go where the matrix sends them (a vertex
// of several edges is moved once), curves and surfaces follow.
TEST_F(TransformVolumeTest, EveryElementMovesOnce)
{
    struct Case {
        const char* acName;
        bool bCylinder;
        M m;
    };
    const Case aCase[] = {
        {"translate cube", false, {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}},
        {"rotate cube", false, {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"mirror cube", false, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"scaled w cube", false, {2, 0, 0, 2, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2}},
        {"translate cylinder", true, {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bCylinder)
            BuildSeamCylinder();
        else
            BuildCube();
        ASSERT_EQ(1u, m_zShape.vVolume.size());
        const std::vector<P> vBefore = VertexPoints();
        const std::vector<int> vDir = TFaceDirections();
        ASSERT_EQ(0, ax_TransformVolume(m_zShape.vVolume[0], c.m.data()));
        const std::vector<P> vAfter = VertexPoints();
        for (size_t i = 0; i < vBefore.size(); ++i)
            EXPECT_LT(Dist(Apply(c.m, vBefore[i]), vAfter[i]), 1e-12) << i;
        ExpectGeometryOnVertices();
        EXPECT_EQ(vDir, TFaceDirections());
    }
}

// A matrix that sends one vertex to w below model tolerance 1 moves
// nothing; a null argument and a volume of another body are refused.
TEST_F(TransformVolumeTest, RefusalsLeaveTheBody)
{
    BuildCube();
    AX_ELEMENT* pzVolume = m_zShape.vVolume[0];
    const std::vector<P> vBefore = VertexPoints();
    // w = 0.5 - z: below the tolerance on the top of the cube only.
    const M mW = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 0.5};
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_TRANSFORM_VOLUME_RC_ILLEGAL_W, ax_TransformVolume(pzVolume, mW.data()));
        EXPECT_TRUE(zLog.Has("ax_TransformVolume", "Illegal transformation or data"));
    }
    EXPECT_EQ(vBefore, VertexPoints());
    const M mId = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(AX_TRANSFORM_VOLUME_RC_NULL, ax_TransformVolume(nullptr, mId.data()));
    EXPECT_EQ(AX_TRANSFORM_VOLUME_RC_NULL, ax_TransformVolume(pzVolume, nullptr));

    // Another body made current: the cube's ids are not its tables'.
    const axtest::BrepHandles zCube = m_zShape;
    BuildCube();
    const M mT = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(AX_TRANSFORM_VOLUME_RC_OTHER_BODY, ax_TransformVolume(pzVolume, mT.data()));
    m_zShape = zCube;
    EXPECT_EQ(vBefore, VertexPoints());
}

} // namespace
