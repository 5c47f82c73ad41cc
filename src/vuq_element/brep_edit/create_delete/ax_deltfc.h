// Deleting a trimmed face: the use of a face in a shell leaves both.
#ifndef AX_DELTFC_H
#define AX_DELTFC_H

#include "hdr/ax_ElementRecord.h"

// A face whose next use, now first, runs the other way than the deleted
// one about the surface normal loses its mesh, which faced the old way.
// 0; 1 a null handle or one of no live trimmed face ("NULL pointer"); the
// code of the failing step; 31 the mesh; 99.
int ax_deltfc(AX_ELEMENT* pzTFace);

#endif
