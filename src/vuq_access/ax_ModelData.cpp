/*
 * Reads and writes the data of one model record, with 0 for success and a nonzero code for
 * failure. Plain fields are checked by hand and report small codes through GetFail and SetFail,
 * while work on strings, texts and format-3 objects runs inside KXU_GUARD_RC, where a raise or
 * failed assert becomes 99. The public functions mostly pass their own name and a field to a
 * shared helper, so that the error carries the name of the function called. The product version
 * and the original coincidence tolerance are not record fields but properties of an element
 * reached through the format-3 entity.
 */
#include "vuq_access/ax_ModelData.h"

#include "vuq_access/ax_GetElementPropertyOwner.h"
#include "vuq_access/ax_ModelQox3Entity.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_access/st_RecordAccessHelpers.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

using mox::KxmElement;
using mox::KxmModelSessionPtr;
using mox::KxmSmartPtr;
using st_access::GetFail;
using st_access::GetField;
using st_access::SetFail;
using st_access::SetField;
using st_access::NULL_INPUT;

namespace {

const char* const s_acOutOfRange = "Index is out of range";

KxuCharSetMode st_CurrentMode()
{
    return KxuString::GetCurrentCharSetMode();
}

// "%dBytes_owerwrite" with the excess over the limit.
[[noreturn]] void st_RaiseOverwrite(size_t nLength, size_t nLimit)
{
    // The number is the excess, not the length: 90 bytes against a limit of 87 give
    // "3Bytes_owerwrite".
    char acMessage[64];
    std::snprintf(acMessage, sizeof(acMessage), "%dBytes_owerwrite", static_cast<int>(nLength - nLimit));
    AX_RAISE(acMessage);
}

// ---- tolerances ----

// The checks of an indexed getter: 1 for a null model, 2 for a null output,
// 3 for an index outside [0, nCount).
int st_CheckIndexedGet(const char* acName, const _AX_MODEL* pzModel, const double* pdOut, int iIndex, int nCount)
{
    if (pzModel == nullptr)
        return GetFail(acName, 1, NULL_INPUT);
    if (pdOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    // The unsigned comparison rejects both ends at once, as an index of -1 turns into a huge
    // value.
    if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(nCount))
        return GetFail(acName, 3, s_acOutOfRange);
    return 0;
}

// The checks of an indexed setter: 1 for a null model, 2 for an index
// outside [0, nCount).
int st_CheckIndexedSet(const char* acName, const _AX_MODEL* pzModel, int iIndex, int nCount)
{
    if (pzModel == nullptr)
        return SetFail(acName, 1, NULL_INPUT);
    if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(nCount))
        return SetFail(acName, 2, s_acOutOfRange);
    return 0;
}

// Reads one tolerance. Unless bRaw is set, entries 5 and 6 are never reported below entry 0: with
// entry 0 at 0.01 and entry 5 at 0.0, the result is 0.01, while the raw read gives 0.0. The record
// itself is not changed.
int st_GetModelTolerance(const char* acName, const _AX_MODEL* pzModel, int iIndex, bool bRaw, double* pdTol)
{
    if (const int iRc = st_CheckIndexedGet(acName, pzModel, pdTol, iIndex, AX_MODEL_TOLERANCE_NUM))
        return iRc;
    double dTol = pzModel->adTolerance[iIndex];
    if (!bRaw && (iIndex == 5 || iIndex == 6) && dTol < pzModel->adTolerance[0])
        dTol = pzModel->adTolerance[0];
    *pdTol = dTol;
    return 0;
}

// Stores one tolerance and, unless bRaw is set, adjusts the entries that depend on it. Only
// indexes 8 and 2 have such an effect; any other index changes its own entry alone.
int st_SetModelTolerance(const char* acName, _AX_MODEL* pzModel, int iIndex, bool bRaw, double dTol)
{
    if (const int iRc = st_CheckIndexedSet(acName, pzModel, iIndex, AX_MODEL_TOLERANCE_NUM))
        return iRc;
    double* adTol = pzModel->adTolerance;
    adTol[iIndex] = dTol;
    if (bRaw)
        return 0;
    // With entries 0, 1 and 2 at 0.01, 0.0001 and 0.004, setting entry 8 to 0.006 lowers entry 0
    // to 0.006, zeroes entries 5 and 6, and lowers entry 2 to 0.003. A value not above entry 1 is
    // stored but adjusts nothing.
    if (iIndex == 8 && dTol > adTol[1]) {
        if (adTol[0] > dTol) {
            adTol[0] = dTol;
            // With a positive entry 0, a zero here makes the non-raw getter report entry 0, so
            // both entries follow the lowered value.
            adTol[5] = 0.0;
            adTol[6] = 0.0;
        }
        if (adTol[2] > 0.5 * dTol)
            adTol[2] = 0.5 * dTol;
    } else if (iIndex == 2) {
        // Keeps entry 0 at no less than twice entry 2. Setting entry 2 to 0.02 while entry 0 is
        // 0.01 raises entry 0 to 0.04; a smaller entry 2 does not lower entry 0 again.
        if (2.0 * adTol[2] > adTol[0])
            adTol[0] = 2.0 * adTol[2];
    }
    return 0;
}

