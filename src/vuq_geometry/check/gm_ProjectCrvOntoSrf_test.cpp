// The projection and movement wrappers run the geometry routines with the
// current model's tolerances and settings.
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ProjectCrvOntoSrf.h"
#include "nurbs/nf/nf_project.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/check/gm_CalcMidMovement.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrfSimple.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace geotest;

// The curve a call hands out, freed before the next call and at the end.
struct Result : grh::CurveHolder {
    // Frees the held curve before giving out the address. The wrappers null the pointer on entry
    // without freeing it, so passing &p of a filled holder would leak the curve.
    NW_CURVE** Out()
    {
        Reset();
        return &p;
    }
};

// Gives model tolerances 0, 2 and 3 and the UV tolerance different values, so a wrapper that reads
// the wrong index passes different numbers on to the routine.
class ProjectCrvOntoSrfWrapperTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-5));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 2.0));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-4));
        // Read after the settings above, so the calculation tolerances come from the model as just
        // configured.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

// Exact equality on purpose: both curves should come from the same routine with the same inputs,
// so the slightest difference means that a tolerance or setting differed. There are order + count
// knots and four doubles per control point. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void ExpectSameCurve(const NW_CURVE* a, const NW_CURVE* b)
{
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(a->mord, b->mord);
    ASSERT_EQ(a->ncpnt, b->ncpnt);
    for (int i = 0; i < a->mord + a->ncpnt; ++i)
        EXPECT_EQ(a->knot[i], b->knot[i]);
    for (int i = 0; i < 4 * a->ncpnt; ++i)
        EXPECT_EQ(a->cpnt[i], b->cpnt[i]);
}

} // namespace

TEST_F(ProjectCrvOntoSrfWrapperTest, ProjectsWithTheModelTolerances)
{
    SurfacePtr s = Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
    // Runs above the plane at a slant and stays over the 2 by 3 patch, so the projection is a
    // plain segment.
    CurvePtr c = Line({0.2, 0.5, 1.0}, {1.7, 2.5, 0.4});
    Result r, direct, simple;
    ASSERT_EQ(0, gm_ProjectCrvOntoSrf(m_adTol, c.get(), s.get(), nullptr, &r.p));
    // The line's foot on z = 0, within the model's fitting tolerance.
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        double P[3];
        ASSERT_EQ(0, nwCvVect(r.p, t, 0, P, nullptr));
        // Dividing by 5, the length of (4, -3), turns the line equation into a true distance that
        // can be held against the fitting tolerance.
        EXPECT_NEAR(0.0, P[2], 1e-9);
        // (x, y) on the segment from (0.2, 0.5) to (1.7, 2.5): 4x - 3y + 0.7 = 0.
        EXPECT_NEAR(0.0, (4 * P[0] - 3 * P[1] + 0.7) / 5.0, m_adTol[2]);
    }
    // The same as the routine given model tolerances 0 and 3, the UV
    // tolerance and the model's settings.
    double dTol0 = 0, dTol3 = 0, dUv = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dTol3));
    ASSERT_EQ(0, ax_GetModelUVTolerance(m_pzModel, 0, &dUv));
    EXPECT_EQ(1e-3, dTol0);
    const GrgGeometryRoutines zCtx(m_pzModel);
    // The reference result: the routine called directly with the values the wrapper is expected to
    // gather.
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(&zCtx, m_adTol, dTol0, dTol3, dUv, c.get(), s.get(), nullptr, &direct.p));
    ExpectSameCurve(direct.p, r.p);
    ASSERT_EQ(0, gm_ProjectCrvOntoSrfSimple(m_adTol, c.get(), s.get(), &simple.p));
    ExpectSameCurve(direct.p, simple.p);
    int32_t iCollapsed = -1;
    // r still holds the first result, so Out() is needed here to free it.
    ASSERT_EQ(0, gm_ProjectCrvOntoSrf2(m_adTol, c.get(), s.get(), nullptr, r.Out(), &iCollapsed));
    EXPECT_EQ(0, iCollapsed);
    ExpectSameCurve(direct.p, r.p);
}

// The line stands upright on the plane, so all of it projects to (0.5, 0.5, 0). The first wrapper
// reports that as code 12, the second as success with the flag set; neither gives a curve.
TEST_F(ProjectCrvOntoSrfWrapperTest, CollapseAndMissingModel)
{
    SurfacePtr s = Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
    CurvePtr c = Line({0.5, 0.5, 1.0}, {0.5, 0.5, 2.0});
    Result r;
    EXPECT_EQ(12, gm_ProjectCrvOntoSrf(m_adTol, c.get(), s.get(), nullptr, &r.p));
    EXPECT_EQ(nullptr, r.p);
    int32_t iCollapsed = 0;
    EXPECT_EQ(0, gm_ProjectCrvOntoSrf2(m_adTol, c.get(), s.get(), nullptr, r.Out(), &iCollapsed));
    EXPECT_EQ(1, iCollapsed);
    EXPECT_EQ(nullptr, r.p);

    // Without a current model the tolerance reader's code comes back.
    _AX_MODEL* pzModel = ax_GetModel();
    // Only EXPECT is used until the model is put back, so a failed check cannot leave the test
    // early with no current model.
    ax_SetModel(nullptr);
    double dNoModel = 0.0;
    // The expected code is taken from the reader itself, so the test does not depend on its
    // number.
    const int iReader = ax_GetTolByIndex(0, &dNoModel);
    EXPECT_NE(0, iReader);
    // The tolerance read fails before the projection starts, so the reader's code must pass
    // through the wrapper unchanged.
    EXPECT_EQ(iReader, gm_ProjectCrvOntoSrf(m_adTol, c.get(), s.get(), nullptr, r.Out()));
    EXPECT_EQ(iReader, gm_ProjectCrvOntoSrf2(m_adTol, c.get(), s.get(), nullptr, r.Out(), &iCollapsed));
    double d0 = -1, d1 = -1;
    EXPECT_EQ(iReader, gm_CalcTerminalMovement(c.get(), c.get(), &d0, &d1));
    double adNoModel[3];
    // gm_CalcMidMovement is held to the code of ax_GetTol, not to that of ax_GetTolByIndex as the
    // terminal movement is.
    const int iCalcReader = ax_GetTol(adNoModel);
    EXPECT_NE(0, iCalcReader);
    EXPECT_EQ(iCalcReader, gm_CalcMidMovement(c.get(), c.get(), 0, &d0));
    // d0 went through both failed movement calls and must still hold its start value.
    EXPECT_EQ(-1, d0);
    ax_SetModel(pzModel);
}

