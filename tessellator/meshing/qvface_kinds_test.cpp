// Whole faces through the face entry, where the rules by surface kind do
// the cover: the cylinder face is cut into strips along its circle (no
// interior points), the half sphere gets a lattice; every triangle's
// centre lies within the chord height of the exact surface.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvsurfkind.h"
#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace {

// The limit is met long before the lattice is built: well under two seconds
// in release. The sanitizers run it ten to thirty times slower, more on a
// loaded machine.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const double kLimitSeconds = 240.0;
#else
const double kLimitSeconds = 30.0;
#endif

class QvFaceKinds : public qvtest::QvUseFixture {
protected:
    struct Mesh {
        int32_t nPnt = 0, nTri = 0;
        std::vector<double> vdPnt;
        std::vector<int32_t> viTri;
    };
    Mesh Run(const QvTessCrit& zCrit, bool bPrecise = false, int32_t iExpect = 0)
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
        EXPECT_EQ(iExpect,
                  QvTessellateFace(m_pFace, &zOption, &zCrit, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt, &anTri));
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

// A chord height far below what the faces need asks for more points than
// a face may have: the face fails for memory (error 1) in seconds instead
// of meshing for minutes or taking gigabytes, whether an edge's count, the
// loop's points (two circles each under the limit) or the lattice inside
// pass the limit.
TEST_F(QvFaceKinds, AFacePastItsPointLimitFailsWithErrorOne)
{
    const struct {
        const char* acName;
        bool bSphere;
        double dChord;
        const char* acFirst;  // where the limit is met
    } aCase[] = {{"half sphere, its lattice just past the limit", true, 4e-6, "CQvFace::SubdividePrimitive"},
                 {"half sphere, its lattice far past the limit", true, 1e-8, "CQvFace::SubdividePrimitive"}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bSphere)
            NewHalfSphereFace(2.0);
        else
            NewCylinderFace(2.0, 3.0);
        WithUv(m_pFace);
        QrvErrorLogScope zLog;
        const auto tStart = std::chrono::steady_clock::now();
        const Mesh z = Run({c.dChord, 90.0, 0.0, 0.0}, false, QV_RESULT_MEMORY);
        EXPECT_EQ(0, z.nTri);
        ASSERT_GT(zLog.Count(), 0);
        EXPECT_STREQ("QvTessellateFace", zLog.Top().acName);
        EXPECT_EQ(QV_ERR_MEMORY, zLog.Top().iCode);
        EXPECT_STREQ(c.acFirst, zLog.Entry(0).acName);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count(), kLimitSeconds);
        // Well inside the limit the same face meshes.
        EXPECT_GT(Run({c.bSphere ? 1e-3 : 1e-6, 90.0, 0.0, 0.0}).nTri, 0);
    }
}

// Faces that need more than 50,000 points mesh within the chord height in
// about a second: the cylinder's points all on its two circles, so that the
// work on the loop (its crossing repair, the merging and classifying of
// its points, the triangulation of a strip) stays near n log n; the half
// sphere's mostly inside, on its lattice.
TEST_F(QvFaceKinds, AFaceOfMoreThanFiftyThousandPointsMeshes)
{
    const struct {
        const char* acName;
        bool bSphere;
        double dChord;
    } aCase[] = {{"cylinder", false, 2.5e-8}, {"half sphere", true, 8e-5}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bSphere)
            NewHalfSphereFace(2.0);
        else
            NewCylinderFace(2.0, 3.0);
        WithUv(m_pFace);
        const auto tStart = std::chrono::steady_clock::now();
        const Mesh z = Run({c.dChord, 90.0, 0.0, 0.0});
        const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
        EXPECT_GT(z.nPnt, 50000);
        ASSERT_GT(z.nTri, 0);
        EXPECT_LT(dSeconds, 30.0);
        const double dGap = MaxCentreGap(z, [&](double x, double y, double zz) {
            return std::fabs(2.0 - std::sqrt(x * x + y * y + (c.bSphere ? zz * zz : 0.0)));
        });
        EXPECT_LE(dGap, c.dChord);
    }
}

}  // namespace

