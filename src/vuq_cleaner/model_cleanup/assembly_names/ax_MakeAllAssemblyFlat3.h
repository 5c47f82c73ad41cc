// Flattening of the assembly structure of the current model in the legacy
// element form, in nine modes: plain transformed bodies (1, 2), one new top
// assembly (5), one combined body (4, 6), one per top assembly (7), the
// structure kept with transformed bodies (8) or with one combined body per
// assembly (9). Mode 3 is refused.
#ifndef AX_MAKE_ALL_ASSEMBLY_FLAT3_H
#define AX_MAKE_ALL_ASSEMBLY_FLAT3_H

#include "hdr/ax_ElementRecord.h"

// The display and colour options from INSTANCE_ATTR_TO_ELEM (bits 1, 0).
int ax_MakeAllAssemblyFlat(unsigned int uMode);
int ax_MakeAllAssemblyFlat2(unsigned int uMode, int bDisplayOption, int bColorOption);
// 0, or the code of the failing site (see the source), each pushed under
// "ax_MakeAllAssemblyFlat3"; 99 for an exception.
int ax_MakeAllAssemblyFlat3(unsigned int uMode, int bDisplayOption, int bColorOption, int bOverwrite, int bIsSet);

#endif
