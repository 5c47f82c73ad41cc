// The extended face of an extending face: the whole extended surface for a
// closed surface and when outward curves are missing; on the unit square's
// plane, try curves that cross meet in one merged vertex, curves that
// reach the plane's boundary end on it, and the copy re-trimmed by them
// passes those vertices.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepPoint3;
using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

// The fixture reads faces and vertices afresh from the body on each call, so a count taken after
// CreateExFace shows what that call added or removed.
class CreateExFaceTest : public fetest::FaceExtensionFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    // The vertices of the body at p.
    std::vector<AX_ELEMENT*> VerticesAt(const BrepPoint3& p) const
    {
        // All matches within 1e-6 are kept rather than the first one, so a caller that expects a
        // size of 1 also finds out when two vertices lie unmerged at the same place.
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            double q[3];
            EXPECT_EQ(0, ax_GetVertexGeometry(pz, q));
            if (std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]) < 1e-6)
                v.push_back(pz);
        }
        return v;
    }
    static geotest::CurvePtr Line(const BrepPoint3& a, const BrepPoint3& b) { return Polyline({a, b}); }
};

TEST_F(CreateExFaceTest, ClosedSurfaceGivesTheWholeSurface)
{
    // The cylinder closes on itself, so extending one of its edges needs no side limits.
    BuildSeamCylinder();
    AX_ELEMENT* pzBottom = nullptr;
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pz, &pzS, &pzE));
        // Start and end at the same vertex mark a closed edge; an edge that runs between two
        // different vertices is passed over.
        if (pzS == m_apVertex[0] && pzE == m_apVertex[0])
            pzBottom = pz;
    }
    ASSERT_NE(nullptr, pzBottom);
    KtpExtendingFace z(m_pUpper);
    z.AddEdge(KtpDirectedEdge(pzBottom, 1));
    // Only the start position is set; the end is left out, and the call must still succeed on the
    // closed surface.
    KtpIntTryPos zStart(nullptr, &z);
    z.SetIntTryPos(0, &zStart);
    AX_ELEMENT* pzEx = nullptr;
    ASSERT_EQ(0, z.CreateExFace(&pzEx));
    ASSERT_NE(nullptr, pzEx);
    EXPECT_NE(m_pUpper, pzEx);
    AX_ELEMENT *pzTSurEx = nullptr, *pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzEx, &pzTSurEx));
    ASSERT_EQ(0, ax_GetFaceTSur(m_pUpper, &pzTSur));
    // The new face lies on the same surface element as the old one, not on a copy of it.
    EXPECT_EQ(pzTSur, pzTSurEx);
    EXPECT_EQ(2u, Faces().size());
    zStart.DeleteAttr();
    z.DeleteTrimInfoAttr();
}

TEST_F(CreateExFaceTest, RunInAnInnerLoopWithoutTryCurvesGivesTheWholeSurface)
{
    SquareFace zSq = Square({0, 0, 0}, 1.0, true);
    KtpExtendingFace z(zSq.pFace);
    // The square's outer boundary takes edges 0 to 3, so edge 5 belongs to the inner loop.
    z.AddEdge(KtpDirectedEdge(zSq.vEdge.at(5), -1));
    KtpIntTryPos zStart(nullptr, &z), zEnd(&z, nullptr);
    // Both positions are set, but neither gets a status or a curve, so there is nothing to trim
    // the full surface with.
    z.SetIntTryPos(0, &zStart);
    z.SetIntTryPos(1, &zEnd);
    AX_ELEMENT* pzEx = nullptr;
    ASSERT_EQ(0, z.CreateExFace(&pzEx));
    // The plane reaches 5 to each side of the square's centre (0.5, 0.5), which puts its corners
    // at -4.5 and 5.5.
    ASSERT_NE(nullptr, pzEx);
    // The plane's corners bound it.
    for (const BrepPoint3& p : {BrepPoint3{-4.5, -4.5, 0}, BrepPoint3{5.5, -4.5, 0}, BrepPoint3{5.5, 5.5, 0},
                                BrepPoint3{-4.5, 5.5, 0}})
        EXPECT_EQ(1u, VerticesAt(p).size()) << p[0] << " " << p[1];
    EXPECT_EQ(2u, Faces().size());

    // The log scope opens after the successful call, so the entry looked for can only come from
    // the call with the null pointer.
    QrvErrorLogScope zLog;
    // A null result pointer fails the argument check, which logs the condition and gives 99.
    EXPECT_EQ(99, z.CreateExFace(nullptr));
    EXPECT_TRUE(zLog.Has("KtpExtendingFace::CreateExFace", "ppzExFace != 0"));
    for (KtpIntTryPos* pz : {&zStart, &zEnd})
        pz->DeleteAttr();
    z.DeleteTrimInfoAttr();
}

