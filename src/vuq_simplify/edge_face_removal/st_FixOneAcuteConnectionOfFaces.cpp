/*
 * Repairs two faces that meet at one edge where part of one lies on the other, by rebuilding each
 * face's loops without the overlapping portion. The UV curves of each face are first sorted by
 * whether they lie within the other face, and this sorting drives a walk that switches between the
 * two faces at vertices until it closes. Closed walks become temporary loops without a face, and
 * marks on the old UV curves record which ones have been consumed. Both faces' loops must exist
 * before either face is replaced, because each walk reads UV curves of both old faces. If a
 * remaining UV curve ends up in no loop, the faces are not replaced.
 */
#include "vuq_simplify/edge_face_removal/st_FixOneAcuteConnectionOfFaces.h"

#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

// Handed to each guard as its code for an exception, and kept apart from the small step numbers
// passed to ax_Fail.
const int ST_RC_EXCEPTION = 99;
// Dummy value 0 of a UV curve: how a new loop walks along it.
const int ST_DUMMY_NEW_LOOP = 0;
const int ST_DUMMY_OTHER = 1;
// The walk directions double as the mark stored in dummy 0, so neither may be 0, which stands for
// a UV curve no new loop has used.
const int ST_WALK_FORWARD = 1;
const int ST_WALK_BACKWARD = -1;
// Answers of the point-in-face test.
const int ST_PNT_OUTSIDE = 1;

using UvcVec = std::vector<AX_ELEMENT*>;
// The UV curves of a traced path with the way the walk went along each.
using TracedPath = std::vector<std::pair<AX_ELEMENT*, int>>;

// The sorting result for one face against the other, plus the state carried from one UV curve to
// the next while sorting. A UV curve goes into exactly one of the three lists. The walk follows
// vRemain of one face and vOverlap of the other, so a curve in vShared interrupts it and forces a
// change of face.
struct StFaceRecord {
    UvcVec vOverlap;  // on the other face's surface, no sample outside it
    UvcVec vShared;   // their edge also bounds the other face
    UvcVec vRemain;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzOther = nullptr;
    // Nonzero while adLastUv holds the end point, in the other face's UV, of the last curve tested
    // and found on that surface. It is reset when a tested curve is off the surface.
    int bLastPoint = 0;
    double adLastUv[2] = {0.0, 0.0};
    // Distance tolerance for the curve-on-surface check, separate from the model tolerances read
    // during sorting.
    double dTol = 0.0;
};

// Every UV curve of the face, loop by loop in list order.
UvcVec st_AllUvcOfFace(AX_ELEMENT* pzFace)
{
    // The result is a separate list of pointers, so callers can loop over it while they change
    // marks or geometry. A failure raises instead of returning a code, so the call has to run
    // under a KXU_GUARD_RC.
    UvcVec v;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(zLoop[static_cast<size_t>(l)], &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        v.insert(v.end(), zUvc.Get(), zUvc.Get() + nUvc);
    }
    return v;
}

bool st_IsUvcInUvcVec(AX_ELEMENT* pzUvc, const UvcVec& v)
{
    return std::find(v.begin(), v.end(), pzUvc) != v.end();
}

// Looks through the other UV curves of the same edge for one whose owner is pzFace, and stops at
// the first hit. The curve itself is skipped, so passing its own face gives true just when that
// face uses the edge twice.
int st_IsUvcSharedWithAnotherFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace, bool* pbShared)
{
    return KXU_GUARD_RC("st_IsUvcSharedWithAnotherFace", ST_RC_EXCEPTION, [&] {
        AX_CHECK(pbShared != nullptr);
        *pbShared = false;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        for (int i = 0; i < nUvc && !*pbShared; ++i) {
            AX_ELEMENT* const pzOther = zUvc[static_cast<size_t>(i)];
            if (pzOther == pzUvc)
                continue;
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetUvcFace(pzOther, &pzOwner) != 0) {
                erClear();  // a UV curve in no face's loop
                continue;
            }
            *pbShared = pzOwner == pzFace;
        }
        return 0;
    });
}

