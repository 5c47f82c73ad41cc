// Private to the B-rep element accessors. The curve and point ones keep the
// same display data the same way: the layer, layer text and colour entry
// points, the table-driven display attributes and the modification numbers;
// curves and edges share their plain field getters. The face, surface and
// volume ones share their colour readers and writers and, for faces and
// surfaces, the display attributes by kind number.
#ifndef ST_BREP_DISPLAY_ACCESS_H
#define ST_BREP_DISPLAY_ACCESS_H

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace st_display {

using st_brep::Meaning;

enum : int { RC_INTERNAL = 99 };

// What one display-attribute kind stands for. The layer goes through the
// element's own layer function; NONE kinds are valid but carry nothing.
enum class Slot { LAYER, INTEGER, COLOR_ID, NONE };

struct DispKind {
    Slot eSlot;
    Meaning eMeaning;      // INTEGER only
    int32_t iDefault;      // INTEGER only: the value read when absent
    const char* acInvalid; // INTEGER only: the text for a negative value
};

// The kinds 0 to 7 of a curve or a point.
using DispTable = DispKind[8];

// The display-attribute kinds 0 to 7 of a curve.
inline const DispTable CURVE_KINDS = {
    {Slot::LAYER, Meaning::LAYER, 0, nullptr},
    {Slot::INTEGER, Meaning::DISPLAY, 1, "Invalid display value"},
    {Slot::INTEGER, Meaning::PICK, 1, "Invalid pick value"},
    {Slot::INTEGER, Meaning::LINE_TYPE, 0, "Invalid linetype value"},
    {Slot::INTEGER, Meaning::LINE_WIDTH, 0, "Invalid linewidth value"},
    {Slot::COLOR_ID, Meaning::COLOR, 0, nullptr},
    {Slot::NONE, Meaning::COLOR, 0, nullptr},
    {Slot::NONE, Meaning::COLOR, 0, nullptr},
};

// The display-attribute kinds 0 to 7 of a point.
inline const DispTable POINT_KINDS = {
    {Slot::LAYER, Meaning::LAYER, 0, nullptr},
    {Slot::INTEGER, Meaning::DISPLAY, 1, "Invalid display value"},
    {Slot::INTEGER, Meaning::PICK, 1, "Invalid pick value"},
    {Slot::INTEGER, Meaning::SYMBOL, 0, "Invalid symbol value"},
    {Slot::COLOR_ID, Meaning::COLOR, 0, nullptr},
    {Slot::NONE, Meaning::COLOR, 0, nullptr},
    {Slot::NONE, Meaning::COLOR, 0, nullptr},
    {Slot::NONE, Meaning::COLOR, 0, nullptr},
};

// 1 "NULL pointer" for a null handle or output, 2 "Invalid index" out of
// 0..7; the layer through fnLayer (its code, named acLayerName), the rest
// read from the live object (0 for NONE).
template <class T, class F>
int GetDispAttr(const char* acName, AX_ELEMENT* pzHandle, int iKind, int* piValue, const DispTable& azKinds,
                const char* acLayerName, F fnLayer)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr || piValue == nullptr)
            return ax_Fail(acName, 1, st_brep::NULL_POINTER);
        if (static_cast<unsigned>(iKind) > 7u)
            return ax_Fail(acName, 2, "Invalid index");
        const DispKind& zKind = azKinds[iKind];
        if (zKind.eSlot == Slot::LAYER) {
            int iLayer = -1;
            if (const int iRc = fnLayer(pzHandle, &iLayer))
                return ax_Fail(acName, iRc, acLayerName);
            *piValue = st_brep::DisplayLayer(iLayer);
            return 0;
        }
        const mox::KxmSmartPtr<T> pz = st_brep::ObjectOf<T>(pzHandle);
        int32_t iValue = 0;
        if (zKind.eSlot == Slot::INTEGER) {
            iValue = zKind.iDefault;
            st_brep::GetInteger(pz, zKind.eMeaning, &iValue);
        } else if (zKind.eSlot == Slot::COLOR_ID) {
            iValue = st_brep::GetLegacyColorId(pz);
        }
        *piValue = iValue;
        return 0;
    });
}

