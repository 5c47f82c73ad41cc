// Deleting a shell: the attributes that depend on it and the references to
// it go first, then its face uses; the shell leaves its volume, its body's
// list and id index table. Its faces stay.
#ifndef AX_DELSHL_H
#define AX_DELSHL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null handle or one of no live shell ("NULL pointer"); the code of
// the failing step (the body look-up, the dependent attributes, a face
// use: the face uses deleted before it stay deleted and the shell stays);
// 99.
int ax_delshl(AX_ELEMENT* pzShell);

#endif
