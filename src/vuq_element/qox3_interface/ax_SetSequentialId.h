// Renumbering the elements of bodies in a fixed order: vertices, edges,
// loops, trimmed surfaces, faces, shells, volumes, each kind from 1; the
// attributes of bodies by a call of their own; the face uses of a shell,
// which no index table knows, from a running counter. Every renumbered
// kind's id index table is emptied and refilled, so that afterwards it
// knows each element of the kind under its new id and nothing else.
//
// The model-wide forms make each loaded body the current body in turn;
// the current body and the user-interrupt callback are the same afterwards
// (the callback is not called meanwhile: a renumbering stopped half-way
// would leave ids that are no longer unique).
#ifndef AX_SET_SEQUENTIAL_ID_H
#define AX_SET_SEQUENTIAL_ID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Each kind numbered through the bodies in model order, one counter per
// kind for the whole model: ids of a kind are unique in the model. 0; 99
// ("ax_DoForAllWithData" when a body cannot be numbered, no model).
int ax_SetSequentialId();
// The seven kinds of the one body, each from 1. 0; 99 (null or no body,
// a table that cannot be had).
int ax_SetSequentialIdInBody(AX_ELEMENT* pzBody);
// The attributes of every body, one counter from 1 through the bodies in
// model order. 0; 99 as ax_SetSequentialId.
int ax_SetSequentialIdToAttributes();
// The face uses of the shell get *piCounter, *piCounter + 1, ... in shell
// order; *piCounter is one past the last afterwards. 0; 1 a null counter
// or a null handle or one of no live shell ("NULL pointer"); otherwise the
// result of the walk (a failing ax_setidx is logged with 11 and the walk
// goes on).
int ax_SetSequentialIdToTFaceInShell(AX_ELEMENT* pzShell, int32_t* piCounter);

#endif
