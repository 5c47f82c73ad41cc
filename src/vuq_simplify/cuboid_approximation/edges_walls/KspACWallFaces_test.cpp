// Wall faces built on the free edges of bodies made by the kernel's
// creators, judged by counts, corner positions, closed shells and volumes.
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;
using P3 = std::array<double, 3>;

class WallFaceTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
    }
    // The 3 x 2 x 1 box (x, y, z) with the faces the predicate names taken
    // away, and no vertex left without edge.
    template <class Pred>
    void BuildBoxWithout(Pred bRemove)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        std::vector<AX_ELEMENT*> vGone;
        for (AX_ELEMENT* pzFace : m_zBox.vFace)
            if (bRemove(Box(pzFace)))
                vGone.push_back(pzFace);
        for (AX_ELEMENT* pzFace : vGone)
            ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzFace));
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_VERTEX))
            ax_delvtx(&pzVertex); // refused while an edge uses it
    }
    // min x, y, z, max x, y, z of a face's vertices.
    std::array<double, 6> Box(AX_ELEMENT* pzFace)
    {
        std::array<double, 6> a{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT *pzEdge = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                const P3 p = Point(pzStart);
                for (size_t c = 0; c < 3; ++c)
                    a[c] = std::min(a[c], p[c]), a[c + 3] = std::max(a[c + 3], p[c]);
            }
        return a;
    }
    static P3 Point(AX_ELEMENT* pzVertex)
    {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    std::vector<AX_ELEMENT*> FreeEdges()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(BodyElement(m_zBox), &n, &apz));
        return TakeArray(n, apz);
    }
    size_t Count(int iList) { return axtest::BrepListOf(m_zBox.pzBody, iList).size(); }
    std::vector<P3> Points()
    {
        std::vector<P3> v;
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_VERTEX))
            v.push_back(Point(pzVertex));
        return v;
    }
    static bool HasPoint(const std::vector<P3>& v, const P3& p)
    {
        return std::any_of(v.begin(), v.end(), [&](const P3& q) {
            return std::fabs(q[0] - p[0]) < 1e-9 && std::fabs(q[1] - p[1]) < 1e-9 && std::fabs(q[2] - p[2]) < 1e-9;
        });
    }
    // The walls read as planes, their free top edges as work edges, and the
    // top loop closed by a supplemental plane.
    void CloseTopLoop()
    {
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            pzSurface->type = 1;
            ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurface));
        }
        for (AX_ELEMENT* pzEdge : FreeEdges())
            ASSERT_EQ(0, sp_MarkFilletWorkEdge(pzEdge, 1));
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_nTrimmedPlaneOption = 6;
        ASSERT_EQ(0, st_AddNewSupplementalPlaneAlongLoopAllInBody(BodyElement(m_zBox), &zOpt, false));
    }
    steptest::PlainBox m_zBox;
};

// A sheet (the box's face at z = 0 alone) gets four walls of height 0.5
// along its normal (-z, away from the box that was): the walls share their
// four side edges, only the tops stay free, and a plane over them closes
// a box of 3 x 2 x 0.5.
TEST_F(WallFaceTest, ASheetGetsWallsThatCloseToABox)
{
    BuildBoxWithout([](const std::array<double, 6>& a) { return a[5] > 1e-9; });
    ASSERT_EQ(1u, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(4u, FreeEdges().size());
    ASSERT_EQ(4u, Count(AX_LIST_BODY_VERTEX));

    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_EQ(0, st_BuildWallFacesAtFreeEdgeAllInBody(BodyElement(m_zBox), 0.5, vWall));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    ASSERT_EQ(4u, vWall.size());
    EXPECT_EQ(5u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE)) << "4 free, 4 shared sides, 4 tops";
    EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4u, FreeEdges().size());
    const std::vector<P3> vP = Points();
    for (double x : {0.0, 3.0})
        for (double y : {0.0, 2.0})
            EXPECT_TRUE(HasPoint(vP, {x, y, -0.5})) << x << " " << y;
    for (AX_ELEMENT* pzWall : vWall) {
        EXPECT_EQ(1u, axtest::BrepListOf(pzWall, AX_LIST_FACE_TFACE).size()) << "in the sheet's shell";
        int bForced = 0;
        ASSERT_EQ(0, sp_IsForcedNonFilletFace(pzWall, &bForced));
        EXPECT_EQ(1, bForced);
    }

    CloseTopLoop();
    EXPECT_TRUE(FreeEdges().empty());
    EXPECT_EQ(6u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_NEAR(3.0, std::fabs(steptest::PlanarBodyVolume(m_zBox.pzBody)), 1e-9);
}

