/*
 * Stores check results as attribute records of a body and reads them back, both directed by a
 * layout row that names the related elements, the value lists and the runs of texts. A setter
 * checks counts and pointers, formats the texts, and only then creates the attribute, attaches the
 * elements and appends the texts. A getter checks the type, then the elements, then works out from
 * the texts how long the lists are and fills them. Both directions share one format table and
 * expect a row that would pass st_CheckRecordLayout; they test only its check id themselves.
 */
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Writing and parsing go by acFields, one letter per number in the text; acName serves as the
// error text when a stored text does not parse.
struct TextFormatRow {
    const char* acName;
    const char* acFields;  // E real, D "%5ld", L "%ld", W "%10ld"
};

// Indexed by CkTextFormat, so the rows must stay in the order of that enum. A row may not have
// more letters than CK_TEXT_FIELDS_MAX, the size of the field arrays used below.
const TextFormatRow s_aFormat[CK_TEXT_FORMAT_COUNT] = {
    {"%25.16E", "E"},
    {"%25.16E%25.16E", "EE"},
    {"%25.16E%25.16E%25.16E", "EEE"},
    {"%5ld", "D"},
    {"%5ld%5ld", "DD"},
    {"%5ld%25.16E", "DE"},
    {"%25.16E%5ld", "ED"},
    {"%5ld%5ld%5ld%25.16E", "DDDE"},
    {"%ld", "L"},
    {"%10ld", "W"},
    {"%5ld%25.16E%25.16E", "DEE"},
    {"%5ld%5ld%25.16E", "DDE"},
    {"%5ld%5ld%5ld%5ld%5ld", "DDDDD"},
    {"%5ld%5ld%5ld%5ld", "DDDD"},
};

// A format past the table gives an empty string, so callers see no fields instead of reading
// outside the table.
const char* FieldsOf(CkTextFormat eFormat)
{
    return eFormat < CK_TEXT_FORMAT_COUNT ? s_aFormat[eFormat].acFields : "";
}

// Tells whether a real can be cast to int32_t without loss. Both limits are exact as doubles:
// 2147483647.0 passes, 2147483648.0 and 2.5 do not, and NaN fails the first comparison.
bool IsInt32(double d)
{
    return d >= static_cast<double>(INT32_MIN) && d <= static_cast<double>(INT32_MAX) && std::trunc(d) == d;
}

// The blanks that "%ld" and "%lf" pass over in the "C" locale.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One integer field as "%ld" reads it, refused unless it fits 32 bits. The
// digits are counted first so that the scan never meets an overflow.
bool ParseInteger(const char** ppc, double* pd)
{
    // p only looks ahead to count the digits; *ppc stays put until the field is accepted, so a
    // refusal leaves the caller's position and value unchanged.
    const char* p = *ppc;
    while (IsBlank(*p))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    int nDigit = 0;
    while (p[nDigit] >= '0' && p[nDigit] <= '9')
        ++nDigit;
    // A 64-bit long holds any number of 18 digits but not every one of 19. Leading zeros count as
    // digits too, so nineteen zeros are refused.
    if (nDigit == 0 || nDigit > 18)
        return false;
    long l = 0;
    int nUsed = 0;
    // The scan starts again from *ppc, so "%n" counts the blanks and the sign as well and the
    // pointer lands just behind the field. "%n" adds nothing to the return value, hence the test
    // against 1.
    if (mog_sscanf(*ppc, "%ld%n", &l, &nUsed) != 1 || nUsed <= 0)
        return false;
    if (l < INT32_MIN || l > INT32_MAX)
        return false;
    *pd = static_cast<double>(l);
    *ppc += nUsed;
    return true;
}

// Takes one real from the text and moves the pointer behind it. As with ParseInteger, the pointer
// and the value change only on success.
bool ParseReal(const char** ppc, double* pd)
{
    double d = 0.0;
    int nUsed = 0;
    if (mog_sscanf(*ppc, "%lf%n", &d, &nUsed) != 1 || nUsed <= 0)
        return false;
    *pd = d;
    *ppc += nUsed;
    return true;
}

// Must agree with the types that ReadValues casts the arrays to, double or int32_t, since it sizes
// their allocation.
int ElementSize(const CkValueList& zList)
{
    return zList.bReal ? static_cast<int>(sizeof(double)) : static_cast<int>(sizeof(int32_t));
}

} // namespace

// ---------------------------------------------------------------- value texts

int st_ValueTextFieldCount(CkTextFormat eFormat)
{
    // Zero for a format outside the table. WriteRecord and ReadValues add this count to their
    // offset to get from one text of an item to the next.
    return static_cast<int>(std::strlen(FieldsOf(eFormat)));
}

// The index is tested against the count before the letter is looked up, so any field number may be
// asked; one outside the format is simply not real.
bool st_ValueTextFieldIsReal(CkTextFormat eFormat, int iField)
{
    return iField >= 0 && iField < st_ValueTextFieldCount(eFormat) && FieldsOf(eFormat)[iField] == 'E';
}

// Gives an empty string, not null, for an unknown format, so the result can be used as an error
// text as it is.
const char* st_ValueTextFormatName(CkTextFormat eFormat)
{
    return eFormat < CK_TEXT_FORMAT_COUNT ? s_aFormat[eFormat].acName : "";
}

