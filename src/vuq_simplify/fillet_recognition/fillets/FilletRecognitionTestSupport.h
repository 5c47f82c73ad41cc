// Test support of the fillet recognition: the box whose edge along x at
// y = 1, z = 1 is rounded by a quarter cylinder of radius f (the face-removal
// fixture: u the arc from +y towards +z, v along x; the fillet's loop runs
// arc at x = 0, the line on the top, arc at x = 2, the line on the back),
// and the uv curves and faces around it; a cylinder boss of radius R whose
// top rim is rounded by a ring of radius f (RimRingBuilder), a washer whose
// hole rim is rounded (WasherBuilder) and a boss on a plate rounded at its
// root and its rim (RoundedBossBuilder).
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

// Faces of bodies of revolution about z, built by the B-rep factory: the
// circles, seams and faces of the builders below.
class RevolvedBodyBuilder {
protected:
    explicit RevolvedBodyBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    void StartShell() { m_pShell = m_zFactory.CreateShell(m_zBuilder.AddVolume(), nullptr); }
    AX_ELEMENT* Vertex(const rmweld::P3& p) { return m_zWeld.Vertex(p); }
    // The full circle of radius r at height z from and to the vertex.
    AX_ELEMENT* Circle(double r, double z, AX_ELEMENT* pVertex)
    {
        return Edge(geotest::Arc({0, 0, z}, r, 0.0, 2 * M_PI, 4).get(), pVertex, pVertex);
    }
    AX_ELEMENT* Line(const rmweld::P3& p, const rmweld::P3& q, AX_ELEMENT* pStart, AX_ELEMENT* pEnd)
    {
        NW_CURVE* pzLine = uvtest::Line(p, q);
        AX_ELEMENT* pEdge = Edge(pzLine, pStart, pEnd);
        nwFreNbs(&pzLine);
        return pEdge;
    }
    AX_ELEMENT* Edge(NW_CURVE* pz, AX_ELEMENT* pStart, AX_ELEMENT* pEnd)
    {
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, pStart, pEnd, nullptr);
        EXPECT_NE(nullptr, pEdge);
        return pEdge;
    }
    // The tube arc in y = 0 about (a, 0, z) of radius f from angle a0 to
    // a1 (0 the outer equator, pi / 2 the top).
    static geotest::CurvePtr TubeArc(double a, double f, double a0, double a1, double z = 0.0)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({a, z, 0}, f, a0, a1, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {p[0], 0.0, p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        return geotest::CurvePtr(pz);
    }
    // The full torus about z of FullTorus with its tube circle at height z;
    // bInward turns u clockwise, so that the normals point towards the
    // tube's centre.
    static NF_SURFACE* Torus(double a, double f, double z, bool bInward)
    {
        std::vector<rectest::PatchPoint> v;
        for (const auto& c : uvtest::UnitCircle())
            for (const auto& p : uvtest::UnitCircle())
                v.push_back({(a + f * p[0]) * c[0], (a + f * p[0]) * c[1] * (bInward ? -1 : 1), z + f * p[1],
                             c[2] * p[2]});
        NF_SURFACE* pz = rectest::MakePatchSurface(3, 3, 9, 9, v, uvtest::CircleKnots(2 * M_PI),
                                                   uvtest::CircleKnots(2 * M_PI), NF_TYPE_TORUS, 1, 1, 0, 0, 0);
        pz->uclsflg = 2;
        pz->vclsflg = 2;
        return pz;
    }
    // A straight UV curve, given in the edge's direction.
    static rmdrill::Use UvLine(AX_ELEMENT* pEdge, int iDirection, double u0, double v0, double u1, double v1)
    {
        return {pEdge, iDirection, 2, {u0, v0, 0, 1, u1, v1, 0, 1}, {0, 0, 1, 1}};
    }
    // A face bounded by the uses, with the inner loop when one is given.
    AX_ELEMENT* Face(const NF_SURFACE* pzSurface, const std::vector<rmdrill::Use>& vUse,
                     const rmdrill::Use* pzInner = nullptr)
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
        if (pzInner != nullptr) {
            const int iBoundary = 0;
            AX_ELEMENT* pEdge = pzInner->pEdge;
            int iDirection = pzInner->iDirection;
            AX_ELEMENT* pLoop = m_zFactory.CreateTrimLoop(pFace, 1, &pEdge, &iDirection, &iBoundary, nullptr);
            EXPECT_NE(nullptr, pLoop);
            if (pLoop != nullptr)
                rmdrill::AttachUvs(pLoop, {*pzInner});
        }
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
        return pFace;
    }

    axtest::BrepBodyBuilder m_zBuilder;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pShell = nullptr;
};

