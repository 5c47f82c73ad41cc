// The continuity mark of an edge between two faces: -1 unknown or not
// applicable, 0 checked and not tangent-continuous, 1 G1, 2 G2. In the
// object model it is the integer property "$Continuity" of the edge, held
// only by edges with exactly two uv-curves; neutral files of format 2 carry
// it as an attribute of type 44 related to the edge, with one data record
// holding the value as decimal text.
#ifndef AX_MARK_EDGE_OF_GX_CONTINUOUS_FACES_H
#define AX_MARK_EDGE_OF_GX_CONTINUOUS_FACES_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_CONTINUITY_UNKNOWN = -1,
    AX_CONTINUITY_NONE = 0,
    AX_CONTINUITY_G1 = 1,
    AX_CONTINUITY_G2 = 2,
};

// The attribute type of the format-2 mark.
enum : int { AX_ATTR_TYPE_CONTINUITY = 44 };

// *piContinuity the mark, -1 when absent or when the edge has not exactly
// two uv-curves. 0; 99 for a null output ("piContinuity != 0"), a null,
// wrong-kind or deleted edge or another exception.
int ax_GetEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int* piContinuity);
// Stores the mark on an edge of two uv-curves (on any other edge nothing
// happens); a negative value removes it. 0; 99 as above.
int ax_MarkEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int iContinuity);

// The edge (first related element) and, when asked for, the value of a
// format-2 mark; outputs start at null and -1. 0; 11 type read; 12
// "Illegal attribute type!"; 21 related elements; 24 the first related
// element is no edge ("invalid element type"); 31 data length; 32 not
// exactly one record ("Invalid data length"); 33 record read.
int axo_GetInfoEdgeOfGXContinuousFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piContinuity);
// A new format-2 mark of the edge's body (largest attribute id + 1) related
// to the edge; nothing for a negative value. 0; 11 the edge's body; 12
// creation; 13 attaching; 15 the data record. A mark that cannot be
// completed is deleted again.
int axo_MarkEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge, int iContinuity);

// Moves a format-2 mark into "$Continuity" (a value of 0 or more) and
// deletes the attribute, whatever its value; *ppzAttr is null afterwards.
// 0; 99 for a null address or attribute ("ppzAttr != 0", "(*ppzAttr) !=
// 0") or a failed step (the attribute then stays).
int ax_ConvertEdgeOfGXContinuousFacesV2ToV3(AX_ELEMENT** ppzAttr);
// Moves "$Continuity" (a value of 0 or more) into a new format-2 mark and
// removes the property. 0; 99 for a failed step (the property then stays).
int ax_ConvertEdgeOfGXContinuousFacesV3ToV2(AX_ELEMENT* pzEdge);

#endif
