/*
 * Replaces the two faces at an edge by one face and deletes the edge. The entry point makes the
 * edge's body current, turns away edges that cannot be joined, then runs up to two tries, the
 * first led by the surface of face 0 and the second by that of face 1. A try looks for a sliver to
 * absorb, then for an extended surface, then for an iso-parameter join, as far as the mode allows.
 * A try that returns 0 with *pbDone still 0 found nothing to join, a positive code is an error,
 * and a negative code makes the entry point mark the edge no-merge.
 */
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface.h"
#include "vuq_simplify/extension_bridge/sp_CheckBoundary4Extension.h"
#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"
#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

using na::SurfaceHolder;

// The face list of an edge, freed on every way out.
struct StFaceList {
    // Counts the filled entries; the arrays can have room for more, because uv-curves without a
    // face are skipped.
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    StFaceList() = default;
    // Copying is barred because two lists would free the same arrays.
    StFaceList(const StFaceList&) = delete;
    StFaceList& operator=(const StFaceList&) = delete;
    ~StFaceList() { Clear(); }
    void Clear()
    {
        // ax_free takes the address of a void pointer, so the typed arrays go through pv one after
        // the other. The members are nulled afterwards, which lets Clear run again from Take or
        // the destructor.
        void* pv = apzUvc;
        ax_free(&pv);
        pv = apzFace;
        ax_free(&pv);
        apzUvc = apzFace = nullptr;
        n = 0;
    }
    int Take(AX_ELEMENT* pzEdge)
    {
        // The old arrays must go first, since the call overwrites both pointers with null. If it
        // fails halfway, the array it did allocate is held here and freed by the destructor.
        Clear();
        return sp_GetEdgeAllFace4MergingFaces(pzEdge, &n, &apzUvc, &apzFace);
    }
};

// The edge that was remembered by id, deleted when it is still there.
int st_DeleteEdgeIfLeft(AX_ELEMENT* pzFace, int32_t iEdgeId, AX_ELEMENT* pzEdge)
{
    // The faces' body need not be the current one.
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzFound = nullptr;
    // The join may have removed the edge already, so the body is searched by id instead of reading
    // pzEdge. That pointer serves only for an address comparison below and is not dereferenced.
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr ||
        ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iEdgeId, &pzFound) != 0 || pzFound == nullptr) {
        // Not finding the edge is a normal outcome here, so the errors left by the search are
        // cleared and the result is success.
        erClear();
        return 0;
    }
    // Ids need not be unique: only the edge of the join goes.
    if (pzFound != pzEdge)
        return 0;
    return ax_dlegal(pzFound);
}

// A small face whose edges lie on its neighbour's surface is absorbed by it.
int st_RemoveSliverFace(const double adTol[3], double dWidth, double dTol, AX_ELEMENT** ppzEdge,
                        AX_ELEMENT* const apzUvc[2], AX_ELEMENT* const apzFace[2], AX_ELEMENT* pzFaceToMerge,
                        int* pbDone, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_RemoveSliverFace";
    int32_t iEdgeId = 0;
    // The id is read before the join, because afterwards the edge may no longer exist to be asked.
    ax_getidx(*ppzEdge, &iEdgeId);
    bool abSmall[2] = {false, false};
    NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (ax_GetFaceSurfGeometryPtr(apzFace[k], &apzSurf[k]) != 0 || apzSurf[k] == nullptr)
            return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
        int bU = 0, bV = 0;
        if (gm_IsSmallSurface(adTol, dWidth, apzSurf[k], &bU, &bV) != 0)
            return ax_Fail(acName, 2, "gm_IsSmallSurface");
        // Being small in one parameter direction is enough, so a long and narrow strip counts as
        // small.
        abSmall[k] = bU != 0 || bV != 0;
    }
    // A sliver needs a larger neighbour to take it in. When both faces are small, or neither is,
    // nothing is changed and *pbDone keeps its value, so the caller goes on to the other joins.
    if (abSmall[0] == abSmall[1])
        return 0;
    // With abSmall = {false, true}, iSmall is 1 and iLarge is 0: face 1 is absorbed into the
    // surface of face 0.
    const int iSmall = abSmall[0] ? 0 : 1;
    const int iLarge = 1 - iSmall;
    // The join works with a copy owned by zCopy, apart from the geometry that still belongs to the
    // large face.
    SurfaceHolder zCopy;
    if (nfCpyNbf(apzSurf[iLarge], zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(acName, 21, "nfCpyNbf");
    // Only the small face is tested, since the surface kept is the one the large face already lies
    // on.
    int bOn = 0;
    if (sp_CheckAllEdgesAreOnSurface(adTol, dTol, apzFace[iSmall], zCopy.Get(), &bOn) != 0) {
        ax_Warn(acName, 0, "sp_CheckAllEdgesAreOnSurface");
        bOn = 1;
    }
    if (bOn == 0)
        return 0;
    AX_ELEMENT* apzF[2] = {apzFace[0], apzFace[1]};
    AX_ELEMENT* apzU[2] = {apzUvc[0], apzUvc[1]};
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CreateConnectedFace(adTol, dTol, apzF, apzU, iLarge, 1, zCopy.Get(), pzFaceToMerge, &pzNew) != 0)
        return ax_Fail(acName, 22, "ax_CreateConnectedFace");
    // The new face leads to the body in which the edge is looked up, as the two old faces may be
    // gone by now.
    if (st_DeleteEdgeIfLeft(pzNew, iEdgeId, *ppzEdge) != 0)
        return ax_Fail(acName, 23, "ax_dlegal");
    *ppzEdge = nullptr;
    *pbDone = 1;
    if (ppzNewFace != nullptr)
        *ppzNewFace = pzNew;
    return 0;
}

