/*
 * Reads and writes what belongs to a legacy body record: its element lists, index tables, file
 * names, tolerances, units and its tie to the object-model body. The public functions mainly
 * choose a field, key or list and hand their own name to a shared helper, which checks the
 * arguments and reports failures under that name. Units and the shortest curve live on the comp
 * rep once there is one, and in the record before that. The order of calls matters: file types
 * must be set before names and seeks, and the KxmBody before its comp rep, occurrence or name.
 */
#include "vuq_access/model_data/ax_BodyData.h"

#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_Qox2BackLink.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/st_BodyFileNames.h"
#include "vuq_access/model_data/st_BodyMeshVolumes.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_StringUtil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using mox::KxmCompRep;
using mox::KxmSmartPtr;
using st_access::CheckRecord;
using st_access::GetFail;
using st_access::GetField;
using st_access::NULL_INPUT;
using st_access::NULL_POINTER;
using st_access::VerifyRecord;

namespace {

// List types as the list functions expect them. The body owns the list in all of these but
// ST_LIST_MODEL_BODY, where it is a member and the model's end holds the ring.
enum : int {
    ST_LIST_BODY_VERTEX = 8,
    ST_LIST_BODY_EDGE = 9,
    ST_LIST_BODY_TSUR = 10,
    ST_LIST_BODY_LOOP = 11,
    ST_LIST_BODY_FACE = 12,
    ST_LIST_BODY_SHELL = 13,
    ST_LIST_BODY_VOLUME = 14,
    ST_LIST_BODY_PRIMITIVE = 15,
    ST_LIST_BODY_HISTORY = 16,
    ST_LIST_BODY_ATU = 26,
    ST_LIST_BODY_ATTRIBUTE = 30,
    ST_LIST_MODEL_BODY = 31,
    ST_LIST_BODY_ASMINST = 38
};

// Where a body's data lie (input and output file types).
enum : int32_t { ST_FILE_IN_MODEL_FILE = 1, ST_FILE_SEPARATED = 2 };

// The form of a body's temporary file.
enum : int32_t { ST_TEMP_OWN_OR_NONE = 0, ST_TEMP_QOX2_RECORDS = 1, ST_TEMP_QOX3 = 2 };

// Names of 80 bytes or more do not fit the callers' short buffers.
const size_t s_nShortName = 80;

// Comp-rep properties of the body.
const char* const s_acLengthUnitKey = "$LengthUnit";
const char* const s_acWeightUnitKey = "$WeightUnit";
const char* const s_acMinCurveLenKey = "$MinCurveLen";
const char* const s_acOrgCoincTolKey = "$OrgCoincTol";

// ---- index tables ----

int st_GetIndex(const char* acName, _AX_BODY* pzBody, bool bStored, int iKind, AX_INDEX_TABLE** ppzTable)
{
    // The answer points into the body record, so it is not the caller's to free and lasts no
    // longer than the body. iKind is used as a subscript without a check; callers pass a table
    // constant or a result of st_IndexKindOf that is not negative.
    if (const int iRc = CheckRecord(acName, pzBody, 1))
        return iRc;
    if (ppzTable == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *ppzTable = bStored ? &pzBody->azIndexStored[iKind] : &pzBody->azIndex[iKind];
    return 0;
}

// Index kind of an element type; -1 for a kind without table.
int st_IndexKindOf(int iElementType)
{
    // The result is a subscript for the body's two table arrays and for the two name lists below,
    // so -1 must be caught before it is used.
    switch (iElementType) {
    case AX_TYPE_VERTEX: return AX_BODY_INDEX_VERTEX;
    case AX_TYPE_EDGE: return AX_BODY_INDEX_EDGE;
    case AX_TYPE_TSUR: return AX_BODY_INDEX_TSUR;
    case AX_TYPE_LOOP: return AX_BODY_INDEX_LOOP;
    case AX_TYPE_FACE: return AX_BODY_INDEX_FACE;
    case AX_TYPE_SHELL: return AX_BODY_INDEX_SHELL;
    case AX_TYPE_VOLUME: return AX_BODY_INDEX_VOLUME;
    case AX_TYPE_ATTRIBUTE: return AX_BODY_INDEX_ATTR;
    default: return -1;
    }
}

// Both name lists are read by index kind and must keep the order of the AX_BODY_INDEX_ constants;
// a swapped entry would report failures under the wrong name.
const char* const s_aacIndexName[AX_BODY_INDEX_TABLE_NUM] = {
    "ax_GetBodyVertexIndex", "ax_GetBodyEdgeIndex",  "ax_GetBodyTSurIndex",   "ax_GetBodyLoopIndex",
    "ax_GetBodyFaceIndex",   "ax_GetBodyShellIndex", "ax_GetBodyVolumeIndex", "ax_GetBodyAttrIndex"};
const char* const s_aacIndexStoredName[AX_BODY_INDEX_TABLE_NUM] = {
    "ax_GetBodyVertexIndexStored", "ax_GetBodyEdgeIndexStored",  "ax_GetBodyTSurIndexStored",
    "ax_GetBodyLoopIndexStored",   "ax_GetBodyFaceIndexStored",  "ax_GetBodyShellIndexStored",
    "ax_GetBodyVolumeIndexStored", "ax_GetBodyAttrIndexStored"};

// Finds the table by element type instead of by a function of its own. The status tells the kind
// that failed, as kind + 1: the loop table, subscript 3 in the name lists, fails with 4. A type
// without a table gives 255.
int st_GetElementIndexTable(const char* acName, _AX_BODY* pzBody, bool bStored, int iElementType,
                            AX_INDEX_TABLE** ppzTable)
{
    const int iKind = st_IndexKindOf(iElementType);
    if (iKind < 0)
        return GetFail(acName, 255, "Invalid type");
    const char* acAccessor = bStored ? s_aacIndexStoredName[iKind] : s_aacIndexName[iKind];
    // A failure is reported under the single accessor's name first and then under the caller's, so
    // the log reads like a call through that accessor.
    if (st_GetIndex(acAccessor, pzBody, bStored, iKind, ppzTable) != 0)
        return GetFail(acName, iKind + 1, acAccessor);
    return 0;
}

// ---- file names ----

using NameField = char (_AX_BODY::*)[AX_FILE_NAME_SIZE];

int st_SetDataFileName(const char* acName, _AX_BODY* pzBody, const char* acFileName, NameField pField)
{
    // The checks inside raise instead of returning. The guard turns what they raise into status 99
    // under the name acName, so callers of this interface see a status and no exception. The other
    // guarded functions here work in the same way.
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acFileName != 0);
        st_access::StoreFileName(acFileName, pzBody->*pField);
        return 0;
    });
}

// The caller's buffer must have room for AX_FILE_NAME_SIZE bytes, because that is the size given
// to the copy, whatever the length of the name.
int st_GetDataFileName(const char* acName, const _AX_BODY* pzBody, NameField pField, char* acFileName)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acFileName != 0);
        KxuString strName = st_access::StoredFileName(pzBody->*pField);
        if (ax_CopyMbcsString(strName.GetString().c_str(), AX_FILE_NAME_SIZE, acFileName) != 0)
            AX_RAISE("ax_CopyMbcsString");
        return 0;
    });
}

