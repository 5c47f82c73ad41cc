// Surfaces extended where edges lie close to their boundaries, in a body or
// in all loaded bodies. The extension value is model tolerance 0, or the
// source system's coincidence tolerance when the model is bound for target
// system 136 and that one is larger; bits 1, 4 and 2 of switch 154
// EXTEND_SURF_NEAR_EDGE switch the near test, the extension of sides edges
// lie on, and the angle check.
#ifndef AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H
#define AX_EXTEND_SURF_WITH_EDGES_NEAR_BND_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 11 tolerances; 12 tolerance 0; 101 target system; 102
// source coincidence tolerance; 13 the extension.
int ax_ExtendSurfWithEdgesNearBndInBody(AX_ELEMENT* pzBody);
int ax_ExtendSurfWithEdgesNearBndAll();

#endif
