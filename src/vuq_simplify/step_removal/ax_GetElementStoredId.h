// The element index that ax_SetIndexAsIdentification stored in the
// identification of an element or of the element it was made from.
#ifndef AX_GETELEMENTSTOREDID_H
#define AX_GETELEMENTSTOREDID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// *piStoredId is set to 0 first. 0 with the number that begins the
// identification (leading white space and a sign allowed); -1 when it does
// not begin with a decimal integer of the 32-bit range; the negative code
// of ax_GetIdentification when the element has none; 99 "piStoredId" for a
// missing output, or a failed reading.
int ax_GetElementStoredId(AX_ELEMENT* pzElement, int32_t* piStoredId);

// The number that begins the text, as above (0 or -1); the reader behind
// ax_GetElementStoredId, for callers that hold the text.
int ax_ParseStoredId(const char* acText, int32_t* piStoredId);

#endif
