/*
 * Turns a face and a list of its edges into constraint records, each holding copies of the edge's
 * curve and of the neighbour's surface, the start vertex's parameters on both surfaces, and the
 * kind of target. The face's own use in a shell is read first, because its direction is compared
 * with each neighbour's to decide whether the neighbour's surface is copied as it is or
 * transposed. Records gather in a local owner that frees them on an early return. The array passes
 * to the caller after the last edge has succeeded.
 */
#include "vuq_heal/primitives/surface_fit/hl_PrepareG1ConstraintCurves.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_record.h"

#include <utility>

namespace {

constexpr int32_t KIND_MEAN = GM_CONSTRAINT_TYPE_MEAN;
constexpr int32_t KIND_NEIGHBOUR = GM_CONSTRAINT_TYPE_NEIGHBOUR;

// Records made so far; destroyed unless handed out.
struct RecordArray {
    // p has room for one record per edge, while n counts the records whose surface copy succeeded.
    // The destructor frees the contents of those n and then the block, so a slot still being
    // filled must clean up after itself.
    GM_CONSTRAINT_CURVE* p = nullptr;
    int n = 0;
    RecordArray() = default;
    RecordArray(const RecordArray&) = delete;
    RecordArray& operator=(const RecordArray&) = delete;
    ~RecordArray()
    {
        for (int i = 0; i < n; ++i)
            gm_FreeConstraintCurve(&p[i]);
        void* pv = p;
        ax_free(&pv);
    }
};

// The UV curve of the edge on the face, or null.
AX_ELEMENT* st_UvcOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    int nUvc = 0;
    st_CollectedElementArray zUvcs;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.ap) != 0)
        return nullptr;
    // The first UV curve on the face wins, also when the edge lies on it twice. A curve whose face
    // can't be read is passed over, and a failed list gives null too, so the caller sees one
    // result for every kind of miss.
    for (int i = 0; i < nUvc && zUvcs.ap != nullptr; ++i) {
        AX_ELEMENT* pzOn = nullptr;
        if (ax_GetUvcFace(zUvcs.ap[i], &pzOn) == 0 && pzOn == pzFace)
            return zUvcs.ap[i];
    }
    return nullptr;
}

// Returns 1 when the uses can't be listed and 2 when the direction can't be read, which the caller
// maps to separate codes for the face and for the neighbour. Without any use the direction stays 1
// and the result is 0, so *pnUse must be looked at to tell that case apart.
int st_FirstFaceUseDirection(AX_ELEMENT* pzFace, int* pnUse, int* piDir)
{
    st_CollectedElementArray zUses;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &zUses.n, &zUses.ap) != 0)
        return 1;
    *pnUse = zUses.n;
    *piDir = 1;
    if (zUses.n >= 1 && zUses.ap != nullptr && ax_GetTFaceDirection(zUses.ap[0], piDir) != 0)
        return 2;
    return 0;
}

} // namespace

