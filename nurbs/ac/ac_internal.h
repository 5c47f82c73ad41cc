#ifndef AC_INTERNAL_H
#define AC_INTERNAL_H

// Pieces shared by the curve and surface accessors: both records hold a type
// code, flags and an attached analytic-form record, and are read and written
// through the same checks.

#include <cstdint>
#include <cstring>

#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

namespace ac {

inline const char* const kNull = "NULL pointer";

// A form record starts with its own type code.
inline int32_t FormCode(const void* pForm)
{
    return *static_cast<const int32_t*>(pForm);
}

inline void Copy1(double* pdOut, double d)
{
    if (pdOut != nullptr)
        *pdOut = d;
}

// Cartesian coordinates of a homogeneous point. A rational flag of -1 (not
// yet known) counts as rational; a weight below the tolerance fails with 5.
inline int ToOrdinary(const char* acName, bool bRational, double dWTol, const double* pdHom, double adOut[3])
{
    if (bRational) {
        if (!(pdHom[3] >= dWTol || -pdHom[3] >= dWTol))
            return zb::Fail(acName, 5, "Too small weight");
        for (int c = 0; c < 3; ++c)
            adOut[c] = pdHom[c] / pdHom[3];
    } else {
        std::memcpy(adOut, pdHom, 3 * sizeof(double));
    }
    return 0;
}

template <class Out, class Rec>
int GetScalar(const char* acName, const Rec* pz, Out* pOut, Out value)
{
    if (pz == nullptr)
        return zb::Fail(acName, 1, kNull);
    if (pOut == nullptr)
        return zb::Fail(acName, 2, kNull);
    *pOut = value;
    return 0;
}

template <class Rec>
int SetIntMember(const char* acName, Rec* pz, int32_t Rec::*pMember, int iValue)
{
    if (pz == nullptr)
        return zb::Fail(acName, 1, kNull);
    zbSetIntField(&pz->chghdr, &(pz->*pMember), iValue);
    return 0;
}

// A new type drops an attached form that no longer matches it.
template <class Rec>
int SetTypeCode(const char* acName, Rec* pz, void* Rec::*pGeom, int (*pfFree)(void**), int iType)
{
    if (pz == nullptr)
        return zb::Fail(acName, 1, kNull);
    if (pz->*pGeom != nullptr && (iType != pz->type || FormCode(pz->*pGeom) != iType)) {
        void* p = pz->*pGeom;
        zbSetPointerField(&pz->chghdr, &(pz->*pGeom), nullptr);
        pfFree(&p);
    }
    zbSetIntField(&pz->chghdr, &pz->type, iType);
    return 0;
}

template <class Rec>
int GetAttached(const char* acName, const Rec* pz, void* Rec::*pGeom, void** ppForm)
{
    if (pz == nullptr)
        return zb::Fail(acName, 1, kNull);
    if (ppForm == nullptr)
        return zb::Fail(acName, 2, kNull);
    *ppForm = pz->*pGeom;
    return pz->*pGeom == nullptr ? -1 : 0;
}

inline int GetFormType(const char* acName, const void* pForm, int* piType)
{
    if (pForm == nullptr)
        return zb::Fail(acName, 1, kNull);
    if (piType == nullptr)
        return zb::Fail(acName, 2, kNull);
    *piType = FormCode(pForm);
    return 0;
}

// Replaces the attached form without marking the record changed; the old one
// is freed unless it is the new one.
template <class Rec>
int ReplaceAttached(const char* acName, Rec* pz, void* Rec::*pGeom, int (*pfFree)(void**), void* pForm)
{
    if (pz == nullptr)
        return zb::Fail(acName, 1, kNull);
    if (pz->*pGeom != nullptr && pz->*pGeom != pForm) {
        void* p = pz->*pGeom;
        pfFree(&p);
    }
    pz->*pGeom = pForm;
    return 0;
}

} // namespace ac

#endif
