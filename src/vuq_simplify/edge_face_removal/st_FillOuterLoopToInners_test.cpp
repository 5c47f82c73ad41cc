// Filling the gap of a removed counterbore: the plate's top face grows
// over the gap down to the drilled hole, whose tube is cut by the top
// face's plane and lengthened to it; bodies from the B-rep builder.
#include "vuq_simplify/edge_face_removal/st_FillOuterLoopToInners.h"
#include "vuq_simplify/edge_face_removal/st_TrimClosedFaceByIntersectionWithOuterFace.h"

#include "vuq_element/factory/FacePairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "nurbs/nf/nf_project.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <cmath>
#include <vector>

namespace {

// A plate top in z = 1 over [-2, 2]^2 whose counterbore of radius 1 has
// gone (its rim is a free inner loop of the top), and the drilled hole of
// radius 0.5 below it, a tube from z = 0 to z = 0.5 whose upper rim is
// free; the tube's surface reaches up to z = 1.5.
struct Counterbore {
    AX_ELEMENT* pTop = nullptr;
    AX_ELEMENT* pTube = nullptr;
    AX_ELEMENT* pRim = nullptr;      // the counterbore's rim on the top
    AX_ELEMENT* pTubeRim = nullptr;  // the tube's upper rim
    AX_ELEMENT* pSeam = nullptr;
};

// iSeamFlag the boundary flag of the seam's UV curve before the tube's
// rim (the other use gets the flag of the opposite side); dTop the height
// of the plate top.
Counterbore AddCounterbore(axtest::BrepBodyBuilder& b, int iSeamFlag = 14, double dTop = 1.0)
{
    Counterbore z;
    AX_ELEMENT* av[4] = {b.AddVertex({-2, -2, dTop}), b.AddVertex({2, -2, dTop}), b.AddVertex({2, 2, dTop}),
                         b.AddVertex({-2, 2, dTop})};
    AX_ELEMENT* ae[4];
    for (int i = 0; i < 4; ++i)
        ae[i] = b.AddLineEdge(av[i], av[(i + 1) % 4]);
    AX_ELEMENT* vRim = b.AddVertex({1, 0, dTop});
    z.pRim = b.AddLineEdge(vRim, vRim);
    fptest::SetEdgeCurve(z.pRim, geotest::Arc({0, 0, dTop}, 1.0, 0, 2 * M_PI, 4));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
    z.pTop = b.AddPlanarFace(pShell, {{ae[0], 1}, {ae[1], 1}, {ae[2], 1}, {ae[3], 1}});
    b.AddLoop(z.pTop, {{z.pRim, -1}}, 1);

    AX_ELEMENT* v0 = b.AddVertex({0.5, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({0.5, 0, 0.5});
    z.pSeam = b.AddLineEdge(v0, v1);
    AX_ELEMENT* pBottom = b.AddLineEdge(v0, v0);
    z.pTubeRim = b.AddLineEdge(v1, v1);
    fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, 0.5, 0, 2 * M_PI, 4));
    fptest::SetEdgeCurve(z.pTubeRim, geotest::Arc({0, 0, 0.5}, 0.5, 0, 2 * M_PI, 4));
    const double v = 0.5 / 1.5;
    z.pTube = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, 0.5, 0, 1.5),
                                       {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                        {z.pSeam, 1, {1, 0}, {1, v}, iSeamFlag},
                                        {z.pTubeRim, -1, {0, v}, {1, v}, 0},
                                        {z.pSeam, -1, {0, 0}, {0, v}, iSeamFlag == 14 ? 13 : iSeamFlag}});
    return z;
}

// The plate top again with a square counterbore [1, 3]^2 gone, above a
// square pocket [1.5, 2.5]^2 whose four walls reach from z = 0 to 0.5 with
// a free upper rim; the walls' planes reach up to z = 1.5.
struct SquareCounterbore {
    AX_ELEMENT* pTop = nullptr;
    std::vector<AX_ELEMENT*> vHole;  // the counterbore's rim on the top
    std::vector<AX_ELEMENT*> vRim;   // the pocket's upper rim, wall by wall
    std::vector<AX_ELEMENT*> vWall;
};

