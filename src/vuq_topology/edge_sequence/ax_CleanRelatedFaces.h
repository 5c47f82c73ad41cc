// Repair of the faces next to a filled region: faces are named by id, since
// an earlier repair may have replaced the element behind a handle.
#ifndef AX_CLEAN_RELATED_FACES_H
#define AX_CLEAN_RELATED_FACES_H

// For each id that still names a face of the current body, in order: the
// face is cleaned where its loops touch themselves, and, when the id still
// names a face then, its inner seams are removed. A failing repair is
// logged and the work goes on. Always 0.
int ax_CleanRelatedFaces(int nFace, const int aiFaceId[]);

#endif
