// The largest vertex id, as the id tables keep it: the largest id ever
// entered, so that a new vertex numbered one above never meets an id in use.
#ifndef AX_MXVXID_H
#define AX_MXVXID_H

// Of the current body. 1 null output ("NULL pointer"); 2 no current body;
// 3 no vertex table.
int ax_mxvxid2(int* piId);
// Over every body of the current model; 0 without bodies. *piId is -1
// while the walk runs and stays -1 when a body fails, whose code is
// returned. 1 null output; 4 no current model; 5 the body list.
int ax_mxvxid(int* piId);

#endif
