// Face meshes through the face entry that the kernel's callers rely on: a
// crease of the surface stays a line of the mesh, a spike into the face is
// a seam with triangles on both sides, and a bridge to a hole leaves the
// hole empty.
#include "tessellator/meshing/qvtessellator.h"
#include "tessellator/meshing/QvEntryTestSupport.h"
#include "tessellator/meshing/QvUseTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

int32_t s_iFaceError = -1;

int32_t st_RecordFaceError(AX_ELEMENT* /*pzFace*/, int32_t iError)
{
    s_iFaceError = iError;
    return 0;
}

P3 Sub(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const P3& a, const P3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Len(const P3& a)
{
    return std::sqrt(Dot(a, a));
}

double AngleDeg(const P3& a, const P3& b)
{
    return std::atan2(Len(Cross(a, b)), Dot(a, b)) * 180.0 / PI;
}

struct Mesh {
    std::vector<P3> vP, vN;
    std::vector<std::array<int, 3>> vTri;
    int32_t iError = -1;

    double Area() const
    {
        double d = 0.0;
        for (const auto& t : vTri)
            d += 0.5 * Len(Cross(Sub(vP[t[1]], vP[t[0]]), Sub(vP[t[2]], vP[t[0]])));
        return d;
    }
};

// A surface's closed form: the signed distance of a point from it and its
// (unnormalised) normal direction there.
struct Shape {
    std::function<double(const P3&)> Distance;
    std::function<P3(const P3&)> Normal;
};

// The half circle of radius r in the plane y = 0, x >= 0, from the south
// pole up to the north pole.
NW_CURVE* HalfMeridian(double r)
{
    const double s = std::sqrt(0.5);
    const double ad[20] = {0, 0, -r, 1, r * s, 0, -r * s, s, r, 0, 0, 1, r * s, 0, r * s, s, 0, 0, r, 1};
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, ad, adKnot, 3, 1, &pz));
    return pz;
}

class QvFaceEntryTest : public uvtest::UvFaceFixture {
protected:
    AX_ELEMENT* WithUv(AX_ELEMENT* pFace, double dFitTol = 1e-3) { return qvtest::FaceWithUv(pFace, dFitTol); }
    AX_ELEMENT* PatchFace(rectest::PatchKind e)
    {
        return axtest::BrepListOf(NewPatchBody(e), AX_LIST_BODY_FACE).at(0);
    }
    // The whole sphere as one face: the meridian at angle 0 as its seam and
    // a degenerate edge at each pole.
    AX_ELEMENT* WholeSphereFace(double r)
    {
        const P3 S = {0, 0, -r}, N = {0, 0, r};
        NewFace(uvtest::FullSphere(r), {S, N},
                {{0, 1, HalfMeridian(r)}, {1, 1, uvtest::Line(N, N), true}, {0, 0, uvtest::Line(S, S), true}},
                {{{2, 1}, {0, 1}, {1, 1}, {0, -1}}});
        return WithUv(m_pFace);
    }

    static Mesh Tessellate(AX_ELEMENT* pFace, double dChord, double dAngle, bool bPrecise = false,
                           double dMaxLength = -1.0)
    {
        QvTessOption zOptions{};
        zOptions.bPrecise = bPrecise ? 1 : 0;
        zOptions.bRefine = 1;
        zOptions.pfnFaceStatus = st_RecordFaceError;
        const QvTessCrit zCrit = {dChord, dAngle, dChord, dMaxLength};
        double** aadPoint = nullptr;
        double** aadNormal = nullptr;
        double** aadUv = nullptr;
        int** aaiTri = nullptr;
        int* anPoint = nullptr;
        int* anTri = nullptr;
        s_iFaceError = -1;
        EXPECT_EQ(0, QvTessellateFace(pFace, &zOptions, &zCrit, &aadPoint, &aadNormal, &aadUv, &aaiTri, &anPoint,
                                      &anTri));
        Mesh z;
        z.iError = s_iFaceError;
        if (anPoint != nullptr && anTri != nullptr) {
            for (int i = 0; i < anPoint[0]; ++i) {
                z.vP.push_back({aadPoint[0][3 * i], aadPoint[0][3 * i + 1], aadPoint[0][3 * i + 2]});
                z.vN.push_back({aadNormal[0][3 * i], aadNormal[0][3 * i + 1], aadNormal[0][3 * i + 2]});
            }
            for (int i = 0; i < anTri[0]; ++i)
                z.vTri.push_back({aaiTri[0][3 * i], aaiTri[0][3 * i + 1], aaiTri[0][3 * i + 2]});
            if (anPoint[0] == 0) {
                EXPECT_EQ(nullptr, aadPoint[0]);
                EXPECT_EQ(nullptr, aaiTri[0]);
            }
        }
        for (double*** ppp : {&aadPoint, &aadNormal, &aadUv})
            ax_FreePointerArray(*ppp != nullptr ? 1 : 0, reinterpret_cast<void***>(ppp));
        ax_FreePointerArray(aaiTri != nullptr ? 1 : 0, reinterpret_cast<void***>(&aaiTri));
        for (int** pp : {&anPoint, &anTri})
            ax_free(reinterpret_cast<void**>(pp));
        return z;
    }

