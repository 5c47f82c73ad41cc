// Faces, edges and vertices shared by several shells copied.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_UN_SHARE_ELEMENTS_IN_SHELLS_H
#define AX_UN_SHARE_ELEMENTS_IN_SHELLS_H

#include "hdr/ax_ElementRecord.h"

int ax_UnShareShellElementsInBody(AX_ELEMENT* pzBody);
int ax_UnShareElementsInShells();

#endif
