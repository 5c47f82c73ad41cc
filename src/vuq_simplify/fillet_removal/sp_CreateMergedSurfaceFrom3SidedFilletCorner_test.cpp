#include "vuq_simplify/fillet_removal/sp_CreateMergedSurfaceFrom3SidedFilletCorner.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepEdgeUse;
using axtest::BrepIdOf;

// Two layouts of corner faces with the faces around them.
//   Cube: the top of the unit cube, whose four neighbours are the sides.
//   Pair: in the plane z = 0, the square A = [0, 2]^2 and the triangle B on
//         its top side up to (1, 3); a triangle on each of their other five
//         sides: O1 below A, F1 right of A, F2 left of A, F3 right of B, O2
//         left of B. A has 4 neighbours, B has 3.
class FilletCornerTest : public axtest::BrepBodyFixture {
protected:
    void BuildCube()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        m_pTop = m_zCube.vFace[1];
    }
    void BuildPair()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* p0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* p1 = b.AddVertex({2, 0, 0});
        AX_ELEMENT* p2 = b.AddVertex({2, 2, 0});
        AX_ELEMENT* p3 = b.AddVertex({0, 2, 0});
        AX_ELEMENT* p4 = b.AddVertex({1, 3, 0});
        m_eA0 = b.AddLineEdge(p0, p1);
        m_eA1 = b.AddLineEdge(p1, p2);
        AX_ELEMENT* eS = b.AddLineEdge(p2, p3);
        m_eA3 = b.AddLineEdge(p3, p0);
        AX_ELEMENT* eB1 = b.AddLineEdge(p2, p4);
        AX_ELEMENT* eB2 = b.AddLineEdge(p4, p3);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pA = b.AddPlanarFace(pShell, {{m_eA0, 1}, {m_eA1, 1}, {eS, 1}, {m_eA3, 1}});
        m_pB = b.AddPlanarFace(pShell, {{eS, -1}, {eB1, 1}, {eB2, 1}});
        // A triangle on the side a -> b of A or B, its apex at q.
        auto Side = [&](AX_ELEMENT* pEdge, AX_ELEMENT* a, AX_ELEMENT* c, const axtest::BrepPoint3& q) {
            AX_ELEMENT* pq = b.AddVertex(q);
            return b.AddPlanarFace(pShell, {{b.AddLineEdge(a, pq), 1}, {b.AddLineEdge(pq, c), 1}, {pEdge, -1}});
        };
        m_pO1 = Side(m_eA0, p0, p1, {1, -1, 0});
        m_pF1 = Side(m_eA1, p1, p2, {3, 1, 0});
        m_pF2 = Side(m_eA3, p3, p0, {-1, 1, 0});
        m_pF3 = Side(eB1, p2, p4, {2, 3, 0});
        m_pO2 = Side(eB2, p4, p3, {0, 3, 0});
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT* m_pTop = nullptr;
    AX_ELEMENT *m_pA = nullptr, *m_pB = nullptr, *m_pO1 = nullptr, *m_pO2 = nullptr;
    AX_ELEMENT *m_pF1 = nullptr, *m_pF2 = nullptr, *m_pF3 = nullptr;
    AX_ELEMENT *m_eA0 = nullptr, *m_eA1 = nullptr, *m_eA3 = nullptr;
};

SpFilletMap MapOf(const std::vector<SpFilletEntry>& v)
{
    SpFilletMap m;
    for (const SpFilletEntry& e : v)
        m[e.pzFace] = e;
    return m;
}

std::vector<int> IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int> vi;
    for (AX_ELEMENT* p : v)
        vi.push_back(BrepIdOf(p));
    return vi;
}