// Sets both dummies back to 0. It must run before tracing, since a leftover 1 or -1 would make a
// curve look consumed and another value would make st_IsUvcUsedByNewLoop fail.
int st_ClearUvcDummy(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_ClearUvcDummy", ST_RC_EXCEPTION, [&] {
        if (ax_SetUvcDummy(pzUvc, ST_DUMMY_NEW_LOOP, 0) != 0 || ax_SetUvcDummy(pzUvc, ST_DUMMY_OTHER, 0) != 0)
            return ax_Fail("st_ClearUvcDummy", 11, "ax_SetUvcDummy");
        return 0;
    });
}

// Reads the mark: 0 is unused, 1 walked forward, -1 walked backward. Other values return code 1,
// as they show the mark was not cleared beforehand. piDir may be null when the direction is of no
// interest; pbUsed may not.
int st_IsUvcUsedByNewLoop(AX_ELEMENT* pzUvc, bool* pbUsed, int* piDir)
{
    static const char* const acName = "st_IsUvcUsedByNewLoop";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        AX_CHECK(pbUsed != nullptr);
        int iValue = 0;
        if (ax_GetUvcDummy(pzUvc, ST_DUMMY_NEW_LOOP, &iValue) != 0)
            AX_RAISE("ax_GetUvcDummy");
        if (iValue != ST_WALK_BACKWARD && iValue != 0 && iValue != ST_WALK_FORWARD)
            return ax_Fail(acName, 1, "Unexpected dummy value");
        *pbUsed = iValue != 0;
        if (piDir != nullptr)
            *piDir = iValue;
        return 0;
    });
}

int st_MarkUvcUsedByNewLoop(AX_ELEMENT* pzUvc, int iDir)
{
    return KXU_GUARD_RC("st_MarkUvcUsedByNewLoop", ST_RC_EXCEPTION, [&] {
        // Any direction other than forward is stored as -1, so the mark can never become 0 and
        // read as unused.
        if (ax_SetUvcDummy(pzUvc, ST_DUMMY_NEW_LOOP, iDir == ST_WALK_FORWARD ? ST_WALK_FORWARD : ST_WALK_BACKWARD) !=
            0)
            AX_RAISE("ax_SetUvcDummy");
        return 0;
    });
}

// Turns the return code into a raise so the test can stand inside a condition; callers need a
// guard around it.
bool st_IsUsed(AX_ELEMENT* pzUvc)
{
    bool bUsed = false;
    if (st_IsUvcUsedByNewLoop(pzUvc, &bUsed, nullptr) != 0)
        AX_RAISE("st_IsUvcUsedByNewLoop");
    return bUsed;
}

