/*
 * Copies the name, part name and part number of assemblies and bodies into each other.
 * ax_ReplaceObjectName reads the three rules once and applies them to the assemblies first and the
 * bodies second. For each element st_ReplaceObjectName reads all three values before it writes
 * one, so the order of the rules does not affect the result. Failures are recorded on the way and
 * do not reach the caller.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ReplaceObjectName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using namespace st_names;

namespace {

// The part-property getters fill 260 bytes.
const int ST_PROPERTY_BUFFER = 260;

// Keeps a property that does not exist apart from one that is empty: only a present value is set
// on a target property.
struct NameValue {
    std::string str;
    bool bPresent;
};

// 0 read (absent: empty, not present); 1 failed.
int st_ReadProperty(int (*pfGet)(AX_ELEMENT*, char*), AX_ELEMENT* pzElement, NameValue* pz)
{
    char ac[ST_PROPERTY_BUFFER] = {0};
    const int iRc = pfGet(pzElement, ac);
    // A positive code is a failure. A negative one means that the element has no such property,
    // which is no error.
    if (iRc > 0)
        return 1;
    *pz = {iRc == 0 ? std::string(ac) : std::string(), iRc == 0};
    return 0;
}

// The source of a rule cut to its target's limit; each rule cuts its own
// copy, so that a later rule still sees the whole value that was read.
NameValue st_Source(const NameValue& z, int nMax)
{
    return {st_CutName(z.str, nMax), z.bPresent};
}

bool st_Applies(const ReplaceRule& zRule, const NameValue& zSource)
{
    // Without bKeepIfBlank a blank source is applied too and so wipes the target.
    return !zRule.bKeepIfBlank || !st_IsBlankName(zSource.str);
}

// A part property replaced by the source: removed, then set when the
// source exists. 0, or iCode (remove) or iCode + 1 (set).
int st_ReplaceProperty(const char* acName, AX_ELEMENT* pzElement, const char* acKey,
                       int (*pfSet)(AX_ELEMENT*, const char*), const NameValue& zSource, int iCode)
{
    // The old value is removed in either case, so an absent source leaves the element without this
    // property.
    if (ax_RemoveElementProperty(pzElement, acKey) != 0)
        return ax_Fail(acName, iCode, "ax_RemoveElementProperty");
    if (zSource.bPresent && pfSet(pzElement, zSource.str.c_str()) != 0)
        return ax_Fail(acName, iCode + 1, acKey);
    return 0;
}

// azRule holds the rules for the object name, the part name and the part number, in that order.
// Rule 0 leaves the target alone, while 1 and 2 pick the first or second of the other two values.
// With rule 1 for both names, an object "A" with part name "B" becomes "B" with part name "A".
int st_ReplaceObjectName(AX_ELEMENT* pzElement, const ReplaceRule azRule[3])
{
    static const char* const NAME = "st_ReplaceObjectName";
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0 || (cType != AX_TYPE_BODY && cType != AX_TYPE_ASSEMBLY))
        return ax_Fail(NAME, 2, "Illegal element!!");
    const bool bBody = cType == AX_TYPE_BODY;
    // An object name counts as present even when it is empty, so a part property that takes it is
    // set and not just removed.
    NameValue zObject{std::string(), true}, zPartName{}, zPartNumber{};
    const int iRead = bBody ? st_ReadBodyName(reinterpret_cast<_AX_BODY*>(pzElement), &zObject.str)
                            : st_ReadAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzElement), &zObject.str);
    if (iRead != 0)
        return ax_Fail(NAME, bBody ? 11 : 12, bBody ? "ax_GetBodyName" : "ax_GetAssemblyName");
    if (st_ReadProperty(ax_GetPartNameProperty, pzElement, &zPartName) != 0)
        return ax_Fail(NAME, 21, "ax_GetPartNameProperty");
    if (st_ReadProperty(ax_GetPartNumberProperty, pzElement, &zPartNumber) != 0)
        return ax_Fail(NAME, 22, "ax_GetPartNumberProperty");

    // All values have been read by now, so a read failure returns before anything is changed.
    if (azRule[0].iRule != 0) {
        const NameValue zSource = st_Source(azRule[0].iRule == 1 ? zPartName : zPartNumber, ST_OBJECT_NAME_MAX);
        if (st_Applies(azRule[0], zSource)) {
            // The object name has no removal step, so an absent source sets an empty name unless
            // the rule keeps the target.
            const int iRc = bBody ? ax_SetBodyName(reinterpret_cast<_AX_BODY*>(pzElement), zSource.str.c_str())
                                  : ax_SetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzElement), zSource.str.c_str());
            if (iRc != 0)
                return ax_Fail(NAME, bBody ? 31 : 32, bBody ? "ax_SetBodyName" : "ax_SetAssemblyName");
        }
    }
    // zObject still holds the name as it was read, not the one that may have been set just above.
    // Code 41 stands for a failed removal and 42 for a failed set.
    if (azRule[1].iRule != 0) {
        const NameValue zSource = st_Source(azRule[1].iRule == 1 ? zObject : zPartNumber, ST_PART_PROPERTY_MAX);
        if (st_Applies(azRule[1], zSource))
            if (const int iRc =
                    st_ReplaceProperty(NAME, pzElement, "PART_NAME", ax_SetPartNameProperty, zSource, 41))
                return iRc;
    }
    // This too uses the part name as first read. The codes are 51 and 52.
    if (azRule[2].iRule != 0) {
        const NameValue zSource = st_Source(azRule[2].iRule == 1 ? zObject : zPartName, ST_PART_PROPERTY_MAX);
        if (st_Applies(azRule[2], zSource))
            if (const int iRc =
                    st_ReplaceProperty(NAME, pzElement, "PART_NUMBER", ax_SetPartNumberProperty, zSource, 51))
                return iRc;
    }
    return 0;
}

} // namespace

int ax_ReplaceObjectName()
{
    static const char* const NAME = "ax_ReplaceObjectName";
    // What failed is recorded; the step itself always reports 0.
    (void)KXU_GUARD_RC(NAME, 0, [&] {
        ReplaceRule azRule[3];
        bool bInvalid = false;
        st_ReadReplaceRules(azRule, &bInvalid);
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        int iRc = ax_GetAllAssembly(&n, &ppz);
        // The count is used only after a successful call, so a failure takes an empty list and is
        // reported next.
        const std::vector<AX_ELEMENT*> vpzAssembly = st_Take(iRc == 0 ? n : 0, ppz);
        // Without the assemblies the step ends here and the bodies are not renamed either.
        if (iRc != 0)
            return ax_Fail(NAME, 1, "ax_GetAllAssembly");
        // The result is ignored on purpose, as one failing element must not stop the rest.
        for (AX_ELEMENT* pz : vpzAssembly)
            st_ReplaceObjectName(pz, azRule);
        iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
        const std::vector<AX_ELEMENT*> vpzBody = st_Take(iRc == 0 ? n : 0, ppz);
        if (iRc != 0)
            return ax_Fail(NAME, 2, "ax_GetModelAllBody");
        for (AX_ELEMENT* pz : vpzBody)
            st_ReplaceObjectName(pz, azRule);
        return 0;
    });
    return 0;
}
