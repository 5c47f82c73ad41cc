// The codec of the check error records.
//
// A record is an attribute whose type is the check id, owned by a body,
// related to elements in a fixed order and holding its measured values as
// value texts: numbers written back to back into zeroed buffers of 88
// bytes, reals as "%25.16E", integers as "%5ld" (one record "%ld"), in the
// "C" locale whatever the process locale. The setter of a record is its only
// writer and its getter its only reader.
//
// Three layers, each usable on its own:
//
// 1. Value texts. CkTextFormat names each combination in use;
//    st_FormatValueText and st_ParseValueText write and read one text.
//    Fields travel as doubles: an integer field holds a 32-bit integer.
//    A "%5ld" integer outside -999 .. 9999 would fill its field and run into
//    the field before it, so it is written with one leading blank instead
//    (" %ld"); in range the bytes are those of "%5ld".
//
// 2. CkRecordWriter and CkRecordReader: the steps of a setter and a getter
//    (texts, creation with the next attribute id, relating each element
//    once, appending all texts in one call; type, related elements, element
//    kinds, data length, one text), each failure pushed under the function's
//    name with its code. A writer deletes its record again when it goes out
//    of scope before Finish, so a failed setter leaves no half-made record.
//
// 3. CkRecordLayout: one row per check id in the record table
//    (st_ErrorRecordTable.cpp) with the related elements, the value texts
//    and the codes of the record; st_SetErrorRecord and st_GetErrorRecord
//    run a whole setter or getter from the row.
//
// Adding a record: add its row to st_ErrorRecordTable.cpp (see the rows
// there for every form in use), then write the setter and the getter as thin
// files that check what is particular to the record and call
// st_SetErrorRecord / st_GetErrorRecord with st_ErrorRecordLayout(check id).
// A record the row form does not fit (records that merge, values computed
// from the geometry, outputs rearranged) uses the row for its elements
// (st_ReadRecordElements) and layers 1 and 2 for the rest.
//
// Forms the rows express, with an example in the table:
// - one element, no values (101); a first group and a group of any number
//   of any kind after it (156); no element, the body as owner (158);
// - counts in a first text, then lists per count (160, 115, 119), each list
//   after its own count (161), several texts an item (113, 210);
// - as many items as there are texts, the number handed out as a count
//   (122): the form of records whose data length is their count;
// - one fixed text into the caller's scalars (123).
// Groups are matched by position (each takes what it may while the later
// ones keep their least number): a record whose optional elements are told
// apart by kind reads them itself after st_ReadRecordElements. A merging
// record makes the new record with a CkRecordWriter and deletes the old
// ones only after Finish, so that a failure keeps them. Exception-style
// members wrap their body in KXU_GUARD_RC under their own name.
#ifndef ST_ERROR_RECORD_CODEC_H
#define ST_ERROR_RECORD_CODEC_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/KelAutoTempElement.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// ---------------------------------------------------------------- value texts

// The combinations of fields in use: E a real "%25.16E", D an integer
// "%5ld", L an integer "%ld", W an integer "%10ld".
enum CkTextFormat : uint8_t {
    CK_TEXT_E,     // "%25.16E"
    CK_TEXT_EE,    // "%25.16E%25.16E"
    CK_TEXT_EEE,   // "%25.16E%25.16E%25.16E"
    CK_TEXT_D,     // "%5ld"
    CK_TEXT_DD,    // "%5ld%5ld"
    CK_TEXT_DE,    // "%5ld%25.16E"
    CK_TEXT_ED,    // "%25.16E%5ld"
    CK_TEXT_DDDE,  // "%5ld%5ld%5ld%25.16E"
    CK_TEXT_L,     // "%ld"
    CK_TEXT_W,     // "%10ld"
    CK_TEXT_DEE,   // "%5ld%25.16E%25.16E"
    CK_TEXT_DDE,   // "%5ld%5ld%25.16E"
    CK_TEXT_DDDDD, // "%5ld%5ld%5ld%5ld%5ld"
    CK_TEXT_DDDD,  // "%5ld%5ld%5ld%5ld"
    CK_TEXT_FORMAT_COUNT
};

enum : int {
    // Bytes of one value text buffer, its zero included.
    CK_VALUE_TEXT_SIZE = 88,
    // Fields of the widest format.
    CK_TEXT_FIELDS_MAX = 5,
};

