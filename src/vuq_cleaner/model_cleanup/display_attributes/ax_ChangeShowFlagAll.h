// Edge curves hidden once they trim a face: an edge with at least one UV
// curve gets its curve's display flag set to 0; free edges keep theirs.
#ifndef AX_CHANGE_SHOW_FLAG_ALL_H
#define AX_CHANGE_SHOW_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_ChangeShowFlagAll();
// Every edge of the body over a snapshot, error mode 0. 0; 1 "NULL
// pointer"; else the walk's own code.
int ax_ChangeShowFlagInBody(AX_ELEMENT* pzBody);
// One edge. 0; 11 its UV curves; 21 its curve; 22 the display flag.
int st_ChangeShowFlagOfEdge(AX_ELEMENT* pzEdge);

#endif
