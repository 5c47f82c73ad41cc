/*
 * Checks the cone axis reversal on a cube whose first face is given a cone net. GiveCone stores
 * the net and draws four uv-curves on it, and Traces turns those curves into space points, so
 * equal points before and after a step show that surface and uv-curves still agree. The expected
 * form comes from FreshForm, which works on a copy of the net and not on a form attached earlier.
 * Cases in which nothing may change compare the archived bytes of the whole body instead. The
 * step's switch outlives a test, so the fixture puts it back to 0.
 */
#include "vuq_cleaner/repair_steps/ax_ChangeConeAxisDir.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/ax_CalculateUVPolylineAll.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// Used for the direct evaluations in these tests only; the form computation in FreshForm takes the
// model's own tolerances through ax_GetTol.
const ZB_TOL kTol{1e-7, 1e-14, 1e-4};

// Heights are signed and measured from the origin along the axis, and the bottom may lie farther
// out than the top. Angles are in radians.
struct ConeForm {
    double dBot, dTop, dBgn, dEnd;
};

// Returns a net that the caller must free with nfFreNbf. With iRot 0 the rotation runs along u,
// with 1 along v.
NF_SURFACE* MakeCone(const ConeForm& c, int iRot)
{
    // The origin lies away from zero, so a reversal that mirrored about the world origin instead
    // of the cone's own would show in the traces.
    const double adO[3] = {1, 2, 3}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
    NF_CONE* pzForm = nullptr;
    EXPECT_EQ(0, nfSetCon(adO, adU, adV, adN, 0.4, c.dBgn, c.dEnd, c.dBot, c.dTop, &pzForm));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvConeToNURB(iRot, 0, pzForm, &pz));
    // nfFreGeo takes the address of a void pointer, hence the detour; pzForm must not be used
    // after it.
    void* pv = pzForm;
    nfFreGeo(&pv);
    return pz;
}

// The cone form computed from the net alone.
NF_CONE FreshForm(const NF_SURFACE* pz)
{
    // The copy keeps the attached form of the surface under test as it is, which the stale-form
    // test depends on.
    NF_SURFACE* pzCopy = nullptr;
    EXPECT_EQ(0, nfCpyNbf(pz, &pzCopy));
    // The null form takes the place of the attached one, so the attach below has to derive the
    // cone from the control points.
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(pzCopy, nullptr));
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, pzCopy));
    NF_CONE* pzForm = nullptr;
    EXPECT_EQ(0, ac_GetNbfCone(pzCopy, &pzForm));
    // The form belongs to the copied net, so its values are taken out before the net is freed. If
    // the net yields no cone, the result stays all zero, and the caller's check for a unit axis
    // along z fails.
    NF_CONE z{};
    if (pzForm != nullptr)
        z = *pzForm;
    nfFreNbf(&pzCopy);
    return z;
}

