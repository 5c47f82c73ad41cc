#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_AddOneUVPairToTable.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One planar face in z = 0 with the corners P0 (0, 0), P1 (0, 4), P2 (0, 10),
// P3 (2.4, 13.2), P4 (6, 8.4), P5 (6, 0), one line edge between each two:
//   A1 P0-P1 (4) and A2 P1-P2 (6) are collinear, a tangent junction; the
//   plane's u runs along them, so they keep v constant (isoparametric in
//   direction 1) and make A, of length 10;
//   B P2-P3 (4) and C P3-P4 (6) are diagonal, not isoparametric;
//   D P4-P5 (8.4) runs along u again, isoparametric; E P5-P0 (6) runs along v.
// Every other junction is a corner.
class G1BlockTest : public cktest::CheckItemFixture {
protected:
    enum { A1, A2, B, C, D, E };

    void SetUp() override
    {
        CheckItemFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        axtest::BrepBodyBuilder b = Builder();
        const std::vector<axtest::BrepPoint3> vp = {{0, 0, 0}, {0, 4, 0}, {0, 10, 0}, {2.4, 13.2, 0}, {6, 8.4, 0}, {6, 0, 0}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const auto& p : vp)
            vVertex.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vp.size(); ++i) {
            m_vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vp.size()]));
            vUse.push_back({m_vEdge.back(), 1});
        }
        m_pShell = b.AddShell(b.AddVolume());
        m_pFace = b.AddPlanarFace(m_pShell, vUse);
        m_vVertex = vVertex;
    }

    // A face left of A2 (P2, P1, (-3, 4), (-3, 10)) that is a fillet face
    // ending at A2's edge (bEndsThere) or running along it.
    void AddFilletFaceAcrossA2(bool bEndsThere)
    {
        axtest::BrepBodyBuilder b = Builder();
        AX_ELEMENT* q1 = b.AddVertex({-3, 4, 0});
        AX_ELEMENT* q2 = b.AddVertex({-3, 10, 0});
        AX_ELEMENT* e1 = b.AddLineEdge(m_vVertex[1], q1);
        AX_ELEMENT* e2 = b.AddLineEdge(q1, q2);
        AX_ELEMENT* e3 = b.AddLineEdge(q2, m_vVertex[2]);
        AX_ELEMENT* pzFace = b.AddPlanarFace(m_pShell, {{m_vEdge[A2], -1}, {e1, 1}, {e2, 1}, {e3, 1}});
        AX_ELEMENT* const apzSide1[2] = {fptest::UvcOf(e1, pzFace), fptest::UvcOf(e1, pzFace)};
        AX_ELEMENT* const apzSide2[2] = {fptest::UvcOf(e3, pzFace), fptest::UvcOf(e3, pzFace)};
        AX_ELEMENT* const apzEnd[2] = {bEndsThere ? m_vEdge[A2] : e2, bEndsThere ? e2 : nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, 1.0, 1.0, 1.0, 0.0, 0.0, 1, apzSide1, 1, apzSide2, apzEnd, 1,
                                             &pzAttr));
    }

    AX_ELEMENT* U(int i) const { return fptest::UvcOf(m_vEdge.at(i), m_pFace); }

    // The blocks of the parts as pairs of edge indices.
    std::vector<std::pair<int, int>> Blocks(const std::vector<std::pair<int, int>>& vPart, int bPickOne, int* piRc)
    {
        std::vector<AX_ELEMENT*> vpz;
        for (const auto& part : vPart) {
            vpz.push_back(U(part.first));
            vpz.push_back(U(part.second));
        }
        int nBlock = -1;
        AX_ELEMENT** apzBlock = nullptr;
        *piRc = sp_BreakG1BlockByConnectivityInLoop(m_adTol, m_adTol[0], 1.0, static_cast<int>(vPart.size()),
                                                    vpz.data(), bPickOne, 1, &nBlock, &apzBlock);
        std::vector<std::pair<int, int>> v;
        for (int j = 0; j < nBlock; ++j)
            v.emplace_back(IndexOf(apzBlock[2 * j]), IndexOf(apzBlock[2 * j + 1]));
        void* pv = apzBlock;
        ax_free(&pv);
        return v;
    }

    int IndexOf(AX_ELEMENT* pzUvc) const
    {
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (U(static_cast<int>(i)) == pzUvc)
                return static_cast<int>(i);
        return -1;
    }

    double m_adTol[3] = {};
    std::vector<AX_ELEMENT*> m_vVertex, m_vEdge;
    AX_ELEMENT* m_pShell = nullptr;
    AX_ELEMENT* m_pFace = nullptr;
};

