// The whole road from the entries down, on closed bodies made with the
// kernel's builders and factory: a box, the seamed cylinder, a sphere and a
// torus (one full-boundary face each), a cone (apex pole and a disc), a box
// with filleted vertical edges and a plate with 65 square holes. Each body
// is checked as a fixture first (every edge used twice in opposite senses),
// then its merged mesh must be closed (every mesh edge in exactly two
// triangles of opposite sense), its triangles and boundary polylines must
// stay within the chord height of the exact surfaces over a table of
// criteria, its per-face meshes must cover the faces' areas with no
// triangle repeating a point, and the out-of-memory path must run clean.
#include "tessellator/meshing/qvtessellator.h"

#include "tessellator/meshing/QvEntryTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "triangle/triangle_testaid.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using qvtest::QvMergedOut;
using qvtest::QvPolySetsOut;
using qvtest::QvTestCrit;
using P3 = std::array<double, 3>;

double Len(const P3& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

P3 Sub(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

P3 Mid(const P3& a, const P3& b)
{
    return {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
}

// Distance of a point from the body's boundary, by its closed forms: the
// smallest distance to any of its surfaces (each within its own bounds).
using Distance = std::function<double(const P3&)>;

// Distance from the part of the plane n . p = d (unit n) that the box
// [lo, hi] bounds; outside the box the plain plane distance is enough near
// the faces.
Distance PlaneDist(const P3& n, double d)
{
    return [n, d](const P3& p) { return std::fabs(n[0] * p[0] + n[1] * p[1] + n[2] * p[2] - d); };
}

Distance MinOf(std::vector<Distance> v)
{
    return [v](const P3& p) {
        double d = 1e300;
        for (const Distance& f : v)
            d = std::min(d, f(p));
        return d;
    };
}

// Vertical cylinder of radius r about (cx, cy).
Distance CylDist(double cx, double cy, double r)
{
    return [cx, cy, r](const P3& p) { return std::fabs(std::hypot(p[0] - cx, p[1] - cy) - r); };
}

struct Shape {
    std::string sName;
    Distance fnDist;
    double dArea = -1.0;    // of the whole boundary
    double dVolume = -1.0;  // enclosed
};

class QvRoadTest : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // ---- Builders ----

    Shape Box()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddBox(b, {0, 0, 0}, {1, 2, 3});
        return {"box",
                MinOf({PlaneDist({1, 0, 0}, 0), PlaneDist({1, 0, 0}, 1), PlaneDist({0, 1, 0}, 0),
                       PlaneDist({0, 1, 0}, 2), PlaneDist({0, 0, 1}, 0), PlaneDist({0, 0, 1}, 3)}),
                2 * (2 + 3 + 6), 6.0};
    }

    Shape Cylinder()
    {
        BuildFactoryCylinder();
        return {"seamed cylinder", MinOf({CylDist(0, 0, kR), PlaneDist({0, 0, 1}, 0), PlaneDist({0, 0, 1}, 1)}),
                2 * M_PI * kR * 1 + 2 * M_PI * kR * kR, M_PI * kR * kR};
    }

    Shape Sphere()
    {
        const double r = 1.5;
        BuildOneFaceBody(bftest::Sphere(r).get());
        return {"sphere", [r](const P3& p) { return std::fabs(Len(p) - r); }, 4 * M_PI * r * r, 4 * M_PI * r * r * r / 3};
    }

    Shape Torus()
    {
        const double R = 2.0, r = 0.5;
        BuildOneFaceBody(bftest::Torus(R, r).get());
        return {"torus", [R, r](const P3& p) { return std::fabs(std::hypot(std::hypot(p[0], p[1]) - R, p[2]) - r); },
                4 * M_PI * M_PI * R * r, 2 * M_PI * M_PI * R * r * r};
    }

    // The cone of base radius r at z = 0 and apex (0, 0, h): a full turn
    // in u (seam at angle 0), the generator from the base up to the apex in
    // v (a pole at v = 1); the base disc as the cylinder's bottom.
    Shape Cone()
    {
        const double r = kR, h = 1.5;
        std::vector<std::array<double, 3>> vU;
        std::vector<double> vKnotU;
        geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
        const double adProfile[3][2] = {{r, 0}, {0.5 * r, 0.5 * h}, {0, h}};
        std::vector<double> v;
        for (const auto& a : vU)
            for (const auto& q : adProfile)
                v.insert(v.end(), {a[0] * q[0], a[1] * q[0], a[2] * q[1], a[2]});
        const double adKnotV[6] = {0, 0, 0, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int32_t>(vU.size()), 3, v.data(), vKnotU.data(), adKnotV, &pz));
        if (pz != nullptr) {
            pz->uclsflg = 1;
            pz->vclsflg = 0;
            pz->upolflg = 0;
            pz->vpolflg = 2;
            pz->uratflg = 1;
            pz->vratflg = 0;
        }
        geotest::SurfacePtr pzCone(pz);

        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
        AX_ELEMENT* pSideTSur = f.CreateTSurfaceWithPrototype(pzCone.get(), nullptr, nullptr);
        AX_ELEMENT* pSide = nullptr;
        fptest::Expect0(ax_CreateFullBoundaryFace(m_adTol, pSideTSur, &pSide), "ax_CreateFullBoundaryFace");
        AX_ELEMENT* pBase = nullptr;
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(shapetest::LoopsOf(pSide).at(0))) {
            int iFlag = 0;
            fptest::Expect0(ax_GetUvcBndFlag(pUvc, &iFlag), "ax_GetUvcBndFlag");
            if (iFlag == 1)  // v low
                fptest::Expect0(ax_GetUvcEdge(pUvc, &pBase), "ax_GetUvcEdge");
        }
        EXPECT_NE(nullptr, pBase);
        const int iAgainst = -1, iInside = 0;
        geotest::SurfacePtr pzBottom = geotest::Plane({-r, -r, 0}, {0, 2 * r, 0}, {2 * r, 0, 0});
        AX_ELEMENT* pDisc =
            f.CreateTrimmedFaceWithPrototype(pzBottom.get(), 1, &pBase, &iAgainst, &iInside, nullptr, nullptr);
        AttachUvCircle(shapetest::UvcsOf(shapetest::LoopsOf(pDisc).at(0)).at(0), M_PI / 2, -1.5 * M_PI);
        for (AX_ELEMENT* pFace : {pSide, pDisc})
            fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
        m_zShape = axtest::BrepHandles{};
        m_zShape.vFace = {pSide, pDisc};
        m_zShape.vShell = {pShell};
        m_zShape.vVolume = {pVolume};
        const double dSlant = std::hypot(r, h);
        return {"cone",
                MinOf({[r, h](const P3& p) {
                           // Distance to the line (r, 0) -> (0, h) in the (radial, z) half plane.
                           const double q = std::hypot(p[0], p[1]);
                           return std::fabs(h * q + r * p[2] - r * h) / std::hypot(r, h);
                       },
                       PlaneDist({0, 0, 1}, 0)}),
                M_PI * r * dSlant + M_PI * r * r, M_PI * r * r * h / 3};
    }

    // The box [0, W] x [0, D] x [0, H] with its four vertical edges rounded
    // by radius q: four planar sides, four quarter cylinders, and top and
    // bottom faces bounded by four lines and four arcs (their uv-curves
    // projected from the edges).
    Shape FilletedBox()
    {
        const double W = 3.0, D = 2.0, H = 1.0, q = 0.5;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double c[4][2] = {{W - q, q}, {W - q, D - q}, {q, D - q}, {q, q}};  // corner centres
        const double xy[8][2] = {{q, 0}, {W - q, 0}, {W, q}, {W, D - q}, {W - q, D}, {q, D}, {0, D - q}, {0, q}};
        AX_ELEMENT* vb[8];
        AX_ELEMENT* vt[8];
        for (int i = 0; i < 8; ++i) {
            vb[i] = b.AddVertex({xy[i][0], xy[i][1], 0});
            vt[i] = b.AddVertex({xy[i][0], xy[i][1], H});
        }
        AX_ELEMENT* eb[8];
        AX_ELEMENT* et[8];
        AX_ELEMENT* ev[8];
        for (int i = 0; i < 8; ++i) {
            eb[i] = b.AddLineEdge(vb[i], vb[(i + 1) % 8]);
            et[i] = b.AddLineEdge(vt[i], vt[(i + 1) % 8]);
            ev[i] = b.AddLineEdge(vb[i], vt[i]);
            if (i % 2 == 1) {
                const int k = i / 2;
                const double a0 = -0.5 * M_PI + k * 0.5 * M_PI;
                fptest::SetEdgeCurve(eb[i], geotest::Arc({c[k][0], c[k][1], 0}, q, a0, a0 + 0.5 * M_PI, 1));
                fptest::SetEdgeCurve(et[i], geotest::Arc({c[k][0], c[k][1], H}, q, a0, a0 + 0.5 * M_PI, 1));
            }
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        std::vector<AX_ELEMENT*> vFace;
        for (int i = 0; i < 8; ++i) {
            const int j = (i + 1) % 8;
            geotest::SurfacePtr pz;
            if (i % 2 == 0) {
                pz = geotest::Plane({xy[i][0], xy[i][1], 0}, {xy[j][0] - xy[i][0], xy[j][1] - xy[i][1], 0}, {0, 0, H});
            } else {
                const int k = i / 2;
                const double a0 = -0.5 * M_PI + k * 0.5 * M_PI;
                pz = geotest::CylinderPatch({c[k][0], c[k][1], 0}, q, a0, a0 + 0.5 * M_PI, 0, H);
            }
            vFace.push_back(fptest::AddFaceOnSurface(b, pShell, std::move(pz),
                                                     {{eb[i], 1, {0, 0}, {1, 0}, 0},
                                                      {ev[j], 1, {1, 0}, {1, 1}, 0},
                                                      {et[i], -1, {0, 1}, {1, 1}, 0},
                                                      {ev[i], -1, {0, 0}, {0, 1}, 0}}));
        }
        // Bottom: (u, v) = (y / D, x / W), normal -z; top: (x / W, y / D).
        std::vector<fptest::UvcUse> vBottom, vTop;
        for (int i = 7; i >= 0; --i) {
            const int j = (i + 1) % 8;
            vBottom.push_back({eb[i], -1, {xy[i][1] / D, xy[i][0] / W}, {xy[j][1] / D, xy[j][0] / W}, 0});
        }
        for (int i = 0; i < 8; ++i) {
            const int j = (i + 1) % 8;
            vTop.push_back({et[i], 1, {xy[i][0] / W, xy[i][1] / D}, {xy[j][0] / W, xy[j][1] / D}, 0});
        }
        AX_ELEMENT* pBottom = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {0, D, 0}, {W, 0, 0}), vBottom);
        AX_ELEMENT* pTop = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, H}, {W, 0, 0}, {0, D, 0}), vTop);
        for (AX_ELEMENT* pFace : {pBottom, pTop}) {
            const double adTol[3] = {1e-4, 1e-12, 1e-4};
            fptest::Expect0(ax_CreateUVCurveOnFace(adTol, 1e-5, pFace), "ax_CreateUVCurveOnFace");
            vFace.push_back(pFace);
        }
        m_zShape = b.Handles();
        m_zShape.vFace = vFace;
        std::vector<Distance> vDist = {PlaneDist({0, 0, 1}, 0), PlaneDist({0, 0, 1}, H), PlaneDist({1, 0, 0}, 0),
                                       PlaneDist({1, 0, 0}, W), PlaneDist({0, 1, 0}, 0), PlaneDist({0, 1, 0}, D)};
        for (const auto& cc : c)
            vDist.push_back(CylDist(cc[0], cc[1], q));
        const double dFlat = W * D - (4 - M_PI) * q * q;
        return {"filleted box", MinOf(vDist), 2 * dFlat + H * (2 * (W - 2 * q) + 2 * (D - 2 * q) + 2 * M_PI * q),
                dFlat * H};
    }

    // The slab [0, 14] x [0, 6] x [0, 0.5] with 13 x 5 square holes of side
    // 0.5 through it: top and bottom faces of 66 loops each, four outer and
    // 260 inner side faces, all planar.
    Shape HoledPlate()
    {
        const int nX = 13, nY = 5;
        const double T = 0.5, s = 0.5;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double W = nX + 1.0, D = nY + 1.0;
        AX_ELEMENT* v[8];
        const P3 o[4] = {{0, 0, 0}, {W, 0, 0}, {W, D, 0}, {0, D, 0}};
        for (int i = 0; i < 4; ++i) {
            v[i] = b.AddVertex(o[i]);
            v[4 + i] = b.AddVertex({o[i][0], o[i][1], T});
        }
        AX_ELEMENT* e[12];
        for (int i = 0; i < 4; ++i) {
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
            e[4 + i] = b.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
            e[8 + i] = b.AddLineEdge(v[i], v[4 + i]);
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pBottom = b.AddPlanarFace(pShell, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}});
        AX_ELEMENT* pTop = b.AddPlanarFace(pShell, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}});
        b.AddPlanarFace(pShell, {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}});
        b.AddPlanarFace(pShell, {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}});
        b.AddPlanarFace(pShell, {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}});
        b.AddPlanarFace(pShell, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}});
        std::vector<Distance> vDist = {PlaneDist({0, 0, 1}, 0), PlaneDist({0, 0, 1}, T), PlaneDist({1, 0, 0}, 0),
                                       PlaneDist({1, 0, 0}, W), PlaneDist({0, 1, 0}, 0), PlaneDist({0, 1, 0}, D)};
        for (int ix = 0; ix < nX; ++ix)
            for (int iy = 0; iy < nY; ++iy) {
                const double x0 = ix + 0.75, y0 = iy + 0.75;
                const P3 h[4] = {{x0, y0, 0}, {x0 + s, y0, 0}, {x0 + s, y0 + s, 0}, {x0, y0 + s, 0}};
                // A builder of its own per hole: a builder's work grows with
                // all it has made.
                axtest::BrepBodyBuilder bh(m_pzBody);
                AX_ELEMENT* hb[4];
                AX_ELEMENT* ht[4];
                for (int i = 0; i < 4; ++i) {
                    hb[i] = bh.AddVertex(h[i]);
                    ht[i] = bh.AddVertex({h[i][0], h[i][1], T});
                }
                AX_ELEMENT* eb[4];
                AX_ELEMENT* et[4];
                AX_ELEMENT* ev[4];
                for (int i = 0; i < 4; ++i) {
                    eb[i] = bh.AddLineEdge(hb[i], hb[(i + 1) % 4]);
                    et[i] = bh.AddLineEdge(ht[i], ht[(i + 1) % 4]);
                    ev[i] = bh.AddLineEdge(hb[i], ht[i]);
                }
                // The walls face into the hole.
                for (int i = 0; i < 4; ++i)
                    bh.AddPlanarFace(pShell, {{eb[i], -1}, {ev[i], 1}, {et[i], 1}, {ev[(i + 1) % 4], -1}});
                // Seen from its face's normal a hole runs clockwise.
                b.AddLoop(pBottom, {{eb[0], 1}, {eb[1], 1}, {eb[2], 1}, {eb[3], 1}}, 1);
                b.AddLoop(pTop, {{et[3], -1}, {et[2], -1}, {et[1], -1}, {et[0], -1}}, 1);
                vDist.push_back(PlaneDist({1, 0, 0}, x0));
                vDist.push_back(PlaneDist({1, 0, 0}, x0 + s));
                vDist.push_back(PlaneDist({0, 1, 0}, y0));
                vDist.push_back(PlaneDist({0, 1, 0}, y0 + s));
            }
        m_zShape = axtest::BrepHandles{};
        m_zShape.vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        const double nHole = nX * nY;
        return {"plate with 65 holes", MinOf(vDist), 2 * (W * D - nHole * s * s) + 2 * T * (W + D) + nHole * 4 * s * T,
                (W * D - nHole * s * s) * T};
    }

    const QvTessOption m_zOption{};
    const QvTessCrit m_zCrit = QvTestCrit(0.02, 15.0);

    using Builder = Shape (QvRoadTest::*)();
    static std::vector<std::pair<const char*, Builder>> AllShapes()
    {
        return {{"box", &QvRoadTest::Box},           {"cylinder", &QvRoadTest::Cylinder},
                {"sphere", &QvRoadTest::Sphere},     {"torus", &QvRoadTest::Torus},
                {"cone", &QvRoadTest::Cone},         {"filleted box", &QvRoadTest::FilletedBox},
                {"holed plate", &QvRoadTest::HoledPlate}};
    }
};

