/*
 * Returns 0 at once and leaves the attributes as they are.
 */
#include "vuq_element/ax_CnvAttributeV2ToV3All.h"

int ax_CnvAttributeV2ToV3All()
{
    return 0;
}
