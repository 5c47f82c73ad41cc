// A flat plate in z = 0 of four faces round a square hole [1, 2]^2: the
// bottom strip F, the left and right squares G and H and the top strip K,
// all on one plane reaching over the hole. The hole's temporary loop runs
// hb (in F), hr (in H), ht (in K) and hl (in G); every run's rest of the
// loop lies on its face's plane.
#include "vuq_topology/face_extension/temporary_loop/ax_CheckAllEdgesOnRelatedFace.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using trypostest::Point;

class PlateHole : public shapetest::ElementShapesFixture {
protected:
    enum { F, G, H, K };

    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        auto V = [&](double x, double y) { return b.AddVertex({x, y, 0}); };
        AX_ELEMENT *p00 = V(0, 0), *p30 = V(3, 0), *p31 = V(3, 1), *p21 = V(2, 1), *p11 = V(1, 1), *p01 = V(0, 1),
                   *p12 = V(1, 2), *p02 = V(0, 2), *p32 = V(3, 2), *p22 = V(2, 2), *p33 = V(3, 3), *p03 = V(0, 3);
        auto E = [&](AX_ELEMENT* a, AX_ELEMENT* c) { return b.AddLineEdge(a, c); };
        AX_ELEMENT *a = E(p00, p30), *bb = E(p30, p31), *c = E(p31, p21), *g0 = E(p01, p11), *f5 = E(p01, p00);
        hb = E(p11, p21), hr = E(p21, p22), ht = E(p12, p22), hl = E(p11, p12);
        AX_ELEMENT *g2 = E(p12, p02), *g3 = E(p02, p01), *b2 = E(p31, p32), *h2 = E(p22, p32), *k3 = E(p32, p33),
                   *k4 = E(p33, p03), *k5 = E(p03, p02);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_apFace[F] = b.AddPlanarFace(pShell, {{a, 1}, {bb, 1}, {c, 1}, {hb, -1}, {g0, -1}, {f5, 1}});
        m_apFace[G] = b.AddPlanarFace(pShell, {{g0, 1}, {hl, 1}, {g2, 1}, {g3, 1}});
        m_apFace[H] = b.AddPlanarFace(pShell, {{c, -1}, {b2, 1}, {h2, -1}, {hr, -1}});
        m_apFace[K] = b.AddPlanarFace(pShell, {{g2, -1}, {ht, 1}, {h2, 1}, {k3, 1}, {k4, 1}, {k5, 1}});
        for (int i = 0; i < 4; ++i)
            SetPlane(i, false);
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTole));
        std::vector<AX_ELEMENT*> vHole = {hb, hr, ht, hl};
        int bOpen = -1;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vHole.data(), &m_pLoop, &bOpen));
        ASSERT_EQ(0, bOpen);
        AX_INT_TRY_POS* p = nullptr;
        ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &m_nItem, &p));
        ASSERT_EQ(4, m_nItem);
        m_vItem.assign(p, p + m_nItem);
        void* pv = p;
        ax_free(&pv);
        // The fixture itself: the hole's edges are free, the inner ones
        // shared.
        for (AX_ELEMENT* pEdge : {c, g0, g2, h2})
            EXPECT_EQ(2, UvcCount(pEdge));
        for (AX_ELEMENT* pEdge : {hb, hr, ht, hl})
            EXPECT_EQ(2, UvcCount(pEdge)) << "its face's and the temporary loop's";
    }
    void TearDown() override
    {
        if (m_pLoop != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        }
        ElementShapesFixture::TearDown();
    }

    // The plane z = 0 over [-1, 4]^2, its normal +z or, reversed, -z.
    void SetPlane(int iFace, bool bReversed)
    {
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_apFace[iFace], &pTSur));
        geotest::SurfacePtr pz = bReversed ? geotest::Plane({-1, -1, 0}, {0, 5, 0}, {5, 0, 0})
                                           : geotest::Plane({-1, -1, 0}, {5, 0, 0}, {0, 5, 0});
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
    }
    static int UvcCount(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }
    static std::vector<Point> LoopPoints(AX_ELEMENT* pFace)
    {
        std::vector<Point> v;
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pFace, &pLoop));
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
        for (size_t i = 0; i < vUvc.size(); ++i) {
            AX_ELEMENT *pFirst = nullptr, *pLast = nullptr, *pNextFirst = nullptr;
            EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[i], nullptr, nullptr, &pFirst, &pLast, nullptr, nullptr));
            EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[(i + 1) % vUvc.size()], nullptr, nullptr, &pNextFirst, nullptr,
                                             nullptr, nullptr));
            EXPECT_EQ(pLast, pNextFirst) << "the loop is broken after uv-curve " << i;
            Point p{};
            EXPECT_EQ(0, ax_GetVertexGeometry(pFirst, p.data()));
            v.push_back(p);
        }
        return v;
    }
    static void ExpectLoop(AX_ELEMENT* pFace, const std::vector<Point>& vExpected)
    {
        const std::vector<Point> v = LoopPoints(pFace);
        ASSERT_EQ(vExpected.size(), v.size());
        const auto k = std::find(v.begin(), v.end(), vExpected[0]);
        ASSERT_NE(v.end(), k) << "the first expected point is no loop vertex";
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(vExpected[i], v[(static_cast<size_t>(k - v.begin()) + i) % v.size()]) << i;
    }
    std::vector<AX_ELEMENT*> ShellFaces()
    {
        AX_ELEMENT *pTFace = nullptr, *pShell = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(m_apFace[F], &pTFace));
        EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &pShell));
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetShellAllFace(pShell, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    int Run(int iMode, int* pbChanged, int* pbAcute = nullptr, AX_ELEMENT** ppzFace = nullptr, double dTol = 0.01)
    {
        return ax_CheckAllEdgesOnRelatedFace2(m_adTole, dTol, m_pLoop, m_nItem, m_vItem.data(), iMode, pbChanged,
                                              pbAcute, ppzFace);
    }

    AX_ELEMENT* m_apFace[4] = {};
    AX_ELEMENT *hb = nullptr, *hr = nullptr, *ht = nullptr, *hl = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
    int m_nItem = 0;
    std::vector<AX_INT_TRY_POS> m_vItem;
    double m_adTole[3] = {0, 0, 0};
};

