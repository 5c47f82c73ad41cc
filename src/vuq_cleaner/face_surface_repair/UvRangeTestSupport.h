// Test support of the UV-range steps: a face's plane cut back in u with its
// UV curves kept, so that the UV curves of one side leave the range, and
// the count of UV curves whose control points leave it.
#ifndef UV_RANGE_TEST_SUPPORT_H
#define UV_RANGE_TEST_SUPPORT_H

#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace uvrangetest {

inline NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    return pz;
}

inline std::array<double, 3> At(const NF_SURFACE* pz, double u, double v)
{
    const ZB_TOL zTol{1e-7, 1e-14, 1e-4};
    std::array<double, 3> p{};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

// The trimmed surface's geometry becomes the bilinear patch on the four
// points (u outer: (u0, v0), (u0, v1), (u1, v0), (u1, v1)) over [0, dU] x
// [0, 1]; the UV curves of its faces are kept.
inline void GiveBilinear(AX_ELEMENT* pTSur, const std::array<std::array<double, 3>, 4>& aP, double dU)
{
    std::vector<double> vd;
    for (const auto& p : aP)
        vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    const double adU[4] = {0, 0, dU, dU}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, vd.data(), adU, adV, &pz));
    pz->uratflg = pz->vratflg = 0;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    ASSERT_EQ(0, ax_UpdateSurfGeometry2(pSurface, pz, AX_UV_MODE_KEEP));
    nfFreNbf(&pz);
}

// The face's plane (parametrised over [0, 1]^2) cut back to u in [0, dCut]
// with the same parametrisation.
inline void CutInU(AX_ELEMENT* pFace, double dCut)
{
    const NF_SURFACE* pzOld = SurfaceOf(pFace);
    ASSERT_NE(nullptr, pzOld);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    GiveBilinear(pTSur, {At(pzOld, 0, 0), At(pzOld, 0, 1), At(pzOld, dCut, 0), At(pzOld, dCut, 1)}, dCut);
}

// The UV curves of the face's loops whose control points pass its
// surface's range by more than dBy.
inline int OutOfRange(AX_ELEMENT* pFace, double dBy = 1e-9)
{
    const NF_SURFACE* pzSurface = SurfaceOf(pFace);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    int n = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            const NW_CURVE* pz = axtest::TwoDOf(pUvc);
            if (pz == nullptr)
                continue;
            bool bOut = false;
            for (int i = 0; i < pz->ncpnt; ++i) {
                double p[3] = {0, 0, 0};
                EXPECT_EQ(0, ac_GetNbcCptOrd(1e-14, pz, i, p));
                bOut = bOut || p[0] < u0 - dBy || p[0] > u1 + dBy || p[1] < v0 - dBy || p[1] > v1 + dBy;
            }
            n += bOut ? 1 : 0;
        }
    return n;
}

}  // namespace uvrangetest

#endif