// Writes the four parts to the outputs that are given.
void st_CopyVersionOut(const int32_t* aiVer, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    int32_t* apiOut[4] = {piV1, piV2, piV3, piV4};
    for (int i = 0; i < 4; ++i) {
        if (apiOut[i] != nullptr)
            *apiOut[i] = aiVer[i];
    }
}

int st_GetVersion(const char* acName, const _AX_MODEL* pzModel, const int32_t* aiVer, int32_t* piV1, int32_t* piV2,
                  int32_t* piV3, int32_t* piV4)
{
    // The public wrappers pass a null aiVer together with a null model, so this check must come
    // before any use of aiVer.
    if (pzModel == nullptr)
        return GetFail(acName, 1, NULL_INPUT);
    st_CopyVersionOut(aiVer, piV1, piV2, piV3, piV4);
    return 0;
}

int st_SetVersion(const char* acName, _AX_MODEL* pzModel, int32_t* aiVer, int32_t iV1, int32_t iV2, int32_t iV3,
                  int32_t iV4)
{
    if (pzModel == nullptr)
        return SetFail(acName, 1, NULL_INPUT);
    // The parts are stored as given, with no check of their range.
    aiVer[0] = iV1;
    aiVer[1] = iV2;
    aiVer[2] = iV3;
    aiVer[3] = iV4;
    return 0;
}

// A CAD id field takes only ids of 100..499; code 5 with acInvalid otherwise.
int st_SetCadId(const char* acName, _AX_MODEL* pzModel, int32_t iCadId, int32_t _AX_MODEL::*pField,
                const char* acInvalid)
{
    if (pzModel == nullptr)
        return SetFail(acName, 1, NULL_INPUT);
    // The upper end is exclusive: 100 and 499 are stored, 99 and 500 are refused. A refused id
    // leaves the field as it was.
    if (iCadId < 100 || iCadId >= 500)
        return SetFail(acName, 5, acInvalid);
    // The member pointer selects the field, which lets the original and the target id share one
    // range check.
    pzModel->*pField = iCadId;
    return 0;
}

// ---- file names ----

// The stored (ANSI) form of a caller's name with the model's extension.
int st_SetModelFileName(const char* acName, _AX_MODEL* pzModel, const char* acFileName, bool bWriteSide,
                        char* acStored)
{
    // The name is built completely in local strings and copied to the record last, so a raise
    // leaves the stored name untouched. acStored is null when the model is null, and the first
    // assert raises before it is used.
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(acFileName != 0);
        // The length checks below count the converted bytes, since those are what the record holds
        // and a conversion can change the length.
        const std::string strName = KxuString(acFileName, st_CurrentMode()).GetAcpString();
        // One byte is needed for the terminator, so the longest accepted name has
        // AX_FILE_NAME_SIZE - 1 bytes.
        if (strName.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            st_RaiseOverwrite(strName.size(), AX_FILE_NAME_SIZE - 1);
        std::string strStored = strName;
        // Taken from the model at the time of the call, so the extension must be set before the
        // name if it is to be added.
        const std::string strExt(pzModel->acFileExtension);
        // The extension counts as present wherever it occurs in the name, and case matters. With
        // the extension ".abc", "part.abc" is kept and "part" becomes "part.abc". An empty
        // extension adds nothing, and for the write side a name containing ".qox" is also kept as
        // it is.
        const bool bHasExt = strExt.empty() || strName.find(strExt) != std::string::npos ||
                             (bWriteSide && strName.find(".qox") != std::string::npos);
        if (!bHasExt) {
            // A name that fits alone but not with its extension is no failure: the excess is
            // pushed on the error stack, the name is stored without the extension and the call
            // still returns 0.
            const size_t nTotal = strName.size() + strExt.size();
            if (nTotal >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                erPush(acName, static_cast<uint32_t>(nTotal - (AX_FILE_NAME_SIZE - 1)), "Bytes_owerwrite");
            else
                strStored += strExt;
        }
        // Copies the terminator too. Both ways of building the name have kept it within
        // AX_FILE_NAME_SIZE - 1 bytes, so this fits the field.
        std::memcpy(acStored, strStored.c_str(), strStored.size() + 1);
        return 0;
    });
}

// Hands out the stored name in the form StoredFileName gives it. The caller's buffer needs
// AX_FILE_NAME_SIZE bytes, as the longest accepted text and its terminator fill exactly that.
int st_GetModelFileName(const char* acName, const _AX_MODEL* pzModel, const char* acStored, char* acFileName)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(acFileName != 0);
        KxuString strName = st_access::StoredFileName(acStored);
        const std::string& strOut = strName.GetString();
        // Checked on the text that is handed out, not on the stored bytes, and before the copy, so
        // a raise leaves the caller's buffer unwritten.
        if (strOut.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            st_RaiseOverwrite(strOut.size(), AX_FILE_NAME_SIZE - 1);
        std::memcpy(acFileName, strOut.c_str(), strOut.size() + 1);
        return 0;
    });
}