TEST_F(ProjectCrvOntoSrfWrapperTest, MovementsOfTwoLines)
{
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0});
    CurvePtr b = Line({0, 3, 4}, {2, 1, 0});
    double dStart = -1, dEnd = -1;
    ASSERT_EQ(0, gm_CalcTerminalMovement(a.get(), b.get(), &dStart, &dEnd));
    // Starts (0, 0, 0) and (0, 3, 4) are 5 apart, ends (2, 0, 0) and (2, 1, 0) 1 apart; the
    // different values show up swapped outputs.
    EXPECT_DOUBLE_EQ(5.0, dStart);
    EXPECT_DOUBLE_EQ(1.0, dEnd);
    double d = -1;
    ASSERT_EQ(0, gm_CalcMidMovement(a.get(), b.get(), 0, &d));
    EXPECT_NEAR(std::sqrt(8.0), d, 1e-12); // (1, 0, 0) to (1, 2, 2)
    // The same curves with 3 as the third argument are refused, so the code 1 comes from that
    // argument.
    EXPECT_EQ(1, gm_CalcMidMovement(a.get(), b.get(), 3, &d));
}

TEST_F(ProjectCrvOntoSrfWrapperTest, FromAGivenStartAcrossTheSeamOfACylinder)
{
    // Radius 2 about the z axis, the seam at angle 0; an arc of radius 2.6
    // at height 0.5 across it.
    SurfacePtr s = FullCylinder({0, 0, 0}, 2.0, -1.0, 1.0);
    // From angle -0.7 to 0.9, so the arc passes the seam at 0 inside its run and not at an end.
    CurvePtr c = Arc({0, 0, 0.5}, 2.6, -0.7, 0.9, 2);
    ASSERT_NE(nullptr, s);
    ASSERT_NE(nullptr, c);
    double P[3], F[3], adStart[2], d = 0;
    int iSt = 0;
    ASSERT_EQ(0, nwCvVect(c.get(), 0.0, 0, P, nullptr));
    // Drops the arc's start point onto the cylinder to get its (u, v), the start handed to the
    // wrapper. The distance must be 2.6 - 2 = 0.6, which confirms the foot is on the near side.
    ASSERT_EQ(0, nfSfPrp0(s.get(), P, F, &adStart[0], &adStart[1], &d, &iSt));
    EXPECT_NEAR(0.6, d, 1e-9);
    Result r, direct;
    ASSERT_EQ(0, gm_ProjectCrvOntoSrf(m_adTol, c.get(), s.get(), adStart, &r.p));
    ASSERT_NE(nullptr, r.p);
    for (int i = 0; i <= 400; ++i) {
        double Q[3];
        // Samples between knot[3] and knot[ncpnt], which is the whole parameter range only for a
        // curve of order 4; another order would need knot[mord - 1].
        ASSERT_EQ(0, nwCvVect(r.p, r.p->knot[3] + (r.p->knot[r.p->ncpnt] - r.p->knot[3]) * i / 400.0, 0, Q, nullptr));
        // Radius 2 and height 0.5 at each sample mean the curve keeps to the cylinder through the
        // seam, with no jump or short cut across it.
        EXPECT_NEAR(2.0, std::hypot(Q[0], Q[1]), m_adTol[2]);
        EXPECT_NEAR(0.5, Q[2], m_adTol[2]);
    }
    // The ends at angles -0.7 and 0.9.
    double A[3], B[3];
    ASSERT_EQ(0, nwCvVect(r.p, r.p->knot[3], 0, A, nullptr));
    ASSERT_EQ(0, nwCvVect(r.p, r.p->knot[r.p->ncpnt], 0, B, nullptr));
    // The end angles show that the whole arc was projected in its own direction. Both are well
    // away from pi, where atan2 jumps, so they compare directly.
    EXPECT_NEAR(-0.7, std::atan2(A[1], A[0]), m_adTol[2]);
    EXPECT_NEAR(0.9, std::atan2(B[1], B[0]), m_adTol[2]);
    // The routine given the same start and the model's tolerances.
    double dTol0 = 0, dTol3 = 0, dUv = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dTol3));
    ASSERT_EQ(0, ax_GetModelUVTolerance(m_pzModel, 0, &dUv));
    const GrgGeometryRoutines zCtx(m_pzModel);
    // Given the same adStart, so equality with the wrapper's curve also shows that the start is
    // passed on.
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(&zCtx, m_adTol, dTol0, dTol3, dUv, c.get(), s.get(), adStart, &direct.p));
    ExpectSameCurve(direct.p, r.p);
    int32_t iCollapsed = -1;
    // The second wrapper must give the same curve from that start and report no collapse.
    ASSERT_EQ(0, gm_ProjectCrvOntoSrf2(m_adTol, c.get(), s.get(), adStart, r.Out(), &iCollapsed));
    EXPECT_EQ(0, iCollapsed);
    ExpectSameCurve(direct.p, r.p);
}
