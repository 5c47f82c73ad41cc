#include "vuq_check/framework/ck_ElementMustBeChecked.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <initializer_list>

namespace {

enum : int { CK_DISPLAY_FLAG = 1 };

bool In(int32_t iId, std::initializer_list<int32_t> ai)
{
    return std::find(ai.begin(), ai.end(), iId) != ai.end();
}

bool IsCurveCheck(int32_t iId)
{
    return In(iId, {100, 107, 114, 118, 120, 149, 182, 186}) || (iId >= 130 && iId <= 136) ||
           (iId >= 162 && iId <= 164);
}

bool IsSurfaceCheck(int32_t iId)
{
    return In(iId, {113, 115, 116, 119, 150, 160, 179, 187}) || (iId >= 121 && iId <= 123) ||
           (iId >= 138 && iId <= 145) || (iId >= 165 && iId <= 169);
}

// ---- shown test ----
// Each test answers 0 with *pbShown, or the code of the failing step.

int IsShown(AX_ELEMENT* pz, int iType, int* pbShown);

int FaceShown(AX_ELEMENT* pzFace, int* pbShown)
{
    int iDisplay = 0;
    if (ax_GetFaceDispAttr(pzFace, CK_DISPLAY_FLAG, &iDisplay) != 0)
        return 11;
    *pbShown = iDisplay != 0;
    CkArray<AX_ELEMENT*> zVolume;
    if (ax_GetFaceRelatedVolume(pzFace, &zVolume.n, &zVolume.p) != 0)
        return 21;
    // A face with related volumes is shown when one of them is.
    for (int i = 0; i < zVolume.n; ++i) {
        if (ax_GetVolDispAttr(zVolume.p[i], CK_DISPLAY_FLAG, &iDisplay) != 0)
            return 22;
        *pbShown = iDisplay != 0;
        if (*pbShown)
            break;
    }
    return 0;
}

int EdgeShown(AX_ELEMENT* pzEdge, int* pbShown)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return 11;
    int iDisplay = 0;
    if (ax_GetCurveDispAttr(pzCurve, CK_DISPLAY_FLAG, &iDisplay) != 0)
        return 12;
    *pbShown = iDisplay != 0;
    if (*pbShown)
        return 0;
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
        return 21;
    for (int i = 0; i < zFace.n && !*pbShown; ++i)
        if (FaceShown(zFace.p[i], pbShown) != 0)
            return 22;
    return 0;
}

int VertexShown(AX_ELEMENT* pzVertex, int* pbShown)
{
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0)
        return 11;
    int iDisplay = 0;
    if (ax_GetPointDispAttr(pzPoint, CK_DISPLAY_FLAG, &iDisplay) != 0)
        return 12;
    *pbShown = iDisplay != 0;
    if (*pbShown)
        return 0;
    CkArray<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &zEdge.n, &zEdge.p) != 0)
        return 21;
    for (int i = 0; i < zEdge.n && !*pbShown; ++i)
        if (EdgeShown(zEdge.p[i], pbShown) != 0)
            return 22;
    return 0;
}

int TSurShown(AX_ELEMENT* pzTSur, int* pbShown)
{
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
        return 11;
    int iDisplay = 0;
    if (ax_GetSurfDispAttr(pzSurface, CK_DISPLAY_FLAG, &iDisplay) != 0)
        return 12;
    *pbShown = iDisplay != 0;
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &zFace.n, &zFace.p) != 0)
        return 21;
    // A trimmed surface with faces is shown when one of its faces is.
    for (int i = 0; i < zFace.n; ++i) {
        if (FaceShown(zFace.p[i], pbShown) != 0)
            return 22;
        if (*pbShown)
            break;
    }
    return 0;
}

int AssemblyShown(AX_ELEMENT* pzAssembly, int* pbShown);

