// Marks a fillet face of plain strip shape as no fillet corner.
#ifndef ST_MARKDIVIDEDFILLETASNONFILLETCORNER_H
#define ST_MARKDIVIDEDFILLETASNONFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// When the fillet check finds a fillet whose side curves are all
// isoparametric across it and whose two sides do not run into each other
// at either end, the face gets the forced-non-fillet-corner mark. Faces
// that carry the mark already, are no fillet, or have a side curve that is
// not isoparametric are left alone. 0; 99 (logged; also null options).
int st_MarkDividedFilletAsNonFilletCorner(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace);

#endif
