// Whole faces through the face entry, where the rules by surface kind do
// the cover: the cylinder face is cut into strips along its circle (no
// interior points), the half sphere gets a lattice; every triangle's
// centre lies within the chord height of the exact surface.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class QvFaceKinds : public qvtest::QvUseFixture {
protected:
    struct Mesh {
        int32_t nPnt = 0, nTri = 0;
        std::vector<double> vdPnt;
        std::vector<int32_t> viTri;
    };
    Mesh Run(const QvTessCrit& zCrit, bool bPrecise = false)
    {
        QvTessOption zOption{};
        zOption.bPrecise = bPrecise ? 1 : 0;
        double** aadPnt = nullptr;
        double** aadNormal = nullptr;
        double** aadUv = nullptr;
        int32_t** aaiTri = nullptr;
        int32_t* anPnt = nullptr;
        int32_t* anTri = nullptr;
        Mesh z;
        EXPECT_EQ(0, QvTessellateFace(m_pFace, &zOption, &zCrit, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt, &anTri));
        if (anPnt != nullptr && anTri != nullptr && aadPnt != nullptr && aaiTri != nullptr) {
            z.nPnt = anPnt[0];
            z.nTri = anTri[0];
            z.vdPnt.assign(aadPnt[0], aadPnt[0] + 3 * z.nPnt);
            z.viTri.assign(aaiTri[0], aaiTri[0] + 3 * z.nTri);
        }
        for (double** pp : {aadPnt, aadNormal, aadUv}) {
            if (pp != nullptr) {
                ax_free(reinterpret_cast<void**>(&pp[0]));
                ax_free(reinterpret_cast<void**>(&pp));
            }
        }
        if (aaiTri != nullptr) {
            ax_free(reinterpret_cast<void**>(&aaiTri[0]));
            ax_free(reinterpret_cast<void**>(&aaiTri));
        }
        ax_free(reinterpret_cast<void**>(&anPnt));
        ax_free(reinterpret_cast<void**>(&anTri));
        return z;
    }
    // The largest distance of a triangle centre from the surface.
    static double MaxCentreGap(const Mesh& z, const std::function<double(double, double, double)>& fnGap)
    {
        double dMax = 0.0;
        for (int32_t t = 0; t < z.nTri; ++t) {
            double c[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int d = 0; d < 3; ++d) c[d] += z.vdPnt[size_t(3 * z.viTri[size_t(3 * t + k)] + d)] / 3.0;
            dMax = std::max(dMax, fnGap(c[0], c[1], c[2]));
        }
        return dMax;
    }
};

TEST_F(QvFaceKinds, CylinderIsCutIntoStripsAlongItsCircle)
{
    const double r = 2.0, h = 3.0;
    NewCylinderFace(r, h);
    WithUv(m_pFace);
    for (double dChord : {0.05, 0.01, 0.002}) {
        SCOPED_TRACE(dChord);
        const Mesh z = Run({dChord, 30.0, 0.0, 0.0});
        ASSERT_GT(z.nTri, 0);
        // Strips: every point lies on one of the two circles, two triangles
        // per strip.
        for (int32_t i = 0; i < z.nPnt; ++i) {
            const double* p = &z.vdPnt[size_t(3 * i)];
            EXPECT_NEAR(r, std::hypot(p[0], p[1]), 1e-6);
            EXPECT_TRUE(std::fabs(p[2]) < 1e-9 || std::fabs(p[2] - h) < 1e-9) << p[2];
        }
        EXPECT_EQ(z.nPnt - 2, z.nTri);  // the seam points appear on both sides
        const double dGap = MaxCentreGap(z, [&](double x, double y, double) { return r - std::hypot(x, y); });
        EXPECT_LE(dGap, dChord);
    }
}

TEST_F(QvFaceKinds, HalfSphereLatticeKeepsTheChordHeight)
{
    const double r = 2.0;
    NewHalfSphereFace(r);
    WithUv(m_pFace);
    for (bool bPrecise : {false, true}) {
        for (double dChord : {0.1, 0.05, 0.01, 0.002}) {
            SCOPED_TRACE(testing::Message() << dChord << (bPrecise ? " precise" : ""));
            const Mesh z = Run({dChord, 20.0, 0.0, 0.0}, bPrecise);
            ASSERT_GT(z.nTri, 0);
            const double dGap = MaxCentreGap(
                z, [&](double x, double y, double zz) { return std::fabs(r - std::sqrt(x * x + y * y + zz * zz)); });
            EXPECT_LE(dGap, dChord);
        }
    }
}