int InstanceShown(AX_ELEMENT* pzInstance, int* pbShown)
{
    int32_t iDisplay = 0;
    if (ax_GetInstanceDispAttr(pzInstance, CK_DISPLAY_FLAG, &iDisplay) != 0)
        return 11;
    *pbShown = 0;
    if (iDisplay == 0)
        return 0;
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
        return 21;
    *pbShown = 1;
    if (pzParent != nullptr && AssemblyShown(pzParent, pbShown) != 0)
        return 22;
    return 0;
}

// Shown unless it has instances and none of them is shown.
int ShownByInstances(int nInstance, AX_ELEMENT* const* apzInstance, int* pbShown)
{
    *pbShown = 1;
    for (int i = 0; i < nInstance; ++i) {
        if (InstanceShown(apzInstance[i], pbShown) != 0)
            return 22;
        if (*pbShown)
            return 0;
    }
    return 0;
}

int AssemblyShown(AX_ELEMENT* pzAssembly, int* pbShown)
{
    CkArray<AX_ELEMENT*> zInstance;
    if (ax_GetAssemblyTransformedInstance(static_cast<_AX_ASSEMBLY*>(pzAssembly), &zInstance.n, &zInstance.p) != 0)
        return 21;
    return ShownByInstances(zInstance.n, zInstance.p, pbShown);
}

int BodyShown(AX_ELEMENT* pzBody, int* pbShown)
{
    CkArray<AX_ELEMENT*> zInstance;
    if (ax_GetBodyInstances(static_cast<_AX_BODY*>(pzBody), &zInstance.n, &zInstance.p) != 0)
        return 21;
    return ShownByInstances(zInstance.n, zInstance.p, pbShown);
}

int IsShown(AX_ELEMENT* pz, int iType, int* pbShown)
{
    *pbShown = 1;
    AX_ELEMENT* pzOther = nullptr;
    switch (iType) {
    case AX_TYPE_VERTEX:
        return VertexShown(pz, pbShown);
    case AX_TYPE_VTXEDG:
        if (ax_GetVxeVertex(pz, &pzOther) != 0)
            return 21;
        return VertexShown(pzOther, pbShown) != 0 ? 22 : 0;
    case AX_TYPE_EDGE:
        return EdgeShown(pz, pbShown);
    case AX_TYPE_UVCRV: {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pz, &pzLoop) != 0)
            return 23;
        if (ax_GetLoopFace(pzLoop, &pzOther) != 0)
            return 24;
        return FaceShown(pzOther, pbShown) != 0 ? 25 : 0;
    }
    case AX_TYPE_TSUR:
        return TSurShown(pz, pbShown);
    case AX_TYPE_LOOP:
        if (ax_GetLoopFace(pz, &pzOther) != 0)
            return 26;
        return FaceShown(pzOther, pbShown) != 0 ? 27 : 0;
    case AX_TYPE_FACE:
        return FaceShown(pz, pbShown);
    case AX_TYPE_TFACE: {
        // The shell and its volume must be reachable; no display flag
        // decides: the faces answer for themselves.
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pz, &pzShell) != 0)
            return 28;
        if (pzShell != nullptr && ax_GetShellVolume(pzShell, &pzOther) != 0)
            return 29;
        return 0;
    }
    case AX_TYPE_SHELL:
        // Likewise a shell, once its volume is reachable.
        return ax_GetShellVolume(pz, &pzOther) != 0 ? 30 : 0;
    case AX_TYPE_VOLUME: {
        int iDisplay = 0;
        if (ax_GetVolDispAttr(pz, CK_DISPLAY_FLAG, &iDisplay) != 0)
            return 15;
        *pbShown = iDisplay != 0;
        return 0;
    }
    case AX_TYPE_BODY:
        return BodyShown(pz, pbShown);
    case AX_TYPE_ASMINST:
        return InstanceShown(pz, pbShown);
    case AX_TYPE_ASSEMBLY:
        return AssemblyShown(pz, pbShown);
    default:
        return 0;
    }
}

// ---- geometry origin ----
// Each rule answers 0 with *pbInclude, or the code of the failing step.

