#include "vuq_element/ax_GetPartNumberProperty.h"

#include "vuq_element/st_PartPropertyOwner.h"

int ax_GetPartNumberProperty(AX_ELEMENT* pzElement, char* acText)
{
    return st_GetPartProperty("ax_GetPartNumberProperty", pzElement, &mox::MogGetPartNumberProperty, acText);
}