TEST_F(QvRoadTest, TheFixturesAreClosedShells)
{
    for (const auto& zEntry : AllShapes()) {
        SCOPED_TRACE(zEntry.first);
        const Shape zShape = (this->*zEntry.second)();
        // Every edge in two uses of opposite sense, but a pole's edge,
        // collapsed to its point, in one.
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
            ASSERT_FALSE(vUvc.empty());
            int iDegen = 0;
            EXPECT_EQ(0, ax_CheckUvcDegen(vUvc[0], &iDegen));
            if (iDegen == 1) {
                EXPECT_EQ(1u, vUvc.size());
                continue;
            }
            ASSERT_EQ(2u, vUvc.size()) << zShape.sName;
            int iA = 0, iB = 0;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[0], &iA));
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[1], &iB));
            EXPECT_EQ(-1, iA * iB) << zShape.sName;
        }
    }
}

// ---- Checks of meshes ----

// The merged mesh of the body: closed, corners distinct, its points within
// the chord height of the surfaces (points put on a boundary lie on its
// polyline).
void ExpectClosedMesh(const QvMergedOut& z, const Shape& zShape, double dChord)
{
    ASSERT_GT(z.nTri, 0) << zShape.sName;
    EXPECT_EQ(0, qvtest::QvOpenEdges(z.nTri, z.aiTri)) << zShape.sName;
    for (int32_t t = 0; t < z.nTri; ++t) {
        const int32_t* c = &z.aiTri[3 * t];
        EXPECT_TRUE(c[0] != c[1] && c[1] != c[2] && c[0] != c[2]) << zShape.sName << " triangle " << t;
    }
    for (int32_t i = 0; i < z.nPnt; ++i)
        EXPECT_LE(zShape.fnDist(z.Pnt(i)), dChord * (1 + 1e-6)) << zShape.sName << " point " << i;
    // Outward triangles enclose the body's volume, but for what the chords
    // cut off curved surfaces.
    double dVolume = 0.0;
    for (int32_t t = 0; t < z.nTri; ++t) {
        const P3 a = z.Pnt(z.aiTri[3 * t]), b = z.Pnt(z.aiTri[3 * t + 1]), c = z.Pnt(z.aiTri[3 * t + 2]);
        const P3 bc = Cross(b, c);
        dVolume += (a[0] * bc[0] + a[1] * bc[1] + a[2] * bc[2]) / 6.0;
    }
    EXPECT_NEAR(zShape.dVolume, dVolume, 0.03 * zShape.dVolume) << zShape.sName;
}