// The chain round the cube's top runs from its edge of smallest id; the
// pair's round both faces, the shared side left out; the neighbour counts
// come with it.
TEST_F(FilletCornerTest, BoundaryChains)
{
    BuildCube();
    std::vector<AX_ELEMENT*> vChain;
    std::vector<int> vn;
    ASSERT_EQ(0, st_GetBoundaryEdgeChainOfFaces({m_pTop}, &vChain, &vn));
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), IdsOf(vChain));
    EXPECT_EQ(std::vector<int>{4}, vn);

    BuildPair();
    ASSERT_EQ(0, st_GetBoundaryEdgeChainOfFaces({m_pA, m_pB}, &vChain, &vn));
    EXPECT_EQ(5u, vChain.size());
    EXPECT_EQ(m_eA0, vChain.front());
    EXPECT_EQ(m_eA3, vChain.back());
    EXPECT_EQ((std::vector<int>{4, 3}), vn);
    // The start follows the ids, whatever the handles: with A's bottom side
    // numbered last the chain starts on its right side.
    ASSERT_EQ(0, ax_setidx(m_eA0, 1000));
    ASSERT_EQ(0, st_GetBoundaryEdgeChainOfFaces({m_pA, m_pB}, &vChain, &vn));
    EXPECT_EQ(m_eA1, vChain.front());
    EXPECT_EQ(m_eA0, vChain.back());

    // No faces; faces without a boundary (the whole cube); two boundaries.
    EXPECT_EQ(1, st_GetBoundaryEdgeChainOfFaces({}, &vChain, &vn));
    BuildCube();
    EXPECT_EQ(10, st_GetBoundaryEdgeChainOfFaces(m_zCube.vFace, &vChain, &vn));
    EXPECT_EQ(40, st_GetBoundaryEdgeChainOfFaces({m_zCube.vFace[0], m_pTop}, &vChain, &vn));
}

struct TypeCase {
    const char* acName;
    bool bPair;
    // Kind and radius of the first three fillets (cube: front, right, back;
    // pair: F1, F2, F3).
    int aiKind[3];
    double adRadius[3];
    int iType;
};

