// Stitching coincident edges of factory-built faces and boxes: edge, vertex
// and shell counts worked out by hand, the shells closed afterwards and the
// face-use senses consistent across the stitched edges.
#include "vuq_topology/curve_projection/ax_StitchEdges.h"

#include "vuq_topology/curve_projection/StitchTestSupport.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestoreValue.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

using duptest::Point3;

class StitchEdgesTest : public duptest::DuplicateFaceFixture {
protected:
    AX_ELEMENT* Body() const { return m_pzBody; }
    size_t EdgeCount() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size(); }
    size_t VertexCount() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size(); }
    // Shells that hold face uses.
    size_t ShellCount() const
    {
        size_t n = 0;
        for (AX_ELEMENT* pShell : axtest::BrepListOf(Body(), AX_LIST_BODY_SHELL))
            n += axtest::BrepListOf(pShell, AX_LIST_SHELL_TFACE).empty() ? 0 : 1;
        return n;
    }
    AX_ELEMENT* NewVolume() { return axtest::BrepBodyBuilder(m_pzBody).AddVolume(); }

    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                v.push_back(pEdge);
            }
        return v;
    }
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pShell) { return axtest::BrepFacesOfShell(pShell); }
    // For each number of uses by the shell's faces, the number of edges
    // used that often: a closed shell has no edge used once.
    static std::map<size_t, size_t> UseCounts(AX_ELEMENT* pShell)
    {
        std::map<AX_ELEMENT*, size_t> mnUse;
        for (AX_ELEMENT* pFace : FacesOf(pShell))
            for (AX_ELEMENT* pEdge : EdgesOf(pFace))
                ++mnUse[pEdge];
        std::map<size_t, size_t> m;
        for (const auto& z : mnUse)
            ++m[z.second];
        return m;
    }
    static int DirectionOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTFace = nullptr;
        int i = 0;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pFace, &pTFace));
        EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &i));
        return i;
    }
    // Each pair of faces along a two-use edge runs the edge in opposite
    // senses once their face-use directions are counted in.
    static void ExpectConsistentSenses(AX_ELEMENT* pEdge)
    {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC);
        ASSERT_EQ(2u, vUvc.size());
        int aiSense[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pLoop = nullptr;
            AX_ELEMENT* pFace = nullptr;
            int iDir = 0;
            ASSERT_EQ(0, ax_getdir(vUvc[i], &iDir));
            ASSERT_EQ(0, ax_GetUvcLoop(vUvc[i], &pLoop));
            ASSERT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
            aiSense[i] = iDir * DirectionOf(pFace);
        }
        EXPECT_NE(0, aiSense[0]);
        EXPECT_EQ(-aiSense[0], aiSense[1]);
    }
    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
    {
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
};

// Two squares side by side, built apart: their common side is two edges
// until stitched; the other sides find no partner. A null entry is skipped
// and stays null.
TEST_F(StitchEdgesTest, CoincidentEdgesBecomeOne)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 0, 2, 1);
    std::vector<AX_ELEMENT*> vEdge = EdgesOf(pA);
    vEdge.push_back(nullptr);
    for (AX_ELEMENT* p : EdgesOf(pB))
        vEdge.push_back(p);
    const size_t nEdge = EdgeCount();
    ASSERT_EQ(0, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(nEdge - 1, EdgeCount());
    EXPECT_EQ(6u, VertexCount());
    EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
    EXPECT_EQ(nullptr, vEdge[4]);
    // Of the two given edges of the common side the one merged away leaves
    // a null entry, not a stale handle.
    EXPECT_EQ(1, (vEdge[1] == nullptr) + (vEdge[8] == nullptr));
    EXPECT_EQ(EdgesOf(pA)[1], vEdge[1] != nullptr ? vEdge[1] : vEdge[8]);

    // Again, with the result: seven edges, the shared one once.
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> vAll = EdgesOf(pA);
    for (AX_ELEMENT* p : EdgesOf(pB))
        vAll.push_back(p);
    ASSERT_EQ(0, ax_StitchEdges(static_cast<int>(vAll.size()), vAll.data(), &n, &ap));
    const std::vector<AX_ELEMENT*> vResult = Take(n, ap);
    EXPECT_EQ(7u, std::set<AX_ELEMENT*>(vResult.begin(), vResult.end()).size());
    EXPECT_EQ(7u, vResult.size());
    EXPECT_EQ(nEdge - 1, EdgeCount());
}

