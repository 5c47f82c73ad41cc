// Faces, edges and vertices shared by several shells copied, so that each
// shell has its own.
#ifndef AX_UN_SHARE_ELEMENTS_IN_SHELLS_H
#define AX_UN_SHARE_ELEMENTS_IN_SHELLS_H

#include "hdr/ax_ElementRecord.h"

// The codes of st_UnShareElementsInBody.
int ax_UnShareShellElementsInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; a failing body is logged.
int ax_UnShareElementsInShells();

#endif
