/*
 * Gives callers read and write access to one model record: its tolerances, units, ids, versions,
 * file names, texts, format-3 session and element lists. Public functions are thin and hand their
 * own name, for error reports, to shared helpers that check the arguments and do the work. Data
 * sits in three places: plain fields of the record, the text block behind pzTexts, and properties
 * of an element reached through pzQox3Entity. Property access therefore needs an entity and a
 * session in place first, while plain fields need only a valid record. Simple field checks return
 * small numbered codes, whereas the other helpers raise inside a guard given code 99.
 */
#include "vuq_access/model_data/ax_ModelData.h"

#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

using mox::KxmElement;
using mox::KxmModelSessionPtr;
using mox::KxmPropertyKey;
using mox::KxmSmartPtr;
using st_access::CheckRecord;
using st_access::GetFail;
using st_access::GetField;
using st_access::NULL_INPUT;
using st_access::RaiseOverwrite;
using st_access::SetFail;
using st_access::SetField;
using st_access::VerifyRecord;

namespace {

const char* const s_acOutOfRange = "Index is out of range";

// Property keys of the model's property owner.
const char* const s_acAsmInstDisplayModeKey = "$AsmInstDisplayMode";
// The execution count is kept under this key; ax_GetModelNumExecution and ax_SetModelNumExecution
// must go on sharing it, or a count that was set reads back as 0.
const char* const s_acNumHealedKey = "$NumHealed";
const char* const s_acOrgCadVersionKey = "$OrgCadVersion";
const char* const s_acOrgFileVersionKey = "$OrgFileVersion";
const char* const s_acProductVersionKey = "$ProductProgramVersion";
const char* const s_acLengthUnitKey = "$LengthUnit";
const char* const s_acWeightUnitKey = "$WeightUnit";
const char* const s_acMinCurveLenKey = "$MinCurveLen";

// A shortest curve of this length or more is no shortest curve: the property
// goes, and reading it gives this value.
const double s_dNoShortestCurve = 1e20;

// The new top assembly name's buffer.
const size_t s_nNameBuffer = 80;
// Kernel and CAD records hold at most this many bytes when read back.
const size_t s_nRecordLimit = 87;

// Caller text is wrapped with the character set mode in force at the moment of the call, so the
// same bytes can be taken differently if the mode changes between two calls.
KxuCharSetMode st_CurrentMode()
{
    return KxuString::GetCurrentCharSetMode();
}

// ---- tolerances ----

// The checks of an indexed getter: 1 for a bad model, 2 for a null output,
// 3 for an index outside [0, nCount).
int st_CheckIndexedGet(const char* acName, const _AX_MODEL* pzModel, const double* pdOut, int iIndex, int nCount)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1))
        return iRc;
    if (pdOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    // The unsigned comparison covers both ends of the range at once: -1 turns into a huge unsigned
    // number and fails the same test as an index equal to nCount.
    if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(nCount))
        return GetFail(acName, 3, s_acOutOfRange);
    return 0;
}

// The checks of an indexed setter: 1 for a bad model, 2 for an index outside
// [0, nCount).
int st_CheckIndexedSet(const char* acName, const _AX_MODEL* pzModel, int iIndex, int nCount)
{
    // Setters pass true here and report through SetFail, getters leave it out and report through
    // GetFail. Keep the two families apart when adding a checker.
    if (const int iRc = CheckRecord(acName, pzModel, 1, true))
        return iRc;
    if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(nCount))
        return SetFail(acName, 2, s_acOutOfRange);
    return 0;
}

// Shared by the adjusted, raw and stored getters. With bRaw the array value goes out as it stands;
// without it, entries 5 and 6 are lifted to at least entry 0. The record itself is not changed by
// the lift.
int st_GetModelTolerance(const char* acName, const _AX_MODEL* pzModel, int iIndex, bool bRaw, double* pdTol)
{
    if (const int iRc = st_CheckIndexedGet(acName, pzModel, pdTol, iIndex, AX_MODEL_TOLERANCE_NUM))
        return iRc;
    const double* adTol = pzModel->adTolerance;
    double dTol = adTol[iIndex];
    // Entries 5 and 6 are never reported below entry 0. With entry 0 at 0.01 and entry 5 at 0.0, a
    // normal read of index 5 gives 0.01 and a raw read gives 0.0. This is how the zeros written by
    // st_SetModelTolerance come to follow entry 0.
    if (!bRaw && (iIndex == 5 || iIndex == 6) && dTol < adTol[0])
        dTol = adTol[0];
    *pdTol = dTol;
    return 0;
}

// Stores one tolerance and, unless bRaw is set, adjusts the entries that depend on it. Only
// indexes 8 and 2 have such side effects, so the order in which a caller sets several tolerances
// can change the final array. Code that must restore an array exactly needs the raw form.
int st_SetModelTolerance(const char* acName, _AX_MODEL* pzModel, int iIndex, bool bRaw, double dTol)
{
    if (const int iRc = st_CheckIndexedSet(acName, pzModel, iIndex, AX_MODEL_TOLERANCE_NUM))
        return iRc;
    double* adTol = pzModel->adTolerance;
    adTol[iIndex] = dTol;
    // A raw write stops here, so the dependent entries keep their values even if they no longer
    // agree with the new one.
    if (bRaw)
        return 0;
    // Entry 8 acts as an upper limit on entry 0 and, at half its value, on entry 2, but only when
    // it is above entry 1. Example: entry 0 is 0.01, entry 1 is 0.0001, entry 2 is 0.005, and
    // entry 8 is set to 0.004. Entry 0 becomes 0.004, entries 5 and 6 become 0.0, and entry 2
    // becomes 0.002.
    if (iIndex == 8 && dTol > adTol[1]) {
        if (adTol[0] > dTol) {
            adTol[0] = dTol;
            // Entries 5 and 6 may have been chosen for the larger entry 0. At zero they fall back
            // to the new entry 0 in a normal read.
            adTol[5] = 0.0;
            adTol[6] = 0.0;
        }
        if (adTol[2] > 0.5 * dTol)
            adTol[2] = 0.5 * dTol;
    } else if (iIndex == 2) {
        // Entry 0 must be at least twice entry 2, and here entry 0 gives way. With entry 0 at
        // 0.004, setting entry 2 to 0.003 raises entry 0 to 0.006; setting it to 0.001 leaves
        // entry 0 alone.
        if (2.0 * adTol[2] > adTol[0])
            adTol[0] = 2.0 * adTol[2];
    }
    return 0;
}

