#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmBrepTEdge;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// One rule for the throwing getters: "NULL pointer" for either null
// argument, then read.
template <class V, class F>
int st_ReadThrowing(const char* acName, AX_ELEMENT* pzUvc, V* pValue, F fnRead)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzUvc == nullptr || pValue == nullptr)
            AX_RAISE(NULL_POINTER);
        *pValue = fnRead(*ObjectOf<KxmBrepTEdge>(pzUvc));
        return 0;
    });
}

// The same with 1 recorded for either null argument.
template <class V, class F>
int st_ReadCoded(const char* acName, AX_ELEMENT* pzUvc, V* pValue, F fnRead)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzUvc == nullptr || pValue == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        *pValue = fnRead(*ObjectOf<KxmBrepTEdge>(pzUvc));
        return 0;
    });
}

// The uv-curve's neighbour handle; null where it is in no ring.
AX_ELEMENT* st_HandleOrNull(KxmBrepTEdge* pzNeighbour)
{
    return pzNeighbour != nullptr ? st_brep::HandleOf(KxmSmartPtr<KxmBrepTEdge>(pzNeighbour)) : nullptr;
}

// The geometry of a uv-curve (the three 2D-curve accessors): the status,
// then, when it is not 0, the UV geometry element. 0 with a null handle for
// status 0.
int st_StatusAndGeom(const char* acName, AX_ELEMENT* pzUvc, int* piStatus, AX_ELEMENT** ppzUVGeom)
{
    *ppzUVGeom = nullptr;
    if (const int iRc = ax_GetUvcGeomStatus(pzUvc, piStatus))
        return ax_Fail(acName, iRc, "ax_GetUvcGeomStatus");
    if (*piStatus == 0)
        return 0;
    if (const int iRc = ax_GetUvcGeom(pzUvc, ppzUVGeom))
        return ax_Fail(acName, iRc, "ax_GetUvcGeom");
    if (*ppzUVGeom == nullptr)
        return ax_Fail(acName, 4, NULL_POINTER);
    return 0;
}

// One rule for the copy and the pointer of the 2D curve.
template <class F>
int st_Uvc2D(const char* acName, AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppzOut, F fnTake)
{
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (piStatus == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    if (ppzOut == nullptr)
        return ax_Fail(acName, 3, NULL_POINTER);
    *ppzOut = nullptr;
    AX_ELEMENT* pzUVGeom = nullptr;
    if (const int iRc = st_StatusAndGeom(acName, pzUvc, piStatus, &pzUVGeom))
        return iRc;
    if (*piStatus == 0)
        return 0;
    return fnTake(pzUVGeom);
}

} // namespace

int ax_GetUvcBndFlag(AX_ELEMENT* pzUvc, int* piFlag)
{
    return st_ReadThrowing("ax_GetUvcBndFlag", pzUvc, piFlag,
                           [](const KxmBrepTEdge& z) { return z.GetBoundaryForVuqInternalUse(); });
}

int ax_GetUvcDirectionFlag(AX_ELEMENT* pzUvc, int* piFlag)
{
    return st_ReadThrowing("ax_GetUvcDirectionFlag", pzUvc, piFlag,
                           [](const KxmBrepTEdge& z) { return z.GetDirectionForVuqInternalUse(); });
}

int ax_GetUvcSeamFlag(AX_ELEMENT* pzUvc, int* piFlag)
{
    return st_ReadThrowing("ax_GetUvcSeamFlag", pzUvc, piFlag,
                           [](const KxmBrepTEdge& z) { return z.GetSeamForVuqInternalUse(); });
}

int ax_GetUvcGeomStatus(AX_ELEMENT* pzUvc, int* piStatus)
{
    return st_ReadThrowing("ax_GetUvcGeomStatus", pzUvc, piStatus,
                           [](const KxmBrepTEdge& z) { return z.GetGeometryStatusForVuqInternalUse(); });
}

int ax_GetUvcGeom(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzUVGeom)
{
    return st_ReadThrowing("ax_GetUvcGeom", pzUvc, ppzUVGeom,
                           [](const KxmBrepTEdge& z) { return st_brep::HandleOf(z.GetUVGeom()); });
}

int ax_GetUvcTSur(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzTSur)
{
    return st_ReadThrowing("ax_GetUvcTSur", pzUvc, ppzTSur,
                           [](const KxmBrepTEdge& z) { return st_brep::HandleOf(z.GetTSurface()); });
}

int ax_GetUvcDummy(AX_ELEMENT* pzUvc, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetUvcDummy", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzUvc == nullptr || piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        if (iIndex != 0 && iIndex != 1)
            AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
        *piValue = ObjectOf<KxmBrepTEdge>(pzUvc)->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetUvcEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge)
{
    return st_ReadCoded("ax_GetUvcEdge", pzUvc, ppzEdge,
                        [](const KxmBrepTEdge& z) { return st_brep::HandleOf(z.GetEdge()); });
}

int ax_GetUvcLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLoop)
{
    return st_ReadCoded("ax_GetUvcLoop", pzUvc, ppzLoop,
                        [](const KxmBrepTEdge& z) { return st_brep::HandleOf(z.GetLoop()); });
}

int ax_GetUvcNextInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext)
{
    return st_ReadCoded("ax_GetUvcNextInEdge", pzUvc, ppzNext,
                        [](const KxmBrepTEdge& z) { return st_HandleOrNull(z.GetNeighbourAtEdge(true)); });
}

