/*
 * Tests the rotation of a closed base surface that moves its seam to a better place. The angle
 * tests check the step table and its environment overrides; the others turn real faces and compare
 * points on the surface, the uv curves and the 3D curves before and after. A counter drives the
 * attempts: -1 means not started, and at 10 no further rotation is tried. Since the environment
 * changes the angles, tests that depend on them set or clear the variables through a holder that
 * restores them.
 */
#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"
#include "vuq_seam/ax_CreateSeamOfFace.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_seam/sm_PutBackBaseSurface.h"
#include "vuq_seam/sm_RotateBaseSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Sets or clears an environment variable for the life of the holder.
class EnvValue {
public:
    // A null acValue removes the variable, so a test can rule out a setting inherited from the
    // shell. The old value is copied into a string because the pointer from getenv may become
    // invalid once setenv or unsetenv runs.
    EnvValue(const char* acName, const char* acValue) : m_strName(acName)
    {
        const char* acOld = std::getenv(acName);
        m_bHad = acOld != nullptr;
        if (m_bHad)
            m_strOld = acOld;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    // m_bHad tells a variable that was set to an empty text from one that was not set at all, so
    // both states come back as they were.
    ~EnvValue()
    {
        if (m_bHad)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName, m_strOld;
    bool m_bHad = false;
};

// Where the seam sits after each step, in degrees mod 360.
double SeamAfter(int nStep)
{
    // Each step is a turn relative to the position before it, so the seam's place is the sum of
    // steps 0 to nStep, reduced to one full turn.
    double dSum = 0.0;
    for (int n = 0; n <= nStep; ++n) {
        double d = 0.0;
        EXPECT_EQ(0, sp_GetRotationDegree(n, &d));
        dSum += d;
    }
    return std::fmod(dSum, 360.0);
}

} // namespace

TEST(SeamRotationAngles, CumulativeStepsVisitTheDescribedPositions)
{
    // Both variables are cleared because either one would change the angles checked below.
    EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
    EnvValue base("QRV_SEAM_ROTATION_ANGLE", nullptr);
    // The first four positions are the quarter turns, the next four the multiples of 72 degrees
    // other than 0.
    const double adSeam[] = {0, 180, 90, 270, 72, 144, 216, 288};
    for (int n = 0; n < 8; ++n)
        EXPECT_NEAR(adSeam[n], SeamAfter(n), 1e-12) << "step " << n;
    // Then e + 14 and about 45.7 degrees from the start.
    EXPECT_NEAR(16.718281828459045, SeamAfter(8), 1e-9);
    // Step 9 adds the base angle times the square root of 3, about 28.96 degrees, to the 16.72
    // reached after step 8.
    EXPECT_NEAR(std::fmod(16.718281828459045 * (1 + std::sqrt(3.0)), 360.0), SeamAfter(9), 1e-9);

    QrvErrorLogScope log;
    double d = -1.0;
    EXPECT_EQ(100, sp_GetRotationDegree(10, &d));
    // The output is written on failure too: d held -1.0 before the call and must read 0.0 after
    // it.
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(100, sp_GetRotationDegree(-1, &d));
}

TEST(SeamRotationAngles, EnvironmentOverrides)
{
    struct Case {
        const char* acName;
        const char* acForce;
        const char* acBase;
        double dStep1;
        double dStep8;
        double dForced;
    };
    // The default base angle, e + 14 in degrees, which applies when the environment gives no
    // usable base.
    const double e14 = 16.718281828459045;
    // Step 8 first adds 72 degrees to bring the seam from 288 back to 0 and then the base angle:
    // with a base of 20 that is 92. A forced angle replaces step 1 and leaves step 8 alone, while
    // a base changes step 8 and leaves step 1 alone.
    const Case aCase[] = {
        {"forced step 1", "30", nullptr, 30.0, e14 + 72.0, 30.0},
        {"own base", nullptr, "20", 180.0, 92.0, 0.0},
        {"base 0 keeps e + 14", nullptr, "0", 180.0, e14 + 72.0, 0.0},
        {"base as text keeps e + 14", nullptr, "abc", 180.0, e14 + 72.0, 0.0},
        {"negative force is ignored", "-5", nullptr, 180.0, e14 + 72.0, 0.0},
    };
    // The holders are renewed in each pass, so a null entry really clears the variable. The cases
    // share one process, so the angle functions must not keep a value from an earlier call.
    for (const Case& c : aCase) {
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", c.acForce);
        EnvValue base("QRV_SEAM_ROTATION_ANGLE", c.acBase);
        double d1 = 0, d8 = 0;
        ASSERT_EQ(0, sp_GetRotationDegree(1, &d1)) << c.acName;
        ASSERT_EQ(0, sp_GetRotationDegree(8, &d8)) << c.acName;
        EXPECT_DOUBLE_EQ(c.dStep1, d1) << c.acName;
        EXPECT_DOUBLE_EQ(c.dStep8, d8) << c.acName;
        EXPECT_DOUBLE_EQ(c.dForced, sp_GetForcedRotationAngle()) << c.acName;
    }
}

namespace {
class SeamRotationLoop : public seamtest::SeamFaceFixture {};
}

TEST_F(SeamRotationLoop, CountersAndTheFirstCheck)
{
    EnvValue base("QRV_SEAM_ROTATION_ANGLE", nullptr);
    AX_ELEMENT* pFace = BuildCylinderPart(-M_PI / 2, M_PI / 2, false);
    {
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
        // A seam that lies well is left: the counter only starts.
        int iCounter = -1, bRotated = -1;
        // The counter moves from -1 to 0, which marks the loop as started although nothing was
        // turned.
        EXPECT_EQ(0, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_EQ(0, bRotated);
        EXPECT_EQ(0, iCounter);

        QrvErrorLogScope log;
        // Steps 0 to 9 exist, so a counter of 10 means they are used up and the call is refused
        // before another turn.
        iCounter = 10;
        EXPECT_EQ(105, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_TRUE(log.Has("sm_CheckSeamRotateNeccesity2", "we will not try rotation any more."));
    }
    {
        // Forced: rotation is taken as needed without asking, and the first
        // step turns the surface by 30 degrees' share of its range, where the
        // seam lies well.
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", "30");
        // The surface is copied before the call because the turn changes the face's geometry; the
        // copy is what the turned surface is compared with.
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pFace, &pzBefore));
        geotest::SurfacePtr pBefore(pzBefore);
        QrvErrorLogScope log;
        int iCounter = -1, bRotated = -1;
        EXPECT_EQ(0, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_EQ(1, bRotated);
        EXPECT_EQ(1, iCounter);
        const NF_SURFACE* pzAfter = fptest::SurfaceOf(pFace);
        const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
        for (double u : {0.0, 0.4, 0.95})
            for (double v : {0.0, 1.0}) {
                double a[3], b[3];
                // 30 of 360 degrees is 1/12 of the range, so the point at u on the turned surface
                // was at u + 1/12 before. For u = 0.95 the sum 1.0333 passes the end and fmod
                // brings it to 0.0333.
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, std::fmod(u + 1.0 / 12.0, 1.0), v, pzBefore, a, nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pzAfter, b, nullptr, nullptr));
                EXPECT_LT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 1e-12) << u << ", " << v;
            }
        // The log holding no entry of the necessity check fits a forced turn, which skips that
        // question.
        EXPECT_FALSE(log.HasName("sp_CheckSeamRotateNeccesity"));
    }
}

