// Trimmed surfaces marked as reference elements that no face uses deleted,
// whatever their surface form. Selection bit 0 (1) takes reference status
// 1, bit 1 (2) status 2.
#ifndef AX_REMOVE_CHOSEN_PLANE_ALL_H
#define AX_REMOVE_CHOSEN_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

// One trimmed surface. 0; 11 the reference status; 12 counting the faces;
// 13 the deletion.
int st_RemoveSpecificPlane(AX_ELEMENT* pzTSur, int iSelection);
// Every trimmed surface of the body, by table (progress 0 to 100). 0; 1
// "NULL pointer"; else the walk's own code.
int ax_RemoveSpecificPlaneInBody(AX_ELEMENT* pzBody, int iSelection);
// Every loaded body of the current model. 0 or the walk's own code.
int ax_RemoveSpecificPlaneAll(int iSelection);

#endif
