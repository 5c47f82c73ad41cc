// Private to the B-rep element accessors: the object behind a handle, and
// the property-backed display data (layer, layer text, display, pick, line
// type, line width, symbol, colour, name) that curves, edges, points and the
// other B-rep kinds keep under their model session's meaning codes. Every
// helper raises (KxuRuntimeErrorWithMsg) and is called inside a guard.
#ifndef ST_BREP_PROPERTY_ACCESS_H
#define ST_BREP_PROPERTY_ACCESS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace st_brep {

extern const char* const NULL_POINTER;       // "NULL pointer"
extern const char* const INDEX_OUT_OF_RANGE; // "Index is out of range"
extern const char* const LAYER_TEXT_KEY;     // "$LayerText"

// A checked failure recorded without source position; its value is the code.
int ShortFail(const char* acName, int iCode, const char* acComment);

// The live object of a non-null handle; "NULL pointer" when the header's
// object is gone.
template <class T>
mox::KxmSmartPtr<T> ObjectOf(AX_ELEMENT* pzHandle)
{
    mox::KxmSmartPtr<T> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pzHandle);
    if (pz.IsNull())
        AX_RAISE(NULL_POINTER);
    return pz;
}

template <class T>
AX_ELEMENT* HandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return vuq::KacElementCast::KxmBrepToVuqQox2(pz);
}

// The curve of a non-null edge (null when it has none); "NULL pointer" for
// a null edge, "ax_GetEdgeCurve" when the lookup fails.
AX_ELEMENT* EdgeCurveOrRaise(AX_ELEMENT* pzEdge);

// Which meaning code of the element's session a property uses.
enum class Meaning { LAYER, DISPLAY, PICK, LINE_TYPE, LINE_WIDTH, SYMBOL, COLOR, NAME };
uint32_t MeaningCodeOf(const mox::KxmElement& zElement, Meaning eMeaning);

// An integer property by meaning code; false (value untouched) when absent.
bool GetInteger(const mox::KxmSmartPtr<mox::KxmElement>& pz, Meaning eMeaning, int32_t* piValue);
void SetInteger(const mox::KxmSmartPtr<mox::KxmElement>& pz, Meaning eMeaning, int32_t iValue);
// A negative value raises acInvalid before anything is written.
void SetNonNegative(const mox::KxmSmartPtr<mox::KxmElement>& pz, Meaning eMeaning, int32_t iValue,
                    const char* acInvalid);
void RemoveProperty(const mox::KxmSmartPtr<mox::KxmElement>& pz, Meaning eMeaning);

// The layer, -1 when absent; a stored layer below -1 fails the range check.
int32_t GetLayer(const mox::KxmSmartPtr<mox::KxmElement>& pz);
// 0 or more stores; a negative layer removes the property (nothing for a
// handle without object; for 0 or more that raises acNoObject).
void SetLayer(const mox::KxmSmartPtr<mox::KxmElement>& pz, int32_t iLayer, const char* acNoObject);
// The display value of a layer: 0 for 256 or more taken as unsigned.
int32_t DisplayLayer(int32_t iLayer);

// The layer text as a block of ax_calloc that the caller frees with
// ax_free: 0; -1 (nothing allocated, *ppacText untouched) when absent.
int GetLayerText(const mox::KxmSmartPtr<mox::KxmElement>& pz, char** ppacText);
// The text property under acKey of a live element, the same way.
int GetTextProperty(const mox::KxmSmartPtr<mox::KxmElement>& pz, const char* acKey, char** ppacText);
// A null text removes the property; else stores it (acNoObject as above).
void SetLayerText(const mox::KxmSmartPtr<mox::KxmElement>& pz, const char* acText, const char* acNoObject);

// The colour property copied whole; false when absent.
bool GetMaterialColor(const mox::KxmSmartPtr<mox::KxmElement>& pz, AX_MATERIAL_COLOR* pzColor);
// The RGB part; false when absent or when the colour carries no RGB.
bool GetMaterialColorRgb(const mox::KxmSmartPtr<mox::KxmElement>& pz, double adRgb[3]);
void SetMaterialColor(const mox::KxmSmartPtr<mox::KxmElement>& pz, const AX_MATERIAL_COLOR& zColor);
// The legacy colour id of the colour property, -1 without a colour.
int32_t GetLegacyColorId(const mox::KxmSmartPtr<mox::KxmElement>& pz);
// The colour of a legacy colour id with transparency 0.
void SetLegacyColorId(const mox::KxmSmartPtr<mox::KxmElement>& pz, int32_t iColorId);

// The name property. Absent: *pbOk 0 and nothing else touched. Present:
// *pbOk 1, *piLength its byte length (when asked), the name cut at a
// character boundary into the buffer (when given with a non-zero size).
void GetName(const mox::KxmSmartPtr<mox::KxmElement>& pz, int nBuffer, int* piLength, char* acBuffer, int* pbOk);
void SetName(const mox::KxmSmartPtr<mox::KxmElement>& pz, const char* acName);

} // namespace st_brep

#endif
