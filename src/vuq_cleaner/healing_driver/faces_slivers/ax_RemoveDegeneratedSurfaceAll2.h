// Degenerated (very thin) trimmed surfaces removed: a trimmed surface whose
// surface is narrower than the sliver width in u or v carries no meaningful
// face, so its faces are merged into a neighbour, narrowest surface first:
// in modes 0 and 1 with the neighbour's surface extended by the sliver
// width, in mode 2 on the neighbour's surface as it is, after trying to
// remove a sliver face of several loops. A face that cannot be merged is
// logged and stays. The pole flags of the faces whose surfaces changed are
// derived again; mode 1 also adjusts the geometry around their edges. Then
// the inner seams of the body's faces go.
//
// The sliver width: with mode 2, 3.5 x Tol4RemoveDegenSurface but at most
// model tolerance 0 (model tolerance 0 when the special tolerance is
// negative); otherwise Tol4RemoveDegenSurface when it is 0 or more, else
// 3.5 x model tolerance 6.
#ifndef AX_REMOVE_DEGENERATED_SURFACE_ALL2_H
#define AX_REMOVE_DEGENERATED_SURFACE_ALL2_H

#include "hdr/ax_ElementRecord.h"

// Nothing (0) while the model's FlagNoFillHoleInRemoveSliverFace is 1.
// 0, else the inner-seam removal's code; 1 null body; 11 the removal
// failed.
int ax_RemoveDegeneratedSurfaceInBody2(AX_ELEMENT* pzBody, int iMode);
// Mode 0.
int ax_RemoveDegeneratedSurfaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model (progress 0 to 100, error mode 0).
int ax_RemoveDegeneratedSurfaceAll2(int iMode);

// The faces of one trimmed surface merged away when its surface is a
// sliver (the width of mode 0). 0; 1 null trimmed surface or tolerances;
// 11 the removal failed; 99 an exception.
int ax_RemoveDegeneratedSurface(AX_ELEMENT* pzTSur);

#endif
