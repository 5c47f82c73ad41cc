// The restoration of intersection geometry: simplifications whose new faces
// run into other faces of the body get their original faces back, whole.
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"
#include "vuq_simplify/framework/sp_IsShellSelfintersectionBySelfIntersectingLoop.h"
#include "vuq_simplify/framework/st_CheckInterfereOfRestoredFaces.h"

#include "vuq_element/trial_body/KelBody4Trial.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoop.h"
#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Type number shared by the three steps in sp_RestoreAllIntersectGeometryInBody: records of this
// type are removed from the body, the shell check runs, and the records then found under the same
// number are read. The steps work together only while they use one number.
enum : int {
    ST_CHECK_SELF_INTERSECTING_SHELL = 174,
    ST_MESSAGE_STATUS = 0,
    ST_MESSAGE_INFO = 1,
};

// The cast goes through the common record head and checks nothing at run time, so the element
// passed in must really be a body record, such as one returned by ax_ckbdid.
_AX_BODY* st_AsBody(AX_ELEMENT* p)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
}

// Follows the attribute's stored index to the body that holds the replaced faces in their original
// form. Raises instead of returning null, so callers use the result unchecked; the restoration
// loop catches the exception itself because it still has a log to write.
_AX_BODY* st_StoredBodyOf(AX_ELEMENT* pzAttr)
{
    int iIndex = -1;
    if (ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex) != 0)
        AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
    _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
    if (pzStored == nullptr)
        AX_RAISE("KelOriginalShapeManager::GetBodyWithOriginalShape");
    return pzStored;
}

// True is returned only together with a non-null attribute, so a caller may use *ppzAttr without a
// further test. For an unrelated face *ppzAttr becomes null, and ppzAttr itself may be null when
// only the answer matters.
bool st_IsRelatedTo(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    bool bRelated = false;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_IsRelated2ReplacedFacesAttr(pzFace, &bRelated, &pzAttr) != 0)
        AX_RAISE("ax_IsRelated2ReplacedFacesAttr");
    if (ppzAttr != nullptr)
        *ppzAttr = bRelated ? pzAttr : nullptr;
    return bRelated && pzAttr != nullptr;
}

// Whether an opposite face of the attribute is one of its own faces.
template <class It>
bool st_IsExistSelfIntersectWithinRelatedFaces(AX_ELEMENT* pzAttr, It itLower, It itUpper)
{
    // Faces are looked up in the body that owns the attribute, because a simplification can only
    // run into itself within that body.
    _AX_BODY* pzOwner = nullptr;
    if (st_GetAttrOwnerBody(pzAttr, &pzOwner) != 0)
        AX_RAISE("st_GetAttrOwnerBody");
    int32_t iOwner = -1;
    if (ax_getidx(pzOwner, &iOwner) != 0)
        AX_RAISE("ax_getidx");
    // Face ids are searched in the owner body below, so when the range starts with a record of
    // another body the answer is no without a search.
    if (itLower != itUpper && itLower->second.bodyId != iOwner)
        return false;
    for (It it = itLower; it != itUpper; ++it) {
        AX_ELEMENT* pzFace = nullptr;
        // A face id that is no longer found is passed over here, whereas
        // st_ClassifyOppositeFacesIntoGroups raises for it.
        if (ax_SearchElementByIdInBody(pzOwner, AX_TYPE_FACE, it->second.faceId, &pzFace) != 0 || pzFace == nullptr)
            continue;
        // Belonging to some simplification is not enough: the face must lead back to this very
        // attribute. A face of another simplification is left to the pairwise tests.
        AX_ELEMENT* pzOf = nullptr;
        if (st_IsRelatedTo(pzFace, &pzOf) && pzOf == pzAttr)
            return true;
    }
    return false;
}

// Attributes are compared by address, so the table must hold the same records that
// ax_IsRelated2ReplacedFacesAttr returns.
bool st_HasEntry(const KspAttributeTable& vzAttr, AX_ELEMENT* pzAttr)
{
    return std::any_of(vzAttr.begin(), vzAttr.end(),
                       [&](const KspAttributeEntry& z) { return z.attribute == pzAttr; });
}

