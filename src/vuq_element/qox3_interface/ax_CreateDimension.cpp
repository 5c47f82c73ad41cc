/*
 * Creates dimensions as attributes with four value entries, and adds and reads the keyed property
 * texts that carry the rest. Three entries are rows of integers eight characters wide, which
 * ax_SetDimensionFlag and st_GetDimensionFlag address by a single code; the third entry is the
 * dimension's value. Prefix, postfix and tolerance link the two stores: a flag in the entries
 * records that the property was added, and a later add is then ignored. The adders and getters of
 * a key share a text layout, so a change to one side needs the same change on the other.
 */
#include "vuq_element/qox3_interface/ax_CreateDimension.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

using namespace st_pmi;

namespace {

// Pairs the type-checked dimension adder with its name; AddValue and AddText receive it to know
// which adder serves this kind of attribute.
const Kind s_zDimension = {"ax_AddDimensionProperty", ax_AddDimensionProperty};

// A flag code is entry * 16 + field; an integer entry holds ten fields of
// 8 characters.
enum : int {
    // Codes step by 16 from entry to entry although ten fields are used, so the last six codes of
    // each block belong to no field.
    ST_FLAG_CODES_PER_ENTRY = 16,
    ST_FLAG_FIELDS_PER_ENTRY = 10,
    ST_FLAG_WIDTH = 8,
};

// Between the reals and the integers of a witness line.
const char* const ST_WITNESS_GAP = "                              ";

// Splits a code into the entry and the character offset in it. Code 19 is entry 1, field 3, offset
// 24, which is the colour of a new dimension; code 26 would be field 10 of entry 1 and is refused.
bool st_FlagPlace(int iCode, int* piEntry, size_t* pnOffset)
{
    // The sign has to be tested first: the remainder of a negative code is zero or negative, would
    // pass the field test, and could turn into a huge offset in the cast.
    if (iCode < 0 || iCode % ST_FLAG_CODES_PER_ENTRY >= ST_FLAG_FIELDS_PER_ENTRY)
        return false;
    *piEntry = iCode / ST_FLAG_CODES_PER_ENTRY;
    *pnOffset = static_cast<size_t>(iCode % ST_FLAG_CODES_PER_ENTRY) * ST_FLAG_WIDTH;
    return true;
}

// The text of an entry, read no further than the record holds.
bool st_ReadEntry(AX_ELEMENT* pzDimension, int iEntry, std::string* pstrText)
{
    int iType = 0;
    // One character longer than the length asked for and filled with zeros, so a record of full
    // length still ends in a zero.
    char acEntry[AX_ATTR_RECORD_LENGTH + 1] = {};
    // The type is read first as a test that the element can be read as an attribute; its value
    // plays no part here.
    if (!ReadType(pzDimension, &iType) || ax_GetAttrData2(pzDimension, iEntry, AX_ATTR_RECORD_LENGTH, acEntry) != 0)
        return false;
    *pstrText = acEntry;
    return true;
}

// Replaces an entry that exists by the text.
bool st_ReplaceEntry(AX_ELEMENT* pzDimension, int iEntry, const std::string& strText)
{
    // The guard turns an exception, including the one thrown below for the range, into false, so
    // callers need to test just the result.
    return KXU_GUARD_RC("st_ReplaceEntry", false, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = AttributeOf(pzDimension, "pzAttribute != 0");
        // The entry must exist already: this function overwrites and never appends, so the number
        // of entries stays as the creation made it.
        if (iEntry < 0 || iEntry >= pzAttr->GetQox2DataLength())
            KXU_THROW("Over Range of data record");
        pzAttr->SetQox2DataAt(iEntry, KxuString(strText, KxuString::GetCurrentCharSetMode()));
        return true;
    });
}