// Puts one UV curve into a list of the record. A shared edge is settled by topology alone;
// otherwise the 3D curve is tested against the other face's surface, and then its samples against
// that face's boundaries. The order matters because a curve may lie on the unbounded surface yet
// outside the trimmed face, and that one has to remain.
int st_ClassifyOneUvc(AX_ELEMENT* pzUvc, StFaceRecord* pzRec)
{
    static const char* const acName = "st_ClassifyOneUvc";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        double dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");

        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
        // With no next UV curve on the edge, or with the curve following itself, no other face can
        // share the edge and the lookup is skipped.
        if (pzNext != nullptr && pzNext != pzUvc) {
            bool bShared = false;
            if (st_IsUvcSharedWithAnotherFace(pzUvc, pzRec->pzOther, &bShared) != 0)
                return ax_Fail(acName, 12, "st_IsUvcSharedWithAnotherFace");
            if (bShared) {
                pzRec->vShared.push_back(pzUvc);
                return 0;
            }
        }

        // The check is given a start point in the other face's UV where one is known. The end of
        // the last curve found on the surface is preferred, which saves projecting a vertex;
        // pdStart stays null when there is no start to offer.
        double adStart[2] = {0.0, 0.0};
        const double* pdStart = nullptr;
        if (pzRec->bLastPoint != 0) {
            adStart[0] = pzRec->adLastUv[0];
            adStart[1] = pzRec->adLastUv[1];
            pdStart = adStart;
        } else {
            // No earlier end point is held, so the curve's first vertex is projected onto the
            // other face. Failure here is not an error for the sorting, hence the cleared error
            // stack.
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcInfoInLoop");
            double dGap = 0.0;
            if (ax_GetVertexSurfGap2(pzFirst, pzRec->pzOther, &dGap, adStart) == 0)
                pdStart = adStart;
            else
                erClear();  // the walk finds its own start
        }

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzRec->pzOther, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 22, "ax_GetFaceSurfGeometryPtr");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvc3DCurveGeometryPtr");
        int iDir = 0;
        if (ax_getdir(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 24, "ax_getdir");
        // The curve is turned to run the way its UV curve runs, so the start point fits its
        // beginning and adEnd is its end in that direction. The holder owns the reversed copy and
        // has to outlive the check, because pzCurve then points into it.
        na::CurveHolder zReversed;
        if (iDir != 1) {
            if (nwRevNbs(pzCurve, zReversed.Out()) != 0 || zReversed.Get() == nullptr)
                return ax_Fail(acName, 25, "nwRevNbs");
            pzCurve = zReversed.Get();
        }

        int bOn = 0;
        int32_t nSample = 0;
        double adEnd[2] = {0.0, 0.0};
        double* pdParam = nullptr;
        double* pdPoint = nullptr;
        double* pdUv = nullptr;
        const int iRc = gm_CheckCurveOnSurf3(adTol, pzRec->dTol, pzCurve, pzSurface, nullptr, pdStart, &bOn, nullptr,
                                             adEnd, &nSample, &pdParam, &pdPoint, &pdUv);
        // Frees the three output arrays on every way out. It is set up before iRc is looked at, so
        // arrays allocated ahead of a failure are released too. The copy into pv is needed because
        // ts_free takes the address of a void pointer, which a double** is not.
        struct Arrays {
            double** appd[3];
            ~Arrays()
            {
                for (double** pp : appd) {
                    void* pv = *pp;
                    ts_free(&pv);
                    *pp = nullptr;
                }
            }
        } zFree{{&pdParam, &pdPoint, &pdUv}};
        if (iRc != 0)
            return ax_Fail(acName, 31, "gm_CheckCurveOnSurf3");
        // Off the surface there is no end point worth passing on, so the next tested curve has to
        // find its own start.
        if (bOn == 0) {
            pzRec->vRemain.push_back(pzUvc);
            pzRec->bLastPoint = 0;
            return 0;
        }
        // The end point is kept before the samples are tested: even a curve outside the trimmed
        // face still lies on the surface, and its end can seed the next check.
        pzRec->bLastPoint = 1;
        pzRec->adLastUv[0] = adEnd[0];
        pzRec->adLastUv[1] = adEnd[1];
        // Samples are stored as u, v pairs, so sample 3 is read from pdUv[6] and pdUv[7]. One
        // sample outside the face is enough to make the whole curve remain; samples on the
        // boundary do not count as outside. Without samples the curve is taken as overlapping.
        for (int32_t i = 0; i < nSample && pdUv != nullptr; ++i) {
            int iIn = 0;
            if (ax_CheckUvPntIsInFace(adTol, dTol0, pdUv[2 * i], pdUv[2 * i + 1], pzRec->pzOther, &iIn) != 0)
                return ax_Fail(acName, 32, "ax_CheckUvPntIsInFace");
            if (iIn == ST_PNT_OUTSIDE) {
                pzRec->vRemain.push_back(pzUvc);
                return 0;
            }
        }
        pzRec->vOverlap.push_back(pzUvc);
        return 0;
    });
}

// Runs in loop order, which the carried end point in the record relies on. The first failure ends
// it and leaves the lists partly filled.
int st_ClassifyUvcInFace(StFaceRecord* pzRec)
{
    return KXU_GUARD_RC("st_ClassifyUvcInFace", ST_RC_EXCEPTION, [&]() -> int {
        for (AX_ELEMENT* pzUvc : st_AllUvcOfFace(pzRec->pzFace))
            if (const int iRc = st_ClassifyOneUvc(pzUvc, pzRec))
                return iRc;
        return 0;
    });
}

