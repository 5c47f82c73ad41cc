#include "nurbs/analysis/na_set_forms.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <cstring>
#include <initializer_list>

namespace {

// Shared checks and allocation: the output must be given, every vector too
// (a null vector would be read through), and the record comes zero-filled
// with its code and a dirty header, so filling it notifies nobody.
template <typename T>
int NewForm(const char* acName, const char* acNullOutput, int32_t iType, T** ppzOut,
            std::initializer_list<const double*> vVectors, T** ppzNew)
{
    if (ppzOut == nullptr) {
        erPush(acName, 1, acNullOutput);
        return 1;
    }
    for (const double* p : vVectors) {
        if (p == nullptr) {
            erPush(acName, 3, "NULL input");
            return 3;
        }
    }
    *ppzNew = static_cast<T*>(nwNewGeo(iType));
    if (*ppzNew == nullptr) {
        erPush(acName, 2, "Allocation error");
        return 2;
    }
    return 0;
}

inline void Set3(double* adTo, const double* adFrom)
{
    std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

// The conic records all carry an origin and two axis vectors of this name.
template <typename T>
inline void SetFrame(T* pz, const double* adOrigin, const double* adUVec, const double* adVVec)
{
    Set3(pz->origin, adOrigin);
    Set3(pz->u_vec, adUVec);
    Set3(pz->v_vec, adVVec);
}

} // namespace

extern "C" {

int nwSetLin(const double adOrigin[3], const double adDirVec[3], double dTBgn, double dTEnd, NW_LINE** ppzLine)
{
    NW_LINE* pz = nullptr;
    const int iRet =
        NewForm("nwSetLin", "illegal inputs ( linptr )", NW_TYPE_LINE, ppzLine, {adOrigin, adDirVec}, &pz);
    if (iRet != 0)
        return iRet;
    Set3(pz->origin, adOrigin);
    Set3(pz->dirvec, adDirVec);
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzLine = pz;
    return 0;
}

int nwSetCir(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dRad, double dBgnAng,
             double dEndAng, NW_CIRCLE** ppzCircle)
{
    NW_CIRCLE* pz = nullptr;
    const int iRet = NewForm("nwSetCir", "illegal inputs ( crclptr )", NW_TYPE_CIRCLE, ppzCircle,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzCircle = pz;
    return 0;
}

int nwSetEll(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dURad, double dVRad,
             double dBgnAng, double dEndAng, NW_ELLIPSE** ppzEllipse)
{
    NW_ELLIPSE* pz = nullptr;
    const int iRet = NewForm("nwSetEll", "illegal inputs ( ellptr )", NW_TYPE_ELLIPSE, ppzEllipse,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->u_rad = dURad;
    pz->v_rad = dVRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzEllipse = pz;
    return 0;
}

int nwSetPar(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dTBgn,
             double dTEnd, NW_PARABOLA** ppzParabola)
{
    NW_PARABOLA* pz = nullptr;
    const int iRet = NewForm("nwSetPar", "illegal inputs ( prblptr )", NW_TYPE_PARABOLA, ppzParabola,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->alpha = dAlpha;
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzParabola = pz;
    return 0;
}

int nwSetHyp(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dAlpha, double dBeta,
             double dBgnAng, double dEndAng, NW_HYPERBOLA** ppzHyperbola)
{
    NW_HYPERBOLA* pz = nullptr;
    const int iRet = NewForm("nwSetHyp", "illegal inputs ( hpblptr )", NW_TYPE_HYPERBOLA, ppzHyperbola,
                             {adOrigin, adUVec, adVVec}, &pz);
    if (iRet != 0)
        return iRet;
    SetFrame(pz, adOrigin, adUVec, adVVec);
    pz->alpha = dAlpha;
    pz->beta = dBeta;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzHyperbola = pz;
    return 0;
}

} // extern "C"
