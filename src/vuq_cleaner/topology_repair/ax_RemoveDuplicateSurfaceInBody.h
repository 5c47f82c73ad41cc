// Duplicated trimmed surfaces removed. The duplicate-surface check (the
// near one with bit 2 of switch 172 REMOVE_DUPLICATE_SURFACE, else the
// exact one) leaves one record per duplicate group on the body; of each
// group the surface of largest mesh area survives, those carrying faces
// first, and the others go: unused surfaces always, those with faces
// (with their faces) only with bit 4. The check's records stay on the body.
#ifndef AX_REMOVE_DUPLICATE_SURFACE_IN_BODY_H
#define AX_REMOVE_DUPLICATE_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The body is current meanwhile; a group that cannot be handled is logged
// and the others go on. 0; 11 model tolerance 6; 12 the check; 13 the
// visit of the records; 99 a null body or an exception.
int ax_RemoveDuplicateSurfaceInBody(AX_ELEMENT* pzBody);

// Every loaded body of the current model (error mode 0); the visit's code.
int ax_RemoveDuplicateSurfaceAll();

#endif
