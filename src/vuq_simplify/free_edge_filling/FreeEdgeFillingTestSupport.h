// Test support of the free-edge filling: the unit cube whose top is tiled
// into planar faces, with one tile deleted and its edges turned into a
// temporary loop (the loop of free edges the filling works on).
//
//   GapLoop(tiles, i)  the cube with the tiles of degentest::AddTiledTopBox,
//                      tile i deleted; the temporary loop runs through the
//                      tile's old loop edges in their order. vGapEdge holds
//                      them. GapLoops gives one loop per loop of the tile.
//   EndsOf(edge)       the start and end point of an edge.
//   FreeEdgeCount()    the edges of the body with one face.
//   AddHolePlate(body) the 4 x 4 x 1 plate with the square through hole
//                      [1.5, 2.5]^2, extruded up from its bottom face by
//                      the kernel: V16 E24 F10, genus 1, volume 15; its top.
//   Genus(body)        of a body of closed shells, by Euler-Poincare.
#ifndef FREE_EDGE_FILLING_TEST_SUPPORT_H
#define FREE_EDGE_FILLING_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace fefilltest {

using degentest::P2;
using degentest::TopTile;
using Ends = std::pair<degentest::P3, degentest::P3>;

class FreeEdgeFillingFixture : public degentest::DegenerateRepairFixture {
protected:
    AX_ELEMENT* GapLoop(const std::vector<TopTile>& vTile, size_t iGap) { return GapLoops(vTile, iGap).at(0); }
    // One temporary loop per loop of the deleted tile, in the face's order.
    std::vector<AX_ELEMENT*> GapLoops(const std::vector<TopTile>& vTile, size_t iGap)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile);
        std::vector<std::vector<AX_ELEMENT*>> vvEdge;
        vGapEdge.clear();
        for (AX_ELEMENT* pzFaceLoop : axtest::BrepListOf(z.vTile.at(iGap), AX_LIST_FACE_LOOP)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetLoopAllEdge(pzFaceLoop, &n, &apz));
            vvEdge.emplace_back(apz, apz + n);
            vGapEdge.insert(vGapEdge.end(), apz, apz + n);
            void* pv = apz;
            ax_free(&pv);
        }
        EXPECT_EQ(0, ax_delfac(0, z.vTile.at(iGap)));
        std::vector<AX_ELEMENT*> vLoop;
        for (std::vector<AX_ELEMENT*>& vEdge : vvEdge) {
            AX_ELEMENT* pzLoop = nullptr;
            int bOpen = 1;
            EXPECT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &pzLoop, &bOpen));
            EXPECT_EQ(0, bOpen);
            vLoop.push_back(pzLoop);
        }
        return vLoop;
    }
    static Ends EndsOf(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *pA = nullptr, *pB = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pA, &pB));
        return {axtest::BrepBodyBuilder::PointOf(pA), axtest::BrepBodyBuilder::PointOf(pB)};
    }
    int FreeEdgeCount() const
    {
        int n = 0;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nFace = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apz));
            void* pv = apz;
            ax_free(&pv);
            n += nFace == 1 ? 1 : 0;
        }
        return n;
    }
    std::vector<AX_ELEMENT*> vGapEdge;
};

inline AX_ELEMENT* AddHolePlate(_AX_BODY* pzBody)
{
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    const auto Ring = [&](const std::vector<degentest::P3>& vPoint) {
        std::vector<AX_ELEMENT*> vVertex;
        for (const degentest::P3& p : vPoint)
            vVertex.push_back(b.AddVertex({p[0], p[1], p[2]}));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vVertex.size(); ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]), 1});
        return vUse;
    };
    AX_ELEMENT* pzBottom = b.AddPlanarFace(pzShell, Ring({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}));
    b.AddLoop(pzBottom, Ring({{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, 1.5, 0}}), 1);
    const double adUp[3] = {0, 0, 1};
    AX_ELEMENT* pzSolid = nullptr;
    AX_ELEMENT* pzTop = nullptr;
    EXPECT_EQ(0, ax_ExtrudeFaceToSolid2(pzBottom, adUp, 1.0, 0, &pzSolid, &pzTop));
    return pzTop;
}

// V - E + F - (L - F) = 2 (S - G) for closed shells.
inline int Genus(_AX_BODY* pzBody)
{
    const int V = axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX), E = axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE);
    const int F = axtest::BrepCount(pzBody, AX_LIST_BODY_FACE), L = axtest::BrepCount(pzBody, AX_LIST_BODY_LOOP);
    const int S = axtest::BrepCount(pzBody, AX_LIST_BODY_SHELL);
    return S - (V - E + 2 * F - L) / 2;
}

// A strip across the top, y in [0.4, 0.6]: tile 1.
inline std::vector<TopTile> StripTop()
{
    return {{{{0, 0}, {1, 0}, {1, 0.4}, {0, 0.4}}, {}},
            {{{0, 0.4}, {1, 0.4}, {1, 0.6}, {0, 0.6}}, {}},
            {{{0, 0.6}, {1, 0.6}, {1, 1}, {0, 1}}, {}}};
}

// A parallelogram across the top (tile 1): its long sides x in [0, 0.8] at
// y = 0.4 and x in [0.2, 1] at y = 0.6 face each other over x in
// [0.2, 0.8]; its slanted sides meet the long ones at 45 degrees.
inline std::vector<TopTile> SlantedStripTop()
{
    return {{{{0, 0}, {1, 0}, {1, 0.6}, {0.8, 0.4}, {0, 0.4}}, {}},
            {{{0, 0.4}, {0.8, 0.4}, {1, 0.6}, {0.2, 0.6}}, {}},
            {{{0, 0.4}, {0.2, 0.6}, {1, 0.6}, {1, 1}, {0, 1}}, {}}};
}

// A ring around an island: the frame [0, 1]^2 less [0.2, 0.8]^2, the ring
// (tile 1) [0.2, 0.8]^2 less [0.4, 0.6]^2 and the island [0.4, 0.6]^2.
inline std::vector<TopTile> RingTop()
{
    const std::vector<P2> vMiddle = {{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}};
    const std::vector<P2> vIsland = {{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}};
    return {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vMiddle}}, {vMiddle, {vIsland}}, {vIsland, {}}};
}

} // namespace fefilltest

#endif
