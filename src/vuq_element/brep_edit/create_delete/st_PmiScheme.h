// The scheme that the product-manufacturing-information attributes share
// (axes, notes, dimensions, GD&T frames, zones and datums, welds, locators,
// polylines): the number formats of their value entries and properties,
// the typed property adders, the getters that parse the first property of
// a key, and the creation of an attribute related to its elements, which
// deletes a half-made attribute again on every failure.
//
// Every operation reports a checked failure once, under the calling
// interface function's name and the failing callee's name, and returns the
// caller's code for that step.
#ifndef ST_PMI_SCHEME_H
#define ST_PMI_SCHEME_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
class KxmAttribute;
}

namespace st_pmi {

// Attribute types of the kinds.
enum : int {
    PMI_AXIS = 1,
    PMI_NOTE = 6,
    PMI_DIMENSION = 7,
    PMI_GDT_FRAME = 8,
    PMI_GDT_ZONE = 9,
    PMI_DATUM = 10,
    PMI_SPOT_WELD = 21,
    PMI_LINE_WELD = 22,
    PMI_POLYLINE = 25,
    PMI_LOCATOR = 35,
};

// How a property text is stored: cut into lines of 80, or one line.
enum : int {
    PMI_STORE_LINES = 0,
    PMI_STORE_ONE_LINE = 1,
};

// The most characters the text getters copy: general texts (buffers of
// 257), names and the short texts of dimensions and zones (buffers of 81).
enum : int {
    PMI_TEXT_LENGTH = 256,
    PMI_NAME_LENGTH = 80,
};

// Between the triples of one text.
inline constexpr const char* PMI_GAP = "     ";

// The format-3 attribute of a handle, inside a guard: a null handle raises
// acNullCheck; a handle of another kind, or whose attribute is gone or
// deleted, raises. Never null.
mox::KxmSmartPtr<mox::KxmAttribute> AttributeOf(AX_ELEMENT* pzAttr, const char* acNullCheck);

// The attribute type of a live attribute; false (nothing logged) for a
// null handle, another kind or a deleted attribute.
bool ReadType(AX_ELEMENT* pzAttr, int* piType);

// ---- Number formats ("C" locale) ----
// "%8ld": 8 characters, right-aligned.
std::string FormatInt(int32_t iValue);
// "%25.16E".
std::string FormatReal(double dValue);
// Three reals.
std::string FormatTriple(const double* adValue);
// Two triples with the gap between them.
std::string FormatTriples(const double* adFirst, const double* adSecond);

// Reads nValue numbers separated by white space from the start of the
// text; false when fewer are there.
bool ParseReals(const char* acText, int nValue, double* adValue);
bool ParseInts(const char* acText, int nValue, int32_t* aiValue);

// Reads numbers one after the other from a text.
class TextReader {
public:
    explicit TextReader(const char* acText) : m_p(acText) {}
    // False (and the reader stuck) when fewer numbers follow.
    bool Reals(int nValue, double* adValue);
    bool Ints(int nValue, int32_t* aiValue);

private:
    const char* m_p;
};

// The store mode of a kind's properties; -1 for a type without any.
int StoreModeOf(int iType);

// ---- Adding properties ----
// The typed adder of a kind (ax_AddSpotWeldProperty and the like): the
// attribute must be of the type. 0; 1 no live attribute ("ax_GetAttrType");
// 2 another type ("invalid type"); 3 not added ("ax_AddAttributeProperty").
int AddTypedProperty(const char* acName, int iType, AX_ELEMENT* pzAttr, const char* acKey, const char* acText);

// A kind's public typed adder, through which its other adders go.
struct Kind {
    const char* acAdder;
    int (*pfnAdd)(AX_ELEMENT* pzAttr, const char* acKey, const char* acText);
};

// The text under the key through the kind's adder; iFailCode when that
// fails.
int AddValue(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const std::string& strText,
             int iFailCode);
// The same for a text, which may not be null ("NULL input").
int AddText(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const char* acText,
            int iFailCode);
// A point under the key: 0; 1 null point ("NULL input"); 2 not added.
int AddPoint(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const char* acKey, const double* adPoint);
// "POSI", "DIRC" (unit direction) and "NORM" (unit normal), each when given.
// Both vectors are checked against model tolerance 1 before anything is
// added, so a refused vector leaves the attribute as it was. 0; 1 tolerance
// unreadable; 2 position not added; 3 "zero direction vector"; 4 direction
// not added; 5 "zero normal vector"; 6 normal not added.
int AddPosition(const char* acName, const Kind& zKind, AX_ELEMENT* pzAttr, const double* adPosition,
                const double* adDirection, const double* adNormal);
// Model tolerance 1, the length below which a vector is zero; false when
// it cannot be read.
bool ZeroLengthTolerance(double* pdTol);

// ---- Reading properties ----
// All properties of an attribute (ax_GetAttributeAllProperty), freed when
// the list goes.
class PropertyList {
public:
    PropertyList() = default;
    PropertyList(const PropertyList&) = delete;
    PropertyList& operator=(const PropertyList&) = delete;
    ~PropertyList();

