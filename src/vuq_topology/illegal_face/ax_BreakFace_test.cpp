#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_topology/shell_path_extrusion/ExtrusionSideFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

class BreakFaceTest : public uvtest::UvFaceFixture {
protected:
    void NewPolygon(const std::vector<std::vector<P3>>& vvLoop, double dShift = 0.0)
    {
        NF_SURFACE* pzPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release();
        for (int i = 0; i < pzPlane->uord + pzPlane->ucpnt; ++i)
            pzPlane->uknot[i] += dShift;
        for (int i = 0; i < pzPlane->vord + pzPlane->vcpnt; ++i)
            pzPlane->vknot[i] += dShift;
        std::vector<P3> vVertex;
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse;
        for (const std::vector<P3>& vRing : vvLoop) {
            const int i0 = static_cast<int>(vVertex.size());
            vVertex.insert(vVertex.end(), vRing.begin(), vRing.end());
            vUse.emplace_back();
            const int n = static_cast<int>(vRing.size());
            for (int i = 0; i < n; ++i) {
                vUse.back().push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({i0 + i, i0 + (i + 1) % n, uvtest::Line(vRing[i], vRing[(i + 1) % n])});
            }
        }
        m_pzBody = NewFace(pzPlane, vVertex, vEdge, vUse);
        MakeUv();
    }
    void NewSquareWithHole(double dShift = 0.0)
    {
        NewPolygon({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}}},
                   dShift);
    }
    void MakeUv()
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
        m_nUseBefore = Uses();
    }
    static const NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    // The loops' images in space, sampled along their UV curves in loop
    // order.
    static std::vector<std::vector<std::array<double, 3>>> Images(AX_ELEMENT* pFace)
    {
        static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        const NF_SURFACE* pzSurf = SurfaceOf(pFace);
        std::vector<std::vector<std::array<double, 3>>> vv;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            vv.emplace_back();
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const NW_CURVE* pz = Curve2DOf(pUvc);
                if (pz == nullptr)
                    continue;
                int iFlag = 0;
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
                const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
                for (int k = 0; k < 16; ++k) {
                    const double s = k / 16.0, t = iFlag >= 0 ? a + s * (b - a) : b - s * (b - a);
                    const auto uv = PointOf(pz, t);
                    std::array<double, 3> p{};
                    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurf, p.data(), nullptr, nullptr));
                    vv.back().push_back(p);
                }
            }
        }
        return vv;
    }
    // Area in the plane z = 0 (outer loop minus holes).
    static double PlaneArea(AX_ELEMENT* pFace)
    {
        double d = 0.0;
        for (const auto& v : Images(pFace))
            for (size_t i = 0; i < v.size(); ++i) {
                const auto& p = v[i];
                const auto& q = v[(i + 1) % v.size()];
                d += 0.5 * (p[0] * q[1] - q[0] * p[1]);
            }
        return d;
    }
    int Uses() const
    {
        int n = 0;
        for (AX_ELEMENT* pFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE))
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                n += static_cast<int>(UvcsOf(pLoop).size());
        return n;
    }
    // Every UV curve on its edge, every loop closed, the body sound.
    void ExpectSound(const std::vector<AX_ELEMENT*>& vFace)
    {
        for (AX_ELEMENT* pFace : vFace)
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
                EXPECT_LE(LoopGap(pLoop), 1e-6);
                for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                    const double d = MaxImageGap(pUvc, SurfaceOf(pFace), 16);
                    EXPECT_GE(d, 0.0);
                    EXPECT_LE(d, 1e-3);
                }
            }
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
    std::vector<AX_ELEMENT*> Break(int iTrim, int bAllAtOnce, std::vector<double> vU, std::vector<double> vV)
    {
        int nFace = -1;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_BreakFace4(m_pFace, iTrim, static_cast<int>(vU.size()), vU.data(),
                                   static_cast<int>(vV.size()), vV.data(), bAllAtOnce, 0, &nFace, &pp));
        std::vector<AX_ELEMENT*> v;
        if (pp != nullptr)
            v.assign(pp, pp + nFace);
        ax_free(reinterpret_cast<void**>(&pp));
        return v;
    }
    // Vertices, edges, trimmed surfaces, loops, uv-curves, attributes.
    std::array<int, 6> Census() const
    {
        return {axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE),
                axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR),   axtest::BrepCount(m_pzBody, AX_LIST_BODY_LOOP),
                Uses(),
                axtest::BrepCount(m_pzBody, AX_LIST_BODY_ATTRIBUTE)};
    }
    _AX_BODY* m_pzBody = nullptr;
    int m_nUseBefore = 0;
};

