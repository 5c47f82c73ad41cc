#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"
#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

using namespace vuq;

namespace {

// What one walk of the rotation check compares with and found.
struct StRotationCheck {
    int iWanted = 0;
    bool bTransposed = false;
};

// The element layer's rotation direction of a NURBS rotation parameter:
// 0 gives 1, 1 gives 2, -1 stays -1. False for another value.
bool st_RotationDirection(int iParam, int* piDirection)
{
    switch (iParam) {
    case 0:
        *piDirection = 1;
        return true;
    case 1:
        *piDirection = 2;
        return true;
    case -1:
        *piDirection = -1;
        return true;
    default:
        return false;
    }
}

int st_CheckRevRotationInTSur(AX_ELEMENT* pzTSur, StRotationCheck* pzCheck)
{
    static const char* const acName = "st_CheckRevRotationInTSur";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfType");
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_REVOLUTION)
        return 0;
    // Read in place: nothing here changes the surface, so an undecided
    // parameter is decided for this check only, not stored.
    int iParam = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iParam) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfRotationParam");
    if (iParam == -1) {
        int32_t iDir = -1;
        if (gm_CheckRotDir(adTol, pzSurface, &iDir) != 0)
            return ax_Fail(acName, 13, "gm_CheckRotDir");
        iParam = iDir;
    }
    int iDirection = 0;
    if (!st_RotationDirection(iParam, &iDirection))
        return ax_Fail(acName, 14, "ac_CnvRotDirNHtoAX");
    if (iDirection != pzCheck->iWanted) {
        // A failing transposition is passed over: the surface stays as it
        // was, and nothing counts as transposed.
        if (ax_TransposeSurface(pzTSur) == 0)
            pzCheck->bTransposed = true;
        else
            ax_Warn(acName, 0, "ax_TransposeSurface");
    }
    return 0;
}

int st_CheckRevRotationInTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CheckRevRotationInTFace";
    StRotationCheck* pzCheck = reinterpret_cast<StRotationCheck*>(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 1, "ax_GetTFaceFace");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceTSur");
    if (st_CheckRevRotationInTSur(pzTSur, pzCheck) != 0)
        return ax_Fail(acName, 3, "st_CheckRevRotationInTSur");
    return 0;
}

} // namespace

int ax_addofs2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement, double dOffset1,
               double dOffset2, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addofs2";
    return KXU_GUARD_RC(acName, 99, [&] {
        double dUnit = 1.0;
        if (st_ReadModelUnitOnly(&dUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_AddReferenceShell(iKind, nElement, apzElement, &pzShell) != 0)
            return ax_Fail(acName, 2, "ax_AddReferenceShell");
        // The rotation switches, each walked when set, against the same
        // value (switch 40).
        bool bTransposed = false;
        int iRotate = 0;
        ax_GetSwitch(AX_SW_ROTATE_UV_DIR, &iRotate);
        int iTabcyl = 0;
        ax_GetSwitch(AX_SW_TABCYL_UV_DIR, &iTabcyl);
        const std::pair<int, int> azWalk[] = {{iRotate, 11}, {iTabcyl, 12}};
        for (const auto& zWalk : azWalk) {
            if (zWalk.first == 0)
                continue;
            StRotationCheck zCheck;
            zCheck.iWanted = iRotate;
            if (ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_CheckRevRotationInTFace, 0,
                                    reinterpret_cast<int64_t>(&zCheck)) != 0)
                return ax_Fail(acName, zWalk.second, "st_CheckRevRotationInTFace");
            bTransposed = bTransposed || zCheck.bTransposed;
        }
        const double dSign = bTransposed ? -1.0 : 1.0;
        StRecordHolder<_AX_PRM_OFFSET> zRecord;
        if (ax_AllocatePrmOffset(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 21, "ax_AllocatePrmOffset");
        if (ax_SetPrmOffsetOffset1(zRecord.p, dSign * dOffset1 * dUnit) != 0)
            return ax_Fail(acName, 22, "ax_SetPrmOffsetOffset1");
        if (ax_SetPrmOffsetOffset2(zRecord.p, dSign * dOffset2 * dUnit) != 0)
            return ax_Fail(acName, 23, "ax_SetPrmOffsetOffset2");
        _AX_PRIMITIVE* pz = nullptr;
        if (ax_addprm(iIndex, iColor, 15, adMatrix, &pz) != 0)
            return ax_Fail(acName, 31, "ax_addprm");
        if (const int iRc = st_RelatePrimitive(acName, pzShell, pz, 41, 42, 43))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 44, pz, &zRecord))
            return iRc;
        if (ppzPrimitive != nullptr)
            *ppzPrimitive = pz;
        return 0;
    });
}

int ax_addofs(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, double dOffset1, double dOffset2,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addofs";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> v;
        if (const int iRc = st_ElementsOfIds(acName, iKind, nId, aiId, &v))
            return iRc;
        if (ax_addofs2(iIndex, iColor, iKind, nId, v.data(), dOffset1, dOffset2, adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 4, "ax_addofs2");
        return 0;
    });
}
