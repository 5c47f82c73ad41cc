/*
 * Stores a set of faces together with one NURBS surface as an attribute of their body, and reads
 * both back. The faces are kept as relations of the attribute. The surface goes into its data
 * records: record 0 holds orders and control-point counts, record 1 the type and flags, then come
 * u knots, v knots and points, each section starting a new record. Writer and reader walk the same
 * layout, so a change to one needs the same change in the other. The loop and log functions get
 * their faces through sp_GetInfoMergeableFaces.
 */
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// The records carry the doubles as the machine holds them; the format is
// little-endian, so only such machines may copy them straight.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the data records hold little-endian doubles");
// The record capacities below count on this: ten knots take 80 bytes and two points of four
// doubles take 64, both within the 87 bytes written.
static_assert(sizeof(double) == 8, "the data records hold 8-byte doubles");

namespace {

// A record as stored: 87 bytes of the writer's buffer and a zero.
const int ST_RECORD_BYTES = AX_ATTR_BINARY_RECORD_LENGTH;
// The reader fetches 88 bytes into a buffer of 89.
const int ST_READ_BYTES = AX_ATTR_RECORD_LENGTH;
// Larger than the 89 bytes the reader needs and the 87 the writer hands over, so one buffer size
// serves both directions.
const size_t ST_BUFFER_BYTES = 96;
// Ten doubles are 80 bytes; an eleventh would end at byte 88 and no longer fit the 87 stored.
const int ST_KNOTS_PER_RECORD = 10;
// Two points are 64 bytes; a third would need 96. Changing this or the knot count changes the
// stored format, and existing attributes would no longer read back.
const int ST_POINTS_PER_RECORD = 2;
const int ST_DOUBLES_PER_POINT = 4;

// The attribute being written; deleted unless the write completes, so a
// failure leaves no half-written group behind.
struct NewAttribute {
    // Owned while not null; ax_CreateAttribute writes straight into it.
    AX_ELEMENT* p = nullptr;
    NewAttribute() = default;
    // Copying is ruled out because two holders of one attribute would both delete it.
    NewAttribute(const NewAttribute&) = delete;
    NewAttribute& operator=(const NewAttribute&) = delete;
    ~NewAttribute()
    {
        // A destructor has no code to return, so a failed deletion is only logged and the error
        // that led here stays the caller's result.
        if (p != nullptr && ax_delatr(&p) != 0)
            ax_Warn("sp_CreateMergeableFaces", 0, "ax_delatr");
    }
    // Gives up ownership: with p null the destructor leaves the attribute alone.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* q = p;
        p = nullptr;
        return q;
    }
};

// Appends one record: the first 87 bytes of the buffer, zeros included.
int st_AppendRecord(AX_ELEMENT* pzAttr, const char* acBuffer)
{
    int nData = 0, nAlloc = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0 || ax_GetAttrAllocLen(pzAttr, &nAlloc) != 0 || nData < 0 ||
        nData == INT_MAX)
        return 1;
    // Asks for room ten records beyond those in use, so a long surface does not reallocate for
    // each record: with 20 used and 20 allocated it asks for 30.
    if (nAlloc <= nData && ax_ReallocAttrData2(pzAttr, nData + 10) != 0)
        return 1;
    // The record is written at index nData first and the length raised afterwards, so a failed
    // write does not count as a record.
    if (ax_SetAttrDataBinary(pzAttr, nData, acBuffer, ST_RECORD_BYTES) != 0)
        return 1;
    return ax_SetAttrDataLen(pzAttr, nData + 1) != 0 ? 1 : 0;
}

// Up to nMax decimal integers separated by blanks, as "%ld" would take
// them; stops at the first field that is not one or does not fit.
int st_ParseLongs(const char* acText, long* alOut, int nMax)
{
    int n = 0;
    const char* pc = acText;
    while (n < nMax) {
        char* pcEnd = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would
        // end the parse too early.
        errno = 0;
        const long l = std::strtol(pc, &pcEnd, 10);
        // An unmoved end pointer means no digits were found. The text "3 x" therefore gives one
        // value, and callers compare the returned count with the number they need.
        if (pcEnd == pc || errno == ERANGE)
            break;
        alOut[n++] = l;
        pc = pcEnd;
    }
    return n;
}