// The fixture's squares fill the parameter square of their planes, so that
// edges rebuilt from their faces stay where the squares put them.
TEST_F(StitchEdgesTest, TheFixtureSquaresFillTheirPlanes)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pFace = stitchtest::Square(f, 1.004, -1, 2, 0.5);
    stitchtest::ExpectNear({1.004, -1, 0}, stitchtest::SurfaceCorner(pFace, 0, 0));
    stitchtest::ExpectNear({2, 0.5, 0}, stitchtest::SurfaceCorner(pFace, 1, 1));
    const stitchtest::Seam z = stitchtest::SeamPlace(stitchtest::SideOf(pFace, stitchtest::RIGHT));
    stitchtest::ExpectNear({2, -1, 0}, z.start);
    stitchtest::ExpectNear({2, 0.5, 0}, z.end);
    stitchtest::ExpectNear({2, -0.25, 0}, z.middle);
}

// Two squares 0.004 apart (within model tolerance 0, 0.01): the corners of
// the facing sides that carry a forbid-change mark keep their place, on
// whichever square they are, and with any clean-up the seam runs between
// them; the marks stay.
TEST_F(StitchEdgesTest, AForbidChangeVertexKeepsItsPlaceOnEitherSheet)
{
    const struct {
        const char* acName;
        bool bMarkFirst;
        int iCleanUp;
    } aCase[] = {
        {"marks on the first square", true, 2},
        {"marks on the second square", false, 2},
        {"marks on the first square, changed edges cleaned", true, 1},
        {"marks on the first square, no clean-up", true, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr), g(nullptr);
        AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
        AX_ELEMENT* pB = stitchtest::Square(g, 1.004, 0, 2, 1);
        const double x = c.bMarkFirst ? 1.0 : 1.004;
        duptest::FactoryFaces& zMarked = c.bMarkFirst ? f : g;
        for (const double y : {0.0, 1.0})
            ASSERT_EQ(0, ax_MarkForbidChangeElement(zMarked.Vertex({x, y, 0}), AX_FORBID_TYPE_PLAIN));
        std::vector<AX_ELEMENT*> vEdge = stitchtest::SidesOf(pA);
        for (AX_ELEMENT* p : stitchtest::SidesOf(pB))
            vEdge.push_back(p);
        ASSERT_EQ(0, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 0, c.iCleanUp, 0, nullptr,
                                     nullptr));
        EXPECT_EQ(7u, EdgeCount());
        EXPECT_EQ(6u, VertexCount());
        AX_ELEMENT* pSeam = stitchtest::SideOf(pA, stitchtest::RIGHT);
        ASSERT_EQ(pSeam, stitchtest::SideOf(pB, stitchtest::LEFT));
        const stitchtest::Seam z = stitchtest::SeamPlace(pSeam);
        EXPECT_EQ((std::set<Point3>{{x, 0, 0}, {x, 1, 0}}), (std::set<Point3>{z.start, z.end}));
        if (c.iCleanUp != 0) {
            stitchtest::ExpectNear({x, 0.5, 0}, z.middle);
        }
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            Point3 p{};
            int bForbid = 0;
            ASSERT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
            ASSERT_EQ(0, ax_IsElementForbidChange(pVertex, &bForbid, nullptr));
            EXPECT_EQ(p[0] == x, bForbid != 0) << p[0] << ", " << p[1];
        }
    }
}

