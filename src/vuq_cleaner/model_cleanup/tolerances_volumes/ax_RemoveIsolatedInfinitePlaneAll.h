// Plane and infinite-plane trimmed surfaces that no face uses deleted.
#ifndef AX_REMOVE_ISOLATED_INFINITE_PLANE_ALL_H
#define AX_REMOVE_ISOLATED_INFINITE_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

// One trimmed surface. 0; 11 the geometry; 12 the form; 13 counting the
// faces; 14 the deletion.
int st_RemoveIsolatedPlane(AX_ELEMENT* pzTSur);
// Every trimmed surface of the body, by table (progress 0 to 100). 0; 1
// "NULL pointer"; else the walk's own code.
int ax_RemoveIsolatedInfinitePlaneInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model. 0 or the walk's own code.
int ax_RemoveIsolatedInfinitePlaneAll();

#endif