// The opposite faces of the attribute: per body those that belong to no
// simplification, and by attribute those that do.
template <class R, class Map, class It>
void st_ClassifyOppositeFacesIntoGroups(const KspAttributeTable& vzAttr, It itLower, It itUpper, Map* pmzOpposite,
                                        std::vector<std::vector<R>>* pvvzGroup)
{
    // An attribute without a record is a caller's error, not an empty result.
    // sp_RestoreAllIntersectGeometryInBody meets this by building the attribute table from the
    // keys of the same geometry table.
    if (itLower == itUpper)
        throw KxuRuntimeError("citLower != citUpper", __FILE__, __LINE__);
    for (It it = itLower; it != itUpper; ++it) {
        const R& zRecord = it->second;
        AX_ELEMENT* pzBody = nullptr;
        // Records hold ids, not pointers, so body and face are resolved again here. A failed
        // lookup raises, since a dropped face would make an interference look absent.
        if (ax_ckbdid(zRecord.bodyId, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_ckbdid");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(st_AsBody(pzBody), AX_TYPE_FACE, zRecord.faceId, &pzFace) != 0 ||
            pzFace == nullptr)
            AX_RAISE("ax_SearchElementByIdInBody");
        AX_ELEMENT* pzOf = nullptr;
        if (st_IsRelatedTo(pzFace, &pzOf)) {
            // The opposite simplification needs its own entry, because its flag is read and
            // possibly set when the pair is decided.
            if (!st_HasEntry(vzAttr, pzOf))
                AX_RAISE("invalid attribute exists");
            pmzOpposite->emplace(pzOf, zRecord);
            continue;
        }
        // Reading front() is valid because a group is created with its first record and never
        // emptied. Records with body ids 7, 9, 7 give two groups: one with both records of body 7
        // and one with the record of body 9.
        auto itGroup = std::find_if(pvvzGroup->begin(), pvvzGroup->end(), [&](const std::vector<R>& v) {
            return v.front().bodyId == zRecord.bodyId;
        });
        if (itGroup == pvvzGroup->end())
            pvvzGroup->push_back({zRecord});
        else
            itGroup->push_back(zRecord);
    }
}

// A test that gives no verdict ends the examination of the attribute: its
// simplification is kept.
struct StNoVerdict {};

// Separates "no interference" from "could not tell": a nonzero return code becomes StNoVerdict,
// while the boolean carries the verdict. StNoVerdict has no base class, so the handler for it must
// enclose the calls, as the try block in st_RestoreByTable does.
template <class D>
bool st_Interferes(int (*pfTest)(AX_ELEMENT*, const D&, bool*), AX_ELEMENT* pzAttr, const D& zData)
{
    bool bInterferes = false;
    if (pfTest(pzAttr, zData, &bInterferes) != 0)
        throw StNoVerdict();
    return bInterferes;
}

// Works in three passes over the attribute table: flag simplifications that run into themselves,
// decide the others in table order, then restore what is flagged. In flag2Restore, -1 means
// undecided, 0 keep and 1 restore. Restoring waits for the last pass because deciding one entry
// can still turn the flag of another, even an earlier one already set to 0, into 1.
template <class R, class Table>
int st_RestoreByTable(const Table& mzTable, const KspRestorationCounts& mzCounts, KspAttributeTable* pvzAttr,
                      int* pbRestored, int* pnFeature)
{
    static const char* const acName = "st_RestoreIntersectGeometryByAttributeTable";
    using List = std::vector<R>;
    // Giving the pointers their full type selects the overload that fits R and Table; the bare
    // function names would leave st_Interferes unable to deduce its data type.
    int (*pfBothCurrent)(AX_ELEMENT*, const List&, bool*) = &st_CheckInterfereBothCurrentShape;
    int (*pfWithOriginal)(AX_ELEMENT*, const List&, bool*) = &st_CheckInterfereWithOriginalShape;
    int (*pfWithOppositeOriginal)(AX_ELEMENT*, const Table&, bool*) = &st_CheckInterfereWithOppositeOriginalShape;
    int (*pfBothOriginal)(AX_ELEMENT*, const Table&, bool*) = &st_CheckInterfereBothOriginalShape;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pvzAttr != nullptr);
        KspAttributeTable& vzAttr = *pvzAttr;
        // Both results are optional and are reset before any work, so values left from an earlier
        // call do not survive a run that restores nothing.
        if (pbRestored != nullptr)
            *pbRestored = 0;
        if (pnFeature != nullptr)
            *pnFeature = 0;
        // This pass has to finish before the first decision. An entry flagged here is then seen as
        // "will be original" by the entries tested against it, wherever it stands in the table.
        for (KspAttributeEntry& z : vzAttr) {
            const auto zRange = mzTable.equal_range(z.attribute);
            if (st_IsExistSelfIntersectWithinRelatedFaces(z.attribute, zRange.first, zRange.second))
                z.flag2Restore = 1;
        }
        const int n = static_cast<int>(vzAttr.size());
        for (int i = 0; i < n; ++i) {
            char acStatus[1030];
            std::snprintf(acStatus, sizeof acStatus, ">> processing interference recovery [%d/%d]", i + 1, n);
            ax_ShowMessageString(ST_MESSAGE_STATUS, 1, acStatus);
            KspAttributeEntry& zEntry = vzAttr[i];
            // The flag may come from the self-intersection pass or from an earlier entry that
            // chose to restore this one; either way no further test is needed.
            if (zEntry.flag2Restore == 1)
                continue;
            AX_ELEMENT* const pzA = zEntry.attribute;
            const auto zRange = mzTable.equal_range(pzA);
            // Opposite faces are split because they offer different choices: faces outside any
            // simplification are fixed, so only this attribute can give way, while for faces of
            // another simplification either side or both can.
            Table mzOpposite;
            std::vector<List> vvzGroup;
            st_ClassifyOppositeFacesIntoGroups<R>(vzAttr, zRange.first, zRange.second, &mzOpposite, &vvzGroup);
            if (mzOpposite.empty() && vvzGroup.empty()) {
                zEntry.flag2Restore = 0;
                continue;
            }
            try {
                // Restoration must actually help: the simplified shape interferes with the group
                // and the original does not. If the original interferes too, going back would gain
                // nothing and the simplification is kept. One group that calls for restoration is
                // enough.
                for (const List& vzGroup : vvzGroup)
                    if (st_Interferes(pfBothCurrent, pzA, vzGroup) && !st_Interferes(pfWithOriginal, pzA, vzGroup)) {
                        zEntry.flag2Restore = 1;
                        break;
                    }
                // Steps from one opposite attribute to the next, not from record to record: with
                // keys B, B, C the body runs twice. The flag test skips the loop when a group
                // above has already settled the matter.
                for (auto it = mzOpposite.begin(); zEntry.flag2Restore != 1 && it != mzOpposite.end();
                     it = mzOpposite.upper_bound(it->first)) {
                    AX_ELEMENT* const pzB = it->first;
                    int iFlagB = -1;
                    if (st_GetFlag2RestoreGeometry(vzAttr, pzB, &iFlagB) != 0) {
                        ax_Warn(acName, 1, "st_GetFlag2RestoreGeometry");
                        iFlagB = -1;
                    }
                    // The tests against an original shape go by attribute.
                    // st_CopyOppositeOriginalFaces2Shell copies the whole stored body for a
                    // record, so one record of B already brings in its complete original.
                    Table mzOne;
                    mzOne.emplace(pzB, it->second);
                    // B is going back to its original, so its current faces no longer count. This
                    // attribute is tested against B's original, first as it stands and then
                    // restored, and is flagged only if the second test clears an interference
                    // found by the first.
                    if (iFlagB == 1) {
                        if (!st_Interferes(pfWithOppositeOriginal, pzA, mzOne))
                            continue;
                        if (!st_Interferes(pfBothOriginal, pzA, mzOne)) {
                            zEntry.flag2Restore = 1;
                            break;
                        }
                        continue;
                    }
                    // B stays simplified as far as is known, so the tests against its current
                    // shape need each of its recorded faces, not just the first.
                    List vzOfB;
                    const auto zRangeB = mzOpposite.equal_range(pzB);
                    for (auto itB = zRangeB.first; itB != zRangeB.second; ++itB)
                        vzOfB.push_back(itB->second);
                    if (!st_Interferes(pfBothCurrent, pzA, vzOfB))
                        continue;
                    // The cheapest remedy comes first: restore this attribute alone, then B alone,
                    // then both. If even the two originals interfere, neither flag changes and the
                    // next opposite attribute is examined.
                    if (!st_Interferes(pfWithOriginal, pzA, vzOfB)) {
                        zEntry.flag2Restore = 1;
                        break;
                    }
                    // Example: both flags are -1, the current shapes interfere, and this
                    // attribute's original still hits B, but B's original is clear of the current
                    // shape. B becomes 1, the loop ends, and this entry goes from -1 to 0 below.
                    if (!st_Interferes(pfWithOppositeOriginal, pzA, mzOne)) {
                        if (st_SetFlag2RestoreGeometry(&vzAttr, pzB, 1) != 0)
                            ax_Warn(acName, 2, "st_SetFlag2RestoreGeometry");
                        break;
                    }
                    // Reached when restoring either side alone leaves an interference. Both flags
                    // are set together, since one restoration without the other has just been
                    // shown not to help.
                    if (!st_Interferes(pfBothOriginal, pzA, mzOne)) {
                        if (st_SetFlag2RestoreGeometry(&vzAttr, pzB, 1) != 0)
                            ax_Warn(acName, 2, "st_SetFlag2RestoreGeometry");
                        zEntry.flag2Restore = 1;
                        break;
                    }
                }
            } catch (const StNoVerdict&) {
                // Logged by the test; without a verdict the simplification stays.
                ax_Warn(acName, 3, "st_CheckInterfere");
                if (zEntry.flag2Restore != 1)
                    zEntry.flag2Restore = 0;
                continue;
            }
            // Examined without a reason to restore, so undecided becomes keep. A 1 set above is
            // left alone.
            if (zEntry.flag2Restore == -1)
                zEntry.flag2Restore = 0;
        }
        // Only what was restored is counted and logged, also when a
        // restoration fails part of the way.
        KspAttributeTable vzRestored;
        bool bFailed = false;
        for (const KspAttributeEntry& z : vzAttr) {
            if (z.flag2Restore != 1)
                continue;
            // A failure here leaves the loop instead of the function, so that the restorations
            // already made are still written to the log before the error is raised.
            _AX_BODY* pzStored = nullptr;
            try {
                pzStored = st_StoredBodyOf(z.attribute);
            } catch (const KxuException&) {
                bFailed = true;
                break;
            }
            if (st_AttachLogErrorInfo(pzStored, "Cancelled simplification to suppress interferences") != 0)
                ax_Warn(acName, 4, "st_AttachLogErrorInfo");
            // The number is read before the restoration, which changes the attribute: its list of
            // related faces is empty afterwards. Failing to read it costs only the count, not the
            // restoration.
            int iNum = -1;
            const bool bNum = ax_GetReplacedFacesAttrFeatureNum(z.attribute, &iNum) == 0;
            if (!bNum)
                ax_Warn(acName, 5, "ax_GetReplacedFacesAttrFeatureNum");
            // The first failure stops the pass, and flagged entries after it stay simplified. The
            // entry joins vzRestored only after this call succeeds, which keeps the log and the
            // counts to what was really done.
            if (ax_RestoreReplacedFaces(z.attribute) != 0) {
                ax_ErrorPush(acName, 99, "ax_RestoreReplacedFaces", __FILE__, __LINE__);
                bFailed = true;
                break;
            }
            vzRestored.push_back(z);
            if (pbRestored != nullptr)
                *pbRestored = 1;
            // Features are summed, not attributes: two restored attributes with feature numbers 2
            // and 3 give 5. An unreadable or negative number adds nothing.
            if (pnFeature != nullptr && bNum && iNum >= 0)
                *pnFeature += iNum;
        }
        if (st_WriteLogMessageAboutRestorations(vzRestored, mzCounts) != 0)
            ax_Warn(acName, 6, "st_WriteLogMessageAboutRestorations");
        // Raised after logging, so a caller can receive an error together with *pbRestored equal
        // to 1 and a partial feature count. The body may then have been changed in part.
        if (bFailed)
            AX_RAISE("ax_RestoreReplacedFaces");
        return 0;
    });
}