int ax_GetUvcPrevInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev)
{
    return st_ReadCoded("ax_GetUvcPrevInEdge", pzUvc, ppzPrev,
                        [](const KxmBrepTEdge& z) { return st_HandleOrNull(z.GetNeighbourAtEdge(false)); });
}

int ax_GetUvcNextInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext)
{
    return st_ReadCoded("ax_GetUvcNextInLoop", pzUvc, ppzNext,
                        [](const KxmBrepTEdge& z) { return st_HandleOrNull(z.GetNeighbourInLoop(true)); });
}

int ax_GetUvcPrevInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev)
{
    return st_ReadCoded("ax_GetUvcPrevInLoop", pzUvc, ppzPrev,
                        [](const KxmBrepTEdge& z) { return st_HandleOrNull(z.GetNeighbourInLoop(false)); });
}

int ax_GetUvcFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace)
{
    const char* acName = "ax_GetUvcFace";
    if (pzUvc == nullptr || ppzFace == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetUvcLoop(pzUvc, &pzLoop))
        return ax_Fail(acName, iRc, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 2, "Loop pointer is NULL");
    if (const int iRc = ax_GetLoopFace(pzLoop, ppzFace))
        return ax_Fail(acName, iRc, "ax_GetLoopFace");
    return 0;
}

int ax_GetUvcCurveDegenFlag(AX_ELEMENT* pzUvc, int* piFlag)
{
    const char* acName = "ax_GetUvcCurveDegenFlag";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (piFlag == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return ax_Fail(acName, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, piFlag))
        return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");
    return 0;
}

int ax_GetUvc3DCurveGeometry(AX_ELEMENT* pzUvc, NW_CURVE** ppzCopy)
{
    const char* acName = "ax_GetUvc3DCurveGeometry";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzCopy == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return ax_Fail(acName, iRc, "ax_GetUvcEdge");
    if (const int iRc = ax_CopyEdgeGeometry(pzEdge, ppzCopy))
        return ax_Fail(acName, iRc, "ax_CopyEdgeGeometry");
    return 0;
}

int ax_GetUvc3DCurveGeometryPtr(AX_ELEMENT* pzUvc, NW_CURVE** ppzGeometry)
{
    const char* acName = "ax_GetUvc3DCurveGeometryPtr";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzGeometry == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return ax_Fail(acName, iRc, "ax_GetUvcEdge");
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, ppzGeometry))
        return ax_Fail(acName, iRc, "ax_GetEdgeGeometryPtr");
    return 0;
}

int ax_GetUvcSurfaceGeometry(AX_ELEMENT* pzUvc, NF_SURFACE** ppzCopy)
{
    const char* acName = "ax_GetUvcSurfaceGeometry";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzCopy == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
        return ax_Fail(acName, iRc, "ax_GetUvcTSur");
    if (const int iRc = ax_CopyTSurGeometry(pzTSur, ppzCopy))
        return ax_Fail(acName, iRc, "ax_CopyTSurGeometry");
    return 0;
}

int ax_GetUvcSurfaceGeometryPtr(AX_ELEMENT* pzUvc, NF_SURFACE** ppzGeometry)
{
    const char* acName = "ax_GetUvcSurfaceGeometryPtr";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzGeometry == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetUvcLoop(pzUvc, &pzLoop))
        return ax_Fail(acName, iRc, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 3, NULL_POINTER);
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
        return ax_Fail(acName, iRc, "ax_GetUvcTSur");
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, ppzGeometry))
        return ax_Fail(acName, iRc, "ax_GetTSurGeometryPtr");
    return 0;
}

int ax_CopyUvc2DCurveGeometry(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppzCopy)
{
    const char* acName = "ax_CopyUvc2DCurveGeometry";
    return st_Uvc2D(acName, pzUvc, piStatus, ppzCopy, [&](AX_ELEMENT* pzUVGeom) {
        if (const int iRc = ax_CopyUvgGeometry(pzUVGeom, ppzCopy))
            return ax_Fail(acName, iRc, "ax_CopyUvgGeometry");
        return 0;
    });
}

int ax_GetUvc2DCurveGeometryPtr(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppzGeometry)
{
    const char* acName = "ax_GetUvc2DCurveGeometryPtr";
    return st_Uvc2D(acName, pzUvc, piStatus, ppzGeometry, [&](AX_ELEMENT* pzUVGeom) {
        if (const int iRc = ax_GetUvgGeometryPtr(pzUVGeom, ppzGeometry))
            return ax_Fail(acName, iRc, "ax_GetUvgGeometryPtr");
        return 0;
    });
}

int ax_GetUvcUVGeomDataPtr(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppz2D, NW_CURVE** ppz3D)
{
    const char* acName = "ax_GetUvcUVGeomDataPtr";
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (piStatus == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    if (ppz2D != nullptr)
        *ppz2D = nullptr;
    if (ppz3D != nullptr)
        *ppz3D = nullptr;
    AX_ELEMENT* pzUVGeom = nullptr;
    if (const int iRc = st_StatusAndGeom(acName, pzUvc, piStatus, &pzUVGeom))
        return iRc;
    if (*piStatus == 0)
        return 0;
    if (ppz2D != nullptr)
        if (const int iRc = ax_GetUvgGeometryPtr(pzUVGeom, ppz2D))
            return ax_Fail(acName, iRc, "ax_GetUvgGeometryPtr");
    if (ppz3D != nullptr)
        if (const int iRc = ax_GetUvg3DGeometryPtr(pzUVGeom, ppz3D))
            return ax_Fail(acName, iRc, "ax_GetUvg3DGeometryPtr");
    return 0;
}
