// Edge sequences from hand-built intersection graphs on planes: vertices
// merged in the parameters and in space (known points surviving), edges
// broken at vertices on them, duplicate boundary edges summed and removed as
// internal, boundary points matched, the failures reported as 99.
#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_intersect/surface_surface/KitSsi2InputCalculateEdgeSequences.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

// In space this is 0.01 on the 100 unit plane, and half of it is still 0.005, above both distance
// tolerances (1e-6 and 1e-3). Vertices half a g_dUvTol apart can therefore be joined there only by
// their parameters.
const double g_dUvTol = 1e-4;
const double g_adTol[3] = {1e-6, g_dUvTol, 1e-3};
const double g_dTol = 1e-3;

// One edge of a hand-built graph: i0 and i1 index the UV list given to Build. A positive
// nPatchBoundary makes it a patch boundary edge with that count; 0 makes it an edge inside a
// patch.
struct EdgeDef {
    int i0;
    int i1;
    int nPatchBoundary;
};

class Ssi2CalculateEdgeSequencesTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 30.0));
        // 100 x 100 units: UV points 1e-4 apart are 0.01 apart in space.
        m_pzPlane = geotest::Plane({0, 0, 0}, {100, 0, 0}, {0, 100, 0});
    }
    void TearDown() override
    {
        // What was made on the model goes before the base class tears the model down, the reverse
        // of the order in SetUp.
        m_vpzVtx.clear();
        m_pzPlane.reset();
        KernelModelFixture::TearDown();
    }

    // Builds a fresh graph for one call of Run. The reference parameters are all zero, since the
    // tested function does not read the reference surface. m_vpzVtx keeps its own references, so a
    // vertex that a merge removes from the graph can still be looked at by its index afterwards.
    void Build(const std::vector<std::pair<double, double>>& vUv, const std::vector<EdgeDef>& vEdge)
    {
        m_vpzVtx.clear();
        m_vpzEdge.clear();
        for (const auto& uv : vUv) {
            const double adDiv[2] = {uv.first, uv.second};
            const double adRef[2] = {0.0, 0.0};
            m_vpzVtx.push_back(KitSsi2Vertex::Create(KitSsi2Vertex::PC_ON, adDiv, adRef, 0));
        }
        for (const EdgeDef& e : vEdge) {
            m_vpzEdge.push_back(KitSsi2Edge::Create(m_vpzVtx[static_cast<size_t>(e.i0)],
                                                    m_vpzVtx[static_cast<size_t>(e.i1)], e.nPatchBoundary > 0));
            m_vpzEdge.back()->m_nPatchBoundary = e.nPatchBoundary;
        }
    }
    // The UVs of the given vertices as boundary points.
    std::vector<std::pair<double, double>> PointsAt(const std::vector<int>& vi) const
    {
        std::vector<std::pair<double, double>> v;
        for (int i : vi)
            v.emplace_back(m_vpzVtx[static_cast<size_t>(i)]->m_adUvDiv[0], m_vpzVtx[static_cast<size_t>(i)]->m_adUvDiv[1]);
        return v;
    }
    // Hands over m_vpzEdge itself, which the call empties, so each Run needs a Build before it. A
    // null pzSurf stands for the unit test plane; a test that wants no surface at all has to call
    // the function directly.
    int Run(const std::vector<std::pair<double, double>>& vPoint, NF_SURFACE* pzSurf = nullptr)
    {
        const KitSsi2Option zOption(g_adTol, g_dTol);
        m_zSet.clear();
        m_vvSeq.clear();
        return int_Ssi2CalculateEdgeSequences(zOption, &m_vpzEdge, pzSurf != nullptr ? pzSurf : m_pzPlane.get(),
                                              nullptr, vPoint, &m_zSet, &m_vvSeq);
    }
    // A vertex that Build did not make gives the size of the list, one past the last index, and so
    // shows up as a mismatch in the expected paths.
    int Index(const KitSsi2VertexPtr& pz) const
    {
        return static_cast<int>(std::find(m_vpzVtx.begin(), m_vpzVtx.end(), pz) - m_vpzVtx.begin());
    }
    // Each sequence as the vertices it passes, checking that its edges meet.
    std::vector<std::vector<int>> Paths() const
    {
        std::vector<std::vector<int>> vv;
        for (const KitSsi2EdgeList& v : m_vvSeq) {
            vv.emplace_back();
            // The walk starts at the end of the first edge that the second one does not share. For
            // edges stored as (1, 0) and (1, 2), vertex 1 is in the second edge, so the start
            // becomes 0 and the path reads 0, 1, 2. A single edge is read as it is stored.
            KitSsi2VertexPtr pzCur = v[0]->GetVertex(0);
            if (v.size() > 1 && v[1]->GetVertexIndex(pzCur) >= 0)
                pzCur = v[0]->GetVertex(1);
            vv.back().push_back(Index(pzCur));
            for (const KitSsi2EdgePtr& pzEdge : v) {
                const int i = pzEdge->GetVertexIndex(pzCur);
                EXPECT_GE(i, 0) << "the sequence breaks";
                if (i < 0)
                    break;
                pzCur = pzEdge->GetVertex(1 - i);
                vv.back().push_back(Index(pzCur));
            }
        }
        return vv;
    }
    std::vector<int> Known() const
    {
        // The set is ordered by address, which differs from run to run; the sorted indices can be
        // compared.
        std::vector<int> v;
        for (const KitSsi2VertexPtr& pz : m_zSet)
            v.push_back(Index(pz));
        std::sort(v.begin(), v.end());
        return v;
    }

    geotest::SurfacePtr m_pzPlane;
    std::vector<KitSsi2VertexPtr> m_vpzVtx;
    KitSsi2EdgeList m_vpzEdge;
    KitSsi2VertexSet m_zSet;
    KitSsi2EdgeSequences m_vvSeq;
};

