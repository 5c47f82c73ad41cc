/*
 * Checks how a face-duplicate cleaner copies a group of faces, tracks copies and edges back to
 * their originals, and what it leaves in the body afterwards. The fixture builds unit squares into
 * m_pzBody and records the group in m_vOrg, which Make passes to the constructor, so BuildPair has
 * to run first. Construction already makes the copies and the edge groups; destruction takes them
 * back unless the copies were extracted. The tests therefore compare counts taken before Make with
 * counts taken while the cleaner lives or after its scope ends.
 */
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;
using wftest::BrepListOf;
using wftest::Take;

const double kMeshTol[2] = {0.1, 15.0};

class FacesDuplicateCleanerTest : public wftest::WireframeFixture {
protected:
    void TearDown() override
    {
        // The fixture's members are destroyed after TearDown, so leaving this to the destructor of
        // m_zMeshes would release the meshes after the base class has torn down.
        m_zMeshes.Release();
        WireframeFixture::TearDown();
    }
    // Two unit squares of one shell sharing the edge x = 1; with bCorner
    // they touch at the corner (1, 1, 0) only. With bNeighbour a third
    // square of the shell, outside the group, shares the edge x = 2.
    void BuildPair(bool bCorner, bool bNeighbour = false)
    {
        // A new builder per call, bound to the current m_pzBody, lets a test switch to another
        // body and build again.
        m_pzQuad = std::make_unique<wftest::QuadBuilder>(m_pzBody);
        AX_ELEMENT* pShell = m_pzQuad->Shell();
        m_vOrg = {m_pzQuad->Square(pShell, 0, 0), m_pzQuad->Square(pShell, 1, bCorner ? 1 : 0)};
        // Squares at (0, 0) and (1, 1) have no common edge to look up, hence null for the corner
        // case.
        m_pShared = bCorner ? nullptr : m_pzQuad->Edge({1, 0, 0}, {1, 1, 0});
        if (bNeighbour)
            m_pzQuad->Square(pShell, 2, 0);
    }
    std::unique_ptr<Cleaner> Make(bool bCleanOrgFace, int fMergeOption,
                                  const Cleaner::FacePairs& vPair = Cleaner::FacePairs(),
                                  const Cleaner::ElementSet* psetGiven = nullptr)
    {
        // The constructor reads m_vOrg, so the group must be filled, or deliberately emptied,
        // before this call.
        return std::make_unique<Cleaner>(0.01, kMeshTol, bCleanOrgFace, false, false, psetGiven, m_vOrg,
                                         Cleaner::ElementSet(), vPair, nullptr, fMergeOption, nullptr, nullptr);
    }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    // Temporary element groups in the body.
    int Groups() const
    {
        // An attribute whose type cannot be read is passed over and does not count as a group.
        int n = 0;
        for (AX_ELEMENT* pAttr : BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            if (ax_GetAttrType(pAttr, &iType) == 0 && iType == AX_TEMP_ELEMENT_GROUP)
                ++n;
        }
        return n;
    }
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                // An edge used twice by the face would be listed twice; callers that need distinct
                // edges put the result in a set.
                v.push_back(pEdge);
            }
        return v;
    }
    static int OrgGroups(const Cleaner& c, AX_ELEMENT* pEdge)
    {
        // Starting at -1 keeps a call that writes no count from passing as "zero groups".
        int n = -1;
        c.GetOrgEdgeAttribute(pEdge, &n, nullptr);
        return n;
    }
    static std::vector<AX_ELEMENT*> NewGroups(const Cleaner& c, AX_ELEMENT* pEdge)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        c.GetNewEdgeAttribute(pEdge, &n, &apz);
        // As a vector the groups can be compared by handle, before and after an edge is broken.
        return Take(n, apz);
    }

    meshtest::FaceMeshReleaser m_zMeshes;
    std::unique_ptr<wftest::QuadBuilder> m_pzQuad;
    std::vector<AX_ELEMENT*> m_vOrg;
    AX_ELEMENT* m_pShared = nullptr;
};

