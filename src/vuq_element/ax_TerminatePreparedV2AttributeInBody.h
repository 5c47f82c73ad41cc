// Releases what ax_PrepareV2AttributeInBody prepared; nothing is
// prepared in this kernel. 0; 1 null body ("NULL pointer").
#ifndef AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_BODY_H
#define AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_TerminatePreparedV2AttributeInBody(_AX_BODY* pzBody);

#endif
