// Forced stitching of edge sets and of the free edges of face groups, on
// factory-built squares and boxes: which edge survives, the tolerance taken
// from the sets' distance, and priorities and forbid-change marks as they
// were before the call.
#include "vuq_topology/curve_projection/ax_ForceToStitch2SetOfEdges.h"
#include "vuq_topology/curve_projection/ax_StitchFreeEdgeOf2FaceGroup.h"

#include "vuq_topology/curve_projection/StitchTestSupport.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/list_types/KevAutoRestoreValue.h"
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using duptest::Point3;

class ForceToStitchTest : public duptest::DuplicateFaceFixture {
protected:
    size_t EdgeCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(); }
    size_t VertexCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size(); }
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace) { return stitchtest::SidesOf(pFace); }
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    // -1 without a priority.
    static int PriorityOf(AX_ELEMENT* pEdge)
    {
        int i = 0, b = 0;
        EXPECT_EQ(0, ax_GetEdgeSurvivePriorityForStitch(pEdge, &i, &b));
        return b ? i : -1;
    }
    static Point3 PointOf(AX_ELEMENT* pVertex)
    {
        Point3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    // The positions of the marked vertices of the body, with their types.
    std::vector<std::pair<Point3, int>> Marked() const
    {
        std::vector<std::pair<Point3, int>> v;
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            int b = 0, iType = -1;
            EXPECT_EQ(0, ax_IsElementForbidChange(pVertex, &b, &iType));
            if (b)
                v.emplace_back(PointOf(pVertex), iType);
        }
        return v;
    }
};

// The right side of square A against the left side of square B, B shifted
// by a gap along x. Stitched edges leave one edge of the set that the mode
// favours (by its id: the other is gone) and no priority; a limit below the
// gap leaves both.
TEST_F(ForceToStitchTest, TwoEdgesStitchAtTheirDistance)
{
    const struct {
        const char* acName;
        double dGap;
        unsigned iMode;
        double dLimit;
        int bStitched, nResult;
        int iSurvivor;  // 1 set 1, 2 set 2, 0 either
    } aCase[] = {
        {"coincident, set 1 survives", 0.0, AX_STITCH_SET1_SURVIVES, -1, 1, 1, 1},
        {"coincident, set 2 survives", 0.0, AX_STITCH_SET2_SURVIVES, -1, 1, 1, 2},
        {"coincident, no priority", 0.0, AX_STITCH_NO_PRIORITY, -1, 1, 1, 0},
        {"0.03 apart, no limit", 0.03, AX_STITCH_SET1_SURVIVES, -1, 1, 1, 1},
        {"0.03 apart, limit above", 0.03, AX_STITCH_SET2_SURVIVES, 0.1, 1, 1, 2},
        {"0.03 apart, limit below", 0.03, AX_STITCH_SET1_SURVIVES, 0.02, 0, 2, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr), g(nullptr);
        AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
        AX_ELEMENT* pB = stitchtest::Square(g, 1 + c.dGap, 0, 2, 1);
        AX_ELEMENT* pEdge1 = EdgesOf(pA)[1];
        AX_ELEMENT* pEdge2 = EdgesOf(pB)[3];
        const int32_t aiId[2] = {IdOf(pEdge1), IdOf(pEdge2)};
        AX_ELEMENT* apz1[1] = {pEdge1};
        AX_ELEMENT* apz2[1] = {pEdge2};
        int bStitched = -1, n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_ForceToStitch2SetOfEdges2(c.iMode, c.dLimit, 1, apz1, 0, 1, apz2, 0, &bStitched, &n, &ap));
        const std::vector<AX_ELEMENT*> vResult = st_Take(n, ap);
        EXPECT_EQ(c.bStitched, bStitched);
        ASSERT_EQ(static_cast<size_t>(c.nResult), vResult.size());
        EXPECT_EQ(c.bStitched ? 7u : 8u, EdgeCount());
        EXPECT_EQ(c.bStitched ? 6u : 8u, VertexCount());
        if (c.bStitched) {
            EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
            EXPECT_EQ(vResult[0], EdgesOf(pA)[1]);
            EXPECT_EQ(2u, axtest::BrepListOf(vResult[0], AX_LIST_EDGE_UVC).size());
        }
        if (c.iSurvivor != 0) {
            EXPECT_EQ(aiId[c.iSurvivor - 1], IdOf(vResult[0]));
        }
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            EXPECT_EQ(-1, PriorityOf(pEdge));
    }
}

