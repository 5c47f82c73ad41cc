#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_TrimTooLargeAnalyticSrf3.h"
#include "vuq_topology/seam_pole/st_ModifyConeCylinderHeight.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_topology/seam_pole/SeamCylinderTestSupport.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace axtest;

std::array<double, 3> PointOf(AX_ELEMENT* pVertex)
{
    std::array<double, 3> a = {0, 0, 0};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
    return a;
}

// With the kernel's object plug-ins, as in a session: the index tables
// follow the elements the edits make.
class EdgeBreakTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

// Edge 1 of the cube (0,0,0) -> (1,0,0) broken at 0.25: a vertex at
// (0.25, 0, 0), two edges in its place in the bottom and the front face,
// the shell still closed.
TEST_F(EdgeBreakTest, CubeEdgeBrokenInBothFaces)
{
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pSecond = nullptr;
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_zCube.vEdge[0], 0.25, &pFirst, &pSecond));
    AX_ELEMENT* pStart = nullptr;
    AX_ELEMENT* pMid = nullptr;
    AX_ELEMENT* pMid2 = nullptr;
    AX_ELEMENT* pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pFirst, &pStart, &pMid));
    ASSERT_EQ(0, ax_GetEdgeVertices(pSecond, &pMid2, &pEnd));
    EXPECT_EQ(m_zCube.vVertex[0], pStart);
    EXPECT_EQ(m_zCube.vVertex[1], pEnd);
    EXPECT_EQ(pMid, pMid2);
    const std::array<double, 3> p = PointOf(pMid);
    EXPECT_NEAR(0.25, p[0], 1e-12);
    EXPECT_NEAR(0.0, p[1], 1e-12);
    EXPECT_NEAR(0.0, p[2], 1e-12);
    EXPECT_EQ(9, BrepIdOf(pMid));
    EXPECT_EQ(13, BrepIdOf(pFirst));
    EXPECT_EQ(14, BrepIdOf(pSecond));
    EXPECT_EQ(13, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(9, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(5u, BrepListOf(BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).size());
    EXPECT_EQ(5u, BrepListOf(BrepListOf(m_zCube.vFace[2], AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).size());
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
}

// A break that leaves a piece shorter than the model tolerance (0.01) is
// refused and changes nothing.
TEST_F(EdgeBreakTest, TooShortPieceIsRefused)
{
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pSecond = nullptr;
    EXPECT_EQ(-1, ax_Break1EdgeTo2(m_zCube.vEdge[0], 0.001, &pFirst, &pSecond));
    EXPECT_EQ(-1, ax_Break1EdgeTo2(m_zCube.vEdge[0], 1.0, &pFirst, &pSecond));
    EXPECT_EQ(nullptr, pFirst);
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(1, ax_Break1EdgeTo2(nullptr, 0.5, &pFirst, &pSecond));
}

// The face on the full cylinder of radius 2 about the z axis (u over [0, 1]
// from angle 0, heights 0 to 1 in v) whose loop uses the seam edge at
// angle 0 on both sides, in a kernel body.
class ClosedDivisionTest : public KernelBodyFixture {
protected:
    static constexpr double kR = 2.0;
    void BuildSeamCylinder()
    {
        m_pzBody = NewKernelBody();
        BrepBodyBuilder b(m_pzBody);
        m_pFace = seamtest::AddSeamCylinderFace(b, kR);
    }
    static std::array<double, 4> BoxOf(AX_ELEMENT* pFace)
    {
        std::array<double, 4> a = {0, 0, 0, 0};
        EXPECT_EQ(0, st_CalculateUVMinMaxOfFace(pFace, a.data()));
        return a;
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pFace = nullptr;
};

// The face on the full cylinder (radius 2, heights 0 to 1) with its seam
// at angle 0 is closed in u; divided at half the range it gives two faces
// of half a turn each, which are closed no more, joined by a new edge on
// the line at angle 180 degrees.
TEST_F(ClosedDivisionTest, FullCylinderFaceDividedIntoHalves)
{
    BuildSeamCylinder();
    ASSERT_TRUE(CheckBodyTopology(m_pzBody, false));
    int iU = -1, iV = -1;
    ASSERT_EQ(0, ax_ckfccl3(m_pFace, 0, &iU, &iV));
    ASSERT_EQ(1, iU);
    ASSERT_EQ(0, iV);
    int nDivided = 0;
    AX_ELEMENT* apFace[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_DivideFaceAsClosedSurface(m_pFace, 0, 0, iU, iV, &nDivided, apFace));
    EXPECT_EQ(1, nDivided);
    ASSERT_NE(nullptr, apFace[0]);
    ASSERT_NE(nullptr, apFace[1]);
    EXPECT_NE(apFace[0], apFace[1]);

    // Each half within one half of the period, v over the whole height.
    std::array<double, 4> aBox[2] = {BoxOf(apFace[0]), BoxOf(apFace[1])};
    std::sort(std::begin(aBox), std::end(aBox));
    const double adWant[2][4] = {{0.0, 0.5, 0.0, 1.0}, {0.5, 1.0, 0.0, 1.0}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(adWant[i][k], aBox[i][k], 1e-9) << "face " << i << " box " << k;
    for (AX_ELEMENT* pFace : apFace) {
        ASSERT_EQ(0, ax_ckfccl3(pFace, 0, &iU, &iV));
        EXPECT_EQ(0, iU);
        EXPECT_EQ(0, iV);
        EXPECT_EQ(4u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).size());
        EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_TFACE).size());
    }

    // Seam, two half circles at each height, the divider; four vertices,
    // the new ones at angle 180 degrees.
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    std::set<std::array<long, 3>> setPoint;
    for (AX_ELEMENT* pVertex : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
        const std::array<double, 3> p = PointOf(pVertex);
        setPoint.insert({std::lround(p[0] * 1e6), std::lround(p[1] * 1e6), std::lround(p[2] * 1e6)});
    }
    const std::set<std::array<long, 3>> setWant = {
        {2000000, 0, 0}, {2000000, 0, 1000000}, {-2000000, 0, 0}, {-2000000, 0, 1000000}};
    EXPECT_EQ(setWant, setPoint);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    // Every edge but the seam and the divider is used once; those twice.
    int nTwice = 0;
    for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        nTwice += BrepListOf(pEdge, AX_LIST_EDGE_UVC).size() == 2;
    EXPECT_EQ(2, nTwice);
}

// With trimming each half gets a base surface of its own, cut to it: the
// halves are open in u then. Without margin each surface stands for half a
// turn (its u corners opposite points of the circle of radius 2); with
// margin for a little more.
TEST_F(ClosedDivisionTest, TrimmedHalvesGetTheirOwnOpenSurfaces)
{
    for (int iMargin : {0, 1}) {
        SCOPED_TRACE(iMargin);
        BuildSeamCylinder();
        int nDivided = 0;
        AX_ELEMENT* apFace[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_DivideFaceAsClosedSurface(m_pFace, iMargin, 1, 1, 0, &nDivided, apFace));
        EXPECT_EQ(1, nDivided);
        AX_ELEMENT* apTSur[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(0, ax_GetFaceTSur(apFace[i], &apTSur[i]));
            int iU = -1, iV = -1;
            ASSERT_EQ(0, ax_ckfccl3(apFace[i], 0, &iU, &iV));
            EXPECT_EQ(0, iU);
            EXPECT_EQ(0, iV);
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(apTSur[i], &pz));
            EXPECT_EQ(0, pz->uclsflg);
            const double adTol[2] = {1e-9, 1e-12};
            double a[3], b[3];
            const double v0 = pz->vknot[pz->vord - 1];
            ASSERT_EQ(0, ax_sfvect(adTol, 0, pz->uknot[pz->uord - 1], v0, pz, a, nullptr, nullptr));
            ASSERT_EQ(0, ax_sfvect(adTol, 0, pz->uknot[pz->ucpnt], v0, pz, b, nullptr, nullptr));
            const double dChord = std::hypot(a[0] - b[0], a[1] - b[1]);
            if (iMargin == 0) {
                EXPECT_NEAR(2 * kR, dChord, 1e-6);
            } else {
                EXPECT_LT(dChord, 2 * kR - 1e-6);
                EXPECT_GT(dChord, 0.99 * 2 * kR);
            }
        }
        EXPECT_NE(apTSur[0], apTSur[1]);
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    }
}

