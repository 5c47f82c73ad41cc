// UV curves made for faces on curved surfaces whose edges are given in 3D
// only: they map back onto the edges, lie in the face's period, close their
// loops and run counter-clockwise around the outer loop.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CheckIfNeedCalculateUVInBody.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_mkuvcv.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uvMkPCrv.h"
#include "nurbs/zb/zb_tolerance.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::PI;

class UvOnCurvedFaceTest : public uvtest::UvFaceFixture {
protected:
    // Computes the face's UV curves; true when the face is done.
    bool Compute(AX_ELEMENT* pFace)
    {
        char cDone = 9;
        EXPECT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &m_dFitTol, &cDone));
        return cDone == 1;
    }
    const NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace) const
    {
        return axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    // Every UV curve of the face maps back onto its edge within the fit
    // tolerance.
    void ExpectImagesOnEdges(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const double d = MaxImageGap(pUvc, SurfaceOf(pFace));
                EXPECT_GE(d, 0.0);
                EXPECT_LE(d, m_dFitTol);
            }
    }
    // The checks of closing and direction: nothing to move, nothing to turn.
    void ExpectClosedAndDirected(AX_ELEMENT* pFace, double dArea)
    {
        EXPECT_EQ(0, ax_cluvfc2(pFace, 1));
        AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
        EXPECT_LE(LoopGap(pLoop), 1e-6);
        double d = 0.0;
        ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &d));
        EXPECT_NEAR(dArea, d, 1e-3 * std::fabs(dArea));
        int nReversed = -1;
        EXPECT_EQ(0, ax_AdjustLoopDirection(pFace, AX_LOOPDIR_FLIP_TFACE, &nReversed));
        EXPECT_EQ(0, nReversed);
    }
    // A 2D curve's end at (u, v): fitted ends land there within a share of
    // the point tolerance (the surfaces here move about 2 per unit of u or v).
    static void ExpectUv(const std::array<double, 2>& a, double u, double v)
    {
        EXPECT_NEAR(u, a[0], 2.5e-5);
        EXPECT_NEAR(v, a[1], 2.5e-5);
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    double m_dFitTol = 1e-3;
};

// The quarter patches of the record tests (corners at the unit square of
// (u, v), a pole at the end of v on the sphere): the UV curves made from the
// edges alone are the sides of the unit square again.
TEST_F(UvOnCurvedFaceTest, CurvedPatchesGetTheSidesOfTheirParameterSquare)
{
    for (rectest::PatchKind e : {rectest::PatchKind::Cylinder, rectest::PatchKind::Cone,
                                 rectest::PatchKind::Sphere, rectest::PatchKind::Torus, rectest::PatchKind::Nurbs}) {
        SCOPED_TRACE(rectest::PatchName(e));
        _AX_BODY* pzBody = NewPatchBody(e);
        AX_ELEMENT* pFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0);
        AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
        std::vector<std::array<double, 4>> vzEnds;
        for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
            const auto a = StartOf(Curve2DOf(pUvc)), b = EndOf(Curve2DOf(pUvc));
            vzEnds.push_back({a[0], a[1], b[0], b[1]});
        }
        RemoveUv(pFace);
        int bNeed = 0;
        ASSERT_EQ(0, ax_CheckIfNeedCalculateUVInBody(pzBody, &bNeed));
        EXPECT_EQ(1, bNeed);
        QrvErrorLogScope zLog;
        ASSERT_TRUE(Compute(pFace)) << readtest::ErrorText();
        EXPECT_TRUE(HasUv(pFace));
        ASSERT_EQ(0, ax_CheckIfNeedCalculateUVInBody(pzBody, &bNeed));
        EXPECT_EQ(0, bNeed);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
        for (size_t i = 0; i < vUvc.size(); ++i) {
            ExpectUv(StartOf(Curve2DOf(vUvc[i])), vzEnds[i][0], vzEnds[i][1]);
            ExpectUv(EndOf(Curve2DOf(vUvc[i])), vzEnds[i][2], vzEnds[i][3]);
        }
        ExpectImagesOnEdges(pFace);
        ExpectClosedAndDirected(pFace, 2.0);
        TearDown();
        SetUp();
    }
}

