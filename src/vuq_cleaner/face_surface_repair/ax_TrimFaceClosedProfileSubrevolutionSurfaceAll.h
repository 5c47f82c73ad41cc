// Faces on general surfaces whose profile closes on itself (both ends of one
// parameter direction collapse into one pole) and folds back over itself are
// trimmed to the face before other repairs.
#ifndef AX_TRIM_FACE_CLOSED_PROFILE_SUBREVOLUTION_SURFACE_ALL_H
#define AX_TRIM_FACE_CLOSED_PROFILE_SUBREVOLUTION_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/ax_DoForAll.h"

// Every face of the body over a checked snapshot with the calculation
// tolerances, error mode 0. 0; 1 "NULL pointer"; 2 the tolerances; else the
// walk's own code.
int ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(AX_ELEMENT* pzBody);

// One face (adTol: the calculation tolerances). Only unknown and general
// NURBS surfaces are looked at, and a face with a UV curve without 2D curve
// is left. 0 also when nothing is trimmed; 1 the geometry; 2 the type; 3
// the UV-curve check; 4 the pole flags; 10 the parameter range; 11 the end
// points; 12 the derivatives; 1 the trim; 99 an exception.
int st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(const double adTol[3], AX_ELEMENT* pzFace);

// The body entry of the trims: the body made current (the trim finds its
// face again by id there, and new surfaces take their ids from it), the face
// function run on every face with the calculation tolerances. Codes as
// ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody.
int st_TrimFacesInBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR_WITH_TOL pfFace);

// 0 when the UV curve has its 2D curve, -1 when not, 1 when it cannot be read.
int st_CheckUvcExistence(AX_ELEMENT* pzUvc);
// The UV-curve check of the trims: 0 every UV curve of the face has its 2D
// curve; -1 some has not; a positive code when a loop walk failed.
int st_CheckFaceUvcExistence(AX_ELEMENT* pzFace);

#endif