// A line that misses the face, or one along its seam, is not suitable;
// with neither direction set there is nothing to divide.
TEST_F(ClosedDivisionTest, UnsuitableLinesAndNothingToDivide)
{
    BuildSeamCylinder();
    int nFace = -1, bFatal = -1, bUnsuitable = -1;
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(11, df_DivideFaceByParameter3(m_pFace, 2, 2.0, 0, 0, &nFace, &p1, &p2, &bFatal, &bUnsuitable));
    EXPECT_EQ(1, bUnsuitable);
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(11, df_DivideFaceByParameter3(m_pFace, 1, 0.0, 0, 0, &nFace, &p1, &p2, &bFatal, &bUnsuitable));
    EXPECT_EQ(1, bUnsuitable);
    EXPECT_EQ(1, df_DivideFaceByParameter(m_pFace, 1, 0.5, nullptr, &p1, &p2));
    int nDivided = -1;
    EXPECT_EQ(1, ax_DivideFaceAsClosedSurface(m_pFace, 0, 0, 0, 0, &nDivided, nullptr));
    EXPECT_EQ(0, nDivided);
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

} // namespace

namespace {

// The seam of the cylinder stays where a face goes all the way round or the
// mode keeps it; centring it in a half face's free gap moves the half onto
// a turned surface.
TEST_F(ClosedDivisionTest, SeamStaysOrIsCentred)
{
    BuildSeamCylinder();
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pzSurface));
    ASSERT_EQ(0, ac_SetNbfType(pzSurface, NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_SetNbfRotationParam(pzSurface, 0));
    for (int iMode : {0, 1, 2, 3}) {
        const int aiOptions[3] = {iMode, 0, 0};
        EXPECT_EQ(0, ax_AdjustSeamOfRevSrf3(&pTSur, aiOptions)) << iMode;
    }
    int nDivided = 0;
    AX_ELEMENT* apFace[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_DivideFaceAsClosedSurface(m_pFace, 0, 0, 1, 0, &nDivided, apFace));
    const int aiKeep[3] = {0, 0, 0}, aiCentre[3] = {1, 0, 0}, aiRevolution[3] = {0, 3, 0};
    EXPECT_EQ(0, ax_AdjustSeamOfRevSrf3(&pTSur, aiKeep));
    EXPECT_EQ(0, ax_AdjustSeamOfRevSrf3(&pTSur, aiRevolution));
    EXPECT_EQ(0, ax_AdjustSeamOfRevSrf3(&pTSur, aiCentre));
    EXPECT_EQ(1, ax_AdjustSeamOfRevSrf3(nullptr, aiKeep));
}

} // namespace