TEST_F(G1BlockTest, PartsBreakAtCornersAndShortPiecesJoinANeighbour)
{
    using Pairs = std::vector<std::pair<int, int>>;
    const struct {
        const char* acCase;
        Pairs vPart;
        int bPickOne;
        Pairs vBlock;
    } aCase[] = {
        {"one uv curve", {{B, B}}, 0, {{B, B}}},
        {"one uv curve, pick one", {{B, B}}, 1, {{B, B}}},
        {"a tangent junction keeps one block", {{A1, A2}}, 0, {{A1, A2}}},
        {"two corners, neither isoparametric", {{B, C}}, 0, {{B, B}, {C, C}}},
        {"pick one: the longer", {{B, C}}, 1, {{C, C}}},
        // A 10 isoparametric, B 4 is not over 5 and joins it, C 6 stays.
        {"10 iso, 4, 6", {{A1, C}}, 0, {{A1, B}, {C, C}}},
        {"pick one: the isoparametric", {{A1, C}}, 1, {{A1, A2}}},
        // D 8.4 isoparametric: B 4 leads the part, is short and joins C.
        {"a short piece at the head", {{B, D}}, 0, {{B, C}, {D, D}}},
        {"a part round the loop's start", {{E, A2}}, 0, {{E, E}, {A1, A2}}},
        {"two parts in order", {{B, C}, {A1, A2}}, 0, {{B, B}, {C, C}, {A1, A2}}},
    };
    for (const auto& c : aCase) {
        int iRc = -1;
        EXPECT_EQ(c.vBlock, Blocks(c.vPart, c.bPickOne, &iRc)) << c.acCase;
        EXPECT_EQ(0, iRc) << c.acCase;
    }
}

// A tangent junction splits where the fillet face across the later curve
// ends at its edge, and only there.
TEST_F(G1BlockTest, AnEndEdgeOfTheFilletAcrossSplitsATangentJunction)
{
    AddFilletFaceAcrossA2(true);
    int iRc = -1;
    EXPECT_EQ((std::vector<std::pair<int, int>>{{A1, A1}, {A2, A2}}), Blocks({{A1, A2}}, 0, &iRc));
    EXPECT_EQ(0, iRc);
}

TEST_F(G1BlockTest, AFilletAcrossThatRunsOnKeepsTheBlock)
{
    AddFilletFaceAcrossA2(false);
    int iRc = -1;
    EXPECT_EQ((std::vector<std::pair<int, int>>{{A1, A2}}), Blocks({{A1, A2}}, 0, &iRc));
    EXPECT_EQ(0, iRc);
}

TEST_F(G1BlockTest, RefusesMissingOutputsAndParts)
{
    AX_ELEMENT* apzPart[2] = {U(B), U(C)};
    int nBlock = 7;
    AX_ELEMENT** apzBlock = reinterpret_cast<AX_ELEMENT**>(0x1);
    const struct {
        const char* acCase;
        int nPart;
        AX_ELEMENT* const* apz;
        int* pn;
        AX_ELEMENT*** papz;
    } aCase[] = {
        {"no count", 1, apzPart, nullptr, &apzBlock},
        {"no table", 1, apzPart, &nBlock, nullptr},
        {"no parts", 1, nullptr, &nBlock, &apzBlock},
        {"a negative count", -1, apzPart, &nBlock, &apzBlock},
    };
    for (const auto& c : aCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, sp_BreakG1BlockByConnectivityInLoop(m_adTol, m_adTol[0], 1.0, c.nPart, c.apz, 0, 1, c.pn, c.papz))
            << c.acCase;
        EXPECT_TRUE(QrvErrorLogScope::Has("sp_BreakG1BlockByConnectivityInLoop", "NULL pointer")) << c.acCase;
        if (c.pn != nullptr && c.papz != nullptr) {
            EXPECT_EQ(0, nBlock) << c.acCase;
            EXPECT_EQ(nullptr, apzBlock) << c.acCase;
        }
    }
}

TEST(AddOneUVPairToTable, GrowsByDoublingAndKeepsThePairs)
{
    AX_ELEMENT* apz[6];
    for (int i = 0; i < 6; ++i)
        apz[i] = reinterpret_cast<AX_ELEMENT*>(static_cast<uintptr_t>(0x100 + i));
    int nCapacity = 0, nPair = 0;
    AX_ELEMENT** apzTable = nullptr;
    const int aiCapacity[3] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, sp_AddOneUVPairToTable(&nCapacity, &nPair, &apzTable, apz[2 * i], apz[2 * i + 1]));
        EXPECT_EQ(aiCapacity[i], nCapacity) << i;
        EXPECT_EQ(i + 1, nPair);
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(apz[i], apzTable[i]) << i;
    // A count beyond the capacity would write past the table.
    QrvErrorLogScope zLog;
    int nBad = nCapacity + 1;
    EXPECT_EQ(1, sp_AddOneUVPairToTable(&nCapacity, &nBad, &apzTable, apz[0], apz[1]));
    void* pv = apzTable;
    ax_free(&pv);
}

} // namespace