// Writes one text from as many numbers as the format has fields. acText must have room for
// CK_VALUE_TEXT_SIZE bytes; on failure it is left all zero, so no partial text remains.
int st_FormatValueText(CkTextFormat eFormat, const double* adField, char* acText)
{
    if (acText == nullptr)
        return 1;
    // The clearing also supplies the closing zero: the fields are later copied in without one.
    std::memset(acText, 0, CK_VALUE_TEXT_SIZE);
    if (eFormat >= CK_TEXT_FORMAT_COUNT || adField == nullptr)
        return 1;
    // The decimal point that "%E" writes depends on the locale, so this object has to live until
    // the last field is formatted.
    KxuAutoRestoreLocale zLocale;
    const char* acFields = FieldsOf(eFormat);
    size_t nUsed = 0;
    for (int i = 0; acFields[i] != '\0'; ++i) {
        char acField[CK_VALUE_TEXT_SIZE] = {0};
        int n = -1;
        if (acFields[i] == 'E') {
            // Seventeen significant digits bring a double back exactly. The widest finite value,
            // with a sign and a three-digit exponent, takes 24 of the 25 columns, so a blank
            // always parts it from the field before.
            n = mog_sprintf(acField, "%25.16E", adField[i]);
        } else {
            // Integers arrive as doubles too; a fraction or a value beyond 32 bits is refused
            // rather than cut off.
            if (!IsInt32(adField[i])) {
                std::memset(acText, 0, CK_VALUE_TEXT_SIZE);
                return 1;
            }
            const long l = static_cast<long>(adField[i]);
            if (acFields[i] == 'L')
                n = mog_sprintf(acField, "%ld", l);
            else if (acFields[i] == 'W')
                n = mog_sprintf(acField, "%10ld", l);
            else if (l >= -999 && l <= 9999)
                n = mog_sprintf(acField, "%5ld", l);
            else
                // A wider integer keeps a blank before it, so it never runs
                // into the field before it.
                n = mog_sprintf(acField, " %ld", l);
        }
        // The comparison is >= so that one byte is left for the closing zero. A negative n is a
        // failed sprintf and must not reach the cast to size_t below.
        if (n < 0 || nUsed + static_cast<size_t>(n) >= CK_VALUE_TEXT_SIZE) {
            std::memset(acText, 0, CK_VALUE_TEXT_SIZE);
            return 1;
        }
        std::memcpy(acText + nUsed, acField, static_cast<size_t>(n));
        nUsed += static_cast<size_t>(n);
    }
    return 0;
}

// Reads the fields of a format one after another, each starting where the one before ended. Column
// widths play no part, and whatever follows the last field is not looked at.
int st_ParseValueText(CkTextFormat eFormat, const char* acText, double* adField)
{
    if (eFormat >= CK_TEXT_FORMAT_COUNT || acText == nullptr || adField == nullptr)
        return 1;
    KxuAutoRestoreLocale zLocale;
    const char* acFields = FieldsOf(eFormat);
    // The fields collect here first, so adField keeps its old content when a later field fails:
    // "12 x" read as two integers changes nothing.
    double ad[CK_TEXT_FIELDS_MAX] = {};
    const char* p = acText;
    for (int i = 0; acFields[i] != '\0'; ++i) {
        const bool bOk = acFields[i] == 'E' ? ParseReal(&p, &ad[i]) : ParseInteger(&p, &ad[i]);
        if (!bOk)
            return 1;
    }
    for (int i = 0; acFields[i] != '\0'; ++i)
        adField[i] = ad[i];
    return 0;
}

// ------------------------------------------------------ setter and getter steps

CkRecordWriter::~CkRecordWriter()
{
    // The whole reserved length is passed, not m_nText, because a text whose formatting failed
    // sits in the slot at m_nText without being counted.
    void** ppv = reinterpret_cast<void**>(m_apcText);
    ax_FreePointerArray(m_nReserved, &ppv);
}

// Makes room for the pointers of exactly nText texts and must come before the first AddText. A
// second call after a successful non-empty one is refused, as it would lose the first array.
int CkRecordWriter::Reserve(int nText, int iCode, const char* acText)
{
    const char* const acWhat = acText != nullptr ? acText : "ax_calloc";
    if (nText < 0 || m_apcText != nullptr || m_nReserved != 0)
        return ax_Fail(m_acName, iCode, acWhat);
    // With no texts the array stays null and the reserve zero, so a later AddText fails on its
    // count test and Finish appends nothing.
    if (nText == 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nText), sizeof(char*), &pv) != 0 || pv == nullptr)
        return ax_Fail(m_acName, iCode, acWhat);
    m_apcText = static_cast<char**>(pv);
    m_nReserved = nText;
    return 0;
}

// Formats one text into the next reserved slot. iCode is reported for each kind of failure here,
// while acText replaces only the message of a failed allocation.
int CkRecordWriter::AddText(CkTextFormat eFormat, const double* adField, int iCode, const char* acText)
{
    const char* const acWhat = acText != nullptr ? acText : "ax_calloc";
    if (m_nText >= m_nReserved)
        return ax_Fail(m_acName, iCode, "more texts than reserved");
    void* pv = nullptr;
    if (ax_calloc(CK_VALUE_TEXT_SIZE, 1, &pv) != 0 || pv == nullptr)
        return ax_Fail(m_acName, iCode, acWhat);
    // The slot takes the memory before formatting, so the destructor finds it if that fails.
    // m_nText goes up only afterwards, so Finish never passes on an unfinished text.
    m_apcText[m_nText] = static_cast<char*>(pv);
    if (st_FormatValueText(eFormat, adField, m_apcText[m_nText]) != 0)
        return ax_Fail(m_acName, iCode, "mog_sprintf");
    ++m_nText;
    return 0;
}

// Same as above for fields written out in the call. The number of values must equal the number of
// fields; otherwise missing ones would be stored as zeros and surplus ones dropped.
int CkRecordWriter::AddText(CkTextFormat eFormat, std::initializer_list<double> zField, int iCode,
                            const char* acText)
{
    double ad[CK_TEXT_FIELDS_MAX] = {};
    if (zField.size() != static_cast<size_t>(st_ValueTextFieldCount(eFormat)))
        return ax_Fail(m_acName, iCode, "mog_sprintf");
    size_t i = 0;
    for (double d : zField)
        ad[i++] = d;
    return AddText(eFormat, ad, iCode, acText);
}

// Makes the attribute in the body, once per writer. The texts need not exist yet, but WriteRecord
// calls this after formatting them so that a bad value leaves no attribute behind.
int CkRecordWriter::Create(AX_ELEMENT* pzBody, int32_t iCheck, int iCode)
{
    if (m_zAttr.Get() != nullptr || pzBody == nullptr)
        return ax_Fail(m_acName, iCode, "ax_CreateAttribute");
    int iMaxId = 0;
    // The new id is one above the largest in the body, so 7 gives 8. INT32_MAX is refused because
    // adding one would overflow.
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 || iMaxId < 0 || iMaxId >= INT32_MAX)
        return ax_Fail(m_acName, iCode, "ax_MaxAttrIdBody");
    if (ax_CreateAttribute(iMaxId + 1, iCheck, pzBody, m_zAttr.GetAddress()) != 0 || m_zAttr.Get() == nullptr)
        return ax_Fail(m_acName, iCode, "ax_CreateAttribute");
    return 0;
}

