/*
 * Gives checked access to a body record, with shared helpers doing the work and macros producing
 * the accessors that differ in name and field alone. Index tables sit in two parallel arrays
 * inside the record, and one function picks the array and the slot. The KxmBody is held by a
 * separate link record at pzQox3Entity, which must exist before a KxmBody can be set. File names
 * pass through a helper pair that converts between the caller's character set and the stored form.
 * Functions built on KXU_GUARD_RC answer a failed assertion with 99, while the plain ones return
 * small codes for the offending argument.
 */
#include "vuq_access/ax_BodyData.h"

#include "vuq_access/ax_IndexTable.h"
#include "vuq_access/ax_ModelQox3Entity.h"
#include "vuq_access/ax_Qox2BackLink.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_access/st_RecordAccessHelpers.h"

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_StringUtil.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

using st_access::GetFail;
using st_access::GetField;
using st_access::NULL_INPUT;
using st_access::SetField;

namespace {

// Uses iKind as a subscript without checking it, so callers must pass an AX_BODY_INDEX constant or
// a kind already tested for -1. The pointer handed out leads into the body itself and is valid no
// longer than the body.
int st_GetIndex(const char* acName, _AX_BODY* pzBody, bool bStored, int iKind, AX_INDEX_TABLE** ppzTable)
{
    if (pzBody == nullptr)
        return GetFail(acName, 1, NULL_INPUT);
    if (ppzTable == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *ppzTable = bStored ? &pzBody->azIndexStored[iKind] : &pzBody->azIndex[iKind];
    return 0;
}

// Index kind of an element type; -1 for a kind without table.
int st_IndexKindOf(int iElementType)
{
    // Maps the sparse type codes to dense subscripts that fit both table arrays and both name
    // arrays below: a vertex gives 0, a face 4, an attribute 7.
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

// Subscripted by index kind, so the order must follow the AX_BODY_INDEX values. Two swapped
// entries would still deliver the right table but report failures under the wrong accessor name.
const char* const s_aacIndexName[AX_BODY_INDEX_TABLE_NUM] = {
    "ax_GetBodyVertexIndex", "ax_GetBodyEdgeIndex",  "ax_GetBodyTSurIndex",   "ax_GetBodyLoopIndex",
    "ax_GetBodyFaceIndex",   "ax_GetBodyShellIndex", "ax_GetBodyVolumeIndex", "ax_GetBodyAttrIndex"};
const char* const s_aacIndexStoredName[AX_BODY_INDEX_TABLE_NUM] = {
    "ax_GetBodyVertexIndexStored", "ax_GetBodyEdgeIndexStored",  "ax_GetBodyTSurIndexStored",
    "ax_GetBodyLoopIndexStored",   "ax_GetBodyFaceIndexStored",  "ax_GetBodyShellIndexStored",
    "ax_GetBodyVolumeIndexStored", "ax_GetBodyAttrIndexStored"};

int st_GetElementIndexTable(const char* acName, _AX_BODY* pzBody, bool bStored, int iElementType,
                            AX_INDEX_TABLE** ppzTable)
{
    const int iKind = st_IndexKindOf(iElementType);
    // The type is tested before the pointers, so an unknown type gives 255 even when the body is
    // null as well.
    if (iKind < 0)
        return GetFail(acName, 255, "Invalid type");
    const char* acAccessor = bStored ? s_aacIndexStoredName[iKind] : s_aacIndexName[iKind];
    // The accessor's own code is dropped in favour of the kind plus one. Asking for the face table
    // of a null body makes the accessor return 1, but the caller gets 4 + 1 = 5, and the failure
    // is reported under both names.
    if (st_GetIndex(acAccessor, pzBody, bStored, iKind, ppzTable) != 0)
        return GetFail(acName, iKind + 1, acAccessor);
    return 0;
}

int st_SetDataFileName(const char* acName, _AX_BODY* pzBody, const char* acFileName, char* acStored)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // Must come before acStored is used: the callers pass a null acStored exactly when the
        // body is null, and this assertion stops that case.
        KXU_ASSERT(pzBody != 0);
        KXU_ASSERT(acFileName != 0);
        st_access::StoreFileName(acFileName, acStored);
        return 0;
    });
}

int st_GetDataFileName(const char* acName, const _AX_BODY* pzBody, const char* acStored, char* acFileName)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzBody != 0);
        KXU_ASSERT(acFileName != 0);
        KxuString strName = st_access::StoredFileName(acStored);
        // The caller's buffer must hold AX_FILE_NAME_SIZE bytes. Conversion can lengthen a name,
        // since a character stored as one ANSI byte may take two in UTF-8, so a name that fitted
        // when stored can still fail here.
        if (ax_CopyMbcsString(strName.GetString().c_str(), AX_FILE_NAME_SIZE, acFileName) != 0)
            AX_RAISE("ax_CopyMbcsString");
        return 0;
    });
}

} // namespace

