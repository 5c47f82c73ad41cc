// Projection of a point onto the nearest of some faces.
#ifndef ST_PROJECT_POINT_ONTO_FACES_H
#define ST_PROJECT_POINT_ONTO_FACES_H

#include "hdr/ax_ElementRecord.h"

// With *piFace >= 0 the point is projected onto that face from adUv first
// and the answer taken there, unless several faces are given and the
// projection reports its status flag; otherwise onto every face from its
// nearest point, keeping the nearest (the first on ties) and writing its
// index to *piFace. adUv, adOnFace and adNormal receive the foot's
// parameters, position and normal (reversed for direction -1). 0; -1 no
// face took the point; 99 (logged; also null outputs or an index out of
// range).
int st_ProjectPointOntoFaces(const double adPnt[3], int nFace, AX_ELEMENT* const* apzFace, const int* aiFaceDir,
                             int* piFace, double adUv[2], double adOnFace[3], double adNormal[3]);

#endif
