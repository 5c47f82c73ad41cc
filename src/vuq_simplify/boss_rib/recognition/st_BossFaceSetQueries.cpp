#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An array handed out by a kernel call, freed on every way out.
template <class T>
struct st_KernelArray {
    int n = 0;
    T* ap = nullptr;
    ~st_KernelArray() { ax_free(reinterpret_cast<void**>(&ap)); }
    st_KernelArray() = default;
    st_KernelArray(const st_KernelArray&) = delete;
    st_KernelArray& operator=(const st_KernelArray&) = delete;
};

// The distinct edges of the faces, ascending in element id.
std::vector<AX_ELEMENT*> st_SortedEdgesOf(const st_FaceSet& zFaces)
{
    std::vector<AX_ELEMENT*> vFaces(zFaces.begin(), zFaces.end());
    st_KernelArray<AX_ELEMENT*> zEdges;
    ST_BOSS_CALL("ax_CollectAllEdgeInFaces",
                 ax_CollectAllEdgeInFaces(static_cast<int>(vFaces.size()), vFaces.data(), &zEdges.n, &zEdges.ap));
    std::vector<AX_ELEMENT*> vEdges(zEdges.ap, zEdges.ap + std::max(zEdges.n, 0));
    std::sort(vEdges.begin(), vEdges.end(), KelCompareIdElementPtr());
    vEdges.erase(std::unique(vEdges.begin(), vEdges.end()), vEdges.end());
    return vEdges;
}

} // namespace

AX_ELEMENT* st_GetFaceNeighbor(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    return KXU_GUARD("st_GetFaceNeighbor", [&]() -> AX_ELEMENT* {
        st_KernelArray<AX_ELEMENT*> zFaces;
        ST_BOSS_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(pzEdge, &zFaces.n, &zFaces.ap));
        for (int i = 0; i < zFaces.n; ++i) {
            if (zFaces.ap[i] != pzFace)
                return zFaces.ap[i];
        }
        return nullptr;
    });
}

AX_ELEMENT* st_GetEdgeConnectedFaceInSet(AX_ELEMENT* pzEdge, const st_FaceSet& zFaces)
{
    return KXU_GUARD("st_GetEdgeConnectedFaceInSet", [&]() -> AX_ELEMENT* {
        st_KernelArray<AX_ELEMENT*> zEdgeFaces;
        ST_BOSS_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(pzEdge, &zEdgeFaces.n, &zEdgeFaces.ap));
        for (int i = 0; i < zEdgeFaces.n; ++i) {
            if (zFaces.count(zEdgeFaces.ap[i]) != 0)
                return zEdgeFaces.ap[i];
        }
        return nullptr;
    });
}

void st_CollectConnectedFaces(const double adTol[3], const st_FaceSet& zStart, const st_FaceSet& zExcluded,
                              st_FaceSet* pzConnectedFaceSet, st_EdgeSet* pzEdgeSet)
{
    KXU_GUARD("st_CollectConnectedFaces", [&] {
        st_AcceptAnyFace zAny;
        st_CollectConnectedFacesIf(adTol, zStart, zExcluded, zAny, pzConnectedFaceSet, pzEdgeSet);
    });
}

void st_GetCommonEdgesOfFaceSets(const st_FaceSet& zA, const st_FaceSet& zB, std::vector<AX_ELEMENT*>& vEdges)
{
    KXU_GUARD("st_GetCommonEdgesOfFaceSets", [&] {
        if (zA.empty() || zB.empty())
            return;
        const std::vector<AX_ELEMENT*> vA = st_SortedEdgesOf(zA);
        const std::vector<AX_ELEMENT*> vB = st_SortedEdgesOf(zB);
        std::set_intersection(vA.begin(), vA.end(), vB.begin(), vB.end(), std::back_inserter(vEdges),
                              KelCompareIdElementPtr());
    });
}

bool st_IsConnectedFaceSets(const st_FaceSet& zA, const st_FaceSet& zB)
{
    return KXU_GUARD("st_IsConnectedFaceSets", [&] {
        for (AX_ELEMENT* pzA : zA) {
            for (AX_ELEMENT* pzB : zB) {
                st_KernelArray<AX_ELEMENT*> zEdges;
                ST_BOSS_CALL("ax_GetFaceFaceCommonEdges", ax_GetFaceFaceCommonEdges(pzA, pzB, &zEdges.n, &zEdges.ap));
                if (zEdges.n > 0)
                    return true;
            }
        }
        return false;
    });
}

void st_FindConnectedFaceGroup(st_SideFaceGroupList::iterator& itGroup, const st_FaceSet& zFaces,
                               st_SideFaceGroupList* pzFaceGroupList, int iExcludedSense, const double* adWindow)
{
    KXU_GUARD("st_FindConnectedFaceGroup", [&] {
        KXU_CHECK(pzFaceGroupList != 0);
        itGroup = pzFaceGroupList->end();
        int nHit = 0;
        for (auto it = pzFaceGroupList->begin(); it != pzFaceGroupList->end(); ++it) {
            if (iExcludedSense != 0 && iExcludedSense == it->m_iTorusSense)
                continue;
            if (adWindow != nullptr) {
                const double dMid = (it->m_dBottom + it->m_dTop) / 2.0;
                if (dMid < adWindow[0] || dMid > adWindow[1])
                    continue;
            }
            const bool bHit = std::any_of(zFaces.begin(), zFaces.end(),
                                          [&](AX_ELEMENT* pzFace) { return it->m_zFaces.count(pzFace) != 0; });
            if (bHit) {
                ++nHit;
                itGroup = it;
            }
        }
        if (nHit != 1)
            itGroup = pzFaceGroupList->end();
    });
}