// ---- texts ----

_AX_MODEL_TEXTS& st_Texts(const _AX_MODEL* pzModel)
{
    // The constness of the model does not reach the texts behind its pointer, which is why getters
    // and setters can share this access.
    KXU_ASSERT(pzModel != 0);
    KXU_ASSERT(((pzModel)->pzTexts) != 0);
    return *pzModel->pzTexts;
}

// Text iIndex of the record block at iFirst; raises for a missing model,
// texts or comment and for an index outside the block.
KxuString& st_RecordText(const _AX_MODEL* pzModel, int iFirst, int iIndex, const char* acComment)
{
    _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
    KXU_ASSERT(acComment != 0);
    // The index is tested against the block rather than the array, because azText also holds the
    // other texts and a larger index would leave the block without being noticed.
    if (iIndex < 0 || iIndex >= AX_MODEL_RECORD_TEXT_NUM)
        AX_RAISE("Invalid index");
    return zTexts.azText[iFirst + iIndex];
}

int st_GetRecord(const char* acName, const _AX_MODEL* pzModel, int iFirst, int iIndex, char* acComment)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::string& strText = st_RecordText(pzModel, iFirst, iIndex, acComment).GetString();
        // The caller's buffer therefore needs 88 bytes, 87 of text and the terminator. A longer
        // text raises before anything is copied.
        const size_t nLimit = 87;
        if (strText.size() > nLimit)
            st_RaiseOverwrite(strText.size(), nLimit);
        std::memcpy(acComment, strText.c_str(), strText.size() + 1);
        return 0;
    });
}

int st_SetRecord(const char* acName, _AX_MODEL* pzModel, int iFirst, int iIndex, const char* acComment)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // No length is checked when storing; the limit of 87 bytes applies when the record is read
        // back.
        st_RecordText(pzModel, iFirst, iIndex, acComment) = KxuString(acComment, st_CurrentMode());
        return 0;
    });
}

// Copies one of the single texts into a buffer of nBuffer bytes. iText is not checked here or in
// st_SetText, because the public functions pass only fixed text indexes.
int st_GetText(const char* acName, const _AX_MODEL* pzModel, int iText, int nBuffer, char* acText)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
        KXU_ASSERT(acText != 0);
        const int iRc = ax_CopyMbcsString(zTexts.azText[iText].GetString().c_str(), nBuffer, acText);
        // Any nonzero result of the copy is raised, so the caller sees 99 and not the code of
        // ax_CopyMbcsString.
        if (iRc != 0)
            AX_RAISE("ax_CopyMbcsString");
        return 0;
    });
}

int st_SetText(const char* acName, _AX_MODEL* pzModel, int iText, const char* acText)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
        KXU_ASSERT(acText != 0);
        zTexts.azText[iText] = KxuString(acText, st_CurrentMode());
        return 0;
    });
}

// ---- format-3 model ----

_AX_MODEL_QOX3_ENTITY& st_Entity(const _AX_MODEL* pzModel)
{
    // Both asserts raise, so this helper and those built on it must be called inside KXU_GUARD_RC
    // for the failure to become a return code.
    KXU_ASSERT(pzModel != 0);
    KXU_ASSERT(((pzModel)->pzQox3Entity) != 0);
    return *pzModel->pzQox3Entity;
}

// The element that holds the model's properties; none without a session.
KxmSmartPtr<KxmElement> st_PropertyOwner(const _AX_MODEL* pzModel)
{
    // Called for its checks alone; the entity itself is not needed here.
    st_Entity(pzModel);
    KxmSmartPtr<KxmElement> pzOwner;
    // Only read: the record is not changed through the handle.
    AX_ELEMENT* pzHandle = const_cast<_AX_MODEL*>(pzModel);
    // A successful return with a null owner counts as a failure as well, so callers can use the
    // result without a null test.
    if (ax_GetElementPropertyOwner(pzHandle, &pzOwner) != 0 || pzOwner.IsNull())
        AX_RAISE("ax_GetElementPropertyOwner");
    return pzOwner;
}

// "%d.%d.%d.%d" when the fourth part is set, else "%d.%d.%d" when the third
// is, else "%d.%d".
std::string st_VersionText(const int32_t* aiVer)
{
    char acText[64];
    if (aiVer[3] != 0)
        std::snprintf(acText, sizeof(acText), "%" PRId32 ".%" PRId32 ".%" PRId32 ".%" PRId32, aiVer[0], aiVer[1],
                      aiVer[2], aiVer[3]);
    else if (aiVer[2] != 0)
        std::snprintf(acText, sizeof(acText), "%" PRId32 ".%" PRId32 ".%" PRId32, aiVer[0], aiVer[1], aiVer[2]);
    else
        std::snprintf(acText, sizeof(acText), "%" PRId32 ".%" PRId32, aiVer[0], aiVer[1]);
    return acText;
}

