// Face meshes of curved faces against the closed forms of their surfaces:
// a half sphere with a pole, a sphere octant, a cylinder face around its
// seam, a large cylinder face and a torus patch. Every point lies on the
// surface, every triangle's centre within the distance tolerance of it,
// the normals of the two ends of every inner edge turn by no more than the
// angle tolerance, and a whole sphere (two poles and a seam) closes into a
// watertight mesh.
#include "tessellator/QvTessellate.h"

#include "tessellator/st_FaceDomain.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

int32_t s_iFaceError = -1;

int st_RecordFaceError(AX_ELEMENT* /*pzFace*/, int32_t iError)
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

Shape SphereShape(double r)
{
    return {[r](const P3& p) { return Len(p) - r; }, [](const P3& p) { return p; }};
}

Shape CylinderShape(double r)
{
    return {[r](const P3& p) { return std::hypot(p[0], p[1]) - r; }, [](const P3& p) { return P3{p[0], p[1], 0}; }};
}

// The torus about z with its tube of radius r around the circle of radius R.
Shape TorusShape(double R, double r)
{
    return {[R, r](const P3& p) { return std::hypot(std::hypot(p[0], p[1]) - R, p[2]) - r; },
            [R](const P3& p) {
                const double h = std::hypot(p[0], p[1]);
                return P3{p[0] - R * p[0] / h, p[1] - R * p[1] / h, p[2]};
            }};
}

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