// The index of the face other than the face to merge, -1 when that face is
// not exactly one of the two.
int st_SideOfFaceToMerge(AX_ELEMENT* const apzFace[2], AX_ELEMENT* pzFaceToMerge)
{
    if (pzFaceToMerge == nullptr)
        return -1;
    // For faces {A, B} and B to merge the result is 0, the index of A. For {A, A} and A both tests
    // fail and the result is -1, since neither side can be told apart as the one that stays.
    if (apzFace[0] == pzFaceToMerge && apzFace[1] != pzFaceToMerge)
        return 1;
    if (apzFace[1] == pzFaceToMerge && apzFace[0] != pzFaceToMerge)
        return 0;
    return -1;
}

// One try: the first surface of the iso-parameter join is that of face iTry.
int st_ConnectContinuous2Face(const double adTol[3], double dTol, double dAngle, AX_ELEMENT** ppzEdge, int iTry,
                              int iMode, AX_ELEMENT* pzFaceToMerge, int* pbDone, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_ConnectContinuous2Face";
    // Mode SP_JOIN_EXTENDED_THEN_ISOPARAMETER sets both flags. An unknown mode such as 7 leaves
    // bExtended false and bIso true, so it acts as the plain iso-parameter join.
    const bool bExtended = iMode == SP_JOIN_EXTENDED_SURFACE || iMode == SP_JOIN_EXTENDED_THEN_ISOPARAMETER;
    const bool bIso = iMode != SP_JOIN_EXTENDED_SURFACE;
    // iTry and 1 - iTry are used as indices into two-element arrays further down, so values other
    // than 0 and 1 must be stopped here.
    if (iTry != 0 && iTry != 1) {
        ax_ErrorPush(acName, 0, "Invalid flag", __FILE__, __LINE__);
        return 1;
    }
    if (pbDone == nullptr) {
        ax_ErrorPush(acName, 0, "Invalid pointer", __FILE__, __LINE__);
        return 2;
    }
    *pbDone = 0;
    if (ppzNewFace != nullptr)
        *ppzNewFace = nullptr;
    StFaceList zList;
    if (zList.Take(*ppzEdge) != 0)
        return ax_Fail(acName, 10, "sp_GetEdgeAllFace4MergingFaces");
    if (zList.n != 2)
        return 0;
    // The third calculation tolerance serves as the width below which a face is tested as a
    // sliver.
    if (st_RemoveSliverFace(adTol, adTol[2], dTol, ppzEdge, zList.apzUvc, zList.apzFace, pzFaceToMerge, pbDone,
                            ppzNewFace) != 0)
        return ax_Fail(acName, 10, "st_RemoveSliverFace");
    // After a sliver join *ppzEdge is null and the listed faces may be gone, so nothing below may
    // run.
    if (*pbDone != 0)
        return 0;
    int32_t iEdgeId = 0;
    if (ax_getidx(*ppzEdge, &iEdgeId) != 0)
        return ax_Fail(acName, 1, "ax_getidx");
    NF_SURFACE* apzS[2] = {nullptr, nullptr};
    // This getter can replace the geometry of a revolved face and rebuild its uv-curves, so the
    // model may change even when no join follows.
    for (int k = 0; k < 2; ++k)
        if (sp_GetFaceSurfaceGeometryPtr4MergingFaces(adTol, zList.apzFace[k], &apzS[k]) != 0 || apzS[k] == nullptr)
            return ax_Fail(acName, 2, "sp_GetFaceSurfaceGeometryPtr4MergingFaces");

    SurfaceHolder zNew;
    int iOrient = AX_CONNECT_ORIENT_GEOMETRY;
    int iDone = 0;
    if (bExtended) {
        int bFound = 0, iIndex = -1;
        if (sp_LoopsAreOnExtendedSurface2(adTol, dTol, -1.0, zList.apzUvc, zList.apzFace,
                                          st_SideOfFaceToMerge(zList.apzFace, pzFaceToMerge), apzS, nullptr, &bFound,
                                          &iIndex, zNew.Out()) != 0)
            return ax_Fail(acName, 11, "sp_LoopsAreOnExtendedSurface2");
        // Both the flag and a surface are required; otherwise the iso-parameter join gets its turn
        // if the mode allows it.
        if (bFound != 0 && zNew.Get() != nullptr) {
            iDone = 1;
            // Index 0 or 1 names the face whose orientation the new face takes over. Any other
            // index, such as the initial -1, leaves the choice to the geometry.
            iOrient = iIndex == 0 ? AX_CONNECT_ORIENT_FIRST
                                  : (iIndex == 1 ? AX_CONNECT_ORIENT_SECOND : AX_CONNECT_ORIENT_GEOMETRY);
        }
    }
    if (iDone == 0) {
        if (!bIso)
            return 0;
        // ax_stfcpu works on the faces, so the surface pointers and then the face list are read
        // afresh after it; the checks and the join below must use these new values.
        for (int k = 0; k < 2; ++k) {
            if (ax_stfcpu(zList.apzFace[k]) != 0)
                return ax_Fail(acName, 12, "ax_stfcpu");
            if (ax_GetFaceSurfGeometryPtr(zList.apzFace[k], &apzS[k]) != 0 || apzS[k] == nullptr)
                return ax_Fail(acName, 13, "ax_GetFaceSurfGeometryPtr");
        }
        if (zList.Take(*ppzEdge) != 0)
            return ax_Fail(acName, 11, "sp_GetEdgeAllFace4MergingFaces");
        if (zList.n != 2)
            return 0;
        int aiBnd[4] = {0, 0, 0, 0};
        const int iBndRc = sp_CheckBoundary4Extension(adTol, dTol, apzS[iTry], 1, &zList.apzUvc[iTry], aiBnd,
                                                      nullptr, nullptr, nullptr, nullptr);
        // A failed boundary check does not stop the try. Its output may be partly filled, so all
        // four flags are set to 1; a negative code does this without a warning.
        if (iBndRc != 0) {
            if (iBndRc > 0)
                ax_Warn(acName, 0, "sp_CheckBoundary4Extension");
            std::fill(aiBnd, aiBnd + 4, 1);
        }
        int iConnect = 0, iFit = 0, iBnd = 0, iIsoDir = 0;
        double dIso = 0.0;
        // The surface of face iTry goes first. With iTry = 1 the pair is {apzS[1], apzS[0]}, so
        // the second try tests the same two surfaces in swapped roles. aiBnd was computed for that
        // first surface and has to stay paired with it.
        if (sp_AreConnectableSurfacesWithSameIsopara(adTol, dTol, dAngle, aiBnd, &apzS[iTry], &apzS[1 - iTry], 0,
                                                     &iConnect, &iFit, &iBnd, &iIsoDir, &dIso) != 0)
            return ax_Fail(acName, 21, "sp_AreConnectableSurfacesWithSameIsopara");
        if (iConnect == SP_CONNECT_NONE)
            return 0;
        const double dG2Limit = sp_GetMergeFacesG2Limit();
        // A limit of zero or less turns the curvature test off. With a limit of 0.5 a measure of
        // 0.7 refuses the join, while exactly 0.5 passes. A measure that could not be computed
        // counts as 0.0 and so passes too.
        if (dG2Limit > 0.0) {
            double dMeasure = 0.0;
            if (ax_CheckG2BetweenFaces(adTol, dAngle, *ppzEdge, nullptr, nullptr, nullptr, &dMeasure) != 0) {
                ax_Warn(acName, 0, "ax_CheckG2BetweenFaces");
                dMeasure = 0.0;
            }
            if (dMeasure > dG2Limit)
                return 0;
        }
        NF_SURFACE* pzJoined = nullptr;
        const int iRc = sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(adTol, dTol, apzS[iTry], apzS[1 - iTry], iBnd,
                                                                         iIsoDir, dIso, iConnect, iFit, &pzJoined);
        // The holder takes the surface before the return code is looked at, so a surface handed
        // out along with an error is still freed.
        zNew.Reset(pzJoined);
        // The negative code is passed on unchanged, because the entry point relies on its sign to
        // mark the edge. Turning it into an ordinary failure would lose that.
        if (iRc < 0)
            return iRc;
        if (iRc > 0 || zNew.Get() == nullptr)
            return ax_Fail(acName, 22, "sp_CalcConnectedSurfaceFromSurfsWithSameIsopara");
        // The kind of connection becomes the value of *pbDone, which tells the caller how the
        // faces were joined; the extended-surface join reports 1.
        iDone = iConnect;
        iOrient = AX_CONNECT_ORIENT_GEOMETRY;
    }

    // The new surface replaces those of both faces, so the edges of each must lie on it. One face
    // that fails ends the try without a join, and the holder frees the surface.
    for (int k = 0; k < 2; ++k) {
        int bOn = 0;
        if (sp_CheckAllEdgesAreOnSurface(adTol, dTol, zList.apzFace[k], zNew.Get(), &bOn) != 0)
            return ax_Fail(acName, 31, "sp_CheckAllEdgesAreOnSurface");
        if (bOn == 0)
            return 0;
    }
    AX_ELEMENT* apzF[2] = {zList.apzFace[0], zList.apzFace[1]};
    AX_ELEMENT* apzU[2] = {zList.apzUvc[0], zList.apzUvc[1]};
    AX_ELEMENT* pzNewFace = nullptr;
    if (ax_CreateConnectedFace(adTol, dTol, apzF, apzU, iOrient, 1, zNew.Get(), pzFaceToMerge, &pzNewFace) != 0)
        return ax_Fail(acName, 23, "ax_CreateConnectedFace");
    if (st_DeleteEdgeIfLeft(pzNewFace, iEdgeId, *ppzEdge) != 0)
        return ax_Fail(acName, 24, "ax_dlegal");
    *ppzEdge = nullptr;
    *pbDone = iDone;
    if (ppzNewFace != nullptr)
        *ppzNewFace = pzNewFace;
    return 0;
}

}  // namespace