// Two unit boxes side by side, each in a shell of its own volume; the
// edges of the touching faces (x = 1) are stitched. Vertices merge in every
// case (16 - 4); the edges merge (24 - 4) unless the flag keeps edges of
// different shells apart; flag 1 joins the shells. Each shell stays closed:
// the touching faces' edges are used four times after a join, twice within
// each of two shells otherwise.
TEST_F(StitchEdgesTest, TwoBoxesSharingAFaceAcrossTheirShells)
{
    const struct {
        const char* acName;
        int iFlag, iMergeOption, iCleanUp;
        size_t nEdge, nShell, nResult;
    } aCase[] = {
        {"cleaner's call, shells kept", 2, 1, 0, 20, 2, 4},
        {"cleaner's call, shells joined", 1, 1, 0, 20, 1, 4},
        {"shells kept, pairwise, clean-up of changed edges", 2, 0, 1, 20, 2, 4},
        {"shells joined", 1, 0, 2, 20, 1, 4},
        {"shells joined, clean-up of changed edges", 1, 0, 1, 20, 1, 4},
        {"shells apart", 0, 0, 2, 24, 2, 8},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        pftest::PlanarFaceBuilder a, b;
        AX_ELEMENT* pShellA = a.AddShell(NewVolume());
        AX_ELEMENT* pShellB = b.AddShell(NewVolume());
        const std::vector<AX_ELEMENT*> vA = a.AddBoxFaces(pShellA, {0, 0, 0}, {1, 1, 1});
        const std::vector<AX_ELEMENT*> vB = b.AddBoxFaces(pShellB, {1, 0, 0}, {2, 1, 1});
        ASSERT_EQ(24u, EdgeCount());
        ASSERT_EQ(16u, VertexCount());
        std::vector<AX_ELEMENT*> vEdge = EdgesOf(vA[5]);
        for (AX_ELEMENT* p : EdgesOf(vB[4]))
            vEdge.push_back(p);

        vuq::KevAutoRestoreFlagToMergeShellInStitchEdges zFlag(c.iFlag);
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), c.iMergeOption, c.iCleanUp, 0,
                                     &n, &ap));
        const std::vector<AX_ELEMENT*> vResult = Take(n, ap);
        EXPECT_EQ(c.nResult, vResult.size());
        EXPECT_EQ(c.nEdge, EdgeCount());
        EXPECT_EQ(12u, VertexCount());
        EXPECT_EQ(c.nShell, ShellCount());
        for (AX_ELEMENT* pShell : axtest::BrepListOf(Body(), AX_LIST_BODY_SHELL)) {
            const std::map<size_t, size_t> m = UseCounts(pShell);
            if (m.empty())
                continue;
            if (c.nShell == 1)
                EXPECT_EQ((std::map<size_t, size_t>{{2, 16}, {4, 4}}), m);
            else
                EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), m);
        }
        if (c.nEdge == 20) {
            for (AX_ELEMENT* pEdge : vResult)
                EXPECT_EQ(4u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
            const std::vector<AX_ELEMENT*> vSideA = EdgesOf(vA[5]), vSideB = EdgesOf(vB[4]);
            const std::set<AX_ELEMENT*> zResult(vResult.begin(), vResult.end());
            EXPECT_EQ(zResult, std::set<AX_ELEMENT*>(vSideA.begin(), vSideA.end()));
            EXPECT_EQ(zResult, std::set<AX_ELEMENT*>(vSideB.begin(), vSideB.end()));
        }
        for (AX_ELEMENT* pFace : vA)
            EXPECT_EQ(1, DirectionOf(pFace));
        for (AX_ELEMENT* pFace : vB)
            EXPECT_EQ(1, DirectionOf(pFace));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// Two sheets of two squares each, [0, 1] x [0, 2] and [1, 2] x [0, 2], each
// in a shell of its own volume, stitched along x = 1 with the merge-shell
// flag 1: whether the coincident edges are merged pair by pair or each group
// into its prior edge, the sheets end in one shell, the other shell and its
// volume gone, and the face uses agree across the seam.
TEST_F(StitchEdgesTest, TwoSheetsStitchIntoOneShell)
{
    const struct {
        const char* acName;
        int iMergeOption, iCleanUp;
    } aCase[] = {
        {"pairwise", 0, 2},
        {"pairwise, no clean-up", 0, 0},
        {"into the prior edge", 1, 2},
        {"into the prior edge, no clean-up", 1, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        pftest::PlanarFaceBuilder a, b;
        AX_ELEMENT* pShellA = a.AddShell(NewVolume());
        AX_ELEMENT* pShellB = b.AddShell(NewVolume());
        std::vector<AX_ELEMENT*> vFace;
        for (const double y : {0.0, 1.0}) {
            vFace.push_back(a.AddRect(pShellA, pftest::PlaneRect{{0, y, 0}, {1, 0, 0}, {0, 1, 0}}));
            vFace.push_back(b.AddRect(pShellB, pftest::PlaneRect{{1, y, 0}, {1, 0, 0}, {0, 1, 0}}));
        }
        ASSERT_EQ(14u, EdgeCount());
        ASSERT_EQ(2u, ShellCount());
        std::vector<AX_ELEMENT*> vEdge;
        for (AX_ELEMENT* pFace : vFace)
            for (AX_ELEMENT* p : EdgesOf(pFace))
                vEdge.push_back(p);

        vuq::KevAutoRestoreFlagToMergeShellInStitchEdges zFlag(1);
        ASSERT_EQ(0, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), c.iMergeOption, c.iCleanUp, 0,
                                     nullptr, nullptr));
        EXPECT_EQ(12u, EdgeCount());
        EXPECT_EQ(9u, VertexCount());
        ASSERT_EQ(1u, axtest::BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
        EXPECT_EQ(1u, axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME).size());
        AX_ELEMENT* pShell = axtest::BrepListOf(Body(), AX_LIST_BODY_SHELL)[0];
        EXPECT_EQ(4u, FacesOf(pShell).size());
        EXPECT_EQ((std::map<size_t, size_t>{{1, 8}, {2, 4}}), UseCounts(pShell));
        for (AX_ELEMENT* pFace : vFace)
            EXPECT_EQ(1, DirectionOf(pFace));
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
            if (axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size() == 2)
                ExpectConsistentSenses(pEdge);
    }
}