// The integer of a flag; 1 when its entry or field cannot be read.
int st_GetDimensionFlag(const char* acName, AX_ELEMENT* pzDimension, int iCode, int* piValue)
{
    int iEntry = 0;
    size_t nOffset = 0;
    std::string strEntry;
    // The order matters: the entry number and offset are set only once st_FlagPlace has succeeded,
    // and the length can be tested only after the read. A new entry 0 has four fields, 32
    // characters, so code 4 (offset 32) needs 40 and fails with 1 until ax_SetDimensionFlag has
    // written that field.
    if (!st_FlagPlace(iCode, &iEntry, &nOffset) || !st_ReadEntry(pzDimension, iEntry, &strEntry) ||
        strEntry.size() < nOffset + ST_FLAG_WIDTH)
        return ax_Fail(acName, 1, "ax_GetDimensionFlag");
    int32_t iValue = 0;
    // Cutting out exactly eight characters keeps neighbours apart, since a number that fills its
    // field leaves no blank before the next one.
    if (!ParseInts(strEntry.substr(nOffset, ST_FLAG_WIDTH).c_str(), 1, &iValue))
        return ax_Fail(acName, 1, "ax_GetDimensionFlag");
    *piValue = iValue;
    return 0;
}

// Adds the text once: the flag records that the key was added.
int st_AddOnce(const char* acName, AX_ELEMENT* pzDimension, int iFlag, const char* acKey, const char* acText)
{
    int iSet = 0;
    if (st_GetDimensionFlag(acName, pzDimension, iFlag, &iSet) != 0)
        return ax_Fail(acName, 1, "ax_GetDimensionFlag");
    // A second call succeeds without doing anything, so the first text stays and the caller is not
    // told that the new one was dropped.
    if (iSet != 0)
        return 0;
    // The text goes in before the flag is set. If adding it fails, the flag is still 0 and the
    // call can be repeated.
    if (const int iRc = AddText(acName, s_zDimension, pzDimension, acKey, acText, 2))
        return iRc;
    if (ax_SetDimensionFlag(pzDimension, iFlag, 1) != 0)
        return ax_Fail(acName, 3, "ax_SetDimensionFlag");
    return 0;
}

// The first text of the key, at most 80 characters, with iFailCode when
// unreadable; the buffer may be null.
int st_GetShortText(const char* acName, AX_ELEMENT* pzDimension, const char* acKey, int* pbFound, char* pcBuffer,
                    int iFailCode)
{
    // The extra character is for the closing zero, so a caller's buffer must hold PMI_NAME_LENGTH
    // + 1 characters. A null buffer is passed on with length 0, which asks just whether the key is
    // there.
    const int nBuffer = pcBuffer != nullptr ? PMI_NAME_LENGTH + 1 : 0;
    if (ax_GetAttributeOnePropertyValue(pzDimension, acKey, nBuffer, pbFound, pcBuffer) != 0)
        return ax_Fail(acName, iFailCode, "ax_GetAttributeOnePropertyValue");
    return 0;
}

} // namespace

int ax_CreateDimension(int iId, int iType, double dValue, int nElement, AX_ELEMENT** apzElement,
                       AX_ELEMENT** ppzDimension)
{
    const char* const acName = "ax_CreateDimension";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        // ChooseOwner gets the address of the count, and the creation below works with the count
        // it leaves behind.
        if (const int iRc = ChooseOwner(acName, &nElement, apzElement, false, &pzOwner, 2))
            return iRc;
        // All failures of the inner call come back as 4, whichever step caused them.
        if (ax_CreateDimension2(iId, pzOwner, iType, dValue, nElement, apzElement, ppzDimension) != 0)
            return ax_Fail(acName, 4, "ax_CreateDimension2");
        return 0;
    });
}

int ax_CreateDimension2(int iId, AX_ELEMENT* pzOwner, int iType, double dValue, int nElement, AX_ELEMENT** apzElement,
                        AX_ELEMENT** ppzDimension)
{
    const char* const acName = "ax_CreateDimension2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The entries as the flags leave them: type, layer 0, visible,
        // colour -1, no tolerance, no prefix or postfix yet.
        const std::vector<std::string> vEntry = {
            FormatInt(iType) + FormatInt(0) + FormatInt(0) + FormatInt(0),
            FormatInt(0) + FormatInt(1) + FormatInt(0) + FormatInt(-1),
            FormatReal(dValue),
            FormatInt(0) + FormatInt(0) + FormatInt(0),
        };
        // Unlike for datums, the id is handed over as given, since no entry contains it. A failure
        // over the id and one in the creation share code 2; relating gives 3 and the value entries
        // 4.
        return CreateRelated(acName, PMI_DIMENSION, iId, pzOwner, nElement, apzElement, vEntry, {2, 2, 3, 4},
                             ppzDimension);
    });
}

