// A cylinder made from its form is correct; the same with a corner moved
// beyond model tolerance 0 is not; a surface without form is refused. The
// caller's surface is never written.
#include "vuq_geometry/interface/revolution/gm_IsCorrectAnalyticSrf.h"

#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Radius 1 about the z axis, from angle 0 to pi and height 0 to 1, so the surface is open and has
// distinct corners that can be moved.
NF_CYLINDER HalfCylinder()
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
        z.origin[k] = 0.0, z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
    z.rad = 1.0, z.bgnang = 0.0, z.endang = std::acos(-1.0), z.botheight = 0.0, z.topheight = 1.0;
    return z;
}

// Copies the whole net, four doubles per control point, so that a later comparison finds any
// change the call makes to it.
std::vector<double> Net(const NF_SURFACE* pz)
{
    return std::vector<double>(pz->cpnt, pz->cpnt + 4 * static_cast<std::size_t>(pz->ucpnt) * pz->vcpnt);
}

class GmIsCorrectAnalyticSrfTest : public axtest::KernelModelFixture {};

TEST_F(GmIsCorrectAnalyticSrfTest, TheFormMustRebuildTheNet)
{
    // Model tolerance 0 is the yardstick for the drifts below: 0.0005 is within 0.001, and 0.05 is
    // far outside it.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
    const double adTol[3] = {1e-5, 1e-10, 1e-4};
    const NF_CYLINDER zForm = HalfCylinder();
    struct Row {
        const char* name;
        double dDrift;
        int iCorrect;
    } rows[] = {{"as made", 0.0, 1}, {"corner within reach", 0.0005, 1}, {"corner moved away", 0.05, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gm_CnvCylinderToNURB(1, 1, &zForm, &pz));
        // The last control point of the net, a corner of the surface. In a net of 3 by 2 points it
        // would start at (6 - 1) * 4 = 20.
        double* q = pz->cpnt + (static_cast<std::size_t>(pz->ucpnt) * pz->vcpnt - 1) * 4;
        // Coordinates are stored multiplied by the weight q[3]. Adding dDrift * q[3] therefore
        // moves the real z by exactly dDrift, whatever the weight is.
        q[2] += row.dDrift * q[3];
        // Taken after the drift, so a difference later can come only from the call under test.
        const std::vector<double> before = Net(pz);
        int iType = -5;
        ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
        int iCorrect = -1;
        // A wrong form is an answer and not an error: the call returns 0 in every row, and only
        // the flag differs.
        EXPECT_EQ(0, gm_IsCorrectAnalyticSrf(adTol, pz, &iCorrect));
        EXPECT_EQ(row.iCorrect, iCorrect);
        EXPECT_EQ(before, Net(pz));
        int iAfter = -5;
        // The type is compared as well as the net, because the check works by attaching a form
        // again, and that must happen on the copy alone.
        ASSERT_EQ(0, ac_GetNbfType(pz, &iAfter));
        EXPECT_EQ(iType, iAfter);
        nfFreNbf(&pz);
    }
}

// A unit square plane with one corner lifted: the form no longer describes
// the net once the lift leaves model tolerance 0, although the rebuild of a
// plane compares no corners.
TEST_F(GmIsCorrectAnalyticSrfTest, APlaneWithALiftedCornerIsNotAPlane)
{
    // The limit for the distance of control points from the plane. Lifts of 0.01 and 0.1 exceed
    // it, and 0.0005 does not.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
    const double adTol[3] = {1e-5, 1e-10, 1e-4};
    NF_PLANE zForm{};
    zForm.type = NF_TYPE_PLANE;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
        zForm.origin[k] = 0.0, zForm.u_vec[k] = x[k], zForm.v_vec[k] = y[k], zForm.n_vec[k] = n[k];
    zForm.ubgn = 0.0, zForm.uend = 1.0, zForm.vbgn = 0.0, zForm.vend = 1.0;
    struct Row {
        const char* name;
        double dLift;
        int iCorrect;
    } rows[] = {{"flat", 0.0, 1}, {"lift within reach", 0.0005, 1}, {"lift 0.1", 0.1, 0}, {"lift 0.01", 0.01, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gm_CnvPlaneToNURB(&zForm, &pz));
        double* q = pz->cpnt + (static_cast<std::size_t>(pz->ucpnt) * pz->vcpnt - 1) * 4;
        // The lift runs along z, the plane's normal, so the corner's distance from the plane
        // equals dLift.
        q[2] += row.dLift * q[3];
        const std::vector<double> before = Net(pz);
        int iCorrect = -1;
        EXPECT_EQ(0, gm_IsCorrectAnalyticSrf(adTol, pz, &iCorrect));
        EXPECT_EQ(row.iCorrect, iCorrect);
        EXPECT_EQ(before, Net(pz));
        nfFreNbf(&pz);
    }
}

TEST_F(GmIsCorrectAnalyticSrfTest, ASurfaceWithoutFormIsRefused)
{
    const double adTol[3] = {1e-5, 1e-10, 1e-4};
    // Three corners have z = 0 and the fourth has 0.3, so the patch is twisted and no plane fits
    // it. The second index runs fastest in the net.
    std::vector<double> cpt;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            cpt.insert(cpt.end(), {double(i), double(j), 0.3 * i * j, 1.0});
    const double k[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, cpt.data(), k, k, &pz));
    // The type is set to 0 explicitly, so the refusal does not depend on what the constructor
    // leaves there.
    ASSERT_EQ(0, ac_SetNbfType(pz, 0));
    int iCorrect = -1;
    // The refusal has its own code, and the flag is still brought from -1 to 0.
    EXPECT_EQ(3, gm_IsCorrectAnalyticSrf(adTol, pz, &iCorrect));
    EXPECT_EQ(0, iCorrect);
    EXPECT_EQ(1, gm_IsCorrectAnalyticSrf(adTol, pz, nullptr));
    nfFreNbf(&pz);
}

} // namespace
