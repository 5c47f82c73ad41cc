/*
 * Tests the work-loop queries on one shared fixture: a temporary loop laid round the outline of
 * two adjoining flat faces. The tests check ranges of uv-curves along the loop, the faces met
 * across its edges, and how often edges are used with and without the loop. One test builds a wire
 * triangle instead, where the work uv-curves have no partners. Expected values are written as
 * indices into the loop or the shape, so they depend on the ring order chosen in SetUp.
 */
#include "vuq_topology/edge_sequence/ax_GetRelatedFaces.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/edge_sequence/ax_IsWireFrameUvc.h"
#include "vuq_topology/edge_sequence/ax_RecordUsageByFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::FacePairKind;
using Handles = std::vector<AX_ELEMENT*>;

// Copies an array returned by the code under test and frees it, so a comparison needs no cleanup
// of its own. A null array gives an empty vector whatever n is. The caller's pointer is passed by
// value and keeps its old address.
template <class T>
std::vector<T> TakeArray(int n, T* p)
{
    std::vector<T> v;
    if (p != nullptr)
        v.assign(p, p + n);
    void* pv = p;
    ax_free(&pv);
    return v;
}

// A work loop round the flat face pair's outline: e41, e12 and e34 border
// the first face, e25, e56 and e63 the second; the shared side is not in it.
class WorkLoops : public edgegraph::EdgeGraphFixture {
protected:
    // The ring order fixes the numbering used below: work uv-curves 0 to 5 lie on edges 3, 0, 4,
    // 5, 6 and 2 of the shape. Edge 1 is the shared side and is left out.
    void SetUp() override
    {
        EdgeGraphFixture::SetUp();
        BuildFacePair(FacePairKind::FLAT);
        const Handles& e = m_zShape.vEdge;
        Handles vRing = {e[3], e[0], e[4], e[5], e[6], e[2]};
        ASSERT_EQ(0, ax_CreateTemporaryLoop(6, vRing.data(), &m_pWork, nullptr));
        m_vWork = shapetest::UvcsOf(m_pWork);
        ASSERT_EQ(6u, m_vWork.size());
    }
    // The work loop goes before the base fixture is torn down. The pointer is null if SetUp failed
    // early or a test has already deleted the loop.
    void TearDown() override
    {
        if (m_pWork != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pWork));
        }
        EdgeGraphFixture::TearDown();
    }

    // Runs the range query between two work uv-curves given by index. The count starts at -1, so a
    // call that leaves it unset does not pass for an empty range.
    Handles Range(int iFirst, int iLast, int bSkipDegen) const
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetAllUvcBetween2Uvc2(m_vWork.at(static_cast<size_t>(iFirst)),
                                              m_vWork.at(static_cast<size_t>(iLast)), bSkipDegen, &n, &ap));
        return TakeArray(n, ap);
    }

    // Turns expected indices into handles, which lets a range be compared by identity and order.
    Handles WorkOf(const std::vector<int>& vIndex) const
    {
        Handles v;
        for (int i : vIndex)
            v.push_back(m_vWork.at(static_cast<size_t>(i)));
        return v;
    }

    AX_ELEMENT* Face(int i) const { return m_zShape.vFace.at(static_cast<size_t>(i)); }

    AX_ELEMENT* m_pWork = nullptr;
    Handles m_vWork;
};