int ax_SetDimensionFlag(AX_ELEMENT* pzDimension, int iCode, int iValue)
{
    const char* const acName = "ax_SetDimensionFlag";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iEntry = 0;
        size_t nOffset = 0;
        // Changing a field means reading the whole entry, replacing eight characters and writing
        // it back. Code 1 covers the place and the read, code 2 the value and the write.
        if (!st_FlagPlace(iCode, &iEntry, &nOffset))
            return ax_Fail(acName, 1, "Over Range of data record");
        std::string strEntry;
        if (!st_ReadEntry(pzDimension, iEntry, &strEntry))
            return ax_Fail(acName, 1, "ax_GetAttrData2");
        // The padded text has eight characters for -9999999 to 99999999; 100000000 takes nine and
        // is refused before anything is written.
        const std::string strValue = FormatInt(iValue);
        // A wider number would run into the next field.
        if (strValue.size() != ST_FLAG_WIDTH)
            return ax_Fail(acName, 2, "Invalid flag value");
        // Lengthens a short entry with blanks up to the end of the field. Setting code 6 in an
        // entry of 32 characters makes it 56 long and leaves fields 4 and 5 blank.
        if (strEntry.size() < nOffset + ST_FLAG_WIDTH)
            strEntry.resize(nOffset + ST_FLAG_WIDTH, ' ');
        // Old and new text have the same length, so the fields behind this one keep their offsets.
        strEntry.replace(nOffset, ST_FLAG_WIDTH, strValue);
        if (!st_ReplaceEntry(pzDimension, iEntry, strEntry))
            return ax_Fail(acName, 2, "ax_ReplaceAttrData");
        return 0;
    });
}

int ax_AddDimensionProperty(AX_ELEMENT* pzDimension, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddDimensionProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddTypedProperty(acName, PMI_DIMENSION, pzDimension, acKey, acText); });
}

int ax_AddDimensionArowPosi(AX_ELEMENT* pzDimension, const double* adPoint)
{
    const char* const acName = "ax_AddDimensionArowPosi";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Tested here because FormatTriple reads three reals from the pointer before any helper
        // could refuse it.
        if (adPoint == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        return AddValue(acName, s_zDimension, pzDimension, "ARWPOSI", FormatTriple(adPoint), 1);
    });
}

int ax_AddDimensionLinDir(AX_ELEMENT* pzDimension, const double* adVector)
{
    const char* const acName = "ax_AddDimensionLinDir";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adVector == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        return AddValue(acName, s_zDimension, pzDimension, "DIREC", FormatTriple(adVector), 1);
    });
}

int ax_AddDimensionFormat(AX_ELEMENT* pzDimension, int iFormValue, int iFormTolerance)
{
    const char* const acName = "ax_AddDimensionFormat";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A negative number means "leave out" and zero is stored. The two parts are independent,
        // so when the second fails with 2 the first has already been added.
        if (iFormValue >= 0) {
            if (const int iRc = AddValue(acName, s_zDimension, pzDimension, "FORMVAL", FormatInt(iFormValue), 1))
                return iRc;
        }
        // This half is read back by ax_GetDimensionTolerance, not by ax_GetDimensionFormatVal.
        if (iFormTolerance >= 0)
            return AddValue(acName, s_zDimension, pzDimension, "FORMTOL", FormatInt(iFormTolerance), 2);
        return 0;
    });
}