SquareCounterbore AddSquareCounterbore(axtest::BrepBodyBuilder& b)
{
    SquareCounterbore z;
    const auto square = [&](double a, double c, double h, bool bClockwise) {
        std::vector<AX_ELEMENT*> vVertex;
        const double ad[4][2] = {{a, a}, {c, a}, {c, c}, {a, c}};
        for (int i = 0; i < 4; ++i) {
            const int k = bClockwise ? (4 - i) % 4 : i;
            vVertex.push_back(b.AddVertex({ad[k][0], ad[k][1], h}));
        }
        return vVertex;
    };
    const auto ring = [&](const std::vector<AX_ELEMENT*>& vVertex) {
        std::vector<AX_ELEMENT*> vEdge;
        for (size_t i = 0; i < vVertex.size(); ++i)
            vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]));
        return vEdge;
    };
    const std::vector<AX_ELEMENT*> vOuter = ring(square(0, 4, 1, false));
    z.vHole = ring(square(1, 3, 1, false));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
    z.pTop = b.AddPlanarFace(pShell, {{vOuter[0], 1}, {vOuter[1], 1}, {vOuter[2], 1}, {vOuter[3], 1}});
    b.AddLoop(z.pTop, {{z.vHole[3], -1}, {z.vHole[2], -1}, {z.vHole[1], -1}, {z.vHole[0], -1}}, 1);

    // The pocket's corners clockwise from above, so that each wall's plane
    // faces into the pocket.
    const std::vector<AX_ELEMENT*> vBottomVertex = square(1.5, 2.5, 0, true), vTopVertex = square(1.5, 2.5, 0.5, true);
    const std::vector<AX_ELEMENT*> vBottom = ring(vBottomVertex);
    z.vRim = ring(vTopVertex);
    std::vector<AX_ELEMENT*> vUp;
    for (int i = 0; i < 4; ++i)
        vUp.push_back(b.AddLineEdge(vBottomVertex[static_cast<size_t>(i)], vTopVertex[static_cast<size_t>(i)]));
    const double v = 0.5 / 1.5;
    for (size_t i = 0; i < 4; ++i) {
        double adA[3], adB[3];
        EXPECT_EQ(0, ax_GetVertexGeometry(vBottomVertex[i], adA));
        EXPECT_EQ(0, ax_GetVertexGeometry(vBottomVertex[(i + 1) % 4], adB));
        z.vWall.push_back(fptest::AddFaceOnSurface(
            b, pShell, geotest::Plane({adA[0], adA[1], 0}, {adB[0] - adA[0], adB[1] - adA[1], 0}, {0, 0, 1.5}),
            {{vBottom[i], 1, {0, 0}, {1, 0}, 1},
             {vUp[(i + 1) % 4], 1, {1, 0}, {1, v}, 14},
             {z.vRim[i], -1, {0, v}, {1, v}, 0},
             {vUp[i], -1, {0, 0}, {0, v}, 13}}));
    }
    return z;
}

