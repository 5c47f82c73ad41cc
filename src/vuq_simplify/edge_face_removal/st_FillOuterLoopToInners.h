// Closing the gap of removed faces by letting the face around it grow over
// it: when one free-edge loop runs along an inner loop of a face F, F's
// surface cuts the faces of the other free-edge loops, the cuts become new
// inner loops of F and F's old inner loop goes.
#ifndef ST_FILL_OUTER_LOOP_TO_INNERS_H
#define ST_FILL_OUTER_LOOP_TO_INNERS_H

#include "hdr/ax_ElementRecord.h"

// apzLoop: nLoop temporary loops on the free edges of the body. The entry
// of each loop settled is cleared; the loop is deleted with its edges left
// without UV curves. Loops settled before a failure that ends the
// operation stay settled. 0; 1 the tolerances; 2 a null argument ("NULL
// pointer"); 11 a loop's edges; 12 allocation; 21 try positions; 22 the
// faces of a key UV curve; 31 the outer face; 32 related faces; 33 the
// trimming of a closed face; 99 an exception. Failures of the extension,
// an intersection curve, an inner loop's trimming, the face cleaning and
// deleting a hole boundary are logged and passed over.
int st_FillOuterLoopToInners(AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop);

#endif