// The corner types of the table, each row once; radii that differ by
// exactly the tolerance (0.5) count as equal.
TEST_F(FilletCornerTest, CornerTypes)
{
    const double x = 0.5;
    const TypeCase aCase[] = {
        {"1 1 1 equal", false, {1, 1, 1}, {2, 2, 2}, 1},
        {"1 1 1 apart by the tolerance", false, {1, 1, 1}, {2, 1.75, 1.5}, 1},
        {"1 1 1 the middle near the small", false, {1, 1, 1}, {3, 1.25, 1}, 2},
        {"1 1 1 the middle near the large", false, {1, 1, 1}, {3, 2.75, 1}, 3},
        {"1 1 1 all apart", false, {1, 1, 1}, {3, 2, 1}, 4},
        {"2 2 2 equal", false, {2, 2, 2}, {2, 2, 2}, 5},
        {"2 2 2 the middle near the small", false, {2, 2, 2}, {1, 3, 1.25}, 6},
        {"2 2 2 the middle near the large", false, {2, 2, 2}, {2.75, 1, 3}, 7},
        {"2 2 2 all apart", true, {2, 2, 2}, {1, 2, 3}, 8},
        {"1 2 2 equal", false, {2, 1, 2}, {2, 2, 2}, 9},
        {"1 2 2 the convex one large", false, {2, 2, 1}, {1, 1, 3}, 10},
        {"1 2 2 all apart", false, {1, 2, 2}, {3, 2, 1}, 11},
        {"1 2 2 all apart, two faces", true, {1, 2, 2}, {3, 2, 1}, 12},
        {"1 2 2 the convex one between, two faces", true, {2, 1, 2}, {3, 2, 2}, 13},
        {"1 2 2 the convex one small, two faces", true, {2, 2, 1}, {3, 2, 1}, 14},
        {"1 1 2 equal", false, {1, 2, 1}, {2, 2, 2}, 15},
        {"1 1 2 the concave one large", false, {2, 1, 1}, {3, 1, 1}, 16},
        {"1 1 2 all apart", false, {1, 1, 2}, {2, 1, 3}, 17},
        {"1 1 2 all apart, two faces", true, {1, 1, 2}, {2, 1, 3}, 18},
        {"1 1 2 the concave one between, two faces", true, {1, 1, 2}, {3, 2, 2.5}, 19},
        {"1 1 2 the concave one small, two faces", true, {1, 2, 1}, {3, 1, 2}, 20},
        {"1 2 2 the convex one small, one face", false, {2, 2, 1}, {3, 2, 1}, 255},
        {"a kind of neither", false, {1, 0, 1}, {2, 2, 2}, 255},
    };
    for (const TypeCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bPair)
            BuildPair();
        else
            BuildCube();
        const std::vector<AX_ELEMENT*> vFillet =
            c.bPair ? std::vector<AX_ELEMENT*>{m_pF1, m_pF2, m_pF3}
                    : std::vector<AX_ELEMENT*>{m_zCube.vFace[2], m_zCube.vFace[3], m_zCube.vFace[4]};
        std::vector<SpFilletEntry> vEntry;
        for (int i = 0; i < 3; ++i)
            vEntry.push_back({vFillet[static_cast<size_t>(i)], c.adRadius[i], c.aiKind[i]});
        SpFilletCorner z;
        const std::vector<AX_ELEMENT*> vCorner =
            c.bPair ? std::vector<AX_ELEMENT*>{m_pA, m_pB} : std::vector<AX_ELEMENT*>{m_pTop};
        const int iRc = st_ClassifyFilletCorner(&z, x, vCorner, MapOf(vEntry));
        if (c.iType == 255) {
            EXPECT_EQ(255, iRc);
            EXPECT_EQ(0, z.iType);
            EXPECT_TRUE(z.vFillet.empty());
            continue;
        }
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(c.iType, z.iType);
        EXPECT_EQ(vCorner, z.vCornerFace);
        EXPECT_EQ(c.bPair ? 5u : 4u, z.vBoundaryChain.size());
        ASSERT_EQ(3u, z.vFillet.size());
        // Sorted: kind 1 first, the larger radius first within a kind.
        for (size_t i = 0; i + 1 < 3; ++i) {
            const SpFilletEntry &a = z.vFillet[i], &b = z.vFillet[i + 1];
            EXPECT_TRUE(a.iKind < b.iKind || (a.iKind == b.iKind && a.dRadius >= b.dRadius));
        }
        const bool bTwoFaceType = c.iType == 12 || c.iType == 13 || c.iType == 14 || c.iType >= 18;
        EXPECT_EQ(bTwoFaceType ? 1 : -1, z.iTwoFaceSubType);
    }
}

// Four fillets or two round one face are no supported corner, nor a face
// of three neighbours where one of four is asked for, nor a pair whose
// first face neighbours only one of the fillets.
TEST_F(FilletCornerTest, UnsupportedCorners)
{
    BuildCube();
    std::vector<SpFilletEntry> vFour;
    for (int i = 2; i < 6; ++i)
        vFour.push_back({m_zCube.vFace[static_cast<size_t>(i)], 1.0, 1});
    SpFilletCorner z;
    EXPECT_EQ(255, st_ClassifyFilletCorner(&z, 0.1, {m_pTop}, MapOf(vFour)));
    vFour.resize(2);
    EXPECT_EQ(255, st_ClassifyFilletCorner(&z, 0.1, {m_pTop}, MapOf(vFour)));
    // The top and the bottom: two chains.
    vFour.resize(3);
    EXPECT_EQ(10, st_ClassifyFilletCorner(&z, 0.1, {m_zCube.vFace[0], m_pTop}, MapOf(vFour)));
    EXPECT_EQ(0, z.iType);

    BuildPair();
    SpFilletCorner zPair;
    const std::vector<SpFilletEntry> vSorted = {{m_pF1, 2, 1}, {m_pF2, 2, 1}, {m_pF3, 2, 1}};
    EXPECT_EQ(0, st_CheckTwoFaceFilletCorner(&zPair, {m_pB, m_pA}, vSorted));
    EXPECT_EQ(1, zPair.iTwoFaceSubType);
    const std::vector<SpFilletEntry> vOther = {{m_pF1, 2, 1}, {m_pF3, 2, 1}, {m_pO2, 2, 1}};
    EXPECT_EQ(-1, st_CheckTwoFaceFilletCorner(&zPair, {m_pA, m_pB}, vOther));
    const std::vector<SpFilletEntry> vRoundB = {{m_pA, 2, 1}, {m_pF3, 2, 2}, {m_pO2, 2, 2}};
    EXPECT_EQ(255, st_ClassifyFilletCorner(&zPair, 0.1, {m_pB}, MapOf(vRoundB)));
    EXPECT_EQ(-1, st_CheckTwoFaceFilletCorner(&zPair, {m_pA}, vSorted));
    EXPECT_EQ(-1, st_CheckTwoFaceFilletCorner(&zPair, {m_pA, m_pF1}, vSorted));
}

