/*
 * Gives simplified faces their original shape back where they run into another body or another
 * instance. An external checker reports pairs of interfering faces by id; these become a table
 * from replaced-faces attribute to the faces opposite it, the attributes are put in order, and the
 * restoration works through them. Failures are raised inside guarded blocks, which turn them into
 * return code 99.
 */
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// An unknown id raises instead of returning null, so callers can use the result without a test.
_AX_BODY* st_BodyOfId(int32_t iId)
{
    AX_ELEMENT* pzBody = nullptr;
    if (ax_ckbdid(iId, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_ckbdid");
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
}

AX_ELEMENT* st_FaceOfId(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_SearchElementByIdInBody");
    return pzFace;
}

// Both instance paths count: the same two faces meeting in another pair of instances make a
// separate record.
bool st_SameRecord(const OppositeFaceRecordAmongBodies& a, const OppositeFaceRecordAmongBodies& b)
{
    return a.faceId == b.faceId && a.bodyId == b.bodyId && a.facePath == b.facePath && a.ownPath == b.ownPath;
}

} // namespace

int st_CreateIntersectGeometryTableAmongBodies(const InterferenceCheckResultList& vzResult,
                                               IntersectGeometryTableAmongBodies* pmzTable)
{
    // Records are added to what the table already holds, and a failure midway leaves those entered
    // so far.
    return KXU_GUARD_RC("st_CreateIntersectGeometryTableAmongBodies", 99, [&] {
        KXU_CHECK(pmzTable != nullptr);
        for (const InterferenceCheckResult& zResult : vzResult) {
            // A result without a valid body id on both sides is skipped, not treated as an error.
            if (zResult.side[0].bodyId < 1 || zResult.side[1].bodyId < 1)
                continue;
            _AX_BODY* const apzBody[2] = {st_BodyOfId(zResult.side[0].bodyId), st_BodyOfId(zResult.side[1].bodyId)};
            for (const auto& zPair : zResult.facePairs) {
                const int32_t aiFace[2] = {zPair.first, zPair.second};
                AX_ELEMENT* const apzFace[2] = {st_FaceOfId(apzBody[0], aiFace[0]),
                                                st_FaceOfId(apzBody[1], aiFace[1])};
                // Each pair is looked at from both sides. For the pair (12, 40) with both faces
                // simplified, the attribute of 12 gets a record of 40 and the attribute of 40 one
                // of 12. A face without an attribute gets none, as there is nothing to restore.
                for (int j = 0; j < 2; ++j) {
                    bool bRelated = false;
                    AX_ELEMENT* pzAttr = nullptr;
                    if (ax_IsRelated2ReplacedFacesAttr(apzFace[j], &bRelated, &pzAttr) != 0)
                        AX_RAISE("ax_IsRelated2ReplacedFacesAttr");
                    if (!bRelated || pzAttr == nullptr)
                        continue;
                    OppositeFaceRecordAmongBodies zRecord;
                    zRecord.faceId = aiFace[1 - j];
                    zRecord.bodyId = zResult.side[1 - j].bodyId;
                    zRecord.facePath = zResult.side[1 - j].instancePath;
                    zRecord.ownPath = zResult.side[j].instancePath;
                    const auto zRange = pmzTable->equal_range(pzAttr);
                    // The hint is the end of the attribute's range, so its records stay in the
                    // order in which they were found.
                    if (std::none_of(zRange.first, zRange.second,
                                     [&](const auto& z) { return st_SameRecord(z.second, zRecord); }))
                        pmzTable->emplace_hint(zRange.second, pzAttr, zRecord);
                }
            }
        }
        return 0;
    });
}

int sp_RestoreAllIntersectGeometryAmongBodies()
{
    return KXU_GUARD_RC("sp_RestoreAllIntersectGeometryAmongBodies", 99, [&] {
        InterferenceCheckResultList vzResult;
        if (st_CheckBodiesInterfereByExternalExe(&vzResult) != 0)
            AX_RAISE("st_CheckBodiesInterfereByExternalExe");
        if (vzResult.empty())
            return 0;
        IntersectGeometryTableAmongBodies mzTable;
        if (st_CreateIntersectGeometryTableAmongBodies(vzResult, &mzTable) != 0)
            AX_RAISE("st_CreateIntersectGeometryTableAmongBodies");
        // The table has its own copies of the ids and paths, so the results are no longer needed.
        vzResult.clear();
        std::vector<std::pair<AX_ELEMENT*, double>> vzOrdered;
        if (st_GetOrderedAttributeArray(mzTable, &vzOrdered) != 0)
            AX_RAISE("st_GetOrderedAttributeArray");
        KspAttributeTable vzAttr;
        // Only the order is carried over; the number beside each attribute is dropped.
        for (const auto& z : vzOrdered)
            vzAttr.push_back({z.first, -1});
        const KspRestorationCounts mzCounts;
        if (st_RestoreIntersectGeometryByAttributeTable(mzTable, mzCounts, &vzAttr, nullptr, nullptr) != 0)
            AX_RAISE("st_RestoreIntersectGeometryByAttributeTable");
        return 0;
    });
}
