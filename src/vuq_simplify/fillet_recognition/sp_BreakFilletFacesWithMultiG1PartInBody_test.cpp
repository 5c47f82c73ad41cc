#include "vuq_simplify/fillet_recognition/sp_BreakFilletFacesWithMultiG1PartInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_simplify/fillet_recognition/st_BreakParameterList.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A planar face shaped like a fillet face seen flat: side 1 the edge
// e0 P0 (0, 0) - P1 (4, 0), side 2 the edge e3 P3 (4, 2) - P4 (0, 2). Between
// them, e1 P1 - P2 (4, 1) and e2 P2 - P3 run on one line (a tangent end);
// e4 P4 - P5 (-0.5, 1) and e5 P5 - P0 bend at P5.
class ExtendedEndTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        axtest::BrepBodyBuilder b = Builder();
        const std::vector<axtest::BrepPoint3> vp = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {0, 2, 0}, {-0.5, 1, 0}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const auto& p : vp)
            vVertex.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vp.size(); ++i) {
            m_vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vp.size()]));
            vUse.push_back({m_vEdge.back(), 1});
        }
        m_pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
    }

    AX_ELEMENT* U(int i) const { return i < 0 ? nullptr : fptest::UvcOf(m_vEdge.at(i), m_pFace); }

    double m_adTol[3] = {};
    std::vector<AX_ELEMENT*> m_vEdge;
    AX_ELEMENT* m_pFace = nullptr;
};

TEST_F(ExtendedEndTest, TangentStretchesBetweenTheSides)
{
    const struct {
        const char* acCase;
        int iCircularDir;
        int aiSide1[2], aiSide2[2];
        int aiA[2], aiB[2];  // -1: none
    } aCase[] = {
        {"direction 0: A tangent, B bent", 0, {0, 0}, {3, 3}, {1, 2}, {-1, -1}},
        {"direction 1: the roles swap", 1, {0, 0}, {3, 3}, {-1, -1}, {1, 2}},
        {"sides that meet leave A empty", 0, {0, 0}, {1, 3}, {-1, -1}, {-1, -1}},
        {"a one-curve stretch", 0, {0, 1}, {3, 3}, {2, 2}, {-1, -1}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* apz1[2] = {U(c.aiSide1[0]), U(c.aiSide1[1])};
        AX_ELEMENT* apz2[2] = {U(c.aiSide2[0]), U(c.aiSide2[1])};
        AX_ELEMENT* apzA[2] = {m_pFace, m_pFace};
        AX_ELEMENT* apzB[2] = {m_pFace, m_pFace};
        ASSERT_EQ(0, sp_GetExtendedEndUvc(m_adTol, 1.0, c.iCircularDir, 1, apz1, 1, apz2, apzA, apzB)) << c.acCase;
        EXPECT_EQ(U(c.aiA[0]), apzA[0]) << c.acCase;
        EXPECT_EQ(U(c.aiA[1]), apzA[1]) << c.acCase;
        EXPECT_EQ(U(c.aiB[0]), apzB[0]) << c.acCase;
        EXPECT_EQ(U(c.aiB[1]), apzB[1]) << c.acCase;
    }
}

TEST_F(ExtendedEndTest, RefusesMissingSides)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* apz1[2] = {U(0), U(0)};
    AX_ELEMENT* apzA[2] = {m_pFace, m_pFace};
    AX_ELEMENT* apzB[2] = {m_pFace, m_pFace};
    EXPECT_EQ(99, sp_GetExtendedEndUvc(m_adTol, 1.0, 0, 1, apz1, 0, nullptr, apzA, apzB));
    EXPECT_EQ(nullptr, apzA[0]);
    EXPECT_EQ(nullptr, apzB[1]);
}

// A crease of the surface that falls on a block junction (up to the
// parameter error of the vertex) would break off a sliver face.
TEST(BreakParameterList, CreasesNextToAnotherBreakMerge)
{
    const double dTol = 1e-6;
    const struct {
        const char* acCase;
        std::vector<double> vdVertex, vdCrease, vdExpected;
    } aCase[] = {
        {"a vertex reached twice", {0.5, 0.5}, {}, {0.5}},
        {"a crease on a vertex", {0.5}, {0.5 + 1e-9}, {0.5}},
        {"a crease just beyond the tolerance", {0.5}, {0.5 + 2e-6}, {0.5, 0.5 + 2e-6}},
        {"two creases at one place", {}, {0.25, 0.25 + 1e-8}, {0.25}},
        {"creases and vertices sorted", {0.75, 0.25}, {0.5}, {0.25, 0.5, 0.75}},
        {"separate gap-end vertices stay", {0.4, 0.4 + 1e-9}, {}, {0.4, 0.4 + 1e-9}},
    };
    for (const auto& c : aCase) {
        st_BreakParameterList z;
        for (double d : c.vdVertex)
            z.AddVertexValue(d);
        for (double d : c.vdCrease)
            z.AddCreaseValue(d);
        EXPECT_EQ(c.vdExpected, z.Values(dTol)) << c.acCase;
    }
}

} // namespace