namespace {

// A cylinder is never trimmed as too large. The heights of the faces on it
// are those of the edge curves' control points (0 to 1); its own height
// range comes from its analytic form, which is derived from the bare NURBS
// cylinder, and is fitted to the faces.
TEST_F(ClosedDivisionTest, CylinderHeightAlreadyFits)
{
    BuildSeamCylinder();
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pzSurface));
    ASSERT_EQ(0, ac_SetNbfType(pzSurface, NF_TYPE_CYLINDER));
    const int aiSeam[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_TrimTooLargeAnalyticSrf3(m_pFace, 3, 1, 1, aiSeam));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double adOrigin[3] = {0, 0, 0}, adAxis[3] = {0, 0, 1};
    double hmin = 0.0, hmax = 0.0;
    ASSERT_EQ(0, st_GetMinMaxHeight(adTol, pTSur, adOrigin, adAxis, &hmin, &hmax));
    EXPECT_NEAR(0.0, hmin, 1e-12);
    EXPECT_NEAR(1.0, hmax, 1e-12);
    EXPECT_EQ(0, st_AdjustConeCylinderHeight(adTol, pTSur));
    NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfCylinder(pzSurface, &pzForm));
    ASSERT_NE(nullptr, pzForm);
    EXPECT_NEAR(0.0, std::min(pzForm->botheight, pzForm->topheight), 1e-9);
    EXPECT_NEAR(1.0, std::max(pzForm->botheight, pzForm->topheight), 1e-9);
    EXPECT_EQ(0, st_ModifyConeCylinderHeight(adTol, pTSur, 1));
    EXPECT_EQ(1, st_ModifyConeCylinderHeight(adTol, nullptr, 0));
}

} // namespace