// A stored name (ANSI) in the current mode into a caller's 260-byte
// buffer: refused when it does not fit, copied with a warning when callers
// with 80-byte buffers could not take it.
void st_CopyFileNameForBody(const char* acName, const KxuString& strStored, char* acOut)
{
    KxuString strName = strStored;
    const std::string& strOut = strName.GetString();
    const size_t nLength = strOut.size();
    // The terminator needs a byte too, so in a buffer of 260 bytes 259 characters are the most
    // that fit. The raise comes before the copy and leaves acOut as it was.
    if (nLength >= static_cast<size_t>(AX_FILE_NAME_SIZE))
        st_access::RaiseOverwrite(nLength, AX_FILE_NAME_SIZE - 1);
    // This is a warning alone: the result of GetFail is not returned and the copy goes on. A name
    // of 80 characters is reported with 1, one of 100 characters with 21.
    if (nLength >= s_nShortName)
        GetFail(acName, static_cast<int>(nLength - (s_nShortName - 1)), "Warning: Check bytes owerwrite");
    std::memcpy(acOut, strOut.c_str(), nLength + 1);
}

// Stores a caller's name (current mode) in the ANSI code page. 260 bytes or
// more are refused with the excess over 259 and store nothing; 80 or more
// are stored after a warning, since callers with 80-byte buffers cannot
// take them back.
void st_ConvertAndSetFileName(const char* acName, char* acField)
{
    KXU_GUARD("st_ConvertAndSetFileName", [&] {
        // The length is measured after the conversion, since a character can take a different
        // number of bytes in the ANSI code page than in the caller's mode.
        const std::string strAcp = KxuString(acName, KxuString::GetCurrentCharSetMode()).GetAcpString();
        const size_t nLength = strAcp.size();
        if (nLength >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            st_access::RaiseOverwrite(nLength, AX_FILE_NAME_SIZE - 1);
        if (nLength >= s_nShortName)
            GetFail("st_ConvertAndSetFileName", static_cast<int>(nLength - (s_nShortName - 1)),
                    "Warning: Check bytes owerwrite");
        std::memcpy(acField, strAcp.c_str(), nLength + 1);
    });
}

// A name read from a file that must lie beside the model's file: a plain
// file name, no path, no "." or "..".
bool st_IsPlainFileName(const std::string& strName)
{
    if (strName.empty() || strName == "." || strName == "..")
        return false;
    // Both kinds of slash are refused on every platform: "part.dat" passes, "sub/part.dat" and
    // "..\part.dat" do not.
    return strName.find_first_of("/\\") == std::string::npos;
}

// pType and pField must belong to the same side, input or output; otherwise the type of one file
// would decide about the name of the other.
int st_GetSeparatedFileName(const char* acName, const _AX_BODY* pzBody, int32_t _AX_BODY::*pType, NameField pField,
                            char* acOut)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acOut != 0);
        if (pzBody->*pType != ST_FILE_SEPARATED)
            AX_RAISE("The file is not separated.");
        const KxuString strStored = st_access::StoredFileName(pzBody->*pField);
        // An empty field fails this test too, so a separated body that has no name yet gives 99
        // and not an empty text.
        if (!st_IsPlainFileName(KxuString(strStored).GetAcpString()))
            AX_RAISE("Invalid separated file name");
        st_CopyFileNameForBody(acName, strStored, acOut);
        return 0;
    });
}

// A per-body file lies beside the model's file: only a plain name, for a
// body whose data are separated (file type 2).
int st_SetSeparatedFileName(const char* acFunction, _AX_BODY* pzBody, int32_t _AX_BODY::*pType,
                            NameField pField, const char* acName)
{
    return KXU_GUARD_RC(acFunction, 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acName != 0);
        // The type must be set before the name. A name given to a body of another type is refused
        // and nothing is stored.
        if (pzBody->*pType != ST_FILE_SEPARATED)
            AX_RAISE("File type is not AX_SEPARATE_FILE");
        // The test looks at the ANSI form because that form is stored; the caller's own bytes
        // could contain other characters before the conversion.
        if (!st_IsPlainFileName(KxuString(acName, KxuString::GetCurrentCharSetMode()).GetAcpString()))
            AX_RAISE("Invalid separated file name");
        st_ConvertAndSetFileName(acName, pzBody->*pField);
        return 0;
    });
}

// Seeks are for bodies whose data lie in the model's file, as names are for separated ones. The
// value itself is not checked: a negative seek is stored, and st_GetFileSeek later answers it with
// 4.
int st_SetFileSeek(const char* acFunction, _AX_BODY* pzBody, int32_t _AX_BODY::*pType, int32_t _AX_BODY::*pSeek,
                   int32_t iSeek)
{
    if (!st_access::IsRecord(pzBody))
        return GetFail(acFunction, 1, pzBody == nullptr ? NULL_POINTER : "Invalid body");
    if (pzBody->*pType != ST_FILE_IN_MODEL_FILE)
        return GetFail(acFunction, 3, "File type is not AX_SINGLE_FILE");
    pzBody->*pSeek = iSeek;
    return 0;
}

