// Surfaces extended beyond all their boundaries: the typed planes of the
// unit cube (each square grows by the distance on every side), the curved
// profile face of SurfaceBreakTestSupport.h (the old surface lies on the
// new one, which reaches further beyond every side) and a cylinder of 350
// degrees whose extended ends would cross (refused with the
// self-intersection test).
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfAllDirectionAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/SurfaceBreakTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_topology/face_division/ax_CheckDistFromPointToSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

const ZB_TOL kEval = {1e-9, 1e-18, 1e-9};
// The share of the length by which the extension of a free-form surface
// grows at a straight side.
constexpr double kGrowth = 0.7;

struct Range {
    double u0, u1, v0, v1;
};

Range RangeOf(const NF_SURFACE* pz)
{
    return {pz->uknot[pz->uord - 1], pz->uknot[pz->ucpnt], pz->vknot[pz->vord - 1], pz->vknot[pz->vcpnt]};
}

P3 PointAt(const NF_SURFACE* pz, double u, double v)
{
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kEval, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

// The box of the surface's points on an n x n grid over its range.
std::array<P3, 2> Box(const NF_SURFACE* pz, int n = 40)
{
    const Range r = RangeOf(pz);
    std::array<P3, 2> a = {P3{1e9, 1e9, 1e9}, P3{-1e9, -1e9, -1e9}};
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const P3 p = PointAt(pz, r.u0 + (r.u1 - r.u0) * i / n, r.v0 + (r.v1 - r.v0) * j / n);
            for (int k = 0; k < 3; ++k) {
                a[0][k] = std::min(a[0][k], p[k]);
                a[1][k] = std::max(a[1][k], p[k]);
            }
        }
    return a;
}

class ExtendSurfaceTest : public breaktest::SurfaceBreakFixture {
protected:
    void TearDown() override
    {
        erClear();
        SurfaceBreakFixture::TearDown();
    }

    static geotest::SurfacePtr Geometry(AX_ELEMENT* pTSur)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_CopyTSurGeometry(pTSur, &pz));
        return geotest::SurfacePtr(pz);
    }

    // A trimmed surface without face carrying the surface.
    AX_ELEMENT* BareTSur(geotest::SurfacePtr pzSurface)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(
            pzSurface.release());
        return pTSur;
    }
};

TEST_F(ExtendSurfaceTest, EveryPlaneOfTheCubeGrowsByTheDistanceOnEverySide)
{
    const double d = 0.25;
    enum Entry { IN_BODY, ALL };
    for (Entry e : {IN_BODY, ALL}) {
        SCOPED_TRACE(e == IN_BODY ? "in body" : "all");
        CleanCube();
        std::vector<std::array<P3, 2>> vOld;
        for (AX_ELEMENT* p : TSurs())
            vOld.push_back(Box(Geometry(p).get(), 2));
        ASSERT_EQ(6u, vOld.size());
        ASSERT_EQ(0, e == IN_BODY ? ax_ExtendSurfAllDirectionInBody(Body(), 1, d) : ax_ExtendSurfAllDirectionAll(1, d));
        const std::vector<AX_ELEMENT*> vTSur = TSurs();
        ASSERT_EQ(6u, vTSur.size());
        for (size_t i = 0; i < vTSur.size(); ++i) {
            const geotest::SurfacePtr pzNew = Geometry(vTSur[i]);
            int iType = -1;
            EXPECT_EQ(0, ac_GetNbfType(pzNew.get(), &iType));
            EXPECT_EQ(1, iType);
            const std::array<P3, 2> a = Box(pzNew.get(), 2);
            for (int k = 0; k < 3; ++k) {
                // The plane's own coordinate stays; the other two grow by d.
                const bool bFlat = vOld[i][0][k] == vOld[i][1][k];
                EXPECT_NEAR(vOld[i][0][k] - (bFlat ? 0.0 : d), a[0][k], 1e-9) << i << " " << k;
                EXPECT_NEAR(vOld[i][1][k] + (bFlat ? 0.0 : d), a[1][k], 1e-9) << i << " " << k;
            }
        }
    }
}

TEST_F(ExtendSurfaceTest, OnlySurfacesOfTheAskedTypeAreExtended)
{
    CleanCube();
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (int iType : {-1, 0, 2}) {
        SCOPED_TRACE(iType);
        ASSERT_EQ(0, ax_ExtendSurfAllDirectionInBody(Body(), iType, 0.25));
        ASSERT_EQ(0, ax_ExtendSurfAllDirectionAll(iType, 0.25));
        EXPECT_TRUE(zBefore == Archive()) << axtest::BrepArchiveDifference(zBefore, Archive());
    }
}

