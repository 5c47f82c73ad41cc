/*
 * Reads single values from a B-rep point behind an element handle. The plain field getters share
 * st_ReadSilent, which turns a null point into code 1 and an exception into 99. Layer, display and
 * colour requests go to the st_display templates, told by KxmBrepPoint which object to read. A
 * point's name is taken from its vertex, so that getter looks up the vertex first.
 */
#include "vuq_access/element_access/body_model/ax_GetPointData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepPoint;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

// The guard returns this value once it has caught an exception, including those raised for a null
// output.
enum : int { AX_RC_INTERNAL = 99 };

// The plain field getters: 1 for a null point, no record.
template <class F>
int st_ReadSilent(const char* acName, AX_ELEMENT* pzPoint, F fnRead)
{
    // The null test and the read both run inside the guard, so nothing thrown by fnRead leaves the
    // getter.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzPoint == nullptr)
            return 1;
        return fnRead(*ObjectOf<KxmBrepPoint>(pzPoint));
    });
}

} // namespace

int ax_GetPointAllModifyNum(AX_ELEMENT* pzPoint, int* piNum)
{
    return st_ReadSilent("ax_GetPointAllModifyNum", pzPoint, [&](const KxmBrepPoint& z) {
        // The point is tested before this lambda runs: two null arguments give 1, a null output
        // alone raises and gives 99.
        if (piNum == nullptr)
            AX_RAISE(NULL_POINTER);
        *piNum = z.GetAllModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetPointModifyNum(AX_ELEMENT* pzPoint, int* piNum)
{
    return st_ReadSilent("ax_GetPointModifyNum", pzPoint, [&](const KxmBrepPoint& z) {
        if (piNum == nullptr)
            AX_RAISE(NULL_POINTER);
        *piNum = z.GetModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetPointDummy(AX_ELEMENT* pzPoint, int iIndex, int* piValue)
{
    return st_ReadSilent("ax_GetPointDummy", pzPoint, [&](const KxmBrepPoint& z) {
        // As unsigned, -1 becomes a huge value, so one comparison refuses negatives too. It
        // precedes the output test: index 2 with a null output returns 2, not 99.
        if (static_cast<unsigned>(iIndex) > 1u)
            return 2;
        if (piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        *piValue = z.GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetPointGeometry(AX_ELEMENT* pzPoint, double adXyz[3])
{
    return st_ReadSilent("ax_GetPointGeometry", pzPoint, [&](const KxmBrepPoint& z) {
        if (adXyz == nullptr)
            AX_RAISE(NULL_POINTER);
        for (int k = 0; k < 3; ++k)
            adXyz[k] = z.GetCoord()[k];
        return 0;
    });
}

int ax_GetPointLayer(AX_ELEMENT* pzPoint, int* piLayer)
{
    return st_display::GetLayer<KxmBrepPoint>("ax_GetPointLayer", pzPoint, piLayer);
}

int ax_GetPointLayerText(AX_ELEMENT* pzPoint, char** ppacText)
{
    return st_display::GetLayerText<KxmBrepPoint>("ax_GetPointLayerText", pzPoint, ppacText);
}

int ax_GetPointDispAttr(AX_ELEMENT* pzPoint, int iKind, int* piValue)
{
    // The layer getter is passed along with its name because kind 0 is answered through it.
    return st_display::GetDispAttr<KxmBrepPoint>("ax_GetPointDispAttr", pzPoint, iKind, piValue,
                                                 st_display::POINT_KINDS, "ax_GetPointLayer", ax_GetPointLayer);
}

int ax_GetPointMaterialColor(AX_ELEMENT* pzPoint, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    return st_display::GetMaterialColor<KxmBrepPoint>("ax_GetPointMaterialColor", pzPoint, pzColor, pbOk);
}

int ax_GetPointMaterialColorRgb(AX_ELEMENT* pzPoint, double adValue[3], int* pbOk)
{
    return st_display::GetMaterialColorRgb<KxmBrepPoint>("ax_GetPointMaterialColorRgb", pzPoint, adValue, pbOk);
}

int ax_GetPointName(AX_ELEMENT* pzPoint, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    return KXU_GUARD_RC("ax_GetPointName", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzVertex = nullptr;
        // Whatever code the vertex lookup fails with, the caller sees 99; only the name getter's
        // own code is passed through.
        if (ax_GetPointVertex(pzPoint, &pzVertex) != 0)
            AX_RAISE("ax_GetPointVertex");
        return ax_GetVertexNameProperty(pzVertex, nBuffer, piLength, acBuffer, pbOk);
    });
}
