// Heavy faces of a body divided: the face predicate of the VIDOR checks
// marks a face whose loop is too heavy and gives the parameters to cut it
// at; every piece is tested again.
#ifndef AX_DIVIDE_HEAVY_FACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/topology_repair/st_HeavyDivision.h"

// 0; 1 null body or its current-body setting; 10 the walk of the faces.
int ax_DivideHeavyFaceAll();
int ax_DivideHeavyFaceInBody(AX_ELEMENT* pzBody);

// One face and its pieces, depth first. 0; 1 null argument; 12
// tolerances; 40 the predicate failed (the face is left); 60 the break;
// 75 a piece failed (logged, the others were done); 99 an exception; 100
// no predicate; 101 "Too many division".
int st_DivideFace(AX_ELEMENT* pzFace, StHeavyFaceRecord* pzRecord);

#endif
