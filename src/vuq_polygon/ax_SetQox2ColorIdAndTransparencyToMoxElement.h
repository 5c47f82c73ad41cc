// The legacy colour of an object-model element: a colour id and a
// transparency kept together as the element's material colour "$Color".
#ifndef AX_SET_QOX2_COLOR_ID_AND_TRANSPARENCY_TO_MOX_ELEMENT_H
#define AX_SET_QOX2_COLOR_ID_AND_TRANSPARENCY_TO_MOX_ELEMENT_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// Absent colour: id -1 and transparency 0; present: the nearest legacy id
// and a transparency 0..100 (-1 and 0 for a part the colour lacks). Either
// output may be null. 0, or 99 (record under the function's name) for a null
// element, both outputs null or a failed conversion.
int ax_GetQox2ColorIdAndTransparencyFromMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                                   int* piColorId, int* piTransparency);

// Both negative: removes "$Color". Otherwise the pair (a negative
// transparency taken as 0) becomes the element's material colour. 0, or 99
// for a null element or a pair that cannot be converted.
int ax_SetQox2ColorIdAndTransparencyToMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement, int iColorId,
                                                 int iTransparency);

#endif