// The sizes a well-formed record 0 gives, checked before anything is sized
// from them.
struct SurfaceSizes {
    int32_t iUOrder = 0, iVOrder = 0, nUCpt = 0, nVCpt = 0;
    // nRecord is the full length of the attribute's data, including the two header records.
    size_t nUKnot = 0, nVKnot = 0, nPoint = 0, nRecord = 0;
};

// The last test keeps order plus count, the number of knots, within int32. Order 4 with count 4
// passes and has 8 knots; order 4 with count 3 is refused.
bool st_CheckedSize(long lOrder, long lCount)
{
    return lOrder >= 2 && lCount >= 2 && lOrder <= lCount && lCount <= INT32_MAX - lOrder;
}

// False for orders outside 2..count, counts below 2, or sizes whose
// product does not fit.
bool st_ComputeSizes(const long alValue[4], SurfaceSizes* pz)
{
    // Record 0 lists u order, v order, u count, v count, so each direction pairs an entry with the
    // one two places on. The casts below lose nothing once this has passed.
    if (!st_CheckedSize(alValue[0], alValue[2]) || !st_CheckedSize(alValue[1], alValue[3]))
        return false;
    pz->iUOrder = static_cast<int32_t>(alValue[0]);
    pz->iVOrder = static_cast<int32_t>(alValue[1]);
    pz->nUCpt = static_cast<int32_t>(alValue[2]);
    pz->nVCpt = static_cast<int32_t>(alValue[3]);
    pz->nUKnot = static_cast<size_t>(pz->iUOrder) + static_cast<size_t>(pz->nUCpt);
    pz->nVKnot = static_cast<size_t>(pz->iVOrder) + static_cast<size_t>(pz->nVCpt);
    const size_t nU = static_cast<size_t>(pz->nUCpt), nV = static_cast<size_t>(pz->nVCpt);
    // Tested by division so that the product is never formed when it would wrap; nV is at least 2
    // here, so the divisor is not zero.
    if (nU > SIZE_MAX / nV)
        return false;
    const size_t nCpt = nU * nV;
    // The bytes of the point array must fit size_t and the point count int32.
    if (nCpt > SIZE_MAX / (ST_DOUBLES_PER_POINT * sizeof(double)) || nCpt > INT32_MAX)
        return false;
    pz->nPoint = nCpt;
    // Each section is rounded up to whole records. Orders 3 and 2 with counts 9 and 2 give 12 u
    // knots in 2 records, 4 v knots in 1 and 18 points in 9, so 14 records with the two headers.
    pz->nRecord = 2 + (pz->nUKnot + ST_KNOTS_PER_RECORD - 1) / ST_KNOTS_PER_RECORD +
                  (pz->nVKnot + ST_KNOTS_PER_RECORD - 1) / ST_KNOTS_PER_RECORD +
                  (nCpt + ST_POINTS_PER_RECORD - 1) / ST_POINTS_PER_RECORD;
    return true;
}

int st_ReadRecord(AX_ELEMENT* pzAttr, int i, char acRecord[ST_BUFFER_BYTES])
{
    return ax_GetAttrData2(pzAttr, i, ST_READ_BYTES, acRecord);
}

// Record 0 from the orders and counts; the rest of the buffer zero.
void st_FormatRecord0(const int32_t aiValue[4], char acBuffer[ST_BUFFER_BYTES])
{
    KxuAutoRestoreLocale zLocale;
    std::memset(acBuffer, 0, ST_BUFFER_BYTES);
    // Larger values simply widen their column, since the reader splits at blanks. Four int32
    // values take at most 47 characters with their separators, well inside a record.
    std::snprintf(acBuffer, ST_BUFFER_BYTES, "%3ld %3ld %10ld %10ld", static_cast<long>(aiValue[0]),
                  static_cast<long>(aiValue[1]), static_cast<long>(aiValue[2]), static_cast<long>(aiValue[3]));
}

