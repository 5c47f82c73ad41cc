// Faces bounded by the whole parameter rectangle for trimmed surfaces that
// no face uses.
#ifndef AX_CREATE_FULL_BND_FACE_ALL_H
#define AX_CREATE_FULL_BND_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// A trimmed surface with a face is left. Planes get a face unless switch 45
// ISOSUR_TO_FACE is 2. 0; 1 null argument; 11 reading its faces; 12 the
// face creation.
int st_CreateFullBndFaceIfIsolated(const double adTol[3], AX_ELEMENT* pzTSur);
// Every trimmed surface of the body (failing ones logged); the walk's code.
int ax_CreateFullBndFaceInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_CreateFullBndFaceAll(const double adTol[3]);

#endif