// Each refusal has its own status: 1 for the body, 2 for the output, 3 for a file type without a
// seek, 4 for a negative seek. The output is written just when all four tests pass.
int st_GetFileSeek(const char* acName, const _AX_BODY* pzBody, int32_t _AX_BODY::*pType, int32_t _AX_BODY::*pSeek,
                   int32_t* piSeek)
{
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (piSeek == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    if (pzBody->*pType != ST_FILE_IN_MODEL_FILE)
        return GetFail(acName, 3, "The file is not separated.");
    if (pzBody->*pSeek < 0)
        return GetFail(acName, 4, "Invalid file seek");
    *piSeek = pzBody->*pSeek;
    return 0;
}

// A B-rep comp rep that holds the body; raises when there is none.
KxmSmartPtr<KxmCompRep> st_BrepCompRep(_AX_BODY* pzBody)
{
    KxmSmartPtr<KxmCompRep> pzCompRep;
    // There is no guard here. What this function raises ends in the guard of the calling getter
    // and becomes its status 99.
    if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    KXU_ASSERT(!pzCompRep.IsNull());
    KXU_ASSERT(pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
    return pzCompRep;
}

// The version of an unloaded comp rep's temporary file: 3 for data of the
// neutral format 3, which keep the elements' persistent ids; 2 for a file of
// legacy body records, which cannot.
int32_t st_TempFileVersion(const mox::KxmCompRepUnloadedData& zData)
{
    return zData.CanKeepPersistId() ? 3 : 2;
}

// A data file of the kernel's private directory: CrvData_<n>.dat or
// SrfData_<n>.dat, in a directory of this user's that nobody else may enter.
bool st_IsPrivateDataFile(const std::string& strPath, const char* acPrefix)
{
    const size_t nSlash = strPath.find_last_of('/');
    // A slash at position 0 would leave an empty directory name for the check below, so a file
    // directly under the root is refused together with a name without a directory.
    if (nSlash == std::string::npos || nSlash == 0)
        return false;
    const std::string strFile = strPath.substr(nSlash + 1);
    const size_t nPrefix = std::strlen(acPrefix);
    // The prefix has 8 characters and ".dat" has 4, so a name needs at least 13: "CrvData_1.dat"
    // passes and "CrvData_.dat" does not. The length is tested first, which keeps the two
    // comparisons inside the text.
    if (strFile.size() <= nPrefix + 4 || strFile.compare(0, nPrefix, acPrefix) != 0 ||
        strFile.compare(strFile.size() - 4, 4, ".dat") != 0)
        return false;
    // Between prefix and ending only digits may stand. For "CrvData_12.dat", 14 characters long,
    // the loop looks at positions 8 and 9.
    for (size_t i = nPrefix; i < strFile.size() - 4; ++i) {
        if (strFile[i] < '0' || strFile[i] > '9')
            return false;
    }
    struct stat zStat;
    const std::string strDirectory = strPath.substr(0, nSlash);
    // lstat does not follow links, so a link in the directory's place fails S_ISDIR even when it
    // leads to a directory.
    if (::lstat(strDirectory.c_str(), &zStat) != 0 || !S_ISDIR(zStat.st_mode))
        return false;
    // The directory must belong to the effective user, and 077 covers all rights of group and
    // others: mode 0700 passes, 0750 does not.
    return zStat.st_uid == ::geteuid() && (zStat.st_mode & 077) == 0;
}

// ---- comp-rep properties ----

// The comp rep that keeps the body's properties; null while the body has
// none. Raises when it cannot be looked up.
KxmSmartPtr<mox::KxmElement> st_PropertyOwner(const _AX_BODY* pzBody)
{
    // The look-up functions take a handle that is not const, while the getters promise a const
    // body, so the cast is made here once for them.
    _AX_BODY* pzHandle = const_cast<_AX_BODY*>(pzBody);
    KxmSmartPtr<KxmCompRep> pzCompRep;
    if (ax_GetBodyQox3CompRep(pzHandle, &pzCompRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    // Null is an answer and no failure: it tells the two property functions below to use the
    // record's own field. A look-up that goes wrong raises instead, so the two cases cannot be
    // confused.
    if (pzCompRep.IsNull())
        return nullptr;
    KxmSmartPtr<mox::KxmElement> pzOwner;
    if (ax_GetElementPropertyOwner(pzHandle, &pzOwner) != 0)
        AX_RAISE("ax_GetElementPropertyOwner");
    return pzOwner;
}

// -1.0 and 0 for an absent property; a body without comp rep reads its
// record's field (-1.0 for a property without one).
int st_GetBodyFloatingPointProperty(const char* acName, const _AX_BODY* pzBody, const char* acKey,
                                    double _AX_BODY::*pField, double* pdValue)
{
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (pdValue == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    return KXU_GUARD_RC(acName, 99, [&] {
        // The owner decides where the value comes from, and the record is no second choice. With a
        // comp rep that lacks "$LengthUnit" the answer is -1.0, even if dOrgUnit in the record
        // holds 1000.0.
        const KxmSmartPtr<mox::KxmElement> pzOwner = st_PropertyOwner(pzBody);
        double dValue = -1.0;
        if (!pzOwner.IsNull()) {
            // Setting -1.0 again makes the answer independent of what an unsuccessful look-up may
            // have left in dValue.
            if (!mox::MogGetElementFloatingPointProperty(pzOwner, mox::KxmPropertyKey(acKey), &dValue))
                dValue = -1.0;
        } else if (pField != nullptr) {
            dValue = pzBody->*pField;
        }
        *pdValue = dValue;
        return 0;
    });
}

// Writes to the place from which st_GetBodyFloatingPointProperty reads. Zero counts as known and
// is stored; -5.0 becomes -1.0 in the record or removes the property from the comp rep, and both
// read back as -1.0. pField must not be null here, unlike in the getter.
int st_SetBodyFloatingPointProperty(const char* acName, _AX_BODY* pzBody, const char* acKey,
                                    double _AX_BODY::*pField, double dValue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        const KxmSmartPtr<mox::KxmElement> pzOwner = st_PropertyOwner(pzBody);
        // A negative value means "not known": the property goes.
        if (pzOwner.IsNull())
            pzBody->*pField = dValue < 0.0 ? -1.0 : dValue;
        else if (dValue >= 0.0)
            mox::MogSetElementFloatingPointProperty(pzOwner, mox::KxmPropertyKey(acKey), dValue);
        else
            pzOwner->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
        return 0;
    });
}

// ---- element lists ----

int st_GetBodyList(const char* acName, _AX_BODY* pzBody, int iListType, int* pnElement, AX_ELEMENT*** pppElement)
{
    // A bad body gives 1 and a null count 2; beyond that the status of the list function is passed
    // on. pppElement is not checked, since null there is how the counting functions ask for the
    // number alone.
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (pnElement == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    const int iRc = ax_GetAllElement(pzBody, iListType, pnElement, pppElement);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetAllElement");
    return 0;
}

int st_GetBodyFirst(const char* acName, _AX_BODY* pzBody, int iListType, AX_ELEMENT** ppzElement)
{
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (ppzElement == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    // The status of the list function goes to the caller unchanged, so a value of 1 or 2 can come
    // from the checks above or from the list layer; the log tells them apart.
    const int iRc = ax_GetFirstElement(pzBody, iListType, ppzElement);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetFirstElement");
    return 0;
}

// Steps in the model's ring without looking for its end. st_BodyBeside adds that, and the two
// InModel functions hand out the plain neighbour.
int st_GetBodyNeighbour(const char* acName, _AX_BODY* pzBody, bool bNext, AX_ELEMENT** ppzBody)
{
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (ppzBody == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    const int iRc = bNext ? ax_GetNextElement(pzBody, ST_LIST_MODEL_BODY, ppzBody)
                          : ax_GetPrevElement(pzBody, ST_LIST_MODEL_BODY, ppzBody);
    if (iRc != 0)
        return GetFail(acName, iRc, bNext ? "ax_GetNextElement" : "ax_GetPrevElement");
    return 0;
}

// The model's body list is a ring: the first body follows the last, which
// this interface answers with null.
_AX_BODY* st_BodyBeside(_AX_BODY* pzBody, bool bNext)
{
    // A null handle or one that is no body record ends the walk quietly with null, so a loop may
    // pass on what it got from the step before.
    if (!st_access::IsRecord(pzBody))
        return nullptr;
    AX_ELEMENT* pzOther = nullptr;
    const char* acName = bNext ? "ax_GetNextBodyInModel" : "ax_GetPrevBodyInModel";
    const int iRc = bNext ? ax_GetNextBodyInModel(pzBody, &pzOther) : ax_GetPrevBodyInModel(pzBody, &pzOther);
    if (iRc != 0) {
        // The caller gets null both at the end of the list and after a failure; just the failure
        // is reported, under the name of the public function.
        GetFail(bNext ? "ax_GetBodyNext" : "ax_GetBodyPrev", iRc, acName);
        return nullptr;
    }
    AX_ELEMENT* pzEnd = nullptr;
    // pzEnd starts as null, and null is taken below for a body that is in no model and so has no
    // neighbour.
    ax_GetParentElement(pzBody, ST_LIST_MODEL_BODY, &pzEnd);
    if (pzOther == nullptr || pzEnd == nullptr)
        return nullptr;
    // Forwards the neighbour is compared with the first body, backwards the body itself. In a ring
    // of A, B and C, the next of C is A, so C ends the walk; going back, A ends it before its
    // neighbour C is given out. A body alone in the model gets null both ways.
    AX_ELEMENT* pzFirst = nullptr;
    ax_GetFirstElement(pzEnd, ST_LIST_MODEL_BODY, &pzFirst);
    // Past the last (next of the last is the first) or before the first.
    if (bNext && pzOther == pzFirst)
        return nullptr;
    if (!bNext && pzBody == pzFirst)
        return nullptr;
    return static_cast<_AX_BODY*>(pzOther);
}

} // namespace

namespace st_access {

// One flag picks the file type and the name field together, so the type of one side cannot be
// combined with the name of the other.
int SetSeparatedBodyFileName(const char* acFunction, _AX_BODY* pzBody, bool bOutput, const char* acName)
{
    return bOutput ? st_SetSeparatedFileName(acFunction, pzBody, &_AX_BODY::iOutputFileType,
                                             &_AX_BODY::acOutputFileName, acName)
                   : st_SetSeparatedFileName(acFunction, pzBody, &_AX_BODY::iInputFileType,
                                             &_AX_BODY::acInputFileName, acName);
}

// As with the names, the flag picks the type and the seek of the same side.
int SetBodyFileSeek(const char* acFunction, _AX_BODY* pzBody, bool bOutput, int32_t iSeek)
{
    return bOutput ? st_SetFileSeek(acFunction, pzBody, &_AX_BODY::iOutputFileType, &_AX_BODY::iOutputFileSeek,
                                    iSeek)
                   : st_SetFileSeek(acFunction, pzBody, &_AX_BODY::iInputFileType, &_AX_BODY::iInputFileSeek,
                                    iSeek);
}

// Appends the polygon volumes found directly in the comp rep's scope to the caller's vector, which
// is not cleared first. The vector holds them by smart pointers. Statuses are 1 for a bad body, 3
// when the comp rep cannot be looked up and 99 for what is raised.
int GetBodyMeshVolumes(_AX_BODY* pzBody, std::vector<KxmSmartPtr<mox::KxmPolygonVolume>>* pvecVolume)
{
    const char* acName = "ax_GetBodyMeshN";
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    return KXU_GUARD_RC(acName, 99, [&] {
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
            return GetFail(acName, 3, "ax_GetBodyQox3CompRep");
        KXU_ASSERT(!pzCompRep.IsNull());
        // A comp rep of another type is no failure: the status is 0 and the vector stays as it
        // was.
        if (pzCompRep->GetCompRepType() != KxmCompRep::BREP_TYPE)
            return 0;
        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        const mox::KxmCompRepChildElementListRUH& zList = pzScope->GetChildElementList();
        for (auto it = zList.Begin(); it != zList.End(); ++it) {
            mox::KxmCompRepChildElement* pChild = it.GetRawObject();
            // The kind is tested before the cast, since the child list holds elements of various
            // kinds; null entries are passed over.
            if (pChild != nullptr && pChild->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmPolygonVolume)))
                pvecVolume->push_back(KxmSmartPtr<mox::KxmPolygonVolume>(static_cast<mox::KxmPolygonVolume*>(pChild)));
        }
        return 0;
    });
}

} // namespace st_access

// ---- object-model body ----

int ax_GetBodyKxmBody(const _AX_BODY* pzBody, KxmSmartPtr<mox::KxmBody>* ppzKxmBody)
{
    return KXU_GUARD_RC("ax_GetBodyKxmBody", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(ppzKxmBody != 0);
        // A body without the entity part answers null with status 0, so callers must test the
        // pointer as well as the status. st_KxmBodyOf does both.
        if (pzBody->pzQox3Entity == nullptr)
            *ppzKxmBody = nullptr;
        else
            *ppzKxmBody = pzBody->pzQox3Entity->pzKxmBody;
        return 0;
    });
}

int ax_SetBodyKxmBody(_AX_BODY* pzBody, const KxmSmartPtr<mox::KxmBody>& pzKxmBody)
{
    return KXU_GUARD_RC("ax_SetBodyKxmBody", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        // Unlike the getter, the setter needs the entity part, because the pointer is stored in
        // it; without it the status is 99.
        KXU_ASSERT(((pzBody)->pzQox3Entity) != 0);
        KxmSmartPtr<mox::KxmBody>& pzHeld = pzBody->pzQox3Entity->pzKxmBody;
        // Setting the same body again leaves the tie between the two as it is, instead of cutting
        // it and making it anew.
        if (pzHeld.Get() == pzKxmBody.Get())
            return 0;
        // pzHeld refers to the pointer inside the record. The old body is untied while that
        // pointer still holds it; after the assignment it could no longer be reached from here.
        ax_UntieKxmBodyQox2Body(pzHeld.Get(), pzBody);
        pzHeld = pzKxmBody;
        // A null argument clears the link: the old body is untied and no new tie is made.
        if (pzKxmBody.Get() != nullptr)
            ax_SetKxmBodyQox2Body(pzKxmBody.Get(), pzBody);
        return 0;
    });
}

namespace {

// The body's KxmBody for the setters that reach it; raises when there is
// none.
KxmSmartPtr<mox::KxmBody> st_KxmBodyOf(_AX_BODY* pzBody)
{
    KxmSmartPtr<mox::KxmBody> pzKxmBody;
    // Status and pointer are tested separately, because ax_GetBodyKxmBody answers 0 with a null
    // pointer for a body that has none.
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
        AX_RAISE("ax_GetBodyKxmBody");
    KXU_ASSERT(!pzKxmBody.IsNull());
    return pzKxmBody;
}

// Names given to unnamed bodies; never reset, so names stay unique across
// models of one process (bodies are named from one thread).
int32_t s_nUnnamedBody = 0;

} // namespace

int ax_SetBodyQox3CompRep(_AX_BODY* pzBody, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD_RC("ax_SetBodyQox3CompRep", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        // The pair is kept by the KxmBody and not by the record, so ax_SetBodyKxmBody has to come
        // first; without it this gives 99.
        st_KxmBodyOf(pzBody)->SetPairCompRep(pzCompRep);
        return 0;
    });
}

