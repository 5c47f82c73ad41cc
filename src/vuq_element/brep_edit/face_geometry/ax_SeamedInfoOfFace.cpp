/*
 * Keeps one integer property on a B-rep face, where 0 stands for no mark. Each entry point
 * resolves its handle through st_Face, which raises on a wrong one, and runs inside KXU_GUARD_RC,
 * which turns the exception into 99.
 */
#include "vuq_element/brep_edit/face_geometry/ax_SeamedInfoOfFace.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepFace;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_SEAM_RC_FAILED = 99 };

const char* const s_acSeamedInfoKey = "$SeamedInfo";

KxmSmartPtr<KxmBrepFace> st_Face(AX_ELEMENT* pzFace)
{
    return vuq::st_BrepOrRaise<KxmBrepFace>(pzFace, "pzFace is not a face");
}

void st_Remove(const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    pzFace->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acSeamedInfoKey));
}

} // namespace

int ax_SetSeamedInfoOfFace(AX_ELEMENT* pzFace, int iStatus)
{
    return KXU_GUARD_RC("ax_SetSeamedInfoOfFace", static_cast<int>(AX_SEAM_RC_FAILED), [&] {
        KxmSmartPtr<KxmBrepFace> pz = st_Face(pzFace);
        // A stored 0 would make the query report a mark that exists with status 0, so 0 takes the
        // removal path.
        if (iStatus == 0)
            st_Remove(pz);
        else
            pz->SetIntegerProperty(mox::KxmPropertyKey(s_acSeamedInfoKey), iStatus);
        return 0;
    });
}

int ax_RemoveSeamedInfoOfFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_RemoveSeamedInfoOfFace", static_cast<int>(AX_SEAM_RC_FAILED), [&] {
        st_Remove(st_Face(pzFace));
        return 0;
    });
}

int ax_SeamedInfoOfFaceIsMarked(AX_ELEMENT* pzFace, int* pbExists, int* piStatus)
{
    return KXU_GUARD_RC("ax_SeamedInfoOfFaceIsMarked", static_cast<int>(AX_SEAM_RC_FAILED), [&] {
        // Tested before either output is written, so a call with one null pointer leaves the other
        // variable as it was.
        AX_CHECK(pbExists != 0 && piStatus != 0);
        *pbExists = 0;
        *piStatus = 0;
        int32_t iValue = 0;
        // The outputs are already 0 here, so a handle that st_Face refuses leaves both at 0.
        if (st_Face(pzFace)->GetIntegerProperty(mox::KxmPropertyKey(s_acSeamedInfoKey), &iValue)) {
            *pbExists = 1;
            *piStatus = iValue;
        }
        return 0;
    });
}
