// Feature colouring, a diagnostic aid: every face of a body gets the colour
// id of the feature it belongs to (1 none, 3 fillet, 2 fillet corner, 5
// chamfer, 8 chamfer corner, 7 hole, 6 general through or pocket hole; a
// later kind overwrites an earlier one). Nothing happens while the
// colour-marking setting (sp_GetChangeColor) is 0.
#ifndef SP_CHANGE_COLOR_H
#define SP_CHANGE_COLOR_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the initial colour; 21..27 the categories fillet, fillet corner,
// chamfer, chamfer corner, hole, general through hole, general pocket hole
// (faces coloured before a failure keep their colour).
int sp_ChangeColorInBody(AX_ELEMENT* pzBody);
// Every body of the current model; a body that fails is reported and the
// others are coloured.
int sp_ChangeColorAll();

#endif
