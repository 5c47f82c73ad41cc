// Test support of the trimming steps of extending faces: edge groups as
// group attributes of the fixture's body, the vertices and edge ends of
// the body read back, and the surfaces the steps run on.
//
//   Group(edges)      a new group attribute holding the edges.
//   GroupEdges(g)     its member edges (in id order).
//   Ends(edge)        the edge's start and end vertex.
//   PointOf(v)        a vertex position.
//   ExtendSquare()    the unit square of Square({0, 0, 0}, 1) as an
//                     extending face on its right edge 1 (corner 1 to 2)
//                     with try positions 0 at corner 1 and 1 at corner 2;
//                     m_zSq, m_pzExt, m_apzTryPos.
#ifndef EXTENDING_FACE_TRIM_TEST_SUPPORT_H
#define EXTENDING_FACE_TRIM_TEST_SUPPORT_H

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace fetest {

class ExtendingFaceTrimFixture : public FaceExtensionFixture {
protected:
    AX_ELEMENT* Group(const std::vector<AX_ELEMENT*>& vpzEdge)
    {
        AX_ELEMENT* pzGroup = nullptr;
        EXPECT_EQ(0, ax_CreateBodyGroup2(-1, m_pzBody, static_cast<int>(vpzEdge.size()), vpzEdge.data(), nullptr,
                                         &pzGroup));
        return pzGroup;
    }
    static std::vector<AX_ELEMENT*> GroupEdges(AX_ELEMENT* pzGroup)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAttrAllElements(pzGroup, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        std::sort(v.begin(), v.end(), KelCompareIdElementPtr());
        return v;
    }
    static std::pair<AX_ELEMENT*, AX_ELEMENT*> Ends(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        return {pzS, pzE};
    }
    static axtest::BrepPoint3 PointOf(AX_ELEMENT* pzVertex)
    {
        axtest::BrepPoint3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    static double Dist(const axtest::BrepPoint3& a, const axtest::BrepPoint3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    void ExtendSquare()
    {
        m_zSq = Square({0, 0, 0}, 1.0, false);
        m_pzExt = std::make_unique<vuq::KtpExtendingFace>(m_zSq.pFace);
        m_pzExt->AddEdge(vuq::KtpDirectedEdge(m_zSq.vEdge[1], 1));
        m_dzTryPos.emplace_back(nullptr, m_pzExt.get());
        m_dzTryPos.emplace_back(m_pzExt.get(), nullptr);
        m_apzTryPos[0] = &m_dzTryPos[0];
        m_apzTryPos[1] = &m_dzTryPos[1];
        m_pzExt->SetIntTryPos(0, m_apzTryPos[0]);
        m_pzExt->SetIntTryPos(1, m_apzTryPos[1]);
    }
    void TearDown() override
    {
        for (vuq::KtpIntTryPos& z : m_dzTryPos)
            z.DeleteAttr();
        m_dzTryPos.clear();
        if (m_pzExt)
            m_pzExt->DeleteTrimInfoAttr();
        m_pzExt.reset();
        FaceExtensionFixture::TearDown();
    }

    SquareFace m_zSq;
    std::unique_ptr<vuq::KtpExtendingFace> m_pzExt;
    std::deque<vuq::KtpIntTryPos> m_dzTryPos;
    vuq::KtpIntTryPos* m_apzTryPos[2] = {nullptr, nullptr};

    geotest::SurfacePtr m_pzPlane = geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0});
    geotest::SurfacePtr m_pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
};

} // namespace fetest

#endif
