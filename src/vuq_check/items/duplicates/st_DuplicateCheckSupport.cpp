/*
 * Helpers shared by the duplicate checks, in three kinds. The trace object brackets the test of a
 * pair and lowers the trace depth while it lives. The record helpers read the exact-duplicate
 * group of an element and spread a pair found between two elements over all members of both
 * groups, skipping pairs already recorded. The rest prepare candidates: a cheap box from edge end
 * points, a containment test on such boxes, and the closed shells of a body.
 */
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/ax_CollectShell.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_TraceElement.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { ST_TRACE_KIND = 0, ST_TRACE_LEVEL = 5, ST_TRACE_START = 1, ST_TRACE_END = 2 };

// The element's records of the check, at most one. 0; 1 the records; 2
// more than one.
int st_OneRecord(AX_ELEMENT* pzElement, int32_t iCheck, AX_ELEMENT** ppzRecord)
{
    *ppzRecord = nullptr;
    int bHas = 0, n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ck_GetElementError(pzElement, iCheck, &bHas, &n, z.Out()) != 0)
        return 1;
    // More than one record is kept apart from a failed read, because callers rely on an element
    // being in at most one group and report the two cases differently.
    if (n > 1)
        return 2;
    if (n == 1)
        *ppzRecord = z[0];
    return 0;
}

} // namespace

StDuplicateTrace::StDuplicateTrace()
{
    // A depth that cannot be read counts as 0, which turns Start, End and the restore into no-ops.
    if (ax_GetListTraceDepth(&m_iDepth) != 0)
        m_iDepth = 0;
    if (m_iDepth > 0)
        ax_SetListTraceDepth(m_iDepth - 1);
}

StDuplicateTrace::~StDuplicateTrace()
{
    // Puts back the depth read at construction, so a change made in between is lost.
    if (m_iDepth > 0)
        ax_SetListTraceDepth(m_iDepth);
}

void StDuplicateTrace::Start(AX_ELEMENT* pzA, AX_ELEMENT* pzB) const
{
    if (m_iDepth > 0)
        ax_TraceElementPair(ST_TRACE_KIND, ST_TRACE_LEVEL, ST_TRACE_START, pzA, pzB);
}

void StDuplicateTrace::End(AX_ELEMENT* pzA, AX_ELEMENT* pzB) const
{
    if (m_iDepth > 0)
        ax_TraceElementPair(ST_TRACE_KIND, ST_TRACE_LEVEL, ST_TRACE_END, pzA, pzB);
}

// Two elements are grouped when both carry the very same record. Two elements without a record are
// not, which is why null is ruled out before the pointers are compared.
int st_AlreadyGrouped(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iGroupCheck, int* pbGrouped)
{
    static const char* const acName = "st_AlreadyGrouped";
    *pbGrouped = 0;
    AX_ELEMENT* apzRecord[2] = {nullptr, nullptr};
    AX_ELEMENT* apz[2] = {pzA, pzB};
    for (int i = 0; i < 2; ++i) {
        const int iRc = st_OneRecord(apz[i], iGroupCheck, &apzRecord[i]);
        if (iRc == 1)
            return ax_Fail(acName, 1, "ck_GetElementError");
        if (iRc == 2)
            return ax_Fail(acName, 2, "Attribute is duplicated");
    }
    *pbGrouped = apzRecord[0] != nullptr && apzRecord[0] == apzRecord[1] ? 1 : 0;
    return 0;
}

int st_ExactGroupOf(AX_ELEMENT* pzElement, int32_t iGroupCheck, std::vector<AX_ELEMENT*>* pvpzGroup)
{
    static const char* const acName = "st_ExactGroupOf";
    pvpzGroup->clear();
    AX_ELEMENT* pzRecord = nullptr;
    const int iRc = st_OneRecord(pzElement, iGroupCheck, &pzRecord);
    if (iRc == 1)
        return ax_Fail(acName, 1, "ck_GetElementError");
    if (iRc == 2)
        return ax_Fail(acName, 2, "internal error");
    // An element without a record forms a group of its own, so callers can loop over groups
    // without a special case.
    if (pzRecord == nullptr) {
        pvpzGroup->push_back(pzElement);
        return 0;
    }
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetAttrAllElements(pzRecord, &n, z.Out()) != 0 || (n > 0 && z.Get() == nullptr))
        return ax_Fail(acName, 3, "ax_GetAttrAllElements");
    pvpzGroup->assign(z.Get(), z.Get() + n);
    return 0;
}