// Distance of a point from an edge's curve, sampled finely enough that the
// sampling's own chord (below 1e-7 on these curves) does not count.
class EdgeCurve {
public:
    explicit EdgeCurve(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        if (pz == nullptr)
            return;
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const ZB_TOL zTol = {1e-7, 1e-14, 1e-6};
        const int n = 4000;
        for (int i = 0; i <= n; ++i) {
            P3 p{}, d1{}, d2{};
            EXPECT_EQ(0, nwCvDiff(&zTol, 0, t0 + (t1 - t0) * i / n, pz, p.data(), d1.data(), d2.data()));
            m_vP.push_back(p);
        }
    }
    double Dist(const P3& p) const
    {
        double d = 1e300;
        for (size_t i = 0; i + 1 < m_vP.size(); ++i) {
            const P3 ab = Sub(m_vP[i + 1], m_vP[i]), ap = Sub(p, m_vP[i]);
            const double dLen2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
            double t = dLen2 > 0 ? (ab[0] * ap[0] + ab[1] * ap[1] + ab[2] * ap[2]) / dLen2 : 0.0;
            t = std::max(0.0, std::min(1.0, t));
            d = std::min(d, Len(Sub(ap, {t * ab[0], t * ab[1], t * ab[2]})));
        }
        return d;
    }

private:
    std::vector<P3> m_vP;
};

struct Deviation {
    double dMesh = 0.0;      // centroids and edge midpoints
    double dBoundary = 0.0;  // segment midpoints of the polylines from their edges
    double dBoundaryEnds = 0.0;  // polyline points from their edges
    double dArea = 0.0;      // of all triangles
    int nRepeat = 0;         // triangles with a corner twice
    int nTri = 0;
};

