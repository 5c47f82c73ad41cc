#include "vuq_sbrep/ax_CheckSEdgeConvexity.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Beside the cube (convex edges) three unit squares of one open shell:
// A in z = 0, B standing on A's edge x = 1 facing back over A (a concave
// edge), C continuing A in z = 0 beyond its edge y = 1 (a smooth edge);
// their other edges are free. And two squares whose loops both run along
// their common edge.
class SEdgeConvexityTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        SbrepFixture::SetUp();
        axtest::BrepBodyBuilder b(m_pzCube);
        auto v = [&](double x, double y, double z) { return b.AddVertex({x + 5.0, y, z}); };
        AX_ELEMENT* p000 = v(0, 0, 0);
        AX_ELEMENT* p100 = v(1, 0, 0);
        AX_ELEMENT* p110 = v(1, 1, 0);
        AX_ELEMENT* p010 = v(0, 1, 0);
        AX_ELEMENT* p101 = v(1, 0, 1);
        AX_ELEMENT* p111 = v(1, 1, 1);
        AX_ELEMENT* p120 = v(1, 2, 0);
        AX_ELEMENT* p020 = v(0, 2, 0);
        AX_ELEMENT* a0 = b.AddLineEdge(p000, p100);
        m_pzConcave = b.AddLineEdge(p100, p110);
        m_pzSmooth = b.AddLineEdge(p110, p010);
        AX_ELEMENT* a3 = b.AddLineEdge(p010, p000);
        m_pzFree = b.AddLineEdge(p100, p101);
        AX_ELEMENT* b2 = b.AddLineEdge(p101, p111);
        AX_ELEMENT* b3 = b.AddLineEdge(p111, p110);
        AX_ELEMENT* c1 = b.AddLineEdge(p110, p120);
        AX_ELEMENT* c2 = b.AddLineEdge(p120, p020);
        AX_ELEMENT* c3 = b.AddLineEdge(p020, p010);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        b.AddPlanarFace(pShell, {{a0, 1}, {m_pzConcave, 1}, {m_pzSmooth, 1}, {a3, 1}});
        b.AddPlanarFace(pShell, {{m_pzConcave, -1}, {m_pzFree, 1}, {b2, 1}, {b3, 1}});
        b.AddPlanarFace(pShell, {{m_pzSmooth, -1}, {c1, 1}, {c2, 1}, {c3, 1}});
        // Two squares that run the same way along their common edge.
        AX_ELEMENT* q0 = v(5, 0, 0);
        AX_ELEMENT* q1 = v(6, 0, 0);
        AX_ELEMENT* q2 = v(6, 1, 0);
        AX_ELEMENT* q3 = v(5, 1, 0);
        AX_ELEMENT* q4 = v(7, 1, 0);
        AX_ELEMENT* q5 = v(7, 0, 0);
        m_pzInconsistent = b.AddLineEdge(q1, q2);
        AX_ELEMENT* pShell2 = b.AddShell(b.AddVolume());
        b.AddPlanarFace(pShell2, {{b.AddLineEdge(q0, q1), 1}, {m_pzInconsistent, 1}, {b.AddLineEdge(q2, q3), 1},
                                  {b.AddLineEdge(q3, q0), 1}});
        b.AddPlanarFace(pShell2, {{m_pzInconsistent, 1}, {b.AddLineEdge(q2, q4), 1}, {b.AddLineEdge(q4, q5), 1},
                                  {b.AddLineEdge(q5, q1), 1}});
    }
    AX_ELEMENT* SharpOver(const std::vector<AX_ELEMENT*>& vEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        const std::vector<int> vDir(vEdge.size(), AX_SBREP_DIR_ALONG);
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pz, static_cast<int>(vEdge.size()), vEdge.data(), vDir.data()));
        return pz;
    }
    AX_ELEMENT* StripOver(int eType, const std::vector<AX_ELEMENT*>& vFace)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, eType, &pz));
        const std::vector<int> vDir(vFace.size(), AX_SBREP_DIR_ALONG);
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pz, static_cast<int>(vFace.size()), vFace.data(),
                                                             vDir.data(), 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                             nullptr));
        return pz;
    }
    // A fillet-face attribute on the face recording the convexity sign;
    // with bBroken a record short of the three.
    static void MarkFillet(AX_ELEMENT* pzFace, int iConvexity, bool bBroken = false)
    {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(SP_ATTR_TYPE_FILLET_FACE, 1, &pzFace, &pzAttr));
        // No side parts and no end edges: the face is the one related element.
        const std::string str0 = "    1    0    0" + std::string(iConvexity < 0 ? "   -1" : iConvexity > 0 ? "    1" : "    0");
        const char* aac[3] = {str0.c_str(), "  1.0E+00  2.0E+00  1.5E+00", "  0.0E+00  0.0E+00"};
        ASSERT_EQ(0, ax_addatr(pzAttr, bBroken ? 1 : 3, aac));
    }
    static int Convexity(AX_ELEMENT* pzSEdge)
    {
        int eType = -9;
        EXPECT_EQ(0, ax_CheckSEdgeConvexity(pzSEdge, 0.2, 20.0, &eType));
        return eType;
    }

    AX_ELEMENT* m_pzConcave = nullptr;
    AX_ELEMENT* m_pzSmooth = nullptr;
    AX_ELEMENT* m_pzFree = nullptr;
    AX_ELEMENT* m_pzInconsistent = nullptr;
};