int ax_AddDimensionLeaderParam(AX_ELEMENT* pzDimension, double dFirst, double dSecond)
{
    const char* const acName = "ax_AddDimensionLeaderParam";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Both reals go into one text, which ax_GetDimensionLeaderParam reads as a pair in the
        // same order.
        return AddValue(acName, s_zDimension, pzDimension, "TERM", FormatReal(dFirst) + FormatReal(dSecond), 1);
    });
}

int ax_AddDimensionMinMaxToleStr(AX_ELEMENT* pzDimension, const char* acMinimum, const char* acMaximum)
{
    const char* const acName = "ax_AddDimensionMinMaxToleStr";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Null leaves a limit out. The code tells which one failed: 1 the minimum, 2 the maximum,
        // and in that case the minimum is already stored.
        if (acMinimum != nullptr) {
            if (const int iRc = AddText(acName, s_zDimension, pzDimension, "MINTOLSTR", acMinimum, 1))
                return iRc;
        }
        if (acMaximum != nullptr)
            return AddText(acName, s_zDimension, pzDimension, "MAXTOLSTR", acMaximum, 2);
        return 0;
    });
}

int ax_AddDimensionName(AX_ELEMENT* pzDimension, const char* acText)
{
    const char* const acName = "ax_AddDimensionName";
    // The name is kept under the key "ID"; ax_GetDimensionName looks for the same key.
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zDimension, pzDimension, "ID", acText, 1); });
}

int ax_AddDimensionPMToleStr(AX_ELEMENT* pzDimension, const char* acText)
{
    const char* const acName = "ax_AddDimensionPMToleStr";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddText(acName, s_zDimension, pzDimension, "PMTOLSTR", acText, 1); });
}

int ax_AddDimensionValueStr(AX_ELEMENT* pzDimension, const char* acText)
{
    const char* const acName = "ax_AddDimensionValueStr";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zDimension, pzDimension, "VALSTR", acText, 1); });
}

int ax_AddDimensionPlane(AX_ELEMENT* pzDimension, const double* adOrigin, const double* adNormal)
{
    const char* const acName = "ax_AddDimensionPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adOrigin == nullptr || adNormal == nullptr)
            return ax_Fail(acName, 1, "invalid input");
        // Without the tolerance the smallest length still counts as zero.
        double dTol = 0.0;
        if (!ZeroLengthTolerance(&dTol))
            dTol = 0.0;
        double adUnit[3] = {};
        // The normal is stored with length one whatever its length on input: (0, 0, 5) becomes (0,
        // 0, 1). A normal too short to have a direction ends with 2, and no property is added.
        if (hxVecUnt(dTol, adNormal, adUnit) != 0)
            return ax_Fail(acName, 2, "zero normal");
        // Origin first, then normal, as six reals in one text; ax_GetDimensionPlane relies on this
        // order when it splits them.
        return AddValue(acName, s_zDimension, pzDimension, "PLANE", FormatTriples(adOrigin, adUnit), 3);
    });
}

int ax_AddDimensionPosi(AX_ELEMENT* pzDimension, int iFlag, const double* adPosition)
{
    const char* const acName = "ax_AddDimensionPosi";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A negative flag and a null position are each skipped, so a call with both returns 0 and
        // adds nothing.
        if (iFlag >= 0) {
            if (const int iRc = AddValue(acName, s_zDimension, pzDimension, "POSIFLG", FormatInt(iFlag), 1))
                return iRc;
        }
        if (adPosition != nullptr)
            return AddValue(acName, s_zDimension, pzDimension, "POSI", FormatTriple(adPosition), 2);
        return 0;
    });
}

int ax_AddDimensionPrefix(AX_ELEMENT* pzDimension, const char* acText)
{
    const char* const acName = "ax_AddDimensionPrefix";
    // Goes through st_AddOnce because a dimension has one prefix, while the plain text adders keep
    // no flag.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return st_AddOnce(acName, pzDimension, AX_DIMFLAG_PREFIX, "PREFIX", acText); });
}

int ax_AddDimensionPostfix(AX_ELEMENT* pzDimension, const char* acText)
{
    const char* const acName = "ax_AddDimensionPostfix";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return st_AddOnce(acName, pzDimension, AX_DIMFLAG_POSTFIX, "POSTFIX", acText); });
}

