/*
 * Stores a recognised hole as an attribute on its faces and reads it back. The creators all end in
 * the seven-argument sp_CreateGeneralHoleAttr, which builds the hole attribute, an optional
 * partial-use attribute attached to it, and a text entry with the size; sp_GetInforGeneralHoleAttr
 * walks the same structure back into arrays. The attribute type alone tells the kinds apart, so
 * the pocket, through-hole and slot wrappers differ just in the constant they pass. New attributes
 * stay in st_NewAttr holders until the last step has succeeded, and the reader fills its outputs
 * only after its last read.
 */
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <vector>

namespace {

// The size entry's buffer.
const size_t ST_SIZE_BUFFER = 88;

// A count of zero or less, or a null array, gives an empty vector, so callers can loop over the
// result without checking again.
std::vector<AX_ELEMENT*> st_Elements(int n, AX_ELEMENT* const* apz)
{
    return n > 0 && apz != nullptr ? std::vector<AX_ELEMENT*>(apz, apz + n) : std::vector<AX_ELEMENT*>();
}

// Finding no attribute is a success with *ppzHole null; callers must test the pointer as well as
// the code. acName is the public function's name, so that a failure is reported under the function
// that was called.
int st_Related(const char* acName, int iType, AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole)
{
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (ppzHole == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzHole = nullptr;
        std::vector<AX_ELEMENT*> vpz;
        if (!sprec::GetRelated(pzElement, iType, &vpz))
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        // The choice between several holes is left to the caller: *ppzHole was cleared above and
        // stays null with code 12.
        if (vpz.size() >= 2)
            return ax_Fail(acName, 12, "there are 2 or more attributes");
        if (!vpz.empty())
            *ppzHole = vpz[0];
        return 0;
    });
}

// The faces among an attribute's elements, in element order.
std::vector<AX_ELEMENT*> st_Faces(const std::vector<AX_ELEMENT*>& vpzElement)
{
    std::vector<AX_ELEMENT*> vpz;
    for (AX_ELEMENT* pz : vpzElement) {
        int iType = 0;
        // Raises instead of skipping the element, so that a shortened list is not taken for the
        // full one. The raise passes through this helper, which therefore has to be called inside
        // a guard.
        if (!sprec::GetElementType(pz, &iType))
            AX_RAISE("ax_GetElementType");
        if (iType == AX_TYPE_FACE)
            vpz.push_back(pz);
    }
    return vpz;
}

} // namespace