// Each test gives face 0 its cone through GiveCone before it runs the step; the other faces of the
// cube remain planes.
class ChangeConeAxisDirTest : public RepairStepCubeFixture {
protected:
    void TearDown() override
    {
        // Without this reset a switch value set by the healing step test would carry over into
        // later tests.
        ax_SetSwitch(AX_SW_CHANGE_CONE_AXIS_DIR, 0);
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    // The pointer is borrowed from the element. A step may put another net in its place, so tests
    // ask again after the step and copy the net first if they need the old one.
    NF_SURFACE* Geometry() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(TSur(), &pz));
        return pz;
    }
    // The order is loop by loop, then along each loop. Traces from before and after a step are
    // compared by index, so they rely on this order being the same in both.
    std::vector<AX_ELEMENT*> Uvcs() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                v.push_back(pUvc);
        return v;
    }

    // The first face's surface becomes the cone, and its uv-curves trace a
    // quadrilateral inside the parameter range, one of them bent.
    void GiveCone(const ConeForm& c, int iRot)
    {
        // Three stages: store the cone net, read its parameter range, then give each of the four
        // uv-curves a new curve within that range.
        NF_SURFACE* pz = MakeCone(c, iRot);
        ASSERT_NE(nullptr, pz);
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(TSur(), &pSurface));
        ASSERT_EQ(0, ax_UpdateSurfGeometry2(pSurface, pz, AX_UV_MODE_KEEP));
        double u0, u1, v0, v1;
        ASSERT_EQ(0, ac_GetNbfStartParam(pz, 0, &u0));
        ASSERT_EQ(0, ac_GetNbfEndParam(pz, 0, &u1));
        ASSERT_EQ(0, ac_GetNbfStartParam(pz, 1, &v0));
        ASSERT_EQ(0, ac_GetNbfEndParam(pz, 1, &v1));
        nfFreNbf(&pz);
        // Turns fractions of the range into parameters, so the same quadrilateral fits any cone
        // and either rotation direction. For u from 2 to 6, the fraction 0.1 gives 2 + 0.1 * 4 =
        // 2.4.
        auto at = [&](double a, double b) { return std::array<double, 2>{u0 + a * (u1 - u0), v0 + b * (v1 - v0)}; };
        // The corners are not symmetric about the middle of the range, so a uv-curve left in the
        // old parameters on a reversed net would trace other points.
        const std::array<double, 2> aCorner[4] = {at(0.1, 0.2), at(0.8, 0.15), at(0.9, 0.85), at(0.2, 0.7)};
        const std::vector<AX_ELEMENT*> v = Uvcs();
        ASSERT_EQ(4u, v.size());
        for (size_t i = 0; i < 4; ++i) {
            const std::array<double, 2> a = aCorner[i], b = aCorner[(i + 1) % 4];
            std::vector<double> vUv = {a[0], a[1]};
            // The second side gets a third point. Its ends are at fractions (0.8, 0.15) and (0.9,
            // 0.85), so the midpoint (0.85, 0.5) moves to (0.9, 0.5), and the carrying is tested
            // on more than straight lines.
            if (i == 1)
                vUv.insert(vUv.end(), {0.5 * (a[0] + b[0]) + 0.05 * (u1 - u0), 0.5 * (a[1] + b[1])});
            vUv.insert(vUv.end(), {b[0], b[1]});
            const double adTol[3] = {1e-4, 1e-12, 1e-3};
            NW_CURVE* pzUv = nullptr;
            ASSERT_EQ(0, st_CreateUVCrvFromPnt(adTol, static_cast<int32_t>(vUv.size() / 2), vUv.data(), &pzUv));
            ASSERT_EQ(0, ax_AttachUvcGeometry(v[i], pzUv, 1));
            nwFreNbs(&pzUv);
        }
    }

    // Space points of every uv-curve at dense samples.
    std::vector<std::array<double, 3>> Traces() const
    {
        std::vector<std::array<double, 3>> vOut;
        NF_SURFACE* pzSrf = Geometry();
        for (AX_ELEMENT* pUvc : Uvcs()) {
            int iStatus = 0;
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
            EXPECT_EQ(1, iStatus);
            // The curve is reported and left out instead of being read through a null pointer; the
            // result is then 41 points shorter.
            if (pz == nullptr) {
                ADD_FAILURE() << "uv-curve without 2D geometry";
                continue;
            }
            // The valid range of a NURBS curve runs from knot[order - 1] to knot[number of control
            // points]. For order 2 and 3 control points that is knot[1] to knot[3].
            const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
            // Both ends are included, so each curve gives 41 points and the four curves 164.
            for (int k = 0; k <= 40; ++k) {
                double adUv[3] = {0, 0, 0};
                std::array<double, 3> p{};
                EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t0 + (t1 - t0) * k / 40, pz, adUv, nullptr, nullptr));
                EXPECT_EQ(0, nfGtPtVc(&kTol, 0, adUv[0], adUv[1], pzSrf, p.data(), nullptr, nullptr));
                vOut.push_back(p);
            }
        }
        return vOut;
    }
};

