// Test support of cooling holes: a block [-1, 2] x [-1, 1] x [0, 2] with an
// L-shaped channel of radius r (r < 0.5) built by the B-rep factory. A
// bore about the z axis rises from the bottom to the mitre plane
// z = 1 - x, where it turns into a bore about the line y = 0, z = 1 that
// leaves through the side x = 2. The rims are the circle C0 at z = 0, the
// mitre ellipse E and the circle C2 at x = 2, each the affine image
// O + cos a U + sin a V of the unit circle for a from 0 to -2 pi. Each
// bore face lies on a cylinder whose v-isolines are circles (u along a,
// normals towards the axis), trimmed at the mitre by a fine UV polyline of
// the ellipse; each has a straight seam at a = 0. The
// bottom and the side x = 2 take C0 and C2 as inner loops; all faces in
// one closed shell of one volume with outward normals. The channel's axis
// is 1 + 2 long, so the volume is 12 - 3 pi r^2.
#ifndef COOLING_CHANNEL_TEST_SUPPORT_H
#define COOLING_CHANNEL_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/WeldedLinesTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace qfchan {

using P3 = std::array<double, 3>;

// O + cos a U + sin a V, a from 0 to -2 pi.
struct Rim {
    P3 o;
    P3 u;
    P3 v;
    P3 At(double a) const
    {
        P3 p;
        for (int k = 0; k < 3; ++k)
            p[k] = o[k] + std::cos(a) * u[k] + std::sin(a) * v[k];
        return p;
    }
    // Homogeneous control points (w x, w y, w z, w) and knots.
    void Net(std::vector<std::array<double, 4>>* pv, std::vector<double>* pvKnot) const
    {
        std::vector<std::array<double, 3>> vUnit;
        geotest::ArcNet({0, 0, 0}, 1.0, 0.0, -2.0 * M_PI, 4, &vUnit, pvKnot);
        pv->clear();
        for (const auto& q : vUnit) {
            std::array<double, 4> h;
            for (int k = 0; k < 3; ++k)
                h[k] = q[2] * o[k] + q[0] * u[k] + q[1] * v[k];
            h[3] = q[2];
            pv->push_back(h);
        }
    }
};

class ChannelBlockBuilder {
public:
    explicit ChannelBlockBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    // The two bore faces (rising, then leaving), null on a failed step.
    std::array<AX_ELEMENT*, 2> Build(double r)
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const Rim zC0{{0, 0, 0}, {r, 0, 0}, {0, r, 0}};
        const Rim zE{{0, 0, 1}, {r, 0, -r}, {0, r, 0}};
        const Rim zC2{{2, 0, 1}, {0, 0, -r}, {0, r, 0}};
        AX_ELEMENT* pC0 = RimEdge(zC0);
        AX_ELEMENT* pE = RimEdge(zE);
        AX_ELEMENT* pC2 = RimEdge(zC2);
        // Rising bore on z in [0, 1 + r] (v = z / (1 + r)): the mitre at
        // z = 1 - r cos a. Leaving bore on x in [-r, 2] (v = (x + r) / (2 + r)):
        // the mitre at x = r cos a.
        const auto RisingMitre = [r](double c) { return (1.0 - r * c) / (1.0 + r); };
        const auto LeavingMitre = [r](double c) { return (r * c + r) / (2.0 + r); };
        const std::pair<AX_ELEMENT*, int> zSeam0 = m_zWeld.Edge(zC0.At(0.0), zE.At(0.0));
        const std::pair<AX_ELEMENT*, int> zSeam2 = m_zWeld.Edge(zE.At(0.0), zC2.At(0.0));
        const double v0 = RisingMitre(1.0), v2 = LeavingMitre(1.0);
        std::array<AX_ELEMENT*, 2> apBore = {
            Bore(zC0, {{0, 0, 1 + r}, {r, 0, 0}, {0, r, 0}},
                 {Line(pC0, 1, 0, 0, 1, 0), Line(zSeam0.first, 1, 1, 0, 1, v0), Mitre(pE, -1, RisingMitre),
                  Line(zSeam0.first, -1, 0, 0, 0, v0)}),
            Bore({{-r, 0, 1}, {0, 0, -r}, {0, r, 0}}, zC2,
                 {Mitre(pE, 1, LeavingMitre), Line(zSeam2.first, 1, 1, v2, 1, 1), Line(pC2, -1, 0, 1, 1, 1),
                  Line(zSeam2.first, -1, 0, v2, 0, 1)}),
        };
        const double q = 0.5 * r;
        // Bottom: (u, v) = ((y + 1) / 2, (x + 1) / 3); C0 runs against it.
        Face({-1, -1, 0}, {0, 2, 0}, {3, 0, 0}, {{-1, -1, 0}, {-1, 1, 0}, {2, 1, 0}, {2, -1, 0}}, pC0, -1,
             {0.5, 1.0 / 3.0}, {0, r / 3.0}, {q, 0});
        Face({-1, -1, 2}, {3, 0, 0}, {0, 2, 0}, {{-1, -1, 2}, {2, -1, 2}, {2, 1, 2}, {-1, 1, 2}}, nullptr, 0, {}, {},
             {});
        Face({-1, -1, 0}, {3, 0, 0}, {0, 0, 2}, {{-1, -1, 0}, {2, -1, 0}, {2, -1, 2}, {-1, -1, 2}}, nullptr, 0, {}, {},
             {});
        Face({-1, 1, 0}, {0, 0, 2}, {3, 0, 0}, {{-1, 1, 0}, {-1, 1, 2}, {2, 1, 2}, {2, 1, 0}}, nullptr, 0, {}, {}, {});
        Face({-1, -1, 0}, {0, 0, 2}, {0, 2, 0}, {{-1, -1, 0}, {-1, -1, 2}, {-1, 1, 2}, {-1, 1, 0}}, nullptr, 0, {}, {},
             {});
        // Side x = 2: (u, v) = ((y + 1) / 2, z / 2); C2 runs with it.
        Face({2, -1, 0}, {0, 2, 0}, {0, 0, 2}, {{2, -1, 0}, {2, 1, 0}, {2, 1, 2}, {2, -1, 2}}, pC2, 1, {0.5, 0.5},
             {0, -q}, {q, 0});
        return apBore;
    }