// A drilled tube of radius r about (x, 0) from z = 0 to 0.5, its upper
// rim free, its surface reaching up to z = 1.5; the tube face and the rim.
std::pair<AX_ELEMENT*, AX_ELEMENT*> AddDrill(axtest::BrepBodyBuilder& b, AX_ELEMENT* pShell, double x, double r)
{
    AX_ELEMENT* v0 = b.AddVertex({x + r, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({x + r, 0, 0.5});
    AX_ELEMENT* pSeam = b.AddLineEdge(v0, v1);
    AX_ELEMENT* pBottom = b.AddLineEdge(v0, v0);
    AX_ELEMENT* pRim = b.AddLineEdge(v1, v1);
    fptest::SetEdgeCurve(pBottom, geotest::Arc({x, 0, 0}, r, 0, 2 * M_PI, 4));
    fptest::SetEdgeCurve(pRim, geotest::Arc({x, 0, 0.5}, r, 0, 2 * M_PI, 4));
    const double v = 0.5 / 1.5;
    AX_ELEMENT* pTube = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({x, 0, 0}, r, 0, 1.5),
                                                 {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                                  {pSeam, 1, {1, 0}, {1, v}, 14},
                                                  {pRim, -1, {0, v}, {1, v}, 0},
                                                  {pSeam, -1, {0, 0}, {0, v}, 13}});
    return {pTube, pRim};
}

class FillOuterLoopToInnersTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-9));
        m_pzBody = NewBody();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* TempLoop(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pLoop = nullptr;
        int bOpen = 1;
        EXPECT_EQ(0, ax_CreateTemporaryLoop(1, &pEdge, &pLoop, &bOpen));
        EXPECT_EQ(0, bOpen);
        return pLoop;
    }
    // Loops of the body that belong to no face.
    size_t FacelessLoops() const
    {
        size_t n = 0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(Body(), AX_LIST_BODY_LOOP)) {
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
            n += pFace == nullptr ? 1 : 0;
        }
        return n;
    }
    bool Alive(AX_ELEMENT* pEdge) const
    {
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
            if (p == pEdge)
                return true;
        return false;
    }
    // The top's hole after the tube was cut by the top's plane.
    void ExpectTopHoleIsTheTubesCut(const Counterbore& z, double dTop)
    {
        // The top's hole is one closed edge on the circle of radius 0.5 in the
        // top's plane, which the tube shares; the seam reaches the cut.
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(z.pTop, AX_LIST_FACE_LOOP);
        ASSERT_EQ(2u, vLoop.size());
        const std::vector<AX_ELEMENT*> vHole = axtest::BrepListOf(vLoop[1], AX_LIST_LOOP_UVC);
        ASSERT_EQ(1u, vHole.size());
        AX_ELEMENT* pCut = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vHole[0], &pCut));
        int nUvc = 0;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pCut, &nUvc));
        EXPECT_EQ(2, nUvc);
        std::vector<AX_ELEMENT*> vFace;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pCut, &nFace, &apzFace));
        vFace.assign(apzFace, apzFace + nFace);
        void* pv = apzFace;
        ax_free(&pv);
        EXPECT_EQ(2u, vFace.size());
        EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), z.pTube));
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pCut, &pzCurve));
        double t0 = 0.0, t1 = 0.0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        for (int i = 0; i <= 8; ++i) {
            double adP[3] = {0, 0, 0};
            ASSERT_EQ(0, nwCvVect(pzCurve, t0 + (t1 - t0) * i / 8.0, 0, adP, nullptr));
            EXPECT_NEAR(0.5, std::hypot(adP[0], adP[1]), 1e-6);
            EXPECT_NEAR(dTop, adP[2], 1e-6);
        }
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(z.pSeam, &pStart, &pEnd));
        double adEnd[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetVertexGeometry(pEnd, adEnd));
        EXPECT_NEAR(dTop, adEnd[2], 1e-6);
    }
    _AX_BODY* m_pzBody = nullptr;
};

// The top takes the tube's cut as its hole; the counterbore's rim and the
// tube's old rim go, and so do the loops that held them.
TEST_F(FillOuterLoopToInnersTest, TopGrowsOverTheCounterboreToTheDrill)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const Counterbore z = AddCounterbore(b);
    AX_ELEMENT* apzLoop[2] = {TempLoop(z.pRim), TempLoop(z.pTubeRim)};
    ASSERT_EQ(2u, FacelessLoops());
    EXPECT_EQ(0, st_FillOuterLoopToInners(Body(), 2, apzLoop));
    EXPECT_EQ(nullptr, apzLoop[0]);
    EXPECT_EQ(nullptr, apzLoop[1]);
    EXPECT_EQ(0u, FacelessLoops());
    EXPECT_FALSE(Alive(z.pRim));
    EXPECT_FALSE(Alive(z.pTubeRim));

    ExpectTopHoleIsTheTubesCut(z, 1.0);
}

