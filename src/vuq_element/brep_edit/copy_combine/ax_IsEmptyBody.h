// Whether a version-2 body is empty: no element in its lists of vertices,
// edges, trimmed surfaces, loops, faces, shells, volumes, primitives and
// histories, no mesh, and (as asked) no attribute. A body whose elements
// are not in memory is never empty.
#ifndef AX_IS_EMPTY_BODY_H
#define AX_IS_EMPTY_BODY_H

#include "hdr/ax_ElementRecord.h"

// Attributes of types without a meaning of their own do not count. 0; 99
// ("pzBody != 0", "pbIsEmpty != 0", a list that cannot be read).
int ax_IsEmptyBody(_AX_BODY* pzBody, int* pbIsEmpty);
// Every attribute counts.
int ax_IsEmptyBodyCountingAllAttributes(_AX_BODY* pzBody, int* pbIsEmpty);
// The element test alone, also for a body that is not loaded; every
// attribute counts.
int ax_IsEmptyBodyInMemory(_AX_BODY* pzBody, int* pbIsEmpty);
// Level 0: ax_IsEmptyBodyCountingAllAttributes. Levels 1, 2, 3, 4: the
// lists from vertices, edges, faces and volumes respectively up to the
// histories, and the mesh; attributes do not count. 0; 1 null output
// ("NULL pointer"); 11 the load flag or a list; 99 another level ("Invald
// flag").
int ax_IsEmptyBody2(_AX_BODY* pzBody, int iLevel, int* pbIsEmpty);

#endif
