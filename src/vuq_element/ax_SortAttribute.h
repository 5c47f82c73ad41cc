// Puts the current model's attributes in the order the writers want; the
// kernel keeps them in that order already. 0.
#ifndef AX_SORT_ATTRIBUTE_H
#define AX_SORT_ATTRIBUTE_H

int ax_SortAttribute();

#endif