// A counterbore over two drills: the top grows over it and keeps both
// drills as holes, one face with two inner loops.
TEST_F(FillOuterLoopToInnersTest, TopKeepsEveryDrillAsAHole)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* av[4] = {b.AddVertex({-2, -2, 1}), b.AddVertex({2, -2, 1}), b.AddVertex({2, 2, 1}),
                         b.AddVertex({-2, 2, 1})};
    AX_ELEMENT* ae[4];
    for (int i = 0; i < 4; ++i)
        ae[i] = b.AddLineEdge(av[i], av[(i + 1) % 4]);
    AX_ELEMENT* vRim = b.AddVertex({1, 0, 1});
    AX_ELEMENT* pHole = b.AddLineEdge(vRim, vRim);
    fptest::SetEdgeCurve(pHole, geotest::Arc({0, 0, 1}, 1.0, 0, 2 * M_PI, 4));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
    AX_ELEMENT* pTop = b.AddPlanarFace(pShell, {{ae[0], 1}, {ae[1], 1}, {ae[2], 1}, {ae[3], 1}});
    b.AddLoop(pTop, {{pHole, -1}}, 1);
    const auto zLeft = AddDrill(b, pShell, -0.45, 0.3), zRight = AddDrill(b, pShell, 0.45, 0.3);
    AX_ELEMENT* apzLoop[3] = {TempLoop(pHole), TempLoop(zLeft.second), TempLoop(zRight.second)};
    EXPECT_EQ(0, st_FillOuterLoopToInners(Body(), 3, apzLoop));
    for (AX_ELEMENT* p : apzLoop)
        EXPECT_EQ(nullptr, p);
    EXPECT_EQ(0u, FacelessLoops());
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP);
    ASSERT_EQ(3u, vLoop.size());
    std::set<AX_ELEMENT*> szTube;
    for (size_t k = 1; k < 3; ++k) {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[k], AX_LIST_LOOP_UVC);
        ASSERT_EQ(1u, vUvc.size());
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vUvc[0], &pEdge));
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pEdge, &nFace, &apzFace));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        void* pv = apzFace;
        ax_free(&pv);
        ASSERT_EQ(2u, vFace.size());
        szTube.insert(vFace[0] == pTop ? vFace[1] : vFace[0]);
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{zLeft.first, zRight.first}), szTube);
}

// A rim over four faces: the top's plane meets the corners between the
// walls, the walls are lengthened up to it and the top takes the square
// they now bound as its hole.
TEST_F(FillOuterLoopToInnersTest, TopGrowsOverASquareCounterboreToThePocket)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const SquareCounterbore z = AddSquareCounterbore(b);
    AX_ELEMENT* pHole = nullptr;
    AX_ELEMENT* pRim = nullptr;
    int bOpen = 1;
    std::vector<AX_ELEMENT*> vHole = z.vHole, vRim = z.vRim;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vHole.data(), &pHole, &bOpen));
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vRim.data(), &pRim, &bOpen));
    AX_ELEMENT* apzLoop[2] = {pHole, pRim};
    EXPECT_EQ(0, st_FillOuterLoopToInners(Body(), 2, apzLoop));
    EXPECT_EQ(nullptr, apzLoop[0]);
    EXPECT_EQ(nullptr, apzLoop[1]);
    EXPECT_EQ(0u, FacelessLoops());
    for (AX_ELEMENT* pEdge : z.vRim)
        EXPECT_FALSE(Alive(pEdge));
    for (AX_ELEMENT* pEdge : z.vHole)
        EXPECT_FALSE(Alive(pEdge));
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(z.pTop, AX_LIST_FACE_LOOP);
    ASSERT_EQ(2u, vLoop.size());
    const std::vector<AX_ELEMENT*> vNew = axtest::BrepListOf(vLoop[1], AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vNew.size());
    for (AX_ELEMENT* pUvc : vNew) {
        double adStart[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(pUvc, nullptr, nullptr, nullptr, nullptr, adStart, nullptr));
        EXPECT_NEAR(1.0, adStart[2], 1e-6);
        EXPECT_NEAR(0.5, std::max(std::fabs(adStart[0] - 2), std::fabs(adStart[1] - 2)), 1e-6);
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        int nUvc = 0;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &nUvc));
        EXPECT_EQ(2, nUvc);
    }
    // Each wall now reaches the top: two of its corners lie in z = 1.
    for (AX_ELEMENT* pWall : z.vWall) {
        int nTop = 0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pWall, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                double adStart[3] = {0, 0, 0};
                ASSERT_EQ(0, ax_GetUvcInfoInLoop(pUvc, nullptr, nullptr, nullptr, nullptr, adStart, nullptr));
                nTop += std::fabs(adStart[2] - 1.0) < 1e-6 ? 1 : 0;
            }
        EXPECT_EQ(2, nTop);
    }
}