// Lists each attribute of the table once with the area of its original faces, smallest first. The
// order matters to the decisions, because an entry decided early can set the flag of one that
// comes later.
template <class Table>
int st_OrderAttributes(const Table& mzTable, std::vector<std::pair<AX_ELEMENT*, double>>* pvzOrdered)
{
    return KXU_GUARD_RC("st_GetOrderedAttributeArray", 99, [&] {
        KXU_CHECK(pvzOrdered != nullptr);
        pvzOrdered->clear();
        static const double s_adMeshTol[2] = {0.1, 10.0};
        // upper_bound jumps over further records with the same key, so an attribute with several
        // opposite faces is measured once.
        for (auto it = mzTable.begin(); it != mzTable.end(); it = mzTable.upper_bound(it->first)) {
            _AX_BODY* const pzStored = st_StoredBodyOf(it->first);
            _AX_BODY* pzCurrent = nullptr;
            // The stored body is current only while its area is calculated. The previous current
            // body is put back before iRc is examined, so a failed calculation does not leave the
            // caller working on the stored body.
            const bool bHad = ax_GetCurrentBody(&pzCurrent) == 0;
            if (ax_SetCurrentBody(pzStored) != 0)
                AX_RAISE("ax_SetCurrentBody");
            double dArea = 0.0;
            const int iRc = ax_CalculateBodyFaceArea(s_adMeshTol, pzStored, &dArea);
            if (bHad)
                ax_SetCurrentBody(pzCurrent);
            if (iRc != 0)
                AX_RAISE("ax_CalculateBodyFaceArea");
            pvzOrdered->emplace_back(it->first, dArea);
        }
        // Stable sorting keeps attributes of equal area in table order: areas 4.0, 1.0, 4.0 become
        // 1.0, 4.0, 4.0, with the two larger ones in their former sequence.
        std::stable_sort(pvzOrdered->begin(), pvzOrdered->end(),
                         [](const std::pair<AX_ELEMENT*, double>& a, const std::pair<AX_ELEMENT*, double>& b) {
                             return a.second < b.second;
                         });
        return 0;
    });
}

} // namespace