int ax_AddDimensionSymbol(AX_ELEMENT* pzDimension, int iFirst, int iSecond)
{
    const char* const acName = "ax_AddDimensionSymbol";
    return KXU_GUARD_RC(acName, 99, [&] {
        // No flag guards this key, so a dimension can collect several symbols;
        // ax_GetDimensionSymbol returns them with their count.
        return AddValue(acName, s_zDimension, pzDimension, "SYMBOL", FormatInt(iFirst) + FormatInt(iSecond), 1);
    });
}

int ax_AddDimensionTolerance(AX_ELEMENT* pzDimension, int iKind, double dLower, double dUpper)
{
    const char* const acName = "ax_AddDimensionTolerance";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iSet = 0;
        if (st_GetDimensionFlag(acName, pzDimension, AX_DIMFLAG_TOLERANCE, &iSet) != 0)
            return ax_Fail(acName, 1, "ax_GetDimensionFlag");
        // The flag holds the kind itself and not just 1, so kind 0 could not be told from "no
        // tolerance" and adds nothing. After a call with kind 2 the flag is 2, and a further call
        // returns 0 and keeps the first limits.
        if (iSet != 0 || iKind == 0)
            return 0;
        // Lower before upper in one text; the kind is not part of it and is found in the flag
        // alone.
        if (const int iRc =
                AddValue(acName, s_zDimension, pzDimension, "MMTOL", FormatReal(dLower) + FormatReal(dUpper), 2))
            return iRc;
        if (ax_SetDimensionFlag(pzDimension, AX_DIMFLAG_TOLERANCE, iKind) != 0)
            return ax_Fail(acName, 3, "ax_SetDimensionFlag");
        return 0;
    });
}

int ax_AddDimensionWitness(AX_ELEMENT* pzDimension, const double* adFirst, const double* adSecond, double dFirst,
                           double dSecond, int iFirst, int iSecond)
{
    const char* const acName = "ax_AddDimensionWitness";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adFirst == nullptr || adSecond == nullptr)
            return ax_Fail(acName, 1, "invalid input");
        // The order is two points, two reals, two integers, with blank gaps between the groups.
        // ax_GetDimensionWitness reads the parts in this sequence, so a new value can be put in
        // only if the reader changes too.
        const std::string strText = FormatTriples(adFirst, adSecond) + PMI_GAP + FormatReal(dFirst) +
                                    FormatReal(dSecond) + ST_WITNESS_GAP + FormatInt(iFirst) + FormatInt(iSecond);
        return AddValue(acName, s_zDimension, pzDimension, "WITNESS", strText, 2);
    });
}

int ax_GetDimensionProperty(AX_ELEMENT* pzDimension, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetDimensionProperty";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Allows the longer PMI_TEXT_LENGTH, as the key may be any; the getters with a fixed name
        // or string key use PMI_NAME_LENGTH. The caller's buffer has to suit the limit of the
        // function called.
        return GetText(acName, pzDimension, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL);
    });
}

int ax_GetDimensionAllProperty(AX_ELEMENT* pzDimension, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzDimension, pnCount, pppKey, pppText);
}

int ax_GetDimensionArowPosi(AX_ELEMENT* pzDimension, int* pbFound, double* adPoint)
{
    const char* const acName = "ax_GetDimensionArowPosi";
    // Reads one arrow head, although ax_AddDimensionArowPosi can be called several times. The
    // output is REQUIRED here, whereas the datum getter for the same key passes OPTIONAL.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDimension, "ARWPOSI", 3, pbFound, adPoint, REQUIRED, 21); });
}

int ax_GetDimensionDirection(AX_ELEMENT* pzDimension, int* pbFound, double* adVector)
{
    const char* const acName = "ax_GetDimensionDirection";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDimension, "DIREC", 3, pbFound, adVector, REQUIRED, 21); });
}

