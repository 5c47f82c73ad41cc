/*
 * Reads the geometry, display data and counters of a surface holder. Nearly every getter starts
 * with st_SurfaceOf, which resolves the handle and raises for a null handle or a gone object; the
 * guard around it turns that into 99. Colour and opacity go to shared readers, which receive the
 * holder lookup as a callable. Faces are found by way of the trimmed surface, and the type by way
 * of the geometry pointer, so these two depend on other getters here.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmBrepSurface;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;

namespace {

// The display-attribute kinds in the order the shared reader takes them.
const st_display::PairKinds s_zKinds = {
    AX_SURF_DISP_LAYER,    AX_SURF_DISP_DISPLAY,      AX_SURF_DISP_PICK, AX_SURF_DISP_LINE_TYPE,
    AX_SURF_DISP_COLOR_ID, AX_SURF_DISP_TRANSPARENCY, AX_SURF_DISP_LAST};

// The holder of a handle, raising "NULL pointer" for a null handle or a
// gone object.
KxmSmartPtr<KxmBrepSurface> st_SurfaceOf(AX_ELEMENT* pzSurface)
{
    return st_display::LiveObjectOf<KxmBrepSurface>(pzSurface);
}

// The same, also for a null output.
KxmSmartPtr<KxmBrepSurface> st_SurfaceOf(AX_ELEMENT* pzSurface, const void* pOut)
{
    // Checking the output here lets callers write through it in the same statement that fetches
    // the holder: a null output raises before the store takes place.
    return st_display::LiveObjectOf<KxmBrepSurface>(pzSurface, pOut);
}

} // namespace

int ax_CopySurfGeometry(AX_ELEMENT* pzSurface, NF_SURFACE** ppzCopy)
{
    return KXU_GUARD_RC("ax_CopySurfGeometry", 99, [&] {
        // The output is cleared before copying, so a holder without geometry returns 0 with a null
        // copy. It reads through GetSurfaceForVuqInternalUse rather than GetGeometryPtr, since the
        // latter marks the holder as changing.
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface, ppzCopy);
        *ppzCopy = nullptr;
        const NF_SURFACE* pzGeometry = pz->GetSurfaceForVuqInternalUse();
        if (pzGeometry != nullptr && nfCpyNbf(pzGeometry, ppzCopy) != 0)
            AX_RAISE("nfCpyNbf");
        return 0;
    });
}

int ax_GetSurfModifyNum(AX_ELEMENT* pzSurface, int* piNum)
{
    return KXU_GUARD_RC("ax_GetSurfModifyNum", 99, [&] {
        *piNum = st_SurfaceOf(pzSurface, piNum)->GetModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetSurfAllModifyNum(AX_ELEMENT* pzSurface, int* piNum)
{
    return KXU_GUARD_RC("ax_GetSurfAllModifyNum", 99, [&] {
        *piNum = st_SurfaceOf(pzSurface, piNum)->GetAllModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetSurfDispAttr(AX_ELEMENT* pzSurface, int iKind, int* piValue)
{
    // s_zKinds tells the shared reader which number means what. It is needed because the numbering
    // differs between element types: kind 4 is transparency here but the colour id for a face. The
    // layer is fetched through ax_GetSurfLayer, whose name is passed along with the callable.
    return KXU_GUARD_RC("ax_GetSurfDispAttr", 99, [&] {
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface, piValue);
        *piValue = st_display::ReadPairDispAttr(pz, iKind, s_zKinds, "ax_GetSurfLayer",
                                                [&](int* piLayer) { return ax_GetSurfLayer(pzSurface, piLayer); });
        return 0;
    });
}

int ax_GetSurfDummy(AX_ELEMENT* pzSurface, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetSurfDummy", 99, [&] {
        // Resolving the holder comes first, so a null argument is reported as such even when the
        // index is bad too.
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface, piValue);
        st_field::CheckDummyIndex(iIndex);
        *piValue = pz->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

// Goes from the holder to its trimmed surface and then to that surface's faces. A holder without
// trimmed surface passes the first step with a null handle and is only stopped by the second,
// hence code 2 and not 1.
int ax_GetSurfFaceNum(AX_ELEMENT* pzSurface, int* pnFace, AX_ELEMENT*** ppzFaces)
{
    return KXU_GUARD_RC("ax_GetSurfFaceNum", 99, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0)
            return ax_Fail("ax_GetSurfFaceNum", 1, "ax_GetSurfTSur");
        if (ax_GetTSurAllFace(pzTSur, pnFace, ppzFaces) != 0)
            return ax_Fail("ax_GetSurfFaceNum", 2, "ax_GetTSurfAllFace");
        return 0;
    });
}

int ax_GetSurfGeometryPtr(AX_ELEMENT* pzSurface, NF_SURFACE** ppzGeometry)
{
    // The caller gets the holder's own record, so it must not free it. For a copy with its own
    // lifetime use ax_CopySurfGeometry.
    return KXU_GUARD_RC("ax_GetSurfGeometryPtr", 99, [&] {
        *ppzGeometry = st_SurfaceOf(pzSurface, ppzGeometry)->GetGeometryPtr();
        return 0;
    });
}

int ax_GetSurfLayer(AX_ELEMENT* pzSurface, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetSurfLayer", 99, [&] {
        *piLayer = st_brep::GetLayer(st_SurfaceOf(pzSurface, piLayer));
        return 0;
    });
}

int ax_GetSurfLayerText(AX_ELEMENT* pzSurface, char** ppacText)
{
    // The result of GetLayerText is returned as it is, so the caller can tell -1 for no text from
    // 99 for a raise.
    return KXU_GUARD_RC("ax_GetSurfLayerText", 99,
                        [&] { return st_brep::GetLayerText(st_SurfaceOf(pzSurface, ppacText), ppacText); });
}

int ax_GetSurfMaterialColor(AX_ELEMENT* pzSurface, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    // There is no guard at this level: the lookup is wrapped in a lambda so that it runs inside
    // the reader, which also gets the function name. The one-argument st_SurfaceOf is used, so the
    // outputs are left to the reader.
    return st_display::ReadMaterialColor(
        "ax_GetSurfMaterialColor", [&] { return st_SurfaceOf(pzSurface); }, pzColor, pbOk);
}

int ax_GetSurfMaterialColorRgb(AX_ELEMENT* pzSurface, double adValue[3], int* pbOk)
{
    return st_display::ReadMaterialColorRgb(
        "ax_GetSurfMaterialColorRgb", [&] { return st_SurfaceOf(pzSurface); }, adValue, pbOk);
}

int ax_GetSurfOpacity(AX_ELEMENT* pzSurface, double* pdValue, int* pbOk)
{
    return st_display::ReadOpacity("ax_GetSurfOpacity", [&] { return st_SurfaceOf(pzSurface); }, pdValue, pbOk);
}

int ax_GetSurfTSur(AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur)
{
    return KXU_GUARD_RC("ax_GetSurfTSur", 99, [&] {
        *ppzTSur = st_brep::HandleOf(st_SurfaceOf(pzSurface, ppzTSur)->GetTSurface());
        return 0;
    });
}

int ax_GetSurfType(AX_ELEMENT* pzSurface, int* piType)
{
    // Both arguments are checked first, so a null one is recorded as "NULL pointer" and not as a
    // failed callee. Since the geometry comes from ax_GetSurfGeometryPtr, asking for the type also
    // marks the holder as changing.
    return KXU_GUARD_RC("ax_GetSurfType", 99, [&] {
        if (pzSurface == nullptr || piType == nullptr)
            AX_RAISE(NULL_POINTER);
        NF_SURFACE* pzGeometry = nullptr;
        if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0)
            AX_RAISE("ax_GetSurfGeometryPtr");
        if (ac_GetNbfType(pzGeometry, piType) != 0)
            AX_RAISE("ac_GetNbfType");
        return 0;
    });
}