// A cylinder boss of radius R on z in [-h, 0] whose top rim is rounded by a
// quarter of the torus about z of tube radius f (u the angle about z, v the
// angle about the tube from its outer equator at z = 0 up to the top at
// z = f), closed by a top disc of radius R - f and a bottom disc. The
// cylinder, the ring and their seams share the circles at z = -h, 0 and f;
// all normals point outwards. The ring's loop runs: the circle at z = 0
// (+u), the seam at u = 2 pi (up), the top circle (-u), the seam at u = 0
// (down).
class RimRingBuilder : private RevolvedBodyBuilder {
public:
    explicit RimRingBuilder(_AX_BODY* pzBody) : RevolvedBodyBuilder(pzBody) {}

    // The ring face.
    AX_ELEMENT* Build(double R, double f, double h)
    {
        StartShell();
        const double a = R - f;
        AX_ELEMENT* pA = Vertex({R, 0, -h});
        AX_ELEMENT* pB = Vertex({R, 0, 0});
        AX_ELEMENT* pC = Vertex({a, 0, f});
        AX_ELEMENT* pC0 = Circle(R, -h, pA);
        AX_ELEMENT* pC1 = Circle(R, 0, pB);
        AX_ELEMENT* pC2 = Circle(a, f, pC);
        AX_ELEMENT* pS0 = Line({R, 0, -h}, {R, 0, 0}, pA, pB);
        AX_ELEMENT* pS1 = Edge(TubeArc(a, f, 0.0, 0.5 * M_PI).get(), pB, pC);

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
};

// A washer of outer radius R and hole radius r on z in [-h, f] whose hole
// rim is rounded by the inner quarter of the torus about z of tube radius f
// about the circle of radius r + f at z = 0 (v from the top, pi / 2, to the
// inner equator, pi). The outer wall, the hole wall (its normals towards
// the axis) and the ring have their seams at angle 0; the top and bottom
// are annuli. All normals point outwards.
class WasherBuilder : private RevolvedBodyBuilder {
public:
    explicit WasherBuilder(_AX_BODY* pzBody) : RevolvedBodyBuilder(pzBody) {}

