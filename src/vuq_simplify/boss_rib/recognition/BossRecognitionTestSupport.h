// Test support of the boss recognition's data model: the plate with round
// bosses whose roots are rounded (bossplate::BossPlateBuilder), its faces
// sorted by role and given the analytic forms their NURBS surfaces have
// (planes, cylinder walls, torus fillets), so that the revolved-face code
// sees the kinds it is written for. Boss i stands on the vertical line
// through ((i + 0.5) S, S / 2): fillet from z = t (radius R + r) to
// z = t + r (radius R), wall up to z = h (a cylinder, or a cone to the top
// radius of the dimensions), flat top at z = h.
#ifndef BOSS_RECOGNITION_TEST_SUPPORT_H
#define BOSS_RECOGNITION_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace bossrec {

using P3 = std::array<double, 3>;

struct BossFaces {
    AX_ELEMENT* pFillet = nullptr;
    AX_ELEMENT* pWall = nullptr;
    AX_ELEMENT* pTop = nullptr;
    double cx = 0.0, cy = 0.0;
};

// Gives every face of the body the analytic form its NURBS surface has: a
// surface closed in u is a cylinder (a torus when also rational in v when
// asked), any other a plane. False when a form does not take.
inline bool AttachAnalyticForms(AX_ELEMENT* pBody, const double adTol[3], bool bTorusWhenRationalV)
{
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE)) {
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pFace, &pzNbf) != 0 || pzNbf == nullptr)
            return false;
        const int iType = pzNbf->uclsflg == 1 ? (bTorusWhenRationalV && pzNbf->vratflg == 1 ? 5 : 2) : 1;
        int iAfter = -1;
        if (ac_SetNbfType(pzNbf, iType) != 0 || gm_AttachAnalyticSurface(adTol, pzNbf) != 0 ||
            ac_GetNbfType(pzNbf, &iAfter) != 0 || iAfter != iType)
            return false;
    }
    return true;
}

class BossPlateFixture : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The plate with nBoss bosses, its faces sorted and their forms attached.
    void BuildPlate(int nBoss)
    {
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vFillet;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody, m_d).Build(nBoss, &vFillet));
        m_vBoss.assign(static_cast<size_t>(nBoss), BossFaces());
        for (int i = 0; i < nBoss; ++i) {
            m_vBoss[i].cx = (i + 0.5) * m_d.dCell;
            m_vBoss[i].cy = 0.5 * m_d.dCell;
        }
        m_vSide.clear();
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzNbf = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzNbf));
            const std::vector<P3> vVertex = Vertices(pFace);
            ASSERT_FALSE(vVertex.empty());
            const size_t iBoss = static_cast<size_t>(std::floor(vVertex[0][0] / m_d.dCell));
            int iType = 1;
            if (pzNbf->uclsflg == 1) {
                iType = pzNbf->vratflg == 1 ? 5 : (bossplate::WallTopRadius(m_d) == m_d.dRadius ? 2 : 3);
                ASSERT_LT(iBoss, m_vBoss.size());
                (iType == 5 ? m_vBoss[iBoss].pFillet : m_vBoss[iBoss].pWall) = pFace;
            } else if (vVertex.size() == 1) {
                ASSERT_LT(iBoss, m_vBoss.size());
                m_vBoss[iBoss].pTop = pFace;
            } else if (std::fabs(vVertex[0][2] - m_d.dThickness) < 1e-9 && IsAllAt(vVertex, 2, m_d.dThickness)) {
                m_pPlateTop = pFace;
            } else if (IsAllAt(vVertex, 2, 0.0)) {
                m_pPlateBottom = pFace;
            } else {
                m_vSide.push_back(pFace);
            }
            ASSERT_EQ(0, ac_SetNbfType(pzNbf, iType));
            ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzNbf)) << "type " << iType;
            int iAfter = -1;
            ASSERT_EQ(0, ac_GetNbfType(pzNbf, &iAfter));
            ASSERT_EQ(iType, iAfter);
        }
        for (int i = 0; i < nBoss; ++i) {
            ASSERT_EQ(vFillet[i], m_vBoss[i].pFillet);
            ASSERT_NE(nullptr, m_vBoss[i].pWall);
            ASSERT_NE(nullptr, m_vBoss[i].pTop);
        }
        ASSERT_NE(nullptr, m_pPlateTop);
        ASSERT_NE(nullptr, m_pPlateBottom);
        ASSERT_EQ(4u, m_vSide.size());
    }

    // The vertical axis of boss i.
    vuq_private_sp_CheckBoss_cpp::st_AxisData Axis(size_t i, double dSense = 1.0) const
    {
        const double adPoint[3] = {m_vBoss[i].cx, m_vBoss[i].cy, 0.0}, adNormal[3] = {0.0, 0.0, dSense};
        return vuq_private_sp_CheckBoss_cpp::st_AxisData(m_adTol[1], adPoint, adNormal);
    }

    static std::vector<P3> Vertices(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        std::vector<P3> v;
        if (ax_GetFaceAllVertex(pFace, 1, &n, &ap) != 0)
            return v;
        for (int i = 0; i < n; ++i) {
            P3 p{};
            if (ax_GetVertexGeometry(ap[i], p.data()) == 0)
                v.push_back(p);
        }
        ax_free(reinterpret_cast<void**>(&ap));
        return v;
    }
    static bool IsAllAt(const std::vector<P3>& v, int k, double d)
    {
        for (const P3& p : v)
            if (std::fabs(p[k] - d) > 1e-9)
                return false;
        return true;
    }
    static vuq_private_sp_CheckBoss_cpp::st_FaceSet Set(std::initializer_list<AX_ELEMENT*> l)
    {
        return vuq_private_sp_CheckBoss_cpp::st_FaceSet(l.begin(), l.end());
    }

    bossplate::Dimensions m_d;
    std::vector<BossFaces> m_vBoss;
    std::vector<AX_ELEMENT*> m_vSide;
    AX_ELEMENT* m_pPlateTop = nullptr;
    AX_ELEMENT* m_pPlateBottom = nullptr;
};

}  // namespace bossrec

#endif