    // The checks every curved face's mesh must pass: points on the surface
    // (within dOff: a point the mesher adds on the chord of a boundary
    // polyline lies inside a curved surface), normals along the surface's on
    // one side, triangles turning with them, their centres within dChord of
    // the surface and the two triangles on every inner edge at most dAngle
    // apart.
    static void ExpectWithinTolerances(const Mesh& z, const Shape& s, double dChord, double dAngle,
                                       double dOff = 1e-6)
    {
        ASSERT_EQ(0, z.iError);
        ASSERT_FALSE(z.vTri.empty());
        int iSide = 0;
        for (size_t i = 0; i < z.vP.size(); ++i) {
            EXPECT_NEAR(0.0, s.Distance(z.vP[i]), dOff) << "point " << i;
            EXPECT_NEAR(1.0, Len(z.vN[i]), 1e-9) << "point " << i;
            const double a = AngleDeg(z.vN[i], s.Normal(z.vP[i]));
            const int iHere = a < 0.01 ? 1 : a > 179.99 ? -1 : 0;
            EXPECT_NE(0, iHere) << "point " << i << " normal off by " << a;
            if (iSide == 0)
                iSide = iHere;
            EXPECT_EQ(iSide, iHere) << "point " << i;
        }
        double dWorst = 0.0, dWorstTurn = 0.0;
        // Per inner edge the facet normals of the triangles on it.
        std::map<std::array<int, 2>, std::vector<P3>> mUses;
        for (const auto& t : z.vTri) {
            const P3& a = z.vP[t[0]];
            const P3& b = z.vP[t[1]];
            const P3& c = z.vP[t[2]];
            const P3 n = Cross(Sub(b, a), Sub(c, a));
            ASSERT_GT(Len(n), 0.0);
            const P3 m = {z.vN[t[0]][0] + z.vN[t[1]][0] + z.vN[t[2]][0], z.vN[t[0]][1] + z.vN[t[1]][1] + z.vN[t[2]][1],
                          z.vN[t[0]][2] + z.vN[t[1]][2] + z.vN[t[2]][2]};
            EXPECT_GT(Dot(n, m), 0.0);
            const P3 g = {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
            dWorst = std::max(dWorst, std::fabs(s.Distance(g)));
            for (int e = 0; e < 3; ++e)
                mUses[{std::min(t[e], t[(e + 1) % 3]), std::max(t[e], t[(e + 1) % 3])}].push_back(n);
        }
        for (const auto& zUse : mUses)
            if (zUse.second.size() == 2)
                dWorstTurn = std::max(dWorstTurn, AngleDeg(zUse.second[0], zUse.second[1]));
        EXPECT_LE(dWorst, dChord);
        EXPECT_LE(dWorstTurn, dAngle * (1 + 1e-6));
    }

    QrvErrorLogScope m_zLog;
};

// A face over a surface with a crease (flat up to x = 3, then up at 45
// degrees): the crease is a line of the mesh, so every triangle lies in one
// of the two planes, the mesh has their area, 9 + 9 sqrt 2, and each
// point's normal is that of a plane it lies in.
TEST_F(QvFaceEntryTest, ACreaseIsALineOfTheMeshThatNoTriangleCrosses)
{
    const patchtest::Profile7& a = patchtest::kCrease;
    const double w = patchtest::kProfileWidth;
    NewFace(patchtest::ProfileSurface(a).release(), {{0, 0, 0}, {6, 0, 3}, {6, w, 3}, {0, w, 0}},
            {{0, 1, patchtest::ProfileRow(a, 0, false).release()},
             {1, 2, uvtest::Line({6, 0, 3}, {6, w, 3})},
             {2, 3, patchtest::ProfileRow(a, w, true).release()},
             {3, 0, uvtest::Line({0, w, 0}, {0, 0, 0})}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pFace = WithUv(m_pFace);
    const double s = std::sqrt(0.5);
    const P3 nFlat = {0, 0, 1}, nSlope = {-s, 0, s};
    auto along = [](const P3& n, const P3& m) { return Len(Cross(n, m)) < 1e-9 * Len(n); };
    for (const auto& ad : {std::array<double, 2>{0.01, 5.0}, std::array<double, 2>{0.5, 30.0}}) {
        SCOPED_TRACE(std::to_string(ad[0]) + ", " + std::to_string(ad[1]));
        const Mesh z = Tessellate(pFace, ad[0], ad[1]);
        ASSERT_EQ(0, z.iError);
        ASSERT_FALSE(z.vTri.empty());
        EXPECT_NEAR(9.0 + 9.0 * std::sqrt(2.0), z.Area(), 1e-9);
        for (const auto& t : z.vTri) {
            const P3 n = Cross(Sub(z.vP[t[1]], z.vP[t[0]]), Sub(z.vP[t[2]], z.vP[t[0]]));
            EXPECT_TRUE(along(n, nFlat) || along(n, nSlope));
        }
        for (size_t i = 0; i < z.vP.size(); ++i) {
            const double x = z.vP[i][0];
            EXPECT_TRUE((x < 3 + 1e-9 && along(z.vN[i], nFlat)) || (x > 3 - 1e-9 && along(z.vN[i], nSlope)))
                << "point " << i << " at x " << x;
        }
    }
}



// The band of a cylinder between its two circles, no seam edge between
// them: each loop runs once round the surface, and the face joins them by
// runs along its seam. Under every option and criterion the band meshes as
// the seamed face of the same cylinder does: within the chord height and
// the angle, to the same area, and closed across the seam, so that its
// merged mesh is a tube open only along the two circles.
TEST_F(QvFaceEntryTest, ABandBetweenTwoCirclesMeshesClosedAcrossItsSeam)
{
    const double r = 2.0, h = 3.0;
    const Shape zCylinder = {[r](const P3& p) { return std::hypot(p[0], p[1]) - r; },
                             [](const P3& p) { return P3{p[0], p[1], 0.0}; }};
    struct Case {
        const char* acName;
        uint8_t bPrecise, bRefine, bStitchInsert;
    };
    const Case aCase[] = {{"plain", 0, 0, 0}, {"refine", 0, 1, 0}, {"precise", 1, 0, 0}, {"stitch insert", 0, 0, 1}};
    // The cylinder as what it is and as a free-form surface, whose boundary
    // the refinement may divide; chord height, angle, longest edge.
    for (const int32_t iType : {NF_TYPE_CYLINDER, NF_TYPE_GENERAL})
    for (const auto& ad : {std::array<double, 3>{0.02, 15.0, -1.0}, std::array<double, 3>{0.002, 5.0, -1.0},
                           std::array<double, 3>{0.05, 20.0, 0.4}}) {
        const auto surface = [&] {
            NF_SURFACE* pz = uvtest::FullCylinder(r, h);
            pz->type = iType;
            return pz;
        };
        NewFace(surface(), {{r, 0, 0}, {r, 0, h}},
                {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h})}, {1, 1, uvtest::Circle(r, h)}},
                {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
        const Mesh zSeamed = Tessellate(WithUv(m_pFace), ad[0], ad[1], false, ad[2]);
        ASSERT_EQ(0, zSeamed.iError);
        _AX_BODY* pzBand = NewFace(surface(), {{r, 0, 0}, {r, 0, h}},
                                   {{0, 0, uvtest::Circle(r, 0)}, {1, 1, uvtest::Circle(r, h)}}, {{{0, 1}}, {{1, -1}}});
        AX_ELEMENT* pBand = WithUv(m_pFace);
        for (const Case& c : aCase) {
            SCOPED_TRACE(testing::Message() << c.acName << " type " << iType << " chord " << ad[0] << " angle "
                                            << ad[1] << " length " << ad[2]);
            const Mesh z = Tessellate(pBand, ad[0], ad[1], c.bPrecise != 0, ad[2]);
            // Points put on a circle's chords lie within the chord height.
            ExpectWithinTolerances(z, zCylinder, ad[0], ad[1], ad[0]);
            EXPECT_NEAR(zSeamed.Area(), z.Area(), 1e-3 * zSeamed.Area());

            QvTessOption zOption{};
            zOption.bPrecise = c.bPrecise;
            zOption.bRefine = c.bRefine;
            zOption.bStitchInsert = c.bStitchInsert;
            qvtest::QvMergedOut zMerged;
            ASSERT_EQ(0, zMerged.Run(reinterpret_cast<AX_ELEMENT*>(pzBand), zOption,
                                         qvtest::QvTestCrit(ad[0], ad[1], ad[2])));
            ASSERT_GT(zMerged.nTri, 0);
            int nOpen = 0, nAcross = 0;
            for (const auto& zUse : qvtest::QvEdgeUses(zMerged.nTri, zMerged.aiTri)) {
                if (zUse.second.second == 2 && zUse.second.first == 0)
                    continue;
                const std::array<double, 3> pa = zMerged.Pnt(zUse.first.first), pb = zMerged.Pnt(zUse.first.second);
                const bool bCircle = zUse.second.second == 1 &&
                                     ((std::fabs(pa[2]) < 1e-9 && std::fabs(pb[2]) < 1e-9) ||
                                      (std::fabs(pa[2] - h) < 1e-9 && std::fabs(pb[2] - h) < 1e-9));
                ++(bCircle ? nOpen : nAcross);
            }
            EXPECT_EQ(0, nAcross);
            EXPECT_GT(nOpen, 0);
            // A tube: points - edges + triangles = 0.
            const int nEdges = static_cast<int>(qvtest::QvEdgeUses(zMerged.nTri, zMerged.aiTri).size());
            EXPECT_EQ(0, zMerged.nPnt - nEdges + zMerged.nTri);
        }
    }
}

// Loops running round the cylinder that no pair of seam runs can join into
// one outer loop: a single circle, two circles run the same way, and the
// two circles run so that the face would be what lies outside the band.
// The face fails with a status; it never passes with no triangles.
TEST_F(QvFaceEntryTest, LoopsRunningRoundThatCannotBeJoinedFailTheFace)
{
    const double r = 2.0, h = 3.0;
    struct Case {
        const char* acName;
        std::vector<std::vector<uvtest::EdgeUse>> vLoop;
    };
    const Case aCase[] = {{"one circle", {{{0, 1}}}},
                          {"the same sense", {{{0, 1}}, {{1, 1}}}},
                          {"the outside of the band", {{{0, -1}}, {{1, 1}}}}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewFace(uvtest::FullCylinder(r, h), {{r, 0, 0}, {r, 0, h}},
                {{0, 0, uvtest::Circle(r, 0)}, {1, 1, uvtest::Circle(r, h)}}, c.vLoop);
        const Mesh z = Tessellate(WithUv(m_pFace), 0.02, 15.0);
        EXPECT_TRUE(z.vTri.empty());
        EXPECT_GT(z.iError, 0);
    }
}

// Faces on z = h (x / 5 - 1)^2 over the square [0, 10]^2 (the plane for
// h = 0), whose one loop runs out along an edge and back along the same
// edge: a bridge to a hole or a spike into the face.
class QvSlitFaceEntryTest : public QvFaceEntryTest {
protected:
    static double Height(double h, double x) { return h * (x / 5 - 1) * (x / 5 - 1); }

    // The edge from a to b on the surface: a line along y (or any line on
    // the plane), else the arc of the parabola along x.
    static NW_CURVE* EdgeOn(double h, const P3& a, const P3& b)
    {
        if (h == 0.0 || a[0] == b[0])
            return uvtest::Line(a, b);
        const double dSlope = 2 * h * (a[0] / 5 - 1) / 5;
        const double m = 0.5 * (b[0] - a[0]);
        const double ad[12] = {a[0], a[1], a[2], 1, a[0] + m, a[1], a[2] + m * dSlope, 1, b[0], b[1], b[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
        return pz;
    }

    // The surface's area over [x0, x1] x [y0, y1].
    static double AreaOver(double h, double x0, double x1, double y0, double y1)
    {
        if (h == 0.0)
            return (x1 - x0) * (y1 - y0);
        const auto f = [h](double x) {
            const double w = 2 * h * (x / 5 - 1) / 5;
            return 25 / (2 * h) * 0.5 * (w * std::sqrt(1 + w * w) + std::asinh(w));
        };
        return (f(x1) - f(x0)) * (y1 - y0);
    }

    // The face over the square's corners and the points of vXy (their
    // vertices from 4 on), with the edges 0 .. 3 of the square's sides
    // (the bottom from corner 0 to vertex 4, then on to corner 1) and the
    // further edges from 5 on between the vertices of viEdge.
    AX_ELEMENT* NewSlitFace(double h, const std::vector<std::array<double, 2>>& vXy,
                            const std::vector<std::array<int, 2>>& viEdge, const std::vector<uvtest::EdgeUse>& vLoop)
    {
        std::vector<P3> v;
        for (const auto& xy : std::vector<std::array<double, 2>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}})
            v.push_back({xy[0], xy[1], Height(h, xy[0])});
        for (const auto& xy : vXy)
            v.push_back({xy[0], xy[1], Height(h, xy[0])});
        std::vector<uvtest::EdgeDef> vEdge;
        for (const auto& e : std::vector<std::array<int, 2>>{{0, 4}, {4, 1}, {1, 2}, {2, 3}, {3, 0}})
            vEdge.push_back({e[0], e[1], EdgeOn(h, v[e[0]], v[e[1]])});
        for (const auto& e : viEdge)
            vEdge.push_back({e[0], e[1], EdgeOn(h, v[e[0]], v[e[1]])});
        const double ad[24] = {0,  0, Height(h, 0), 1, 0,  10, Height(h, 0), 1, 5,  0, -h, 1,
                               5, 10, -h,           1, 10, 0,  Height(h, 0), 1, 10, 10, Height(h, 0), 1};
        const double adKnotU[6] = {0, 0, 0, 1, 1, 1}, adKnotV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, ad, adKnotU, adKnotV, &pzSurface));
        if (pzSurface != nullptr)
            geotest::SetFlags(pzSurface, 0);
        NewFace(pzSurface, v, vEdge, {vLoop});
        return WithUv(m_pFace);
    }

