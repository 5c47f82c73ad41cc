#include "vuq_element/ax_GetNativeFileName.h"

#include "vuq_element/st_PartPropertyOwner.h"

int ax_GetNativeFileName(AX_ELEMENT* pzElement, char* acText)
{
    return st_GetPartProperty("ax_GetNativeFileName", pzElement, &mox::MogGetNativeFileName, acText);
}
