// Dividing a face along an iso line: faces with holes, loops that the line
// crosses more than twice and an edge that it crosses twice. Plane faces
// of the 4 x 4 square (x = 4u, y = 4v), so that areas and boxes are read off
// by hand; the UV curves come from the edges.
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

// Polygon loops given as vertex indices; the edges are their sides.
struct PolyFace {
    std::vector<P3> vVertex;
    std::vector<std::vector<int>> vLoop;  // the first outer (counter-clockwise), the others holes
};

class DivideFaceTest : public uvtest::UvFaceFixture {
protected:
    _AX_BODY* NewPolyFace(const PolyFace& z)
    {
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse;
        for (const std::vector<int>& vRing : z.vLoop) {
            vUse.emplace_back();
            for (size_t i = 0; i < vRing.size(); ++i) {
                const int a = vRing[i], b = vRing[(i + 1) % vRing.size()];
                vUse.back().push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({a, b, uvtest::Line(z.vVertex[a], z.vVertex[b])});
            }
        }
        _AX_BODY* pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), z.vVertex, vEdge, vUse);
        MakeUv();
        return pzBody;
    }
    void MakeUv()
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
        ASSERT_TRUE(HasUv(m_pFace));
    }
    // Divides; the two faces.
    std::array<AX_ELEMENT*, 2> Divide(int iDir, double dPar, int iWantFaces)
    {
        int nFace = -1, bFatal = -1, bUnsuitable = -1;
        std::array<AX_ELEMENT*, 2> a = {nullptr, nullptr};
        EXPECT_EQ(0, df_DivideFaceByParameter3(m_pFace, iDir, dPar, 0, 0, &nFace, &a[0], &a[1], &bFatal,
                                               &bUnsuitable));
        EXPECT_EQ(iWantFaces, nFace);
        EXPECT_EQ(0, bFatal);
        EXPECT_EQ(0, bUnsuitable);
        return a;
    }
    // The face's area in space (the plane's UV area times 16): outer loop
    // minus holes, each loop's signed UV area.
    static double Area(AX_ELEMENT* pFace)
    {
        double d = 0.0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            double a = 0.0;
            EXPECT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &a));
            d += 0.5 * a * 16.0;
        }
        return d;
    }
    static size_t LoopCount(AX_ELEMENT* pFace) { return axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).size(); }
    // Every UV curve of the face maps onto its edge and the loops close.
    void ExpectSound(AX_ELEMENT* pFace)
    {
        const NF_SURFACE* pz = axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()
                                   ->GetSurfaceForVuqInternalUse();
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            EXPECT_LE(LoopGap(pLoop), 1e-6);
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const double d = MaxImageGap(pUvc, pz, 16);
                EXPECT_GE(d, 0.0);
                EXPECT_LE(d, 1e-3);
            }
        }
    }
    _AX_BODY* m_pzBody = nullptr;
};

// The square 0..4 with the square hole 1..3; the line x = 2 crosses the
// hole: each face is a U of area 6 without holes, the hole's halves in the
// two outer loops; the two outer edges and the two hole edges it crosses
// are broken and two dividing edges join them.
TEST_F(DivideFaceTest, CrossedHoleJoinsBothOuterLoops)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}},
                            {{0, 1, 2, 3}, {4, 5, 6, 7}}});
    const auto aFace = Divide(1, 0.5, 1);
    ASSERT_NE(nullptr, aFace[0]);
    ASSERT_NE(nullptr, aFace[1]);
    for (AX_ELEMENT* pFace : aFace) {
        EXPECT_EQ(1u, LoopCount(pFace));
        EXPECT_NEAR(6.0, Area(pFace), 1e-6);
        EXPECT_EQ(8u, UvcsOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)).size());
        ExpectSound(pFace);
    }
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP));
    EXPECT_EQ(14, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The same square with both loops the wrong way round (outer clockwise,
// hole counter-clockwise): the loops are turned first, so the cut gives
// the same two U faces, each with a counter-clockwise outer loop.
TEST_F(DivideFaceTest, ReversedLoopsAreTurnedBeforeTheCut)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}},
                            {{0, 3, 2, 1}, {4, 7, 6, 5}}});
    ASSERT_NEAR(-12.0, Area(m_pFace), 1e-6);
    const auto aFace = Divide(1, 0.5, 1);
    ASSERT_NE(nullptr, aFace[0]);
    ASSERT_NE(nullptr, aFace[1]);
    for (AX_ELEMENT* pFace : aFace) {
        EXPECT_EQ(1u, LoopCount(pFace));
        EXPECT_NEAR(6.0, Area(pFace), 1e-6);
        EXPECT_EQ(8u, UvcsOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)).size());
        ExpectSound(pFace);
    }
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(14, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The triangle (0,0) (1,1) (2,1) hangs on the outer loop by the edge
// (0,0)-(1,1) that both loops run along. The loops are joined first (the
// bridge edge goes), so the line x = 3 leaves the notched square of area
// 13.5 as the right strip of 4 and the left part of 9.5, each one loop.
TEST_F(DivideFaceTest, LoopsSharingAnEdgeAreJoinedFirst)
{
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}};
    std::vector<uvtest::EdgeDef> vEdge;
    for (const std::array<int, 2>& a :
         std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 4}, {4, 5}, {5, 0}})
        vEdge.push_back({a[0], a[1], uvtest::Line(v[a[0]], v[a[1]])});
    m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge,
                       {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, -1}}, {{4, 1}, {5, 1}, {6, 1}}});
    MakeUv();
    const int iBridge = axtest::BrepIdOf(m_vEdge[4]);
    const auto aFace = Divide(1, 0.75, 1);
    ASSERT_NE(nullptr, aFace[1]);
    std::vector<double> vArea;
    for (AX_ELEMENT* pFace : aFace) {
        EXPECT_EQ(1u, LoopCount(pFace));
        vArea.push_back(Area(pFace));
        ExpectSound(pFace);
    }
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(4.0, vArea[0], 1e-6);
    EXPECT_NEAR(9.5, vArea[1], 1e-6);
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE))
        EXPECT_NE(iBridge, axtest::BrepIdOf(pEdge));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A face whose UV curves have no 2D curves yet gets them before it is