TEST_F(ExtendSurfaceTest, TheExtendedSurfaceCoversTheOldOne)
{
    const double d = 0.5;
    enum Entry { ONE, IN_BODY };
    for (Entry e : {ONE, IN_BODY}) {
        SCOPED_TRACE(e == ONE ? "one" : "in body");
        NewProfileFace(breaktest::kCurvatureJump);
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
        const geotest::SurfacePtr pzOld = Geometry(pTSur);
        if (e == ONE) {
            int bChanged = -1;
            ASSERT_EQ(0, ax_ExtendSurfAllDirection(pTSur, d, &bChanged));
            EXPECT_EQ(1, bChanged);
        } else {
            int iType = -9;
            ASSERT_EQ(0, ac_GetNbfType(pzOld.get(), &iType));
            ASSERT_EQ(0, ax_ExtendSurfAllDirectionInBody(Body(), iType, d));
        }
        const geotest::SurfacePtr pzNew = Geometry(pTSur);

        // Every point of the old surface lies on the new one, inside its range.
        const Range rNew = RangeOf(pzNew.get());
        const int n = 6;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                const P3 p = PointAt(pzOld.get(), double(i) / n, double(j) / n);
                double dDist = -1.0, adUv[2] = {0, 0}, adFoot[3];
                ASSERT_EQ(0, ax_CheckDistFromPointToSurface(m_adTol, p.data(), pTSur, &dDist, adUv, adFoot));
                EXPECT_LT(dDist, 1e-4) << i << " " << j;
                EXPECT_GT(adUv[0], rNew.u0) << i << " " << j;
                EXPECT_LT(adUv[0], rNew.u1) << i << " " << j;
                EXPECT_GT(adUv[1], rNew.v0) << i << " " << j;
                EXPECT_LT(adUv[1], rNew.v1) << i << " " << j;
            }
        // A free-form surface grows by 0.7 of the length at a straight side
        // (y from 0 to 3); the flat start (x = 0) reaches beyond too.
        const std::array<P3, 2> a = Box(pzNew.get());
        EXPECT_NEAR(-kGrowth * d, a[0][1], 1e-6);
        EXPECT_NEAR(breaktest::kWidth + kGrowth * d, a[1][1], 1e-6);
        EXPECT_LT(a[0][0], -0.1 * d);
        EXPECT_GT(a[0][0], -d);
    }
}

TEST_F(ExtendSurfaceTest, AnExtensionThatCrossesItselfIsRefusedOnlyWithTheTest)
{
    const double dTurn = 350.0 * M_PI / 180.0;
    for (int bCheck : {1, 0}) {
        SCOPED_TRACE(bCheck);
        AX_ELEMENT* pTSur = BareTSur(geotest::Cylinder({0, 0, 0}, 1.0, 0.0, dTurn, 0.0, 1.0, 4));
        const geotest::SurfacePtr pzOld = Geometry(pTSur);
        int bChanged = -1;
        ASSERT_EQ(0, ax_ExtendSurfAllDirection2(pTSur, 0.5, bCheck, &bChanged));
        EXPECT_EQ(bCheck ? 0 : 1, bChanged);
        const geotest::SurfacePtr pzNew = Geometry(pTSur);
        const std::array<P3, 2> aOld = Box(pzOld.get()), aNew = Box(pzNew.get());
        if (bCheck) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_DOUBLE_EQ(aOld[0][k], aNew[0][k]) << k;
                EXPECT_DOUBLE_EQ(aOld[1][k], aNew[1][k]) << k;
            }
        } else {
            EXPECT_NEAR(-kGrowth * 0.5, aNew[0][2], 1e-6);
            EXPECT_NEAR(1.0 + kGrowth * 0.5, aNew[1][2], 1e-6);
        }
    }
}

TEST_F(ExtendSurfaceTest, NullArgumentsAreRefused)
{
    int bChanged = -1;
    EXPECT_EQ(1, ax_ExtendSurfAllDirection2(nullptr, 0.5, 1, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(1, ax_ExtendSurfAllDirection(nullptr, 0.5, nullptr));
    EXPECT_EQ(1, ax_ExtendSurfAllDirectionInBody(nullptr, 0, 0.5));
    EXPECT_NE(0, st_ExtendSurfAllDirectionRetry(nullptr, 0.5));
    erClear();
}

} // namespace