// ---- versions and time pairs held in the record ----

// Writes the four parts to the outputs that are given.
void st_CopyVersionOut(const int32_t* aiVer, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    int32_t* apiOut[4] = {piV1, piV2, piV3, piV4};
    for (int i = 0; i < 4; ++i) {
        if (apiOut[i] != nullptr)
            *apiOut[i] = aiVer[i];
    }
}

using VersionField = int32_t (_AX_MODEL::*)[4];

// pField names which four-part array of the record to read, and its type fixes the length at four.
// Null outputs are allowed here, unlike in st_GetTime, so a caller may ask for just some of the
// parts.
int st_GetVersion(const char* acName, const _AX_MODEL* pzModel, VersionField pField, int32_t* piV1, int32_t* piV2,
                  int32_t* piV3, int32_t* piV4)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1))
        return iRc;
    st_CopyVersionOut(pzModel->*pField, piV1, piV2, piV3, piV4);
    return 0;
}

// All four parts are replaced together. Nothing is written when the record check fails, so a
// version is not left half changed by a bad model. The parts are not checked for range.
int st_SetVersion(const char* acName, _AX_MODEL* pzModel, VersionField pField, int32_t iV1, int32_t iV2,
                  int32_t iV3, int32_t iV4)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1, true))
        return iRc;
    int32_t* aiVer = pzModel->*pField;
    aiVer[0] = iV1;
    aiVer[1] = iV2;
    aiVer[2] = iV3;
    aiVer[3] = iV4;
    return 0;
}

using TimeField = int32_t (_AX_MODEL::*)[2];

// 1 bad model, 2 null first, 3 null second output.
int st_GetTime(const char* acName, const _AX_MODEL* pzModel, TimeField pField, int32_t* piFirst, int32_t* piSecond)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1))
        return iRc;
    // Both outputs are checked before either is written, so a failing call leaves the caller's
    // values untouched.
    if (piFirst == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    if (piSecond == nullptr)
        return GetFail(acName, 3, NULL_INPUT);
    *piFirst = (pzModel->*pField)[0];
    *piSecond = (pzModel->*pField)[1];
    return 0;
}

// Stores the two numbers as given, with no check on their range or on whether they form a valid
// pair.
int st_SetTime(const char* acName, _AX_MODEL* pzModel, TimeField pField, int32_t iFirst, int32_t iSecond)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1, true))
        return iRc;
    (pzModel->*pField)[0] = iFirst;
    (pzModel->*pField)[1] = iSecond;
    return 0;
}

// A CAD id field takes only ids of 100..499; code 5 with acInvalid otherwise.
int st_SetCadId(const char* acName, _AX_MODEL* pzModel, int32_t iCadId, int32_t _AX_MODEL::*pField,
                const char* acInvalid)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1, true))
        return iRc;
    // Both limits matter: 100 and 499 are accepted, 99 and 500 are refused. A refused id leaves
    // the field as it was, so the old id stays in force.
    if (iCadId < 100 || iCadId >= 500)
        return SetFail(acName, 5, acInvalid);
    pzModel->*pField = iCadId;
    return 0;
}

// ---- file names ----

using NameField = char (_AX_MODEL::*)[AX_FILE_NAME_SIZE];

// The stored (ANSI) form of a caller's name with the model's extension.
int st_SetModelFileName(const char* acName, _AX_MODEL* pzModel, const char* acFileName, bool bWriteSide,
                        NameField pField)
{
    // Works on a copy and touches the record only in the final memcpy, so a name that is refused
    // on the way leaves the stored one as it was.
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(acFileName != 0);
        // The length test has to follow the conversion, because it is the ANSI byte count that
        // must fit the field, and that can differ from the length of the caller's text.
        const std::string strName = KxuString(acFileName, st_CurrentMode()).GetAcpString();
        if (strName.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            RaiseOverwrite(strName.size(), AX_FILE_NAME_SIZE - 1);
        std::string strStored = strName;
        // The field is read with a length bound, so the copy does not depend on a terminator being
        // found within the array.
        const std::string strExt(pzModel->acFileExtension,
                                 st_access::FieldLength(pzModel->acFileExtension, AX_FILE_NAME_SIZE));
        // The extension is looked for anywhere in the name, not just at its end, and case matters.
        // With the extension \".qox\", the name \"a.qox.bak\" counts as having it and is stored
        // unchanged, while \"a\" becomes \"a.qox\". An empty extension adds nothing. On the write
        // side a name containing \".qox\" is also left alone, whatever the model's extension is.
        const bool bHasExt = strExt.empty() || strName.find(strExt) != std::string::npos ||
                             (bWriteSide && strName.find(".qox") != std::string::npos);
        if (!bHasExt) {
            const size_t nTotal = strName.size() + strExt.size();
            // When only the extension does not fit, the overrun is reported but the call goes on:
            // the bare name is stored and 0 is returned. The reported code is the number of bytes
            // too many, so a total equal to AX_FILE_NAME_SIZE gives 1, since one byte is kept for
            // the terminator.
            if (nTotal >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                SetFail(acName, static_cast<int>(nTotal - (AX_FILE_NAME_SIZE - 1)), "Bytes_owerwrite");
            else
                strStored += strExt;
        }
        // The terminator is copied too. It fits because both the bare and the extended name were
        // held to at most AX_FILE_NAME_SIZE - 1 bytes above.
        std::memcpy(pzModel->*pField, strStored.c_str(), strStored.size() + 1);
        return 0;
    });
}