struct Way {
    int iTrim, bAllAtOnce;
};
const Way WAYS[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

// The square 0..4 with the square hole 1..3 broken at x = 2 and y = 2
// into four L-shaped pieces, or at x = 0.8 and 2 into three strips: the
// pieces cover the face, the hole is shared out among them, no loop is
// lost.
TEST_F(BreakFaceTest, SquareWithHoleIntoPieces)
{
    struct Case {
        std::vector<double> vU, vV, vArea;  // areas ascending
    };
    const Case aCase[] = {{{0.5}, {0.5}, {3, 3, 3, 3}},
                          {{0.2, 0.5}, {}, {2.8, 3.2, 6}},
                          {{0.2, 0.5}, {0.5}, {1.4, 1.4, 1.6, 1.6, 3, 3}}};
    for (const Way& z : WAYS)
        for (const Case& c : aCase) {
            SCOPED_TRACE(testing::Message() << "trim " << z.iTrim << " at once " << z.bAllAtOnce << " cuts "
                                            << c.vU.size() << " + " << c.vV.size());
            NewSquareWithHole();
            const auto vFace = Break(z.iTrim, z.bAllAtOnce, c.vU, c.vV);
            EXPECT_EQ(static_cast<int>(vFace.size()), axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            std::vector<double> vArea;
            for (AX_ELEMENT* pFace : vFace) {
                EXPECT_EQ(1u, axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
                vArea.push_back(PlaneArea(pFace));
            }
            std::sort(vArea.begin(), vArea.end());
            ASSERT_EQ(c.vArea.size(), vArea.size());
            for (size_t i = 0; i < vArea.size(); ++i)
                EXPECT_NEAR(c.vArea[i], vArea[i], 1e-6);
            ExpectSound(vFace);
        }
}

// Cuts through vertices that earlier cuts left on the line: the v cut of
// each strip meets the vertex that the cut of the strip before put on
// their shared edge. A U crossed four times by its line is divided at the
// first two crossings and its rest, which still crosses the line with the
// first divider lying on it, once more (the all-at-once form re-queues
// pieces that still cross; one at a time goes on with the upper piece).
TEST_F(BreakFaceTest, CutsThroughEarlierCutVertices)
{
    struct Case {
        const char* acName;
        std::vector<P3> vRing;
        std::vector<double> vU, vV, vArea;  // areas ascending
        bool bAllAtOnceOnly;
    };
    const std::vector<P3> vSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const std::vector<P3> vU = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {3, 1, 0}, {1, 1, 0}, {1, 4, 0}, {0, 4, 0}};
    const Case aCase[] = {
        {"square", vSquare, {0.2, 0.5}, {0.5}, {1.6, 1.6, 2.4, 2.4, 4, 4}, false},
        {"square both ways", vSquare, {0.25, 0.5}, {0.25, 0.5}, {1, 1, 1, 1, 2, 2, 2, 2, 4}, false},
        {"U", vU, {}, {0.5}, {2, 2, 6}, true},
        {"U and its middle", vU, {0.5}, {0.5}, {2, 2, 3, 3}, false},
    };
    for (const Way& z : WAYS)
        for (const Case& c : aCase) {
            if (c.bAllAtOnceOnly && z.bAllAtOnce == 0)
                continue;
            SCOPED_TRACE(testing::Message() << c.acName << " trim " << z.iTrim << " at once " << z.bAllAtOnce);
            NewPolygon({c.vRing});
            const auto vFace = Break(z.iTrim, z.bAllAtOnce, c.vU, c.vV);
            EXPECT_EQ(static_cast<int>(vFace.size()), axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            std::vector<double> vArea;
            for (AX_ELEMENT* pFace : vFace)
                vArea.push_back(PlaneArea(pFace));
            std::sort(vArea.begin(), vArea.end());
            ASSERT_EQ(c.vArea.size(), vArea.size());
            for (size_t i = 0; i < vArea.size(); ++i)
                EXPECT_NEAR(c.vArea[i], vArea[i], 1e-6);
            ExpectSound(vFace);
        }
}

// The all-at-once form fills the caller's array with every piece. A face
// that breaks into more pieces than the array holds (the U crossed twice
// by its line: three pieces, room for two) is refused before it is broken:
// nothing copied, the face whole with its loop and area, no element or
// attribute of the trial left, and it still breaks as before.
TEST_F(BreakFaceTest, CallerArrayHoldsEveryPieceOrTheFaceStaysWhole)
{
    struct Case {
        const char* acName;
        std::vector<P3> vRing;
        std::vector<double> vU, vV;
        int iRc, nFace;
        double dArea;
    };
    const std::vector<P3> vSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const std::vector<P3> vU = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {3, 1, 0}, {1, 1, 0}, {1, 4, 0}, {0, 4, 0}};
    const Case aCase[] = {
        {"square", vSquare, {0.2, 0.5}, {0.5}, 0, 6, 16},
        {"U, room for two", vU, {}, {0.5}, -1, 1, 10},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewPolygon({c.vRing});
        const std::array<int, 6> aBefore = Census();
        std::vector<AX_ELEMENT*> vArray((c.vU.size() + 1) * (c.vV.size() + 1), nullptr);
        EXPECT_EQ(c.iRc, ax_BreakFace(m_pFace, static_cast<int>(c.vU.size()), c.vU.data(),
                                      static_cast<int>(c.vV.size()), c.vV.data(), vArray.data()));
        EXPECT_EQ(c.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        if (c.iRc == 0) {
            double dArea = 0.0;
            for (AX_ELEMENT* pFace : vArray) {
                ASSERT_NE(nullptr, pFace);
                dArea += PlaneArea(pFace);
            }
            EXPECT_NEAR(c.dArea, dArea, 1e-6);
            ExpectSound(vArray);
            continue;
        }
        for (AX_ELEMENT* pFace : vArray)
            EXPECT_EQ(nullptr, pFace);
        const std::array<int, 6> aAfter = Census();
        EXPECT_EQ(aBefore, aAfter);
        EXPECT_NEAR(c.dArea, PlaneArea(m_pFace), 1e-6);
        ExpectSound({m_pFace});
        EXPECT_EQ(3u, Break(0, 1, c.vU, c.vV).size());
    }
}

// Around the seamed cylinder at three angles: four quarters sharing the
// seam and the three dividers, every edge used twice.
TEST_F(BreakFaceTest, SeamedCylinderIntoQuarters)
{
    for (const Way& z : WAYS) {
        SCOPED_TRACE(testing::Message() << "trim " << z.iTrim << " at once " << z.bAllAtOnce);
        m_pzBody = NewCylinderFace(1.0, 2.0);
        MakeUv();
        double u0 = 0, u1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(SurfaceOf(m_pFace), &u0, &u1, nullptr, nullptr));
        // The all-at-once breaking takes parameters of the surface's own
        // range; so does the other.
        const double w = u1 - u0;
        const auto vFace = Break(z.iTrim, z.bAllAtOnce, {u0 + 0.25 * w, u0 + 0.5 * w, u0 + 0.75 * w}, {});
        ASSERT_EQ(4u, vFace.size());
        EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        std::vector<double> vMid;
        for (AX_ELEMENT* pFace : vFace) {
            ASSERT_EQ(1u, axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
            // Each quarter spans a quarter turn about its middle angle.
            const auto vv = Images(pFace);
            double sx = 0, sy = 0;
            for (const auto& p : vv[0]) {
                sx += p[0];
                sy += p[1];
            }
            const double m = std::atan2(sy, sx);
            double a0 = 10, a1 = -10;
            for (const auto& p : vv[0]) {
                double a = std::atan2(p[1], p[0]) - m;
                a = std::remainder(a, 2 * PI);
                a0 = std::min(a0, a);
                a1 = std::max(a1, a);
            }
            EXPECT_NEAR(0.5 * PI, a1 - a0, 1e-6);
            vMid.push_back(std::remainder(m, 2 * PI));
        }
        std::sort(vMid.begin(), vMid.end());
        for (size_t i = 1; i < vMid.size(); ++i)
            EXPECT_NEAR(0.5 * PI, vMid[i] - vMid[i - 1], 1e-6);
        std::map<AX_ELEMENT*, int> mUse;
        for (AX_ELEMENT* pFace : vFace)
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                    AX_ELEMENT* pEdge = nullptr;
                    EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                    ++mUse[pEdge];
                }
        int nTwice = 0;
        for (const auto& e : mUse)
            nTwice += e.second == 2;
        EXPECT_EQ(4, nTwice);  // the seam and the three dividers
        ExpectSound(vFace);
    }
}

// The same face on a plane over [10, 11]^2 (or [1, 2]^2), broken at 10.5
// (1.5), gives the pieces it gives over [0, 1]^2 at 0.5, by either way of
// breaking.
TEST_F(BreakFaceTest, ShiftedRangeGivesTheSamePieces)
{
    for (const Way& z : WAYS) {
        SCOPED_TRACE(testing::Message() << "trim " << z.iTrim << " at once " << z.bAllAtOnce);
        std::vector<std::vector<double>> vvArea;
        for (double dShift : {0.0, 10.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << "shift " << dShift);
            NewSquareWithHole(dShift);
            const auto vFace = Break(z.iTrim, z.bAllAtOnce, {dShift + 0.5}, {dShift + 0.5});
            std::vector<double> v;
            for (AX_ELEMENT* pFace : vFace)
                v.push_back(PlaneArea(pFace));
            std::sort(v.begin(), v.end());
            vvArea.push_back(v);
            ExpectSound(vFace);
        }
        ASSERT_EQ(4u, vvArea[0].size());
        for (size_t k = 1; k < vvArea.size(); ++k) {
            ASSERT_EQ(vvArea[0].size(), vvArea[k].size());
            for (size_t i = 0; i < vvArea[0].size(); ++i) {
                EXPECT_NEAR(3.0, vvArea[0][i], 1e-6);
                EXPECT_NEAR(vvArea[0][i], vvArea[k][i], 1e-9);
            }
        }
    }
}

// Nothing to break at: no parameter, or one beside the face.
TEST_F(BreakFaceTest, NothingToBreak)
{
    NewSquareWithHole();
    int bCannot = -1, nFace = -1;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(11, ax_BreakFaceAtMultipleParamsAtATime2(m_pFace, 0, 0, 0, 0, nullptr, 0, nullptr, &bCannot, &nFace,
                                                       &pp));
    EXPECT_EQ(1, bCannot);
    EXPECT_EQ(nullptr, pp);
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    // A line beside the face narrows its bound only: the face comes back,
    // also on a surface whose parameters are all negative.
    for (const Way& z : WAYS)
        for (double dShift : {0.0, -10.0}) {
            SCOPED_TRACE(testing::Message() << "trim " << z.iTrim << " at once " << z.bAllAtOnce << " shift "
                                            << dShift);
            NewPolygon({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}}, dShift);
            const auto vFace = Break(z.iTrim, z.bAllAtOnce, {dShift + 0.75}, {});
            ASSERT_EQ(1u, vFace.size());
            EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_NEAR(4.0, PlaneArea(vFace[0]), 1e-6);
            // Trimming cuts the surface at the line (or closer to the face).
            const NF_SURFACE* pz = SurfaceOf(vFace[0]);
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
            static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
            double ad[3];
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u1, v0, pz, ad, nullptr, nullptr));
            // Breaking all at once puts the face on the unit square first,
            // with parameters in one direction only too.
            if (z.bAllAtOnce != 0) {
                EXPECT_NEAR(0.0, u0, 1e-12);
                EXPECT_NEAR(1.0, u1, 1e-12);
            }
            if (z.iTrim != 0) {
                EXPECT_LE(ad[0], 3.0 + 1e-6);
                EXPECT_GE(ad[0], 2.0 - 1e-6);
            } else {
                EXPECT_NEAR(4.0, ad[0], 1e-9);
            }
            ExpectSound(vFace);
        }
}

