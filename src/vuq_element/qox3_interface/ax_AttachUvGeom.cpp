#include "vuq_element/qox3_interface/ax_AttachUvGeom.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

namespace {

enum : int { AX_ATTACH_UVG_NULL = 1, AX_ATTACH_UVG_EXISTS = 2, AX_ATTACH_UVG_FAILED = 99 };
// The 3D length of a uv geometry whose 3D curve is not there: not computed.
enum : int { AX_LENGTH_TYPE_NONE = 0 };
const double kLengthNotComputed = -1.0;

// A curve record freed on every way out unless handed on.
struct st_Record {
    NW_CURVE* p = nullptr;
    st_Record() = default;
    st_Record(const st_Record&) = delete;
    st_Record& operator=(const st_Record&) = delete;
    ~st_Record() { nwFreNbs(&p); }
    NW_CURVE* Release()
    {
        NW_CURVE* pz = p;
        p = nullptr;
        return pz;
    }
};

} // namespace

int ax_AttachUvGeom(AX_ELEMENT* pzUvc, const NW_CURVE* pz2DCurve)
{
    static const char* const acName = "ax_AttachUvGeom";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ATTACH_UVG_FAILED), [&] {
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || pz2DCurve == nullptr)
            return ax_Fail(acName, AX_ATTACH_UVG_NULL, "NULL pointer");
        // Another uv geometry would drop the one there with its data.
        if (!pz->GetUVGeom().IsNull())
            return ax_Fail(acName, AX_ATTACH_UVG_EXISTS, "uv geometry exists");
        st_Record zCopy;
        int iRc = nwCpyNbs(pz2DCurve, &zCopy.p);
        if (iRc != 0 || zCopy.p == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : static_cast<int>(AX_ATTACH_UVG_FAILED), "nwCpyNbs");
        // The own reference goes with the smart pointer on every way out:
        // a uv geometry that no uv-curve took is released with it.
        mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom;
        if ((iRc = ax_AllocateUVGeom(&pzUVGeom)) != 0 || pzUVGeom.IsNull())
            return ax_Fail(acName, iRc != 0 ? iRc : static_cast<int>(AX_ATTACH_UVG_FAILED),
                                "ax_AllocateUVGeom");
        pzUVGeom->SetUVCurveForVuqInternalUse(zCopy.Release());
        pzUVGeom->Set3DLengthForVuqInternalUse(AX_LENGTH_TYPE_NONE, kLengthNotComputed);
        pz->SetUVGeom(pzUVGeom);
        return 0;
    });
}