// Turns the stored form back into text in the caller's character set and copies it out with its
// terminator. The caller's buffer must hold AX_FILE_NAME_SIZE bytes, as no size is passed in.
int st_GetModelFileName(const char* acName, const _AX_MODEL* pzModel, NameField pField, char* acFileName)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(acFileName != 0);
        KxuString strName = st_access::StoredFileName(pzModel->*pField);
        const std::string& strOut = strName.GetString();
        // The length is checked again on the way out because the converted text need not have the
        // same number of bytes as the stored one.
        if (strOut.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            RaiseOverwrite(strOut.size(), AX_FILE_NAME_SIZE - 1);
        std::memcpy(acFileName, strOut.c_str(), strOut.size() + 1);
        return 0;
    });
}

// ---- texts ----

_AX_MODEL_TEXTS& st_Texts(const _AX_MODEL* pzModel)
{
    // The record is verified before pzTexts is read. The result is a modifiable reference even
    // from a const model, since the texts lie behind a pointer; setters and getters both depend on
    // this.
    VerifyRecord(pzModel, "pzModel != 0");
    KXU_ASSERT(((pzModel)->pzTexts) != 0);
    return *pzModel->pzTexts;
}

// Text iIndex of the record block at iFirst; raises for a missing model,
// texts or comment and for an index outside the block.
KxuString& st_RecordText(const _AX_MODEL* pzModel, int iFirst, int iIndex, const char* acComment)
{
    _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
    KXU_ASSERT(acComment != 0);
    // Kernel and CAD records share one text array, so an index past its block would land on
    // another text instead of failing. That is why the block size is checked here, before iFirst
    // is added.
    if (iIndex < 0 || iIndex >= AX_MODEL_RECORD_TEXT_NUM)
        AX_RAISE("Invalid index");
    return zTexts.azText[iFirst + iIndex];
}

// The caller's buffer must hold 88 bytes: up to 87 of text and the terminator. A longer record is
// refused whole instead of being cut, and the buffer is then left untouched.
int st_GetRecord(const char* acName, const _AX_MODEL* pzModel, int iFirst, int iIndex, char* acComment)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::string& strText = st_RecordText(pzModel, iFirst, iIndex, acComment).GetString();
        if (strText.size() > s_nRecordLimit)
            RaiseOverwrite(strText.size(), s_nRecordLimit);
        std::memcpy(acComment, strText.c_str(), strText.size() + 1);
        return 0;
    });
}

int st_SetRecord(const char* acName, _AX_MODEL* pzModel, int iFirst, int iIndex, const char* acComment)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // No length limit applies on the way in. A text of more than 87 bytes is stored in full,
        // and it is the later st_GetRecord call that refuses it.
        st_RecordText(pzModel, iFirst, iIndex, acComment) = KxuString(acComment, st_CurrentMode());
        return 0;
    });
}

// Into a buffer of nBuffer bytes, the longest prefix of whole characters.
int st_GetText(const char* acName, const _AX_MODEL* pzModel, int iText, int nBuffer, char* acText)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
        KXU_ASSERT(acText != 0);
        // The copy routine is given the buffer size and cuts a long text to fit, so a text that is
        // too long is not an error here, in contrast to st_GetRecord. A nonzero result is turned
        // into a raise so that the guard reports it under acName.
        const int iRc = ax_CopyMbcsString(zTexts.azText[iText].GetString().c_str(), nBuffer, acText);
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

// ---- format-3 model and properties ----

_AX_MODEL_QOX3_ENTITY& st_Entity(const _AX_MODEL* pzModel)
{
    // The order matters: the record is verified before its entity pointer is looked at.
    VerifyRecord(pzModel, "pzModel != 0");
    KXU_ASSERT(((pzModel)->pzQox3Entity) != 0);
    return *pzModel->pzQox3Entity;
}

// The element that holds the model's properties; none without a session.
KxmSmartPtr<KxmElement> st_PropertyOwner(const _AX_MODEL* pzModel)
{
    // Called only for its checks; the reference is not needed. It makes a missing record or entity
    // fail with its own message before the owner lookup starts.
    st_Entity(pzModel);
    KxmSmartPtr<KxmElement> pzOwner;
    // Only read: the record is not changed through the handle.
    AX_ELEMENT* pzHandle = const_cast<_AX_MODEL*>(pzModel);
    // A call that succeeds but yields no element is treated as a failure as well, so callers of
    // this function can use the result without a null test.
    if (ax_GetElementPropertyOwner(pzHandle, &pzOwner) != 0 || pzOwner.IsNull())
        AX_RAISE("ax_GetElementPropertyOwner");
    return pzOwner;
}

// A property key or the meaning code of one; both read and write the same.
bool st_Read(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, double* pd)
{
    // The type of the output pointer selects the kind of property that is read, and st_Write
    // selects by the type of the value. A getter and its setter must therefore use the same type:
    // a length written as an int32_t would become an integer property, which the double getter
    // does not ask for.
    return mox::MogGetElementFloatingPointProperty(pzOwner, key, pd);
}
bool st_Read(const KxmSmartPtr<KxmElement>& pzOwner, uint32_t uCode, double* pd)
{
    return mox::MogGetElementFloatingPointProperty(pzOwner, uCode, pd);
}
bool st_Read(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, int32_t* pi)
{
    return mox::MogGetElementIntegerProperty(pzOwner, key, pi);
}
bool st_Read(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, std::string* pstr)
{
    return mox::MogGetElementTextProperty(pzOwner, key, pstr);
}
void st_Write(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, double d)
{
    mox::MogSetElementFloatingPointProperty(pzOwner, key, d);
}
void st_Write(const KxmSmartPtr<KxmElement>& pzOwner, uint32_t uCode, double d)
{
    mox::MogSetElementFloatingPointProperty(pzOwner, uCode, d);
}
void st_Write(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, int32_t i)
{
    mox::MogSetElementIntegerProperty(pzOwner, key, i);
}
void st_Write(const KxmSmartPtr<KxmElement>& pzOwner, const KxmPropertyKey& key, const std::string& str)
{
    mox::MogSetElementTextProperty(pzOwner, key, str);
}