// Needs the attribute from Create. Elements are attached in the order of the calls, and the
// getters assign them to groups by position, so that order matters.
int CkRecordWriter::Attach(AX_ELEMENT* pzElement, int iCode)
{
    if (m_zAttr.Get() == nullptr || pzElement == nullptr)
        return ax_Fail(m_acName, iCode, "ax_AttachAttribute");
    const int iRc = ax_AttachAttribute(pzElement, m_zAttr.Get());
    // An element that is attached already counts as success, so naming the same one twice does not
    // fail the record.
    if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
        return ax_Fail(m_acName, iCode, "ax_AttachAttribute");
    return 0;
}

// Last step: appends the finished texts, then gives up the attribute. Each failure returns before
// Release, so m_zAttr still holds the attribute at that point.
int CkRecordWriter::Finish(int iCode, AX_ELEMENT** ppzAttr)
{
    if (m_zAttr.Get() == nullptr)
        return ax_Fail(m_acName, iCode, "ax_addatr");
    if (m_nText > 0 && ax_addatr(m_zAttr.Get(), m_nText, m_apcText) != 0)
        return ax_Fail(m_acName, iCode, "ax_addatr");
    AX_ELEMENT* const pzAttr = m_zAttr.Release();
    // ppzAttr may be null for callers that do not need the record; it is released from the writer
    // all the same.
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// Only the array of pointers is freed, not the elements, which is why st_GetErrorRecord can hand
// out an element that outlives its reader.
CkRecordReader::~CkRecordReader()
{
    void* pv = m_apzElement;
    ax_free(&pv);
}

// Reports iReadCode when the type cannot be read, a null attribute included, and iCode when it was
// read but belongs to another check.
int CkRecordReader::CheckType(int32_t iCheck, int iReadCode, int iCode)
{
    int iType = 0;
    if (m_pzAttr == nullptr || ax_GetAttrType(m_pzAttr, &iType) != 0)
        return ax_Fail(m_acName, iReadCode, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(m_acName, iCode, "Illegal attribute type!");
    return 0;
}

// Fetches the related elements. An array from an earlier call is freed first, so the method may be
// called again.
int CkRecordReader::ReadElements(int iCode)
{
    void* pv = m_apzElement;
    ax_free(&pv);
    m_apzElement = nullptr;
    m_nElement = 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrAllElements(m_pzAttr, &n, &apz);
    // Taken over before the result is tested, so the destructor frees the array even if the call
    // failed. m_nElement is still 0 then, and CheckElementType refuses every index.
    m_apzElement = apz;
    if (iRc != 0 || n < 0 || (n > 0 && apz == nullptr))
        return ax_Fail(m_acName, iCode, "ax_GetAttrAllElements");
    m_nElement = n;
    return 0;
}

// Separates an element that cannot be examined, by index, null or unreadable type, from one of the
// wrong type; each has its own code.
int CkRecordReader::CheckElementType(int i, int iType, int iReadCode, int iKindCode)
{
    char cType = 0;
    if (i < 0 || i >= m_nElement || m_apzElement[i] == nullptr || ax_GetElementType(m_apzElement[i], &cType) != 0)
        return ax_Fail(m_acName, iReadCode, "ax_GetElementType");
    // The type comes back as a char, which may be signed; without the cast a type above 127 would
    // turn negative and never match.
    if (iType != CK_ANY_TYPE && static_cast<unsigned char>(cType) != iType)
        return ax_Fail(m_acName, iKindCode, "Illegal related element!");
    return 0;
}

// When m_pvstrText is set, its strings stand in for the texts of the attribute, here and in the
// two readers below. A size beyond INT32_MAX is refused because the length is returned as an int.
int CkRecordReader::DataLength(int iCode, int* pnData)
{
    if (m_pvstrText != nullptr) {
        if (m_pvstrText->size() > static_cast<size_t>(INT32_MAX))
            return ax_Fail(m_acName, iCode, "ax_GetAttrDataLen");
        *pnData = static_cast<int>(m_pvstrText->size());
        return 0;
    }
    int n = 0;
    if (ax_GetAttrDataLen(m_pzAttr, &n) != 0)
        return ax_Fail(m_acName, iCode, "ax_GetAttrDataLen");
    *pnData = n;
    return 0;
}

// Tries whether text i fits a format and fills adField if so. Unlike ReadText it reports nothing
// through ax_Fail, so it suits a choice between formats.
bool CkRecordReader::TextHolds(int i, CkTextFormat eFormat, double* adField)
{
    if (m_pvstrText != nullptr)
        return i >= 0 && static_cast<size_t>(i) < m_pvstrText->size() &&
               st_ParseValueText(eFormat, (*m_pvstrText)[static_cast<size_t>(i)].c_str(), adField) == 0;
    KutAxBlock<char> zText;
    return m_pzAttr != nullptr && ax_GetAttrData(m_pzAttr, i, zText.Out()) == 0 && zText.Get() != nullptr &&
           st_ParseValueText(eFormat, zText.Get(), adField) == 0;
}

// For callers that do not tell a missing text from an unreadable one: both get iCode, and the
// message for the latter is the name of the format.
int CkRecordReader::ReadText(int i, CkTextFormat eFormat, double* adField, int iCode)
{
    return ReadText(i, eFormat, adField, iCode, iCode, nullptr);
}

// iReadCode stands for a text that cannot be fetched, iParseCode for one that does not hold the
// fields. adField is unchanged in both cases.
int CkRecordReader::ReadText(int i, CkTextFormat eFormat, double* adField, int iReadCode, int iParseCode,
                             const char* acParse)
{
    const char* const acNotFields = acParse != nullptr ? acParse : st_ValueTextFormatName(eFormat);
    if (m_pvstrText != nullptr) {
        if (i < 0 || static_cast<size_t>(i) >= m_pvstrText->size())
            return ax_Fail(m_acName, iReadCode, "ax_GetAttrData");
        if (st_ParseValueText(eFormat, (*m_pvstrText)[static_cast<size_t>(i)].c_str(), adField) != 0)
            return ax_Fail(m_acName, iParseCode, acNotFields);
        return 0;
    }
    KutAxBlock<char> zText;
    if (m_pzAttr == nullptr || ax_GetAttrData(m_pzAttr, i, zText.Out()) != 0 || zText.Get() == nullptr)
        return ax_Fail(m_acName, iReadCode, "ax_GetAttrData");
    if (st_ParseValueText(eFormat, zText.Get(), adField) != 0)
        return ax_Fail(m_acName, iParseCode, acNotFields);
    return 0;
}

// -------------------------------------------------------------- record layouts

CkRecordLayout& CkRecordLayout::On(int iType, int nMin, int nMax)
{
    // Adds a group of nMin to nMax elements; the order of the calls is the order of the elements
    // in the record. A group beyond the array is left out.
    if (nGroup < CK_RECORD_GROUPS_MAX) {
        CkElementGroup& z = aGroup[nGroup];
        z.iType = iType;
        z.nMin = nMin;
        z.nMax = nMax;
        // Generic codes: relating 3, 4, ...; kinds 23/24, 25/26, 27/28.
        z.iAttach = 3 + nGroup;
        z.iTypeRead = 23 + 2 * nGroup;
        z.iKind = 24 + 2 * nGroup;
        ++nGroup;
    }
    return *this;
}

CkRecordLayout& CkRecordLayout::GroupCodes(int iAttach, int iTypeReadCode, int iKindCode)
{
    // Replaces the generic codes of the group added last, so it has to follow the On call it
    // belongs to; before any group it does nothing.
    if (nGroup > 0) {
        CkElementGroup& z = aGroup[nGroup - 1];
        z.iAttach = iAttach;
        z.iTypeRead = iTypeReadCode;
        z.iKind = iKindCode;
    }
    return *this;
}

namespace {

// The order of the calls numbers the lists from 0, and Items and the callers' apvList use these
// numbers. A list that no longer fits is dropped, and a run that names it cannot pass
// st_CheckRecordLayout.
CkRecordLayout& AddList(CkRecordLayout& zRow, bool bReal, bool bScalar, int iAlloc, int nStride, const char* acAlloc)
{
    if (zRow.nList < CK_RECORD_LISTS_MAX) {
        CkValueList& z = zRow.aList[zRow.nList++];
        z.bReal = bReal;
        z.bScalar = bScalar;
        z.iAlloc = iAlloc;
        z.nStride = nStride;
        z.acAlloc = acAlloc;
    }
    return zRow;
}

// Runs lie in the record in the order they are added. Null means the row is full, and the callers
// then leave it as it was.
CkTextRun* AddRun(CkRecordLayout& zRow)
{
    if (zRow.nRun >= CK_RECORD_RUNS_MAX)
        return nullptr;
    return &zRow.aRun[zRow.nRun++];
}

} // namespace

CkRecordLayout& CkRecordLayout::IntList(int iAlloc, int nStride, const char* acAlloc)
{
    return AddList(*this, false, false, iAlloc, nStride, acAlloc);
}

CkRecordLayout& CkRecordLayout::RealList(int iAlloc, int nStride, const char* acAlloc)
{
    return AddList(*this, true, false, iAlloc, nStride, acAlloc);
}

// Each scalar takes a list number of its own: after one IntList, IntScalar(2) gives numbers 1 and
// 2. They have no allocation code because the caller provides the storage.
CkRecordLayout& CkRecordLayout::IntScalar(int n)
{
    for (int i = 0; i < n; ++i)
        AddList(*this, false, true, 0, 1, nullptr);
    return *this;
}

CkRecordLayout& CkRecordLayout::RealScalar(int n)
{
    for (int i = 0; i < n; ++i)
        AddList(*this, true, true, 0, 1, nullptr);
    return *this;
}

CkRecordLayout& CkRecordLayout::CountsText(CkTextFormat eFormat, std::initializer_list<int> zSlot, int iWrite,
                                           int iRead)
{
    CkTextRun* pz = AddRun(*this);
    if (pz == nullptr)
        return *this;
    // A counts run is a single text. Its targets are count slots, whereas the targets of the other
    // runs are list numbers.
    pz->eKind = CK_RUN_COUNTS;
    pz->nText = 1;
    pz->aeFormat[0] = eFormat;
    pz->aiWrite[0] = iWrite;
    pz->aiRead[0] = iRead;
    for (int iSlot : zSlot)
        if (pz->nTarget < CK_TEXT_FIELDS_MAX) {
            pz->aiTarget[pz->nTarget++] = iSlot;
            // nCount grows to one above the highest slot used, so slots 0 and 2 give 3. A slot
            // outside the array does not raise it and so fails the layout check.
            if (iSlot + 1 > nCount && iSlot < CK_RECORD_COUNTS_MAX)
                nCount = iSlot + 1;
        }
    return *this;
}

// Describes a repeated item: the texts it consists of, and the lists that take their fields in
// order. eKind decides where the number of items comes from.
CkRecordLayout& CkRecordLayout::Items(CkRunKind eKind, int iCountSlot, std::initializer_list<CkTextFormat> zFormat,
                                      std::initializer_list<int> zList, std::initializer_list<int> zWrite,
                                      std::initializer_list<int> zRead)
{
    CkTextRun* pz = AddRun(*this);
    if (pz == nullptr)
        return *this;
    pz->eKind = eKind;
    pz->iCount = iCountSlot;
    pz->nText = 0;
    for (CkTextFormat e : zFormat)
        if (pz->nText < CK_RUN_TEXTS_MAX)
            pz->aeFormat[pz->nText++] = e;
    for (int iList : zList)
        if (pz->nTarget < CK_TEXT_FIELDS_MAX * CK_RUN_TEXTS_MAX)
            pz->aiTarget[pz->nTarget++] = iList;
    // One code stands for every text of an item.
    int iLast = 0;
    int j = 0;
    for (int iCode : zWrite)
        if (j < CK_RUN_TEXTS_MAX)
            pz->aiWrite[j++] = iLast = iCode;
    for (; j < CK_RUN_TEXTS_MAX; ++j)
        pz->aiWrite[j] = iLast;
    // iLast is not reset here, so an empty zRead takes over the last write code. With codes 31 and
    // 32, the third and later texts get 32.
    j = 0;
    for (int iCode : zRead)
        if (j < CK_RUN_TEXTS_MAX)
            pz->aiRead[j++] = iLast = iCode;
    for (; j < CK_RUN_TEXTS_MAX; ++j)
        pz->aiRead[j] = iLast;
    // Only these two kinds use a count slot; for CK_RUN_ONE the slot number is ignored.
    if ((eKind == CK_RUN_REST || eKind == CK_RUN_COUNTED) && iCountSlot + 1 > nCount &&
        iCountSlot < CK_RECORD_COUNTS_MAX)
        nCount = iCountSlot + 1;
    return *this;
}

// Codes for the setter steps that belong to no single text or element: finding the body, creating
// the attribute, reserving the texts and appending them.
CkRecordLayout& CkRecordLayout::SetterCodes(int iBodyCode, int iCreateCode, int iArrayCode, int iAppendCode)
{
    iBody = iBodyCode;
    iCreate = iCreateCode;
    iArray = iArrayCode;
    iAppend = iAppendCode;
    return *this;
}

// The first pair reports a record with fewer than nMin texts, the second one whose counts do not
// agree with the texts it holds.
CkRecordLayout& CkRecordLayout::DataCodes(int nMin, int iShortCode, const char* acShortText, int iMismatchCode,
                                          const char* acMismatchText)
{
    nMinData = nMin;
    iShort = iShortCode;
    acShort = acShortText;
    iMismatch = iMismatchCode;
    acMismatch = acMismatchText;
    return *this;
}

// Returns 0 for a consistent row, else the number of the first rule broken. The sizes are tested
// first because the later steps index the arrays with them.
int st_CheckRecordLayout(const CkRecordLayout& zRow)
{
    if (zRow.iCheck == 0 || zRow.nGroup < 0 || zRow.nGroup > CK_RECORD_GROUPS_MAX || zRow.nList < 0 ||
        zRow.nList > CK_RECORD_LISTS_MAX || zRow.nRun < 0 || zRow.nRun > CK_RECORD_RUNS_MAX || zRow.nCount < 0 ||
        zRow.nCount > CK_RECORD_COUNTS_MAX)
        return 1;
    for (int g = 0; g < zRow.nGroup; ++g) {
        const CkElementGroup& z = zRow.aGroup[g];
        if (z.nMin < 0 || (z.nMax != CK_UNBOUNDED && z.nMax < z.nMin))
            return 2;
    }
    // Counts how many runs fill each list. It must be one: an unfilled list would have no values,
    // and one filled twice would get a second array in ReadValues over the first.
    std::vector<int> vFed(static_cast<size_t>(zRow.nList), 0);
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& z = zRow.aRun[r];
        if (z.nText < 1 || z.nText > CK_RUN_TEXTS_MAX)
            return 3;
        if (z.eKind == CK_RUN_COUNTS) {
            // Every field of the text needs a slot, and a real field is refused since counts are
            // integers.
            if (z.nText != 1 || z.nTarget != st_ValueTextFieldCount(z.aeFormat[0]))
                return 4;
            for (int k = 0; k < z.nTarget; ++k)
                if (z.aiTarget[k] < 0 || z.aiTarget[k] >= zRow.nCount || st_ValueTextFieldIsReal(z.aeFormat[0], k))
                    return 4;
            continue;
        }
        if ((z.eKind == CK_RUN_COUNTED || z.eKind == CK_RUN_REST) && (z.iCount < 0 || z.iCount >= zRow.nCount))
            return 5;
        // The fields of an item, in order, fill the lists' strides exactly,
        // reals into real lists and integers into integer lists.
        std::vector<bool> vReal;
        // One entry per field of the item, over all its texts. For "%5ld%25.16E" this is false,
        // true: an integer list and a real list of stride 1 fit, while one real list of stride 2
        // fails at the first field.
        for (int j = 0; j < z.nText; ++j)
            for (int f = 0; f < st_ValueTextFieldCount(z.aeFormat[j]); ++f)
                vReal.push_back(st_ValueTextFieldIsReal(z.aeFormat[j], f));
        size_t iField = 0;
        for (int t = 0; t < z.nTarget; ++t) {
            const int iList = z.aiTarget[t];
            if (iList < 0 || iList >= zRow.nList)
                return 6;
            const CkValueList& zList = zRow.aList[iList];
            // A scalar has storage for one value only, so it may not stand in a run that repeats.
            if (zList.nStride < 1 || (zList.bScalar && z.eKind != CK_RUN_ONE))
                return 6;
            ++vFed[static_cast<size_t>(iList)];
            for (int s = 0; s < zList.nStride; ++s, ++iField)
                if (iField >= vReal.size() || vReal[iField] != zList.bReal)
                    return 7;
        }
        // Fields left over mean that the texts hold more than the lists take.
        if (iField != vReal.size())
            return 7;
    }
    for (int n : vFed)
        if (n != 1)
            return 8;
    return 0;
}

// ------------------------------------------------------------- whole setters

namespace {

// The number of items of a run under the counts given.
int64_t ItemsOf(const CkTextRun& zRun, const int32_t* aiCount)
{
    // A rest run has a count here like a counted one, because a setter is told the number. Only
    // the reader has to work it out from the texts left.
    switch (zRun.eKind) {
    case CK_RUN_COUNTS:
    case CK_RUN_ONE:
        return 1;
    case CK_RUN_COUNTED:
    case CK_RUN_REST:
        return aiCount[zRun.iCount];
    }
    return 0;
}

// The run that fills list l (checked rows have one).
const CkTextRun* RunOfList(const CkRecordLayout& zRow, int iList)
{
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& z = zRow.aRun[r];
        // The targets of a counts run are slots; compared as list numbers they could match by
        // accident.
        if (z.eKind == CK_RUN_COUNTS)
            continue;
        for (int t = 0; t < z.nTarget; ++t)
            if (z.aiTarget[t] == iList)
                return &z;
    }
    return nullptr;
}

// Ten million texts is far beyond any record; more is a count gone wrong.
constexpr int64_t kTextLimit = 10000000;

// Checks the caller's values before anything is allocated or created, and works out the number of
// texts for Reserve. Null pzValues stands for an empty set, as the checks without values pass it.
int CheckValues(const CkRecordLayout& zRow, const CkRecordValues* pzValues, int64_t* pnText)
{
    const char* const acName = zRow.acSetter;
    static const CkRecordValues s_zNone;
    const CkRecordValues& z = pzValues != nullptr ? *pzValues : s_zNone;
    for (int k = 0; k < zRow.nCount; ++k)
        if (z.aiCount[k] < 0)
            return ax_Fail(acName, zRow.iRefuse, "Illegal count");
    int64_t nText = 0;
    // The sum is kept in 64 bits, where a 32-bit count times the few texts of an item cannot
    // overflow. Four million items of three texts make 12000000 and are refused below; the limit
    // also makes the later cast to int exact.
    for (int r = 0; r < zRow.nRun; ++r)
        nText += ItemsOf(zRow.aRun[r], z.aiCount) * zRow.aRun[r].nText;
    if (nText > kTextLimit)
        return ax_Fail(acName, zRow.iRefuse, "Illegal count");
    for (int l = 0; l < zRow.nList; ++l) {
        const CkTextRun* pzRun = RunOfList(zRow, l);
        // A null list is accepted while its run has no items. Scalars sit in runs of one item, so
        // they always need a pointer.
        if (pzRun != nullptr && ItemsOf(*pzRun, z.aiCount) > 0 && z.apvList[l] == nullptr)
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
    }
    *pnText = nText;
    return 0;
}

// Each group takes as many elements as it may while the later groups keep
// their least number: the group of every element in order.
bool GroupsOf(const CkRecordLayout& zRow, int nElement, std::vector<int>* pvGroup)
{
    // Goes by number alone, not by type. With groups of 1 to 2 and of at least 1, three elements
    // give 0, 0, 1: the first group may take 3 - 1 = 2. A single element fails, as the first group
    // would be left with none.
    pvGroup->assign(static_cast<size_t>(nElement), -1);
    int i = 0;
    for (int g = 0; g < zRow.nGroup; ++g) {
        int nLaterMin = 0;
        for (int h = g + 1; h < zRow.nGroup; ++h)
            nLaterMin += zRow.aGroup[h].nMin;
        const CkElementGroup& z = zRow.aGroup[g];
        int nTake = nElement - i - nLaterMin;
        if (z.nMax != CK_UNBOUNDED && nTake > z.nMax)
            nTake = z.nMax;
        // nTake can be negative when the later groups need more than is left; this test catches
        // that too, nMin being at least 0.
        if (nTake < z.nMin)
            return false;
        for (int k = 0; k < nTake; ++k)
            (*pvGroup)[static_cast<size_t>(i++)] = g;
    }
    // Elements that no group had room for make the list as illegal as too few.
    return i == nElement;
}

// Everything that can be refused early comes before Create: the grouping, null elements and the
// formatting of all texts. The body is changed only from there on.
int WriteRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vpzElement,
                const CkRecordValues* pzValues, int64_t nText, AX_ELEMENT** ppzAttr)
{
    const char* const acName = zRow.acSetter;
    static const CkRecordValues s_zNone;
    const CkRecordValues& zIn = pzValues != nullptr ? *pzValues : s_zNone;
    std::vector<int> vGroup;
    if (!GroupsOf(zRow, static_cast<int>(vpzElement.size()), &vGroup))
        return ax_Fail(acName, zRow.iRefuse, "Illegal related element!");
    // Attach would refuse a null as well, but only once the attribute exists. The code is that of
    // the group the element falls in.
    for (size_t i = 0; i < vpzElement.size(); ++i)
        if (vpzElement[i] == nullptr)
            return ax_Fail(acName, zRow.aGroup[vGroup[i]].iAttach, "NULL pointer");

    CkRecordWriter zWriter(acName);
    // The number reserved matches the AddText calls below, since CheckValues added up the same
    // runs and item counts.
    if (const int iRc = zWriter.Reserve(static_cast<int>(nText), zRow.iArray, zRow.acTextAlloc))
        return iRc;
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& zRun = zRow.aRun[r];
        if (zRun.eKind == CK_RUN_COUNTS) {
            double ad[CK_TEXT_FIELDS_MAX] = {};
            for (int k = 0; k < zRun.nTarget; ++k)
                ad[k] = zIn.aiCount[zRun.aiTarget[k]];
            if (const int iRc = zWriter.AddText(zRun.aeFormat[0], ad, zRun.aiWrite[0], zRow.acTextAlloc))
                return iRc;
            continue;
        }
        const int64_t nItem = ItemsOf(zRun, zIn.aiCount);
        std::vector<double> vField;
        for (int64_t i = 0; i < nItem; ++i) {
            // One item is gathered from all its lists, then divided among its texts. With texts of
            // two fields and one field, an integer list and a real list of stride 2, the order is
            // n, x, y: the first text takes n and x, the second y.
            vField.clear();
            for (int t = 0; t < zRun.nTarget; ++t) {
                const int l = zRun.aiTarget[t];
                const CkValueList& zList = zRow.aList[l];
                for (int s = 0; s < zList.nStride; ++s) {
                    // Lists are flat arrays: at stride 3, item 2 takes the entries 6, 7 and 8.
                    const int64_t iAt = i * zList.nStride + s;
                    vField.push_back(zList.bReal ? static_cast<const double*>(zIn.apvList[l])[iAt]
                                                 : static_cast<const int32_t*>(zIn.apvList[l])[iAt]);
                }
            }
            size_t iOff = 0;
            for (int j = 0; j < zRun.nText; ++j) {
                if (const int iRc = zWriter.AddText(zRun.aeFormat[j], vField.data() + iOff, zRun.aiWrite[j],
                                                    zRow.acTextAlloc))
                    return iRc;
                iOff += static_cast<size_t>(st_ValueTextFieldCount(zRun.aeFormat[j]));
            }
        }
    }
    // A null body passed to st_SetErrorRecordInBody is first noticed here and reported with the
    // create code.
    if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
        return iRc;
    for (size_t i = 0; i < vpzElement.size(); ++i)
        if (const int iRc = zWriter.Attach(vpzElement[i], zRow.aGroup[vGroup[i]].iAttach))
            return iRc;
    return zWriter.Finish(zRow.iAppend, ppzAttr);
}