// The first UV curve of the face at the vertex that no new loop uses and
// that the list holds; edges of degenerate curves are passed over.
int st_FindNextUvcConnected2CurrHeadVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, const UvcVec& vList,
                                           bool* pbFound, AX_ELEMENT** ppzNext)
{
    // Goes from the vertex over its edges to their UV curves and takes the first match in list
    // order. Finding none is a normal answer: the code is 0, pbFound is false and ppzNext is null.
    return KXU_GUARD_RC("st_FindNextUvcConnected2CurrHeadVertex", ST_RC_EXCEPTION, [&] {
        AX_CHECK(pbFound != nullptr && ppzNext != nullptr);
        *pbFound = false;
        *ppzNext = nullptr;
        int nVxe = 0;
        KutAxBlock<AX_ELEMENT*> zVxe;
        if (ax_GetVertexAllVxe(pzVertex, &nVxe, zVxe.Out()) != 0)
            AX_RAISE("ax_GetVertexAllVxe");
        for (int i = 0; i < nVxe; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetVxeEdge(zVxe[static_cast<size_t>(i)], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetVxeEdge");
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            for (int k = 0; k < nUvc; ++k) {
                AX_ELEMENT* const pzUvc = zUvc[static_cast<size_t>(k)];
                AX_ELEMENT* pzOwner = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzOwner) != 0) {
                    // Temporary loops built earlier put UV curves on these same edges while no
                    // face holds them. Such a curve must not end the search, so the error is
                    // dropped.
                    erClear();
                    continue;
                }
                if (pzOwner != pzFace || st_IsUsed(pzUvc) || !st_IsUvcInUvcVec(pzUvc, vList))
                    continue;
                *pbFound = true;
                *ppzNext = pzUvc;
                return 0;
            }
        }
        return 0;
    });
}

// A loop without face on F's trimmed surface, one new UV curve per step of
// the path; each UV curve of the path is marked with the way it was walked.
// A loop left half-built by a failure is deleted again.
int st_CreateTemporaryLoopFromStoredUvc(AX_ELEMENT* pzFace, const TracedPath& vPath, AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "st_CreateTemporaryLoopFromStoredUvc";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_CHECK(ppzLoop != nullptr);
        *ppzLoop = nullptr;
        // A new loop needs an unused id, so it gets the highest one plus one: with 41 as the
        // maximum it becomes 42.
        int iMaxLoop = 0;
        if (ax_mxlpid2(&iMaxLoop) != 0)
            return ax_Fail(acName, 1, "ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(nullptr, iMaxLoop + 1, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_addlop2");
        // Owns the loop until the path is complete. Every early return below deletes it together
        // with the UV curves already attached; clearing pz at the end passes the loop to the
        // caller.
        struct LoopGuard {
            AX_ELEMENT* pz;
            ~LoopGuard()
            {
                if (pz != nullptr && ax_dellop(1, pz) != 0)
                    erClear();
            }
        } zGuard{pzLoop};
        // All new UV curves are placed on this face's trimmed surface, including those whose edges
        // come from the other face, because the finished loop will bound this face.
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 12, "ax_GetFaceTSur");
        for (const auto& step : vPath) {
            AX_ELEMENT* const pzOld = step.first;
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetUvcFace(pzOld, &pzOwner) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcFace");
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzOld, &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 22, "ax_GetUvcEdge");
            int iDir = 0;
            if (ax_getdir(pzOld, &iDir) != 0)
                return ax_Fail(acName, 23, "ax_getdir");
            // A curve walked against its loop gets the opposite direction: an old direction of 1
            // becomes -1, and any other becomes 1.
            if (step.second != ST_WALK_FORWARD)
                iDir = iDir == 1 ? -1 : 1;
            // The boundary flag and the 2D curve are taken over just from UV curves of this face.
            // A 2D curve of the other face is expressed in that face's parameters and would be
            // meaningless on this surface, so those steps keep the flag -1 and no 2D geometry.
            const bool bOwn = pzOwner == pzFace;
            int iBoundary = -1;
            if (bOwn && ax_GetUvcBndFlag(pzOld, &iBoundary) != 0)
                return ax_Fail(acName, 24, "ax_GetUvcBndFlag");
            AX_ELEMENT* pzNew = nullptr;
            if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, iBoundary, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
                pzNew == nullptr)
                return ax_Fail(acName, 31, "ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzNew) != 0) {
                // The new UV curve is not in the loop yet, so the loop guard would not reach it
                // and it has to be deleted here.
                if (ax_deluvc(1, pzNew) != 0)
                    erClear();
                return ax_Fail(acName, 32, "ax_atlpuv2");
            }
            if (bOwn) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(pzOld, &iStatus, &pz2D) == 0 && iStatus != 0 && pz2D != nullptr &&
                    ax_AttachUvcGeometry(pzNew, pz2D, iStatus) != 0)
                    return ax_Fail(acName, 33, "ax_AttachUvcGeometry");
            }
            // The mark goes on the old UV curve, not the new one, since later walks test the old
            // curves.
            if (st_MarkUvcUsedByNewLoop(pzOld, step.second) != 0)
                return ax_Fail(acName, 41, "st_MarkUvcUsedByNewLoop");
        }
        zGuard.pz = nullptr;
        *ppzLoop = pzLoop;
        return 0;
    });
}