using PathList = std::vector<std::vector<int>>;

TEST_F(Ssi2CalculateEdgeSequencesTest, GraphsCleanedAndTraced)
{
    const double t = g_dUvTol;
    // The graph, the vertices whose UVs are passed as boundary points, the sequences as vertex
    // indices, and the vertices expected back as known. The order of the sequences and their
    // direction count in the comparison.
    struct Case {
        const char* acName;
        std::vector<std::pair<double, double>> vUv;
        std::vector<EdgeDef> vEdge;
        std::vector<int> viBoundary;
        PathList vvExpected;
        std::vector<int> viKnown;
    };
    const std::vector<Case> vCase = {
        {"empty graph", {}, {}, {}, {}, {}},
        // 1 and 2 within t: 1 goes into 2, the edge between them with it.
        {"near vertices merged, their edge dropped",
         {{0.1, 0.5}, {0.3, 0.5}, {0.3 + 0.5 * t, 0.5}, {0.5, 0.5}, {0.7, 0.5}},
         {{0, 1, 0}, {2, 3, 0}, {1, 2, 0}, {3, 4, 0}},
         {0, 4},
         {{0, 2, 3, 4}},
         {0, 4}},
        // 3, 5, 1 in a row 0.8 t apart, met in the order 1, 3, 5: 1 goes
        // into 3, and 3 and 5 stay apart. 5's chain then ends nowhere.
        {"only pairs within the tolerance merge",
         {{0.1, 0.1}, {0.5 + 0.8 * t, 0.5}, {0.1, 0.9}, {0.5, 0.5}, {0.9, 0.9}, {0.5 + 1.6 * t, 0.5}},
         {{0, 1, 0}, {2, 3, 0}, {4, 5, 0}},
         {0, 2, 4},
         {{0, 3, 2}},
         {0, 2, 4}},
        // One boundary edge made by both patches beside it: inside the
        // intersection, so the chain falls apart and both halves dangle.
        {"duplicate boundary edges removed as internal",
         {{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}},
         {{0, 1, 0}, {1, 2, 1}, {2, 1, 1}, {2, 3, 0}},
         {0, 3},
         {},
         {0, 3}},
        {"duplicate of an in-patch edge kept",
         {{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}},
         {{0, 1, 0}, {1, 2, 0}, {2, 1, 1}, {2, 3, 0}},
         {0, 3},
         {{0, 1, 2, 3}},
         {0, 3}},
        // 2 lies on the edge 0-1: three branches at 2, each sequence a
        // branch and the next counter-clockwise.
        {"vertex on an edge breaks it",
         {{0.1, 0.5}, {0.9, 0.5}, {0.5, 0.5 + 0.5 * t}, {0.5, 0.9}},
         {{0, 1, 0}, {2, 3, 0}},
         {0, 1, 3},
         {{0, 2, 1}, {1, 2, 3}, {3, 2, 0}},
         {0, 1, 3}},
        {"far boundary point matches nothing",
         {{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}},
         {{0, 1, 0}, {1, 2, 0}},
         {0, 2},
         {{0, 1, 2}},
         {0, 2}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vUv, c.vEdge);
        std::vector<std::pair<double, double>> vPoint = PointsAt(c.viBoundary);
        // viBoundary can only name vertices, so the point away from all of them is added here. Its
        // nearest vertex (0.1, 0.5) is 0.45 away in v, and the known set must stay {0, 2}.
        if (std::string(c.acName) == "far boundary point matches nothing")
            vPoint.emplace_back(0.05, 0.95);
        ASSERT_EQ(0, Run(vPoint));
        EXPECT_TRUE(m_vpzEdge.empty());
        EXPECT_EQ(c.vvExpected, Paths());
        EXPECT_EQ(c.viKnown, Known());
    }
}