// A check id of 0 marks a row that describes no record.
bool IsUsableRow(const CkRecordLayout& zRow)
{
    return zRow.iCheck != 0;
}

} // namespace

// For callers that have the body at hand; st_SetErrorRecord finds it from an element instead.
int st_SetErrorRecordInBody(const CkRecordLayout& zRow, AX_ELEMENT* pzBody,
                            const std::vector<AX_ELEMENT*>& vpzElement, const CkRecordValues* pzValues,
                            AX_ELEMENT** ppzAttr)
{
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared before any test, so a refused call does not leave an old pointer with the
        // caller.
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (!IsUsableRow(zRow))
            return ax_Fail(acName, 99, "no record layout");
        int64_t nText = 0;
        if (const int iRc = CheckValues(zRow, pzValues, &nText))
            return iRc;
        return WriteRecord(zRow, pzBody, vpzElement, pzValues, nText, ppzAttr);
    });
}

int st_SetErrorRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzBodyOf, const std::vector<AX_ELEMENT*>& vpzElement,
                      const CkRecordValues* pzValues, AX_ELEMENT** ppzAttr)
{
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (!IsUsableRow(zRow))
            return ax_Fail(acName, 99, "no record layout");
        int64_t nText = 0;
        if (const int iRc = CheckValues(zRow, pzValues, &nText))
            return iRc;
        // Looked up after the values are checked, so a bad count is reported ahead of a missing
        // body. pzBodyOf serves only this lookup and is not attached unless it is in vpzElement as
        // well.
        _AX_BODY* pzBody = nullptr;
        if (pzBodyOf == nullptr || ax_GetElementBody(pzBodyOf, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementBody");
        return WriteRecord(zRow, pzBody, vpzElement, pzValues, nText, ppzAttr);
    });
}