// A cone on the unwanted side gets the reversed axis and the mirrored
// form, stays the same surface in space, and its face's uv-curves trace
// the same points on the new net.
TEST_F(ChangeConeAxisDirTest, ReversedConeKeepsSurfaceAndUvCurves)
{
    // The cases cover a full turn and partial turns, rotation along u and along v, both wanted
    // directions, and a cone that starts exactly at the origin height.
    struct Case {
        ConeForm c;
        int iRot, iDirection;
    } const aCase[] = {{{-10, -50, 0.0, 2 * M_PI}, 0, 1},
                       {{-10, -50, 0.3, 2.0}, 1, 1},
                       {{20, 60, 0.5, 4.0}, 0, -1},
                       {{0, -50, 0.0, M_PI}, 0, 1}};
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.c.dTop);
        GiveCone(t.c, t.iRot);
        // The traces and the copy of the old net must be taken before the step, for the step
        // replaces the geometry they are read from.
        const std::vector<std::array<double, 3>> vBefore = Traces();
        NF_SURFACE* pzOld = nullptr;
        ASSERT_EQ(0, nfCpyNbf(Geometry(), &pzOld));
        // The form as the net gives it.
        const NF_CONE zOld = FreshForm(pzOld);
        const int32_t aiDir[1] = {t.iDirection};
        EXPECT_EQ(0, st_ChangeConeAxisDirInTSur(TSur(), aiDir));
        EXPECT_EQ(0, TakeErrors());
        NF_SURFACE* pzNew = Geometry();
        NF_CONE* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfCone(pzNew, &pzForm));
        ASSERT_NE(nullptr, pzForm);
        // Reversing the axis negates the heights, and the two ends change places: bottom -10 and
        // top -50 become bottom 50 and top 10.
        EXPECT_NEAR(-zOld.topheight, pzForm->botheight, 1e-9);
        EXPECT_NEAR(-zOld.botheight, pzForm->topheight, 1e-9);
        // Origin and u direction stay, while v and the axis both flip. Flipping two of the three
        // directions keeps the frame right-handed.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(zOld.origin[k], pzForm->origin[k], 1e-9);
            EXPECT_NEAR(zOld.u_vec[k], pzForm->u_vec[k], 1e-12);
            EXPECT_NEAR(-zOld.v_vec[k], pzForm->v_vec[k], 1e-12);
            EXPECT_NEAR(-zOld.n_vec[k], pzForm->n_vec[k], 1e-12);
        }
        // Either sense of the axis is accepted here, since only the relation between old and new
        // form matters.
        EXPECT_NEAR(std::fabs(zOld.n_vec[2]), 1.0, 1e-12);
        EXPECT_NEAR(zOld.apxang, pzForm->apxang, 1e-12);
        // With v flipped, a point at angle a is found at 2 pi - a, and begin and end swap so that
        // the range still increases. The range 0.3 to 2.0 becomes about 4.283 to 5.983.
        EXPECT_NEAR(2 * M_PI - zOld.endang, pzForm->bgnang, 1e-9);
        EXPECT_NEAR(2 * M_PI - zOld.bgnang, pzForm->endang, 1e-9);
        // The same points in space: an even grid of the old net is an even
        // grid of the new one, whichever way each parameter runs.
        auto grid = [](const NF_SURFACE* pz) {
            double u0, u1, v0, v1;
            EXPECT_EQ(0, ac_GetNbfStartParam(pz, 0, &u0));
            EXPECT_EQ(0, ac_GetNbfEndParam(pz, 0, &u1));
            EXPECT_EQ(0, ac_GetNbfStartParam(pz, 1, &v0));
            EXPECT_EQ(0, ac_GetNbfEndParam(pz, 1, &v1));
            std::vector<std::array<double, 3>> v;
            // Nine values each way give 81 points. The grid is symmetric, so index 2 on a
            // parameter that now runs backwards meets index 6.
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    std::array<double, 3> p{};
                    EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u0 + (u1 - u0) * i / 8, v0 + (v1 - v0) * j / 8, pz, p.data(),
                                          nullptr, nullptr));
                    v.push_back(p);
                }
            return v;
        };
        const std::vector<std::array<double, 3>> vOldGrid = grid(pzOld), vNewGrid = grid(pzNew);
        // Each old point looks for its nearest new point, because the order of the two grids may
        // differ.
        for (const auto& p : vOldGrid) {
            double dBest = 1e300;
            for (const auto& q : vNewGrid)
                dBest = std::fmin(dBest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
            EXPECT_NEAR(0.0, dBest, 1e-7);
        }
        nfFreNbf(&pzOld);
        const std::vector<std::array<double, 3>> vAfter = Traces();
        ASSERT_EQ(vBefore.size(), vAfter.size());
        // Comparing sample by sample asks for more than the same path: each carried curve must
        // also keep its direction and its speed along the path.
        for (size_t k = 0; k < vBefore.size(); ++k)
            EXPECT_NEAR(0.0,
                        std::hypot(vBefore[k][0] - vAfter[k][0], vBefore[k][1] - vAfter[k][1],
                                   vBefore[k][2] - vAfter[k][2]),
                        1e-7)
                << "sample " << k;
    }
}

