// Whether some body of the current model (version-2 form) already sits
// under an assembly of its own name with a placement other than the
// identity.
#ifndef AX_CHECK_LOWEST_ASSEMBLY_TO_DURUZAR_H
#define AX_CHECK_LOWEST_ASSEMBLY_TO_DURUZAR_H

#include "hdr/ax_ElementRecord.h"

// One body: *pbFound 1 when one of its instances lies in an assembly of the
// body's name (case-insensitive when bIgnoreCase) and any entry of its 4x4
// matrix differs from the identity's by more than 1e-12. 0; 1 null
// output; 11 the instances, 12 the body's name, 21 an instance's parent,
// 22 its name, 23 the matrix.
int st_CheckLowestAssemblyAboveBody(_AX_BODY* pzBody, int bIgnoreCase, int* pbFound);
// Every body in list order until one is found. 0; 1 null output; 21 the
// bodies cannot be read; 31 a body's check failed.
int ax_CheckLowestAssemblyToDuruzar(int bIgnoreCase, int* pbFound);

#endif
