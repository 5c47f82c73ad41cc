// Test support of the bridge operations: a gap between two planar faces in
// the plane z = 0 (model tolerance 0 = 0.01), built with the kernel's
// creators, and its bridge face.
//
//   Gap(x0, x1, g)  the lower face [x0 first, x0 last] x [-1, 0] and the
//                   upper face [x1 first, x1 last] x [g, g + 1]; the lower
//                   face's top side is broken at the inner values of x0,
//                   the upper face's bottom side at those of x1. Both faces
//                   turn counter-clockwise seen from +z, in one shell or in
//                   two. vSide0 / vSide1 hold the side edges in +x order
//                   (the lower face runs through its top edges towards -x,
//                   so side 0 uses them with direction -1; side 1 uses the
//                   upper face's bottom edges with +1); vSide0Vertex /
//                   vSide1Vertex the vertices along them in +x order.
//   Bridge(gap)     the bridge face of the gap: side 0 along y = 0, side 1
//                   along y = g, both towards +x.
//   SideOf(attr)    the (edge, direction) chain of an edge-sequence
//                   attribute.
#ifndef BRIDGE_TEST_SUPPORT_H
#define BRIDGE_TEST_SUPPORT_H

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bridgetest {

using Chain = std::vector<std::pair<AX_ELEMENT*, int>>;

inline Chain SideOf(AX_ELEMENT* pzSide)
{
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aeDir = nullptr;
    EXPECT_EQ(0, ax_GetInfoEdgeSequenceAttr(pzSide, &n, &apzEdge, &aeDir, nullptr));
    Chain v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(apzEdge[i], aeDir[i]);
    void* pv = apzEdge;
    ax_free(&pv);
    pv = aeDir;
    ax_free(&pv);
    return v;
}

inline int UvcCount(AX_ELEMENT* pzEdge)
{
    int n = -1;
    EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &n));
    return n;
}

class BridgeFixture : public fetest::FaceExtensionFixture {
protected:
    struct GapBody {
        AX_ELEMENT* pLower = nullptr;
        AX_ELEMENT* pUpper = nullptr;
        std::vector<AX_ELEMENT*> vSide0, vSide1;
        std::vector<AX_ELEMENT*> vSide0Vertex, vSide1Vertex;
    };

    GapBody Gap(const std::vector<double>& vx0, const std::vector<double>& vx1, double g, bool bOneShell = true)
    {
        GapBody z;
        for (double x : vx0)
            z.vSide0Vertex.push_back(Vertex({x, 0, 0}));
        for (double x : vx1)
            z.vSide1Vertex.push_back(Vertex({x, g, 0}));
        for (size_t i = 0; i + 1 < vx0.size(); ++i)
            z.vSide0.push_back(Edge(z.vSide0Vertex[i + 1], z.vSide0Vertex[i]));
        for (size_t i = 0; i + 1 < vx1.size(); ++i)
            z.vSide1.push_back(Edge(z.vSide1Vertex[i], z.vSide1Vertex[i + 1]));

        AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        {
            AX_ELEMENT* a = Vertex({vx0.front(), -1, 0});
            AX_ELEMENT* b = Vertex({vx0.back(), -1, 0});
            std::vector<axtest::BrepEdgeUse> v = {{Edge(a, b), 1}, {Edge(b, z.vSide0Vertex.back()), 1}};
            for (auto it = z.vSide0.rbegin(); it != z.vSide0.rend(); ++it)
                v.push_back({*it, 1});
            v.push_back({Edge(z.vSide0Vertex.front(), a), 1});
            z.pLower = PlanarFace(v, pShell);
        }
        {
            AX_ELEMENT* c = Vertex({vx1.back(), g + 1, 0});
            AX_ELEMENT* d = Vertex({vx1.front(), g + 1, 0});
            std::vector<axtest::BrepEdgeUse> v;
            for (AX_ELEMENT* p : z.vSide1)
                v.push_back({p, 1});
            v.push_back({Edge(z.vSide1Vertex.back(), c), 1});
            v.push_back({Edge(c, d), 1});
            v.push_back({Edge(d, z.vSide1Vertex.front()), 1});
            z.pUpper = PlanarFace(v, bOneShell ? pShell : nullptr);
        }
        return z;
    }

    AX_ELEMENT* SideAttr(const std::vector<AX_ELEMENT*>& vEdge, int iDir)
    {
        std::vector<int> veDir(vEdge.size(), iDir);
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateEdgeSequenceAttr(m_pzBody, static_cast<int>(vEdge.size()), vEdge.data(), veDir.data(),
                                               nullptr, &pzAttr));
        return pzAttr;
    }

    AX_ELEMENT* Bridge(const GapBody& z)
    {
        AX_ELEMENT* pzBridge = nullptr;
        EXPECT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(z.vSide0, -1), SideAttr(z.vSide1, 1), &pzBridge));
        return pzBridge;
    }

    // The two sides of a bridge face as chains.
    std::pair<Chain, Chain> SidesOf(AX_ELEMENT* pzBridge)
    {
        AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
        EXPECT_EQ(0, sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1));
        return {SideOf(pzSide0), SideOf(pzSide1)};
    }

    static Chain Along(const std::vector<AX_ELEMENT*>& vEdge, int iDir)
    {
        Chain v;
        for (AX_ELEMENT* p : vEdge)
            v.emplace_back(p, iDir);
        return v;
    }
};

} // namespace bridgetest

#endif
