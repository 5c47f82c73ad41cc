// Deleting a vertex-edge use: the end of an edge leaves its vertex, and the
// vertex goes too when that was its last use and the caller asks for it.
#ifndef AX_DLVXEG_H
#define AX_DLVXEG_H

#include "hdr/ax_ElementRecord.h"

// *ppzVxe is null afterwards. 0; 99 for a null address, a handle of no live
// vertex-edge use or any failure, logged under "ax_dlvxeg2".
int ax_dlvxeg2(AX_ELEMENT** ppzVxe, int bDeleteOrphan);
// ax_dlvxeg2 deleting the orphan vertex.
int ax_dlvxeg(AX_ELEMENT** ppzVxe);

#endif