// The one-parameter form the repair steps call breaks in the middle.
TEST_F(BreakFaceTest, OneParameterForm)
{
    NewSquareWithHole();
    int nFace = 0;
    AX_ELEMENT** pp = nullptr;
    ASSERT_EQ(0, ax_BreakFace2(m_pFace, 1, 0.5, 0, 0.0, &nFace, &pp));
    ASSERT_EQ(2, nFace);
    const std::vector<AX_ELEMENT*> vFace(pp, pp + nFace);
    ax_free(reinterpret_cast<void**>(&pp));
    for (AX_ELEMENT* pFace : vFace)
        EXPECT_NEAR(6.0, PlaneArea(pFace), 1e-6);
    ExpectSound(vFace);
}

// A closed rod of radius r and height h: the full cylinder face, its seam
// used on both sides, between two discs.
class BreakRodFaceTest : public extest::ExtrusionSideFaceTest {
protected:
    AX_ELEMENT* NewRod(double r, double h)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({r, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({r, 0, h});
        AX_ELEMENT* pSeam = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, r, 0, 2 * PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, h}, r, 0, 2 * PI, 4));
        m_pRodShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pSide = fptest::AddFaceOnSurface(
            b, m_pRodShell, geotest::FullCylinder({0, 0, 0}, r, 0, h),
            {{pBottom, 1, {0, 0}, {1, 0}, 1}, {pSeam, 1, {1, 0}, {1, 1}, 4}, {pTop, -1, {0, 1}, {1, 1}, 2},
             {pSeam, -1, {0, 0}, {0, 1}, 3}});
        // du x dv is -z below and +z above. The builder's straight uv-curves
        // are points here: the circles' own are computed from the edges.
        for (AX_ELEMENT* pDisc :
             {fptest::AddFaceOnSurface(b, m_pRodShell, geotest::Plane({-r, -r, 0}, {0, 2 * r, 0}, {2 * r, 0, 0}),
                                       {{pBottom, -1, {0.5, 1}, {0.5, 1}, 0}}),
              fptest::AddFaceOnSurface(b, m_pRodShell, geotest::Plane({-r, -r, h}, {2 * r, 0, 0}, {0, 2 * r, 0}),
                                       {{pTop, 1, {1, 0.5}, {1, 0.5}, 0}})}) {
            EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pDisc));
            EXPECT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], pDisc));
        }
        return pSide;
    }
    // Vertices, edges, faces.
    std::array<int, 3> Counts() const
    {
        return {axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE),
                axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE)};
    }
    double Volume() const
    {
        const double adMeshTol[2] = {1e-5, 2.0};
        double d = 0.0;
        int n = 0;
        EXPECT_EQ(0, ax_CalculateShellVolume(adMeshTol, m_pRodShell, &d, &n));
        return d;
    }
    AX_ELEMENT* m_pRodShell = nullptr;
};