TEST_F(QvFaceKinds, TorusLatticeKeepsTheChordHeight)
{
    // One face with a seam in each direction meeting at the outer point.
    const double R = 5.0, r = 1.0;
    NewFace(uvtest::FullTorus(R, r), {{R + r, 0, 0}},
            {{0, 0, uvtest::Circle(R + r, 0)}, {0, 0, uvtest::TubeCircle(R, r)}},
            {{{0, 1}, {1, 1}, {0, -1}, {1, -1}}});
    WithUv(m_pFace);
    for (bool bPrecise : {false, true}) {
        for (double dChord : {0.1, 0.02, 0.005}) {
            SCOPED_TRACE(testing::Message() << dChord << (bPrecise ? " precise" : ""));
            const Mesh z = Run({dChord, 20.0, 0.0, 0.0}, bPrecise);
            ASSERT_GT(z.nTri, 0);
            const double dGap = MaxCentreGap(
                z, [&](double x, double y, double zz) { return std::fabs(r - std::hypot(std::hypot(x, y) - R, zz)); });
            EXPECT_LE(dGap, dChord);
        }
    }
}

}  // namespace

namespace {

// The ruled rule itself on the cylinder face of a body of its own: strips
// along the points of the bottom circle, class 3 without holes.
class QvFaceRuled : public qvtest::QvUseFixture {
protected:
    void TearDown() override
    {
        m_pRun.reset();
        QvTess::BodySlot() = nullptr;
        qvtest::QvUseFixture::TearDown();
    }
    std::unique_ptr<QvTess::CQvBody> m_pRun;
};

TEST_F(QvFaceRuled, StripsFollowTheLongestSide)
{
    using namespace QvTess;
    NewCylinderFace(2.0, 3.0);
    WithUv(m_pFace);
    m_pRun = std::make_unique<CQvBody>(m_pFace, false);
    CQvBody& zBody = *m_pRun;
    zBody.m_defaultCrit = {0.01, 30.0, 0.0, 0.0};
    for (int32_t i = 0; i < zBody.m_nVertices; ++i) {
        EvPoint3 z{};
        ASSERT_EQ(0, ax_GetVertexGeometry(zBody.m_ppVertices[size_t(i)], &z.x));
        zBody.m_vertexMap[zBody.m_ppVertices[size_t(i)]] = zBody.AddPoint(z);
    }
    ASSERT_EQ(1, zBody.m_nFaces);
    CQvFace& zFace = zBody.m_pFaces[0];
    const QvTessOption zOption{};
    zFace.CreateUv();
    for (int32_t l = 0; l < zFace.m_nLoops; ++l) zFace.m_pLoops[size_t(l)].Tessellate(&zOption, true);
    CQvLoop& zOuter = zFace.m_pLoops[0];
    ASSERT_EQ(4u, zOuter.m_uvEdges.size());
    int32_t nBottom = 0;
    double* adUv = nullptr;
    zOuter.m_uvEdges.front().GetTessPoints(nBottom, &adUv);
    delete[] adUv;
    ASSERT_GT(nBottom, 3);

    EvScopedPool zPool;
    GridParamSets zSets{};
    InitGridParamSets(&zSets, zPool.Get());
    double adRange[4];
    U_SURRNG(&zFace.m_surface, adRange);
    zSets.dULow = adRange[0];
    zSets.dUHigh = adRange[1];
    zSets.dVLow = adRange[2];
    zSets.dVHigh = adRange[3];
    const int32_t nBefore = zFace.m_nUvPoints;
    ASSERT_EQ(1, zFace.SubdivideRuled(&zFace.m_surface, QV_KIND_CYLINDER_CLOSED_U, &zSets, zPool.Get()));
    EXPECT_EQ(nBottom - 1, zFace.m_nRects);
    EXPECT_EQ(2 * nBottom, zFace.m_nUvPoints - nBefore);
    EXPECT_EQ(nBottom - 1, zSets.nULast);  // every cut a u value
    EXPECT_EQ(1, zSets.nVLast);
    for (int32_t k = 0; k < zFace.m_nRects; ++k) {
        const UvRectangle& z = zFace.m_pRects[size_t(k)];
        EXPECT_EQ(QV_RECT_CROSSED, z.iClass);
        EXPECT_EQ(adRange[2], z.dV0);
        EXPECT_EQ(adRange[3], z.dV1);
        EXPECT_LT(z.dU0, z.dU1);
        if (k > 0) {
            EXPECT_EQ(zFace.m_pRects[size_t(k - 1)].dU1, z.dU0);
        }
    }
    // A kind without straight sides is declined.
    EXPECT_EQ(0, zFace.SubdivideRuled(&zFace.m_surface, QV_KIND_SPHERE, &zSets, zPool.Get()));
}

}  // namespace
