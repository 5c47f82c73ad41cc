#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_PreprocessModelForHealing.h"

#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace {

// The naming switches, the version-2 assembly switch and the assembly
// switches, any of which asks for the occurrence trees to be converted.
const int s_aiConversionSwitch[] = {184, 185, 186, 295, 323, 74,  98,  104, 106, 119, 121,
                                    131, 132, 133, 134, 138, 143, 147, 166, 175, 231, 275};

} // namespace

int ax_PreprocessModelForHealing()
{
    for (const int iSwitch : s_aiConversionSwitch)
        if (ax_GetSwitch(iSwitch, nullptr) != 0)
            return AX_NOT_AVAILABLE("ax_PreprocessModelForHealing");
    return 0;
}