namespace {

// The rules themselves on faces of a body of their own: the cylinder's
// strips along the points of its bottom circle (class 3 without holes), the
// half sphere's lattice.
class QvFaceRules : public qvtest::QvUseFixture {
protected:
    void TearDown() override
    {
        m_pRun.reset();
        QvTess::BodySlot() = nullptr;
        qvtest::QvUseFixture::TearDown();
    }
    // A body of its own for the face, its vertex points, the face's loops
    // tessellated.
    QvTess::CQvFace& Prepare(const QvTessCrit& zCrit)
    {
        using namespace QvTess;
        m_pRun = std::make_unique<CQvBody>(m_pFace, false);
        CQvBody& zBody = *m_pRun;
        zBody.m_defaultCrit = zCrit;
        for (int32_t i = 0; i < zBody.m_nVertices; ++i) {
            EvPoint3 z{};
            EXPECT_EQ(0, ax_GetVertexGeometry(zBody.m_ppVertices[size_t(i)], &z.x));
            zBody.m_vertexMap[zBody.m_ppVertices[size_t(i)]] = zBody.AddPoint(z);
        }
        CQvFace& zFace = zBody.m_pFaces[0];
        const QvTessOption zOption{};
        zFace.CreateUv();
        for (int32_t l = 0; l < zFace.m_nLoops; ++l) zFace.m_pLoops[size_t(l)].Tessellate(&zOption, true);
        return zFace;
    }
    // Sets over the face surface's range with its corners, as the patch
    // creation makes them.
    static void Corners(const QvTess::CQvFace& zFace, QvTess::GridParamSets* pzSets, EvBlockPool* pzPool)
    {
        using namespace QvTess;
        InitGridParamSets(pzSets, pzPool);
        double adRange[4];
        U_SURRNG(&zFace.m_surface, adRange);
        pzSets->dULow = adRange[0];
        pzSets->dUHigh = adRange[1];
        pzSets->dVLow = adRange[2];
        pzSets->dVHigh = adRange[3];
        InsertGridParam(pzSets, 1, adRange[0], pzPool);
        InsertGridParam(pzSets, 1, adRange[1], pzPool);
        InsertGridParam(pzSets, 2, adRange[2], pzPool);
        InsertGridParam(pzSets, 2, adRange[3], pzPool);
    }
    std::unique_ptr<QvTess::CQvBody> m_pRun;
};

TEST_F(QvFaceRules, LatticeCoversTheHalfSphere)
{
    using namespace QvTess;
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    const QvTessCrit zCrit{0.02, 30.0, 0.0, 0.0};
    CQvFace& zFace = Prepare(zCrit);
    EvScopedPool zPool;
    GridParamSets zSets{};
    Corners(zFace, &zSets, zPool.Get());
    std::vector<double> vdU, vdV;
    const QvTessOption zOption{};
    ASSERT_EQ(1, st_PrimitiveLattice(&zFace.m_surface, QV_KIND_SPHERE_CLOSED_U, &zOption, &zCrit, vdU, vdV,
                                     zPool.Get()));
    const int32_t a = int32_t(vdU.size()), b = int32_t(vdV.size());
    const int32_t nBefore = zFace.m_nUvPoints;
    ASSERT_EQ(1, zFace.SubdividePrimitive(&zFace.m_surface, QV_KIND_SPHERE_CLOSED_U, &zOption, &zCrit, &zSets,
                                          zPool.Get()));
    EXPECT_EQ((a - 1) * (b - 1), zFace.m_nRects);
    EXPECT_EQ(a * b - 4, zFace.m_nUvPoints - nBefore);  // the corners are there already
    EXPECT_EQ(a - 1, zSets.nULast);
    EXPECT_EQ(b - 1, zSets.nVLast);
    // Cells in lattice order, i outer; every class from the loop.
    for (int32_t i = 0; i + 1 < a; ++i) {
        for (int32_t j = 0; j + 1 < b; ++j) {
            const UvRectangle& z = zFace.m_pRects[size_t(i * (b - 1) + j)];
            EXPECT_EQ(vdU[size_t(i)], z.dU0);
            EXPECT_EQ(vdV[size_t(j + 1)], z.dV1);
            EXPECT_GE(z.iClass, QV_RECT_OUTSIDE);
            EXPECT_LE(z.iClass, QV_RECT_MIXED);
        }
    }
}

TEST_F(QvFaceRules, StripsFollowTheLongestSide)
{
    using namespace QvTess;
    NewCylinderFace(2.0, 3.0);
    WithUv(m_pFace);
    CQvFace& zFace = Prepare({0.01, 30.0, 0.0, 0.0});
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