// A cone net whose rotation knots are spaced unevenly (the same surface,
// for its spans are Bezier pieces) is not an affine image of the reversed
// net in its parameters, so the UV curves of the face on it cannot be
// carried: they are computed on the new net and lie on their edges.
TEST_F(ChangeConeAxisDirTest, UvCurvesThatCannotBeCarriedAreComputedOnTheNewNet)
{
    NF_SURFACE* pz = MakeCone({-10, -50, 0.0, 2 * M_PI}, 0);
    ASSERT_NE(nullptr, pz);
    // The net was made with rotation along u, so the u knots are the ones to be respaced.
    const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
    // Checks the condition for the respacing: each inner knot must occur order - 1 times. Only
    // then do the spans share nothing but an end point, and moving a knot changes the parameters
    // without changing the shape.
    for (int k = pz->uord; k < pz->ucpnt; ++k) {
        int nSame = 0;
        for (int j = pz->uord; j < pz->ucpnt; ++j)
            nSame += pz->uknot[j] == pz->uknot[k];
        ASSERT_EQ(pz->uord - 1, nSame) << "knot " << k;
    }
    // The mapping t * t * (3 - 2 * t) rises steadily and keeps 0 and 1, so the knots stay in order
    // and the range stays the same. For example 0.25 moves to 0.15625. Equal knots move together
    // and keep their multiplicity.
    for (int k = pz->uord; k < pz->ucpnt; ++k) {
        const double t = (pz->uknot[k] - u0) / (u1 - u0);
        pz->uknot[k] = u0 + (u1 - u0) * t * t * (3 - 2 * t);
    }
    // The knots were edited directly in the record, so data kept beside the net must go before the
    // net is evaluated or stored.
    ASSERT_EQ(0, ac_FreeNbfAdditionals(pz));
    // A strip of 0.05 degrees between two rulings; its other sides are
    // chords within 1e-5 of the cone.
    const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
    auto at = [&](double a, double b) {
        BrepPoint3 p{};
        EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u0 + a * (u1 - u0), v0 + b * (v1 - v0), pz, p.data(), nullptr, nullptr));
        return p;
    };
    const double a0 = 0.3, a1 = 0.3 + 0.05 / 360;
    BrepBodyBuilder zBuilder(m_pzBody);
    // The vertices go round the strip, so sides 0 and 2 are the short chords and sides 1 and 3
    // follow the rulings.
    AX_ELEMENT* pv[4] = {zBuilder.AddVertex(at(a0, 0.3)), zBuilder.AddVertex(at(a1, 0.3)),
                         zBuilder.AddVertex(at(a1, 0.7)), zBuilder.AddVertex(at(a0, 0.7))};
    std::vector<BrepEdgeUse> vUse;
    for (int i = 0; i < 4; ++i)
        vUse.push_back({zBuilder.AddLineEdge(pv[i], pv[(i + 1) % 4]), 1});
    // The planar face only supplies the topology; its surface is exchanged for the cone below.
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, vUse);
    ASSERT_NE(nullptr, pFace);
    AX_ELEMENT* pTSur = zBuilder.Handles().vTSur.back();
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    // The uv-curves belong to the plane's parameters and are removed here; ax_stfcpu then computes
    // them on the cone.
    ASSERT_EQ(0, ax_UpdateSurfGeometry2(pSurface, pz, AX_UV_MODE_REMOVE));
    nfFreNbf(&pz);
    ASSERT_EQ(0, ax_stfcpu(pFace));
    // Establishes that the curves fit before the step, so that a misfit afterwards comes from the
    // step.
    ASSERT_TRUE(FaceUvcsLieOnEdges(zBuilder.Handles(), pFace, 1e-4));
    NF_SURFACE* pzOld = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pzOld));
    const GeometrySnapshot zBefore = SnapSurface(pzOld);
    const int32_t aiDir[1] = {1};
    // Errors logged on this route are cleared and not checked; the return code and the resulting
    // curves decide.
    erClear();
    EXPECT_EQ(0, st_ChangeConeAxisDirInTSur(pTSur, aiDir));
    erClear();
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pzNew));
    // The net must really have been replaced, otherwise the last check would pass on the old
    // curves.
    EXPECT_FALSE(zBefore == SnapSurface(pzNew));
    EXPECT_TRUE(FaceUvcsLieOnEdges(zBuilder.Handles(), pFace, 1e-4));
}

