// Moving the dividing parameters of a face towards its vertices.
#ifndef ST_FIT_DIVIDING_PARAMETERS_2_VERTEX_H
#define ST_FIT_DIVIDING_PARAMETERS_2_VERTEX_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Moves, in place, the dividing parameters of direction iDirection (0 u,
// 1 v) of the face towards the parameters of its vertices by dFraction.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and leaves them as given.
int st_FitDividingParameters2Vertex(double dFraction, AX_ELEMENT* pzFace, int iDirection,
                                    std::vector<double>* pvParam, bool bFlag);

#endif
