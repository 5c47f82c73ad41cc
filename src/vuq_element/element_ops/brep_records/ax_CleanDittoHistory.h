// Removes the histories of ditto primitives (index 0 or below) before a
// version-1 write, with their attribute uses: the ditto records carry them.
#ifndef AX_CLEAN_DITTO_HISTORY_H
#define AX_CLEAN_DITTO_HISTORY_H

#include "hdr/ax_ElementRecord.h"

// Every history of the body whose index is below 1 leaves the body's list
// (16), loses its attribute uses and is freed; a history that fails is
// logged and the walk goes on (one whose uses could not all be deleted has
// left the list and is not freed). 0; 1 null body; 11 the walk.
int ax_CleanDittoHistoryInBody(_AX_BODY* pzBody);
// ax_CleanDittoHistoryInBody on every body of the current model. 0; 1 the
// walk.
int ax_CleanDittoHistory();

#endif
