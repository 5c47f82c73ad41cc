// The intersection-edge mark and the extension of intersection edges, on a
// cuboid from the kernel's creator whose top and front meet along y = 0,
// z = 1: pieces of that line made into marked edges are prolonged along the
// planes' intersection until they meet; curve splits and meetings against
// hand-worked values.
#include "vuq_simplify/fillet_removal/st_ExtendIntersectionEdgeAtFilletCornerAllInBody.h"

#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using geotest::Line;

// The chord of a straight piece.
double Length(NW_CURVE* pz)
{
    const double adTol[2] = {1e-6, 1e-12};
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    EXPECT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, a, b, nullptr, nullptr));
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class IntersectionEdgeTest : public rmtest::RemoveFacesFixture {
protected:
    // The cuboid [0, 2] x [0, 1] x [0, 1]; its top and front faces, and the
    // bottom standing in for the fillet face the marks name.
    void Box()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT* pzShell = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &m_pzBottom, &m_pzTop));
        for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            double s = 0;
            bool bFront = true;
            for (AX_ELEMENT* pzL : axtest::BrepListOf(pz, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pzU : axtest::BrepListOf(pzL, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pzE = nullptr;
                    ASSERT_EQ(0, ax_GetUvcEdge(pzU, &pzE));
                    bFront &= std::fabs(degentest::VertexPoint(axtest::BrepBodyBuilder::StartOf(pzE))[1]) < 1e-9;
                    s += 1;
                }
            if (bFront && s > 0)
                m_pzFront = pz;
        }
        ASSERT_NE(nullptr, m_pzFront);
    }
    // An edge on the line y = 0, z = 1 from x0 to x1 with vertices of its own.
    AX_ELEMENT* EdgeAlongTop(double x0, double x1)
    {
        geotest::CurvePtr zLine = Line({x0, 0, 1}, {x1, 0, 1});
        AX_ELEMENT* pzCurve = nullptr;
        EXPECT_EQ(0, ax_crecrv(0, 1, 1, -1, 0, 0, 0, zLine.get(), &pzCurve));
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_creedg(++m_iEdgeId, pzCurve, &pzEdge));
        AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
        const double a[3] = {x0, 0, 1}, b[3] = {x1, 0, 1};
        EXPECT_EQ(0, ax_AddVertex(++m_iVertexId, 0, 0, 0, 0, -1, a, &pzA));
        EXPECT_EQ(0, ax_AddVertex(++m_iVertexId, 0, 0, 0, 0, -1, b, &pzB));
        EXPECT_EQ(0, ax_AttachVertexToEdge(pzEdge, pzA, pzB));
        return pzEdge;
    }
    AX_ELEMENT* Mark(AX_ELEMENT* pzEdge, AX_ELEMENT* pzEnd0, AX_ELEMENT* pzEnd1)
    {
        AX_ELEMENT* const apzSide[2] = {m_pzTop, m_pzFront};
        AX_ELEMENT* const apzEnd[2] = {pzEnd0, pzEnd1};
        EXPECT_EQ(0, sp_MarkFilletFaceIntersectionEdge(pzEdge, m_pzBottom, apzSide, apzEnd));
        int bMarked = 0;
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_IsFilletFaceIntersectionEdge(pzEdge, &bMarked, &pzAttr));
        return pzAttr;
    }
    static std::string Data(AX_ELEMENT* pzAttr)
    {
        char* ac = nullptr;
        EXPECT_EQ(0, ax_GetAttrData(pzAttr, 0, &ac));
        std::string str = ac != nullptr ? ac : "";
        void* pv = ac;
        ax_free(&pv);
        return str;
    }
    static geotest::Point3 At(AX_ELEMENT* pzEdge, bool bEnd)
    {
        AX_ELEMENT* pzV = nullptr;
        EXPECT_EQ(0, bEnd ? ax_GetEdgeEndVertex(pzEdge, &pzV) : ax_GetEdgeStartVertex(pzEdge, &pzV));
        return degentest::VertexPoint(pzV);
    }

    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzBottom = nullptr;
    AX_ELEMENT* m_pzFront = nullptr;
    int m_iEdgeId = 1000, m_iVertexId = 1000;
    QrvErrorLogScope m_zLog;
};