// An open box (no top) and a square sheet over it, built apart in a shell
// of their own: stitching the box's free edges to the sheet's joins the
// sheet into the box's shell (its face use loses its direction on the way)
// and the sense check gives it the direction that closes the box outward:
// forward for a sheet whose normal is +z, backward for one built the other
// way round, whose edges then run along the box's instead of against them.
TEST_F(StitchEdgesTest, ASheetClosesAnOpenBoxWithConsistentSenses)
{
    for (const bool bReversed : {false, true}) {
        SCOPED_TRACE(bReversed ? "sheet facing in" : "sheet facing out");
        m_pzBody = NewBody();
        pftest::PlanarFaceBuilder a, b;
        AX_ELEMENT* pShellA = a.AddShell(NewVolume());
        AX_ELEMENT* pShellB = b.AddShell(NewVolume());
        std::vector<AX_ELEMENT*> vBox = a.AddBoxFaces(pShellA, {0, 0, 0}, {1, 1, 1});
        // Take the top away: its four edges become free.
        std::vector<AX_ELEMENT*> vFree = EdgesOf(vBox[1]);
        ASSERT_EQ(0, ax_dlfcal(0, vBox[1]));
        vBox.erase(vBox.begin() + 1);
        const pftest::PlaneRect r = bReversed ? pftest::PlaneRect{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}
                                              : pftest::PlaneRect{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
        AX_ELEMENT* pSheet = b.AddRect(pShellB, r);
        for (AX_ELEMENT* p : EdgesOf(pSheet))
            vFree.push_back(p);
        ASSERT_EQ(16u, EdgeCount());
        ASSERT_EQ(12u, VertexCount());

        vuq::KevAutoRestoreFlagToMergeShellInStitchEdges zFlag(1);
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_StitchEdges(static_cast<int>(vFree.size()), vFree.data(), &n, &ap));
        const std::vector<AX_ELEMENT*> vResult = Take(n, ap);
        EXPECT_EQ(4u, vResult.size());
        EXPECT_EQ(12u, EdgeCount());
        EXPECT_EQ(8u, VertexCount());
        ASSERT_EQ(1u, ShellCount());
        AX_ELEMENT* pShell = nullptr;
        ASSERT_EQ(0, ax_GetTFaceShell(axtest::BrepListOf(pSheet, AX_LIST_FACE_TFACE).at(0), &pShell));
        EXPECT_EQ(6u, FacesOf(pShell).size());
        EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), UseCounts(pShell));
        EXPECT_EQ(bReversed ? -1 : 1, DirectionOf(pSheet));
        for (AX_ELEMENT* pFace : vBox)
            EXPECT_EQ(1, DirectionOf(pFace));
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
            ExpectConsistentSenses(pEdge);
        // The closed-shell check takes every face use as forward.
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, !bReversed));
    }
}