// The right side of A = [0, 1] x [0, 1] against the left side of B, 0.03
// to the right (beyond model tolerance 0): the fixed set's end vertices
// keep their place and the seam runs between them, whichever set survives
// by priority; the survivor is the one the mode asks for, and no mark or
// priority outlives the call.
TEST_F(ForceToStitchTest, FixedVerticesHoldTheSeam)
{
    const struct {
        const char* acName;
        unsigned iMode;
        int iFixed;     // the set whose vertices are fixed
        int iSurvivor;  // 1 set 1, 2 set 2, 0 either
    } aCase[] = {
        {"set 1 fixed, set 1 survives", AX_STITCH_SET1_SURVIVES, 1, 1},
        {"set 1 fixed, set 2 survives", AX_STITCH_SET2_SURVIVES, 1, 2},
        {"set 1 fixed, no priority", AX_STITCH_NO_PRIORITY, 1, 0},
        {"set 2 fixed, set 1 survives", AX_STITCH_SET1_SURVIVES, 2, 1},
        {"set 2 fixed, set 2 survives", AX_STITCH_SET2_SURVIVES, 2, 2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        duptest::FactoryFaces f(nullptr), g(nullptr);
        AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
        AX_ELEMENT* pB = stitchtest::Square(g, 1.03, 0, 2, 1);
        AX_ELEMENT* apz1[1] = {stitchtest::SideOf(pA, stitchtest::RIGHT)};
        AX_ELEMENT* apz2[1] = {stitchtest::SideOf(pB, stitchtest::LEFT)};
        const int32_t aiId[2] = {IdOf(apz1[0]), IdOf(apz2[0])};
        int bStitched = -1, n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_ForceToStitch2SetOfEdges2(c.iMode, -1, 1, apz1, c.iFixed == 1, 1, apz2, c.iFixed == 2,
                                                  &bStitched, &n, &ap));
        const std::vector<AX_ELEMENT*> vResult = st_Take(n, ap);
        EXPECT_EQ(1, bStitched);
        ASSERT_EQ(1u, vResult.size());
        EXPECT_EQ(vResult[0], stitchtest::SideOf(pA, stitchtest::RIGHT));
        EXPECT_EQ(vResult[0], stitchtest::SideOf(pB, stitchtest::LEFT));
        if (c.iSurvivor != 0) {
            EXPECT_EQ(aiId[c.iSurvivor - 1], IdOf(vResult[0]));
        }
        const double x = c.iFixed == 1 ? 1.0 : 1.03;
        const stitchtest::Seam z = stitchtest::SeamPlace(vResult[0]);
        EXPECT_EQ((std::set<Point3>{{x, 0, 0}, {x, 1, 0}}), (std::set<Point3>{z.start, z.end}));
        stitchtest::ExpectNear({x, 0.5, 0}, z.middle);
        EXPECT_TRUE(Marked().empty());
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            EXPECT_EQ(-1, PriorityOf(pEdge));
    }
}

