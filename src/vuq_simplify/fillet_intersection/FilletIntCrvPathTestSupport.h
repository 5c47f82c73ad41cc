// Fixture of the intersection-curve path tests: the built box of the
// attribute fixture with a fillet-face attribute on its top face, the
// front face's use of the bottom edge v1 -> v2 as side uv curve, a
// connector on its start vertex, and builders of connectors, straight
// curves tied to them and the side's adjacent surface.
#ifndef FILLET_INT_CRV_PATH_TEST_SUPPORT_H
#define FILLET_INT_CRV_PATH_TEST_SUPPORT_H

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <vector>

namespace fictest {

class FilletIntCrvPathTest : public fictest::FilletIntCrvFixture {
protected:
    void SetUp() override
    {
        FilletIntCrvFixture::SetUp();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        // The fillet stands on the top face; the side uv curve is the front
        // face's use of the bottom edge v1 -> v2.
        const AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[1], 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr,
                                             const_cast<AX_ELEMENT* const*>(apzEnd), 0, &m_pzFillet));
        m_pzUvc = UseOf(m_zBox.vEdge[0], m_zBox.vFace[2]);
        ASSERT_NE(m_pzUvc, nullptr);
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_pzUvc, nullptr, nullptr, &m_pzV0, &m_pzV1, nullptr, nullptr));
        m_pzC0 = Con({0, 0, 0}, m_pzV0);
    }
    AX_ELEMENT* UseOf(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        for (AX_ELEMENT* pz : m_zBox.vUvc) {
            AX_ELEMENT* pzE = nullptr;
            AX_ELEMENT* pzF = nullptr;
            if (ax_GetUvcEdge(pz, &pzE) == 0 && ax_GetUvcFace(pz, &pzF) == 0 && pzE == pzEdge && pzF == pzFace)
                return pz;
        }
        return nullptr;
    }
    mox::KxmAttribute* Con(const fictest::Point& p, AX_ELEMENT* pzVertex = nullptr)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), pzVertex, &pz));
        return pz;
    }
    // A straight curve between the connectors' points (b given apart for a
    // degenerate curve), tied to them.
    mox::KxmAttribute* Curve(int iType, mox::KxmAttribute* pzFrom, mox::KxmAttribute* pzTo, bool bDegenerate = false)
    {
        double adA[3], adB[3];
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzFrom, adA, nullptr, nullptr, nullptr));
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzTo, adB, nullptr, nullptr, nullptr));
        fictest::Point b{adB[0], adB[1], adB[2]};
        if (bDegenerate)
            b = {adA[0] + 1e-9, adA[1], adA[2]};
        const sp_fic::CurvePtr pzLine = Line({adA[0], adA[1], adA[2]}, b);
        mox::KxmAttribute* pz = nullptr;
        AX_ELEMENT* pzSide = m_pzFillet;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(iType, iType == SP_FILLET_INT_CRV_SIMPLE ? m_pzFillet : nullptr,
                                           iType == SP_FILLET_INT_CRV_SIMPLE ? 0 : 1, &pzSide, pzLine.get(), 0.0, 1.0,
                                           bDegenerate ? 1 : 0, &pz));
        mox::KxmAttribute* pzRel = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_START, pzFrom, &pzRel));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_END, pzTo, &pzRel));
        return pz;
    }
    // The adjacent surface of the side uv curve, carried by the curve.
    void AdjacentSurfaceOn(mox::KxmAttribute* pzIntCrv)
    {
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        AX_ELEMENT* const apzUvc[2] = {m_pzUvc, nullptr};
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzIntCrv, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzPlane.get(),
                                                    m_zBox.vFace[2], apzUvc, 1, nullptr));
    }
    // The edges of the uv curve's loop in loop order, from pzStart.
    static std::vector<AX_ELEMENT*> LoopEdges(AX_ELEMENT* pzStart)
    {
        std::vector<AX_ELEMENT*> v;
        AX_ELEMENT* pz = pzStart;
        for (int i = 0; i < 100; ++i) {
            AX_ELEMENT* pzE = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pz, &pzE));
            v.push_back(pzE);
            EXPECT_EQ(0, ax_GetUvcNextInLoop(pz, &pz));
            if (pz == pzStart)
                break;
        }
        return v;
    }

    AX_ELEMENT* m_pzFillet = nullptr;
    AX_ELEMENT* m_pzUvc = nullptr;
    AX_ELEMENT* m_pzV0 = nullptr;
    AX_ELEMENT* m_pzV1 = nullptr;
    mox::KxmAttribute* m_pzC0 = nullptr;
};

} // namespace fictest

#endif
