// The fillet marks of all faces of a body after a division.
#ifndef ST_MARKNONFILLETFACE2BENONFILLETALLINBODY_H
#define ST_MARKNONFILLETFACE2BENONFILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// A face with a fillet-face attribute goes to the divided-fillet check; a
// face related to a fillet otherwise keeps its marks; every other face gets
// the forced non-fillet mark. 0, or 99 when the faces cannot be listed.
int st_MarkNonFilletFace2BeNonFilletAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
