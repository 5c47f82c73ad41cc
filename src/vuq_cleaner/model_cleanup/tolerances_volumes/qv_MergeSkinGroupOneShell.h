// The open one-face volumes of a body gathered into the shell of the first
// of them, so that their faces end in one open shell (the skin group).
#ifndef QV_MERGESKINGROUPONESHELL_H
#define QV_MERGESKINGROUPONESHELL_H

#include "hdr/ax_ElementRecord.h"

// Volumes marked as original, closed ones and those without exactly one
// shell of one face use stay; the others hand their face use to the first
// one's shell and go. A failing volume is logged and the next taken. 0; 1
// null body or the walk failed.
int qv_MergeSkinGroupOneShellInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int qv_MergeSkinGroupOneShell();

#endif