    // The lengths of the mesh's boundary edges (of one triangle each) on
    // the segment a b in the plane z's xy, running from a to b and from b
    // to a: a seam has its triangles on both sides.
    static std::array<double, 2> SeamLengths(const Mesh& z, const P3& a, const P3& b)
    {
        std::map<std::array<int, 2>, int> mUses;
        for (const auto& t : z.vTri)
            for (int e = 0; e < 3; ++e)
                ++mUses[{std::min(t[e], t[(e + 1) % 3]), std::max(t[e], t[(e + 1) % 3])}];
        const auto on = [&](const P3& p) {
            const double dx = b[0] - a[0], dy = b[1] - a[1];
            const double s = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy);
            return s > -1e-9 && s < 1 + 1e-9 && std::fabs((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) < 1e-9;
        };
        std::array<double, 2> ad = {0, 0};
        for (const auto& t : z.vTri)
            for (int e = 0; e < 3; ++e) {
                const int i = t[e], k = t[(e + 1) % 3];
                if (mUses[{std::min(i, k), std::max(i, k)}] != 1 || !on(z.vP[i]) || !on(z.vP[k]))
                    continue;
                const double d = (z.vP[k][0] - z.vP[i][0]) * (b[0] - a[0]) + (z.vP[k][1] - z.vP[i][1]) * (b[1] - a[1]);
                ad[d > 0 ? 0 : 1] += Len(Sub(z.vP[k], z.vP[i]));
            }
        return ad;
    }
};

