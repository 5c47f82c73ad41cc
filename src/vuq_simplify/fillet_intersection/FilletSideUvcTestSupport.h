// Test support of the fillet intersection traces: the filleted box,
// recognised, with its fillet's two long side uv curves (side 0 on the top
// z = 1, side 1 on the back y = 1) and the neighbour planes, extended so
// that they meet as the removal extends them.
#ifndef FILLET_SIDE_UVC_TEST_SUPPORT_H
#define FILLET_SIDE_UVC_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace filletside {

const double F = 0.25;
const double TOL[3] = {1e-6, 1e-12, 1e-4};

class FilletSideFixture : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box, recognised; the fillet's side uv curves (side 0 on
    // the top z = 1, side 1 on the back y = 1) and the neighbour planes,
    // extended so that they meet as the removal extends them.
    void Build()
    {
        m_pzBody = NewBody();
        m_pFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.01, 3.0, 20.0, 0, 1));
        erClear();
        AX_ELEMENT* pLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pFillet, &pLoop));
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetLoopAllUVc(pLoop, &n, &ap));
        for (int i = 0; i < n; ++i) {
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(ap[i], &pz));
            double a[3], b[3];
            ASSERT_EQ(0, gm_GetNbcTerminals(TOL, pz, 0, a, b, nullptr, nullptr));
            if (std::fabs(a[0] - b[0]) < 1e-9)
                continue;  // an arc at an end
            (std::fabs(a[2] - 1) < 1e-9 ? m_pUvc0 : m_pUvc1) = ap[i];
        }
        void* pv = ap;
        ax_free(&pv);
        ASSERT_NE(nullptr, m_pUvc0);
        ASSERT_NE(nullptr, m_pUvc1);
        m_pSurf0 = NeighbourSurface(m_pUvc0);
        m_pSurf1 = NeighbourSurface(m_pUvc1);
    }
    static NF_SURFACE* NeighbourSurface(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* pNext = nullptr;
        AX_ELEMENT* pFace = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pUvc, &pNext));
        EXPECT_EQ(0, ax_GetUvcFace(pNext, &pFace));
        EXPECT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(TOL, pFace, 1.0, 0, 1, 1, 0));
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
protected:
    AX_ELEMENT* m_pFillet = nullptr;
    AX_ELEMENT* m_pUvc0 = nullptr;
    AX_ELEMENT* m_pUvc1 = nullptr;
    NF_SURFACE* m_pSurf0 = nullptr;
    NF_SURFACE* m_pSurf1 = nullptr;
};

}  // namespace filletside

#endif
