// The largest id in use of an element kind, for callers that number new
// elements one above it: per kind in the current body (the id tables keep
// the largest id ever entered), and the largest body id of the model.
#ifndef AX_MAX_ELEMENT_ID_H
#define AX_MAX_ELEMENT_ID_H

// Of the current body: edges, trimmed surfaces, loops, faces, shells,
// volumes. 0; 1 null output ("NULL pointer"); 2 no current body; 3 the
// body's table cannot be read.
int ax_mxegid2(int* piId);
int ax_mxtsid2(int* piId);
int ax_mxlpid2(int* piId);
int ax_mxfcid2(int* piId);
int ax_mxshid2(int* piId);
int ax_mxvlid2(int* piId);
// Of all bodies of the current model: the largest over the bodies, 0 for a
// model without bodies or without elements of the kind. *piId is -1 until
// every body answered. 0; 1 null output; 4 no current model; 5 the body
// list; 3 a body's table cannot be read.
int ax_mxegid(int* piId);
int ax_mxtsid(int* piId);
int ax_mxlpid(int* piId);
int ax_mxfcid(int* piId);
int ax_mxshid(int* piId);
int ax_mxvlid(int* piId);
// The largest id of the current model's bodies, 0 without bodies; *piId
// is -1 until every body was read. 0; 1 null output; 4 no current model; 5
// the body list; the code of ax_getidx for an unreadable body id.
int ax_mxbdid(int* piId);

#endif
