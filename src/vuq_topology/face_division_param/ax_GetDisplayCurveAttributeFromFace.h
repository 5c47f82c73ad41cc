// Display attributes for a new edge that cuts a face: the values that all
// edge curves of the face's outer loop share, else the face's own values
// (line type and width 0).
#ifndef AX_GET_DISPLAY_CURVE_ATTRIBUTE_FROM_FACE_H
#define AX_GET_DISPLAY_CURVE_ATTRIBUTE_FROM_FACE_H

#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "hdr/ax_ElementRecord.h"

// Every output is optional. 0; 11 to 15 reading the face, its colour or
// its first loop and UV curve; 21 to 27 reading an edge curve's values.
int ax_GetDisplayCurveAttributeFromFace(AX_ELEMENT* pzFace, int* piLayer, int* piDisplay, int* piPick,
                                        AX_MATERIAL_COLOR* pzColor, int* piLineType, int* piLineWidth);

// Writes the values to the edge's curve: 0; 2 no curve; 3 to 8 the write
// that failed (layer, display, pick, line type, colour, line width).
int st_SetDisplayCurveAttributeOfEdge(AX_ELEMENT* pzEdge, int iLayer, int iDisplay, int iPick, int iLineType,
                                      const AX_MATERIAL_COLOR& zColor, int iLineWidth);

#endif
