#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<AX_INT_TRY_POS> Take(int n, AX_INT_TRY_POS* p)
{
    std::vector<AX_INT_TRY_POS> v;
    if (p != nullptr)
        v.assign(p, p + n);
    void* pv = p;
    ax_free(&pv);
    return v;
}

class TryPositionsOfHole : public trypostest::ChamferHoleFixture {};

// The chamfer hole changes face at every corner: four free-edge positions,
// each run one uv-curve long.
TEST_F(TryPositionsOfHole, EveryFaceChangeStartsAPosition)
{
    int n = -1;
    AX_INT_TRY_POS* p = nullptr;
    ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &n, &p));
    const std::vector<AX_INT_TRY_POS> v = Take(n, p);
    ASSERT_EQ(4u, v.size());
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1u, v[i].fTryPos);
        EXPECT_EQ(1u, v[i].fTrimType);
        EXPECT_EQ(m_vWork[i], v[i].pzKeyUvc);
        EXPECT_EQ(m_vWork[i], v[i].pzLastUvc);
        EXPECT_EQ(nullptr, v[i].pzIntCurve);
    }
}

class TryPositionsOfShapes : public edgegraph::EdgeGraphFixture {
protected:
    void TearDown() override
    {
        if (m_pLoop != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        }
        EdgeGraphFixture::TearDown();
    }
    std::vector<AX_ELEMENT*> MakeLoop(const std::vector<AX_ELEMENT*>& vEdge)
    {
        std::vector<AX_ELEMENT*> v = vEdge;
        EXPECT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(v.size()), v.data(), &m_pLoop, nullptr));
        return shapetest::UvcsOf(m_pLoop);
    }
    AX_ELEMENT* m_pLoop = nullptr;
};

// Round the flat face pair's outline (e41, e12 | e25, e56, e63 | e34): two
// positions; the last run goes round to the uv-curve before the first.
TEST_F(TryPositionsOfShapes, RunsCloseRoundTheLoop)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    const std::vector<AX_ELEMENT*>& e = m_zShape.vEdge; // e12, shared, e34, e41, e25, e56, e63
    const std::vector<AX_ELEMENT*> w = MakeLoop({e[3], e[0], e[4], e[5], e[6], e[2]});
    int n = -1;
    AX_INT_TRY_POS* p = nullptr;
    ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &n, &p));
    const std::vector<AX_INT_TRY_POS> v = Take(n, p);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(w[2], v[0].pzKeyUvc);
    EXPECT_EQ(w[4], v[0].pzLastUvc);
    EXPECT_EQ(w[5], v[1].pzKeyUvc);
    EXPECT_EQ(w[1], v[1].pzLastUvc);
    for (const AX_INT_TRY_POS& z : v)
        EXPECT_EQ(1u, z.fTrimType);
}

// Loops that never change face give no position and no array.
TEST_F(TryPositionsOfShapes, NoFaceChangeGivesNothing)
{
    struct Case {
        const char* acName;
        bool bPlate;
    };
    for (const Case& c : {Case{"the outer boundary of one face", true}, Case{"wire edges without faces", false}}) {
        SCOPED_TRACE(c.acName);
        if (c.bPlate) {
            BuildPlateWithHole();
            const std::vector<AX_ELEMENT*>& e = m_zShape.vEdge;
            MakeLoop({e[0], e[1], e[2], e[3]});
        } else {
            BuildGraph({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1}, {1, 2}, {2, 0}});
            MakeLoop(m_vEdge);
        }
        for (auto fn : {ax_GetAllIntTryPosFromTempLoop2, ax_GetAllIntTryPosFromTempLoop}) {
            int n = -1;
            AX_INT_TRY_POS* p = reinterpret_cast<AX_INT_TRY_POS*>(1);
            ASSERT_EQ(0, fn(m_pLoop, &n, &p));
            EXPECT_EQ(0, n);
            EXPECT_EQ(nullptr, p);
        }
        EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        m_pLoop = nullptr;
    }
    EXPECT_EQ(1, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, nullptr, nullptr));
    erClear();
}

// The outline of the flat pair with e56 replaced by a wire edge w56: the
// wire-frame form makes one try-flag-0 record for the wire run.
TEST_F(TryPositionsOfShapes, WireFrameRunIsOneRecord)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    const std::vector<AX_ELEMENT*> e = m_zShape.vEdge;
    const std::vector<AX_ELEMENT*> vx = m_zShape.vVertex; // v1 .. v6
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pWire = b.AddLineEdge(vx[4], vx[5]);
    const std::vector<AX_ELEMENT*> w = MakeLoop({e[3], e[0], e[4], pWire, e[6], e[2]});
    int n = -1;
    AX_INT_TRY_POS* p = nullptr;
    ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop(m_pLoop, &n, &p));
    const std::vector<AX_INT_TRY_POS> v = Take(n, p);
    ASSERT_EQ(3u, v.size());
    const std::vector<AX_ELEMENT*> vKey = {w[2], w[3], w[5]};
    const std::vector<uint32_t> vTry = {1, 0, 1};
    const std::vector<AX_ELEMENT*> vStart = {vx[1], vx[4], vx[2]};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vKey[i], v[i].pzKeyUvc);
        EXPECT_EQ(vTry[i], v[i].fTryPos);
        EXPECT_EQ(vStart[i], v[i].pzStartVertex);
        // Each run ends before the next record's key.
        EXPECT_EQ(w[(std::find(w.begin(), w.end(), v[(i + 1) % 3].pzKeyUvc) - w.begin() + 5) % 6], v[i].pzLastUvc);
    }
}

} // namespace