// ---- object-model body ----

int ax_GetBodyKxmBody(const _AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmBody>* ppzKxmBody)
{
    return KXU_GUARD_RC("ax_GetBodyKxmBody", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        KXU_ASSERT(ppzKxmBody != 0);
        // A body without a link record counts as having no KxmBody: the output is null and the
        // result 0. The setter is stricter and fails in the same situation.
        if (pzBody->pzQox3Entity == nullptr)
            *ppzKxmBody = nullptr;
        else
            *ppzKxmBody = pzBody->pzQox3Entity->pzKxmBody;
        return 0;
    });
}

int ax_SetBodyKxmBody(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmBody>& pzKxmBody)
{
    return KXU_GUARD_RC("ax_SetBodyKxmBody", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        // The smart pointer lives in the link record, so without one there is nowhere to store it.
        // Even a call with null, meant to release the KxmBody, then returns 99.
        KXU_ASSERT(((pzBody)->pzQox3Entity) != 0);
        mox::KxmSmartPtr<mox::KxmBody>& pzHeld = pzBody->pzQox3Entity->pzKxmBody;
        // pzHeld is a reference into the link record and changes with the next assignment, so the
        // previous KxmBody has to lose its back link first. A null argument stops after the
        // release and sets no new back link.
        ax_UntieKxmBodyQox2Body(pzHeld.Get(), pzBody);
        pzHeld = pzKxmBody;
        if (pzKxmBody.Get() != nullptr)
            ax_SetKxmBodyQox2Body(pzKxmBody.Get(), pzBody);
        return 0;
    });
}

_AX_BODY* ax_GetKxmBodyRecord(const mox::KxmBody* pzKxmBody)
{
    return ax_GetKxmBodyQox2Body(pzKxmBody);
}

// ---- id index tables ----

#define AX_BODY_INDEX_ACCESSOR(name, stored, kind)                                                           \
    int name(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable)                                                    \
    {                                                                                                        \
        return st_GetIndex(#name, pzBody, stored, kind, ppzTable);                                           \
    }

// The macro turns the function name into the text used in error reports, so these names must stay
// equal to the entries of the two name arrays. The flag false selects azIndex and true selects
// azIndexStored.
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
    return st_GetElementIndexTable("ax_GetElementIndexTable", pzBody, false, iElementType, ppzTable);
}

int ax_GetElementIndexTableStored(_AX_BODY* pzBody, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    return st_GetElementIndexTable("ax_GetElementIndexTableStored", pzBody, true, iElementType, ppzTable);
}

int ax_FreeIndexInBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return GetFail("ax_FreeIndexInBody", 1, NULL_INPUT);
    int iRc = 0;
    for (int i = 0; i < AX_BODY_INDEX_TABLE_NUM; ++i) {
        // A failure is noted but does not end the loop, so the tables after it are still
        // terminated. Whatever code the termination gave, the caller sees 99.
        if (ax_TerminateIndexTable(&pzBody->azIndex[i]) != 0)
            iRc = 99;
        if (ax_TerminateIndexTable(&pzBody->azIndexStored[i]) != 0)
            iRc = 99;
    }
    return iRc;
}

// ---- type and load flag ----

int ax_GetBodyType(const _AX_BODY* pzBody, int32_t* piType)
{
    // A null body returns 1 here before GetField is reached, so this function makes no error
    // report for it. A null output still goes through GetField.
    if (pzBody == nullptr)
        return 1;
    return GetField("ax_GetBodyType", pzBody, piType, &_AX_BODY::iBodyType);
}

int ax_SetBodyType(_AX_BODY* pzBody, int32_t iType)
{
    return SetField("ax_SetBodyType", pzBody, iType, &_AX_BODY::iBodyType);
}

int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF)
{
    return SetField("ax_SetBodyLoadF", pzBody, iLoadF, &_AX_BODY::iLoadF);
}

// ---- file names ----

int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName)
{
    // The member is looked up only for a non-null body; otherwise null is passed on and the
    // helper's assertion on pzBody produces the 99. The other three file name functions do the
    // same.
    return st_SetDataFileName("ax_SetBodyCrvDataFileName", pzBody, acFileName,
                              pzBody ? pzBody->acCrvDataFileName : nullptr);
}

int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName)
{
    return st_SetDataFileName("ax_SetBodySrfDataFileName", pzBody, acFileName,
                              pzBody ? pzBody->acSrfDataFileName : nullptr);
}

