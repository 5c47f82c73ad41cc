/*
 * Makes a surface-of-revolution form record from a frame, angle and parameter limits and an
 * optional profile curve, and reads such a record back. The constructor stores unit axes and its
 * own copy of the profile, so the record does not depend on the caller's curve. The reader
 * likewise hands out a copy of the profile, which then belongs to the caller.
 */
#include "nurbs/analysis/na_revolution_form.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <cstring>

// *ppzForm is written only when the record is complete; after a failure it still has its old
// value.
extern "C" int ac_CreateRevolution(const double adOrigin[3], const double adU[3], const double adV[3],
                                   const double adN[3], double dBgnAng, double dEndAng, double dBotPrm,
                                   double dTopPrm, const NW_CURVE* pzProfile, NF_REVOLUTION** ppzForm)
{
    static const char* const acName = "ac_CreateRevolution";
    if (ppzForm == nullptr || adOrigin == nullptr || adU == nullptr || adV == nullptr || adN == nullptr) {
        erPush(acName, 1, "NULL pointer for output arg");
        return 1;
    }
    double adPair[2] = {0, 0}, dFit = 0;
    nfGetTol(adPair, &dFit);
    double aadUnit[3][3];
    const double* const apd[3] = {adU, adV, adN};
    // The axes are normalised before the record is allocated, so a failure here has nothing to
    // free. An axis (0, 0, 2) is stored as (0, 0, 1). The three are not compared with each other;
    // perpendicular axes are up to the caller.
    for (int i = 0; i < 3; ++i) {
        const int rc = hxVecUnt(adPair[1], apd[i], aadUnit[i]);
        if (rc != 0) {
            erPush(acName, static_cast<uint32_t>(rc), "hxVecUnt");
            return rc;
        }
    }
    NF_REVOLUTION* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    if (pz == nullptr) {
        erPush(acName, 2, "Cannot allocate memory");
        return 2;
    }
    std::memcpy(pz->origin, adOrigin, sizeof pz->origin);
    std::memcpy(pz->u_vec, aadUnit[0], sizeof pz->u_vec);
    std::memcpy(pz->v_vec, aadUnit[1], sizeof pz->v_vec);
    std::memcpy(pz->n_vec, aadUnit[2], sizeof pz->n_vec);
    // Angles and parameters are stored as given, without ordering or range checks.
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botprm = dBotPrm;
    pz->topprm = dTopPrm;
    if (pzProfile != nullptr) {
        const int rc = nwCpyNbs(pzProfile, &pz->prfcrv);
        if (rc != 0) {
            // nfFreGeo takes the address of a void pointer, hence the local variable.
            void* pv = pz;
            nfFreGeo(&pv);
            erPush(acName, static_cast<uint32_t>(rc), "nwCpyNbs");
            return rc;
        }
    }
    *ppzForm = pz;
    return 0;
}

// Each output may be null and is then skipped. When the profile copy fails, origin and axes have
// been written already, but angles and parameters have not.
extern "C" int ac_GetRevolutionAll(const NF_REVOLUTION* pzForm, double adOrigin[3], double adU[3], double adV[3],
                                   double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng,
                                   double* pdBotPrm, double* pdTopPrm)
{
    if (pzForm == nullptr)
        return 1;
    if (adOrigin != nullptr)
        std::memcpy(adOrigin, pzForm->origin, sizeof pzForm->origin);
    if (adU != nullptr)
        std::memcpy(adU, pzForm->u_vec, sizeof pzForm->u_vec);
    if (adV != nullptr)
        std::memcpy(adV, pzForm->v_vec, sizeof pzForm->v_vec);
    if (adN != nullptr)
        std::memcpy(adN, pzForm->n_vec, sizeof pzForm->n_vec);
    if (ppzProfile != nullptr) {
        *ppzProfile = nullptr;
        if (pzForm->prfcrv != nullptr) {
            // A failing code 1 comes back as 12 and 3 as 32, which keeps it apart from the 1 for a
            // null form.
            const int rc = nwCpyNbs(pzForm->prfcrv, ppzProfile);
            if (rc != 0)
                return 10 * rc + 2;
        }
    }
    if (pdBgnAng != nullptr)
        *pdBgnAng = pzForm->bgnang;
    if (pdEndAng != nullptr)
        *pdEndAng = pzForm->endang;
    if (pdBotPrm != nullptr)
        *pdBotPrm = pzForm->botprm;
    if (pdTopPrm != nullptr)
        *pdTopPrm = pzForm->topprm;
    return 0;
}
