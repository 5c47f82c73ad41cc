// Whole-body fillet recognition and the fillet services that the S-brep
// construction calls around it. Until the recognition itself is built,
// each of them refuses with AX_RC_NOT_AVAILABLE and an error record that
// names it, so that a caller never takes the body for recognised.
#ifndef SP_CHECK_ALL_FILLET_H
#define SP_CHECK_ALL_FILLET_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Recognises the body's fillet faces, fillets and fillet corners and gives
// them their attributes. bSelected: start from the user's selection;
// bKeepGiven: keep the fillet faces that are given elements.
int sp_CheckAllFilletInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected,
                             int bKeepGiven);
// Rearranges the body's fillet faces for the S-brep construction; count and
// ids (either may be null) restrict it to those fillets; *pbChanged (may be
// null) 1 when faces were added.
int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                  double dTol, double dMaxRadius, double dAngleTol, int* pbChanged);
// Whether the face can be taken for a fillet that is no removal target; if
// so it gets a non-target fillet-face attribute. Every output may be null.
int sp_PresumeFaceToBeNonTargetFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                      int eDirection, int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle,
                                      int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                                      double* pdAngleTolOut);

#endif
