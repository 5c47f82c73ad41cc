#ifndef SP_PRESUME_FACE_TO_BE_FILLET3_H
#define SP_PRESUME_FACE_TO_BE_FILLET3_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_FilletProbeRecord.h"

// The presumption. *piIsFillet: the status of the attempt that succeeded
// (1 or 3 fillet face, 2 fillet corner, 1 non-target), 0 when none did; the
// relaxed values of that attempt go to the optional outputs. The settings
// it changes are back on return. 0; 1 "NULL pointer"; 2 "Illegal attribute
// type"; 3, 4 tolerances; 11 the width; 12 the first check; 99.
int sp_PresumeFaceToBeFillet3(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionG2, int bOptionFreeEdges, int bProbe,
                              double dMaxFilletAngle, int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                              double* pdAngleTolOut, SP_FILLET_PROBE_RECORD* pzRecord);

#endif
