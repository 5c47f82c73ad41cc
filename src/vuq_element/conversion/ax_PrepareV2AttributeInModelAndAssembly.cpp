/*
 * Hands the shared element-property walk its four V3-to-V2 converters and returns the walk's
 * result unchanged.
 */
#include "vuq_element/conversion/ax_PrepareV2AttributeInModelAndAssembly.h"

#include "vuq_element/conversion/ax_CnvElementPropertyV3ToFromV2.h"
#include "vuq_element/conversion/st_ElementPropertyWalk.h"

int ax_PrepareV2AttributeInModelAndAssembly()
{
    // Functions and their name strings follow the same order, model, assembly, instance, body;
    // change both halves together.
    static const st_ElementPropertyConverters s_z = {
        ax_CnvElementPropertyV3ToV2InModel,     ax_CnvElementPropertyV3ToV2InAssembly,
        ax_CnvElementPropertyV3ToV2InAsmInst,   ax_CnvElementPropertyV3ToV2InBody,
        "ax_CnvElementPropertyV3ToV2InModel",   "ax_CnvElementPropertyV3ToV2InAssembly",
        "ax_CnvElementPropertyV3ToV2InAsmInst", "ax_CnvElementPropertyV3ToV2InBody",
    };
    return st_WalkElementProperties("ax_PrepareV2AttributeInModelAndAssembly", s_z);
}