// Covers plain ranges, a range that wraps past the loop's end (4 to 1 gives 4, 5, 0, 1), a single
// uv-curve, and skipping. With the skip flag, 0 to 5 loses uv-curve 1, and the range from 1 to 1
// becomes empty.
TEST_F(WorkLoops, RangesFollowTheLoop)
{
    struct Case {
        int iFirst, iLast, bSkipDegen;
        std::vector<int> vExpected;
    };
    // e12 (work uv-curve 1) is made degenerate below.
    const std::vector<Case> vCase = {
        {1, 3, 0, {1, 2, 3}}, {4, 1, 0, {4, 5, 0, 1}}, {2, 2, 0, {2}}, {0, 5, 0, {0, 1, 2, 3, 4, 5}},
        {0, 5, 1, {0, 2, 3, 4, 5}}, {1, 1, 1, {}},
    };
    shapetest::SetEdgeDegenFlag(m_zShape.vEdge[0], 1);
    for (const Case& c : vCase) {
        SCOPED_TRACE(testing::Message() << c.iFirst << " to " << c.iLast << " skip " << c.bSkipDegen);
        EXPECT_EQ(WorkOf(c.vExpected), Range(c.iFirst, c.iLast, c.bSkipDegen));
    }
    // Cleared again so that the shape leaves the table cases as it was built.
    shapetest::SetEdgeDegenFlag(m_zShape.vEdge[0], 0);

    // The count alone, and the short form keeping degenerate ones.
    int n = -1;
    // Both ends are included, so 0 to 3 counts 4.
    EXPECT_EQ(0, ax_GetAllUvcBetween2Uvc(m_vWork[0], m_vWork[3], &n, nullptr));
    EXPECT_EQ(4, n);
    EXPECT_EQ(1, ax_GetAllUvcBetween2Uvc(m_vWork[0], m_vWork[3], nullptr, nullptr));
    EXPECT_EQ(1, ax_GetAllUvcBetween2Uvc(nullptr, m_vWork[3], &n, nullptr));
}

TEST_F(WorkLoops, RelatedFacesAcrossTheFreeEdges)
{
    // Each work uv-curve meets the face on the other side of its edge.
    const std::vector<int> viFace = {0, 0, 1, 1, 1, 0};
    for (size_t i = 0; i < m_vWork.size(); ++i) {
        AX_ELEMENT* pFace = nullptr;
        AX_ELEMENT* pPartner = nullptr;
        ASSERT_EQ(0, ax_GetRelatedFaceFromWorkUvc(m_vWork[i], &pFace, &pPartner));
        EXPECT_EQ(Face(viFace[i]), pFace) << i;
        // The index expression undoes the ring order: 0, 1 and 5 map to edges 3, 0 and 2, and 2, 3
        // and 4 map to edges 4, 5 and 6. The partner must be the uv-curve that this edge has in
        // the related face.
        EXPECT_EQ(fptest::UvcOf(m_zShape.vEdge[i == 0 ? 3 : i == 1 ? 0 : i == 5 ? 2 : i + 2], pFace), pPartner) << i;
        int bWire = -1;
        EXPECT_EQ(0, ax_IsWireFrameUvc(m_vWork[i], &bWire));
        EXPECT_EQ(0, bWire);
    }
    // The corner where e12 meets e25 lies between the two faces.
    AX_ELEMENT* apFace[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Get2FacesFromKeyUvc(m_vWork[2], apFace));
    EXPECT_EQ(Face(0), apFace[0]);
    EXPECT_EQ(Face(1), apFace[1]);
    // Uv-curves 0 and 1 both meet the first face, so the corner between them gives that face
    // twice.
    ASSERT_EQ(0, ax_Get2FacesFromKeyUvc(m_vWork[1], apFace));
    EXPECT_EQ(Face(0), apFace[0]);
    EXPECT_EQ(Face(0), apFace[1]);

    // Both faces once, in loop order, each raised once.
    int aiBefore[2] = {-1, -1};
    // The query changes the faces it finds, so the counts are read first. Each face is met by
    // three work uv-curves, yet its count may grow by only 1.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, ax_GetFaceModifyNum(Face(i), &aiBefore[i]));
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    int* ai = nullptr;
    ASSERT_EQ(0, ax_GetRelatedFaces(m_pWork, &n, &ap, &ai));
    EXPECT_EQ((Handles{Face(0), Face(1)}), TakeArray(n, ap));
    EXPECT_EQ((std::vector<int>{1, 2}), TakeArray(n, ai));
    for (int i = 0; i < 2; ++i) {
        int iAfter = -1;
        ASSERT_EQ(0, ax_GetFaceModifyNum(Face(i), &iAfter));
        EXPECT_EQ(aiBefore[i] + 1, iAfter) << i;
    }
    EXPECT_EQ(1, ax_GetRelatedFaces(m_pWork, nullptr, &ap, nullptr));
    EXPECT_EQ(1, ax_GetRelatedFaces(m_pWork, &n, nullptr, nullptr));
    EXPECT_EQ(2, ax_GetRelatedFaceFromWorkUvc(m_vWork[0], nullptr, nullptr));
    EXPECT_EQ(1, ax_Get2FacesFromKeyUvc(m_vWork[0], nullptr));
}