// The record type must be named because the arguments do not let the compiler deduce it; it has to
// match the value type of the table.
int st_RestoreIntersectGeometryByAttributeTable(const IntersectGeometryTable& mzTable,
                                                const KspRestorationCounts& mzCounts, KspAttributeTable* pvzAttr,
                                                int* pbRestored, int* pnFeature)
{
    return st_RestoreByTable<OppositeFaceRecord>(mzTable, mzCounts, pvzAttr, pbRestored, pnFeature);
}

// Same decisions for opposite faces in several bodies; the records here also carry the instance
// paths that place one body relative to the other.
int st_RestoreIntersectGeometryByAttributeTable(const IntersectGeometryTableAmongBodies& mzTable,
                                                const KspRestorationCounts& mzCounts, KspAttributeTable* pvzAttr,
                                                int* pbRestored, int* pnFeature)
{
    return st_RestoreByTable<OppositeFaceRecordAmongBodies>(mzTable, mzCounts, pvzAttr, pbRestored, pnFeature);
}

// Earlier contents of *pvzOrdered are discarded. The pairs are the source for the attribute table,
// whose entries should be taken in this order.
int st_GetOrderedAttributeArray(const IntersectGeometryTable& mzTable,
                                std::vector<std::pair<AX_ELEMENT*, double>>* pvzOrdered)
{
    return st_OrderAttributes(mzTable, pvzOrdered);
}

