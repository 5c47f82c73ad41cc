// Colours of all B-rep elements of a body at once: an instance's colour
// handed down to the body it shows, or the model's default colours forced
// onto every element.
#ifndef AX_SET_ELEMENT_COLOR_H
#define AX_SET_ELEMENT_COLOR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// Vertices, edges, trimmed surfaces, faces and volumes, in that order.
// iKeepMode 1: an element whose geometry has a colour id already keeps it
// unless bOverride. The default material colour changes no colour. 0; 1
// null body; 11 the colour conversion; 12 (11 to 14 by kind from the
// material-colour form) a walk, the elements done keep their colours.
int ax_SetElementColorInBody(AX_ELEMENT* pzBody, int iColorId, int iTransparency, int iKeepMode);
// Display values (kind 1) only.
int ax_SetElementColorInBody(AX_ELEMENT* pzBody, int iDisplay);
int ax_SetElementColorInBody2(AX_ELEMENT* pzBody, const AX_MATERIAL_COLOR* pzColor, int iKeepMode, int bOverride);

// Every element of a kind with a default colour gets it, whatever it had.
// 0; 1 null body; 11 to 15 volumes, faces, trimmed surfaces, edges, vertices.
int ax_ForceDefaultColorInBody(AX_ELEMENT* pzBody);
// For every body of the current model.
int ax_ForceDefaultColorToAll();

#endif