int ax_SetBodyQox3Occurrence(_AX_BODY* pzBody, const KxmSmartPtr<mox::KxmOccurrence>& pzOccurrence)
{
    return KXU_GUARD_RC("ax_SetBodyQox3Occurrence", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        // The occurrence is kept in the same place as the comp rep and has the same precondition.
        st_KxmBodyOf(pzBody)->SetPairOccurrence(pzOccurrence);
        return 0;
    });
}

int ax_SetBodyName(_AX_BODY* pzBody, const char* acName)
{
    // The check stands outside the guard, so a bad body gives 1, while a missing KxmBody raises
    // inside and gives 99.
    if (const int iRc = CheckRecord("ax_SetBodyName", pzBody, 1, false, NULL_POINTER))
        return iRc;
    return KXU_GUARD_RC("ax_SetBodyName", 99, [&] {
        const KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
        // Null asks for a made name, "Body1", then "Body2" and so on. An empty text is not null
        // and is set as given.
        if (acName != nullptr) {
            pzKxmBody->SetBodyName(acName);
            return 0;
        }
        char acMade[32];
        // The prefix has 4 characters and a 32-bit number at most 11 with its sign, so with the
        // terminator 16 of the 32 bytes are enough.
        std::snprintf(acMade, sizeof(acMade), "Body%" PRId32, ++s_nUnnamedBody);
        pzKxmBody->SetBodyName(acMade);
        return 0;
    });
}

int ax_SetBodyRequireToCnvAttributeToV2(_AX_BODY* pzBody, int bRequire)
{
    return KXU_GUARD_RC("ax_SetBodyRequireToCnvAttributeToV2", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(((pzBody)->pzQox3Entity) != 0);
        // The value is stored as given, and ax_IsBodyRequireToCnvAttributeToV2 answers with 0 or
        // 1: a 5 set here reads back as 1.
        pzBody->pzQox3Entity->iRequireToCnvAttributeToV2 = bRequire;
        return 0;
    });
}

_AX_BODY* ax_GetKxmBodyRecord(const mox::KxmBody* pzKxmBody)
{
    // The way back from ax_GetBodyKxmBody: it relies on the tie that ax_SetBodyKxmBody makes and
    // cuts.
    return ax_GetKxmBodyQox2Body(pzKxmBody);
}