    // The code of ax_GetAttributeAllProperty.
    int Read(AX_ELEMENT* pzAttr);
    int Count() const { return m_nCount; }
    const char* Key(int i) const { return m_ppKey[i]; }
    const char* Text(int i) const { return m_ppText[i]; }
    bool IsKey(int i, const char* acKey) const;
    // The text of the first property with the key; null when absent.
    const char* First(const char* acKey) const;
    int CountOf(const char* acKey) const;

private:
    void Free();

    int m_nCount = 0;
    char** m_ppKey = nullptr;
    char** m_ppText = nullptr;
};

// At most nLength characters of the text, whole characters only, and a
// zero into the buffer (nLength + 1 bytes).
void CopyText(const char* acText, char* pcBuffer, int nLength);

// Whether an output may be left out.
enum Need : bool { OPTIONAL = false, REQUIRED = true };

// The keyed getter: nValue reals (at most 9) of the first property with
// the key. The found flag is required and cleared first, a required value
// output too (1 "NULL output"); the values go out only when found and
// asked for. 0 also when the key is absent; 11 properties unreadable
// ("ax_GetAttributeAllProperty"); iParseCode for a text that does not hold
// the reals ("sscanf read missing"), outputs untouched.
int GetReals(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int nValue, int* pbFound, double* adValue,
             Need eValue, int iParseCode);
// The same for one integer.
int GetInt(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, int* piValue, Need eValue,
           int iParseCode);
// The first text with the key, lines joined without filling, at most
// nLength characters and a zero into the buffer (nLength + 1 bytes). The
// found flag is required, the buffer as eBuffer says (1 "NULL output"). 0;
// 11 not readable ("ax_GetAttributeOnePropertyValue").
int GetText(const char* acName, AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcBuffer, int nLength,
            Need eBuffer);

// One key of ScanFirstReals: its number of reals, the output (may be
// null) and the code of a text that does not parse.
struct ScanKey {
    const char* acKey;
    int nValue;
    double* adValue;
    int iParseCode;
};
// One pass over the properties in order: the first property of each key
// is parsed, abFound[k] set for key k. The flags (nKey of them, required:
// 1 "NULL output") are cleared first. 0; 11; the key's parse code.
int ScanFirstReals(const char* acName, AX_ELEMENT* pzAttr, int* abFound, const ScanKey* azKey, int nKey);

// A zero-filled array handed to a caller (ax_calloc, freed with ax_free),
// freed on every way out unless handed out.
template <class T>
class Block {
public:
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { Free(); }

    // n elements (none for n <= 0); false when no memory came back.
    bool Allocate(int n)
    {
        Free();
        if (n <= 0)
            return true;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
            return false;
        m_p = static_cast<T*>(pv);
        return true;
    }
    T* Get() const { return m_p; }
    // To the caller's pointer when one is given; freed otherwise.
    void HandOut(T** pp)
    {
        if (pp == nullptr)
            return;
        *pp = m_p;
        m_p = nullptr;
    }

private:
    void Free()
    {
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }

