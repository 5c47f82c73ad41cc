/*
 * Turns the attribute map file into edit rules and applies them, or the per-owner conversions, to
 * the model or its bodies. The reader fills a converter with one creation rule for each accepted
 * source and target pair, then one deletion rule for the sources. The model-wide functions run
 * that converter and may follow it with a pass over the bodies. The body function reads the same
 * rules but does not run them. A single replacement can also be made without any map.
 */
#include "vuq_file/log/processing/q3_ConvertAttributeMap.h"

#include "vuq_element/heal_helper/ax_ConvertAttributeMap.h"
#include "vuq_element/conversion/st_GetPartPropertyConfingList.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/processing/KfiAttributeConverter.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiCreationRule.h"
#include "vuq_file/log/processing/KfiDeletionRule.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadAttributeMap.h"
#include "vuq_utility/st_AcpPath.h"

#include "mox_utility/base/KxuAutoFreePtr.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>

using attr_edit::AttributeKey;

namespace {

const char* const ST_SOURCE = "src/vuq_file/q3_ConvertAttributeMap";
const char* const ST_READER = "st_MakeAttributeEditRuleFromMappingFile";

enum : int { ST_RC_MAP_UNREADABLE = 1 };

[[noreturn]] void st_Raise(const char* acText, int iLine)
{
    throw KxuRuntimeError(acText, __FILE__, iLine);
}

// A key of the kind from a map line; the line's bytes are in the ANSI code
// page. False (after the warning) for a system name no row has.
bool st_MakeKey(int iKind, const std::string& strLine, AttributeKey* pzKey)
{
    // A user key takes the line as it stands, so it cannot fail; a system key has to be found in
    // the property table.
    if (iKind == attr_edit::KEY_KIND_USER) {
        *pzKey = AttributeKey(KxuString(strLine, KXU_CHARSET_ACP), attr_edit::KEY_KIND_USER);
        return true;
    }
    std::string strPropertyKey;
    // Names are compared in full length: a zero byte inside the line ends
    // no name.
    if (strLine.find('\0') != std::string::npos ||
        !ax_ConvertSystemAttributeKeyToOwnerPropertyKey(strLine.c_str(), &strPropertyKey)) {
        ax_ErrorClear(ST_READER, 0, "Warning: No corresponding key of system attribute", ST_SOURCE, __LINE__);
        return false;
    }
    *pzKey = AttributeKey(strPropertyKey, attr_edit::KEY_KIND_SYSTEM);
    return true;
}

// The path of the map as an operating-system name.
std::string st_MapPath()
{
    char* acPath = nullptr;
    if (ax_GetAttributeMapFile(&acPath) != 0 || acPath == nullptr)
        st_Raise("ax_GetAttributeMapFile", __LINE__);
    const std::string strPath = KxuString(acPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
    void* pv = acPath;
    ax_free(&pv);
    return strPath;
}

int st_ConvertByMap(const char* acName, bool bPerOwner)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // Declared before the converter and so destroyed after it, because the converter and its
        // rules are given the handler's address.
        KfiAttributeEditErrorHandler zHandler;
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&zHandler));
        // Any failure of the reader, its 99 included, comes out as 1, and Convert is not reached
        // with a half-filled rule set.
        if (st_MakeAttributeEditRuleFromMappingFile(pzConverter.Get(), &zHandler) != 0)
            return ax_Fail(acName, ST_RC_MAP_UNREADABLE, ST_READER);
        pzConverter->Convert();
        // The system attributes of the bodies are converted in one full pass before the user
        // attributes are begun. A failure in the first pass keeps the second from starting.
        if (bPerOwner) {
            if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                            ax_ConvertSystemAttributeInOwner, 0) != 0)
                st_Raise("ax_ConvertSystemAttributeInOwner", __LINE__);
            if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                            ax_ConvertUserAttributeInOwner, 0) != 0)
                st_Raise("ax_ConvertUserAttributeInOwner", __LINE__);
        }
        return 0;
    });
}

} // namespace

bool ax_ConvertSystemAttributeKeyToOwnerPropertyKey(const char* acSysAttrKey, std::string* pstrSysPropKey)
{
    return KXU_GUARD("ax_ConvertSystemAttributeKeyToOwnerPropertyKey", [&] {
        if (acSysAttrKey == nullptr)
            st_Raise("acSysAttrKey", __LINE__);
        if (pstrSysPropKey == nullptr)
            st_Raise("pstrSysPropKey", __LINE__);
        std::vector<KelPartPropertyConfing> vecRow;
        st_GetPartPropertyConfingList(&vecRow);
        // The first row with exactly this name wins. When no row matches, the output string is
        // left untouched.
        for (const KelPartPropertyConfing& zRow : vecRow) {
            if (zRow.m_strQox2Name == acSysAttrKey) {
                *pstrSysPropKey = zRow.m_zQox3Key.GetText();
                return true;
            }
        }
        return false;
    });
}

