// Projection of a point onto the nearest of some faces.
#ifndef ST_PROJECT_POINT_ONTO_FACES_H
#define ST_PROJECT_POINT_ONTO_FACES_H

#include "hdr/ax_ElementRecord.h"

// Tries *piFace first when it is not negative and leaves there the index
// of the face hit. Not built yet: refuses with AX_RC_NOT_AVAILABLE and an
// error record naming itself.
int st_ProjectPointOntoFaces(const double adPnt[3], int nFace, AX_ELEMENT* const* apzFace, const int* aiFaceDir,
                             int* piFace, double adUv[2], double adOnFace[3], double adNormal[3]);

#endif
