// Moves the placements of a model's top occurrence instances (those under
// the root of its current occurrence tree) down into what each places: the
// occurrence, the component's own tree, its representation's geometry and
// the placements of the next level, so that the top level carries none.
#ifndef AX_CLEAN_MODEL_TOP_OCC_INST_H
#define AX_CLEAN_MODEL_TOP_OCC_INST_H

namespace mox {
class KxmModelSession;
}

// A part that several occurrences use keeps its placement at the top (with
// a warning): moving its geometry would move every use of it.
// 0 (also without tree or root); 99 "!pzModel.IsNull()" or after an
// exception, which stops the run: instances handled before stay so.
int ax_CleanModelTopOccInst(mox::KxmModelSession* pzModel);
// The same for the current model. 0, 99.
int ax_CleanModelTopOccInstAll();

#endif