// Up to four decimal parts separated by dots; missing parts are 0.
void st_ParseVersion(const std::string& strText, int32_t* aiVer)
{
    // Zeroing first is what makes a short text valid: "12.3" gives 12, 3, 0, 0. Parts after the
    // fourth are ignored.
    for (int i = 0; i < 4; ++i)
        aiVer[i] = 0;
    const char* ac = strText.c_str();
    for (int i = 0; i < 4 && *ac != '\0'; ++i) {
        int64_t iValue = 0;
        bool bDigit = false;
        while (*ac >= '0' && *ac <= '9') {
            // Once the value has reached INT32_MAX, further digits are skipped over but not added,
            // so the 64-bit value cannot overflow. "99999999999" stops growing at 9999999999 and
            // is stored as 2147483647.
            if (iValue < INT32_MAX)
                iValue = iValue * 10 + (*ac - '0');
            bDigit = true;
            ++ac;
        }
        // A part that does not start with a digit ends the parse and leaves the rest at 0, so
        // "5.x.7" gives 5, 0, 0, 0. A minus sign ends it in the same way.
        if (!bDigit)
            break;
        aiVer[i] = static_cast<int32_t>(iValue > INT32_MAX ? INT32_MAX : iValue);
        if (*ac != '.')
            break;
        ++ac;
    }
}

// Getter and setter must use the same key; after a change, versions already stored under this one
// would no longer be found.
const char* const s_acProductVersionKey = "$ProductProgramVersion";

} // namespace

// ---- tolerances ----

int ax_GetModelTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol)
{
    return st_GetModelTolerance("ax_GetModelTolerance", pzModel, iIndex, false, pdTol);
}

int ax_SetModelTolerance(_AX_MODEL* pzModel, int iIndex, double dTol)
{
    return st_SetModelTolerance("ax_SetModelTolerance", pzModel, iIndex, false, dTol);
}

// Shows the stored value of entries 5 and 6 even when it lies below entry 0.
int ax_GetModelRawTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol)
{
    return st_GetModelTolerance("ax_GetModelRawTolerance", pzModel, iIndex, true, pdTol);
}

// Changes the one entry and nothing else, so keeping the entries consistent with each other is up
// to the caller.
int ax_SetModelRawTolerance(_AX_MODEL* pzModel, int iIndex, double dTol)
{
    return st_SetModelTolerance("ax_SetModelRawTolerance", pzModel, iIndex, true, dTol);
}

// Derives three calculation tolerances from the first three model entries without changing the
// model; adTol needs room for three values. Model entries of 0.01, 1e-6 and 1e-5 give 1e-4, 1e-8
// and 1e-4: a hundredth of the first, the second capped at the square of that result, and the
// third raised to it.
int ax_GetModelCalcTolerances(const _AX_MODEL* pzModel, double* adTol)
{
    if (pzModel == nullptr)
        return GetFail("ax_GetModelCalcTolerances", 1, NULL_INPUT);
    if (adTol == nullptr)
        return GetFail("ax_GetModelCalcTolerances", 2, NULL_INPUT);
    adTol[0] = pzModel->adTolerance[0] * 0.01;
    // The floor takes effect for model tolerances below 1e-5: 1e-6 would give 1e-8 and is raised
    // to 1e-7. It must come first, as the other two results are bounded by this one.
    if (adTol[0] < 1e-7)
        adTol[0] = 1e-7;
    adTol[1] = pzModel->adTolerance[1];
    adTol[2] = pzModel->adTolerance[2];
    if (adTol[2] < adTol[0])
        adTol[2] = adTol[0];
    const double dSquare = adTol[0] * adTol[0];
    // Because of the floor above, the cap itself is never below about 1e-14.
    if (adTol[1] >= dSquare)
        adTol[1] = dSquare;
    return 0;
}

int ax_GetModelUVTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol)
{
    if (const int iRc = st_CheckIndexedGet("ax_GetModelUVTolerance", pzModel, pdTol, iIndex, AX_MODEL_UV_TOLERANCE_NUM))
        return iRc;
    *pdTol = pzModel->adUVTolerance[iIndex];
    return 0;
}

int ax_SetModelUVTolerance(_AX_MODEL* pzModel, int iIndex, double dTol)
{
    if (const int iRc = st_CheckIndexedSet("ax_SetModelUVTolerance", pzModel, iIndex, AX_MODEL_UV_TOLERANCE_NUM))
        return iRc;
    // Unlike the model tolerances, these have no dependent entries to adjust.
    pzModel->adUVTolerance[iIndex] = dTol;
    return 0;
}

int ax_GetModelTolFitOrg(const _AX_MODEL* pzModel, double* pdTol)
{
    return GetField("ax_GetModelTolFitOrg", pzModel, pdTol, &_AX_MODEL::dTolFitOrg);
}

