// Boundary loops of face groups, the regions they cut, and the complement
// faces that fill a group's holes.
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include "vuq_topology/wireframe_faces/WireframeFacesTestSupport.h"
#include "vuq_topology/wireframe_faces/ax_CountRegionDividedByFaces.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

using Loops = std::vector<std::vector<int>>;
using tjtest::P3;
using tjtest::Use;

class BoundaryLoopsTest : public wftest::WireframeFacesFixture {
protected:
    // The edge ids of each boundary loop, as sets (chain order aside).
    std::vector<std::set<int>> BoundaryOf(std::vector<AX_ELEMENT*> vFace, int* pbNonManifold = nullptr)
    {
        int nLoop = 0;
        int* pnSize = nullptr;
        AX_ELEMENT*** ppEdge = nullptr;
        EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces2(static_cast<int>(vFace.size()), vFace.data(), &nLoop,
                                                          &pnSize, &ppEdge, pbNonManifold));
        std::vector<std::set<int>> v;
        for (int l = 0; l < nLoop; ++l) {
            v.emplace_back();
            for (int e = 0; e < pnSize[l]; ++e)
                v.back().insert(IdOf(ppEdge[l][e]));
            void* pv = ppEdge[l];
            ax_free(&pv);
        }
        void* pv = ppEdge;
        ax_free(&pv);
        pv = pnSize;
        ax_free(&pv);
        return v;
    }
};

// Faces: 0 the square with the hole, 1 the hole filled, 2 and 3 the two
// triangles of the diagonal, 4 triangle 2 again.
const std::vector<std::vector<std::vector<Use>>> s_vFaces = {
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, -1}, {6, -1}, {5, -1}, {4, -1}}},
    {{{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
    {{{0, 1}, {1, 1}, {8, -1}}},
    {{{2, 1}, {3, 1}, {8, 1}}},
    {{{0, 1}, {1, 1}, {8, -1}}},
};

TEST_F(BoundaryLoopsTest, LoopsOfFaceGroups)
{
    NewSquareFaces(s_vFaces);
    const struct {
        const char* acName;
        std::vector<int> viFace;
        std::vector<std::set<int>> vExpected;
        int bNonManifold;
    } azCase[] = {
        {"FaceWithHole", {0}, {{1, 2, 3, 4}, {5, 6, 7, 8}}, 0},
        {"HoleFilled", {0, 1}, {{1, 2, 3, 4}}, 0},
        // The diagonal is used twice and drops out.
        {"TwoTriangles", {2, 3}, {{1, 2, 3, 4}}, 0},
        {"SidesAndDiagonalTwice", {0, 2, 3}, {{5, 6, 7, 8}}, 0},
        // The diagonal has three uses; the sides left once form no loop.
        {"ThreeUses", {2, 3, 4}, {}, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vFace;
        for (int i : c.viFace)
            vFace.push_back(m_vFace[i]);
        int bNonManifold = 0;
        const auto v = BoundaryOf(vFace, &bNonManifold);
        EXPECT_EQ(std::set<std::set<int>>(c.vExpected.begin(), c.vExpected.end()),
                  std::set<std::set<int>>(v.begin(), v.end()));
        EXPECT_EQ(c.bNonManifold, bNonManifold);
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFace = m_vFace[0];
    EXPECT_EQ(99, ax_GetBoundayLoopsOfConnectedFaces(1, &pzFace, nullptr, nullptr, nullptr));
}

// The directed loops run as the group's faces run their UV curves; a face
// taken reversed turns its loops.
TEST_F(BoundaryLoopsTest, DirectedLoopsFollowTheFaces)
{
    NewSquareFaces(s_vFaces);
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        AX_ELEMENT* apzFace[2] = {m_vFace[2], m_vFace[3]};
        const int aiDir[2] = {iDir, iDir};
        int nLoop = 0;
        int* pnSize = nullptr;
        AX_ELEMENT*** ppUvc = nullptr;
        int** ppDir = nullptr;
        ASSERT_EQ(0, ax_GetBoundaryLoopsOfConnectedFacesWithDirection(2, apzFace, aiDir, &nLoop, &pnSize, &ppUvc,
                                                                       &ppDir));
        ASSERT_EQ(1, nLoop);
        ASSERT_EQ(4, pnSize[0]);
        std::vector<int> v;
        for (int e = 0; e < 4; ++e) {
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(ppUvc[0][e], &pzEdge));
            v.push_back(ppDir[0][e] * IdOf(pzEdge));
        }
        std::rotate(v.begin(), std::min_element(v.begin(), v.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }),
                    v.end());
        EXPECT_EQ(iDir == 1 ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{-1, -4, -3, -2}), v);
        void* pv = nullptr;
        for (void** pp : {reinterpret_cast<void**>(ppUvc[0]), reinterpret_cast<void**>(ppDir[0])}) {
            pv = pp;
            ax_free(&pv);
        }
        for (void* p : {static_cast<void*>(ppUvc), static_cast<void*>(ppDir), static_cast<void*>(pnSize)}) {
            pv = p;
            ax_free(&pv);
        }
    }
}