// The number of fields, whether field i is a real, and the format as the
// record layouts name it ("%5ld%25.16E"); 0, false and "" for a bad format.
int st_ValueTextFieldCount(CkTextFormat eFormat);
bool st_ValueTextFieldIsReal(CkTextFormat eFormat, int iField);
const char* st_ValueTextFormatName(CkTextFormat eFormat);

// Writes the fields into acText, which holds CK_VALUE_TEXT_SIZE bytes and
// is zeroed first. 0; 1 bad format, null argument, or an integer field that
// is no 32-bit integer.
int st_FormatValueText(CkTextFormat eFormat, const double* adField, char* acText);
// Reads the fields as "%lf" and "%ld" would (blanks split them): 0; 1 bad
// format or null argument, a field that is missing or malformed, or an
// integer outside 32 bits. adField is written only on success.
int st_ParseValueText(CkTextFormat eFormat, const char* acText, double* adField);

// ------------------------------------------------------ setter and getter steps

// The steps of a setter. Failures are pushed under the name given and
// answered with the code the caller passes.
class CkRecordWriter {
public:
    explicit CkRecordWriter(const char* acName) : m_acName(acName) {}
    CkRecordWriter(const CkRecordWriter&) = delete;
    CkRecordWriter& operator=(const CkRecordWriter&) = delete;
    // Frees the texts; deletes the record unless Finish handed it out.
    ~CkRecordWriter();

    // The array of text pointers for nText texts (ax_calloc). acText is the
    // message of a failure (null: "ax_calloc").
    int Reserve(int nText, int iCode, const char* acText = nullptr);
    // The next reserved text: allocated, zeroed, formatted.
    int AddText(CkTextFormat eFormat, const double* adField, int iCode, const char* acText = nullptr);
    int AddText(CkTextFormat eFormat, std::initializer_list<double> zField, int iCode,
                const char* acText = nullptr);
    // The attribute of the check in the body, id one above the body's
    // largest ("ax_CreateAttribute").
    int Create(AX_ELEMENT* pzBody, int32_t iCheck, int iCode);
    // Relates the element unless it is related already ("ax_AttachAttribute").
    int Attach(AX_ELEMENT* pzElement, int iCode);
    // Appends every text added in one call ("ax_addatr"; none added: nothing
    // to append) and hands the record out (ppzAttr may be null).
    int Finish(int iCode, AX_ELEMENT** ppzAttr);

    AX_ELEMENT* Attribute() const { return m_zAttr.Get(); }
    int TextCount() const { return m_nText; }

private:
    const char* m_acName;
    char** m_apcText = nullptr;
    int m_nReserved = 0;
    int m_nText = 0;
    KelAutoTempElement m_zAttr;
};

// The steps of a getter over one attribute. Failures are pushed under the
// name given and answered with the code the caller passes.
class CkRecordReader {
public:
    CkRecordReader(const char* acName, AX_ELEMENT* pzAttr) : m_acName(acName), m_pzAttr(pzAttr) {}
    // A reader of value texts held elsewhere, in order: the value steps read
    // them as they would an attribute's; the steps of type and elements fail.
    CkRecordReader(const char* acName, const std::vector<std::string>& vstrText)
        : m_acName(acName), m_pzAttr(nullptr), m_pvstrText(&vstrText)
    {
    }
    CkRecordReader(const CkRecordReader&) = delete;
    CkRecordReader& operator=(const CkRecordReader&) = delete;
    ~CkRecordReader();

    const char* Name() const { return m_acName; }
    AX_ELEMENT* Attribute() const { return m_pzAttr; }

    // The type must be iCheck: iReadCode ("ax_GetAttrType"), iCode
    // ("Illegal attribute type!").
    int CheckType(int32_t iCheck, int iReadCode, int iCode);
    // The related elements in their order ("ax_GetAttrAllElements").
    int ReadElements(int iCode);
    int ElementCount() const { return m_nElement; }
    AX_ELEMENT* Element(int i) const { return m_apzElement[i]; }
    // Element i must be of type iType (AX_TYPE_...; CK_ANY_TYPE: only
    // readable): iReadCode ("ax_GetElementType"), iKindCode ("Illegal
    // related element!").
    int CheckElementType(int i, int iType, int iReadCode, int iKindCode);
    // The number of value texts ("ax_GetAttrDataLen").
    int DataLength(int iCode, int* pnData);
    // Text i parsed: iCode ("ax_GetAttrData" when it cannot be read, the
    // format's name when it does not hold its fields).
    int ReadText(int i, CkTextFormat eFormat, double* adField, int iCode);
    // The same with a code of its own when the text does not hold its
    // fields: iParseCode, acParse (null: the format's name).
    int ReadText(int i, CkTextFormat eFormat, double* adField, int iReadCode, int iParseCode, const char* acParse);
    // Whether text i holds the format's fields (read into adField), without
    // a failure logged: for records that tell their layouts apart.
    bool TextHolds(int i, CkTextFormat eFormat, double* adField);

private:
    const char* m_acName;
    AX_ELEMENT* m_pzAttr;
    const std::vector<std::string>* m_pvstrText = nullptr;
    int m_nElement = 0;
    AX_ELEMENT** m_apzElement = nullptr;
};