TEST_F(SeamRotationLoop, OnlyClosedDirectionsTurn)
{
    QrvErrorLogScope log;
    // The rectangle is open in the direction asked for, so there is no seam to move and the turn
    // is refused.
    EXPECT_EQ(160, sm_RotateBaseSurface2(m_adTol, BuildRectangle(), 0, 90.0));
    EXPECT_TRUE(log.Has("sp_RotateClosdSurface", "not closed surface"));
}

// A cylinder with its form turns about its axis, in the direction of its
// angle only; the seam lands exactly on the angle, the uv curves follow.
TEST_F(SeamRotationLoop, ACylinderTurnsAboutItsAxis)
{
    AX_ELEMENT* pFace = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    auto* pzForm = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
    pzForm->u_vec[0] = pzForm->v_vec[1] = pzForm->n_vec[2] = 1.0;
    pzForm->rad = kR;
    pzForm->endang = 2 * M_PI;
    pzForm->topheight = 1.0;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    // The angle of the cylinder runs along u, parameter 0. That is why direction 1 is refused
    // below and direction 0 is accepted.
    pz->rotprm = 0;
    {
        QrvErrorLogScope log;
        EXPECT_EQ(140, sm_RotateBaseSurface2(m_adTol, pFace, 1, 90.0));
        EXPECT_TRUE(log.Has("sp_RotateCylinder", "invalid rotate direction"));
        // A refused turn must leave the face on the very same surface object, not on an equal
        // copy.
        EXPECT_EQ(pz, fptest::SurfaceOf(pFace));
    }
    ASSERT_EQ(0, sm_RotateBaseSurface2(m_adTol, pFace, 0, 200.0));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    const double a = 200.0 * M_PI / 180.0;
    double p[3];
    // The surface is fetched from the face again, since pz was read before the turn. At u = 0 it
    // must now lie at 200 degrees, about (-0.940 kR, -0.342 kR), at half the height.
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.0, 0.5, fptest::SurfaceOf(pFace), p, nullptr, nullptr));
    EXPECT_LT(std::hypot(p[0] - kR * std::cos(a), p[1] - kR * std::sin(a), p[2] - 0.5), 1e-9);
    // The face's uv curves still start at its vertices.
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            ASSERT_NE(nullptr, pz2D);
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
            double uv[3], q[3], r[3];
            // knot[mord - 1] is the start parameter of a B-spline curve, so this takes the first
            // point of the uv curve and the next line that of the 3D curve.
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pz2D->knot[pz2D->mord - 1], pz2D, uv, nullptr, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pz3D->knot[pz3D->mord - 1], pz3D, q, nullptr, nullptr));
            // The u value is wrapped into 0 to 1 because a turn may carry uv curves past the seam.
            // The face spans u 0.125 to 0.375; less 200/360 that is -0.431 to -0.181, which is the
            // same place as 0.569 to 0.819.
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0] - std::floor(uv[0]), uv[1], fptest::SurfaceOf(pFace), r, nullptr,
                                  nullptr));
            EXPECT_LT(std::hypot(q[0] - r[0], q[1] - r[1], q[2] - r[2]), 1e-9);
        }
}

