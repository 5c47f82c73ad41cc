/*
 * Reads the helix record attached to a surface and hands its fields to whichever outputs the
 * caller supplied. Two type checks guard the untyped record pointer before a field is read.
 * Vectors, angles, parameters and pitch are copied by value, while the profile curve is
 * duplicated.
 */
#include "nurbs/analysis/ac_GetHelixAll.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>

extern "C" int ac_GetHelixAll(const NF_SURFACE* pzSurface, double adOrigin[3], double adU[3], double adV[3],
                              double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng,
                              double* pdBotPrm, double* pdTopPrm, double* pdPitch)
{
    // A helix code without its record, or a record of another form, has
    // nothing to read.
    if (pzSurface == nullptr || pzSurface->type != NF_TYPE_HELIX || pzSurface->sfgeom == nullptr)
        return 1;
    const NF_HELIX* pz = static_cast<const NF_HELIX*>(pzSurface->sfgeom);
    // The surface's code and the record's own code can disagree, so both must say helix before the
    // fields are read.
    if (pz->type != NF_TYPE_HELIX)
        return 1;
    if (adOrigin != nullptr)
        std::copy(pz->origin, pz->origin + 3, adOrigin);
    if (adU != nullptr)
        std::copy(pz->u_vec, pz->u_vec + 3, adU);
    if (adV != nullptr)
        std::copy(pz->v_vec, pz->v_vec + 3, adV);
    if (adN != nullptr)
        std::copy(pz->n_vec, pz->n_vec + 3, adN);
    if (ppzProfile != nullptr) {
        *ppzProfile = nullptr;
        if (pz->prfcrv != nullptr) {
            const int iRet = nwCpyNbs(pz->prfcrv, ppzProfile);
            // Copy error 1 comes back as 12. The vectors are already written by then, the angles,
            // parameters and pitch are not.
            if (iRet != 0)
                return 10 * iRet + 2;
        }
    }
    if (pdBgnAng != nullptr)
        *pdBgnAng = pz->bgnang;
    if (pdEndAng != nullptr)
        *pdEndAng = pz->endang;
    if (pdBotPrm != nullptr)
        *pdBotPrm = pz->botprm;
    if (pdTopPrm != nullptr)
        *pdTopPrm = pz->topprm;
    if (pdPitch != nullptr)
        *pdPitch = pz->pitch;
    return 0;
}