// A circle at height h on the cylinder of radius r (u the angle, v the
// height) maps to v = h with u from 0 to 2 pi; the seam line is used at
// u = 2 pi after the bottom circle and at u = 0 before it, so the loop is
// the rectangle [0, 2 pi] x [0, h], counter-clockwise.
TEST_F(UvOnCurvedFaceTest, ACircleOnACylinderRunsOnceAroundAtItsHeight)
{
    const double r = 2.0, h = 3.0;
    NewCylinderFace(r, h);
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    const double adExpected[4][4] = {{0, 0, 2 * PI, 0}, {2 * PI, 0, 2 * PI, h}, {0, h, 2 * PI, h}, {0, 0, 0, h}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const NW_CURVE* pz = Curve2DOf(vUvc[i]);
        ASSERT_NE(nullptr, pz);
        ExpectUv(StartOf(pz), adExpected[i][0], adExpected[i][1]);
        ExpectUv(EndOf(pz), adExpected[i][2], adExpected[i][3]);
        // In the face's period, and on its height throughout.
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        for (int k = 0; k <= 16; ++k) {
            const auto uv = PointOf(pz, t0 + (t1 - t0) * k / 16);
            EXPECT_GE(uv[0], -1e-9);
            EXPECT_LE(uv[0], 2 * PI + 1e-9);
            if (i == 0 || i == 2) {
                EXPECT_NEAR(i == 0 ? 0.0 : h, uv[1], 1e-9);
            }
        }
    }
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * (2 * PI * h));
}

// A cylinder cut by the slanted plane z = h + t x: the top edge is an
// ellipse on the cylinder along no parameter line, which the UV curve
// follows within the fit tolerance (and within the fine tolerance when
// asked); a tolerance below the fine one is refused.
TEST_F(UvOnCurvedFaceTest, ASlantedCutOfACylinderIsFollowed)
{
    const double r = 2.0, h = 3.0, t = 0.7;
    std::vector<double> vd;
    for (const auto& c : uvtest::UnitCircle())
        for (double d : {r * c[0] * c[2], r * c[1] * c[2], (h + t * r * c[0]) * c[2], c[2]})
            vd.push_back(d);
    NW_CURVE* pzEllipse = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 9, vd.data(), uvtest::CircleKnots(1.0).data(), 3, 1, &pzEllipse));
    const uvtest::P3 zTop = {r, 0, h + t * r};
    NewFace(uvtest::FullCylinder(r, h + t * r + 1.0), {{r, 0, 0}, zTop},
            {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Line({r, 0, 0}, zTop)}, {1, 1, pzEllipse}},
            {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    for (double dTol : {1e-3, 1e-4}) {
        SCOPED_TRACE(dTol);
        RemoveUv(m_pFace);
        m_dFitTol = dTol;
        QrvErrorLogScope zLog;
        ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        EXPECT_LE(MaxImageGap(vUvc[2], SurfaceOf(m_pFace), 997), dTol);
        ExpectUv(StartOf(Curve2DOf(vUvc[2])), 0.0, h + t * r);
        ExpectUv(EndOf(Curve2DOf(vUvc[2])), 2 * PI, h + t * r);
        ExpectImagesOnEdges(m_pFace);
        // The band's area: 2 pi h under the ellipse's mean height h.
        ExpectClosedAndDirected(m_pFace, 2 * (2 * PI * h));
    }
    RemoveUv(m_pFace);
    m_dFitTol = 1e-6;
    QrvErrorLogScope zLog;
    EXPECT_FALSE(Compute(m_pFace));
    // The face run logs and clears the loop's records; the loop run keeps
    // them.
    EXPECT_LT(0, ax_SetPreciseUVCurveToLoop(m_adTol, m_dFitTol, m_vLoop.at(0)));
    EXPECT_TRUE(zLog.Has("UvcLoopCommand", "no parameter curve of the edge curve"));
}

