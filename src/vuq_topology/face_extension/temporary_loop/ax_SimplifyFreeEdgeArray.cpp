/*
 * Reduces a chain of free edges by replacing runs of several edges with one edge each. A temporary
 * loop over the edges is divided into runs at its try positions. A first pass decides for each run
 * whether it can be replaced and obtains the new edge; a second builds the output in loop order
 * from new and kept edges. Only then is the loop removed, followed by replaced wire-frame edges
 * and input edges left without use, because the loop's uv-curves count as uses until it goes.
 * Helpers raise on failure, and the guards turn that into return codes.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyFreeEdgeArray.h"
#include "vuq_topology/face_extension/temporary_loop/st_UvcRun.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/edge_sequence/ax_RecordUsageByFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsUShapeCurves.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyUvcOnSameFaceBy1Edge.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <map>
#include <vector>

namespace {

const char* const NAME = "ax_SimplifyFreeEdgeArray2";
const char* const CHECK = "st_CheckSimplification";

// The partner run could not be matched.
enum : int { ST_DONT_SIMPLIFY = 255 };

// Owns an array that ax_free must release, on normal and error exits alike. Copying is disabled
// because two owners would free the same memory twice.
template <class T>
struct CArray {
    T* p = nullptr;
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// Removes the temporary loop, but not its edges, when the function leaves early. Whoever removes
// the loop explicitly must set p to null first, or the destructor would remove it again. A failure
// here is only recorded, since a destructor has no return code.
struct TempLoop {
    AX_ELEMENT* p = nullptr;
    ~TempLoop()
    {
        if (p != nullptr && ax_RemoveTemporaryLoopWithoutSurface(p, 0) != 0)
            ax_ErrorClearHere(NAME, 0, "ax_RemoveTemporaryLoopWithoutSurface");
    }
};

// Raises instead of returning null, so callers use the result unchecked; the direction, previous
// and next helpers below raise on failure in the same way.
AX_ELEMENT* st_Edge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcEdge(pzUvc, &p) != 0 || p == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return p;
}

int st_Dir(AX_ELEMENT* pzUvc)
{
    int i = 0;
    if (ax_getdir(pzUvc, &i) != 0)
        AX_RAISE("ax_getdir");
    return i;
}

AX_ELEMENT* st_Prev(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &p) != 0 || p == nullptr)
        AX_RAISE("ax_GetUvcPrevInLoop");
    return p;
}

AX_ELEMENT* st_Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &p) != 0 || p == nullptr)
        AX_RAISE("ax_GetUvcNextInLoop");
    return p;
}

// The run's uv-curves: from the key uv-curve to the one before the next
// position's key.
std::vector<AX_ELEMENT*> st_RunOf(const AX_INT_TRY_POS& z, const AX_INT_TRY_POS& zNext)
{
    return st_UvcsBetween(z.pzKeyUvc, st_Prev(zNext.pzKeyUvc));
}

AX_ELEMENT* st_RelatedFace(AX_ELEMENT* pzWork)
{
    AX_ELEMENT *pzFace = nullptr, *pzPartner = nullptr;
    const int iRc = ax_GetRelatedFaceFromWorkUvc(pzWork, &pzFace, &pzPartner);
    // A negative code means there is no related face and becomes null, which
    // st_CheckSimplification takes as the sign of a wire-frame run. A positive code is a real
    // error and raises.
    if (iRc < 0) {
        erClear();
        return nullptr;
    }
    if (iRc > 0)
        AX_RAISE("ax_GetRelatedFaceFromWorkUvc");
    return pzFace;
}

// The partner run in the neighbouring face of the run U..V: the run between
// the partners whose edges are the run's, in order or reversed. 0 with
// *ppzX, *ppzY; ST_DONT_SIMPLIFY when none matches.
int st_GetRelatedUvcForSimplification(AX_ELEMENT* pzU, AX_ELEMENT* pzV, AX_ELEMENT** ppzX, AX_ELEMENT** ppzY)
{
    return KXU_GUARD_RC("st_GetRelatedUvcForSimplification", 99, [&] {
        AX_ELEMENT *pzUp = nullptr, *pzVp = nullptr;
        if (ax_GetUvcNextInEdge(pzU, &pzUp) != 0 || ax_GetUvcNextInEdge(pzV, &pzVp) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        // An edge with a single uv-curve leads back to that same uv-curve, so there would be no
        // partner to work with.
        if (pzUp == nullptr || pzVp == nullptr || pzUp == pzU || pzVp == pzV)
            AX_RAISE("Internal error");
        std::vector<AX_ELEMENT*> vEdge;
        for (AX_ELEMENT* pzUvc : st_UvcsBetween(pzU, pzV))
            vEdge.push_back(st_Edge(pzUvc));
        auto matches = [&](AX_ELEMENT* pzA, AX_ELEMENT* pzB, bool bReversed) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            // A walk that fails between the two candidates counts as no match, so the next pairing
            // can still be tried.
            if (ax_GetAllUvcBetween2Uvc2(pzA, pzB, 0, &n, &ap) != 0) {
                erClear();
                return false;
            }
            std::vector<AX_ELEMENT*> vRun(ap, ap + (ap != nullptr ? n : 0));
            void* pv = ap;
            ax_free(&pv);
            if (vRun.size() != vEdge.size())
                return false;
            // In a reversed comparison of three edges, entry 0 must equal the run's edge 2, entry
            // 1 edge 1 and entry 2 edge 0.
            for (size_t i = 0; i < vRun.size(); ++i)
                if (st_Edge(vRun[i]) != vEdge[bReversed ? vEdge.size() - 1 - i : i])
                    return false;
            return true;
        };
        // The partner's direction only sets the order of the attempts: with equal directions the
        // forward pairing comes first, otherwise the reversed one does. Both pairings are tried
        // before giving up, and X and Y come back in the order in which the partner run is walked.
        const bool bSame = st_Dir(pzU) == st_Dir(pzUp);
        if (bSame && matches(pzUp, pzVp, false)) {
            *ppzX = pzUp, *ppzY = pzVp;
            return 0;
        }
        if (matches(pzVp, pzUp, true)) {
            *ppzX = pzVp, *ppzY = pzUp;
            return 0;
        }
        if (!bSame && matches(pzUp, pzVp, false)) {
            *ppzX = pzUp, *ppzY = pzVp;
            return 0;
        }
        ax_ErrorPushHere("st_GetRelatedUvcForSimplification", ST_DONT_SIMPLIFY, "Don't simplify this kind of topology");
        return static_cast<int>(ST_DONT_SIMPLIFY);
    });
}

AX_ELEMENT* st_FaceOfNewEdge(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        erClear();
    return pzFace;
}

// Null for a null face and for a face whose surface can't be read, so the caller needs one test
// for both.
NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* p = nullptr;
    if (pzFace != nullptr && ax_GetFaceSurfGeometryPtr(pzFace, &p) != 0) {
        erClear();
        return nullptr;
    }
    return p;
}

// The straight edge between the ends of a wire-frame run, laid onto the
// surface of the faces on both sides when they share one.
AX_ELEMENT* st_CalcSimplifiedCurveInWfSection(const double adTole[3], const std::vector<AX_ELEMENT*>& vRun,
                                              AX_ELEMENT* pzPrevNew, AX_ELEMENT* pzNextNew)
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    double P0[3], P1[3];
    // The start vertex of the first uv-curve and the end vertex of the last are reused for the new
    // edge, which keeps it joined to the runs on both sides.
    if (ax_GetUvcInfoInLoop(vRun.front(), nullptr, nullptr, &pzStart, nullptr, P0, nullptr) != 0 ||
        ax_GetUvcInfoInLoop(vRun.back(), nullptr, nullptr, nullptr, &pzEnd, nullptr, P1) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop");
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    grh::CurveHolder zCurve;
    if (nwCvLnNb(&zTol, 0, P0, P1, &zCurve.p) != 0 || zCurve.p == nullptr)
        AX_RAISE("nwCvLnNb");
    // When a neighbouring run already has a new edge, the face is taken from that edge; otherwise
    // it comes from the uv-curve just outside this run in the loop.
    AX_ELEMENT* pzFace0 = pzPrevNew != nullptr ? st_FaceOfNewEdge(pzPrevNew) : st_RelatedFace(st_Prev(vRun.front()));
    AX_ELEMENT* pzFace1 = pzNextNew != nullptr ? st_FaceOfNewEdge(pzNextNew) : st_RelatedFace(st_Next(vRun.back()));
    NF_SURFACE* pzSurface = st_SurfaceOf(pzFace0);
    // The test is for the same surface pointer, so two separate surfaces of equal shape don't
    // count as shared and the line stays straight.
    if (pzSurface != nullptr && pzSurface == st_SurfaceOf(pzFace1)) {
        grh::CurveHolder zOn;
        // A failed projection only warns, and the straight line is used as it is.
        if (gm_ProjectCrvOntoSrf(adTole, zCurve.p, pzSurface, nullptr, &zOn.p) != 0 || zOn.p == nullptr)
            ax_Warn(CHECK, 0, "gm_ProjectCrvOntoSrf");
        else
            zCurve.Take(zOn);
    }
    // The new edge gets the highest edge id plus one: with a maximum of 40 it becomes 41.
    int iMax = 0;
    if (ax_mxegid2(&iMax) != 0)
        AX_RAISE("ax_mxegid2");
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_crecrv(0, 1, 1, -1, 0, 0, 0, zCurve.p, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        AX_RAISE("ax_crecrv");
    AX_ELEMENT* pzEdge = nullptr;
    // Each failing step takes back what was made before it: the curve element when there is no
    // edge, the edge when its vertices can't be attached.
    if (ax_creedg(iMax + 1, pzCurveElement, &pzEdge) != 0 || pzEdge == nullptr) {
        if (ax_delcrv(&pzCurveElement) != 0)
            ax_ErrorClearHere(CHECK, 0, "ax_delcrv");
        AX_RAISE("ax_CreateEdge2");
    }
    if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0) {
        if (ax_deledg(&pzEdge) != 0)
            ax_ErrorClearHere(CHECK, 0, "ax_deledg");
        AX_RAISE("ax_AttachVertexToEdge");
    }
    return pzEdge;
}

// The outcome for one run. When bSimplified is set with a null pzEdge, the run adds nothing to the
// output; when it is not set, the run's own edges are kept. bWireFrame may be set without
// bSimplified, so bSimplified has to be tested first.
struct Check {
    bool bSimplified = false;
    bool bWireFrame = false;
    AX_ELEMENT* pzEdge = nullptr;
};

int st_CheckSimplification(const double adTole[3], const AX_INT_TRY_POS& z, const AX_INT_TRY_POS& zNext,
                           AX_ELEMENT* pzPrevNew, AX_ELEMENT* pzNextNew, bool bWireFrame, bool bUShape, Check* pz)
{
    return KXU_GUARD_RC(CHECK, 99, [&] {
        *pz = Check{};
        // A position with neither flag is left alone, and so is a run of one edge, which has
        // nothing to merge. Both return 0 with the cleared result.
        if (!z.fTryPos && !z.fTrimType)
            return 0;
        const std::vector<AX_ELEMENT*> vRun = st_RunOf(z, zNext);
        if (vRun.size() <= 1)
            return 0;
        // Without a trim type and without a related face the run is wire-frame. It is replaced by
        // a straight edge only if the caller asked for that; otherwise just the flag is set and
        // its edges stay.
        if (!z.fTrimType && st_RelatedFace(z.pzKeyUvc) == nullptr) {
            pz->bWireFrame = true;
            if (bWireFrame) {
                pz->pzEdge = st_CalcSimplifiedCurveInWfSection(adTole, vRun, pzPrevNew, pzNextNew);
                pz->bSimplified = true;
            }
        } else {
            if (bUShape) {
                int bU = 0;
                // A U-shaped run keeps its edges. If the test itself fails, the run is treated as
                // not U-shaped and simplification goes on.
                if (ax_IsUShapeCurves(adTole, static_cast<int>(vRun.size()), vRun.data(), &bU) != 0) {
                    ax_Warn(CHECK, 0, "ax_IsUShapeCurves");
                    bU = 0;
                }
                if (bU)
                    return 0;
            }
            // The run's uv-curves belong to the temporary loop, so the matching run in the
            // neighbouring face is looked up and handed to the simplifier.
            AX_ELEMENT *pzX = nullptr, *pzY = nullptr;
            const int iRc = st_GetRelatedUvcForSimplification(vRun.front(), vRun.back(), &pzX, &pzY);
            if (iRc == ST_DONT_SIMPLIFY) {
                // The run keeps its edges; the others are still simplified.
                ax_Warn(CHECK, 0, "st_GetRelatedUvcForSimplification");
                return 0;
            }
            if (iRc != 0)
                AX_RAISE("st_GetRelatedUvcForSimplification");
            int bChanged = 0;
            AX_ELEMENT* pzNew = nullptr;
            const int iSimplify = ax_SimplifyUvcOnSameFaceBy1Edge(adTole, pzX, pzY, &bChanged, &pzNew);
            // Not available or a negative code means this run can't be merged and keeps its edges;
            // any other nonzero code ends the whole operation through the guard.
            if (iSimplify == AX_RC_NOT_AVAILABLE || iSimplify < 0) {
                ax_Warn(CHECK, 0, "ax_SimplifyUvcOnSameFaceBy1Edge");
                return 0;
            }
            if (iSimplify != 0)
                AX_RAISE("ax_SimplifyUvcOnSameFaceBy1Edge");
            pz->bSimplified = bChanged != 0;
            pz->pzEdge = pzNew;
        }
        // The new edge takes over the attribute relations of every edge in the run, while those
        // edges can still be reached through the loop. A failed copy only warns.
        if (pz->bSimplified && pz->pzEdge != nullptr)
            for (AX_ELEMENT* pzUvc : vRun)
                if (ax_CopyRelationsOfAttribute(st_Edge(pzUvc), pz->pzEdge) != 0)
                    ax_Warn(CHECK, 0, "ax_CopyRelationsOfAttribute");
        return 0;
    });
}

} // namespace

int ax_SimplifyFreeEdgeArray2(const double adTole[3], int nEdge, AX_ELEMENT** apzEdge, int bKeep, int bWireFrame,
                              int bUShape, int* pnOut, AX_ELEMENT*** papzOut)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pnOut == nullptr || papzOut == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pnOut = 0;
        *papzOut = nullptr;
        // Uses and ids are recorded before anything is changed, because ax_RemoveExManifoldWF
        // later needs the original use counts and finds the edges again by id.
        CArray<int> zUse, zId;
        if (ax_RecordUsageByFace(nEdge, apzEdge, &zUse.p, &zId.p) != 0)
            KTP_RAISE(11, "ax_RecordUsageByFace");
        TempLoop zLoop;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, apzEdge, &zLoop.p, &bOpen) != 0 || zLoop.p == nullptr)
            KTP_RAISE(12, "ax_CreateTemporaryLoop");
        CArray<AX_INT_TRY_POS> zItem;
        int m = 0;
        if (ax_GetAllIntTryPosFromTempLoop2(zLoop.p, &m, &zItem.p) != 0)
            KTP_RAISE(13, "ax_GetAllIntTryPosFromTempLoop2");
        std::vector<AX_ELEMENT*> vOut;
        std::map<int32_t, AX_ELEMENT*> mWireEdge;
        // With at most one position there are no separate runs to compare, so the loop's edges are
        // returned as collected.
        if (m <= 1) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            if (ax_CollectAllEdgeInLoop(zLoop.p, &n, &ap) != 0)
                KTP_RAISE(14, "ax_CollectAllEdgeInLoop");
            vOut.assign(ap, ap + (ap != nullptr ? n : 0));
            void* pv = ap;
            ax_free(&pv);
        } else {
            std::vector<Check> vCheck(static_cast<size_t>(m));
            for (int i = 0; i < m; ++i) {
                // Positions are cyclic: with m = 3, position 0 has neighbours 2 and 1, and
                // position 2 has neighbours 1 and 0.
                const int iPrev = i == 0 ? m - 1 : i - 1, iNext = i == m - 1 ? 0 : i + 1;
                // Runs are checked in ascending order, so for i = 0 the previous entry is still
                // empty and gives null. A new edge on the next side is known only for the last
                // run, whose next is run 0.
                AX_ELEMENT* pzPrevNew = vCheck[static_cast<size_t>(iPrev)].pzEdge;
                AX_ELEMENT* pzNextNew = iNext == 0 ? vCheck[0].pzEdge : nullptr;
                Check z;
                if (st_CheckSimplification(adTole, zItem.p[i], zItem.p[iNext], pzPrevNew, pzNextNew, bWireFrame != 0,
                                           bUShape != 0, &z) != 0)
                    KTP_RAISE(21, CHECK);
                if (!z.bSimplified)
                    z.pzEdge = nullptr;
                vCheck[static_cast<size_t>(i)] = z;
            }
            try {
                // The output is built only after every run has been decided. It follows loop
                // order, with one new edge or the run's own edges at each place.
                for (int i = 0; i < m; ++i) {
                    const Check& z = vCheck[static_cast<size_t>(i)];
                    const std::vector<AX_ELEMENT*> vRun = st_RunOf(zItem.p[i], zItem.p[i == m - 1 ? 0 : i + 1]);
                    if (z.bSimplified) {
                        if (z.pzEdge != nullptr)
                            vOut.push_back(z.pzEdge);
                        // The wire-frame edges the straight edge replaces,
                        // in id order, to go once the loop is removed.
                        if (z.bWireFrame && bWireFrame && !bKeep)
                            for (AX_ELEMENT* pzUvc : vRun) {
                                AX_ELEMENT* pzEdge = st_Edge(pzUvc);
                                int32_t iId = 0;
                                if (ax_getidx(pzEdge, &iId) != 0)
                                    AX_RAISE("ax_getidx");
                                // Keying by id stores an edge once even if the loop passes it
                                // twice, so it is not deleted twice.
                                mWireEdge[iId] = pzEdge;
                            }
                    } else {
                        for (AX_ELEMENT* pzUvc : vRun)
                            vOut.push_back(st_Edge(pzUvc));
                    }
                }
            } catch (KxuException&) {
                KTP_RAISE(22, "st_BuildNewEdgeArray");
            }
        }
        AX_ELEMENT* pzLoop = zLoop.p;
        // The holder gives the loop up before the removal, so a failure here is not followed by a
        // second attempt in its destructor.
        zLoop.p = nullptr;
        if (ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0) != 0)
            KTP_RAISE(23, "ax_RemoveTemporaryLoopWithoutSurface");
        for (const auto& z : mWireEdge) {
            AX_ELEMENT* pzEdge = nullptr;
            // Each edge is looked up again by id rather than through the stored pointer, and one
            // that no longer exists is skipped.
            if (ax_ckegid(z.first, &pzEdge) != 0 || pzEdge == nullptr) {
                erClear();
                continue;
            }
            // The replacement is already in the output list, so an old edge that can't be deleted
            // is only a warning.
            if (ax_dlegal(pzEdge) != 0)
                ax_Warn(NAME, 23, "ax_dlegal");
        }
        if (!bKeep) {
            // ax_RemoveExManifoldWF clears entries of the array it is given, so it gets a copy and
            // the caller's array stays unchanged. The minimum of 1 spares input edges that no face
            // used at the start.
            std::vector<AX_ELEMENT*> vInput(apzEdge, apzEdge + nEdge);
            if (ax_RemoveExManifoldWF(nEdge, zId.p, vInput.data(), zUse.p, 1) != 0)
                KTP_RAISE(24, "ax_RemoveExManifoldWF");
        }
        // The outputs are set only here, after all removals. An empty result or an earlier error
        // leaves a null array and count 0; otherwise the caller owns the array, which comes from
        // ax_calloc.
        if (!vOut.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vOut.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                KTP_RAISE(15, "ax_calloc");
            AX_ELEMENT** ap = static_cast<AX_ELEMENT**>(pv);
            std::copy(vOut.begin(), vOut.end(), ap);
            *papzOut = ap;
            *pnOut = static_cast<int>(vOut.size());
        }
        return 0;
    });
}

// Runs with both options off: wire-frame runs keep their edges, and U-shaped runs are not exempt
// from merging.
int ax_SimplifyFreeEdgeArray(const double adTole[3], int nEdge, AX_ELEMENT** apzEdge, int bKeep, int* pnOut,
                             AX_ELEMENT*** papzOut)
{
    return ax_SimplifyFreeEdgeArray2(adTole, nEdge, apzEdge, bKeep, 0, 0, pnOut, papzOut);
}
