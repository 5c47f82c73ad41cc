/*
 * Reads three rules and applies them in table order, each copying one attribute key onto another
 * across the whole model.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceObjectName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_file/log/processing/KfiAttributeDataHolder.h"
#include "vuq_file/log/processing/q3_ConvertAttributeMap.h"

#include "mox_utility/base/KxuGuard.h"

using attr_edit::AttributeKey;
using namespace st_names;

namespace {

// Per rule: the target key, then the sources of rules 1 and 2.
const char* const s_aacKey[3][3] = {
    {"$Name", "$PartName", "$PartNumber"},
    {"$PartName", "$Name", "$PartNumber"},
    {"$PartNumber", "$Name", "$PartName"},
};

} // namespace

int q3_ReplaceObjectName()
{
    ReplaceRule azRule[3];
    bool bInvalid = false;
    st_ReadReplaceRules(azRule, &bInvalid);
    const int iRc = KXU_GUARD_RC("st_ReplaceObjectName", 1, [&] {
        for (int i = 0; i < 3; ++i) {
            if (azRule[i].iRule == 0)
                continue;
            // The rule number is the column: rule 2 in row 0 copies "$PartNumber" to "$Name".
            // Column 0 is the target itself, which is why rule 0 is skipped above.
            const AttributeKey zSource(s_aacKey[i][azRule[i].iRule], attr_edit::KEY_KIND_SYSTEM);
            const AttributeKey zTarget(s_aacKey[i][0], attr_edit::KEY_KIND_SYSTEM);
            if (ax_ReplaceAttributeInModel(zSource, zTarget, azRule[i].bKeepIfBlank) != 0)
                AX_RAISE("ax_ReplaceAttributeInModel");
        }
        return 0;
    });
    // A failed replacement outranks an invalid switch: 1 is returned even when bInvalid is set.
    if (iRc != 0)
        return iRc;
    return bInvalid ? -1 : 0;
}