// The order matters: the hole must exist before faces and the partial-use attribute can be
// attached to it, and both holders let go only after the size is written. Until then an early exit
// still finds the attributes in zHole and zPartial.
int sp_CreateGeneralHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated, AX_ELEMENT* const* apzRelated,
                             int iType, double dSize, AX_ELEMENT** ppzHole)
{
    static const char* const acName = "sp_CreateGeneralHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        // nRelated of 0 is valid with a null array, which is what the overload without related
        // faces passes. A positive nRelated with a null array is refused here, before anything is
        // created.
        if (nFace <= 0 || apzFace == nullptr || nRelated < 0 || (nRelated > 0 && apzRelated == nullptr))
            AX_RAISE("Given elements are not in a common body");
        const std::vector<AX_ELEMENT*> vpzFace = st_Elements(nFace, apzFace);
        _AX_BODY* pzBody = nullptr;
        if (sprec::CommonBody(vpzFace, &pzBody) != sprec::st_CreateStep::None)
            AX_RAISE("Given elements are not in a common body");
        // Any attach that does not attach is a failure here.
        sprec::st_NewAttr zHole;
        // Read once, before either attribute exists, and used for both ids. With a highest id of 7
        // the hole gets 8 and the partial-use attribute 9.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        if (ax_CreateAttribute(iMaxId + 1, iType, pzBody, zHole.Out()) != 0 || zHole.Get() == nullptr)
            AX_RAISE("ax_CreateAttribute");
        // Every non-zero code ends the creation, AX_ATTACH_ALREADY included, which
        // sp_CreateHoleAttr accepts.
        for (AX_ELEMENT* pz : vpzFace)
            if (ax_AttachAttribute(pz, zHole.Get()) != 0)
                AX_RAISE("ax_AttachAttribute");
        // Declared outside the block so that it still holds the attribute while the size is
        // formatted and added. It is destroyed before zHole, the reverse of their declaration.
        sprec::st_NewAttr zPartial;
        if (nRelated > 0) {
            if (ax_CreateAttribute(iMaxId + 2, SP_ATTR_TYPE_GENERAL_PARTIAL_USE, pzBody, zPartial.Out()) != 0 ||
                zPartial.Get() == nullptr)
                AX_RAISE("ax_CreateAttribute");
            for (AX_ELEMENT* pz : st_Elements(nRelated, apzRelated))
                if (ax_AttachAttribute(pz, zPartial.Get()) != 0)
                    AX_RAISE("ax_AttachAttribute");
            // This makes the partial-use attribute an element of the hole itself. The reader
            // depends on it: it looks for the related faces through the hole's element list.
            if (ax_AttachAttribute(zPartial.Get(), zHole.Get()) != 0)
                AX_RAISE("ax_AttachAttribute");
        }
        // A hole without its size could not be read back: the entry must go
        // in.
        char acSize[ST_SIZE_BUFFER];
        // One digit before the point and 16 after it make 17 significant digits, enough for a
        // double to survive the trip through text. A size of 0.5 becomes 5.0000000000000000E-01,
        // 22 characters padded with three leading blanks to 25.
        if (mog_sprintf(acSize, "%25.16E", dSize) < 0)
            AX_RAISE("mog_sprintf");
        const char* const aacText[1] = {acSize};
        if (ax_addatr(zHole.Get(), 1, aacText) != 0)
            AX_RAISE("ax_addatr");
        // Nothing after this point can fail, so both attributes can be let go. Releasing earlier
        // would leave a half-built hole in the body when a later step raises.
        zPartial.Release();
        AX_ELEMENT* const pzHole = zHole.Release();
        // Written only on success; after a failure the caller's pointer keeps its old value.
        if (ppzHole != nullptr)
            *ppzHole = pzHole;
        return 0;
    });
}

// With 0 related faces no partial-use attribute is created, and the reader later reports a related
// count of 0.
int sp_CreateGeneralHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int iType, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralHoleAttr(nFace, apzFace, 0, nullptr, iType, dSize, ppzHole);
}

int sp_CreateGeneralPocketHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                   AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralHoleAttr(nFace, apzFace, nRelated, apzRelated, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, dSize,
                                    ppzHole);
}

int sp_CreateGeneralPocketHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralPocketHoleAttr(nFace, apzFace, 0, nullptr, dSize, ppzHole);
}

int sp_CreateGeneralThroughHoleAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                    AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralHoleAttr(nFace, apzFace, nRelated, apzRelated, SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, dSize,
                                    ppzHole);
}

int sp_CreateGeneralThroughHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralThroughHoleAttr(nFace, apzFace, 0, nullptr, dSize, ppzHole);
}

int sp_CreateGeneralThroughSlotAttr(int nFace, AX_ELEMENT* const* apzFace, int nRelated,
                                    AX_ELEMENT* const* apzRelated, double dSize, AX_ELEMENT** ppzHole)
{
    return sp_CreateGeneralHoleAttr(nFace, apzFace, nRelated, apzRelated, SP_ATTR_TYPE_GENERAL_THROUGH_SLOT, dSize,
                                    ppzHole);
}