// The half sphere: the equator maps to v = 0, the meridian runs up to the
// pole at u = 2 pi and down again at u = 0, and the degenerate edge at the
// pole bridges them along v = pi / 2.
TEST_F(UvOnCurvedFaceTest, AHalfSphereLoopRunsAlongItsPole)
{
    NewHalfSphereFace(2.0);
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    const double q = 0.5 * PI;
    const double adExpected[4][4] = {{0, 0, 2 * PI, 0}, {2 * PI, 0, 2 * PI, q}, {2 * PI, q, 0, q}, {0, 0, 0, q}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const NW_CURVE* pz = Curve2DOf(vUvc[i]);
        ASSERT_NE(nullptr, pz);
        ExpectUv(StartOf(pz), adExpected[i][0], adExpected[i][1]);
        ExpectUv(EndOf(pz), adExpected[i][2], adExpected[i][3]);
    }
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * (2 * PI * q));
}

// The same half sphere without the edge at its pole: the loop passes the
// pole vertex between the meridian's two uses, so a degenerate edge is put
// there first, and the UV curves come out as above.
TEST_F(UvOnCurvedFaceTest, ALoopThroughAPoleGetsItsDegenerateEdge)
{
    const double r = 2.0;
    _AX_BODY* pzBody = NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
                               {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Meridian(r)}},
                               {{{0, 1}, {1, 1}, {1, -1}}});
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    const auto pzDegen = axtest::BrepObjectOf<mox::KxmBrepTEdge>(vUvc[2]);
    EXPECT_EQ(1, pzDegen->GetEdge()->GetCurve()->GetDegenerateForVuqInternalUse());
    EXPECT_EQ(12, pzDegen->GetBoundaryForVuqInternalUse());
    const double q = 0.5 * PI;
    ExpectUv(StartOf(Curve2DOf(vUvc[2])), 2 * PI, q);
    ExpectUv(EndOf(Curve2DOf(vUvc[2])), 0.0, q);
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * (2 * PI * q));
    // Nothing more to insert the second time.
    ASSERT_EQ(0, ax_CreateDgnCrvOnSurface(m_adTol, m_pTSur));
    EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());
}

// The half x <= 0 of a whole sphere, bounded by the great circle in the
// plane x = 0: edge 1 runs over the north pole, edge 2 under the south
// pole, so no vertex lies on a pole. The uv-curve routine's own curves run
// up the longitude 3 pi / 2, along the pole line v = pi / 2 to the
// longitude pi / 2 and down, and the same way through the south pole; no
// loop falls back to the model-free mapping.
TEST_F(UvOnCurvedFaceTest, EdgesOverBothPolesRunAlongThePoleLines)
{
    const double r = 2.0, s = std::sqrt(0.5), q = 0.5 * PI;
    const auto HalfCircle = [&](double y0, double z) {
        const double ad[20] = {0, y0, 0, 1, 0, y0 * s, z * s, s, 0, 0, z, 1, 0, -y0 * s, z * s, s, 0, -y0, 0, 1};
        const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 5, ad, adKnot, 3, 1, &pz));
        return pz;
    };
    NewFace(uvtest::FullSphere(r), {{0, -r, 0}, {0, r, 0}}, {{0, 1, HalfCircle(-r, r)}, {1, 0, HalfCircle(r, -r)}},
            {{{0, 1}, {1, 1}}});
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    EXPECT_FALSE(zLog.Has("UvcLoopJob::Execute", "geometry command left UV curves"));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(2u, vUvc.size());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const NW_CURVE* pz = Curve2DOf(vUvc[i]);
        ASSERT_NE(nullptr, pz);
        EXPECT_LE(MaxImageGap(vUvc[i], SurfaceOf(m_pFace), 2001), 1e-3);
        ExpectUv(StartOf(pz), i == 0 ? 3 * q : q, 0.0);
        ExpectUv(EndOf(pz), i == 0 ? q : 3 * q, 0.0);
        // The curve reaches its pole line.
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        double dPeak = 0.0;
        for (int k = 0; k <= 2000; ++k)
            dPeak = std::max(dPeak, std::fabs(PointOf(pz, t0 + (t1 - t0) * k / 2000)[1]));
        EXPECT_NEAR(q, dPeak, 1e-9);
    }
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * (PI * PI));
}