// The record an absent property is reported with, by the value's type.
const char* st_GetterName(const double*)
{
    return "GetFloatingPointProperty";
}
const char* st_GetterName(const int32_t*)
{
    return "GetIntegerProperty";
}
const char* st_GetterName(const std::string*)
{
    return "GetTextProperty";
}

// One rule for every property getter of the model: found, 0; absent, the
// default and iAbsentRc, which when not 0 is also reported.
template <class K, class T>
int st_GetModelProperty(const char* acName, const _AX_MODEL* pzModel, const K& key, int iAbsentRc, const T& tDefault,
                        T* pOut)
{
    // The output is written only after the owner lookup and the read have finished. If either
    // raises, the caller's variable keeps its old value; if the property is merely absent, it
    // receives the default.
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(pOut != 0);
        T tValue{};
        if (st_Read(st_PropertyOwner(pzModel), key, &tValue)) {
            *pOut = tValue;
            return 0;
        }
        *pOut = tDefault;
        // An absent property is reported only where the caller asked for a nonzero code. For the
        // units this means -1 in the output, -1 as the result and a report; for the shortest curve
        // it means the default and a plain 0.
        if (iAbsentRc != 0)
            GetFail(acName, iAbsentRc, st_GetterName(pOut));
        return iAbsentRc;
    });
}

template <class K, class T>
int st_SetModelProperty(const char* acName, _AX_MODEL* pzModel, const K& key, const T& tValue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        // The property owner is looked up on each call and not kept, so a session replaced through
        // ax_SetModelQox3Model is used from the next call on.
        st_Write(st_PropertyOwner(pzModel), key, tValue);
        return 0;
    });
}

// Setters use this for a value that means \"not set\", so that the matching getter falls back to
// its default.
int st_RemoveModelProperty(const char* acName, _AX_MODEL* pzModel, const KxmPropertyKey& key)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        mox::MogRemoveElementProperty(st_PropertyOwner(pzModel), key);
        return 0;
    });
}

// The meaning code of a cached key, resolved on first use.
uint32_t st_CachedCode(_AX_MODEL* pzModel, int iIndex)
{
    int32_t iCode = 0;
    // The called function has a guard of its own and answers with a code, not a raise. The code is
    // turned into a raise here so that the calling function fails too, instead of going on with
    // code 0.
    if (ax_GetModelCachedPropertyMeaningCode(pzModel, iIndex, &iCode) != 0)
        AX_RAISE("ax_GetModelCachedPropertyMeaningCode");
    return static_cast<uint32_t>(iCode);
}

// Versions are texts of the four parts; 0.0.0.0 is never stored.
int st_GetModelVersionProperty(const char* acName, const _AX_MODEL* pzModel, const char* acKey, int32_t* piV1,
                               int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    std::string strText;
    // The default is built as a std::string because the template takes one type from both the
    // default and the output; a bare literal would not compile. Absence counts as success here,
    // with code 0.
    const int iRc = st_GetModelProperty(acName, pzModel, KxmPropertyKey(acKey), 0, std::string("0.0.0.0"), &strText);
    if (iRc != 0)
        return iRc;
    const KutVersionInfo zVersion(strText.c_str());
    const int32_t aiVer[4] = {zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(), zVersion.GetBuild()};
    st_CopyVersionOut(aiVer, piV1, piV2, piV3, piV4);
    return 0;
}

int st_SetModelVersionProperty(const char* acName, _AX_MODEL* pzModel, const char* acKey, int32_t iV1, int32_t iV2,
                               int32_t iV3, int32_t iV4)
{
    const KxmPropertyKey key(acKey);
    if (iV1 == 0 && iV2 == 0 && iV3 == 0 && iV4 == 0)
        return st_RemoveModelProperty(acName, pzModel, key);
    return st_SetModelProperty(acName, pzModel, key, KutVersionInfo(iV1, iV2, iV3, iV4).ToString());
}

// ---- element lists of the model ----

int st_GetModelAll(const char* acName, _AX_MODEL* pzModel, int iListType, int* pnElement, AX_ELEMENT*** pppElement)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1))
        return iRc;
    if (pnElement == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    // pppElement is handed on without a check of its own. A failure of the inner call is reported
    // again under acName, with the inner code kept, so the caller sees which model function
    // failed.
    const int iRc = ax_GetAllElement(pzModel, iListType, pnElement, pppElement);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetAllElement");
    return 0;
}

int st_GetModelFirst(const char* acName, _AX_MODEL* pzModel, int iListType, AX_ELEMENT** ppElement)
{
    if (const int iRc = CheckRecord(acName, pzModel, 1))
        return iRc;
    if (ppElement == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    // The model is checked here first, so that a bad model gives code 1 under the public
    // function's own name and not a code from the inner lookup.
    const int iRc = ax_GetFirstElement(pzModel, iListType, ppElement);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetFirstElement");
    return 0;
}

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

int ax_GetModelRawTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol)
{
    // Skips the lift of entries 5 and 6 to entry 0, so it shows what the array holds.
    // ax_GetModelStoredTolerance reads the same value and differs only in the name it reports.
    return st_GetModelTolerance("ax_GetModelRawTolerance", pzModel, iIndex, true, pdTol);
}

