// Seams of closed surfaces of rotation moved out of the faces on them: the
// face goes onto a turned copy of its surface whose seam sits at the chosen
// angle, and its uv curves still trace its edges there.
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"
#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
const ZB_TOL kEval{1e-6, 1e-12, 1e-4};

double Dist(const P3& a, const P3& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

P3 CurveAt(const NW_CURVE* pz, bool bEnd)
{
    P3 p{0, 0, 0};
    EXPECT_EQ(0, nwGtPtVc(&kEval, 0, pz->knot[bEnd ? pz->ncpnt : pz->mord - 1], pz, p.data(), nullptr, nullptr));
    return p;
}

P3 SurfaceAt(const NF_SURFACE* pz, double u, double v)
{
    P3 p{0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kEval, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

void ExpectLoopRingsClose(AX_ELEMENT* pFace, const char* acWhat);

// The cylinder form of the test cylinders (radius 2 about the z axis,
// heights 0 to 1), attached to the face's surface.
void AttachCylinderForm(AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    auto* pzForm = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        pzForm->origin[k] = 0.0;
        pzForm->u_vec[k] = x[k];
        pzForm->v_vec[k] = y[k];
        pzForm->n_vec[k] = n[k];
    }
    pzForm->rad = 2.0;
    pzForm->bgnang = 0.0;
    pzForm->endang = 2 * M_PI;
    pzForm->botheight = 0.0;
    pzForm->topheight = 1.0;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    pz->rotprm = 0;
}

// Every uv curve of the face runs, on the face's surface, from the start to
// the end of its edge's curve in loop direction, and ends where the next
// one begins; its u stays within the closed range.
void ExpectFaceTracesItsEdges(AX_ELEMENT* pFace, const char* acWhat)
{
    const NF_SURFACE* pzSurface = fptest::SurfaceOf(pFace);
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        std::vector<std::array<double, 4>> vEnds;
        for (AX_ELEMENT* pUvc : v) {
            int iStatus = 0, iDir = 1;
            NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            ASSERT_NE(nullptr, pz2D) << acWhat;
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
            const P3 a = CurveAt(pz2D, iDir == -1), b = CurveAt(pz2D, iDir != -1);
            const P3 p = CurveAt(pz3D, iDir == -1), q = CurveAt(pz3D, iDir != -1);
            // A u beyond the range is the same point one period round.
            EXPECT_LT(Dist(SurfaceAt(pzSurface, a[0] - std::floor(a[0]), a[1]), p), 1e-9) << acWhat;
            EXPECT_LT(Dist(SurfaceAt(pzSurface, b[0] - std::floor(b[0]), b[1]), q), 1e-9) << acWhat;
            vEnds.push_back({a[0], a[1], b[0], b[1]});
            for (double u : {a[0], b[0]}) {
                EXPECT_GE(u, -1e-9) << acWhat;
                EXPECT_LE(u, 1.0 + 1e-9) << acWhat;
            }
        }
        for (size_t i = 0; i < vEnds.size(); ++i) {
            const auto& e = vEnds[i];
            const auto& f = vEnds[(i + 1) % vEnds.size()];
            EXPECT_NEAR(e[2], f[0], 1e-9) << acWhat << ": after uv curve " << i;
            EXPECT_NEAR(e[3], f[1], 1e-9) << acWhat << ": after uv curve " << i;
        }
    }
}

// The test cylinders as surfaces of revolution of the line from (2, 0, 0)
// to (2, 0, 1) about the z axis, the angle in u.
void AttachRevolutionForm(AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    auto* pzForm = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        pzForm->u_vec[k] = x[k];
        pzForm->v_vec[k] = y[k];
        pzForm->n_vec[k] = n[k];
    }
    pzForm->prfcrv = geotest::Line({2, 0, 0}, {2, 0, 1}).release();
    pzForm->botprm = 0.0;
    pzForm->topprm = 1.0;
    pzForm->endang = 2 * M_PI;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_REVOLUTION));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    pz->rotprm = 0;
}

// The test cylinders as tabulated cylinders: the circle of radius 2 in the
// xy plane swept along z, the circle in u (closed), the ruling in v.
void AttachTabCylForm(AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    auto* pzForm = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    pzForm->swpvec[2] = 1.0;
    pzForm->prfcrv = geotest::Arc({0, 0, 0}, 2.0, 0.0, 2 * M_PI, 4).release();
    pzForm->botprm = 0.0;
    pzForm->topprm = 1.0;
    pzForm->bgnheight = 0.0;
    pzForm->endheight = 1.0;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TABCYL));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    pz->rotprm = 1;
}

class AdjustSeamOfRevSrf : public seamtest::SeamFaceFixture {
protected:
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        return pTSur;
    }
    // The handle is the caller's: the call may clear it.
    static int AdjustTSur(AX_ELEMENT* pTSur, const int aiOptions[3])
    {
        return ax_AdjustSeamOfRevSrf3(&pTSur, aiOptions);
    }
};

// The seam point of the face's surface at height v.
P3 SeamOf(AX_ELEMENT* pFace, double v)
{
    return SurfaceAt(fptest::SurfaceOf(pFace), 0.0, v);
}

