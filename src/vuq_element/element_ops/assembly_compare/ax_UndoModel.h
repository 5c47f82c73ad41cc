// Model undo and redo on top of the object model's undo manager. Undo is
// switched on per model for one of two scopes: the assembly scope ties the
// top elements of the model's top occurrence trees to the model component,
// the body scope every body of the model's body list. Around each undo and
// redo the version-2 assemblies and bodies are taken apart and built again
// from the object model with their former type codes and ids.
//
// Handles held across an undo or redo: a version-2 assembly or body whose
// object-model counterpart is still there after the step is the same record
// afterwards (the handle stays valid). One whose counterpart the step took
// away keeps its memory as a retired record whose type code is
// AX_TYPE_NONE, so that ax_GetElementType tells a stale handle from a live
// one instead of reading freed memory.
#ifndef AX_UNDO_MODEL_H
#define AX_UNDO_MODEL_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmOpMemento;
}

// An undo point handed out by the add functions.
typedef mox::KxmOpMemento* AX_UNDO_POINT;

enum : int {
    AX_UNDO_RC_OK = 0,
    // Nothing done: undo off or blocked, nothing to undo, point declined.
    AX_UNDO_RC_DECLINED = 1,
    // Switching on in assembly scope: a body has no object-model body.
    AX_UNDO_RC_NO_QOX3_BODY = 2,
    AX_UNDO_RC_INTERNAL = 99,
};

// ---- switching (levels: the largest number of undo points kept) ----
int ax_SetModelUndoEnabled(_AX_MODEL* pzModel, int bEnable, int nLevels);
int ax_SetModelUndoEnabledForBody(_AX_MODEL* pzModel, int bEnable, int nLevels);

// *pbEnabled 1 when the model's undo is on, and *pnLevels its undo level
// count; either output may be null. 0; 99 when the model has no session or
// no undo manager ("pzUndoManager != 0").
int ax_IsModelUndoEnabled(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels);
int ax_IsModelUndoEnabledForBody(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels);

// ---- undo points: 0 added (stored through ppzPoint when given), 1 undo
// off or nothing to close into a point, 99 error. bForce makes a point
// even when nothing changed since the last one. ----
int ax_AddModelUndoPoint2(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT* ppzPoint);
int ax_AddModelUndoPoint2ForBody(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT* ppzPoint);
int ax_AddModelUndoPoint(_AX_MODEL* pzModel, int bForce);
int ax_AddModelUndoPointForBody(_AX_MODEL* pzModel, int bForce);

// ---- undo and redo: 0 done, 1 nothing to do or refused, 99 error (the
// version-2 assemblies and bodies are rebuilt from the object model as it
// stands even then). bForce makes the opposite point even when it would
// hold no change. ----
int ax_UndoModel(_AX_MODEL* pzModel, int bForce);
int ax_UndoModelForBody(_AX_MODEL* pzModel, int bForce);
int ax_RedoModel(_AX_MODEL* pzModel, int bForce);
int ax_RedoModelForBody(_AX_MODEL* pzModel, int bForce);

// ---- queries: 0 (outputs 0 while undo is off) or 99 ----
int ax_IsModelUndoable(const _AX_MODEL* pzModel, int* pbUndoable);
int ax_IsModelUndoableForBody(const _AX_MODEL* pzModel, int* pbUndoable);
int ax_IsModelRedoable(const _AX_MODEL* pzModel, int* pbRedoable);
int ax_IsModelRedoableForBody(const _AX_MODEL* pzModel, int* pbRedoable);
int ax_IsModelChangedAfterLastUndoPoint(const _AX_MODEL* pzModel, int* pbChanged);
int ax_IsModelChangedAfterLastUndoPointForBody(const _AX_MODEL* pzModel, int* pbChanged);

// Marks the point removed: its changes stay and an undo passes through it.
// The newest point while nothing changed since it needs bForce. 0 marked; 1
// undo off or not removed; 99 error.
int ax_RemoveModelUndoPoint(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT pzPoint);
int ax_RemoveModelUndoPointForBody(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT pzPoint);
// Clears the undo and redo histories. 0 (also with undo off) or 99.
int ax_RemoveModelAllUndoPoints(_AX_MODEL* pzModel);
int ax_RemoveModelAllUndoPointsForBody(_AX_MODEL* pzModel);

// Builds the version-2 assemblies and bodies of a model whose element layer
// holds none from its object model, then numbers element and attribute ids
// sequentially. 0, or 99 when a step failed.
int ax_ConstructVuqAsmTreeFromMoxAsmTree(_AX_MODEL* pzModel);

// Retired records kept for stale handles (test and diagnostics).
size_t ax_GetRetiredUndoRecordCountForVuqInternalUse();

#endif
