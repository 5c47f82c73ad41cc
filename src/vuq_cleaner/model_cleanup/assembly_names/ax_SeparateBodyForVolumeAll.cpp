/*
 * Translates a separation mode into the function and flags that carry it out. One entry works on
 * the whole model with the mode as argument, the other on a single body with the mode from the
 * switch. Both need the same mapping, so a new mode has to be added to both.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolumeAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForElementAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBodyForVolumeAll.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

namespace {

enum {
    ST_MODE_FLAT = 1,
    ST_MODE_ASSEMBLY = 2,
    ST_MODE_ELEMENT = 3,
    ST_MODE_INDEXED = 4,
    ST_MODE_SOURCE_NAME = 5,
};

}  // namespace

int ax_SeparateBodyForVolumeAll(int iMode)
{
    switch (iMode) {
    case ST_MODE_FLAT:
        // The first argument selects the assembly form, the second the naming: 0 for volume names,
        // 1 for source name with index, 2 for the plain source name.
        return st_SeparateBodyForVolumeAll(0, 0);
    case ST_MODE_ASSEMBLY:
        return st_SeparateBodyForVolumeAll(1, 0);
    case ST_MODE_ELEMENT:
        return ax_SeparateBodyForElementAll();
    case ST_MODE_INDEXED:
        return st_SeparateBodyForVolumeAll(0, 1);
    case ST_MODE_SOURCE_NAME:
        return st_SeparateBodyForVolumeAll(0, 2);
    default:
        return 0;
    }
}

int ax_SeparateBodyForVolumeInBody(_AX_BODY** ppzBody, void*)
{
    // Starts at 0, a mode that does nothing.
    int iMode = 0;
    ax_GetSwitch(AX_SW_VOLUME_TO_BODY, &iMode);
    int nNew = 0;
    switch (iMode) {
    case ST_MODE_FLAT:
        // The fourth argument, 1, has the source removed through its holder.
        return ax_SeparateBodyForVolume4(ppzBody, 0, 0, 1, &nNew, nullptr);
    case ST_MODE_ASSEMBLY:
        return ax_SeparateBodyForVolume4(ppzBody, 1, 0, 1, &nNew, nullptr);
    case ST_MODE_ELEMENT:
        return ax_SeparateBodyForElement(ppzBody, 1, &nNew, nullptr);
    case ST_MODE_INDEXED:
        return ax_SeparateBodyForVolume4(ppzBody, 0, 1, 1, &nNew, nullptr);
    case ST_MODE_SOURCE_NAME:
        return ax_SeparateBodyForVolume4(ppzBody, 0, 2, 1, &nNew, nullptr);
    default:
        return 0;
    }
}