TEST_F(AdjustSeamOfRevSrf, AFaceAcrossTheSeamGetsATurnedCylinder)
{
    // The face from -90 to 90 degrees, its uv curves from u = -0.25 to 0.25.
    struct Case {
        const char* acName;
        int iMode;
        double dSeam;  // angle of the new seam, degrees
        bool bRevolution;
    };
    const Case aCase[] = {
        {"mode 0: where the face begins", 0, 270.0, false},
        {"mode 1: the middle of the free gap", 1, 180.0, false},
        {"mode 2: the face leaves the range", 2, 270.0, false},
        {"mode 3: the middle of a wide gap", 3, 180.0, false},
        // The profile lies at angle 0, inside the face: the seam goes where
        // the face begins, the profile with it.
        {"revolution, mode 0", 0, 270.0, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        if (c.bRevolution)
            AttachRevolutionForm(z.pFace);
        else
            AttachCylinderForm(z.pFace);
        const int aiOptions[3] = {c.iMode, 0, 0};
        QrvErrorLogScope log;
        ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        const double a = c.dSeam * M_PI / 180.0;
        for (double v : {0.0, 1.0})
            EXPECT_LT(Dist(SeamOf(z.pFace, v), {2 * std::cos(a), 2 * std::sin(a), v}), 1e-9);
        const NF_SURFACE* pzSurface = fptest::SurfaceOf(z.pFace);
        EXPECT_EQ(c.bRevolution ? NF_TYPE_REVOLUTION : NF_TYPE_CYLINDER, pzSurface->type);
        if (c.bRevolution) {
            const NF_REVOLUTION* pzRev = nullptr;
            ASSERT_EQ(0, ac_GetNbfConstRevolution(pzSurface, &pzRev));
            EXPECT_LT(Dist(CurveAt(pzRev->prfcrv, true), {2 * std::cos(a), 2 * std::sin(a), 1}), 1e-9);
        }
        EXPECT_EQ(1, pzSurface->uclsflg);
        ExpectFaceTracesItsEdges(z.pFace, c.acName);
        // Once the seam is off the face, a second pass leaves it there.
        const NF_SURFACE* pzBefore = pzSurface;
        ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        EXPECT_EQ(pzBefore, fptest::SurfaceOf(z.pFace));
    }
}

TEST_F(AdjustSeamOfRevSrf, AFaceInsideTheRangeKeepsItsSeamUnlessTheModeCentresIt)
{
    struct Case {
        const char* acName;
        int iMode;
        bool bTurned;
        double dSeam;
    };
    // The face from 45 to 135 degrees: its free gap from 135 round to 405.
    const Case aCase[] = {
        {"mode 0", 0, false, 0.0},
        {"mode 2", 2, false, 0.0},
        {"mode 1", 1, true, 270.0},
        {"mode 3", 3, true, 270.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
        AttachCylinderForm(pFace);
        const NF_SURFACE* pzBefore = fptest::SurfaceOf(pFace);
        const int aiOptions[3] = {c.iMode, 0, 0};
        ASSERT_EQ(0, AdjustTSur(TSurOf(pFace), aiOptions));
        EXPECT_EQ(!c.bTurned, pzBefore == fptest::SurfaceOf(pFace));
        const double a = c.dSeam * M_PI / 180.0;
        EXPECT_LT(Dist(SeamOf(pFace, 0.5), {2 * std::cos(a), 2 * std::sin(a), 0.5}), 1e-9);
        ExpectFaceTracesItsEdges(pFace, c.acName);
    }
}

TEST_F(AdjustSeamOfRevSrf, TabulatedCylinderFaceAcrossTheSeam)
{
    // Without a seam edge the seam goes to the middle of the free part of
    // the directrix, half a turn from the face's middle.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    AttachTabCylForm(z.pFace);
    const int aiOptions[3] = {0, 0, 0};
    QrvErrorLogScope log;
    ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
    for (double v : {0.0, 1.0})
        EXPECT_LT(Dist(SeamOf(z.pFace, v), {-2, 0, v}), 1e-9);
    const NF_SURFACE* pzSurface = fptest::SurfaceOf(z.pFace);
    EXPECT_EQ(NF_TYPE_TABCYL, pzSurface->type);
    const NF_TABCYL* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstTabCyl(pzSurface, &pzForm));
    ASSERT_NE(nullptr, pzForm->prfcrv);
    EXPECT_LT(Dist(CurveAt(pzForm->prfcrv, false), {-2, 0, 0}), 1e-9);
    EXPECT_LT(Dist(CurveAt(pzForm->prfcrv, true), {-2, 0, 0}), 1e-9);
    ExpectFaceTracesItsEdges(z.pFace, "tabulated cylinder");
    // Rebuilt with three patches along the ruling.
    EXPECT_EQ(pzSurface->vord + 2, pzSurface->vcpnt);

    // A face that stays inside the directrix's range keeps the seam.
    AX_ELEMENT* pInside = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    AttachTabCylForm(pInside);
    const NF_SURFACE* pzBefore = fptest::SurfaceOf(pInside);
    ASSERT_EQ(0, AdjustTSur(TSurOf(pInside), aiOptions));
    EXPECT_EQ(pzBefore, fptest::SurfaceOf(pInside));
}

// A directrix that crosses itself seen along the ruling (a bow tie) has no
// free part for the seam: the face across the seam is left as it is.
TEST_F(AdjustSeamOfRevSrf, SelfCrossingTabulatedCylinderIsSkipped)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    AttachTabCylForm(z.pFace);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
    const NF_TABCYL* pzConst = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstTabCyl(pz, &pzConst));
    auto* pzForm = const_cast<NF_TABCYL*>(pzConst);
    const double adCpnt[20] = {-2, 2, 0, 1, 2, -2, 0, 1, 2, 2, 0, 1, -2, -2, 0, 1, -2, 2, 0, 1};
    const double adKnot[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
    NW_CURVE* pzBowTie = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 5, adCpnt, adKnot, 3, 0, &pzBowTie));
    pzBowTie->clsflg = 1;
    nwFreNbs(&pzForm->prfcrv);
    pzForm->prfcrv = pzBowTie;
    const NF_SURFACE* pzBefore = fptest::SurfaceOf(z.pFace);
    const int aiOptions[3] = {0, 0, 0};
    QrvErrorLogScope log;
    ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
    EXPECT_EQ(pzBefore, fptest::SurfaceOf(z.pFace));
}

// Round its tube a face whose loop passes the tube's seam gets a torus
// restarted where the loop begins round the tube (the circle round the tube
// from its top, 90 degrees: the new seam runs through (3, 0, 1) and the
// form's tube range starts there); one whose loop runs along that seam
// keeps the surface. The loop goes all the way round the tube, so the
// centring modes have no free part round the tube to centre in; about the
// axis the circle leaves everything but angle 0 free, and those modes put
// the axis seam opposite it (angle 0 at u = 1/2).
TEST_F(AdjustSeamOfRevSrf, TorusSeamRoundItsTube)
{
    struct Case {
        const char* acName;
        bool bTubeCircle;  // else the outer equator, on the tube's seam
        int iMode;
        double dU0;  // u of angle 0 about the axis afterwards
    };
    const Case aCase[] = {{"tube circle from 90 degrees", true, 0, 0.0},
                          {"tube circle from 90 degrees, mode 1", true, 1, 0.5},
                          {"tube circle from 90 degrees, mode 3", true, 3, 0.5},
                          {"outer equator", false, 0, 0.0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v = b.AddVertex(c.bTubeCircle ? P3{3, 0, 1} : P3{4, 0, 0});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pEdge = b.AddLineEdge(v, v);
        if (c.bTubeCircle) {
            // The circle round the tube at angle 0, turned up into the xz plane.
            geotest::CurvePtr pFlat = geotest::Arc({3, 0, 0}, 1.0, M_PI / 2, M_PI / 2 + 2 * M_PI, 4);
            NW_CURVE* pzTube = nullptr;
            const double o[3] = {3, 0, 0}, ax[3] = {1, 0, 0};
            ASSERT_EQ(0, gm_RotateNbs(pFlat.get(), o, ax, M_PI / 2, &pzTube));
            fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(pzTube));
        } else {
            fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, 0}, 4.0, 0, 2 * M_PI, 4));
        }
        AX_ELEMENT* pFace =
            c.bTubeCircle
                ? fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(3.0, 1.0), {{pEdge, 1, {0, 0.25}, {0, 1.25}, 0}})
                : fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(3.0, 1.0), {{pEdge, 1, {0, 0}, {1, 0}, 1}});
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        auto* pzForm = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
        pzForm->u_vec[0] = 1.0;
        pzForm->v_vec[1] = 1.0;
        pzForm->n_vec[2] = 1.0;
        pzForm->majrad = 3.0;
        pzForm->minrad = 1.0;
        pzForm->endang = 2 * M_PI;
        pzForm->topang = M_PI;
        pzForm->botang = -M_PI;
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TORUS));
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
        pz->rotprm = 0;
        const int aiOptions[3] = {c.iMode, 0, 0};
        QrvErrorLogScope log;
        ASSERT_EQ(0, AdjustTSur(TSurOf(pFace), aiOptions));
        const NF_SURFACE* pzAfter = fptest::SurfaceOf(pFace);
        if (!c.bTubeCircle) {
            EXPECT_EQ(pz, pzAfter);
            continue;
        }
        ASSERT_NE(pz, pzAfter);
        EXPECT_LT(Dist(SurfaceAt(pzAfter, c.dU0, 0.0), {3, 0, 1}), 1e-9);
        // A quarter round the tube on: the inner equator.
        EXPECT_LT(Dist(SurfaceAt(pzAfter, c.dU0, 0.25), {2, 0, 0}), 1e-9);
        const NF_TORUS* pzTorus = nullptr;
        ASSERT_EQ(0, ac_GetNbfConstTorus(pzAfter, &pzTorus));
        EXPECT_NEAR(M_PI / 2, pzTorus->botang, 1e-9);
        EXPECT_NEAR(M_PI / 2 + 2 * M_PI, pzTorus->topang, 1e-9);
        // The uv curve runs once round the new tube range from its seam, and
        // on the new surface it is the edge's circle.
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
        ASSERT_EQ(1u, vUvc.size());
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(vUvc[0], &iStatus, &pz2D));
        ASSERT_NE(nullptr, pz2D);
        const P3 a = CurveAt(pz2D, false), e = CurveAt(pz2D, true);
        EXPECT_NEAR(c.dU0, a[0], 1e-9);
        EXPECT_NEAR(0.0, a[1], 1e-9);
        EXPECT_NEAR(c.dU0, e[0], 1e-9);
        EXPECT_NEAR(1.0, e[1], 1e-9);
        for (int i = 1; i < 8; ++i) {
            const double v = i / 8.0, w = M_PI / 2 + 2 * M_PI * v;
            EXPECT_LT(Dist(SurfaceAt(pzAfter, c.dU0, v), {3 + std::cos(w), 0, std::sin(w)}), 1e-9) << i;
        }
    }
}