// divided.
TEST_F(DivideFaceTest, FaceWithoutUvCurvesGetsThemFirst)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3}}});
    RemoveUv(m_pFace);
    ASSERT_FALSE(HasUv(m_pFace));
    const auto aFace = Divide(1, 0.25, 1);
    ASSERT_NE(nullptr, aFace[1]);
    std::vector<double> vArea = {Area(aFace[0]), Area(aFace[1])};
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(4.0, vArea[0], 1e-6);
    EXPECT_NEAR(12.0, vArea[1], 1e-6);
}

// The new face takes the input face's attributes and create status 2.
TEST_F(DivideFaceTest, NewFaceTakesTheAttributes)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3}}});
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 1, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_pFace, pAttr));
    const auto aFace = Divide(1, 0.25, 1);
    ASSERT_NE(nullptr, aFace[1]);
    for (AX_ELEMENT* pFace : aFace) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetElmRelatedAttribute(pFace, 1, &n, &ap));
        EXPECT_EQ(1, n);
        void* pv = ap;
        ax_free(&pv);
    }
    int iCreate = 0;
    ASSERT_EQ(0, ax_GetFaceCreateStatus(aFace[1], &iCreate));
    EXPECT_EQ(2, iCreate);
}

// The division's trace: its start and the new faces above debug level 5,
// its end with the result above level 1, also when it refuses.
TEST_F(DivideFaceTest, TraceNamesTheFaceAndItsHalves)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3}}});
    const int iId = axtest::BrepIdOf(m_pFace);
    const std::string strName = "(df_DivideFaceByParameter3) ";
    {
        msgtest::MessageCapture zCapture(6);
        const auto aFace = Divide(1, 0.5, 1);
        ASSERT_NE(nullptr, aFace[1]);
        const int i1 = axtest::BrepIdOf(aFace[0]), i2 = axtest::BrepIdOf(aFace[1]);
        EXPECT_EQ(1, zCapture.Count(strName + "***** Start to Divide ***** index =(" + std::to_string(iId) + ")"));
        EXPECT_EQ(1, zCapture.Count("Divided Face(1) index=(" + std::to_string(i1) + ")"));
        EXPECT_EQ(1, zCapture.Count("Divided Face(2) index=(" + std::to_string(i2) + ")"));
        EXPECT_EQ(1, zCapture.Count(strName + "Face index=(" + std::to_string(iId) + ")->(" + std::to_string(i1) +
                                    "," + std::to_string(i2) + "),dir=(1),par=(0.500000),END rc=(0)****"));
    }
    {
        msgtest::MessageCapture zCapture(2);
        int nFace = 0;
        AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
        EXPECT_EQ(1, df_DivideFaceByParameter3(nullptr, 1, 0.5, 0, 0, &nFace, &p1, &p2, nullptr, nullptr));
        EXPECT_EQ(1, zCapture.Count(strName + "Face index=(0)->(0,0),dir=(1),par=(0.500000),END rc=(1)"));
        EXPECT_EQ(0, zCapture.Count("Start to Divide"));
    }
    msgtest::MessageCapture zQuiet(1);
    int nFace = 0;
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    EXPECT_EQ(1, df_DivideFaceByParameter3(nullptr, 1, 0.5, 0, 0, &nFace, &p1, &p2, nullptr, nullptr));
    EXPECT_TRUE(zQuiet.Messages().empty());
}

// A hole beside the line stays a hole of the face that holds it.
TEST_F(DivideFaceTest, HoleBesideTheLineGoesToItsFace)
{
    m_pzBody = NewPolyFace(
        {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2.5, 1, 0}, {2.5, 3, 0}, {3.5, 3, 0}, {3.5, 1, 0}},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}});
    const auto aFace = Divide(1, 0.5, 1);
    ASSERT_NE(nullptr, aFace[1]);
    std::vector<double> vArea;
    for (AX_ELEMENT* pFace : aFace) {
        vArea.push_back(Area(pFace));
        ExpectSound(pFace);
        // The right half (x from 2 to 4) holds the hole.
        const bool bRight = Area(pFace) < 7.0;
        EXPECT_EQ(bRight ? 2u : 1u, LoopCount(pFace));
    }
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(6.0, vArea[0], 1e-6);
    EXPECT_NEAR(8.0, vArea[1], 1e-6);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A U-shaped face (the square without its middle column 1..3 above y = 1):
// the line y = 2 crosses it four times; the first pair cuts off the upper
// part of the left arm, and the count 2 says the rest may need dividing.
TEST_F(DivideFaceTest, FourCrossingsDivideAtTheFirstPair)
{
    m_pzBody = NewPolyFace(
        {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {3, 1, 0}, {1, 1, 0}, {1, 4, 0}, {0, 4, 0}},
         {{0, 1, 2, 3, 4, 5, 6, 7}}});
    const auto aFace = Divide(2, 0.5, 2);
    ASSERT_NE(nullptr, aFace[1]);
    std::vector<double> vArea = {Area(aFace[0]), Area(aFace[1])};
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(2.0, vArea[0], 1e-6);
    EXPECT_NEAR(8.0, vArea[1], 1e-6);
    for (AX_ELEMENT* pFace : aFace)
        ExpectSound(pFace);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The half disc below y = 2 bounded by one arc: the line y = 1 crosses
