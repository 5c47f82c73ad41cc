// Whole-body fillet recognition: the fillet faces, fillets and fillet
// corners of a body are found and recorded as feature attributes on it.
// The three recognition values travel in this order everywhere: dTol the
// circularity tolerance (0 or less: the model's third calculation
// tolerance), dMaxRadius the largest fillet radius (negative: no limit),
// dAngleTol an angle tolerance in degrees. Each entry answers 0 or 99 (the
// failing step logged); attributes made before a failing step stay.
#ifndef SP_CHECK_ALL_FILLET_H
#define SP_CHECK_ALL_FILLET_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFilletInBody2.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeNonTargetFillet.h"

// bSelected: start from the user's selection of fillet faces and keep only
// what it touches; bKeepGiven 0: fillet faces that are non-target elements
// lose their attribute. A non-target body is left as it is (0).
int sp_CheckAllFilletInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected,
                             int bKeepGiven);
int sp_CheckAllFilletInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
// Every body of the current model; the first body that fails ends the walk
// with its code.
int sp_CheckAllFillet2(double dTol, double dMaxRadius, double dAngleTol, int bSelected);
int sp_CheckAllFillet(double dTol, double dMaxRadius, double dAngleTol);
// Deletes the body's fillets, fillet faces and corners and recognises them
// again with the fillet settings at their defaults and the connection check
// on; every fillet setting is as before afterwards. The recognition's code.
int sp_ReCheckAllFilletInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
// Deletes every attribute of the type owned by the body; 11 when they
// cannot be listed.
int st_RemoveAttrInBody(AX_ELEMENT* pzBody, int iType);

// The two sides of a thin wall agree: a fillet face facing a non-target
// fillet face of the other convexity is taken back, or the other promoted,
// as the consistency mode says.
int sp_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
// An expanded fillet-face sequence that runs into a plain face while every
// face before has a G1-discontinuous side loses those fillet faces; every
// sequence attribute is deleted.
int st_RemoveUnnecessaryFilletByCheckingConnectingFilletAllInBody(AX_ELEMENT* pzBody, double dAngleTol);
#endif