int sp_GetEdgeAllFace4MergingFaces(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** pppzUvc, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "sp_GetEdgeAllFace4MergingFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnFace == nullptr || pppzUvc == nullptr || pppzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnFace = 0;
        *pppzUvc = nullptr;
        *pppzFace = nullptr;
        int nUvc = 0;
        AX_ELEMENT** apzAll = nullptr;
        const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzAll);
        // The pointers are copied so that the array from ax_GetEdgeAllUvc can be freed once, ahead
        // of every later return. After a failure or with a null array the copy is empty.
        const std::vector<AX_ELEMENT*> vpzAll(apzAll, apzAll + (iRc == 0 && apzAll != nullptr ? nUvc : 0));
        void* pv = apzAll;
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
        if (vpzAll.empty())
            return 0;
        // Each array is handed to the caller as soon as it exists, so that the caller can free it
        // even when a later step fails.
        void* pvUvc = nullptr;
        if (ax_calloc(vpzAll.size(), sizeof(AX_ELEMENT*), &pvUvc) != 0 || pvUvc == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        *pppzUvc = static_cast<AX_ELEMENT**>(pvUvc);
        void* pvFace = nullptr;
        if (ax_calloc(vpzAll.size(), sizeof(AX_ELEMENT*), &pvFace) != 0 || pvFace == nullptr)
            return ax_Fail(acName, 13, "ax_calloc");
        *pppzFace = static_cast<AX_ELEMENT**>(pvFace);
        AX_ELEMENT** apzUvc = *pppzUvc;
        AX_ELEMENT** apzFace = *pppzFace;
        for (AX_ELEMENT* pzUvc : vpzAll) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcFace");
            AX_ELEMENT* pzFace = nullptr;
            if (pzLoop != nullptr && ax_GetLoopFace(pzLoop, &pzFace) != 0)
                return ax_Fail(acName, 22, "ax_GetUvcFace");
            // A uv-curve without a loop or face takes no slot, so *pnFace can end up below the
            // number of uv-curves.
            if (pzFace == nullptr)
                continue;
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
                return ax_Fail(acName, 23, "ax_GetFaceFirstLoop");
            const size_t n = static_cast<size_t>(*pnFace);
            if (pzLoop == pzFirst) {
                apzUvc[n] = pzUvc;
                apzFace[n] = pzFace;
            } else {
                // Inner-loop sides come first.
                std::copy_backward(apzUvc, apzUvc + n, apzUvc + n + 1);
                // Both arrays shift by one in step, which keeps each uv-curve beside its face. If
                // A and C lie on first loops and B and D on inner loops, the input A, B, C, D ends
                // as D, B, A, C.
                std::copy_backward(apzFace, apzFace + n, apzFace + n + 1);
                apzUvc[0] = pzUvc;
                apzFace[0] = pzFace;
            }
            ++*pnFace;
        }
        return 0;
    });
}

