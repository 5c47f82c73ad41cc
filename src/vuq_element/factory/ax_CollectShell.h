// The first shell of every volume of a body, as the duplicate-shell checks
// read them.
#ifndef AX_COLLECT_SHELL_H
#define AX_COLLECT_SHELL_H

#include "hdr/ax_ElementRecord.h"

// The number of volumes and, when ppzShells is given, an array (ax_calloc,
// freed with ax_free; null without volumes) of each volume's first shell in
// volume order. 0; 1 null count ("NULL pointer"); 11 the volume list; 21
// the allocation; 31 a volume's first shell (nothing handed out).
int ax_CollectFirstShellInBody(AX_ELEMENT* pzBody, int* pnShell, AX_ELEMENT*** ppzShells);

#endif
