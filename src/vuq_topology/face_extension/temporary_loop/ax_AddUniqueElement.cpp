/*
 * Searches the filled places for the same pointer before appending, so a null pzElement is stored
 * once like any other value, not refused.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_AddUniqueElement.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int ax_AddUniqueElement(int* pnCount, AX_ELEMENT** apzElement, AX_ELEMENT* pzElement)
{
    if (pnCount == nullptr || apzElement == nullptr || *pnCount < 0)
        return ax_Fail("ax_AddUniqueElement", 1, "NULL pointer");
    if (std::find(apzElement, apzElement + *pnCount, pzElement) == apzElement + *pnCount)
        apzElement[(*pnCount)++] = pzElement;
    return 0;
}
