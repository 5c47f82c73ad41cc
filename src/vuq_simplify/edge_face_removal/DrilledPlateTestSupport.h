// Test support of face removal: a square plate [-1, 1]^2 x [0, 1] drilled
// through by a round hole of radius r about the z axis, built by the B-rep
// factory. The hole is one full-boundary face on a cylinder that turns
// clockwise seen from +z (so that its normal points to the axis), with a
// seam edge and the two circles; the top and bottom take the circles as
// inner loops with circular UV curves; the sides are plane patches. One
// closed shell of one volume with outward normals; volume 4 - pi r^2.
#ifndef DRILLED_PLATE_TEST_SUPPORT_H
#define DRILLED_PLATE_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_simplify/edge_face_removal/WeldedLinesTestSupport.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace rmdrill {

using P3 = std::array<double, 3>;

// One use of an edge in a loop: the edge, its direction, and its UV curve
// as a 2D NURBS (homogeneous (w u, w v, 0, w) points, order, knots).
struct Use {
    AX_ELEMENT* pEdge;
    int iDirection;
    int iOrder;
    std::vector<double> vCpnt;
    std::vector<double> vKnot;
};

inline void AttachUvs(AX_ELEMENT* pLoop, const std::vector<Use>& vUse)
{
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    ASSERT_EQ(vUse.size(), vUvc.size());
    for (size_t i = 0; i < vUse.size(); ++i) {
        const Use& u = vUse[i];
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(u.iOrder, static_cast<int32_t>(u.vCpnt.size() / 4), u.vCpnt.data(), u.vKnot.data(),
                               2, u.iOrder > 2 ? 1 : 0, &pz));
        EXPECT_EQ(0, ax_AttachUvcGeometry(vUvc[i], pz, 1));
        nwFreNbs(&pz);
    }
}

// The UV circle of centre (0.5, 0.5) and radius q from angle a0 to a1.
inline Use UvCircle(AX_ELEMENT* pEdge, int iDirection, double q, double a0, double a1)
{
    std::vector<std::array<double, 3>> vNet;
    Use u{pEdge, iDirection, 3, {}, {}};
    geotest::ArcNet({0.5, 0.5, 0}, q, a0, a1, 4, &vNet, &u.vKnot);
    for (const auto& p : vNet)
        u.vCpnt.insert(u.vCpnt.end(), {p[0], p[1], 0.0, p[2]});
    return u;
}

class DrilledPlateBuilder {
public:
    explicit DrilledPlateBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    // The hole face.
    AX_ELEMENT* Build(double r)
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        double adTol[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(adTol));
        geotest::SurfacePtr pzCylinder = geotest::Cylinder({0, 0, 0}, r, 0.0, -2.0 * M_PI, 0, 1, 4);
        pzCylinder->uclsflg = 1;
        AX_ELEMENT* pTSur = m_zFactory.CreateTSurfaceWithPrototype(pzCylinder.get(), nullptr, nullptr);
        AX_ELEMENT* pHole = nullptr;
        EXPECT_EQ(0, ax_CreateFullBoundaryFace(adTol, pTSur, &pHole));
        if (pHole == nullptr)
            return nullptr;
        const std::vector<AX_ELEMENT*> vUvc =
            axtest::BrepListOf(axtest::BrepListOf(pHole, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
        EXPECT_EQ(4u, vUvc.size());
        AX_ELEMENT* apEdge[4] = {nullptr, nullptr, nullptr, nullptr};
        for (size_t i = 0; i < 4 && i < vUvc.size(); ++i)
            EXPECT_EQ(0, ax_GetUvcEdge(vUvc[i], &apEdge[i]));
        EXPECT_EQ(0, ax_addtfc(pHole, m_pShell, 1, nullptr));
        AX_ELEMENT* pBottomCircle = apEdge[0];
        AX_ELEMENT* pTopCircle = apEdge[2];

        // The bottom circle runs with u (clockwise seen from +z), the top
        // one against it; the plate's faces use both against their
        // direction. In the top's (u, v) = ((x + 1) / 2, (y + 1) / 2) the top
        // circle runs from 0 to 360 degrees; in the bottom's ((y + 1) / 2,
        // (x + 1) / 2) the bottom circle from 90 to 450.
        const double q = r / 2;
        Face({-1, -1, 1}, {2, 0, 0}, {0, 2, 0}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
             UvCircle(pTopCircle, -1, q, 0.0, 2.0 * M_PI));
        Face({-1, -1, 0}, {0, 2, 0}, {2, 0, 0}, {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
             UvCircle(pBottomCircle, -1, q, 0.5 * M_PI, 2.5 * M_PI));
        Face({-1, -1, 0}, {2, 0, 0}, {0, 0, 1}, {{-1, -1, 0}, {1, -1, 0}, {1, -1, 1}, {-1, -1, 1}}, {});
        Face({-1, 1, 0}, {0, 0, 1}, {2, 0, 0}, {{-1, 1, 0}, {-1, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {});
        Face({-1, -1, 0}, {0, 0, 1}, {0, 2, 0}, {{-1, -1, 0}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, 0}}, {});
        Face({1, -1, 0}, {0, 2, 0}, {0, 0, 1}, {{1, -1, 0}, {1, 1, 0}, {1, 1, 1}, {1, -1, 1}}, {});
        return pHole;
    }

private:
    AX_ELEMENT* Vertex(const P3& p) { return m_zWeld.Vertex(p); }
    std::pair<AX_ELEMENT*, int> Edge(const P3& p, const P3& q) { return m_zWeld.Edge(p, q); }
    // A plane face o + u du + v dv bounded by the corner cycle, with the
    // circle use as its inner loop when one is given.
    void Face(const P3& o, const P3& du, const P3& dv, const std::vector<P3>& vCorner, const Use& zInner)
    {
        const auto Uv = [&](const P3& p, double* adUv) { rmweld::PlaneUv(o, du, dv, p, adUv); };
        std::vector<Use> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const P3& p = vCorner[i];
            const P3& q = vCorner[(i + 1) % vCorner.size()];
            const std::pair<AX_ELEMENT*, int> e = Edge(p, q);
            double a[2], c[2];
            Uv(e.second > 0 ? p : q, a);
            Uv(e.second > 0 ? q : p, c);
            vUse.push_back({e.first, e.second, 2, {a[0], a[1], 0, 1, c[0], c[1], 0, 1}, {0, 0, 1, 1}});
        }
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const Use& u : vUse) {
            vEdge.push_back(u.pEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        geotest::SurfacePtr pzPlane = geotest::Plane(o, du, dv);
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(
            pzPlane.get(), static_cast<int>(vEdge.size()), vEdge.data(), vDirection.data(), vBoundary.data(), nullptr,
            nullptr);
        ASSERT_NE(nullptr, pFace);
        AttachUvs(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), vUse);
        if (zInner.pEdge != nullptr) {
            const int iBoundary = 0;
            AX_ELEMENT* pLoop =
                m_zFactory.CreateTrimLoop(pFace, 1, &zInner.pEdge, &zInner.iDirection, &iBoundary, nullptr);
            ASSERT_NE(nullptr, pLoop);
            AttachUvs(pLoop, {zInner});
        }
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
    }

    axtest::BrepBodyBuilder m_zBuilder;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pShell = nullptr;
};

}  // namespace rmdrill

#endif