int ax_SetModelTolFitOrg(_AX_MODEL* pzModel, double dTol)
{
    return SetField("ax_SetModelTolFitOrg", pzModel, dTol, &_AX_MODEL::dTolFitOrg);
}

int ax_GetModelTolFitPreProcess(const _AX_MODEL* pzModel, double* pdTol)
{
    return GetField("ax_GetModelTolFitPreProcess", pzModel, pdTol, &_AX_MODEL::dTolFitPreProcess);
}

int ax_SetModelTolFitPreProcess(_AX_MODEL* pzModel, double dTol)
{
    return SetField("ax_SetModelTolFitPreProcess", pzModel, dTol, &_AX_MODEL::dTolFitPreProcess);
}

int ax_GetModelTolCoincOrg(_AX_MODEL* pzModel, double* pdTol)
{
    return KXU_GUARD_RC("ax_GetModelTolCoincOrg", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(pdTol != 0);
        // The code of the property comes from the entity's cache. The setter asks for the same
        // slot, so both functions reach the same property.
        const int32_t iCode = st_Entity(pzModel).zPropertyCodeCache.PrepareMeaningCode(AX_MODEL_CACHED_ORG_COINC_TOL);
        double dTol = 0.0;
        // A failed read is not reported: the result is 0.0 with return code 0. The value is reset
        // in case the read has written to it. A missing property owner, in contrast, raises and
        // gives 99.
        if (!mox::MogGetElementFloatingPointProperty(st_PropertyOwner(pzModel), static_cast<uint32_t>(iCode), &dTol))
            dTol = 0.0;
        *pdTol = dTol;
        return 0;
    });
}

int ax_SetModelTolCoincOrg(_AX_MODEL* pzModel, double dTol)
{
    return KXU_GUARD_RC("ax_SetModelTolCoincOrg", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        const int32_t iCode = st_Entity(pzModel).zPropertyCodeCache.PrepareMeaningCode(AX_MODEL_CACHED_ORG_COINC_TOL);
        // A missing owner raises while the arguments are evaluated, before anything is set.
        mox::MogSetElementFloatingPointProperty(st_PropertyOwner(pzModel), static_cast<uint32_t>(iCode), dTol);
        return 0;
    });
}

int ax_GetModelShortestCurve(const _AX_MODEL* pzModel, double* pdLength)
{
    return GetField("ax_GetModelShortestCurve", pzModel, pdLength, &_AX_MODEL::dShortestCurve);
}

int ax_SetModelShortestCurve(_AX_MODEL* pzModel, double dLength)
{
    return SetField("ax_SetModelShortestCurve", pzModel, dLength, &_AX_MODEL::dShortestCurve);
}

// ---- CAD ids and product id ----

int ax_GetModelOrgCadId(const _AX_MODEL* pzModel, int32_t* piCadId)
{
    return GetField("ax_GetModelOrgCadId", pzModel, piCadId, &_AX_MODEL::iOrgCadId);
}

int ax_SetModelOrgCadId(_AX_MODEL* pzModel, int32_t iCadId)
{
    return st_SetCadId("ax_SetModelOrgCadId", pzModel, iCadId, &_AX_MODEL::iOrgCadId, "invalid original CADID");
}

int ax_GetModelDstCadId(const _AX_MODEL* pzModel, int32_t* piCadId)
{
    return GetField("ax_GetModelDstCadId", pzModel, piCadId, &_AX_MODEL::iDstCadId);
}

int ax_SetModelDstCadId(_AX_MODEL* pzModel, int32_t iCadId)
{
    return st_SetCadId("ax_SetModelDstCadId", pzModel, iCadId, &_AX_MODEL::iDstCadId, "invalid target CADID");
}

int ax_GetModelProductId(const _AX_MODEL* pzModel, int32_t* piProductId)
{
    return GetField("ax_GetModelProductId", pzModel, piProductId, &_AX_MODEL::iProductId);
}

int ax_SetModelProductId(_AX_MODEL* pzModel, int32_t iProductId)
{
    // No id range is applied here, unlike for the two CAD ids.
    return SetField("ax_SetModelProductId", pzModel, iProductId, &_AX_MODEL::iProductId);
}

// ---- units ----

int ax_GetModelUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    return GetField("ax_GetModelUnit", pzModel, pdUnit, &_AX_MODEL::dUnit);
}

int ax_SetModelUnit(_AX_MODEL* pzModel, double dUnit)
{
    // Only this field is passed on; tolerances and lengths held in the record are not converted to
    // the new unit here.
    return SetField("ax_SetModelUnit", pzModel, dUnit, &_AX_MODEL::dUnit);
}

int ax_GetModelWeightUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    return GetField("ax_GetModelWeightUnit", pzModel, pdUnit, &_AX_MODEL::dWeightUnit);
}

int ax_SetModelWeightUnit(_AX_MODEL* pzModel, double dUnit)
{
    return SetField("ax_SetModelWeightUnit", pzModel, dUnit, &_AX_MODEL::dWeightUnit);
}

int ax_GetModelOrgUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    return GetField("ax_GetModelOrgUnit", pzModel, pdUnit, &_AX_MODEL::dOrgUnit);
}