// The top side of A = [0, 2] x [0, 1] and the bottom side of B = [1, 3] x
// [1.015, 2] overlap over x in [1, 2]: measured over the whole sides their
// distance would be about 1, enough to merge corners a unit apart;
// measured over the overlap it is 0.015. Each side is broken at the other's
// corner and the middle pieces become one: 8 + 2 - 1 edges, no vertex
// merged, and three edges left of two, so the stitched flag stays 0.
TEST_F(ForceToStitchTest, OverlappingSidesAreMeasuredOverTheOverlap)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 2, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 1.015, 3, 2);
    int bStitched = -1, n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_ForceToStitch2Edges(EdgesOf(pA)[2], EdgesOf(pB)[0], &bStitched, &n, &ap));
    const std::vector<AX_ELEMENT*> vResult = st_Take(n, ap);
    EXPECT_EQ(0, bStitched);
    EXPECT_EQ(9u, EdgeCount());
    ASSERT_EQ(3u, vResult.size());
    EXPECT_EQ(8u, VertexCount());
    size_t nShared = 0;
    for (AX_ELEMENT* pEdge : vResult) {
        const size_t nUvc = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size();
        nShared += nUvc == 2 ? 1 : 0;
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeStartVertex(pEdge, &apVertex[0]));
        ASSERT_EQ(0, ax_GetEdgeEndVertex(pEdge, &apVertex[1]));
        EXPECT_NEAR(1.0, std::fabs(PointOf(apVertex[0])[0] - PointOf(apVertex[1])[0]), 0.05);
    }
    EXPECT_EQ(1u, nShared);
    EXPECT_EQ(5u, EdgesOf(pA).size());
    EXPECT_EQ(5u, EdgesOf(pB).size());
}

// Fixed end vertices and priorities are the call's own: marks held before
// (on A's corner (1, 0), which merges with B's, and a marginal one on B's
// far corner) and a priority held before (3 on A's edge, which survives)
// are there afterwards, and nothing else is.
TEST_F(ForceToStitchTest, EarlierMarksAndPrioritiesStay)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 0, 2, 1);
    AX_ELEMENT* pEdge1 = EdgesOf(pA)[1];
    AX_ELEMENT* pEdge2 = EdgesOf(pB)[3];
    ASSERT_EQ(0, ax_MarkForbidChangeElement(f.Vertex({1, 0, 0}), AX_FORBID_TYPE_PLAIN));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(g.Vertex({2, 1, 0}), AX_FORBID_TYPE_MARGINAL));
    ASSERT_EQ(0, ax_SetEdgeSurvivePriorityForStitch(pEdge1, 3));
    const int32_t iId1 = IdOf(pEdge1);
    AX_ELEMENT* apz1[1] = {pEdge1};
    AX_ELEMENT* apz2[1] = {pEdge2};
    int bStitched = -1, n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_ForceToStitch2SetOfEdges2(AX_STITCH_SET1_SURVIVES, -1, 1, apz1, 1, 1, apz2, 1, &bStitched, &n,
                                              &ap));
    const std::vector<AX_ELEMENT*> vResult = st_Take(n, ap);
    EXPECT_EQ(1, bStitched);
    ASSERT_EQ(1u, vResult.size());
    EXPECT_EQ(iId1, IdOf(vResult[0]));
    EXPECT_EQ(3, PriorityOf(vResult[0]));
    EXPECT_EQ(6u, VertexCount());
    const std::vector<std::pair<Point3, int>> vMarked = Marked();
    ASSERT_EQ(2u, vMarked.size());
    for (const auto& z : vMarked) {
        const bool bCorner = z.first == Point3{1, 0, 0};
        EXPECT_TRUE(bCorner || z.first == (Point3{2, 1, 0}));
        EXPECT_EQ(bCorner ? AX_FORBID_TYPE_PLAIN : AX_FORBID_TYPE_MARGINAL, z.second);
    }
}