TEST_F(Ssi2CalculateEdgeSequencesTest, BoundaryPointNearAVertexMatchesIt)
{
    // The points are 5e-5 off vertices 0 and 2 in one parameter, inside the UV tolerance, but
    // 0.005 off in space, so it is the parameters that have to match them.
    Build({{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}}, {{0, 1, 0}, {1, 2, 0}});
    ASSERT_EQ(0, Run({{0.1 + 0.5 * g_dUvTol, 0.5}, {0.5, 0.5 - 0.5 * g_dUvTol}}));
    EXPECT_EQ((std::vector<int>{0, 2}), Known());
    EXPECT_EQ((PathList{{0, 1, 2}}), Paths());
}

TEST_F(Ssi2CalculateEdgeSequencesTest, KnownPointSurvivesTheMergeInSpace)
{
    // Squeezed in v: points of one u are one point in space.
    const geotest::SurfacePtr pzThin = geotest::Plane({0, 0, 0}, {100, 0, 0}, {0, 1e-4, 0});
    // K = 0 (known, one edge) and V = 1 (two edges) coincide in space.
    Build({{0.5, 0.2}, {0.5, 0.6}, {0.3, 0.6}, {0.7, 0.6}, {0.9, 0.2}},
          {{2, 1, 0}, {1, 3, 0}, {0, 4, 0}});
    // K and V are 0.4 apart in v, far beyond the UV tolerance, but only 4e-5 apart in space, so
    // the merge in space is what joins them. V has more edges than K; that K stays shows that
    // being known outweighs the edge count.
    const KitSsi2VertexPtr pzV = m_vpzVtx[1];
    ASSERT_EQ(0, Run(PointsAt({0, 2, 3, 4}), pzThin.get()));
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), Known());
    EXPECT_TRUE(pzV->m_vpzRelatedEdge.empty());
    // K's own edge and the two taken over from V.
    EXPECT_EQ(3u, m_vpzVtx[0]->m_vpzRelatedEdge.size());
    // Every walk through K is cut there again: one sequence per branch.
    EXPECT_EQ((PathList{{2, 0}, {0, 4}, {0, 3}}), Paths());
}

