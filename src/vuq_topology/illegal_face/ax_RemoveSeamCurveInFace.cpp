/*
 * Rebuilds a face without its seam edges: an edge that the face uses twice loses both uses, and
 * the remaining uv-curves are chained by shared vertices into new loops on a new face, which then
 * replaces the old one. ax_RemoveSeamCurveInFace2 drives this in a fixed order: copy the face
 * skeleton, drop the pairs, assemble and tidy the loops, set the trim status, copy the face uses,
 * delete the old face. The uv-curve table is the state that pair removal and chaining share, and a
 * slot set to null is spent for both. The old face is deleted only once the new one is complete,
 * so a failed earlier step just drops the new face. ax_CleanRemovedSeamCurveInFace is a separate
 * pass for the edges left without uv-curves; the replacement does not call it.
 */
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_gttfdt.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_uvinfc.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"
#include "vuq_uv/seam_pole/ax_AvoidLoopStartingAtPole.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"

#include <cinttypes>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// Given to a loop whose uv-curves are all degenerate, so that it stands for a single vertex.
enum : int { LOOP_TYPE_VERTEX = 2 };
enum : int { DIRECTION_AGAINST_EDGE = -1 };
// Passed to ax_adduv2 when the boundary flag of the source curve is not carried over.
enum : int { BOUNDARY_UNSET = -1 };
// ax_AdjustLoopDirection: leave the face uses alone when the outer loop turns.
enum : int { LOOPDIR_KEEP_TFACE = 2 };
enum : int { CREATE_STATUS_REBUILT = 3 };
// Serves both as the threshold for building the replacement message and as the level it is shown
// with.
enum : int { DEBUG_LEVEL_REPLACEMENT = 6 };

// An array from ax_calloc, freed on every way out.
template <class T>
struct st_Freed {
    T* p = nullptr;
    st_Freed() = default;
    st_Freed(const st_Freed&) = delete;
    st_Freed& operator=(const st_Freed&) = delete;
    ~st_Freed()
    {
        // ax_free takes the address of a void pointer, so the typed pointer goes through a local
        // copy. Copying the struct is deleted because two owners would free the same array twice.
        void* pv = p;
        ax_free(&pv);
    }
};

// The caller passes its own __LINE__, so the exception points at the failed call and not at this
// helper.
[[noreturn]] void st_Throw(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

// Maps -1 to 1 and any other value, 0 included, to -1.
int st_Flip(int iDirection)
{
    return iDirection == DIRECTION_AGAINST_EDGE ? 1 : DIRECTION_AGAINST_EDGE;
}

} // namespace

// ---- Loops of the rebuilt face ----

int ax_CreateTempUVCurve(int iMode, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewUvc)
{
    static const char* const acName = "ax_CreateTempUVCurve";
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    int iDirection = 0, iBoundary = BOUNDARY_UNSET;
    // A failed read leaves its default; ax_adduv2 refuses what it cannot use.
    ax_GetUvcTSur(pzUvc, &pzTSur);
    ax_GetUvcEdge(pzUvc, &pzEdge);
    ax_GetUvcDirectionFlag(pzUvc, &iDirection);
    // Only mode 1 takes over the boundary flag; with any other mode the new curve is created with
    // -1.
    if (iMode == 1)
        ax_GetUvcBndFlag(pzUvc, &iBoundary);
    if (const int iRc =
            ax_adduv2(pzTSur, pzEdge, nullptr, iDirection, iBoundary, 2, 2, 0, nullptr, nullptr, ppzNewUvc))
        return ax_Fail(acName, iRc, "ax_adduv2");
    return 0;
}

int st_IsBaseSurfaceClosed(AX_ELEMENT* pzFace, int* piClosed)
{
    // A failed query throws inside the guarded lambda, so *piClosed is written only after all of
    // them have succeeded. Callers test the return code before they read it.
    return KXU_GUARD_RC("st_IsBaseSurfaceClosed", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (piClosed == nullptr)
            st_Throw("NULL pointer", __LINE__);
        double adTol[3] = {0, 0, 0};
        double dTol0 = 0;
        NF_SURFACE* pzSurface = nullptr;
        int iU = 0, iV = 0;
        if (ax_GetTol(adTol) != 0)
            st_Throw("ax_GetTol", __LINE__);
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            st_Throw("ax_GetTolByIndex", __LINE__);
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            st_Throw("ax_GetFaceSurfGeometryPtr", __LINE__);
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
            st_Throw("gm_CheckNbfOpnCls", __LINE__);
        // Codes 1 and 2 both count as closed and anything else as open. One closed direction is
        // enough: iU = 0 with iV = 2 gives 1.
        auto closed = [](int i) { return i == 1 || i == 2; };
        *piClosed = closed(iU) || closed(iV) ? 1 : 0;
        return 0;
    });
}

