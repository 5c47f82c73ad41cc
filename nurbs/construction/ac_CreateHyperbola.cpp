/*
 * Builds the two conic form records. NewForm does what both entry points share: it allocates by
 * type, makes the directions unit and copies the origin; each entry point then adds its own
 * numbers. The caller's pointer is checked first and written last, so a failure leaves it as it
 * was. Errors go through Fail, which pushes them under the name of the public function that was
 * called.
 */
#include "nurbs/construction/ac_CreateHyperbola.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cstring>

namespace {

int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// The record of the given type with its unit directions and origin, or a
// code (the record freed).
template <class T>
int NewForm(const char* acName, int32_t iType, const double* adOrigin, const double* adU, const double* adV,
            T** ppz)
{
    if (ppz == nullptr || adOrigin == nullptr || adU == nullptr || adV == nullptr)
        return Fail(acName, 1, "NULL pointer for output arg");
    T* pz = static_cast<T*>(nwNewGeo(iType));
    if (pz == nullptr)
        return Fail(acName, 3, "Cannot allocate memory");
    // The floor of 1e-15 takes over when the context's underflow tolerance is smaller.
    const double dTol = std::max(zbGetUflTol(), 1e-15);
    // Each direction is scaled by itself, (3, 4, 0) to (0.6, 0.8, 0); the angle between the two is
    // not looked at.
    if (hxVecUnt(dTol, adU, pz->u_vec) != 0 || hxVecUnt(dTol, adV, pz->v_vec) != 0) {
        // nwFreGeo wants the address of a void pointer, hence the copy.
        void* p = pz;
        nwFreGeo(&p);
        return Fail(acName, 1, "hxVecUnt");
    }
    // A fresh record notifies nobody.
    pz->chghdr.owner = nullptr;
    pz->chghdr.dirty = 1;
    pz->type = iType;
    std::memcpy(pz->origin, adOrigin, sizeof(pz->origin));
    *ppz = pz;
    return 0;
}

} // namespace

extern "C" int ac_CreateHyperbola(const double adOrigin[3], const double adUVec[3], const double adVVec[3],
                                  double dAlpha, double dBeta, double dBgnAng, double dEndAng,
                                  NW_HYPERBOLA** ppzHyperbola)
{
    if (ppzHyperbola == nullptr)
        return Fail("ac_CreateHyperbola", 1, "NULL pointer for output arg");
    NW_HYPERBOLA* pz = nullptr;
    // NewForm has already pushed the error, so its code is passed on without a second entry.
    if (const int r = NewForm("ac_CreateHyperbola", NW_TYPE_HYPERBOLA, adOrigin, adUVec, adVVec, &pz))
        return r;
    pz->alpha = dAlpha;
    pz->beta = dBeta;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzHyperbola = pz;
    return 0;
}

extern "C" int ac_CreateParabola(const double adOrigin[3], const double adUVec[3], const double adVVec[3],
                                 double dAlpha, double dTBgn, double dTEnd, NW_PARABOLA** ppzParabola)
{
    if (ppzParabola == nullptr)
        return Fail("ac_CreateParabola", 1, "NULL pointer for output arg");
    NW_PARABOLA* pz = nullptr;
    if (const int r = NewForm("ac_CreateParabola", NW_TYPE_PARABOLA, adOrigin, adUVec, adVVec, &pz))
        return r;
    pz->alpha = dAlpha;
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzParabola = pz;
    return 0;
}