// The whole torus cut along its two seam circles (edge 1 the outer
// equator, 2 the tube circle at angle 0): the loop is the square
// [0, 2 pi] x [0, 2 pi], each seam circle used once on either side.
TEST_F(UvOnCurvedFaceTest, AWholeTorusIsTheSquareOfBothPeriods)
{
    const double R = 3.0, r = 1.0;
    NewFace(uvtest::FullTorus(R, r), {{R + r, 0, 0}},
            {{0, 0, uvtest::Circle(R + r, 0)}, {0, 0, uvtest::TubeCircle(R, r)}},
            {{{0, 1}, {1, 1}, {0, -1}, {1, -1}}});
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    const double p = 2 * PI;
    const double adExpected[4][4] = {{0, 0, p, 0}, {p, 0, p, p}, {0, p, p, p}, {0, 0, 0, p}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectUv(StartOf(Curve2DOf(vUvc[i])), adExpected[i][0], adExpected[i][1]);
        ExpectUv(EndOf(Curve2DOf(vUvc[i])), adExpected[i][2], adExpected[i][3]);
    }
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * p * p);
}

// A face across the seam of the cylinder (angles -60 to 30 degrees): its
// UV curves run on continuously through the seam instead of jumping by a
// period, placed so that the middle of the first lies in the surface's
// range (u from the last quarter of the range past its end), and the loop
// closes.
TEST_F(UvOnCurvedFaceTest, AFaceAcrossTheSeamStaysContinuous)
{
    const double r = 2.0, h = 1.0, a0 = -PI / 3, a1 = PI / 6, s = std::sqrt(0.5);
    auto point = [&](double a, double z) { return uvtest::P3{r * std::cos(a), r * std::sin(a), z}; };
    // The quarter arc from a0 to a1 at height z.
    auto arc = [&](double z) {
        const double am = 0.5 * (a0 + a1), rm = r / s;
        const double adCpnt[12] = {r * std::cos(a0), r * std::sin(a0), z, 1,
                                   rm * std::cos(am) * s, rm * std::sin(am) * s, z * s, s,
                                   r * std::cos(a1), r * std::sin(a1), z, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pz));
        return pz;
    };
    const std::vector<uvtest::P3> vVertex = {point(a0, 0), point(a1, 0), point(a1, h), point(a0, h)};
    NewFace(uvtest::FullCylinder(r, h), vVertex,
            {{0, 1, arc(0)}, {1, 2, uvtest::Line(vVertex[1], vVertex[2])}, {3, 2, arc(h)},
             {0, 3, uvtest::Line(vVertex[0], vVertex[3])}},
            {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    QrvErrorLogScope zLog;
    ASSERT_TRUE(Compute(m_pFace)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    // The arc's ends in the last quarter of the range and past its end:
    // its image is checked below.
    const auto zStart = StartOf(Curve2DOf(vUvc[0])), zEnd = EndOf(Curve2DOf(vUvc[0]));
    EXPECT_GT(zStart[0], 1.5 * PI);
    EXPECT_LT(zStart[0], 2 * PI);
    EXPECT_GT(zEnd[0], 2 * PI);
    EXPECT_LT(zEnd[0], 2.5 * PI);
    ExpectUv(StartOf(Curve2DOf(vUvc[1])), zEnd[0], 0.0);
    ExpectUv(StartOf(Curve2DOf(vUvc[2])), zStart[0], h);
    ExpectUv(EndOf(Curve2DOf(vUvc[2])), zEnd[0], h);
    ExpectUv(EndOf(Curve2DOf(vUvc[3])), zStart[0], h);
    ExpectImagesOnEdges(m_pFace);
    ExpectClosedAndDirected(m_pFace, 2 * (0.5 * PI * h));
    // The single-face entry with the model's tolerances makes them again.
    RemoveUv(m_pFace);
    EXPECT_EQ(0, ax_stfcpu(m_pFace));
    EXPECT_TRUE(HasUv(m_pFace));
    ExpectUv(StartOf(Curve2DOf(vUvc[0])), zStart[0], 0.0);
}

// An arc of one span across the seam: the library's builder follows it
// across (the closed-form inversion of the revolved net), within the
// tolerance, and the entry hands its curve on, which runs on across the
// seam and lies on the arc.
TEST_F(UvOnCurvedFaceTest, AnArcAcrossTheSeamRunsOnAcrossIt)
{
    const double r = 2.0, a0 = -PI / 3, a1 = PI / 6, am = 0.5 * (a0 + a1), s = std::sqrt(0.5);
    const double adCpnt[12] = {r * std::cos(a0), r * std::sin(a0), 0.5, 1, r / s * std::cos(am) * s,
                               r / s * std::sin(am) * s, 0.5 * s, s, r * std::cos(a1), r * std::sin(a1), 0.5, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzArc));
    NF_SURFACE* pzCylinder = uvtest::FullCylinder(r, 1.0);
    {
        const na::ThreadTolScope zKeep;
        const double adPair[2] = {m_adTol[0], m_adTol[1]};
        ASSERT_EQ(0, nfSetTol(adPair, 1e-4));
        QrvErrorLogScope zLog;
        NW_CURVE* pz2D = nullptr;
        double dAccuracy = -1;
        int32_t iPole = 0, iSeam = 0;
        EXPECT_EQ(0, uvMkPCrv(pzCylinder, pzArc, 0, &pz2D, &dAccuracy, &iPole, &iSeam));
        EXPECT_EQ(0.0, dAccuracy) << "within the tolerance";
        ASSERT_NE(nullptr, pz2D);
        EXPECT_NEAR(0.5 * PI, EndOf(pz2D)[0] - StartOf(pz2D)[0], 1e-4) << "no jump at the seam";
        nwFreNbs(&pz2D);
    }
    QrvErrorLogScope zLog;
    NW_CURVE* pz2D = nullptr;
    double dGap = -1;
    ASSERT_EQ(0, ax_mkuvcv(m_adTol, 1e-4, 0, pzArc, pzCylinder, &pz2D, &dGap, nullptr));
    ASSERT_NE(nullptr, pz2D);
    EXPECT_EQ(0, zLog.Count()) << "nothing is left on the stack";
    EXPECT_LE(dGap, 1e-4);
    // Continuous across the seam: u runs over a quarter turn (from 5 pi / 3
    // to 13 pi / 6, or a period lower) without a jump.
    const double u0 = StartOf(pz2D)[0], u1 = EndOf(pz2D)[0];
    EXPECT_NEAR(0.5 * PI, u1 - u0, 1e-4);
    for (int k = 0; k <= 16; ++k) {
        const auto uv = PointOf(pz2D, pz2D->knot[pz2D->mord - 1] +
                                          (pz2D->knot[pz2D->ncpnt] - pz2D->knot[pz2D->mord - 1]) * k / 16);
        EXPECT_NEAR(0.5, uv[1], 1e-4);
        EXPECT_GE(uv[0], u0 - 1e-9);
        EXPECT_LE(uv[0], u1 + 1e-9);
    }
    nwFreNbs(&pz2D);
    nwFreNbs(&pzArc);
    nfFreNbf(&pzCylinder);
}

// A loop entered clockwise is turned: its order and direction flags are
// reversed and the face use flips with it.
TEST_F(UvOnCurvedFaceTest, AClockwiseOuterLoopIsTurned)
{
    NewCylinderFace(2.0, 3.0);
    ASSERT_TRUE(Compute(m_pFace));
    AX_ELEMENT* pLoop = m_vLoop.at(0);
    ASSERT_EQ(0, ax_ReverseLoop(pLoop));
    double dArea = 0.0;
    ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &dArea));
    EXPECT_LT(dArea, 0.0);
    int nReversed = 0;
    EXPECT_EQ(0, ax_AdjustLoopDirection(m_pFace, AX_LOOPDIR_FLIP_TFACE, &nReversed));
    EXPECT_EQ(1, nReversed);
    ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &dArea));
    EXPECT_NEAR(12.0 * PI, dArea, 1e-2);
    const auto vUse = axtest::BrepListOf(m_pFace, AX_LIST_FACE_TFACE);
    ASSERT_EQ(1u, vUse.size());
    EXPECT_EQ(-1, axtest::BrepObjectOf<mox::KxmBrepTFace>(vUse[0])->GetDirectionForVuqInternalUse());
}