// Statuses 1 and 2 mark geometry whose origin the checks look for.
bool IsTarget(int iStatus)
{
    return iStatus == 1 || iStatus == 2;
}

struct CkOrigin {
    int bExist = 0;
    int iStatus = -1;
};

int EdgeOrigin(AX_ELEMENT* pzEdge, CkOrigin* pz)
{
    return ax_GetEdgeGeometryOrigin(pzEdge, &pz->bExist, &pz->iStatus);
}

int UvcOrigin(AX_ELEMENT* pzUvc, CkOrigin* pz)
{
    return ax_GetUvcGeometryOrigin(pzUvc, &pz->bExist, &pz->iStatus);
}

int EdgeOriginRule(AX_ELEMENT* pzEdge, int32_t iCheckId, int* pbInclude)
{
    *pbInclude = 1;
    if (iCheckId == AX_CHECK_UV3D_GAP) {
        // Only the UV curves count: all of them with a target status.
        CkArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
            return 31;
        for (int i = 0; i < zUvc.n; ++i) {
            CkOrigin z;
            if (UvcOrigin(zUvc.p[i], &z) != 0)
                return 32;
            if (!z.bExist || !IsTarget(z.iStatus)) {
                *pbInclude = 0;
                return 0;
            }
        }
        *pbInclude = zUvc.n > 0;
        return 0;
    }
    CkOrigin zEdge;
    if (EdgeOrigin(pzEdge, &zEdge) != 0)
        return 11;
    if (!zEdge.bExist) {
        *pbInclude = 0;
        return 0;
    }
    const bool bTarget = IsTarget(zEdge.iStatus);
    const bool bIn3dIfUvEmpty = ch_GetFlagCheckIn3dIfUvEmpty() != 0;
    switch (iCheckId) {
    case AX_CHECK_CURVE_SHORT:
    case AX_CHECK_CURVE_SELF_INT: {
        if (!bIn3dIfUvEmpty) {
            *pbInclude = bTarget;
            return 0;
        }
        CkArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
            return 41;
        for (int i = 0; i < zUvc.n; ++i) {
            CkOrigin z;
            if (UvcOrigin(zUvc.p[i], &z) != 0)
                return 42;
            // The UV curves carry the target: the check runs on them.
            if (z.bExist && IsTarget(z.iStatus) && !bTarget) {
                *pbInclude = 0;
                return 0;
            }
        }
        return 0;
    }
    case AX_CHECK_UV_CURVE_GAP: {
        if (!bIn3dIfUvEmpty && !bTarget) {
            *pbInclude = 0;
            return 0;
        }
        CkArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
            return 21;
        for (int i = 0; i < zUvc.n; ++i) {
            CkOrigin z;
            if (UvcOrigin(zUvc.p[i], &z) != 0)
                return 22;
            if (!z.bExist || !IsTarget(z.iStatus))
                return 0;
        }
        *pbInclude = 0;
        return 0;
    }
    case AX_CHECK_CURVE_CUSP:
    case AX_CHECK_CURVE_SHORT_SEG:
        *pbInclude = zEdge.iStatus == 1;
        return 0;
    case AX_CHECK_CURVES_DUPLICATE:
    case AX_CHECK_EDGE_UV3D_TERMINAL_GAP:
        *pbInclude = bTarget;
        return 0;
    default:
        return 0;
    }
}

int UvcOriginRule(AX_ELEMENT* pzUvc, int32_t iCheckId, int* pbInclude)
{
    *pbInclude = 1;
    CkOrigin z;
    if (iCheckId == AX_CHECK_EDGE_SURFACE_GAP) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return 12;
        if (EdgeOrigin(pzEdge, &z) != 0)
            return 13;
    } else if (UvcOrigin(pzUvc, &z) != 0) {
        return 11;
    }
    if (!z.bExist) {
        *pbInclude = 0;
        return 0;
    }
    switch (iCheckId) {
    case AX_CHECK_EDGE_SURFACE_GAP:
    case AX_CHECK_CURVES_DUPLICATE:
    case AX_CHECK_UV3D_SHORT:
    case AX_CHECK_UV3D_SHORT_SEG:
    case AX_CHECK_UV3D_CUSP:
    case AX_CHECK_UV3D_SELF_INT:
    case AX_CHECK_EDGE_UV3D_TERMINAL_GAP:
        *pbInclude = IsTarget(z.iStatus);
        return 0;
    default:
        return 0;
    }
}

