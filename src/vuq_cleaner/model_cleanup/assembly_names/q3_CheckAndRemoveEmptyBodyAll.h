// Removal of empty bodies over the neutral-format-3 representation.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H
#define Q3_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H

#include "hdr/ax_ElementRecord.h"

// From the component of one body; *ppzBody is cleared when the body
// goes.
int q3_CheckAndRemoveEmptyBody(_AX_BODY** ppzBody, int bKeepMeaningfulAttributes);
// Every body of the model in list order.
int q3_CheckAndRemoveEmptyBodyAll(int bKeepMeaningfulAttributes);

#endif