TEST_F(SEdgeConvexityTest, ASharpSEdgeIsJudgedByItsEdges)
{
    const std::vector<AX_ELEMENT*>& e = m_zCube.vEdge;
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vEdge;
        int eType;
    } aCase[] = {
        {"convex edges", {e[0], e[1]}, AX_SEDGE_CONVEXITY_CONVEX},
        {"a concave edge", {m_pzConcave}, AX_SEDGE_CONVEXITY_CONCAVE},
        {"a smooth edge", {m_pzSmooth}, AX_SEDGE_CONVEXITY_SMOOTH},
        {"convex then concave", {e[0], m_pzConcave}, AX_SEDGE_CONVEXITY_MIXED},
        {"smooth then convex", {m_pzSmooth, e[0]}, AX_SEDGE_CONVEXITY_MIXED},
        {"a free edge after a convex one", {e[0], m_pzFree}, AX_SEDGE_CONVEXITY_UNKNOWN},
        {"an edge of inconsistent uses", {e[0], m_pzInconsistent}, AX_SEDGE_CONVEXITY_UNKNOWN},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.eType, Convexity(SharpOver(c.vEdge))) << c.acCase;
    AX_ELEMENT* pzDegenerate = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzDegenerate));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, Convexity(pzDegenerate));
    AX_ELEMENT* pzNone = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_NONE, &pzNone));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, Convexity(pzNone));
    int eType = 0;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckSEdgeConvexity(nullptr, 0.2, 20.0, &eType); }, "0 != pzSEdge"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckSEdgeConvexity(pzNone, 0.2, 20.0, nullptr); }, "0 != peType"));
}

// An edge that cannot be judged takes its own records off the error stack
// and leaves those pushed before.
TEST_F(SEdgeConvexityTest, AnUnjudgedEdgeDropsOnlyItsOwnRecords)
{
    AX_ELEMENT* pzSEdge = SharpOver({m_pzInconsistent});
    QrvErrorLogScope zLog;
    erPush("caller", 7, "kept");
    int eType = -9;
    EXPECT_EQ(0, ax_CheckSEdgeConvexity(pzSEdge, 0.2, 20.0, &eType));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, eType);
    EXPECT_EQ(1, QrvErrorLogScope::Count());
    EXPECT_TRUE(QrvErrorLogScope::Has("caller", "kept"));
}

TEST_F(SEdgeConvexityTest, AFilletSEdgeIsJudgedByWhatItsFacesRecord)
{
    const std::vector<AX_ELEMENT*>& f = m_zCube.vFace;
    MarkFillet(f[0], 1);
    MarkFillet(f[1], 1);
    MarkFillet(f[2], -1);
    MarkFillet(f[3], -1);
    MarkFillet(f[4], 0);
    MarkFillet(f[5], 1, true);
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vFace;
        int eType;
    } aCase[] = {
        {"convex faces", {f[0], f[1]}, AX_SEDGE_CONVEXITY_CONVEX},
        {"concave faces", {f[2], f[3]}, AX_SEDGE_CONVEXITY_CONCAVE},
        {"1, 1, -1", {f[0], f[1], f[2]}, AX_SEDGE_CONVEXITY_MIXED},
        {"a face recording 0", {f[4]}, AX_SEDGE_CONVEXITY_MIXED},
        // The check fails on the unreadable record: nothing is decided.
        {"a record that cannot be read", {f[0], f[5]}, AX_SEDGE_CONVEXITY_UNKNOWN},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.eType, Convexity(StripOver(AX_SEDGE_TYPE_FILLET, c.vFace))) << c.acCase;

    // A face without fillet-face attribute, in a cube of its own.
    axtest::BrepBodyBuilder b(m_pzCube);
    const axtest::BrepHandles zOther = axtest::AddCube(b, {0, 0, 5});
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, Convexity(StripOver(AX_SEDGE_TYPE_FILLET, {f[0], zOther.vFace[0]})));
    // A chamfer face without its record cannot be read; the check fails and
    // decides nothing.
    AX_ELEMENT* pzFace = zOther.vFace[1];
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(SP_ATTR_TYPE_CHAMFER_FACE, 1, &pzFace, &pzAttr));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, Convexity(StripOver(AX_SEDGE_TYPE_CHAMFER, {pzFace})));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, Convexity(StripOver(AX_SEDGE_TYPE_CHAMFER, {zOther.vFace[2]})));
}

} // namespace
