#include "vuq_element/ax_GetPartNameProperty.h"

#include "vuq_element/st_PartPropertyOwner.h"

int ax_GetPartNameProperty(AX_ELEMENT* pzElement, char* acText)
{
    return st_GetPartProperty("ax_GetPartNameProperty", pzElement, &mox::MogGetPartNameProperty, acText);
}
