/*
 * Forwards the legacy handle, cast to _AX_ATTRIBUTE*, to the kind test.
 */
#include "vuq_element/annotation/q3_IsAnnNotSupported.h"

int q3_IsAnnNotSupported(AX_ELEMENT* pzAn, int* pbYES)
{
    return q3_IsAnnNotSupported(reinterpret_cast<_AX_ATTRIBUTE*>(pzAn), pbYES);
}