int sp_ConnectContinuousFacesAroundEdge2(const double adTol[3], double dTol, double dAngle, int iMode,
                                         AX_ELEMENT** ppzEdge, AX_ELEMENT* pzFaceToMerge, int* pbDone,
                                         AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "sp_ConnectContinuousFacesAroundEdge2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbDone == nullptr || ppzEdge == nullptr || *ppzEdge == nullptr || adTol == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbDone = 0;
        // New elements take their ids from the current body.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(*ppzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "ax_GetElementBody");
        // This object lives until the lambda returns, so every edit below runs while the edge's
        // body is current.
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        int bNoMerge = 0;
        if (sp_IsNoMergeEdge(*ppzEdge, &bNoMerge) != 0)
            return ax_Fail(acName, 2, "sp_IsNoMergeEdge");
        if (bNoMerge != 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 3, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 4, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        StFaceList zList;
        if (zList.Take(*ppzEdge) != 0)
            return ax_Fail(acName, 11, "sp_GetEdgeAllFace4MergingFaces");
        // An edge with one face has nothing to join, and with three or more there is no single
        // pair, so both kinds are left alone.
        if (zList.n != 2)
            return 0;
        // The edge has the same face on both sides, so there is no second face to join. *pbDone
        // stays 0 here even if the edge is removed as a spike.
        if (zList.apzFace[0] == zList.apzFace[1]) {
            if (ax_RemoveNonSeamSpikeEdge(0, ppzEdge) != 0)
                return ax_Fail(acName, 12, "ax_RemoveNonSeamSpikeEdge");
            return 0;
        }
        int bClosed = 0;
        // When the check itself fails, the result is taken as not closed and the join is still
        // tried.
        if (sp_CheckClosedResultAfterMergingFaces(adTol, dTol, *ppzEdge, 2, zList.apzFace, nullptr, &bClosed) != 0) {
            ax_Warn(acName, 0, "sp_CheckClosedResultAfterMergingFaces");
            bClosed = 0;
        }
        if (bClosed != 0) {
            sp_MarkNoMergeEdge(*ppzEdge);
            return 0;
        }
        // The tries edit the faces and build their own lists, so this one is dropped before they
        // start.
        zList.Clear();
        AX_ELEMENT* pzNewFace = nullptr;
        // The loop must stop once a try has joined the faces, since *ppzEdge is then null. The
        // second try runs only if the first returned 0 without joining.
        for (int iTry = 0; iTry < 2 && *pbDone == 0; ++iTry) {
            const int iRc = st_ConnectContinuous2Face(adTol, dTol, dAngle, ppzEdge, iTry, iMode, pzFaceToMerge,
                                                      pbDone, &pzNewFace);
            // A refusal in the first try also skips the second one. The call still returns 0 with
            // *pbDone at 0, unless marking the edge fails.
            if (iRc < 0) {
                // The joined surface cannot be built: no later call tries again.
                if (sp_MarkNoMergeEdge(*ppzEdge) != 0)
                    return ax_Fail(acName, 21 + iTry, "sp_MarkNoMergeEdge");
                return 0;
            }
            if (iRc > 0)
                return ax_Fail(acName, 13 + iTry, "st_ConnectContinuous2Face");
        }
        if (ppzNewFace != nullptr)
            *ppzNewFace = pzNewFace;
        return 0;
    });
}

int sp_ConnectContinuousFacesAroundEdge(const double adTol[3], double dTol, double dAngle, int iMode,
                                        AX_ELEMENT** ppzEdge, int* pbDone, AX_ELEMENT** ppzNewFace)
{
    // With a null face to merge, st_SideOfFaceToMerge yields -1, so neither face is singled out to
    // disappear.
    return sp_ConnectContinuousFacesAroundEdge2(adTol, dTol, dAngle, iMode, ppzEdge, nullptr, pbDone, ppzNewFace);
}
