// Test support of the fillet recognition: the box whose edge along x at
// y = 1, z = 1 is rounded by a quarter cylinder of radius f (the face-removal
// fixture: u the arc from +y towards +z, v along x; the fillet's loop runs
// arc at x = 0, the line on the top, arc at x = 2, the line on the back),
// and the uv curves and faces around it; and a cylinder boss of radius R
// whose top rim is rounded by a ring of radius f (RimRingBuilder).
#ifndef FILLET_RECOGNITION_TEST_SUPPORT_H
#define FILLET_RECOGNITION_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace fillettest {

// A cylinder boss of radius R on z in [-h, 0] whose top rim is rounded by a
// quarter of the torus about z of tube radius f (u the angle about z, v the
// angle about the tube from its outer equator at z = 0 up to the top at
// z = f), closed by a top disc of radius R - f and a bottom disc. The
// cylinder, the ring and their seams share the circles at z = -h, 0 and f;
// all normals point outwards. The ring's loop runs: the circle at z = 0
// (+u), the seam at u = 2 pi (up), the top circle (-u), the seam at u = 0
// (down).
class RimRingBuilder {
public:
    explicit RimRingBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    // The ring face.
    AX_ELEMENT* Build(double R, double f, double h)
    {
        using rmdrill::Use;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double a = R - f;
        AX_ELEMENT* pA = m_zWeld.Vertex({R, 0, -h});
        AX_ELEMENT* pB = m_zWeld.Vertex({R, 0, 0});
        AX_ELEMENT* pC = m_zWeld.Vertex({a, 0, f});
        AX_ELEMENT* pC0 = Edge(geotest::Arc({0, 0, -h}, R, 0.0, 2 * M_PI, 4).get(), pA, pA);
        AX_ELEMENT* pC1 = Edge(geotest::Arc({0, 0, 0}, R, 0.0, 2 * M_PI, 4).get(), pB, pB);
        AX_ELEMENT* pC2 = Edge(geotest::Arc({0, 0, f}, a, 0.0, 2 * M_PI, 4).get(), pC, pC);
        NW_CURVE* pzLine = uvtest::Line({R, 0, -h}, {R, 0, 0});
        AX_ELEMENT* pS0 = Edge(pzLine, pA, pB);
        nwFreNbs(&pzLine);
        AX_ELEMENT* pS1 = Edge(TubeArc(a, f).get(), pB, pC);

        const double T = 2 * M_PI;
        geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, -h}, R, 0.0, h);
        Face(pzCylinder.get(), {UvLine(pC0, 1, 0, 0, 1, 0), UvLine(pS0, 1, 1, 0, 1, 1), UvLine(pC1, -1, 0, 1, 1, 1),
                                UvLine(pS0, -1, 0, 0, 0, 1)});
        NF_SURFACE* pzTorus = uvtest::FullTorus(a, f);
        AX_ELEMENT* pRing = Face(pzTorus, {UvLine(pC1, 1, 0, 0, T, 0), UvLine(pS1, 1, T, 0, T, 0.5 * M_PI),
                                           UvLine(pC2, -1, 0, 0.5 * M_PI, T, 0.5 * M_PI),
                                           UvLine(pS1, -1, 0, 0, 0, 0.5 * M_PI)});
        nfFreNbf(&pzTorus);
        geotest::SurfacePtr pzTop = geotest::Plane({-a, -a, f}, {2 * a, 0, 0}, {0, 2 * a, 0});
        Face(pzTop.get(), {rmdrill::UvCircle(pC2, 1, 0.5, 0.0, T)});
        geotest::SurfacePtr pzBottom = geotest::Plane({-R, -R, -h}, {0, 2 * R, 0}, {2 * R, 0, 0});
        Face(pzBottom.get(), {rmdrill::UvCircle(pC0, -1, 0.5, 0.5 * M_PI, 0.5 * M_PI - T)});
        return pRing;
    }

private:
    AX_ELEMENT* Edge(NW_CURVE* pz, AX_ELEMENT* pStart, AX_ELEMENT* pEnd)
    {
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, pStart, pEnd, nullptr);
        EXPECT_NE(nullptr, pEdge);
        return pEdge;
    }
    // The tube arc in y = 0 about (a, 0, 0) from the outer equator up to
    // the top.
    static geotest::CurvePtr TubeArc(double a, double f)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({a, 0, 0}, f, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {p[0], 0.0, p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        return geotest::CurvePtr(pz);
    }
    // A straight UV curve, given in the edge's direction.
    static rmdrill::Use UvLine(AX_ELEMENT* pEdge, int iDirection, double u0, double v0, double u1, double v1)
    {
        return {pEdge, iDirection, 2, {u0, v0, 0, 1, u1, v1, 0, 1}, {0, 0, 1, 1}};
    }
    AX_ELEMENT* Face(const NF_SURFACE* pzSurface, const std::vector<rmdrill::Use>& vUse)
    {
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const rmdrill::Use& u : vUse) {
            vEdge.push_back(u.pEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vEdge.size()),
                                                                      vEdge.data(), vDirection.data(),
                                                                      vBoundary.data(), nullptr, nullptr);
        EXPECT_NE(nullptr, pFace);
        if (pFace == nullptr)
            return nullptr;
        rmdrill::AttachUvs(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), vUse);
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
        return pFace;
    }

    axtest::BrepBodyBuilder m_zBuilder;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pShell = nullptr;
};

class FilletBodyFixture : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box of fillet radius f; its fillet face.
    AX_ELEMENT* FilletedBox(double f)
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_GetTol(m_adCalcTol));
        return pzFillet;
    }
    // The boss whose rim is rounded; its ring face.
    AX_ELEMENT* RimRing(double R, double f, double h)
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzRing = RimRingBuilder(m_pzBody).Build(R, f, h);
        EXPECT_NE(nullptr, pzRing);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_GetTol(m_adCalcTol));
        return pzRing;
    }
    // The uv curves of the face's first loop in loop order.
    static std::vector<AX_ELEMENT*> LoopUvcs(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        return axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
    }
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        return pzEdge;
    }
    static AX_ELEMENT* Across(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzAcross = nullptr;
        EXPECT_EQ(0, sp_GetFaceNeighborAboutEdge(pzFace, EdgeOf(pzUvc), &pzAcross));
        return pzAcross;
    }
    static void Free(AX_ELEMENT*** papz)
    {
        void* pv = *papz;
        ax_free(&pv);
        *papz = nullptr;
    }
    double m_adCalcTol[3] = {0, 0, 0};
};

} // namespace fillettest

#endif
