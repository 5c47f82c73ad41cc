/*
 * Reports success at once and touches no attribute or shared state.
 */
#include "vuq_element/ax_SortAttribute.h"

int ax_SortAttribute()
{
    return 0;
}