// A slim rod (and a stout one) broken at three parameters: around the axis
// into four quarters, or along it into four bands. Every piece comes back,
// the shell stays closed with each edge used once each way, and it encloses
// the rod's volume. Without a parameter the break is refused and the body
// is left as it was.
TEST_F(BreakRodFaceTest, BrokenWholeOrLeftAsItWas)
{
    struct Case {
        const char* acName;
        double r;
        int nU, nV;
        int iRc, nFace;
        std::array<int, 3> aCount;  // V, E, F afterwards
    };
    const Case aCase[] = {
        {"slim, around", 0.1, 3, 0, 0, 4, {8, 12, 6}},
        {"slim, along", 0.1, 0, 3, 0, 4, {5, 9, 6}},
        {"stout, around", 1.0, 3, 0, 0, 4, {8, 12, 6}},
        {"slim, nothing to break at", 0.1, 0, 0, 11, 0, {2, 3, 3}},
    };
    const double adPar[3] = {0.25, 0.5, 0.75};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pSide = NewRod(c.r, 2.0);
        ASSERT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        const double dVolume = PI * c.r * c.r * 2.0;
        int nFace = -1;
        AX_ELEMENT** pp = nullptr;
        const int iRc = ax_BreakFace2(pSide, c.nU, adPar, c.nV, adPar, &nFace, &pp);
        const std::vector<AX_ELEMENT*> vFace(pp, pp + (pp != nullptr ? nFace : 0));
        ax_free(reinterpret_cast<void**>(&pp));
        EXPECT_EQ(c.iRc, iRc);
        EXPECT_EQ(c.nFace, static_cast<int>(vFace.size()));
        EXPECT_EQ(c.aCount, Counts());
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        EXPECT_NEAR(dVolume, Volume(), 5e-4 * dVolume);
        for (AX_ELEMENT* pFace : vFace)
            EXPECT_EQ(1u, axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    }
}

} // namespace
