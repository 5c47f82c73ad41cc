// Making the senses of a shell's face uses consistent. This form does not
// change shells yet: it refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_CHECKTFACESENSEINSHELL2_H
#define AX_CHECKTFACESENSEINSHELL2_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int iMode, int iUnstitchFirst);

#endif
