// Division of a face by the face-face intersection edges attached to it.
// Before dividing, the intersection edges and the face's boundary are made
// to meet cleanly: vertices that coincide once put onto the face's surface
// are merged, edge curves are fitted to the merged vertices and edges that
// became short go.
#ifndef AX_DIVIDE_FACE_BY_FFI_EDGES_INCLUDED_IN_FACE_H
#define AX_DIVIDE_FACE_BY_FFI_EDGES_INCLUDED_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// dTol is the merge distance of the vertices and the short-edge length. The
// face's FFI attribute goes in any case. When FFI edges remain after the
// cleaning, the face is replaced by the faces of the division, which get its
// non-assembly attributes and, when the low byte of fCopyFaceUse is set, a
// use in each shell the face is used in; otherwise the face stays. Merged
// vertices and deleted short edges stay so after a later failure. 0; 99.
int ax_DivideFaceByFFIEdgesIncludedInFace(double dTol, AX_ELEMENT* pzFace, int fCopyFaceUse);

#endif
