#include "vuq_simplify/edge_face_removal/st_AbsorbFacesIntoKeepers.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_trmsrf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

const double ST_DEG_TO_RAD = 0.017453292519943295;

struct StLimits {
    double adTol[3] = {0.0, 0.0, 0.0};
    double dOnSurface = 0.0;  // model tolerance 0
    double dAngle = 0.0;      // model tolerance 3, in radians
    double dReach = 0.0;      // how far a keeper's surface may be extended
};

// One planned absorption: the removed face and the kept face that takes it
// (both by id, as they were before anything changed).
struct StAbsorption {
    int32_t iFace;
    int32_t iKeeper;
};

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// The other face of an edge used by exactly two faces, one of them pzFace.
AX_ELEMENT* st_OtherFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0) {
        erClear();
        return nullptr;
    }
    if (nFace != 2)
        return nullptr;
    if (zFace[0] == pzFace && zFace[1] != pzFace)
        return zFace[1];
    if (zFace[1] == pzFace && zFace[0] != pzFace)
        return zFace[0];
    return nullptr;
}

// Every edge of the face on the surface within the tolerance.
bool st_LiesOnSurface(const StLimits& z, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()) != 0) {
        erClear();
        return false;
    }
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        int bOn = 0;
        if (ax_GetEdgeGeometryPtr(zEdge[static_cast<size_t>(i)], &pzCurve) != 0 || pzCurve == nullptr ||
            gm_CheckCurveOnSurf3(z.adTol, z.dOnSurface, pzCurve, pzSurface, nullptr, nullptr, &bOn, nullptr) != 0) {
            erClear();
            return false;
        }
        if (bOn == 0)
            return false;
    }
    return true;
}

// A copy of the surface extended at each side far enough to reach over
// the removed faces; a side that cannot be extended stays as it is. False
// when the copy cannot be made.
bool st_ExtendedCopy(const StLimits& z, const NF_SURFACE* pzSurface, na::SurfaceHolder* pzOut)
{
    if (nfCpyNbf(pzSurface, pzOut->Out()) != 0 || pzOut->Get() == nullptr) {
        erClear();
        return false;
    }
    for (int iSide = 1; iSide <= 4; ++iSide) {
        na::SurfaceHolder zExtended;
        const int iRc =
            gm_ExtendSurfaceAtOneBoundaryEnough(z.adTol, pzOut->Get(), iSide, z.dReach, 0, zExtended.Out(), nullptr);
        if (iRc > 0) {
            erClear();
            return false;
        }
        if (iRc == 0 && zExtended.Get() != nullptr)
            pzOut->Reset(zExtended.Release());
    }
    return true;
}

// Whether the keeper's surface carries the face as it is (*pbExtend 0) or
// once extended (*pbExtend 1).
bool st_Carries(const StLimits& z, AX_ELEMENT* pzFace, AX_ELEMENT* pzKeeper, int* pbExtend)
{
    *pbExtend = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzKeeper, &pzSurface) != 0 || pzSurface == nullptr) {
        erClear();
        return false;
    }
    if (st_LiesOnSurface(z, pzFace, pzSurface))
        return true;
    na::SurfaceHolder zExtended;
    if (!st_ExtendedCopy(z, pzSurface, &zExtended) || !st_LiesOnSurface(z, pzFace, zExtended.Get()))
        return false;
    *pbExtend = 1;
    return true;
}

// The surfaces of the edge's two faces meet within the angle.
bool st_IsSmooth(const StLimits& z, AX_ELEMENT* pzEdge)
{
    double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
    double adMinRecord[6] = {}, adMaxRecord[6] = {};
    if (ax_CheckAngleBetweenSurfaces2(z.adTol, z.dAngle / ST_DEG_TO_RAD, pzEdge, &dMin, &dMinParam, adMinRecord, &dMax,
                                      &dMaxParam, adMaxRecord) != 0) {
        erClear();
        return false;
    }
    return dMax <= z.dAngle;
}

