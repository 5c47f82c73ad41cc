// The fillet faces of a body broken as the S-brep construction needs them.
#ifndef SP_OPTIMIZE_ALL_FILLET_FACES_IN_BODY4_SBREP_CREATION_H
#define SP_OPTIMIZE_ALL_FILLET_FACES_IN_BODY4_SBREP_CREATION_H
#include "hdr/ax_ElementRecord.h"
#include <cstdint>
// sp_BreakFilletFacesWithMultiAdjacentFacesInBody; *pbChanged (may be null)
// 1 when the body's largest face id grew, else 0 (0 also after a failure).
// 0, or 99 on any failure.
int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                  double dTol, double dMaxRadius, double dAngleTol, int* pbChanged);
#endif