int ax_SetModelRawTolerance(_AX_MODEL* pzModel, int iIndex, double dTol)
{
    // Writes one entry with no effect on the others. Copying an array entry by entry with the raw
    // getter and this function keeps it exact, whatever the order.
    return st_SetModelTolerance("ax_SetModelRawTolerance", pzModel, iIndex, true, dTol);
}

int ax_GetModelStoredTolerance(const _AX_MODEL* pzModel, int iIndex, double* pdTol)
{
    return st_GetModelTolerance("ax_GetModelStoredTolerance", pzModel, iIndex, true, pdTol);
}

// Derives three working tolerances from entries 0 to 2 without changing the record. The caller's
// array must have room for three values.
int ax_GetModelCalcTolerances(const _AX_MODEL* pzModel, double* adTol)
{
    if (const int iRc = CheckRecord("ax_GetModelCalcTolerances", pzModel, 1))
        return iRc;
    if (adTol == nullptr)
        return GetFail("ax_GetModelCalcTolerances", 2, NULL_INPUT);
    // One hundredth of entry 0, but never less than 1e-7. Entry 0 at 0.001 gives 1e-5; entry 0 at
    // 1e-6 would give 1e-8 and is raised to 1e-7.
    adTol[0] = pzModel->adTolerance[0] * 0.01;
    if (adTol[0] < 1e-7)
        adTol[0] = 1e-7;
    adTol[1] = pzModel->adTolerance[1];
    // The third value may not be smaller than the first, so it has to be settled after the 1e-7
    // floor has been applied.
    adTol[2] = pzModel->adTolerance[2];
    if (adTol[2] < adTol[0])
        adTol[2] = adTol[0];
    // The second value is capped at the square of the first. With the first at 1e-5 the cap is
    // 1e-10, so a stored 1e-6 comes out as 1e-10, while a stored 1e-12 stays as it is.
    const double dSquare = adTol[0] * adTol[0];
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
    // These entries are independent of one another and of the model tolerances, so there is no
    // adjustment and no raw variant.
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

// Takes a modifiable model, unlike most getters here, because resolving the meaning code works on
// the cache in the model's entity. An absent property gives 0.0 with result 0, so callers cannot
// tell it from a stored 0.0.
int ax_GetModelTolCoincOrg(_AX_MODEL* pzModel, double* pdTol)
{
    return KXU_GUARD_RC("ax_GetModelTolCoincOrg", 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(pdTol != 0);
        const uint32_t uCode = st_CachedCode(pzModel, AX_MODEL_CACHED_ORG_COINC_TOL);
        double dTol = 0.0;
        // Set again on a miss, so the answer does not depend on what the read left in dTol.
        if (!st_Read(st_PropertyOwner(pzModel), uCode, &dTol))
            dTol = 0.0;
        *pdTol = dTol;
        return 0;
    });
}

int ax_SetModelTolCoincOrg(_AX_MODEL* pzModel, double dTol)
{
    return KXU_GUARD_RC("ax_SetModelTolCoincOrg", 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        const uint32_t uCode = st_CachedCode(pzModel, AX_MODEL_CACHED_ORG_COINC_TOL);
        st_Write(st_PropertyOwner(pzModel), uCode, dTol);
        return 0;
    });
}

// A form for use inside expressions: the value is the result and there is no error code. A failed
// read gives 0.0, the same as an absent property.
double ax_GetModelTolCoincOrg2(_AX_MODEL* pzModel)
{
    double dTol = 0.0;
    const int iRc = ax_GetModelTolCoincOrg(pzModel, &dTol);
    if (iRc != 0) {
        // The inner call has already recorded its error. It is cleared because this function
        // answers with a plain value, and a leftover record would have no failing result to go
        // with it.
        ax_ErrorClear("ax_GetModelTolCoincOrg2", iRc, "ax_GetModelTolCoincOrg", __FILE__, __LINE__);
        return 0.0;
    }
    return dTol;
}

// When no length is stored, the caller gets 1e20 and result 0. That makes the value usable
// directly as the start of a search for a minimum.
int ax_GetModelShortestCurve(const _AX_MODEL* pzModel, double* pdLength)
{
    return st_GetModelProperty("ax_GetModelShortestCurve", pzModel, KxmPropertyKey(s_acMinCurveLenKey), 0,
                               s_dNoShortestCurve, pdLength);
}

int ax_SetModelShortestCurve(_AX_MODEL* pzModel, double dLength)
{
    const KxmPropertyKey key(s_acMinCurveLenKey);
    // Limit and default are the same constant, so a value survives the round trip: setting 1e20
    // removes the property and reading then gives 1e20. A larger value such as 1e30 also reads
    // back as 1e20.
    if (dLength >= s_dNoShortestCurve)
        return st_RemoveModelProperty("ax_SetModelShortestCurve", pzModel, key);
    return st_SetModelProperty("ax_SetModelShortestCurve", pzModel, key, dLength);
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
    return SetField("ax_SetModelProductId", pzModel, iProductId, &_AX_MODEL::iProductId);
}

// ---- units ----

int ax_GetModelUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    // This unit is a plain field of the record and needs no session. The original unit and the
    // weight unit below are properties, so they fail when the model has no property owner.
    return GetField("ax_GetModelUnit", pzModel, pdUnit, &_AX_MODEL::dUnit);
}

int ax_SetModelUnit(_AX_MODEL* pzModel, double dUnit)
{
    return SetField("ax_SetModelUnit", pzModel, dUnit, &_AX_MODEL::dUnit);
}

