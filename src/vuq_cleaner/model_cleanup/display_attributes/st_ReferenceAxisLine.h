// The two forms of a body's reference axes: a line edge marked as a
// reference axis (attribute type 38), or a half or infinite line attribute
// (types 40, 41). Each pass turns one form into the other, or with bCreate
// 0 only deletes it.
#ifndef ST_REFERENCE_AXIS_LINE_H
#define ST_REFERENCE_AXIS_LINE_H

#include "hdr/ax_ElementRecord.h"

// Every reference-axis edge of the body into a half line at the edge's
// start along it, with the curve's name, display values, layer, colour and
// feature groups; the edge is deleted. An axis related to no edge is
// passed over with a warning. 0; 10 the axes; 11 their edges; 12 the
// curve; 13, 14 its end points (14 also for an edge of no length); 15 the
// half line; 16 to 21 display, layer, colour; 22 feature groups; 23
// deleting the edge.
int st_ModifyReferenceAxisToLineInBody(AX_ELEMENT* pzBody, int bCreate);
// Every half and then infinite line of the body into a reference-axis edge
// of dLength model units from the line's origin; the line is deleted. 0;
// 10 the lines; 11 their data; 12 the edge; 30 its vertices; 13 the mark;
// 14 the curve; 15 to 20 display, layer, colour; 21 feature groups; 22
// deleting the line.
int st_ModifyLineToReferenceAxisInBody(AX_ELEMENT* pzBody, double dLength, int bCreate);

#endif
