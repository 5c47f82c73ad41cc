// A face removed when it has degenerated; *pbRemoved says whether it was.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_REMOVEDEGENERATEDFACE_H
#define AX_REMOVEDEGENERATEDFACE_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDegeneratedFace(AX_ELEMENT* pzFace, int* pbRemoved);

#endif