int TSurOriginRule(AX_ELEMENT* pzTSur, int32_t iCheckId, int* pbInclude)
{
    CkOrigin z;
    if (ax_GetTSurGeometryOrigin(pzTSur, &z.bExist, &z.iStatus) != 0)
        return 11;
    *pbInclude = z.bExist;
    if (!z.bExist)
        return 0;
    switch (iCheckId) {
    case AX_CHECK_SURFACE_CREASE:
    case AX_CHECK_SURFACE_NARROW_PATCH:
    case AX_CHECK_SURFACE_PATCH_SMALL_AREA:
    case AX_CHECK_SURFACE_PATCH_SMALL_BND:
        *pbInclude = z.iStatus == 1;
        return 0;
    default:
        return 0;
    }
}

int LoopOriginRule(AX_ELEMENT* pzLoop, int32_t iCheckId, int* pbInclude)
{
    *pbInclude = iCheckId != AX_CHECK_LOOP_GAP;
    if (iCheckId != AX_CHECK_LOOP_SELF_INTERSECT)
        return 0;
    // Every edge of the loop must carry a target origin.
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetAllUvcInLoop(pzLoop, &zUvc.n, &zUvc.p) != 0)
        return 21;
    *pbInclude = zUvc.n > 0;
    for (int i = 0; i < zUvc.n && *pbInclude; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0)
            return 22;
        CkOrigin z;
        if (EdgeOrigin(pzEdge, &z) != 0)
            return 23;
        *pbInclude = z.bExist && IsTarget(z.iStatus);
    }
    return 0;
}

int VertexOriginRule(AX_ELEMENT* pzVertex, int32_t iCheckId, int* pbInclude)
{
    *pbInclude = 1;
    if (iCheckId != AX_CHECK_EDGE_UV3D_TERMINAL_GAP)
        return 0;
    // Included once an edge at the vertex, or one of its UV curves, has an
    // origin at all.
    *pbInclude = 0;
    CkArray<AX_ELEMENT*> zVxe;
    if (ax_GetVertexAllVxe(pzVertex, &zVxe.n, &zVxe.p) != 0)
        return 11;
    for (int i = 0; i < zVxe.n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(zVxe.p[i], &pzEdge) != 0)
            return 12;
        CkOrigin z;
        if (EdgeOrigin(pzEdge, &z) != 0)
            return 13;
        if (z.bExist) {
            *pbInclude = 1;
            return 0;
        }
        CkArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
            return 14;
        for (int j = 0; j < zUvc.n; ++j) {
            if (UvcOrigin(zUvc.p[j], &z) != 0)
                return 15;
            if (z.bExist) {
                *pbInclude = 1;
                return 0;
            }
        }
    }
    return 0;
}