// A long free edge against two short ones whose common vertex lies on it:
// the long edge is broken there first, so that both halves stitch. Before:
// 4 + 7 edges, 4 + 6 vertices; after: one more edge from the break and two
// merged away, the two end vertices and the middle one merged.
TEST_F(StitchEdgesTest, ALongEdgeIsBrokenAtAVertexOnItBeforeMerging)
{
    duptest::FactoryFaces f(m_pShell), g(m_pShell);
    AX_ELEMENT* pLong = stitchtest::Square(f, 0, -1, 2, 0);
    AX_ELEMENT* pLeft = stitchtest::Square(g, 0, 0, 1, 1);
    AX_ELEMENT* pRight = stitchtest::Square(g, 1, 0, 2, 1);
    ASSERT_EQ(11u, EdgeCount());
    ASSERT_EQ(10u, VertexCount());
    std::vector<AX_ELEMENT*> vEdge = {EdgesOf(pLong)[2], EdgesOf(pLeft)[0], EdgesOf(pRight)[0]};
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_StitchEdges(3, vEdge.data(), &n, &ap));
    const std::vector<AX_ELEMENT*> vResult = Take(n, ap);
    EXPECT_EQ(2u, vResult.size());
    EXPECT_EQ(10u, EdgeCount());
    EXPECT_EQ(8u, VertexCount());
    const std::vector<AX_ELEMENT*> vLong = EdgesOf(pLong);
    ASSERT_EQ(5u, vLong.size());
    const std::set<AX_ELEMENT*> zLong(vLong.begin(), vLong.end());
    EXPECT_EQ(1u, zLong.count(EdgesOf(pLeft)[0]));
    EXPECT_EQ(1u, zLong.count(EdgesOf(pRight)[0]));
    for (AX_ELEMENT* pEdge : vResult)
        EXPECT_EQ(2u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
}

// Edges that all go as short leave null entries and no result: the count
// reads 0 and the table null, whatever the caller's outputs held.
TEST_F(StitchEdgesTest, AllShortEdgesLeaveNothingToStitch)
{
    vuq::KelBrepFactory zFactory;
    const double a[3] = {0, 0, 0}, b[3] = {0.001, 0, 0}, c[3] = {5, 0, 0}, d[3] = {5.001, 0, 0};
    AX_ELEMENT* apVertex[4] = {zFactory.CreateVertex(a, nullptr), zFactory.CreateVertex(b, nullptr),
                               zFactory.CreateVertex(c, nullptr), zFactory.CreateVertex(d, nullptr)};
    geotest::CurvePtr pz1 = geotest::Line({0, 0, 0}, {0.001, 0, 0});
    geotest::CurvePtr pz2 = geotest::Line({5, 0, 0}, {5.001, 0, 0});
    AX_ELEMENT* apEdge[3] = {zFactory.CreateEdge(pz1.get(), apVertex[0], apVertex[1], nullptr), nullptr,
                             zFactory.CreateEdge(pz2.get(), apVertex[2], apVertex[3], nullptr)};
    int n = -7;
    AX_ELEMENT** ap = apEdge;
    ASSERT_EQ(0, ax_StitchEdges(3, apEdge, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    for (AX_ELEMENT* p : apEdge)
        EXPECT_EQ(nullptr, p);
    EXPECT_EQ(0u, EdgeCount());
}

// Two squares 0.03 apart across their facing sides (model tolerance 0 is
// 0.01): a limit of 0.02 leaves them apart, one of 0.05 stitches them on
// the way up; the model's tolerances read as before either way and the
// caller's array is left as it was.
TEST_F(StitchEdgesTest, TheToleranceGrowsUpToItsLimit)
{
    const struct {
        double dLimit;
        size_t nEdge, nVertex;
        int nResult;
    } aCase[] = {{0.02, 8, 8, 8}, {0.05, 7, 6, 7}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.dLimit);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr), g(nullptr);
        AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
        AX_ELEMENT* pB = stitchtest::Square(g, 1.03, 0, 2, 1);
        std::vector<AX_ELEMENT*> vEdge = EdgesOf(pA);
        for (AX_ELEMENT* p : EdgesOf(pB))
            vEdge.push_back(p);
        const std::vector<AX_ELEMENT*> vGiven = vEdge;
        double adBefore[16];
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_GetModelRawTolerance(m_pzModel, i, &adBefore[i]));
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_StitchEdgesWithTol2(c.dLimit, static_cast<int>(vEdge.size()), vEdge.data(), &n, &ap));
        Take(n, ap);
        EXPECT_EQ(c.nResult, n);
        EXPECT_EQ(c.nEdge, EdgeCount());
        EXPECT_EQ(c.nVertex, VertexCount());
        if (c.nEdge == 7) {
            EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
        }
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ASSERT_EQ(0, ax_GetModelRawTolerance(m_pzModel, i, &d));
            EXPECT_EQ(adBefore[i], d) << "tolerance " << i;
        }
        EXPECT_EQ(vGiven[1], vEdge[1]);
    }
}

