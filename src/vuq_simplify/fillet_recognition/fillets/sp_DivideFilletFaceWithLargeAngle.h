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
// afterwards. 0; 12 the ids of the fillet faces; 21 the fillets (or no id
// array for a positive count); 22 a fillet; 31 a face's fillet-face query;
// 32 its attribute or arc angle; 51 the validation or the rebuilt ids; 52
// the corner check; 99 a user interruption or an exception. The failing cut
// of one fillet, and the recognition of a piece, are logged and the work
// goes on.
int sp_DivideFilletFaceWithLargeAngle(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                      double dMaxRadius, double dAngleTol, double dLimit, int iMode);

#endif