int ax_GetDimensionFormatVal(AX_ELEMENT* pzDimension, int* pbFound, int* piValue)
{
    const char* const acName = "ax_GetDimensionFormatVal";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound == nullptr || piValue == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        // The value is read into a local, so a failure leaves *piValue as it was. On success -1
        // goes out if GetInt set nothing, and ax_AddDimensionFormat never stores a negative number
        // that could be confused with it.
        int iValue = -1;
        if (const int iRc = GetInt(acName, pzDimension, "FORMVAL", pbFound, &iValue, REQUIRED, 21))
            return iRc;
        *piValue = iValue;
        return 0;
    });
}

int ax_GetDimensionLeaderParam(AX_ELEMENT* pzDimension, int* pbFound, double* adPair)
{
    const char* const acName = "ax_GetDimensionLeaderParam";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound == nullptr || adPair == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        // These are the defaults the caller receives when the read succeeds without filling the
        // pair; look at *pbFound to tell them from stored values.
        double adRead[2] = {0.0, 1.0};
        if (const int iRc = GetReals(acName, pzDimension, "TERM", 2, pbFound, adRead, REQUIRED, 21))
            return iRc;
        std::copy(adRead, adRead + 2, adPair);
        return 0;
    });
}

int ax_GetDimensionMinMaxToleStr(AX_ELEMENT* pzDimension, int* pbFoundMinimum, int* pbFoundMaximum,
                                 char* pcMinimum, char* pcMaximum)
{
    const char* const acName = "ax_GetDimensionMinMaxToleStr";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Both buffers are required here, while ax_GetDimensionPrePostfix accepts null for a text
        // that is not wanted.
        if (pbFoundMinimum == nullptr || pbFoundMaximum == nullptr || pcMinimum == nullptr || pcMaximum == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pbFoundMinimum = *pbFoundMaximum = 0;
        // The minimum is finished before the maximum is tried, so with code 12 the minimum and its
        // found flag are already set.
        if (const int iRc = st_GetShortText(acName, pzDimension, "MINTOLSTR", pbFoundMinimum, pcMinimum, 11))
            return iRc;
        return st_GetShortText(acName, pzDimension, "MAXTOLSTR", pbFoundMaximum, pcMaximum, 12);
    });
}

int ax_GetDimensionName(AX_ELEMENT* pzDimension, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetDimensionName";
    return KXU_GUARD_RC(acName, 99, [&] {
        return GetText(acName, pzDimension, "ID", pbFound, pcText, PMI_NAME_LENGTH, REQUIRED);
    });
}

int ax_GetDimensionPMToleStr(AX_ELEMENT* pzDimension, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetDimensionPMToleStr";
    return KXU_GUARD_RC(acName, 99, [&] {
        return GetText(acName, pzDimension, "PMTOLSTR", pbFound, pcText, PMI_NAME_LENGTH, REQUIRED);
    });
}

int ax_GetDimensionValueStr(AX_ELEMENT* pzDimension, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetDimensionValueStr";
    return KXU_GUARD_RC(acName, 99, [&] {
        return GetText(acName, pzDimension, "VALSTR", pbFound, pcText, PMI_NAME_LENGTH, REQUIRED);
    });
}

int ax_GetDimensionPlane(AX_ELEMENT* pzDimension, int* pbFound, double* adOrigin, double* adNormal)
{
    const char* const acName = "ax_GetDimensionPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The six reals land in a local first, so neither output is touched when the text cannot
        // be read.
        double adPlane[6] = {};
        if (const int iRc = GetReals(acName, pzDimension, "PLANE", 6, pbFound, adPlane, OPTIONAL, 21))
            return iRc;
        // The first three reals are the origin and the last three the normal. Without a plane the
        // outputs keep their old contents, and either pointer may be null.
        for (int k = 0; *pbFound && k < 3; ++k) {
            if (adOrigin != nullptr)
                adOrigin[k] = adPlane[k];
            if (adNormal != nullptr)
                adNormal[k] = adPlane[3 + k];
        }
        return 0;
    });
}