// An edge that is not on the surface gets no UV curve: the face is not
// done, the others are, and the record says why.
TEST_F(UvOnCurvedFaceTest, AnEdgeOffTheSurfaceLeavesItsFaceNotDone)
{
    NewFace(uvtest::FullCylinder(2.0, 3.0), {{2.5, 0, 0}, {2, 0, 3}},
            {{0, 0, uvtest::Circle(2.5, 0)}, {0, 1, uvtest::Line({2.5, 0, 0}, {2, 0, 3})},
             {1, 1, uvtest::Circle(2.0, 3.0)}},
            {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    AX_ELEMENT* pBad = m_pFace;
    NewCylinderFace(2.0, 3.0);
    AX_ELEMENT* apFace[2] = {pBad, m_pFace};
    const double adFaceTol[2] = {m_dFitTol, m_dFitTol};
    char acDone[2] = {9, 9};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 2, apFace, adFaceTol, acDone));
    EXPECT_EQ(0, acDone[0]);
    EXPECT_EQ(1, acDone[1]);
    EXPECT_LT(0, ax_SetPreciseUVCurveToLoop(m_adTol, m_dFitTol, axtest::BrepListOf(pBad, AX_LIST_FACE_LOOP).at(0)));
    EXPECT_TRUE(zLog.Has("UvcLoopCommand", "edge curve off the surface of the face"));
    EXPECT_FALSE(HasUv(pBad));
    EXPECT_TRUE(HasUv(m_pFace));
    // One face alone reports it.
    EXPECT_EQ(4, ax_CreateUVCurveOnFace(m_adTol, m_dFitTol, pBad));
    EXPECT_NE(0, ax_stfcpu(pBad));
    // Retries: none is a failure; the same tolerance three times fails
    // again; a growing one (the model's 0.001, then 1.0) takes the edges.
    EXPECT_EQ(11, ax_CreateUVCurveOnFaceRetry(pBad, 0, 1));
    EXPECT_EQ(11, ax_CreateUVCurveOnFaceRetry(pBad, 3, 1));
    EXPECT_FALSE(HasUv(pBad));
    EXPECT_EQ(0, ax_CreateUVCurveOnFaceRetry(pBad, 3, 1000));
    EXPECT_TRUE(HasUv(pBad));
}