int ax_SetModelOrgUnit(_AX_MODEL* pzModel, double dUnit)
{
    return SetField("ax_SetModelOrgUnit", pzModel, dUnit, &_AX_MODEL::dOrgUnit);
}

// ---- versions and execution figures ----

int ax_GetModelInputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    // The test for null only avoids reading a member through a null model; st_GetVersion then
    // reports the error with code 1. The other version wrappers do the same.
    return st_GetVersion("ax_GetModelInputNutFileVer", pzModel, pzModel ? pzModel->aiInputNutFileVer : nullptr, piV1,
                         piV2, piV3, piV4);
}

int ax_SetModelInputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelInputNutFileVer", pzModel, pzModel ? pzModel->aiInputNutFileVer : nullptr, iV1,
                         iV2, iV3, iV4);
}

int ax_GetModelOutputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetVersion("ax_GetModelOutputNutFileVer", pzModel, pzModel ? pzModel->aiOutputNutFileVer : nullptr,
                         piV1, piV2, piV3, piV4);
}

int ax_SetModelOutputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelOutputNutFileVer", pzModel, pzModel ? pzModel->aiOutputNutFileVer : nullptr,
                         iV1, iV2, iV3, iV4);
}

int ax_GetModelKernelVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetVersion("ax_GetModelKernelVer", pzModel, pzModel ? pzModel->aiKernelVer : nullptr, piV1, piV2, piV3,
                         piV4);
}

int ax_SetModelKernelVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelKernelVer", pzModel, pzModel ? pzModel->aiKernelVer : nullptr, iV1, iV2, iV3,
                         iV4);
}

int ax_GetModelProductVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return KXU_GUARD_RC("ax_GetModelProductVer", 99, [&] {
        // The result of the read is not tested, so this text is what gets parsed if the call
        // leaves it as it is, giving four zeros.
        std::string strText = "0.0.0.0";
        mox::MogGetElementTextProperty(st_PropertyOwner(pzModel), mox::KxmPropertyKey(s_acProductVersionKey),
                                       &strText);
        int32_t aiVer[4];
        st_ParseVersion(strText, aiVer);
        st_CopyVersionOut(aiVer, piV1, piV2, piV3, piV4);
        return 0;
    });
}

int ax_SetModelProductVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return KXU_GUARD_RC("ax_SetModelProductVer", 99, [&] {
        const int32_t aiVer[4] = {iV1, iV2, iV3, iV4};
        // Fetched before either branch, so that a missing owner raises with the property
        // unchanged.
        KxmSmartPtr<KxmElement> pzOwner = st_PropertyOwner(pzModel);
        const mox::KxmPropertyKey key(s_acProductVersionKey);
        // A version of four zeros is kept as the absence of the property rather than as a text.
        if (iV1 == 0 && iV2 == 0 && iV3 == 0 && iV4 == 0)
            mox::MogRemoveElementProperty(pzOwner, key);
        else
            mox::MogSetElementTextProperty(pzOwner, key, st_VersionText(aiVer));
        return 0;
    });
}

int ax_GetModelExecutionType(const _AX_MODEL* pzModel, int32_t* piType)
{
    return GetField("ax_GetModelExecutionType", pzModel, piType, &_AX_MODEL::iExecutionType);
}

int ax_SetModelExecutionType(_AX_MODEL* pzModel, int32_t iType)
{
    return SetField("ax_SetModelExecutionType", pzModel, iType, &_AX_MODEL::iExecutionType);
}

int ax_GetModelExecutionTime(const _AX_MODEL* pzModel, int32_t* piDate, int32_t* piTime)
{
    if (pzModel == nullptr)
        return GetFail("ax_GetModelExecutionTime", 1, NULL_INPUT);
    // Both outputs are required, unlike in the version getters, where a null output is skipped.
    // All checks precede the first write, so a failure fills neither.
    if (piDate == nullptr)
        return GetFail("ax_GetModelExecutionTime", 2, NULL_INPUT);
    if (piTime == nullptr)
        return GetFail("ax_GetModelExecutionTime", 3, NULL_INPUT);
    *piDate = pzModel->aiExecutionTime[0];
    *piTime = pzModel->aiExecutionTime[1];
    return 0;
}

int ax_SetModelExecutionTime(_AX_MODEL* pzModel, int32_t iDate, int32_t iTime)
{
    if (pzModel == nullptr)
        return SetFail("ax_SetModelExecutionTime", 1, NULL_INPUT);
    pzModel->aiExecutionTime[0] = iDate;
    pzModel->aiExecutionTime[1] = iTime;
    return 0;
}

// ---- file names and open files ----

int ax_SetModelFileNameToRead(_AX_MODEL* pzModel, const char* acName)
{
    // On the read side a ".qox" in the name does not stand in for the model's extension, so the
    // extension is still added.
    return st_SetModelFileName("ax_SetModelFileNameToRead", pzModel, acName, false,
                               pzModel ? pzModel->acFileNameToRead : nullptr);
}

