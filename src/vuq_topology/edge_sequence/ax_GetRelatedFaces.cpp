/*
 * Walks the uv-curves of a loop and gathers the distinct faces on the other side of their edges.
 * The main function counts the uv-curves, allocates a face array of that size and passes it to the
 * visitor through a RelatedFaces record. The visitor fills the array, and ids are then read in the
 * same order if wanted. Ownership moves to the caller only at the end, when nothing can fail any
 * more.
 */
#include "vuq_topology/edge_sequence/ax_GetRelatedFaces.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"

#include "vuq_utility/KutAutoPtr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

enum : int {
    RF_RC_NULL = 1,
    RF_RC_LOOP_UVC = 11,
    RF_RC_FACE_ARRAY = 12,
    RF_RC_VISIT = 13,
    RF_RC_ID_ARRAY = 21,
    RF_RC_ID = 22,
};
enum : int { RF_STOP_ON_CODE = 1 };

// State carried from visit to visit: the first nFace entries of apzFace are filled and distinct,
// and nRoom is its capacity. The array is borrowed; the KutAutoPtr in ax_GetRelatedFaces owns it.
struct RelatedFaces {
    int nFace = 0;
    int nRoom = 0;
    AX_ELEMENT** apzFace = nullptr;
};

// Visitor over the loop's uv-curves: the partner's face joins the list the
// first time it is met.
int st_CollectRelatedFaceOfUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    return KTP_STEP_GUARD("st_CollectRelatedFaceOfUvc", [&] {
        auto* pz = reinterpret_cast<RelatedFaces*>(static_cast<intptr_t>(lData));
        if (pz == nullptr)
            KTP_RAISE(1, "NULL pointer");
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
            KTP_RAISE(11, "ax_GetUvcNextInEdge");
        // A missing partner is no error here, unlike in ax_GetRelatedFaceFromWorkUvc, which raises
        // -1 for it.
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzPartner, &pzFace) != 0)
            KTP_RAISE(12, "ax_GetUvcFace");
        // Searches only the filled part, so partners in faces A, A, B, A leave the list A, B.
        AX_ELEMENT** apzEnd = pz->apzFace + pz->nFace;
        if (pzFace == nullptr || std::find(pz->apzFace, apzEnd, pzFace) != apzEnd)
            return 0;
        // A visit adds at most one face, so the room runs out only if more uv-curves are visited
        // than were counted.
        if (pz->nFace >= pz->nRoom)
            KTP_RAISE(1, "uv-curve outside its loop");
        // Must stay behind the duplicate test, or a face met by three uv-curves would be raised
        // three times.
        if (ax_IncrementFaceModification(pzFace) != 0)
            KTP_RAISE(13, "ax_IncrementFaceModification");
        pz->apzFace[pz->nFace++] = pzFace;
        return 0;
    });
}

// Turns an allocation exception into the caller's step code, which keeps 12 and 21 apart. A
// negative count becomes 0, as the cast to size_t would make it huge.
template <class T>
void st_Allocate(KutAutoPtr<T>& a, int n, int iCode)
{
    try {
        a.Allocate(static_cast<size_t>(n > 0 ? n : 0));
    } catch (KxuException&) {
        KTP_RAISE(iCode, "ax_calloc");
    }
}

} // namespace

int ax_GetRelatedFaces(AX_ELEMENT* pzLoop, int* pnFace, AX_ELEMENT*** ppzFace, int** ppiId)
{
    return KTP_STEP_GUARD("ax_GetRelatedFaces", [&] {
        if (pnFace == nullptr || ppzFace == nullptr)
            KTP_RAISE(RF_RC_NULL, "NULL pointer");
        *pnFace = 0;
        *ppzFace = nullptr;
        if (ppiId != nullptr)
            *ppiId = nullptr;
        int nUvc = 0;
        // With a null array this call serves only to get the count.
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, nullptr) != 0)
            KTP_RAISE(RF_RC_LOOP_UVC, "ax_GetLoopAllUVc");
        KutAutoPtr<AX_ELEMENT*> apzFace;
        st_Allocate(apzFace, nUvc, RF_RC_FACE_ARRAY);
        RelatedFaces zFaces{0, nUvc, apzFace.Get()};
        // The visitor's data is an int64_t, so the record's address travels as an integer and is
        // cast back there; zFaces has to live until the visit ends.
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CollectRelatedFaceOfUvc, RF_STOP_ON_CODE,
                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&zFaces))) != 0)
            KTP_RAISE(RF_RC_VISIT, "ax_DoForAllWithData");
        // The outputs still hold the 0 and nulls set on entry, so no faces is a success without
        // arrays.
        if (zFaces.nFace == 0)
            return 0;
        KutAutoPtr<int> aiId;
        if (ppiId != nullptr) {
            // Sized like the face array; only the first nFace entries are given ids.
            st_Allocate(aiId, nUvc, RF_RC_ID_ARRAY);
            for (int i = 0; i < zFaces.nFace; ++i) {
                int32_t iId = 0;
                if (ax_getidx(zFaces.apzFace[i], &iId) != 0)
                    KTP_RAISE(RF_RC_ID, "ax_getidx");
                aiId[static_cast<size_t>(i)] = iId;
            }
            *ppiId = aiId.Detach();
        }
        *pnFace = zFaces.nFace;
        *ppzFace = apzFace.Detach();
        return 0;
    });
}