// Writes the doubles of one section, nPer to a record, each section from a
// new record; fnValue reads value k. 0, or the given codes.
template <class F>
int st_WriteSection(AX_ELEMENT* pzAttr, size_t nValue, int nPer, F fnValue, int iReadCode, int iFullCode,
                    int iLastCode)
{
    char acBuffer[ST_BUFFER_BYTES];
    // Zeroed so that the unused tail of a short record is stored as zeros and not as leftover
    // stack bytes.
    std::memset(acBuffer, 0, sizeof(acBuffer));
    int nInRecord = 0;
    for (size_t k = 0; k < nValue; ++k) {
        double d = 0.0;
        // Records already appended stay in the attribute; removing them is left to the
        // NewAttribute holder in sp_CreateMergeableFaces.
        if (!fnValue(k, &d))
            return iReadCode;
        std::memcpy(acBuffer + static_cast<size_t>(nInRecord) * sizeof(double), &d, sizeof(double));
        if (++nInRecord == nPer) {
            if (st_AppendRecord(pzAttr, acBuffer) != 0)
                return iFullCode;
            // Without this a short last record would carry values of the record before it in its
            // tail.
            std::memset(acBuffer, 0, sizeof(acBuffer));
            nInRecord = 0;
        }
    }
    // Only a partly filled buffer is left to write: 12 knots give a full record and one of 2,
    // while 20 knots give two full records and no empty third.
    if (nInRecord > 0 && st_AppendRecord(pzAttr, acBuffer) != 0)
        return iLastCode;
    return 0;
}

