/*
 * Returns 0 unconditionally and changes nothing, so callers see success.
 */
#include "vuq_element/q3_CleanQox2AssemblyStructure.h"

int q3_CleanQox2AssemblyStructure()
{
    return 0;
}