// ------------------------------------------------------------- whole getters

int st_ReadRecordElements(const CkRecordLayout& zRow, CkRecordReader& zReader)
{
    // First half of a getter. The type comes first because the groups of the row mean nothing for
    // a record of another check.
    const char* const acName = zReader.Name();
    if (!IsUsableRow(zRow))
        return ax_Fail(acName, 99, "no record layout");
    if (const int iRc = zReader.CheckType(zRow.iCheck, zRow.iTypeRead, zRow.iType))
        return iRc;
    if (const int iRc = zReader.ReadElements(zRow.iRelRead))
        return iRc;
    std::vector<int> vGroup;
    // The stored elements are split by the same rule as in the setter, so position decides which
    // type each must have.
    if (!GroupsOf(zRow, zReader.ElementCount(), &vGroup))
        return ax_Fail(acName, zRow.iRelCount, "Illegal related element!");
    for (int i = 0; i < zReader.ElementCount(); ++i) {
        const CkElementGroup& z = zRow.aGroup[vGroup[static_cast<size_t>(i)]];
        // An element of such a group is not examined at all, not even for its type being readable.
        if (z.iType == CK_ANY_TYPE)
            continue;
        if (const int iRc = zReader.CheckElementType(i, z.iType, z.iTypeRead, z.iKind))
            return iRc;
    }
    return 0;
}

