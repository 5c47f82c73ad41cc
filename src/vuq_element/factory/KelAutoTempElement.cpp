#include "vuq_element/factory/KelAutoTempElement.h"

#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

KelAutoTempElement::~KelAutoTempElement()
{
    if (m_pzElement == nullptr)
        return;
    // A temporary volume goes with its shells; anything else is an
    // attribute.
    const int iRc = m_pzElement->m_eTypeSelf == AX_TYPE_VOLUME ? ax_RemoveVolume(&m_pzElement) : ax_delatr(&m_pzElement);
    if (iRc != 0)
        ax_Warn("Free", iRc, "DeleteElement");
}
