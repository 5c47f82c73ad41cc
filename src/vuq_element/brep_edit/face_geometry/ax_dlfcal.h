// Deleting a face with what only it used: the face, then each of its edges
// that no uv-curve uses any more, then each end vertex of those edges left
// without use.
#ifndef AX_DLFCAL_H
#define AX_DLFCAL_H

#include "hdr/ax_ElementRecord.h"

// Edges and vertices are found again by id in the current body and deleted
// only when they are the face's own (an element of the same id elsewhere is
// left alone). 0; 1 null face ("NULL pointer"); the code of the edge list
// or of the first failed deletion (the face is gone by then).
int ax_dlfcal(int bKeepTSur, AX_ELEMENT* pzFace);

#endif
