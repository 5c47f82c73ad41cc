/*
 * Frees one attribute use through a local copy of its handle and turns any failure of
 * ax_FreeAttrUse into code 1, with the inner code in the message.
 */
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include <string>

namespace {
enum : int { AX_DELATU_FREE = 1 };
}

int ax_delatu(AX_ELEMENT* pzAttrUse)
{
    AX_ELEMENT* pzFree = pzAttrUse;
    const int iRc = ax_FreeAttrUse(&pzFree);
    if (iRc != 0)
        return ax_Fail("ax_delatu", AX_DELATU_FREE, ("ax_FreeAttrUse " + std::to_string(iRc)).c_str());
    return 0;
}