Deviation Measure(const QvPolySetsOut& z, const Shape& zShape)
{
    Deviation d;
    for (int32_t f = 0; f < z.nFace; ++f)
        for (int32_t t = 0; t < z.anTri[f]; ++t) {
            ++d.nTri;
            const int32_t* c = &z.aaiTri[f][3 * t];
            P3 p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = {z.aadPnt[f][3 * c[k]], z.aadPnt[f][3 * c[k] + 1], z.aadPnt[f][3 * c[k] + 2]};
            if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2] || Len(Sub(p[0], p[1])) == 0.0 ||
                Len(Sub(p[1], p[2])) == 0.0 || Len(Sub(p[0], p[2])) == 0.0)
                ++d.nRepeat;
            const P3 g = {(p[0][0] + p[1][0] + p[2][0]) / 3, (p[0][1] + p[1][1] + p[2][1]) / 3,
                          (p[0][2] + p[1][2] + p[2][2]) / 3};
            d.dMesh = std::max(d.dMesh, zShape.fnDist(g));
            for (int k = 0; k < 3; ++k)
                d.dMesh = std::max(d.dMesh, zShape.fnDist(Mid(p[k], p[(k + 1) % 3])));
            d.dArea += 0.5 * Len(Cross(Sub(p[1], p[0]), Sub(p[2], p[0])));
        }
    int32_t iSlot = 0;
    for (int32_t j = 0; j < z.nBnd; ++j) {
        const EdgeCurve zEdge(z.apzBndEdge[j]);
        for (int32_t m = 0; m + 1 < z.anBndPnt[j]; ++m) {
            const int32_t a = z.aiBndPnt[iSlot + m], b = z.aiBndPnt[iSlot + m + 1];
            const P3 pa = {z.adBndPnt[3 * a], z.adBndPnt[3 * a + 1], z.adBndPnt[3 * a + 2]};
            const P3 pb = {z.adBndPnt[3 * b], z.adBndPnt[3 * b + 1], z.adBndPnt[3 * b + 2]};
            d.dBoundary = std::max(d.dBoundary, zEdge.Dist(Mid(pa, pb)));
            d.dBoundaryEnds = std::max({d.dBoundaryEnds, zEdge.Dist(pa), zEdge.Dist(pb)});
        }
        iSlot += z.anBndPnt[j];
    }
    return d;
}

TEST_F(QvRoadTest, ClosedBodiesGiveClosedMergedMeshes)
{
    struct Options {
        const char* acName;
        uint8_t bStitchInsert, bPrecise, bRefine;
    };
    const Options aOptions[] = {
        {"plain", 0, 0, 0}, {"stitch insert", 1, 0, 0}, {"precise", 0, 1, 0}, {"refine", 0, 0, 1}};
    for (const auto& zEntry : AllShapes()) {
        for (const Options& o : aOptions) {
            SCOPED_TRACE(std::string(zEntry.first) + ", " + o.acName);
            const Shape zShape = (this->*zEntry.second)();
            QvTessOption zOption{};
            zOption.bStitchInsert = o.bStitchInsert;
            zOption.bPrecise = o.bPrecise;
            zOption.bRefine = o.bRefine;
            QvMergedOut z;
            ASSERT_EQ(0, z.Run(Body(), zOption, QvTestCrit(0.02, 15.0)));
            ExpectClosedMesh(z, zShape, 0.02);
        }
    }
}

// A torus meets itself along its seams under every option, also at finer
// criteria, where a precise lattice divides the boundary segments of one
// side of the u seam only.
TEST_F(QvRoadTest, ATorusMeshIsClosedAlongItsSeams)
{
    struct Options {
        const char* acName;
        uint8_t bStitchInsert, bPrecise, bRefine;
    };
    const Options aOptions[] = {
        {"plain", 0, 0, 0}, {"stitch insert", 1, 0, 0}, {"precise", 0, 1, 0}, {"refine", 0, 0, 1}};
    struct Crit {
        double dChord, dAngle;
    };
    for (const Crit& c : {Crit{0.01, 20.0}, Crit{0.005, 10.0}}) {
        for (const Options& o : aOptions) {
            SCOPED_TRACE(std::string(o.acName) + " chord " + std::to_string(c.dChord) + " angle " +
                         std::to_string(c.dAngle));
            const Shape zShape = Torus();
            QvTessOption zOption{};
            zOption.bStitchInsert = o.bStitchInsert;
            zOption.bPrecise = o.bPrecise;
            zOption.bRefine = o.bRefine;
            QvMergedOut z;
            ASSERT_EQ(0, z.Run(Body(), zOption, QvTestCrit(c.dChord, c.dAngle)));
            ExpectClosedMesh(z, zShape, c.dChord);
        }
    }
}

TEST_F(QvRoadTest, MeshesAndPolylinesStayWithinTheChordHeight)
{
    struct Crit {
        double dChord, dAngle;
    };
    const Crit aCrit[] = {{0.1, 30.0}, {0.02, 20.0}, {0.005, 10.0}, {0.05, 5.0}};
    const QvTessOption zOption{};
    for (const auto& zEntry : AllShapes()) {
        for (const Crit& c : aCrit) {
            // The plate is planar: one row of the table is enough for it.
            if (std::string(zEntry.first) == "holed plate" && &c != &aCrit[0])
                continue;
            SCOPED_TRACE(std::string(zEntry.first) + " chord " + std::to_string(c.dChord) + " angle " +
                         std::to_string(c.dAngle));
            const Shape zShape = (this->*zEntry.second)();
            QvPolySetsOut z;
            ASSERT_EQ(0, z.Run(Body(), zOption, QvTestCrit(c.dChord, c.dAngle), true));
            const Deviation d = Measure(z, zShape);
            EXPECT_GT(d.nTri, 0);
            EXPECT_EQ(0, d.nRepeat);
            EXPECT_LE(d.dMesh, c.dChord * (1 + 1e-6));
            EXPECT_LE(d.dBoundary, c.dChord * (1 + 1e-6));
            EXPECT_LE(d.dBoundaryEnds, 1e-6);
            // Chords fall short of the surface by at most about their height.
            EXPECT_NEAR(zShape.dArea, d.dArea, zShape.dArea * std::min(0.05, 40 * c.dChord) + 1e-9);
        }
    }
}

TEST_F(QvRoadTest, NoTriangleOfTheHoledPlateLiesInAHole)
{
    const Shape zShape = HoledPlate();
    QvPolySetsOut z;
    ASSERT_EQ(0, z.Run(Body(), QvTessOption{}, QvTestCrit(0.01, 15.0), false));
    ASSERT_EQ(266, z.nFace);
    int nInHole = 0;
    for (int32_t f = 0; f < z.nFace; ++f)
        for (int32_t t = 0; t < z.anTri[f]; ++t) {
            const int32_t* c = &z.aaiTri[f][3 * t];
            double g[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 3; ++i)
                    g[i] += z.aadPnt[f][3 * c[k] + i] / 3;
            const double fx = g[0] - std::floor(g[0]), fy = g[1] - std::floor(g[1]);
            const bool bHole = g[0] > 0.75 && g[0] < 13.25 && g[1] > 0.75 && g[1] < 5.25 && fx > 0.75 + 1e-9 &&
                               fx < 1.0 && fy > 0.75 + 1e-9 && fy < 1.0;
            const bool bInside = fx > 0.0 + 1e-9 && fx < 0.25 - 1e-9 && fy > 1e-9 && fy < 0.25 - 1e-9 && g[0] > 1 &&
                                 g[1] > 1;
            nInHole += (bHole || bInside) ? 1 : 0;
        }
    EXPECT_EQ(0, nInHole);
    EXPECT_NEAR(zShape.dArea, Measure(z, zShape).dArea, 1e-9 * zShape.dArea);
}

