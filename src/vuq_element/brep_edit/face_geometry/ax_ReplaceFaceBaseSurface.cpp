/*
 * Changes what a face lies on, either by moving the face to another trimmed surface or by
 * exchanging the geometry beneath it. Both moving functions follow one order: count the faces of
 * the old trimmed surface, drop the face's uv data, move it, reset its boundary flags and trim
 * status, and delete the emptied trimmed surface last. The count must come first, because after
 * the move the face is no longer in the old list. The geometry functions leave the faces in place:
 * transposing builds a turned copy and hands it to the update, which stores it and clears the
 * uv-curves.
 */
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/brep_edit/body_marks/st_FaceTSur.h"
#include "vuq_element/brep_edit/face_geometry/st_SurfaceGeometry.h"

#include "vuq_list/KliListType.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_split.h"

#include <vector>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;
using vuq::st_HandleOf;

namespace {

// Codes of the function's own checks. A callee's code is passed on unchanged and may have the same
// number, so the text given to ax_Fail is what tells the two apart.
enum : int {
    AX_RFBS_RC_NULL = 1,
    AX_RFBS_RC_TSUR = 2,
    AX_RFBS_RC_SURFACE = 3,
    AX_RFBS_RC_EXCEPTION = 99,
};

// Moving to an existing trimmed surface reports this one code for every failure, whatever the
// callee returned.
enum : int { AX_RFT_RC_FAILED = 99 };

// The face-side part of attaching a trimmed surface that can fail: its gap
// marks and the uv geometry of its uv-curves go. Done before the face
// moves, so that a failure leaves it where it was.
int st_DropFaceUvData(const char* acName, AX_ELEMENT* pzFace)
{
    // The gap marks go first, so when the uv removal then fails they are already gone although the
    // face has not moved.
    if (const int iRc = ax_ClearFaceGapAttr(pzFace))
        return ax_Fail(acName, iRc, "ax_ClearFaceGapAttr");
    if (const int iRc = ax_RemoveFaceUvGeometry(pzFace))
        return ax_Fail(acName, iRc, "ax_RemoveFaceUvGeometry");
    return 0;
}

// What attaching leaves on the moved face: no boundary flags of the old
// surface and trim status 0.
void st_FinishAttach(AX_ELEMENT* pzFace)
{
    std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
    // The uv-curves are collected again after the move, through the face, which stays the same
    // element.
    vuq::st_FaceUvcs(pzFace, &vUvc);
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc)
        pz->SetBoundaryForVuqInternalUse(-1);
    if (KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace))
        pzF->SetTrimStatusForVuqInternalUse(0);
}

// On failure the count is left as it was, so a caller may use it only after a return of 0.
int st_FaceCount(AX_ELEMENT* pzTSur, size_t* pnFace)
{
    std::vector<AX_ELEMENT*> v;
    if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &v))
        return 1;
    *pnFace = v.size();
    return 0;
}

} // namespace

int ax_ReplaceFaceBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface)
{
    static const char* const acName = "ax_ReplaceFaceBaseSurface";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RFBS_RC_EXCEPTION), [&] {
        // A null, wrong-kind or deleted handle ends up as a null pointer here, so one test refuses
        // them all before anything is created.
        KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace);
        if (pzF.IsNull() || pzSurface == nullptr)
            return ax_Fail(acName, AX_RFBS_RC_NULL, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = pzF->GetTSurface();
        if (pzT.IsNull())
            return ax_Fail(acName, AX_RFBS_RC_TSUR, "ax_GetFaceTSur");
        KxmSmartPtr<mox::KxmBrepSurface> pzS = pzT->GetSurface();
        if (pzS.IsNull())
            return ax_Fail(acName, AX_RFBS_RC_SURFACE, "ax_GetTSurSurface");
        AX_ELEMENT* pzTSur = st_HandleOf(pzT);
        // Both numbers are read now because the old trimmed surface may be deleted before the
        // function ends.
        const int32_t nT = pzT->GetModifyNumberForVuqInternalUse();
        const int32_t nS = pzS->GetModifyNumberForVuqInternalUse();
        size_t nFace = 0;
        if (st_FaceCount(pzTSur, &nFace) != 0)
            return ax_Fail(acName, AX_RFBS_RC_TSUR, "ax_GetTSurAllFace");
        // True when this face is the only one on the old trimmed surface, which will then be empty
        // after the move.
        const bool bLast = nFace == 1;

        AX_ELEMENT* pzNew = nullptr;
        // The new pair has no face yet. Until the move succeeds it belongs to this function, and
        // each failure before that has to discard it, or an unused trimmed surface would stay
        // behind.
        if (const int iRc = ax_CopyTSurAndSurfaceSkeleton(pzTSur, pzSurface, &pzNew))
            return ax_Fail(acName, iRc, "ax_CopyTSurAndSurfaceSkeleton");
        if (const int iRc = st_DropFaceUvData(acName, pzFace)) {
            vuq::st_DiscardTSur(pzNew);
            return iRc;
        }
        if (const int iRc = vuq::st_MoveFaceToTSur(acName, pzFace, pzNew)) {
            vuq::st_DiscardTSur(pzNew);
            return iRc;
        }
        st_FinishAttach(pzFace);

        KxmSmartPtr<mox::KxmBrepTSurface> pzTNew = st_BrepOf<mox::KxmBrepTSurface>(pzNew);
        KxmSmartPtr<mox::KxmBrepSurface> pzSNew = pzTNew->GetSurface();
        // Adding the old number plus one puts the new one above it: with 5 on the old surface and
        // 0 on the new one the result is 6. Whoever remembered 5 for this face's surface then sees
        // a change. A negative old number is not added.
        if (nS >= 0)
            pzSNew->SetModifyNumbersForVuqInternalUse(pzSNew->GetModifyNumberForVuqInternalUse() + nS + 1,
                                                      pzSNew->GetAllModifyNumberForVuqInternalUse() + nS + 1);
        if (nT >= 0)
            pzTNew->SetModifyNumbersForVuqInternalUse(pzTNew->GetModifyNumberForVuqInternalUse() + nT + 1,
                                                      pzTNew->GetAllModifyNumberForVuqInternalUse() + nT + 1);
        // The relations are copied once the face has moved: a new trimmed
        // surface that shared them could not be discarded without taking
        // attributes of the old one along.
        if (bLast) {
            // Copying has to come before the deletion, since the relations are read from the old
            // trimmed surface. If it fails, the old one is kept with its attributes.
            if (const int iRc = ax_CopyRelationsOfAttribute(pzTSur, pzNew))
                return ax_Fail(acName, iRc, "ax_CopyRelationsOfAttribute");
            if (const int iRc = ax_deltsr(pzTSur))
                return ax_Fail(acName, iRc, "ax_deltsr");
        }
        return 0;
    });
}