// The triangle's edges belong to no face, so each work uv-curve is alone on its edge. The single
// lookup reports this as -1, while the collecting call succeeds with no faces.
TEST_F(WorkLoops, WireFrameWorkCurvesHaveNoRelatedFace)
{
    BuildGraph({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 1}, {1, 2}, {2, 0}});
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(3, m_vEdge.data(), &pLoop, nullptr));
    const Handles vUvc = shapetest::UvcsOf(pLoop);
    // A non-null start value, never dereferenced, shows that the output is cleared even though the
    // call ends with -1.
    AX_ELEMENT* pFace = reinterpret_cast<AX_ELEMENT*>(8);
    EXPECT_EQ(-1, ax_GetRelatedFaceFromWorkUvc(vUvc.at(0), &pFace, nullptr));
    EXPECT_EQ(nullptr, pFace);
    int bWire = -1;
    EXPECT_EQ(0, ax_IsWireFrameUvc(vUvc.at(0), &bWire));
    EXPECT_EQ(1, bWire);
    EXPECT_EQ(1, ax_IsWireFrameUvc(vUvc.at(0), nullptr));
    int n = -1;
    AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(8);
    EXPECT_EQ(0, ax_GetRelatedFaces(pLoop, &n, &ap, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    // TearDown deletes only m_pWork, so this second loop has to be deleted here.
    EXPECT_EQ(0, ax_dellop(1, pLoop));
}

TEST_F(WorkLoops, UsageOfEdgesByLoops)
{
    // The work loop adds a use to every outline edge; the shared side has
    // its two faces.
    const Handles& e = m_zShape.vEdge;
    // The shared side comes first, followed by one outline edge of each face. With the work loop
    // in place every count is 2; without it the outline edges drop to 1 and the shared side stays
    // at 2.
    Handles v = {e[1], e[0], e[5]};
    int* an = nullptr;
    int* ai = nullptr;
    ASSERT_EQ(0, ax_RecordUsageByFace(3, v.data(), &an, &ai));
    EXPECT_EQ((std::vector<int>{2, 2, 2}), TakeArray(3, an));
    EXPECT_EQ((std::vector<int>{2, 1, 6}), TakeArray(3, ai));
    ASSERT_EQ(0, ax_dellop(1, m_pWork));
    // Keeps TearDown from deleting the loop a second time.
    m_pWork = nullptr;
    ASSERT_EQ(0, ax_RecordUsageByFace(3, v.data(), &an, nullptr));
    EXPECT_EQ((std::vector<int>{2, 1, 1}), TakeArray(3, an));
    // Both pointers still hold the addresses of freed arrays, so the null checks below prove that
    // an empty request clears its outputs.
    EXPECT_EQ(0, ax_RecordUsageByFace(0, nullptr, &an, &ai));
    EXPECT_EQ(nullptr, an);
    EXPECT_EQ(nullptr, ai);
    EXPECT_EQ(1, ax_RecordUsageByFace(3, v.data(), nullptr, nullptr));
    AX_ELEMENT* apNull[1] = {nullptr};
    EXPECT_EQ(12, ax_RecordUsageByFace(1, apNull, &an, nullptr));
    EXPECT_EQ(nullptr, an);
}

} // namespace