TEST_F(QvRoadTest, BoundaryPolylinesPerEdgeAndPerUse)
{
    Box();
    QvPolySetsOut z0;
    ASSERT_EQ(0, z0.Run(Body(), QvTessOption{}, QvTestCrit(0.01, 15.0, 0.4), true, 0));
    ASSERT_EQ(12, z0.nBnd);
    QvPolySetsOut z1;
    ASSERT_EQ(0, z1.Run(Body(), QvTessOption{}, QvTestCrit(0.01, 15.0, 0.4), true, 1));
    ASSERT_EQ(24, z1.nBnd);
    std::map<AX_ELEMENT*, int> mUses;
    for (int32_t j = 0; j < z1.nBnd; ++j)
        ++mUses[z1.apzBndEdge[j]];
    EXPECT_EQ(12u, mUses.size());
    for (const auto& e : mUses)
        EXPECT_EQ(2, e.second);
    // The ends of every polyline are vertex points, shared by slot; the
    // vertex handles name them.
    std::set<int32_t> sEnds;
    int32_t iSlot = 0;
    for (int32_t j = 0; j < z0.nBnd; ++j) {
        const int32_t n = z0.anBndPnt[j];
        ASSERT_GE(n, 2);
        // Edges of length 1, 2, 3 under a length limit of 0.4.
        EXPECT_GE(n, 4);
        sEnds.insert(z0.aiBndPnt[iSlot]);
        sEnds.insert(z0.aiBndPnt[iSlot + n - 1]);
        for (const int32_t iEnd : {z0.aaiBndBodyPnt[j][0], z0.aaiBndBodyPnt[j][n - 1]}) {
            ASSERT_GE(iEnd, 0);
            EXPECT_NE(nullptr, z0.apzPntVertex[iEnd]);
        }
        iSlot += n;
    }
    EXPECT_EQ(8u, sEnds.size());
    std::set<AX_ELEMENT*> sVertex;
    for (int32_t f = 0; f < z0.nFace; ++f)
        for (int32_t k = 0; k < z0.anPnt[f]; ++k) {
            const int32_t iBody = z0.aaiBodyPnt[f][k];
            if (iBody >= 0 && z0.apzPntVertex[iBody] != nullptr)
                sVertex.insert(z0.apzPntVertex[iBody]);
        }
    EXPECT_EQ(8u, sVertex.size());
}

TEST_F(QvRoadTest, TheVolumeFormKeepsTheUvPointsForItsPolylines)
{
    Cylinder();
    ASSERT_EQ(1u, m_zShape.vVolume.size());
    QvPolySetsOut z;
    ASSERT_EQ(0, QvTessellateBodyPolygonSets(m_zShape.vVolume[0], &m_zOption, &m_zCrit, nullptr, nullptr, &z.nFace,
                                             &z.apzFace, &z.anPnt, &z.aadPnt, &z.aadNormal, &z.aadUv, &z.anTri,
                                             &z.aaiTri, &z.nBnd, &z.apzBndEdge, &z.adBndPnt, &z.anBndPnt,
                                             &z.aiBndPnt));
    EXPECT_EQ(3, z.nFace);
    EXPECT_EQ(3, z.nBnd);
    for (int32_t j = 0; j < z.nBnd; ++j)
        EXPECT_GE(z.anBndPnt[j], 2);
    // The body form gives the same.
    QvPolySetsOut zBody;
    ASSERT_EQ(0, QvTessellateBodyPolygonSets(Body(), &m_zOption, &m_zCrit, nullptr, nullptr, &zBody.nFace,
                                             &zBody.apzFace, &zBody.anPnt, &zBody.aadPnt, &zBody.aadNormal,
                                             &zBody.aadUv, &zBody.anTri, &zBody.aaiTri, &zBody.nBnd,
                                             &zBody.apzBndEdge, &zBody.adBndPnt, &zBody.anBndPnt, &zBody.aiBndPnt));
    EXPECT_EQ(z.nFace, zBody.nFace);
    EXPECT_EQ(z.nBnd, zBody.nBnd);
}

TEST_F(QvRoadTest, MappedFacesTakeTheirOwnCriteriaAndTheOthersAreLeftOut)
{
    Box();
    const QvTessCritList vList{QvTestCrit(0.01, 15.0, 0.1), QvTestCrit(0.01, 15.0, -1.0)};
    const QvTessCritMap zMap{{m_zShape.vFace.at(0), 0}, {m_zShape.vFace.at(1), 1}};
    QvPolySetsOut z;
    ASSERT_EQ(0, z.Run(Body(), m_zOption, m_zCrit, false, 0, &vList, &zMap));
    ASSERT_EQ(2, z.nFace);
    const int iFine = z.apzFace[0] == m_zShape.vFace.at(0) ? 0 : 1;
    EXPECT_GT(z.anTri[iFine], 10 * z.anTri[1 - iFine]);
    // The map alone names the target.
    QvPolySetsOut zMapOnly;
    ASSERT_EQ(0, zMapOnly.Run(nullptr, m_zOption, m_zCrit, false, 0, &vList, &zMap));
    ASSERT_EQ(2, zMapOnly.nFace);
    EXPECT_EQ(z.anTri[0], zMapOnly.anTri[0]);
    EXPECT_EQ(z.anTri[1], zMapOnly.anTri[1]);
}

TEST_F(QvRoadTest, TwoCallsInARowGiveTheSameMesh)
{
    Sphere();
    QvMergedOut a, b;
    ASSERT_EQ(0, a.Run(Body(), m_zOption, QvTestCrit(0.01, 15.0)));
    ASSERT_EQ(0, b.Run(Body(), m_zOption, QvTestCrit(0.01, 15.0)));
    ASSERT_EQ(a.nPnt, b.nPnt);
    ASSERT_EQ(a.nTri, b.nTri);
    for (int32_t i = 0; i < 3 * a.nPnt; ++i)
        EXPECT_EQ(a.adPnt[i], b.adPnt[i]);
    for (int32_t i = 0; i < 3 * a.nTri; ++i)
        EXPECT_EQ(a.aiTri[i], b.aiTri[i]);
}

// The status each face reports on retrieval; room for them is made before
// allocations are counted.
std::vector<std::pair<AX_ELEMENT*, int32_t>> s_vFaceStatus;

int32_t st_KeepFaceStatus(AX_ELEMENT* pzFace, int32_t iStatus)
{
    if (s_vFaceStatus.size() < s_vFaceStatus.capacity())
        s_vFaceStatus.emplace_back(pzFace, iStatus);
    return 0;
}

int32_t st_StatusOf(AX_ELEMENT* pzFace)
{
    for (const auto& z : s_vFaceStatus)
        if (z.first == pzFace)
            return z.second;
    return -1;
}