int ax_SetModelFileNameToWrite(_AX_MODEL* pzModel, const char* acName)
{
    // The write side flag lets a name with ".qox" stand without the model's extension.
    return st_SetModelFileName("ax_SetModelFileNameToWrite", pzModel, acName, true,
                               pzModel ? pzModel->acFileNameToWrite : nullptr);
}

int ax_GetModelFileNameToRead(const _AX_MODEL* pzModel, char* acName)
{
    return st_GetModelFileName("ax_GetModelFileNameToRead", pzModel, pzModel ? pzModel->acFileNameToRead : nullptr,
                               acName);
}

int ax_GetModelFileNameToWrite(const _AX_MODEL* pzModel, char* acName)
{
    return st_GetModelFileName("ax_GetModelFileNameToWrite", pzModel,
                               pzModel ? pzModel->acFileNameToWrite : nullptr, acName);
}

int ax_GetModelFilePtrToRead(const _AX_MODEL* pzModel, FILE** ppzFile)
{
    return GetField("ax_GetModelFilePtrToRead", pzModel, ppzFile, &_AX_MODEL::pFileToRead);
}

int ax_SetModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pzFile)
{
    if (pzModel == nullptr)
        return SetFail("ax_SetModelFilePtrToRead", 1, NULL_INPUT);
    // The old stream is closed when it is replaced, also by null. Setting the same stream again
    // must not close it, or the record would keep a closed one.
    if (pzModel->pFileToRead != nullptr && pzModel->pFileToRead != pzFile)
        std::fclose(pzModel->pFileToRead);
    pzModel->pFileToRead = pzFile;
    return 0;
}

// Makes no fclose call of its own, for an old stream that is already closed or has to stay open;
// closing it remains with the caller.
int ax_SetModelFilePtrToRead2(_AX_MODEL* pzModel, FILE* pzFile)
{
    return SetField("ax_SetModelFilePtrToRead2", pzModel, pzFile, &_AX_MODEL::pFileToRead);
}

int ax_GetModelFilePtrToWrite(const _AX_MODEL* pzModel, FILE** ppzFile)
{
    return GetField("ax_GetModelFilePtrToWrite", pzModel, ppzFile, &_AX_MODEL::pFileToWrite);
}

int ax_SetModelFilePtrToWrite(_AX_MODEL* pzModel, FILE* pzFile)
{
    // No stream is closed here when the write file is replaced, in contrast to
    // ax_SetModelFilePtrToRead.
    return SetField("ax_SetModelFilePtrToWrite", pzModel, pzFile, &_AX_MODEL::pFileToWrite);
}

int ax_GetModelTopFuncName(const _AX_MODEL* pzModel, char* acTopFuncName)
{
    return KXU_GUARD_RC("ax_GetModelTopFuncName", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(acTopFuncName != 0);
        // Reading is bounded by the field, so a name without a terminator still comes out
        // terminated. The caller's buffer needs up to AX_TOP_FUNCTION_NAME_SIZE bytes.
        const size_t n = strnlen(pzModel->acTopFunctionName, AX_TOP_FUNCTION_NAME_SIZE - 1);
        std::memcpy(acTopFuncName, pzModel->acTopFunctionName, n);
        acTopFuncName[n] = '\0';
        return 0;
    });
}

int ax_SetModelTopFuncName(_AX_MODEL* pzModel, const char* acTopFuncName)
{
    return KXU_GUARD_RC("ax_SetModelTopFuncName", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(acTopFuncName != 0);
        // A longer name is cut to AX_TOP_FUNCTION_NAME_SIZE - 1 bytes and the call still returns
        // 0, whereas a file name that is too long raises.
        const size_t n = strnlen(acTopFuncName, AX_TOP_FUNCTION_NAME_SIZE - 1);
        std::memcpy(pzModel->acTopFunctionName, acTopFuncName, n);
        pzModel->acTopFunctionName[n] = '\0';
        return 0;
    });
}

// ---- texts ----

int ax_GetModelNewTopAssemblyName(const _AX_MODEL* pzModel, char* acName)
{
    // There is no size parameter, so the caller must provide the 80 bytes that are passed on here.
    return st_GetText("ax_GetModelNewTopAssemblyName", pzModel, AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME, 80, acName);
}

int ax_SetModelNewTopAssemblyName(_AX_MODEL* pzModel, const char* acName)
{
    return st_SetText("ax_SetModelNewTopAssemblyName", pzModel, AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME, acName);
}

int ax_GetModelNameToAvoid(const _AX_MODEL* pzModel, int nBuffer, char* acName)
{
    return st_GetText("ax_GetModelNameToAvoid", pzModel, AX_MODEL_TEXT_NAME_TO_AVOID, nBuffer, acName);
}

int ax_SetModelNameToAvoid(_AX_MODEL* pzModel, const char* acName)
{
    return st_SetText("ax_SetModelNameToAvoid", pzModel, AX_MODEL_TEXT_NAME_TO_AVOID, acName);
}