namespace {

// The arrays of the lists asked for, freed unless handed out.
class ListArrays {
public:
    // One slot per list of the row, null until ReadValues allocates it. Lists that are not wanted
    // or are empty stay null.
    explicit ListArrays(int n) : m_vpv(static_cast<size_t>(n), nullptr) {}
    // A copy would hold the same arrays and free them a second time.
    ListArrays(const ListArrays&) = delete;
    ListArrays& operator=(const ListArrays&) = delete;
    ~ListArrays()
    {
        for (void*& pv : m_vpv)
            ax_free(&pv);
    }
    void*& operator[](int i) { return m_vpv[static_cast<size_t>(i)]; }
    // Hands the array to the caller and empties the slot, so that the destructor no longer frees
    // it.
    void* Detach(int i)
    {
        void* pv = m_vpv[static_cast<size_t>(i)];
        m_vpv[static_cast<size_t>(i)] = nullptr;
        return pv;
    }

private:
    std::vector<void*> m_vpv;
};

// Where a run begins among the texts and how many items it has; filled by the first pass of
// ReadValues and used by the second.
struct RunSpan {
    int64_t iFirst = 0;
    int64_t nItem = 0;
};

// Works in two passes. The first finds the counts and the place of every run and checks that they
// use up the texts exactly; the second allocates and fills the lists. A count too large for the
// record is thus refused before it sizes an array.
int ReadValues(const CkRecordLayout& zRow, CkRecordReader& zReader, const CkRecordOutputs& zOut)
{
    const char* const acName = zReader.Name();
    bool bList = false;
    for (int l = 0; l < zRow.nList; ++l)
        bList = bList || zOut.apvList[l] != nullptr;

    int nData = 0;
    if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
        return iRc;
    if (nData < 0 || nData < zRow.nMinData)
        return ax_Fail(acName, zRow.iShort, zRow.acShort);

    // The counts, and where each run's texts are.
    int32_t aiCount[CK_RECORD_COUNTS_MAX] = {};
    std::vector<RunSpan> vSpan(static_cast<size_t>(zRow.nRun));
    int64_t iPos = 0;
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& zRun = zRow.aRun[r];
        RunSpan& zSpan = vSpan[static_cast<size_t>(r)];
        zSpan.iFirst = iPos;
        switch (zRun.eKind) {
        case CK_RUN_COUNTS: {
            // A run of zero texts cannot occur here, so a position at the end means that the
            // counts text is missing.
            if (iPos >= nData)
                return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
            double ad[CK_TEXT_FIELDS_MAX] = {};
            if (const int iRc = zReader.ReadText(static_cast<int>(iPos), zRun.aeFormat[0], ad, zRun.aiRead[0]))
                return iRc;
            for (int k = 0; k < zRun.nTarget; ++k) {
                if (ad[k] < 0)
                    return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
                // The parser lets only 32-bit integers through for an integer field, so the cast
                // loses nothing.
                aiCount[zRun.aiTarget[k]] = static_cast<int32_t>(ad[k]);
            }
            zSpan.nItem = 1;
            break;
        }
        case CK_RUN_COUNTED:
            // The slot must have been filled by an earlier counts run; the array starts at zero,
            // so otherwise the run would count as empty.
            zSpan.nItem = aiCount[zRun.iCount];
            break;
        case CK_RUN_REST: {
            // Takes all texts up to the end. With 7 texts, position 1 and two texts per item, 6
            // are left and make 3 items; with 8 texts, 7 are left and the record is refused.
            const int64_t nLeft = nData - iPos;
            if (nLeft < 0 || nLeft % zRun.nText != 0)
                return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
            zSpan.nItem = nLeft / zRun.nText;
            aiCount[zRun.iCount] = static_cast<int32_t>(zSpan.nItem);
            break;
        }
        case CK_RUN_ONE:
            zSpan.nItem = 1;
            break;
        }
        iPos += zSpan.nItem * zRun.nText;
        // Tested after every run, so the next one starts within the texts and its position fits an
        // int.
        if (iPos > nData)
            return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
    }
    // Surplus texts are refused too: the runs have to account for every one.
    if (iPos != nData)
        return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
    // Counts go out before any list text is read. A caller that wants only counts gets them even
    // if a list text would not parse.
    for (int k = 0; k < zRow.nCount; ++k)
        if (zOut.apnCount[k] != nullptr)
            *zOut.apnCount[k] = aiCount[k];
    if (!bList)
        return 0;

