// Division of a face along its silhouette lines for a direction (the curves
// on which the surface normal is perpendicular to it) and the sorting of the
// pieces into up faces, whose normal in the sense of the face's use points
// along the direction, and low faces, all others.
//
// The division runs as a trial on a copy of the face: only when it changed
// something do the pieces replace the face in its shell; a face left in one
// piece, and every face after a failure, stays as it was. Planes are never
// divided; cylinders and cones are cut along generator lines, other forms
// along curves traced on a tessellation of the face.
#ifndef AX_DIVIDE_FACE_AT_SILHOUETTE_LINE_H
#define AX_DIVIDE_FACE_AT_SILHOUETTE_LINE_H

#include "hdr/ax_ElementRecord.h"

// adMeshTol: the two tessellation tolerances of the free-form division.
// adDirection need not be of unit length. The counts are written; each
// array (ax_calloc, freed by the caller with ax_free) only when its address
// is given. The listed faces lie in the face's shell: the pieces when the
// face was divided, else the face itself. 0; 1 the division failed, a
// direction too short to normalise included ("Failed to divide the face.";
// the face unchanged, nothing written); 99 null face, direction or count,
// or a failure of the trial.
int ax_DivideFaceAtSilhouetteLine(const double adMeshTol[2], AX_ELEMENT* pzFace, const double adDirection[3],
                                  int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow,
                                  AX_ELEMENT*** pppzFaceLow);

#endif
