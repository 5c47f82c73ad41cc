#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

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
};

// The self-intersection check decides a flat convex patch (sound), takes an
// earlier record under option 1, and refuses what it cannot decide.
TEST_F(SurfaceCheckItemsTest, SelfIntersectionDecidesOnlyWhatItCan)
{
    int bSelfInt = -1;
    AX_ELEMENT* pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &bSelfInt));
    EXPECT_EQ(0, bSelfInt);
    // Corners (1,0) and (1,1) swapped: the patch folds over itself.
    pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    EXPECT_EQ(AX_RC_NOT_AVAILABLE, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &bSelfInt));
    EXPECT_EQ(0, bSelfInt);
    // Bent out of its plane.
    pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0.5});
    EXPECT_EQ(AX_RC_NOT_AVAILABLE, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &bSelfInt));

    pTSur = Patch({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0});
    AX_ELEMENT* apz[1] = {pTSur};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_SURFACE_SELF_INTERSECT, 1, apz, nullptr));
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 1, &bSelfInt));
    EXPECT_EQ(1, bSelfInt);
    EXPECT_EQ(0, ck_CheckSurfaceSelfIntersect2(pTSur, 0.01, 0, &bSelfInt));
    EXPECT_EQ(0, bSelfInt);
    EXPECT_EQ(1, ck_CheckSurfaceSelfIntersect2(nullptr, 0.01, 1, &bSelfInt));
}

// Corner angles against the threshold: 3 degrees at (0, 0), a collapsed
// side (zero derivative), and the square.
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
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.5, 1},
    };
    for (size_t i = 0; i < sizeof aCase / sizeof aCase[0]; ++i) {
        AX_ELEMENT* pTSur = Patch(aCase[i].p00, aCase[i].p01, aCase[i].p10, aCase[i].p11);
        int bParallel = -1;
        EXPECT_EQ(0, ck_CheckSurfaceUvParallel(pTSur, aCase[i].dThreshold, &bParallel)) << i;
        EXPECT_EQ(aCase[i].bWant, bParallel) << i;
    }
}

}  // namespace
