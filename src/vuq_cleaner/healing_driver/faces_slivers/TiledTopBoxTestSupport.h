// Test support of the sliver removals and of face removal: the unit cube
// whose top is tiled into planar faces, and the measures they are judged by.
//
//   AddTiledTopBox(b, tiles, bOpenRight)
//                     the unit cube [0, 1]^3 whose top z = 1 is the given
//                     tiles: each an outer polygon in (x, y), counter-
//                     clockwise seen from above, with holes that other tiles
//                     fill; every tile corner that lies on a side of another
//                     polygon or of the square splits that side, so that
//                     neighbouring faces share their edges. The faces come
//                     as bottom, front (y = 0), right (x = 1), back, left,
//                     then the tiles; bOpenRight leaves the right face out.
//   FaceArea(f)       the area of a planar face, holes taken off
//   SignedVolume(b)   the volume of a body with planar faces, by the
//                     divergence theorem over every loop
//   ShapeOf(b)        what the body is made of: every face by id with its
//                     loops, each use by edge id, sense and start point, and
//                     the numbers of edges and vertices. Equal shapes mean
//                     that nothing was added, removed, moved or linked anew;
//                     unlike the stored bytes they ignore the measurements
//                     that checks cache on the elements.
#ifndef TILED_TOP_BOX_TEST_SUPPORT_H
#define TILED_TOP_BOX_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace degentest {

using P2 = std::array<double, 2>;

struct TopTile {
    std::vector<P2> vOuter;
    std::vector<std::vector<P2>> vvHole;
};

struct TiledTopBox {
    // Bottom, front, right, back, left (right null when left out).
    std::vector<AX_ELEMENT*> vSide;
    std::vector<AX_ELEMENT*> vTile;
};

inline TiledTopBox AddTiledTopBox(axtest::BrepBodyBuilder& b, const std::vector<TopTile>& vTile,
                                  bool bOpenRight = false)
{
    std::set<P2> zTop = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const TopTile& t : vTile) {
        zTop.insert(t.vOuter.begin(), t.vOuter.end());
        for (const std::vector<P2>& v : t.vvHole)
            zTop.insert(v.begin(), v.end());
    }
    std::map<P3, AX_ELEMENT*> mVertex;
    auto vertex = [&](const P3& p) {
        AX_ELEMENT*& pVertex = mVertex[p];
        if (pVertex == nullptr)
            pVertex = b.AddVertex(p);
        return pVertex;
    };
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> mEdge;
    auto use = [&](const P3& p, const P3& q) -> axtest::BrepEdgeUse {
        AX_ELEMENT* pP = vertex(p);
        AX_ELEMENT* pQ = vertex(q);
        const auto it = mEdge.find({pQ, pP});
        if (it != mEdge.end())
            return {it->second, -1};
        AX_ELEMENT*& pEdge = mEdge[{pP, pQ}];
        if (pEdge == nullptr)
            pEdge = b.AddLineEdge(pP, pQ);
        return {pEdge, 1};
    };
    // The corners p, then every top point strictly inside the side p q, in
    // order from p.
    auto side = [&](const P2& p, const P2& q, std::vector<P2>* pv) {
        const double dx = q[0] - p[0], dy = q[1] - p[1], dd = dx * dx + dy * dy;
        std::vector<std::pair<double, P2>> vOn;
        for (const P2& r : zTop) {
            const double t = ((r[0] - p[0]) * dx + (r[1] - p[1]) * dy) / dd;
            const double dCross = (r[0] - p[0]) * dy - (r[1] - p[1]) * dx;
            if (t > 1e-12 && t < 1.0 - 1e-12 && std::fabs(dCross) < 1e-12)
                vOn.push_back({t, r});
        }
        std::sort(vOn.begin(), vOn.end());
        pv->push_back(p);
        for (const auto& z : vOn)
            pv->push_back(z.second);
    };
    auto ring = [&](const std::vector<P2>& vCorner) {
        std::vector<P2> v;
        for (size_t i = 0; i < vCorner.size(); ++i)
            side(vCorner[i], vCorner[(i + 1) % vCorner.size()], &v);
        return v;
    };
    auto uses = [&](const std::vector<P3>& v) {
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < v.size(); ++i)
            vUse.push_back(use(v[i], v[(i + 1) % v.size()]));
        return vUse;
    };
    auto lift = [](const std::vector<P2>& v) {
        std::vector<P3> w;
        for (const P2& p : v)
            w.push_back({p[0], p[1], 1.0});
        return w;
    };

    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    TiledTopBox z;
    z.vSide.push_back(b.AddPlanarFace(pShell, uses({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}})));
    // Each side from its lower corners up, then back along the top.
    const std::array<std::array<P2, 2>, 4> aSide = {{{{{0, 0}, {1, 0}}}, {{{1, 0}, {1, 1}}},
                                                     {{{1, 1}, {0, 1}}}, {{{0, 1}, {0, 0}}}}};
    for (size_t s = 0; s < aSide.size(); ++s) {
        const P2 &p = aSide[s][0], &q = aSide[s][1];
        std::vector<P2> vTop;
        side(q, p, &vTop);
        std::vector<P3> v = {{p[0], p[1], 0}, {q[0], q[1], 0}};
        const std::vector<P3> w = lift(vTop);
        v.insert(v.end(), w.begin(), w.end());
        v.push_back({p[0], p[1], 1});
        const std::vector<axtest::BrepEdgeUse> vUse = uses(v);
        z.vSide.push_back(bOpenRight && s == 1 ? nullptr : b.AddPlanarFace(pShell, vUse));
    }
    for (const TopTile& t : vTile) {
        AX_ELEMENT* pFace = b.AddPlanarFace(pShell, uses(lift(ring(t.vOuter))));
        for (const std::vector<P2>& vHole : t.vvHole) {
            // A hole runs clockwise seen from above.
            double dArea = 0.0;
            for (size_t i = 0; i < vHole.size(); ++i) {
                const P2 &p = vHole[i], &q = vHole[(i + 1) % vHole.size()];
                dArea += p[0] * q[1] - q[0] * p[1];
            }
            std::vector<P2> v = vHole;
            if (dArea > 0.0)
                std::reverse(v.begin(), v.end());
            b.AddLoop(pFace, uses(lift(ring(v))), 1);
        }
        z.vTile.push_back(pFace);
    }
    return z;
}