TEST_F(ForceToStitchTest, BadInputIsRefusedWithoutAChange)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = stitchtest::Square(f, 0, 0, 1, 1);
    AX_ELEMENT* pB = stitchtest::Square(g, 1, 0, 2, 1);
    AX_ELEMENT* apz1[1] = {EdgesOf(pA)[1]};
    AX_ELEMENT* apz2[1] = {EdgesOf(pB)[3]};
    const struct {
        const char* acName;
        int n1;
        AX_ELEMENT** ap1;
        int n2;
        AX_ELEMENT** ap2;
    } aCase[] = {
        {"empty set 1", 0, apz1, 1, apz2},
        {"negative count", 1, apz1, -1, apz2},
        {"null set 2", 1, apz1, 1, nullptr},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        int bStitched = -1, n = -1;
        AX_ELEMENT** ap = apz1;
        EXPECT_EQ(1, ax_ForceToStitch2SetOfEdges2(AX_STITCH_SET1_SURVIVES, -1, c.n1, c.ap1, 1, c.n2, c.ap2, 1,
                                                  &bStitched, &n, &ap));
        EXPECT_TRUE(zLog.HasName("ax_ForceToStitch2SetOfEdges2"));
        EXPECT_EQ(8u, EdgeCount());
        EXPECT_TRUE(Marked().empty());
        EXPECT_EQ(-1, PriorityOf(apz1[0]));
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_StitchFreeEdgeOf2FaceGroup(0.1, -1, &pA, 1, &pB));
    EXPECT_EQ(99, ax_StitchFreeEdgeOf2FaceGroup(0.1, 1, nullptr, 1, &pB));
    EXPECT_EQ(8u, EdgeCount());
}

// A box without its top in one shell and a lid 0.02 above it in another:
// the lid's edges are stitched to the box's rim one by one, the shells join
// into one closed shell of six faces. A group whose faces have no free
// edge, or an empty group, changes nothing.
TEST_F(ForceToStitchTest, TheFreeEdgesOfTwoFaceGroupsCloseABox)
{
    pftest::PlanarFaceBuilder a, b;
    axtest::BrepBodyBuilder zBody(m_pzBody);
    AX_ELEMENT* pShellA = a.AddShell(zBody.AddVolume());
    AX_ELEMENT* pShellB = b.AddShell(zBody.AddVolume());
    std::vector<AX_ELEMENT*> vBox = a.AddBoxFaces(pShellA, {0, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vClosed = b.AddBoxFaces(pShellB, {3, 0, 0}, {4, 1, 1});
    const size_t nEdgeBefore = EdgeCount();
    {
        AX_ELEMENT* pLid = vBox[1];
        ASSERT_EQ(0, ax_StitchFreeEdgeOf2FaceGroup(0.1, static_cast<int>(vClosed.size()), vClosed.data(), 1, &pLid));
        ASSERT_EQ(0, ax_StitchFreeEdgeOf2FaceGroup(0.1, 0, nullptr, 1, &pLid));
        EXPECT_EQ(nEdgeBefore, EdgeCount());
    }
    ASSERT_EQ(0, ax_dlfcal(0, vBox[1]));
    vBox.erase(vBox.begin() + 1);
    AX_ELEMENT* pShellC = b.AddShell(zBody.AddVolume());
    AX_ELEMENT* pLid = b.AddRect(pShellC, pftest::PlaneRect{{0, 0, 1.02}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_EQ(nEdgeBefore + 4, EdgeCount());

    vuq::KevAutoRestoreFlagToMergeShellInStitchEdges zFlag(1);
    ASSERT_EQ(0, ax_StitchFreeEdgeOf2FaceGroup(0.1, 1, &pLid, static_cast<int>(vBox.size()), vBox.data()));
    EXPECT_EQ(nEdgeBefore, EdgeCount());
    AX_ELEMENT* pShell = nullptr;
    ASSERT_EQ(0, ax_GetTFaceShell(axtest::BrepListOf(pLid, AX_LIST_FACE_TFACE).at(0), &pShell));
    EXPECT_EQ(6u, axtest::BrepFacesOfShell(pShell).size());
    int iStatus = -2;
    ASSERT_EQ(0, ax_CheckShellStatus(pShell, 0, 1, &iStatus));
    EXPECT_EQ(1, iStatus);
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        EXPECT_EQ(2u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
}

} // namespace
