// The arrangement of fillet faces that the S-brep construction needs.
#ifndef SP_OPTIMIZE_ALL_FILLET_FACES_IN_BODY4_SBREP_CREATION_H
#define SP_OPTIMIZE_ALL_FILLET_FACES_IN_BODY4_SBREP_CREATION_H
#include "hdr/ax_ElementRecord.h"
#include <cstdint>
// Rearranges the body's fillet faces for the S-brep construction; count and
// ids (either may be null) restrict it to those fillets; *pbChanged (may be
// null) 1 when faces were added.
int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                  double dTol, double dMaxRadius, double dAngleTol, int* pbChanged);
#endif