// A cap of the unit sphere round its north pole, cut off by the plane at
// distance 0.5 from the centre whose normal leans 20 degrees from z towards
// x: its boundary circle comes nearest the pole at its point in the xz plane
// on the -x side (angle 180 degrees about z), and starts at 90 degrees
// round the circle (angle atan2(0.866, 0.171) = 78.8 degrees about z). When
// the loops' direction is believed (a source system known for it, under a
// driver) the seam runs from the pole to that nearest point; otherwise it
// goes where the loop begins. The rest of the sphere, the same circle run
// the other way, holds the south pole instead: its boundary comes nearest
// that pole at angle 0, where the seam already is.
TEST_F(AdjustSeamOfRevSrf, SphereCapContainingThePoleGetsItsSeamThroughTheNearestPoint)
{
    const double al = 20.0 * M_PI / 180.0, h = 0.5, rho = std::sqrt(0.75);
    const P3 vStart = {h * std::sin(al), rho, h * std::cos(al)};
    struct Case {
        const char* acName;
        int32_t iCadId;
        int iCalling;
        double dSeam;  // degrees about z
        bool bRest;    // the face outside the circle
    };
    const double dBegin = std::atan2(vStart[1], vStart[0]) * 180.0 / M_PI;
    const Case aCase[] = {
        {"believed loop direction", 105, 3, 180.0, false},
        {"system not in the list", 104, 3, dBegin, false},
        {"no driver", 105, 0, dBegin, false},
        {"the rest, believed", 105, 3, 0.0, true},
        {"the rest, not believed", 104, 3, dBegin, true},
    };
    int32_t iSavedCad = 0;
    ASSERT_EQ(0, ax_GetCurrentOrgCadId(&iSavedCad));
    const int iSavedCalling = ax_GetFlagCallingProcess(ax_GetModel());
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ax_SetSourceSystem(c.iCadId);
        int32_t iCad = 0;
        ASSERT_EQ(0, ax_GetCurrentOrgCadId(&iCad));
        ASSERT_EQ(c.iCadId, iCad);
        ax_SetFlagCallingProcess(ax_GetModel(), c.iCalling);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v = b.AddVertex(vStart);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pEdge = b.AddLineEdge(v, v);
        // The circle in the plane z = h from 90 degrees once round, leant
        // about the y axis.
        geotest::CurvePtr pFlat = geotest::Arc({0, 0, h}, rho, M_PI / 2, M_PI / 2 + 2 * M_PI, 4);
        NW_CURVE* pzCircle = nullptr;
        const double o[3] = {0, 0, 0}, ay[3] = {0, 1, 0};
        ASSERT_EQ(0, gm_RotateNbs(pFlat.get(), o, ay, al, &pzCircle));
        ASSERT_LT(Dist(CurveAt(pzCircle, false), vStart), 1e-12);
        fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(pzCircle));
        const double u0 = dBegin / 360.0;
        AX_ELEMENT* pFace =
            c.bRest
                ? fptest::AddFaceOnSurface(b, pShell, seamtest::FullSphere(1.0), {{pEdge, -1, {u0, 0.8}, {u0 + 1, 0.8}, 0}})
                : fptest::AddFaceOnSurface(b, pShell, seamtest::FullSphere(1.0), {{pEdge, 1, {u0, 0.8}, {u0 + 1, 0.8}, 0}});
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        auto* pzForm = static_cast<NF_SPHERE*>(nfNewGeo(NF_TYPE_SPHERE));
        pzForm->u_vec[0] = pzForm->v_vec[1] = pzForm->n_vec[2] = 1.0;
        pzForm->rad = 1.0;
        pzForm->endang = 2 * M_PI;
        pzForm->topang = -M_PI / 2;
        pzForm->botang = M_PI / 2;
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_SPHERE));
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
        pz->rotprm = 0;
        pz->nrmdir = 1;  // du x dv points away from the centre
        const int aiOptions[3] = {0, 0, 0};
        QrvErrorLogScope log;
        ASSERT_EQ(0, AdjustTSur(TSurOf(pFace), aiOptions));
        const double a = c.dSeam * M_PI / 180.0;
        // The seam meridian at the equator.
        EXPECT_LT(Dist(SurfaceAt(fptest::SurfaceOf(pFace), 0.0, 0.5), {std::cos(a), std::sin(a), 0}), 1e-9);
    }
    ax_SetSourceSystem(iSavedCad);
    ax_SetFlagCallingProcess(ax_GetModel(), iSavedCalling);
}