// Neither 0 nor 1 is in the boundary list, so the edge count decides. The surviving vertex is not
// known and is passed through: each sequence joins one branch to the next counter-clockwise, 315
// to 0 degrees giving 4, 1, 3 and 0 to 180 giving 3, 1, 2.
TEST_F(Ssi2CalculateEdgeSequencesTest, BetweenOrdinaryVerticesTheOneWithMoreEdgesSurvives)
{
    const geotest::SurfacePtr pzThin = geotest::Plane({0, 0, 0}, {100, 0, 0}, {0, 1e-4, 0});
    // 0 (one edge, met first) and 1 (two edges) coincide in space.
    Build({{0.5, 0.2}, {0.5, 0.6}, {0.3, 0.6}, {0.7, 0.6}, {0.9, 0.2}}, {{0, 4, 0}, {2, 1, 0}, {1, 3, 0}});
    ASSERT_EQ(0, Run(PointsAt({2, 3, 4}), pzThin.get()));
    EXPECT_TRUE(m_vpzVtx[0]->m_vpzRelatedEdge.empty());
    // Around 1 at (0.5, 0.6): 3 at 0 degrees, 2 at 180, 4 at 315.
    EXPECT_EQ((PathList{{4, 1, 3}, {2, 1, 4}, {3, 1, 2}}), Paths());
}

// The UVs each sequence passes.
std::vector<std::vector<std::pair<double, double>>> UvPaths(const KitSsi2EdgeSequences& vv)
{
    std::vector<std::vector<std::pair<double, double>>> vvUv;
    for (const KitSsi2EdgeList& v : vv) {
        vvUv.emplace_back();
        // Coordinates stand in for identity here, because a graph read from a file has vertex
        // objects of its own. Both ends of each edge are listed as stored, so inner vertices
        // appear twice and a turned edge counts as a difference.
        for (const KitSsi2EdgePtr& pzEdge : v) {
            for (int i = 0; i < 2; ++i)
                vvUv.back().emplace_back(pzEdge->GetVertex(i)->m_adUvDiv[0], pzEdge->GetVertex(i)->m_adUvDiv[1]);
        }
    }
    return vvUv;
}

TEST_F(Ssi2CalculateEdgeSequencesTest, SavedInputGivesTheSameSequences)
{
    const double t = g_dUvTol;
    // A vertex on an edge, a near-duplicate vertex, an internal edge.
    const std::vector<std::pair<double, double>> vUv = {
        {0.1, 0.5}, {0.9, 0.5}, {0.5, 0.5 + 0.5 * t}, {0.5, 0.7}, {0.5 + 0.3 * t, 0.7}, {0.4, 0.9}, {0.6, 0.9}};
    const std::vector<EdgeDef> vEdge = {{0, 1, 0}, {2, 3, 0}, {4, 5, 1}, {5, 4, 1}, {3, 6, 0}};
    const std::vector<int> viKnown = {0, 1, 5, 6};
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strPath = zDir.File("edge_sequence_input.csv");
    Build(vUv, vEdge);
    const KitSsi2Option zOption(g_adTol, g_dTol);
    // The input has to be written before Run, which empties m_vpzEdge.
    KitSsi2Util::WriteInputCalculateEdgeSequences(strPath.c_str(), zOption, m_vpzEdge, PointsAt(viKnown));
    ASSERT_EQ(0, Run(PointsAt(viKnown)));
    const auto vvExpected = UvPaths(m_vvSeq);
    // Vertex 2 breaks the edge 0-1, the doubled edge between 4 and 5 drops out as internal, and 3
    // merges with 4. What is left is three branches at 2, towards 0, 1 and 6, hence three
    // sequences.
    ASSERT_EQ(3u, vvExpected.size());

    m_vvSeq.clear();
    m_vpzVtx.clear();
    // Built with 1.0 where the saved option has 1e-3, so the right tolerance can only come from
    // the file.
    KitSsi2Option zRead(g_adTol, 1.0);
    KitSsi2EdgeList vpzRead;
    KitSsi2UvPointList vKnownRead;
    KitSsi2Util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vpzRead, &vKnownRead, nullptr, nullptr);
    KitSsi2EdgeSequences vvRead;
    ASSERT_EQ(0, int_Ssi2CalculateEdgeSequences(zRead, &vpzRead, m_pzPlane.get(), nullptr, vKnownRead, nullptr,
                                                &vvRead));
    EXPECT_EQ(vvExpected, UvPaths(vvRead));
}

