/*
 * Answers with the macro's refusal; the unnamed curve pointer is never read.
 */
#include "vuq_cleaner/face_surface_repair/st_ModifyUvcIntoEffectiveRange.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ModifyUvcIntoEffectiveRange(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_ModifyUvcIntoEffectiveRange");
}
