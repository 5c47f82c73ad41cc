// A whole cleaner run: the new faces take the originals' place in their
// shells, stitched to the edges that bounded them; a result whose edges
// would not close up is cancelled and the body stays as it was.
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;
using wftest::BrepIdOf;
using wftest::BrepListOf;
using wftest::Point;

const double kMeshTol[2] = {0.05, 15.0};

// The run's steps one by one.
class Steps : public Cleaner {
public:
    using Cleaner::Cleaner;
    using Cleaner::ModifyGeometry;
    using Cleaner::UpdateResult;
};

class CleanerUpdateResultTest : public wftest::WireframeFixture {
protected:
    void SetUp() override
    {
        WireframeFixture::SetUp();
        m_pzQuad = std::make_unique<wftest::QuadBuilder>(m_pzBody);
        m_pShell = m_pzQuad->Shell();
    }
    void TearDown() override
    {
        m_zMeshes.Release();
        meshtest::ReleaseMeshes(m_pzModel);
        WireframeFixture::TearDown();
    }
    // A face of the shell on the corners with vertices and edges of its own.
    AX_ELEMENT* LoneFace(const std::vector<Point>& vCorner)
    {
        axtest::BrepBodyBuilder& b = m_pzQuad->Builder();
        std::vector<AX_ELEMENT*> vVertex;
        for (const Point& p : vCorner)
            vVertex.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vVertex.size(); ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]), 1});
        return b.AddPlanarFace(m_pShell, vUse);
    }
    // The unit cube as a closed shell whose top is split at x = 0.5 into
    // two halves, which it returns.
    std::vector<AX_ELEMENT*> BuildBoxWithSplitTop()
    {
        wftest::QuadBuilder& q = *m_pzQuad;
        q.Face(m_pShell, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        const std::vector<AX_ELEMENT*> vTop = {
            q.Face(m_pShell, {{0, 0, 1}, {0.5, 0, 1}, {0.5, 1, 1}, {0, 1, 1}}),
            q.Face(m_pShell, {{0.5, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.5, 1, 1}})};
        q.Face(m_pShell, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.5, 0, 1}, {0, 0, 1}});
        q.Face(m_pShell, {{0, 1, 0}, {0, 1, 1}, {0.5, 1, 1}, {1, 1, 1}, {1, 1, 0}});
        q.Face(m_pShell, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}});
        q.Face(m_pShell, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});
        return vTop;
    }
    template <class T = Cleaner>
    std::unique_ptr<T> Make(const std::vector<AX_ELEMENT*>& vOrg, bool bCleanOrgFace, bool bSkipExactClean,
                            int fMergeOption = Cleaner::REMOVE_DUPLICATE_FACE)
    {
        Cleaner::FacePairs vPair;
        for (size_t i = 0; i + 1 < vOrg.size(); ++i)
            vPair.emplace_back(vOrg[i], vOrg[i + 1]);
        auto p = std::make_unique<T>(0.01, kMeshTol, bCleanOrgFace, false, bSkipExactClean, nullptr, vOrg,
                                     Cleaner::ElementSet(), vPair, nullptr, fMergeOption, nullptr, nullptr);
        for (AX_ELEMENT* pFace : p->CollectNewFace())
            m_zMeshes.Hold(pFace);
        return p;
    }
    std::vector<AX_ELEMENT*> Faces() const { return BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    int Groups() const { return wftest::TempGroupsIn(m_pzBody); }
    // Per edge of the body, the number of its uv-curves, ascending.
    std::vector<int> UsesPerEdge() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            v.push_back(static_cast<int>(BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()));
        std::sort(v.begin(), v.end());
        return v;
    }
    double Area(AX_ELEMENT* pzFace)
    {
        m_zMeshes.Hold(pzFace);
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzFace, &d));
        return d;
    }

    meshtest::FaceMeshReleaser m_zMeshes;
    std::unique_ptr<wftest::QuadBuilder> m_pzQuad;
    AX_ELEMENT* m_pShell = nullptr;
};