// A cone net moved after its form was attached: the reversed cone is built
// from the form of the net as it is, so the face does not jump back.
TEST_F(ChangeConeAxisDirTest, StaleFormIsTakenAfreshFromTheNet)
{
    GiveCone({-10, -50, 0.0, 2 * M_PI}, 0);
    NF_SURFACE* pz = Geometry();
    NF_CONE* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfCone(pz, &pzForm));
    ASSERT_NE(nullptr, pzForm);
    // Keeps a copy of the form from before the move, to be attached again to the moved net.
    void* pStale = nullptr;
    ASSERT_EQ(0, nfCpyNbfGeo(pz, &pStale));
    double p0[3], p1[3];
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, pz->uknot[1], pz->vknot[1], pz, p0, nullptr, nullptr));
    // A shift by 5 along z; the translation stands in the fourth column of each row.
    double adM[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1};
    ASSERT_EQ(0, nfMtxNbf(&kTol, adM, pz));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, pz->uknot[1], pz->vknot[1], pz, p1, nullptr, nullptr));
    ASSERT_NEAR(5.0, p1[2] - p0[2], 1e-9);
    // Type and old form are put back on the moved net, so that the form is now 5 off from the
    // control points.
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CONE));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pStale));
    // Taken after the move, so a cone rebuilt from the stale form would miss these points by 5.
    const std::vector<std::array<double, 3>> vBefore = Traces();
    const int32_t aiDir[1] = {1};
    EXPECT_EQ(0, st_ChangeConeAxisDirInTSur(TSur(), aiDir));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<std::array<double, 3>> vAfter = Traces();
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t k = 0; k < vBefore.size(); ++k)
        EXPECT_NEAR(0.0,
                    std::hypot(vBefore[k][0] - vAfter[k][0], vBefore[k][1] - vAfter[k][1],
                               vBefore[k][2] - vAfter[k][2]),
                    1e-7)
            << "sample " << k;
}