TEST_F(QvRoadTest, AFailedAllocationTakesTheOutOfMemoryPathWithoutLeaks)
{
    Cylinder();
    QvTessOption zOption = m_zOption;
    zOption.pfnFaceStatus = st_KeepFaceStatus;
    std::map<AX_ELEMENT*, int32_t> mRefTri;
    {
        QvPolySetsOut zRef;
        ASSERT_EQ(0, zRef.Run(Body(), zOption, m_zCrit, false));
        for (int32_t f = 0; f < zRef.nFace; ++f)
            mRefTri[zRef.apzFace[f]] = zRef.anTri[f];
    }
    bool bCompleted = false;
    int nFailed = 0;
    int nMemory = 0;
    for (long n = 1; n < 100000 && !bCompleted; n += n < 300 ? 1 : 29) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        int32_t iResult = -1;
        long nLive = 0;
        bool bFailed = false;
        {
            QvPolySetsOut z;
            {
                s_vFaceStatus.clear();
                s_vFaceStatus.reserve(mRefTri.size());
                TriangleTestAid::FailingAllocation zFail(n);
                iResult = z.Run(Body(), zOption, m_zCrit, false);
                bFailed = zFail.Failed();
                // What a run that answers 0 hands out is whole: an
                // allocation that was not needed (a sort's scratch buffer)
                // may fail without harm, never with a lost triangle. A
                // kernel query inside a face that runs out of memory fails
                // that face alone, and the face's status says so.
                if (iResult == 0) {
                    EXPECT_EQ(static_cast<int32_t>(mRefTri.size()), z.nFace);
                    for (int32_t f = 0; f < z.nFace; ++f) {
                        const int32_t iStatus = st_StatusOf(z.apzFace[f]);
                        if (iStatus == 0)
                            EXPECT_EQ(mRefTri.at(z.apzFace[f]), z.anTri[f]) << "face " << f;
                        else
                            EXPECT_GT(iStatus, 0) << "face " << f;
                    }
                }
                z.Free();
                nLive = zFail.Live();
            }
        }
        EXPECT_EQ(0, nLive);
        if (!bFailed) {
            EXPECT_EQ(0, iResult);
            bCompleted = true;
        } else if (iResult != 0) {
            ++nFailed;
            // The tessellator's own allocations end in 2; a kernel query
            // that runs out of memory reports its code, which is 3.
            EXPECT_TRUE(iResult == 2 || iResult == 3) << iResult;
            nMemory += iResult == 2 ? 1 : 0;
        }
    }
    EXPECT_TRUE(bCompleted);
    EXPECT_GT(nFailed, 0);
    EXPECT_GT(nMemory, 0);
}

TEST_F(QvRoadTest, FacesOverTheirWholeRectangleCoverItInUv)
{
    // Faces whose trimmed domain is the whole parameter rectangle: the box's
    // (planar faces), the seamed cylinder's side and the torus. (At a pole
    // all triangles share the pole's first uv point, so a sphere's uv
    // triangles leave the pole rows uncovered.)
    for (const auto& zEntry : AllShapes()) {
        const std::string sName = zEntry.first;
        if (sName != "box" && sName != "cylinder" && sName != "torus")
            continue;
        SCOPED_TRACE(sName);
        (this->*zEntry.second)();
        QvPolySetsOut z;
        ASSERT_EQ(0, z.Run(Body(), m_zOption, QvTestCrit(0.02, 15.0), false));
        for (int32_t f = 0; f < z.nFace; ++f) {
            AX_ELEMENT* pzFace = z.apzFace[f];
            if (sName == "cylinder" && pzFace != m_pSide)
                continue;
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            ASSERT_EQ(0, gm_GetSurfParamRange(fptest::SurfaceOf(pzFace), &u0, &u1, &v0, &v1));
            double dArea = 0.0;
            int nPositive = 0, nNegative = 0;
            for (int32_t t = 0; t < z.anTri[f]; ++t) {
                const int32_t* c = &z.aaiTri[f][3 * t];
                const double* a = &z.aadUv[f][2 * c[0]];
                const double* b = &z.aadUv[f][2 * c[1]];
                const double* e = &z.aadUv[f][2 * c[2]];
                const double dSigned = 0.5 * ((b[0] - a[0]) * (e[1] - a[1]) - (e[0] - a[0]) * (b[1] - a[1]));
                dArea += std::fabs(dSigned);
                nPositive += dSigned > 0 ? 1 : 0;
                nNegative += dSigned < 0 ? 1 : 0;
                const double gu = (a[0] + b[0] + e[0]) / 3, gv = (a[1] + b[1] + e[1]) / 3;
                EXPECT_TRUE(gu > u0 && gu < u1 && gv > v0 && gv < v1) << "face " << f << " triangle " << t;
            }
            EXPECT_NEAR((u1 - u0) * (v1 - v0), dArea, 1e-9 * (u1 - u0) * (v1 - v0)) << "face " << f;
            // One sense in uv: no triangle folds over another.
            EXPECT_TRUE(nPositive == 0 || nNegative == 0) << nPositive << " / " << nNegative;
        }
    }
}

TEST_F(QvRoadTest, APolesPolylineIsOnePointInTwoSlots)
{
    Sphere();
    QvPolySetsOut z;
    ASSERT_EQ(0, z.Run(Body(), m_zOption, QvTestCrit(0.02, 15.0), true, 0));
    ASSERT_EQ(3, z.nBnd);
    int nPole = 0;
    int32_t iSlot = 0;
    for (int32_t j = 0; j < z.nBnd; ++j) {
        const int32_t n = z.anBndPnt[j];
        const int32_t a = z.aiBndPnt[iSlot], b = z.aiBndPnt[iSlot + n - 1];
        const P3 pa = {z.adBndPnt[3 * a], z.adBndPnt[3 * a + 1], z.adBndPnt[3 * a + 2]};
        const P3 pb = {z.adBndPnt[3 * b], z.adBndPnt[3 * b + 1], z.adBndPnt[3 * b + 2]};
        // Every polyline ends at the poles.
        EXPECT_NEAR(0.0, std::hypot(pa[0], pa[1]), 1e-9);
        EXPECT_NEAR(0.0, std::hypot(pb[0], pb[1]), 1e-9);
        if (pa[2] * pb[2] > 0) {
            // A pole's own edge: one point in two slots.
            ++nPole;
            EXPECT_EQ(2, n);
            EXPECT_EQ(a, b);
        } else {
            // The seam from pole to pole shares their points.
            EXPECT_GT(n, 2);
            EXPECT_NE(a, b);
        }
        iSlot += n;
    }
    EXPECT_EQ(2, nPole);
}