private:
    AX_ELEMENT* RimEdge(const Rim& z)
    {
        std::vector<std::array<double, 4>> vNet;
        std::vector<double> vKnot;
        z.Net(&vNet, &vKnot);
        std::vector<double> v;
        for (const auto& h : vNet)
            v.insert(v.end(), h.begin(), h.end());
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        if (pz == nullptr)
            return nullptr;
        AX_ELEMENT* pVertex = m_zWeld.Vertex(z.At(0.0));
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, pVertex, pVertex, nullptr);
        nwFreNbs(&pz);
        return pEdge;
    }

    static rmdrill::Use Line(AX_ELEMENT* pEdge, int iDirection, double u0, double v0, double u1, double v1)
    {
        return {pEdge, iDirection, 2, {u0, v0, 0, 1, u1, v1, 0, 1}, {0, 0, 1, 1}};
    }

    // cos a of the rims' common parameter u in [0, 1].
    static double CosAt(double u)
    {
        std::vector<std::array<double, 3>> vUnit;
        std::vector<double> vKnot;
        geotest::ArcNet({0, 0, 0}, 1.0, 0.0, -2.0 * M_PI, 4, &vUnit, &vKnot);
        const int k = std::min(3, static_cast<int>(4.0 * u));
        const double t = 4.0 * u - k, b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t), b2 = t * t;
        const auto& h0 = vUnit[2 * k];
        const auto& h1 = vUnit[2 * k + 1];
        const auto& h2 = vUnit[2 * k + 2];
        return (b0 * h0[0] + b1 * h1[0] + b2 * h2[0]) / (b0 * h0[2] + b1 * h1[2] + b2 * h2[2]);
    }

    // The mitre ellipse in a bore's UV: v = f(cos a) over u, as a polyline
    // fine enough to stay far inside the model tolerance.
    template <class F>
    static rmdrill::Use Mitre(AX_ELEMENT* pEdge, int iDirection, F fV)
    {
        const int n = 256;
        rmdrill::Use z{pEdge, iDirection, 2, {}, {0, 0}};
        for (int i = 0; i <= n; ++i) {
            const double u = double(i) / n;
            z.vCpnt.insert(z.vCpnt.end(), {u, fV(CosAt(u)), 0, 1});
            if (i > 0 && i < n)
                z.vKnot.push_back(u);
        }
        z.vKnot.insert(z.vKnot.end(), {1, 1});
        return z;
    }

    // The bore on the cylinder from rim A (v = 0) to rim B (v = 1), u
    // along a, bounded by the given uses.
    AX_ELEMENT* Bore(const Rim& zA, const Rim& zB, const std::vector<rmdrill::Use>& vUse)
    {
        std::vector<std::array<double, 4>> vA, vB;
        std::vector<double> vKnot;
        zA.Net(&vA, &vKnot);
        zB.Net(&vB, &vKnot);
        std::vector<double> v;
        for (size_t i = 0; i < vA.size(); ++i) {
            v.insert(v.end(), vA[i].begin(), vA[i].end());
            v.insert(v.end(), vB[i].begin(), vB[i].end());
        }
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzRaw = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vA.size()), 2, v.data(), vKnot.data(), adV, &pzRaw));
        if (pzRaw == nullptr)
            return nullptr;
        geotest::SurfacePtr pzSurface(pzRaw);
        geotest::SetFlags(pzSurface.get(), 1);
        pzSurface->uclsflg = 1;
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const rmdrill::Use& u : vUse) {
            vEdge.push_back(u.pEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface.get(), static_cast<int>(vEdge.size()),
                                                                      vEdge.data(), vDirection.data(),
                                                                      vBoundary.data(), nullptr, nullptr);
        EXPECT_NE(nullptr, pFace);
        if (pFace == nullptr)
            return nullptr;
        rmdrill::AttachUvs(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), vUse);
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
        return pFace;
    }

    // A plane face o + u du + v dv on the corner cycle; with a rim edge, its
    // inner loop, whose UV curve is the ellipse c + cos a eu + sin a ev.
    void Face(const P3& o, const P3& du, const P3& dv, const std::vector<P3>& vCorner, AX_ELEMENT* pRim,
              int iRimDirection, const std::array<double, 2>& c, const std::array<double, 2>& eu,
              const std::array<double, 2>& ev)
    {
        const auto Uv = [&](const P3& p, double* adUv) {
            double adLen[2] = {0, 0}, adDot[2] = {0, 0};
            for (int k = 0; k < 3; ++k) {
                adLen[0] += du[k] * du[k];
                adLen[1] += dv[k] * dv[k];
                adDot[0] += (p[k] - o[k]) * du[k];
                adDot[1] += (p[k] - o[k]) * dv[k];
            }
            adUv[0] = adDot[0] / adLen[0];
            adUv[1] = adDot[1] / adLen[1];
        };
        std::vector<rmdrill::Use> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const P3& p = vCorner[i];
            const P3& q = vCorner[(i + 1) % vCorner.size()];
            const std::pair<AX_ELEMENT*, int> e = m_zWeld.Edge(p, q);
            double a[2], b[2];
            Uv(e.second > 0 ? p : q, a);
            Uv(e.second > 0 ? q : p, b);
            vUse.push_back(Line(e.first, e.second, a[0], a[1], b[0], b[1]));
        }
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const rmdrill::Use& u : vUse) {
            vEdge.push_back(u.pEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        geotest::SurfacePtr pzPlane = geotest::Plane(o, du, dv);
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(
            pzPlane.get(), static_cast<int>(vEdge.size()), vEdge.data(), vDirection.data(), vBoundary.data(), nullptr,
            nullptr);
        ASSERT_NE(nullptr, pFace);
        rmdrill::AttachUvs(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), vUse);
        if (pRim != nullptr) {
            std::vector<std::array<double, 3>> vUnit;
            rmdrill::Use zInner{pRim, iRimDirection, 3, {}, {}};
            geotest::ArcNet({0, 0, 0}, 1.0, 0.0, -2.0 * M_PI, 4, &vUnit, &zInner.vKnot);
            for (const auto& h : vUnit) {
                zInner.vCpnt.insert(zInner.vCpnt.end(), {h[2] * c[0] + h[0] * eu[0] + h[1] * ev[0],
                                                         h[2] * c[1] + h[0] * eu[1] + h[1] * ev[1], 0.0, h[2]});
            }
            const int iBoundary = 0;
            AX_ELEMENT* pLoop = m_zFactory.CreateTrimLoop(pFace, 1, &pRim, &iRimDirection, &iBoundary, nullptr);
            ASSERT_NE(nullptr, pLoop);
            rmdrill::AttachUvs(pLoop, {zInner});
        }
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
    }

    axtest::BrepBodyBuilder m_zBuilder;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pShell = nullptr;
};

}  // namespace qfchan

#endif