// The surface needs three sides of readable edges with a face across
// each, and patch surfaces to fit to; no surface is handed out on any
// failure. The top of the cube taken as three sides is filled. Every call
// leaves the thread's NURBS tolerances as they were, set or not.
TEST_F(FilletCornerTest, MergedSurfaceChecksItsSides)
{
    BuildCube();
    std::vector<AX_ELEMENT*> vTopEdge;
    std::vector<int> vn;
    ASSERT_EQ(0, st_GetBoundaryEdgeChainOfFaces({m_pTop}, &vTopEdge, &vn));
    ASSERT_EQ(4u, vTopEdge.size());
    const std::vector<std::vector<AX_ELEMENT*>> vThree = {
        {vTopEdge[0], vTopEdge[1]}, {vTopEdge[2]}, {vTopEdge[3]}};
    struct Case {
        const char* acName;
        std::vector<std::vector<AX_ELEMENT*>> vvSide;
        std::vector<AX_ELEMENT*> vPatch;
        int iRc;
    } const aCase[] = {
        {"two sides", {vThree[0], vThree[1]}, {m_pTop}, 1},
        {"an empty side", {vThree[0], vThree[1], {}}, {m_pTop}, 1},
        {"no face across", vThree, m_zCube.vFace, 61},
        {"three sides", vThree, {m_pTop}, 0},
        {"no patch surface to fit to", vThree, {}, -1},
    };
    const double adThread[3] = {1e-4, 1e-12, 1e-3};
    for (const bool bSet : {false, true}) {
        const na::ThreadTolScope zKeep;
        if (bSet) {
            ASSERT_EQ(0, na::SetTolerances(adThread));
        }
        double adPair[2] = {0, 0}, dFit = 0;
        nfGetTol(adPair, &dFit);
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (bSet ? ", tolerances set on the thread" : ""));
            NF_SURFACE* pzSurface = reinterpret_cast<NF_SURFACE*>(&vn);
            EXPECT_EQ(c.iRc, sp_CreateMergedSurfaceFrom3SidedFilletCorner(0.01, c.vvSide, c.vPatch, &pzSurface));
            EXPECT_EQ(c.iRc == 0, pzSurface != nullptr);
            if (c.iRc == 0)
                nfFreNbf(&pzSurface);
            double adAfter[2] = {0, 0}, dFitAfter = 0;
            nfGetTol(adAfter, &dFitAfter);
            EXPECT_EQ(adPair[0], adAfter[0]);
            EXPECT_EQ(adPair[1], adAfter[1]);
            EXPECT_EQ(dFit, dFitAfter);
        }
    }
    EXPECT_EQ(1, sp_CreateMergedSurfaceFrom3SidedFilletCorner(0.01, vThree, {m_pTop}, nullptr));
}

} // namespace
