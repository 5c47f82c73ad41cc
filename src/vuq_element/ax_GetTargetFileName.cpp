#include "vuq_element/ax_GetTargetFileName.h"

#include "vuq_element/st_PartPropertyOwner.h"

int ax_GetTargetFileName(AX_ELEMENT* pzElement, char* acText)
{
    return st_GetPartProperty("ax_GetTargetFileName", pzElement, &mox::MogGetTargetFileName, acText);
}