// The closed cylinder whose discs carry, for their circle, a uv-curve that
// sits on the seam vertex's uv point: the circle's points come from the edge,
// so the discs keep the chord height and the body stays closed.
TEST_F(QvRoadTest, ADiscWhoseUvCurveIsOnePointMeshesFromItsEdge)
{
    struct Crit {
        double dChord, dAngle;
    };
    const Crit aCrit[] = {{0.05, 10.0}, {0.005, 30.0}};
    for (const Crit& c : aCrit) {
        SCOPED_TRACE("chord " + std::to_string(c.dChord));
        BuildSeamCylinder();
        const Shape zShape = {"cylinder with point uv discs",
                              MinOf({CylDist(0, 0, kR), PlaneDist({0, 0, 1}, 0), PlaneDist({0, 0, 1}, 1)}),
                              2 * M_PI * kR * 1 + 2 * M_PI * kR * kR, M_PI * kR * kR * 1};
        QvMergedOut zMerged;
        ASSERT_EQ(0, zMerged.Run(Body(), m_zOption, QvTestCrit(c.dChord, c.dAngle)));
        ExpectClosedMesh(zMerged, zShape, c.dChord);
        QvPolySetsOut z;
        ASSERT_EQ(0, z.Run(Body(), m_zOption, QvTestCrit(c.dChord, c.dAngle), true));
        ASSERT_EQ(3, z.nFace);
        // A disc's polygon of n sides inscribed in its circle: at least the
        // sides the chord height allows, on each disc.
        const int nLeast = static_cast<int>(std::ceil(M_PI / std::acos(1.0 - c.dChord / kR)));
        for (int32_t f = 1; f < 3; ++f)
            EXPECT_GE(z.anTri[f], nLeast - 2) << "face " << f;
        const Deviation d = Measure(z, zShape);
        EXPECT_EQ(0, d.nRepeat);
        EXPECT_LE(d.dMesh, c.dChord * (1 + 1e-6));
        EXPECT_LE(d.dBoundary, c.dChord * (1 + 1e-6));
        EXPECT_LE(d.dBoundaryEnds, 1e-6);
        EXPECT_NEAR(zShape.dArea, d.dArea, zShape.dArea * 40 * c.dChord);
        // Inscribed: below the closed form, never above.
        EXPECT_LT(d.dArea, zShape.dArea);

        // A disc alone, with no side to lend it the circle's points: its
        // outline (the mesh edges in one triangle) within the chord height
        // of the circle, its area that of the inscribed polygon.
        for (AX_ELEMENT* pDisc : {m_pBottom, m_pTop}) {
            const QvTessCrit zCrit = QvTestCrit(c.dChord, c.dAngle);
            double** aadPnt = nullptr;
            double** aadNormal = nullptr;
            double** aadUv = nullptr;
            int32_t** aaiTri = nullptr;
            int32_t* anPnt = nullptr;
            int32_t* anTri = nullptr;
            ASSERT_EQ(0, QvTessellateFace(pDisc, &m_zOption, &zCrit, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt,
                                          &anTri));
            ASSERT_NE(nullptr, anTri);
            const int32_t nTri = anTri[0];
            EXPECT_GE(nTri, nLeast - 2);
            auto Pnt = [&](int32_t i) -> P3 { return {aadPnt[0][3 * i], aadPnt[0][3 * i + 1], aadPnt[0][3 * i + 2]}; };
            double dOff = 0.0, dArea = 0.0;
            int nOutline = 0;
            for (const auto& zUse : qvtest::QvEdgeUses(nTri, aaiTri[0])) {
                if (zUse.second.second != 1)
                    continue;
                ++nOutline;
                const P3 a = Pnt(zUse.first.first), b = Pnt(zUse.first.second);
                dOff = std::max({dOff, std::fabs(std::hypot(a[0], a[1]) - kR), std::fabs(std::hypot(b[0], b[1]) - kR)});
                const P3 m = Mid(a, b);
                EXPECT_LE(kR - std::hypot(m[0], m[1]), c.dChord * (1 + 1e-6));
            }
            EXPECT_GE(nOutline, nLeast);
            // The circle's uv-curve is rebuilt from the edge, fitted within
            // the kernel's distance tolerance.
            double dTol = 0.0;
            ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol));
            EXPECT_LE(dOff, dTol);
            for (int32_t t = 0; t < nTri; ++t) {
                const int32_t* k = &aaiTri[0][3 * t];
                dArea += 0.5 * Len(Cross(Sub(Pnt(k[1]), Pnt(k[0])), Sub(Pnt(k[2]), Pnt(k[0]))));
            }
            EXPECT_LT(dArea, M_PI * kR * kR);
            EXPECT_GT(dArea, M_PI * kR * kR - 2 * M_PI * kR * c.dChord);
            for (double*** ppp : {&aadPnt, &aadNormal, &aadUv})
                ax_FreePointerArray(*ppp != nullptr ? 1 : 0, reinterpret_cast<void***>(ppp));
            ax_FreePointerArray(aaiTri != nullptr ? 1 : 0, reinterpret_cast<void***>(&aaiTri));
            for (int32_t** pp : {&anPnt, &anTri})
                ax_free(reinterpret_cast<void**>(pp));
        }
    }
}

// A free-form face: one full-boundary face on a bicubic patch of 5 x 5
// control points over [0, 4]^2 with a wavy height, measured by the kernel's
// own projection onto the surface.
class QvRoadFreeFormTest : public QvRoadTest {
protected:
    void SetUp() override
    {
        QvRoadTest::SetUp();
        std::vector<double> v;
        for (int i = 0; i < 5; ++i)      // u
            for (int j = 0; j < 5; ++j)  // v fastest
                v.insert(v.end(), {double(i), double(j), 0.6 * std::sin(1.3 * i) * std::cos(0.9 * j), 1.0});
        const double adKnot[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(4, 4, 5, 5, v.data(), adKnot, adKnot, &pz));
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = pz->vratflg = 0;
        geotest::SurfacePtr pzPatch(pz);
        BuildOneFaceBody(pzPatch.get());
    }

    double Dist(const P3& p) const
    {
        const double adTol[3] = {1e-7, 1e-12, 1e-7};
        double adFoot[3] = {0, 0, 0}, adUv[2] = {0, 0}, dDist = -1.0;
        int iStatus = 0;
        EXPECT_EQ(0, gm_ProjectPntOntoSrf(adTol, 10.0, fptest::SurfaceOf(m_zShape.vFace.at(0)), p.data(), nullptr,
                                          adFoot, adUv, &dDist, &iStatus));
        return Len(Sub(p, {adFoot[0], adFoot[1], adFoot[2]}));
    }

