// Removal of what belongs to no closed volume: faces of open shells, isolated
// edges and vertices.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_REMOVE_NON_SOLID_ELEMENT_ALL2_H
#define AX_REMOVE_NON_SOLID_ELEMENT_ALL2_H

#include "hdr/ax_ElementRecord.h"

// One body; a body left empty is removed.
int ax_RemoveNonSolidElementInBody(_AX_BODY* pzBody, int bRemoveEmpty);
// Every loaded body; with bRemoveEmpty also the bodies left empty.
int ax_RemoveNonSolidElementAll2(int bRemoveEmpty);

#endif
