// The undo state of a model: its session's undo manager records changes
// of the object model between undo points.
#ifndef AX_UNDO_MODEL_H
#define AX_UNDO_MODEL_H

#include "hdr/ax_ElementRecord.h"

// *pbEnabled 1 when the model's undo is on, and *pnLevels its undo level
// count; either output may be null. 0; 99 when the model has no session or
// no undo manager ("pzUndoManager != 0").
int ax_IsModelUndoEnabled(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels);

#endif