int st_GetOrderedAttributeArray(const IntersectGeometryTableAmongBodies& mzTable,
                                std::vector<std::pair<AX_ELEMENT*, double>>* pvzOrdered)
{
    return st_OrderAttributes(mzTable, pvzOrdered);
}

// A flag of -1 is also a regular value, undecided, so only the return code tells it apart from an
// attribute that is not in the table. The output is set to -1 before the search for that second
// case.
int st_GetFlag2RestoreGeometry(const KspAttributeTable& vzAttr, AX_ELEMENT* pzAttr, int* piFlag)
{
    return KXU_GUARD_RC("st_GetFlag2RestoreGeometry", 99, [&] {
        if (piFlag == nullptr)
            AX_RAISE("null pointer");
        *piFlag = -1;
        for (const KspAttributeEntry& z : vzAttr)
            if (z.attribute == pzAttr) {
                *piFlag = z.flag2Restore;
                return 0;
            }
        AX_RAISE("invalid attributes");
    });
}

// An attribute without an entry is an error and is not added, since a flag on a new entry would
// bypass the checks made when the table was built.
int st_SetFlag2RestoreGeometry(KspAttributeTable* pvzAttr, AX_ELEMENT* pzAttr, int iValue)
{
    return KXU_GUARD_RC("st_SetFlag2RestoreGeometry", 99, [&] {
        KXU_CHECK(pvzAttr != nullptr);
        for (KspAttributeEntry& z : *pvzAttr)
            if (z.attribute == pzAttr) {
                z.flag2Restore = iValue;
                return 0;
            }
        AX_RAISE("no conterparts found");
    });
}

