#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>
#include <string>

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace st_brep {

const char* const NULL_POINTER = "NULL pointer";
const char* const INDEX_OUT_OF_RANGE = "Index is out of range";
const char* const LAYER_TEXT_KEY = "$LayerText";

namespace {

// The colour meaning code's own key: the colour property is read and
// written as a material colour by key.
const char* const s_acColorKey = "$Color";

void RequireObject(const KxmSmartPtr<KxmElement>& pz)
{
    if (pz.IsNull())
        AX_RAISE(NULL_POINTER);
}

} // namespace

int ShortFail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

AX_ELEMENT* EdgeCurveOrRaise(AX_ELEMENT* pzEdge)
{
    if (pzEdge == nullptr)
        AX_RAISE(NULL_POINTER);
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        AX_RAISE("ax_GetEdgeCurve");
    return pzCurve;
}

uint32_t MeaningCodeOf(const KxmElement& zElement, Meaning eMeaning)
{
    const auto pzSession = zElement.GetModelSession();
    if (pzSession.Get() == nullptr)
        AX_RAISE("GetModelSession");
    mox::KxmModelSession& zSession = *pzSession;
    switch (eMeaning) {
    case Meaning::LAYER:
        return static_cast<uint32_t>(zSession.GetLayerMeaningCode());
    case Meaning::DISPLAY:
        return static_cast<uint32_t>(zSession.GetDisplayMeaningCode());
    case Meaning::PICK:
        return static_cast<uint32_t>(zSession.GetPickMeaningCode());
    case Meaning::LINE_TYPE:
        return static_cast<uint32_t>(zSession.GetLineTypeMeaningCode());
    case Meaning::LINE_WIDTH:
        return static_cast<uint32_t>(zSession.GetLineWidthMeaningCode());
    case Meaning::SYMBOL:
        return static_cast<uint32_t>(zSession.GetSymbolMeaningCode());
    case Meaning::COLOR:
        return static_cast<uint32_t>(zSession.GetColorMeaningCode());
    case Meaning::NAME:
        return static_cast<uint32_t>(zSession.GetNameMeaningCode());
    }
    AX_RAISE("Invalid meaning");
}

bool GetInteger(const KxmSmartPtr<KxmElement>& pz, Meaning eMeaning, int32_t* piValue)
{
    RequireObject(pz);
    return mox::MogGetElementIntegerProperty(pz, MeaningCodeOf(*pz, eMeaning), piValue);
}

void SetInteger(const KxmSmartPtr<KxmElement>& pz, Meaning eMeaning, int32_t iValue)
{
    RequireObject(pz);
    mox::MogSetElementIntegerProperty(pz, MeaningCodeOf(*pz, eMeaning), iValue);
}

void SetNonNegative(const KxmSmartPtr<KxmElement>& pz, Meaning eMeaning, int32_t iValue, const char* acInvalid)
{
    if (iValue < 0)
        AX_RAISE(acInvalid);
    SetInteger(pz, eMeaning, iValue);
}

void RemoveProperty(const KxmSmartPtr<KxmElement>& pz, Meaning eMeaning)
{
    RequireObject(pz);
    pz->RemoveProperty(static_cast<int32_t>(MeaningCodeOf(*pz, eMeaning)));
}

int32_t GetLayer(const KxmSmartPtr<KxmElement>& pz)
{
    int32_t iValue = -1;
    if (!GetInteger(pz, Meaning::LAYER, &iValue))
        return -1;
    const int32_t* piValue = &iValue;
    AX_CHECK((*piValue >= -1) && (*piValue <= (0x7fffffff)));
    return iValue;
}

void SetLayer(const KxmSmartPtr<KxmElement>& pz, int32_t iLayer, const char* acNoObject)
{
    if (iLayer < 0) {
        if (!pz.IsNull())
            RemoveProperty(pz, Meaning::LAYER);
        return;
    }
    if (pz.IsNull())
        AX_RAISE(acNoObject);
    SetInteger(pz, Meaning::LAYER, iLayer);
}

int32_t DisplayLayer(int32_t iLayer)
{
    return static_cast<uint32_t>(iLayer) >= 256u ? 0 : iLayer;
}

int GetLayerText(const KxmSmartPtr<KxmElement>& pz, char** ppacText)
{
    RequireObject(pz);
    return GetTextProperty(pz, LAYER_TEXT_KEY, ppacText);
}

int GetTextProperty(const KxmSmartPtr<KxmElement>& pz, const char* acKey, char** ppacText)
{
    std::string strText;
    if (!mox::MogGetElementTextProperty(pz, mox::KxmPropertyKey(acKey), &strText))
        return -1;
    void* pv = nullptr;
    if (ax_calloc(strText.size() + 1, 1, &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::memcpy(pv, strText.c_str(), strText.size() + 1);
    *ppacText = static_cast<char*>(pv);
    return 0;
}

void SetLayerText(const KxmSmartPtr<KxmElement>& pz, const char* acText, const char* acNoObject)
{
    if (acText == nullptr) {
        if (!pz.IsNull())
            mox::MogRemoveElementProperty(pz, mox::KxmPropertyKey(LAYER_TEXT_KEY));
        return;
    }
    if (pz.IsNull())
        AX_RAISE(acNoObject);
    mox::MogSetElementTextProperty(pz, mox::KxmPropertyKey(LAYER_TEXT_KEY), std::string(acText));
}

bool GetMaterialColor(const KxmSmartPtr<KxmElement>& pz, AX_MATERIAL_COLOR* pzColor)
{
    RequireObject(pz);
    mox::KxmMaterialColor* pzShared = nullptr;
    if (!pz->GetMaterialColorProperty(s_acColorKey, &pzShared) || pzShared == nullptr)
        return false;
    *pzColor = pzShared->GetValue();
    return true;
}

bool GetMaterialColorRgb(const KxmSmartPtr<KxmElement>& pz, double adRgb[3])
{
    AX_MATERIAL_COLOR zColor{};
    if (!GetMaterialColor(pz, &zColor))
        return false;
    if (zColor.nType != mox::MATERIAL_COLOR_RGB && zColor.nType != mox::MATERIAL_COLOR_RGBA)
        return false;
    for (int k = 0; k < 3; ++k)
        adRgb[k] = zColor.adValue[k];
    return true;
}

void SetMaterialColor(const KxmSmartPtr<KxmElement>& pz, const AX_MATERIAL_COLOR& zColor)
{
    RequireObject(pz);
    if (ax_SetElementMaterialColorProperty(pz, zColor) != 0)
        AX_RAISE("ax_SetElementMaterialColorProperty");
}

int32_t GetLegacyColorId(const KxmSmartPtr<KxmElement>& pz)
{
    RequireObject(pz);
    int iId = -1;
    if (ax_GetQox2ColorIdAndTransparencyFromMoxElement(pz, &iId, nullptr) != 0)
        AX_RAISE("ax_GetQox2ColorIdAndTransparencyFromMoxElement");
    return iId;
}

void SetLegacyColorId(const KxmSmartPtr<KxmElement>& pz, int32_t iColorId)
{
    RequireObject(pz);
    if (ax_SetQox2ColorIdAndTransparencyToMoxElement(pz, iColorId, 0) != 0)
        AX_RAISE("ax_SetQox2ColorIdAndTransparencyToMoxElement");
}

void GetName(const KxmSmartPtr<KxmElement>& pz, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    RequireObject(pz);
    std::string strName;
    if (!mox::MogGetElementTextProperty(pz, MeaningCodeOf(*pz, Meaning::NAME), &strName)) {
        *pbOk = 0;
        return;
    }
    *pbOk = 1;
    if (piLength != nullptr)
        *piLength = static_cast<int>(strName.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
        AX_RAISE("ax_CopyMbcsString");
}

void SetName(const KxmSmartPtr<KxmElement>& pz, const char* acName)
{
    RequireObject(pz);
    if (acName == nullptr)
        AX_RAISE(NULL_POINTER);
    mox::MogSetElementTextProperty(pz, MeaningCodeOf(*pz, Meaning::NAME), std::string(acName));
}

} // namespace st_brep