// 1 "NULL pointer", 2 "Invalid index" as above; the layer through fnLayer,
// NONE kinds do nothing, the rest written to the live object.
template <class T, class F>
int SetDispAttr(const char* acName, AX_ELEMENT* pzHandle, int iKind, int iValue, const DispTable& azKinds,
                const char* acLayerName, F fnLayer)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            return ax_Fail(acName, 1, st_brep::NULL_POINTER);
        if (static_cast<unsigned>(iKind) > 7u)
            return ax_Fail(acName, 2, "Invalid index");
        const DispKind& zKind = azKinds[iKind];
        if (zKind.eSlot == Slot::LAYER) {
            if (const int iRc = fnLayer(pzHandle, iValue))
                return ax_Fail(acName, iRc, acLayerName);
            return 0;
        }
        if (zKind.eSlot == Slot::NONE)
            return 0;
        const mox::KxmSmartPtr<T> pz = st_brep::ObjectOf<T>(pzHandle);
        if (zKind.eSlot == Slot::INTEGER)
            st_brep::SetNonNegative(pz, zKind.eMeaning, iValue, zKind.acInvalid);
        else
            st_brep::SetLegacyColorId(pz, iValue);
        return 0;
    });
}

// The plain field getters of curves and edges: 1 null handle, 2 null
// output ("NULL pointer" records), then fnRead on the live object.
template <class T, class V, class F>
int ReadField(const char* acName, AX_ELEMENT* pzHandle, V* pValue, F fnRead)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            return ax_Fail(acName, 1, st_brep::NULL_POINTER);
        if (pValue == nullptr)
            return ax_Fail(acName, 2, st_brep::NULL_POINTER);
        const mox::KxmSmartPtr<T> pz = st_brep::ObjectOf<T>(pzHandle);
        *pValue = fnRead(*pz);
        return 0;
    });
}

// The dummy value of a curve or an edge: 1 and 2 as above, 3 "Index is out
// of range" for an index other than 0 or 1.
template <class T>
int ReadDummy(const char* acName, AX_ELEMENT* pzHandle, int iIndex, int* piValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            return ax_Fail(acName, 1, st_brep::NULL_POINTER);
        if (piValue == nullptr)
            return ax_Fail(acName, 2, st_brep::NULL_POINTER);
        if (iIndex != 0 && iIndex != 1)
            return ax_Fail(acName, 3, st_brep::INDEX_OUT_OF_RANGE);
        *piValue = st_brep::ObjectOf<T>(pzHandle)->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

// The layer; "NULL pointer" for a null handle or output.
template <class T>
int GetLayer(const char* acName, AX_ELEMENT* pzHandle, int* piLayer)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr || piLayer == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        *piLayer = st_brep::GetLayer(st_brep::ObjectOf<T>(pzHandle));
        return 0;
    });
}

// The layer text: 0, or -1 when absent; "NULL pointer" as above.
template <class T>
int GetLayerText(const char* acName, AX_ELEMENT* pzHandle, char** ppacText)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr || ppacText == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        return st_brep::GetLayerText(st_brep::ObjectOf<T>(pzHandle), ppacText);
    });
}

// The layer and the layer text are written through the cast alone: a handle
// whose object is gone is handled by the writer (acNoObject).
template <class T>
int SetLayer(const char* acName, AX_ELEMENT* pzHandle, int iLayer, const char* acNoObject)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        st_brep::SetLayer(vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pzHandle), iLayer, acNoObject);
        return 0;
    });
}

template <class T>
int SetLayerText(const char* acName, AX_ELEMENT* pzHandle, const char* acText, const char* acNoObject)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        st_brep::SetLayerText(vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pzHandle), acText, acNoObject);
        return 0;
    });
}

// The colour copied whole (*pbOk 1) or absent (*pbOk 0), the RGB part, the
// opacity: of the live object that fnObject gives (it raises for a null
// handle or a gone object), then the outputs are checked.
template <class F>
int ReadMaterialColor(const char* acName, F fnObject, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        const auto pz = fnObject();
        AX_CHECK(pzColor != 0);
        AX_CHECK(pbOk != 0);
        *pbOk = st_brep::GetMaterialColor(pz, pzColor) ? 1 : 0;
        return 0;
    });
}