// The axis frame of closed surfaces of rotation, turned to the begin angle
// of their range: a cylinder whose range begins at 90 degrees has begin x
// = y and begin y = -x. A surface of revolution counts only when its
// profile lies in one plane through the axis; a torus whose tube (radius
// 2) is wider than its major radius (1) crosses the axis.
TEST_F(AdjustSeamOfRevSrf, AxisOfClosedSurfacesOfRotation)
{
    auto Form = [](NF_SURFACE* pz, int iType, void* pForm) {
        EXPECT_EQ(0, ac_SetNbfType(pz, iType));
        EXPECT_EQ(0, ac_UpdateNbfAnalytic(pz, pForm));
        pz->rotprm = 0;
    };
    auto Cylinder = [&](double dBegin) {
        geotest::SurfacePtr p = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
        auto* pz = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
        pz->u_vec[0] = pz->v_vec[1] = pz->n_vec[2] = 1.0;
        pz->rad = 2.0;
        pz->bgnang = dBegin;
        pz->endang = dBegin + 2 * M_PI;
        pz->topheight = 1.0;
        Form(p.get(), NF_TYPE_CYLINDER, pz);
        return p;
    };
    auto Revolution = [&](double dOff) {
        geotest::SurfacePtr p = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
        auto* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
        pz->u_vec[0] = pz->v_vec[1] = pz->n_vec[2] = 1.0;
        // Order 3 through (2, 0, 0), (2.5, dOff, 0.5), (2, 0, 1).
        const double adCpnt[12] = {2, 0, 0, 1, 2.5, dOff, 0.5, 1, 2, 0, 1, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz->prfcrv));
        pz->topprm = 1.0;
        pz->endang = 2 * M_PI;
        Form(p.get(), NF_TYPE_REVOLUTION, pz);
        return p;
    };
    auto Torus = [&](double R, double r) {
        geotest::SurfacePtr p = seamtest::FullTorus(R, r);
        auto* pz = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
        pz->u_vec[0] = pz->v_vec[1] = pz->n_vec[2] = 1.0;
        pz->majrad = R;
        pz->minrad = r;
        pz->endang = 2 * M_PI;
        pz->topang = M_PI;
        pz->botang = -M_PI;
        Form(p.get(), NF_TYPE_TORUS, pz);
        return p;
    };
    struct Case {
        const char* acName;
        geotest::SurfacePtr p;
        int bMustCheck, bLemon;
        P3 x, y;
    };
    Case aCase[] = {
        {"cylinder from 0", Cylinder(0.0), 1, 0, {1, 0, 0}, {0, 1, 0}},
        {"cylinder from 90 degrees", Cylinder(M_PI / 2), 1, 0, {0, 1, 0}, {-1, 0, 0}},
        {"revolution of a plane profile", Revolution(0.0), 1, 0, {1, 0, 0}, {0, 1, 0}},
        {"revolution of a twisted profile", Revolution(0.3), 0, 0, {1, 0, 0}, {0, 1, 0}},
        {"ring torus", Torus(3.0, 1.0), 1, 0, {1, 0, 0}, {0, 1, 0}},
        {"lemon torus", Torus(1.0, 2.0), 1, 1, {1, 0, 0}, {0, 1, 0}},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bMustCheck = -1, bLemon = -1;
        double o[3] = {9, 9, 9}, x[3] = {9, 9, 9}, y[3] = {9, 9, 9};
        QrvErrorLogScope log;
        ASSERT_EQ(0, ax_GetAxisOfClosedRevSrf(c.p.get(), &bMustCheck, o, x, y, &bLemon));
        EXPECT_EQ(c.bMustCheck, bMustCheck);
        if (c.bMustCheck == 0)
            continue;
        EXPECT_EQ(c.bLemon, bLemon);
        EXPECT_LT(Dist({o[0], o[1], o[2]}, {0, 0, 0}), 1e-12);
        EXPECT_LT(Dist({x[0], x[1], x[2]}, c.x), 1e-12);
        EXPECT_LT(Dist({y[0], y[1], y[2]}, c.y), 1e-12);
    }
    QrvErrorLogScope log;
    int b = 0;
    double o[3], x[3], y[3];
    EXPECT_EQ(1, ax_GetAxisOfClosedRevSrf(aCase[0].p.get(), nullptr, o, x, y, &b));
}

// The trimmed surface that loses its only face to a turned copy is gone:
// the numbered form clears the caller's handle; one that stays is kept.
// A patch of the torus between the tube angles -45 and 45 degrees (across
// the tube's seam at the outer equator) and a quarter turn about the axis:
// the tube's seam moves to where the face begins round the tube.
TEST_F(AdjustSeamOfRevSrf, TorusPatchAcrossTheTubeSeam)
{
    const double R = 3.0, r = 1.0, q = M_PI / 4, c = std::cos(q), sn = std::sin(q);
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v1 = b.AddVertex({R + r * c, 0, -r * sn});
    AX_ELEMENT* v2 = b.AddVertex({R + r * c, 0, r * sn});
    AX_ELEMENT* v3 = b.AddVertex({0, R + r * c, r * sn});
    AX_ELEMENT* v4 = b.AddVertex({0, R + r * c, -r * sn});
    // The tube arcs: in the xy plane about (R, 0, 0), turned up into xz, the
    // second one a quarter turn on about z.
    auto TubeArc = [&](double dTurn, bool bDown) {
        geotest::CurvePtr pFlat = geotest::Arc({R, 0, 0}, r, bDown ? q : -q, bDown ? -q : q, 1);
        NW_CURVE *pzUp = nullptr, *pzOn = nullptr;
        const double o[3] = {R, 0, 0}, ax[3] = {1, 0, 0}, z0[3] = {0, 0, 0}, az[3] = {0, 0, 1};
        EXPECT_EQ(0, gm_RotateNbs(pFlat.get(), o, ax, M_PI / 2, &pzUp));
        EXPECT_EQ(0, gm_RotateNbs(pzUp, z0, az, dTurn, &pzOn));
        nwFreNbs(&pzUp);
        return geotest::CurvePtr(pzOn);
    };
    AX_ELEMENT* e1 = b.AddLineEdge(v1, v2);
    fptest::SetEdgeCurve(e1, TubeArc(0.0, false));
    AX_ELEMENT* e2 = b.AddLineEdge(v2, v3);
    fptest::SetEdgeCurve(e2, geotest::Arc({0, 0, r * sn}, R + r * c, 0, M_PI / 2, 1));
    AX_ELEMENT* e3 = b.AddLineEdge(v3, v4);
    fptest::SetEdgeCurve(e3, TubeArc(M_PI / 2, true));
    AX_ELEMENT* e4 = b.AddLineEdge(v1, v4);
    fptest::SetEdgeCurve(e4, geotest::Arc({0, 0, -r * sn}, R + r * c, 0, M_PI / 2, 1));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(R, r),
                                                 {{e1, 1, {0, -0.125}, {0, 0.125}, 0},
                                                  {e2, 1, {0, 0.125}, {0.25, 0.125}, 0},
                                                  {e3, 1, {0.25, 0.125}, {0.25, -0.125}, 0},
                                                  {e4, -1, {0, -0.125}, {0.25, -0.125}, 0}});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    auto* pzForm = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
    pzForm->u_vec[0] = pzForm->v_vec[1] = pzForm->n_vec[2] = 1.0;
    pzForm->majrad = R;
    pzForm->minrad = r;
    pzForm->endang = 2 * M_PI;
    pzForm->topang = M_PI;
    pzForm->botang = -M_PI;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TORUS));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    pz->rotprm = 0;
    const int aiOptions[3] = {0, 0, 0};
    QrvErrorLogScope log;
    ASSERT_EQ(0, AdjustTSur(TSurOf(pFace), aiOptions));
    const NF_SURFACE* pzAfter = fptest::SurfaceOf(pFace);
    EXPECT_LT(Dist(SurfaceAt(pzAfter, 0.0, 0.0), {R + r * c, 0, -r * sn}), 1e-9);
    EXPECT_LT(Dist(SurfaceAt(pzAfter, 0.25, 1.0), {0, R + r * c, -r * sn}), 1e-9);
    const NF_TORUS* pzTorus = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstTorus(pzAfter, &pzTorus));
    EXPECT_NEAR(-q, pzTorus->botang, 1e-9);
    EXPECT_NEAR(2 * M_PI - q, pzTorus->topang, 1e-9);
    ExpectFaceTracesItsEdges(pFace, "torus patch");
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            for (bool bEnd : {false, true}) {
                const P3 a = CurveAt(pz2D, bEnd);
                EXPECT_GE(a[1], -1e-9);
                EXPECT_LE(a[1], 0.25 + 1e-9);
            }
        }
}

