// A flat plate in z = 0 round the square hole [1, 2]^2: the bottom strip F,
// the left and right squares G and H, and a face K folded back (normal -z)
// that meets the plate at an acute angle along the hole's top edge ht,
// lying over the hole or as the plate's top strip. The hole's temporary
// loop runs hb (F), hr (H), ht (K) and hl (G).
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgeInMultiFaces.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class AcuteFlapOverHole : public shapetest::ElementShapesFixture {
protected:
    // bFlap: K is the square over the hole, bounded by ht and three edges
    // of its own lying on hb, hr and hl; otherwise K is the top strip of
    // the plate [0, 3] x [2, 3], folded back all the same.
    void Build(bool bFlap)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        auto V = [&](double x, double y) { return b.AddVertex({x, y, 0}); };
        AX_ELEMENT *p00 = V(0, 0), *p30 = V(3, 0), *p31 = V(3, 1), *p21 = V(2, 1), *p11 = V(1, 1), *p01 = V(0, 1),
                   *p12 = V(1, 2), *p02 = V(0, 2), *p32 = V(3, 2), *p22 = V(2, 2);
        auto E = [&](AX_ELEMENT* a, AX_ELEMENT* c) { return b.AddLineEdge(a, c); };
        AX_ELEMENT *a = E(p00, p30), *bb = E(p30, p31), *c = E(p31, p21), *g0 = E(p01, p11), *f5 = E(p01, p00);
        AX_ELEMENT *hb = E(p11, p21), *hr = E(p21, p22), *ht = E(p12, p22), *hl = E(p11, p12);
        AX_ELEMENT *g2 = E(p12, p02), *g3 = E(p02, p01), *b2 = E(p31, p32), *h2 = E(p22, p32);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        b.AddPlanarFace(pShell, {{a, 1}, {bb, 1}, {c, 1}, {hb, -1}, {g0, -1}, {f5, 1}});
        b.AddPlanarFace(pShell, {{c, -1}, {b2, 1}, {h2, -1}, {hr, -1}});
        b.AddPlanarFace(pShell, {{g0, 1}, {hl, 1}, {g2, 1}, {g3, 1}});
        if (bFlap) {
            AX_ELEMENT *db = E(p11, p21), *dr = E(p21, p22), *dl = E(p11, p12);
            m_pK = b.AddPlanarFace(pShell, {{db, -1}, {dl, 1}, {ht, 1}, {dr, -1}});
        } else {
            AX_ELEMENT *p33 = V(3, 3), *p03 = V(0, 3);
            AX_ELEMENT *k3 = E(p32, p33), *k4 = E(p33, p03), *k5 = E(p03, p02);
            m_pK = b.AddPlanarFace(pShell, {{g2, -1}, {ht, 1}, {h2, 1}, {k3, 1}, {k4, 1}, {k5, 1}});
        }
        AX_ELEMENT* const pFolded = m_pK;
        // Folded back: the plate's plane with its normal reversed.
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFolded, &pTSur));
        geotest::SurfacePtr pz = geotest::Plane({-1, -1, 0}, {0, 5, 0}, {5, 0, 0});
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
        // Every other face on the plate's plane reaching over the hole.
        for (AX_ELEMENT* pF : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            if (pF == pFolded)
                continue;
            AX_ELEMENT* pTSurOther = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pF, &pTSurOther));
            geotest::SurfacePtr pzUp = geotest::Plane({-1, -1, 0}, {5, 0, 0}, {0, 5, 0});
            ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSurOther, pzUp.get()));
        }
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
        std::vector<AX_ELEMENT*> vHole = {hb, hr, ht, hl};
        int bOpen = -1;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vHole.data(), &m_pLoop, &bOpen));
        ASSERT_EQ(0, bOpen);
        AX_INT_TRY_POS* p = nullptr;
        ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &m_nPos, &p));
        m_pzPos = p;
        int nPoint = 0;
        double* pd = nullptr;
        ASSERT_EQ(0, ax_CollectSamplePointsOnLoop(m_pLoop, &nPoint, &pd));
        m_vSample.assign(pd, pd + 3 * nPoint);
        void* pv = pd;
        ax_free(&pv);
    }
    void TearDown() override
    {
        Release();
        ElementShapesFixture::TearDown();
    }
    // The try positions' curves and array, the remaining edges and the
    // temporary loop when the filling left it.
    void Release()
    {
        for (int i = 0; i < m_nPos; ++i) {
            if (m_pzPos[i].pzIntCurve != nullptr)
                nwFreNbs(&m_pzPos[i].pzIntCurve);
            if (m_pzPos[i].pzBackCurve != nullptr)
                nwFreNbs(&m_pzPos[i].pzBackCurve);
        }
        void* pv = m_pzPos;
        ax_free(&pv);
        void* pvRemain = m_apzRemain;
        ax_free(&pvRemain);
        if (m_pLoop != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        }
        m_nPos = 0;
        m_pzPos = nullptr;
        m_apzRemain = nullptr;
        m_pLoop = nullptr;
    }
    bool HasK() const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        return std::find(v.begin(), v.end(), m_pK) != v.end();
    }

    AX_ELEMENT* m_pK = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
    int m_nPos = 0;
    AX_INT_TRY_POS* m_pzPos = nullptr;
    std::vector<double> m_vSample;
    int m_nRemain = -1;
    AX_ELEMENT** m_apzRemain = nullptr;
};

// The folded face goes before any curve is built exactly when the hole's
// loop is its whole outer loop (its own edges lying on the hole's); the
// folded strip, bounded by more than the hole, stays.
TEST_F(AcuteFlapOverHole, FoldedFaceBoundedByTheHoleAloneGoes)
{
    const struct {
        const char* acName;
        bool bFlap;
        int nFaceLost;
    } aCase[] = {
        {"flap over the hole", true, 1},
        {"strip beside the hole", false, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.bFlap);
        ASSERT_EQ(4, m_nPos);
        const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
        ax_FillFreeEdgeInMultiFaces(m_adTol, &m_pLoop, m_nPos, m_pzPos, 0, 0,
                                    static_cast<int>(m_vSample.size() / 3), m_vSample.data(), 0, 0, 0, nullptr,
                                    nullptr, &m_nRemain, &m_apzRemain);
        erClear();
        EXPECT_EQ(c.nFaceLost == 0, HasK());
        if (c.nFaceLost != 0) {
            EXPECT_GE(nFace - 1, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
        }
        Release();
    }
}

} // namespace