// the arc twice, which is broken at both points; the segment below the
// line is cut off.
TEST_F(DivideFaceTest, EdgeCrossedTwiceIsBrokenTwice)
{
    const double r = 2.0;
    m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), {{0, 2, 0}, {4, 2, 0}},
                       {{0, 1, geotest::Arc({2, 2, 0}, r, PI, 2 * PI, 2).release()},
                        {1, 0, uvtest::Line({4, 2, 0}, {0, 2, 0})}},
                       {{{0, 1}, {1, 1}}});
    MakeUv();
    const auto aFace = Divide(2, 0.25, 1);
    ASSERT_NE(nullptr, aFace[1]);
    // The circular segment below y = 1: r^2 acos(1/2) - sqrt(3) (chord
    // half-length times the distance 1). The areas are measured on sampled
    // UV curves, which cut the arc's bulges by about half a percent.
    const double dSegment = r * r * std::acos(0.5) - std::sqrt(3.0);
    std::vector<double> vArea = {Area(aFace[0]), Area(aFace[1])};
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(dSegment, vArea[0], 0.01 * dSegment);
    EXPECT_NEAR(0.5 * PI * r * r - dSegment, vArea[1], 0.01 * dSegment);
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    for (AX_ELEMENT* pFace : aFace)
        ExpectSound(pFace);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A hole with a side on the line: the strict division refuses with 101
