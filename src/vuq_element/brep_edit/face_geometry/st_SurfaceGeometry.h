// Private to the surface replacement, trimming and standardisation: the
// NURBS records those operations hold while they work, the store of new
// geometry in a surface element, and the unit-square normalisation with the
// current model's calculation tolerances.
#ifndef ST_SURFACE_GEOMETRY_H
#define ST_SURFACE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "nurbs/zb/zb_record.h"

namespace vuq {

// Frees the records it holds on every way out.
struct st_Surface {
    NF_SURFACE* p = nullptr;
    st_Surface() = default;
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;
    ~st_Surface() { nfFreNbf(&p); }
    void Reset(NF_SURFACE* pNew)
    {
        nfFreNbf(&p);
        p = pNew;
    }
    NF_SURFACE* Release()
    {
        NF_SURFACE* pOut = p;
        p = nullptr;
        return pOut;
    }
};

struct st_Curve {
    NW_CURVE* p = nullptr;
    st_Curve() = default;
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve() { nwFreNbs(&p); }
    NW_CURVE* Release()
    {
        NW_CURVE* pOut = p;
        p = nullptr;
        return pOut;
    }
};

// A copy of the record becomes the surface element's geometry; the uv data
// of its faces stay. The modification numbers of the surface and of the
// faces on it rise when there was a record before, so that what was
// computed from it (a face's stored box, say) is seen as stale. 0; 1 null
// surface; 2 null record; 3 the copy failed.
inline int st_StoreSurfaceGeometry(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface, const NF_SURFACE* pzNew)
{
    if (pzSurface.IsNull())
        return 1;
    if (pzNew == nullptr)
        return 2;
    st_Surface zCopy;
    if (nfCpyNbf(pzNew, &zCopy.p) != 0)
        return 3;
    const bool bHadRecord = pzSurface->GetSurfaceForVuqInternalUse() != nullptr;
    pzSurface->SetSurfaceForVuqInternalUse(zCopy.Release());
    if (bHadRecord) {
        pzSurface->SetModifyNumbersForVuqInternalUse(pzSurface->GetModifyNumberForVuqInternalUse() + 1,
                                                     pzSurface->GetAllModifyNumberForVuqInternalUse() + 1);
        // Those who watch surface changes hear of this one as of any other
        // (a surface outside a trimmed surface trims nothing).
        if (!pzSurface->GetTSurface().IsNull())
            ax_ExecElementModifyCallBack(st_HandleOf(pzSurface), AX_MODIFY_KIND_SURFACE);
        std::vector<AX_ELEMENT*> vFace;
        if (st_ListOf(st_HandleOf(pzSurface->GetTSurface()), AX_LIST_TSUR_FACE, &vFace))
            for (AX_ELEMENT* pzFace : vFace)
                ax_IncrementFaceModification(pzFace);
    }
    return 0;
}

// The record's knot vectors rescaled to the unit interval in place with the
// current model's calculation tolerances. 0; 2 no tolerances; 3 failed.
inline int st_NormalizeSurface(NF_SURFACE* pzSurface)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail("ax_NormalizeSurface", 2, "ax_GetTol");
    if (gr_NormalizeSurface(adTol, pzSurface) != 0)
        return ax_Fail("ax_NormalizeSurface", 3, "gr_NormalizeSurface");
    return 0;
}

} // namespace vuq

#endif