int ax_IsBodyRequireToCnvAttributeToV2(const _AX_BODY* pzBody, int* pbRequire)
{
    return KXU_GUARD_RC("ax_IsBodyRequireToCnvAttributeToV2", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(pbRequire != 0);
        KXU_ASSERT(((pzBody)->pzQox3Entity) != 0);
        *pbRequire = pzBody->pzQox3Entity->iRequireToCnvAttributeToV2 != 0 ? 1 : 0;
        return 0;
    });
}

// ---- id index tables ----

#define AX_BODY_INDEX_ACCESSOR(name, stored, kind)                                                           \
    int name(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable)                                                    \
    {                                                                                                        \
        return st_GetIndex(#name, pzBody, stored, kind, ppzTable);                                           \
    }

// The macro turns the function's name into text, so each accessor reports failures under its own
// name. The second argument picks between the current and the stored tables, the third the table
// within them.
AX_BODY_INDEX_ACCESSOR(ax_GetBodyVertexIndex, false, AX_BODY_INDEX_VERTEX)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyEdgeIndex, false, AX_BODY_INDEX_EDGE)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyTSurIndex, false, AX_BODY_INDEX_TSUR)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyLoopIndex, false, AX_BODY_INDEX_LOOP)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyFaceIndex, false, AX_BODY_INDEX_FACE)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyShellIndex, false, AX_BODY_INDEX_SHELL)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyVolumeIndex, false, AX_BODY_INDEX_VOLUME)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyAttrIndex, false, AX_BODY_INDEX_ATTR)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyVertexIndexStored, true, AX_BODY_INDEX_VERTEX)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyEdgeIndexStored, true, AX_BODY_INDEX_EDGE)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyTSurIndexStored, true, AX_BODY_INDEX_TSUR)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyLoopIndexStored, true, AX_BODY_INDEX_LOOP)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyFaceIndexStored, true, AX_BODY_INDEX_FACE)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyShellIndexStored, true, AX_BODY_INDEX_SHELL)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyVolumeIndexStored, true, AX_BODY_INDEX_VOLUME)
AX_BODY_INDEX_ACCESSOR(ax_GetBodyAttrIndexStored, true, AX_BODY_INDEX_ATTR)

int ax_GetElementIndexTable(_AX_BODY* pzBody, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    // Works on the tables that ax_GetBodyVertexIndex and its companions give out;
    // ax_GetElementIndexTableStored does the same for the stored ones.
    return st_GetElementIndexTable("ax_GetElementIndexTable", pzBody, false, iElementType, ppzTable);
}

int ax_GetElementIndexTableStored(_AX_BODY* pzBody, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    return st_GetElementIndexTable("ax_GetElementIndexTableStored", pzBody, true, iElementType, ppzTable);
}

int ax_FreeIndexInBody(_AX_BODY* pzBody)
{
    using Getter = int (*)(_AX_BODY*, AX_INDEX_TABLE**);
    // Eight current and eight stored tables. The array size comes from AX_BODY_INDEX_TABLE_NUM, so
    // a larger number without new getters here would leave null entries that the loop would call.
    static const Getter apfGetter[2 * AX_BODY_INDEX_TABLE_NUM] = {
        ax_GetBodyVertexIndex,       ax_GetBodyEdgeIndex,        ax_GetBodyTSurIndex,
        ax_GetBodyLoopIndex,         ax_GetBodyFaceIndex,        ax_GetBodyShellIndex,
        ax_GetBodyVolumeIndex,       ax_GetBodyAttrIndex,        ax_GetBodyVertexIndexStored,
        ax_GetBodyEdgeIndexStored,   ax_GetBodyTSurIndexStored,  ax_GetBodyLoopIndexStored,
        ax_GetBodyFaceIndexStored,   ax_GetBodyShellIndexStored, ax_GetBodyVolumeIndexStored,
        ax_GetBodyAttrIndexStored};
    int iRc = 0;
    for (const Getter pfGetter : apfGetter) {
        AX_INDEX_TABLE* pzTable = nullptr;
        // The output is never null here, so a getter can fail on the record check alone. That
        // gives the same status in each round, and the last one stands for all.
        iRc = pfGetter(pzBody, &pzTable);
        if (iRc == 0)
            ax_TerminateIndexTable(pzTable);
    }
    return iRc;
}

int ax_GetBodyMaxElementIndex(_AX_BODY* pzBody, int iElementType, int32_t* piMax)
{
    return ax_GetMaxElementIndexOwner(pzBody, iElementType, piMax);
}

int ax_GetBodyMaxElementIndexPointer(_AX_BODY* pzBody, int iElementType, AX_ELEMENT** ppzElement)
{
    return ax_GetMaxElementIndexPointerOwner(pzBody, iElementType, ppzElement);
}

int ax_GetBodyMaxElementIndexStored(_AX_BODY* pzBody, int iElementType, int32_t* piMax)
{
    const char* acName = "ax_GetBodyMaxElementIndexStored";
    AX_INDEX_TABLE* pzTable = nullptr;
    // The output is checked before the body, so a call with both wrong reports the output. A bad
    // body gives 1 as well, but with another text in the log.
    if (piMax == nullptr)
        return GetFail(acName, 1, "NULL output");
    if (ax_GetElementIndexTableStored(pzBody, iElementType, &pzTable) != 0)
        return GetFail(acName, 1, "ax_GetElementIndexTableStored");
    // The count is asked first, and an empty table answers 0 with status 0 without being asked for
    // a highest index.
    int32_t nElement = 0;
    if (ax_GetIndexElementNumber(pzTable, &nElement) != 0)
        return GetFail(acName, 2, "ax_GetIndexElementNumber");
    if (nElement == 0) {
        *piMax = 0;
        return 0;
    }
    if (ax_GetIndexMaxIndex(pzTable, piMax) != 0)
        return GetFail(acName, 2, "ax_GetIndexMaxIndex");
    return 0;
}

// ---- type, spare integers and load flag ----

int ax_GetBodyType(const _AX_BODY* pzBody, int32_t* piType)
{
    // A bad body ends here with 1, so GetField gets a valid record and has just the output left to
    // refuse.
    if (!st_access::IsRecord(pzBody))
        return 1;
    return GetField("ax_GetBodyType", pzBody, piType, &_AX_BODY::iBodyType);
}

int ax_SetBodyType(_AX_BODY* pzBody, int32_t iType)
{
    if (!st_access::IsRecord(pzBody))
        return 1;
    pzBody->iBodyType = iType;
    return 0;
}

int ax_GetBodyDummy(const _AX_BODY* pzBody, int iIndex, int32_t* piValue)
{
    if (!st_access::IsRecord(pzBody))
        return 1;
    // There are two spare integers, 0 and 1. A wrong index and a null output share the status 2.
    if (iIndex < 0 || iIndex > 1 || piValue == nullptr)
        return 2;
    *piValue = pzBody->aiDummy[iIndex];
    return 0;
}

int ax_SetBodyDummy(_AX_BODY* pzBody, int iIndex, int32_t iValue)
{
    if (!st_access::IsRecord(pzBody))
        return 1;
    // As an unsigned number -1 becomes 4294967295, so this one comparison refuses negative indices
    // along with those above 1.
    if (static_cast<unsigned>(iIndex) > 1u)
        return 2;
    pzBody->aiDummy[iIndex] = iValue;
    return 0;
}

int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF)
{
    if (!st_access::IsRecord(pzBody))
        return 1;
    pzBody->iLoadF = iLoadF;
    return 0;
}

// ---- where the body's data lie ----

