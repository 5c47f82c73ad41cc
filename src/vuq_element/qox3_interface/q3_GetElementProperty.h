// Typed properties of any format-3 element, by key: getters and setters per
// value type, the related elements of attributes, the type query, removal,
// the list of stored keys and the copy of all stored properties.
//
// Results: 0 done (getters: found); -1 no such property (getters, type
// query); 99 an exception reached the function (null, wrong-kind or deleted
// element, null key, a stored value of another type than asked for, a type
// code of another major type than the setter's), with the details on the
// error stack. Nothing is written when a check fails. Type codes are those
// of KelEnumPropertyType.
#ifndef Q3_GET_ELEMENT_PROPERTY_H
#define Q3_GET_ELEMENT_PROPERTY_H

#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace mox {
class KxmAttribute;
class KxmElement;
} // namespace mox

// ---- Getters ----
// 1 or 0.
int q3_GetElementBoolProperty(mox::KxmElement* pzElem, const char* pcKey, int* pbValue);
int q3_GetElementIntegerProperty(mox::KxmElement* pzElem, const char* pcKey, int* piValue);
int q3_GetElementFloatingPointProperty(mox::KxmElement* pzElem, const char* pcKey, double* pdValue);
int q3_GetElementFloatingPoint3Property(mox::KxmElement* pzElem, const char* pcKey, double adValue[3]);
// A null adValue only tests for presence.
int q3_GetElementTransformationProperty(mox::KxmElement* pzElem, const char* pcKey, double adValue[16]);
int q3_GetElementMaterialColorProperty(mox::KxmElement* pzElem, const char* pcKey, AX_MATERIAL_COLOR* pzColor);
// A new array that the caller frees with MogFreeMemory; 0 values read as absent.
int q3_GetElementFloatingPointArrayProperty(mox::KxmElement* pzElem, const char* pcKey, double** ppdValue,
                                            int* pnValue);
int q3_GetAttributeFloatingPointArrayProperty(mox::KxmAttribute* pzAttr, const char* pcKey, double** ppdValue,
                                              int* pnValue);
// A new copy in the current character-set mode; the caller frees it with ax_free.
int q3_GetElementTextProperty(mox::KxmElement* pzElem, const char* pcKey, char** ppcValue);
// The stored value of any type in its text form (that of the neutral
// format's properties), as a new copy in the current character-set mode that
// the caller frees with ax_free; -1 when absent, 2 when the value has no
// text form that could be made.
int q3_GetElementPropertyAsText(mox::KxmElement* pzElem, const char* pcKey, char** ppcValue);
// The elements related under the key, in relation order, as an ax_calloc
// array (caller frees with ax_free); -1 with count 0 and the array pointer
// untouched when there are none.
int q3_GetAttributeElementProperty(mox::KxmAttribute* pzAttr, const char* pcKey, int* pnElement,
                                   mox::KxmElement*** papzElement);

// ---- Setters: (element, type code, key, value) ----
int q3_SetElementBoolProperty(mox::KxmElement* pzElem, int eType, const char* pcKey, int bValue);
int q3_SetElementIntegerProperty(mox::KxmElement* pzElem, int eType, const char* pcKey, int iValue);
int q3_SetElementFloatingPointProperty(mox::KxmElement* pzElem, int eType, const char* pcKey, double dValue);
// The full type code, minor type included, is stored.
int q3_SetElementFloatingPoint3Property(mox::KxmElement* pzElem, int eType, const char* pcKey,
                                        const double adValue[3]);
int q3_SetElementTransformationProperty(mox::KxmElement* pzElem, int eType, const char* pcKey,
                                        const double adValue[16]);
// Elements with equal definitions share one colour instance.
int q3_SetElementMaterialColorProperty(mox::KxmElement* pzElem, int eType, const char* pcKey,
                                       const AX_MATERIAL_COLOR* pzColor);
// Stored in the current character-set mode.
int q3_SetElementTextProperty(mox::KxmElement* pzElem, int eType, const char* pcKey, const char* pcText);
int q3_SetAttributeFloatingPointArrayProperty(mox::KxmAttribute* pzAttr, int eType, const char* pcKey,
                                              const double* adValue, int nValue);
// Relates the element to the attribute under the key, once.
int q3_SetAttributeElementProperty(mox::KxmAttribute* pzAttr, int eType, const char* pcKey,
                                   mox::KxmElement* pzElement);

// ---- Other operations ----
// The full stored type code; 0 and -1 when absent.
int q3_GetElementPropertyType(mox::KxmElement* pzElem, const char* pcKey, int* peType);
// 0 also when there was nothing to remove.
int q3_RemoveElementProperty(mox::KxmElement* pzElem, const char* pcKey);
// Every key with a stored value or a non-empty relation list of which the
// element is the master, once each, in byte order; new strings in an array
// that the caller frees with ax_FreePointerArray(count, &array). Null for none.
int q3_GetElementAllStoredPropertyKey(mox::KxmElement* pzElem, int* pnKey, char*** papcKey);
// Copies every stored property, replacing the destination's values: between
// two occurrence instances (the destination is configured again when
// anything was copied) or between two elements that are none.
int q3_CopyElementAllStoredProperty(mox::KxmElement* pzSrcElem, mox::KxmElement* pzDstElem);

#endif
