#include "vuq_element/factory/KelAutoTempElement.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

KelAutoTempElement::~KelAutoTempElement()
{
    if (m_pzElement == nullptr)
        return;
    const int iRc = ax_delatr(&m_pzElement);
    if (iRc != 0)
        ax_Warn("Free", iRc, "DeleteElement");
}