// A face across smooth edges of the face: kept, or removed and already
// planned into a keeper (then that keeper stands for it).
struct StCandidate {
    int32_t iKeeper;
    double dShared;  // length of the smooth edges shared with the face
    size_t iFirst;   // loop position of the first of them
};

// The keeper that can absorb the face now: of the candidates, those whose
// surface carries the face as it is come before those whose surface must
// be extended; among equals the longest shared length wins, then the
// earliest in loop order. 0 none.
int32_t st_FindKeeper(const StLimits& z, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace, const std::set<int32_t>& zRemoved,
                      const std::map<int32_t, int32_t>& mKeeper)
{
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    std::vector<StCandidate> vCandidate;
    size_t iPosition = 0;
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(zLoop[static_cast<size_t>(l)], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int k = 0; k < nUvc; ++k, ++iPosition) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvc[static_cast<size_t>(k)], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            const int32_t iOther = st_IdOf(st_OtherFace(pzEdge, pzFace));
            if (iOther == 0)
                continue;
            int32_t iKeeper = iOther;
            if (zRemoved.count(iOther) != 0) {
                const auto it = mKeeper.find(iOther);
                if (it == mKeeper.end())
                    continue;
                iKeeper = it->second;
            }
            if (!st_IsSmooth(z, pzEdge))
                continue;
            double dLength = 0.0;
            if (ax_GetEdgeArrayApxLength(z.adTol, 1, &pzEdge, &dLength) != 0) {
                erClear();
                continue;
            }
            auto it = std::find_if(vCandidate.begin(), vCandidate.end(),
                                   [&](const StCandidate& c) { return c.iKeeper == iKeeper; });
            if (it == vCandidate.end())
                vCandidate.push_back({iKeeper, dLength, iPosition});
            else
                it->dShared += dLength;
        }
    }
    std::stable_sort(vCandidate.begin(), vCandidate.end(), [](const StCandidate& a, const StCandidate& b) {
        return a.dShared != b.dShared ? a.dShared > b.dShared : a.iFirst < b.iFirst;
    });
    int32_t iExtended = 0;
    for (const StCandidate& c : vCandidate) {
        AX_ELEMENT* pzKeeper = nullptr;
        if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, c.iKeeper, &pzKeeper) != 0 ||
            pzKeeper == nullptr) {
            erClear();
            continue;
        }
        int bExtend = 0;
        if (!st_Carries(z, pzFace, pzKeeper, &bExtend))
            continue;
        if (bExtend == 0)
            return c.iKeeper;
        if (iExtended == 0)
            iExtended = c.iKeeper;
    }
    return iExtended;
}

}  // namespace