int ax_GetModelWeightUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    // There is no neutral default for a unit, so absence is made visible: the output becomes -1.0
    // and the result is -1. Callers must check the result before scaling with the value.
    return st_GetModelProperty("ax_GetModelWeightUnit", pzModel, KxmPropertyKey(s_acWeightUnitKey), -1, -1.0,
                               pdUnit);
}

int ax_SetModelWeightUnit(_AX_MODEL* pzModel, double dUnit)
{
    return st_SetModelProperty("ax_SetModelWeightUnit", pzModel, KxmPropertyKey(s_acWeightUnitKey), dUnit);
}

int ax_GetModelOrgUnit(const _AX_MODEL* pzModel, double* pdUnit)
{
    return st_GetModelProperty("ax_GetModelOrgUnit", pzModel, KxmPropertyKey(s_acLengthUnitKey), -1, -1.0, pdUnit);
}

int ax_SetModelOrgUnit(_AX_MODEL* pzModel, double dUnit)
{
    return st_SetModelProperty("ax_SetModelOrgUnit", pzModel, KxmPropertyKey(s_acLengthUnitKey), dUnit);
}

// ---- versions and execution figures ----

int ax_GetModelInputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetVersion("ax_GetModelInputNutFileVer", pzModel, &_AX_MODEL::aiInputNutFileVer, piV1, piV2, piV3,
                         piV4);
}

int ax_SetModelInputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelInputNutFileVer", pzModel, &_AX_MODEL::aiInputNutFileVer, iV1, iV2, iV3, iV4);
}

int ax_GetModelOutputNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetVersion("ax_GetModelOutputNutFileVer", pzModel, &_AX_MODEL::aiOutputNutFileVer, piV1, piV2, piV3,
                         piV4);
}

int ax_SetModelOutputNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelOutputNutFileVer", pzModel, &_AX_MODEL::aiOutputNutFileVer, iV1, iV2, iV3, iV4);
}

int ax_GetModelNutFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    // Reads the input version, whereas ax_SetModelNutFileVer writes the output version. A value
    // set through that function is therefore read with ax_GetModelOutputNutFileVer. Failures are
    // reported under the name of the function called here.
    return ax_GetModelInputNutFileVer(pzModel, piV1, piV2, piV3, piV4);
}

int ax_SetModelNutFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return ax_SetModelOutputNutFileVer(pzModel, iV1, iV2, iV3, iV4);
}

int ax_GetModelKernelVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetVersion("ax_GetModelKernelVer", pzModel, &_AX_MODEL::aiKernelVer, piV1, piV2, piV3, piV4);
}

int ax_SetModelKernelVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetVersion("ax_SetModelKernelVer", pzModel, &_AX_MODEL::aiKernelVer, iV1, iV2, iV3, iV4);
}

int ax_GetModelProductVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    // The product, original CAD and original file versions are text properties, so they need a
    // session. The input, output and kernel versions above are number arrays in the record and do
    // not.
    return st_GetModelVersionProperty("ax_GetModelProductVer", pzModel, s_acProductVersionKey, piV1, piV2, piV3, piV4);
}

int ax_SetModelProductVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetModelVersionProperty("ax_SetModelProductVer", pzModel, s_acProductVersionKey, iV1, iV2, iV3, iV4);
}

int ax_GetModelOrgCadVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetModelVersionProperty("ax_GetModelOrgCadVer", pzModel, s_acOrgCadVersionKey, piV1, piV2, piV3, piV4);
}

int ax_SetModelOrgCadVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetModelVersionProperty("ax_SetModelOrgCadVer", pzModel, s_acOrgCadVersionKey, iV1, iV2, iV3, iV4);
}

int ax_GetModelOrgFileVer(const _AX_MODEL* pzModel, int32_t* piV1, int32_t* piV2, int32_t* piV3, int32_t* piV4)
{
    return st_GetModelVersionProperty("ax_GetModelOrgFileVer", pzModel, s_acOrgFileVersionKey, piV1, piV2, piV3,
                                      piV4);
}

int ax_SetModelOrgFileVer(_AX_MODEL* pzModel, int32_t iV1, int32_t iV2, int32_t iV3, int32_t iV4)
{
    return st_SetModelVersionProperty("ax_SetModelOrgFileVer", pzModel, s_acOrgFileVersionKey, iV1, iV2, iV3, iV4);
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
    return st_GetTime("ax_GetModelExecutionTime", pzModel, &_AX_MODEL::aiExecutionTime, piDate, piTime);
}

int ax_SetModelExecutionTime(_AX_MODEL* pzModel, int32_t iDate, int32_t iTime)
{
    return st_SetTime("ax_SetModelExecutionTime", pzModel, &_AX_MODEL::aiExecutionTime, iDate, iTime);
}

int ax_GetModelExecutionTimeVUQ(const _AX_MODEL* pzModel, int32_t* piFirst, int32_t* piSecond)
{
    return st_GetTime("ax_GetModelExecutionTimeVUQ", pzModel, &_AX_MODEL::aiKernelExecutionTime, piFirst, piSecond);
}

int ax_SetModelExecutionTimeVUQ(_AX_MODEL* pzModel, int32_t iFirst, int32_t iSecond)
{
    return st_SetTime("ax_SetModelExecutionTimeVUQ", pzModel, &_AX_MODEL::aiKernelExecutionTime, iFirst, iSecond);
}

int ax_GetModelNumExecution(const _AX_MODEL* pzModel, int32_t* pnExecution)
{
    // A model with no stored count reads as 0 executions with result 0. The default is written as
    // int32_t(0) so that its type matches that of the output.
    return st_GetModelProperty("ax_GetModelNumExecution", pzModel, KxmPropertyKey(s_acNumHealedKey), 0, int32_t(0),
                               pnExecution);
}

int ax_SetModelNumExecution(_AX_MODEL* pzModel, int32_t nExecution)
{
    return st_SetModelProperty("ax_SetModelNumExecution", pzModel, KxmPropertyKey(s_acNumHealedKey), nExecution);
}