int ax_GetBodyInputFileType(const _AX_BODY* pzBody, int32_t* piType)
{
    // The answer tells which getter may follow: with 1 the seek can be read, with 2 the file name.
    // The other one refuses.
    return GetField("ax_GetBodyInputFileType", pzBody, piType, &_AX_BODY::iInputFileType);
}

int ax_GetBodyOutputFileType(const _AX_BODY* pzBody, int32_t* piType)
{
    return GetField("ax_GetBodyOutputFileType", pzBody, piType, &_AX_BODY::iOutputFileType);
}

int ax_GetBodyInputFileSeek(const _AX_BODY* pzBody, int32_t* piSeek)
{
    return st_GetFileSeek("ax_GetBodyInputFileSeek", pzBody, &_AX_BODY::iInputFileType, &_AX_BODY::iInputFileSeek,
                          piSeek);
}

int ax_GetBodyOutputFileSeek(const _AX_BODY* pzBody, int32_t* piSeek)
{
    return st_GetFileSeek("ax_GetBodyOutputFileSeek", pzBody, &_AX_BODY::iOutputFileType,
                          &_AX_BODY::iOutputFileSeek, piSeek);
}

int ax_SetBodyOutputFileSeek(_AX_BODY* pzBody, int32_t iSeek)
{
    // Succeeds for output file type 1 alone, so the type has to be set before the seek.
    return st_access::SetBodyFileSeek("ax_SetBodyOutputFileSeek", pzBody, true, iSeek);
}

int ax_SetBodyInputFileName(_AX_BODY* pzBody, const char* acName)
{
    // Takes a plain name and needs input file type 2; any other type or a path gives 99.
    return st_access::SetSeparatedBodyFileName("ax_SetBodyInputFileName", pzBody, false, acName);
}

int ax_SetBodyTempFileName2(_AX_BODY* pzBody, const char* acName, int)
{
    return KXU_GUARD_RC("ax_SetBodyTempFileName2", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acName != 0);
        // Neither a file type nor a plain name is asked for here, unlike for input and output
        // names, so a temporary file may be given with its whole path.
        st_ConvertAndSetFileName(acName, pzBody->acTempFileName);
        return 0;
    });
}

int ax_SetBodyTempFileName(_AX_BODY* pzBody, const char* acName)
{
    return ax_SetBodyTempFileName2(pzBody, acName, 0);
}

int ax_GetBodyInputFileName(const _AX_BODY* pzBody, char* acName)
{
    return st_GetSeparatedFileName("ax_GetBodyInputFileName", pzBody, &_AX_BODY::iInputFileType,
                                   &_AX_BODY::acInputFileName, acName);
}

int ax_GetBodyOutputFileName(const _AX_BODY* pzBody, char* acName)
{
    return st_GetSeparatedFileName("ax_GetBodyOutputFileName", pzBody, &_AX_BODY::iOutputFileType,
                                   &_AX_BODY::acOutputFileName, acName);
}

int ax_GetBodyTempFileName(_AX_BODY* pzBody, char* acName)
{
    return KXU_GUARD_RC("ax_GetBodyTempFileName", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(acName != 0);
        // The name set on the record wins, and the comp rep is then not looked at, so a body with
        // its own temporary name answers even without one.
        if (pzBody->acTempFileName[0] != '\0') {
            st_CopyFileNameForBody("ax_GetBodyTempFileName", st_access::StoredFileName(pzBody->acTempFileName),
                                   acName);
            return 0;
        }
        // Without a name in the record the comp rep must exist and be a B-rep; anything else
        // raises and gives 99.
        const KxmSmartPtr<KxmCompRep> pzCompRep = st_BrepCompRep(pzBody);
        const mox::KxmCompRepUnloadedData* pzData = pzCompRep->GetUnloadedBrepDataForVuqInternalUse();
        // A B-rep with no unloaded data has no temporary file, which is answered with an empty
        // text and status 0.
        if (pzData == nullptr) {
            acName[0] = '\0';
            return 0;
        }
        st_CopyFileNameForBody("ax_GetBodyTempFileName", pzData->GetFilePath(), acName);
        return 0;
    });
}

int ax_GetBodyTempFileType(_AX_BODY* pzBody, int32_t* piType)
{
    return KXU_GUARD_RC("ax_GetBodyTempFileType", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(piType != 0);
        // The tests follow the order of ax_GetBodyTempFileName, so type and name describe the same
        // file. Type 0 stands both for the body's own name and for no file; the name, filled or
        // empty, tells them apart.
        if (pzBody->acTempFileName[0] != '\0') {
            *piType = ST_TEMP_OWN_OR_NONE;
            return 0;
        }
        const KxmSmartPtr<KxmCompRep> pzCompRep = st_BrepCompRep(pzBody);
        const mox::KxmCompRepUnloadedData* pzData = pzCompRep->GetUnloadedBrepDataForVuqInternalUse();
        if (pzData == nullptr) {
            *piType = ST_TEMP_OWN_OR_NONE;
            return 0;
        }
        // The code is one less than the version: version 2 gives 1 and version 3 gives 2.
        // st_TempFileVersion returns no other number, and the default catches one added there
        // without a code here.
        switch (st_TempFileVersion(*pzData)) {
        case 2: *piType = ST_TEMP_QOX2_RECORDS; break;
        case 3: *piType = ST_TEMP_QOX3; break;
        default: AX_RAISE("invalid temporary file version");
        }
        return 0;
    });
}

// The form of this path matters later: the two removal functions delete the file just when its
// name starts with "CrvData_" and it lies in a private directory.
int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName)
{
    return st_SetDataFileName("ax_SetBodyCrvDataFileName", pzBody, acFileName, &_AX_BODY::acCrvDataFileName);
}

int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName)
{
    return st_SetDataFileName("ax_SetBodySrfDataFileName", pzBody, acFileName, &_AX_BODY::acSrfDataFileName);
}

int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName)
{
    return st_GetDataFileName("ax_GetBodyCrvDataFileName", pzBody, &_AX_BODY::acCrvDataFileName, acFileName);
}

int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName)
{
    return st_GetDataFileName("ax_GetBodySrfDataFileName", pzBody, &_AX_BODY::acSrfDataFileName, acFileName);
}

// The strict removal: a path that exists but does not look like a data file gives 99. The names
// stay in the record, and a second call finds the files gone and returns 0.
int ax_RemoveBodyTempDataFiles(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveBodyTempDataFiles", 99, [&] {
        VerifyRecord(pzBody, "pzBody != 0");
        const struct {
            const char* acStored;
            const char* acPrefix;
        } azFile[] = {{pzBody->acCrvDataFileName, "CrvData_"}, {pzBody->acSrfDataFileName, "SrfData_"}};
        // The curve file comes first. If it raises, the surface file is not touched; if the
        // surface file raises, the curve file is already gone.
        for (const auto& zFile : azFile) {
            const size_t n = st_access::FieldLength(zFile.acStored, AX_FILE_NAME_SIZE);
            // An empty field names no file. A length equal to the field size means that no
            // terminator was found, and such a field is skipped, not read beyond its end.
            if (n == 0 || n >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                continue;
            // Names reach the operating system in UTF-8.
            const std::string strPath =
                KxuString(std::string(zFile.acStored, n), KXU_CHARSET_ACP).GetUTF8String();
            if (!st_IsPrivateDataFile(strPath, zFile.acPrefix)) {
                // The test above also says no when the whole directory has gone. This second look
                // tells that case, which is passed over, from a path that exists and must not be
                // deleted.
                struct stat zStat;
                // A file already gone is nothing to remove.
                if (::lstat(strPath.c_str(), &zStat) != 0 && errno == ENOENT)
                    continue;
                AX_RAISE("not a body data file");
            }
            // unlink removes a link itself, never what it points to.
            if (::unlink(strPath.c_str()) != 0 && errno != ENOENT)
                AX_RAISE("unlink");
        }
        return 0;
    });
}

