// Faces on spheres of radius 1 about the origin whose latitude v runs from
// the south pole to the north pole: a lune between two meridians reaches
// both poles and is halved at the equator; faces that reach one pole only,
// or lie on a surface with one pole, are left alone.
#include "vuq_topology/face_division/ax_CheckAndDivide2DegenFace.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

using uvtest::HalfMeridian;

// The quarter meridian at longitude phi from the equator to the north pole.
NW_CURVE* QuarterMeridian(double dPhi)
{
    const double s = std::sqrt(0.5);
    const double ad[12] = {std::cos(dPhi), std::sin(dPhi), 0, 1, s * std::cos(dPhi), s * std::sin(dPhi), s, s,
                           0, 0, 1, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

// The equator from longitude pi / 2 back to 0.
NW_CURVE* EquatorQuarter()
{
    const double s = std::sqrt(0.5);
    const double ad[12] = {0, 1, 0, 1, s, s, 0, s, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

class DivideTwoDegenFaceTest : public uvtest::UvFaceFixture {
protected:
    // The lune between longitudes 0 and pi / 2 on the whole sphere, with a
    // degenerate edge at each pole.
    _AX_BODY* NewLune()
    {
        const P3 S = {0, 0, -1}, N = {0, 0, 1};
        return NewFace(uvtest::FullSphere(1.0), {S, N},
                {{0, 1, HalfMeridian(0.0)},
                 {0, 1, HalfMeridian(0.5 * PI)},
                 {1, 1, uvtest::Line(N, N), true},
                 {0, 0, uvtest::Line(S, S), true}},
                {{{0, 1}, {2, 1}, {1, -1}, {3, 1}}});
    }
    // The same lune down to the equator only: one degenerate edge.
    _AX_BODY* NewNorthLune()
    {
        const P3 A = {1, 0, 0}, B = {0, 1, 0}, N = {0, 0, 1};
        return NewFace(uvtest::FullSphere(1.0), {A, B, N},
                {{0, 2, QuarterMeridian(0.0)},
                 {1, 2, QuarterMeridian(0.5 * PI)},
                 {2, 2, uvtest::Line(N, N), true},
                 {1, 0, EquatorQuarter()}},
                {{{0, 1}, {2, 1}, {1, -1}, {3, 1}}});
    }

    static int DegenUvcCount(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstOuterLoop(pzFace, &pzLoop));
        int n = 0;
        for (AX_ELEMENT* pzUvc : UvcsOf(pzLoop)) {
            int b = 0;
            EXPECT_EQ(0, ax_CheckUvcDegen(pzUvc, &b));
            n += b == 1 ? 1 : 0;
        }
        return n;
    }
    // Lowest and highest z over the vertices of the face's edges.
    static std::array<double, 2> ZRange(AX_ELEMENT* pzFace)
    {
        std::array<double, 2> a = {1e300, -1e300};
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstOuterLoop(pzFace, &pzLoop));
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        for (AX_ELEMENT* pzUvc : UvcsOf(pzLoop)) {
            const NW_CURVE* pz =
                axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge()->GetCurve()->GetCurveForVuqInternalUse();
            for (int i = 0; i <= 8; ++i) {
                double p[3];
                const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
                EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / 8, pz, p, nullptr, nullptr));
                a[0] = std::min(a[0], p[2]);
                a[1] = std::max(a[1], p[2]);
            }
        }
        return a;
    }
};

TEST_F(DivideTwoDegenFaceTest, ALuneFromPoleToPoleIsHalvedAtTheEquator)
{
    NewLune();
    ASSERT_EQ(2, DegenUvcCount(m_pFace));
    AX_ELEMENT* pzFace = m_pFace;
    int bDivided = -1;
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_CheckAndDivide2DegenFace(&pzFace, &bDivided, &apz[0], &apz[1]));
    EXPECT_EQ(1, bDivided);
    EXPECT_EQ(nullptr, pzFace);
    ASSERT_NE(nullptr, apz[0]);
    ASSERT_NE(nullptr, apz[1]);
    // Each half keeps one pole, one half north of the equator, one south.
    std::array<double, 2> a = ZRange(apz[0]), b = ZRange(apz[1]);
    if (a[1] < b[1])
        std::swap(a, b);
    EXPECT_NEAR(0.0, a[0], 1e-6);
    EXPECT_NEAR(1.0, a[1], 1e-6);
    EXPECT_NEAR(-1.0, b[0], 1e-6);
    EXPECT_NEAR(0.0, b[1], 1e-6);
    for (AX_ELEMENT* p : apz) {
        EXPECT_EQ(1, DegenUvcCount(p));
        int bAgain = -1;
        AX_ELEMENT* pzHalf = p;
        EXPECT_EQ(0, ax_CheckAndDivide2DegenFace(&pzHalf, &bAgain, nullptr, nullptr));
        EXPECT_EQ(0, bAgain);
        EXPECT_EQ(p, pzHalf);
    }
}

TEST_F(DivideTwoDegenFaceTest, FacesWithOnePoleAreLeftAlone)
{
    struct Case {
        const char* acName;
        std::function<_AX_BODY*()> fBuild;
    } const kCases[] = {
        {"both poles on the surface, one on the face", [this] { return NewNorthLune(); }},
        {"one pole on the surface", [this] { return NewHalfSphereFace(1.0); }},
    };
    for (const Case& c : kCases) {
        _AX_BODY* pzBody = c.fBuild();
        const int nBodyFaces = axtest::BrepCount(pzBody, AX_LIST_BODY_FACE);
        AX_ELEMENT* pzFace = m_pFace;
        int bDivided = -1;
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_CheckAndDivide2DegenFace(&pzFace, &bDivided, &apz[0], &apz[1])) << c.acName;
        EXPECT_EQ(0, bDivided) << c.acName;
        EXPECT_EQ(m_pFace, pzFace) << c.acName;
        EXPECT_EQ(nullptr, apz[0]) << c.acName;
        EXPECT_EQ(nBodyFaces, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE)) << c.acName;
    }
    int bDivided = -1;
    EXPECT_EQ(1, ax_CheckAndDivide2DegenFace(nullptr, &bDivided, nullptr, nullptr));
}

} // namespace
