#include "nurbs/analysis/na_create_forms.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

using zb::Fail;

const char* const kNullOutput = "NULL pointer for output arg";
const char* const kNoMemory = "Cannot allocate memory";

struct FormFree {
    void operator()(void* p) const { nfFreGeo(&p); }
};
template <typename T>
using FormPtr = std::unique_ptr<T, FormFree>;

bool AnyNull(std::initializer_list<const void*> v)
{
    for (const void* p : v)
        if (p == nullptr)
            return true;
    return false;
}

// The direction vectors, unit when asked (in the given order, before anything
// is stored), else copied. The failing vector's code is pushed: the unit
// function's own code, or aiCodes[i] when given.
int Directions(const char* acName, int iNormalise, std::initializer_list<const double*> vIn, double (*aadOut)[3],
               const int* aiCodes = nullptr)
{
    int i = 0;
    for (const double* p : vIn) {
        if (iNormalise == 0) {
            std::memcpy(aadOut[i], p, 3 * sizeof(double));
        } else if (const int rc = hxVecUnt(zbGetUflTol(), p, aadOut[i])) {
            return Fail(acName, aiCodes != nullptr ? aiCodes[i] : rc, "hxVecUnt");
        }
        ++i;
    }
    return 0;
}

template <typename T>
FormPtr<T> NewForm(int32_t iType)
{
    return FormPtr<T>(static_cast<T*>(nfNewGeo(iType)));
}

inline void Set3(double* adTo, const double* adFrom)
{
    std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

template <typename T>
void SetFrame(T* pz, const double* adOrigin, const double (*aadDir)[3])
{
    Set3(pz->origin, adOrigin);
    Set3(pz->u_vec, aadDir[0]);
    Set3(pz->v_vec, aadDir[1]);
    Set3(pz->n_vec, aadDir[2]);
}

// A null profile stays null.
int CopyProfile(const NW_CURVE* pzProfile, NW_CURVE** ppzCopy)
{
    *ppzCopy = nullptr;
    return pzProfile == nullptr ? 0 : nwCpyNbs(pzProfile, ppzCopy);
}

inline void Put3(double* adTo, const double* adFrom)
{
    if (adTo != nullptr)
        Set3(adTo, adFrom);
}

inline void Put(double* pd, double d)
{
    if (pd != nullptr)
        *pd = d;
}

template <typename T>
void GetFrame(const T* pz, double* adOrigin, double* adU, double* adV, double* adN)
{
    Put3(adOrigin, pz->origin);
    Put3(adU, pz->u_vec);
    Put3(adV, pz->v_vec);
    Put3(adN, pz->n_vec);
}

// The reader's profile output: a new copy; 0 or 10 * the copy's code + 2.
int GetProfile(const NW_CURVE* pzProfile, NW_CURVE** ppzOut)
{
    if (ppzOut == nullptr)
        return 0;
    const int rc = CopyProfile(pzProfile, ppzOut);
    return rc == 0 ? 0 : 10 * rc + 2;
}

} // namespace

extern "C" {

int ac_CreatePlane2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm)
{
    static const char* const acName = "ac_CreatePlane2";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, iNormalise, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_PLANE>(NF_TYPE_PLANE);
    if (!pz)
        return Fail(acName, 3, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->ubgn = dUBgn;
    pz->uend = dUEnd;
    pz->vbgn = dVBgn;
    pz->vend = dVEnd;
    *ppzForm = pz.release();
    return 0;
}

int ac_CreatePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm)
{
    return ac_CreatePlane2(adOrigin, adU, adV, adN, 1, dUBgn, dUEnd, dVBgn, dVEnd, ppzForm);
}

