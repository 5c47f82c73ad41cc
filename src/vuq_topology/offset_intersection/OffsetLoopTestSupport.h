// Test support of the loop offsets and the manifold grouping: planar faces
// in z = 0 whose surfaces carry the plane form, built face by face in a
// body of their own, and the offset records of a loop.
//
//   NewPolygonFace(outer, holes)  one face: the outer polygon counter-
//                 clockwise seen from +z, each hole clockwise; edge i of a
//                 polygon runs from its corner i to corner i + 1.
//                 MarkPlane(face, -1) takes the plane form off again, as
//                 the B-rep factory leaves a plane: a NURBS of no type.
//   NewCircleFace(r)  the disc of radius r about the origin bounded by one
//                 closed counter-clockwise circle edge on one vertex (r, 0),
//                 its uv-curve computed from the circle.
//   OffsetRecords(loop, d)  one record per UV curve of the loop in loop
//                 order, as the face-loop offset makes them: the edge curve
//                 offset by d (by -d where the loop runs against it), the
//                 offset ends and the offset displacement at each end.
//   FaceArea(face)  the area of the face's fine mesh (0.001, 5 degrees).
#ifndef OFFSET_LOOP_TEST_SUPPORT_H
#define OFFSET_LOOP_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/offset_intersection/KtpOffsetLoopUtil.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/offset_intersection/ax_OffsetNbcToRight.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace ofstest {

class TestEdgeData : public KtpOffsetLoopUtil::EdgeData {};
using TestPtr = KtpOffsetLoopUtil::Ptr<TestEdgeData>;
using TestSequence = KtpOffsetLoopUtil::Sequence<TestEdgeData>;
using TestSequenceList = KtpOffsetLoopUtil::SequenceList<TestEdgeData>;

class OffsetLoopFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
        m_pzBody = NewBody();
        m_pBuilder.reset(new axtest::BrepBodyBuilder(m_pzBody));
        m_pShell = m_pBuilder->AddShell(m_pBuilder->AddVolume());
    }
    void TearDown() override
    {
        m_pBuilder.reset();
        ElementShapesFixture::TearDown();
    }

    AX_ELEMENT* NewPolygonFace(const std::vector<P3>& vOuter, const std::vector<std::vector<P3>>& vvHole = {})
    {
        axtest::BrepBodyBuilder& b = *m_pBuilder;
        AX_ELEMENT* pFace = b.AddPlanarFace(m_pShell, Polygon(vOuter));
        for (const std::vector<P3>& vHole : vvHole)
            b.AddLoop(pFace, Polygon(vHole), 1);
        MarkPlane(pFace);
        return pFace;
    }

    AX_ELEMENT* NewCircleFace(double r)
    {
        axtest::BrepBodyBuilder& b = *m_pBuilder;
        AX_ELEMENT* v = b.AddVertex({r, 0, 0});
        AX_ELEMENT* e = b.AddLineEdge(v, v);
        fptest::SetEdgeCurve(e, Arc({0, 0, 0}, r, 0, 2 * PI));
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, m_pShell, geotest::Plane({-2 * r, -2 * r, 0}, {4 * r, 0, 0},
                                                                                  {0, 4 * r, 0}),
                                                     {{e, 1, {0.75, 0.5}, {0.75, 0.5}, 0}});
        MarkPlane(pFace);
        // The builder's uv-curve is a straight line, here a point: the
        // circle's own is computed from the edge, as the creators do.
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pFace));
        EXPECT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], pFace));
        return pFace;
    }

    static void MarkPlane(AX_ELEMENT* pFace, int iType = NF_TYPE_PLANE)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, iType));
    }

    TestSequence OffsetRecords(AX_ELEMENT* pLoop, double d)
    {
        TestSequence v;
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
            int iDir = 0;
            AX_ELEMENT* pEdge = nullptr;
            NW_CURVE* pzCurve = nullptr;
            EXPECT_EQ(0, ax_getdir(pUvc, &iDir));
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
            const double n[3] = {0, 0, 1};
            NW_CURVE* pzOffset = nullptr;
            int bDegenerated = 0;
            EXPECT_EQ(0, ax_OffsetNbcToRight(m_adTol, 0.01, 0.001, pzCurve, iDir == -1 ? -d : d, n, &pzOffset,
                                             &bDegenerated, nullptr));
            double P[2][3], Q[2][3], V[2][3];
            EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pzCurve, 0, P[0], P[1], nullptr, nullptr));
            EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pzOffset, 0, Q[0], Q[1], nullptr, nullptr));
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 3; ++k)
                    V[i][k] = Q[i][k] - P[i][k];
            TestPtr pz(new KxuRefCountPointeeImpl<TestEdgeData>());
            pz->SetEdgeGeometry(pzOffset, iDir, Q, V);
            pz->SetPrototype(pUvc);
            pz->SetValidGeometry(bDegenerated == 0);
            v.push_back(pz);
        }
        return v;
    }

    static P3 ToP3(const double* p) { return {p[0], p[1], p[2]}; }

    double m_adTol[3] = {0, 0, 0};
    std::unique_ptr<axtest::BrepBodyBuilder> m_pBuilder;
    AX_ELEMENT* m_pShell = nullptr;

private:
    std::vector<axtest::BrepEdgeUse> Polygon(const std::vector<P3>& vCorner)
    {
        axtest::BrepBodyBuilder& b = *m_pBuilder;
        std::vector<AX_ELEMENT*> vVertex;
        for (const P3& p : vCorner)
            vVertex.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vVertex.size(); ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]), 1});
        return vUse;
    }
};

inline double FaceArea(AX_ELEMENT* pFace)
{
    EXPECT_EQ(0, ax_stfcpu(pFace));
    const double adMeshTol[2] = {0.001, 5.0};
    double d = -1;
    EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
    return d;
}

} // namespace ofstest

#endif
