// Closing the UV geometry of a face's loops.
//
// The pole edges of the face's trimmed surface are made first
// (ax_CreateDgnCrvOnSurface); then the gaps at every vertex of every loop
// are closed (ax_CloseUvGeomInLoop). Where that removes UV geometry, the
// loop's boundary flags are decided again, the missing UV curves computed
// and the loop closed again, for at most as many passes as the loop has
// UV curves; the seam curves are laid onto their seam lines afterwards.
#ifndef AX_CLUVFC2_H
#define AX_CLUVFC2_H

#include "hdr/ax_ElementRecord.h"

// iMode goes to the closedness, pole and boundary tests (the pre-process
// passes 1). -1 when a UV curve of the face is left without 2D geometry
// ("Cannot calculate closed UV geometry"); 0 otherwise; 1 null face ("NULL
// pointer") or tolerances that cannot be read; 11 no trimmed surface; 12
// the pole edges cannot be made; 13 the loops cannot be listed; 99 an
// exception. A failing loop is logged and the others go on.
int ax_cluvfc2(AX_ELEMENT* pFace, int iMode);
// Mode 0.
int ax_cluvfc(AX_ELEMENT* pFace);

#endif
