// Whole-body fillet recognition and the fillet services that the S-brep
// construction calls around it. Until the recognition itself is built,
// each of them refuses with AX_RC_NOT_AVAILABLE and an error record that
// names it, so that a caller never takes the body for recognised.
#ifndef SP_CHECK_ALL_FILLET_H
#define SP_CHECK_ALL_FILLET_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_simplify/fillet_recognition/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"
#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeNonTargetFillet.h"

// Recognises the body's fillet faces, fillets and fillet corners and gives
// them their attributes. bSelected: start from the user's selection;
// bKeepGiven: keep the fillet faces that are given elements.
int sp_CheckAllFilletInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected,
                             int bKeepGiven);
#endif