// Writes the whole surface to an attribute that has no records yet. All sizes and flags are read
// before the first record is appended, so codes 21 to 28 leave the data empty.
int st_WriteSurface(const char* acName, AX_ELEMENT* pzAttr, const NF_SURFACE* pzSurface)
{
    int32_t aiSize[4] = {};
    if (nfGetInt(pzSurface, &aiSize[0], &aiSize[1], &aiSize[2], &aiSize[3], nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nfGetInt");
    // Entry 0 is the type, 1 and 2 closure in u and v, 3 and 4 the pole flags, 5 and 6 the
    // rational flags. st_ReadSurface sets them back by the same positions.
    int aiFlag[7] = {};
    if (ac_GetNbfOpnCls(pzSurface, 0, &aiFlag[1]) != 0)
        return ax_Fail(acName, 22, "ac_GetNbfOpnCls");
    if (ac_GetNbfOpnCls(pzSurface, 1, &aiFlag[2]) != 0)
        return ax_Fail(acName, 23, "ac_GetNbfOpnCls");
    if (ac_GetNbfType(pzSurface, &aiFlag[0]) != 0)
        return ax_Fail(acName, 24, "ac_GetNbfType");
    if (ac_GetNbfPoleFlag(pzSurface, 0, &aiFlag[3]) != 0)
        return ax_Fail(acName, 25, "ac_GetNbfPoleFlag");
    if (ac_GetNbfPoleFlag(pzSurface, 1, &aiFlag[4]) != 0)
        return ax_Fail(acName, 26, "ac_GetNbfPoleFlag");
    if (ac_GetNbfRational(pzSurface, 0, &aiFlag[5]) != 0)
        return ax_Fail(acName, 27, "ac_GetNbfRational");
    if (ac_GetNbfRational(pzSurface, 1, &aiFlag[6]) != 0)
        return ax_Fail(acName, 28, "ac_GetNbfRational");

    char acBuffer[ST_BUFFER_BYTES];
    st_FormatRecord0(aiSize, acBuffer);
    if (st_AppendRecord(pzAttr, acBuffer) != 0)
        return ax_Fail(acName, 29, "ax_addatr2");
    {
        KxuAutoRestoreLocale zLocale;
        std::memset(acBuffer, 0, sizeof(acBuffer));
        // Seven ints of at most 11 characters and six blanks make 83, so the text and its closing
        // zero fit the 87 bytes stored.
        std::snprintf(acBuffer, sizeof(acBuffer), "%d %d %d %d %d %d %d", aiFlag[0], aiFlag[1], aiFlag[2], aiFlag[3],
                      aiFlag[4], aiFlag[5], aiFlag[6]);
    }
    if (st_AppendRecord(pzAttr, acBuffer) != 0)
        return ax_Fail(acName, 30, "ax_addatr2");

    for (int iUV = 0; iUV < 2; ++iUV) {
        const size_t nKnot = static_cast<size_t>(aiSize[iUV]) + static_cast<size_t>(aiSize[2 + iUV]);
        // The codes tell the directions apart: 31 to 33 for u and 34 to 36 for v, in the order
        // failed knot read, failed full record, failed last record.
        const int iRc = st_WriteSection(
            pzAttr, nKnot, ST_KNOTS_PER_RECORD,
            [&](size_t k, double* pd) { return ac_GetNbfKnot(pzSurface, iUV, static_cast<int>(k), pd) == 0; },
            iUV == 0 ? 31 : 34, iUV == 0 ? 32 : 35, iUV == 0 ? 33 : 36);
        if (iRc != 0)
            return ax_Fail(acName, iRc, iRc == 31 || iRc == 34 ? "ac_GetNbfKnot" : "ax_addatr2");
    }
    // u index outer, v index inner: the input order of nfStNURB.
    const size_t nV = static_cast<size_t>(aiSize[3]);
    const size_t nPoint = static_cast<size_t>(aiSize[2]) * nV;
    double adPoint[ST_DOUBLES_PER_POINT] = {};
    // The index k counts doubles, and a point is fetched only at its first one, so this relies on
    // st_WriteSection asking in rising order. With two points in v, k = 13 is component 1 of point
    // 3, which has u index 1 and v index 1.
    const int iRc = st_WriteSection(
        pzAttr, nPoint * ST_DOUBLES_PER_POINT, ST_POINTS_PER_RECORD * ST_DOUBLES_PER_POINT,
        [&](size_t k, double* pd) {
            const size_t iPoint = k / ST_DOUBLES_PER_POINT;
            if (k % ST_DOUBLES_PER_POINT == 0 &&
                ac_GetNbfCntrolPoint(pzSurface, static_cast<int>(iPoint / nV), static_cast<int>(iPoint % nV),
                                     adPoint) != 0)
                return false;
            *pd = adPoint[k % ST_DOUBLES_PER_POINT];
            return true;
        },
        41, 42, 43);
    if (iRc != 0)
        return ax_Fail(acName, iRc, iRc == 41 ? "ac_GetNbfCntrolPoint" : "ax_addatr2");
    return 0;
}

// The surface from records 0 onwards; *ppzSurface gets it once built.
int st_ReadSurface(const char* acName, AX_ELEMENT* pzAttr, NF_SURFACE** ppzSurface)
{
    char acRecord[ST_BUFFER_BYTES];
    if (st_ReadRecord(pzAttr, 0, acRecord) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrData2");
    long alSize[4] = {};
    SurfaceSizes zSize;
    // The sizes are checked before use because everything after this, from the record count to the
    // array lengths, is derived from them.
    if (st_ParseLongs(acRecord, alSize, 4) != 4 || !st_ComputeSizes(alSize, &zSize))
        return ax_Fail(acName, 33, "Illegal format of surface data");
    if (st_ReadRecord(pzAttr, 1, acRecord) != 0)
        return ax_Fail(acName, 22, "ax_GetAttrData2");
    long alFlag[7] = {};
    if (st_ParseLongs(acRecord, alFlag, 7) != 7)
        return ax_Fail(acName, 33, "Illegal format of surface data");
    // A long may be wider than an int, and the flags are cast to int further down; a value out of
    // range is refused here instead of being cut.
    for (long l : alFlag)
        if (l < INT_MIN || l > INT_MAX)
            return ax_Fail(acName, 33, "Illegal format of surface data");
    int nRecord = 0;
    if (ax_GetAttrDataLen(pzAttr, &nRecord) != 0)
        return ax_Fail(acName, 24, "ax_GetAttrDataLen");
    // The record count is known from record 0: data that cannot hold the
    // surface is refused before its arrays are made.
    if (nRecord < 3 || static_cast<size_t>(nRecord) < zSize.nRecord)
        return ax_Fail(acName, 33, "Illegal format of surface data");
    // Surplus records are refused as well, so past this point the attribute has exactly the number
    // of records its sizes call for.
    if (static_cast<size_t>(nRecord) > zSize.nRecord)
        return ax_Fail(acName, 32, "Illegal format of surface data");

    std::vector<double> vUKnot, vVKnot, vPoint;
    try {
        // Running out of memory gets its own codes, 23 for the u knots or the points and 24 for
        // the v knots, instead of the guard's 99.
        vUKnot.resize(zSize.nUKnot);
        vPoint.resize(zSize.nPoint * ST_DOUBLES_PER_POINT);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 23, "ax_calloc");
    }
    try {
        vVKnot.resize(zSize.nVKnot);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 24, "ax_calloc");
    }
    // The sections in the order st_WriteSurface stores them; anPer holds the doubles per record
    // for each.
    std::vector<double>* apvSection[3] = {&vUKnot, &vVKnot, &vPoint};
    const size_t anPer[3] = {ST_KNOTS_PER_RECORD, ST_KNOTS_PER_RECORD,
                             ST_POINTS_PER_RECORD * ST_DOUBLES_PER_POINT};
    int iSection = 0;
    size_t nFilled = 0;
    for (int i = 2; i < nRecord; ++i) {
        // Keeps iSection inside the three entries of apvSection and anPer.
        if (iSection == 3)
            return ax_Fail(acName, 32, "Illegal format of surface data");
        if (st_ReadRecord(pzAttr, i, acRecord) != 0)
            return ax_Fail(acName, 31, "ax_GetAttrData2");
        std::vector<double>& v = *apvSection[iSection];
        // At most 10 doubles: bytes 0 to 79 of the record.
        for (size_t k = 0; k < anPer[iSection] && nFilled < v.size(); ++k, ++nFilled)
            std::memcpy(&v[nFilled], acRecord + k * sizeof(double), sizeof(double));
        // A full section ends its record, and what remains of that record is padding. With 12 u
        // knots, record 2 gives ten and record 3 two, and the v knots begin at record 4.
        if (nFilled == v.size()) {
            ++iSection;
            nFilled = 0;
        }
    }
    if (iSection != 3)
        return ax_Fail(acName, 33, "Illegal format of surface data");

    // From here on *ppzSurface is set, and a later failure returns its code without freeing it, so
    // the caller has to free the surface on codes 35 to 41 too.
    if (nfStNURB(zSize.iUOrder, zSize.iVOrder, zSize.nUCpt, zSize.nVCpt, vPoint.data(), vUKnot.data(),
                 vVKnot.data(), ppzSurface) != 0 ||
        *ppzSurface == nullptr)
        return ax_Fail(acName, 34, "nfStNURB");
    NF_SURFACE* pz = *ppzSurface;
    const int iType = static_cast<int>(alFlag[0]);
    if (ac_SetNbfCloseFlag(pz, 0, static_cast<int>(alFlag[1])) != 0)
        return ax_Fail(acName, 35, "ac_SetNbfCloseFlag");
    if (ac_SetNbfCloseFlag(pz, 1, static_cast<int>(alFlag[2])) != 0)
        return ax_Fail(acName, 36, "ac_SetNbfCloseFlag");
    if (ac_SetNbfPoleFlag(pz, 0, static_cast<int>(alFlag[3])) != 0)
        return ax_Fail(acName, 37, "ac_SetNbfPoleFlag");
    if (ac_SetNbfPoleFlag(pz, 1, static_cast<int>(alFlag[4])) != 0)
        return ax_Fail(acName, 38, "ac_SetNbfPoleFlag");
    if (ac_SetNbfRationalFlag(pz, 0, static_cast<int>(alFlag[5])) != 0)
        return ax_Fail(acName, 39, "ac_SetNbfRationalFlag");
    if (ac_SetNbfRationalFlag(pz, 1, static_cast<int>(alFlag[6])) != 0)
        return ax_Fail(acName, 40, "ac_SetNbfRationalFlag");
    if (ac_SetNbfType(pz, iType) != 0)
        return ax_Fail(acName, 41, "ac_SetNbfType");
    // The records keep the type but not the analytic form, so the form is computed again for a
    // nonzero type. If that fails, the surface is handed out as type 0 with a warning, and the
    // result is still 0.
    if (iType != 0) {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0 || gm_AttachAnalyticSurface(adTol, pz) != 0) {
            // A type without its form would be believed by later tests.
            ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
            if (ac_SetNbfType(pz, 0) != 0)
                return ax_Fail(acName, 41, "ac_SetNbfType");
        }
    }
    return 0;
}

}  // namespace