    // Every list text is read; the lists asked for are kept.
    ListArrays zArray(zRow.nList);
    // Scalars wait here until all texts have been read, so a later failure does not change the
    // caller's variables.
    double adScalar[CK_RECORD_LISTS_MAX] = {};
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& zRun = zRow.aRun[r];
        const RunSpan& zSpan = vSpan[static_cast<size_t>(r)];
        if (zRun.eKind == CK_RUN_COUNTS)
            continue;
        for (int t = 0; t < zRun.nTarget; ++t) {
            const int l = zRun.aiTarget[t];
            const CkValueList& zList = zRow.aList[l];
            // An empty list gets no array, so the caller receives a null pointer together with a
            // count of 0.
            if (zList.bScalar || zOut.apvList[l] == nullptr || zSpan.nItem == 0)
                continue;
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(zSpan.nItem * zList.nStride), static_cast<size_t>(ElementSize(zList)),
                          &pv) != 0 ||
                pv == nullptr)
                return ax_Fail(acName, zList.iAlloc, zList.acAlloc != nullptr ? zList.acAlloc : "ax_calloc");
            zArray[l] = pv;
        }
        double adField[CK_TEXT_FIELDS_MAX * CK_RUN_TEXTS_MAX] = {};
        for (int64_t i = 0; i < zSpan.nItem; ++i) {
            int iOff = 0;
            for (int j = 0; j < zRun.nText; ++j) {
                // With the run starting at text 1 and two texts per item, the second text of item
                // 3 is 1 + 3 * 2 + 1 = 8.
                const int64_t iText = zSpan.iFirst + i * zRun.nText + j;
                // Read even if its list is not wanted, so a damaged text is reported whichever
                // lists are asked for. On return, zArray frees what was allocated.
                if (const int iRc =
                        zReader.ReadText(static_cast<int>(iText), zRun.aeFormat[j], adField + iOff, zRun.aiRead[j]))
                    return iRc;
                iOff += st_ValueTextFieldCount(zRun.aeFormat[j]);
            }
            int iField = 0;
            for (int t = 0; t < zRun.nTarget; ++t) {
                const int l = zRun.aiTarget[t];
                const CkValueList& zList = zRow.aList[l];
                // iField advances in the loop header, so the fields of an unwanted list are passed
                // over by the continue below and the next list still starts at its own field.
                for (int s = 0; s < zList.nStride; ++s, ++iField) {
                    const int64_t iAt = i * zList.nStride + s;
                    if (zList.bScalar)
                        adScalar[l] = adField[iField];
                    else if (zArray[l] == nullptr)
                        continue;
                    else if (zList.bReal)
                        static_cast<double*>(zArray[l])[iAt] = adField[iField];
                    else
                        static_cast<int32_t*>(zArray[l])[iAt] = static_cast<int32_t>(adField[iField]);
                }
            }
        }
    }
    // Reached only when every text was good. For a scalar apvList holds the address of the value,
    // for a list the address of the caller's pointer, which then owns the array.
    for (int l = 0; l < zRow.nList; ++l) {
        if (zOut.apvList[l] == nullptr)
            continue;
        const CkValueList& zList = zRow.aList[l];
        if (zList.bScalar && zList.bReal)
            *static_cast<double*>(zOut.apvList[l]) = adScalar[l];
        else if (zList.bScalar)
            *static_cast<int32_t*>(zOut.apvList[l]) = static_cast<int32_t>(adScalar[l]);
        else
            *static_cast<void**>(zOut.apvList[l]) = zArray.Detach(l);
    }
    return 0;
}

} // namespace

