// Release of a body's preview facets.
#ifndef AX_FREE_PREVIEW_IN_BODY_H
#define AX_FREE_PREVIEW_IN_BODY_H

struct _AX_BODY;

// Frees the blocks of facet slots 0 to 9 and clears the slots, then sets the
// facet count to 0. 5 when a slot cannot be read (the remaining facets
// stay; also for a null body), 15 when the count cannot be set.
int ax_FreePreviewInBody(_AX_BODY* pzBody);

#endif
