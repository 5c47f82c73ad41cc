// Whether the chain of uv-curves turns back on itself. Errors are logged and
// raised again.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_IS_UVCREGION_OF_USHAPE_H
#define ST_IS_UVCREGION_OF_USHAPE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsUVCRegionOfUShape(int nUvc, AX_ELEMENT* const* apzUvc);

#endif