// Two neighbouring free edges of the sheet as an open chain: two walls,
// three side edges (one shared), two tops; the walls' side edges at the
// chain's ends stay free.
TEST_F(WallFaceTest, AnOpenChainGetsOneSideEdgeMore)
{
    BuildBoxWithout([](const std::array<double, 6>& a) { return a[5] > 1e-9; });
    const std::vector<AX_ELEMENT*> vFree = FreeEdges();
    ASSERT_EQ(4u, vFree.size());
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(vFree[0], &pzA0, &pzA1));
    AX_ELEMENT* pzNext = nullptr;
    for (size_t i = 1; i < vFree.size() && pzNext == nullptr; ++i) {
        AX_ELEMENT *pzB0 = nullptr, *pzB1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(vFree[i], &pzB0, &pzB1));
        if (pzB0 == pzA1 || pzB1 == pzA1)
            pzNext = vFree[i];
    }
    ASSERT_NE(nullptr, pzNext);
    AX_ELEMENT* const apzChain[2] = {vFree[0], pzNext};
    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_EQ(0, st_BuildWallFaceAtFreeEdgeGroup(2, apzChain, 0.5, vWall));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    ASSERT_EQ(2u, vWall.size());
    EXPECT_EQ(3u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(4u + 3u + 2u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(4u + 3u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(2u + 2u + 2u, FreeEdges().size()) << "2 sheet edges, 2 tops, 2 end sides";
}

// A box open at the top (z = 1): at each corner the two side faces' normals
// add up to the diagonal, so the walls lie flat as a frame of width 0.5
// around the opening, their outer corners 0.5 / sqrt 2 out on x and y.
// The surface stays one disk (V - E + F = 1) whose only free edges are
// the frame's outer sides.
TEST_F(WallFaceTest, AnOpenBoxGetsAFrameAndClosesAgain)
{
    BuildBoxWithout([](const std::array<double, 6>& a) { return a[2] > 1.0 - 1e-9; });
    ASSERT_EQ(5u, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(4u, FreeEdges().size());

    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_EQ(0, st_BuildWallFacesAtFreeEdgeAllInBody(BodyElement(m_zBox), 0.5, vWall));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    ASSERT_EQ(4u, vWall.size());
    EXPECT_EQ(9u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(20u, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(12u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4u, FreeEdges().size());
    const double s = 0.5 / std::sqrt(2.0);
    const std::vector<P3> vP = Points();
    for (double x : {-s, 3.0 + s})
        for (double y : {-s, 2.0 + s})
            EXPECT_TRUE(HasPoint(vP, {x, y, 1.0})) << x << " " << y;
    for (AX_ELEMENT* pzEdge : FreeEdges()) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        EXPECT_NEAR(1.0, Point(pzStart)[2], 1e-9);
        EXPECT_NEAR(1.0, Point(pzEnd)[2], 1e-9);
        const P3 a = Point(pzStart);
        const bool bOuterX = std::fabs(std::fabs(a[0] - 1.5) - (1.5 + s)) < 1e-9;
        const bool bOuterY = std::fabs(std::fabs(a[1] - 1.0) - (1.0 + s)) < 1e-9;
        EXPECT_TRUE(bOuterX && bOuterY) << "a frame corner";
    }
    EXPECT_EQ(1, static_cast<int>(Count(AX_LIST_BODY_VERTEX)) - static_cast<int>(Count(AX_LIST_BODY_EDGE)) +
                     static_cast<int>(Count(AX_LIST_BODY_FACE)));
}

// The box with a rounded edge (radius 0.25) opened at x = 0: the opening's
// loop holds the fillet's arc. The walls lie in x = 0 as a flange; at the
// arc's ends the fillet and its plane neighbour share their normal, so the
// corners there stand 0.5 straight out along it, the sharp corners 0.5
// along the diagonal.
TEST_F(WallFaceTest, ACurvedFreeEdgeGetsItsWall)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    m_zBox.pzBody = b.Body();
    ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(0.25));
    std::vector<AX_ELEMENT*> vGone;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE))
        if (Box(pzFace)[3] < 1e-9)
            vGone.push_back(pzFace);
    ASSERT_EQ(1u, vGone.size());
    ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&vGone[0]));
    ASSERT_EQ(5u, FreeEdges().size());
    const size_t nFace = Count(AX_LIST_BODY_FACE);

    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_EQ(0, st_BuildWallFacesAtFreeEdgeAllInBody(BodyElement(m_zBox), 0.5, vWall));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    ASSERT_EQ(5u, vWall.size());
    EXPECT_EQ(nFace + 5u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(5u, FreeEdges().size());
    const double s = 0.5 / std::sqrt(2.0);
    const std::vector<P3> vP = Points();
    for (const P3& p : {P3{0, 1.5, 0.75}, P3{0, 0.75, 1.5}, P3{0, -s, -s}, P3{0, 1 + s, -s}, P3{0, -s, 1 + s}})
        EXPECT_TRUE(HasPoint(vP, p)) << p[1] << " " << p[2];
    for (AX_ELEMENT* pzWall : vWall) {
        const std::array<double, 6> a = Box(pzWall);
        EXPECT_NEAR(0.0, a[0], 1e-9);
        EXPECT_NEAR(0.0, a[3], 1e-9);
    }
}