int ax_GetDimensionPosition(AX_ELEMENT* pzDimension, int* pbFoundFlag, int* pbFoundPosition, int* piFlag,
                            double* adPosition)
{
    const char* const acName = "ax_GetDimensionPosition";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFoundFlag == nullptr || pbFoundPosition == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pbFoundFlag = *pbFoundPosition = 0;
        PropertyList zList;
        if (zList.Read(pzDimension) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        // One pass looks for both keys, in whatever order they were added, and ends once both are
        // found, so properties after that are not parsed.
        for (int i = 0; i < zList.Count() && !(*pbFoundFlag && *pbFoundPosition); ++i) {
            if (zList.IsKey(i, "POSIFLG")) {
                int32_t iFlag = 0;
                // Parsed even when piFlag is null, so a damaged text gives 21 whether or not the
                // caller wants the number; the position does the same with 31.
                if (!ParseInts(zList.Text(i), 1, &iFlag))
                    return ax_Fail(acName, 21, "sscanf read missing");
                if (piFlag != nullptr)
                    *piFlag = iFlag;
                *pbFoundFlag = 1;
            } else if (zList.IsKey(i, "POSI")) {
                double adRead[3] = {};
                if (!ParseReals(zList.Text(i), 3, adRead))
                    return ax_Fail(acName, 31, "sscanf read missing");
                if (adPosition != nullptr)
                    std::copy(adRead, adRead + 3, adPosition);
                *pbFoundPosition = 1;
            }
        }
        return 0;
    });
}

int ax_GetDimensionPrePostfix(AX_ELEMENT* pzDimension, int* pbFoundPrefix, int* pbFoundPostfix, char* pcPrefix,
                              char* pcPostfix)
{
    const char* const acName = "ax_GetDimensionPrePostfix";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFoundPrefix == nullptr || pbFoundPostfix == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pbFoundPrefix = *pbFoundPostfix = 0;
        // A null text pointer turns the call into a mere test for presence. Code 11 belongs to the
        // prefix and 12 to the postfix.
        if (const int iRc = st_GetShortText(acName, pzDimension, "PREFIX", pbFoundPrefix, pcPrefix, 11))
            return iRc;
        return st_GetShortText(acName, pzDimension, "POSTFIX", pbFoundPostfix, pcPostfix, 12);
    });
}

int ax_GetDimensionSymbol(AX_ELEMENT* pzDimension, int* pnSymbol, int** ppiFirst, int** ppiSecond)
{
    const char* const acName = "ax_GetDimensionSymbol";
    return KXU_GUARD_RC(acName, 99, [&] { return GetSymbols(acName, pzDimension, pnSymbol, ppiFirst, ppiSecond); });
}

int ax_GetDimensionTextSize(AX_ELEMENT* pzDimension, double* pdSize)
{
    const char* const acName = "ax_GetDimensionTextSize";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pdSize == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        PropertyList zList;
        if (zList.Read(pzDimension) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        *pdSize = -1.0;
        // Having no readable size is not an error: the result is then -1 with return code 0, so
        // callers must check for the negative value.
        double dSize = -1.0;
        if (ParseReals(zList.First("SIZE"), 1, &dSize))
            *pdSize = dSize;
        return 0;
    });
}

int ax_GetDimensionTolerance(AX_ELEMENT* pzDimension, int* pbFoundTolerance, int* pbFoundFormTolerance,
                             double* adPair, int* piFormTolerance)
{
    const char* const acName = "ax_GetDimensionTolerance";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFoundTolerance == nullptr || pbFoundFormTolerance == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pbFoundTolerance = *pbFoundFormTolerance = 0;
        PropertyList zList;
        if (zList.Read(pzDimension) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        // Collects two properties written by different adders: "MMTOL" from
        // ax_AddDimensionTolerance and "FORMTOL" from ax_AddDimensionFormat. Either can be there
        // without the other, hence the two found flags.
        for (int i = 0; i < zList.Count() && !(*pbFoundTolerance && *pbFoundFormTolerance); ++i) {
            if (zList.IsKey(i, "MMTOL")) {
                double adRead[2] = {};
                if (!ParseReals(zList.Text(i), 2, adRead))
                    return ax_Fail(acName, 21, "sscanf read missing");
                // adPair[0] is the lower and adPair[1] the upper limit, the order in which they
                // were written.
                if (adPair != nullptr)
                    std::copy(adRead, adRead + 2, adPair);
                *pbFoundTolerance = 1;
            } else if (zList.IsKey(i, "FORMTOL")) {
                int32_t iValue = 0;
                if (!ParseInts(zList.Text(i), 1, &iValue))
                    return ax_Fail(acName, 31, "sscanf read missing");
                if (piFormTolerance != nullptr)
                    *piFormTolerance = iValue;
                *pbFoundFormTolerance = 1;
            }
        }
        return 0;
    });
}

