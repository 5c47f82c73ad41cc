// The ends of a vertex's edges fitted to the vertex, with the options of
// the edge-removal and seam callers passed through as they come.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_FITEDGETERMSTOVERTEX3_H
#define HL_FITEDGETERMSTOVERTEX3_H

#include "hdr/ax_ElementRecord.h"

int hl_FitEdgeTermsToVertex3(const double adTol[3], AX_ELEMENT* pzVertex, int iArg3, int iArg4, int iArg5,
                             int iArg6, int iArg7, int iArg8, int iArg9, int iArg10);

#endif
