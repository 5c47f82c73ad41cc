// Turning a face's base surface into an analytic one so that its axis can
// be read.
#ifndef SP_APPROXIMATE_FACE_BASE_SURF_INTO_ANALYTIC_H
#define SP_APPROXIMATE_FACE_BASE_SURF_INTO_ANALYTIC_H

#include "hdr/ax_ElementRecord.h"

// The environment variable that makes the approximation replace the surface
// geometry instead of annotating it.
#define QRV_REPLACE_GEOM_IN_CALC_ANALYTIC "QRV_REPLACE_GEOM_IN_CALC_ANALYTIC"

// Set when the variable exists and reads as a decimal integer other than 0;
// read at every call.
bool sp_IsReplaceGeomInCalcAnalytic();

// Approximates a general surface (with bTorusAsGeneral also a torus; with
// bMode31 planes allowed) and installs the result: replacing the geometry
// when QRV_REPLACE_GEOM_IN_CALC_ANALYTIC is set, otherwise copying the form
// code, rotation parameter, normal direction and analytic record onto it.
// *pbChanged (may be null) 1 when something was installed. 0; -1 the
// analytic form could not be attached (the surface is then marked general,
// error record); 99 after an error record.
int sp_ApproximateFaceBaseSurfIntoAnalytic(const double adTol[3], double dTol, AX_ELEMENT* pzFace,
                                           int bTorusAsGeneral, int bMode31, int* pbChanged);

#endif