// The lenient counterpart of ax_RemoveBodyTempDataFiles: it deletes what passes the tests and
// leaves the rest without a word. Both returns are 0, also for a handle that is no body, so the
// status does not tell whether a file was removed.
int ax_RemoveBodyDataFiles(_AX_BODY* pzBody)
{
    if (!st_access::IsRecord(pzBody))
        return 0;
    const struct {
        const char* acStored;
        const char* acPrefix;
    } azFile[] = {{pzBody->acCrvDataFileName, "CrvData_"}, {pzBody->acSrfDataFileName, "SrfData_"}};
    for (const auto& zFile : azFile) {
        const size_t n = st_access::FieldLength(zFile.acStored, AX_FILE_NAME_SIZE);
        if (n == 0 || n >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            continue;
        const std::string strPath = KxuString(std::string(zFile.acStored, n), KXU_CHARSET_ACP).GetUTF8String();
        // Only a regular file of the kernel's own data directory goes; a
        // directory, a link or a file elsewhere stays.
        struct stat zStat;
        // lstat describes a link itself and not its target, so a link fails S_ISREG. A missing
        // file is passed over by the same line.
        if (::lstat(strPath.c_str(), &zStat) != 0 || !S_ISREG(zStat.st_mode))
            continue;
        // The type of the file is not enough: name and directory must match too, so a regular file
        // elsewhere that got into the field stays.
        if (st_IsPrivateDataFile(strPath, zFile.acPrefix))
            ::unlink(strPath.c_str());
    }
    return 0;
}

// ---- tolerances, units, shortest curve ----

#define AX_BODY_DOUBLE_ACCESSORS(getter, setter, field)                                                      \
    int getter(const _AX_BODY* pzBody, double* pdValue)                                                      \
    {                                                                                                        \
        return GetField(#getter, pzBody, pdValue, &_AX_BODY::field);                                         \
    }                                                                                                        \
    int setter(_AX_BODY* pzBody, double dValue)                                                              \
    {                                                                                                        \
        if (const int iRc = CheckRecord(#setter, pzBody, 1, false, NULL_POINTER))                          \
            return iRc;                                                                                      \
        pzBody->field = dValue;                                                                              \
        return 0;                                                                                            \
    }

// These four tolerances live in the record alone, whether or not there is a comp rep. The setters
// store what they get, and a negative value has no special meaning here.
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolCoinc, ax_SetBodyTolCoinc, dTolCoinc)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolZero, ax_SetBodyTolZero, dTolZero)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolFit, ax_SetBodyTolFit, dTolFit)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolLen, ax_SetBodyTolLen, dTolLen)

int ax_GetBodyOrgUnit(const _AX_BODY* pzBody, double* pdUnit)
{
    // Key and field must be the same pair in getter and setter, since the comp rep alone decides
    // which of the two is used.
    return st_GetBodyFloatingPointProperty("ax_GetBodyOrgUnit", pzBody, s_acLengthUnitKey, &_AX_BODY::dOrgUnit,
                                           pdUnit);
}

int ax_SetBodyOrgUnit(_AX_BODY* pzBody, double dUnit)
{
    // A negative unit is the way to say that it is not known: the property is removed, or the
    // field becomes -1.0.
    return st_SetBodyFloatingPointProperty("ax_SetBodyOrgUnit", pzBody, s_acLengthUnitKey, &_AX_BODY::dOrgUnit,
                                           dUnit);
}

// The unit and the original unit are one value, the body's length unit.
int ax_GetBodyUnit(const _AX_BODY* pzBody, double* pdUnit)
{
    // Going through the other getter also means that failures are reported under the name
    // ax_GetBodyOrgUnit.
    return ax_GetBodyOrgUnit(pzBody, pdUnit);
}

int ax_SetBodyUnit(_AX_BODY* pzBody, double dUnit)
{
    // A 0.001 set here is therefore read back by ax_GetBodyOrgUnit as well, and replaces whatever
    // that had before.
    return ax_SetBodyOrgUnit(pzBody, dUnit);
}

int ax_GetBodyWeightUnit(const _AX_BODY* pzBody, double* pdUnit)
{
    return st_GetBodyFloatingPointProperty("ax_GetBodyWeightUnit", pzBody, s_acWeightUnitKey,
                                           &_AX_BODY::dWeightUnit, pdUnit);
}

int ax_SetBodyWeightUnit(_AX_BODY* pzBody, double dUnit)
{
    return st_SetBodyFloatingPointProperty("ax_SetBodyWeightUnit", pzBody, s_acWeightUnitKey,
                                           &_AX_BODY::dWeightUnit, dUnit);
}

int ax_GetBodyShortestCurve(const _AX_BODY* pzBody, double* pdLength)
{
    // "$MinCurveLen" on the comp rep and dShortestCurve in the record are the same length in its
    // two places; -1.0 means that it is not known.
    return st_GetBodyFloatingPointProperty("ax_GetBodyShortestCurve", pzBody, s_acMinCurveLenKey,
                                           &_AX_BODY::dShortestCurve, pdLength);
}

int ax_SetBodyShortestCurve(_AX_BODY* pzBody, double dLength)
{
    return st_SetBodyFloatingPointProperty("ax_SetBodyShortestCurve", pzBody, s_acMinCurveLenKey,
                                           &_AX_BODY::dShortestCurve, dLength);
}

int ax_GetBodyTolCoincOrg(const _AX_BODY* pzBody, double* pdTol)
{
    // The null stands for no record field, so without a comp rep the answer is -1.0 with status 0.
    return st_GetBodyFloatingPointProperty("ax_GetBodyTolCoincOrg", pzBody, s_acOrgCoincTolKey, nullptr, pdTol);
}

// ---- preview facets ----

int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int32_t* pnFacet)
{
    const char* acName = "ax_GetBodyPreviewFacetNum";
    if (const int iRc = CheckRecord(acName, pzBody, 1))
        return iRc;
    if (pnFacet == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    // The count is tested on reading too. A caller that loops up to it therefore stays within the
    // facet array, and a count out of range gives 3 with the output unwritten.
    if (pzBody->nPreviewFacet < 0 || pzBody->nPreviewFacet > AX_BODY_PREVIEW_FACET_NUM)
        return GetFail(acName, 3, "Out of Range");
    *pnFacet = pzBody->nPreviewFacet;
    return 0;
}

int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, int32_t nFacet)
{
    const char* acName = "ax_SetBodyPreviewFacetNum";
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    // The count may equal AX_BODY_PREVIEW_FACET_NUM, which means a full array, while an index must
    // stay below it.
    if (nFacet < 0 || nFacet > AX_BODY_PREVIEW_FACET_NUM)
        return GetFail(acName, -1, "Out of Range");
    pzBody->nPreviewFacet = nFacet;
    return 0;
}

int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet)
{
    if (const int iRc = CheckRecord("ax_GetBodyPreviewFacet", pzBody, 1))
        return iRc;
    if (ppFacet == nullptr)
        return GetFail("ax_GetBodyPreviewFacet", 2, NULL_INPUT);
    // The limit is the size of the array and not the current count, so a slot beyond nPreviewFacet
    // can be read.
    if (iIndex < 0 || iIndex >= AX_BODY_PREVIEW_FACET_NUM)
        return GetFail("ax_GetBodyPreviewFacet", -1, "Out of Range");
    *ppFacet = pzBody->apPreviewFacet[iIndex];
    return 0;
}