// and changes nothing. Otherwise the line meets the hole at the two
// vertices of that side and cuts it there like any hole it crosses: the
// side goes to the left face (8), the other three sides to the right one
// (8 - 2), no edge of the hole is broken.
TEST_F(DivideFaceTest, StrictDivisionRefusesAHoleOnTheLine)
{
    const PolyFace zFace{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 1, 0}, {2, 3, 0}, {3, 3, 0}, {3, 1, 0}},
                         {{0, 1, 2, 3}, {4, 5, 6, 7}}};
    m_pzBody = NewPolyFace(zFace);
    int nFace = -1;
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(101, df_DivideFaceByParameter3(m_pFace, 1, 0.5, 1, 0, &nFace, &p1, &p2, nullptr, nullptr));
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));

    m_pzBody = NewPolyFace(zFace);
    const auto a = Divide(1, 0.5, 1);
    ASSERT_NE(nullptr, a[1]);
    std::vector<double> vArea = {Area(a[0]), Area(a[1])};
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(6.0, vArea[0], 1e-6);
    EXPECT_NEAR(8.0, vArea[1], 1e-6);
    for (AX_ELEMENT* pFace : a) {
        EXPECT_EQ(1u, LoopCount(pFace));
        ExpectSound(pFace);
    }
    // The two outer sides broken, two dividers.
    EXPECT_EQ(8 + 4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A U-shaped hole (the arms x 1..1.5 and 2.5..3 from y = 1 to 3, the
// bottom up to y = 1.5) crossed four times by the line y = 2: it is cut at
// its first and last crossing (x = 1 and 3), so the lower face is the lower
// half less the rectangle x 1..3, y 1..2: 8 - 2 = 6; the upper face the
// upper half less the two arms above the line plus the mouth of the U
// below it: 8 - 1 + 0.5 = 7.5. The count 2 says the upper face crosses the
// line still. A square hole inside the mouth, crossed twice between the U's
// crossings, meets no dividing edge and stays a hole of the upper face.
TEST_F(DivideFaceTest, HoleCrossedFourTimesIsCutAtItsOuterCrossings)
{
    const std::vector<P3> vBase = {{0, 0, 0},   {4, 0, 0},     {4, 4, 0}, {0, 4, 0},   {1, 1, 0}, {1, 3, 0},
                                   {1.5, 3, 0}, {1.5, 1.5, 0}, {2.5, 1.5, 0}, {2.5, 3, 0}, {3, 3, 0}, {3, 1, 0}};
    struct Case {
        const char* acName;
        std::vector<P3> vSecond;  // a second hole, clockwise; none when empty
        double dLower, dUpper;    // areas of the two faces
        size_t nUpperLoops;
        int nNewEdge;             // dividing edges and broken edges
    };
    const Case aCase[] = {
        // Two dividing edges (x 0..1 and 3..4), two outer and two hole
        // edges broken.
        {"U alone", {}, 6.0, 7.5, 1, 6},
        {"square in the mouth", {{1.8, 1.8, 0}, {1.8, 2.2, 0}, {2.2, 2.2, 0}, {2.2, 1.8, 0}}, 6.0, 7.5 - 0.16, 2, 6},
        // A hook (area 1.69) from the mouth up over the right arm and down
        // beside it: crossings 1.8, 2.2, 3.3, 3.7 interleave with the U's 1
        // to 3. Past the U the path meets the hook at 3.3 and goes round it
        // to 3.7: the lower face loses the hook's foot x 3.3..3.7, y
        // 1.8..2 as well (6 - 0.08), the upper face is the rest of
        // 16 - 2.5 - 1.69; three dividing edges, two outer edges and two
        // edges of each hole broken.
        {"hook reaching out of the U",
         {{1.8, 1.8, 0}, {1.8, 3.5, 0}, {3.7, 3.5, 0}, {3.7, 1.8, 0}, {3.3, 1.8, 0}, {3.3, 3.2, 0}, {2.2, 3.2, 0},
          {2.2, 1.8, 0}},
         6.0 - 0.08, 16 - 2.5 - 1.69 - (6.0 - 0.08), 1, 9},
        // The hook mirrored, so that the line meets it first: crossings
        // 0.3, 0.7, 1.8, 2.2. The path goes round the hook to 2.2 and meets
        // the U at 2.5, its third crossing, and round it to 3. The lower
        // face keeps the inside of the hook's arch above the line (x
        // 0.7..1.8, y 2..3.2, less the U's left arm): 8 - 1.5 - 0.16 + 1.32
        // - 0.5.
        {"hook met before the U",
         {{1.8, 1.8, 0}, {1.8, 3.2, 0}, {0.7, 3.2, 0}, {0.7, 1.8, 0}, {0.3, 1.8, 0}, {0.3, 3.5, 0}, {2.2, 3.5, 0},
          {2.2, 1.8, 0}},
         7.16, 16 - 2.5 - 1.69 - 7.16, 1, 9},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        PolyFace z{vBase, {{0, 1, 2, 3}, {4, 5, 6, 7, 8, 9, 10, 11}}};
        if (!c.vSecond.empty()) {
            z.vLoop.push_back({});
            for (const P3& p : c.vSecond) {
                z.vLoop.back().push_back(static_cast<int>(z.vVertex.size()));
                z.vVertex.push_back(p);
            }
        }
        m_pzBody = NewPolyFace(z);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        int nFace = -1, bFatal = -1, bUnsuitable = -1;
        std::array<AX_ELEMENT*, 2> a = {nullptr, nullptr};
        ASSERT_EQ(0, df_DivideFaceByParameter3(m_pFace, 2, 0.5, 1, 0, &nFace, &a[0], &a[1], &bFatal, &bUnsuitable));
        EXPECT_EQ(2, nFace);
        ASSERT_NE(nullptr, a[0]);
        ASSERT_NE(nullptr, a[1]);
        if (std::fabs(Area(a[0]) - c.dLower) > std::fabs(Area(a[1]) - c.dLower))
            std::swap(a[0], a[1]);
        EXPECT_NEAR(c.dLower, Area(a[0]), 1e-6);
        EXPECT_NEAR(c.dUpper, Area(a[1]), 1e-6);
        EXPECT_EQ(1u, LoopCount(a[0]));
        EXPECT_EQ(c.nUpperLoops, LoopCount(a[1]));
        for (AX_ELEMENT* pFace : a)
            ExpectSound(pFace);
        EXPECT_EQ(nEdge + c.nNewEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// Lines through vertices of the loop: a cut at a vertex divides there and
// breaks no edge. The square 0..4 with extra vertices on its sides (or on
// the sides of its hole 1..3), cut at y = 2: the two faces' area and the
// edges added (the dividers and the broken edges).
TEST_F(DivideFaceTest, LineThroughVerticesCutsThere)
{
    struct Case {
        const char* acName;
        PolyFace zFace;
        double dArea;
        int nAddedEdges;
    };
    const Case aCase[] = {
        {"vertices on both sides",
         {{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}}, {{0, 1, 2, 3, 4, 5}}},
         8.0,
         1},
        {"vertex on one side", {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}}, {{0, 1, 2, 3, 4}}}, 8.0, 2},
        {"hole with vertices on the line",
         {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {3, 3, 0}, {3, 2, 0},
           {3, 1, 0}},
          {{0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}}},
         6.0,
         4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewPolyFace(c.zFace);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const auto a = Divide(2, 0.5, 1);
        ASSERT_NE(nullptr, a[0]);
        ASSERT_NE(nullptr, a[1]);
        for (AX_ELEMENT* pFace : a) {
            EXPECT_EQ(1u, LoopCount(pFace));
            EXPECT_NEAR(c.dArea, Area(pFace), 1e-6);
            ExpectSound(pFace);
        }
        EXPECT_EQ(nEdge + c.nAddedEdges, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// A cut too near an end of its edge to break the edge there (within the
// break tolerance of the vertex in space, or within twice the UV tolerance
// of the end of the edge's range) goes through that end vertex: the edge
// stays whole and only its UV curve is cut, to end on the line. The other
// cut breaks the top edge as usual.
TEST_F(DivideFaceTest, CutNearAVertexTrimsOnlyTheUvCurve)
{
    double dUvTol = 0.0;
    ASSERT_EQ(0, ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol));
    struct Case {
        const char* acName;
        PolyFace zFace;
        double dPar;
        double dArea;  // of the face left of the line
    };
    const Case aCase[] = {
        {"RefusedBreak", {{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3, 4}}}, 1.995 / 4, 7.98},
        {"EndZone",
         {{{0, 0, 0}, {3, 0, 0}, {4, 1, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3, 4}}},
         0.75 - 1.2 * dUvTol,
         12.0 - 19.2 * dUvTol},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewPolyFace(c.zFace);
        const double dTotal = Area(m_pFace);
        AX_ELEMENT* pBottom = m_vEdge.at(0);
        const int32_t iBottom = axtest::BrepIdOf(pBottom);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const auto a = Divide(1, c.dPar, 1);
        ASSERT_NE(nullptr, a[0]);
        ASSERT_NE(nullptr, a[1]);
        std::vector<double> vArea = {Area(a[0]), Area(a[1])};
        std::sort(vArea.begin(), vArea.end());
        EXPECT_NEAR(std::min(c.dArea, dTotal - c.dArea), vArea[0], 1e-6);
        EXPECT_NEAR(std::max(c.dArea, dTotal - c.dArea), vArea[1], 1e-6);
        // The top edge broken, one divider; the bottom edge as it was.
        EXPECT_EQ(nEdge + 2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        AX_ELEMENT* pById = nullptr;
        ASSERT_EQ(0, ax_ckegid(iBottom, &pById));
        ASSERT_EQ(pBottom, pById);
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pBottom, AX_LIST_EDGE_UVC);
        ASSERT_EQ(1u, vUvc.size());
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(vUvc[0], &iStatus, &pz2D));
        ASSERT_NE(nullptr, pz2D);
        const double adTol[2] = {1e-12, 1e-24};
        double t0 = 0.0, t1 = 0.0, p[3];
        ASSERT_EQ(0, ac_GetNbcParamRange(pz2D, &t0, &t1));
        ASSERT_EQ(0, ax_gtptvc(adTol, 0, t1, pz2D, p, nullptr, nullptr));
        EXPECT_NEAR(c.dPar, p[0], 1e-9);
        EXPECT_NEAR(0.0, p[1], 1e-9);
        for (AX_ELEMENT* pFace : a)
            EXPECT_EQ(1u, LoopCount(pFace));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// A line that cuts off a corner within the break tolerance of its vertex
// would cut at that vertex twice: not suitable, and nothing is changed (no
// edge broken, no UV curve trimmed).
TEST_F(DivideFaceTest, TinyCornerCutIsUnsuitable)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {3, 0, 0}, {4, 2, 0}, {3, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3, 4}}});
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    ASSERT_LE(LoopGap(pLoop), 1e-9);
    int nFace = -1, bFatal = -1, bUnsuitable = -1;
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(16, df_DivideFaceByParameter3(m_pFace, 1, 3.996 / 4, 0, 0, &nFace, &p1, &p2, &bFatal, &bUnsuitable));
    EXPECT_EQ(1, bUnsuitable);
    EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_LE(LoopGap(pLoop), 1e-9);
}

