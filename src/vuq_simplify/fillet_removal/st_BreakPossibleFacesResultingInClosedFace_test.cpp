// Prevention of closed faces on the filleted box less its fillet: which
// faces a work-edge loop comes back to, which work edges a set names, and
// that plane faces, which cannot close round their surface, stay whole.
#include "vuq_simplify/fillet_removal/st_BreakPossibleFacesResultingInClosedFace.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace closedfacetest {

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

AX_ELEMENT* OnlyFace(AX_ELEMENT* pEdge)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, &ap));
    AX_ELEMENT* p = n == 1 ? ap[0] : nullptr;
    void* pv = ap;
    ax_free(&pv);
    return p;
}

class ClosedFaceTest : public rmtest::RemoveFacesFixture {
protected:
    // The box less its fillet: the four work edges left, in loop order
    // (each with one face: an end, the top or the back).
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_pzBody = NewBody();
        AX_ELEMENT* pFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_CollectAllEdgeInFace(pFillet, &n, &ap));
        m_vpEdge.assign(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        ASSERT_EQ(4u, m_vpEdge.size());
        ASSERT_EQ(0, sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pFillet));
        for (AX_ELEMENT* p : m_vpEdge) {
            m_vpFace.push_back(OnlyFace(p));
            ASSERT_NE(nullptr, m_vpFace.back());
        }
    }
    std::vector<AX_ELEMENT*> m_vpEdge;
    std::vector<AX_ELEMENT*> m_vpFace;  // the one face of each edge
};

// Runs of edges by the index of their face: a face the run leaves and
// meets again is a candidate, not one met right after itself nor the
// first face the run comes round to.
TEST_F(ClosedFaceTest, CandidatesAreFacesTheLoopComesBackTo)
{
    const struct {
        const char* acName;
        std::vector<int> viEdge;
        std::vector<int> viCandidate;
    } aCase[] = {
        {"the loop itself, four faces once", {0, 1, 2, 3}, {}},
        {"back to a face in the middle", {0, 1, 2, 1, 3}, {1}},
        {"round to the first face", {0, 1, 2, 0}, {}},
        {"a face twice in a row", {0, 1, 1, 2}, {}},
        {"two faces met again", {0, 1, 2, 3, 1, 2}, {1, 2}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vpRun;
        for (int i : c.viEdge)
            vpRun.push_back(m_vpEdge[static_cast<size_t>(i)]);
        std::set<int32_t> siExpected;
        for (int i : c.viCandidate)
            siExpected.insert(IdOf(m_vpFace[static_cast<size_t>(i)]));
        std::set<int32_t> siCandidate;
        EXPECT_EQ(0, st_GetCandidateFaceIdAroundLoop(static_cast<int>(vpRun.size()), vpRun.data(), &siCandidate));
        EXPECT_EQ(siExpected, siCandidate);
    }
}

// Ids of the set in ascending order; ids gone from the body and edges
// without the mark are skipped; exactly one face against fewer than two.
TEST_F(ClosedFaceTest, TargetWorkEdgesComeFromTheSetInIdOrder)
{
    std::set<int32_t> siSet = {999999};
    for (AX_ELEMENT* p : m_vpEdge)
        siSet.insert(IdOf(p));
    // An unmarked edge used by two faces: one of the top face's other edges.
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInFace(m_vpFace[1], &n, &ap));
    for (int i = 0; i < n; ++i)
        siSet.insert(IdOf(ap[i]));
    void* pv = ap;
    ax_free(&pv);
    for (const unsigned char b : {static_cast<unsigned char>(1), static_cast<unsigned char>(0)}) {
        SCOPED_TRACE(static_cast<int>(b));
        int nWork = -1;
        AX_ELEMENT** apWork = nullptr;
        int32_t* aiId = nullptr;
        ASSERT_EQ(0, st_CollectTargetWorkEdges(m_pzBody, siSet, b, &nWork, &apWork, &aiId));
        std::vector<int32_t> viExpected;
        for (AX_ELEMENT* p : m_vpEdge)
            viExpected.push_back(IdOf(p));
        std::sort(viExpected.begin(), viExpected.end());
        ASSERT_EQ(4, nWork);
        for (int i = 0; i < nWork; ++i) {
            EXPECT_EQ(viExpected[static_cast<size_t>(i)], aiId[i]);
            EXPECT_EQ(aiId[i], IdOf(apWork[i]));
        }
        pv = apWork;
        ax_free(&pv);
        pv = aiId;
        ax_free(&pv);
    }
    QrvErrorLogScope zLog;
    int nWork = 0;
    EXPECT_EQ(1, st_CollectTargetWorkEdges(m_pzBody, siSet, 1, &nWork, nullptr, nullptr));
}

// Plane faces around the hole cannot close round their surface: with or
// without a set, nothing is divided and no group of the loops stays.
TEST_F(ClosedFaceTest, PlaneFacesAroundTheHoleStayWhole)
{
    const int nFace = Count(AX_LIST_BODY_FACE);
    const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
    std::set<int32_t> siSet;
    for (AX_ELEMENT* p : m_vpEdge)
        siSet.insert(IdOf(p));
    EXPECT_EQ(0, st_BreakPossibleFacesResultingInClosedFace(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr));
    EXPECT_EQ(0, st_BreakPossibleFacesResultingInClosedFace(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &siSet));
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(mBefore, rmtest::AttributeTypes(m_pzBody));
    AX_ELEMENT* pFace = m_vpFace[0];
    EXPECT_EQ(0, st_DevidePossibleClosedFace(&pFace, static_cast<int>(m_vpEdge.size()), m_vpEdge.data()));
    EXPECT_EQ(m_vpFace[0], pFace);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_DevidePossibleClosedFace(nullptr, 1, m_vpEdge.data()));
    EXPECT_EQ(1, st_DevidePossibleClosedFace(&pFace, 0, nullptr));
}

// The box of a face in one direction is its outer loop's: a plane end face
// of the unit cross-section spans one unit in both directions.
TEST_F(ClosedFaceTest, ParameterBoxOfAFaceIsItsLoops)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int d = 0; d < 2; ++d) {
        double dMid = -1, dMin = -1, dMax = -1;
        ASSERT_EQ(0, sp_GetDivParamFromMinMaxBox(adTol, m_vpFace[0], d, &dMid, &dMin, &dMax));
        EXPECT_NEAR(1.0, dMax - dMin, 1e-9) << d;
        EXPECT_DOUBLE_EQ(0.5 * (dMin + dMax), dMid);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(23, sp_GetDivParamFromMinMaxBox(adTol, m_vpFace[0], 2, nullptr, nullptr, nullptr));
}

}  // namespace closedfacetest