// Works in three stages: read everything into locals, allocate the arrays, then write the outputs.
// A failure in the first two leaves all the caller's variables as they were.
int sp_GetInforGeneralHoleAttr(AX_ELEMENT* pzHole, int iType, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                               AX_ELEMENT*** papzRelated, double* pdSize)
{
    static const char* const acName = "sp_GetInforGeneralHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        int iAttrType = 0;
        if (!sprec::GetType(pzHole, &iAttrType))
            AX_RAISE("ax_GetAttrType");
        if (iAttrType != iType)
            AX_RAISE("Illegal attribute type!");
        double dSize = 0.0;
        // The size is parsed only when asked for, so the faces of a hole with an unreadable size
        // entry can still be fetched by passing a null pdSize.
        if (pdSize != nullptr && !sprec::ReadReals(pzHole, 0, 1, &dSize))
            AX_RAISE("ax_GetAttrData");
        std::vector<AX_ELEMENT*> vpzFace, vpzRelated;
        // The counts decide what is read. An array pointer passed without its count is ignored
        // without an error and is not written.
        if (pnFace != nullptr || pnRelated != nullptr) {
            std::vector<AX_ELEMENT*> vpzElement;
            if (!sprec::GetElements(pzHole, &vpzElement))
                AX_RAISE("ax_GetAttrAllElements");
            // The element list also holds the partial-use attribute when there is one; the filter
            // keeps it out of the face array.
            vpzFace = st_Faces(vpzElement);
            // The faces of the (one) partial-use attribute; a later one
            // replaces an earlier.
            for (AX_ELEMENT* pz : vpzElement) {
                int iElementType = 0, iPartType = 0;
                if (!sprec::GetElementType(pz, &iElementType))
                    AX_RAISE("ax_GetElementType");
                // Faces are passed over first, because the attribute type is asked only of
                // elements that are attributes.
                if (iElementType != AX_TYPE_ATTRIBUTE)
                    continue;
                if (!sprec::GetType(pz, &iPartType))
                    AX_RAISE("ax_GetAttrType");
                if (iPartType != SP_ATTR_TYPE_GENERAL_PARTIAL_USE)
                    continue;
                std::vector<AX_ELEMENT*> vpzPart;
                if (!sprec::GetElements(pz, &vpzPart))
                    AX_RAISE("ax_GetAttrAllElements");
                vpzRelated = st_Faces(vpzPart);
            }
        }
        // Hand out only when every read succeeded.
        AX_ELEMENT** apzFace = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        if (pnFace != nullptr && papzFace != nullptr && !sprec::HandOut(vpzFace, &apzFace))
            AX_RAISE("ax_calloc");
        // By now the face array may already be allocated while the caller has not received it, so
        // it has to be freed here or it would leak.
        if (pnRelated != nullptr && papzRelated != nullptr && !sprec::HandOut(vpzRelated, &apzRelated)) {
            // ax_free takes the address of a void pointer, hence the copy.
            void* pv = apzFace;
            ax_free(&pv);
            AX_RAISE("ax_calloc");
        }
        // The count is written even when papzFace is null, so a caller can ask for the number of
        // faces alone.
        if (pnFace != nullptr) {
            *pnFace = static_cast<int>(vpzFace.size());
            if (papzFace != nullptr)
                *papzFace = apzFace;
        }
        if (pnRelated != nullptr) {
            *pnRelated = static_cast<int>(vpzRelated.size());
            if (papzRelated != nullptr)
                *papzRelated = apzRelated;
        }
        if (pdSize != nullptr)
            *pdSize = dSize;
        return 0;
    });
}

int sp_GetInfoGeneralThroughSlotAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                                     AX_ELEMENT*** papzRelated, double* pdSize)
{
    return sp_GetInforGeneralHoleAttr(pzHole, SP_ATTR_TYPE_GENERAL_THROUGH_SLOT, pnFace, papzFace, pnRelated,
                                      papzRelated, pdSize);
}

int sp_GetRelatedGeneralPocketHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole)
{
    return st_Related("sp_GetRelatedGeneralPocketHoleAttr", SP_ATTR_TYPE_GENERAL_POCKET_HOLE, pzElement, ppzHole);
}

int sp_GetRelatedGeneralThroughHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole)
{
    return st_Related("sp_GetRelatedGeneralThroughHoleAttr", SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, pzElement, ppzHole);
}

// No guard and no translation to 99 here: the return code is that of the listing function.
int sp_GetAllGeneralThroughHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, pnAttr, papzAttr);
}

int sp_GetAllGeneralPocketHoleAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, pnAttr, papzAttr);
}
