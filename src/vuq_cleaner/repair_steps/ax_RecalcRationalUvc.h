// Rational UV curves given up and computed again from the edges' 3D curves
// by the face's UV calculation, which makes them non-rational.
#ifndef AX_RECALC_RATIONAL_UVC_H
#define AX_RECALC_RATIONAL_UVC_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RecalcRationalUvcAll();
// Every face of the body, progress 0 to 100: 0, or the walk's own code.
int ax_RecalcRationalUvcInBody(AX_ELEMENT* pzBody);
// The face's UV curves cleared of rational geometry, then its UV
// calculation, which also runs when clearing failed part way so that no
// UV curve is left without geometry. 11 clearing; 12 the calculation, or a
// UV curve still without geometry after it.
int st_RecalcRationalUvcInFace(AX_ELEMENT* pzFace);
// Removes a rational 2D geometry. 11 the geometry; 12 the zero tolerance;
// 13 the rational test; 14 the removal.
int st_ClearRationalUv(AX_ELEMENT* pzUvc);

// Switch MAKE_UV_NON_RATIONAL.
int Exec_RecalcRationalUvc(const HealStepTarget& zTarget);

#endif
