#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingAroundPlanesRough.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

enum : int { ST_UV_INSIDE = -1 };

double st_PlanePosition(AX_ELEMENT* pzFace, int eAxis)
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double adPnt[3];
    if (ac_GetNbfCptOrd(1e-300, pzSurf, 0, 0, adPnt) != 0)
        AX_RAISE("ac_GetNbfCptOrd");
    return adPnt[eAxis];
}

AX_ELEMENT* st_SingleFace(AX_ELEMENT* pzSFace)
{
    vuq::StOwnedArray<AX_ELEMENT*> zFace;
    if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.ap, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    return zFace.Size() == 1 ? zFace.ap[0] : nullptr;
}

std::vector<AX_ELEMENT*> st_ConnectedFaces(AX_ELEMENT* pzFace)
{
    vuq::StOwnedArray<AX_ELEMENT*> zFace;
    if (ax_GetFaceAllConnectedFaces(pzFace, &zFace.n, &zFace.ap) != 0)
        AX_RAISE("ax_GetFaceAllConnectedFaces");
    return std::vector<AX_ELEMENT*>(zFace.begin(), zFace.end());
}

struct StNeighbourPlane {
    AX_ELEMENT* pzFace;
    int eAxis;
    double dPos;
};

} // namespace

bool st_EdgeIsPenetratingPlane(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int eAxis, double dPlanePos,
                               AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_EdgeIsPenetratingPlane", false, [&] {
        AX_CHECK(adTol != nullptr && pzEdge != nullptr && pzFace != nullptr && eAxis >= 0 && eAxis <= 2);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double S[3], E[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Both ends strictly beyond the tolerance on one side: no reach.
        if ((dPlanePos < S[eAxis] - dTol && dPlanePos < E[eAxis] - dTol) ||
            (dPlanePos > S[eAxis] + dTol && dPlanePos > E[eAxis] + dTol))
            return false;
        S[eAxis] = dPlanePos;
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adFoot[3], adUv[2];
        if (st_SfPrp0(adTol, pzSurf, S, adFoot, adUv, nullptr) != 0)
            AX_RAISE("st_SfPrp0");
        int iResult = 1;
        if (ax_CheckUvPntIsInFace(adTol, adTol[2], adUv[0], adUv[1], pzFace, &iResult) != 0)
            AX_RAISE("ax_CheckUvPntIsInFace");
        return iResult == ST_UV_INSIDE;
    });
}

