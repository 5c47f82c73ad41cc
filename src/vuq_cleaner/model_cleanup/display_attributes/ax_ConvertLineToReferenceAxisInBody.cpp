#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertLineToReferenceAxisInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_ReferenceAxisLine.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cmath>
#include <cstdlib>

namespace {

const double ST_DEFAULT_AXIS_LENGTH = 100.0;

}  // namespace

double st_ReferenceAxisLength()
{
    const char* acValue = std::getenv("REFERENCE_AXIS_LENGTH");
    if (acValue == nullptr || acValue[0] == '\0')
        return ST_DEFAULT_AXIS_LENGTH;
    // A text that is no positive finite number would give an edge of no
    // length or none at all.
    const double d = mog_atof(acValue);
    return std::isfinite(d) && d > 0.0 ? d : ST_DEFAULT_AXIS_LENGTH;
}

int ax_ConvertLineToReferenceAxisInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ConvertLineToReferenceAxisInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        if (const int iRc = st_ModifyLineToReferenceAxisInBody(pzBody, st_ReferenceAxisLength(), 1))
            return st_StepFail(acName, 10, iRc, "st_ModifyLineToReferenceAxisInBody");
        return 0;
    });
}

int ax_ConvertLineToReferenceAxisAll()
{
    return st_ForEachLoadedBody(ax_ConvertLineToReferenceAxisInBody);
}
