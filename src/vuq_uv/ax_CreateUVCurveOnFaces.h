// Computing the UV curves of faces from their edges' 3D curves.
//
// This form covers faces on planes (a bilinear patch whose four control
// points make a parallelogram, with equal weights): the UV curve of an
// edge is its curve mapped into the plane's parameters, exact for any
// NURBS curve that lies in the plane. A face on another surface is not
// done: its UV curves must come with the model (the record
// "UV curves cannot be made on this surface form yet").
#ifndef AX_CREATE_UV_CURVE_ON_FACES_H
#define AX_CREATE_UV_CURVE_ON_FACES_H

#include "hdr/ax_ElementRecord.h"

// For each face i with fit tolerance adFaceTol[i]: UV curves that already
// hold 2D geometry are kept, the others are computed; acDone[i] 1 when every
// loop of the face has its UV curves afterwards. An edge curve farther than
// the fit tolerance from the plane leaves the face not done. 0; 1 null
// argument ("NULL pointer"); 2 the face's loops or UV curves cannot be
// listed; 3 a UV curve could not be stored.
int ax_CreateUVCurveOnFaces(const double adTol[3], int iKeepFncUvCalc, int iUvOption, int nFace,
                            AX_ELEMENT** apFace, const double* adFaceTol, char* acDone);

// One face with the given fit tolerance; 4 when it is not done.
int ax_CreateUVCurveOnFace(const double adTol[3], double dFitTol, AX_ELEMENT* pFace);

#endif
