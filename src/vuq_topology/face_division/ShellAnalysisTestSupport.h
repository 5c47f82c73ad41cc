// Test support of the shell analysis around edges: faces fanned around one
// edge, a plate with a square hole, and access to what they are made of.
//
//   BuildFan(angles, senses)  the edge (0, 0, 0) -> (0, 0, 1) and one
//       square face of side 2 per angle (degrees about +z from +x), all in
//       one open shell with face-use direction 1. A face of sense +1 runs
//       the shared edge upwards in its loop, one of sense -1 downwards;
//       each face's normal (Su x Sv) follows from its loop, so that faces
//       of opposite senses side by side are oriented alike.
//   BuildPlateWithHole()  the square [0, 3]^2 at z = 0 with the hole
//       [1, 2]^2, one face in an open shell.
// The kernel's object plug-ins are registered, so that meshes made on
// faces go with them.
#ifndef SHELL_ANALYSIS_TEST_SUPPORT_H
#define SHELL_ANALYSIS_TEST_SUPPORT_H

#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include <cmath>
#include <vector>

namespace satest {

using axtest::BrepHandleOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

class ShellAnalysisFixture : public fptest::CurvedFacesFixture {
protected:
    // With the kernel's plug-ins a face frees the mesh it carries.
    void SetUp() override
    {
        CurvedFacesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    }

    void BuildFan(const std::vector<double>& vAngle, const std::vector<int>& vSense)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* a = b.AddVertex({0, 0, 0});
        AX_ELEMENT* t = b.AddVertex({0, 0, 1});
        m_pShared = b.AddLineEdge(a, t);
        m_pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(m_pShell, -1), "ax_SetShellOpenClose");
        m_vFace.clear();
        for (size_t i = 0; i < vAngle.size(); ++i) {
            const double r = vAngle[i] * M_PI / 180.0;
            AX_ELEMENT* c = b.AddVertex({2 * std::cos(r), 2 * std::sin(r), 0});
            AX_ELEMENT* d = b.AddVertex({2 * std::cos(r), 2 * std::sin(r), 1});
            AX_ELEMENT* eac = b.AddLineEdge(a, c);
            AX_ELEMENT* ecd = b.AddLineEdge(c, d);
            AX_ELEMENT* edt = b.AddLineEdge(d, t);
            if (vSense[i] > 0)
                m_vFace.push_back(b.AddPlanarFace(m_pShell, {{m_pShared, 1}, {edt, -1}, {ecd, -1}, {eac, -1}}));
            else
                m_vFace.push_back(b.AddPlanarFace(m_pShell, {{eac, 1}, {ecd, 1}, {edt, 1}, {m_pShared, -1}}));
        }
    }

    void BuildPlateWithHole()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* o[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}),
                            b.AddVertex({0, 3, 0})};
        AX_ELEMENT* h[4] = {b.AddVertex({1, 1, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({2, 2, 0}),
                            b.AddVertex({1, 2, 0})};
        AX_ELEMENT* eo[4];
        AX_ELEMENT* eh[4];
        for (int i = 0; i < 4; ++i) {
            eo[i] = b.AddLineEdge(o[i], o[(i + 1) % 4]);
            eh[i] = b.AddLineEdge(h[i], h[(i + 1) % 4]);
        }
        m_pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(m_pShell, -1), "ax_SetShellOpenClose");
        m_pShared = eo[0];
        m_vFace = {b.AddPlanarFace(m_pShell, {{eo[0], 1}, {eo[1], 1}, {eo[2], 1}, {eo[3], 1}})};
        // The hole runs clockwise seen from +z.
        b.AddLoop(m_vFace[0], {{eh[3], -1}, {eh[2], -1}, {eh[1], -1}, {eh[0], -1}}, 1);
    }

    AX_ELEMENT* Uvc(size_t iFace) const { return fptest::UvcOf(m_pShared, m_vFace.at(iFace)); }

    static void SetFaceUseDirection(AX_ELEMENT* pFace, int iDirection)
    {
        AX_ELEMENT* pTFace = BrepListOf(pFace, AX_LIST_FACE_TFACE).at(0);
        BrepObjectOf<mox::KxmBrepTFace>(pTFace)->SetDirectionForVuqInternalUse(iDirection);
    }

    AX_ELEMENT* m_pShell = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

} // namespace satest

#endif