class TessellateFaceTest : public uvtest::UvFaceFixture {
protected:
    // The face's uv-curves made from its edges, as the mesh preparation
    // finds them.
    AX_ELEMENT* WithUv(AX_ELEMENT* pFace, double dFitTol = 1e-3)
    {
        const double adTol[3] = {1e-4, 1e-12, dFitTol};
        char cDone = 0;
        EXPECT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, 1, &pFace, &dFitTol, &cDone));
        EXPECT_EQ(1, cDone);
        return pFace;
    }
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

    static Mesh Tessellate(AX_ELEMENT* pFace, double dChord, double dAngle, bool bPrecise = false)
    {
        QV_TESS_OPTIONS zOptions{};
        zOptions.bPrecise = bPrecise ? 1 : 0;
        zOptions.pfnFaceError = st_RecordFaceError;
        const double adTol[4] = {dChord, dAngle, dChord, -1.0};
        double** aadPoint = nullptr;
        double** aadNormal = nullptr;
        double** aadUv = nullptr;
        int** aaiTri = nullptr;
        int* anPoint = nullptr;
        int* anTri = nullptr;
        s_iFaceError = -1;
        EXPECT_EQ(0, QvTessellateFace(pFace, &zOptions, adTol, &aadPoint, &aadNormal, &aadUv, &aaiTri, &anPoint,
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

    // The checks every curved face's mesh must pass: points on the surface,
    // normals along the surface's on one side, triangles turning with them,
    // their centres within dChord of the surface and the ends of every inner
    // edge (one used by two triangles) at most dAngle apart.
    static void ExpectWithinTolerances(const Mesh& z, const Shape& s, double dChord, double dAngle)
    {
        ASSERT_EQ(0, z.iError);
        ASSERT_FALSE(z.vTri.empty());
        int iSide = 0;
        for (size_t i = 0; i < z.vP.size(); ++i) {
            EXPECT_NEAR(0.0, s.Distance(z.vP[i]), 1e-6) << "point " << i;
            EXPECT_NEAR(1.0, Len(z.vN[i]), 1e-9) << "point " << i;
            const double a = AngleDeg(z.vN[i], s.Normal(z.vP[i]));
            const int iHere = a < 0.01 ? 1 : a > 179.99 ? -1 : 0;
            EXPECT_NE(0, iHere) << "point " << i << " normal off by " << a;
            if (iSide == 0)
                iSide = iHere;
            EXPECT_EQ(iSide, iHere) << "point " << i;
        }
        double dWorst = 0.0, dWorstTurn = 0.0;
        std::map<std::array<int, 2>, int> mUses;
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
                ++mUses[{std::min(t[e], t[(e + 1) % 3]), std::max(t[e], t[(e + 1) % 3])}];
        }
        for (const auto& zUse : mUses)
            if (zUse.second == 2)
                dWorstTurn = std::max(dWorstTurn, AngleDeg(z.vN[zUse.first[0]], z.vN[zUse.first[1]]));
        EXPECT_LE(dWorst, dChord);
        EXPECT_LE(dWorstTurn, dAngle * (1 + 1e-6));
    }

    QrvErrorLogScope m_zLog;
};

enum class Kind { HalfSphere, SphereOctant, Cylinder, LargeCylinder, TorusPatch };

struct FaceCase {
    const char* acName;
    Kind eKind;
    Shape zShape;
    double dArea;
};

// The torus patch: a quarter around the axis, the tube from its outer
// equator a quarter up, of area (pi / 2) r (R pi / 2 + r).
const FaceCase kCases[] = {
    {"half sphere r 1.5", Kind::HalfSphere, SphereShape(1.5), 2 * PI * 1.5 * 1.5},
    {"sphere octant r 2", Kind::SphereOctant, SphereShape(2.0), 0.5 * PI * 2.0 * 2.0},
    {"cylinder r 2 h 3 around its seam", Kind::Cylinder, CylinderShape(2.0), 2 * PI * 2.0 * 3.0},
    {"cylinder r 50 h 20", Kind::LargeCylinder, CylinderShape(50.0), 2 * PI * 50.0 * 20.0},
    {"torus patch R 3 r 1", Kind::TorusPatch, TorusShape(3.0, 1.0), 0.5 * PI * (3.0 * 0.5 * PI + 1.0)},
};

class TessellateCurvedFaceTest : public TessellateFaceTest {
protected:
    AX_ELEMENT* Build(Kind e)
    {
        switch (e) {
        case Kind::HalfSphere:
            NewHalfSphereFace(1.5);
            return WithUv(m_pFace);
        case Kind::SphereOctant:
            return PatchFace(rectest::PatchKind::Sphere);
        case Kind::Cylinder:
            NewCylinderFace(2.0, 3.0);
            return WithUv(m_pFace);
        case Kind::LargeCylinder:
            NewCylinderFace(50.0, 20.0);
            return WithUv(m_pFace);
        default:
            return PatchFace(rectest::PatchKind::Torus);
        }
    }
};

TEST_F(TessellateCurvedFaceTest, MeshesStayWithinTheChordAndTheAngle)
{
    // The first pair is ruled by the chord, the second by the angle.
    const double aadTol[2][2] = {{0.01, 60.0}, {0.5, 5.0}};
    for (const FaceCase& c : kCases) {
        AX_ELEMENT* pFace = Build(c.eKind);
        for (const auto& ad : aadTol) {
            SCOPED_TRACE(std::string(c.acName) + ", chord " + std::to_string(ad[0]) + ", angle " +
                         std::to_string(ad[1]));
            const Mesh z = Tessellate(pFace, ad[0], ad[1]);
            ExpectWithinTolerances(z, c.zShape, ad[0], ad[1]);
            // Inscribed in a surface curved one way, the mesh covers it all
            // but a sliver.
            EXPECT_LE(z.Area(), c.dArea * (1 + 1e-9));
            EXPECT_GE(z.Area(), c.dArea * (1 - 0.01));
        }
    }
}

TEST_F(TessellateCurvedFaceTest, HalvingAToleranceTakesMorePointsAndMeetsTheHalf)
{
    for (const FaceCase& c : kCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = Build(c.eKind);
        // Each pair ruled by the value halved: the chord with a loose angle,
        // the angle with a loose chord.
        const Mesh zChord = Tessellate(pFace, 0.02, 60.0);
        const Mesh zHalfChord = Tessellate(pFace, 0.01, 60.0);
        const Mesh zAngle = Tessellate(pFace, 1.0, 20.0);
        const Mesh zHalfAngle = Tessellate(pFace, 1.0, 10.0);
        EXPECT_GT(zHalfChord.vP.size(), zChord.vP.size());
        EXPECT_GT(zHalfAngle.vP.size(), zAngle.vP.size());
        ExpectWithinTolerances(zHalfChord, c.zShape, 0.01, 60.0);
        ExpectWithinTolerances(zHalfAngle, c.zShape, 1.0, 10.0);
    }
}

TEST_F(TessellateCurvedFaceTest, ThePreciseByteHalvesBothTolerances)
{
    AX_ELEMENT* pFace = Build(Kind::HalfSphere);
    const Mesh zPrecise = Tessellate(pFace, 0.04, 20.0, true);
    const Mesh zHalf = Tessellate(pFace, 0.02, 10.0);
    EXPECT_EQ(zHalf.vP, zPrecise.vP);
    EXPECT_EQ(zHalf.vTri, zPrecise.vTri);
    EXPECT_LT(Tessellate(pFace, 0.04, 20.0).vP.size(), zPrecise.vP.size());
}

TEST_F(TessellateCurvedFaceTest, AFaceBeyondThePointCapFailsAlone)
{
    // A chord of a millionth on a sphere of 1.5 asks for far more points
    // than a face may take.
    const Mesh z = Tessellate(Build(Kind::HalfSphere), 1e-9, 90.0);
    EXPECT_EQ(QV_FACE_TOO_MANY_POINTS, z.iError);
    EXPECT_TRUE(z.vP.empty());
    EXPECT_TRUE(z.vTri.empty());
}

TEST_F(TessellateCurvedFaceTest, EdgesOffTheSurfaceAddNoPointsAlongThem)
{
    const Mesh zClean = Tessellate(Build(Kind::Cylinder), 0.01, 20.0);
    // The same cylinder face with its circles 0.05 outside the surface:
    // the triangles at the boundary stray by what the edges bring along,
    // which no inner point mends.
    const double r = 2.0, h = 3.0, d = 0.05;
    NewFace(uvtest::FullCylinder(r, h), {{r + d, 0, 0}, {r + d, 0, h}},
            {{0, 0, uvtest::Circle(r + d, 0)}, {0, 1, uvtest::Line({r + d, 0, 0}, {r + d, 0, h})},
             {1, 1, uvtest::Circle(r + d, h)}},
            {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    const Mesh z = Tessellate(WithUv(m_pFace, 0.1), 0.01, 20.0);
    ASSERT_EQ(0, z.iError);
    EXPECT_LE(z.vP.size(), zClean.vP.size() + zClean.vP.size() / 10);
}

TEST_F(TessellateFaceTest, AWholeSphereClosesWatertightAtItsPolesAndSeam)
{
    const double r = 2.0, dChord = 0.01;
    AX_ELEMENT* pFace = WholeSphereFace(r);
    const Mesh z = Tessellate(pFace, dChord, 10.0);
    ExpectWithinTolerances(z, SphereShape(r), dChord, 10.0);
    // The points merged by position: every edge is used once in each
    // direction, and the mesh encloses the ball but for its caps of the
    // chord's height.
    std::map<P3, int> mId;
    std::vector<int> viId;
    for (const P3& p : z.vP)
        viId.push_back(mId.emplace(p, static_cast<int>(mId.size())).first->second);
    std::map<std::array<int, 2>, int> mDirected;
    double dVolume = 0.0;
    for (const auto& t : z.vTri) {
        for (int e = 0; e < 3; ++e)
            ++mDirected[{viId[t[e]], viId[t[(e + 1) % 3]]}];
        dVolume += Dot(z.vP[t[0]], Cross(z.vP[t[1]], z.vP[t[2]])) / 6.0;
    }
    for (const auto& zEdge : mDirected) {
        EXPECT_EQ(1, zEdge.second);
        const auto it = mDirected.find({zEdge.first[1], zEdge.first[0]});
        EXPECT_TRUE(it != mDirected.end() && it->second == 1);
    }
    const double dBall = 4.0 / 3.0 * PI * r * r * r;
    EXPECT_LE(std::fabs(dVolume), dBall);
    EXPECT_GE(std::fabs(dVolume), dBall * (1 - 6 * dChord / r));
}

} // namespace
