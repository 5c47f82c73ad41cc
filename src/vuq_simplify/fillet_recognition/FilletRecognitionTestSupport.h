// Test support of the fillet recognition: the box whose edge along x at
// y = 1, z = 1 is rounded by a quarter cylinder of radius f (the face-removal
// fixture: u the arc from +y towards +z, v along x; the fillet's loop runs
// arc at x = 0, the line on the top, arc at x = 2, the line on the back),
// and the uv curves and faces around it.
#ifndef FILLET_RECOGNITION_TEST_SUPPORT_H
#define FILLET_RECOGNITION_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/sp_GetFaceNeighborAboutEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace fillettest {

class FilletBodyFixture : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box of fillet radius f; its fillet face.
    AX_ELEMENT* FilletedBox(double f)
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_GetTol(m_adCalcTol));
        return pzFillet;
    }
    // The uv curves of the face's first loop in loop order.
    static std::vector<AX_ELEMENT*> LoopUvcs(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        return axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
    }
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        return pzEdge;
    }
    static AX_ELEMENT* Across(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzAcross = nullptr;
        EXPECT_EQ(0, sp_GetFaceNeighborAboutEdge(pzFace, EdgeOf(pzUvc), &pzAcross));
        return pzAcross;
    }
    static void Free(AX_ELEMENT*** papz)
    {
        void* pv = *papz;
        ax_free(&pv);
        *papz = nullptr;
    }
    double m_adCalcTol[3] = {0, 0, 0};
};

} // namespace fillettest

#endif
