// Removes the attributes of the current model that cannot be written; the
// kernel makes no such attributes yet. 0.
#ifndef AX_CLEAN_ATTRIBUTE_H
#define AX_CLEAN_ATTRIBUTE_H

int ax_CleanAttribute();

#endif