int ax_GetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t* piMode)
{
    return st_GetModelProperty("ax_GetModelAsmInstDisplayMode", pzModel, KxmPropertyKey(s_acAsmInstDisplayModeKey), 0,
                               int32_t(0), piMode);
}

int ax_SetModelAsmInstDisplayMode(_AX_MODEL* pzModel, int32_t iMode)
{
    return st_SetModelProperty("ax_SetModelAsmInstDisplayMode", pzModel, KxmPropertyKey(s_acAsmInstDisplayModeKey),
                               iMode);
}

// ---- file names and open files ----

int ax_SetModelFileNameToRead(_AX_MODEL* pzModel, const char* acName)
{
    return st_SetModelFileName("ax_SetModelFileNameToRead", pzModel, acName, false, &_AX_MODEL::acFileNameToRead);
}

int ax_SetModelFileNameToWrite(_AX_MODEL* pzModel, const char* acName)
{
    // The true marks the write side, where a name that already contains \".qox\" does not get the
    // model's extension added. The read side lacks this exception.
    return st_SetModelFileName("ax_SetModelFileNameToWrite", pzModel, acName, true, &_AX_MODEL::acFileNameToWrite);
}

int ax_GetModelFileNameToRead(const _AX_MODEL* pzModel, char* acName)
{
    return st_GetModelFileName("ax_GetModelFileNameToRead", pzModel, &_AX_MODEL::acFileNameToRead, acName);
}

int ax_GetModelFileNameToWrite(const _AX_MODEL* pzModel, char* acName)
{
    return st_GetModelFileName("ax_GetModelFileNameToWrite", pzModel, &_AX_MODEL::acFileNameToWrite, acName);
}

int ax_GetModelFilePtrToRead(const _AX_MODEL* pzModel, FILE** ppzFile)
{
    return GetField("ax_GetModelFilePtrToRead", pzModel, ppzFile, &_AX_MODEL::pFileToRead);
}

// The record takes charge of the open file it reads from: putting in another file, or null, closes
// the one held so far. Code that still uses the old pointer elsewhere must not call this;
// ax_SetModelFilePtrToRead2 swaps the pointer without closing.
int ax_SetModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pzFile)
{
    if (const int iRc = CheckRecord("ax_SetModelFilePtrToRead", pzModel, 1, true))
        return iRc;
    // Setting the same pointer again must not close it, or the record would go on to hold a closed
    // file.
    if (pzModel->pFileToRead != nullptr && pzModel->pFileToRead != pzFile)
        std::fclose(pzModel->pFileToRead);
    pzModel->pFileToRead = pzFile;
    return 0;
}

int ax_SetModelFilePtrToRead2(_AX_MODEL* pzModel, FILE* pzFile)
{
    // Only replaces the pointer. The file held before stays open, so closing it is left to whoever
    // still has its pointer.
    return SetField("ax_SetModelFilePtrToRead2", pzModel, pzFile, &_AX_MODEL::pFileToRead);
}

int ax_GetModelFilePtrToWrite(const _AX_MODEL* pzModel, FILE** ppzFile)
{
    return GetField("ax_GetModelFilePtrToWrite", pzModel, ppzFile, &_AX_MODEL::pFileToWrite);
}

int ax_SetModelFilePtrToWrite(_AX_MODEL* pzModel, FILE* pzFile)
{
    // Nothing is closed on the write side. A caller that replaces the output file has to close the
    // previous one itself.
    return SetField("ax_SetModelFilePtrToWrite", pzModel, pzFile, &_AX_MODEL::pFileToWrite);
}

int ax_GetModelTopFuncName(const _AX_MODEL* pzModel, char* acTopFuncName)
{
    return KXU_GUARD_RC("ax_GetModelTopFuncName", 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(acTopFuncName != 0);
        // The limit of AX_TOP_FUNCTION_NAME_SIZE - 1 leaves room for the terminator written below.
        // The caller's buffer must hold AX_TOP_FUNCTION_NAME_SIZE bytes.
        const size_t n = st_access::FieldLength(pzModel->acTopFunctionName, AX_TOP_FUNCTION_NAME_SIZE - 1);
        std::memcpy(acTopFuncName, pzModel->acTopFunctionName, n);
        acTopFuncName[n] = '\0';
        return 0;
    });
}

int ax_SetModelTopFuncName(_AX_MODEL* pzModel, const char* acTopFuncName)
{
    return KXU_GUARD_RC("ax_SetModelTopFuncName", 99, [&] {
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(acTopFuncName != 0);
        // A name longer than the field is cut to fit and the call still returns 0, unlike a file
        // name, which is refused when it is too long. The terminator goes in separately because a
        // cut name brings none along.
        const size_t n = st_access::FieldLength(acTopFuncName, AX_TOP_FUNCTION_NAME_SIZE - 1);
        std::memcpy(pzModel->acTopFunctionName, acTopFuncName, n);
        pzModel->acTopFunctionName[n] = '\0';
        return 0;
    });
}

// ---- texts ----

int ax_GetModelNewTopAssemblyName(const _AX_MODEL* pzModel, char* acName)
{
    return KXU_GUARD_RC("ax_GetModelNewTopAssemblyName", 99, [&] {
        _AX_MODEL_TEXTS& zTexts = st_Texts(pzModel);
        KXU_ASSERT(acName != 0);
        // A name that does not fit the 80-byte buffer is refused whole.
        const std::string& strName = zTexts.azText[AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME].GetString();
        // 79 bytes and the terminator fill the 80-byte buffer, so a text of 80 bytes is already
        // too long. The setter does not apply this limit, which means a long name shows up as a
        // failure only when it is read.
        if (strName.size() >= s_nNameBuffer)
            RaiseOverwrite(strName.size(), s_nNameBuffer - 1);
        std::memcpy(acName, strName.c_str(), strName.size() + 1);
        return 0;
    });
}

