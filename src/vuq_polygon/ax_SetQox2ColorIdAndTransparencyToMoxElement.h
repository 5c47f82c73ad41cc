// The legacy colour of an object-model element: a colour id and a
// transparency kept together as the element's material colour "$Color".
#ifndef AX_SET_QOX2_COLOR_ID_AND_TRANSPARENCY_TO_MOX_ELEMENT_H
#define AX_SET_QOX2_COLOR_ID_AND_TRANSPARENCY_TO_MOX_ELEMENT_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// Absent colour: id -1 and transparency 0. Present: the colour id (-1 for an
// alpha-only colour; a fixed colour comes back as its RGB code) and the
// transparency 0..100. Either output may be null, not both; only the asked
// one is converted. 0, or 99 (record under the function's name) for a null
// element or both outputs null ("NULL pointer") or a failed conversion.
int ax_GetQox2ColorIdAndTransparencyFromMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                                   int* piColorId, int* piTransparency);

// Both negative: removes "$Color". Otherwise the pair (a negative
// transparency taken as 0; colour id -1 gives an alpha-only colour) becomes
// the element's material colour. 0, or 99 for a null element, a
// transparency above 100 or a colour id that is not known; the colour is
// then left as it was.
int ax_SetQox2ColorIdAndTransparencyToMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement, int iColorId,
                                                 int iTransparency);

#endif