int sp_CreateMergeableFaces(int nFace, AX_ELEMENT* const* apzFace, const NF_SURFACE* pzSurface,
                            AX_ELEMENT** ppzAttribute)
{
    static const char* const acName = "sp_CreateMergeableFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (nFace < 1 || apzFace == nullptr)
            return ax_Fail(acName, 1, "At least a face should be input");
        // Caught before an attribute is created, under the code st_WriteSurface gives for a failed
        // nfGetInt.
        if (pzSurface == nullptr)
            return ax_Fail(acName, 21, "nfGetInt");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        int iMaxId = 0;
        // The new attribute takes the next id after the highest in the body, so a maximum of
        // INT_MAX is refused: adding one would overflow.
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 || iMaxId == INT_MAX)
            return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
        // Declared before the creation so that each failing return below deletes the attribute. If
        // the third face is refused, the two already attached lose it again.
        NewAttribute zAttr;
        if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_MERGEABLE_FACES, pzBody, &zAttr.p) != 0 || zAttr.p == nullptr)
            return ax_Fail(acName, 13, "ax_CreateAttribute");
        // The tests run from left to right: a null entry is caught before its type is read, and
        // only an element of type face gets the attribute.
        for (int i = 0; i < nFace; ++i)
            if (apzFace[i] == nullptr || apzFace[i]->m_eTypeSelf != AX_TYPE_FACE ||
                ax_AttachAttribute(apzFace[i], zAttr.p) != 0)
                return ax_Fail(acName, 14, "ax_AttachAttribute");
        if (const int iRc = st_WriteSurface(acName, zAttr.p, pzSurface))
            return iRc;
        // Released in both cases, since otherwise the holder would delete the finished attribute
        // on return. Without an output pointer it simply stays in the body, to be found through
        // its faces or the body's list.
        if (ppzAttribute != nullptr)
            *ppzAttribute = zAttr.Release();
        else
            zAttr.Release();
        return 0;
    });
}

