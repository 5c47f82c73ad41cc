// Shells that enclose no volume removed by mode (1 every shell, 2 the inner
// shells of each volume, other modes nothing), in a body or in all loaded
// bodies. Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_REMOVE_SMALL_SHELL_ALL_H
#define AX_REMOVE_SMALL_SHELL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveSmallShellInBody(AX_ELEMENT* pzBody, int iMode);
int ax_RemoveSmallShellAll(int iMode);

#endif
