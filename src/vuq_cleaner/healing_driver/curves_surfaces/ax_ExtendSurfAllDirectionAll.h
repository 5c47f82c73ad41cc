// Trimmed surfaces whose NURBS surface is replaced by one extended beyond
// every boundary that can be extended, for one trimmed surface or for all
// trimmed surfaces of one analytic type.
#ifndef AX_EXTEND_SURF_ALL_DIRECTION_ALL_H
#define AX_EXTEND_SURF_ALL_DIRECTION_ALL_H

#include "hdr/ax_ElementRecord.h"

// The surface is replaced only when the extension was made and accepted
// (bCheckSelfInt: an extension that makes a free-form surface intersect
// itself is refused); *pbChanged (may be null) 1 when it was. 0, also when
// nothing changed; 1 a null trimmed surface ("NULL pointer"); 10 the
// tolerances; 11 the copy of the geometry; 12 the surface element; 13 the
// extension; 32 the replacement.
int ax_ExtendSurfAllDirection2(AX_ELEMENT* pzTSur, double dDistance, int bCheckSelfInt, int* pbChanged);
// With the self-intersection test.
int ax_ExtendSurfAllDirection(AX_ELEMENT* pzTSur, double dDistance, int* pbChanged);

// The same with up to three tries at shorter distances; the first failing
// callee's code, pushing nothing of its own, else 0.
int st_ExtendSurfAllDirectionRetry(AX_ELEMENT* pzTSur, double dDistance);

// Every trimmed surface of the body whose surface has the analytic type
// (ac_GetNbfType codes) through the retrying form, failures logged,
// progress 0 to 100. 0; 1 a null body; the walk's code.
int ax_ExtendSurfAllDirectionInBody(AX_ELEMENT* pzBody, int iType, double dDistance);
// Every loaded body of the current model.
int ax_ExtendSurfAllDirectionAll(int iType, double dDistance);

#endif