// Where the loop meets the line at a vertex between the side crossings (a
// notch whose bottom lies on the line, a notch whose tip meets it), that
// vertex is a crossing like any other: the first pair of crossings whose
// middle lies inside the face is cut, from the left side to the notch. The
// left arm above y = 2 comes off (area 2 beside the square notch, 3 beside
// the V whose tip is at (2, 2)), and the count 2 says the rest may cross the
// line again.
TEST_F(DivideFaceTest, LineThroughANotchCornerCutsThere)
{
    struct Case {
        PolyFace zFace;
        double dSmall, dLarge;
    };
    const Case aCase[] = {
        {{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {3, 2, 0}, {1, 2, 0}, {1, 4, 0}, {0, 4, 0}},
          {{0, 1, 2, 3, 4, 5, 6, 7}}},
         2.0,
         10.0},
        {{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {2, 2, 0}, {1, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3, 4, 5, 6}}},
         3.0,
         11.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.zFace.vVertex.size());
        m_pzBody = NewPolyFace(c.zFace);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const auto a = Divide(2, 0.5, 2);
        ASSERT_NE(nullptr, a[1]);
        std::vector<double> vArea = {Area(a[0]), Area(a[1])};
        std::sort(vArea.begin(), vArea.end());
        EXPECT_NEAR(c.dSmall, vArea[0], 1e-6);
        EXPECT_NEAR(c.dLarge, vArea[1], 1e-6);
        for (AX_ELEMENT* pFace : a) {
            EXPECT_EQ(1u, LoopCount(pFace));
            ExpectSound(pFace);
        }
        // The left side broken, one divider.
        EXPECT_EQ(nEdge + 2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// A line that touches the loop at one vertex only meets it once: not
// suitable.
TEST_F(DivideFaceTest, LineThroughOneCornerOnlyIsUnsuitable)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {2, 4, 0}}, {{0, 1, 2}}});
    int nFace = -1, bFatal = -1, bUnsuitable = -1;
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(20, df_DivideFaceByParameter3(m_pFace, 2, 1.0, 0, 0, &nFace, &p1, &p2, &bFatal, &bUnsuitable));
    EXPECT_EQ(1, bUnsuitable);
    EXPECT_EQ(0, nFace);
}

} // namespace

namespace {

// How many UV curves use each edge of the body, by edge.
std::map<AX_ELEMENT*, int> EdgeUses(_AX_BODY* pzBody)
{
    std::map<AX_ELEMENT*, int> m;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                ++m[pEdge];
            }
    return m;
}

class DivideClosedFaceTest : public DivideFaceTest {
protected:
    void Prepare()
    {
        MakeUv();
        m_nLoopBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP);
        m_nUsesBefore = 0;
        for (const auto& z : EdgeUses(m_pzBody))
            m_nUsesBefore += z.second;
        m_nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    }
    // After a division that broke nBroken edges and added nDivider edges:
    // every old seam stays used twice, every divider twice (once by each
    // face), no edge is left free by the division.
    void ExpectClosedAndWhole(const std::array<AX_ELEMENT*, 2>& aFace, int nBroken, int nDivider)
    {
        // Each crossed hole joins the outer loops: one divider more each.
        EXPECT_EQ(m_nLoopBefore + 1 - (nDivider - 1), axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP));
        EXPECT_EQ(m_nEdgeBefore + nBroken + nDivider, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        int nUses = 0;
        for (const auto& z : EdgeUses(m_pzBody))
            nUses += z.second;
        EXPECT_EQ(m_nUsesBefore + nBroken + 2 * nDivider, nUses);
        for (AX_ELEMENT* pFace : aFace)
            ExpectSound(pFace);
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
    int m_nLoopBefore = 0, m_nUsesBefore = 0, m_nEdgeBefore = 0;
};

// Around the seamed cylinder: the line u = pi breaks the two circles and
// the halves share the seam edge and the divider, each used twice.
TEST_F(DivideClosedFaceTest, SeamedCylinderIntoHalves)
{
    m_pzBody = NewCylinderFace(1.0, 2.0);
    Prepare();
    const std::map<AX_ELEMENT*, int> mBefore = EdgeUses(m_pzBody);
    AX_ELEMENT* pSeam = m_vEdge[1];
    const auto aFace = Divide(1, PI, 1);
    ASSERT_NE(nullptr, aFace[0]);
    ASSERT_NE(nullptr, aFace[1]);
    EXPECT_NE(aFace[0], aFace[1]);
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    ExpectClosedAndWhole(aFace, 2, 1);
    EXPECT_EQ(2, EdgeUses(m_pzBody).at(pSeam));
    for (AX_ELEMENT* pFace : aFace) {
        const auto vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(4u, UvcsOf(vLoop[0]).size());
    }
}