int ax_GetModelKernelRecord(const _AX_MODEL* pzModel, int iIndex, char* acComment)
{
    // iIndex counts from 0 within the kernel block; the CAD record functions differ only in the
    // start of their block.
    return st_GetRecord("ax_GetModelKernelRecord", pzModel, AX_MODEL_TEXT_KERNEL_RECORD, iIndex, acComment);
}

int ax_SetModelKernelRecord(_AX_MODEL* pzModel, int iIndex, const char* acComment)
{
    return st_SetRecord("ax_SetModelKernelRecord", pzModel, AX_MODEL_TEXT_KERNEL_RECORD, iIndex, acComment);
}

int ax_GetModelCadRecord(const _AX_MODEL* pzModel, int iIndex, char* acComment)
{
    return st_GetRecord("ax_GetModelCadRecord", pzModel, AX_MODEL_TEXT_CAD_RECORD, iIndex, acComment);
}

int ax_SetModelCadRecord(_AX_MODEL* pzModel, int iIndex, const char* acComment)
{
    return st_SetRecord("ax_SetModelCadRecord", pzModel, AX_MODEL_TEXT_CAD_RECORD, iIndex, acComment);
}

// ---- format-3 model ----

int ax_GetModelQox3Model(const _AX_MODEL* pzModel, KxmModelSessionPtr* ppzQox3Model)
{
    return KXU_GUARD_RC("ax_GetModelQox3Model", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(ppzQox3Model != 0);
        // Only the entity is required. The session handle is copied without a test, so a return of
        // 0 does not mean that it is set.
        KXU_ASSERT(((pzModel)->pzQox3Entity) != 0);
        *ppzQox3Model = pzModel->pzQox3Entity->pzQox3Model;
        return 0;
    });
}

int ax_SetModelQox3Model(_AX_MODEL* pzModel, const KxmModelSessionPtr& pzQox3Model)
{
    return KXU_GUARD_RC("ax_SetModelQox3Model", 99, [&] {
        _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        zEntity.pzQox3Model = pzQox3Model;
        // The listener is registered with the new session so that it receives the owner events.
        // The dispatcher gets a bare pointer while the entity keeps the listener, which must
        // therefore outlive its registration. A null session or a missing listener is accepted and
        // skips this step.
        if (pzQox3Model.Get() != nullptr && zEntity.pzEventListener != nullptr)
            pzQox3Model->GetVuqElementOwnerEventDispatcher().AddListener(zEntity.pzEventListener.get());
        return 0;
    });
}

int ax_InitializeModelQox3ParserInitializer(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_InitializeModelQox3ParserInitializer", 99, [&] {
        st_Entity(pzModel).zParserInitializer.Initialize();
        return 0;
    });
}

int ax_GetModelQox3ParserInitializer(const _AX_MODEL* pzModel, vuq::KelXmlParserInitializer* pzInitializer)
{
    return KXU_GUARD_RC("ax_GetModelQox3ParserInitializer", 99, [&] {
        const _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        KXU_ASSERT(pzInitializer != 0);
        // Only the state is carried over: the caller's object is initialized or terminated through
        // its own calls to match the model's, and the object itself is not copied.
        if (zEntity.zParserInitializer.IsInitialized())
            pzInitializer->Initialize();
        else
            pzInitializer->Terminate();
        return 0;
    });
}

int ax_SetModelQox3ParserInitializer(_AX_MODEL* pzModel, const vuq::KelXmlParserInitializer* pzInitializer)
{
    return KXU_GUARD_RC("ax_SetModelQox3ParserInitializer", 99, [&] {
        _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        KXU_ASSERT(pzInitializer != 0);
        // The same transfer of state in the other direction, from the caller's object to the
        // model's.
        if (pzInitializer->IsInitialized())
            zEntity.zParserInitializer.Initialize();
        else
            zEntity.zParserInitializer.Terminate();
        return 0;
    });
}

int ax_GetModelCachedPropertyMeaningCode(_AX_MODEL* pzModel, int iIndex, int32_t* piCode)
{
    return KXU_GUARD_RC("ax_GetModelCachedPropertyMeaningCode", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(piCode != 0);
        _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        // The index comes from the caller and is checked before it reaches the cache; the
        // coincidence tolerance functions pass a fixed one.
        KXU_ASSERT(iIndex >= 0 && iIndex < AX_MODEL_CACHED_PROPERTY_NUM);
        *piCode = zEntity.zPropertyCodeCache.PrepareMeaningCode(iIndex);
        return 0;
    });
}

// ---- attribute id index table ----

int ax_GetModelAttrIndex(_AX_MODEL* pzModel, AX_INDEX_TABLE** ppzTable)
{
    // Gives the address of the table inside the record and not a copy, so changes made through it
    // change the model, and the pointer is valid only as long as the record.
    return st_access::GetFieldAddress("ax_GetModelAttrIndex", pzModel, ppzTable, &_AX_MODEL::zAttrIndex);
}
