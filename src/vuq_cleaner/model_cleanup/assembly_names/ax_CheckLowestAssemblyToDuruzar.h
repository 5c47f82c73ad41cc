// Whether some body of the current model sits under an assembly of its own
// name with a placement other than the identity: such a lowest assembly
// cannot be merged into its body by the same-name avoidance.
#ifndef AX_CHECK_LOWEST_ASSEMBLY_TO_DURUZAR_H
#define AX_CHECK_LOWEST_ASSEMBLY_TO_DURUZAR_H

#include "hdr/ax_ElementRecord.h"

// *pbFound 1 when an instance of the body under an assembly of the body's
// name (ASCII case ignored when bIgnoreCase) has a matrix entry more than
// 1e-12 from the identity. 0; 1 null pbFound; 11 the instances; 12 the
// body's name; 21 an instance's parent; 22 its name; 23 the matrix.
int st_CheckLowestAssemblyAboveBody(_AX_BODY* pzBody, int bIgnoreCase, int* pbFound);
// Every body in list order until one is found. 0; 1 null pbFound; 21 the
// bodies; 31 st_CheckLowestAssemblyAboveBody.
int ax_CheckLowestAssemblyToDuruzar(int bIgnoreCase, int* pbFound);

#endif
