// Cylinders and cones far taller than their faces: the height range is
// fitted to the faces (the surface rebuilt from its form), or the face's
// base surface is trimmed to the face.
#include "vuq_topology/seam_pole/ax_TrimTooLargeAnalyticSrf3.h"
#include "vuq_topology/seam_pole/st_ModifyConeCylinderHeight.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using uvtest::PI;

const ZB_TOL kTol = {1e-9, 1e-18, 1e-9};

enum class Kind { Cylinder, Cone };

const double kCylR = 2.0;

// The cylinder of radius 2, or the cone of half angle 45 degrees with its
// apex at the origin, about the z axis between the heights, with its form:
// u runs up the profile, v once around (rotation parameter 1).
NF_SURFACE* Rotational(Kind e, double dBot, double dTop)
{
    const double rB = e == Kind::Cylinder ? kCylR : dBot, rT = e == Kind::Cylinder ? kCylR : dTop;
    const double p0[3] = {rB, 0, dBot}, p1[3] = {rT, 0, dTop}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2 * PI, pzLine, &pz));
    nwFreNbs(&pzLine);
    if (pz == nullptr)
        return nullptr;
    pz->uclsflg = 0, pz->vclsflg = 2, pz->vpolflg = 0;
    pz->upolflg = e == Kind::Cone && dBot == 0.0 ? 1 : 0;
    pz->uratflg = 0, pz->vratflg = 1;
    pz->rotprm = 1;
    if (e == Kind::Cylinder) {
        auto* pc = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
        std::memcpy(pc->origin, o, sizeof(o));
        std::memcpy(pc->u_vec, u, sizeof(u));
        std::memcpy(pc->v_vec, v, sizeof(v));
        std::memcpy(pc->n_vec, z, sizeof(z));
        pc->rad = kCylR, pc->bgnang = 0, pc->endang = 2 * PI, pc->botheight = dBot, pc->topheight = dTop;
        EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
        EXPECT_EQ(0, ac_SetNbfCylinder(pz, pc));
        pz->nrmdir = 0;  // bottom to top is not the matching sense
    } else {
        auto* pc = static_cast<NF_CONE*>(nfNewGeo(NF_TYPE_CONE));
        std::memcpy(pc->origin, o, sizeof(o));
        std::memcpy(pc->u_vec, u, sizeof(u));
        std::memcpy(pc->v_vec, v, sizeof(v));
        std::memcpy(pc->n_vec, z, sizeof(z));
        pc->apxang = PI / 4, pc->bgnang = 0, pc->endang = 2 * PI, pc->botheight = dBot, pc->topheight = dTop;
        EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CONE));
        EXPECT_EQ(0, ac_SetNbfCone(pz, pc));
        pz->nrmdir = 1;
    }
    return pz;
}

// Smallest and largest height of the control points.
std::array<double, 2> HeightsOf(const NF_SURFACE* pz)
{
    std::array<double, 2> a = {1e300, -1e300};
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i) {
        const double* p = &pz->cpnt[4 * i];
        a[0] = std::min(a[0], p[2] / p[3]);
        a[1] = std::max(a[1], p[2] / p[3]);
    }
    return a;
}

class TooLargeSurfaceTest : public uvtest::UvFaceFixture {
protected:
    // A band of the surface between the heights h0 and h1: two circles and
    // the seam line at angle 0.
    void NewBand(Kind e, double dBot, double dTop, double h0, double h1)
    {
        const double r0 = e == Kind::Cylinder ? kCylR : h0, r1 = e == Kind::Cylinder ? kCylR : h1;
        NewFace(Rotational(e, dBot, dTop), {{r0, 0, h0}, {r1, 0, h1}},
                {{0, 0, uvtest::Circle(r0, h0)}, {0, 1, uvtest::Line({r0, 0, h0}, {r1, 0, h1})},
                 {1, 1, uvtest::Circle(r1, h1)}},
                {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    }
    NF_SURFACE* Surface() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    // Every point of the surface lies on the cylinder or the cone.
    static void ExpectOnForm(Kind e, const NF_SURFACE* pz)
    {
        const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
        const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
        for (double f : {0.0, 0.3, 1.0})
            for (double g : {0.0, 0.45, 0.8}) {
                double p[3];
                ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u0 + f * (u1 - u0), v0 + g * (v1 - v0), pz, p, nullptr, nullptr));
                EXPECT_NEAR(e == Kind::Cylinder ? kCylR : p[2], std::hypot(p[0], p[1]), 1e-9);
            }
    }
};