// Records one message against the full set of faces of the body. The restoration pass calls it on
// the stored original, before that shape is put back.
int st_AttachLogErrorInfo(_AX_BODY* pzBody, const char* acMessage)
{
    return KXU_GUARD_RC("st_AttachLogErrorInfo", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // The array goes through st_Take on the failing path as well, so whatever the call had
        // already allocated is taken over before the exception leaves.
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_GetAllElement");
        }
        const std::vector<AX_ELEMENT*> vpzFace = st_Take(n, apz);
        // A body without faces is logged with a count of 0 and a null pointer.
        if (ax_LogErrorInfo(pzBody, AX_ERR_FAIL_TO_SIMPLIFY, static_cast<int>(vpzFace.size()),
                            vpzFace.empty() ? nullptr : vpzFace.data(), acMessage) != 0)
            AX_RAISE("ax_LogErrorInfo");
        return 0;
    });
}

// Adds this run's restorations to the counts of earlier ones: a body that comes in with 3 and has
// two attributes restored is reported with 5. The sum is made in a copy, so the caller's map does
// not change. With no restorations the earlier counts are still reported.
int st_WriteLogMessageAboutRestorations(const KspAttributeTable& vzAttr, const KspRestorationCounts& mzCounts)
{
    return KXU_GUARD_RC("st_WriteLogMessageAboutRestorations", 99, [&] {
        KspRestorationCounts mzCopy = mzCounts;
        for (const KspAttributeEntry& z : vzAttr) {
            if (z.flag2Restore != 1)
                continue;
            _AX_BODY* pzBody = nullptr;
            if (st_GetAttrOwnerBody(z.attribute, &pzBody) != 0)
                AX_RAISE("st_GetAttrOwnerBody");
            // A body not yet in the map starts at zero, so its first restoration gives 1.
            ++mzCopy[pzBody];
        }
        if (sp_WriteLogMessageAboutRestorations(mzCopy) != 0)
            AX_RAISE("sp_WriteLogMessageAboutRestorations");
        return 0;
    });
}