TEST_F(AdjustSeamOfRevSrf, HandleOfAGoneTrimmedSurfaceIsCleared)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    AttachCylinderForm(z.pFace);
    AX_ELEMENT* pTSur = TSurOf(z.pFace);
    ASSERT_EQ(0, ax_AdjustSeamOfRevSrf2(&pTSur, 0));
    EXPECT_EQ(nullptr, pTSur);
    EXPECT_LT(Dist(SeamOf(z.pFace, 0.0), {0, -2, 0}), 1e-9);
    // The full form clears the handle the same way; a kept one stays.
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b3(m_pzBody);
        const seamtest::CylinderPiece z3 = seamtest::AddCylinderAcrossSeam(b3);
        AttachCylinderForm(z3.pFace);
        AX_ELEMENT* pTSur3 = TSurOf(z3.pFace);
        const int aiOptions[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_AdjustSeamOfRevSrf3(&pTSur3, aiOptions));
        EXPECT_EQ(nullptr, pTSur3);
        EXPECT_NE(nullptr, TSurOf(z3.pFace));
    }

    AX_ELEMENT* pInside = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    AttachCylinderForm(pInside);
    AX_ELEMENT* pKept = TSurOf(pInside);
    ASSERT_EQ(0, ax_AdjustSeamOfRevSrf(&pKept));
    EXPECT_EQ(TSurOf(pInside), pKept);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_AdjustSeamOfRevSrf(nullptr));
}

TEST_F(AdjustSeamOfRevSrf, SurfacesThatAreLeftAsTheyAre)
{
    {
        // Typed as a cylinder without its form, but not one (a control
        // point moved off the circle): taken as a general surface.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
        pz->cpnt[0] += 0.5 * pz->cpnt[3];
        const int aiOptions[3] = {1, 0, 0};
        EXPECT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        EXPECT_EQ(pz, fptest::SurfaceOf(z.pFace));
    }
    {
        // Without its form a cylinder gets the one derived from its net, and
        // its seam moves as with a form attached by hand.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
        const int aiOptions[3] = {1, 0, 0};
        QrvErrorLogScope log;
        ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        for (double v : {0.0, 1.0})
            EXPECT_LT(Dist(SeamOf(z.pFace, v), {-2, 0, v}), 1e-9);
    }
    {
        // Kind 3 looks at surfaces of revolution only.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        AttachCylinderForm(z.pFace);
        const NF_SURFACE* pz = fptest::SurfaceOf(z.pFace);
        const int aiOptions[3] = {1, 3, 0};
        EXPECT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        EXPECT_EQ(pz, fptest::SurfaceOf(z.pFace));
    }
    QrvErrorLogScope log;
    const int aiOptions[3] = {0, 0, 0};
    EXPECT_EQ(1, ax_AdjustSeamOfRevSrf3(nullptr, aiOptions));
    int bChanged = -1;
    EXPECT_EQ(1, ax_AdjustSeamToFace3(nullptr, nullptr, aiOptions, &bChanged, nullptr));
}

// A general surface closed round is looked at as the analytic surface it is
// near: kinds 1 and 2 move the seam as on a cylinder (kind 2 keeps the
// general type on the turned copy), kind 0 leaves it alone.
TEST_F(AdjustSeamOfRevSrf, GeneralClosedSurfaceMovesAsItsAnalyticForm)
{
    struct Case {
        const char* acName;
        int iKind;
        bool bMoved;
        int iType;  // of the face's surface afterwards
    };
    const Case aCase[] = {
        {"kind 0: analytic surfaces only", 0, false, NF_TYPE_GENERAL},
        {"kind 1: typed by its form", 1, true, NF_TYPE_CYLINDER},
        {"kind 2: keeps its type", 2, true, NF_TYPE_GENERAL},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
        const int aiOptions[3] = {1, c.iKind, 0};
        QrvErrorLogScope log;
        ASSERT_EQ(0, AdjustTSur(TSurOf(z.pFace), aiOptions));
        const NF_SURFACE* pzAfter = fptest::SurfaceOf(z.pFace);
        EXPECT_EQ(c.iType, pzAfter->type);
        // The middle of the free gap is at 180 degrees; unmoved it is at 0.
        const P3 p = c.bMoved ? P3{-2, 0, 0} : P3{2, 0, 0};
        for (double v : {0.0, 1.0})
            EXPECT_LT(Dist(SurfaceAt(pzAfter, 0.0, v), {p[0], p[1], v}), 1e-7) << v;
    }
}