int ax_ReplaceFaceTSur(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bDeleteOld)
{
    static const char* const acName = "ax_ReplaceFaceTSur";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RFT_RC_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace);
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        if (pzF.IsNull() || pzT.IsNull())
            return ax_Fail(acName, AX_RFT_RC_FAILED, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepTSurface> pzOld = pzF->GetTSurface();
        // Leaving here, before the uv data are dropped, also protects the trimmed surface: with
        // bDeleteOld and a single face, going on would delete the one the face lies on.
        if (pzOld == pzT)
            return 0;
        // A face without a trimmed surface can still be moved; there is then nothing to count and
        // nothing to delete.
        AX_ELEMENT* pzOldHandle = st_HandleOf(pzOld);
        size_t nFace = 0;
        if (pzOldHandle != nullptr && st_FaceCount(pzOldHandle, &nFace) != 0)
            return ax_Fail(acName, AX_RFT_RC_FAILED, "ax_GetTSurAllFace");
        if (st_DropFaceUvData(acName, pzFace) != 0)
            return ax_Fail(acName, AX_RFT_RC_FAILED, "st_AttachTSurToFace");
        if (vuq::st_MoveFaceToTSur(acName, pzFace, pzTSur) != 0)
            return ax_Fail(acName, AX_RFT_RC_FAILED, "st_AttachTSurToFace");
        st_FinishAttach(pzFace);
        // The count dates from before the move, so 1 means that this face was the last one there.
        if (bDeleteOld != 0 && pzOldHandle != nullptr && nFace == 1 && ax_deltsr(pzOldHandle) != 0)
            return ax_Fail(acName, AX_RFT_RC_FAILED, "ax_deltsr");
        return 0;
    });
}

int ax_UpdateTSurGeometry(AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface)
{
    static const char* const acName = "ax_UpdateTSurGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RFBS_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        // A bad trimmed surface and one without a surface both end as a null handle and share code
        // 1. This is tested before the geometry, so with both arguments bad the answer is 1 and
        // not 2.
        AX_ELEMENT* pzS = pzT.IsNull() ? nullptr : st_HandleOf(pzT->GetSurface());
        if (pzS == nullptr)
            return ax_Fail(acName, 1, "ax_GetTSurSurface");
        if (pzSurface == nullptr)
            return ax_Fail(acName, 2, "NULL pointer");
        if (const int iRc = ax_UpdateSurfGeometry(pzS, pzSurface))
            return ax_Fail(acName, iRc, "ax_UpdateSurfGeometry");
        // The store already dropped the uv geometry of the faces; what a
        // face kept in spite of it goes here, each uv-curve on its own.
        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(acName, 11, "ax_DoForAll(faces)");
        for (AX_ELEMENT* pzFace : vFace) {
            std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
            if (!vuq::st_FaceUvcs(pzFace, &vUvc))
                return ax_Fail(acName, 12, "st_ClearFaceUvData");
            for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc)
                ax_RemoveUvc2DGeometry(st_HandleOf(pz));
        }
        return 0;
    });
}

int ax_TransposeTSurGeometry(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_TransposeTSurGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RFBS_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        KxmSmartPtr<mox::KxmBrepSurface> pzS = pzT.IsNull() ? nullptr : pzT->GetSurface();
        // Null is handed down from step to step, so the single test below covers a bad handle, a
        // missing surface and missing geometry.
        const NF_SURFACE* pzGeometry = pzS.IsNull() ? nullptr : pzS->GetSurfaceForVuqInternalUse();
        if (pzGeometry == nullptr)
            return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
        vuq::st_Surface zTransposed;
        // The stored record is only read and the result goes into a separate one, so a failed
        // transposition leaves the model untouched.
        if (nfTrpNbf(pzGeometry, &zTransposed.p) != 0)
            return ax_Fail(acName, 2, "nfTrpNbf");
        // Going through the update also removes the uv-curves, which were computed with u and v in
        // their old places.
        if (const int iRc = ax_UpdateTSurGeometry(pzTSur, zTransposed.p))
            return ax_Fail(acName, iRc, "ax_UpdateTSurGeometry");
        return 0;
    });
}
