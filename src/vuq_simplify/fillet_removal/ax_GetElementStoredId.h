// The identification stored with ax_SetIndexAsIdentification (0 when none).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef AX_GETELEMENTSTOREDID_H
#define AX_GETELEMENTSTOREDID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_GetElementStoredId(AX_ELEMENT* pzElement, int32_t* piStoredId);

#endif
