// Test support of the extrusion side faces: the records and sequences of
// a planar face's first loop as the extrusion makes them, and the side
// faces built from them, with the measures the tests read.
//
//   Extrude(face, distance, taper)  records per UV curve, split where the
//                 copies part, corner arcs over convex corners, split at
//                 degenerated records, then the side faces; m_bClosed
//                 whether the one sequence closes, m_zOption the option.
#ifndef EXTRUSION_SIDE_FACE_TEST_SUPPORT_H
#define EXTRUSION_SIDE_FACE_TEST_SUPPORT_H

#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFace.h"

#include "vuq_topology/offset_intersection/OffsetLoopTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace extest {

using ofstest::P3;
using Util = KtpOffsetLoopUtil;

class ExtrusionSideFaceTest : public ofstest::OffsetLoopFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        OffsetLoopFixture::TearDown();
    }

    // The records and sequences of the face's first loop as the extrusion
    // makes them, then the side faces.
    st_ExtrudedEdgeSequenceList Extrude(AX_ELEMENT* pFace, double dDistance, double dTaperDeg)
    {
        const double adDir[3] = {0, 0, 1};
        m_zOption = st_MakeExtrudeOption(m_adTol, adDir, dDistance, dTaperDeg);
        st_ExtrudedEdgeSequence v;
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)))
            v.push_back(st_CreateUvcExtrudedEdge(m_adTol, kModelTol, pUvc, m_zOption));
        st_ExtrudedEdgeSequenceList vv;
        bool bClosed = false;
        Util::SeparateEdgeDataSequenceByContinuity(kModelTol, v, &vv, &bClosed);
        if (!bClosed) {
            const double dRadius = std::tan(m_zOption.dTaperAngle) * std::fabs(dDistance);
            const st_ExtrudedEdgeSequence vArc =
                Util::CalculateCornerRBetweenEdgeSequence(m_adTol, dRadius, m_zOption.adDirection, vv);
            vv = Util::ConnectEdgeDataSequenceWithR(vv, vArc, &bClosed);
        }
        vv = Util::SeparateEdgeDataSequenceAtInvalidEdge(vv, bClosed, true, &bClosed);
        m_bClosed = bClosed;
        st_MakeSideFaces(m_adTol, kModelTol, m_zOption, vv, &m_zFactory, bClosed);
        return vv;
    }

    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace))
            for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                v.push_back(pEdge);
            }
        return v;
    }
    static size_t UseCount(AX_ELEMENT* pEdge) { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size(); }
    static P3 VertexPoint(AX_ELEMENT* pEdge, bool bEnd)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, bEnd ? ax_GetEdgeEndVertex(pEdge, &p) : ax_GetEdgeStartVertex(pEdge, &p));
        return axtest::BrepBodyBuilder::PointOf(p);
    }
    static double Area(AX_ELEMENT* pFace) { return ofstest::FaceArea(pFace); }
    static int SurfaceType(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        int i = -2;
        EXPECT_EQ(0, ac_GetNbfType(pz, &i));
        return i;
    }

    static constexpr double kModelTol = 0.01;
    st_ExtrudeOption m_zOption{};
    bool m_bClosed = false;
    vuq::KelBrepFactory m_zFactory;
};

} // namespace extest

#endif