// Walks the loop and marks it as a vertex loop only if each uv-curve is degenerate. The flag
// starts at 0, so an empty loop reports 0 and keeps its type.
int st_SetLoopTypeIfVertexLoop(AX_ELEMENT* pzLoop, int* pbVertexLoop)
{
    static const char* const acName = "st_SetLoopTypeIfVertexLoop";
    if (pbVertexLoop != nullptr)
        *pbVertexLoop = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    AX_ELEMENT* pzUvc = pzFirst;
    // The walk ends at a null successor as well as back at the first curve, so it copes with an
    // open list and with a ring.
    do {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 13, "ax_CheckUvcDegen");
        // One curve of real extent settles it: the loop is no vertex loop and the rest need not be
        // read.
        if (!bDegen)
            return 0;
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
            return ax_Fail(acName, 14, "ax_GetUvcNextInLoop");
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    if (pbVertexLoop != nullptr)
        *pbVertexLoop = 1;
    if (ax_SetLoopType(pzLoop, LOOP_TYPE_VERTEX) != 0)
        return ax_Fail(acName, 21, "ax_SetLoopType");
    return 0;
}

// Works in two passes. The first classifies all the loops while the face is still unchanged; the
// second deletes those vertex loops whose pole is also touched by another loop of the same face.
int st_SetLoopTypeIfVertexLoopInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_SetLoopTypeIfVertexLoopInFace";
    int nLoop = 0;
    st_Freed<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    st_Freed<int> zVertexLoop;
    {
        void* pv = nullptr;
        // With no loops nothing is allocated; the pointer stays null and neither pass below
        // touches it.
        if (nLoop > 0 && (ax_calloc(static_cast<size_t>(nLoop), sizeof(int), &pv) != 0 || pv == nullptr))
            return ax_Fail(acName, 12, "ax_calloc");
        zVertexLoop.p = static_cast<int*>(pv);
    }
    for (int i = 0; i < nLoop; ++i)
        if (st_SetLoopTypeIfVertexLoop(zLoops.p[i], &zVertexLoop.p[i]) != 0)
            return ax_Fail(acName, 21, "st_SetLoopTypeIfVertexLoop");
    for (int i = 0; i < nLoop; ++i) {
        if (!zVertexLoop.p[i])
            continue;
        AX_ELEMENT* pzLoop = zLoops.p[i];
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0)
            return ax_Fail(acName, 31, "ax_GetLoopFirstUvc");
        if (pzUvc == nullptr) {
            ax_Warn(acName, 0, "invalid loop");
            continue;
        }
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(acName, 32, "ax_GetUvcEdge");
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 33, "ax_GetEdgeVertices");
        // A pole edge starts and ends in the same vertex. If this one does not, there is no single
        // vertex to search from, so the loop is reported and left in place.
        if (pzStart == nullptr || pzStart != pzEnd) {
            ax_Warn(acName, 0, "invalid loop");
            continue;
        }
        // The loops at the pole are asked for afresh for each vertex loop, after any earlier
        // deletion. Of two vertex loops at one pole, the first goes because of the second, and the
        // second then no longer finds the first.
        int nAtPole = 0;
        st_Freed<AX_ELEMENT*> zAtPole;
        if (ax_GetVertexAllLoop(pzStart, &nAtPole, &zAtPole.p) != 0)
            return ax_Fail(acName, 34, "ax_GetVertexAllLoop");
        for (int k = 0; k < nAtPole; ++k) {
            if (zAtPole.p[k] == pzLoop)
                continue;
            AX_ELEMENT* pzOtherFace = nullptr;
            if (ax_GetLoopFace(zAtPole.p[k], &pzOtherFace) != 0)
                return ax_Fail(acName, 35, "ax_GetLoopFace");
            // A pole may be shared with neighbouring faces; their loops do not make this one
            // redundant.
            if (pzOtherFace != pzFace)
                continue;
            // Another loop of the face passes through the pole: the vertex
            // loop says nothing that loop does not.
            if (const int iRc = ax_dellop(1, pzLoop))
                ax_Warn(acName, iRc, "ax_dellop");
            // pzLoop must not be compared again after the deletion, and one other loop is reason
            // enough.
            break;
        }
    }
    return 0;
}

int st_AdjustLoopDirection(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_AdjustLoopDirection", static_cast<int>(AX_RC_INTERNAL), [&] {
        int bClosed = 0;
        if (st_IsBaseSurfaceClosed(pzFace, &bClosed) != 0)
            st_Throw("st_IsBaseSurfaceClosed", __LINE__);
        // On a closed surface the UV area of a loop says nothing reliable
        // about its orientation.
        if (bClosed)
            return 0;
        if (ax_stfcpu(pzFace) != 0)
            st_Throw("ax_stfcpu", __LINE__);
        if (ax_AdjustLoopDirection(pzFace, LOOPDIR_KEEP_TFACE, nullptr) != 0)
            st_Throw("ax_AdjustLoopDirection", __LINE__);
        return 0;
    });
}

