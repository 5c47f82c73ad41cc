#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_AlignCurveArray.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CalcSurfFromCrv.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using ofstest::P3;

struct OwnedCurves {
    std::vector<NW_CURVE*> v;
    explicit OwnedCurves(size_t n) : v(n, nullptr) {}
    ~OwnedCurves()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
};
struct OwnedSurface {
    NF_SURFACE* p = nullptr;
    ~OwnedSurface() { nfFreNbf(&p); }
};

P3 SurfacePoint(const NF_SURFACE* pz, double u, double v)
{
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
    const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + u * (u1 - u0), v0 + v * (v1 - v0), pz, p.data(), nullptr, nullptr));
    return p;
}

class FillLoopTest : public fetest::FaceExtensionFixture {
protected:
    // Whether some sample of the surface's boundary lies at q.
    static bool OnBoundary(const NF_SURFACE* pz, const P3& q, double dTol)
    {
        for (int i = 0; i <= 100; ++i) {
            const double t = i / 100.0;
            for (const P3& p : {SurfacePoint(pz, t, 0), SurfacePoint(pz, t, 1), SurfacePoint(pz, 0, t),
                                SurfacePoint(pz, 1, t)})
                if (ofstest::Distance(p, q) < dTol)
                    return true;
        }
        return false;
    }
};

// The open box's top edges are closed by a new face in the box's shell:
// the shell becomes closed and the face lies in the plane z = 1.
TEST_F(FillLoopTest, OpenBoxGetsItsLid)
{
    const axtest::BrepHandles z =
        axtest::AddCube(*m_pzBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    AX_ELEMENT* apzTop[4] = {z.vEdge[4], z.vEdge[5], z.vEdge[6], z.vEdge[7]};
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_CreateNewFaceToFillLoop(m_adTol, 4, apzTop, nullptr, &pzFace));
    ASSERT_NE(nullptr, pzFace);
    // Every top edge is run one way by the lid and the other way by its
    // side face, counting each face's sense in the shell.
    auto sense = [](AX_ELEMENT* pzFace) {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE);
        int iDir = 0;
        EXPECT_EQ(1u, v.size());
        EXPECT_EQ(0, ax_GetTFaceDirection(v.at(0), &iDir));
        return iDir;
    };
    for (AX_ELEMENT* pzEdge : apzTop) {
        int iProduct = 1, nUse = 0;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            int iDir = 0;
            AX_ELEMENT* pzOwner = nullptr;
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
            ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzOwner));
            iProduct *= iDir * sense(pzOwner);
            ++nUse;
        }
        EXPECT_EQ(2, nUse);
        EXPECT_EQ(-1, iProduct);
    }
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    for (double u : {0.0, 0.3, 1.0})
        for (double v : {0.0, 0.6, 1.0})
            EXPECT_NEAR(1.0, SurfacePoint(pzSurface, u, v)[2], 1e-6);
}

