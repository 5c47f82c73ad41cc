/*
 * Stores PMI values as keyed text on attributes, reads them back, and builds new attributes with
 * their relations and entries. Writers turn numbers into fixed-width text and pass it to the adder
 * named in a Kind; readers load a PropertyList, look up a key and parse its text with TextReader.
 * Creation goes in order: obtain an id, create, relate, add entries, hand out. NewAttribute owns
 * the attribute until that last step, so leaving early deletes it. Many helpers take the failure
 * code from their caller, which lets one helper serve functions with different code tables.
 */
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vecmath/hx_vector.h"

#include <cinttypes>
#include <cstring>

namespace st_pmi {

namespace {

// Size of the local parse buffers. GetReals and ScanFirstReals refuse a larger count before
// parsing, since TextReader itself has no bound to check.
enum : int { ST_MAX_REALS = 9 };

// A parse that consumed nothing leaves the end pointer where it began; this is how missing text is
// told from a genuine 0.
bool st_IsEnd(const char* acText, const char* acEnd)
{
    return acEnd == nullptr || acEnd == acText;
}

} // namespace

// Raises instead of returning null, so a caller that reports by return value needs a guard around
// it, as ReadType has. acNullCheck is the text raised for a null handle.
mox::KxmSmartPtr<mox::KxmAttribute> AttributeOf(AX_ELEMENT* pzAttr, const char* acNullCheck)
{
    if (pzAttr == nullptr)
        AX_RAISE(acNullCheck);
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull())
        AX_RAISE("ax_GetAttrQox3Attribute");
    // Still referenced, but no longer in the model.
    if (pzQox3Attr->IsDeletedObject())
        AX_RAISE("Invalid attribute");
    return pzQox3Attr;
}

bool ReadType(AX_ELEMENT* pzAttr, int* piType)
{
    if (pzAttr == nullptr)
        return false;
    // The guard turns a raise from AttributeOf into false; *piType is then not written.
    return KXU_GUARD_RC("ReadType", false, [&] {
        *piType = AttributeOf(pzAttr, "pzAttr != 0")->GetAttributeType();
        return true;
    });
}

// ---- Number formats ----

std::string FormatInt(int32_t iValue)
{
    std::string str;
    // Eight is a minimum width: 42 gets six leading blanks, a number of eight or more characters
    // gets none.
    mog_sprintf(str, "%8" PRId32, iValue);
    return str;
}

std::string FormatReal(double dValue)
{
    std::string str;
    // Sixteen decimals make 17 significant digits, enough to read the same double back. The
    // longest finite values, such as -1.0000000000000000E-100, take 24 characters, so at least one
    // leading blank remains and FormatTriple can join numbers without a separator.
    mog_sprintf(str, "%25.16E", dValue);
    return str;
}

std::string FormatTriple(const double* adValue)
{
    return FormatReal(adValue[0]) + FormatReal(adValue[1]) + FormatReal(adValue[2]);
}

std::string FormatTriples(const double* adFirst, const double* adSecond)
{
    return FormatTriple(adFirst) + PMI_GAP + FormatTriple(adSecond);
}

// Continues where the previous call stopped, so one reader can take reals and integers in turn.
// For the text "1.5 2" and nValue 3 it stores 1.5 and 2, finds no third number and returns false;
// the two values stay in adValue.
bool TextReader::Reals(int nValue, double* adValue)
{
    for (int i = 0; i < nValue; ++i) {
        if (m_p == nullptr)
            return false;
        char* pcEnd = nullptr;
        const double d = mog_strtod(m_p, &pcEnd);
        if (st_IsEnd(m_p, pcEnd)) {
            // Null marks the reader as spent: later requests for a value fail too, instead of
            // resuming at the bad spot.
            m_p = nullptr;
            return false;
        }
        adValue[i] = d;
        m_p = pcEnd;
    }
    return true;
}