// Records the pair for every combination of the two groups: with 2 members on one side and 3 on
// the other, up to 6 pairs are set. The offsets 10 and 20 tell which element's group could not be
// read.
int st_SetPairAcrossGroups(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iGroupCheck,
                           int32_t iPairCheck, bool bOrdered,
                           int (*pfSetPair)(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT**), const char* acSetPair)
{
    std::vector<AX_ELEMENT*> vpzA, vpzB;
    if (const int iRc = st_ExactGroupOf(pzA, iGroupCheck, &vpzA))
        return ax_Fail(acName, 10 + iRc, "st_ExactGroupOf");
    if (const int iRc = st_ExactGroupOf(pzB, iGroupCheck, &vpzB))
        return ax_Fail(acName, 20 + iRc, "st_ExactGroupOf");
    for (AX_ELEMENT* pzQ : vpzA)
        for (AX_ELEMENT* pzR : vpzB) {
            // If both elements are in one group the two lists are equal, and each member would
            // otherwise be paired with itself.
            if (pzQ == pzR)
                continue;
            int bAttached = 0;
            // Asked anew before each pair, so records set earlier in this loop are taken into
            // account.
            if (st_HasPairRecord(pzQ, pzR, iPairCheck, bOrdered, &bAttached) != 0)
                return ax_Fail(acName, 31, "st_CheckAttachedError");
            if (bAttached == 0 && pfSetPair(pzQ, pzR, nullptr) != 0)
                return ax_Fail(acName, 32, acSetPair);
        }
    return 0;
}

bool st_IsEmptyBox(const double adBox[6])
{
    // The x axis is enough for boxes from st_GetFaceSmallMMB, which start inverted on all axes and
    // are widened on all axes together.
    return adBox[0] > adBox[3];
}

// True if the small box lies in the large one grown by dTol on every side. With a large x range of
// 0 to 1 and dTol 0.01, a small range of 0.5 to 1.005 passes and 0.5 to 1.02 fails.
bool st_CheckMMB(const double adSmall[6], const double adLarge[6], double dTol)
{
    // Without this test an inverted infinite box would pass every comparison below and count as
    // contained.
    if (st_IsEmptyBox(adSmall))
        return false;
    for (int k = 0; k < 3; ++k)
        if (adLarge[k] - dTol > adSmall[k] || adSmall[3 + k] > adLarge[3 + k] + dTol)
            return false;
    return true;
}

// Searches only the records found on pzA. With bOrdered the record must name pzA first and pzB
// second; otherwise either order counts.
int st_HasPairRecord(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iPairCheck, bool bOrdered, int* pbAttached)
{
    static const char* const acName = "st_CheckAttachedError";
    if (pbAttached == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAttached = 0;
    int bHas = 0, nRecord = 0;
    KutAxBlock<AX_ELEMENT*> zRecord;
    if (ck_GetElementError(pzA, iPairCheck, &bHas, &nRecord, zRecord.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetElementError");
    for (int i = 0; i < nRecord && zRecord.Get() != nullptr; ++i) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        if (ax_GetAttrAllElements(zRecord[static_cast<size_t>(i)], &n, z.Out()) != 0)
            return ax_Fail(acName, 21, "ax_GetAttrAllElements");
        // Records that do not hold exactly two elements cannot describe a pair and are passed
        // over.
        if (n != 2 || z.Get() == nullptr)
            continue;
        if ((z[0] == pzA && z[1] == pzB) || (!bOrdered && z[0] == pzB && z[1] == pzA)) {
            *pbAttached = 1;
            return 0;
        }
    }
    return 0;
}

// Builds the box from the end points of the face's edges only, so it can be smaller than the face:
// a half circle from (-1,0,0) to (1,0,0) adds nothing to the y range.
int st_GetFaceSmallMMB(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    static const char* const acName = "st_GetFaceSmallMMB";
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()) != 0 || (nEdge > 0 && zEdge.Get() == nullptr))
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    // Starting inverted lets the first point set both bounds; a face without edges keeps this
    // state and is seen as empty by st_IsEmptyBox.
    for (int k = 0; k < 3; ++k) {
        adBox[k] = HUGE_VAL;
        adBox[3 + k] = -HUGE_VAL;
    }
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge[static_cast<size_t>(i)], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        double adStart[3] = {0.0, 0.0, 0.0}, adEnd[3] = {0.0, 0.0, 0.0};
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_GetNbcTerminals");
        for (const double* ad : {adStart, adEnd})
            for (int k = 0; k < 3; ++k) {
                adBox[k] = std::min(adBox[k], ad[k]);
                adBox[3 + k] = std::max(adBox[3 + k], ad[k]);
            }
    }
    return 0;
}

// Keeps the collected shells whose flag 0 is set, in the order they were collected. Errors are
// reported under the caller's name, passed in acName, and may leave the list partly filled.
int st_ClosedShellsOfBody(const char* acName, AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzClosed)
{
    pvpzClosed->clear();
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_CollectFirstShellInBody(pzBody, &nShell, zShell.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectFirstShellInBody");
    for (int i = 0; i < nShell && zShell.Get() != nullptr; ++i) {
        int bClosed = 0;
        if (ax_GetShellFlag(zShell[static_cast<size_t>(i)], 0, &bClosed) != 0)
            return ax_Fail(acName, 22, "ax_GetShellFlag");
        if (bClosed != 0)
            pvpzClosed->push_back(zShell[static_cast<size_t>(i)]);
    }
    return 0;
}