// The area the surface over the square loses to a mesh of these tolerances
// (bent one way, a share of about t^2 / 6 for a turn of t).
constexpr double kSlitChord = 0.01, kSlitAngle = 10.0;
const double kSlitLoss = (kSlitAngle * PI / 180) * (kSlitAngle * PI / 180) / 6;

TEST_F(QvSlitFaceEntryTest, ABridgeToAHoleLeavesTheHoleEmpty)
{
    // Vertices 4 (5, 0) on the bottom, 5 (5, 3) on the hole's bottom side,
    // the hole's corners 6 .. 9; edge 5 the bridge, 6 .. 10 the hole's
    // sides counter-clockwise from vertex 5.
    for (const double h : {0.0, 2.0}) {
        SCOPED_TRACE("height " + std::to_string(h));
        AX_ELEMENT* pFace =
            NewSlitFace(h, {{5, 0}, {5, 3}, {3, 3}, {7, 3}, {7, 7}, {3, 7}},
                        {{4, 5}, {5, 7}, {7, 8}, {8, 9}, {9, 6}, {6, 5}},
                        {{0, 1}, {5, 1}, {10, -1}, {9, -1}, {8, -1}, {7, -1}, {6, -1}, {5, -1}, {1, 1}, {2, 1},
                         {3, 1}, {4, 1}});
        const Mesh z = Tessellate(pFace, kSlitChord, kSlitAngle);
        ASSERT_EQ(0, z.iError);
        const double dArea = AreaOver(h, 0, 10, 0, 10) - AreaOver(h, 3, 7, 3, 7);
        EXPECT_LE(z.Area(), dArea * (1 + 1e-9));
        EXPECT_GE(z.Area(), dArea * (1 - kSlitLoss));
        for (const auto& t : z.vTri) {
            const double x = (z.vP[t[0]][0] + z.vP[t[1]][0] + z.vP[t[2]][0]) / 3;
            const double y = (z.vP[t[0]][1] + z.vP[t[1]][1] + z.vP[t[2]][1]) / 3;
            EXPECT_FALSE(x > 3 && x < 7 && y > 3 && y < 7) << "a triangle at (" << x << ", " << y << ")";
        }
        const std::array<double, 2> ad = SeamLengths(z, {5, 0, 0}, {5, 3, 0});
        EXPECT_NEAR(3.0, ad[0], 1e-9);
        EXPECT_NEAR(3.0, ad[1], 1e-9);
    }
}