int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName)
{
    return st_GetDataFileName("ax_GetBodyCrvDataFileName", pzBody, pzBody ? pzBody->acCrvDataFileName : nullptr,
                              acFileName);
}

int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName)
{
    return st_GetDataFileName("ax_GetBodySrfDataFileName", pzBody, pzBody ? pzBody->acSrfDataFileName : nullptr,
                              acFileName);
}

int ax_RemoveBodyTempDataFiles(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveBodyTempDataFiles", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        for (const char* acStored : {pzBody->acCrvDataFileName, pzBody->acSrfDataFileName}) {
            // The length is bounded because the field may be full without a terminator. A length
            // of 0 means no name, and a length equal to the field size means no terminator was
            // found; both are skipped without an error.
            const size_t n = strnlen(acStored, AX_FILE_NAME_SIZE);
            if (n == 0 || n >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                continue;
            // Names reach the operating system in UTF-8; unlink removes a
            // link itself, never what it points to.
            const std::string strPath = KxuString(std::string(acStored, n), KXU_CHARSET_ACP).GetUTF8String();
            // A file that is already gone counts as removed. Since the stored names are not
            // cleared, a repeated call meets this case and still returns 0. Another error ends the
            // loop at once, so a failure on the curve file leaves the surface file untried.
            if (::unlink(strPath.c_str()) != 0 && errno != ENOENT)
                AX_RAISE("unlink");
        }
        return 0;
    });
}

// ---- tolerances, units, shortest curve ----

#define AX_BODY_DOUBLE_ACCESSORS(getter, setter, field)                                                      \
    int getter(const _AX_BODY* pzBody, double* pdValue)                                                      \
    {                                                                                                        \
        return GetField(#getter, pzBody, pdValue, &_AX_BODY::field);                                      \
    }                                                                                                        \
    int setter(_AX_BODY* pzBody, double dValue)                                                              \
    {                                                                                                        \
        return SetField(#setter, pzBody, dValue, &_AX_BODY::field);                                       \
    }

// Getter and setter of a line take the same member pointer, so they cannot end up on different
// fields. The two unit pairs share dOrgUnit: after ax_SetBodyUnit with 2.0, ax_GetBodyOrgUnit
// gives 2.0.
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolCoinc, ax_SetBodyTolCoinc, dTolCoinc)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolZero, ax_SetBodyTolZero, dTolZero)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolFit, ax_SetBodyTolFit, dTolFit)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyTolLen, ax_SetBodyTolLen, dTolLen)
// The unit and the original unit are one value, the body's length unit.
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyUnit, ax_SetBodyUnit, dOrgUnit)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyOrgUnit, ax_SetBodyOrgUnit, dOrgUnit)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyWeightUnit, ax_SetBodyWeightUnit, dWeightUnit)
AX_BODY_DOUBLE_ACCESSORS(ax_GetBodyShortestCurve, ax_SetBodyShortestCurve, dShortestCurve)

// ---- preview facets ----

int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int32_t* pnFacet)
{
    return GetField("ax_GetBodyPreviewFacetNum", pzBody, pnFacet, &_AX_BODY::nPreviewFacet);
}

int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, int32_t nFacet)
{
    return SetField("ax_SetBodyPreviewFacetNum", pzBody, nFacet, &_AX_BODY::nPreviewFacet);
}

int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet)
{
    if (pzBody == nullptr)
        return GetFail("ax_GetBodyPreviewFacet", 1, NULL_INPUT);
    if (ppFacet == nullptr)
        return GetFail("ax_GetBodyPreviewFacet", 2, NULL_INPUT);
    // The negative code keeps a bad index apart from the positive codes for null arguments. With
    // ten slots, 9 is the last good index and 10 is refused, leaving *ppFacet as it was.
    if (iIndex < 0 || iIndex >= AX_BODY_PREVIEW_FACET_NUM)
        return GetFail("ax_GetBodyPreviewFacet", -1, "Out of Range");
    *ppFacet = pzBody->apPreviewFacet[iIndex];
    return 0;
}

int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet)
{
    if (pzBody == nullptr)
        return GetFail("ax_SetBodyPreviewFacet", 1, NULL_INPUT);
    if (iIndex < 0 || iIndex >= AX_BODY_PREVIEW_FACET_NUM)
        return GetFail("ax_SetBodyPreviewFacet", -1, "Out of Range");
    // Nothing is freed here, so a caller that replaces a facet must deal with the old pointer
    // first. Null is accepted and empties the slot. The facet count is a separate field that this
    // call does not adjust.
    pzBody->apPreviewFacet[iIndex] = pFacet;
    return 0;
}