int ac_CreateInfinitePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                           NF_INFINITE_PLANE** ppzForm)
{
    static const char* const acName = "ac_CreateInfinitePlane";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, 1, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_INFINITE_PLANE>(NF_TYPE_INFINITE_PLANE);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateCylinder(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                      double dRad, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight,
                      NF_CYLINDER** ppzForm)
{
    static const char* const acName = "ac_CreateCylinder";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, 1, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_CYLINDER>(NF_TYPE_CYLINDER);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botheight = dBotHeight;
    pz->topheight = dTopHeight;
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateCone(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                  double dApxAng, double dBgnAng, double dEndAng, double dTopHeight, double dBotHeight,
                  NF_CONE** ppzForm)
{
    static const char* const acName = "ac_CreateCone";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, 1, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_CONE>(NF_TYPE_CONE);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->apxang = dApxAng;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botheight = dBotHeight;
    pz->topheight = dTopHeight;
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateSphere2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                     int iNormalise, double dRad, double dBgnAng, double dEndAng, double dTopAng, double dBotAng,
                     NF_SPHERE** ppzForm)
{
    static const char* const acName = "ac_CreateSphere2";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, iNormalise, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_SPHERE>(NF_TYPE_SPHERE);
    if (!pz)
        return Fail(acName, 3, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->topang = dTopAng;
    pz->botang = dBotAng;
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateSphere(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    double dRad, double dBgnAng, double dEndAng, double dTopAng, double dBotAng, NF_SPHERE** ppzForm)
{
    return ac_CreateSphere2(adOrigin, adU, adV, adN, 1, dRad, dBgnAng, dEndAng, dTopAng, dBotAng, ppzForm);
}

int ac_CreateTorus(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dMajRad, double dMinRad, double dBgnAng, double dEndAng, double dBotAng, double dTopAng,
                   NF_TORUS** ppzForm)
{
    static const char* const acName = "ac_CreateTorus";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, 1, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_TORUS>(NF_TYPE_TORUS);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->majrad = dMajRad;
    pz->minrad = dMinRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botang = dBotAng;
    pz->topang = dTopAng;
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateRevolution(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                        double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                        NF_REVOLUTION** ppzForm)
{
    static const char* const acName = "ac_CreateRevolution";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, kNullOutput);
    double aad[3][3];
    if (const int rc = Directions(acName, 1, {adU, adV, adN}, aad))
        return rc;
    auto pz = NewForm<NF_REVOLUTION>(NF_TYPE_REVOLUTION);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    SetFrame(pz.get(), adOrigin, aad);
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botprm = dBotPrm;
    pz->topprm = dTopPrm;
    if (const int rc = CopyProfile(pzProfile, &pz->prfcrv))
        return Fail(acName, rc, "nwCpyNbs");
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateTabCyl(const double adSwpVec[3], double dBgnHeight, double dEndHeight, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, NF_TABCYL** ppzForm)
{
    static const char* const acName = "ac_CreateTabCyl";
    if (AnyNull({ppzForm, adSwpVec}))
        return Fail(acName, 1, kNullOutput);
    double aad[1][3];
    if (const int rc = Directions(acName, 1, {adSwpVec}, aad))
        return rc;
    auto pz = NewForm<NF_TABCYL>(NF_TYPE_TABCYL);
    if (!pz)
        return Fail(acName, 2, kNoMemory);
    Set3(pz->swpvec, aad[0]);
    pz->bgnheight = dBgnHeight;
    pz->endheight = dEndHeight;
    pz->botprm = dBotPrm;
    pz->topprm = dTopPrm;
    if (const int rc = CopyProfile(pzProfile, &pz->prfcrv))
        return Fail(acName, rc, "nwCpyNbs");
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateHelix2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, double dPitch, NF_HELIX** ppzForm)
{
    static const char* const acName = "ac_CreateHelix2";
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(acName, 1, "NULL input");
    static const int aiCodes[3] = {4, 5, 6};
    double aad[3][3];
    if (const int rc = Directions(acName, iNormalise, {adU, adV, adN}, aad, aiCodes))
        return rc;
    auto pz = NewForm<NF_HELIX>(NF_TYPE_HELIX);
    if (!pz)
        return Fail(acName, 2, "allocation error");
    SetFrame(pz.get(), adOrigin, aad);
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    pz->botprm = dBotPrm;
    pz->topprm = dTopPrm;
    pz->pitch = dPitch;
    if (CopyProfile(pzProfile, &pz->prfcrv) != 0)
        return Fail(acName, 7, "nwCpyNbs");
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateHelix(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                   double dPitch, NF_HELIX** ppzForm)
{
    return ac_CreateHelix2(adOrigin, adU, adV, adN, 1, dBgnAng, dEndAng, dBotPrm, dTopPrm, pzProfile, dPitch,
                           ppzForm);
}

int ac_GetCylinderAll(const NF_CYLINDER* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                      double* pdRad, double* pdBgnAng, double* pdEndAng, double* pdBotHeight, double* pdTopHeight)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    Put(pdRad, pzForm->rad);
    Put(pdBgnAng, pzForm->bgnang);
    Put(pdEndAng, pzForm->endang);
    Put(pdBotHeight, pzForm->botheight);
    Put(pdTopHeight, pzForm->topheight);
    return 0;
}

int ac_GetConeAll(const NF_CONE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                  double* pdApxAng, double* pdBgnAng, double* pdEndAng, double* pdBotHeight, double* pdTopHeight)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    Put(pdApxAng, pzForm->apxang);
    Put(pdBgnAng, pzForm->bgnang);
    Put(pdEndAng, pzForm->endang);
    Put(pdBotHeight, pzForm->botheight);
    Put(pdTopHeight, pzForm->topheight);
    return 0;
}

int ac_GetSphereAll(const NF_SPHERE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                    double* pdRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng, double* pdTopAng)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    Put(pdRad, pzForm->rad);
    Put(pdBgnAng, pzForm->bgnang);
    Put(pdEndAng, pzForm->endang);
    Put(pdBotAng, pzForm->botang);
    Put(pdTopAng, pzForm->topang);
    return 0;
}

int ac_GetTorusAll(const NF_TORUS* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                   double* pdMajRad, double* pdMinRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng,
                   double* pdTopAng)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    Put(pdMajRad, pzForm->majrad);
    Put(pdMinRad, pzForm->minrad);
    Put(pdBgnAng, pzForm->bgnang);
    Put(pdEndAng, pzForm->endang);
    Put(pdBotAng, pzForm->botang);
    Put(pdTopAng, pzForm->topang);
    return 0;
}

int ac_GetRevolutionAll(const NF_REVOLUTION* pzForm, double adOrigin[3], double adU[3], double adV[3],
                        double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng, double* pdBotPrm,
                        double* pdTopPrm)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    if (const int rc = GetProfile(pzForm->prfcrv, ppzProfile))
        return rc;
    Put(pdBgnAng, pzForm->bgnang);
    Put(pdEndAng, pzForm->endang);
    Put(pdBotPrm, pzForm->botprm);
    Put(pdTopPrm, pzForm->topprm);
    return 0;
}

int ac_GetTabCylAll(const NF_TABCYL* pzForm, double adSwpVec[3], NW_CURVE** ppzProfile, double* pdBgnHeight,
                    double* pdEndHeight, double* pdBotPrm, double* pdTopPrm)
{
    if (pzForm == nullptr)
        return 1;
    Put3(adSwpVec, pzForm->swpvec);
    if (const int rc = GetProfile(pzForm->prfcrv, ppzProfile))
        return rc;
    Put(pdBgnHeight, pzForm->bgnheight);
    Put(pdEndHeight, pzForm->endheight);
    Put(pdBotPrm, pzForm->botprm);
    Put(pdTopPrm, pzForm->topprm);
    return 0;
}

} // extern "C"
