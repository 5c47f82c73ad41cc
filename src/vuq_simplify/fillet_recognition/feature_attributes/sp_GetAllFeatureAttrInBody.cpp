// Listings of the body's feature attributes of one kind, in the order of
// the body's attribute list.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The attributes of the kind; false when they cannot be listed.
bool st_List(AX_ELEMENT* pzBody, int iAttrType, std::vector<AX_ELEMENT*>* pvpz)
{
    pvpz->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // A null body counts as a failed listing and is never passed on. An empty listing is a success
    // with no entries.
    const bool bListed = pzBody != nullptr && ax_GetAllAttributeTypeOwner(pzBody, iAttrType, &n, &apz) == 0;
    for (int i = 0; bListed && apz != nullptr && i < n; ++i) {
        // Null entries are dropped, so the result can be shorter than the n reported by the
        // listing.
        if (apz[i] != nullptr)
            pvpz->push_back(apz[i]);
    }
    // The block is released on success and failure alike; only the element pointers copied above
    // live on.
    void* pv = apz;
    ax_free(&pv);
    return bListed;
}

// Both outputs optional; nothing written on failure.
bool st_Put(const std::vector<AX_ELEMENT*>& vpz, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    // The array comes first because it is the step that can fail. The count is written only after
    // it, so a failed allocation leaves *pnAttr as it was.
    if (papzAttr != nullptr && !sprec::HandOut(vpz, papzAttr))
        return false;
    if (pnAttr != nullptr)
        *pnAttr = static_cast<int>(vpz.size());
    return true;
}

// Shared by the plain listings below. The name passed in is that of the public function, so the
// error record points to the one the caller used. Result 11 means the listing failed, 12 that the
// output array could not be allocated.
int st_GetAll(const char* acName, AX_ELEMENT* pzBody, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    std::vector<AX_ELEMENT*> vpz;
    if (!st_List(pzBody, iAttrType, &vpz))
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    if (!st_Put(vpz, pnAttr, papzAttr))
        return ax_Fail(acName, 12, "ax_calloc");
    return 0;
}

} // namespace

int sp_GetAllFilletAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllFilletAttrInBody", pzBody, SP_ATTR_TYPE_FILLET, pnAttr, papzAttr);
}

int sp_GetAllFilletCornerAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllFilletCornerAttrInBody", pzBody, SP_ATTR_TYPE_FILLET_CORNER, pnAttr, papzAttr);
}

int sp_GetAllNonTargetFilletFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllNonTargetFilletFaceAttrInBody", pzBody, SP_ATTR_TYPE_NON_TARGET_FILLET_FACE, pnAttr,
                     papzAttr);
}

int sp_GetAllChamferAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllChamferAttrInBody", pzBody, SP_ATTR_TYPE_CHAMFER, pnAttr, papzAttr);
}

int sp_GetAllChamferFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllChamferFaceAttrInBody", pzBody, SP_ATTR_TYPE_CHAMFER_FACE, pnAttr, papzAttr);
}

int sp_GetAllChamferCornerAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return st_GetAll("sp_GetAllChamferCornerAttrInBody", pzBody, SP_ATTR_TYPE_CHAMFER_CORNER, pnAttr, papzAttr);
}

// Unlike the other listings, this one leaves out fillet-face attributes whose face also has a
// fillet-corner attribute. With three attributes, one of them on a corner face, the caller gets
// two, still in list order. Every failure ends as 99 through the guard, so a caller cannot tell
// the causes apart by the result.
int sp_GetAllFilletFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("sp_GetAllFilletFaceAttrInBody", 99, [&] {
        std::vector<AX_ELEMENT*> vpz;
        if (!st_List(pzBody, SP_ATTR_TYPE_FILLET_FACE, &vpz))
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        std::vector<AX_ELEMENT*> vpzKept;
        for (AX_ELEMENT* pzAttr : vpz) {
            AX_ELEMENT* pzFace = nullptr;
            // Only the face is needed; the other outputs are passed as null.
            if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            AX_ELEMENT* pzCorner = nullptr;
            // An attribute without a face skips the corner lookup. pzCorner then stays null, so
            // the attribute is kept.
            if (pzFace != nullptr && sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            if (pzCorner == nullptr)
                vpzKept.push_back(pzAttr);
        }
        // The filtered list is handed out, so the count matches the kept attributes and not those
        // found in the body.
        if (!st_Put(vpzKept, pnAttr, papzAttr))
            AX_RAISE("ax_calloc");
        return 0;
    });
}