// Second half of a getter. If no count and no list is wanted the texts are not touched, so their
// state does not matter to such a call.
int st_ReadRecordValues(const CkRecordLayout& zRow, CkRecordReader& zReader, const CkRecordOutputs* pzOut)
{
    if (pzOut == nullptr)
        return 0;
    bool bAny = false;
    for (int k = 0; k < zRow.nCount; ++k)
        bAny = bAny || pzOut->apnCount[k] != nullptr;
    for (int l = 0; l < zRow.nList; ++l)
        bAny = bAny || pzOut->apvList[l] != nullptr;
    if (!bAny)
        return 0;
    // After a failure scalars keep the caller's values, while counts may be set already, as
    // ReadValues hands them out before it reads the lists.
    const int iRc = ReadValues(zRow, zReader, *pzOut);
    if (iRc != 0)
        // Arrays asked for are never left half made nor stale.
        for (int l = 0; l < zRow.nList; ++l)
            if (!zRow.aList[l].bScalar && pzOut->apvList[l] != nullptr)
                *static_cast<void**>(pzOut->apvList[l]) = nullptr;
    return iRc;
}

// Whole getter: element checks, then the first related element, then the values. Unlike the
// setters it does not clear its output first, so *ppzElement is unchanged if the element checks
// fail.
int st_GetErrorRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement,
                      const CkRecordOutputs* pzOut)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null attribute gets the null code only if the row asks for it; otherwise CheckType
        // refuses it with the code for an unreadable type.
        if (ppzElement == nullptr || (zRow.bNullAttribute && pzAttr == nullptr))
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        // Groups may have a minimum of 0, so a record without elements can pass the grouping;
        // there would be no element 0 to hand out.
        if (zReader.ElementCount() < 1)
            return ax_Fail(acName, zRow.iRelCount, "Illegal related element!");
        *ppzElement = zReader.Element(0);
        // The element has been handed out by now and stays set even if the values turn out
        // unreadable.
        return st_ReadRecordValues(zRow, zReader, pzOut);
    });
}