// The walk from s0 along R's remaining UV curves on F and S's overlapping
// ones on G, switching faces at shared vertices, until it is back at s0.
int st_TraceClosedNewLoop(AX_ELEMENT* pzStart, bool bOnOwnFace, const StFaceRecord& zR, const StFaceRecord& zS,
                          bool bSameDir, AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "st_TraceClosedNewLoop";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_CHECK(ppzLoop != nullptr);
        *ppzLoop = nullptr;
        bool bUsed = false;
        if (st_IsUvcUsedByNewLoop(pzStart, &bUsed, nullptr) != 0)
            return ax_Fail(acName, 1, "st_IsUvcUsedByNewLoop");
        // An earlier loop already holds this curve. Returning 0 with a null loop tells the caller
        // there is nothing to add, so each curve can be offered as a start.
        if (bUsed)
            return 0;
        TracedPath vPath;
        // Marks are written only after a walk has closed, so they cannot stop a walk that runs
        // into itself. This set does, and without it a cycle that misses the start would never
        // end.
        std::set<AX_ELEMENT*> szVisited;
        AX_ELEMENT* pzUvc = pzStart;
        bool bForward = true;
        bool bOnF = bOnOwnFace;
        do {
            vPath.emplace_back(pzUvc, bForward ? ST_WALK_FORWARD : ST_WALK_BACKWARD);
            if (!szVisited.insert(pzUvc).second)
                return 0;  // back at a UV curve other than the start
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
                return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
            // The vertex where the walk leaves the curve: its last vertex when walked forward, its
            // first when walked backward.
            AX_ELEMENT* const pzHead = bForward ? pzLast : pzFirst;
            AX_ELEMENT* pzCandidate = nullptr;
            if ((bForward ? ax_GetUvcNextInLoop(pzUvc, &pzCandidate) : ax_GetUvcPrevInLoop(pzUvc, &pzCandidate)) != 0)
                return ax_Fail(acName, 12, "ax_GetUvcNextInLoop");
            const UvcVec& vHere = bOnF ? zR.vRemain : zS.vOverlap;
            const UvcVec& vThere = bOnF ? zS.vOverlap : zR.vRemain;
            AX_ELEMENT* const pzThere = bOnF ? zS.pzFace : zR.pzFace;
            // Staying in the same loop comes first, as long as the neighbour is in the list being
            // followed. The continue jumps to the loop's condition, so reaching the start this way
            // also closes the walk.
            if (pzCandidate != nullptr && st_IsUvcInUvcVec(pzCandidate, vHere)) {
                pzUvc = pzCandidate;
                continue;
            }
            bool bFound = false;
            AX_ELEMENT* pzNext = nullptr;
            if (st_FindNextUvcConnected2CurrHeadVertex(pzHead, pzThere, vThere, &bFound, &pzNext) != 0)
                return ax_Fail(acName, 21, "st_FindNextUvcConnected2CurrHeadVertex");
            // A dead end is no error. The path is dropped unmarked, so its curves stay available
            // to walks from other starts.
            if (!bFound)
                return 0;
            pzUvc = pzNext;
            bOnF = !bOnF;
            // With equal direction flags the two loops run the same way along the common edge, so
            // changing face means walking against the other loop. With flags 1 and 1 a forward
            // walk goes on backward; with 1 and -1 it stays forward.
            if (bSameDir)
                bForward = !bForward;
        } while (pzUvc != pzStart);
        if (st_CreateTemporaryLoopFromStoredUvc(zR.pzFace, vPath, ppzLoop) != 0)
            return ax_Fail(acName, 31, "st_CreateTemporaryLoopFromStoredUvc");
        return 0;
    });
}