// The half sphere cut along the meridian u = pi, from the equator through
// the pole.
TEST_F(DivideClosedFaceTest, CutThroughThePole)
{
    m_pzBody = NewHalfSphereFace(1.0);
    Prepare();
    const auto aFace = Divide(1, PI, 1);
    ASSERT_NE(nullptr, aFace[0]);
    ASSERT_NE(nullptr, aFace[1]);
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    ExpectClosedAndWhole(aFace, 2, 1);
    // Each half takes one piece of the pole edge.
    for (AX_ELEMENT* pFace : aFace) {
        const auto vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(4u, UvcsOf(vLoop[0]).size());
        ExpectSound(pFace);
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A line tangent to a round hole at its vertex does not cut the hole: the
// hole stays whole in the face beside it; strict division refuses.
TEST_F(DivideClosedFaceTest, TangentLineLeavesTheHoleWhole)
{
    const std::vector<P3> v = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {1, 0, 0}};
    std::vector<uvtest::EdgeDef> vEdge;
    for (int i = 0; i < 4; ++i)
        vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
    vEdge.push_back({4, 4, uvtest::Circle(1.0, 0.0)});
    m_pzBody = NewFace(geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge,
                       {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, -1}}});
    Prepare();
    int nFace = -1;
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(101, df_DivideFaceByParameter3(m_pFace, 1, 0.75, 1, 0, &nFace, &p1, &p2, nullptr, nullptr));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));

    const auto aFace = Divide(1, 0.75, 1);
    ASSERT_NE(nullptr, aFace[1]);
    std::vector<std::pair<double, size_t>> v2;
    for (AX_ELEMENT* pFace : aFace)
        v2.push_back({Area(pFace), LoopCount(pFace)});
    std::sort(v2.begin(), v2.end());
    EXPECT_NEAR(4.0, v2[0].first, 1e-6);
    EXPECT_EQ(1u, v2[0].second);
    EXPECT_NEAR(12.0 - PI, v2[1].first, 5e-3);  // the hole's area is measured on a polygon
    EXPECT_EQ(2u, v2[1].second);
    ExpectClosedAndWhole(aFace, 2, 1);
}

// The same face on the plane parametrised over [10, 11]^2 is divided at
// 10.5 into the same faces as over [0, 1]^2 at 0.5.
TEST_F(DivideClosedFaceTest, ShiftedParameterRangeGivesTheSameFaces)
{
    struct Result {
        std::vector<double> vArea;
        int nEdge, nVertex;
    };
    std::vector<Result> vResult;
    for (double dShift : {0.0, 10.0}) {
        SCOPED_TRACE(dShift);
        NF_SURFACE* pzPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release();
        for (int i = 0; i < pzPlane->uord + pzPlane->ucpnt; ++i)
            pzPlane->uknot[i] += dShift;
        for (int i = 0; i < pzPlane->vord + pzPlane->vcpnt; ++i)
            pzPlane->vknot[i] += dShift;
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                   {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse(2);
        for (int l = 0; l < 2; ++l)
            for (int i = 0; i < 4; ++i) {
                vUse[l].push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({4 * l + i, 4 * l + (i + 1) % 4, uvtest::Line(v[4 * l + i], v[4 * l + (i + 1) % 4])});
            }
        m_pzBody = NewFace(pzPlane, v, vEdge, vUse);
        Prepare();
        const auto aFace = Divide(2, dShift + 0.5, 1);
        ASSERT_NE(nullptr, aFace[1]);
        Result z{{}, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE), axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX)};
        for (AX_ELEMENT* pFace : aFace)
            z.vArea.push_back(Area(pFace));
        vResult.push_back(z);
        ExpectClosedAndWhole(aFace, 4, 2);
    }
    ASSERT_EQ(2u, vResult.size());
    EXPECT_EQ(vResult[0].nEdge, vResult[1].nEdge);
    EXPECT_EQ(vResult[0].nVertex, vResult[1].nVertex);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(6.0, vResult[0].vArea[i], 1e-6);
        EXPECT_NEAR(vResult[0].vArea[i], vResult[1].vArea[i], 1e-9);
    }
}

// The dividers take the display values that the face's edges share.
TEST_F(DivideClosedFaceTest, DividerShowsLikeTheBoundary)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{0, 1, 2, 3}}});
    for (AX_ELEMENT* pEdge : m_vEdge) {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_SetCurveLayer(pCurve, 5));
        ASSERT_EQ(0, ax_SetCurveDispAttr(pCurve, 4, 2));
    }
    const std::set<AX_ELEMENT*> sOld(m_vEdge.begin(), m_vEdge.end());
    const auto aFace = Divide(1, 0.5, 1);
    ASSERT_NE(nullptr, aFace[1]);
    int nDivider = 0;
    for (const auto& z : EdgeUses(m_pzBody)) {
        if (z.second != 2)
            continue;
        ++nDivider;
        AX_ELEMENT* pCurve = nullptr;
        int iLayer = 0, iWidth = 0;
        ASSERT_EQ(0, ax_GetEdgeCurve(z.first, &pCurve));
        ASSERT_EQ(0, ax_GetCurveLayer(pCurve, &iLayer));
        ASSERT_EQ(0, ax_GetCurveDispAttr(pCurve, 4, &iWidth));
        EXPECT_EQ(5, iLayer);
        EXPECT_EQ(2, iWidth);
    }
    EXPECT_EQ(1, nDivider);
}

} // namespace