    // The ring face.
    AX_ELEMENT* Build(double R, double r, double f, double h)
    {
        StartShell();
        const double a = r + f;
        AX_ELEMENT* pOB = Vertex({R, 0, -h});
        AX_ELEMENT* pOT = Vertex({R, 0, f});
        AX_ELEMENT* pIB = Vertex({r, 0, -h});
        AX_ELEMENT* pIM = Vertex({r, 0, 0});
        AX_ELEMENT* pIT = Vertex({a, 0, f});
        AX_ELEMENT* pCOB = Circle(R, -h, pOB);
        AX_ELEMENT* pCOT = Circle(R, f, pOT);
        AX_ELEMENT* pCIB = Circle(r, -h, pIB);
        AX_ELEMENT* pCIM = Circle(r, 0, pIM);
        AX_ELEMENT* pCIT = Circle(a, f, pIT);
        AX_ELEMENT* pSO = Line({R, 0, -h}, {R, 0, f}, pOB, pOT);
        AX_ELEMENT* pSH = Line({r, 0, -h}, {r, 0, 0}, pIB, pIM);
        AX_ELEMENT* pST = Edge(TubeArc(a, f, 0.5 * M_PI, M_PI).get(), pIT, pIM);

        const double T = 2 * M_PI;
        geotest::SurfacePtr pzOuter = geotest::FullCylinder({0, 0, -h}, R, 0.0, h + f);
        Face(pzOuter.get(), {UvLine(pCOB, 1, 0, 0, 1, 0), UvLine(pSO, 1, 1, 0, 1, 1), UvLine(pCOT, -1, 0, 1, 1, 1),
                             UvLine(pSO, -1, 0, 0, 0, 1)});
        // u runs clockwise, so that the normals point towards the axis.
        geotest::SurfacePtr pzHole = geotest::Cylinder({0, 0, -h}, r, 0.0, -T, 0.0, h, 4);
        pzHole->uclsflg = 1;
        Face(pzHole.get(), {UvLine(pCIB, -1, 1, 0, 0, 0), UvLine(pSH, 1, 1, 0, 1, 1), UvLine(pCIM, 1, 1, 1, 0, 1),
                            UvLine(pSH, -1, 0, 0, 0, 1)});
        NF_SURFACE* pzTorus = uvtest::FullTorus(a, f);
        AX_ELEMENT* pRing = Face(pzTorus, {UvLine(pCIT, 1, 0, 0.5 * M_PI, T, 0.5 * M_PI),
                                           UvLine(pST, 1, T, 0.5 * M_PI, T, M_PI), UvLine(pCIM, -1, 0, M_PI, T, M_PI),
                                           UvLine(pST, -1, 0, 0.5 * M_PI, 0, M_PI)});
        nfFreNbf(&pzTorus);
        geotest::SurfacePtr pzTop = geotest::Plane({-R, -R, f}, {2 * R, 0, 0}, {0, 2 * R, 0});
        const rmdrill::Use zTopHole = rmdrill::UvCircle(pCIT, -1, a / (2 * R), 0.0, T);
        Face(pzTop.get(), {rmdrill::UvCircle(pCOT, 1, 0.5, 0.0, T)}, &zTopHole);
        geotest::SurfacePtr pzBottom = geotest::Plane({-R, -R, -h}, {0, 2 * R, 0}, {2 * R, 0, 0});
        const rmdrill::Use zBottomHole = rmdrill::UvCircle(pCIB, 1, r / (2 * R), 0.5 * M_PI, 0.5 * M_PI - T);
        Face(pzBottom.get(), {rmdrill::UvCircle(pCOB, -1, 0.5, 0.5 * M_PI, 0.5 * M_PI - T)}, &zBottomHole);
        return pRing;
    }
};

// A plate of radius P on z in [-1, 0] carrying a boss of radius R up to
// z = H, its root rounded by f (the inner quarter of an inward torus about
// the circle of radius R + f at z = f, v from the inner equator, pi, down
// to 3 pi / 2) and its rim by f (as RimRingBuilder's ring), closed by a
// top disc of radius R - f. Walls, rings and seams at angle 0; all normals
// point outwards.
class RoundedBossBuilder : private RevolvedBodyBuilder {
public:
    explicit RoundedBossBuilder(_AX_BODY* pzBody) : RevolvedBodyBuilder(pzBody) {}