// The rule of the element's type; the restriction's code when it fails.
int GeometryOriginRule(AX_ELEMENT* pz, int iType, int32_t iCheckId, int* piMust)
{
    static const char* const acName = "ck_ElementMustBeCheckedByRestriction";
    struct Rule {
        int iType;
        int (*pfRule)(AX_ELEMENT*, int32_t, int*);
        int iCode;
        const char* acRule;
    };
    static const Rule s_azRule[] = {
        {AX_TYPE_EDGE, EdgeOriginRule, 41, "st_EdgeMustBeCheckedByGeomOrigin"},
        {AX_TYPE_UVCRV, UvcOriginRule, 43, "st_UvcMustBeCheckedByGeomOrigin"},
        {AX_TYPE_TSUR, TSurOriginRule, 40, "st_TSurMustBeCheckedByGeomOrigin"},
        {AX_TYPE_LOOP, LoopOriginRule, 42, "st_LoopMustBeCheckedByGeomOrigin"},
        {AX_TYPE_VERTEX, VertexOriginRule, 44, "st_VertexMustBeCheckedByGeomOrigin"},
    };
    if (iType == AX_TYPE_FACE) {
        if (iCheckId == AX_CHECK_FACE_SMALL)
            *piMust = 0;
        return 0;
    }
    for (const Rule& z : s_azRule) {
        if (z.iType != iType)
            continue;
        int bInclude = 1;
        if (z.pfRule(pz, iCheckId, &bInclude) != 0)
            return ax_Fail(acName, z.iCode, z.acRule);
        *piMust = bInclude;
        return 0;
    }
    return 0;
}

// ---- modification numbers ----
// Sums of two 32-bit numbers are taken in 64 bits: a number near the top
// must not wrap round below the limit.

int EdgeModifyNum(AX_ELEMENT* pzEdge, int64_t* piNum)
{
    int iEdge = 0, iCurve = 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeModifyNum(pzEdge, &iEdge) != 0)
        return 21;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return 22;
    if (ax_GetCurveModifyNum(pzCurve, &iCurve) != 0)
        return 23;
    *piNum = static_cast<int64_t>(iEdge) + iCurve;
    return 0;
}

int TSurModifyNum(AX_ELEMENT* pzTSur, int64_t* piNum)
{
    int iTSur = 0, iSurface = 0;
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurModifyNum(pzTSur, &iTSur) != 0)
        return 31;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
        return 32;
    if (ax_GetSurfModifyNum(pzSurface, &iSurface) != 0)
        return 33;
    *piNum = static_cast<int64_t>(iTSur) + iSurface;
    return 0;
}

int UvcModifyNum(AX_ELEMENT* pzUvc, int64_t* piNum)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    int64_t iEdge = 0, iTSur = 0;
    int iFace = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        return 61;
    if (EdgeModifyNum(pzEdge, &iEdge) != 0)
        return 62;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return 63;
    if (ax_GetFaceModifyNum(pzFace, &iFace) != 0)
        return 64;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return 65;
    if (TSurModifyNum(pzTSur, &iTSur) != 0)
        return 66;
    *piNum = std::max({iEdge, static_cast<int64_t>(iFace), iTSur});
    return 0;
}

int FaceModifyNum(AX_ELEMENT* pzFace, int64_t* piNum)
{
    int iFace = 0;
    if (ax_GetFaceModifyNum(pzFace, &iFace) != 0)
        return 51;
    int64_t iMax = iFace;
    CkArray<AX_ELEMENT*> zLoop;
    if (ax_GetAllLoopInFace(pzFace, &zLoop.n, &zLoop.p) != 0)
        return 52;
    for (int i = 0; i < zLoop.n; ++i) {
        CkArray<AX_ELEMENT*> zUvc;
        if (ax_GetAllUvcInLoop(zLoop.p[i], &zUvc.n, &zUvc.p) != 0)
            return 52;
        for (int j = 0; j < zUvc.n; ++j) {
            int64_t iUvc = 0;
            if (UvcModifyNum(zUvc.p[j], &iUvc) != 0)
                return 52;
            iMax = std::max(iMax, iUvc);
        }
    }
    *piNum = iMax;
    return 0;
}