TEST_F(FacesDuplicateCleanerTest, CopiesAreTrackedBackToTheirOriginals)
{
    BuildPair(false);
    const int nFace = Count(AX_LIST_BODY_FACE);
    std::unique_ptr<Cleaner> pzCleaner = Make(true, 0);
    // The copies exist as soon as the constructor returns; no processing call is needed to collect
    // them.
    const std::vector<AX_ELEMENT*> vNew = pzCleaner->CollectNewFace();
    ASSERT_EQ(2u, vNew.size());
    EXPECT_EQ(nFace + 2, Count(AX_LIST_BODY_FACE));
    std::vector<AX_ELEMENT*> vOrg;
    pzCleaner->CollectOrgFace(vOrg);
    EXPECT_EQ(m_vOrg, vOrg);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(m_vOrg[i], vNew[i]);
        // The copies come in the order of the originals, so index i pairs the two lists.
        EXPECT_EQ(m_vOrg[i], pzCleaner->GetOriginalFace(vNew[i]));
        // A copy is in no shell; an original is no new face.
        EXPECT_TRUE(BrepListOf(vNew[i], AX_LIST_FACE_TFACE).empty());
        EXPECT_EQ(nullptr, pzCleaner->GetOriginalFace(m_vOrg[i]));
    }
    // The flag has this value while the cleaner lives; a later test checks that destruction
    // restores the earlier one.
    EXPECT_EQ(2, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
    EXPECT_FALSE(pzCleaner->IsProcessed());
    EXPECT_EQ(0, pzCleaner->GetRemovedFaceCount());
}

// Of the pair's seven edges, the one it shares with the neighbour outside
// the group bounds it; that edge and its copy carry a group each, no other
// edge does. The copy's edge broken in two leaves both halves in its group.
TEST_F(FacesDuplicateCleanerTest, BoundaryEdgesAndTheirCopiesCarryEdgeGroups)
{
    BuildPair(false, true);
    // The side x = 2 belongs to the second square and to the neighbour, which is not in m_vOrg, so
    // it is the one edge joining the group to the rest of the shell.
    AX_ELEMENT* pBoundary = m_pzQuad->Edge({2, 0, 0}, {2, 1, 0});
    std::unique_ptr<Cleaner> pzCleaner = Make(false, 0);
    const std::vector<AX_ELEMENT*> vNew = pzCleaner->CollectNewFace();
    ASSERT_EQ(2u, vNew.size());
    std::set<AX_ELEMENT*> setOrg, setNew;
    for (int i = 0; i < 2; ++i) {
        for (AX_ELEMENT* p : EdgesOf(m_vOrg[i]))
            setOrg.insert(p);
        for (AX_ELEMENT* p : EdgesOf(vNew[i]))
            setNew.insert(p);
    }
    // Two squares have 4 + 4 sides and share one, which leaves 7. The copies must give 7 as well:
    // had they been copied apart, the shared edge would be doubled and the count 8.
    ASSERT_EQ(7u, setOrg.size());
    ASSERT_EQ(7u, setNew.size());
    for (AX_ELEMENT* p : setOrg) {
        EXPECT_TRUE(NewGroups(*pzCleaner, p).empty());
        EXPECT_EQ(p == pBoundary ? 1 : 0, OrgGroups(*pzCleaner, p));
    }
    AX_ELEMENT* pTracked = nullptr;
    int nNewTracked = 0;
    for (AX_ELEMENT* p : setNew) {
        EXPECT_EQ(0, OrgGroups(*pzCleaner, p));
        const size_t n = NewGroups(*pzCleaner, p).size();
        // Summing the group counts, not the edges, also catches one edge that carries two groups.
        nNewTracked += static_cast<int>(n);
        if (n == 1)
            pTracked = p;
    }
    EXPECT_EQ(1, nNewTracked);

    ASSERT_NE(nullptr, pTracked);
    // Taken before the break, so that both halves are compared with the group of the whole edge.
    const std::vector<AX_ELEMENT*> vGroup = NewGroups(*pzCleaner, pTracked);
    AX_ELEMENT *pFirst = nullptr, *pSecond = nullptr;
    ASSERT_EQ(0, ax_Break1EdgeTo2_2(pTracked, 0.5, -1.0, &pFirst, &pSecond));
    EXPECT_EQ(vGroup, NewGroups(*pzCleaner, pFirst));
    EXPECT_EQ(vGroup, NewGroups(*pzCleaner, pSecond));
    int nAttr = 0;
    // The count pointer is required, while the array pointer may be null when just the number is
    // wanted.
    EXPECT_THROW(pzCleaner->GetNewEdgeAttribute(pFirst, nullptr, nullptr), KxuException);
    pzCleaner->GetNewEdgeAttribute(pFirst, &nAttr, nullptr);
    EXPECT_EQ(1, nAttr);
}

