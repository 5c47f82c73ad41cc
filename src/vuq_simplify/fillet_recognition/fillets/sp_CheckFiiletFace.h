// The fillet face check of a face or a body: the fillet conditions turned
// into fillet-face (503), extended fillet-face (1000101) and non-target
// fillet-face (1000077) attributes, fillet corners, the G2 mark and the
// invalid-fillet mark. The presumption tests a face again and again with
// relaxed parameters until it qualifies or every parameter is at its limit.
//
// dTol (<= 0: the third calculation tolerance), dMaxRadius (negative: no
// limit) and dAngleTol (degrees) as in sp_CheckFilletFaceCondition.h.
#ifndef SP_CHECK_FIILET_FACE_H
#define SP_CHECK_FIILET_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNonTargetFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_FilletProbeRecord.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet2.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet3.h"

// The check of one kind (503 or 1000101); with probe nothing is written
// and the record (optional) is filled.
int st_CheckFilletFace2(AX_ELEMENT* pzFace, int iKind, double dTol, double dMaxRadius, double dAngleTol,
                        double dSideFactor, double dSweepTol, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                        int bProbe, int* piStatus, SP_FILLET_PROBE_RECORD* pzRecord);

int sp_PresumeFaceToBeExtendedFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                     int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                                     double* pdMaxRadiusOut, double* pdAngleTolOut);

// The convexity (+1, -1, 0) of a recognised fillet face, measured again
// with relaxed parameters when needed. 0; 11 the attribute; 12 the first
// measure; 99 (also "0 != pfConvexity").
int sp_CheckFilletFaceConvexityType(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFilletFaceAttr,
                                    int* piConvexity);

#endif