// Builds the new loops of zR's face by offering every candidate curve as a start. pbOk tells
// whether they use up all its remaining curves; when that list is empty it is true at once, even
// with no loop built.
int st_CreateNewLoopsExcludingOverlappingPortion(const StFaceRecord& zR, const StFaceRecord& zS, bool bSameDir,
                                                  bool* pbOk, std::vector<AX_ELEMENT*>* pvLoop)
{
    static const char* const acName = "st_CreateNewLoopsExcludingOverlappingPortion";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_CHECK(pbOk != nullptr && pvLoop != nullptr);
        *pbOk = false;
        const auto trace = [&](AX_ELEMENT* pzStart, bool bOnOwnFace) {
            AX_ELEMENT* pzLoop = nullptr;
            // A failed trace is only warned about, because the check at the end decides whether
            // the result can be used.
            if (st_TraceClosedNewLoop(pzStart, bOnOwnFace, zR, zS, bSameDir, &pzLoop) != 0)
                ax_Warn(acName, 0, "st_TraceClosedNewLoop");
            else if (pzLoop != nullptr)
                pvLoop->push_back(pzLoop);
        };
        for (AX_ELEMENT* pzUvc : zR.vRemain)
            trace(pzUvc, true);
        // Starting from the other face's overlapping curves as well picks up loops that consist of
        // these alone and that no remaining curve leads to, such as an overlapping patch wholly
        // inside this face.
        for (AX_ELEMENT* pzUvc : zS.vOverlap)
            trace(pzUvc, false);
        // A remaining curve left unused would be lost from the rebuilt face, so the answer stays
        // false. Overlapping curves left over are not checked, as they belong to the other face's
        // boundary.
        for (AX_ELEMENT* pzUvc : zR.vRemain) {
            bool bUsed = false;
            if (st_IsUvcUsedByNewLoop(pzUvc, &bUsed, nullptr) != 0)
                return ax_Fail(acName, 11, "st_IsUvcUsedByNewLoop");
            if (!bUsed)
                return 0;
        }
        *pbOk = true;
        return 0;
    });
}