// The working copy of a tabulated cylinder with one patch along its ruling
// (v, rotation parameter 1) gets knots at 1/3 and 2/3 there and keeps its
// shape and form; one with three patches is copied as it is.
TEST_F(AdjustSeamOfRevSrf, TabulatedCylinderCopyWithThreePatchesAlongTheRuling)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
    AttachTabCylForm(z.pFace);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
    ASSERT_EQ(pz->vord, pz->vcpnt);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, st_SetMultiplePatch(adTol, pz, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_EQ(pz->vord + 2, pzCopy->vcpnt);
    EXPECT_EQ(pz->ucpnt, pzCopy->ucpnt);
    const double a = pz->vknot[pz->vord - 1], c = pz->vknot[pz->vcpnt];
    EXPECT_NEAR(a + (c - a) / 3, pzCopy->vknot[pzCopy->vord], 1e-12);
    EXPECT_NEAR(a + 2 * (c - a) / 3, pzCopy->vknot[pzCopy->vord + 1], 1e-12);
    EXPECT_EQ(NF_TYPE_TABCYL, pzCopy->type);
    const NF_TABCYL* pzForm = nullptr;
    EXPECT_EQ(0, ac_GetNbfConstTabCyl(pzCopy, &pzForm));
    EXPECT_NE(nullptr, pzForm);
    for (double u : {0.0, 0.3, 0.8})
        for (double v : {0.0, 0.2, 0.5, 1.0})
            EXPECT_LT(Dist(SurfaceAt(pz, u, v), SurfaceAt(pzCopy, u, v)), 1e-12) << u << " " << v;
    NF_SURFACE* pzAgain = nullptr;
    ASSERT_EQ(0, st_SetMultiplePatch(adTol, pzCopy, &pzAgain));
    EXPECT_EQ(pzCopy->vcpnt, pzAgain->vcpnt);
    nfFreNbf(&pzAgain);
    nfFreNbf(&pzCopy);
    QrvErrorLogScope log;
    const int iRot = pz->rotprm;
    pz->rotprm = 2;
    EXPECT_EQ(16, st_SetMultiplePatch(adTol, pz, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    pz->rotprm = iRot;
}

TEST_F(AdjustSeamOfRevSrf, AngleSpanOfFaces)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    struct Case {
        const char* acName;
        double a0, a1;
        double b, e;
    };
    const Case aCase[] = {
        {"inside the range", M_PI / 4, 3 * M_PI / 4, M_PI / 4, 3 * M_PI / 4},
        {"across the seam", -M_PI / 2, M_PI / 2, 1.5 * M_PI, 2.5 * M_PI},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = BuildCylinderPart(c.a0, c.a1, false);
        double b = 0, e = 0, r = 0;
        int bFull = -1;
        ASSERT_EQ(0, st_CalcAngleSpanOfFace(pFace, 0, o, x, y, &b, &e, &r, &bFull)) << c.acName;
        EXPECT_NEAR(c.b, b, 1e-12) << c.acName;
        EXPECT_NEAR(c.e, e, 1e-12) << c.acName;
        EXPECT_NEAR(2.0, r, 1e-12) << c.acName;
        EXPECT_EQ(0, bFull) << c.acName;
    }
    // Round the whole cylinder: with a seam edge at angle 0 the face goes
    // all the way round; a band bounded by its two circles, without a seam
    // edge, spans the turn but has no seam to keep.
    {
        BuildSeamCylinder();
        double dB = -1, dE = -1;
        int bFull = -1, bSeam = -1;
        ASSERT_EQ(0, st_CalcAngleSpanOfFace(m_pUpper, 0, o, x, y, &dB, &dE, nullptr, &bFull, &bSeam));
        EXPECT_NEAR(0.0, dB, 1e-12);
        EXPECT_NEAR(2 * M_PI, dE, 1e-12);
        EXPECT_EQ(1, bFull);
        EXPECT_EQ(1, bSeam);
    }
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pBand = seamtest::AddCylinderBand(b, false).pFace;
    double dB = -1, dE = -1;
    int bFull = -1;
    ASSERT_EQ(0, st_CalcAngleSpanOfFace(pBand, 0, o, x, y, &dB, &dE, nullptr, &bFull));
    EXPECT_NEAR(0.0, dB, 1e-12);
    EXPECT_NEAR(2 * M_PI, dE, 1e-12);
    EXPECT_EQ(0, bFull);
    // The interface form gives the same span of a part.
    AX_ELEMENT* pPart = BuildCylinderPart(-M_PI / 2, M_PI / 2, false);
    double r = 0;
    ASSERT_EQ(0, ax_CalcAngleSpanOfFaceAroundAxis(pPart, 0, 0, o, x, y, &dB, &dE, &r));
    EXPECT_NEAR(1.5 * M_PI, dB, 1e-12);
    EXPECT_NEAR(2.5 * M_PI, dE, 1e-12);
    EXPECT_NEAR(2.0, r, 1e-12);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_CalcAngleSpanOfFaceAroundAxis(nullptr, 0, 0, o, x, y, &dB, &dE, &r));
}

// Round the tube of the torus R = 3, r = 1 about z: the tube circle at
// angle 0 starting on top, (3, 0, 1), runs from 90 degrees once round
// (radius 1 from the tube centre); about the axis the outer equator spans
// the whole turn at radius 4.
TEST_F(AdjustSeamOfRevSrf, AngleSpanRoundTheTubeOfATorus)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    for (bool bTube : {true, false}) {
        SCOPED_TRACE(bTube ? "tube circle" : "outer equator");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v = b.AddVertex(bTube ? P3{3, 0, 1} : P3{4, 0, 0});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pEdge = b.AddLineEdge(v, v);
        if (bTube) {
            geotest::CurvePtr pFlat = geotest::Arc({3, 0, 0}, 1.0, M_PI / 2, M_PI / 2 + 2 * M_PI, 4);
            NW_CURVE* pzTube = nullptr;
            const double c[3] = {3, 0, 0}, ax[3] = {1, 0, 0};
            ASSERT_EQ(0, gm_RotateNbs(pFlat.get(), c, ax, M_PI / 2, &pzTube));
            fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(pzTube));
        } else {
            fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, 0}, 4.0, 0, 2 * M_PI, 4));
        }
        AX_ELEMENT* pFace =
            bTube ? fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(3.0, 1.0), {{pEdge, 1, {0, 0.25}, {0, 1.25}, 0}})
                  : fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(3.0, 1.0), {{pEdge, 1, {0, 0}, {1, 0}, 1}});
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        auto* pzForm = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
        pzForm->u_vec[0] = 1.0;
        pzForm->v_vec[1] = 1.0;
        pzForm->n_vec[2] = 1.0;
        pzForm->majrad = 3.0;
        pzForm->minrad = 1.0;
        pzForm->endang = 2 * M_PI;
        pzForm->topang = M_PI;
        pzForm->botang = -M_PI;
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TORUS));
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
        double dB = -1, dE = -1, r = -1;
        ASSERT_EQ(0, ax_CalcAngleSpanOfFaceAroundAxis(pFace, bTube ? 1 : 0, 0, o, x, y, &dB, &dE, &r));
        EXPECT_NEAR(bTube ? M_PI / 2 : 0.0, dB, 1e-9);
        EXPECT_NEAR(bTube ? 2.5 * M_PI : 2 * M_PI, dE, 1e-9);
        EXPECT_NEAR(bTube ? 1.0 : 4.0, r, 1e-9);
    }
}

// A lune of the unit sphere between the meridians at 60 and 120 degrees,
// from pole to pole (zero-length edges at the poles): the loop runs from
// one pole to the other along the meridian at 60 degrees, so the face
// spans the turn [60, 420] degrees from there and goes all the way round;
// the same when that meridian is in two edges meeting at the equator.
TEST_F(AdjustSeamOfRevSrf, AngleSpanOfALoopFromPoleToPole)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    // The meridian at angle a from latitude l0 to l1.
    auto Meridian = [&](double a, double l0, double l1) {
        geotest::CurvePtr pFlat = geotest::Arc({0, 0, 0}, 1.0, l0, l1, 2);
        NW_CURVE *pzUp = nullptr, *pzTurned = nullptr;
        EXPECT_EQ(0, gm_RotateNbs(pFlat.get(), o, x, M_PI / 2, &pzUp));
        EXPECT_EQ(0, gm_RotateNbs(pzUp, o, z, a, &pzTurned));
        nwFreNbs(&pzUp);
        return geotest::CurvePtr(pzTurned);
    };
    const double a = M_PI / 3, c = 2 * M_PI / 3;
    for (bool bSplit : {false, true}) {
        SCOPED_TRACE(bSplit ? "meridian in two" : "one meridian");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* vS = b.AddVertex(P3{0, 0, -1});
        AX_ELEMENT* vN = b.AddVertex(P3{0, 0, 1});
        AX_ELEMENT* vE = b.AddVertex(P3{std::cos(a), std::sin(a), 0});
        std::vector<fptest::UvcUse> vUse;
        const double ua = 1.0 / 6, uc = 1.0 / 3;
        if (bSplit) {
            AX_ELEMENT* e0 = b.AddLineEdge(vS, vE);
            fptest::SetEdgeCurve(e0, Meridian(a, -M_PI / 2, 0));
            AX_ELEMENT* e1 = b.AddLineEdge(vE, vN);
            fptest::SetEdgeCurve(e1, Meridian(a, 0, M_PI / 2));
            vUse.push_back({e0, 1, {ua, 0}, {ua, 0.5}, 0});
            vUse.push_back({e1, 1, {ua, 0.5}, {ua, 1}, 0});
        } else {
            AX_ELEMENT* e0 = b.AddLineEdge(vS, vN);
            fptest::SetEdgeCurve(e0, Meridian(a, -M_PI / 2, M_PI / 2));
            vUse.push_back({e0, 1, {ua, 0}, {ua, 1}, 0});
        }
        AX_ELEMENT* eN = b.AddLineEdge(vN, vN);
        AX_ELEMENT* eB = b.AddLineEdge(vS, vN);
        fptest::SetEdgeCurve(eB, Meridian(c, -M_PI / 2, M_PI / 2));
        AX_ELEMENT* eS = b.AddLineEdge(vS, vS);
        vUse.push_back({eN, 1, {ua, 1}, {uc, 1}, 2});
        vUse.push_back({eB, -1, {uc, 0}, {uc, 1}, 0});
        vUse.push_back({eS, 1, {uc, 0}, {ua, 0}, 1});
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullSphere(1.0), vUse);
        double dB = -1, dE = -1, r = -1;
        int bFull = -1;
        QrvErrorLogScope log;
        ASSERT_EQ(0, st_CalcAngleSpanOfFace(pFace, 0, o, x, y, &dB, &dE, &r, &bFull));
        EXPECT_NEAR(a, dB, 1e-9);
        EXPECT_NEAR(a + 2 * M_PI, dE, 1e-9);
        EXPECT_NEAR(1.0, r, 1e-9);
        EXPECT_EQ(1, bFull);
    }
}