struct HeightCase {
    const char* acName;
    Kind e;
    double dBot, dTop;
    int iStrict;
    double h0, h1;
    bool bChanged;
    double dWantBot, dWantTop;
};

class HeightTest : public TooLargeSurfaceTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HeightTest, FitsTheRangeToTheFaces)
{
    const HeightCase& z = GetParam();
    NewBand(z.e, z.dBot, z.dTop, z.h0, z.h1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const NF_SURFACE* pzBefore = Surface();
    ASSERT_EQ(0, st_ModifyConeCylinderHeight(adTol, m_pTSur, z.iStrict));
    NF_SURFACE* pz = Surface();
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(z.bChanged, pz != pzBefore);
    double dBot = 0.0, dTop = 0.0;
    if (z.e == Kind::Cylinder) {
        NF_CYLINDER* pc = nullptr;
        ASSERT_EQ(0, ac_GetNbfCylinder(pz, &pc));
        dBot = pc->botheight, dTop = pc->topheight;
    } else {
        NF_CONE* pc = nullptr;
        ASSERT_EQ(0, ac_GetNbfCone(pz, &pc));
        dBot = pc->botheight, dTop = pc->topheight;
    }
    EXPECT_NEAR(z.dWantBot, dBot, 1e-12);
    EXPECT_NEAR(z.dWantTop, dTop, 1e-12);
    const std::array<double, 2> h = HeightsOf(pz);
    EXPECT_NEAR(z.dWantBot, h[0], 1e-9);
    EXPECT_NEAR(z.dWantTop, h[1], 1e-9);
    ExpectOnForm(z.e, pz);
    int iType = 0, iRot = -1;
    ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
    ASSERT_EQ(0, ac_GetNbfRotationParam(pz, &iRot));
    EXPECT_EQ(z.e == Kind::Cylinder ? NF_TYPE_CYLINDER : NF_TYPE_CONE, iType);
    EXPECT_EQ(1, iRot);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, HeightTest,
    ::testing::Values(
        HeightCase{"StrictCylinderTakesTheFaceRange", Kind::Cylinder, 0, 100, 1, 1, 2, true, 1, 2},
        HeightCase{"LooseCylinderHoldingItsFaceIsKept", Kind::Cylinder, 0, 100, 0, 1, 2, false, 0, 100},
        HeightCase{"LooseCylinderTooShortTakesTheFaceRange", Kind::Cylinder, 1.5, 1.8, 0, 1, 2, true, 1, 2},
        HeightCase{"StrictConeKeepsItsApex", Kind::Cone, 0, 5000, 1, 5, 8, true, 0, 8},
        HeightCase{"LooseConeIsWidenedOnlyWhereItIsLeft", Kind::Cone, 6, 20, 0, 5, 8, true, 5, 20},
        HeightCase{"LooseConeHoldingItsFaceIsKept", Kind::Cone, 0, 5000, 0, 5, 8, false, 0, 5000}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.acName); });