// The mark relates the edge, the fillet face, both sides and the end edges
// given; its text says which; marking again changes nothing.
TEST_F(IntersectionEdgeTest, MarkRecordsTheEndEdgesGiven)
{
    Box();
    AX_ELEMENT* pzEdge = EdgeAlongTop(0.5, 1.0);
    AX_ELEMENT* pzEnd = EdgeAlongTop(1.2, 1.4);
    struct Case {
        AX_ELEMENT* pzEnd0;
        AX_ELEMENT* pzEnd1;
        const char* acText;
    };
    for (const Case& c : {Case{nullptr, nullptr, "0 0"}, Case{nullptr, pzEnd, "0 1"}, Case{pzEnd, nullptr, "1 0"}}) {
        AX_ELEMENT* pzMarked = EdgeAlongTop(0.1, 0.2);
        AX_ELEMENT* pzAttr = Mark(pzMarked, c.pzEnd0, c.pzEnd1);
        ASSERT_NE(nullptr, pzAttr);
        EXPECT_EQ(c.acText, Data(pzAttr));
        AX_ELEMENT *pzE = nullptr, *pzF = nullptr, *apzSide[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {pzEdge, pzEdge};
        EXPECT_EQ(0, sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzE, &pzF, apzSide, apzEnd));
        EXPECT_EQ(pzMarked, pzE);
        EXPECT_EQ(m_pzBottom, pzF);
        EXPECT_EQ(m_pzFront, apzSide[1]);
        EXPECT_EQ(c.pzEnd0, apzEnd[0]);
        EXPECT_EQ(c.pzEnd1, apzEnd[1]);
        // Again, with other faces: the first mark stays, no attribute more.
        const int nAttr = Count(AX_LIST_BODY_ATTRIBUTE);
        AX_ELEMENT* const apzOther[2] = {m_pzFront, m_pzTop};
        EXPECT_EQ(0, sp_MarkFilletFaceIntersectionEdge(pzMarked, m_pzTop, apzOther, nullptr));
        EXPECT_EQ(nAttr, Count(AX_LIST_BODY_ATTRIBUTE));
    }
    // The end edge knows the mark too.
    int bMarked = 0;
    EXPECT_EQ(0, sp_IsFilletFaceIntersectionEdge(pzEnd, &bMarked, nullptr));
    EXPECT_EQ(1, bMarked);
    EXPECT_EQ(1, sp_IsFilletFaceIntersectionEdge(pzEnd, nullptr, nullptr));
}

// Splits of the segment (0,0,0)-(1,0,0): in the middle two halves; within
// model tolerance 0 of an end one null piece and the whole curve.
TEST_F(IntersectionEdgeTest, CurveSplitKeepsNoPieceShorterThanTolerance)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-6}, dTol0 = 0.01;
    geotest::CurvePtr zLine = Line({0, 0, 0}, {1, 0, 0});
    struct Case {
        double t, dFirst, dSecond; // -1: no piece
    };
    for (const Case& c : {Case{0.5, 0.5, 0.5}, Case{0.25, 0.25, 0.75}, Case{0.001, -1, 1.0}, Case{0.999, 1.0, -1}}) {
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        ASSERT_EQ(0, st_CalcBrokenNbc(adTol, dTol0, zLine.get(), c.t, &pzA, &pzB)) << c.t;
        geotest::CurvePtr zA(pzA), zB(pzB);
        if (c.dFirst < 0)
            EXPECT_EQ(nullptr, pzA) << c.t;
        else
            EXPECT_NEAR(c.dFirst, Length(pzA), 1e-12) << c.t;
        if (c.dSecond < 0)
            EXPECT_EQ(nullptr, pzB) << c.t;
        else
            EXPECT_NEAR(c.dSecond, Length(pzB), 1e-12) << c.t;
    }
}