int st_MakeAttributeEditRuleFromMappingFile(KfiAttributeConverter* pzConverter, KfiAttributeEditErrorHandlerBase* pzError)
{
    return KXU_GUARD_RC(ST_READER, 99, [&] {
        if (pzConverter == nullptr)
            st_Raise("pzConverter", __LINE__);
        if (pzError == nullptr)
            st_Raise("pzError", __LINE__);
        const std::string strPath = st_MapPath();
        KxuAutoFreeFuncPtr<std::FILE, int (*)(std::FILE*)> zFile(&std::fclose);
        try {
            zFile.Reset(st_OpenRegularFileToRead(strPath.c_str()));
            if (zFile.IsNull())
                st_Raise("NULL pointer", __LINE__);
            // A section is three lines: a header giving both kinds, a source and a target. With
            // source A and target B the states run from WAIT_SECTION through EXPECT_SOURCE and
            // EXPECT_TARGET and back, leaving a rule from A to B and A in the deletion list.
            // Further lines are ignored until the next header, so a section yields at most one
            // pair.
            enum { WAIT_SECTION, EXPECT_SOURCE, EXPECT_TARGET } eState = WAIT_SECTION;
            int iSourceKind = 0;
            int iTargetKind = 0;
            AttributeKey zSource;
            attr_edit::KeyList vecDelete;
            AxAttributeMapLineReader zReader(zFile.Get());
            std::string strLine;
            for (;;) {
                const AxAttributeMapLineReader::Result eRead = zReader.Next(ST_READER, &strLine);
                if (eRead == AxAttributeMapLineReader::END)
                    break;
                if (eRead == AxAttributeMapLineReader::READ_ERROR)
                    st_Raise("read error", __LINE__);
                // A skipped line abandons a section begun before it; the lines that follow must
                // start with a new header.
                if (eRead == AxAttributeMapLineReader::SKIPPED) {
                    eState = WAIT_SECTION;
                    continue;
                }
                switch (eState) {
                case WAIT_SECTION:
                    if (ax_ParseAttributeMapSection(strLine, &iSourceKind, &iTargetKind))
                        eState = EXPECT_SOURCE;
                    break;
                case EXPECT_SOURCE:
                    // After an unknown system name the section is given up. Its target line is
                    // then read in WAIT_SECTION, where it is passed over unless it parses as a
                    // header.
                    eState = st_MakeKey(iSourceKind, strLine, &zSource) ? EXPECT_TARGET : WAIT_SECTION;
                    break;
                case EXPECT_TARGET: {
                    // Set before the target key is made, so that a bad target also ends the
                    // section.
                    eState = WAIT_SECTION;
                    AttributeKey zTarget;
                    if (!st_MakeKey(iTargetKind, strLine, &zTarget))
                        break;
                    KfiAttributeEditRulePtr pzRule(
                        new KfiCreationRule(pzError, 0, 0, zSource, zTarget, 0, KFI_KEEP_TARGET_IF_BLANK));
                    // A refused entry removes nothing.
                    if (pzConverter->AddAttributeEditRule(pzRule))
                        vecDelete.push_back(zSource);
                    break;
                }
                }
            }
            // Added once, after the last creation rule. Adding a deletion with each pair would
            // place the removal of a source ahead of later rules that copy from the same source.
            // It is added even when no pair was accepted, with an empty list.
            pzConverter->AddAttributeEditRule(KfiAttributeEditRulePtr(new KfiDeletionRule(pzError, 0, 0, vecDelete)));
        } catch (...) {
            zFile.Reset(nullptr);
            // Whatever was thrown, a read error for instance, is replaced by this one message, and
            // the guard makes it 99. Rules added before the failure stay in the converter, so a
            // caller must not run it after a nonzero result.
            st_Raise("an exception thrown in function", __LINE__);
        }
        return 0;
    });
}

int q3_ConvertAttributeMap()
{
    return st_ConvertByMap("q3_ConvertAttributeMap", true);
}

int q3_ConvertModelAttributeMap()
{
    return st_ConvertByMap("q3_ConvertModelAttributeMap", false);
}

int q3_ConvertBodyAttributeMap(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("q3_ConvertBodyAttributeMap", 99, [&] {
        // The rules are read for their warnings only; the body's own
        // conversions look the map up themselves.
        KfiAttributeEditErrorHandler zHandler;
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&zHandler));
        // The result is ignored on purpose: an unreadable map does not stop the two conversions
        // below. The converter is dropped without Convert being called.
        st_MakeAttributeEditRuleFromMappingFile(pzConverter.Get(), &zHandler);
        if (ax_ConvertSystemAttributeInOwner(pzBody) != 0)
            st_Raise("ax_ConvertSystemAttributeInOwner", __LINE__);
        if (ax_ConvertUserAttributeInOwner(pzBody) != 0)
            st_Raise("ax_ConvertUserAttributeInOwner", __LINE__);
        return 0;
    });
}

int q3_ConvertAllBodyAttributeMap()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), q3_ConvertBodyAttributeMap, 0);
}

int ax_ReplaceAttributeInModel(const AttributeKey& zSource, const AttributeKey& zTarget, bool bKeepTargetIfBlank)
{
    return KXU_GUARD_RC("ax_ReplaceAttributeInModel", 99, [&] {
        // Replacing a key by itself is a successful no-op, and no converter is set up for it.
        if (zSource.IsSame(zTarget))
            return 0;
        KfiAttributeEditErrorHandler zHandler;
        vuq::KelElementPtr<KfiAttributeConverter> pzConverter(new KfiAttributeConverter(&zHandler));
        // The flag only matters for a blank source value: true keeps what the target has, false
        // overwrites it.
        pzConverter->AddAttributeEditRule(KfiAttributeEditRulePtr(new KfiCreationRule(
            &zHandler, 0, 0, zSource, zTarget, 1, bKeepTargetIfBlank ? KFI_KEEP_TARGET_IF_BLANK : KFI_OVERWRITE_ALWAYS)));
        pzConverter->Convert();
        return 0;
    });
}
