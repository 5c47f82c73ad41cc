// Revolution surfaces whose profile crosses the axis, and profiles off the
// axis plane. The profile is the arc of radius 1 about (x, z) = (0.5, 0)
// from angle 0 to 180 degrees in three equal rational segments (v knots 1/3,
// 2/3), turned about z: the arc meets the axis where cos b = -1/2, b = 120
// degrees, the knot v = 2/3, at z = sin 120 = sqrt(3)/2. The face covers v
// from 0 (the circle of radius 1.5 at z = 0) to that pole.
#include "vuq_cleaner/face_surface_repair/ax_CheckRevProfileAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimRevSrfWithProfileCrossAxisAll.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::Point3;

const double kRevPoleV = 2.0 / 3.0;
const double kRevPoleZ = std::sqrt(3.0) / 2.0;

class RevProfileTest : public healtest::HealBodyFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    static NF_SURFACE* GeometryOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &p));
        return p;
    }
    static int TypeOf(AX_ELEMENT* pFace)
    {
        int i = -9;
        EXPECT_EQ(0, ac_GetNbfType(GeometryOf(pFace), &i));
        return i;
    }

    // The face described above; its surface typed revolution with a form
    // about z whose profile runs through vProfile (x, z in the xz plane).
    AX_ELEMENT* BuildFace(const std::vector<Point3>& vProfile, int iType = NF_TYPE_REVOLUTION)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v0 = b.AddVertex({1.5, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({0, 0, kRevPoleZ});
        AX_ELEMENT* pCircle = b.AddLineEdge(v0, v0);
        AX_ELEMENT* pMeridian = b.AddLineEdge(v0, v1);
        AX_ELEMENT* pPole = b.AddLineEdge(v1, v1);
        fptest::SetEdgeCurve(pCircle, geotest::Arc({0, 0, 0}, 1.5, 0, 2 * uvtest::PI, 4));
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pPole, &pCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        geotest::SurfacePtr pzSurface = bftest::Revolved(0.5, 0, 1.0, 0, uvtest::PI, 3);
        auto* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
        const double adFrame[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int k = 0; k < 3; ++k) {
            pz->origin[k] = 0;
            pz->u_vec[k] = adFrame[0][k];
            pz->v_vec[k] = adFrame[1][k];
            pz->n_vec[k] = adFrame[2][k];
        }
        pz->prfcrv = shapetest::Curve(2, vProfile).release();
        pz->botprm = 0.0;
        pz->topprm = 1.0;
        pz->bgnang = 0.0;
        pz->endang = 2 * uvtest::PI;
        EXPECT_EQ(0, ac_SetNbfType(pzSurface.get(), NF_TYPE_REVOLUTION));
        EXPECT_EQ(0, ac_UpdateNbfAnalytic(pzSurface.get(), pz));
        EXPECT_EQ(0, ac_SetNbfRotationParam(pzSurface.get(), 0));  // u turns about the axis
        if (iType != NF_TYPE_REVOLUTION) {
            EXPECT_EQ(0, ac_SetNbfType(pzSurface.get(), iType));
        }
        return fptest::AddFaceOnSurface(b, pShell, std::move(pzSurface),
                                        {{pCircle, 1, {0, 0}, {1, 0}, 1},
                                         {pMeridian, 1, {1, 0}, {1, kRevPoleV}, 4},
                                         {pPole, 1, {1, kRevPoleV}, {0, kRevPoleV}, 2},
                                         {pMeridian, -1, {0, 0}, {0, kRevPoleV}, 3}});
    }
};

// Through the axis: from radius 1.5 up and over to -0.5 (the arc's ends).
const std::vector<Point3> kRevCrossing = {{1.5, 0, 0}, {0.5, 0, 2}, {-0.5, 0, 0}};
// Short of the axis: the arc's first half, ending at radius 0.5.
const std::vector<Point3> kRevShort = {{1.5, 0, 0}, {1.5, 0, 1}, {0.5, 0, 1}};

TEST_F(RevProfileTest, AProfileThroughTheAxisIsTrimmedAtThePole)
{
    AX_ELEMENT* pFace = BuildFace(kRevCrossing);
    EXPECT_EQ(0, ax_TrimRevSrfWithProfileCrossAxisInBody(Body(), 1, 0));
    EXPECT_EQ(0, Errors());
    NF_SURFACE* p = GeometryOf(pFace);
    ASSERT_NE(nullptr, p);
    const double vLow = p->vknot[0], vHigh = p->vknot[p->vcpnt + p->vord - 1];
    // The trimmed surface may run over a range of its own: its v ends are
    // the circle at z = 0 and the pole on the axis.
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
    for (double u : {0.0, 0.3, 0.8}) {
        double a[3] = {0, 0, 0};
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, vHigh, p, a, nullptr, nullptr));
        EXPECT_NEAR(0.0, std::hypot(a[0], a[1]), 1e-9);
        EXPECT_NEAR(kRevPoleZ, a[2], 1e-9);
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, vLow, p, a, nullptr, nullptr));
        EXPECT_NEAR(1.5, std::hypot(a[0], a[1]), 1e-9);
        EXPECT_NEAR(0.0, a[2], 1e-9);
    }
    int iStatus = -1;
    EXPECT_EQ(0, ax_GetFaceTrimStatus(pFace, &iStatus));
    EXPECT_EQ(2, iStatus);
}