// A tabulated cylinder swept 1000 along z from the line (0, 0, 0) - (4, 0, 0)
// under the rectangle x 1 to 3, z 1 to 2: the faces need the heights 1 to
// 2, which are widened by their span on both sides: 0 to 3.
TEST_F(TooLargeSurfaceTest, TabulatedCylinderTakesItsFacesHeightsWidened)
{
    NW_CURVE* pzProfile = uvtest::Line({0, 0, 0}, {4, 0, 0});
    const double adSweep[3] = {0, 0, 1000};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfSweepf(&kTol, pzProfile, adSweep, &pz));
    pz->uclsflg = pz->vclsflg = pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = pz->vratflg = 0;
    pz->rotprm = 1;
    auto* pzForm = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    pzForm->swpvec[0] = 0, pzForm->swpvec[1] = 0, pzForm->swpvec[2] = 1;
    pzForm->prfcrv = pzProfile;
    pzForm->bgnheight = 0, pzForm->endheight = 1000;
    pzForm->topprm = 0, pzForm->botprm = 1;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TABCYL));
    ASSERT_EQ(0, ac_SetNbfTabCyl(pz, pzForm));
    const uvtest::P3 a = {1, 0, 1}, b = {3, 0, 1}, c = {3, 0, 2}, d = {1, 0, 2};
    NewFace(pz, {a, b, c, d},
            {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {3, 2, uvtest::Line(d, c)},
             {0, 3, uvtest::Line(a, d)}},
            {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, st_ModifyConeCylinderHeight(adTol, m_pTSur, 1));
    const std::array<double, 2> h = HeightsOf(Surface());
    EXPECT_NEAR(0.0, h[0], 1e-9);
    EXPECT_NEAR(3.0, h[1], 1e-9);
    NF_TABCYL* pzNewForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfTabCyl(Surface(), &pzNewForm));
    EXPECT_NEAR(0.0, pzNewForm->bgnheight, 1e-12);
    EXPECT_NEAR(3.0, pzNewForm->endheight, 1e-12);
    int iType = 0;
    ASSERT_EQ(0, ac_GetNbfType(Surface(), &iType));
    EXPECT_EQ(NF_TYPE_TABCYL, iType);
}

// A cone of height 10000 under a band of height 3: without trimming it gets
// the faces' height range through its apex.
TEST_F(TooLargeSurfaceTest, TallConeGetsTheFaceHeightRange)
{
    NewBand(Kind::Cone, 0, 10000, 5, 8);
    ASSERT_EQ(0, ax_TrimTooLargeAnalyticSrf3(m_pFace, 2, 0, 0, nullptr));
    const std::array<double, 2> h = HeightsOf(Surface());
    EXPECT_NEAR(0.0, h[0], 1e-9);
    EXPECT_NEAR(8.0, h[1], 1e-9);
    ExpectOnForm(Kind::Cone, Surface());
}

// Without a current model there are no tolerances: the cone is refused and
// kept as it is, not measured with zero tolerances.
TEST_F(TooLargeSurfaceTest, NoToleranceNoChange)
{
    NewBand(Kind::Cone, 0, 10000, 5, 8);
    const NF_SURFACE* pz = Surface();
    _AX_MODEL* pzModel = ax_GetModel();
    QrvErrorLogScope log;
    ax_SetModel(nullptr);
    const int iRc = ax_TrimTooLargeAnalyticSrf3(m_pFace, 2, 0, 0, nullptr);
    ax_SetModel(pzModel);
    EXPECT_EQ(13, iRc);
    EXPECT_EQ(pz, Surface());
    const std::array<double, 2> h = HeightsOf(Surface());
    EXPECT_NEAR(10000.0, h[1], 1e-6);
}

// With trimming the face's base surface is cut to the face with a small
// margin: the band's heights and little more.
TEST_F(TooLargeSurfaceTest, TallConeIsTrimmedToItsFace)
{
    NewBand(Kind::Cone, 0, 10000, 5, 8);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
    ASSERT_EQ(0, ax_TrimTooLargeAnalyticSrf(m_pFace, 2));
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pNew));
    EXPECT_NE(pTSur, pNew);
    const std::array<double, 2> h = HeightsOf(Surface());
    EXPECT_LE(h[0], 5.0);
    EXPECT_GE(h[0], 4.5);
    EXPECT_GE(h[1], 8.0);
    EXPECT_LE(h[1], 8.5);
    ExpectOnForm(Kind::Cone, Surface());
}