// The three outputs are optional, and those left null are skipped. The count and list are cleared
// before the arguments are checked, so they hold defined values after an early failure.
int sp_GetInfoMergeableFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_GetInfoMergeableFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnFace != nullptr)
            *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        // The surface pointer must be null on entry; overwriting one that already holds a surface
        // would lose it.
        if (pzAttr == nullptr || (ppzSurface != nullptr && *ppzSurface != nullptr))
            return ax_Fail(acName, 1, "NULL pointer");
        int nElement = 0;
        KutAxBlock<char> zType;
        KutAxBlock<AX_ELEMENT*> zElement;
        if (ax_GetAttrRelatedElement(pzAttr, &nElement, zType.Out(), zElement.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrRelatedElement");
        if (nElement <= 0 || zElement.Get() == nullptr)
            return ax_Fail(acName, 12, "No face is related to this attribute");
        // The array passes to the caller as soon as it is made, so it has to be freed with ax_free
        // even if a later step returns a code.
        if (papzFace != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(nElement), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 21, "ax_calloc");
            *papzFace = static_cast<AX_ELEMENT**>(pv);
        }
        for (int i = 0; i < nElement; ++i) {
            AX_ELEMENT* pz = zElement[static_cast<size_t>(i)];
            if (pz == nullptr || pz->m_eTypeSelf != AX_TYPE_FACE)
                return ax_Fail(acName, 13, "Related element should be face");
            if (papzFace != nullptr)
                (*papzFace)[i] = pz;
            // The count follows the array entry by entry. If the third related element is not a
            // face, code 13 comes back with a count of 2 and two valid entries.
            if (pnFace != nullptr)
                *pnFace = i + 1;
        }
        // Callers that want only the faces stop here, and the data records are not looked at.
        if (ppzSurface == nullptr)
            return 0;
        return st_ReadSurface(acName, pzAttr, ppzSurface);
    });
}

