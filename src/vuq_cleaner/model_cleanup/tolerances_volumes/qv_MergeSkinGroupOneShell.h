// The skin groups of each volume merged into one shell, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef QV_MERGESKINGROUPONESHELL_H
#define QV_MERGESKINGROUPONESHELL_H

#include "hdr/ax_ElementRecord.h"

int qv_MergeSkinGroupOneShellInBody(AX_ELEMENT* pzBody);
int qv_MergeSkinGroupOneShell();

#endif