bool TextReader::Ints(int nValue, int32_t* aiValue)
{
    for (int i = 0; i < nValue; ++i) {
        if (m_p == nullptr)
            return false;
        char* pcEnd = nullptr;
        // Base 10 stops at a decimal point: "2.5" gives 2, and the next integer read fails at
        // ".5".
        const int32_t iValue = mog_strtol(m_p, &pcEnd, 10);
        if (st_IsEnd(m_p, pcEnd)) {
            m_p = nullptr;
            return false;
        }
        aiValue[i] = iValue;
        m_p = pcEnd;
    }
    return true;
}

// Text behind the last wanted number is ignored, so an entry holding more than nValue numbers
// still succeeds.
bool ParseReals(const char* acText, int nValue, double* adValue)
{
    return TextReader(acText).Reals(nValue, adValue);
}

bool ParseInts(const char* acText, int nValue, int32_t* aiValue)
{
    return TextReader(acText).Ints(nValue, aiValue);
}

// A type in neither group gives -1 rather than a default mode.
int StoreModeOf(int iType)
{
    switch (iType) {
    case PMI_NOTE:
    case PMI_DATUM:
    case PMI_SPOT_WELD:
    case PMI_LINE_WELD: return PMI_STORE_ONE_LINE;
    case PMI_DIMENSION:
    case PMI_GDT_FRAME:
    case PMI_GDT_ZONE:
    case PMI_POLYLINE:
    case PMI_LOCATOR: return PMI_STORE_LINES;
    default: return -1;
    }
}

// ---- Adding properties ----

int AddTypedProperty(const char* acName, int iType, AX_ELEMENT* pzAttr, const char* acKey, const char* acText)
{
    int iStored = 0;
    if (ax_GetAttrType(pzAttr, &iStored) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    // The store mode is derived from iType, so the attribute must really be of that type before
    // anything is added in that mode.
    if (iStored != iType)
        return ax_Fail(acName, 2, "invalid type");
    if (ax_AddAttributeProperty(pzAttr, acKey, acText, StoreModeOf(iType)) != 0)
        return ax_Fail(acName, 3, "ax_AddAttributeProperty");
    return 0;
}

// The adder's own code is dropped for iFailCode, which lets a caller that adds several values tell
// which one failed.
int AddValue(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const std::string& strText,
             int iFailCode)
{
    if (zKind.pfnAdd(pzAttr, acKey, strText.c_str()) != 0)
        return ax_Fail(acName, iFailCode, zKind.acAdder);
    return 0;
}

int AddText(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const char* acText,
            int iFailCode)
{
    // Shares iFailCode with a failing adder; only the logged text tells the two apart.
    if (acText == nullptr)
        return ax_Fail(acName, iFailCode, "NULL input");
    if (zKind.pfnAdd(pzAttr, acKey, acText) != 0)
        return ax_Fail(acName, iFailCode, zKind.acAdder);
    return 0;
}

int AddPoint(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const double* adPoint)
{
    if (adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return AddValue(acName, zKind, pzAttr, acKey, FormatTriple(adPoint), 2);
}

bool ZeroLengthTolerance(double* pdTol)
{
    return ax_GetModelTolerance(ax_GetModel(), 1, pdTol) == 0;
}

// Any of the three vectors may be null and is then left out. Code 1 is the tolerance and 2 the
// position; the direction has 3 for a zero vector and 4 for a failed store, the normal likewise 5
// and 6.
int AddPosition(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const double* adPosition,
                const double* adDirection, const double* adNormal)
{
    double dTol = 0.0;
    if (!ZeroLengthTolerance(&dTol))
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    // Both vectors are checked first: a refused one adds nothing at all.
    double adUnitDirection[3] = {0.0, 0.0, 0.0};
    double adUnitNormal[3] = {0.0, 0.0, 0.0};
    if (adDirection != nullptr && hxVecUnt(dTol, adDirection, adUnitDirection) != 0)
        return ax_Fail(acName, 3, "zero direction vector");
    if (adNormal != nullptr && hxVecUnt(dTol, adNormal, adUnitNormal) != 0)
        return ax_Fail(acName, 5, "zero normal vector");
    if (adPosition != nullptr) {
        // From here on a failure is not undone: if DIRC fails with 4, a POSI already added stays
        // on the attribute.
        if (const int iRc = AddValue(acName, zKind, pzAttr, "POSI", FormatTriple(adPosition), 2))
            return iRc;
    }
    if (adDirection != nullptr) {
        if (const int iRc = AddValue(acName, zKind, pzAttr, "DIRC", FormatTriple(adUnitDirection), 4))
            return iRc;
    }
    if (adNormal != nullptr) {
        if (const int iRc = AddValue(acName, zKind, pzAttr, "NORM", FormatTriple(adUnitNormal), 6))
            return iRc;
    }
    return 0;
}

// ---- Reading properties ----

PropertyList::~PropertyList()
{
    Free();
}

void PropertyList::Free()
{
    // Both arrays are freed with the count, so it may be reset only afterwards.
    ax_FreePointerArray(m_nCount, reinterpret_cast<void***>(&m_ppKey));
    ax_FreePointerArray(m_nCount, reinterpret_cast<void***>(&m_ppText));
    m_nCount = 0;
}

int PropertyList::Read(AX_ELEMENT* pzAttr)
{
    // Drops the result of an earlier Read, so one list can be used for several attributes.
    Free();
    int nCount = 0;
    const int iRc = ax_GetAttributeAllProperty(pzAttr, &nCount, &m_ppKey, &m_ppText);
    // Taken over before iRc is examined, so that Free can release whatever a failed query left
    // behind. A negative count becomes 0.
    m_nCount = nCount > 0 ? nCount : 0;
    // Both arrays or none: a list with one of them is no list.
    if (iRc == 0 && m_nCount > 0 && (m_ppKey == nullptr || m_ppText == nullptr)) {
        Free();
        return 99;
    }
    return iRc;
}

bool PropertyList::IsKey(int i, const char* acKey) const
{
    return m_ppKey[i] != nullptr && std::strcmp(m_ppKey[i], acKey) == 0;
}

// Later entries with the same key are ignored. Null means no such key, or a first match without
// text; callers treat both as not found. The text belongs to the list and is gone after the next
// Read or Free.
const char* PropertyList::First(const char* acKey) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (IsKey(i, acKey))
            return m_ppText[i];
    }
    return nullptr;
}