namespace {

// A round hole that touches the line at the middle of its only UV curve
// (x = -1 for the circle from (1, 0), x = 1 for the circle from (-1, 0)):
// it is placed by a point short of that middle, which lies off the line on
// the hole's side, and goes whole to the face on that side.
TEST_F(DivideClosedFaceTest, HoleTouchingTheLineMidCurveGoesToItsSide)
{
    for (const double dStart : {1.0, -1.0}) {
        SCOPED_TRACE(dStart);
        const std::vector<P3> v = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {dStart, 0, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        NW_CURVE* pzCircle = uvtest::Circle(1.0, 0.0);
        for (int i = 0; i < pzCircle->ncpnt; ++i)
            for (int k = 0; k < 2; ++k)
                pzCircle->cpnt[4 * i + k] *= dStart;
        vEdge.push_back({4, 4, pzCircle});
        m_pzBody = NewFace(geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge,
                           {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, -1}}});
        Prepare();
        const double dLine = -dStart;  // the middle of the circle
        const auto aFace = Divide(1, 0.5 + dLine / 4.0, 1);
        ASSERT_NE(nullptr, aFace[1]);
        for (AX_ELEMENT* pFace : aFace) {
            const bool bWithHole = Area(pFace) > 5.0;
            EXPECT_EQ(bWithHole ? 2u : 1u, LoopCount(pFace));
            EXPECT_NEAR(bWithHole ? 12.0 - PI : 4.0, Area(pFace), 5e-3);
        }
        ExpectClosedAndWhole(aFace, 2, 1);
    }
}

} // namespace

namespace {

// A straight 2D curve from a to b over [0, 1].
NW_CURVE* UvLine(double u0, double v0, double u1, double v1)
{
    const double ad[8] = {u0, v0, 0, 1, u1, v1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 2, 0, &pz));
    return pz;
}

class DivideFaceMappingTest : public DivideFaceTest {
protected:
    // The UV curve of edge i in the face gets the straight 2D curve given.
    void GiveUv(size_t iEdge, NW_CURVE* pz2D)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                AX_ELEMENT* pEdge = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                if (pEdge == m_vEdge.at(iEdge)) {
                    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz2D, 1));
                }
            }
        nwFreNbs(&pz2D);
    }
    static bool HasVertexAt(_AX_BODY* pzBody, const P3& p)
    {
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VERTEX)) {
            double ad[3];
            EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
            if (std::hypot(std::hypot(ad[0] - p[0], ad[1] - p[1]), ad[2] - p[2]) < 1e-6)
                return true;
        }
        return false;
    }
};