// Three of the four top edges make no closed chain: no face, and the
// caller's handle is left as it was.
TEST_F(FillLoopTest, OpenChainGivesNoFace)
{
    const axtest::BrepHandles z =
        axtest::AddCube(*m_pzBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    AX_ELEMENT* apzTop[3] = {z.vEdge[4], z.vEdge[5], z.vEdge[6]};
    AX_ELEMENT* pzFace = z.vFace[0];
    EXPECT_EQ(0, ax_CreateNewFaceToFillLoop(m_adTol, 3, apzTop, nullptr, &pzFace));
    EXPECT_EQ(z.vFace[0], pzFace);
    EXPECT_EQ(nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(11, ax_CreateNewFaceToFillLoop(m_adTol, 0, apzTop, nullptr, &pzFace));
}

// A zigzag pentagon of free edges that the quick rectangular fit (three
// trials, the caller's limit restored) cannot close: mode 1 gives up quietly (no face, nothing logged,
// the temporary loop gone); mode 0 fits again with the full trial count.
TEST_F(FillLoopTest, QuickFitFailureByMode)
{
    std::vector<AX_ELEMENT*> vV, vE;
    const double z[5] = {0, 1, 0, 1, 0.5};
    for (int i = 0; i < 5; ++i)
        vV.push_back(Vertex({2 * std::cos(i * 2 * M_PI / 5), 2 * std::sin(i * 2 * M_PI / 5), z[i]}));
    for (int i = 0; i < 5; ++i)
        vE.push_back(Edge(vV[static_cast<size_t>(i)], vV[static_cast<size_t>((i + 1) % 5)]));
    KgmAutoRestoreFittingLimits zKeep;
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(50));
    AX_ELEMENT* pzFace = nullptr;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_FILL_LOOP_GAVE_UP,
                  ax_CreateNewFaceToFillLoop2(m_adTol, 5, vE.data(), AX_FILL_LOOP_QUIET, nullptr, &pzFace));
        EXPECT_FALSE(zLog.Has("ax_CreateNewFaceToFillLoop", ""));
    }
    EXPECT_EQ(nullptr, pzFace);
    int nTrials = 0;
    EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&nTrials));
    EXPECT_EQ(50, nTrials);
    EXPECT_EQ(0, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    for (AX_ELEMENT* pzEdge : vE)
        EXPECT_TRUE(axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).empty());

    ASSERT_EQ(0, ax_CreateNewFaceToFillLoop(m_adTol, 5, vE.data(), nullptr, &pzFace));
    ASSERT_NE(nullptr, pzFace);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(5u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    for (AX_ELEMENT* pzEdge : vE)
        EXPECT_EQ(1u, axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size());
}

// Four sides in arbitrary senses come out as two pairs of equally directed
// opposite sides meeting at the corners; three sides as K->A, K->B, B->A.
TEST_F(FillLoopTest, AlignedSidesMeetAtTheCorners)
{
    const P3 a = {0, 0, 0}, b = {4, 0, 1}, c = {4, 4, 0}, d = {0, 4, 1};
    struct Case {
        const char* acName;
        std::vector<std::array<P3, 2>> vSide;
    };
    const Case aCase[] = {
        {"all forwards", {{a, b}, {b, c}, {c, d}, {d, a}}},
        {"mixed", {{b, a}, {b, c}, {d, c}, {d, a}}},
        {"first pair end to end", {{a, b}, {c, b}, {c, d}, {a, d}}},
        {"triangle", {{a, b}, {c, b}, {a, c}}},
        {"triangle start to start", {{b, a}, {b, c}, {c, a}}},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        const size_t n = k.vSide.size();
        std::vector<ofstest::CurvePtr> vIn;
        std::vector<NW_CURVE*> vpIn;
        for (const auto& s : k.vSide) {
            vIn.push_back(ofstest::Line(s[0], s[1]));
            vpIn.push_back(vIn.back().get());
        }
        OwnedCurves zOut(n);
        ASSERT_EQ(0, ax_AlignCurveArray(static_cast<int>(n), vpIn.data(), zOut.v.data()));
        auto S = [&](size_t i) { return ofstest::StartOf(zOut.v[i]); };
        auto E = [&](size_t i) { return ofstest::EndOf(zOut.v[i]); };
        ofstest::ExpectNear(S(0), S(1), 1e-9);
        ofstest::ExpectNear(E(1), S(2), 1e-9);
        if (n == 3) {
            ofstest::ExpectNear(E(0), E(2), 1e-9);
        } else {
            ofstest::ExpectNear(E(2), E(3), 1e-9);
            ofstest::ExpectNear(E(0), S(3), 1e-9);
        }
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(0.0, zOut.v[i]->knot[0]);
            EXPECT_EQ(1.0, zOut.v[i]->knot[zOut.v[i]->ncpnt + zOut.v[i]->mord - 1]);
        }
    }
}

