// Note hierarchies broken into one note per element, so that the clean-up
// can give every element its own note: a note's properties are handed down
// to everything below it.
#ifndef AX_BREAK_NOTE_HIERARCHY_H
#define AX_BREAK_NOTE_HIERARCHY_H

#include "hdr/ax_ElementRecord.h"

// Flag 2: the note's properties go to a new single-element note on every
// element of the hierarchy below it, and the note goes unless it relates
// to at most one element and nothing else. Flag 1: nothing is copied; the
// note goes when it relates to another note. 0; 1 null pointer ("NULL
// pointer"); the worker's codes (nothing deleted then).
int ax_BreakNoteHierarchy(AX_ELEMENT** ppzNote, int iFlag);
// The recursive worker; *pfKeep 1 when the note stays as it is. 1 null keep
// ("NULL pointer"), 2 "Illegal flag", 3 related items, 4 note creation, 5
// property, 6 a related note's hand-down, 7 a note met twice on one path
// (a hierarchy that loops).
int ax_AssignPropertyToEachElement(AX_ELEMENT* pzNote, int nProperty, char** apcName, char** apcValue, int iFlag,
                                   int* pfKeep);

#endif
