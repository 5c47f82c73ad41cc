// Faces are cut at their creases: analytic faces stay one patch, a
// smooth interior knot is no crease, and a surface folded twice in u and
// once in v gives six patches ordered by u strip, then by v.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

class QvG1Patches : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    EvScopedPool m_zPool;

    // Bilinear pieces over u knots 0..nu, v knots 0..nv: z = f[i] + g[j].
    EvSurface* Folded(const std::vector<double>& vdF, const std::vector<double>& vdG)
    {
        std::vector<double> vdU{0}, vdV{0};
        for (size_t i = 0; i < vdF.size(); ++i) vdU.push_back(double(i));
        vdU.push_back(double(vdF.size() - 1));
        for (size_t j = 0; j < vdG.size(); ++j) vdV.push_back(double(j));
        vdV.push_back(double(vdG.size() - 1));
        return MakeSurface(vdU, 1, vdV, 1, int(vdF.size()) - 1, int(vdG.size()) - 1,
                           [&](int i, int j) { return EvWeightedPoint{double(i), double(j), vdF[i] + vdG[j], 1}; },
                           m_zPool.Get());
    }
    static double First(const EvKnotVector* pz) { return pz->adKnot[0]; }
    static double Last(const EvKnotVector* pz) { return pz->adKnot[pz->m]; }
};

TEST_F(QvG1Patches, AnalyticFaceIsOnePatch)
{
    CQvFace zFace;
    zFace.m_nSurfaceType = 1;  // plane, whatever its knots
    const EvSurface* pz = Folded({0, 1, 0}, {0, 0});
    const QvTessCrit zCrit{0.1, 10.0, 0, 0};
    int32_t n = 0;
    EvSurface** ppz = nullptr;
    zFace.GetG1ContPatches(pz, &zCrit, &n, &ppz, m_zPool.Get());
    ASSERT_EQ(1, n);
    EXPECT_EQ(2, ppz[0]->pzNet->nu);
}

TEST_F(QvG1Patches, SmoothKnotIsNoCrease)
{
    CQvFace zFace;
    const EvSurface* pz = Folded({0, 0.5, 1.0}, {0, 0.2});  // straight across u = 1
    const QvTessCrit zCrit{0.1, 10.0, 0, 0};
    int32_t n = 0;
    EvSurface** ppz = nullptr;
    zFace.GetG1ContPatches(pz, &zCrit, &n, &ppz, m_zPool.Get());
    EXPECT_EQ(1, n);
}

TEST_F(QvG1Patches, TwoCreasesInUAndOneInVGiveSixOrderedPatches)
{
    CQvFace zFace;
    const EvSurface* pz = Folded({0, 1, 0, 1}, {0, 1, 0});
    const QvTessCrit zCrit{0.1, 10.0, 0, 0};
    int32_t n = 0;
    EvSurface** ppz = nullptr;
    zFace.GetG1ContPatches(pz, &zCrit, &n, &ppz, m_zPool.Get());
    ASSERT_EQ(6, n);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << "strip " << i << " piece " << j);
            const EvSurface* pzP = ppz[i * 2 + j];
            EXPECT_DOUBLE_EQ(i, First(pzP->pzKnotU));
            EXPECT_DOUBLE_EQ(i + 1, Last(pzP->pzKnotU));
            EXPECT_DOUBLE_EQ(j, First(pzP->pzKnotV));
            EXPECT_DOUBLE_EQ(j + 1, Last(pzP->pzKnotV));
            EvPoint3 a, b;
            const double u = i + 0.3, v = j + 0.6;
            ASSERT_EQ(0, N_SUREVN(pzP, u, v, 1, 1, &a));
            ASSERT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &b));
            EXPECT_NEAR(b.z, a.z, 1e-12);
        }
    }
}

TEST_F(QvG1Patches, PoleKnotsAreNotSampled)
{
    // The fold in u shows only on the iso curve at v = 0; with a pole there
    // it is not seen and the surface stays whole.
    CQvFace zFace;
    zFace.m_nPoleV = 1;
    const std::vector<double> vdF{0, 1, 0};
    const EvSurface* pz = MakeSurface({0, 0, 1, 2, 2}, 1, {0, 0, 1, 1}, 1, 2, 1,
                                      [&](int i, int j) {
                                          return EvWeightedPoint{double(i), double(j), j == 0 ? vdF[i] : 0.0, 1};
                                      },
                                      m_zPool.Get());
    const QvTessCrit zCrit{0.1, 10.0, 0, 0};
    int32_t n = 0;
    EvSurface** ppz = nullptr;
    zFace.GetG1ContPatches(pz, &zCrit, &n, &ppz, m_zPool.Get());
    EXPECT_EQ(1, n);
    zFace.m_nPoleV = 0;
    zFace.GetG1ContPatches(pz, &zCrit, &n, &ppz, m_zPool.Get());
    EXPECT_EQ(2, n);
}

TEST_F(QvG1Patches, FailedAllocationIsErrorOne)
{
    CQvFace zFace;
    const EvSurface* pz = Folded({0, 1, 0, 1}, {0, 1, 0});
    const QvTessCrit zCrit{0.1, 10.0, 0, 0};
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        int32_t nPatch = -1;
        EvSurface** ppz = nullptr;
        EvFailAllocationAfter(n);
        int32_t iCode = -1;
        try {
            zFace.GetG1ContPatches(pz, &zCrit, &nPatch, &ppz, m_zPool.Get());
        } catch (_eTessError e) {
            iCode = e;
        }
        EvFailAllocationAfter(0);
        EXPECT_EQ(QV_ERR_MEMORY, iCode);
        EXPECT_EQ(0, nPatch);
    }
}

}  // namespace