TEST_F(CreateExFaceTest, TryCurvesMeetOrReachTheBoundary)
{
    struct Case {
        const char* acName;
        BrepPoint3 end0, end1;               // ends of the try curves from (1, 0) and (1, 1)
        std::vector<BrepPoint3> vNewVertex;  // vertices the call leaves, one each
    };
    // In the first case the curves follow y = x - 1 and y = 2 - x, which meet at x = 1.5, y = 0.5.
    // In the second they run apart, from y = 0 to -1 and from y = 1 to 2, and end on the plane's
    // side x = 5.5 without meeting.
    const std::vector<Case> vCase = {
        {"crossing", {5.5, 4.5, 0}, {5.5, -3.5, 0}, {{1.5, 0.5, 0}}},
        {"apart to the boundary", {5.5, -1, 0}, {5.5, 2, 0}, {{5.5, -1, 0}, {5.5, 2, 0}}},
    };
    for (const Case& c : vCase) {
        SquareFace zSq = Square({0, 0, 0}, 1.0, false);
        // Counted for each case before the call, so the check below measures only what
        // CreateExFace leaves behind.
        const size_t nFace = Faces().size();
        KtpExtendingFace z(zSq.pFace);
        // Edge 1 runs from corner 1 at (1, 0) to corner 2 at (1, 1), so the start position must
        // find corner 1 and the end position corner 2.
        z.AddEdge(KtpDirectedEdge(zSq.vEdge.at(1), 1));
        KtpIntTryPos zStart(nullptr, &z), zEnd(&z, nullptr);
        z.SetIntTryPos(0, &zStart);
        z.SetIntTryPos(1, &zEnd);
        ASSERT_EQ(zSq.vVertex[1], zStart.GetVertex());
        ASSERT_EQ(zSq.vVertex[2], zEnd.GetVertex());
        // The positions are handed bare pointers, while pz0 and pz1 keep the curves alive until
        // the end of the iteration, past the call that uses them.
        const geotest::CurvePtr pz0 = Line({1, 0, 0}, c.end0), pz1 = Line({1, 1, 0}, c.end1);
        zStart.SetStatus(KtpIntTryPos::STATUS_GIVEN);
        zStart.SetIntTryCurve(pz0.get());
        zEnd.SetStatus(KtpIntTryPos::STATUS_GIVEN);
        zEnd.SetIntTryCurve(pz1.get());

        AX_ELEMENT* pzEx = nullptr;
        ASSERT_EQ(0, z.CreateExFace(&pzEx)) << c.acName;
        ASSERT_NE(nullptr, pzEx) << c.acName;
        EXPECT_EQ(nFace + 1, Faces().size()) << c.acName << ": the copy stays, the full face is gone";
        EXPECT_EQ(4u, axtest::BrepListOf(axtest::BrepListOf(zSq.pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC)
                          .size())
            << c.acName << ": the face itself is untouched";
        // The copy's loop passes the new vertices.
        std::vector<AX_ELEMENT*> vLoopVertex;
        // Both ends of each edge are collected. Neighbouring edges add their shared vertex twice,
        // which does no harm because the list is only searched.
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(axtest::BrepListOf(pzEx, AX_LIST_FACE_LOOP).at(0),
                                                    AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
            vLoopVertex.insert(vLoopVertex.end(), {pzA, pzB});
        }
        for (const BrepPoint3& p : c.vNewVertex) {
            const std::vector<AX_ELEMENT*> vAt = VerticesAt(p);
            // In the crossing case both curves end at this point, so a size of 2 would mean that
            // their end vertices were not merged.
            ASSERT_EQ(1u, vAt.size()) << c.acName << " at " << p[0] << " " << p[1];
            EXPECT_NE(vLoopVertex.end(), std::find(vLoopVertex.begin(), vLoopVertex.end(), vAt[0])) << c.acName;
        }
        for (KtpIntTryPos* pzTryPos : {&zStart, &zEnd})
            pzTryPos->DeleteAttr();
        z.DeleteTrimInfoAttr();
        RenewBuilder();
    }
}

} // namespace