// -------------------------------------------------------------- record layouts

enum : int {
    CK_RECORD_GROUPS_MAX = 3,
    CK_RECORD_COUNTS_MAX = 2,
    CK_RECORD_LISTS_MAX = 6,
    CK_RECORD_RUNS_MAX = 4,
    CK_RUN_TEXTS_MAX = 3,
    // A group without upper bound.
    CK_UNBOUNDED = -1,
    // A group whose elements may be of any kind.
    CK_ANY_TYPE = -1,
};

// Consecutive related elements of one kind. The setter relates the elements
// it is given in order, group by group, each group taking as many as it may
// while the later groups keep their least number.
struct CkElementGroup {
    int iType = CK_ANY_TYPE;  // AX_TYPE_...
    int nMin = 1;
    int nMax = 1;
    int iAttach = 3;    // setter: relating one of them
    int iTypeRead = 23; // getter: its type cannot be read
    int iKind = 24;     // getter: another kind
};

// One list of values that a record holds, by item: nStride values an item,
// as many items as its run's count. A scalar list is a single item of the
// caller's own storage (int32_t* or double*); any other list is an array
// the getter allocates (ax_calloc) and hands out (int32_t** or double**).
struct CkValueList {
    bool bReal = false;
    int nStride = 1;
    bool bScalar = false;
    int iAlloc = 0;               // getter: its array cannot be allocated
    const char* acAlloc = nullptr; // its message (null: "ax_calloc")
};

// How a run of texts counts its items.
enum CkRunKind : uint8_t {
    // One text whose integer fields are counts, filling count slots aiTarget.
    CK_RUN_COUNTS,
    // As many items as count slot iCount says.
    CK_RUN_COUNTED,
    // Every text that is left; count slot iCount receives the number of items.
    CK_RUN_REST,
    // Exactly one item.
    CK_RUN_ONE,
};

// Texts of a record in order: a counts text, or items of nText texts each
// whose fields, in order, fill the lists aiTarget (each list taking its
// stride of them).
struct CkTextRun {
    CkRunKind eKind = CK_RUN_ONE;
    int iCount = 0;
    int nText = 1;
    CkTextFormat aeFormat[CK_RUN_TEXTS_MAX] = {CK_TEXT_E, CK_TEXT_E, CK_TEXT_E};
    int nTarget = 0;
    int aiTarget[CK_TEXT_FIELDS_MAX * CK_RUN_TEXTS_MAX] = {};
    int aiWrite[CK_RUN_TEXTS_MAX] = {};  // setter: text j of an item
    int aiRead[CK_RUN_TEXTS_MAX] = {};   // getter: text j of an item
};

// The row of one record. Defaults are the generic codes of the family;
// the builders below change them where a record differs.
struct CkRecordLayout {
    int32_t iCheck = 0;
    const char* acSetter = "";
    const char* acGetter = "";

    int nGroup = 0;
    CkElementGroup aGroup[CK_RECORD_GROUPS_MAX];
    int nCount = 0;
    int nList = 0;
    CkValueList aList[CK_RECORD_LISTS_MAX];
    int nRun = 0;
    CkTextRun aRun[CK_RECORD_RUNS_MAX];

    // Setter: a negative count, a missing list or element (before anything
    // is made), the body, creation, the text array, appending.
    int iRefuse = 1;
    int iBody = 1;
    int iCreate = 2;
    int iArray = 11;
    const char* acTextAlloc = nullptr; // message of the text allocations (null: "ax_calloc")
    int iAppend = 13;

    // Getter: a null required output (and, with bNullAttribute, a null
    // attribute), the type, the related elements and their number.
    int iNull = 1;
    const char* acNull = "NULL pointer";
    bool bNullAttribute = false;
    int iTypeRead = 11;
    int iType = 12;
    int iRelRead = 21;
    int iRelCount = 22;
    // Getter, value phase: the data length; fewer than nMinData texts; a
    // count or a length that does not fit the texts.
    int iDataLen = 31;
    int nMinData = 0;
    int iShort = 34;
    const char* acShort = "Inconsistent data length";
    int iMismatch = 34;
    const char* acMismatch = "Inconsistent data length";

