// Walkers of the negative-weight marking over UV curves and trimmed
// surfaces.
#ifndef AX_MARK_NEGATIVE_WEIGHT_WALKS_H
#define AX_MARK_NEGATIVE_WEIGHT_WALKS_H

#include "hdr/ax_ElementRecord.h"

// st_MarkTSurNegativeWeight for every trimmed surface of the body,
// progress 0 to 100, error mode 0. 0; 1 null body; 11 the walk.
int ax_MarkTSurNegativeWeightInBody(AX_ELEMENT* pzBody);
// st_MarkUvcNegativeWeight for every UV curve of every edge of the body
// (progress 0 to 100 over the edges), error mode 0. 0; 1 null body; 11 the
// walk.
int ax_MarkUvcNegativeWeightInBody(AX_ELEMENT* pzBody);
// The same for every loaded body of the current model.
int ax_MarkUvcNegativeWeightAll();

#endif