int ax_GetDimensionWitness(AX_ELEMENT* pzDimension, int* pnWitness, double** ppdFirstPoint, double** ppdSecondPoint,
                           double** ppdFirst, double** ppdSecond, int** ppiFirst, int** ppiSecond)
{
    const char* const acName = "ax_GetDimensionWitness";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnWitness == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pnWitness = 0;
        PropertyList zList;
        if (zList.Read(pzDimension) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        // Counted first so that the arrays can be allocated in one go. With no witness line the
        // function returns 0 before touching the array pointers, so the caller must look at
        // *pnWitness before using them.
        const int nWitness = zList.CountOf("WITNESS");
        if (nWitness == 0)
            return 0;
        Block<double> zFirstPoint, zSecondPoint, zFirst, zSecond;
        Block<int> zFirstInt, zSecondInt;
        // Points take three reals for each witness line, the other arrays one value. The codes 21
        // to 26 tell which of the six allocations failed.
        if (!zFirstPoint.Allocate(3 * nWitness))
            return ax_Fail(acName, 21, "ax_calloc");
        if (!zSecondPoint.Allocate(3 * nWitness))
            return ax_Fail(acName, 22, "ax_calloc");
        if (!zFirst.Allocate(nWitness))
            return ax_Fail(acName, 23, "ax_calloc");
        if (!zSecond.Allocate(nWitness))
            return ax_Fail(acName, 24, "ax_calloc");
        if (!zFirstInt.Allocate(nWitness))
            return ax_Fail(acName, 25, "ax_calloc");
        if (!zSecondInt.Allocate(nWitness))
            return ax_Fail(acName, 26, "ax_calloc");
        int k = 0;
        for (int i = 0; i < zList.Count() && k < nWitness; ++i) {
            if (!zList.IsKey(i, "WITNESS"))
                continue;
            TextReader zReader(zList.Text(i));
            double adReal[2] = {};
            int32_t aiValue[2] = {};
            // Points are read straight into their place: the second witness line (k = 1) fills
            // elements 3 to 5 of both point arrays. The reader moves on through the text, so the
            // four calls must keep the order of writing.
            if (!zReader.Reals(3, zFirstPoint.Get() + 3 * k) || !zReader.Reals(3, zSecondPoint.Get() + 3 * k) ||
                !zReader.Reals(2, adReal) || !zReader.Ints(2, aiValue))
                return ax_Fail(acName, 31, "sscanf read missing");
            zFirst.Get()[k] = adReal[0];
            zSecond.Get()[k] = adReal[1];
            zFirstInt.Get()[k] = aiValue[0];
            zSecondInt.Get()[k] = aiValue[1];
            ++k;
        }
        // Handing out waits until each text has been parsed. A failure before this point leaves
        // the caller's pointers unchanged and *pnWitness at 0, never a partly filled set.
        zFirstPoint.HandOut(ppdFirstPoint);
        zSecondPoint.HandOut(ppdSecondPoint);
        zFirst.HandOut(ppdFirst);
        zSecond.HandOut(ppdSecond);
        zFirstInt.HandOut(ppiFirst);
        zSecondInt.HandOut(ppiSecond);
        *pnWitness = nWitness;
        return 0;
    });
}
