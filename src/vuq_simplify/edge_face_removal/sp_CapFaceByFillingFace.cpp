/*
 * Keeps a cap mark on faces as an integer property of their object-model elements, and sets,
 * tests, removes and lists it. The mark, test and unmark functions first cast the face to its
 * KxmBrepFace and still return 0 when the cast gives null. The listing walks the body's faces and
 * asks the test function about each one, so both agree on what counts as marked. Every entry point
 * runs inside a guard that has 99 as its error result.
 */
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"

#include <vector>

namespace {

// Setting, reading and removing all go through this one key. With a changed text, marks already
// set under the old one would no longer be found.
const char* const ST_CAP_FACE_KEY = "$SP_CapFaceByFillingHole";
const int32_t ST_CAP_FACE_VALUE = 1;

mox::KxmSmartPtr<mox::KxmBrepFace> st_Element(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

}  // namespace

int sp_MarkCapFaceByFillingFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("sp_MarkCapFaceByFillingFace", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
        if (!pz.IsNull())
            pz->SetIntegerProperty(mox::KxmPropertyKey(ST_CAP_FACE_KEY), ST_CAP_FACE_VALUE);
        return 0;
    });
}

int sp_IsCapFaceByFillingFace(AX_ELEMENT* pzFace, int* pbIsCapFace)
{
    return KXU_GUARD_RC("sp_IsCapFaceByFillingFace", 99, [&] {
        AX_CHECK(pbIsCapFace);
        *pbIsCapFace = 0;
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
        int32_t iValue = 0;
        // The property must exist and hold exactly 1; a face carrying the key with another value,
        // say 2, reads as not marked.
        if (!pz.IsNull() && pz->GetIntegerProperty(mox::KxmPropertyKey(ST_CAP_FACE_KEY), &iValue) &&
            iValue == ST_CAP_FACE_VALUE)
            *pbIsCapFace = 1;
        return 0;
    });
}

int sp_UnmarkCapFaceByFillingFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("sp_UnmarkCapFaceByFillingFace", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
        if (!pz.IsNull())
            pz->RemoveProperty(mox::KxmPropertyKey(ST_CAP_FACE_KEY));
        return 0;
    });
}

int sp_GetBodyAllNewCapFacesInBody(AX_ELEMENT* pzBody, int* pnCapFace, AX_ELEMENT*** papzCapFace)
{
    static const char* const acName = "sp_GetBodyAllNewCapFacesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnCapFace);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<AX_ELEMENT*> vCap;
        for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nFace, apzFace)) {
            int bCap = 0;
            // A face whose test fails is left out of the list without ending the listing.
            if (sp_IsCapFaceByFillingFace(pzFace, &bCap) == 0 && bCap == 1)
                vCap.push_back(pzFace);
        }
        *pnCapFace = static_cast<int>(vCap.size());
        // The count is already written here, so a caller can pass null to learn just the number.
        if (papzCapFace == nullptr)
            return 0;
        *papzCapFace = nullptr;
        // With no marked face the array stays null beside a count of 0, and nothing is allocated.
        if (vCap.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(vCap.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        for (size_t i = 0; i < vCap.size(); ++i)
            apz[i] = vCap[i];
        *papzCapFace = apz;
        return 0;
    });
}
