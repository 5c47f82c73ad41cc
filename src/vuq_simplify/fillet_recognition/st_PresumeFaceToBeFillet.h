// The presumption of one kind (503, 1000077 or 1000101), shared by its
// entries; see sp_CheckFiiletFace.h.
#ifndef ST_PRESUME_FACE_TO_BE_FILLET_H
#define ST_PRESUME_FACE_TO_BE_FILLET_H

#include "vuq_simplify/fillet_recognition/sp_CheckFiiletFace.h"

int st_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int iDirSelector,
                             int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle, int iKind, int bProbe,
                             int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut,
                             SP_FILLET_PROBE_RECORD* pzRecord);

#endif
