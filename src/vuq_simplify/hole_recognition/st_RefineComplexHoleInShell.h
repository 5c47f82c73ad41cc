// Refinement of complex holes inside one shell, in the shape of an element
// callback: lDiameter carries the address of the diameter limit.
#ifndef ST_REFINE_COMPLEX_HOLE_IN_SHELL_H
#define ST_REFINE_COMPLEX_HOLE_IN_SHELL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_RefineComplexHoleInShell(AX_ELEMENT* pzShell, int64_t lDiameter);

#endif