inline P3 FaceVectorArea(AX_ELEMENT* pFace)
{
    P3 a = {0, 0, 0};
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
        const P3 l = VectorArea(LoopPolygon(pLoop));
        for (size_t k = 0; k < 3; ++k)
            a[k] += l[k];
    }
    return a;
}

inline double FaceArea(AX_ELEMENT* pFace)
{
    const P3 a = FaceVectorArea(pFace);
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

inline double SignedVolume(AX_ELEMENT* pBody)
{
    double dVolume = 0.0;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            const std::vector<P3> v = LoopPolygon(pLoop);
            const P3 a = VectorArea(v);
            dVolume += (a[0] * v[0][0] + a[1] * v[0][1] + a[2] * v[0][2]) / 3.0;
        }
    return dVolume;
}

inline std::string ShapeOf(AX_ELEMENT* pBody)
{
    std::ostringstream s;
    s.precision(17);
    s << "edges " << axtest::BrepListOf(pBody, AX_LIST_BODY_EDGE).size() << " vertices "
      << axtest::BrepListOf(pBody, AX_LIST_BODY_VERTEX).size() << "\n";
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE)) {
        s << "face " << axtest::BrepIdOf(pFace) << "\n";
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            const std::vector<P3> vPoint = LoopPolygon(pLoop);
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
            s << " loop";
            for (size_t i = 0; i < vUvc.size() && i < vPoint.size(); ++i) {
                AX_ELEMENT* pEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(vUvc[i], &pEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
                s << " " << axtest::BrepIdOf(pEdge) << (iDir > 0 ? "+" : "-") << "(" << vPoint[i][0] << ","
                  << vPoint[i][1] << "," << vPoint[i][2] << ")";
            }
            s << "\n";
        }
    }
    return s.str();
}

}  // namespace degentest

#endif