// The walk starts from the loop's curve at angle 0: the first of a seam
// pair that is no neighbours, else one starting at angle 0, which becomes
// the loop's first; a loop with neither keeps its order.
TEST_F(AdjustSeamOfRevSrf, AngleSpanStartsFromTheCurveAtAngleZero)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    auto FirstEdge = [](AX_ELEMENT* pFace) {
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        AX_ELEMENT* pUvc = nullptr;
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_GetLoopFirstUvc(vLoop.at(0), &pUvc));
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        return pEdge;
    };
    double dB = -1, dE = -1;
    int bFull = -1;
    {
        // From -90 degrees to 0, then from 0 on: the second is made first.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const seamtest::CylinderPiece z = seamtest::AddCylinderAcrossSeam(b);
        ASSERT_EQ(z.vEdge[0], FirstEdge(z.pFace));
        ASSERT_EQ(0, st_CalcAngleSpanOfFace(z.pFace, 0, o, x, y, &dB, &dE, nullptr, &bFull));
        EXPECT_EQ(z.vEdge[1], FirstEdge(z.pFace));
        EXPECT_NEAR(1.5 * M_PI, dB, 1e-12);
        EXPECT_NEAR(2.5 * M_PI, dE, 1e-12);
        EXPECT_EQ(0, bFull);
        ExpectLoopRingsClose(z.pFace, "reordered");
    }
    {
        BuildSeamCylinder();
        ASSERT_EQ(0, st_CalcAngleSpanOfFace(m_pUpper, 0, o, x, y, &dB, &dE, nullptr, &bFull));
        EXPECT_EQ(m_pShared, FirstEdge(m_pUpper));
        EXPECT_EQ(1, bFull);
    }
    AX_ELEMENT* pPart = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    const std::vector<AX_ELEMENT*> vBefore =
        axtest::BrepListOf(axtest::BrepListOf(pPart, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    ASSERT_EQ(0, st_CalcAngleSpanOfFace(pPart, 0, o, x, y, &dB, &dE, nullptr, &bFull));
    EXPECT_EQ(vBefore, axtest::BrepListOf(axtest::BrepListOf(pPart, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC));
}

// A patch of the lemon of the torus R = 1, r = 2 about z (its tube crosses
// the axis), between its profiles at 0 and 90 degrees: its points lie on
// the far side of the axis from their profile's tube centre, so about the
// axis they are at 180 to 270 degrees; with the lemon flag each point is
// measured from its own tube, which puts the patch at 0 to 90 degrees.
TEST_F(AdjustSeamOfRevSrf, AngleSpanOfALemonPatch)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    auto Profile = [&](double dTurn) {
        geotest::CurvePtr pFlat = geotest::Arc({1, 0, 0}, 2.0, 2 * M_PI / 3, 4 * M_PI / 3, 2);
        NW_CURVE *pzUp = nullptr, *pzTurned = nullptr;
        EXPECT_EQ(0, gm_RotateNbs(pFlat.get(), o, x, M_PI / 2, &pzUp));
        EXPECT_EQ(0, gm_RotateNbs(pzUp, o, z, dTurn, &pzTurned));
        nwFreNbs(&pzUp);
        return geotest::CurvePtr(pzTurned);
    };
    for (int bLemon : {0, 1}) {
        SCOPED_TRACE(bLemon);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        const double h = std::sqrt(3.0);
        AX_ELEMENT* vTop = b.AddVertex(P3{0, 0, h});
        AX_ELEMENT* vBot = b.AddVertex(P3{0, 0, -h});
        AX_ELEMENT* eA = b.AddLineEdge(vTop, vBot);
        fptest::SetEdgeCurve(eA, Profile(0.0));
        AX_ELEMENT* eB = b.AddLineEdge(vTop, vBot);
        fptest::SetEdgeCurve(eB, Profile(M_PI / 2));
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, seamtest::FullTorus(1.0, 2.0),
                                                     {{eA, 1, {0, 1.0 / 3}, {0, 2.0 / 3}, 0},
                                                      {eB, -1, {0.25, 1.0 / 3}, {0.25, 2.0 / 3}, 0}});
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        auto* pzForm = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
        pzForm->u_vec[0] = 1.0;
        pzForm->v_vec[1] = 1.0;
        pzForm->n_vec[2] = 1.0;
        pzForm->majrad = 1.0;
        pzForm->minrad = 2.0;
        pzForm->endang = 2 * M_PI;
        pzForm->topang = M_PI;
        pzForm->botang = -M_PI;
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TORUS));
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
        double dB = -1, dE = -1, r = -1;
        QrvErrorLogScope log;
        ASSERT_EQ(0, ax_CalcAngleSpanOfFaceAroundAxis(pFace, 0, bLemon, o, x, y, &dB, &dE, &r));
        EXPECT_NEAR(bLemon ? 0.0 : M_PI, dB, 1e-9);
        EXPECT_NEAR(bLemon ? M_PI / 2 : 1.5 * M_PI, dE, 1e-9);
    }
}

