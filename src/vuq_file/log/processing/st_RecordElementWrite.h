// Private to the record readers: the element values that the readers set
// after an element is made and for which the kernel offers no setter yet
// (the transparency that ax_SetFaceDispAttr, ax_SetVolDispAttr and
// ax_SetSurfDispAttr would store). They write the object model directly
// with the rules those setters follow: the transparency is part of the
// element's "$Color"; the default colour without transparency stores none.
// When the setters arrive, these delegate to them.
#ifndef ST_RECORD_ELEMENT_WRITE_H
#define ST_RECORD_ELEMENT_WRITE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace vuq {

// The element's colour with the transparency (0 to 100; another value is
// taken as 0). 0; 1 a handle of no live element; 2 the colour cannot be
// converted.
int st_SetRecordTransparency(AX_ELEMENT* pzElement, int32_t iTransparency);

} // namespace vuq

#endif