int ax_SetModelNewTopAssemblyName(_AX_MODEL* pzModel, const char* acName)
{
    return st_SetText("ax_SetModelNewTopAssemblyName", pzModel, AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME, acName);
}

int ax_GetModelNameToAvoid(const _AX_MODEL* pzModel, int nBuffer, char* acName)
{
    // The caller passes its buffer size, and a longer text is cut at a whole character, so the
    // result may be just the start of the stored text.
    return st_GetText("ax_GetModelNameToAvoid", pzModel, AX_MODEL_TEXT_NAME_TO_AVOID, nBuffer, acName);
}

int ax_SetModelNameToAvoid(_AX_MODEL* pzModel, const char* acName)
{
    return st_SetText("ax_SetModelNameToAvoid", pzModel, AX_MODEL_TEXT_NAME_TO_AVOID, acName);
}

int ax_GetModelKernelRecord(const _AX_MODEL* pzModel, int iIndex, char* acComment)
{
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
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(ppzQox3Model != 0);
        // The model may have no session, in which case the caller receives an empty pointer and
        // result 0. Only a missing entity is a failure.
        KXU_ASSERT(((pzModel)->pzQox3Entity) != 0);
        *ppzQox3Model = pzModel->pzQox3Entity->pzQox3Model;
        return 0;
    });
}

int ax_SetModelQox3Model(_AX_MODEL* pzModel, const KxmModelSessionPtr& pzQox3Model)
{
    return KXU_GUARD_RC("ax_SetModelQox3Model", 99, [&] {
        // This is what makes the property functions usable, since they look up their owner through
        // the model. The entity must already exist; it is not created here.
        _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        zEntity.pzQox3Model = pzQox3Model;
        // The listener can only be attached when there is both a session and a listener. An empty
        // session is still stored, which is how a model is detached from its session. The listener
        // remains owned by the entity, because only its raw pointer is passed on.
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
        // The state is carried over, not the object: the caller's initializer is started or
        // terminated until it agrees with the model's. A caller's initializer that was running is
        // thus terminated when the model's is not.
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
        // The mirror of the getter: the model's own initializer follows the state of the one
        // passed in, which is only read.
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
        VerifyRecord(pzModel, "pzModel != 0");
        KXU_ASSERT(piCode != 0);
        _AX_MODEL_QOX3_ENTITY& zEntity = st_Entity(pzModel);
        // iIndex selects a slot of the code cache and has to be checked before the cache is asked.
        // The codes belong to this model's entity, so a code obtained from one model should not be
        // used with another.
        KXU_ASSERT(iIndex >= 0 && iIndex < AX_MODEL_CACHED_PROPERTY_NUM);
        *piCode = zEntity.zPropertyCodeCache.PrepareMeaningCode(iIndex);
        return 0;
    });
}

// ---- attribute id index table ----

int ax_GetModelAttrIndex(_AX_MODEL* pzModel, AX_INDEX_TABLE** ppzTable)
{
    // Hands out the address of the table inside the record, not a copy. Changes made through it
    // act on the model directly, and the pointer must not be freed or used after the record is
    // gone.
    return st_access::GetFieldAddress("ax_GetModelAttrIndex", pzModel, ppzTable, &_AX_MODEL::zAttrIndex);
}

// ---- element lists ----

int ax_GetModelAllAssembly(_AX_MODEL* pzModel, int* pnAssembly, AX_ELEMENT*** pppAssembly)
{
    // The list type must be the same number as in ax_GetModelFirstAssembly, or the first element
    // and the full list would disagree. The same holds for 29 with attributes and 31 with bodies.
    return st_GetModelAll("ax_GetModelAllAssembly", pzModel, 35, pnAssembly, pppAssembly);
}

int ax_GetModelAllAttribute(_AX_MODEL* pzModel, int* pnAttribute, AX_ELEMENT*** pppAttribute)
{
    return st_GetModelAll("ax_GetModelAllAttribute", pzModel, 29, pnAttribute, pppAttribute);
}

int ax_GetModelAllBody(_AX_MODEL* pzModel, int* pnBody, AX_ELEMENT*** pppBody)
{
    return st_GetModelAll("ax_GetModelAllBody", pzModel, 31, pnBody, pppBody);
}

bool ax_GetModelBodyList(_AX_MODEL* pzModel, std::vector<_AX_BODY*>* pvBody)
{
    // Emptied before anything can fail, so a false result comes with an empty list and not with
    // bodies from an earlier call. pvBody itself must not be null.
    pvBody->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetModelAllBody(pzModel, &n, &apz);
    if (iRc == 0)
        for (int i = 0; i < n; ++i)
            pvBody->push_back(reinterpret_cast<_AX_BODY*>(apz[i]));
    // The array is released on both paths, after its entries have been copied. Only the array
    // goes; the bodies remain the model's, and the vector holds plain pointers to them. The extra
    // variable is there because ax_free takes the address of a void pointer.
    void* p = apz;
    ax_free(&p);
    return iRc == 0;
}

int ax_GetModelFirstAssembly(_AX_MODEL* pzModel, AX_ELEMENT** ppAssembly)
{
    return st_GetModelFirst("ax_GetModelFirstAssembly", pzModel, 35, ppAssembly);
}

int ax_GetModelFirstAttribute(_AX_MODEL* pzModel, AX_ELEMENT** ppAttribute)
{
    return st_GetModelFirst("ax_GetModelFirstAttribute", pzModel, 29, ppAttribute);
}

int ax_GetModelFirstBody(_AX_MODEL* pzModel, AX_ELEMENT** ppBody)
{
    return st_GetModelFirst("ax_GetModelFirstBody", pzModel, 31, ppBody);
}