// The two halves of a closed box's top replaced by their copies: the
// copies keep the edge between them and are stitched to the sides' edges,
// edge for edge where the halves were.
TEST_F(CleanerUpdateResultTest, TheCopiesTakeTheOriginalsPlace)
{
    const std::vector<AX_ELEMENT*> vOrg = BuildBoxWithSplitTop();
    ASSERT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    const std::vector<int> vUsesBefore = UsesPerEdge();
    const int nEdge = Count(AX_LIST_BODY_EDGE), nVertex = Count(AX_LIST_BODY_VERTEX);
    const std::set<int> setOrgId = {BrepIdOf(vOrg[0]), BrepIdOf(vOrg[1])};
    std::set<int> setNewId;
    {
        std::unique_ptr<Cleaner> pzCleaner = Make(vOrg, true, true);
        for (AX_ELEMENT* p : pzCleaner->CollectNewFace())
            setNewId.insert(BrepIdOf(p));
        ASSERT_EQ(0, pzCleaner->DoAllProcess());
        EXPECT_TRUE(pzCleaner->IsProcessed());
        EXPECT_EQ(0, pzCleaner->GetRemovedFaceCount());
    }
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(7u, vFace.size());
    EXPECT_EQ(vFace.size(), FacesOf(m_pShell).size());
    int nNew = 0;
    for (AX_ELEMENT* p : vFace) {
        EXPECT_EQ(0u, setOrgId.count(BrepIdOf(p)));
        if (setNewId.count(BrepIdOf(p)) != 0) {
            ++nNew;
            EXPECT_NEAR(0.5, Area(p), 1e-6);
        }
    }
    EXPECT_EQ(2, nNew);
    EXPECT_EQ(vUsesBefore, UsesPerEdge());
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex, Count(AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    EXPECT_EQ(0, Groups());
}

// The same sheet of two squares is no solid: its free edges would stay
// free, so replacing the originals is cancelled and they stay.
TEST_F(CleanerUpdateResultTest, ASheetsFreeEdgesCancelTheReplacement)
{
    const std::vector<AX_ELEMENT*> vOrg = {m_pzQuad->Square(m_pShell, 0, 0), m_pzQuad->Square(m_pShell, 1, 0)};
    const std::vector<int> vUsesBefore = UsesPerEdge();
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    {
        std::unique_ptr<Cleaner> pzCleaner = Make(vOrg, true, true);
        ASSERT_EQ(0, pzCleaner->DoAllProcess());
        EXPECT_FALSE(pzCleaner->IsProcessed());
    }
    EXPECT_TRUE(zPrinted.Has("created new non-manifold or free edge, cancel result"));
    EXPECT_EQ(vOrg, Faces());
    EXPECT_EQ(vUsesBefore, UsesPerEdge());
    EXPECT_EQ(0, Groups());
}

// A closed box whose top is there twice, the second top on edges of its
// own: the second goes, the first is stitched to the sides' edges, and the
// box is closed with every edge between two faces.
TEST_F(CleanerUpdateResultTest, OfTwoCoincidentTopsOneStaysAndTheBoxIsClosed)
{
    wftest::QuadBuilder& q = *m_pzQuad;
    q.Face(m_pShell, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    AX_ELEMENT* pTop = q.Face(m_pShell, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    q.Face(m_pShell, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    q.Face(m_pShell, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}});
    q.Face(m_pShell, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}});
    q.Face(m_pShell, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});
    AX_ELEMENT* pSecondTop = LoneFace({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    ASSERT_EQ(16, Count(AX_LIST_BODY_EDGE));
    {
        std::unique_ptr<Cleaner> pzCleaner = Make({pTop, pSecondTop}, false, false);
        ASSERT_EQ(0, pzCleaner->DoAllProcess());
        EXPECT_TRUE(pzCleaner->IsProcessed());
        EXPECT_EQ(1, pzCleaner->GetRemovedFaceCount());
    }
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(6u, FacesOf(m_pShell).size());
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(std::vector<int>(12, 2), UsesPerEdge());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    EXPECT_EQ(0, Groups());
}

// In the box, a copy edge that moved 0.05 off its original (farther than the cleaning
// tolerance) cancels the result: nothing removed, and once the cleaner is
// gone the body is exactly as it was.
TEST_F(CleanerUpdateResultTest, ACopyEdgeOffItsOriginalCancelsTheResult)
{
    const std::vector<AX_ELEMENT*> vOrg = BuildBoxWithSplitTop();
    const std::vector<AX_ELEMENT*> vBefore = Faces();
    const int nFace = Count(AX_LIST_BODY_FACE), nEdge = Count(AX_LIST_BODY_EDGE),
              nVertex = Count(AX_LIST_BODY_VERTEX);
    const std::vector<int> vUsesBefore = UsesPerEdge();
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    {
        std::unique_ptr<Steps> pzCleaner = Make<Steps>(vOrg, true, true);
        pzCleaner->ModifyGeometry();
        ASSERT_TRUE(pzCleaner->IsProcessed());
        // The copies' corner at (0, 0, 1) moves off the box, its two edges
        // with it.
        AX_ELEMENT* pCorner = nullptr;
        for (AX_ELEMENT* pNew : pzCleaner->CollectNewFace())
            for (AX_ELEMENT* pLoop : BrepListOf(pNew, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pEdge = nullptr;
                    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
                    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
                    for (AX_ELEMENT* pVertex : {pStart, pEnd}) {
                        AX_ELEMENT* pPoint = nullptr;
                        double ad[3];
                        ASSERT_EQ(0, ax_GetVertexPoint(pVertex, &pPoint));
                        ASSERT_EQ(0, ax_GetPointGeometry(pPoint, ad));
                        if (std::hypot(std::hypot(ad[0], ad[1]), ad[2] - 1.0) < 1e-9)
                            pCorner = pVertex;
                    }
                }
        ASSERT_NE(nullptr, pCorner);
        AX_ELEMENT* pPoint = nullptr;
        ASSERT_EQ(0, ax_GetVertexPoint(pCorner, &pPoint));
        const double adMoved[3] = {0, -0.05, 1};
        ASSERT_EQ(0, ax_SetPointGeometry(pPoint, adMoved));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetVertexAllEdge(pCorner, &n, &apz));
        for (AX_ELEMENT* pEdge : wftest::Take(n, apz))
            ASSERT_EQ(0, ax_AdjustCurveTerminalToVertex(adTol, 0, 0, 0, 0, pEdge));

        pzCleaner->UpdateResult();
        EXPECT_FALSE(pzCleaner->IsProcessed());
        EXPECT_EQ(0, pzCleaner->GetRemovedFaceCount());
        EXPECT_TRUE(zPrinted.Has("moved new edge from original edge too much, cancel result"));
    }
    EXPECT_EQ(vBefore, Faces());
    EXPECT_EQ(vBefore, FacesOf(m_pShell));
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(vUsesBefore, UsesPerEdge());
    EXPECT_EQ(0, Groups());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
}

} // namespace
