// Deleting a trimmed surface that no face lies on any more, with its
// surface and what depends on it.
#ifndef AX_DELTSR_H
#define AX_DELTSR_H

#include "hdr/ax_ElementRecord.h"

// 0, also when a face still lies on it (then nothing changes); 1 a null
// handle or one of no live trimmed surface ("NULL pointer"); the code of
// the failing step; 99.
int ax_deltsr(AX_ELEMENT* pzTSur);

#endif
