// Test support of the UV gap checks and their repairs: UV curves moved in
// their surface's parameters, and the loop-gap records of check 192.
//
//   ShiftUvc(uvc, d)      the UV curve's 2D curve moved by d square to its
//                         chord, to the side of the middle of its loop (its
//                         UV-3D curve dropped, so that every measure sees
//                         the move)
//   Records(face, check)  the check records related to the face
//   LoopGaps(face, tol)   check 192 on every loop of the face: the number
//                         of gaps above tol (their records deleted again)
#ifndef UV_LOOP_GAP_TEST_SUPPORT_H
#define UV_LOOP_GAP_TEST_SUPPORT_H

#include "vuq_check/items/ck_CheckLoopGapWithUv3d.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace uvgaptest {

// The middle of the control points of every 2D curve of the UV curve's
// loop, and the UV curve's own.
inline void Middles(AX_ELEMENT* pUvc, double adLoop[2], double adOwn[2])
{
    AX_ELEMENT* pLoop = nullptr;
    EXPECT_EQ(0, ax_GetUvcLoop(pUvc, &pLoop));
    int nLoop = 0;
    adLoop[0] = adLoop[1] = adOwn[0] = adOwn[1] = 0.0;
    for (AX_ELEMENT* p : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(p, &iStatus, &pz));
        if (iStatus == 0 || pz == nullptr)
            continue;
        int32_t n = 0;
        EXPECT_EQ(0, nwGetCmpCtp(pz, &n));
        for (int i = 0; i < pz->ncpnt; ++i) {
            for (int k = 0; k < 2; ++k) {
                adLoop[k] += pz->cpnt[i * n + k];
                if (p == pUvc)
                    adOwn[k] += pz->cpnt[i * n + k] / pz->ncpnt;
            }
            ++nLoop;
        }
    }
    for (int k = 0; nLoop > 0 && k < 2; ++k)
        adLoop[k] /= nLoop;
}

inline void ShiftUvc(AX_ELEMENT* pUvc, double d)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_CopyUvc2DCurveGeometry(pUvc, &iStatus, &pz));
    ASSERT_NE(nullptr, pz);
    ASSERT_EQ(0, pz->ratflg);
    double adLoop[2], adOwn[2];
    Middles(pUvc, adLoop, adOwn);
    int32_t n = 0;
    ASSERT_EQ(0, nwGetCmpCtp(pz, &n));
    const double* p0 = pz->cpnt;
    const double* p1 = pz->cpnt + (pz->ncpnt - 1) * n;
    double dx = p0[1] - p1[1], dy = p1[0] - p0[0];
    if (dx * (adLoop[0] - adOwn[0]) + dy * (adLoop[1] - adOwn[1]) < 0)
        dx = -dx, dy = -dy;
    const double dLen = std::hypot(dx, dy);
    ASSERT_GT(dLen, 0.0);
    for (int i = 0; i < pz->ncpnt; ++i) {
        pz->cpnt[i * n] += d * dx / dLen;
        pz->cpnt[i * n + 1] += d * dy / dLen;
    }
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
    AX_ELEMENT* pGeom = nullptr;
    ASSERT_EQ(0, ax_GetUvcGeom(pUvc, &pGeom));
    ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pGeom, nullptr));
}

inline std::vector<AX_ELEMENT*> Records(AX_ELEMENT* pFace, int iCheck)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute2(pFace, iCheck, &n, z.Out()));
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (z.Get() != nullptr ? n : 0));
}

inline int LoopGaps(AX_ELEMENT* pFace, double dTol)
{
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
        int bFound = 0;
        EXPECT_EQ(0, ck_CheckLoopGapWithUv3d(pLoop, dTol, &bFound));
    }
    const std::vector<AX_ELEMENT*> v = Records(pFace, AX_CHECK_LOOP_GAP_WITH_UV3D);
    for (AX_ELEMENT* pAttr : v)
        EXPECT_EQ(0, ax_delatr(&pAttr));
    return static_cast<int>(v.size());
}

}  // namespace uvgaptest

#endif
