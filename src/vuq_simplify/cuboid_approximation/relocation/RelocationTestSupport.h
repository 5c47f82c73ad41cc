// Bodies of touching boxes for the unstitching and plane-move tests, built
// with the B-rep builder: vertices are shared by position and edges by
// their two vertices, so boxes that touch along an edge share it.
#ifndef RELOCATION_TEST_SUPPORT_H
#define RELOCATION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace reloctest {

enum : int { RELOC_NBF_GENERAL = 0, RELOC_NBF_PLANE = 1 };

using axtest::BrepEdgeUse;
using axtest::BrepPoint3;

class SharedBoxBuilder {
public:
    explicit SharedBoxBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    AX_ELEMENT* Vertex(const BrepPoint3& p)
    {
        auto it = m_mapVertex.find(p);
        if (it == m_mapVertex.end())
            it = m_mapVertex.emplace(p, m_zBuilder.AddVertex(p)).first;
        return it->second;
    }
    // The use from a to b of the edge joining them, made on first use.
    BrepEdgeUse Use(const BrepPoint3& a, const BrepPoint3& b)
    {
        AX_ELEMENT *pA = Vertex(a), *pB = Vertex(b);
        const auto itFwd = m_mapEdge.find({pA, pB});
        if (itFwd != m_mapEdge.end())
            return {itFwd->second, 1};
        const auto itBack = m_mapEdge.find({pB, pA});
        if (itBack != m_mapEdge.end())
            return {itBack->second, -1};
        AX_ELEMENT* pEdge = m_zBuilder.AddLineEdge(pA, pB);
        m_mapEdge.emplace(std::make_pair(pA, pB), pEdge);
        return {pEdge, 1};
    }
    // A planar face on the corners in order (counter-clockwise about the
    // outward normal) in the shell.
    AX_ELEMENT* Face(AX_ELEMENT* pShell, const std::vector<BrepPoint3>& vCorner)
    {
        std::vector<BrepEdgeUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i)
            vUse.push_back(Use(vCorner[i], vCorner[(i + 1) % vCorner.size()]));
        AX_ELEMENT* pFace = m_zBuilder.AddPlanarFace(pShell, vUse);
        // Typed as a plane, as the approximation's own faces are.
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        EXPECT_EQ(0, ac_SetNbfType(pz, RELOC_NBF_PLANE));
        return pFace;
    }
    // A closed axis-aligned box of its own shell and volume; the faces in
    // the order bottom, top, front (y min), right (x max), back, left.
    std::vector<AX_ELEMENT*> Box(const BrepPoint3& o, const BrepPoint3& d)
    {
        auto p = [&](int i, int j, int k) {
            return BrepPoint3{o[0] + i * d[0], o[1] + j * d[1], o[2] + k * d[2]};
        };
        AX_ELEMENT* pShell = m_zBuilder.AddShell(m_zBuilder.AddVolume());
        return {Face(pShell, {p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0)}),
                Face(pShell, {p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)}),
                Face(pShell, {p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)}),
                Face(pShell, {p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)}),
                Face(pShell, {p(1, 1, 0), p(0, 1, 0), p(0, 1, 1), p(1, 1, 1)}),
                Face(pShell, {p(0, 1, 0), p(0, 0, 0), p(0, 0, 1), p(0, 1, 1)})};
    }
    // An inner loop of the face on the corners in order.
    AX_ELEMENT* Hole(AX_ELEMENT* pFace, const std::vector<BrepPoint3>& vCorner)
    {
        std::vector<BrepEdgeUse> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i)
            vUse.push_back(Use(vCorner[i], vCorner[(i + 1) % vCorner.size()]));
        return m_zBuilder.AddLoop(pFace, vUse, 1);
    }
    // A face of an open shell of its own.
    AX_ELEMENT* Sheet(const std::vector<BrepPoint3>& vCorner)
    {
        AX_ELEMENT* pShell = m_zBuilder.AddShell(m_zBuilder.AddVolume());
        mox::KxmSmartPtr<mox::KxmBrepShell>(axtest::BrepObjectOf<mox::KxmBrepShell>(pShell))
            ->SetOpenCloseForVuqInternalUse(1);
        return Face(pShell, vCorner);
    }
    AX_ELEMENT* EdgeBetween(const BrepPoint3& a, const BrepPoint3& b) { return Use(a, b).pEdge; }

private:
    axtest::BrepBodyBuilder m_zBuilder;
    std::map<BrepPoint3, AX_ELEMENT*> m_mapVertex;
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> m_mapEdge;
};

// How many edges of the body have each number of uses.
inline std::map<size_t, int> UseCountHistogram(_AX_BODY* pzBody)
{
    std::map<size_t, int> map;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE))
        ++map[axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()];
    return map;
}

// Every vertex's position, in list order.
inline std::vector<BrepPoint3> VertexPositions(_AX_BODY* pzBody)
{
    std::vector<BrepPoint3> v;
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VERTEX)) {
        BrepPoint3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        v.push_back(p);
    }
    return v;
}

} // namespace reloctest

#endif