// The first run, the bottom strip's, is taken: F grows round the hole's
// other three sides, its hole edge goes, and the other faces stay as
// they were.
TEST_F(PlateHole, TheFirstRunsFaceGrowsRoundTheHole)
{
    int bChanged = 0, bAcute = 0;
    ASSERT_EQ(0, Run(AX_ON_RELATED_FACE_ENLARGE, &bChanged, &bAcute));
    EXPECT_EQ(1, bChanged);
    EXPECT_EQ(0, bAcute);
    ExpectLoop(m_apFace[F], {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(1, UvcCount(hb)) << "only the temporary loop's";
    for (AX_ELEMENT* pEdge : {hr, ht, hl})
        EXPECT_EQ(3, UvcCount(pEdge));
    ExpectLoop(m_apFace[H], {{2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {2, 2, 0}});
}

// Mode 1: a new face on F's surface, in F's shell, fills the whole hole
// with F's sense of turning; F stays as it was.
TEST_F(PlateHole, Mode1FillsTheHoleWithANewFace)
{
    const std::vector<AX_ELEMENT*> vBefore = ShellFaces();
    int bChanged = 0;
    ASSERT_EQ(0, Run(AX_ON_RELATED_FACE_NEW_FACE, &bChanged));
    EXPECT_EQ(1, bChanged);
    const std::vector<AX_ELEMENT*> vAfter = ShellFaces();
    ASSERT_EQ(vBefore.size() + 1, vAfter.size());
    AX_ELEMENT* pNew = nullptr;
    for (AX_ELEMENT* p : vAfter)
        if (std::find(vBefore.begin(), vBefore.end(), p) == vBefore.end())
            pNew = p;
    ASSERT_NE(nullptr, pNew);
    ExpectLoop(pNew, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    NF_SURFACE *pzF = nullptr, *pzNew = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_apFace[F], &pzF));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pNew, &pzNew));
    EXPECT_EQ(pzF, pzNew);
    ExpectLoop(m_apFace[F], {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}});
}

// Runs shorter than the length limit (the tolerance, or the model's
// Tol4MergingSmallFace when larger) are never changed.
TEST_F(PlateHole, ShortRunsAreLeftAlone)
{
    const struct {
        const char* acName;
        double dTol, dMergeTol;
    } aCase[] = {{"tolerance", 1.5, -1}, {"merging tolerance", 0.01, 1.5}};
    for (const auto& c : aCase) {
        ax_SetTol4MergingSmallFace(m_pzModel, c.dMergeTol);
        int bChanged = -1;
        ASSERT_EQ(0, Run(AX_ON_RELATED_FACE_ENLARGE, &bChanged, nullptr, nullptr, c.dTol)) << c.acName;
        EXPECT_EQ(0, bChanged) << c.acName;
        EXPECT_EQ(6u, LoopPoints(m_apFace[F]).size()) << c.acName;
    }
}

// The top strip folded back over the plate (its normal against the
// others'): growing F would meet it at an acute angle, so nothing changes
// and, when asked, K is named; later runs are not looked at.
TEST_F(PlateHole, AnAcuteNeighbourStopsTheCall)
{
    SetPlane(K, true);
    for (const bool bAsk : {true, false}) {
        int bChanged = -1, bAcute = 0;
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, bAsk ? Run(AX_ON_RELATED_FACE_ENLARGE, &bChanged, &bAcute, &pFace)
                          : Run(AX_ON_RELATED_FACE_ENLARGE, &bChanged));
        EXPECT_EQ(0, bChanged);
        if (bAsk) {
            EXPECT_EQ(1, bAcute);
            EXPECT_EQ(m_apFace[K], pFace);
        }
        for (int i : {F, H})
            EXPECT_EQ(i == F ? 6u : 4u, LoopPoints(m_apFace[i]).size());
    }
}

// The on-surface test itself: the rest of the loop after a run lies on the
// plate's plane, not on a plane above it; a null result is refused.
TEST_F(PlateHole, RestOfTheLoopIsOnThePlane)
{
    const std::vector<AX_ELEMENT*> vWork = shapetest::UvcsOf(m_pLoop);
    geotest::SurfacePtr pzOn = geotest::Plane({-1, -1, 0}, {5, 0, 0}, {0, 5, 0});
    geotest::SurfacePtr pzAbove = geotest::Plane({-1, -1, 1}, {5, 0, 0}, {0, 5, 0});
    int iOn = -1;
    ASSERT_EQ(0, ax_CheckUvcRangeIsOnNbf(m_adTole, 0.01, vWork[0], vWork[0], pzOn.get(), &iOn));
    EXPECT_EQ(AX_RANGE_ON_SURFACE, iOn);
    ASSERT_EQ(0, ax_CheckUvcRangeIsOnNbf(m_adTole, 0.01, vWork[0], vWork[0], pzAbove.get(), &iOn));
    EXPECT_EQ(AX_RANGE_NOT_ON_SURFACE, iOn);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CheckUvcRangeIsOnNbf(m_adTole, 0.01, vWork[0], vWork[0], pzOn.get(), nullptr));
    EXPECT_EQ(1, Run(AX_ON_RELATED_FACE_ENLARGE, nullptr));
}

} // namespace
