// The conversions and the rebuild from forms with the current model's
// tolerances: model tolerance 0 decides whether a nearly full sphere
// closes and whether a rebuilt net's corners still count as met; without a
// model nothing is converted.
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

template <class F>
void SetFrame(F* p)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
        p->origin[k] = 0.0, p->u_vec[k] = x[k], p->v_vec[k] = y[k], p->n_vec[k] = n[k];
}

// A unit sphere whose turn stops 0.004 short of the full one: its seam
// edges lie 0.004 apart at the equator.
NF_SPHERE NearlyFullSphere()
{
    NF_SPHERE z{};
    z.type = NF_TYPE_SPHERE;
    SetFrame(&z);
    z.rad = 1.0, z.bgnang = 0.0, z.endang = 2.0 * M_PI - 0.004, z.topang = 0.0, z.botang = M_PI;
    return z;
}

NF_CYLINDER HalfCylinder()
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    SetFrame(&z);
    z.rad = 1.0, z.bgnang = 0.0, z.endang = M_PI, z.botheight = 0.0, z.topheight = 1.0;
    return z;
}

class GmCnvAnalyticToNURBTest : public axtest::KernelModelFixture {
protected:
    void SetDistance(double d) { ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, d)); }
};

TEST_F(GmCnvAnalyticToNURBTest, ModelToleranceZeroDecidesWhetherANearlyFullSphereCloses)
{
    const NF_SPHERE z = NearlyFullSphere();
    struct Row {
        const char* name;
        double dDistance;
        int iClosed;
    } const aRow[] = {{"gap below the distance", 0.01, 1}, {"gap above the distance", 0.001, 0}};
    for (const Row& r : aRow) {
        SetDistance(r.dDistance);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gm_CnvSphereToNURB(0, 0, &z, &pz)) << r.name;
        EXPECT_EQ(pz->uclsflg, r.iClosed) << r.name;
        EXPECT_EQ(pz->vpolflg, 3) << r.name;
        nfFreNbf(&pz);
    }
}

TEST_F(GmCnvAnalyticToNURBTest, TheRebuildAcceptsCornersWithinModelToleranceZero)
{
    const NF_CYLINDER z = HalfCylinder();
    SetDistance(0.01);
    NF_SURFACE* pzOld = nullptr;
    ASSERT_EQ(0, gm_CnvCylinderToNURB(1, 1, &z, &pzOld));
    // The last corner drifted by 0.005.
    double* q = pzOld->cpnt + (static_cast<std::size_t>(pzOld->ucpnt) * pzOld->vcpnt - 1) * 4;
    q[2] += 0.005 * q[3];
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Row {
        const char* name;
        double dDistance;
        int iResult;
    } const aRow[] = {{"drift within the distance", 0.01, 0}, {"drift beyond the distance", 0.001, 255}};
    for (const Row& r : aRow) {
        SetDistance(r.dDistance);
        NF_SURFACE* pzNew = nullptr;
        EXPECT_EQ(r.iResult, gm_RecalcNurbsSurfFromAnalytic(adTol, pzOld, &pzNew)) << r.name;
        EXPECT_EQ(pzNew != nullptr, r.iResult == 0) << r.name;
        if (pzNew != nullptr) {
            EXPECT_EQ(pzNew->rotprm, 1);
            EXPECT_EQ(pzNew->nrmdir, 1);
            // The profile runs from the top down: the last corner is back
            // at the bottom height.
            EXPECT_NEAR(pzNew->cpnt[(static_cast<std::size_t>(pzNew->ucpnt) * pzNew->vcpnt - 1) * 4 + 2], 0.0, 1e-12);
        }
        nfFreNbf(&pzNew);
        // The form-only rebuild takes any drift.
        EXPECT_EQ(0, gm_RecalcNurbsSurfFromAnalytic2(adTol, pzOld, &pzNew)) << r.name;
        nfFreNbf(&pzNew);
    }
    nfFreNbf(&pzOld);
}

// Bands between two latitudes have no pole, whatever the selectors; a cap
// has one at the end of the meridian that meets the axis, the sphere two.
// The pole flags belong to the meridian's direction: v when the rotation
// runs along u, u otherwise.
TEST_F(GmCnvAnalyticToNURBTest, SpherePolesOnlyWhereTheMeridianMeetsTheAxis)
{
    SetDistance(0.01);
    struct Row {
        const char* name;
        double dTop, dBot, dEnd;
        bool bTop, bBot;
    } const aRow[] = {
        {"full band", M_PI / 4, 3 * M_PI / 4, 2 * M_PI, false, false},
        {"half band", M_PI / 4, 3 * M_PI / 4, M_PI, false, false},
        {"narrow band", 1.5, 1.6, 2 * M_PI, false, false},
        {"top cap", 0.0, M_PI / 2, 2 * M_PI, true, false},
        {"bottom cap", M_PI / 2, M_PI, 2 * M_PI, false, true},
        {"full sphere", 0.0, M_PI, 2 * M_PI, true, true},
    };
    for (const Row& r : aRow) {
        NF_SPHERE z = NearlyFullSphere();
        z.topang = r.dTop, z.botang = r.dBot, z.endang = r.dEnd;
        for (int iRot = 0; iRot < 2; ++iRot)
            for (int iNrm = -1; iNrm < 2; ++iNrm) {
                SCOPED_TRACE(testing::Message() << r.name << " rotation " << iRot << " normal " << iNrm);
                NF_SURFACE* pz = nullptr;
                ASSERT_EQ(0, gm_CnvSphereToNURB(iRot, iNrm, &z, &pz));
                const int iAlong = iRot == 0 ? pz->upolflg : pz->vpolflg;
                const int iMeridian = iRot == 0 ? pz->vpolflg : pz->upolflg;
                EXPECT_EQ(iAlong, 0);
                const int nPole = (iMeridian & 1) + (iMeridian >> 1 & 1);
                EXPECT_EQ(nPole, int(r.bTop) + int(r.bBot));
                nfFreNbf(&pz);
            }
    }
}

TEST(GmCnvAnalyticToNURBNoModelTest, WithoutACurrentModelNothingIsConverted)
{
    QrvErrorLogScope zLog;
    const NF_CYLINDER z = HalfCylinder();
    NF_SURFACE* pz = nullptr;
    EXPECT_NE(0, gm_CnvCylinderToNURB(0, 0, &z, &pz));
    EXPECT_EQ(pz, nullptr);
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    NF_SURFACE* pzOld = nullptr;
    NF_SURFACE* pzNew = nullptr;
    EXPECT_NE(0, gm_RecalcNurbsSurfFromAnalytic2(adTol, pzOld, &pzNew));
    EXPECT_EQ(pzNew, nullptr);
}

} // namespace
