// A copy of a version-2 assembly for the steps that split one assembly
// into one per use (unscaling, mirror copying).
#ifndef AX_COPY_ASSEMBLY_H
#define AX_COPY_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// A new assembly with the name and non-assembly attributes of pzAssembly
// and the properties of its format-3 component; with bCopyChildren a copy
// of every child instance showing the same content, with bCopyAttributes
// the attributes of its format-3 attribute owner. *ppzNew is set once the
// assembly exists. 0; 1 null ppzNew ("NULL input"); 2 the name; 3 the
// creation; 4 the attributes; 11 the children; 12 a content; 13 an
// instance copy; 99 (logged) a failure on the format-3 side.
int ax_CopyAssembly(AX_ELEMENT* pzAssembly, int bCopyChildren, AX_ELEMENT** ppzNew, int bCopyAttributes);

#endif
