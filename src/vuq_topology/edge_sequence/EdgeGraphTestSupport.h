// Test support of the temporary loops and the edge-loop classification:
// wire graphs of straight edges in a body of their own, made current.
//
//   EdgeGraphFixture::BuildGraph(points, edges)  one vertex per point, one
//       line edge per (start, end) index pair, in the order given (the order
//       of a vertex's uses follows it); m_vVertex, m_vEdge the handles.
//   EdgesOf(indices)   the edge handles of the indices.
//   IndexOf(edge)      the index of an edge of the graph (-1 if none).
//   LoopCount()        the loops of the body, to see that none is left.
//   UvcCount(edge)     the uv-curves on an edge.
#ifndef EDGE_GRAPH_TEST_SUPPORT_H
#define EDGE_GRAPH_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace edgegraph {

using Point = std::array<double, 3>;
using EdgeIndex = std::pair<int, int>;

class EdgeGraphFixture : public shapetest::ElementShapesFixture {
protected:
    void BuildGraph(const std::vector<Point>& vPoint, const std::vector<EdgeIndex>& vEdge)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_vVertex.clear();
        m_vEdge.clear();
        for (const Point& p : vPoint)
            m_vVertex.push_back(b.AddVertex(p));
        for (const EdgeIndex& e : vEdge)
            m_vEdge.push_back(b.AddLineEdge(m_vVertex.at(e.first), m_vVertex.at(e.second)));
    }

    std::vector<AX_ELEMENT*> EdgesOf(const std::vector<int>& vIndex) const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : vIndex)
            v.push_back(m_vEdge.at(static_cast<size_t>(i)));
        return v;
    }

    int IndexOf(AX_ELEMENT* pEdge) const
    {
        auto it = std::find(m_vEdge.begin(), m_vEdge.end(), pEdge);
        return it == m_vEdge.end() ? -1 : static_cast<int>(it - m_vEdge.begin());
    }

    size_t LoopCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size(); }

    static int UvcCount(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }

    std::vector<AX_ELEMENT*> m_vVertex;
    std::vector<AX_ELEMENT*> m_vEdge;
};

} // namespace edgegraph

#endif