TEST_F(QvSlitFaceEntryTest, ASpikeIsASeamWithTrianglesOnBothSides)
{
    const struct {
        const char* acName;
        double h;
        std::array<double, 2> tip;
    } azCase[] = {
        {"plane", 0.0, {5, 4}},
        {"curved", 2.0, {5, 4}},
        {"slanted on the plane", 0.0, {8, 6}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Vertex 4 (5, 0) on the bottom, 5 the tip; edge 5 the spike.
        AX_ELEMENT* pFace =
            NewSlitFace(c.h, {{5, 0}, c.tip}, {{4, 5}}, {{0, 1}, {5, 1}, {5, -1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
        const Mesh z = Tessellate(pFace, kSlitChord, kSlitAngle);
        ASSERT_EQ(0, z.iError);
        const double dArea = AreaOver(c.h, 0, 10, 0, 10);
        EXPECT_LE(z.Area(), dArea * (1 + 1e-9));
        EXPECT_GE(z.Area(), dArea * (1 - kSlitLoss));
        const P3 a = {5, 0, 0}, b = {c.tip[0], c.tip[1], 0};
        const std::array<double, 2> ad = SeamLengths(z, a, b);
        const double dLength = std::hypot(b[0] - a[0], b[1] - a[1]);
        EXPECT_NEAR(dLength, ad[0], 1e-9);
        EXPECT_NEAR(dLength, ad[1], 1e-9);
    }
}

} // namespace