// Puts the outer loop at the head of the face's loop list. It does so only on a surface open in
// both directions and only when the classification finds exactly one outer loop and at least one
// inner loop; otherwise the order stays.
int CheckLoopType(AX_ELEMENT* pzFace)
{
    static const char* const acName = "CheckLoopType";
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceAllLoop");
    if (nLoop < 2)
        return 0;
    int bClosed = 0;
    if (st_IsBaseSurfaceClosed(pzFace, &bClosed) != 0)
        return ax_Fail(acName, 2, "st_IsBaseSurfaceClosed");
    if (bClosed)
        return 0;
    int nOuter = 0, nInner = 0;
    st_Freed<AX_ELEMENT*> zOuter;
    if (ax_ClassifyLoopsInFace(pzFace, &nOuter, &nInner, &zOuter.p, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_ClassifyLoopsInFace");
    if (nOuter != 1 || nInner < 1 || zOuter.p == nullptr)
        return 0;
    int bEmpty = 0;
    // The loop has to leave the list before it can go in again at the front. At least one inner
    // loop remains, so the list does not run empty in between. If the push fails, the loop is
    // missing from the list, so the error has to reach the caller, which drops the new face.
    if (ax_RemoveFromList(zOuter.p[0], AX_LIST_FACE_LOOP, &bEmpty) != 0)
        return ax_Fail(acName, 14, "ax_RemoveFromList");
    if (ax_PushFront(zOuter.p[0], pzFace, AX_LIST_FACE_LOOP) != 0)
        return ax_Fail(acName, 15, "ax_PushFront");
    return 0;
}

// Sets the status from loop counts alone: 0 if old and new face have equally many, 1 if not. A
// cylinder wall whose single loop splits into two circles gets 1. The count must be taken after
// the redundant vertex loops are deleted.
int JudgeTrimStatus(AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace)
{
    static const char* const acName = "JudgeTrimStatus";
    int nOld = 0, nNew = 0;
    if (ax_GetAllElement(pzOldFace, AX_LIST_FACE_LOOP, &nOld, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    if (ax_GetAllElement(pzNewFace, AX_LIST_FACE_LOOP, &nNew, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (nOld == nNew) {
        if (ax_SetFaceTrimStatus(pzNewFace, 0) != 0)
            return ax_Fail(acName, 13, "ax_SetFaceTrimStatus");
    } else if (ax_SetFaceTrimStatus(pzNewFace, 1) != 0) {
        return ax_Fail(acName, 14, "ax_SetFaceTrimStatus");
    }
    return 0;
}

// ---- Seam-curve removal ----

namespace {

// A seam is valid only where it runs along the parameter boundary of a
// direction in which both the surface and the face close.
int st_SeamIsInvalid(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbInvalid)
{
    static const char* const acName = "st_SeamIsInvalid";
    if (pbInvalid == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbInvalid = 1;
    int iFaceU = 0, iFaceV = 0;
    if (ax_ckfccl3(pzFace, 0, &iFaceU, &iFaceV) != 0)
        return ax_Fail(acName, 9, "ax_ckfccl3");
    // A face that closes in neither direction cannot have a valid seam, so the answer stays 1 and
    // no geometry is read.
    if (!iFaceU && !iFaceV)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 10, "ax_GetFaceSurfGeometryPtr");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int iSurfU = 0, iSurfV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iSurfU, &iSurfV) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
    auto closed = [](int i) { return i == 1 || i == 2; };
    // Boundaries 1 and 2 are tried only if surface and face both close in U, 3 and 4 only if both
    // close in V. With closure in U alone, the loop tests 1 and 2 and skips 3 and 4. The first
    // boundary the edge lies on makes the seam valid.
    for (int iBoundary = 1; iBoundary <= 4; ++iBoundary) {
        const bool bAlongU = iBoundary <= 2;
        if (bAlongU ? !(closed(iSurfU) && iFaceU) : !(closed(iSurfV) && iFaceV))
            continue;
        NW_CURVE* pzBoundary = nullptr;
        if (ac_GetNbfBndCrv(pzSurface, iBoundary, &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
            return ax_Fail(acName, 21, "ac_GetNbfBndCrv");
        int bOn = 0;
        if (gm_CheckOnNbs(adTol, adTol[2], pzCurve, pzBoundary, &bOn) != 0)
            return ax_Fail(acName, 13, "gm_CheckOnNbs");
        if (bOn) {
            *pbInvalid = 0;
            return 0;
        }
    }
    return 0;
}

// The face's uv-curves loop after loop, with the vertices and flags the
// pairing and the chaining read.
struct st_UvcTable {
    // vUvc, vbReversed, viDegen and vbKeptSeam describe the same uv-curve at the same index, so
    // whoever moves an entry has to move all four.
    std::vector<AX_ELEMENT*> vUvc;   // null once removed or used
    std::vector<int> vbReversed;     // used with its direction flipped
    std::vector<int> viDegen;        // -1 until read
    std::vector<int> viLoop;         // the old loop of each slot
    std::vector<int> vbKeptSeam;     // one of a valid seam pair that stays

    // Gives the direction as the new loop will use it: a stored 1 with the reversed mark set reads
    // as -1. The model's own flag is not changed. Callers skip null slots before asking.
    int Direction(size_t i, int* piDirection) const
    {
        int iFlag = 0;
        if (const int iRc = ax_GetUvcDirectionFlag(vUvc[i], &iFlag))
            return iRc;
        *piDirection = vbReversed[i] ? st_Flip(iFlag) : iFlag;
        return 0;
    }
    // The check runs once per curve and its answer is cached as 0 or 1, since the chaining asks
    // for the same slot many times.
    int Degen(size_t i, bool* pbDegen)
    {
        if (viDegen[i] < 0) {
            int b = 0;
            if (const int iRc = ax_CheckUvcDegen(vUvc[i], &b))
                return iRc;
            viDegen[i] = b ? 1 : 0;
        }
        *pbDegen = viDegen[i] == 1;
        return 0;
    }
    // Start and end vertex in loop order; a closed edge that is not
    // degenerate starts and ends at its start vertex either way.
    int Ends(size_t i, AX_ELEMENT** ppzFrom, AX_ELEMENT** ppzTo)
    {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        int iDirection = 0;
        if (const int iRc = ax_GetUvcEdge(vUvc[i], &pzEdge))
            return iRc;
        if (const int iRc = ax_GetEdgeVertices(pzEdge, &pzS, &pzE))
            return iRc;
        if (const int iRc = Direction(i, &iDirection))
            return iRc;
        // For an edge from v0 to v1, direction -1 gives v1 to v0. If the entry is also marked
        // reversed, Direction already returns 1 and the order stays v0 to v1.
        if (iDirection == DIRECTION_AGAINST_EDGE)
            std::swap(pzS, pzE);
        *ppzFrom = pzS;
        *ppzTo = pzE;
        return 0;
    }
};

// Drops the seam pairs from the table; *pnRemoved the number of pairs,
// *pbTurned whether a run between two uses of the same direction was turned
// round so that the loop stays continuous.
int st_RemoveSeamPairs(const double adTol[3], AX_ELEMENT* pzFace, int iValidity, st_UvcTable* pz, int* pnRemoved,
                       bool* pbTurned)
{
    auto& v = pz->vUvc;
    auto& vbRev = pz->vbReversed;
    const size_t n = v.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty table.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (v[i] == nullptr)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_GetUvcEdge(v[i], &pzEdge))
            return iRc;
        // Looks for the next later use of the same edge, in whichever loop it lies. If there is
        // none, the edge is an ordinary border and stays.
        size_t j = i + 1;
        for (; j < n; ++j) {
            if (v[j] == nullptr)
                continue;
            AX_ELEMENT* pzOther = nullptr;
            if (const int iRc = ax_GetUvcEdge(v[j], &pzOther))
                return iRc;
            if (pzOther == pzEdge)
                break;
        }
        if (j == n)
            continue;
        bool bDegen = false;
        if (const int iRc = pz->Degen(i, &bDegen))
            return iRc;
        // A pole edge may occur twice without being a seam; st_AssembleLoops deals with such
        // doubles.
        if (bDegen)
            continue;
        // Validity is tested only when iValidity is 1; with other values each pair found here
        // goes. A kept pair does not add to *pnRemoved, so a face with nothing but valid seams
        // ends up with a count of 0.
        if (iValidity == 1) {
            int bInvalid = 1;
            if (const int iRc = st_SeamIsInvalid(adTol, pzEdge, pzFace, &bInvalid))
                return iRc;
            if (!bInvalid) {
                pz->vbKeptSeam[i] = pz->vbKeptSeam[j] = 1;
                continue;
            }
        }
        // The directions include earlier turns. A pair that ran opposite ways reads as equal here
        // once a turned stretch has caught just one of its two uses.
        int iDirI = 0, iDirJ = 0;
        if (const int iRc = pz->Direction(i, &iDirI))
            return iRc;
        if (const int iRc = pz->Direction(j, &iDirJ))
            return iRc;
        if (iDirI == iDirJ) {
            // Both uses run the same way: the stretch between them runs
            // back against the rest of the loop and is taken reversed.
            for (size_t a = i + 1, b = j - 1; a < (i + j + 1) / 2; ++a, --b) {
                // Swaps inwards from both ends of the stretch. For i = 2 and j = 6 the bound is (2
                // + 6 + 1) / 2 = 4, so slots 3 and 5 change places and 4 stays; for j = 5 it is
                // also 4 and slots 3 and 4 swap. With j = 3 nothing lies between and nothing
                // moves.
                std::swap(v[a], v[b]);
                std::swap(vbRev[a], vbRev[b]);
                std::swap(pz->viDegen[a], pz->viDegen[b]);
                std::swap(pz->vbKeptSeam[a], pz->vbKeptSeam[b]);
            }
            // A separate pass, because the middle slot of an odd stretch takes no part in the
            // swaps and still has to be flipped.
            for (size_t a = i + 1; a < j; ++a)
                if (v[a] != nullptr)
                    vbRev[a] = !vbRev[a];
            *pbTurned = true;
        }
        // The slots are cleared and not erased, so the indices of the remaining entries stay good
        // for this loop and for the chaining.
        v[i] = v[j] = nullptr;
        ++*pnRemoved;
    }
    return 0;
}

// Chains the table's uv-curves into new loops of the new face.
int st_AssembleLoops(int iMode, AX_ELEMENT* pzNewFace, st_UvcTable* pz)
{
    auto& v = pz->vUvc;
    const size_t n = v.size();
    // The loop being filled, shared by the two lambdas below: newLoop replaces it and append adds
    // to it, so newLoop has to run before the first append.
    AX_ELEMENT* pzLoop = nullptr;
    bool bAnyLoop = false;
    auto newLoop = [&]() {
        // The highest id is asked for again each time, because the loop added before has taken the
        // previous maximum plus one.
        int iId = 0;
        if (const int iRc = ax_mxlpid2(&iId))
            return iRc;
        if (const int iRc = ax_addlop2(pzNewFace, iId + 1, &pzLoop))
            return iRc;
        bAnyLoop = true;
        return 0;
    };
    // Appends the stand-in of entry m to the current loop and uses it up.
    auto append = [&](size_t m, AX_ELEMENT** ppzNew) {
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = ax_CreateTempUVCurve(iMode, v[m], &pzNew))
            return iRc;
        // Only the new curve is flipped; the one in the old face must keep its flag, as that face
        // may yet have to stay.
        if (pz->vbReversed[m]) {
            int iFlag = 0;
            if (const int iRc = ax_GetUvcDirectionFlag(pzNew, &iFlag))
                return iRc;
            if (const int iRc = ax_SetUvcDirectionFlag(pzNew, st_Flip(iFlag)))
                return iRc;
        }
        if (const int iRc = ax_atlpuv2(pzLoop, pzNew))
            return iRc;
        // From here on the slot counts as used, and its ends can no longer be read. Callers
        // therefore ask Ends before they append.
        v[m] = nullptr;
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    };
    // A loop that comes back to its first vertex may go on there along a
    // seam that stays: the seam belongs to this loop, and a loop cut off
    // before it would not close in UV. *pq the slot to go on with, or n.
    auto goesOnAlongKeptSeam = [&](size_t iLast, AX_ELEMENT* pzAt, size_t* pq) {
        *pq = n;
        // Only the next live slot is considered, and it must be a kept seam from the same old loop
        // that starts at the vertex reached.
        size_t q = iLast + 1;
        while (q < n && v[q] == nullptr)
            ++q;
        if (q == n || !pz->vbKeptSeam[q] || pz->viLoop[q] != pz->viLoop[iLast])
            return 0;
        AX_ELEMENT* pzFrom = nullptr;
        AX_ELEMENT* pzTo = nullptr;
        if (const int iRc = pz->Ends(q, &pzFrom, &pzTo))
            return iRc;
        if (pzFrom == pzAt)
            *pq = q;
        return 0;
    };
    // Each live slot left over opens a new loop. Take a cylinder wall as S, T, S reversed, B, with
    // T and B closed circles: once both S are dropped, slots 1 and 3 remain, k = 1 makes the loop
    // T and k = 3 the loop B.
    for (size_t k = 0; k < n; ++k) {
        if (v[k] == nullptr)
            continue;
        AX_ELEMENT* pzHead = nullptr;
        AX_ELEMENT* pzOpen = nullptr;
        if (const int iRc = pz->Ends(k, &pzHead, &pzOpen))
            return iRc;
        if (const int iRc = newLoop())
            return iRc;
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = append(k, &pzNew))
            return iRc;
        int bNewDegen = 0;
        // Asked of the new curve, because slot k has been cleared by the append.
        if (const int iRc = ax_CheckUvcDegen(pzNew, &bNewDegen))
            return iRc;
        size_t iLast = k;
        bool bLastDegen = false;
        // At the first vertex again: closed, unless a kept seam goes on.
        auto closes = [&](bool* pbClosed) {
            *pbClosed = false;
            // Suppose the slots are T (v1 to v1), S (v1 to v0), B (v0 to v0), S (v0 to v1) and the
            // S pair is kept. T is back at v1 at once, but slot 1 goes on from there, so S is
            // appended, the open end becomes v0 and the loop is not closed. The search then adds B
            // and the second S, which ends at v1 with no slot to follow, and one loop of four
            // results.
            while (pzOpen == pzHead) {
                size_t q = n;
                if (const int iRc = goesOnAlongKeptSeam(iLast, pzOpen, &q))
                    return iRc;
                if (q == n) {
                    *pbClosed = true;
                    return 0;
                }
                AX_ELEMENT* pzFrom = nullptr;
                if (const int iRc = pz->Ends(q, &pzFrom, &pzOpen))
                    return iRc;
                if (const int iRc = append(q, nullptr))
                    return iRc;
                iLast = q;
                bLastDegen = false;
            }
            return 0;
        };
        bool bClosed = false;
        // A degenerate curve also starts and ends in one vertex but does not make a loop yet, so
        // the search goes on from the pole. If nothing joins it, the loop is later marked as a
        // vertex loop.
        if (pzHead == pzOpen && !bNewDegen) {
            // A closed edge is a loop of its own.
            if (const int iRc = closes(&bClosed))
                return iRc;
            if (bClosed)
                continue;
        }
        for (size_t m = k + 1; m < n;) {
            if (v[m] == nullptr) {
                ++m;
                continue;
            }
            AX_ELEMENT* pzFrom = nullptr;
            AX_ELEMENT* pzTo = nullptr;
            if (const int iRc = pz->Ends(m, &pzFrom, &pzTo))
                return iRc;
            bool bDegen = false;
            if (const int iRc = pz->Degen(m, &bDegen))
                return iRc;
            // Besides starting at the open end, a candidate must not follow a degenerate curve
            // with another one, which would stay at the same pole.
            if (pzFrom != pzOpen || (bDegen && bLastDegen)) {
                ++m;
                continue;
            }
            if (const int iRc = append(m, nullptr))
                return iRc;
            iLast = m;
            bLastDegen = bDegen;
            // Has to be set before closes runs, as that compares it with the head vertex and may
            // move it on along a kept seam.
            pzOpen = pzTo;
            if (const int iRc = closes(&bClosed))
                return iRc;
            if (bClosed)
                break;
            if (bDegen) {
                // One pole curve per pole: its doubles go unused.
                for (size_t q = m + 1; q < n; ++q) {
                    if (v[q] == nullptr)
                        continue;
                    bool bQDegen = false;
                    if (const int iRc = pz->Degen(q, &bQDegen))
                        return iRc;
                    if (!bQDegen)
                        continue;
                    AX_ELEMENT* pzQFrom = nullptr;
                    AX_ELEMENT* pzQTo = nullptr;
                    if (const int iRc = pz->Ends(q, &pzQFrom, &pzQTo))
                        return iRc;
                    // Clears the later degenerate curves with the same ends, in whichever old loop
                    // they were. With pole curves in slots 2, 5 and 7, taking 2 clears 5 and 7,
                    // which would otherwise open loops of their own.
                    if (pzQFrom == pzFrom && pzQTo == pzTo)
                        v[q] = nullptr;
                }
            }
            // Starts again after k, because a slot passed over earlier may fit the new open end.
            // This comes to an end, since each append uses up one slot.
            m = k + 1;
        }
    }
    // If each uv-curve belonged to a removed pair, as on a full torus with the loop A, B, A
    // reversed, B reversed, the face still gets one loop, without uv-curves. Old and new count are
    // then both 1.
    if (!bAnyLoop)
        return newLoop();
    return 0;
}

// Fills the new face from the old one's uv-curves. A non-zero return means failure or simply that
// no pair was removed; the caller drops the new face in both cases.
int SetupNonSeamFaceFromFace2(int iMode, AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace, int iValidity)
{
    static const char* const acName = "SetupNonSeamFaceFromFace2";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    int nLoop = 0;
    st_Freed<int32_t> zCounts;
    st_Freed<AX_ELEMENT*> zUvcs;
    if (const int iRc = ax_uvinfc2(pzOldFace, &nLoop, &zCounts.p, &zUvcs.p))
        return ax_Fail(acName, iRc, "ax_uvinfc");
    size_t n = 0;
    // Counts that are zero or negative add nothing, and viLoop is filled below by the same rule so
    // that both agree.
    for (int i = 0; i < nLoop; ++i)
        n += zCounts.p[i] > 0 ? static_cast<size_t>(zCounts.p[i]) : 0;
    st_UvcTable z;
    z.vUvc.assign(zUvcs.p, zUvcs.p + (zUvcs.p != nullptr ? n : 0));
    z.vbReversed.assign(z.vUvc.size(), 0);
    z.viDegen.assign(z.vUvc.size(), -1);
    z.vbKeptSeam.assign(z.vUvc.size(), 0);
    // Repeats each loop's index once per uv-curve: counts of 4 and 2 give 0, 0, 0, 0, 1, 1. The
    // resize below changes something only if the uv-curve array is null despite positive counts.
    for (int i = 0; i < nLoop; ++i)
        z.viLoop.insert(z.viLoop.end(), zCounts.p[i] > 0 ? static_cast<size_t>(zCounts.p[i]) : 0, i);
    z.viLoop.resize(z.vUvc.size(), nLoop);
    if (z.vUvc.size() < 2)
        return 1;

    int nRemoved = 0;
    bool bTurned = false;
    if (const int iRc = st_RemoveSeamPairs(adTol, pzOldFace, iValidity, &z, &nRemoved, &bTurned))
        return iRc;
    // Without a removed pair the new face would only repeat the old one, so the work stops before
    // any loop is added.
    if (nRemoved == 0)
        return 1;
    if (const int iRc = st_AssembleLoops(iMode, pzNewFace, &z))
        return iRc;

    if (st_SetLoopTypeIfVertexLoopInFace(pzNewFace) != 0)
        return ax_Fail(acName, 21, "st_SetLoopTypeIfVertexLoopInFace");
    // Turning a stretch can change the way a loop runs, so directions are looked at again only
    // after a turn, and only in the mode that tests validity. Redundant vertex loops are gone by
    // then and count neither here nor in CheckLoopType.
    if (iValidity == 1 && bTurned && st_AdjustLoopDirection(pzNewFace) != 0)
        return ax_Fail(acName, 23, "st_AdjustLoopDirection");
    if (CheckLoopType(pzNewFace) != 0)
        return ax_Fail(acName, 22, "CheckLoopType");
    return 0;
}

// Removes the new face again after a failed step; the old face is whole.
void st_DropNewFace(const char* acName, AX_ELEMENT* pzNewFace)
{
    if (const int iRc = ax_dlfcal(1, pzNewFace))
        ax_ErrorPush(acName, iRc, "ax_dlfcal", __FILE__, __LINE__);
}

} // namespace

// Removes seam pairs without testing whether they are valid.
int ax_RemoveSeamCurveInFace(int iMode, AX_ELEMENT** ppzFace)
{
    return ax_RemoveSeamCurveInFace2(iMode, ppzFace, 0);
}

// Replaces *ppzFace by the rebuilt face. A face without a removable pair takes the error path,
// with *ppzFace unchanged and the old face kept. After an error the caller should read *ppzFace
// again, since a deletion that fails late can still have put the new face there.
int ax_RemoveSeamCurveInFace2(int iMode, AX_ELEMENT** ppzFace, int iValidity)
{
    static const char* const acName = "ax_RemoveSeamCurveInFace2";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzFace = *ppzFace;
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace))
        return iRc;
    if (const int iRc = ax_GetFaceFirstLoop(pzFace, &pzLoop))
        return iRc;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
        return iRc;
    // Comes before the uv-curves are read into the table, so the table sees the loops as this call
    // leaves them.
    if (const int iRc = ax_AvoidLoopStartingAtPole(pzTSur))
        return iRc;

    AX_ELEMENT* pzNewFace = nullptr;
    if (ax_CopyFaceSkeletonInBody(pzFace, pzTSur, 1, &pzNewFace) != 0 || pzNewFace == nullptr)
        return ax_Fail(acName, 10, "ax_CopyFaceSkeletonInBody");
    if (SetupNonSeamFaceFromFace2(iMode, pzFace, pzNewFace, iValidity) != 0) {
        st_DropNewFace(acName, pzNewFace);
        return ax_Fail(acName, 12, "SetupNonSeamFaceFromFace2");
    }
    if (JudgeTrimStatus(pzFace, pzNewFace) != 0) {
        st_DropNewFace(acName, pzNewFace);
        return ax_Fail(acName, 13, "JudgeTrimStatus");
    }
    {
        int nTFace = 0;
        st_Freed<AX_ELEMENT*> zTFaces;
        if (ax_GetFaceAllTFace(pzFace, &nTFace, &zTFaces.p) != 0) {
            st_DropNewFace(acName, pzNewFace);
            return ax_Fail(acName, 15, "ax_GetFaceAllTFace");
        }
        // Each use of the old face gets a counterpart with the same shell and direction. This has
        // to happen while the old face exists, because shell and direction are read from its uses.
        for (int i = 0; i < nTFace; ++i) {
            AX_ELEMENT* pzOf = nullptr;
            AX_ELEMENT* pzShell = nullptr;
            int iDirection = 0;
            if (ax_gttfdt(zTFaces.p[i], &pzOf, &iDirection, &pzShell) != 0) {
                st_DropNewFace(acName, pzNewFace);
                return ax_Fail(acName, 15, "ax_gttfdt");
            }
            AX_ELEMENT* pzNewTFace = nullptr;
            if (ax_addtfc(pzNewFace, pzShell, iDirection, &pzNewTFace) != 0) {
                st_DropNewFace(acName, pzNewFace);
                return ax_Fail(acName, 16, "ax_addtfc");
            }
        }
    }
    // Both ids are taken before the deletion: the old one is needed to find out whether the face
    // is still there, and both go into the message.
    int32_t iOldId = 0, iNewId = 0;
    ax_getidx(pzFace, &iOldId);
    ax_getidx(pzNewFace, &iNewId);
    if (ax_dlfcal(0, pzFace) != 0) {
        // The old face goes first; once it is gone the new one is all that
        // is left of it and stays.
        AX_ELEMENT* pzFound = nullptr;
        // The old pointer may be stale here, so it is only compared and not followed. If the id
        // still leads to it, the old face stays and the new one goes.
        if (ax_cmoxid(iOldId, &pzFound) == 0 && pzFound == pzFace) {
            st_DropNewFace(acName, pzNewFace);
        } else {
            ax_SetFaceCreateStatus(pzNewFace, CREATE_STATUS_REBUILT);
            *ppzFace = pzNewFace;
        }
        return ax_Fail(acName, 17, "ax_dlfcal");
    }
    ax_SetFaceCreateStatus(pzNewFace, CREATE_STATUS_REBUILT);
    *ppzFace = pzNewFace;
    if (ax_GetDebugLevel() >= DEBUG_LEVEL_REPLACEMENT) {
        // An int32_t prints as at most 11 characters, so the text needs 11 + 11 + 26 + 11 + 2 = 61
        // and the terminator.
        char acText[128];
        mog_sprintf(acText, "  Face ID=(%" PRId32 ") was replaced by Face ID(%" PRId32 ")\n", iOldId, iNewId);
        ax_ShowMessageString(1, DEBUG_LEVEL_REPLACEMENT, acText);
    }
    return 0;
}

// Deletes edges that no uv-curve uses, found from the vertices of the face's loops. To clear up
// after a removal it must be given the rebuilt face, and it reaches only edges that touch a vertex
// still in one of the loops.
int ax_CleanRemovedSeamCurveInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_CleanRemovedSeamCurveInFace";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nLoop = 0;
    st_Freed<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceAllLoop");
    for (int l = 0; l < nLoop; ++l) {
        int nVertex = 0;
        st_Freed<AX_ELEMENT*> zVertices;
        if (ax_CollectVerticesInLoop(zLoops.p[l], &nVertex, &zVertices.p, nullptr) != 0)
            return ax_Fail(acName, 3, "ax_CollectVerticesInLoop");
        for (int iv = 0; iv < nVertex; ++iv) {
            int nEdge = 0;
            st_Freed<AX_ELEMENT*> zEdges;
            if (ax_GetVertexAllEdge(zVertices.p[iv], &nEdge, &zEdges.p) != 0)
                return ax_Fail(acName, 4, "ax_GetVertexAllEdge");
            if (nEdge <= 0)
                continue;
            // Ids, not handles: an edge met at both its vertices may be
            // deleted already when it comes round the second time.
            st_Freed<int32_t> zIds;
            {
                void* pv = nullptr;
                if (ax_calloc(static_cast<size_t>(nEdge), sizeof(int32_t), &pv) != 0 || pv == nullptr)
                    return ax_Fail(acName, 5, "ax_calloc");
                zIds.p = static_cast<int32_t*>(pv);
            }
            // The ids of the whole list are read before the first deletion, while each handle is
            // still good.
            for (int e = 0; e < nEdge; ++e)
                ax_getidx(zEdges.p[e], &zIds.p[e]);
            for (int e = 0; e < nEdge; ++e) {
                AX_ELEMENT* pzEdge = nullptr;
                // An id that is gone, or that now leads to another element, means this entry has
                // been dealt with. The stored handle is only compared, not followed.
                if (ax_ckegid(zIds.p[e], &pzEdge) != 0 || pzEdge != zEdges.p[e])
                    continue;
                int nUvc = 0;
                // Counts uses in any face, so an edge that a neighbouring face still runs along
                // has at least one and stays.
                if (ax_GetEdgeAllUvc(pzEdge, &nUvc, nullptr) != 0)
                    return ax_Fail(acName, 6, "ax_GetEdgeAllUvc");
                if (nUvc == 0)
                    ax_deledg(&pzEdge);
            }
        }
    }
    return 0;
}