// Tubes that the trimming alone does not apply to: a seam use whose flag
// asks for no or another closed direction is cut all the same once the
// surfaces around the loops are extended first (the extension rebuilds the
// tube's surface and its boundary flags), so the top takes the cut as its
// hole and the loops are settled. A top beyond the reach of the extended
// tube is not cut: the top, its hole boundary and the caller's loops stay.
TEST_F(FillOuterLoopToInnersTest, TubesAreExtendedBeforeTheyAreCut)
{
    struct Case {
        const char* acName;
        int iSeamFlag;
        double dTop;
        bool bCut;
    };
    const Case aCase[] = {
        {"seam flag of a corner", 7, 1.0, true},
        {"seam flag that asks for closing in v", 1, 1.0, true},
        {"seam flag unknown", 0, 1.0, true},
        {"top beyond the tube's surface", 14, 2.0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const Counterbore z = AddCounterbore(b, c.iSeamFlag, c.dTop);
        AX_ELEMENT* apzLoop[2] = {TempLoop(z.pRim), TempLoop(z.pTubeRim)};
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        int bFilled = 1;
        EXPECT_EQ(0, st_TrimClosedFaceByIntersectionWithOuterFace(adTol, z.pTop, apzLoop[1], &bFilled));
        EXPECT_EQ(0, bFilled);
        EXPECT_EQ(2u, axtest::BrepListOf(z.pTop, AX_LIST_FACE_LOOP).size());
        EXPECT_EQ(0, st_FillOuterLoopToInners(Body(), 2, apzLoop));
        if (c.bCut) {
            EXPECT_EQ(nullptr, apzLoop[0]);
            EXPECT_EQ(nullptr, apzLoop[1]);
            EXPECT_EQ(0u, FacelessLoops());
            EXPECT_FALSE(Alive(z.pRim));
            EXPECT_FALSE(Alive(z.pTubeRim));
            ExpectTopHoleIsTheTubesCut(z, c.dTop);
        } else {
            EXPECT_NE(nullptr, apzLoop[0]);
            EXPECT_NE(nullptr, apzLoop[1]);
            EXPECT_EQ(2u, FacelessLoops());
            EXPECT_TRUE(Alive(z.pRim));
            EXPECT_TRUE(Alive(z.pTubeRim));
            EXPECT_EQ(2u, axtest::BrepListOf(z.pTop, AX_LIST_FACE_LOOP).size());
        }
    }
}

TEST_F(FillOuterLoopToInnersTest, NullInputs)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_FillOuterLoopToInners(nullptr, 0, nullptr));
    EXPECT_EQ(2, st_FillOuterLoopToInners(nullptr, 1, nullptr));
    int bFilled = 0;
    EXPECT_EQ(1, st_TrimClosedFaceByIntersectionWithOuterFace(nullptr, nullptr, nullptr, &bFilled));
}

}  // namespace
