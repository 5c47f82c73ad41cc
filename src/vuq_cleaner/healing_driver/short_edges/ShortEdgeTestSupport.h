// Closed planar solids for the short-edge tests: a box with one very short
// edge drawn out of a corner, and the plain box.
#ifndef SHORT_EDGE_TEST_SUPPORT_H
#define SHORT_EDGE_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace shortedgetest {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepPoint3;

// Faces given as vertex cycles counter-clockwise about the outward normal;
// each edge made once, running the way its first face meets it. Vertex i
// has id i + 1.
struct Solid {
    std::vector<AX_ELEMENT*> vVertex;
    std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
    AX_ELEMENT* Edge(int a, int b) const { return mEdge.at({std::min(a, b), std::max(a, b)}); }
};

inline Solid AddSolid(BrepBodyBuilder& zBuilder, const std::vector<BrepPoint3>& vPoint,
                      const std::vector<std::vector<int>>& vvFace)
{
    Solid z;
    for (const BrepPoint3& p : vPoint)
        z.vVertex.push_back(zBuilder.AddVertex(p));
    AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
    for (const std::vector<int>& vCycle : vvFace) {
        std::vector<BrepEdgeUse> vUse;
        for (size_t k = 0; k < vCycle.size(); ++k) {
            const int a = vCycle[k], b = vCycle[(k + 1) % vCycle.size()];
            const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
            auto it = z.mEdge.find(key);
            if (it == z.mEdge.end())
                it = z.mEdge.emplace(key, zBuilder.AddLineEdge(z.vVertex[a], z.vVertex[b])).first;
            vUse.push_back({it->second, BrepBodyBuilder::StartOf(it->second) == z.vVertex[a] ? 1 : -1});
        }
        zBuilder.AddPlanarFace(pShell, vUse);
    }
    return z;
}

// [0, 10]^3 with the corner (10, 10, 10) (vertex 6) drawn down its vertical
// edge into the edge of length e from vertex 8 at (10, 10, 10 - e); the
// vertical edge from vertex 2 ends at vertex 8.
enum : int { CORNER_LOW = 8, CORNER_HIGH = 6, CORNER_FOOT = 2 };
inline Solid AddCornerBox(BrepBodyBuilder& zBuilder, double e)
{
    return AddSolid(zBuilder,
                    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10},
                     {0, 10, 10}, {10, 10, 10 - e}},
                    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 8, 6, 5}, {3, 7, 6, 8, 2}, {3, 0, 4, 7}});
}

inline Solid AddBox(BrepBodyBuilder& zBuilder)
{
    return AddSolid(zBuilder,
                    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10},
                     {0, 10, 10}},
                    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {3, 7, 6, 2}, {3, 0, 4, 7}});
}

} // namespace shortedgetest

#endif
