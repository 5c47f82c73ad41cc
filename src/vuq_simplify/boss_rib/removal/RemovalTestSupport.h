// Test support of the boss and rib removal helpers: the unit cube whose top
// is tiled (TiledTopBox) with look-ups of its vertices, edges and uv-curves
// by their points, and the measures the tests judge by (counts, closed
// shell, volume by the divergence theorem).
#ifndef REMOVAL_TEST_SUPPORT_H
#define REMOVAL_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace removaltest {

using P3 = std::array<double, 3>;
using Faces = std::vector<AX_ELEMENT*>;

// The face lists of a keyed rib.
struct RibLists {
    Faces vSpine, vSpineFringe, vWall0, vWall1, vWallFringe0, vWallFringe1;
};

// A keyed rib naming the faces (each side wall needs one); null on failure.
inline AX_ELEMENT* MakeRib(RibLists z)
{
    const double adDraft[3] = {0, 0, 1};
    AX_ELEMENT* pzRib = nullptr;
    auto n = [](const Faces& v) { return static_cast<int>(v.size()); };
    EXPECT_EQ(0, sp_CreateRibAttr2(n(z.vSpine), z.vSpine.data(), n(z.vSpineFringe), z.vSpineFringe.data(), n(z.vWall0),
                                   z.vWall0.data(), n(z.vWall1), z.vWall1.data(), n(z.vWallFringe0),
                                   z.vWallFringe0.data(), n(z.vWallFringe1), z.vWallFringe1.data(), 0.1, 0.1, 0.5, 0.0,
                                   adDraft, &pzRib));
    return pzRib;
}

inline Faces Take(int n, AX_ELEMENT** apz)
{
    Faces v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

inline Faces RibSpine(AX_ELEMENT* pzRib)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, &n, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    return Take(n, apz);
}

inline bool Near(const double* a, const P3& b)
{
    return std::fabs(a[0] - b[0]) < 1e-9 && std::fabs(a[1] - b[1]) < 1e-9 && std::fabs(a[2] - b[2]) < 1e-9;
}

class RemovalFixture : public rmtest::RemoveFacesFixture {
protected:
    AX_ELEMENT* VertexAt(const P3& p) const
    {
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            double a[3] = {0, 0, 0};
            if (ax_GetVertexGeometry(pzVertex, a) == 0 && Near(a, p))
                return pzVertex;
        }
        ADD_FAILURE() << "no vertex at " << p[0] << " " << p[1] << " " << p[2];
        return nullptr;
    }
    // The uv-curve of the face that runs, in loop direction, from p to q.
    static AX_ELEMENT* UvcOf(AX_ELEMENT* pzFace, const P3& p, const P3& q)
    {
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                double s[3] = {0, 0, 0}, e[3] = {0, 0, 0};
                if (ax_GetUvcInfoInLoop2(pzUvc, nullptr, nullptr, nullptr, nullptr, s, e, nullptr, nullptr) == 0 &&
                    Near(s, p) && Near(e, q))
                    return pzUvc;
            }
        ADD_FAILURE() << "no uv-curve from " << p[0] << " " << p[1] << " " << p[2] << " to " << q[0] << " " << q[1]
                      << " " << q[2];
        return nullptr;
    }
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        return pzEdge;
    }
    // A straight edge from p to q, both vertices of the body.
    AX_ELEMENT* NewEdge(const P3& p, const P3& q)
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, sp_CreateEdgeConnectingVertices(Body(), VertexAt(p), VertexAt(q), &pzEdge));
        return pzEdge;
    }
    int FaceCount() const { return Count(AX_LIST_BODY_FACE); }
    double Volume() const { return degentest::SignedVolume(Body()); }
};

} // namespace removaltest

#endif
