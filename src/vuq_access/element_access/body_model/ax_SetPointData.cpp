/*
 * Changes a B-rep point through its element handle: position, modification numbers, two user
 * integers, layer, display attributes, colour and name. Handles are resolved with ObjectOf or
 * passed on to the st_display templates, while a name goes to the point's vertex. A move writes
 * the coordinates first and then calls ax_IncrementPointModification, so the element-modify
 * callbacks find the new position and the raised numbers.
 */
#include "vuq_access/element_access/body_model/ax_SetPointData.h"

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>

using mox::KxmBrepPoint;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

// AX_RAISE leaves a guarded body and the guard then answers with this code, which keeps it apart
// from the small codes a function returns itself.
enum : int { AX_RC_INTERNAL = 99 };

// The level from which a moved point is reported, and the message kind.
enum : int { PNT_REPORT_LEVEL = 6, PNT_REPORT_KIND_INFO = 1 };

// One rule for the number writers (style R): 1 "NULL pointer", then fnWrite.
template <class F>
int st_WriteNumbers(const char* acName, AX_ELEMENT* pzPoint, F fnWrite)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzPoint == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        fnWrite(*ObjectOf<KxmBrepPoint>(pzPoint));
        return 0;
    });
}

void st_Report(const char* acText)
{
    ax_ShowMessageString(PNT_REPORT_KIND_INFO, PNT_REPORT_LEVEL, acText);
}

} // namespace

int ax_GetPointVertex(AX_ELEMENT* pzPoint, AX_ELEMENT** ppzVertex)
{
    return KXU_GUARD_RC("ax_GetPointVertex", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzPoint == nullptr)
            return 1;
        // A null result address raises and so ends as 99, unlike the null point above, which
        // returns 1.
        if (ppzVertex == nullptr)
            AX_RAISE(NULL_POINTER);
        *ppzVertex = st_brep::HandleOf(ObjectOf<KxmBrepPoint>(pzPoint)->GetVertex());
        return 0;
    });
}

int ax_IncrementPointModification(AX_ELEMENT* pzPoint)
{
    const int iRc = st_WriteNumbers("ax_IncrementPointModification", pzPoint, [](KxmBrepPoint& z) {
        st_display::IncrementNumbers(z);
    });
    // The callback runs only once the numbers are raised; a null point or a guarded failure skips
    // it and its code is returned unchanged.
    if (iRc == 0)
        ax_ExecElementModifyCallBack(pzPoint, AX_MODIFY_KIND_POINT);
    return iRc;
}

int ax_ResetPointModification(AX_ELEMENT* pzPoint)
{
    return st_WriteNumbers("ax_ResetPointModification", pzPoint, [](KxmBrepPoint& z) {
        st_display::ResetNumber(z);
    });
}

int ax_ResetPointAllModification(AX_ELEMENT* pzPoint)
{
    return st_WriteNumbers("ax_ResetPointAllModification", pzPoint, [](KxmBrepPoint& z) {
        st_display::ResetBothNumbers(z);
    });
}

int ax_SetPointDummy(AX_ELEMENT* pzPoint, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetPointDummy", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzPoint == nullptr)
            return 1;
        // The cast folds both bounds into one test: -1 becomes 4294967295 and is refused like 2,
        // leaving only 0 and 1.
        if (static_cast<unsigned>(iIndex) > 1u)
            return 2;
        ObjectOf<KxmBrepPoint>(pzPoint)->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetPointGeometry(AX_ELEMENT* pzPoint, const double adXyz[3])
{
    return KXU_GUARD_RC("ax_SetPointGeometry", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzPoint != nullptr) {
            if (adXyz == nullptr)
                AX_RAISE(NULL_POINTER);
            const KxmSmartPtr<KxmBrepPoint> pz = ObjectOf<KxmBrepPoint>(pzPoint);
            // Both announcements come before the write, while the point still holds its old
            // coordinates.
            pz->PrepareChange();
            pz->NotifyPreShapeChange();
            pz->SetCoordForVuqInternalUse(adXyz[0], adXyz[1], adXyz[2]);
        }
        // Also called for a null point: it then records the NULL pointer error under its own name,
        // changes nothing and runs no callback.
        ax_IncrementPointModification(pzPoint);
        const int iResult = pzPoint == nullptr ? 1 : 0;
        if (ax_GetDebugLevel() <= 5)
            return iResult;
        AX_ELEMENT* pzVertex = nullptr;
        int32_t iId = 0;
        // A null point stops here with its 1, so the lines below read adXyz only after it has
        // passed the null test above.
        if (ax_GetPointVertex(pzPoint, &pzVertex) != 0 || pzVertex == nullptr || ax_getidx(pzVertex, &iId) != 0)
            return iResult;
        char acLine[256];
        st_Report("   /ax_SetPointGeometry/");
        std::snprintf(acLine, sizeof acLine, "      Changed coord. of VTX[%" PRId32 "]", iId);
        st_Report(acLine);
        // The buffer bounds the text: %lf writes 1e300 with over 300 digits, and snprintf cuts
        // such a line at 255 characters.
        std::snprintf(acLine, sizeof acLine, "      New coord. = ( %lf, %lf, %lf )", adXyz[0], adXyz[1], adXyz[2]);
        st_Report(acLine);
        return iResult;
    });
}

int ax_SetPointLayer(AX_ELEMENT* pzPoint, int iLayer)
{
    return st_display::SetLayer<KxmBrepPoint>("ax_SetPointLayer", pzPoint, iLayer, "pzMoxPoint");
}

int ax_SetPointLayerText(AX_ELEMENT* pzPoint, const char* acText)
{
    return st_display::SetLayerText<KxmBrepPoint>("ax_SetPointLayerText", pzPoint, acText, "pzMoxPoint");
}

int ax_SetPointDispAttr(AX_ELEMENT* pzPoint, int iKind, int iValue)
{
    return st_display::SetDispAttr<KxmBrepPoint>("ax_SetPointDispAttr", pzPoint, iKind, iValue, st_display::POINT_KINDS,
                                                 "ax_SetPointLayer", ax_SetPointLayer);
}

int ax_RemovePointMaterialColor(AX_ELEMENT* pzPoint)
{
    return st_display::RemoveMaterialColor<KxmBrepPoint>("ax_RemovePointMaterialColor", pzPoint);
}

int ax_SetPointMaterialColor(AX_ELEMENT* pzPoint, const AX_MATERIAL_COLOR* pzColor)
{
    return st_display::SetMaterialColor<KxmBrepPoint>("ax_SetPointMaterialColor", pzPoint, pzColor);
}

int ax_SetPointName(AX_ELEMENT* pzPoint, const char* acName)
{
    return KXU_GUARD_RC("ax_SetPointName", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzVertex = nullptr;
        // A null point becomes 99 here rather than 1, because a failed lookup raises. A point
        // without a vertex passes, and the null goes on to ax_SetVertexNameProperty, whose code is
        // returned.
        if (ax_GetPointVertex(pzPoint, &pzVertex) != 0)
            AX_RAISE("ax_GetPointVertex");
        return ax_SetVertexNameProperty(pzVertex, acName);
    });
}
