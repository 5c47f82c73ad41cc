/*
 * Returns 0 at once, reading and changing nothing in the model.
 */
#include "vuq_element/ax_CleanAttribute.h"

int ax_CleanAttribute()
{
    return 0;
}
