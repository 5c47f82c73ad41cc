// The colours of the current model's own reference axes mapped by a colour
// mode (ax_GetModifiedColorId: 1 the nearest basic colour, 2 colour id to
// colour-table entry, 3 entry to colour id). The bodies' axes are their
// bodies' concern: mapping them here as well would map them twice.
#ifndef AX_APPROXIMATE_AXIS_COLOR_IN_MODEL_H
#define AX_APPROXIMATE_AXIS_COLOR_IN_MODEL_H

// An axis is written only when its colour changes; an axis without colour
// is left alone. Stops at the first failing axis (those before stay
// written). 0; 11 listing the axes; 21 reading, 22 mapping, 23 writing a
// colour.
int ax_ApproximateAxisColorInModel(int iMode);

#endif
