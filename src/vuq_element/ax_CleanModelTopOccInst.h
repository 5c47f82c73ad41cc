// Moving the placements of a model's top occurrence instances down into
// what they place, so that writers and checks find no transformation at
// the top level.
#ifndef AX_CLEAN_MODEL_TOP_OCC_INST_H
#define AX_CLEAN_MODEL_TOP_OCC_INST_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccTree;
}

// The top instances with "$Xform" hand it to the occurrence under them, the
// component's own tree, its representation's geometry (annotation offsets
// inverted for a mirroring placement) and the placements of the next
// level, and lose it. A component that several occurrences use keeps its
// placement at the top: moving its geometry would move every use. 0; 99.
int ax_CleanModelTopOccInst(const mox::KxmModelSessionPtr& pzModel);
// On the current model's session.
int ax_CleanModelTopOccInstAll();
// The model's current occurrence tree, null when it has none.
void st_GetCurrentOccTree(const mox::KxmModelSessionPtr& pzModel, mox::KxmSmartPtr<mox::KxmOccTree>* ppzTree);

#endif