int hl_PrepareG1ConstraintCurves(const double adFit[4], AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 const unsigned int* auFlag, AX_ELEMENT* const* apzNeighbour, int* pnRecord,
                                 GM_CONSTRAINT_CURVE** ppzRecord)
{
    static const char* const acName = "hl_PrepareG1ConstraintCurves";
    // The two outputs are checked alone and cleared first, so that every later failure leaves a
    // count of 0 and a null array.
    if (pnRecord == nullptr || ppzRecord == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pnRecord = 0;
    *ppzRecord = nullptr;
    // No edges is a success without records, decided before the other pointers are checked; they
    // may be null in that case.
    if (nEdge <= 0)
        return 0;
    if (adFit == nullptr || pzFace == nullptr || apzEdge == nullptr || auFlag == nullptr || apzNeighbour == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        RecordArray zRec;
        void* pv = nullptr;
        // One slot per edge is the upper limit, since an edge can be skipped below.
        if (ax_calloc(static_cast<size_t>(nEdge), sizeof(GM_CONSTRAINT_CURVE), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 40, "ax_calloc");
        zRec.p = static_cast<GM_CONSTRAINT_CURVE*>(pv);
        int nUse = 0, iFaceDir = 1;
        const int iUse = st_FirstFaceUseDirection(pzFace, &nUse, &iFaceDir);
        if (iUse == 1)
            return ax_Fail(acName, 41, "ax_GetAllElement");
        if (iUse == 2)
            return ax_Fail(acName, 19, "ax_GetTFaceDirection");
        // Two uses are refused already: they bring two directions, and the comparison with the
        // neighbours works with one.
        if (nUse >= 2)
            return ax_Fail(acName, 18, "more than 2 Tfaces");
        NF_SURFACE* pzOwn = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
            return ax_Fail(acName, 42, "ax_GetFaceSurfGeometryPtr");

        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzEdge = apzEdge[i];
            AX_ELEMENT* pzNb = apzNeighbour[i];
            // The slot follows the number of records made, not the edge index. With three edges
            // and the middle one skipped, records 0 and 1 belong to edges 0 and 2.
            GM_CONSTRAINT_CURVE& z = zRec.p[zRec.n];
            if (gm_InitConstraintCurve(&z) != 0)
                return ax_Fail(acName, 49, "gm_InitConstraintCurve");
            NF_SURFACE* pzNbSurface = nullptr;
            if (pzEdge == nullptr || pzNb == nullptr || ax_GetFaceSurfGeometryPtr(pzNb, &pzNbSurface) != 0 ||
                pzNbSurface == nullptr)
                return ax_Fail(acName, 50, "ax_GetFaceSurfGeometryPtr");
            // Either of these may be null here; that is reported further down, once the record is
            // counted and its curve copied.
            AX_ELEMENT* pzOwnUvc = st_UvcOnFace(pzEdge, pzFace);
            AX_ELEMENT* pzNbUvc = st_UvcOnFace(pzEdge, pzNb);
            bool bTranspose = false;
            if (nUse == 0) {
                // A face outside a shell: the UV curves' senses tell the orientation.
                int nUvc = 0;
                st_CollectedElementArray zUvcs;
                if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.ap) != 0)
                    return ax_Fail(acName, 20, "ax_GetEdgeAllUvc");
                if (nUvc != 2 || zUvcs.ap == nullptr)
                    return ax_Fail(acName, 21, "(# of UV curves) != 2.");
                int iF0 = 0, iF1 = 0;
                if (ax_GetUvcDirectionFlag(zUvcs.ap[0], &iF0) != 0 || ax_GetUvcDirectionFlag(zUvcs.ap[1], &iF1) != 0)
                    return ax_Fail(acName, 50, "ax_GetUvcDirectionFlag");
                // Two faces oriented alike run along their common edge in opposite senses. Equal
                // flags therefore mean that the neighbour is turned the other way and needs
                // transposing.
                bTranspose = iF0 == iF1;
            } else {
                // Leaving here doesn't raise the count, so the next edge initialises the same slot
                // again.
                if (pzNbSurface == pzOwn)
                    continue;  // a closed surface meeting itself
                int nNbUse = 0, iNbDir = 1;
                const int iNb = st_FirstFaceUseDirection(pzNb, &nNbUse, &iNbDir);
                if (iNb == 1)
                    return ax_Fail(acName, 51, "ax_GetAllElement");
                if (iNb == 2)
                    return ax_Fail(acName, 52, "ax_GetTFaceDirection");
                // Directions 1 and 1 keep the neighbour as it is, 1 and -1 transpose it. A
                // neighbour without uses counts as 1, and of several uses the first decides.
                bTranspose = iNbDir != iFaceDir;
            }
            // Exchanging u and v reverses the surface normal while the shape stays the same. The
            // copy is changed, never the neighbour's surface in the model.
            if (bTranspose ? nfTrpNbf(pzNbSurface, &z.surface) != 0 : nfCpyNbf(pzNbSurface, &z.surface) != 0) {
                // This slot isn't counted yet, so the destructor would miss it.
                gm_FreeConstraintCurve(&z);
                return bTranspose ? ax_Fail(acName, 54, "nfTrpNbf") : ax_Fail(acName, 53, "nfCpyNbf");
            }
            ++zRec.n;  // from here the record is destroyed with the others
            if (ax_CopyEdgeGeometry(pzEdge, &z.curve) != 0 || z.curve == nullptr)
                return ax_Fail(acName, 60, "ax_CopyEdgeGeometry");
            if (pzOwnUvc == nullptr || ax_GetUvcStartVtxPrm(pzOwnUvc, z.ownUv) != 0)
                return ax_Fail(acName, 62, "st_ax_GetUvcStartVtxPrm2");
            // These parameters belong to the neighbour's surface as it is in the model. If the
            // record holds the transposed copy, (0.2, 0.9) there is (0.9, 0.2) here.
            if (pzNbUvc == nullptr || ax_GetUvcStartVtxPrm(pzNbUvc, z.neighbourUv) != 0)
                return ax_Fail(acName, 63, "st_ax_GetUvcStartVtxPrm2");
            // The transposed neighbour swaps its parameters.
            if (bTranspose)
                std::swap(z.neighbourUv[0], z.neighbourUv[1]);
            z.type = auFlag[i] != 0 ? KIND_MEAN : KIND_NEIGHBOUR;
        }
        *pnRecord = zRec.n;
        *ppzRecord = zRec.p;
        // The caller owns the array now; without this reset the destructor would free it on
        // return. If every edge was skipped, the count is 0 but the array still exists and has to
        // be freed.
        zRec.p = nullptr;
        zRec.n = 0;
        return 0;
    });
}