    // The root ring face.
    AX_ELEMENT* Build(double P, double R, double f, double H)
    {
        StartShell();
        const double b = R + f, a = R - f, T = 2 * M_PI;
        AX_ELEMENT* pPB = Vertex({P, 0, -1});
        AX_ELEMENT* pPT = Vertex({P, 0, 0});
        AX_ELEMENT* pRO = Vertex({b, 0, 0});
        AX_ELEMENT* pWB = Vertex({R, 0, f});
        AX_ELEMENT* pWT = Vertex({R, 0, H - f});
        AX_ELEMENT* pTop = Vertex({a, 0, H});
        AX_ELEMENT* pCPB = Circle(P, -1, pPB);
        AX_ELEMENT* pCPT = Circle(P, 0, pPT);
        AX_ELEMENT* pCRO = Circle(b, 0, pRO);
        AX_ELEMENT* pCWB = Circle(R, f, pWB);
        AX_ELEMENT* pCWT = Circle(R, H - f, pWT);
        AX_ELEMENT* pCTop = Circle(a, H, pTop);
        AX_ELEMENT* pSP = Line({P, 0, -1}, {P, 0, 0}, pPB, pPT);
        AX_ELEMENT* pSR = Edge(TubeArc(b, f, M_PI, 1.5 * M_PI, f).get(), pWB, pRO);
        AX_ELEMENT* pSW = Line({R, 0, f}, {R, 0, H - f}, pWB, pWT);
        AX_ELEMENT* pST = Edge(TubeArc(a, f, 0.0, 0.5 * M_PI, H - f).get(), pWT, pTop);

        geotest::SurfacePtr pzBottom = geotest::Plane({-P, -P, -1}, {0, 2 * P, 0}, {2 * P, 0, 0});
        Face(pzBottom.get(), {rmdrill::UvCircle(pCPB, -1, 0.5, 0.5 * M_PI, 0.5 * M_PI - T)});
        geotest::SurfacePtr pzPlateWall = geotest::FullCylinder({0, 0, -1}, P, 0.0, 1.0);
        Face(pzPlateWall.get(), {UvLine(pCPB, 1, 0, 0, 1, 0), UvLine(pSP, 1, 1, 0, 1, 1),
                                 UvLine(pCPT, -1, 0, 1, 1, 1), UvLine(pSP, -1, 0, 0, 0, 1)});
        geotest::SurfacePtr pzPlateTop = geotest::Plane({-P, -P, 0}, {2 * P, 0, 0}, {0, 2 * P, 0});
        const rmdrill::Use zRoot = rmdrill::UvCircle(pCRO, -1, b / (2 * P), 0.0, T);
        Face(pzPlateTop.get(), {rmdrill::UvCircle(pCPT, 1, 0.5, 0.0, T)}, &zRoot);
        // u turns clockwise: the circles run against it.
        NF_SURFACE* pzRoot = Torus(b, f, f, true);
        AX_ELEMENT* pRoot = Face(pzRoot, {UvLine(pCWB, -1, T, M_PI, 0, M_PI), UvLine(pSR, 1, T, M_PI, T, 1.5 * M_PI),
                                          UvLine(pCRO, 1, T, 1.5 * M_PI, 0, 1.5 * M_PI),
                                          UvLine(pSR, -1, 0, M_PI, 0, 1.5 * M_PI)});
        nfFreNbf(&pzRoot);
        geotest::SurfacePtr pzWall = geotest::FullCylinder({0, 0, f}, R, 0.0, H - 2 * f);
        Face(pzWall.get(), {UvLine(pCWB, 1, 0, 0, 1, 0), UvLine(pSW, 1, 1, 0, 1, 1), UvLine(pCWT, -1, 0, 1, 1, 1),
                            UvLine(pSW, -1, 0, 0, 0, 1)});
        NF_SURFACE* pzRim = Torus(a, f, H - f, false);
        Face(pzRim, {UvLine(pCWT, 1, 0, 0, T, 0), UvLine(pST, 1, T, 0, T, 0.5 * M_PI),
                     UvLine(pCTop, -1, 0, 0.5 * M_PI, T, 0.5 * M_PI), UvLine(pST, -1, 0, 0, 0, 0.5 * M_PI)});
        nfFreNbf(&pzRim);
        geotest::SurfacePtr pzTop = geotest::Plane({-a, -a, H}, {2 * a, 0, 0}, {0, 2 * a, 0});
        Face(pzTop.get(), {rmdrill::UvCircle(pCTop, 1, 0.5, 0.0, T)});
        return pRoot;
    }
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
