/*
 * Passes mox::MogGetConfigName to the shared part-property reader, which does the work.
 */
#include "vuq_element/ax_GetConfigName.h"

#include "vuq_element/st_PartPropertyOwner.h"

int ax_GetConfigName(AX_ELEMENT* pzElement, char* acText)
{
    return st_GetPartProperty("ax_GetConfigName", pzElement, &mox::MogGetConfigName, acText);
}