    T* m_p = nullptr;
};

// Every "SYMBOL" property in order, two "%8ld" each: the count (required,
// 1 "NULL output") and, when asked for, the arrays of first and second
// integers; nothing is handed out without a symbol. 0; 11; 21, 22
// allocation; 31 a text that does not parse.
int GetSymbols(const char* acName, AX_ELEMENT* pzAttr, int* pnSymbol, int** ppiFirst, int** ppiSecond);

// ---- Creation ----
// The owner of an attribute related to the elements: the body they share,
// else the current model (also without elements). With bModelIsNone a list
// of one element that is the model counts as no element: *pnElement
// becomes 0. iFailCode when the common body cannot be looked up.
int ChooseOwner(const char* acName, int* pnElement, AX_ELEMENT** apzElement, bool bModelIsNone,
                AX_ELEMENT** ppzOwner, int iFailCode);
// The body of an element (ax_GetElementBody): 0 and the body; negative
// when it belongs to no body (or is a model attribute); positive when the
// look-up failed.
int ElementBody(AX_ELEMENT* pzElement, _AX_BODY** ppzBody);
// The id of a new attribute of the owner: iId when not negative, else one
// above the owner's largest (iFailCode when that is unknown).
int ObtainId(const char* acName, AX_ELEMENT* pzOwner, int iId, int* piId, int iFailCode);

// An attribute being made: deleted again (ax_delatr) unless it was handed
// out, so that no failure leaves a half-made attribute behind.
class NewAttribute {
public:
    explicit NewAttribute(const char* acName) : m_acName(acName) {}
    NewAttribute(const NewAttribute&) = delete;
    NewAttribute& operator=(const NewAttribute&) = delete;
    ~NewAttribute();

    // ax_CreateAttribute; iFailCode on failure.
    int Create(int iId, int iType, AX_ELEMENT* pzOwner, int iFailCode);
    // ax_AttachAttribute with the element, or with each of them in order; a
    // null element, or a null array for a positive count, fails. An element
    // the owner can only reach through an element reference is left
    // unrelated and reported (ax_ErrorClear); that is no failure.
    int Relate(AX_ELEMENT* pzElement, int iFailCode);
    int RelateAll(int nElement, AX_ELEMENT** apzElement, int iFailCode);
    // ax_AttachFirstAttribute for each element.
    int RelateFirstAll(int nElement, AX_ELEMENT** apzElement, int iFailCode);
    // One ax_addatr call.
    int AddEntries(const std::vector<std::string>& vEntry, int iFailCode);

    // An attribute made elsewhere, to be deleted like one made here.
    void Adopt(AX_ELEMENT* pzAttr) { m_pzAttr = pzAttr; }
    AX_ELEMENT* Get() const { return m_pzAttr; }
    // The attribute is the caller's from here on.
    AX_ELEMENT* Release();
    // Hands it to the out-parameter when one is given; the attribute stays
    // either way.
    void HandOut(AX_ELEMENT** ppzAttr);

private:
    int RelateOne(AX_ELEMENT* pzElement, bool bFirst, int iFailCode);

    const char* m_acName;
    AX_ELEMENT* m_pzAttr = nullptr;
};

// The value entries in one ax_addatr call; iFailCode when that fails.
int AddEntries(const char* acName, AX_ELEMENT* pzAttr, const std::vector<std::string>& vEntry, int iFailCode);

// The codes of the steps of CreateRelated.
struct CreateCodes {
    int iNoId;
    int iCreate;
    int iRelate;
    int iEntries;
};
// The twin of the creation pair: the id (ObtainId), an attribute of the
// type in the owner, related to every element in order, with the value
// entries in one ax_addatr call, handed out when ppzAttr is given. A
// negative count or missing elements give iRelate ("NULL input") before
// anything is made; any later failure deletes the attribute again.
int CreateRelated(const char* acName, int iType, int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement,
                  const std::vector<std::string>& vEntry, const CreateCodes& zCodes, AX_ELEMENT** ppzAttr);

// The name of a GD&T frame or datum: the given one, or "GDT" and the id
// when there is none or it is longer than the 80 characters of a name.
std::string GdtName(const char* acName, int iId);

// The display flags as they are stored: 0 or 1.
inline int32_t Flag01(int iValue)
{
    return iValue != 0 ? 1 : 0;
}

} // namespace st_pmi

#endif