// Reports one line per body, for example "    cube [ID:7] : 5". An empty map prints nothing, not
// even the heading.
int sp_WriteLogMessageAboutRestorations(const KspRestorationCounts& mzCounts)
{
    static const char* const acName = "sp_WriteLogMessageAboutRestorations";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (mzCounts.empty())
            return 0;
        std::vector<std::string> vstrLine;
        for (const auto& z : mzCounts) {
            // Zeroed so that the test for an empty name below also holds when ax_GetBodyName
            // writes nothing.
            char acBody[80] = {0};
            const int iRc = ax_GetBodyName(z.first, acBody);
            // A name or id that cannot be read is pushed as an error but does not drop the line:
            // the text falls back to "(no name)" or to id 0, and the count still appears.
            if (iRc != 0)
                ax_ErrorPush(acName, iRc, "ax_GetBodyName", __FILE__, __LINE__);
            int32_t iId = 0;
            if (ax_getidx(z.first, &iId) != 0) {
                ax_ErrorPush(acName, 1, "ax_getidx", __FILE__, __LINE__);
                iId = 0;
            }
            char acLine[1030];
            std::snprintf(acLine, sizeof acLine, "    %s [ID:%d] : %d", (iRc != 0 || acBody[0] == '\0') ? "(no name)" : acBody,
                          static_cast<int>(iId), static_cast<int>(z.second));
            vstrLine.emplace_back(acLine);
        }
        // Shown after the lines are complete, so errors pushed while collecting them cannot fall
        // between the heading and its entries.
        ax_ShowMessageString(ST_MESSAGE_INFO, 0, "Number of geometry restoration performed to avoid interferences");
        for (const std::string& str : vstrLine)
            ax_ShowMessageString(ST_MESSAGE_INFO, 0, str.c_str());
        return 0;
    });
}