template <class F>
int ReadMaterialColorRgb(const char* acName, F fnObject, double adValue[3], int* pbOk)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        const auto pz = fnObject();
        AX_CHECK(adValue != 0);
        AX_CHECK(pbOk != 0);
        *pbOk = st_brep::GetMaterialColorRgb(pz, adValue) ? 1 : 0;
        return 0;
    });
}

template <class F>
int ReadOpacity(const char* acName, F fnObject, double* pdValue, int* pbOk)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        const auto pz = fnObject();
        AX_CHECK(pdValue != 0);
        AX_CHECK(pbOk != 0);
        *pbOk = st_field::GetOpacity(pz, pdValue) ? 1 : 0;
        return 0;
    });
}

// The live object of a handle; "NULL pointer" for a null handle or a gone
// object.
template <class T>
mox::KxmSmartPtr<T> LiveObjectOf(AX_ELEMENT* pzHandle)
{
    if (pzHandle == nullptr)
        AX_RAISE(st_brep::NULL_POINTER);
    return st_brep::ObjectOf<T>(pzHandle);
}

// The same, also for a null output (checked first).
template <class T>
mox::KxmSmartPtr<T> LiveObjectOf(AX_ELEMENT* pzHandle, const void* pOut)
{
    if (pOut == nullptr)
        AX_RAISE(st_brep::NULL_POINTER);
    return LiveObjectOf<T>(pzHandle);
}

template <class T>
int GetMaterialColor(const char* acName, AX_ELEMENT* pzHandle, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    return ReadMaterialColor(acName, [&] { return LiveObjectOf<T>(pzHandle); }, pzColor, pbOk);
}

template <class T>
int GetMaterialColorRgb(const char* acName, AX_ELEMENT* pzHandle, double adValue[3], int* pbOk)
{
    return ReadMaterialColorRgb(acName, [&] { return LiveObjectOf<T>(pzHandle); }, adValue, pbOk);
}

// One half of the legacy colour pair of a face, surface or volume: the
// other half is read back through fnReadOther (its failure raises
// acReadName) and kept.
template <class T, class F>
void SetColorPairHalf(const mox::KxmSmartPtr<T>& pz, bool bColorId, int iValue, const char* acReadName, F fnReadOther)
{
    int iOther = 0;
    if (fnReadOther(&iOther) != 0)
        AX_RAISE(acReadName);
    const int iColorId = bColorId ? iValue : iOther;
    const int iTransparency = bColorId ? iOther : iValue;
    if (ax_SetQox2ColorIdAndTransparencyToMoxElement(pz, iColorId, iTransparency) != 0)
        AX_RAISE("ax_SetQox2ColorIdAndTransparencyToMoxElement");
}

// The whole colour of a live face, surface or volume; "NULL pointer" for a
// null colour.
template <class T>
void SetElementColor(const mox::KxmSmartPtr<T>& pz, const AX_MATERIAL_COLOR* pzColor)
{
    if (pzColor == nullptr)
        AX_RAISE(st_brep::NULL_POINTER);
    const AX_MATERIAL_COLOR zColor = *pzColor;
    if (ax_SetElementMaterialColorProperty(pz, zColor) != 0)
        AX_RAISE("ax_SetElementMaterialColorProperty");
}

// The kind numbers of the display attributes of a face or a surface (the
// two order the colour id and the transparency differently).
struct PairKinds {
    int iLayer;
    int iDisplay;
    int iPick;
    int iLineType;
    int iColorId;
    int iTransparency;
    int iLast;
};