int st_GetInternalEdgeOfFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnInternalEdge,
                              AX_ELEMENT*** papzInternalEdge)
{
    return KXU_GUARD_RC("st_GetInternalEdgeOfFaces", 99, [&] {
        AX_CHECK(pnInternalEdge && papzInternalEdge);
        *pnInternalEdge = 0;
        *papzInternalEdge = nullptr;
        vuq::StOwnedArray<AX_ELEMENT*> zEdge;
        vuq::StOwnedArray<int> zUse;
        if (ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, &zEdge.n, &zEdge.ap, &zUse.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFacesWithCounter");
        std::vector<AX_ELEMENT*> vInternal;
        for (int i = 0; i < zEdge.Size(); ++i)
            if (zUse.ap != nullptr && zUse.ap[i] == 2)
                vInternal.push_back(zEdge.ap[i]);
        if (vInternal.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(vInternal.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        for (size_t i = 0; i < vInternal.size(); ++i)
            apz[i] = vInternal[i];
        *pnInternalEdge = static_cast<int>(vInternal.size());
        *papzInternalEdge = apz;
        return 0;
    });
}

bool st_IsIntersectingAroundPlanesRough(vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzDataA,
                                        vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzDataB, int eAxis,
                                        std::vector<std::pair<int32_t, int32_t>>& vecFacePairs, bool* pbIsTouching)
{
    return KXU_GUARD_RC("st_IsIntersectingAroundPlanesRough", false, [&] {
        AX_CHECK(pbIsTouching);
        *pbIsTouching = false;
        AX_CHECK(pzDataA != nullptr && pzDataB != nullptr && eAxis >= 0 && eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");

        AX_ELEMENT* const apzSFace[2] = {pzDataA->m_pzSFace, pzDataB->m_pzSFace};
        AX_ELEMENT* const F[2] = {st_SingleFace(apzSFace[0]), st_SingleFace(apzSFace[1])};
        if (F[0] == nullptr || F[1] == nullptr)
            return false;

        const std::vector<AX_ELEMENT*> avNear[2] = {st_ConnectedFaces(F[0]), st_ConnectedFaces(F[1])};
        st_ElementIdSet setCommon;
        if (!avNear[0].empty() && !avNear[1].empty()) {
            const st_ElementIdSet setNear1(avNear[1].begin(), avNear[1].end());
            for (AX_ELEMENT* pzFace : avNear[0])
                if (setNear1.count(pzFace) != 0)
                    setCommon.insert(pzFace);
        }
        const bool abWall[2] = {IsSFaceOfWallFacePlaneGroup(apzSFace[0]), IsSFaceOfWallFacePlaneGroup(apzSFace[1])};
        std::vector<AX_ELEMENT*> K[2];
        for (int i = 0; i < 2; ++i)
            for (AX_ELEMENT* pzFace : avNear[i])
                if (IsFaceOfWallFacePlaneGroup(pzFace) == abWall[1 - i] && setCommon.count(pzFace) == 0)
                    K[i].push_back(pzFace);
        const double adPos[2] = {st_PlanePosition(F[0], eAxis), st_PlanePosition(F[1], eAxis)};

        bool p[2] = {false, false};
        // Edges between two kept neighbours of one plane through the other.
        for (int i = 0; i < 2; ++i) {
            vuq::StOwnedArray<AX_ELEMENT*> zInternal;
            if (st_GetInternalEdgeOfFaces(static_cast<int>(K[i].size()), K[i].data(), &zInternal.n, &zInternal.ap) !=
                0)
                AX_RAISE("st_GetInternalEdgeOfFaces");
            for (AX_ELEMENT* pzEdge : zInternal)
                if (st_EdgeIsPenetratingPlane(adTol, dTol0, pzEdge, eAxis, adPos[1 - i], F[1 - i])) {
                    p[i] = true;
                    break;
                }
        }
        // Edges of one plane face through the neighbour planes of the other.
        std::vector<AX_ELEMENT*> avEdge[2];
        std::vector<StNeighbourPlane> avPlane[2];
        for (int i = 0; i < 2; ++i) {
            vuq::StOwnedArray<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFace(F[i], &zEdge.n, &zEdge.ap) != 0)
                AX_RAISE("ax_CollectAllEdgeInFace");
            avEdge[i].assign(zEdge.begin(), zEdge.end());
            for (AX_ELEMENT* g : K[1 - i]) {
                StNeighbourPlane z = {g, 0, 0.0};
                double adOrigin[3];
                if (GetFacePlaneDataFromNbf(g, &z.eAxis, nullptr, adOrigin) != 0)
                    AX_RAISE("Util::GetFacePlaneDataFromNbf");
                z.dPos = adOrigin[z.eAxis];
                avPlane[i].push_back(z);
            }
        }
        for (int i = 0; i < 2; ++i) {
            bool bFound = false;
            for (const StNeighbourPlane& g : avPlane[i]) {
                for (AX_ELEMENT* pzEdge : avEdge[i])
                    if (st_EdgeIsPenetratingPlane(adTol, dTol0, pzEdge, g.eAxis, g.dPos, g.pzFace)) {
                        bFound = true;
                        break;
                    }
                if (bFound)
                    break;
            }
            if (bFound)
                p[1 - i] = true;
        }

        const double d = std::fabs(adPos[0] - adPos[1]);
        if (!p[0] && !p[1])
            return false;
        if (p[0] != p[1]) {
            if (d >= dTol0)
                return false;
            *pbIsTouching = true;
            return true;
        }
        if (d < dTol0) {
            *pbIsTouching = true;
            return true;
        }
        int32_t aiId[2] = {0, 0};
        if (ax_getidx(F[0], &aiId[0]) != 0 || ax_getidx(F[1], &aiId[1]) != 0)
            AX_RAISE("ax_getidx");
        vecFacePairs.emplace_back(aiId[0], aiId[1]);
        return true;
    });
}