int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet)
{
    if (const int iRc = CheckRecord("ax_SetBodyPreviewFacet", pzBody, 1, false, NULL_POINTER))
        return iRc;
    if (iIndex < 0 || iIndex >= AX_BODY_PREVIEW_FACET_NUM)
        return GetFail("ax_SetBodyPreviewFacet", -1, "Out of Range");
    // Just the pointer is stored: the one before is overwritten without being freed, and the count
    // does not change. Slots and count can be set in either order.
    pzBody->apPreviewFacet[iIndex] = pFacet;
    return 0;
}

// ---- N-polygon mesh ----

int ax_GetBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume** ppzMesh)
{
    const char* acName = "ax_GetBodyMeshN";
    if (const int iRc = CheckRecord(acName, pzBody, 1, false, NULL_POINTER))
        return iRc;
    // This is tested before the volumes are collected, so a call without an output cannot cause
    // the combining below.
    if (ppzMesh == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    *ppzMesh = nullptr;
    std::vector<KxmSmartPtr<mox::KxmPolygonVolume>> vecVolume;
    if (const int iRc = st_access::GetBodyMeshVolumes(pzBody, &vecVolume))
        return iRc;
    // No volume is an ordinary answer: status 0 with the null written above, so callers must test
    // the pointer too.
    if (vecVolume.empty())
        return 0;
    // A single volume is given out as it is. The plain pointer outlives the vector because the
    // comp rep has the volume among its children; the caller does not own it.
    if (vecVolume.size() == 1) {
        *ppzMesh = vecVolume.front().Get();
        return 0;
    }
    // Several volumes are handed out as one: combined into a mesh volume that
    // takes their place in the comp rep, so a second call finds just that one.
    return KXU_GUARD_RC(acName, 99, [&] {
        // The comp rep is looked up again because GetBodyMeshVolumes gives out just the volumes,
        // and the converter works on the whole comp rep.
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
            return GetFail(acName, 3, "ax_GetBodyQox3CompRep");
        const KxmSmartPtr<mox::KxmPolygonVolume> pzCombinedPolygonVolume =
            vuq::KelPolygonVolumeConverter().CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(pzCompRep);
        // If nothing came of the combining this gives 99, and the output is still the null set at
        // the start.
        KXU_ASSERT(!pzCombinedPolygonVolume.IsNull());
        *ppzMesh = pzCombinedPolygonVolume.Get();
        return 0;
    });
}

// ---- neighbours in the model ----

_AX_BODY* ax_GetBodyNext(_AX_BODY* pzBody)
{
    // Suits a plain loop that runs until null. The end of the list and a failure look the same to
    // the caller.
    return st_BodyBeside(pzBody, true);
}

_AX_BODY* ax_GetBodyPrev(_AX_BODY* pzBody)
{
    // The same walk backwards: the first body of the model gives null.
    return st_BodyBeside(pzBody, false);
}

int ax_GetNextBodyInModel(_AX_BODY* pzBody, AX_ELEMENT** ppzBody)
{
    // Gives the plain neighbour in the ring: the last body answers with the first, so a loop has
    // to stop when it is back at its start. ax_GetBodyNext ends with null instead.
    return st_GetBodyNeighbour("ax_GetNextBodyInModel", pzBody, true, ppzBody);
}

int ax_GetPrevBodyInModel(_AX_BODY* pzBody, AX_ELEMENT** ppzBody)
{
    // Going back, the first body answers with the last one, again without a sign that the ring has
    // closed.
    return st_GetBodyNeighbour("ax_GetPrevBodyInModel", pzBody, false, ppzBody);
}

// ---- element lists ----

int ax_GetBodyAllAttribute(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    // With a null array just the number is asked for, in the same way as the counting functions
    // below do it.
    return st_GetBodyList("ax_GetBodyAllAttribute", pzBody, ST_LIST_BODY_ATTRIBUTE, pnElement, pppElement);
}

int ax_GetBodyInstances(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    // These are the instances that place this body, as many as there are placements, and not
    // elements within the body.
    return st_GetBodyList("ax_GetBodyInstances", pzBody, ST_LIST_BODY_ASMINST, pnElement, pppElement);
}

// The null array makes st_GetBodyList give the count alone, so the caller has nothing to free. The
// name is turned into text for the report.
#define AX_BODY_COUNT(name, list)                                                                            \
    int name(_AX_BODY* pzBody, int* pnElement)                                                               \
    {                                                                                                        \
        return st_GetBodyList(#name, pzBody, list, pnElement, nullptr);                                      \
    }

// The list type is all that differs between these functions. A wrong one would count elements of
// another kind without a failure, so name and list must be checked together when one is added.
AX_BODY_COUNT(ax_GetBodyVertexNum, ST_LIST_BODY_VERTEX)
AX_BODY_COUNT(ax_GetBodyEdgeNum, ST_LIST_BODY_EDGE)
AX_BODY_COUNT(ax_GetBodyTSurNum, ST_LIST_BODY_TSUR)
AX_BODY_COUNT(ax_GetBodyLoopNum, ST_LIST_BODY_LOOP)
AX_BODY_COUNT(ax_GetBodyFaceNum, ST_LIST_BODY_FACE)
AX_BODY_COUNT(ax_GetBodyShellNum, ST_LIST_BODY_SHELL)
AX_BODY_COUNT(ax_GetBodyVolumeNum, ST_LIST_BODY_VOLUME)
AX_BODY_COUNT(ax_GetBodyPrimitiveNum, ST_LIST_BODY_PRIMITIVE)
AX_BODY_COUNT(ax_GetBodyHistoryNum, ST_LIST_BODY_HISTORY)
AX_BODY_COUNT(ax_GetBodyAtuNum, ST_LIST_BODY_ATU)

#define AX_BODY_FIRST(name, list)                                                                            \
    int name(_AX_BODY* pzBody, AX_ELEMENT** ppzElement)                                                      \
    {                                                                                                        \
        return st_GetBodyFirst(#name, pzBody, list, ppzElement);                                             \
    }

AX_BODY_FIRST(ax_GetBodyFirstVertex, ST_LIST_BODY_VERTEX)
AX_BODY_FIRST(ax_GetBodyFirstEdge, ST_LIST_BODY_EDGE)
AX_BODY_FIRST(ax_GetBodyFirstTSur, ST_LIST_BODY_TSUR)
AX_BODY_FIRST(ax_GetBodyFirstLoop, ST_LIST_BODY_LOOP)
AX_BODY_FIRST(ax_GetBodyFirstFace, ST_LIST_BODY_FACE)
AX_BODY_FIRST(ax_GetBodyFirstShell, ST_LIST_BODY_SHELL)
AX_BODY_FIRST(ax_GetBodyFirstVolume, ST_LIST_BODY_VOLUME)
AX_BODY_FIRST(ax_GetBodyFirstPrimitive, ST_LIST_BODY_PRIMITIVE)
AX_BODY_FIRST(ax_GetBodyFirstHistory, ST_LIST_BODY_HISTORY)
AX_BODY_FIRST(ax_GetBodyFirstAttribute, ST_LIST_BODY_ATTRIBUTE)
AX_BODY_FIRST(ax_GetBodyFirstInstance, ST_LIST_BODY_ASMINST)
