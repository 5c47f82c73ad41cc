// Division of fillet faces whose cross-sections sweep a large arc: each such
// face is cut along its arc direction and the cut is carried on through the
// neighbouring faces of its fillet, so that the whole chain is divided
// consistently; the pieces and the other fillet faces are recognised again.
#ifndef SP_DIVIDE_FILLET_FACE_WITH_LARGE_ANGLE_H
#define SP_DIVIDE_FILLET_FACE_WITH_LARGE_ANGLE_H

#include "hdr/ax_ElementRecord.h"

// The large-angle fillet faces (largest arc angle above dLimit radians) of
// the fillets whose ids (*paiFilletId, *pnFillet of them; ax_calloc) are
// given with a count of 0 or more, or of the whole body (null or negative
// count); in selection mode the count and array are rebuilt to take in the
// fillets of the pieces. iMode 0 validates the fillet faces and corners
// afterwards. 0; 12, 13 the working lists; 21 the fillets; 22 a fillet; 31,
// 32 a selected fillet's faces; 42, 43 the recognition of the pieces; 51 the
// validation or the rebuilt ids; 52 the corner check; 99 a user interruption
// or an exception. The failing cut of one fillet is logged and the next
// fillet follows.
int sp_DivideFilletFaceWithLargeAngle(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                      double dMaxRadius, double dAngleTol, double dLimit, int iMode);

#endif