TEST_F(SeamRotationLoop, StateMachinePasses)
{
    EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
    struct Case {
        const char* acName;
        bool bCylinder;
        int iU0, iV0;  // counters before the pass
        int iMethod;
        int iResult;
        int iU1, iV1;  // counters after it
    };
    // Where the pass is refused, with 60 for the used-up loop or 2 for the bad method, both
    // counters must stay as they were. A counter of -1 also stays for a direction that is not
    // closed.
    const Case aCase[] = {
        {"closed in neither direction", false, -1, -1, 0, 0, -1, -1},
        // The seam of the face lies well: the u loop starts and stops.
        {"closed in u, first pass", true, -1, -1, 0, 0, 0, -1},
        {"closed in u, loop exhausted", true, 10, -1, 0, 60, 10, -1},
        {"bad method", true, -1, -1, 3, 2, -1, -1},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = c.bCylinder ? BuildCylinderPart(-M_PI / 2, M_PI / 2, false) : BuildRectangle();
        QrvErrorLogScope log;
        int iU = c.iU0, iV = c.iV0, iDirState = -1, iTry = 0, bBoth = -1;
        NF_SURFACE* pzSaved = nullptr;
        // The v counter is passed before the u counter, the reverse of their order in the case
        // table; swapping them would still compile.
        EXPECT_EQ(c.iResult, sp_IncrementRotation(m_adTol, -1.0, -1.0, pFace, c.iMethod, &iV, &iU, &iDirState, &iTry,
                                                  &pzSaved, &bBoth))
            << c.acName;
        EXPECT_EQ(c.iU1, iU) << c.acName;
        EXPECT_EQ(c.iV1, iV) << c.acName;
        EXPECT_EQ(nullptr, pzSaved) << c.acName << ": one closed direction never saves the surface";
        EXPECT_EQ(0, iTry) << c.acName;
    }
    QrvErrorLogScope log;
    int i = 0;
    EXPECT_EQ(1, sp_IncrementRotation(m_adTol, -1.0, -1.0, BuildRectangle(), 0, nullptr, &i, &i, &i, nullptr, nullptr));
}

// A face put back on its saved surface after a turn gets its uv curves in
// the old parameters again (the replacement alone left it without any).
TEST_F(SeamRotationLoop, APutBackFaceGetsItsUvCurvesAgain)
{
    AX_ELEMENT* pFace = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    NF_SURFACE* pzSaved = nullptr;
    // The copy stays with the test through the put-back: it is evaluated again below and released
    // by pSaved at the end, so the face must not take it over.
    ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pFace, &pzSaved));
    geotest::SurfacePtr pSaved(pzSaved);
    ASSERT_EQ(0, sm_RotateBaseSurface2(m_adTol, pFace, 0, 90.0));
    ASSERT_EQ(0, sm_PutBackBaseSurface(pFace, pzSaved));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    const NF_SURFACE* pzNow = fptest::SurfaceOf(pFace);
    double a[3], b[3];
    // One point is enough to notice a turn that was not undone: after 90 degrees, u = 0.3 would
    // give the point formerly at 0.55.
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.3, 0.5, pzSaved, a, nullptr, nullptr));
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.3, 0.5, pzNow, b, nullptr, nullptr));
    EXPECT_LT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 1e-12);
    int nUvc = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            ASSERT_NE(nullptr, pz2D);
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
            for (int iEnd = 0; iEnd < 2; ++iEnd) {
                // The valid range of a B-spline runs from knot[mord - 1] to knot[ncpnt], which
                // gives the two ends of the uv curve.
                const double t2 = iEnd == 0 ? pz2D->knot[pz2D->mord - 1] : pz2D->knot[pz2D->ncpnt];
                double uv[3], q[3], r[3];
                ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t2, pz2D, uv, nullptr, nullptr));
                // Here u is used without wrapping, unlike in the cylinder test, because the uv
                // curves should be back in the parameters they had before the turn.
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzNow, r, nullptr, nullptr));
                // Either end of the 3D curve: a uv curve may run against it.
                double dBest = 1e300;
                for (const double t3 : {pz3D->knot[pz3D->mord - 1], pz3D->knot[pz3D->ncpnt]}) {
                    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t3, pz3D, q, nullptr, nullptr));
                    dBest = std::min(dBest, std::hypot(q[0] - r[0], q[1] - r[1], q[2] - r[2]));
                }
                EXPECT_LT(dBest, 1e-6);
            }
            ++nUvc;
        }
    // Without this count a face left with no uv curves would pass, since the loops above would
    // then check nothing.
    EXPECT_GT(nUvc, 0);
}
