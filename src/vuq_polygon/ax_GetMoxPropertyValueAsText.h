// The text form of a typed property value: the form in which neutral
// format 3 stores element properties, the element interface hands them out
// and the processing log lists them. The low byte of the property type
// alone selects the form; numbers are written and read in the "C" locale.
// NURBS values take the text of KelZBTextConverter, polygon sets that of
// KelPolygonSetTextWriter.
#ifndef AX_GET_MOX_PROPERTY_VALUE_AS_TEXT_H
#define AX_GET_MOX_PROPERTY_VALUE_AS_TEXT_H

#include "mox_model/scope/KxmPropertyType.h"

class KxuString;

namespace mox {
class KxmPropertyValue;
}

// Results of both functions.
enum : int {
    AX_PROPERTY_TEXT_OK = 0,
    AX_PROPERTY_TEXT_FAILED = 99 // logged under the function's name
};

// *pstrValue receives the text: a text value with its own character-set
// mode, every other value in the current mode; element references,
// cancelled values, hatching patterns and unknown types give the empty
// text. It is assigned only on success.
int ax_GetMoxPropertyValueAsText(const mox::KxmPropertyValue& zPropertyValue, KxuString* pstrValue);

// Builds a value of the type (subtype bits included) from the text into
// zPropertyValue, which must be empty; the type must not be 0. The text is
// first brought into the current character-set mode in place (not for text
// values, which keep the text as it is). Colours, element references,
// hatching patterns and unknown major types build nothing and return 0. On
// failure the value stays empty.
int ax_SetMoxPropertyValueAsText(mox::KxmPropertyValue& zPropertyValue, mox::KxmEnumPropertyType zPropertyType,
                                 KxuString& strValue);

// The names under which the element interface and the format-3 reader and
// writer call the two functions.
inline int ax_GetPropertyValueAsText(const mox::KxmPropertyValue& zPropertyValue, KxuString* pstrValue)
{
    return ax_GetMoxPropertyValueAsText(zPropertyValue, pstrValue);
}

inline int ax_SetPropertyValueAsText(mox::KxmPropertyValue& zPropertyValue, mox::KxmEnumPropertyType zPropertyType,
                                     KxuString& strValue)
{
    return ax_SetMoxPropertyValueAsText(zPropertyValue, zPropertyType, strValue);
}

#endif