TEST_F(Ssi2CalculateEdgeSequencesTest, ManyEdgesReportTheirCountOnce)
{
    std::vector<std::pair<double, double>> vUv;
    std::vector<EdgeDef> vEdge;
    // The zigzag alternates v between 0.5 and 0.6 with u steps of about 9e-4, nine times the UV
    // tolerance, so nothing merges and all 1001 edges must come back in one sequence.
    const int n = 1001;
    for (int i = 0; i <= n; ++i)
        vUv.emplace_back(0.05 + 0.9 * i / n, 0.5 + 0.1 * (i % 2));
    for (int i = 0; i < n; ++i)
        vEdge.push_back({i, i + 1, 0});
    // The count message must be absent at level 2 and appear exactly once at level 3, while the
    // sequence is the same at both.
    for (int iLevel : {2, 3}) {
        SCOPED_TRACE(iLevel);
        Build(vUv, vEdge);
        msgtest::MessageCapture zCapture(iLevel);
        ASSERT_EQ(0, Run(PointsAt({0, n})));
        EXPECT_EQ(iLevel > 2 ? 1 : 0,
                  msgtest::MessageCapture::Count("(st_MergeGraph in Ssi2CalculateEdgeSequences) nEdgeIn=1001"));
        ASSERT_EQ(1u, m_vvSeq.size());
        EXPECT_EQ(static_cast<size_t>(n), m_vvSeq[0].size());
    }
}

TEST_F(Ssi2CalculateEdgeSequencesTest, FailuresReturn99AndLeaveNothing)
{
    const KitSsi2Option zOption(g_adTol, g_dTol);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, int_Ssi2CalculateEdgeSequences(zOption, nullptr, m_pzPlane.get(), nullptr, {}, &m_zSet, &m_vvSeq));
        EXPECT_TRUE(QrvErrorLogScope::Raised("pvpzEdgeIn != NULL"));
        EXPECT_TRUE(QrvErrorLogScope::HasName("int_Ssi2CalculateEdgeSequences"));
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, int_Ssi2CalculateEdgeSequences(zOption, &m_vpzEdge, m_pzPlane.get(), nullptr, {}, &m_zSet,
                                                     nullptr));
        EXPECT_TRUE(QrvErrorLogScope::Raised("pvvpzSequenceEdge != NULL"));
    }
    // No surface to place the vertices in space: matching a boundary point
    // beyond the UV tolerance fails, or, without points, the merge in space.
    struct Case {
        std::vector<int> viBoundary;
        const char* acCallee;
        const char* acStage;
    };
    const Case aCase[] = {
        {{0, 2}, "ax_IsCoincidentUv", "st_CollectVertexOfUv"},
        {{}, "ax_sfvect", "st_MergeVerticesIn3D"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acCallee);
        Build({{0.1, 0.5}, {0.3, 0.5}, {0.5, 0.5}}, {{0, 1, 0}, {1, 2, 0}});
        QrvErrorLogScope zLog;
        // The outputs are filled beforehand, so finding them empty afterwards proves that the
        // failing call cleared them.
        m_zSet.insert(m_vpzVtx[0]);
        m_vvSeq.push_back(m_vpzEdge);
        EXPECT_EQ(99, int_Ssi2CalculateEdgeSequences(zOption, &m_vpzEdge, nullptr, nullptr, PointsAt(c.viBoundary),
                                                     &m_zSet, &m_vvSeq));
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acCallee));
        EXPECT_TRUE(QrvErrorLogScope::HasName(c.acStage));
        EXPECT_TRUE(QrvErrorLogScope::HasName("int_Ssi2CalculateEdgeSequences"));
        EXPECT_TRUE(m_zSet.empty());
        EXPECT_TRUE(m_vvSeq.empty());
        // The edge list is given up on failure too; a caller cannot try again with the same list.
        EXPECT_TRUE(m_vpzEdge.empty());
    }
}

} // namespace
