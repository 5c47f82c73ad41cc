// Deleting a volume: the attributes that depend on it and the references
// to it go first, then its shells (their faces stay), then its place in the
// body's list and id index table.
#ifndef AX_DELVLM_H
#define AX_DELVLM_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null handle or one of no live volume ("NULL pointer"); the code of
// the failing step (the body look-up, the dependent attributes, the shell
// list, a shell: shells deleted before it stay deleted); 99.
int ax_delvlm(AX_ELEMENT* pzVolume);

#endif