// Crossing segments meet where they cross; skew ones farther apart than
// model tolerance 0 do not.
TEST_F(IntersectionEdgeTest, MeetingPointOfTwoCurves)
{
    geotest::CurvePtr z1 = Line({0, 0, 0}, {1, 0, 0});
    struct Case {
        double dz;
        int bFound;
    };
    for (const Case& c : {Case{0.0, 1}, Case{0.1, 0}}) {
        geotest::CurvePtr z2 = Line({0.3, -1, c.dz}, {0.3, 1, c.dz});
        ExtensionMeetingPoint zM{};
        ASSERT_EQ(0, st_CalculateIntersectionPointOfIntersectionEdge(z1.get(), z2.get(), &zM));
        EXPECT_EQ(c.bFound, zM.bFound) << c.dz;
        if (c.bFound != 0) {
            EXPECT_NEAR(0.3, zM.dParam1, 1e-6);
            EXPECT_NEAR(0.5, zM.dParam2, 1e-6);
            EXPECT_NEAR(0.3, zM.adPoint1[0], 1e-6);
            EXPECT_NEAR(0.0, zM.adPoint2[1], 1e-6);
        }
    }
}

// Two pieces of the top-front line with a gap between them, as the
// intersection edges of two fillet faces of one chain: prolonged along the
// planes' intersection they meet, and nothing is left between them.
TEST_F(IntersectionEdgeTest, PiecesOfOneLineAreJoinedAcrossTheGap)
{
    Box();
    AX_ELEMENT* pzEnd = EdgeAlongTop(1.6, 1.7);
    AX_ELEMENT* pzI1 = EdgeAlongTop(0.2, 0.9);
    AX_ELEMENT* pzI2 = EdgeAlongTop(1.1, 1.5);
    AX_ELEMENT* pzA1 = Mark(pzI1, nullptr, pzEnd);
    AX_ELEMENT* pzA2 = Mark(pzI2, pzEnd, nullptr);
    std::vector<AX_ELEMENT*> vpzNew;
    ASSERT_EQ(0, st_ExtendIntersectionEdges({{pzA1, 0}, {pzA2, 1}}, &vpzNew));
    // One meeting for two edges: no bridge is made twice.
    EXPECT_TRUE(vpzNew.empty());
    // The two edges now share a vertex, or one new edge bridges them.
    AX_ELEMENT *pzEnd1 = nullptr, *pzStart2 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(pzI1, &pzEnd1));
    ASSERT_EQ(0, ax_GetEdgeStartVertex(pzI2, &pzStart2));
    if (vpzNew.empty()) {
        EXPECT_EQ(pzEnd1, pzStart2);
    } else {
        ASSERT_EQ(1u, vpzNew.size());
        AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
        ASSERT_EQ(0, ax_GetEdgeStartVertex(vpzNew[0], &pzA));
        ASSERT_EQ(0, ax_GetEdgeEndVertex(vpzNew[0], &pzB));
        EXPECT_TRUE((pzA == pzEnd1 && pzB == pzStart2) || (pzA == pzStart2 && pzB == pzEnd1));
    }
    // Both stay on the line and keep their outer ends.
    EXPECT_NEAR(0.2, At(pzI1, false)[0], 1e-9);
    EXPECT_NEAR(1.5, At(pzI2, true)[0], 1e-9);
    const geotest::Point3 p = At(pzI1, true);
    EXPECT_NEAR(0.0, p[1], 1e-6);
    EXPECT_NEAR(1.0, p[2], 1e-6);
    EXPECT_GE(p[0], 0.9 - 1e-6);
    EXPECT_LE(p[0], 1.1 + 1e-6);
    // An end edge with one intersection edge ending at it is left alone.
    std::vector<AX_ELEMENT*> vpzNone;
    EXPECT_EQ(0, st_ExtendUnconnectedIntersectionEdgesAtEndEdge(pzEnd, &vpzNone));
    EXPECT_TRUE(vpzNone.empty());
}

} // namespace