// A loop through a pole vertex at the origin whose first edge's curve stops
// 5 fitting tolerances short of it, at 45 degrees, next to a degenerate
// edge there: the
// points that close to the axis have no angle, so the loop keeps within
// the angle of its other sides, [0, atan(0.35 / 2)]; counted, the curve's
// end would widen it to 45 degrees.
TEST_F(AdjustSeamOfRevSrf, AngleSpanLeavesOutTheGapAtADegenerateNeighbour)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* v0 = b.AddVertex(P3{2, 0, 0});
    AX_ELEMENT* vPole = b.AddVertex(P3{0, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex(P3{2, 0.35, 0});
    AX_ELEMENT* eU = b.AddLineEdge(v0, vPole);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_LT(adTol[2], 0.002);
    const double g = 5 * adTol[2] / std::sqrt(2.0);
    fptest::SetEdgeCurve(eU, geotest::CurvePtr(uvtest::Line({2, 0, 0}, {g, g, 0})));
    AX_ELEMENT* eDegen = b.AddLineEdge(vPole, vPole);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(eDegen, &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    AX_ELEMENT* eV = b.AddLineEdge(vPole, v2);
    AX_ELEMENT* eW = b.AddLineEdge(v2, v0);
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, -1, 0}, {2, 0, 0}, {0, 2, 0}),
                                                 {{eU, 1, {1, 0.5}, {0, 0.5}, 0},
                                                  {eDegen, 1, {0, 0.5}, {0, 0.5}, 0},
                                                  {eV, 1, {0, 0.5}, {1, 0.675}, 0},
                                                  {eW, 1, {1, 0.675}, {1, 0.5}, 0}});
    double dB = -1, dE = -1;
    ASSERT_EQ(0, st_CalcAngleSpanOfFace(pFace, 0, o, x, y, &dB, &dE, nullptr, nullptr));
    EXPECT_NEAR(0.0, dB, 1e-12);
    EXPECT_NEAR(std::atan2(0.35, 2.0), dE, 1e-12);
}

// A plane triangle whose first side, y = -0.0185 from x = 2.1 to -1.9,
// passes the axis clockwise; its samples, 0.2 apart, straddle the closest
// point at x = 0.1 and -0.1, between which it turns by -2.775. In a frame
// turned by 0.817 that step crosses the half turn, where it reads as +3.508;
// followed clockwise the triangle spans [atan2(-0.0185, -1.9),
// atan2(-0.0185, 2.1)] less 0.817 (plus a turn), less than half a turn.
TEST_F(AdjustSeamOfRevSrf, AngleSpanFollowsAStepAcrossTheHalfTurn)
{
    const double d = 0.0185, f = 0.817;
    const double o[3] = {0, 0, 0}, x[3] = {std::cos(f), std::sin(f), 0}, y[3] = {-std::sin(f), std::cos(f), 0};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* v0 = b.AddVertex(P3{2.1, -d, 0});
    AX_ELEMENT* v1 = b.AddVertex(P3{-1.9, -d, 0});
    AX_ELEMENT* v2 = b.AddVertex(P3{0, -3, 0});
    AX_ELEMENT* e0 = b.AddLineEdge(v0, v1);
    AX_ELEMENT* e1 = b.AddLineEdge(v1, v2);
    AX_ELEMENT* e2 = b.AddLineEdge(v2, v0);
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-2, -3, 0}, {4.1, 0, 0}, {0, 3, 0}),
                                                 {{e0, 1, {1, 1}, {0, 1}, 0},
                                                  {e1, 1, {0, 1}, {0.5, 0}, 0},
                                                  {e2, 1, {0.5, 0}, {1, 1}, 0}});
    double dB = -1, dE = -1;
    ASSERT_EQ(0, st_CalcAngleSpanOfFace(pFace, 0, o, x, y, &dB, &dE, nullptr, nullptr));
    EXPECT_NEAR(std::atan2(-d, -1.9) - f + 2 * M_PI, dB, 1e-9);
    EXPECT_NEAR(std::atan2(-d, 2.1) - f + 2 * M_PI, dE, 1e-9);
}

// A plane triangle whose first side passes 0.001 beside the z axis: the
// walk follows it counter-clockwise through 90 degrees and comes back the
// other way, so the span is
// [atan(0.001 / 2), pi - atan(0.001 / 1.9)], the farthest point 3 away.
TEST_F(AdjustSeamOfRevSrf, AngleSpanOfALoopPassingBesideTheAxis)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* v0 = b.AddVertex(P3{2, 0.001, 0});
    AX_ELEMENT* v1 = b.AddVertex(P3{-1.9, 0.001, 0});
    AX_ELEMENT* v2 = b.AddVertex(P3{0, 3, 0});
    AX_ELEMENT* e0 = b.AddLineEdge(v0, v1);
    AX_ELEMENT* e1 = b.AddLineEdge(v1, v2);
    AX_ELEMENT* e2 = b.AddLineEdge(v2, v0);
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-2, 0, 0}, {4, 0, 0}, {0, 3, 0}),
                                                 {{e0, 1, {1, 0}, {0.025, 0}, 0},
                                                  {e1, 1, {0.025, 0}, {0.5, 1}, 0},
                                                  {e2, 1, {0.5, 1}, {1, 0}, 0}});
    double dB = -1, dE = -1, r = -1;
    int bFull = -1;
    ASSERT_EQ(0, st_CalcAngleSpanOfFace(pFace, 0, o, x, y, &dB, &dE, &r, &bFull));
    EXPECT_NEAR(std::atan2(0.001, 2.0), dB, 1e-9);
    EXPECT_NEAR(M_PI - std::atan2(0.001, 1.9), dE, 1e-9);
    EXPECT_NEAR(3.0, r, 1e-9);
    EXPECT_EQ(0, bFull);
}

} // namespace

namespace {

// Following the loop ring from its first uv curve comes back to it after as
// many steps as the loop has uv curves, in the order of the loop's list.
void ExpectLoopRingsClose(AX_ELEMENT* pFace, const char* acWhat)
{
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        ASSERT_FALSE(v.empty()) << acWhat;
        AX_ELEMENT* pUvc = nullptr;
        ASSERT_EQ(0, ax_GetLoopFirstUvc(pLoop, &pUvc)) << acWhat;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i], pUvc) << acWhat << ": step " << i;
            AX_ELEMENT* pPrev = nullptr;
            ASSERT_EQ(0, ax_GetUvcPrevInLoop(pUvc, &pPrev)) << acWhat;
            EXPECT_EQ(v[(i + v.size() - 1) % v.size()], pPrev) << acWhat << ": step " << i;
            ASSERT_EQ(0, ax_GetUvcNextInLoop(pUvc, &pUvc)) << acWhat;
        }
        EXPECT_EQ(v.front(), pUvc) << acWhat;
    }
}

// The cylinder fixtures, a seam edge used twice by its loop among them.
TEST_F(AdjustSeamOfRevSrf, LoopRingsOfTheCylinderFixturesClose)
{
    BuildSeamCylinder();
    ExpectLoopRingsClose(m_pUpper, "seam cylinder");
    ExpectLoopRingsClose(BuildCylinderPart(0.1, 1.0, false), "part");
    ExpectLoopRingsClose(BuildCylinderPart(-0.5, 1.0, true), "reversed part");
    ExpectLoopRingsClose(BuildCircleBand(0.5), "circle band");
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    ExpectLoopRingsClose(seamtest::AddCylinderAcrossSeam(b).pFace, "across the seam");
    ExpectLoopRingsClose(seamtest::AddCylinderBand(b, true).pFace, "band");
}

} // namespace
