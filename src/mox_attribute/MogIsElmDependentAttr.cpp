/*
 * Decides whether an attribute depends on its element and hands the answer back through int32_t
 * outputs. Notes are judged by comparing their property keys with a fixed table, other types by
 * asking KxmEnumAttributeType. MogIsElmDependentAttr2 presets both outputs before it branches, so
 * the later steps write 1 to the result just on a match. MogIsElmDependentAttr is the same path
 * with a null flag pointer.
 */
#include "mox_attribute/MogIsElmDependentAttr.h"

#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>

namespace mox {

namespace {

const char* const st_aacDependentNoteKey[] = {
    "NFNAME",        "SPATH",        "TFNAME",     "DESCRIPTION", "MATERIAL",     "PART_NAME",
    "PART_NUMBER",   "PART_VERSION", "PART_REVISION", "PART_COMMENT", "PART_USAGE", "POINT_USAGE",
    "AXIS_USAGE",    "ASSEMBLY_ORG_UNIT", "CONFIG_NAME", "INST_CHILD_SEQ_ID"};

// The match is exact and case-sensitive: "PART_NAME" is found, "part_name" and "PART_NAME2" are
// not.
bool st_IsDependentNoteKey(const char* acKey)
{
    for (const char* acNoteKey : st_aacDependentNoteKey) {
        if (std::strcmp(acKey, acNoteKey) == 0)
            return true;
    }
    return false;
}

// Writes *pbIsDependent on a match and otherwise leaves it alone, so the caller must have set it
// to 0.
void st_IsElmDependentNote(const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pbIsDependent,
                           int32_t* pbDependenceFlag)
{
    KXU_GUARD("st_IsElmDependentNote", [&] {
        if (pbDependenceFlag != nullptr)
            *pbDependenceFlag = 0;
        int32_t nCount = 0;
        char** ppKeys = nullptr;
        char** ppValues = nullptr;
        MogGetAttributeAllProperty(pzAttribute, &nCount, &ppKeys, &ppValues);
        for (int32_t i = 0; i < nCount && ppKeys != nullptr; ++i) {
            if (st_IsDependentNoteKey(ppKeys[i])) {
                *pbIsDependent = 1;
                // One matching key is enough. Leaving by break rather than return lets both arrays
                // be freed below.
                break;
            }
        }
        MogFreePointerArray(nCount, &ppKeys);
        MogFreePointerArray(nCount, &ppValues);
    });
}

} // namespace

void MogIsElmDependentAttr2(const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pbIsDependent,
                            int32_t* pbDependenceFlag)
{
    KXU_GUARD("MogIsElmDependentAttr2", [&] {
        KXU_ASSERT(!pzAttribute.IsNull());
        KXU_ASSERT(NULL != pbIsDependent);
        *pbIsDependent = 0;
        if (pbDependenceFlag != nullptr)
            *pbDependenceFlag = 1;
        if (pzAttribute->GetAttributeType() == AX_NOTE) {
            st_IsElmDependentNote(pzAttribute, pbIsDependent, pbDependenceFlag);
            // This return leaves the lambda, so a note never reaches the type table.
            return;
        }
        uint8_t bFlag = 1;
        if (KxmEnumAttributeType(pzAttribute->GetAttributeType()).IsDependentOnElement(&bFlag)) {
            *pbIsDependent = 1;
            if (pbDependenceFlag != nullptr)
                *pbDependenceFlag = bFlag;
        }
    });
}

void MogIsElmDependentAttr(const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pbIsDependent)
{
    KXU_GUARD("MogIsElmDependentAttr", [&] { MogIsElmDependentAttr2(pzAttribute, pbIsDependent, nullptr); });
}

} // namespace mox
