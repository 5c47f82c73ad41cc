// A unit box without its top, whose four walls are planes reaching well
// beyond them, and a separate lid at z = 1.5 in the same shell: the walls'
// top edges are free and grow up to the lid.
#ifndef VUQ_SIMPLIFY_EXTENSION_BRIDGE_OPEN_BOX_TEST_SUPPORT_H
#define VUQ_SIMPLIFY_EXTENSION_BRIDGE_OPEN_BOX_TEST_SUPPORT_H

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include <memory>
#include <vector>

namespace bridgetest {

constexpr double kLid = 1.5;

class OpenBoxAndLidFixture : public fetest::ExtendingFaceTrimFixture {
protected:
    // The corners 0-3 at the bottom counter-clockwise from the origin, 4-7
    // above them at z = 1, the lid's 8-11 at 1.5; the bottom, four outward
    // walls and the lid in one shell. The walls' top edges are free. With a
    // lean t the box is the open frustum whose top square is t inside the
    // bottom one (t < 0: outside), and the lid lies where the walls' planes
    // meet it.
    void OpenBoxAndLid(double t = 0.0)
    {
        m_v.clear();
        m_eBottom.clear();
        m_eTop.clear();
        m_eUp.clear();
        m_eLid.clear();
        m_vpzWall.clear();
        for (int i = 0; i < 12; ++i) {
            const int j = i % 4;
            const double lo = i < 4 ? 0.0 : i < 8 ? t : kLid * t, hi = 1.0 - lo;
            const double z = i < 4 ? 0.0 : i < 8 ? 1.0 : kLid;
            m_v.push_back(Vertex({(j == 1 || j == 2) ? hi : lo, j >= 2 ? hi : lo, z}));
        }
        for (int i = 0; i < 4; ++i) {
            m_eBottom.push_back(Edge(m_v[i], m_v[(i + 1) % 4]));
            m_eTop.push_back(Edge(m_v[4 + i], m_v[4 + (i + 1) % 4]));
            m_eUp.push_back(Edge(m_v[i], m_v[4 + i]));
            m_eLid.push_back(Edge(m_v[8 + i], m_v[8 + (i + 1) % 4]));
        }
        AX_ELEMENT* pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        PlanarFace({{m_eBottom[3], -1}, {m_eBottom[2], -1}, {m_eBottom[1], -1}, {m_eBottom[0], -1}}, pzShell);
        for (int i = 0; i < 4; ++i) {
            const int n = (i + 1) % 4;
            m_vpzWall.push_back(
                PlanarFace({{m_eBottom[i], 1}, {m_eUp[n], 1}, {m_eTop[i], -1}, {m_eUp[i], -1}}, pzShell));
        }
        m_pzLid = PlanarFace({{m_eLid[0], 1}, {m_eLid[1], 1}, {m_eLid[2], 1}, {m_eLid[3], 1}}, pzShell);
    }
    // The box built again in a new body of its own.
    void NewOpenBoxAndLid(double t)
    {
        m_pzBody = NewBody();
        m_pzBuilder = std::make_unique<axtest::BrepBodyBuilder>(m_pzBody);
        OpenBoxAndLid(t);
    }

    AX_ELEMENT* m_pzLid = nullptr;
    std::vector<AX_ELEMENT*> m_v, m_eBottom, m_eTop, m_eUp, m_eLid, m_vpzWall;
};

}  // namespace bridgetest

#endif