    // Builders.
    CkRecordLayout& On(int iType, int nMin = 1, int nMax = 1);
    CkRecordLayout& GroupCodes(int iAttach, int iTypeRead, int iKind);
    CkRecordLayout& IntList(int iAlloc, int nStride = 1, const char* acAlloc = nullptr);
    CkRecordLayout& RealList(int iAlloc, int nStride = 1, const char* acAlloc = nullptr);
    // n single values in a row, each a list of its own.
    CkRecordLayout& IntScalar(int n = 1);
    CkRecordLayout& RealScalar(int n = 1);
    CkRecordLayout& CountsText(CkTextFormat eFormat, std::initializer_list<int> zSlot, int iWrite, int iRead);
    CkRecordLayout& Items(CkRunKind eKind, int iCount, std::initializer_list<CkTextFormat> zFormat,
                          std::initializer_list<int> zList, std::initializer_list<int> zWrite,
                          std::initializer_list<int> zRead);
    CkRecordLayout& SetterCodes(int iBodyCode, int iCreateCode, int iArrayCode, int iAppendCode);
    CkRecordLayout& DataCodes(int nMin, int iShortCode, const char* acShortText, int iMismatchCode,
                              const char* acMismatchText);
    // Too few texts and a mismatch reported alike.
    CkRecordLayout& DataCodes(int nMin, int iCode, const char* acText)
    {
        return DataCodes(nMin, iCode, acText, iCode, acText);
    }
};

// Setter inputs: the counts and, per list, its values (const int32_t* or
// const double*; may be null when the list is empty).
struct CkRecordValues {
    int32_t aiCount[CK_RECORD_COUNTS_MAX] = {};
    const void* apvList[CK_RECORD_LISTS_MAX] = {};
};

// Getter outputs, each may be null: the counts, and per list its array
// (int32_t** / double**) or, for a scalar list, its storage (int32_t* /
// double*).
struct CkRecordOutputs {
    int32_t* apnCount[CK_RECORD_COUNTS_MAX] = {};
    void* apvList[CK_RECORD_LISTS_MAX] = {};
};

// 0 when the row is sound: every list filled by one run, the fields of an
// item filling its lists' strides exactly, reals into real lists, integers
// into integer lists and count slots; else the number of the rule broken.
int st_CheckRecordLayout(const CkRecordLayout& zRow);

// The rows of the record table, in check-id order.
int st_ErrorRecordLayoutCount();
const CkRecordLayout& st_ErrorRecordLayoutAt(int i);
// The row of a check id; null for an id without one.
const CkRecordLayout* st_FindErrorRecordLayout(int32_t iCheck);
// The row of a check id that has one (a missing row is a programming error
// and answered with an empty row that every setter and getter refuses).
const CkRecordLayout& st_ErrorRecordLayout(int32_t iCheck);

// A whole setter: the record in the body of pzBodyOf (iBody when it has
// none), related to the elements in order, with the texts of the values
// (null: none). Everything is checked and every text made before the
// attribute is created; a failure after it deletes it again. *ppzAttr
// (may be null) is cleared first and receives the record on success.
int st_SetErrorRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzBodyOf, const std::vector<AX_ELEMENT*>& vpzElement,
                      const CkRecordValues* pzValues, AX_ELEMENT** ppzAttr);
// The same in a given body (iCreate when it is null).
int st_SetErrorRecordInBody(const CkRecordLayout& zRow, AX_ELEMENT* pzBody,
                            const std::vector<AX_ELEMENT*>& vpzElement, const CkRecordValues* pzValues,
                            AX_ELEMENT** ppzAttr);

// The element phase of a getter: the type, the related elements, their
// number and kinds by the row's groups.
int st_ReadRecordElements(const CkRecordLayout& zRow, CkRecordReader& zReader);
// The value phase: nothing when every output is null; else the data
// length, the counts (handed out), and when a list output is given every
// list text, parsed and checked, the lists asked for handed out. On a
// failure the array outputs given are null and nothing is left allocated.
int st_ReadRecordValues(const CkRecordLayout& zRow, CkRecordReader& zReader, const CkRecordOutputs* pzOut);
// A whole getter of a record whose first related element is handed out
// (*ppzElement, required: iNull) before the values are read.
int st_GetErrorRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement,
                      const CkRecordOutputs* pzOut);

#endif
