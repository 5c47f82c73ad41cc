// Tests of fillet chains and their neighbours: fillet-face attributes made
// by hand on the faces of the unit cube (faces 0 bottom, 1 top, 2 front,
// 3 right, 4 back, 5 left; face i's uv-curves 4i .. 4i+3 in loop order),
// and the fillets, corners and faces read back by id.
#ifndef FILLET_CHAIN_TEST_SUPPORT_H
#define FILLET_CHAIN_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "nurbs/zb/zb_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace spattrtest {

class FilletChainFixture : public FeatureAttrFixture {
protected:
    // The uv-curve of face iFace on edge iEdge (both cube indices).
    AX_ELEMENT* UvcOn(int iFace, int iEdge) const
    {
        for (int i = 4 * iFace; i < 4 * iFace + 4; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(Uvc(i), &pzEdge));
            if (pzEdge == Edge(iEdge))
                return Uvc(i);
        }
        ADD_FAILURE() << "face " << iFace << " has no uv-curve on edge " << iEdge;
        return nullptr;
    }
    // A fillet-face attribute on face iFace: one side part on each of the
    // two side edges, the end edges given (-1: none).
    AX_ELEMENT* MakeFilletFace(int iFace, int iSide1Edge, int iSide2Edge, int iEnd1, int iEnd2, double dRadius = 0.5)
    {
        AX_ELEMENT* const apzSide1[2] = {UvcOn(iFace, iSide1Edge), UvcOn(iFace, iSide1Edge)};
        AX_ELEMENT* const apzSide2[2] = {UvcOn(iFace, iSide2Edge), UvcOn(iFace, iSide2Edge)};
        AX_ELEMENT* const apzEnd[2] = {iEnd1 >= 0 ? Edge(iEnd1) : nullptr, iEnd2 >= 0 ? Edge(iEnd2) : nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(Face(iFace), 0, dRadius, dRadius, 1.5707963267948966, 0.0, 0.0, 1,
                                             apzSide1, 1, apzSide2, apzEnd, 1, &pzAttr));
        return pzAttr;
    }
    AX_ELEMENT* MakeFillet(const std::vector<int>& viFace)
    {
        std::vector<AX_ELEMENT*> vpz;
        for (int i : viFace)
            vpz.push_back(Face(i));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletAttr(static_cast<int>(vpz.size()), vpz.data(), &pzAttr));
        return pzAttr;
    }
    // The cube indices of the faces of every fillet of the body, in list
    // order, each chain in chain order.
    std::vector<std::vector<int>> Fillets() const
    {
        std::vector<std::vector<int>> vv;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletAttrInBody(Body(), &n, &apz));
        for (int i = 0; i < n; ++i)
            vv.push_back(FacesOf(apz[i]));
        void* pv = apz;
        ax_free(&pv);
        return vv;
    }
    std::vector<int> FacesOf(AX_ELEMENT* pzFillet) const
    {
        std::vector<int> v;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoFilletAttr(pzFillet, &n, &apz));
        for (int i = 0; i < n; ++i)
            v.push_back(IndexOfFace(apz[i]));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    int IndexOfFace(AX_ELEMENT* pzFace) const
    {
        for (size_t i = 0; i < m_zCube.vFace.size(); ++i)
            if (m_zCube.vFace[i] == pzFace)
                return static_cast<int>(i);
        return -1;
    }
    AX_ELEMENT* FilletFaceOf(int iFace) const
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(Face(iFace), &pz));
        return pz;
    }
    AX_ELEMENT* CornerOf(int iFace) const
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(Face(iFace), &pz));
        return pz;
    }
    int RelatedType(int iFace) const
    {
        int e = -1;
        EXPECT_EQ(0, sp_GetFilletRelatedFaceType(Face(iFace), &e));
        return e;
    }
    // The cube's faces lie on planes; their surfaces say so (analytic form
    // 1, bounded plane), as a reader of an analytic model leaves them.
    void MarkFacesAsPlanes() const
    {
        for (AX_ELEMENT* pzFace : m_zCube.vFace) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            ASSERT_NE(nullptr, pzSurface);
            pzSurface->type = 1;
        }
    }
    // The band front - top - back around the x axis: each face's end edges
    // are the edges it shares with the faces before and after it (bottom
    // ends it at both sides), its side edges the vertical or the x-parallel
    // ones. The faces meet at 90 degrees, so chains grow with 100.
    void MakeBandFrontTopBack()
    {
        MakeFilletFace(2, 8, 9, 0, 4);
        MakeFilletFace(1, 7, 5, 4, 6);
        MakeFilletFace(4, 11, 10, 6, 2);
    }
};

} // namespace spattrtest

#endif
