// Test support of the uv-edge tests: a kernel face bound by hand to a
// tessellation body of its own (empty target), its CQvEdges, its vertex
// points, a CQvFace with the surface data and the face's CQvLoops, so that
// the uses can be driven one operation at a time.
//
//   QvUseFixture::Bind   binds a kernel face; the loops in m_vpLoop
//   QvUseFixture::Uses   the uses of a loop in loop order
//   QvUseFixture::Walk   the face uv indices of a loop's closed polygon
#ifndef TESSELLATOR_MESHING_QVUSETESTSUPPORT_H
#define TESSELLATOR_MESHING_QVUSETESTSUPPORT_H

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qvtest {

// The face's uv curves made from its edges, as the mesh preparation finds
// them.
inline AX_ELEMENT* FaceWithUv(AX_ELEMENT* pFace, double dFitTol = 1e-3)
{
    const double adTol[3] = {1e-4, 1e-12, dFitTol};
    char cDone = 0;
    EXPECT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, 1, &pFace, &dFitTol, &cDone));
    EXPECT_EQ(1, cDone);
    return pFace;
}

class QvUseFixture : public uvtest::UvFaceFixture {
protected:
    void TearDown() override
    {
        Unbind();
        UvFaceFixture::TearDown();
    }

    AX_ELEMENT* WithUv(AX_ELEMENT* pFace, double dFitTol = 1e-3) { return FaceWithUv(pFace, dFitTol); }

    // A body with the face as its only user, the run's criteria zCrit.
    void Bind(AX_ELEMENT* pFace, QvTessCrit zCrit = {0.01, 15.0, 0.0, 0.0})
    {
        m_pBody = std::make_unique<QvTess::CQvBody>();
        m_pBody->m_defaultCrit = zCrit;
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        ASSERT_EQ(0, ax_CollectAllEdgeInFaces(1, &pFace, &nEdge, &apEdge));
        for (int i = 0; i < nEdge; ++i) {
            m_vpEdge.push_back(std::make_unique<QvTess::CQvEdge>());
            m_vpEdge.back()->Init(apEdge[i]);
            AX_ELEMENT* apVtx[2] = {nullptr, nullptr};
            ASSERT_EQ(0, ax_GetEdgeVertices(apEdge[i], &apVtx[0], &apVtx[1]));
            for (AX_ELEMENT* pVtx : apVtx) {
                if (m_pBody->m_vertexMap.count(pVtx) == 0) {
                    EvPoint3 z{};
                    ASSERT_EQ(0, ax_GetVertexGeometry(pVtx, &z.x));
                    m_pBody->m_vertexMap[pVtx] = m_pBody->AddPoint(z);
                }
            }
        }
        MogFreeMemory(reinterpret_cast<void**>(&apEdge));
        m_pQvFace = std::make_unique<QvTess::CQvFace>();
        QvTess::CQvFace& zFace = *m_pQvFace;
        zFace.m_pzFace = pFace;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &zFace.m_pSurface));
        int iType = 0;
        ASSERT_EQ(0, ac_GetNbfType(zFace.m_pSurface, &iType));
        zFace.m_nSurfaceType = iType;
        const double adTol[3] = {m_pBody->m_dTolCoinc, m_pBody->m_dTolZero, m_pBody->m_dTolCoinc};
        int iU = 0, iV = 0;
        ASSERT_EQ(0, gm_CheckNbfOpnCls(adTol, m_pBody->m_dTolCoinc, zFace.m_pSurface, &iU, &iV));
        zFace.m_bClosedU = (iU == 1 || iU == 2) ? 1 : 0;
        zFace.m_bClosedV = (iV == 1 || iV == 2) ? 1 : 0;
        int iPoleU = 0, iPoleV = 0;
        ASSERT_EQ(0, gm_CheckNbfPole(adTol, zFace.m_pSurface, &iPoleU, &iPoleV));
        zFace.m_nPoleU = iPoleU;
        zFace.m_nPoleV = iPoleV;
        QvTess::ConvertNlibSurface(zFace.m_pSurface, &zFace.m_surface, &m_pBody->m_pool);
        int nLoop = 0;
        AX_ELEMENT** apLoop = nullptr;
        ASSERT_EQ(0, ax_GetAllLoopInFace(pFace, &nLoop, &apLoop));
        for (int i = 0; i < nLoop; ++i) {
            m_vpLoop.push_back(std::make_unique<QvTess::CQvLoop>());
            m_vpLoop.back()->Init(apLoop[i], m_pQvFace.get());
        }
        MogFreeMemory(reinterpret_cast<void**>(&apLoop));
    }

    // Loops hold the uses, which the edges only refer to; the body's pool
    // holds the curves of both and goes last.
    void Unbind()
    {
        m_vpLoop.clear();
        m_vpEdge.clear();
        m_pQvFace.reset();
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
    }

    static std::vector<QvTess::CQvUvEdge*> Uses(QvTess::CQvLoop& zLoop)
    {
        std::vector<QvTess::CQvUvEdge*> v;
        for (QvTess::CQvUvEdge& z : zLoop.m_uvEdges)
            v.push_back(&z);
        return v;
    }

    // Merges and saves the temp points of every use of the loop, as the loop
    // does when it saves its tessellation.
    static void Save(QvTess::CQvLoop& zLoop)
    {
        for (QvTess::CQvUvEdge& z : zLoop.m_uvEdges)
            z.MergeTempTerminalWithNextUv();
        for (QvTess::CQvUvEdge& z : zLoop.m_uvEdges)
            z.SaveTempTessResultForInternalUse();
        for (QvTess::CQvUvEdge& z : zLoop.m_uvEdges)
            z.MergeTerminalImpl(true);
    }

    // Face uv indices met by GetNextTessPoint from the first point of the
    // first use with points, until it comes back (at most nMax steps).
    static std::vector<int32_t> Walk(QvTess::CQvLoop& zLoop, bool bForward = true, size_t nMax = 1000)
    {
        std::vector<int32_t> v;
        QvTess::TessPoint* pStart = nullptr;
        for (QvTess::CQvUvEdge& z : zLoop.m_uvEdges)
            if (z.m_tessPoints.size() > 1) {
                pStart = &z.m_tessPoints.front();
                break;
            }
        if (pStart == nullptr)
            return v;
        QvTess::TessPoint* p = pStart;
        do {
            v.push_back(p->iFaceUv);
            p = bForward ? QvTess::CQvUvEdge::GetNextTessPoint(p) : QvTess::CQvUvEdge::GetPrevTessPoint(p);
        } while (p != pStart && v.size() < nMax);
        return v;
    }

    std::unique_ptr<QvTess::CQvBody> m_pBody;
    std::vector<std::unique_ptr<QvTess::CQvEdge>> m_vpEdge;
    std::unique_ptr<QvTess::CQvFace> m_pQvFace;
    std::vector<std::unique_ptr<QvTess::CQvLoop>> m_vpLoop;
};

}  // namespace qvtest

#endif