// F rebuilt from its new loops on its own trimmed surface, or removed when
// it has none; the old F goes in both cases. Each loop's entry is cleared
// once the copy holds it; the caller deletes those left.
int st_CreateRepairedFaces(StFaceRecord* pzRec, std::vector<AX_ELEMENT*>* pvLoop)
{
    // The new face is completed before the old one is removed, because its surface, attributes and
    // shell uses are all read from the old face.
    static const char* const acName = "st_CreateRepairedFaces";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_ELEMENT* const pzFace = pzRec->pzFace;
        if (!pvLoop->empty()) {
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                return ax_Fail(acName, 11, "ax_GetFaceTSur");
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(acName, 12, "ax_CopyFaceSkeleton");
            // Until the loops are in it, the copy is ours to take back.
            struct CopyGuard {
                AX_ELEMENT* pz;
                ~CopyGuard()
                {
                    if (pz != nullptr && ax_delfac(1, pz) != 0)
                        erClear();
                }
            } zGuard{pzCopy};
            if (ax_CopyNonAssemblyAttribute(pzFace, pzCopy) != 0)
                return ax_Fail(acName, 14, "ax_CopyNonAssemblyAttribute");
            int nTFace = 0;
            KutAxBlock<AX_ELEMENT*> zTFace;
            if (ax_GetFaceAllTFace(pzFace, &nTFace, zTFace.Out()) != 0)
                return ax_Fail(acName, 13, "ax_GetFaceAllTFace");
            // The copy gets one TFace for each of the old face, in the same shell and with the
            // same direction, so it takes the old face's place in the body.
            for (int i = 0; i < nTFace; ++i) {
                int iDir = 0;
                AX_ELEMENT* pzShell = nullptr;
                if (ax_GetTFaceDirection(zTFace[static_cast<size_t>(i)], &iDir) != 0)
                    return ax_Fail(acName, 15, "ax_GetTFaceDirection");
                if (ax_GetTFaceShell(zTFace[static_cast<size_t>(i)], &pzShell) != 0)
                    return ax_Fail(acName, 16, "ax_GetTFaceShell");
                if (ax_addtfc(pzCopy, pzShell, iDir, nullptr) != 0)
                    return ax_Fail(acName, 22, "ax_addtfc");
            }
            zGuard.pz = nullptr;
            // From here the copy holds loops, so a failure deletes it by hand. Entries already
            // moved are null and will not be deleted again by the caller; the loop that failed to
            // go in keeps its entry and is still the caller's to delete.
            for (AX_ELEMENT*& pzLoop : *pvLoop) {
                if (ax_PushBack(pzLoop, pzCopy, AX_LIST_FACE_LOOP) != 0) {
                    if (ax_delfac(1, pzCopy) != 0)
                        erClear();
                    return ax_Fail(acName, 23, "ax_PushBack");
                }
                pzLoop = nullptr;
            }
            int nDivided = 0;
            KutAxBlock<AX_ELEMENT*> zDivided;
            if (ax_DivideFaceByLoops(pzCopy, &nDivided, zDivided.Out()) != 0)
                return ax_Fail(acName, 24, "ax_DivideFaceByLoops");
            // The copy is deleted when the division produced other faces in its place. A single
            // result that is the copy itself, or no result, leaves it standing.
            if ((nDivided > 1 || (nDivided == 1 && zDivided[0] != pzCopy)) && ax_delfac(1, pzCopy) != 0)
                return ax_Fail(acName, 25, "ax_delfac");
        }
        if (sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFace) != 0)
            return ax_Fail(acName, 31, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr");
        // The old face no longer exists, so the record must not keep pointing at it.
        pzRec->pzFace = nullptr;
        return 0;
    });
}

// A UV curve with a 2D curve gets it fitted to the UV points of its edge's
// vertices on its face.
int st_FitUvcTerminals2VtxAttr(const double adTol[3], AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_FitUvcTerminals2VtxAttr", ST_RC_EXCEPTION, [&] {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        // Without a 2D curve there is nothing to fit, and this counts as success.
        if (iStatus == 0 || pz2D == nullptr)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // The fit takes 3D points, so each UV point is passed as (u, v, 0). The gap is required by
        // the call but not used here.
        double adStart[3] = {0.0, 0.0, 0.0};
        double adEnd[3] = {0.0, 0.0, 0.0};
        double dGap = 0.0;
        if (ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, adStart) != 0 ||
            ax_GetVertexSurfGap2(pzEnd, pzFace, &dGap, adEnd) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        adStart[2] = 0.0;
        adEnd[2] = 0.0;
        na::CurveHolder zFitted;
        if (ax_ftcvvx(adTol, pz2D, adStart, adEnd, zFitted.Out()) != 0 || zFitted.Get() == nullptr)
            AX_RAISE("ax_ftcvvx");
        if (ax_AttachUvcGeometry(pzUvc, zFitted.Get(), 1) != 0)
            AX_RAISE("ax_AttachUvcGeometry");
        return 0;
    });
}

// Entries that are null have passed to a face and are skipped. Each deleted entry is set to null
// at once, so a repeated call cannot delete it twice. The first failure stops the clean-up with a
// warning instead of a code, since this runs from a destructor.
void st_DeleteLoops(std::vector<AX_ELEMENT*>* pvLoop)
{
    for (AX_ELEMENT*& pzLoop : *pvLoop) {
        if (pzLoop != nullptr && ax_dellop(1, pzLoop) != 0) {
            ax_Warn("st_FixOneAcuteConnectionOfFaces", 0, "ax_dellop");
            return;
        }
        pzLoop = nullptr;
    }
    pvLoop->clear();
}