// Turns the shell check's findings into a table from simplification to opposite faces, then lets
// st_RestoreIntersectGeometryByAttributeTable decide and restore. *pbRestored and *pnFeature are
// written only by that last call, so they keep their old values when an earlier step fails.
int sp_RestoreAllIntersectGeometryInBody(_AX_BODY* pzBody, const KspRestorationCounts& mzCounts,
                                         const KspIgnoredFacePairs* pmzIgnored, int* pbRestored, int* pnFeature)
{
    static const char* const acName = "sp_RestoreAllIntersectGeometryInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody != nullptr);
        double dTol = 0.0;
        if (ax_GetTolByIndex(0, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Done ahead of the shell check, which then works on the divided faces. A failure is only
        // warned about and the check goes on with the body as it is.
        if (sp_DivideSelfIntOpenFaceInBody(pzBody, 1) != 0)
            ax_Warn(acName, 1, "sp_DivideSelfIntOpenFaceInBody");
        // Records of an earlier check would be collected below along with the new ones and could
        // name faces that have changed since, so failing to remove them ends the run.
        if (ax_RemoveAttributeOwnerAll(pzBody, ST_CHECK_SELF_INTERSECTING_SHELL) != 0)
            AX_RAISE("ax_RemoveAttributeOwnerAll");
        {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &n, &apz) != 0) {
                st_Take(n, apz);
                AX_RAISE("ax_DoForAllWithData");
            }
            // A shell that cannot be checked is warned about and the others still get their turn;
            // its interferences are then missing from the table.
            for (AX_ELEMENT* pzShell : st_Take(n, apz))
                if (st_CheckShellSelfIntersectWithAllFaces(pzShell, &dTol) != 0)
                    ax_Warn(acName, 2, "st_CheckShellSelfIntersectWithAllFaces");
        }
        int32_t iBody = -1;
        if (ax_getidx(pzBody, &iBody) != 0)
            AX_RAISE("ax_getidx");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllAttributeTypeOwner(pzBody, ST_CHECK_SELF_INTERSECTING_SHELL, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        }
        IntersectGeometryTable mzTable;
        for (AX_ELEMENT* pzError : st_Take(n, apz)) {
            if (pzError == nullptr)
                continue;
            int bExplained = 0;
            // An intersection that comes from a self-intersecting loop is not held against a
            // simplification. When this cannot be determined the record is dropped too, so doubt
            // leads to keeping the simplification.
            if (sp_IsShellSelfintersectionBySelfIntersectingLoop(pzError, &bExplained) != 0) {
                ax_Warn(acName, 3, "sp_IsShellSelfintersectionBySelfIntersectingLoop");
                continue;
            }
            if (bExplained)
                continue;
            AX_ELEMENT* pzShell = nullptr;
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            double dDist = 0.0;
            double adUv0[2];
            double adUv1[2];
            if (ck_GetErrorInfoShellSelfIntersect(pzError, &pzShell, &apzFace[0], &apzFace[1], &dDist, adUv0, adUv1) !=
                0)
                AX_RAISE("ck_GetErrorInfoShellSelfIntersect");
            // A record naming one face means the face meets itself. Made into a pair, face 12
            // becomes its own opposite; if it belongs to a simplification, the self-intersection
            // pass will flag that attribute for restoration.
            if (apzFace[1] == nullptr)
                apzFace[1] = apzFace[0];
            // The pair is looked at from both sides, and a side counts when its face belongs to a
            // simplification. Two simplified faces therefore yield two records, one under each
            // attribute, and two untouched faces yield none.
            for (int i = 0; i < 2; ++i) {
                AX_ELEMENT* pzAttr = nullptr;
                if (apzFace[i] == nullptr || !st_IsRelatedTo(apzFace[i], &pzAttr))
                    continue;
                AX_ELEMENT* const pzOther = apzFace[1 - i];
                if (pmzIgnored != nullptr) {
                    // Ignored pairs are given in original face ids. A face without one, reported
                    // as a value below 1, is looked up by its present id instead.
                    int32_t iOtherOrg = KelBody4Trial::GetOriginalFaceId(pzOther);
                    if (iOtherOrg < 1 && ax_getidx(pzOther, &iOtherOrg) != 0)
                        AX_RAISE("ax_getidx");
                    const int32_t iThisOrg = KelBody4Trial::GetOriginalFaceId(apzFace[i]);
                    const auto zRange = pmzIgnored->equal_range(iThisOrg);
                    // The pair is directed, from this face to the other. An entry 5 to 9 drops
                    // face 9 as an opposite of face 5; dropping 5 as an opposite of 9 needs an
                    // entry 9 to 5. A face without an original id is not ignored by this test.
                    if (iThisOrg > 0 && std::any_of(zRange.first, zRange.second,
                                                    [&](const std::pair<const int32_t, int32_t>& z) {
                                                        return z.second == iOtherOrg;
                                                    }))
                        continue;
                }
                OppositeFaceRecord zRecord;
                if (ax_getidx(pzOther, &zRecord.faceId) != 0)
                    AX_RAISE("ax_getidx");
                zRecord.bodyId = iBody;
                // The same two faces can be reported more than once, and a face paired with itself
                // comes up twice in this loop. Comparing face ids is enough, because the records
                // made here share one body id.
                const auto zRange = mzTable.equal_range(pzAttr);
                if (std::none_of(zRange.first, zRange.second, [&](const std::pair<AX_ELEMENT* const, OppositeFaceRecord>& z) {
                        return z.second.faceId == zRecord.faceId;
                    }))
                    mzTable.emplace_hint(zRange.second, pzAttr, zRecord);
            }
        }
        std::vector<std::pair<AX_ELEMENT*, double>> vzOrdered;
        if (st_GetOrderedAttributeArray(mzTable, &vzOrdered) != 0)
            AX_RAISE("st_GetOrderedAttributeArray");
        // Entries start undecided and in ascending order of original area. They come from the keys
        // of mzTable, which ensures that each has at least one record when it is classified.
        KspAttributeTable vzAttr;
        for (const auto& z : vzOrdered)
            vzAttr.push_back({z.first, -1});
        if (st_RestoreIntersectGeometryByAttributeTable(mzTable, mzCounts, &vzAttr, pbRestored, pnFeature) != 0)
            AX_RAISE("st_RestoreIntersectGeometryByAttributeTable");
        if (ax_RecoverOpenLoopInBody(pzBody) != 0)
            AX_RAISE("ax_RecoverOpenLoopInBody");
        return 0;
    });
}

// For a caller without earlier counts or exempt pairs; the log then shows this run's restorations
// alone.
int sp_RestoreAllIntersectGeometryInBody(_AX_BODY* pzBody, int* pbRestored, int* pnFeature)
{
    const KspRestorationCounts mzEmpty;
    return sp_RestoreAllIntersectGeometryInBody(pzBody, mzEmpty, nullptr, pbRestored, pnFeature);
}