// The parameter-curve entry refuses what it cannot translate and leaves
// the thread's tolerances as they were, also after a failure.
TEST_F(UvOnCurvedFaceTest, TheParameterCurveEntryKeepsTheThreadTolerances)
{
    NF_SURFACE* pzCylinder = uvtest::FullCylinder(2.0, 3.0);
    NW_CURVE* pzCircle = uvtest::Circle(2.0, 1.5);
    double adBefore[2] = {0, 0}, dFitBefore = 0;
    ASSERT_EQ(0, nfGetTol(adBefore, &dFitBefore));
    const struct {
        const char* acName;
        int iFlag;
        int iRc;
    } azCase[] = {
        {"Free", 0, 0},        {"Undecided", -1, 0},  {"PartlyOnASide", 11, 0},
        {"VSeam", 5, 1},       {"USeam", 6, 1},       {"Unknown", 7, 1},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        NW_CURVE* pz2D = nullptr;
        double dGap = -1;
        int iSeam = -1;
        EXPECT_EQ(z.iRc, ax_mkuvcv(m_adTol, 1e-4, z.iFlag, pzCircle, pzCylinder, &pz2D, &dGap, &iSeam));
        if (z.iRc == 0) {
            ASSERT_NE(nullptr, pz2D);
            EXPECT_LE(dGap, 1e-4);
            // It meets the seam at its ends; it does not run along it.
            EXPECT_NE(13, iSeam);
            EXPECT_NE(23, iSeam);
            // The circle at height 1.5: v = 1.5 all along.
            for (int k = 0; k <= 8; ++k)
                EXPECT_NEAR(1.5, PointOf(pz2D, k / 8.0)[1], 1e-9);
        } else {
            EXPECT_EQ(nullptr, pz2D);
            EXPECT_TRUE(zLog.Has("ax_mkuvcv", "Illegal input for boundary flag."));
        }
        nwFreNbs(&pz2D);
        double adAfter[2] = {0, 0}, dFitAfter = 0;
        ASSERT_EQ(0, nfGetTol(adAfter, &dFitAfter));
        EXPECT_EQ(adBefore[0], adAfter[0]);
        EXPECT_EQ(adBefore[1], adAfter[1]);
        EXPECT_EQ(dFitBefore, dFitAfter);
    }
    // The model's default routine builds it too, on the surface with its
    // ranges normalised (a first call refuses others): on the u-max side
    // (the seam line at u = 1) when asked.
    NW_CURVE* pzSeam = uvtest::Line({2, 0, 0}, {2, 0, 3});
    NW_CURVE* pz2D = nullptr;
    double dAccuracy = -1, dMaxDev = -1;
    int32_t iPole = -1, iSeamCode = -1;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(5, uvMkPCr2_2(0, pzCylinder, pzSeam, 2, &pz2D, &dAccuracy, &dMaxDev, &iPole, &iSeamCode));
        EXPECT_EQ(nullptr, pz2D);
    }
    NF_SURFACE* pzUnit = nullptr;
    ASSERT_EQ(0, nfNrmPrm(pzCylinder, &pzUnit));
    EXPECT_EQ(0, uvMkPCr2_2(0, pzUnit, pzSeam, 2, &pz2D, &dAccuracy, &dMaxDev, &iPole, &iSeamCode));
    ASSERT_NE(nullptr, pz2D);
    EXPECT_NEAR(1.0, StartOf(pz2D)[0], 1e-12);
    EXPECT_NEAR(1.0, EndOf(pz2D)[0], 1e-12);
    nwFreNbs(&pz2D);
    nfFreNbf(&pzUnit);
    nwFreNbs(&pzSeam);
    nwFreNbs(&pzCircle);
    nfFreNbf(&pzCylinder);
}

// The converter's UV calculation of a body: a cylinder face without UV
// curves gets them, closed and directed.
TEST_F(UvOnCurvedFaceTest, TheBodyCalculationMakesCylinderUvCurves)
{
    for (bool bPatch : {false, true}) {
        SCOPED_TRACE(bPatch ? "QuarterPatch" : "FullCylinder");
        _AX_BODY* pzBody = bPatch ? NewPatchBody(rectest::PatchKind::Cylinder) : NewCylinderFace(2.0, 3.0);
        AX_ELEMENT* pFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).at(0);
        RemoveUv(pFace);
        EXPECT_FALSE(HasUv(pFace));
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CalculateUVInBody(pzBody, AX_UV_CALC_ALL_FACES, 1, 0, 0)) << readtest::ErrorText();
        EXPECT_TRUE(HasUv(pFace)) << readtest::ErrorText();
        ExpectImagesOnEdges(pFace);
        EXPECT_LE(LoopGap(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)), 1e-6);
        TearDown();
        SetUp();
    }
}

} // namespace
