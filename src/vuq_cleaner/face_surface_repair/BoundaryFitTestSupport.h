// Test support of the boundary fits: two faces side by side on z = 0
// (model tolerances: 1e-4 coincidence, 1e-3 fit, 1 degree), A on the plane
// over x in [0, 10], y in [m_dY0, 10], B on the plane over x in [10, 20],
// y in [0, 10], tangent to A along their shared edge; an edge bowed off its
// faces with its ends kept, or B ruled along such a bowed shared edge; the
// gaps between edges and surfaces.
#ifndef BOUNDARY_FIT_TEST_SUPPORT_H
#define BOUNDARY_FIT_TEST_SUPPORT_H

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace bndfittest {

class BoundaryFitPairFixture : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        looptest::LoopFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzPair); }
    // Two faces on planes of z = 0: A over x, y in [0, 10], B over x in
    // [10, 20]; edges 0 to 3 round A from the origin, 1 shared, 4 to 6 round
    // B from (10, 0). With dSharedBow B lies on RuledBeside(dSharedBow),
    // its UV curves computed after the shared edge was bowed as much.
    void NewPair(double dSharedBow = 0.0)
    {
        NF_SURFACE* pzB = dSharedBow != 0.0 ? RuledBeside(dSharedBow)
                                            : geotest::Plane({10, 0, 0}, {10, 0, 0}, {0, 10, 0}).release();
        using uvtest::Line;
        const std::vector<uvtest::P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])},
                                              {1, 4, Line(v[1], v[4])}, {4, 5, Line(v[4], v[5])},
                                              {5, 2, Line(v[5], v[2])}};
        m_pzPair = NewFaces({geotest::Plane({0, m_dY0, 0}, {10, 0, 0}, {0, 10 - m_dY0, 0}).release(),
                              pzB},
                             v, vEdge, {{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {{{4, 1}, {5, 1}, {6, 1}, {1, -1}}}});
        ASSERT_EQ(0, ax_stfcpu(m_vFaces[0]));
        if (dSharedBow != 0.0)
            Bow(1, {0, 0, dSharedBow});
        ASSERT_EQ(0, ax_stfcpu(m_vFaces[1]));
        for (AX_ELEMENT* pFace : m_vFaces)
            ASSERT_EQ(0, ax_SetBoundaryFlagToFace(m_adTol, pFace));
    }
    // B's place ruled between the shared side bowed by dz at its middle
    // (as Bow bows it) and the straight side x = 20; u along x, v along y.
    static NF_SURFACE* RuledBeside(double dz)
    {
        const double ad[24] = {10, 0, 0, 1, 10, 5, 2 * dz, 1, 10, 10, 0, 1,
                               20, 0, 0, 1, 20, 5, 0, 1, 20, 10, 0, 1};
        const double adU[4] = {0, 0, 1, 1}, adV[6] = {0, 0, 0, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 3, 2, 3, ad, adU, adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return pz;
    }
    // Bows edge i by d at its middle (a parabola), its ends and the side
    // flags of its UV curves kept.
    void Bow(size_t i, const uvtest::P3& d)
    {
        AX_ELEMENT* pEdge = m_vEdge.at(i);
        std::vector<std::pair<AX_ELEMENT*, int>> vFlag;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            int iFlag = -1;
            ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
            vFlag.emplace_back(pUvc, iFlag);
        }
        AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
        double a[3], b[3];
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pV0, &pV1));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV0, a));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV1, b));
        const double adCpt[12] = {a[0], a[1], a[2], 1, (a[0] + b[0]) / 2 + 2 * d[0], (a[1] + b[1]) / 2 + 2 * d[1],
                                  (a[2] + b[2]) / 2 + 2 * d[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, adCpt, adKnot, &pz));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
        nwFreNbs(&pz);
        for (const auto& z : vFlag)
            ASSERT_EQ(0, ax_SetUvcBndFlag(z.first, z.second));
    }
    // The largest distance of the edge's curve from the surfaces of its faces.
    double Gap(size_t i) const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge.at(i), &pz));
        double dMax = 0.0;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_vEdge.at(i), AX_LIST_EDGE_UVC)) {
            NF_SURFACE* pzSurface = nullptr;
            double dGap = 1.0;
            EXPECT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
            EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, pz, pzSurface, nullptr, &dGap, nullptr, nullptr));
            dMax = std::max(dMax, dGap);
        }
        return dMax;
    }
    int Bad(size_t i)
    {
        int bBad = -9;
        EXPECT_EQ(0, hl_IsBadEdge3(m_adTol, m_adTol[2], 0, m_vEdge.at(i), &bBad));
        return bBad;
    }
    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzPair = nullptr;
    double m_dY0 = 0.0;
};


} // namespace bndfittest

#endif
