// The typed property layer under the q3_ property functions: one reader and
// one writer per value type, on any element, by key. Readers return 0, or
// -1 (outputs untouched) when the key has no value; a value of another
// type, a null, wrong-kind or deleted element and a failed check throw
// after a record under the function's own name. Writers check the type
// code's major type and return 0, or 1 when their pre-write check refuses.
#ifndef VUQ_ELEMENT_QOX3_PROPERTY_IMPL_H
#define VUQ_ELEMENT_QOX3_PROPERTY_IMPL_H

#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmPropertyKey.h"

#include <cstdint>
#include <string>

namespace mox {
class KxmElement;
}

namespace vuq {

// Allows a write when it answers true.
typedef bool (*ST_TEXT_PRE_WRITE_CHECK)(mox::KxmElement* pzElem, KelEnumPropertyType eType,
                                        const mox::KxmPropertyKey& key, const char* pcText);
typedef bool (*ST_INTEGER64_PRE_WRITE_CHECK)(mox::KxmElement* pzElem, KelEnumPropertyType eType,
                                             const mox::KxmPropertyKey& key, int64_t iValue);

// ---- Readers ----
// 1 or 0.
int st_GetBoolProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, int* pbValue);
int st_GetIntegerProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, int* piValue);
int st_GetInteger64Property(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, int64_t* piValue);
int st_GetFloatingPointProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, double* pdValue);
int st_GetFloatingPoint3Property(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, double* adValue);
// A new MogCallocMemory array that the caller frees with MogFreeMemory; an
// array of 0 values reads as absent.
int st_GetFloatingPointArrayProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, double** ppdValue,
                                     int* pnValue);
// 16 doubles; a null adValue only tests for presence.
int st_GetTransformationProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, double* adValue);
// A copy of the shared colour's definition.
int st_GetMaterialColorProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, AX_MATERIAL_COLOR* pzColor);
// The text in the current character-set mode; false when absent.
bool st_GetTextPropertyImpl(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, std::string* pstrText);
// The text into a caller buffer of nBuffer bytes: *pnLength (when given)
// the full byte length; acBuffer (when given and nBuffer is not 0) the
// longest run of whole characters that fits with its NUL. Ask with
// nBuffer 0 and a null buffer first, then with length + 1 bytes.
int st_GetTextProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key, int nBuffer, int* pnLength,
                       char* acBuffer);

// ---- Writers (the value replaces any under the key) ----
int st_SetBoolProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                       int bValue);
int st_SetIntegerProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                          int iValue);
int st_SetInteger64Property(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                            int64_t iValue, ST_INTEGER64_PRE_WRITE_CHECK pfCheck = nullptr);
int st_SetFloatingPointProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                                double dValue);
// Stored with the full type code, minor type included.
int st_SetFloatingPoint3Property(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                                 const double* adValue);
int st_SetFloatingPointArrayProperty(mox::KxmElement* pzAttr, KelEnumPropertyType eType,
                                     const mox::KxmPropertyKey& key, const double* adValue, int nValue);
int st_SetTransformationProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                                 const double* adValue);
// The session's shared instance of the definition; an unknown kind fails.
int st_SetMaterialColorProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                                const AX_MATERIAL_COLOR* pzColor);
// Stored in the current character-set mode.
int st_SetTextProperty(mox::KxmElement* pzElem, KelEnumPropertyType eType, const mox::KxmPropertyKey& key,
                       const char* pcText, ST_TEXT_PRE_WRITE_CHECK pfCheck = nullptr);

} // namespace vuq

#endif
