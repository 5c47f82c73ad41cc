#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;
typedef std::array<double, 3> P;

class SurfaceCheckItemsTest : public BrepCubeFixture {
protected:
    // Corners (u, v) = (0,0), (0,1), (1,0), (1,1) of a bilinear patch.
    AX_ELEMENT* Patch(const P& a, const P& b, const P& c, const P& d)
    {
        std::vector<double> v;
        for (const P* p : {&a, &b, &c, &d}) {
            v.insert(v.end(), p->begin(), p->end());
            v.push_back(1.0);
        }
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
        AX_ELEMENT* pTSur = m_zCube.vTSur[0];
        AX_ELEMENT* pSurface = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry(pSurface, pz));
        nfFreNbf(&pz);
        return pTSur;
    }
    // The cubic through (0,0), (3,2), (-2,2), (1,0) swept from z = 0 to 1:
    // the curve crosses itself near t = 0.0675 and t = 0.9325.
    AX_ELEMENT* LoopedSweep()
    {
        const double aadP[4][2] = {{0, 0}, {3, 2}, {-2, 2}, {1, 0}};
        std::vector<double> v;
        for (const auto& p : aadP)
            for (double z : {0.0, 1.0})
                v.insert(v.end(), {p[0], p[1], z, 1.0});
        const double adU[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(4, 2, 4, 2, v.data(), adU, adV, &pz));
        AX_ELEMENT* pTSur = m_zCube.vTSur[0];
        AX_ELEMENT* pSurface = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry(pSurface, pz));
        nfFreNbf(&pz);
        return pTSur;
    }
};

// The self-intersection check: a flat convex patch and one bent out of its
// plane are clean (with marks, the clean one is marked); the sweep of a
// looped curve is recorded with two parameter points that meet in space.
TEST_F(SurfaceCheckItemsTest, SelfIntersectionOfPatches)
{
    ASSERT_EQ(0, ck_InitControlData2(1));
    const int iSaved = ax_GetCheckedModifyNum();
    ax_SetCheckedModifyNum(-1);
    unsigned int uFound = 7;
    AX_ELEMENT* pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &uFound));
    EXPECT_EQ(0u, uFound);
    int bMarked = 0, iStatus = 0;
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(pTSur, &bMarked, &iStatus));
    EXPECT_EQ(1, bMarked);
    EXPECT_EQ(1, iStatus);

    pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0.5});
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect(pTSur, 0.01, &uFound));
    EXPECT_EQ(0u, uFound);

    // New geometry drops the mark.
    pTSur = LoopedSweep();
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &uFound));
    EXPECT_EQ(1u, uFound);
    AX_ELEMENT** apz = nullptr;
    int n = 0, bHas = 0;
    ASSERT_EQ(0, ck_GetElementError(pTSur, AX_CHECK_SURFACE_SELF_INTERSECT, &bHas, &n, &apz));
    ASSERT_EQ(1, n);
    AX_ELEMENT* pOut = nullptr;
    int nPlace = 0;
    double* adPlace = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSelfIntersect(apz[0], &pOut, &nPlace, &adPlace));
    EXPECT_EQ(pTSur, pOut);
    ASSERT_EQ(1, nPlace);
    // Two places far apart in parameters that meet within the tolerance.
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    double adTol[3], a[3], b[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_sfvect(adTol, 0, adPlace[0], adPlace[1], pz, a, nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(adTol, 0, adPlace[2], adPlace[3], pz, b, nullptr, nullptr));
    EXPECT_LT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 0.01 + 1e-9);
    EXPECT_GT(std::fabs(adPlace[0] - adPlace[2]), 0.5);
    void* pv = adPlace;
    ax_free(&pv);
    pv = apz;
    ax_free(&pv);
    ax_SetCheckedModifyNum(iSaved);
}

// Corner angles against the threshold: 3 degrees at (0, 0), a collapsed
// side (a pole, whose corners the check leaves out), and the square.
TEST_F(SurfaceCheckItemsTest, UvParallelAtCorners)
{
    const double a = 3.0 * M_PI / 180.0;
    const struct {
        P p00, p01, p10, p11;
        double dThreshold;
        int bWant;
    } aCase[] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, 5.0, 0},
        {{0, 0, 0}, {3 * std::cos(a), 3 * std::sin(a), 0}, {1, 0, 0}, {2, 2, 0}, 2.0, 0},
        {{0, 0, 0}, {3 * std::cos(a), 3 * std::sin(a), 0}, {1, 0, 0}, {2, 2, 0}, 4.0, 1},
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.5, 0},
    };
    for (size_t i = 0; i < sizeof aCase / sizeof aCase[0]; ++i) {
        AX_ELEMENT* pTSur = Patch(aCase[i].p00, aCase[i].p01, aCase[i].p10, aCase[i].p11);
        int bParallel = -1;
        EXPECT_EQ(0, ck_CheckSurfaceUvParallel(pTSur, aCase[i].dThreshold, &bParallel)) << i;
        EXPECT_EQ(aCase[i].bWant, bParallel) << i;
    }
}

}  // namespace
