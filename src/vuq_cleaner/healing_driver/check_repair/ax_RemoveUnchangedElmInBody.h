// Removing what healing left untouched: the faces that nothing changed
// (faces sharing a non-empty identification text stand or fall together),
// then the edges, vertices and trimmed surfaces that no face uses any more
// and that nothing changed. Changes are judged on the all modify numbers.
#ifndef AX_REMOVE_UNCHANGED_ELM_IN_BODY_H
#define AX_REMOVE_UNCHANGED_ELM_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Deletes as it goes: a failure part way leaves what was deleted. 0; 1 the
// faces or their identifications unreadable (nothing deleted yet); 11 a
// face's modification test; 12 edges, 13 vertices, 14 trimmed surfaces (a
// walk that ended early; failing elements are logged and skipped).
int ax_RemoveUnchangedElmInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; a failing body is logged.
int ax_RemoveUnchangedElmAll();

#endif
