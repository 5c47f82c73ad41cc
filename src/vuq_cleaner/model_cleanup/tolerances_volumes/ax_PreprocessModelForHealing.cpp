/*
 * Chooses by switches which conversions the current model needs and runs them in a fixed order.
 * The extended-assembly switch is asked first and excludes the rest; otherwise one switch that
 * needs the legacy form is enough to convert the occurrence trees. Conversions go through st_Run,
 * which raises on failure, and the guard around the body turns that into 99.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_PreprocessModelForHealing.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_env/environment/ax_switch.h"

namespace {

enum : int { SW_USE_EXTENDED_ASSEMBLY = 275, SW_CONVERT_TO_QOX2_ASSY = 323 };

// The attribute-level steps: they need the legacy assemblies and the
// version-2 attributes.
const int s_aiAttributeSwitch[] = {184, 185, 186, 295};
// The model-structure steps: they need the legacy assemblies.
const int s_aiStructureSwitch[] = {74, 98, 104, 106, 119, 121, 131, 132, 133, 134, 138, 143, 147, 166, 231, 175};

// True at the first switch of the table that is not 0. The size comes from the array itself, so a
// step is added by adding its number to the table.
template <size_t N>
bool st_AnyOn(const int (&aiSwitch)[N])
{
    for (const int iSwitch : aiSwitch)
        if (ax_GetSwitch(iSwitch, nullptr) != 0)
            return true;
    return false;
}

bool st_NeedsLegacyAttributes()
{
    return st_AnyOn(s_aiAttributeSwitch);
}

bool st_NeedsLegacyAssemblies()
{
    return st_AnyOn(s_aiStructureSwitch);
}

void st_Run(int (*pfConversion)(), const char* acName)
{
    // Raising leaves the whole sequence at once, so no conversion runs on the result of a failed
    // one.
    if (pfConversion() != 0)
        AX_RAISE(acName);
}

} // namespace

int ax_PreprocessModelForHealing()
{
    return KXU_GUARD_RC("ax_PreprocessModelForHealing", 99, [] {
        // Returns before the other switches are read: with 275 and 185 both on, the attributes go
        // to version 3 and no legacy assembly is built.
        if (ax_GetSwitch(SW_USE_EXTENDED_ASSEMBLY, nullptr) != 0) {
            st_Run(ax_CnvAttributeV2ToV3All, "ax_CnvAttributeV2ToV3All");
            st_Run(q3_CleanQox2AssemblyStructure, "q3_CleanQox2AssemblyStructure");
            return 0;
        }
        // Kept because it is needed twice, to ask for the trees' conversion and then for the
        // attributes'. With 185 on both run; with 147 alone only the trees are converted.
        const bool bAttributes = st_NeedsLegacyAttributes();
        const bool bConvert = ax_GetSwitch(SW_CONVERT_TO_QOX2_ASSY, nullptr) != 0;
        if (bAttributes || bConvert || st_NeedsLegacyAssemblies()) {
            st_Run(ax_CnvOccTreeToV2AssemblyAll, "ax_CnvOccTreeToV2AssemblyAll");
            if (bAttributes)
                st_Run(ax_CnvAttributeV3ToV2All, "ax_CnvAttributeV3ToV2All");
        }
        return 0;
    });
}