// Cones already on the wanted side, cones too short to tell and planes are
// left alone: the body stores the same bytes.
TEST_F(ChangeConeAxisDirTest, ConesOnTheWantedSideAndOtherSurfacesAreKept)
{
    // Two cones reach to both sides of the origin: -10 to 40 goes farther to the plus side and is
    // kept for +1, whichever end is called the bottom. The cones of height 1e-15 are kept for
    // either direction.
    struct Case {
        ConeForm c;
        int iDirection;
    } const aCase[] = {{{0, -50, 0, 2 * M_PI}, -1}, {{-10, 40, 0, 2 * M_PI}, 1}, {{40, -10, 0, 2 * M_PI}, 1},
                       {{0, 1e-15, 0, 2 * M_PI}, 1}, {{0, 1e-15, 0, 2 * M_PI}, -1}, {{20, 60, 0, 2}, 1}};
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.c.dTop);
        GiveCone(t.c, 0);
        const BrepArchiveBytes vBefore = Archive();
        // The body entry is used here so that the walk also visits the planes of the other faces.
        EXPECT_EQ(0, ax_ChangeConeAxisDirInBody(Body(), t.iDirection));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(vBefore, Archive());
    }
}

// Refused input must leave the body as it was, and a forbid-change mark is an answer of its own,
// not an error.
TEST_F(ChangeConeAxisDirTest, BadDirectionsAndForbidChange)
{
    GiveCone({-10, -50, 0, 2 * M_PI}, 0);
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(1, st_ChangeConeAxisDirInTSur(TSur(), nullptr));
    const int32_t aiBad[1] = {3};
    EXPECT_EQ(2, st_ChangeConeAxisDirInTSur(TSur(), aiBad));
    TakeErrors();
    // The preset 7 shows that the function itself writes 0 on this failure.
    int bChanged = 7;
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(29, st_ChangeConeAxisDir(0, Geometry(), &bChanged, &pzNew));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(nullptr, pzNew);
    TakeErrors();
    EXPECT_EQ(vBefore, Archive());

    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_zCube.vFace[0], AX_FORBID_TYPE_PLAIN));
    // Archived again after marking, so that the mark itself does not count as a change.
    const BrepArchiveBytes vMarked = Archive();
    const int32_t aiDir[1] = {1};
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_ChangeConeAxisDirInTSur(TSur(), aiDir));
    EXPECT_EQ(0, TakeErrors());
    // The single surface answers with the forbid-change code, but the walk over the body treats it
    // as no failure and returns 0.
    EXPECT_EQ(0, ax_ChangeConeAxisDirInBody(Body(), 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vMarked, Archive());
}

// The healing step: 1 asks for +1, 2 for -1, other values change nothing.
TEST_F(ChangeConeAxisDirTest, HealingStepFollowsSwitch)
{
    // Switch 2 changes nothing here because it asks for -1, the side on which this cone already
    // lies.
    struct Case {
        int iSwitch;
        int32_t iKind;
        bool bChanged;
    } const aCase[] = {{0, AX_HEAL_TARGET_MODEL, false}, {3, AX_HEAL_TARGET_MODEL, false}, {2, 10, false},
                       {1, AX_HEAL_TARGET_MODEL, true},  {1, 10, true}};
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.iSwitch * 100 + t.iKind);
        // Each case needs a fresh cone, since an earlier one may have reversed it.
        GiveCone({-10, -50, 0, 2 * M_PI}, 0);
        const BrepArchiveBytes vBefore = Archive();
        ax_SetSwitch(AX_SW_CHANGE_CONE_AXIS_DIR, t.iSwitch);
        EXPECT_EQ(0, Exec_ChangeConeAxisDir(HealStepTarget{t.iKind, Body()}));
        EXPECT_EQ(0, TakeErrors());
        NF_CONE* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfCone(Geometry(), &pzForm));
        // A reversed cone has its old top height -50 as the new bottom height 50; otherwise the
        // body must be identical byte for byte.
        if (t.bChanged)
            EXPECT_NEAR(50.0, pzForm->botheight, 1e-9);
        else
            EXPECT_EQ(vBefore, Archive());
    }
}

}  // namespace