// A body without free edges is left alone.
TEST_F(WallFaceTest, AClosedBodyGetsNoWall)
{
    BuildBoxWithout([](const std::array<double, 6>&) { return false; });
    std::vector<AX_ELEMENT*> vWall{nullptr};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_BuildWallFacesAtFreeEdgeAllInBody(BodyElement(m_zBox), 1.0, vWall));
    EXPECT_EQ(1u, vWall.size());
    EXPECT_EQ(6u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// Missing outputs are refused with the assertion's text.
TEST_F(WallFaceTest, MissingOutputsAreRefused)
{
    BuildBoxWithout([](const std::array<double, 6>& a) { return a[2] > 1.0 - 1e-9; });
    AX_ELEMENT* pzEdge = FreeEdges().at(0);
    AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzA, &pzB));
    const double ad[3] = {0, 0, 1};
    AX_ELEMENT *pzWall = nullptr, *pzSta = nullptr, *pzEnd = nullptr;
    struct Case {
        const char* acName;
        AX_ELEMENT** ppzWall;
        AX_ELEMENT** ppzSta;
        AX_ELEMENT** ppzEnd;
    };
    const Case aCase[] = {{"wall", nullptr, &pzSta, &pzEnd},
                          {"start side", &pzWall, nullptr, &pzEnd},
                          {"end side", &pzWall, &pzSta, nullptr}};
    const size_t nFace = Count(AX_LIST_BODY_FACE);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, st_BuildWallFaceAtFreeEdge(pzEdge, m_zBox.vFace[0], pzA, ad, pzB, ad, c.ppzWall, c.ppzSta,
                                                 c.ppzEnd));
        EXPECT_TRUE(QrvErrorLogScope::Has("st_BuildWallFaceAtFreeEdge",
                                          "ppzWallFace && ppzWallEdgeSta && ppzWallEdgeEnd"));
        EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    }
    int n = 7;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CalcWallFace4Box(BodyElement(m_zBox), 2, ad, ad, 1.0, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcWallFace4Box", "apzWallFaceCurr && pnWallFaceCurr"));
    EXPECT_EQ(99, st_CalcDivPlanePerpendicular2ElementaryPlane(ad, 2, 0.0, 3, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcDivPlanePerpendicular2ElementaryPlane", "ppzDivPlane"));
}

// The rectangle of a 2D box on each axis: at position - height, with four
// walls of twice the height standing along the axis, their tops at
// position + height.
TEST_F(WallFaceTest, ABoxRectangleGetsFourWalls)
{
    for (int eAxis = 0; eAxis < 3; ++eAxis) {
        SCOPED_TRACE(eAxis);
        axtest::BrepBodyBuilder b = NewBuilder();
        _AX_BODY* pzBody = b.Body();
        m_zBox.pzBody = pzBody;
        const double adRect[4] = {1.0, 2.0, 4.0, 2.5};
        const double adPos[3] = {7.0, 7.0, 7.0};
        AX_ELEMENT* apzWall[4] = {nullptr, nullptr, nullptr, nullptr};
        int nWall = -1;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_CalcWallFace4Box(reinterpret_cast<AX_ELEMENT*>(pzBody), eAxis, adRect, adPos, 0.25, &nWall,
                                         apzWall));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        ASSERT_EQ(4, nWall);
        for (AX_ELEMENT* pzWall : apzWall)
            EXPECT_NE(nullptr, pzWall);
        EXPECT_EQ(5u, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
        const std::vector<P3> vP = Points();
        ASSERT_EQ(8u, vP.size());
        const int a0 = (eAxis + 1) % 3, a1 = (eAxis + 2) % 3;
        for (double dLevel : {6.75, 7.25})
            for (double d0 : {1.0, 4.0})
                for (double d1 : {2.0, 2.5}) {
                    P3 p{};
                    p[static_cast<size_t>(eAxis)] = dLevel;
                    p[static_cast<size_t>(a0)] = d0;
                    p[static_cast<size_t>(a1)] = d1;
                    EXPECT_TRUE(HasPoint(vP, p)) << dLevel << " " << d0 << " " << d1;
                }
    }
}

// A rectangle without width on one side gives coincident corners: no edge
// between them, and the step fails with a code, the caller's count 0.
TEST_F(WallFaceTest, AFlatRectangleIsRefused)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    m_zBox.pzBody = b.Body();
    const double adRect[4] = {1.0, 2.0, 1.0, 3.0};
    const double adPos[3] = {0.0, 0.0, 0.0};
    AX_ELEMENT* apzWall[4] = {nullptr, nullptr, nullptr, nullptr};
    int nWall = 9;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CalcWallFace4Box(reinterpret_cast<AX_ELEMENT*>(m_zBox.pzBody), 2, adRect, adPos, 0.5, &nWall,
                                      apzWall));
    EXPECT_EQ(0, nWall);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcWallFace4Box", "sp_CreateEdgeConnectingVertices"));
    EXPECT_EQ(0u, Count(AX_LIST_BODY_FACE));
}