// A cone less than 1000 times its face's extent, and a cylinder, are left
// alone.
TEST_F(TooLargeSurfaceTest, SmallConeAndCylinderAreLeftAlone)
{
    NewBand(Kind::Cone, 0, 10, 5, 8);
    const NF_SURFACE* pz = Surface();
    EXPECT_EQ(0, ax_TrimTooLargeAnalyticSrf3(m_pFace, 2, 0, 0, nullptr));
    EXPECT_EQ(pz, Surface());
    NewBand(Kind::Cylinder, 0, 100000, 1, 2);
    pz = Surface();
    EXPECT_EQ(0, ax_TrimTooLargeAnalyticSrf3(m_pFace, 3, 0, 0, nullptr));
    EXPECT_EQ(pz, Surface());
}

// Planes under a face that runs along the whole plane (10 x 10 from the
// origin): when the model asks to keep such faces, the plane is fitted to
// them (the box widened by 1 on each side) only while their edges there are
// sound; a side edge lifted 0.5 off the plane keeps it as it is.
class PlaneFullBoundaryTest : public looptest::LoopFaceFixture {
protected:
    const NF_SURFACE* Plane() const
    {
        NF_SURFACE* s = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(m_pTSur, &s));
        return s;
    }
    // Lifts the edge's curve by dz, its uv curves kept.
    void Lift(AX_ELEMENT* pEdge, double dz, double x0, double x1)
    {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        NW_CURVE* pz = uvtest::Line({x0, 0, dz}, {x1, 0, dz});
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
        nwFreNbs(&pz);
    }
};

TEST_F(PlaneFullBoundaryTest, FittedOnlyWhenTheBoundaryEdgesAreSound)
{
    struct Case {
        const char* acName;
        int bKeepFlag;
        bool bLifted;
        double s0, s1;  // the plane's x range afterwards
    };
    const Case aCase[] = {
        {"flag off: fitted", 0, true, -1, 11},
        {"sound edges: fitted", 1, false, -1, 11},
        {"an edge off the plane: kept", 1, true, 0, 10},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
        NF_SURFACE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_pTSur, &pzPlane));
        ASSERT_EQ(0, ac_SetNbfType(pzPlane, NF_TYPE_PLANE));
        // The face's four sides lie on the plane's four sides, in order
        // v-start (y = 0), v-end (y = 10), u-start (x = 0), u-end (x = 10).
        AX_ELEMENT* apUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        ASSERT_EQ(0, ax_GetFaceFullBndUvc(m_pFace, apUvc));
        const int aiEdge[4] = {0, 2, 3, 1};
        for (int k = 0; k < 4; ++k) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_NE(nullptr, apUvc[k]) << k;
            ASSERT_EQ(0, ax_GetUvcEdge(apUvc[k], &pEdge));
            EXPECT_EQ(m_vEdge[static_cast<size_t>(aiEdge[k])], pEdge) << k;
        }
        if (c.bLifted) {
            // The full-boundary flag of the side stays as the face recorded
            // it; moving the curve alone clears it.
            int iFlag = -1;
            ASSERT_EQ(0, ax_GetUvcBndFlag(apUvc[0], &iFlag));
            Lift(m_vEdge[0], 0.5, 0, 10);
            ASSERT_EQ(0, ax_SetUvcBndFlag(apUvc[0], iFlag));
        }
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        int bBad = -2;
        ASSERT_EQ(0, hl_IsBadFreeEdge(adTol, -1.0, m_vEdge[0], &bBad));
        EXPECT_EQ(c.bLifted ? 1 : 0, bBad);
        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), c.bKeepFlag);
        QrvErrorLogScope log;
        ASSERT_EQ(0, ax_TrimTooLargeAnalyticSrf3(m_pFace, 1, 1, 0, nullptr));
        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), 0);
        const NF_SURFACE* s = Plane();
        ASSERT_NE(nullptr, s);
        EXPECT_NEAR(c.s0, s->cpnt[0], 1e-9);
        EXPECT_NEAR(c.s1, s->cpnt[4], 1e-9);
    }
}

// A null output is refused.
TEST_F(PlaneFullBoundaryTest, NullOutputIsRefused)
{
    NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    QrvErrorLogScope log;
    EXPECT_EQ(1, st_CheckIfPlaneShouldBeModified(adTol, m_pTSur, nullptr));
}

} // namespace
