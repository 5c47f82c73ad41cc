// Whether a face lies on a surface of revolution (cylinder, cone, sphere,
// torus, general surface of revolution) and how far it sweeps: the angle of
// its analytic form round the axis (end minus start rotation angle) and,
// for a torus, the sweep of its tube (|top - bottom|).
#ifndef AX_CHECK_REVOLUTION_FACE_H
#define AX_CHECK_REVOLUTION_FACE_H

#include "hdr/ax_ElementRecord.h"

// Every output may be null; they are cleared first (*pbIsRevolution 0,
// *piType -1, *piRotation -1, adAngle 0 and 0). With bTrimFirst the face's
// surface is first trimmed to the face (ax_trmsrf2, mode 0), so the angles
// are those of the face. A form that is missing or out of date is attached
// again; a surface whose form cannot be derived is left general and is no
// revolution face. *piRotation the parameter direction (0 u, 1 v) that
// runs round the axis. 0 (also for no revolution face); otherwise the
// failing call's own code, logged under its name (the trimming as
// "ax_trmsrf"); 99 an exception.
int ax_CheckRevolutionFace2(AX_ELEMENT* pzFace, int bTrimFirst, int* pbIsRevolution, int* piType, int* piRotation,
                            double adAngle[2]);
// Trim first.
int ax_CheckRevolutionFace(AX_ELEMENT* pzFace, int* pbIsRevolution, int* piType, int* piRotation,
                           double adAngle[2]);

#endif
