/*
 * Turns the face uses of a volume to one direction by reversing the trimmed surface under each use
 * that points the other way. Control runs from model to body, volume, shell and face use through
 * list walks, and the wanted direction goes down as an address packed into their integer argument.
 * Switch 55 is read once per volume for the direction and again at each reversal for the kind of
 * turn. A surface shared by several faces is first split off for the one face, so that the others
 * keep theirs.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const s_acName = "st_MaintainTFaceDirection";

// Both digits come back together. The getter's code is ignored, so a read that leaves i alone
// yields 0, whose units digit the volume step refuses.
int st_Switch55()
{
    int i = 0;
    ax_GetSwitch(AX_SW_CHANGE_FACE_DIR, &i);
    return i;
}

int st_CountFaces(AX_ELEMENT* pzTSur, int* pn)
{
    *pn = 0;
    return ax_GetTSurAllFace(pzTSur, pn, nullptr);
}

// The face gets a trimmed surface of its own over the whole parameter
// rectangle of its present one.
int st_UnshareTSur(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNew)
{
    NF_SURFACE* pzGeometry = nullptr;
    NF_SURFACE* pzCopy = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr ||
        nfCpyNbf(pzGeometry, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(s_acName, 31, "copy of the surface");
    // Frees the copy at each return below, success included, so it stays owned here even after the
    // face got its surface. p is a reference to pzCopy, so the guard acts on the variable itself.
    struct Free {
        NF_SURFACE*& p;
        ~Free() { nfFreNbf(&p); }
    } zFree{pzCopy};
    double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
    if (gm_GetSurfParamRange(pzCopy, &dU0, &dU1, &dV0, &dV1) != 0)
        return ax_Fail(s_acName, 32, "gm_GetSurfParamRange");
    if (ax_ReplaceSurfaceOfFace(pzFace, pzCopy, 0, dU0, dU1, dV0, dV1) != 0)
        return ax_Fail(s_acName, 33, "ax_ReplaceSurfaceOfFace");
    // Asked again because the replacement gave the face another trimmed surface; the caller must
    // go on with *ppzNew, since the old one still carries the other faces.
    if (ax_GetFaceTSur(pzFace, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(s_acName, 34, "ax_GetFaceTSur");
    return 0;
}

// Adapter for the shell's walk: lWanted holds the address of the wanted direction, not its value.
int st_MaintainTFaceDirectionOfTFace(AX_ELEMENT* pzTFace, int64_t lWanted)
{
    return st_MaintainTFaceDirection(pzTFace, reinterpret_cast<const int*>(lWanted));
}

int st_MaintainTFaceDirectionInShell(AX_ELEMENT* pzShell, int64_t lWanted)
{
    if (ax_DoForAllWithDataByTablePB(pzShell, AX_LIST_SHELL_TFACE, st_MaintainTFaceDirectionOfTFace, 0, lWanted, 0,
                                     100) != 0)
        return ax_Fail("st_MaintainTFaceDirectionInShell", 1, "ax_DoForAllWithDataByTable");
    return 0;
}

int st_MaintainTFaceDirectionInVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_MaintainTFaceDirectionInVolume";
    int iWanted = 0;
    // 21 gives +1 and 12 gives -1. Units digits 0 and 3 to 9, and negative settings, are refused
    // before a face is touched.
    switch (st_Switch55() % 10) {
    case 1:
        iWanted = 1;
        break;
    case 2:
        iWanted = -1;
        break;
    default:
        return ax_Fail(acName, 1, "Invalid value for CHANGE_FACE_DIR");
    }
    if (ax_ChangeFaceDirectionInVolume(iWanted, pzVolume) != 0)
        return ax_Fail(acName, 11, "ax_ChangeFaceDirectionInVolume");
    return 0;
}

} // namespace

int st_MaintainTFaceDirection(AX_ELEMENT* pzTFace, const int* piWanted)
{
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        if (piWanted == nullptr)
            return ax_Fail(s_acName, 1, "NULL pointer");
        if (*piWanted == 0)
            return ax_Fail(s_acName, 2, "invalid input");
        int iDirection = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            return ax_Fail(s_acName, 3, "ax_GetTFaceDirection");
        if (iDirection == 0) {
            ax_Warn(s_acName, 0, "tface direction was not set");
            return 0;
        }
        // Uses that already agree leave here, before any copying, so a shared surface is split
        // just for a face that has to turn.
        if (iDirection == *piWanted)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(pzTFace, &pzFace) != 0)
            return ax_Fail(s_acName, 11, "ax_GetTFaceFace");
        if (pzFace == nullptr)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
            return ax_Fail(s_acName, 12, "ax_GetFaceTSur");
        if (pzTSur == nullptr)
            return 0;
        int nFace = 0;
        if (st_CountFaces(pzTSur, &nFace) != 0)
            return ax_Fail(s_acName, 21, "ax_GetTSurAllFace");
        // With faces A and B on one surface the count is 2: A gets its own copy and pzTSur is
        // overwritten with it, so the reversal below reaches A and leaves B alone.
        if (nFace >= 2) {
            if (const int iRc = st_UnshareTSur(pzFace, pzTSur, &pzTSur))
                return iRc;
        }
        // Counted anew on whatever pzTSur names now, to prove that the split worked before
        // anything is reversed.
        if (st_CountFaces(pzTSur, &nFace) != 0)
            return ax_Fail(s_acName, 41, "ax_GetTSurAllFace");
        // Reversing a surface other faces lie on would turn them too.
        if (nFace >= 2)
            return ax_Fail(s_acName, 42, "trimmed surface still shared");
        // The tens digit is the turn type: 21 gives 2, 12 gives 1, and a plain 1 gives 0.
        if (ax_ReverseSurface(st_Switch55() / 10 % 10, pzTSur) != 0)
            return ax_Fail(s_acName, 43, "ax_ReverseSurface");
        return 0;
    });
}

// The walk carries the address of the parameter iWanted, which is valid until this function
// returns, so the callbacks must not keep it. A wanted 0 is not stopped here;
// st_MaintainTFaceDirection refuses it with code 2 for each use it is called on.
int ax_ChangeFaceDirectionInVolume(int iWanted, AX_ELEMENT* pzVolume)
{
    return ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_MaintainTFaceDirectionInShell, 0,
                               reinterpret_cast<int64_t>(&iWanted));
}

int ax_AlignFaceDirInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AlignFaceDirInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A named object, so that it lives until the walk below has returned.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 2, "ax_SetCurrentBody");
    return ax_DoForAll(pzBody, AX_LIST_BODY_VOLUME, st_MaintainTFaceDirectionInVolume, 0);
}

int ax_AlignFaceDirAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AlignFaceDirInBody, 0);
}