int st_FixOneAcuteConnection(const double* adTol, double dTol, int bRecalcUv, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FixOneAcuteConnectionOfFaces";
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    // The repair is defined for an edge between two different faces. A free edge, a seam of one
    // face or an edge with three or more faces is left alone with code 0.
    if (nFace != 2 || zFace[0] == zFace[1])
        return 0;
    AX_ELEMENT* const apzFace[2] = {zFace[0], zFace[1]};
    int aiFlag[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        int bClosed = 0;
        if (ax_ckfccl2(apzFace[k], 0, &bClosed) != 0) {
            ax_Warn(acName, 0, "ax_ckfccl2");
            bClosed = 0;
        }
        // A face reported as closed ends the repair without an error. If the test itself fails,
        // the face is treated as not closed and the work goes on.
        if (bClosed != 0)
            return 0;
        // The refresh has to come before sorting, which tests points against the faces in UV
        // space.
        if (bRecalcUv != 0) {
            if (ax_stfcpu(apzFace[k]) != 0)
                return ax_Fail(acName, 33, "ax_stfcpu");
            for (AX_ELEMENT* pzUvc : st_AllUvcOfFace(apzFace[k]))
                if (st_FitUvcTerminals2VtxAttr(adTol, pzUvc) != 0)
                    return ax_Fail(acName, 34, "st_FitUvcTerminals2VtxAttr");
        }
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeUvcCorresponding2Face(pzEdge, apzFace[k], &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeUvcCorresponding2Face");
        if (ax_GetUvcDirectionFlag(pzUvc, &aiFlag[k]) != 0)
            return ax_Fail(acName, 32, "ax_GetUvcDirectionFlag");
    }
    // Example: both loops run along the edge from A to B, so the rest of each runs from B to A. A
    // walk that reaches A on one face can return to B on the other only backwards.
    const bool bSameDir = aiFlag[0] == aiFlag[1];

    StFaceRecord azRec[2];
    for (int k = 0; k < 2; ++k) {
        azRec[k].pzFace = apzFace[k];
        azRec[k].pzOther = apzFace[1 - k];
        azRec[k].dTol = dTol;
        if (st_ClassifyUvcInFace(&azRec[k]) != 0)
            return ax_Fail(acName, 12, "st_ClassifyUvcInFace");
    }
    // Cleared once for both rounds below. The second round follows the other two lists, vRemain of
    // the second face and vOverlap of the first, so marks from the first round do not get in its
    // way.
    for (AX_ELEMENT* pzFace : apzFace)
        for (AX_ELEMENT* pzUvc : st_AllUvcOfFace(pzFace))
            if (st_ClearUvcDummy(pzUvc) != 0)
                return ax_Fail(acName, 13, "st_ClearUvcDummy");

    // Loops without a face until they go into a rebuilt face: deleted on
    // every way out before that.
    struct Loops {
        std::vector<AX_ELEMENT*> av[2];
        ~Loops()
        {
            for (auto& v : av)
                st_DeleteLoops(&v);
        }
    } zLoops;
    // Both faces are traced before either is replaced. Replacing the first one earlier would
    // remove the overlapping curves that the second round walks along.
    for (int k = 0; k < 2; ++k) {
        bool bOk = false;
        if (st_CreateNewLoopsExcludingOverlappingPortion(azRec[k], azRec[1 - k], bSameDir, &bOk, &zLoops.av[k]) != 0)
            return ax_Fail(acName, 21, "st_CreateNewLoopsExcludingOverlappingPortion");
        // Some remaining curve found no closed loop. Both faces are kept, and zLoops deletes the
        // loops already built for either of them.
        if (!bOk)
            return 0;
    }
    for (int k = 0; k < 2; ++k)
        if (st_CreateRepairedFaces(&azRec[k], &zLoops.av[k]) != 0)
            return ax_Fail(acName, 22, "st_CreateRepairedFaces");
    return 0;
}

}  // namespace

// Return code 0 means no failure, not that something was repaired: it also covers edges without
// two distinct faces, closed faces and walks that do not close. The unnamed element argument is
// ignored. The guard is needed here because helpers below raise outside any guard of their own.
int st_FixOneAcuteConnectionOfFaces(const double adTol[3], double dTol, int bRecalcUv, AX_ELEMENT*,
                                    AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FixOneAcuteConnectionOfFaces";
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] { return st_FixOneAcuteConnection(adTol, dTol, bRecalcUv, pzEdge); });
}