int ModifyNumOf(AX_ELEMENT* pz, int iType, int64_t* piNum)
{
    static const char* const acName = "st_GetModifyNumOfElement";
    AX_ELEMENT* pzOther = nullptr;
    int iOwn = 0, iOther = 0;
    switch (iType) {
    case AX_TYPE_VERTEX:
        if (ax_GetVertexModifyNum(pz, &iOwn) != 0)
            return 11;
        if (ax_GetVertexPoint(pz, &pzOther) != 0)
            return 12;
        if (ax_GetPointModifyNum(pzOther, &iOther) != 0)
            return 13;
        *piNum = static_cast<int64_t>(iOwn) + iOther;
        return 0;
    case AX_TYPE_EDGE:
        return EdgeModifyNum(pz, piNum);
    case AX_TYPE_TSUR:
        return TSurModifyNum(pz, piNum);
    case AX_TYPE_LOOP:
        if (ax_GetLoopFace(pz, &pzOther) != 0)
            return 41;
        if (ax_GetFaceModifyNum(pzOther, &iOwn) != 0)
            return 42;
        *piNum = iOwn;
        return 0;
    case AX_TYPE_FACE:
        return FaceModifyNum(pz, piNum);
    case AX_TYPE_UVCRV:
        return UvcModifyNum(pz, piNum);
    default:
        return ax_Fail(acName, 99, "Invalid type of element");
    }
}

int HasError(AX_ELEMENT* pz, int32_t iCheckId, int* pbHas)
{
    return ck_GetElementError(pz, iCheckId, pbHas, nullptr, nullptr);
}

// Checked when modified since the last check and, for a check id, free of
// an error of that check (a UV curve's edge and face, a loop's face count).
int st_ElementMustBeCheckedByWhetherAlreadyChecked(AX_ELEMENT* pz, int32_t iCheckId, int* piMust)
{
    static const char* const acName = "st_ElementMustBeCheckedByWhetherAlreadyChecked";
    if (piMust == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piMust = 0;
    char cType = 0;
    if (ax_GetElementType(pz, &cType) != 0)
        return ax_Fail(acName, 2, "ax_GetElementType");
    int64_t iNum = 0;
    if (ModifyNumOf(pz, static_cast<unsigned char>(cType), &iNum) != 0)
        return ax_Fail(acName, 2, "st_GetModifyNumOfElement");
    if (iNum <= ax_GetModifyNumLimit())
        return 0;
    if (iCheckId < AX_CHECK_CURVE_SHORT) {
        *piMust = 1;
        return 0;
    }
    int bHas = 0;
    if (HasError(pz, iCheckId, &bHas) != 0)
        return ax_Fail(acName, 3, "ck_GetElementError");
    if (bHas)
        return 0;
    AX_ELEMENT* pzOther = nullptr;
    switch (static_cast<unsigned char>(cType)) {
    case AX_TYPE_UVCRV:
        if (ax_GetUvcEdge(pz, &pzOther) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
        if (HasError(pzOther, iCheckId, &bHas) != 0)
            return ax_Fail(acName, 13, "ck_GetElementError");
        if (bHas)
            return 0;
        if (ax_GetUvcFace(pz, &pzOther) != 0)
            return ax_Fail(acName, 14, "ax_GetUvcFace");
        if (HasError(pzOther, iCheckId, &bHas) != 0)
            return ax_Fail(acName, 15, "ck_GetElementError");
        *piMust = !bHas;
        return 0;
    case AX_TYPE_LOOP:
        if (ax_GetLoopFace(pz, &pzOther) != 0)
            return ax_Fail(acName, 21, "ax_GetLoopFace");
        if (HasError(pzOther, iCheckId, &bHas) != 0)
            return ax_Fail(acName, 22, "ck_GetElementError");
        *piMust = !bHas;
        return 0;
    default:
        *piMust = 1;
        return 0;
    }
}

int GeometryMustBeChecked(AX_ELEMENT* pz, int* piMust, const char* acName, int (*pfNum)(AX_ELEMENT*, int*),
                          const char* acCallee)
{
    if (piMust == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piMust = 0;
    int iNum = 0;
    if (pfNum(pz, &iNum) != 0)
        return ax_Fail(acName, 2, acCallee);
    *piMust = iNum > ax_GetModifyNumLimit();
    return 0;
}

} // namespace

int ck_ElementMustBeCheckedByRestriction(AX_ELEMENT* pzElement, int32_t iCheckId, int* piMust)
{
    static const char* const acName = "ck_ElementMustBeCheckedByRestriction";
    if (piMust == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piMust = 1;
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, 1, "ax_GetElementType");
    const int iType = static_cast<unsigned char>(cType);

    const int iCurveRule = ch_GetFlagRestrictionForCurve();
    if (iType == AX_TYPE_EDGE && iCurveRule != 0 && IsCurveCheck(iCheckId)) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzElement, &nUvc) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
        if ((iCurveRule == 1 && nUvc > 0) || (iCurveRule == 2 && nUvc == 0)) {
            *piMust = 0;
            return 0;
        }
    }
    const int iSurfaceRule = ch_GetFlagRestrictionForSurface();
    if (iType == AX_TYPE_TSUR && iSurfaceRule != 0 && IsSurfaceCheck(iCheckId)) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTSurFirstFace(pzElement, &pzFace) != 0)
            return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
        if ((iSurfaceRule == 1 && pzFace != nullptr) || (iSurfaceRule == 2 && pzFace == nullptr)) {
            *piMust = 0;
            return 0;
        }
    }
    if (ch_GetFlagCheckOnlyShowElement() == 1) {
        int bShown = 1;
        if (IsShown(pzElement, iType, &bShown) != 0)
            return ax_Fail(acName, 31, "st_IsShownElement");
        if (!bShown) {
            *piMust = 0;
            return 0;
        }
    }
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() == 1)
        return GeometryOriginRule(pzElement, iType, iCheckId, piMust);
    return 0;
}