// One display attribute of a live face or surface: the layer through
// fnLayer (its failure raises acLayerName), the legacy colour pair read
// together, "Invalid index" past iLast.
template <class T, class F>
int32_t ReadPairDispAttr(const mox::KxmSmartPtr<T>& pz, int iKind, const PairKinds& zKinds, const char* acLayerName,
                         F fnLayer)
{
    int32_t iValue = 0;
    if (iKind == zKinds.iLayer) {
        int iLayer = -1;
        if (fnLayer(&iLayer) != 0)
            AX_RAISE(acLayerName);
        iValue = st_brep::DisplayLayer(iLayer);
    } else if (iKind == zKinds.iDisplay || iKind == zKinds.iPick) {
        iValue = 1;
        st_brep::GetInteger(pz, iKind == zKinds.iDisplay ? Meaning::DISPLAY : Meaning::PICK, &iValue);
    } else if (iKind == zKinds.iLineType) {
        st_brep::GetInteger(pz, Meaning::LINE_TYPE, &iValue);
    } else if (iKind == zKinds.iColorId || iKind == zKinds.iTransparency) {
        int iColorId = -1, iTransparency = 0;
        if (ax_GetQox2ColorIdAndTransparencyFromMoxElement(pz, &iColorId, &iTransparency) != 0)
            AX_RAISE("ax_GetQox2ColorIdAndTransparencyFromMoxElement");
        iValue = iKind == zKinds.iColorId ? iColorId : iTransparency;
    } else if (static_cast<unsigned>(iKind) > static_cast<unsigned>(zKinds.iLast)) {
        AX_RAISE("Invalid index");
    }
    return iValue;
}

// The same for writing: the layer through fnLayer, a negative display, pick
// or line type raises its text (acLineTypeInvalid for the line type), one
// half of the colour pair through fnReadOther (see SetColorPairHalf).
template <class T, class FL, class FO>
void WritePairDispAttr(const mox::KxmSmartPtr<T>& pz, int iKind, int iValue, const PairKinds& zKinds,
                       const char* acLayerName, FL fnLayer, const char* acLineTypeInvalid, const char* acReadName,
                       FO fnReadOther)
{
    if (iKind == zKinds.iLayer) {
        if (fnLayer(iValue) != 0)
            AX_RAISE(acLayerName);
    } else if (iKind == zKinds.iDisplay) {
        st_brep::SetNonNegative(pz, Meaning::DISPLAY, iValue, "Invalid display value");
    } else if (iKind == zKinds.iPick) {
        st_brep::SetNonNegative(pz, Meaning::PICK, iValue, "Invalid pick value");
    } else if (iKind == zKinds.iLineType) {
        st_brep::SetNonNegative(pz, Meaning::LINE_TYPE, iValue, acLineTypeInvalid);
    } else if (iKind == zKinds.iColorId || iKind == zKinds.iTransparency) {
        const bool bColorId = iKind == zKinds.iColorId;
        SetColorPairHalf(pz, bColorId, iValue, acReadName, [&](int* piOther) {
            return fnReadOther(bColorId ? zKinds.iTransparency : zKinds.iColorId, piOther);
        });
    } else if (static_cast<unsigned>(iKind) > static_cast<unsigned>(zKinds.iLast)) {
        AX_RAISE("Invalid index");
    }
}

template <class T>
int RemoveMaterialColor(const char* acName, AX_ELEMENT* pzHandle)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        st_brep::RemoveProperty(st_brep::ObjectOf<T>(pzHandle), Meaning::COLOR);
        return 0;
    });
}

template <class T>
int SetMaterialColor(const char* acName, AX_ELEMENT* pzHandle, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC(acName, static_cast<int>(RC_INTERNAL), [&] {
        if (pzHandle == nullptr || pzColor == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        const AX_MATERIAL_COLOR zCopy = *pzColor;
        st_brep::SetMaterialColor(st_brep::ObjectOf<T>(pzHandle), zCopy);
        return 0;
    });
}

// The modification numbers of a curve or a point; each number is written
// after its own change announcement (inside the setter).
template <class T>
void IncrementNumbers(T& z)
{
    z.SetModifyNumbersForVuqInternalUse(z.GetModifyNumberForVuqInternalUse() + 1,
                                        z.GetAllModifyNumberForVuqInternalUse());
    z.SetModifyNumbersForVuqInternalUse(z.GetModifyNumberForVuqInternalUse(),
                                        z.GetAllModifyNumberForVuqInternalUse() + 1);
}

template <class T>
void ResetNumber(T& z)
{
    z.SetModifyNumbersForVuqInternalUse(0, z.GetAllModifyNumberForVuqInternalUse());
}

template <class T>
void ResetBothNumbers(T& z)
{
    z.SetModifyNumbersForVuqInternalUse(0, z.GetAllModifyNumberForVuqInternalUse());
    z.SetModifyNumbersForVuqInternalUse(0, 0);
}

} // namespace st_display

#endif