// An unprocessed cleaner (two squares side by side have no duplicates to
// clean) leaves exactly the originals, no groups, and the merge-shell flag
// as it found it.
TEST_F(FacesDuplicateCleanerTest, AnUnprocessedCleanerLeavesTheBodyAsItWas)
{
    BuildPair(false);
    // The flag reads 2 under a live cleaner, so starting from 0 makes a missing restore visible.
    ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 0);
    const int nFace = Count(AX_LIST_BODY_FACE), nEdge = Count(AX_LIST_BODY_EDGE),
              nVertex = Count(AX_LIST_BODY_VERTEX), nTSur = Count(AX_LIST_BODY_TSUR);
    {
        std::unique_ptr<Cleaner> pzCleaner = Make(false, 0);
        // The copies are registered while they exist; after this scope the body holds the
        // originals alone.
        for (AX_ELEMENT* p : pzCleaner->CollectNewFace())
            m_zMeshes.Hold(p);
        EXPECT_EQ(0, pzCleaner->DoAllProcess());
        EXPECT_FALSE(pzCleaner->IsProcessed());
        // Without groups present here, the zero expected after the scope would prove nothing.
        EXPECT_GT(Groups(), 0);
    }
    // Compares handles and their order, so an original replaced by an equal face would fail
    // although the count matches.
    EXPECT_EQ(m_vOrg, BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(nTSur, Count(AX_LIST_BODY_TSUR));
    EXPECT_EQ(0, Groups());
    EXPECT_EQ(0, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// With the originals to be cleaned, an unprocessed run splits the vertex
// where the two squares' loops meet; otherwise the vertex stays shared.
TEST_F(FacesDuplicateCleanerTest, OriginalsToBeCleanedGetTheirVerticesSplitByLoops)
{
    for (bool bCleanOrgFace : {false, true}) {
        SCOPED_TRACE(bCleanOrgFace ? "clean" : "keep");
        // Each round gets its own body, so the vertex counts of one round do not include the
        // squares of the other.
        m_pzBody = AddBody(bCleanOrgFace ? 3 : 2);
        BuildPair(true);
        const int nVertex = Count(AX_LIST_BODY_VERTEX);
        // Two squares have 4 + 4 corners and share (1, 1, 0), which makes 7; splitting that one by
        // loops gives 8.
        ASSERT_EQ(7, nVertex);
        // Construction followed at once by destruction is the whole run, so the split checked
        // below must outlast the cleaner.
        Make(bCleanOrgFace, 0).reset();
        EXPECT_EQ(m_vOrg, BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(bCleanOrgFace ? 8 : 7, Count(AX_LIST_BODY_VERTEX));
    }
}

// With the extraction option the copies pass to the caller: the destructor leaves them in the body
// but still removes the temporary groups.
TEST_F(FacesDuplicateCleanerTest, ExtractedCopiesStayForTheCaller)
{
    BuildPair(false);
    const int nFace = Count(AX_LIST_BODY_FACE);
    Cleaner::ElementSet setFace;
    {
        std::unique_ptr<Cleaner> pzCleaner = Make(false, Cleaner::EXTRACT_PARTLY_DUPLICATE_FACE);
        pzCleaner->ExtractPartlyDupFace(setFace);
        // The squares do not overlap, so neither copy is dropped as a duplicate and both are
        // handed over.
        EXPECT_EQ(2u, setFace.size());
        for (AX_ELEMENT* p : m_vOrg)
            EXPECT_EQ(0u, setFace.count(p));
    }
    EXPECT_EQ(nFace + 2, Count(AX_LIST_BODY_FACE));
    const std::vector<AX_ELEMENT*> vInBody = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    for (AX_ELEMENT* p : setFace)
        EXPECT_NE(vInBody.end(), std::find(vInBody.begin(), vInBody.end(), p));
    EXPECT_EQ(0, Groups());

    // Any other option refuses the extraction.
    QrvErrorLogScope zLog;
    std::unique_ptr<Cleaner> pzOther = Make(true, Cleaner::PAINT_DUPLICATE_FACE);
    EXPECT_THROW(pzOther->ExtractPartlyDupFace(setFace), KxuException);
    EXPECT_TRUE(zLog.Raised("m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE"));
}

TEST_F(FacesDuplicateCleanerTest, NoFacesIsRefusedAndNothingIsCopied)
{
    BuildPair(false);
    const int nFace = Count(AX_LIST_BODY_FACE);
    // Just the group is emptied; the two squares stay in the body, so the face count below can
    // reveal stray copies.
    m_vOrg.clear();
    QrvErrorLogScope zLog;
    // C++ does not run the destructor of an object whose constructor threw, so the checks below
    // show that the constructor itself left nothing behind.
    EXPECT_THROW(Make(true, 0), KxuException);
    EXPECT_TRUE(zLog.Raised("nFace > 0"));
    EXPECT_TRUE(zLog.HasName("KtpFacesDuplicateCleaner::KtpFacesDuplicateCleaner"));
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, Groups());
}

TEST_F(FacesDuplicateCleanerTest, PartnersOutsideTheGroupAreLeftOutGivenGroupsAreKept)
{
    BuildPair(false);
    // Built without a shell and not added to m_vOrg, this face is unknown to the cleaner.
    AX_ELEMENT* pStranger = m_pzQuad->Square(nullptr, 5, 5);
    AX_ELEMENT* pGiven = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(1, &pStranger, &pGiven));
    const Cleaner::ElementSet setGiven = {pGiven};
    QrvErrorLogScope zLog;
    // The second pair has the stranger in first place and the third in second place, so each of
    // the two messages is provoked once; construction goes on in spite of them.
    std::unique_ptr<Cleaner> pzCleaner =
        Make(true, 0, {{m_vOrg[0], m_vOrg[1]}, {pStranger, m_vOrg[1]}, {m_vOrg[0], pStranger}}, &setGiven);
    EXPECT_TRUE(zLog.Has(nullptr, "pzAttr0 is NULL"));
    EXPECT_TRUE(zLog.Has(nullptr, "pzAttr1 is NULL"));
    Cleaner::ElementSet setAll;
    pzCleaner->GetAllDupFaceWithSameDirSet(setAll);
    // Equality, not mere containment: none of the three pairs adds a group to this set.
    EXPECT_EQ(setGiven, setAll);
}

// The modify callbacks collect ids: a face its own, a vertex those of its
// edges, an edge those of the edges at both of its ends.
TEST_F(FacesDuplicateCleanerTest, ModifyCallbacksCollectIds)
{
    BuildPair(false);
    wftest::QuadBuilder& q = *m_pzQuad;
    auto ids = [](std::initializer_list<AX_ELEMENT*> l) {
        std::set<int32_t> s;
        for (AX_ELEMENT* p : l)
            s.insert(axtest::BrepIdOf(p));
        return s;
    };
    std::set<int32_t> s;
    EXPECT_EQ(0, Cleaner::FaceModifyCB(m_vOrg[1], &s));
    EXPECT_EQ(ids({m_vOrg[1]}), s);

    // At (1, 0, 0): the bottom sides of both squares and the shared edge.
    AX_ELEMENT* pBottomA = q.Edge({0, 0, 0}, {1, 0, 0});
    AX_ELEMENT* pBottomB = q.Edge({1, 0, 0}, {2, 0, 0});
    // Emptied so that ids left by the previous callback cannot satisfy or spoil the next
    // comparison.
    s.clear();
    EXPECT_EQ(0, Cleaner::VertexModifyCB(q.Vertex({1, 0, 0}), &s));
    EXPECT_EQ(ids({pBottomA, pBottomB, m_pShared}), s);

    // The shared edge: every edge at its two ends.
    s.clear();
    EXPECT_EQ(0, Cleaner::EdgeModifyCB(m_pShared, &s));
    // Five of the pair's seven edges: the sides x = 0 and x = 2 touch neither (1, 0, 0) nor (1, 1,
    // 0).
    EXPECT_EQ(ids({pBottomA, pBottomB, m_pShared, q.Edge({1, 1, 0}, {0, 1, 0}), q.Edge({2, 1, 0}, {1, 1, 0})}), s);
    std::set<int32_t> sWith;
    EXPECT_EQ(0, Cleaner::EdgeModifyCBWithVertexlessEdge(m_pShared, &sWith));
    // These edges all have vertices, so both callbacks must agree here.
    EXPECT_EQ(s, sWith);

    QrvErrorLogScope zLog;
    // A missing set is reported through the return code 99 and the error log; unlike the cleaner's
    // methods, the callbacks let no exception out.
    EXPECT_EQ(99, Cleaner::FaceModifyCB(m_vOrg[0], nullptr));
    EXPECT_TRUE(zLog.Raised("psetModifiedFaceIdentifiers != 0"));
    EXPECT_EQ(99, Cleaner::EdgeModifyCB(m_pShared, nullptr));
    EXPECT_TRUE(zLog.Raised("psetModifiedEdgeIdentifiers != 0"));
}

} // namespace