    // The points on the surface, the largest distance of centroids and edge
    // midpoints from it below each chord height of the table.
    void ExpectWithinChord(bool bPrecise)
    {
        struct Crit {
            double dChord, dAngle;
        };
        QvTessOption zOption{};
        zOption.bPrecise = bPrecise ? 1 : 0;
        for (const Crit& c : {Crit{0.05, 30.0}, Crit{0.01, 15.0}, Crit{0.002, 10.0}}) {
            SCOPED_TRACE("chord " + std::to_string(c.dChord));
            QvPolySetsOut z;
            ASSERT_EQ(0, z.Run(Body(), zOption, QvTestCrit(c.dChord, c.dAngle), false));
            ASSERT_EQ(1, z.nFace);
            ASSERT_GT(z.anTri[0], 0);
            // Points inserted on the boundary lie on its polyline, so within
            // the chord height rather than on the surface.
            for (int32_t k = 0; k < z.anPnt[0]; ++k)
                EXPECT_LE(Dist({z.aadPnt[0][3 * k], z.aadPnt[0][3 * k + 1], z.aadPnt[0][3 * k + 2]}),
                          c.dChord * (1 + 1e-6));
            double dWorst = 0.0;
            for (int32_t t = 0; t < z.anTri[0]; ++t) {
                const int32_t* ci = &z.aaiTri[0][3 * t];
                P3 q[3];
                for (int k = 0; k < 3; ++k)
                    q[k] = {z.aadPnt[0][3 * ci[k]], z.aadPnt[0][3 * ci[k] + 1], z.aadPnt[0][3 * ci[k] + 2]};
                dWorst = std::max(dWorst, Dist({(q[0][0] + q[1][0] + q[2][0]) / 3, (q[0][1] + q[1][1] + q[2][1]) / 3,
                                                (q[0][2] + q[1][2] + q[2][2]) / 3}));
                for (int k = 0; k < 3; ++k)
                    dWorst = std::max(dWorst, Dist(Mid(q[k], q[(k + 1) % 3])));
            }
            EXPECT_LE(dWorst, c.dChord * (1 + 1e-6));
        }
    }
};

TEST_F(QvRoadFreeFormTest, APreciseMeshStaysWithinTheChordHeight)
{
    ExpectWithinChord(true);
}

TEST_F(QvRoadFreeFormTest, AMeshStaysWithinTheChordHeight)
{
    ExpectWithinChord(false);
}

}  // namespace

namespace {

// Knots of n points of degree p on [0, 1] with seeded uneven spans.
std::vector<double> UnevenKnots(int n, int p, double dPhase)
{
    std::vector<double> v(static_cast<size_t>(p) + 1, 0.0);
    double c = 0.0;
    for (int s = 1; s <= n - p; ++s) {
        c += 1.0 + 0.6 * std::sin(1.3 * s + dPhase);
        v.push_back(c);
    }
    v.insert(v.end(), static_cast<size_t>(p), c);
    for (double& x : v)
        x /= c;
    return v;
}

// A larger free-form face: a bicubic patch of 10 x 10 control points about
// 9 wide with a wavy height, on uneven knots, bounded by its parameter
// rectangle. Its boundary curves bend both ways within the surface.
class QvRoadBicubicTest : public QvRoadFreeFormTest {
protected:
    void SetUp() override
    {
        QvRoadTest::SetUp();
        const int n = 10;
        std::vector<double> v;
        for (int i = 0; i < n; ++i)      // u
            for (int j = 0; j < n; ++j)  // v fastest
                v.insert(v.end(), {i + 0.1 * std::sin(1.0 * j), j + 0.1 * std::cos(1.0 * i),
                                   1.5 * std::sin(0.5 * i + 0.3 * j), 1.0});
        const std::vector<double> vdU = UnevenKnots(n, 3, 0.4), vdV = UnevenKnots(n, 3, 2.1);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(4, 4, n, n, v.data(), vdU.data(), vdV.data(), &pz));
        geotest::SurfacePtr pzPatch(pz);
        BuildOneFaceBody(pzPatch.get());
    }
};

// Each edge's polyline holds the points that the curve entry gives the
// edge's curve under the same criteria, in order, so no boundary segment
// sags past the chord height; the triangles stay within it of the surface.
TEST_F(QvRoadBicubicTest, BoundaryPolylinesKeepTheCurvePointsAndTheChordHeight)
{
    struct Row {
        const char* acName;
        double dChord, dAngle;
        uint8_t bStitchInsert;
    } aRows[] = {
        {"coarse", 0.09, 15.0, 1},
        {"fine", 0.009, 15.0, 1},
        {"fine without stitch insertion", 0.009, 15.0, 0},
    };
    for (const Row& r : aRows) {
        SCOPED_TRACE(r.acName);
        QvTessOption zOption{};
        zOption.bStitchInsert = r.bStitchInsert;
        const QvTessCrit zCrit = QvTestCrit(r.dChord, r.dAngle);
        QvPolySetsOut z;
        ASSERT_EQ(0, z.Run(Body(), zOption, zCrit, true));
        ASSERT_EQ(4, z.nBnd);
        int32_t iSlot = 0;
        for (int32_t j = 0; j < z.nBnd; ++j) {
            SCOPED_TRACE("edge " + std::to_string(j));
            const auto Bnd = [&](int32_t m) {
                const int32_t a = z.aiBndPnt[iSlot + m];
                return P3{z.adBndPnt[3 * a], z.adBndPnt[3 * a + 1], z.adBndPnt[3 * a + 2]};
            };
            const EdgeCurve zEdge(z.apzBndEdge[j]);
            for (int32_t m = 0; m + 1 < z.anBndPnt[j]; ++m)
                EXPECT_LE(zEdge.Dist(Mid(Bnd(m), Bnd(m + 1))), r.dChord);
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(z.apzBndEdge[j], &pzCurve));
            int32_t nCurve = 0;
            double* adCurve = nullptr;
            ASSERT_EQ(0, QvTessellateCurve(pzCurve, &zCrit, &nCurve, nullptr, &adCurve));
            // Either direction: the polyline runs along its edge or against it.
            int nForward = 0, nBackward = 0;
            for (int32_t k = 0, mF = 0, mB = z.anBndPnt[j] - 1; k < nCurve; ++k) {
                const P3 c{adCurve[3 * k], adCurve[3 * k + 1], adCurve[3 * k + 2]};
                while (mF < z.anBndPnt[j] && Len(Sub(Bnd(mF), c)) > 1e-9)
                    ++mF;
                nForward += mF < z.anBndPnt[j] ? 1 : 0;
                while (mB >= 0 && Len(Sub(Bnd(mB), c)) > 1e-9)
                    --mB;
                nBackward += mB >= 0 ? 1 : 0;
            }
            EXPECT_EQ(nCurve, std::max(nForward, nBackward));
            ax_free(reinterpret_cast<void**>(&adCurve));
            iSlot += z.anBndPnt[j];
        }
        // Centroids and edge midpoints of the triangles against the surface.
        double dWorst = 0.0;
        for (int32_t t = 0; t < z.anTri[0]; ++t) {
            const int32_t* ci = &z.aaiTri[0][3 * t];
            P3 q[3];
            for (int k = 0; k < 3; ++k)
                q[k] = {z.aadPnt[0][3 * ci[k]], z.aadPnt[0][3 * ci[k] + 1], z.aadPnt[0][3 * ci[k] + 2]};
            dWorst = std::max(dWorst, Dist({(q[0][0] + q[1][0] + q[2][0]) / 3, (q[0][1] + q[1][1] + q[2][1]) / 3,
                                            (q[0][2] + q[1][2] + q[2][2]) / 3}));
            for (int k = 0; k < 3; ++k)
                dWorst = std::max(dWorst, Dist(Mid(q[k], q[(k + 1) % 3])));
        }
        EXPECT_LE(dWorst, r.dChord * (1 + 1e-6));
    }
}

}  // namespace