int st_AbsorbFacesIntoKeepers(const char* acName, _AX_BODY* pzAxBody, int nFace, AX_ELEMENT** apzFace,
                              int* pbAbsorbed)
{
    *pbAbsorbed = 0;
    StLimits z;
    if (ax_GetTol(z.adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(pzAxBody);
    double dAngleDeg = 0.0;
    if (ax_GetTolByIndex(0, &z.dOnSurface) != 0 || ax_GetTolByIndex(3, &dAngleDeg) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    z.dAngle = dAngleDeg * ST_DEG_TO_RAD;

    // The faces once each.
    std::vector<AX_ELEMENT*> vFace;
    std::vector<int32_t> viEntry;
    std::set<int32_t> zRemoved;
    for (int i = 0; i < nFace; ++i) {
        viEntry.push_back(st_IdOf(apzFace[i]));
        if (zRemoved.insert(viEntry.back()).second)
            vFace.push_back(apzFace[i]);
    }
    // A keeper's surface need reach no farther than across all the removed
    // faces.
    {
        double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
        bool bFirst = true;
        for (AX_ELEMENT* pzFace : vFace) {
            int nVertex = 0;
            KutAxBlock<AX_ELEMENT*> zVertex;
            if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()) != 0)
                return ax_Fail(acName, 4, "ax_GetFaceAllVertex");
            for (int i = 0; i < nVertex; ++i) {
                double adP[3] = {0, 0, 0};
                if (ax_GetVertexGeometry(zVertex[static_cast<size_t>(i)], adP) != 0)
                    return ax_Fail(acName, 4, "ax_GetVertexGeometry");
                for (int k = 0; k < 3; ++k) {
                    adMin[k] = bFirst ? adP[k] : std::min(adMin[k], adP[k]);
                    adMax[k] = bFirst ? adP[k] : std::max(adMax[k], adP[k]);
                }
                bFirst = false;
            }
        }
        z.dReach = std::sqrt((adMax[0] - adMin[0]) * (adMax[0] - adMin[0]) +
                             (adMax[1] - adMin[1]) * (adMax[1] - adMin[1]) +
                             (adMax[2] - adMin[2]) * (adMax[2] - adMin[2])) +
                   z.dOnSurface;
    }

    // The plan, made before anything changes: rounds until every face has
    // a keeper or a round finds none.
    std::map<int32_t, int32_t> mKeeper;
    std::vector<StAbsorption> vPlan;
    for (bool bFound = true; bFound && vPlan.size() < vFace.size();) {
        bFound = false;
        for (AX_ELEMENT* pzFace : vFace) {
            const int32_t iId = st_IdOf(pzFace);
            if (mKeeper.count(iId) != 0)
                continue;
            const int32_t iKeeper = st_FindKeeper(z, pzBody, pzFace, zRemoved, mKeeper);
            if (iKeeper == 0)
                continue;
            mKeeper[iId] = iKeeper;
            vPlan.push_back({iId, iKeeper});
            bFound = true;
        }
    }
    if (vPlan.size() < vFace.size())
        return 0;


    // A keeper may come out of an absorption as another face (the removed
    // one kept it when it surrounded the keeper): followed by its id.
    std::map<int32_t, int32_t> mNow;
    for (const StAbsorption& a : vPlan) {
        const auto it = mNow.find(a.iKeeper);
        const int32_t iKeeperNow = it == mNow.end() ? a.iKeeper : it->second;
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzKeeper = nullptr;
        if (ax_SearchElementByIdInBody(pzAxBody, AX_TYPE_FACE, a.iFace, &pzFace) != 0 || pzFace == nullptr ||
            ax_SearchElementByIdInBody(pzAxBody, AX_TYPE_FACE, iKeeperNow, &pzKeeper) != 0 || pzKeeper == nullptr)
            return ax_Fail(acName, 23, "ax_SearchElementByIdInBody");
        int bExtend = 0;
        if (!st_Carries(z, pzFace, pzKeeper, &bExtend))
            return ax_Fail(acName, 23, "st_Carries");
        int bConnected = 0;
        AX_ELEMENT* pzNew = nullptr;
        if (bExtend == 0) {
            if (ax_MergeFaceToNeighborFace(pzFace, pzKeeper, 1, &bConnected, &pzNew) != 0 || bConnected == 0 ||
                pzNew == nullptr)
                return ax_Fail(acName, 23, "ax_MergeFaceToNeighborFace");
        } else {
            // The keeper moves onto its extended surface, which is then cut
            // back to the grown face.
            NF_SURFACE* pzSurface = nullptr;
            na::SurfaceHolder zExtended;
            if (ax_GetFaceSurfGeometryPtr(pzKeeper, &pzSurface) != 0 || pzSurface == nullptr ||
                !st_ExtendedCopy(z, pzSurface, &zExtended))
                return ax_Fail(acName, 23, "st_ExtendedCopy");
            if (ax_Connect2Faces(pzKeeper, pzFace, 0, 1, zExtended.Get(), &bConnected, &pzNew) != 0 ||
                bConnected == 0 || pzNew == nullptr)
                return ax_Fail(acName, 23, "ax_Connect2Faces");
            if (const int iRc = ax_trmsrf(pzNew))
                ax_Warn(acName, iRc, "ax_trmsrf");
        }
        mNow[a.iKeeper] = st_IdOf(pzNew);
        for (size_t i = 0; i < viEntry.size(); ++i)
            if (viEntry[i] == a.iFace)
                apzFace[i] = nullptr;
    }

    *pbAbsorbed = 1;
    return 0;
}