TEST_F(FillLoopTest, AlignmentRefusals)
{
    ofstest::CurvePtr pzLine = ofstest::Line({0, 0, 0}, {1, 0, 0});
    ofstest::CurvePtr pzLine2 = ofstest::Line({1, 0, 0}, {0, 1, 0});
    ofstest::CurvePtr pzCircle = geotest::Arc({0, 0, 0}, 1.0, 0, 2 * M_PI, 4);
    NW_CURVE* apzOut[4] = {nullptr, nullptr, nullptr, nullptr};
    {
        QrvErrorLogScope zLog;
        NW_CURVE* apz[3] = {pzLine.get(), pzCircle.get(), pzLine2.get()};
        EXPECT_EQ(7, ax_AlignCurveArray(3, apz, apzOut));
        EXPECT_TRUE(zLog.Has("ap_dist4p", "(ap_dist4p)  a curve is closed."));
        EXPECT_TRUE(zLog.Has("ax_AlignCurveArray", "err in ap_dist4p()."));
    }
    NW_CURVE* apz[4] = {pzLine.get(), pzLine2.get(), nullptr, nullptr};
    EXPECT_EQ(1, ax_AlignCurveArray(2, apz, apzOut));
    EXPECT_EQ(2, ax_AlignCurveArray(3, apz, apzOut));
    for (NW_CURVE* p : apzOut)
        EXPECT_EQ(nullptr, p);
}

// Surfaces built from the curves themselves: each side of the loop lies
// on the surface's boundary.
TEST_F(FillLoopTest, SurfacesFromTwoThreeAndFourCurves)
{
    const P3 a = {0, 0, 0}, b = {4, 0, 1}, c = {4, 4, 0}, d = {0, 4, 1};
    // Two: a line and an arc over it, both from a to (4, 0, 0).
    ofstest::CurvePtr pzChord = ofstest::Line({4, 0, 0}, {0, 0, 0});
    ofstest::CurvePtr pzArc = geotest::Arc({2, 0, 0}, 2.0, M_PI, 2 * M_PI, 2);
    // Three: a triangle of sides in mixed senses; four: a saddle.
    std::vector<ofstest::CurvePtr> vTri, vQuad;
    vTri.push_back(ofstest::Line(a, b));
    vTri.push_back(ofstest::Line(c, b));
    vTri.push_back(ofstest::Line(c, a));
    vQuad.push_back(ofstest::Line(b, a));
    vQuad.push_back(ofstest::Line(b, c));
    vQuad.push_back(ofstest::Line(c, d));
    vQuad.push_back(ofstest::Line(a, d));
    {
        OwnedSurface z;
        NW_CURVE* const apz[2] = {pzChord.get(), pzArc.get()};
        ASSERT_EQ(0, ax_CalcSurfFrom2Crv(m_adTol, apz, &z.p));
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            EXPECT_TRUE(OnBoundary(z.p, ofstest::PointAtFraction(pzChord.get(), t), 1e-6)) << t;
            EXPECT_TRUE(OnBoundary(z.p, ofstest::PointAtFraction(pzArc.get(), t), 1e-6)) << t;
        }
        // Both ends of the loop are corners, not twisted across.
        EXPECT_LT(ofstest::Distance(SurfacePoint(z.p, 0.5, 0.0), SurfacePoint(z.p, 0.5, 1.0)), 2.0 + 1e-6);
    }
    {
        OwnedSurface z;
        NW_CURVE* const apzTri[3] = {vTri[0].get(), vTri[1].get(), vTri[2].get()};
        ASSERT_EQ(0, ax_CalcSurfFrom3Crv(m_adTol, apzTri, &z.p));
        for (const P3& q : {a, b, c, P3{2, 0, 0.5}, P3{4, 2, 0.5}, P3{2, 2, 0}})
            EXPECT_TRUE(OnBoundary(z.p, q, 1e-6)) << q[0] << " " << q[1] << " " << q[2];
    }
    {
        OwnedSurface z;
        NW_CURVE* const apz[4] = {vQuad[0].get(), vQuad[1].get(), vQuad[2].get(), vQuad[3].get()};
        ASSERT_EQ(0, ax_CalcSurfFrom4Crv(m_adTol, apz, &z.p));
        for (const P3& q : {a, b, c, d, P3{2, 0, 0.5}, P3{4, 2, 0.5}, P3{2, 4, 0.5}, P3{0, 2, 0.5}})
            EXPECT_TRUE(OnBoundary(z.p, q, 1e-6)) << q[0] << " " << q[1] << " " << q[2];
        // The saddle's middle is the bilinear one.
        EXPECT_NEAR(0.5, SurfacePoint(z.p, 0.5, 0.5)[2], 1e-6);
    }
}

} // namespace