// The hole's loop splits the square-with-hole from the filled hole; the
// diagonal with the two triangles as dividing faces leaves nothing.
TEST_F(BoundaryLoopsTest, RegionsCutByLoops)
{
    NewSquareFaces({s_vFaces[0], s_vFaces[1]});
    std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_vFace[1], AX_LIST_FACE_LOOP);
    int nRegion = -1;
    ASSERT_EQ(0, ax_CountRegionDividedByFaces(0, nullptr, 1, vLoop.data(), &nRegion));
    EXPECT_EQ(2, nRegion);
    // With the filled hole dividing, only the face around it is a region.
    AX_ELEMENT* pzDividing = m_vFace[1];
    ASSERT_EQ(0, ax_CountRegionDividedByFaces(1, &pzDividing, 1, vLoop.data(), &nRegion));
    EXPECT_EQ(1, nRegion);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CountRegionDividedByFaces(0, nullptr, 1, vLoop.data(), nullptr));
}

// The square with a hole and an island in the hole: one complement face,
// the hole's loop reversed round the island's loop reversed.
TEST_F(BoundaryLoopsTest, ComplementOfAHoleAroundAnIsland)
{
    const std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 0},
                               {8, 2, 0}, {8, 8, 0},  {2, 8, 0},   {4, 4, 0},  {6, 4, 0},
                               {6, 6, 0}, {4, 6, 0}};
    std::vector<uvtest::EdgeDef> vEdge;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({4 * r + i, 4 * r + (i + 1) % 4, uvtest::Line(v[4 * r + i], v[4 * r + (i + 1) % 4])});
    m_pzBody = NewBody(v, vEdge,
                       {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, -1}, {6, -1}, {5, -1}, {4, -1}}}},
                        {{{{8, 1}, {9, 1}, {10, 1}, {11, 1}}}}});
    for (AX_ELEMENT* pzFace : m_vFace)
        ASSERT_EQ(0, ax_stfcpu(pzFace));
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pzTSur));
    const size_t nFaceBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, st_CreateComplementSetFaces(adTol, pzTSur, m_vFace[0], 2, m_vFace.data(), &n, &ap));
    ASSERT_EQ(1, n);
    EXPECT_EQ((Loops{{5, 6, 7, 8}, {-9, -12, -11, -10}}), LoopsOf(ap[0]));
    EXPECT_NEAR(36.0 - 4.0, Area(ap[0]), 1e-6);
    // Only the complement face is new: the gathering face is gone.
    EXPECT_EQ(nFaceBefore + 1, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    ASSERT_EQ(0, ax_delfac(1, ap[0]));
    void* pv = ap;
    ax_free(&pv);

    // The square with its hole filled has one boundary loop: nothing.
    AX_ELEMENT* apzSquare[1] = {m_vFace[1]};
    ASSERT_EQ(0, st_CreateComplementSetFaces(adTol, pzTSur, nullptr, 1, apzSquare, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(nFaceBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
}

} // namespace