void st_GetFacesAllVertex(const st_FaceSet& zFaces, st_ElementIdSet* pzVertexSet)
{
    KXU_GUARD("st_GetFacesAllVertex", [&] {
        KXU_CHECK(pzVertexSet != 0);
        for (AX_ELEMENT* pzFace : zFaces) {
            st_KernelArray<AX_ELEMENT*> zVertices;
            ST_BOSS_CALL("ax_GetFaceAllVertex", ax_GetFaceAllVertex(pzFace, 1, &zVertices.n, &zVertices.ap));
            pzVertexSet->insert(zVertices.ap, zVertices.ap + std::max(zVertices.n, 0));
        }
    });
}

void st_GetRadiusFromEdgeSet(const double adTol[3], double dMeshTol, const st_AxisData& zAxis, int iSense,
                             const st_EdgeSet& zEdges, double* pdCoord, double* pdRadius)
{
    KXU_GUARD("st_GetRadiusFromEdgeSet", [&] {
        double dLow = kInf, dHigh = -kInf, dRadiusMax = -kInf;
        const double adMeshTol[2] = {dMeshTol, 30.0};
        for (AX_ELEMENT* pzEdge : zEdges) {
            NW_CURVE* pzCurve = nullptr;
            ST_BOSS_CALL("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            st_KernelArray<double> zPoints, zParams;
            ST_BOSS_CALL("ax_CreateMeshForCurve",
                         ax_CreateMeshForCurve(adMeshTol, pzCurve, &zPoints.n, &zPoints.ap, &zParams.ap));
            for (int i = 0; i < zPoints.n; ++i) {
                double dAxial = 0.0, dRadius = 0.0;
                zAxis.GetCylindricalCoord(adTol[1], zPoints.ap + 3 * i, &dAxial, &dRadius, nullptr);
                dLow = std::min(dLow, dAxial);
                dHigh = std::max(dHigh, dAxial);
                dRadiusMax = std::max(dRadiusMax, dRadius);
            }
        }
        if (pdCoord != nullptr)
            *pdCoord = iSense == -1 ? dLow : dHigh;
        if (pdRadius != nullptr)
            *pdRadius = dRadiusMax;
    });
}

void st_GetMinMaxCylindricalCodOfFaceSet(double dTol1, const st_AxisData& zAxis, const st_FaceSet& zFaces,
                                         double adAxialRange[2], double adRadialRange[2])
{
    KXU_GUARD("st_GetMinMaxCylindricalCodOfFaceSet", [&] {
        if (zFaces.empty())
            return;
        st_GetFacesMinMaxCylindricalCod(dTol1, zAxis, zFaces, adAxialRange, adRadialRange);
    });
}

int st_GetCurveFaceNormalVector(const double* /*adTol*/, double dParam, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                double adNormal[3])
{
    return KXU_GUARD("st_GetCurveFaceNormalVector", [&] {
        KXU_CHECK(pzEdge != 0);
        KXU_CHECK(pzFace != 0);
        AX_ELEMENT* pzUvc = nullptr;
        ST_BOSS_CALL("ax_GetEdgeUvcCorresponding2Face", ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc));
        ST_BOSS_CALL("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam",
                     ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pzUvc, dParam, adNormal));
        return 0;
    });
}

bool st_IsSideEdgeOfFilletOrChamfer(AX_ELEMENT* pzEdge, const int anSide[2], AX_ELEMENT* const* const apzSide[2],
                                    st_EdgeSet* pzOtherSide)
{
    return KXU_GUARD("st_IsSideEdgeOfFilletOrChamfer", [&] {
        KXU_CHECK(pzEdge != 0);
        st_EdgeSet azSide[2];
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < anSide[k]; ++i) {
                AX_ELEMENT* const pzStartUvc = apzSide[k][2 * i];
                AX_ELEMENT* const pzLastUvc = apzSide[k][2 * i + 1];
                AX_ELEMENT* pzUvcCurr = pzStartUvc;
                while (true) {
                    AX_ELEMENT* pzUvcEdge = nullptr;
                    ST_BOSS_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvcCurr, &pzUvcEdge));
                    azSide[k].insert(pzUvcEdge);
                    if (pzUvcCurr == pzLastUvc)
                        break;
                    ST_BOSS_CALL("ax_GetUvcNextInLoop", ax_GetUvcNextInLoop(pzUvcCurr, &pzUvcCurr));
                    KXU_CHECK(pzUvcCurr != pzStartUvc);
                }
            }
        }
        const bool bOn0 = azSide[0].count(pzEdge) != 0, bOn1 = azSide[1].count(pzEdge) != 0;
        if (bOn0 == bOn1)
            return false;
        if (pzOtherSide != nullptr)
            *pzOtherSide = bOn0 ? azSide[1] : azSide[0];
        return true;
    });
}

bool st_IsFaceRevolutionNbf(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_IsFaceRevolutionNbf", [&] {
        NF_SURFACE* pzNbf = nullptr;
        ST_BOSS_CALL("ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf));
        int iType = 0;
        ST_BOSS_CALL("ac_GetNbfType", ac_GetNbfType(pzNbf, &iType));
        return iType == 2 || iType == 3 || iType == 5 || iType == 6;
    });
}

bool st_CompareInSense(bool bFlip, int iSense, double u, double w)
{
    return bFlip == (iSense == 1) ? u < w : u > w;
}

} // namespace vuq_private_sp_CheckBoss_cpp
