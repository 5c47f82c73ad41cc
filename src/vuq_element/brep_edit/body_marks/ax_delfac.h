// Deleting a face: its uses in shells, its loops with their uv-curves, the
// attributes that depend on it, its place on its trimmed surface (which
// goes with its last face unless kept) and in the body's list and id table.
// With switch 151 WRITE_REMOVED_ATTR at 1 or more a removal record is left
// behind; with the model's modification-log flag a point of the face is
// kept for the log.
#ifndef AX_DELFAC_H
#define AX_DELFAC_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null handle or one of no live face ("NULL pointer"); the code of
// the failing step otherwise (a removal record made for it is deleted
// again); 99.
int ax_delfac(int bKeepTSur, AX_ELEMENT* pzFace);

#endif