// The square's bottom edge runs unevenly along its line (x = 6t - 2t^2)
// while its UV curve runs evenly: the line x = 1 crosses the UV curve at
// its parameter 0.25, which is the edge's parameter 0.177. The edge is
// broken there, at (1, 0), not at its own parameter 0.25, (1.375, 0).
TEST_F(DivideFaceMappingTest, EdgeParameterComesThroughTheUvCurve)
{
    const double adBottom[12] = {0, 0, 0, 1, 3, 0, 0, 1, 4, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzBottom = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adBottom, adKnot, 3, 0, &pzBottom));
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v,
                       {{0, 1, pzBottom}, {1, 2, uvtest::Line(v[1], v[2])}, {2, 3, uvtest::Line(v[2], v[3])},
                        {3, 0, uvtest::Line(v[3], v[0])}},
                       {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    MakeUv();
    GiveUv(0, UvLine(0, 0, 1, 0));
    const auto a = Divide(1, 0.25, 1);
    ASSERT_NE(nullptr, a[1]);
    std::vector<double> vArea = {Area(a[0]), Area(a[1])};
    std::sort(vArea.begin(), vArea.end());
    EXPECT_NEAR(4.0, vArea[0], 1e-6);
    EXPECT_NEAR(12.0, vArea[1], 1e-6);
    EXPECT_TRUE(HasVertexAt(m_pzBody, {1, 0, 0}));
    EXPECT_TRUE(HasVertexAt(m_pzBody, {1, 4, 0}));
    for (AX_ELEMENT* pFace : a)
        ExpectSound(pFace);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The square (0,0)..(4,4) on the plane x = 8u, y = 8v - 4, whose corner
// (4, 0) carries a degenerate edge that has not yet given up its UV curve:
// the bottom edge runs to (4, 0) in space but its UV curve ends at x = 3,
// and the degenerate edge's UV curve goes on to x = 4. The line x = 3.5
// crosses that UV curve, off its edge's point: the cut moves to the
// bottom edge, which passes through (3.5, 0), and is broken there.
TEST_F(DivideFaceMappingTest, CutOnADegenerateStandInMovesToItsNeighbour)
{
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    m_pzBody = NewFace(geotest::Plane({0, -4, 0}, {8, 0, 0}, {0, 8, 0}).release(), v,
                       {{0, 1, uvtest::Line(v[0], v[1])},
                        {1, 1, uvtest::Line(v[1], v[1]), true},
                        {1, 2, uvtest::Line(v[1], v[2])},
                        {2, 3, uvtest::Line(v[2], v[3])},
                        {3, 0, uvtest::Line(v[3], v[0])}},
                       {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}});
    GiveUv(0, UvLine(0, 0.5, 0.375, 0.5));
    GiveUv(1, UvLine(0.375, 0.5, 0.5, 0.5));
    GiveUv(2, UvLine(0.5, 0.5, 0.5, 1));
    GiveUv(3, UvLine(0.5, 1, 0, 1));
    GiveUv(4, UvLine(0, 1, 0, 0.5));
    ASSERT_TRUE(HasUv(m_pFace));
    const int iDegen = axtest::BrepIdOf(m_vEdge[1]);
    const auto a = Divide(1, 0.4375, 1);
    ASSERT_NE(nullptr, a[0]);
    ASSERT_NE(nullptr, a[1]);
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_TRUE(HasVertexAt(m_pzBody, {3.5, 0, 0}));
    EXPECT_TRUE(HasVertexAt(m_pzBody, {3.5, 4, 0}));
    // The degenerate edge is not broken: one UV curve, on the right face.
    AX_ELEMENT* pDegen = nullptr;
    ASSERT_EQ(0, ax_ckegid(iDegen, &pDegen));
    ASSERT_NE(nullptr, pDegen);
    EXPECT_EQ(1u, axtest::BrepListOf(pDegen, AX_LIST_EDGE_UVC).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The line y = 2 through the vertex (0, 2) of the left side, whose upper
// edge's UV curve runs on past the vertex to v = 0.45: the cut is at the
// vertex, no left edge is broken, and that UV curve is cut back to end at
// the vertex.
TEST_F(DivideFaceMappingTest, CutAtAVertexTrimsTheUvCurveRunningPastIt)
{
    m_pzBody = NewPolyFace({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}}, {{0, 1, 2, 3, 4}}});
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    GiveUv(3, UvLine(0, 1, 0, 0.45));
    const auto a = Divide(2, 0.5, 1);
    ASSERT_NE(nullptr, a[1]);
    for (AX_ELEMENT* pFace : a) {
        EXPECT_NEAR(8.0, Area(pFace), 1e-6);
        ExpectSound(pFace);
    }
    // The divider and the right side's piece.
    EXPECT_EQ(nEdge + 2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The bilinear surface through (-1, -1), (1, -1) at v = 0 and (1, 1),
// (-1, 1) at v = 1 is two triangles that meet at the origin: its iso line
// v = 0.5 is that one point. Divided there, the face's two diagonal edges
// are broken at the origin, no edge is made along the point, and the two
// cut vertices become one, where the two triangles meet.
TEST_F(DivideFaceMappingTest, DegeneratePieceMergesTheCutVertices)
{
    const std::vector<P3> v = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    m_pzBody = NewFace(tjtest::Bilinear({v[0], v[1], v[3], v[2]}).release(), v,
                       {{0, 1, uvtest::Line(v[0], v[1])},
                        {1, 2, uvtest::Line(v[1], v[2])},
                        {3, 2, uvtest::Line(v[3], v[2])},
                        {0, 3, uvtest::Line(v[0], v[3])}},
                       {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    GiveUv(0, UvLine(0, 0, 1, 0));
    GiveUv(1, UvLine(1, 0, 1, 1));
    GiveUv(2, UvLine(0, 1, 1, 1));
    GiveUv(3, UvLine(0, 0, 0, 1));
    ASSERT_TRUE(HasUv(m_pFace));
    const auto a = Divide(2, 0.5, 1);
    ASSERT_NE(nullptr, a[0]);
    ASSERT_NE(nullptr, a[1]);
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(HasVertexAt(m_pzBody, {0, 0, 0}));
    for (AX_ELEMENT* pFace : a) {
        const auto vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        // In UV the loop is open along the degenerate line v = 0.5, which
        // it meets at the two ends of the merged vertex.
        EXPECT_EQ(3u, UvcsOf(vLoop[0]).size());
        double dArea = 0.0;
        EXPECT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, vLoop[0], &dArea));
        EXPECT_NEAR(1.0, dArea, 1e-9);  // twice the UV area 0.5
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A single divider takes the analytic form of its iso curve: the seamed
// cylinder cut at u = 1 gets a straight edge without the equal weights of
// the rational iso curve there (the only edge up the cylinder off the
// seam), cut at half its height a closed circle (the only edge at z = 1),
// each used by both faces.
TEST_F(DivideClosedFaceTest, SingleDividerTakesItsAnalyticForm)
{
    struct Case {
        int iDir;
        double dPar;
        int iType;
        int iRational;
    };
    for (const Case& c : {Case{1, 1.0, NW_TYPE_LINE, 0}, Case{2, 1.0, NW_TYPE_CIRCLE, 1}}) {
        SCOPED_TRACE(c.iDir);
        m_pzBody = NewCylinderFace(1.0, 2.0);
        Prepare();
        const auto aFace = Divide(c.iDir, c.dPar, 1);
        ASSERT_NE(nullptr, aFace[1]);
        std::vector<std::pair<AX_ELEMENT*, NW_CURVE*>> vDivider;
        for (const auto& z : EdgeUses(m_pzBody)) {
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(z.first, &pz));
            const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
            double a[3], b[3];
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pz->knot[pz->mord - 1], pz, a, nullptr, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pz->knot[pz->ncpnt], pz, b, nullptr, nullptr));
            // Up the cylinder off the seam, or round it at z = 1.
            const bool bOnLine = c.iDir == 1 ? std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-9 &&
                                                   std::fabs(a[2] - b[2]) > 1 && std::hypot(a[0] - 1, a[1]) > 0.1
                                             : std::fabs(a[2] - 1) < 1e-9 && std::fabs(b[2] - 1) < 1e-9;
            if (bOnLine)
                vDivider.emplace_back(z.first, pz);
        }
        ASSERT_EQ(1u, vDivider.size());
        int iType = -9;
        ASSERT_EQ(0, ac_GetNbcType(vDivider[0].second, &iType));
        EXPECT_EQ(c.iType, iType);
        EXPECT_EQ(c.iRational, vDivider[0].second->ratflg);
        EXPECT_EQ(2, EdgeUses(m_pzBody).at(vDivider[0].first));
        for (AX_ELEMENT* pFace : aFace)
            ExpectSound(pFace);
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

} // namespace