int ck_ElementMustBeChecked2(AX_ELEMENT* pzElement, int32_t iCheckId, int bSkipIfError, int* piMust)
{
    static const char* const acName = "ck_ElementMustBeChecked2";
    if (piMust == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piMust = 0;
    int bMust = 0;
    if (ck_ElementMustBeCheckedByRestriction(pzElement, iCheckId, &bMust) != 0)
        return ax_Fail(acName, 11, "ck_ElementMustBeCheckedByRestriction");
    if (!bMust)
        return 0;
    if (st_ElementMustBeCheckedByWhetherAlreadyChecked(pzElement, bSkipIfError ? iCheckId : 0, piMust) != 0)
        return ax_Fail(acName, 21, "st_ElementMustBeCheckedByWhetherAlreadyChecked");
    return 0;
}

int ck_ElementMustBeChecked(AX_ELEMENT* pzElement, int* piMust)
{
    return ck_ElementMustBeChecked2(pzElement, 0, 0, piMust);
}

int ck_BodyMustBeChecked(AX_ELEMENT* pzBody, int* piMust)
{
    static const char* const acName = "ck_BodyMustBeChecked";
    if (piMust == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piMust = 1;
    if (ch_GetFlagCheckOnlyShowBody() != 1)
        return 0;
    int bShown = 1;
    if (BodyShown(pzBody, &bShown) != 0)
        return ax_Fail(acName, 21, "st_IsShownElement");
    *piMust = bShown;
    return 0;
}

int ck_CurveMustBeChecked(AX_ELEMENT* pzCurve, int* piMust)
{
    return GeometryMustBeChecked(pzCurve, piMust, "ck_CurveMustBeChecked", ax_GetCurveModifyNum,
                                 "ax_GetCurveModifyNum");
}

int ck_PointMustBeChecked(AX_ELEMENT* pzPoint, int* piMust)
{
    return GeometryMustBeChecked(pzPoint, piMust, "ck_PointMustBeChecked", ax_GetPointModifyNum,
                                 "ax_GetPointModifyNum");
}

int ck_SurfaceMustBeChecked(AX_ELEMENT* pzSurface, int* piMust)
{
    return GeometryMustBeChecked(pzSurface, piMust, "ck_SurfaceMustBeChecked", ax_GetSurfModifyNum,
                                 "ax_GetSurfModifyNum");
}
