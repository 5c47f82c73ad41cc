/*
 * Moves the element properties of the model, its assemblies, their instances and the bodies from
 * version 2 back to version 3, by handing four converters to the shared walk and returning its
 * result.
 */
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"

#include "vuq_element/conversion/ax_CnvElementPropertyV3ToFromV2.h"
#include "vuq_element/conversion/st_ElementPropertyWalk.h"

int ax_TerminatePreparedV2AttributeInModelAndAssembly()
{
    // Four functions come first, then their names in the same order, so both halves change
    // together.
    static const st_ElementPropertyConverters s_z = {
        ax_CnvElementPropertyV2ToV3InModel,     ax_CnvElementPropertyV2ToV3InAssembly,
        ax_CnvElementPropertyV2ToV3InAsmInst,   ax_CnvElementPropertyV2ToV3InBody,
        "ax_CnvElementPropertyV2ToV3InModel",   "ax_CnvElementPropertyV2ToV3InAssembly",
        "ax_CnvElementPropertyV2ToV3InAsmInst", "ax_CnvElementPropertyV2ToV3InBody",
    };
    return st_WalkElementProperties("ax_TerminatePreparedV2AttributeInModelAndAssembly", s_z);
}