TEST_F(StitchEdgesTest, BadInputIsRefusedWithoutAChange)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 0, 2, 1);
    AX_ELEMENT* apEdge[2] = {EdgesOf(pA)[1], EdgesOf(pB)[3]};
    const size_t nEdge = EdgeCount();
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, ax_StitchEdges3(2, nullptr, 1, 0, 0, nullptr, nullptr));
        EXPECT_EQ(1, ax_StitchEdges3(-1, apEdge, 1, 0, 0, nullptr, nullptr));
        EXPECT_EQ(1, ax_StitchEdgesWithTol(0.1, 2, nullptr));
        EXPECT_TRUE(zLog.HasName("st_StitchEdges"));
    }
    for (const double dTol : {0.0, -0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(dTol);
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, ax_StitchEdgesWithTol(dTol, 2, apEdge));
        EXPECT_TRUE(zLog.HasName("ax_StitchEdgesWithTol4"));
    }
    // A refused call still reports no edge.
    {
        QrvErrorLogScope zLog;
        int n = -7;
        AX_ELEMENT** ap = apEdge;
        EXPECT_EQ(1, ax_StitchEdges3(-1, apEdge, 1, 0, 0, &n, &ap));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, ap);
        n = -7;
        ap = apEdge;
        EXPECT_EQ(1, ax_StitchEdgesWithTol2(std::nan(""), 2, apEdge, &n, &ap));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, ap);
    }
    EXPECT_EQ(nEdge, EdgeCount());
    EXPECT_EQ(0, ax_StitchEdges(0, nullptr, nullptr, nullptr));
}

// A square whose plane stops where the square begins (the plane of the unit
// square next to it, so that its loop lies beyond the plane's parameter
// range), touching its neighbour or 0.005 from it: the stitching joins the
// facing sides, but the clean-up, which rebuilds edges on their faces'
// surfaces, would draw the square onto the plane's edge and delete it. It
// fails with the clean-up's code instead and keeps the square where it was.
TEST_F(StitchEdgesTest, AFaceOffItsSurfaceIsKeptAndTheCleanUpFails)
{
    const struct {
        double dGap;
        int iCleanUp, iCode;
    } aCase[] = {{0.0, 1, 63}, {0.0, 2, 61}, {0.005, 1, 63}, {0.005, 2, 61}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "gap " << c.dGap << ", clean-up " << c.iCleanUp);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr), g(nullptr);
        AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
        const double x0 = 1 + c.dGap;
        AX_ELEMENT* pOff = g.Face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {{x0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {x0, 1, 0}});
        std::vector<AX_ELEMENT*> vEdge = EdgesOf(pA);
        for (AX_ELEMENT* p : EdgesOf(pOff))
            vEdge.push_back(p);
        const stitchtest::Seam zFar = stitchtest::SeamPlace(stitchtest::SideOf(pOff, stitchtest::RIGHT));
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iCode, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 0, c.iCleanUp, 0, nullptr,
                                           nullptr));
        EXPECT_TRUE(zLog.Has("st_CleanEntitiesAroundEdges", "a face lies outside its surface's parameter range"));
        EXPECT_EQ(2u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pOff)[3]);
        EXPECT_EQ(7u, EdgeCount());
        const stitchtest::Seam z = stitchtest::SeamPlace(stitchtest::SideOf(pOff, stitchtest::RIGHT));
        stitchtest::ExpectNear(zFar.start, z.start);
        stitchtest::ExpectNear(zFar.end, z.end);
        stitchtest::ExpectNear(zFar.middle, z.middle);
        EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(Body()), false));
    }
}

// Bodies number their edges each from 1. With switch 116 CHECK_ALL_INDEX
// set, which has id lookups search every body of the model in list order,
// stitching two squares of a second body stitches them and leaves the
// first body's two squares, side by side with the same ids, unstitched.
TEST_F(StitchEdgesTest, StitchingStaysInTheCurrentBody)
{
    _AX_BODY* pzFirst = reinterpret_cast<_AX_BODY*>(Body());
    duptest::FactoryFaces f0(nullptr), g0(nullptr);
    stitchtest::Square(f0, 0, 0, 1, 1);
    stitchtest::Square(g0, 1, 0, 2, 1);
    m_pzBody = NewBody();
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 0, 2, 1);
    std::vector<AX_ELEMENT*> vEdge = EdgesOf(pA);
    for (AX_ELEMENT* p : EdgesOf(pB))
        vEdge.push_back(p);
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 1);
    const int iRc = ax_StitchEdges(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, nullptr);
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 0);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(7u, EdgeCount());
    EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
    EXPECT_EQ(8u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzFirst), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(8u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzFirst), AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(pzFirst, false));
    EXPECT_TRUE(axtest::CheckBodyTopology(reinterpret_cast<_AX_BODY*>(Body()), false));
}

} // namespace
