// Puts the current model's attributes in dependency order for the legacy
// writers: every model attribute stands behind the model attributes that it
// relates to, so that a reader meets an attribute before those that refer
// to it. Attributes that relate to no model attribute keep their places.
#ifndef AX_SORT_ATTRIBUTE_H
#define AX_SORT_ATTRIBUTE_H

// Relations that run in a circle are placed as far as they go: an
// attribute already being placed is not placed again from inside itself.
// 0; 1 the model's attributes could not be listed; 2 no memory; 13 placing
// an attribute failed (those placed before stay placed).
int ax_SortAttribute();

#endif