int PropertyList::CountOf(const char* acKey) const
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i)
        n += IsKey(i, acKey) ? 1 : 0;
    return n;
}

void CopyText(const char* acText, char* pcBuffer, int nLength)
{
    // nLength leaves out the terminator, so the buffer needs room for nLength + 1 bytes.
    ax_CopyMbcsString(acText, nLength + 1, pcBuffer);
}

// A missing key is a success with *pbFound 0; iParseCode is for a text that yields fewer than
// nValue numbers. Unless eValue is REQUIRED, adValue may be null, and the call then only tests for
// a readable entry.
int GetReals(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int nValue, int* pbFound, double* adValue,
             Need eValue, int iParseCode)
{
    if (pbFound == nullptr || (eValue == REQUIRED && adValue == nullptr) || nValue < 1 || nValue > ST_MAX_REALS)
        return ax_Fail(acName, 1, "NULL output");
    *pbFound = 0;
    PropertyList zList;
    if (zList.Read(pzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
    const char* acText = zList.First(acKey);
    if (acText == nullptr)
        return 0;
    // Parsed into a local array first, so a text that breaks off midway leaves adValue as it was.
    double adRead[ST_MAX_REALS] = {};
    if (!ParseReals(acText, nValue, adRead))
        return ax_Fail(acName, iParseCode, "sscanf read missing");
    if (adValue != nullptr)
        std::memcpy(adValue, adRead, sizeof(double) * static_cast<size_t>(nValue));
    *pbFound = 1;
    return 0;
}

int GetInt(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, int* piValue, Need eValue,
           int iParseCode)
{
    if (pbFound == nullptr || (eValue == REQUIRED && piValue == nullptr))
        return ax_Fail(acName, 1, "NULL output");
    *pbFound = 0;
    PropertyList zList;
    if (zList.Read(pzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
    const char* acText = zList.First(acKey);
    if (acText == nullptr)
        return 0;
    int32_t iRead = 0;
    if (!ParseInts(acText, 1, &iRead))
        return ax_Fail(acName, iParseCode, "sscanf read missing");
    // Written only after a successful parse, as in GetReals, so a failure leaves the caller's
    // value alone.
    if (piValue != nullptr)
        *piValue = iRead;
    *pbFound = 1;
    return 0;
}

int GetText(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcBuffer, int nLength,
            Need eBuffer)
{
    if (pbFound == nullptr || (eBuffer == REQUIRED && pcBuffer == nullptr))
        return ax_Fail(acName, 1, "NULL output");
    *pbFound = 0;
    // For an nLength of 80 the accessor is told 81, terminator included. Without a buffer it is
    // told 0, and the found flag is all the caller gets.
    const int nBuffer = pcBuffer != nullptr ? nLength + 1 : 0;
    if (ax_GetAttributeOnePropertyValue(pzAttr, acKey, nBuffer, pbFound, pcBuffer) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeOnePropertyValue");
    return 0;
}

// One pass over the properties serves all keys, and the first entry of each key wins: with keys A
// and B and entries A, B, A, the third is skipped because abFound[0] is already set. abFound needs
// nKey slots; a key that does not occur keeps 0 there and is no error.
int ScanFirstReals(const char* acName, AX_ELEMENT* pzAttr, int* abFound, const ScanKey* azKey, int nKey)
{
    if (abFound == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    for (int k = 0; k < nKey; ++k)
        abFound[k] = 0;
    PropertyList zList;
    if (zList.Read(pzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
    for (int i = 0; i < zList.Count(); ++i) {
        for (int k = 0; k < nKey; ++k) {
            const ScanKey& zKey = azKey[k];
            if (abFound[k] || !zList.IsKey(i, zKey.acKey))
                continue;
            double adRead[ST_MAX_REALS] = {};
            // An unreadable first entry fails the scan even if a later one with that key would
            // parse. Values and flags from entries before it stay written, so the output is
            // complete only with return code 0.
            if (zKey.nValue > ST_MAX_REALS || !ParseReals(zList.Text(i), zKey.nValue, adRead))
                return ax_Fail(acName, zKey.iParseCode, "sscanf read missing");
            if (zKey.adValue != nullptr)
                std::memcpy(zKey.adValue, adRead, sizeof(double) * static_cast<size_t>(zKey.nValue));
            abFound[k] = 1;
        }
    }
    return 0;
}

// Counts the SYMBOL entries to size two arrays, then fills them in list order, so index k in both
// belongs to the same entry. Without such entries the count is 0 and neither ppiFirst nor
// ppiSecond is written.
int GetSymbols(const char* acName, AX_ELEMENT* pzAttr, int* pnSymbol, int** ppiFirst, int** ppiSecond)
{
    if (pnSymbol == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pnSymbol = 0;
    PropertyList zList;
    if (zList.Read(pzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
    const int nSymbol = zList.CountOf("SYMBOL");
    if (nSymbol == 0)
        return 0;
    Block<int> zFirst;
    Block<int> zSecond;
    if (!zFirst.Allocate(nSymbol))
        return ax_Fail(acName, 21, "ax_calloc");
    if (!zSecond.Allocate(nSymbol))
        return ax_Fail(acName, 22, "ax_calloc");
    int k = 0;
    for (int i = 0; i < zList.Count() && k < nSymbol; ++i) {
        if (!zList.IsKey(i, "SYMBOL"))
            continue;
        int32_t aiValue[2] = {};
        if (!ParseInts(zList.Text(i), 2, aiValue))
            return ax_Fail(acName, 31, "sscanf read missing");
        zFirst.Get()[k] = aiValue[0];
        zSecond.Get()[k] = aiValue[1];
        ++k;
    }
    // Handed out only after the last pair has parsed: a bad entry leaves the caller with count 0
    // and no arrays.
    zFirst.HandOut(ppiFirst);
    zSecond.HandOut(ppiSecond);
    *pnSymbol = nSymbol;
    return 0;
}

// ---- Creation ----

int ChooseOwner(const char* acName, int* pnElement, AX_ELEMENT** apzElement, bool bModelIsNone,
                AX_ELEMENT** ppzOwner, int iFailCode)
{
    AX_ELEMENT* const pzModel = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
    *ppzOwner = pzModel;
    const int nElement = *pnElement;
    if (nElement <= 0 || apzElement == nullptr)
        return 0;
    // The model as sole element stands for no element. Setting the count to 0 makes a later
    // RelateAll with it relate nothing, while the model stays the owner.
    if (bModelIsNone && nElement == 1 && apzElement[0] == pzModel) {
        *pnElement = 0;
        return 0;
    }
    _AX_BODY* pzBody = nullptr;
    const int iRc = ax_GetElementCommonBody(nElement, apzElement, &pzBody);
    // Only a positive code is an error; a negative one leaves the model chosen above as owner.
    if (iRc > 0)
        return ax_Fail(acName, iFailCode, "ax_GetElementCommonBody");
    // No body, or bodies that differ: the model holds the attribute.
    if (iRc == 0 && pzBody != nullptr)
        *ppzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
    return 0;
}

int ElementBody(AX_ELEMENT* pzElement, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    return ax_GetElementBody(pzElement, ppzBody);
}

// An id of 0 or more is taken as given, with no test for duplicates. A negative one asks for the
// next free number: with a highest id of 7 under the owner, the result is 8.
int ObtainId(const char* acName, AX_ELEMENT* pzOwner, int iId, int* piId, int iFailCode)
{
    if (iId >= 0) {
        *piId = iId;
        return 0;
    }
    int iMax = 0;
    if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0)
        return ax_Fail(acName, iFailCode, "ax_MaxAttrIdOwner");
    *piId = iMax + 1;
    return 0;
}

int AddEntries(const char* acName, AX_ELEMENT* pzAttr, const std::vector<std::string>& vEntry, int iFailCode)
{
    // These pointers refer into the strings of vEntry, which must stay unchanged until ax_addatr
    // returns.
    std::vector<const char*> vText;
    vText.reserve(vEntry.size());
    for (const std::string& str : vEntry)
        vText.push_back(str.c_str());
    if (ax_addatr(pzAttr, static_cast<int>(vText.size()), vText.data()) != 0)
        return ax_Fail(acName, iFailCode, "ax_addatr");
    return 0;
}

// Undoes a partial creation: an attribute neither released nor handed out is deleted. A destructor
// can return no code, so a failed deletion is only pushed to the error record, as 99.
NewAttribute::~NewAttribute()
{
    if (m_pzAttr != nullptr && ax_delatr(&m_pzAttr) != 0)
        ax_ErrorPush(m_acName, 99, "ax_delatr", __FILE__, __LINE__);
}

int NewAttribute::Create(int iId, int iType, AX_ELEMENT* pzOwner, int iFailCode)
{
    if (ax_CreateAttribute(iId, iType, pzOwner, &m_pzAttr) != 0 || m_pzAttr == nullptr) {
        // Cleared so that the destructor does not try to delete something a failed creation left
        // in the handle.
        m_pzAttr = nullptr;
        return ax_Fail(m_acName, iFailCode, "ax_CreateAttribute");
    }
    return 0;
}

int NewAttribute::Relate(AX_ELEMENT* pzElement, int iFailCode)
{
    return RelateOne(pzElement, false, iFailCode);
}

int NewAttribute::RelateOne(AX_ELEMENT* pzElement, bool bFirst, int iFailCode)
{
    const char* const acCallee = bFirst ? "ax_AttachFirstAttribute" : "ax_AttachAttribute";
    if (pzElement == nullptr)
        return ax_Fail(m_acName, iFailCode, "NULL input");
    const int iRc = bFirst ? ax_AttachFirstAttribute(pzElement, m_pzAttr) : ax_AttachAttribute(pzElement, m_pzAttr);
    // An element given twice is related once. One that the owner can reach
    // only through an element reference (an element of a body, for an
    // attribute of the model) stays unrelated: that is reported, and the
    // attribute is kept.
    if (iRc == AX_ATTACH_NOTHING) {
        ax_Warn(m_acName, iRc, acCallee);
        return 0;
    }
    // An attribute already attached passes silently, so the list A, B, A succeeds with two
    // relations.
    if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
        return ax_Fail(m_acName, iFailCode, acCallee);
    return 0;
}

// Stops at the first failure; relations made until then last as long as the attribute, which the
// destructor deletes if it is still owned. A count of 0 or less succeeds without looking at the
// array.
int NewAttribute::RelateAll(int nElement, AX_ELEMENT** apzElement, int iFailCode)
{
    if (nElement > 0 && apzElement == nullptr)
        return ax_Fail(m_acName, iFailCode, "NULL input");
    for (int i = 0; i < nElement; ++i) {
        if (const int iRc = Relate(apzElement[i], iFailCode))
            return iRc;
    }
    return 0;
}

int NewAttribute::RelateFirstAll(int nElement, AX_ELEMENT** apzElement, int iFailCode)
{
    if (nElement > 0 && apzElement == nullptr)
        return ax_Fail(m_acName, iFailCode, "NULL input");
    for (int i = 0; i < nElement; ++i) {
        if (const int iRc = RelateOne(apzElement[i], true, iFailCode))
            return iRc;
    }
    return 0;
}

int NewAttribute::AddEntries(const std::vector<std::string>& vEntry, int iFailCode)
{
    return st_pmi::AddEntries(m_acName, m_pzAttr, vEntry, iFailCode);
}

// Ends the ownership: the destructor then has nothing to delete, and the attribute is the
// receiver's concern.
AX_ELEMENT* NewAttribute::Release()
{
    AX_ELEMENT* pzAttr = m_pzAttr;
    m_pzAttr = nullptr;
    return pzAttr;
}

void NewAttribute::HandOut(AX_ELEMENT** ppzAttr)
{
    // Released even when ppzAttr is null: the attribute is then kept, though the caller receives
    // no handle to it.
    AX_ELEMENT* pzAttr = Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
}

// Input is checked before anything is created, with the same code as a failed relation. After
// Create, each early return lets zAttr delete the half-built attribute, so the caller gets a
// complete one or none, and *ppzAttr is written only on success.
int CreateRelated(const char* acName, int iType, int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement,
                  const std::vector<std::string>& vEntry, const CreateCodes& zCodes, AX_ELEMENT** ppzAttr)
{
    if (nElement < 0 || (nElement > 0 && apzElement == nullptr))
        return ax_Fail(acName, zCodes.iRelate, "NULL input");
    int iNewId = 0;
    if (const int iRc = ObtainId(acName, pzOwner, iId, &iNewId, zCodes.iNoId))
        return iRc;
    NewAttribute zAttr(acName);
    if (const int iRc = zAttr.Create(iNewId, iType, pzOwner, zCodes.iCreate))
        return iRc;
    if (const int iRc = zAttr.RelateAll(nElement, apzElement, zCodes.iRelate))
        return iRc;
    if (const int iRc = zAttr.AddEntries(vEntry, zCodes.iEntries))
        return iRc;
    zAttr.HandOut(ppzAttr);
    return 0;
}

// A name of exactly PMI_NAME_LENGTH bytes still fits. A longer one is replaced, not cut: with id
// 12 the result is "GDT12", as for a null name. An empty name is returned as it is.
std::string GdtName(const char* acName, int iId)
{
    if (acName != nullptr && std::strlen(acName) <= static_cast<size_t>(PMI_NAME_LENGTH))
        return acName;
    return "GDT" + std::to_string(iId);
}

} // namespace st_pmi