namespace {

// With a vertex of the bottom circle at half the range, the line u = 0.5
// crosses the loop at that vertex: the face is divided there, the bottom
// circle's edges kept whole and the top circle broken (one new vertex).
TEST_F(ClosedDivisionTest, VertexAtHalfRangeIsCutThrough)
{
    m_pzBody = NewKernelBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
    AX_ELEMENT* v3 = b.AddVertex({-kR, 0, 0});
    AX_ELEMENT* pSeam = b.AddLineEdge(v1, v2);
    AX_ELEMENT* pBottom1 = b.AddLineEdge(v1, v3);
    AX_ELEMENT* pBottom2 = b.AddLineEdge(v3, v1);
    AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
    fptest::SetEdgeCurve(pBottom1, geotest::Arc({0, 0, 0}, kR, 0, M_PI, 2));
    fptest::SetEdgeCurve(pBottom2, geotest::Arc({0, 0, 0}, kR, M_PI, 2 * M_PI, 2));
    fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, 0, 2 * M_PI, 4));
    m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                       {{pBottom1, 1, {0, 0}, {0.5, 0}, 1},
                                        {pBottom2, 1, {0.5, 0}, {1, 0}, 1},
                                        {pSeam, 1, {1, 0}, {1, 1}, 4},
                                        {pTop, -1, {0, 1}, {1, 1}, 2},
                                        {pSeam, -1, {0, 0}, {0, 1}, 3}});
    b.AddVolume();
    int nDivided = 0;
    AX_ELEMENT* apFace[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_DivideFaceAsClosedSurface(m_pFace, 0, 0, 1, 0, &nDivided, apFace));
    EXPECT_EQ(1, nDivided);
    std::array<double, 4> aBox[2] = {BoxOf(apFace[0]), BoxOf(apFace[1])};
    std::sort(std::begin(aBox), std::end(aBox));
    EXPECT_NEAR(0.5, aBox[0][1], 1e-9);
    EXPECT_NEAR(0.5, aBox[1][0], 1e-9);
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    // The vertices lie on the surface's iso line u = 0.5, at both heights.
    geotest::SurfacePtr pzSurface = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    const double adTol[2] = {1e-9, 1e-12};
    double adLow[3], adHigh[3];
    ASSERT_EQ(0, ax_sfvect(adTol, 0, 0.5, 0.0, pzSurface.get(), adLow, nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(adTol, 0, 0.5, 1.0, pzSurface.get(), adHigh, nullptr, nullptr));
    int nAtCut = 0;
    for (AX_ELEMENT* pVertex : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
        const std::array<double, 3> p = PointOf(pVertex);
        for (const double* q : {adLow, adHigh})
            nAtCut += std::hypot(p[0] - q[0], std::hypot(p[1] - q[1], p[2] - q[2])) < 1e-9;
    }
    EXPECT_EQ(2, nAtCut);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
}

} // namespace

namespace {

// The division with trimming takes its margin from switch 247: set, each
// half's surface stands for exactly half a turn; clear, for a little more.
TEST_F(ClosedDivisionTest, DivisionWithTrimTakesItsMarginFromTheSwitch)
{
    const int iSaved = ax_GetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, nullptr);
    struct Restore {
        int i;
        ~Restore() { ax_SetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, i); }
    } zRestore{iSaved};
    for (int iNoMargin : {1, 0}) {
        SCOPED_TRACE(iNoMargin);
        ax_SetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, iNoMargin);
        BuildSeamCylinder();
        int nDivided = 0;
        AX_ELEMENT* apFace[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_devfac(m_pFace, &nDivided, apFace));
        EXPECT_EQ(1, nDivided);
        EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pFace : apFace) {
            AX_ELEMENT* pTSur = nullptr;
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
            const double adTol[2] = {1e-9, 1e-12};
            double a[3], b[3];
            const double v0 = pz->vknot[pz->vord - 1];
            ASSERT_EQ(0, ax_sfvect(adTol, 0, pz->uknot[pz->uord - 1], v0, pz, a, nullptr, nullptr));
            ASSERT_EQ(0, ax_sfvect(adTol, 0, pz->uknot[pz->ucpnt], v0, pz, b, nullptr, nullptr));
            const double dChord = std::hypot(a[0] - b[0], a[1] - b[1]);
            if (iNoMargin == 1)
                EXPECT_NEAR(2 * kR, dChord, 1e-6);
            else
                EXPECT_LT(dChord, 2 * kR - 1e-6);
        }
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    }
}

} // namespace
