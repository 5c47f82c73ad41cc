// Edges whose length lies within the model's TolDivideSpecificLenEdge of
// its Length4DivideEdge broken in two near the middle of their range.
#ifndef AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H
#define AX_DIVIDE_EDGE_OF_GIVEN_LENGTH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_DivideSpecificLengthEdgeAll();
// Nothing unless Length4DivideEdge is above twice model tolerance 5;
// otherwise every edge of the body (a failing edge is logged and passed
// over). 0; 99 when the walk could not be made (logged).
int ax_DivideSpecificLengthEdgeInBody(AX_ELEMENT* pzBody);
// One edge: 0 also when it is left alone (another length, or no break
// found in ten tries, logged as "cannot break edge."); -100 an edge marked
// forbid-change; 99 a failure (logged).
int st_DivideSpecificLengthEdge(AX_ELEMENT* pzEdge);
// The edge broken in two at t with the break tolerance dTol, while model
// tolerances 0, 2 and 7 are held at most at the underflow tolerance so
// that no short segment is deleted on the way; they come back on every
// way out. 0 broken (the pieces in the outputs, both optional); negative
// not broken there; 99 a failure (logged).
int st_Break1EdgeTo2_2_NotDelSmallSeg(AX_ELEMENT* pzEdge, double t, double dTol, AX_ELEMENT** ppzFirst,
                                      AX_ELEMENT** ppzSecond);

#endif