// The trim works in the body it is given, whichever body is current: the
// face's new trimmed surface takes the next id of its own body, and the
// current body comes back.
TEST_F(RevProfileTest, TheTrimMakesItsTrimmedSurfaceInTheGivenBody)
{
    AX_ELEMENT* pFace = BuildFace(kRevCrossing);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    int32_t iOld = 0;
    ASSERT_EQ(0, ax_getidx(pTSur, &iOld));
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, ax_TrimRevSrfWithProfileCrossAxisInBody(Body(), 1, 0));
    EXPECT_EQ(0, Errors());
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    int32_t iNew = 0;
    ASSERT_EQ(0, ax_getidx(pTSur, &iNew));
    EXPECT_EQ(iOld + 1, iNew);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(RevProfileTest, FlagsAndProfilesThatLeaveTheFaceAlone)
{
    struct Case {
        const char* acName;
        std::vector<Point3> vProfile;
        int bRevolution, bTorus;
    };
    const Case acCase[] = {
        {"crossing, only tori asked for", kRevCrossing, 0, 1},
        {"crossing, nothing asked for", kRevCrossing, 0, 0},
        {"short of the axis", kRevShort, 1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildFace(c.vProfile);
        const auto vBefore = Archive();
        EXPECT_EQ(0, ax_TrimRevSrfWithProfileCrossAxisInBody(Body(), c.bRevolution, c.bTorus));
        EXPECT_EQ(0, Errors());
        EXPECT_TRUE(vBefore == Archive());
    }
    EXPECT_EQ(0, ax_TrimRevSrfWithProfileCrossAxisAll(0, 0));
}

TEST_F(RevProfileTest, TheCleanCubeKeepsItsArchive)
{
    CleanCube();
    const auto vBefore = Archive();
    EXPECT_EQ(0, ax_TrimRevSrfWithProfileCrossAxisInBody(Body(), 1, 1));
    EXPECT_EQ(0, ax_CheckRevProfileInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(RevProfileTest, AProfileOffTheAxisPlaneMakesTheSurfaceGeneral)
{
    struct Case {
        const char* acName;
        std::vector<Point3> vProfile;
        int iType;
    };
    const Case acCase[] = {
        {"in the xz plane", kRevShort, NF_TYPE_REVOLUTION},
        {"leaving the plane by 0.5", {{1.5, 0, 0}, {1.5, 0.5, 1}, {0.5, 0, 1}}, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = BuildFace(c.vProfile);
        EXPECT_EQ(0, ax_CheckRevProfileInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(c.iType, TypeOf(pFace));
        void* pForm = nullptr;
        ac_GetNbfAnalytic(GeometryOf(pFace), &pForm);
        EXPECT_EQ(c.iType == 0, pForm == nullptr);
        erClear();
    }
}

// The cleaner cuts a profile through the axis: the form's profile (1.5, 0,
// 0), (0.5, 0, 2), (-0.5, 0, 0) runs beyond it; the new surface, sampled on
// a grid, ends on the axis along a whole boundary.
TEST_F(RevProfileTest, TheCleanerCutsTheProfileAtTheAxis)
{
    AX_ELEMENT* pFace = BuildFace(kRevCrossing);
    StSwitchOverride zClean(AX_SW_CLEAN_REVSRF, 1);
    const auto vBefore = Archive();
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    NF_SURFACE* p = GeometryOf(pFace);
    ASSERT_NE(nullptr, p);
    const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
    const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
    int nOnAxis = 0;
    double dMinRadius = 1e9;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            double a[3] = {0, 0, 0};
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 8, v0 + (v1 - v0) * j / 8, p, a, nullptr,
                                  nullptr));
            const double r = std::hypot(a[0], a[1]);
            dMinRadius = std::fmin(dMinRadius, r);
            if (r < 1e-6)
                ++nOnAxis;
        }
    EXPECT_EQ(9, nOnAxis);
    EXPECT_LT(dMinRadius, 1e-6);
    EXPECT_FALSE(vBefore == Archive());
}

// The same cut on a body that is not current: it is made in that body and
// the caller's current body stays current.
TEST_F(RevProfileTest, TheCleanerCutsInTheGivenBody)
{
    AX_ELEMENT* pFace = BuildFace(kRevCrossing);
    StSwitchOverride zClean(AX_SW_CLEAN_REVSRF, 1);
    const auto vBefore = Archive();
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_FALSE(vBefore == Archive());
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    EXPECT_EQ(1u, axtest::BrepListOf(Body(), AX_LIST_BODY_TSUR).size());
    EXPECT_EQ(0u, axtest::BrepListOf(pzOther, AX_LIST_BODY_TSUR).size());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(RevProfileTest, TheCleanerLeavesATidyProfileAndTheCubeAlone)
{
    StSwitchOverride zClean(AX_SW_CLEAN_REVSRF, 1);
    BuildFace(kRevShort);
    auto vBefore = Archive();
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
    CleanCube();
    vBefore = Archive();
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
}

// The degenerate-corner face pass (switch 79 bit 1): the same arc profile
// from angle 0 up to the angle b where its radius 0.5 + cos b is r, just
// short of the axis crossing at 120 degrees (z = sqrt(3)/2), turned about
// z with u over [0, 1] and v over the profile; no form attached. The face
// runs round the circle of radius 1.5 at z = 0, up the meridian at u = 0,
// back round the small circle of radius r and down the meridian.
class RevCornerTest : public RevProfileTest {
protected:
    AX_ELEMENT* NearAxisFace(double r)
    {
        const double b = std::acos(r - 0.5);
        m_dTopZ = std::sin(b);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder z(m_pzBody);
        AX_ELEMENT* v0 = z.AddVertex({1.5, 0, 0});
        m_pTop = z.AddVertex({r, 0, m_dTopZ});
        AX_ELEMENT* pCircle = z.AddLineEdge(v0, v0);
        AX_ELEMENT* pMeridian = z.AddLineEdge(v0, m_pTop);
        AX_ELEMENT* pSmall = z.AddLineEdge(m_pTop, m_pTop);
        fptest::SetEdgeCurve(pCircle, geotest::Arc({0, 0, 0}, 1.5, 0, 2 * uvtest::PI, 4));
        fptest::SetEdgeCurve(pSmall, geotest::Arc({0, 0, m_dTopZ}, r, 0, 2 * uvtest::PI, 4));
        geotest::SurfacePtr pzSurface = bftest::Revolved(0.5, 0, 1.0, 0, b, 3);
        NW_CURVE* pzMeridian = nullptr;
        EXPECT_EQ(0, nfVisoCv(pzSurface.get(), 0.0, &pzMeridian));
        fptest::SetEdgeCurve(pMeridian, geotest::CurvePtr(pzMeridian));
        EXPECT_EQ(0, ac_SetNbfType(pzSurface.get(), NF_TYPE_REVOLUTION));
        EXPECT_EQ(0, ac_SetNbfRotationParam(pzSurface.get(), 0));
        return fptest::AddFaceOnSurface(z, z.AddShell(z.AddVolume()), std::move(pzSurface),
                                        {{pCircle, 1, {0, 0}, {1, 0}, 1},
                                         {pMeridian, 1, {1, 0}, {1, 1}, 4},
                                         {pSmall, -1, {0, 1}, {1, 1}, 2},
                                         {pMeridian, -1, {0, 0}, {0, 1}, 3}});
    }
    AX_ELEMENT* m_pTop = nullptr;
    double m_dTopZ = 0.0;
};

TEST_F(RevCornerTest, AProfileEndJustShortOfTheAxisBecomesAPole)
{
    AX_ELEMENT* pFace = NearAxisFace(0.005);
    const StSwitchOverride zClean(AX_SW_CLEAN_REVSRF, 2);
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    NF_SURFACE* p = GeometryOf(pFace);
    ASSERT_NE(nullptr, p);
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
    const double v1 = p->vknot[p->vcpnt + p->vord - 1];
    for (double u : {0.0, 0.25, 0.6}) {
        double a[3] = {0, 0, 0};
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v1, p, a, nullptr, nullptr));
        EXPECT_NEAR(0.0, std::hypot(a[0], a[1]), 1e-6);
        EXPECT_NEAR(kRevPoleZ, a[2], 1e-6);
    }
    // The vertex at the end followed the corner onto the axis.
    const auto q = At(m_pTop);
    EXPECT_NEAR(0.0, std::hypot(q[0], q[1]), 1e-6);
    EXPECT_NEAR(kRevPoleZ, q[2], 1e-6);
}

TEST_F(RevCornerTest, EndsNotNearTheAxisAndOtherFacesAreLeft)
{
    struct Case {
        const char* acName;
        double r;
    };
    // 0.01 is tolerance 0: an end must lie nearer than that.
    const Case aCase[] = {{"0.0101 from the axis", 0.0101}, {"0.2 from the axis", 0.2}};
    const StSwitchOverride zClean(AX_SW_CLEAN_REVSRF, 2);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = NearAxisFace(c.r);
        NF_SURFACE* p = GeometryOf(pFace);
        EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(p, GeometryOf(pFace));
        const auto q = At(m_pTop);
        EXPECT_NEAR(c.r, std::hypot(q[0], q[1]), 1e-12);
    }
    CleanCube();
    const auto vBefore = Archive();
    EXPECT_EQ(0, ax_CleanRevSurfInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
