// Cones whose extent lies on the unwanted side of their axis get the
// reversed axis: the same surface in space, rebuilt from the mirrored form.
// The uv-curves of the faces on the cone are carried into the new
// parameters, so that they still trace their edges.
#ifndef AX_CHANGE_CONE_AXIS_DIR_H
#define AX_CHANGE_CONE_AXIS_DIR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_ChangeConeAxisDirAll(int iDirection);
// Every trimmed surface of the body, progress 0 to 100. 0; 1 null body;
// else the walk's code; 99 exception.
int ax_ChangeConeAxisDirInBody(AX_ELEMENT* pzBody, int iDirection);
// piDirection points at +1 or -1. 0 changed or left alone; -100 a
// forbid-change trimmed surface that should change; 1 null direction; 2 a
// direction other than +1 and -1; 11, 12 surface element, geometry; 13 the
// forbid-change mark; 21 the decision and rebuild; 22 the uv-curves could
// not be read or carried; 31 the store; 32 after a carried uv-curve could
// not be attached (logged, tolerated), the uv geometry of those not yet
// attached could not be removed; 33 the faces' uv-curves could not be
// computed on the new net (after an attach failure, or when the curves
// could not be carried); 99 exception.
int st_ChangeConeAxisDirInTSur(AX_ELEMENT* pzTSur, const int32_t* piDirection);
// *pbChanged 1 and *ppzNew the reversed cone's surface (the caller's) when
// the cone extends to the unwanted side by at least the small tolerance.
// The form is computed afresh from the net (on a copy; the surface is not
// changed). 0; 1 null output; 2 tolerances; 11 form type; 12 the form
// cannot be computed; 13 no cone form follows the net; 14 the cone values; 21 the new record; 22, 23 rotation parameter,
// normal direction; 29 direction 0; 31 the conversion.
int st_ChangeConeAxisDir(int iDirection, NF_SURFACE* pzSurface, int* pbChanged, NF_SURFACE** ppzNew);

// The healing step: CHANGE_CONE_AXIS_DIR 1 asks for +1, 2 for -1; other
// values do nothing and show nothing.
int Exec_ChangeConeAxisDir(const HealStepTarget& zTarget);

#endif