// Builds the edge loops of the attribute's faces and hands out the first one.
int sp_GetMergeableFacesOuterLoop(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "sp_GetMergeableFacesOuterLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnEdge != nullptr)
            *pnEdge = 0;
        if (papzEdge != nullptr)
            *papzEdge = nullptr;
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        // The null surface argument skips reading the records, so surface data that cannot be read
        // does not stop the loop from being found.
        if (sp_GetInfoMergeableFaces(pzAttr, &nFace, zFace.Out(), nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");
        KtpEdgeLoopArrays zLoops;
        if (ax_CreateEdgeLoopsFromFaces(nFace, zFace.Get(), &zLoops.n, &zLoops.an, &zLoops.aap) != 0)
            return ax_Fail(acName, 12, "ax_CreateEdgeLoopsFromFaces");
        if (zLoops.n <= 0 || zLoops.aap == nullptr || zLoops.an == nullptr)
            return ax_Fail(acName, 1, "cannot find a loop from the given face set");
        if (pnEdge != nullptr) {
            *pnEdge = zLoops.an[0];
            // The edges are given only together with their count; with a null pnEdge the list
            // stays null although the result is 0.
            if (papzEdge != nullptr) {
                *papzEdge = zLoops.aap[0];
                // The array now belongs to the caller, so it is taken out of zLoops, which would
                // otherwise still hold it.
                zLoops.aap[0] = nullptr;
            }
        }
        return 0;
    });
}

int sp_GetRelatedMergeableFacesAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_GetRelatedMergeableFacesAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzElement, SP_ATTR_TYPE_MERGEABLE_FACES, &nAttr, zAttr.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        // An element with no such attribute is not an error and gives null with 0. More than one
        // gives -1 and leaves *ppzAttr as it was.
        if (nAttr > 1)
            return ax_Fail(acName, -1, "We don't support multiple attributes for this type now");
        *ppzAttr = nAttr == 1 ? zAttr[0] : nullptr;
        return 0;
    });
}

// Passes the callee's code and outputs on unchanged, without a guard or a code of its own.
int sp_GetAllMergeableFacesInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_MERGEABLE_FACES, pnAttr, papzAttr);
}

// Writes comma-separated rows that begin with three empty fields. Two faces with ids 17 and 23
// give ",,,Num. faces,2" and ",,,Face ID,17,23", followed by rows for the orders and the
// control-point counts.
int sp_WriteLogMergeableFacesAttr(AX_ELEMENT* pzAttr, FILE* pzFile)
{
    static const char* const acName = "sp_WriteLogMergeableFacesAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFile == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        grh::SurfaceHolder zSurface;
        // The attribute is read completely before the first row is printed, so one that cannot be
        // read adds nothing to the file.
        if (sp_GetInfoMergeableFaces(pzAttr, &nFace, zFace.Out(), &zSurface.p) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");
        KxuAutoRestoreLocale zLocale;
        if (std::fprintf(pzFile, ",,,Num. faces,%ld\n", static_cast<long>(nFace)) < 0 ||
            std::fprintf(pzFile, ",,,Face ID") < 0)
            return ax_Fail(acName, 31, "fprintf");
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zFace[static_cast<size_t>(i)], &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            if (std::fprintf(pzFile, ",%ld", static_cast<long>(iId)) < 0)
                return ax_Fail(acName, 31, "fprintf");
        }
        if (std::fprintf(pzFile, "\n") < 0)
            return ax_Fail(acName, 31, "fprintf");
        int32_t iUOrder = 0, iVOrder = 0, nU = 0, nV = 0;
        // Reached after the face rows are written, so a failure from here on leaves those rows in
        // the file.
        if (nfGetInt(zSurface.p, &iUOrder, &iVOrder, &nU, &nV, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "nfGetInt");
        if (std::fprintf(pzFile, ",,,Srf Order,%ld,%ld\n", static_cast<long>(iUOrder), static_cast<long>(iVOrder)) <
                0 ||
            std::fprintf(pzFile, ",,,Srf Control Points,%ld,%ld\n", static_cast<long>(nU), static_cast<long>(nV)) < 0)
            return ax_Fail(acName, 31, "fprintf");
        return 0;
    });
}