// The division plane: centred on the box (rounded) at the value on the
// axis, reaching the full extent either side; a box thin on an in-plane
// axis gets none, one thin on the axis itself does.
TEST_F(WallFaceTest, DivisionPlaneThroughABox)
{
    struct Case {
        const char* acName;
        std::array<double, 6> adBox;
        int eAxis;
        double dValue;
        int iRc;
        P3 adMin, adMax;
    };
    const Case aCase[] = {
        {"x", {0, 0, 0, 2, 4, 6}, 0, 1.23456, 0, {1.23, -2, -3}, {1.23, 6, 9}},
        {"y", {0, 0, 0, 2, 4, 6}, 1, 3.14159, 0, {-1, 3.14, -3}, {3, 3.14, 9}},
        {"z, flat on z", {0, 0, 5, 2, 4, 5}, 2, 5.0, 0, {-1, -2, 5}, {3, 6, 5}},
        {"thin on x", {0, 0, 0, 0, 4, 6}, 2, 1.0, -1, {}, {}},
        {"thin on z", {0, 0, 0, 2, 4, 0}, 1, 1.0, -1, {}, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox.pzBody = b.Body();
        static int iStale = 0; // the output is cleared first
        AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(&iStale);
        QrvErrorLogScope zLog;
        ASSERT_EQ(c.iRc, st_CalcDivPlanePerpendicular2ElementaryPlane(c.adBox.data(), c.eAxis, c.dValue, 2, &pzFace));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        if (c.iRc != 0) {
            EXPECT_EQ(nullptr, pzFace);
            EXPECT_EQ(0u, Count(AX_LIST_BODY_FACE));
            continue;
        }
        ASSERT_NE(nullptr, pzFace);
        const std::array<double, 6> a = Box(pzFace);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.adMin[k], a[k], 1e-9) << k;
            EXPECT_NEAR(c.adMax[k], a[k + 3], 1e-9) << k;
        }
    }
}

} // namespace
