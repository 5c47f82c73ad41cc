/*
 * Builds and reads the surface records for planes, cylinders, cones, spheres, tori, revolutions,
 * swept profiles and helices. A constructor whose form has a frame describes itself in a FrameForm
 * table and leaves the work to CreateFramed, while ac_CreateTabCyl, which has only a sweep vector,
 * runs the same steps itself. Both check pointers, then directions, then allocate, fill and copy
 * the profile, and the caller's output is set only after the last step succeeds. Constructors
 * report failures through Fail; the readers only return a code, skip outputs passed as null and
 * hand out profiles as new copies.
 */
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
#include <utility>

namespace {

using zb::Fail;

const char* const kNullOutput = "NULL pointer for output arg";
const char* const kNoMemory = "Cannot allocate memory";

// Deleter that lets unique_ptr own a record from nfNewGeo. nfFreGeo takes the address of a
// pointer, so it gets the address of the by-value parameter p, and the owner's own pointer is not
// touched.
struct FormFree {
    void operator()(void* p) const { nfFreGeo(&p); }
};
// Owner of a record under construction: an early return frees it, and release() is what passes it
// on to the caller.
template <typename T>
using FormPtr = std::unique_ptr<T, FormFree>;

// Taking const void* lets one list mix output pointers, vectors and other argument types.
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
    // Index of the current vector, used both for its row in aadOut and for its entry in aiCodes,
    // so the order of vIn has to match both.
    int i = 0;
    for (const double* p : vIn) {
        if (iNormalise == 0) {
            std::memcpy(aadOut[i], p, 3 * sizeof(double));
        } else if (const int rc = hxVecUnt(zbGetUflTol(), p, aadOut[i])) {
            // Stops at the first vector that cannot be made unit. Example with the codes {4, 5,
            // 6}: u passes, v is rejected with i = 1, so 5 is pushed and returned and n is not
            // looked at.
            return Fail(acName, aiCodes != nullptr ? aiCodes[i] : rc, "hxVecUnt");
        }
        ++i;
    }
    // Each vector is handled by itself, so the angles between u, v and n stay as the caller gave
    // them.
    return 0;
}

// T and iType must name the same kind of record: the cast is unchecked, and a mismatch would write
// fields at the wrong places.
template <typename T>
FormPtr<T> NewForm(int32_t iType)
{
    return FormPtr<T>(static_cast<T*>(nfNewGeo(iType)));
}

// Needs two non-null, non-overlapping arrays of three doubles; Put3 is the variant for an output
// that may be null.
inline void Set3(double* adTo, const double* adFrom)
{
    std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

// The scalars of a form: each stored from its argument, or read to its
// output.
template <typename T>
using Scalars = std::initializer_list<std::pair<double T::*, double>>;
// Both lists refer to temporaries that live until the end of the call expression, so they may be
// passed down as arguments but not kept.
template <typename T>
using Outputs = std::initializer_list<std::pair<double*, double T::*>>;

// A null profile stays null.
int CopyProfile(const NW_CURVE* pzProfile, NW_CURVE** ppzCopy)
{
    *ppzCopy = nullptr;
    // Zero with a null *ppzCopy is therefore a success, not a failed copy.
    return pzProfile == nullptr ? 0 : nwCpyNbs(pzProfile, ppzCopy);
}

// What tells the constructors of the forms with a frame apart.
struct FrameForm {
    // Name under which the error entries are pushed. Where a short form forwards to its "2"
    // variant, the entries carry the variant's name.
    const char* acName;
    // Record type handed to nfNewGeo; it has to agree with the template argument T of the
    // CreateFramed call.
    int32_t iType;
    const char* acNull;    // text of a null argument (code 1)
    int iNoMemory;         // code of a failed allocation
    const char* acNoMemory;
    // When given, it holds three codes in the order u, v, n, as Directions indexes it by vector
    // position.
    const int* aiUnit;     // codes of u, v, n that cannot be made unit; null: the unit function's
    int iProfile;          // code of a profile that cannot be copied; 0: the copy's
};

// A form with a frame: the checks, the direction vectors (unit when asked),
// the record with its frame and scalars and, where the form has one
// (pProfile), a copy of the profile. The record goes out only when all of it
// is built.
template <typename T>
int CreateFramed(const FrameForm& z, int iNormalise, const double* adOrigin, const double* adU, const double* adV,
                 const double* adN, Scalars<T> vScalar, NW_CURVE* T::*pProfile, const NW_CURVE* pzProfile,
                 T** ppzForm)
{
    // pzProfile is left out of this check on purpose of the contract: a null profile is allowed
    // and is stored as null.
    if (AnyNull({ppzForm, adOrigin, adU, adV, adN}))
        return Fail(z.acName, 1, z.acNull);
    // The directions go to this local array first, so a vector that cannot be made unit ends the
    // call before a record is allocated.
    double aad[3][3];
    // Directions has already pushed the entry, so the code is passed on without a second Fail.
    if (const int rc = Directions(z.acName, iNormalise, {adU, adV, adN}, aad, z.aiUnit))
        return rc;
    // From here on pz owns the record, and each failing return below frees it through FormFree.
    auto pz = NewForm<T>(z.iType);
    if (!pz)
        return Fail(z.acName, z.iNoMemory, z.acNoMemory);
    Set3(pz->origin, adOrigin);
    Set3(pz->u_vec, aad[0]);
    Set3(pz->v_vec, aad[1]);
    Set3(pz->n_vec, aad[2]);
    // Stores the scalars exactly as given: no range check, no reordering of begin and end values.
    // Each pair names its own member, so the order of the list has no effect.
    for (const auto& f : vScalar)
        pz.get()->*f.first = f.second;
    // A null member pointer means that the form has no profile field, which differs from a form
    // whose profile argument is null.
    if (pProfile != nullptr) {
        // The copy is written straight into the record, so the caller's curve is not shared with
        // it. On failure *ppzForm keeps the value it had before the call.
        if (const int rc = CopyProfile(pzProfile, &(pz.get()->*pProfile)))
            return Fail(z.acName, z.iProfile != 0 ? z.iProfile : rc, "nwCpyNbs");
    }
    *ppzForm = pz.release();
    // After release() the record belongs to the caller.
    return 0;
}

// A null target means the caller does not want this vector; the source must be valid.
inline void Put3(double* adTo, const double* adFrom)
{
    if (adTo != nullptr)
        Set3(adTo, adFrom);
}

// Works for any record with the members origin, u_vec, v_vec and n_vec; each of the four outputs
// may be null independently.
template <typename T>
void GetFrame(const T* pz, double* adOrigin, double* adU, double* adV, double* adN)
{
    Put3(adOrigin, pz->origin);
    Put3(adU, pz->u_vec);
    Put3(adV, pz->v_vec);
    Put3(adN, pz->n_vec);
}

// Reading counterpart of the scalar loop in CreateFramed: each pair joins an optional output to
// the member it is read from.
template <typename T>
void GetScalars(const T* pz, Outputs<T> vOutput)
{
    for (const auto& f : vOutput)
        if (f.first != nullptr)
            *f.first = pz->*f.second;
}

// The reader's profile output: a new copy; 0 or 10 * the copy's code + 2.
int GetProfile(const NW_CURVE* pzProfile, NW_CURVE** ppzOut)
{
    // Without an output no copy is made, so a caller that skips the profile has nothing to free.
    if (ppzOut == nullptr)
        return 0;
    // A record without a profile sets *ppzOut to null and counts as success.
    const int rc = CopyProfile(pzProfile, ppzOut);
    // The scaling keeps copy failures apart from the readers' code 1 for a null form: a copy code
    // of 1 becomes 12, and 3 becomes 32.
    return rc == 0 ? 0 : 10 * rc + 2;
}

} // namespace

extern "C" {

// With iNormalise 0 the three directions are stored at their given lengths, so u = (0, 0, 2) stays
// (0, 0, 2); otherwise it is stored as (0, 0, 1).
int ac_CreatePlane2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm)
{
    // A failed allocation gives 3 here, as in ac_CreateSphere2, while the other constructors give
    // 2. The null table and the final 0 pass on the codes of the called functions.
    static const FrameForm z = {"ac_CreatePlane2", NF_TYPE_PLANE, kNullOutput, 3, kNoMemory, nullptr, 0};
    // T is spelled out because it cannot be deduced from the nullptr given for the profile member.
    return CreateFramed<NF_PLANE>(
        z, iNormalise, adOrigin, adU, adV, adN,
        {{&NF_PLANE::ubgn, dUBgn}, {&NF_PLANE::uend, dUEnd}, {&NF_PLANE::vbgn, dVBgn}, {&NF_PLANE::vend, dVEnd}},
        nullptr, nullptr, ppzForm);
}

int ac_CreatePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                   double dUBgn, double dUEnd, double dVBgn, double dVEnd, NF_PLANE** ppzForm)
{
    // The 1 asks for unit directions.
    return ac_CreatePlane2(adOrigin, adU, adV, adN, 1, dUBgn, dUEnd, dVBgn, dVEnd, ppzForm);
}

int ac_CreateInfinitePlane(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                           NF_INFINITE_PLANE** ppzForm)
{
    static const FrameForm z = {"ac_CreateInfinitePlane", NF_TYPE_INFINITE_PLANE, kNullOutput, 2, kNoMemory,
                                nullptr, 0};
    // The empty list leaves the record with only its type, origin and directions set here.
    return CreateFramed<NF_INFINITE_PLANE>(z, 1, adOrigin, adU, adV, adN, {}, nullptr, nullptr, ppzForm);
}

int ac_CreateCylinder(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                      double dRad, double dBgnAng, double dEndAng, double dBotHeight, double dTopHeight,
                      NF_CYLINDER** ppzForm)
{
    static const FrameForm z = {"ac_CreateCylinder", NF_TYPE_CYLINDER, kNullOutput, 2, kNoMemory, nullptr, 0};
    return CreateFramed<NF_CYLINDER>(z, 1, adOrigin, adU, adV, adN,
                                     {{&NF_CYLINDER::rad, dRad},
                                      {&NF_CYLINDER::bgnang, dBgnAng},
                                      {&NF_CYLINDER::endang, dEndAng},
                                      {&NF_CYLINDER::botheight, dBotHeight},
                                      {&NF_CYLINDER::topheight, dTopHeight}},
                                     nullptr, nullptr, ppzForm);
}

// The top height comes before the bottom height, the reverse of ac_CreateCylinder and of
// ac_GetConeAll. All are doubles, so swapped arguments compile without complaint.
int ac_CreateCone(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                  double dApxAng, double dBgnAng, double dEndAng, double dTopHeight, double dBotHeight,
                  NF_CONE** ppzForm)
{
    static const FrameForm z = {"ac_CreateCone", NF_TYPE_CONE, kNullOutput, 2, kNoMemory, nullptr, 0};
    return CreateFramed<NF_CONE>(z, 1, adOrigin, adU, adV, adN,
                                 {{&NF_CONE::apxang, dApxAng},
                                  {&NF_CONE::bgnang, dBgnAng},
                                  {&NF_CONE::endang, dEndAng},
                                  {&NF_CONE::botheight, dBotHeight},
                                  {&NF_CONE::topheight, dTopHeight}},
                                 nullptr, nullptr, ppzForm);
}

// The top angle comes before the bottom angle, whereas ac_GetSphereAll and ac_CreateTorus have the
// bottom first.
int ac_CreateSphere2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                     int iNormalise, double dRad, double dBgnAng, double dEndAng, double dTopAng, double dBotAng,
                     NF_SPHERE** ppzForm)
{
    static const FrameForm z = {"ac_CreateSphere2", NF_TYPE_SPHERE, kNullOutput, 3, kNoMemory, nullptr, 0};
    return CreateFramed<NF_SPHERE>(z, iNormalise, adOrigin, adU, adV, adN,
                                   {{&NF_SPHERE::rad, dRad},
                                    {&NF_SPHERE::bgnang, dBgnAng},
                                    {&NF_SPHERE::endang, dEndAng},
                                    {&NF_SPHERE::topang, dTopAng},
                                    {&NF_SPHERE::botang, dBotAng}},
                                   nullptr, nullptr, ppzForm);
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
    static const FrameForm z = {"ac_CreateTorus", NF_TYPE_TORUS, kNullOutput, 2, kNoMemory, nullptr, 0};
    return CreateFramed<NF_TORUS>(z, 1, adOrigin, adU, adV, adN,
                                  {{&NF_TORUS::majrad, dMajRad},
                                   {&NF_TORUS::minrad, dMinRad},
                                   {&NF_TORUS::bgnang, dBgnAng},
                                   {&NF_TORUS::endang, dEndAng},
                                   {&NF_TORUS::botang, dBotAng},
                                   {&NF_TORUS::topang, dTopAng}},
                                  nullptr, nullptr, ppzForm);
}

// The bottom and top values are stored as parameters beside the profile; they do not trim the
// copy, which is made of the whole curve.
int ac_CreateRevolution(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                        double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm, const NW_CURVE* pzProfile,
                        NF_REVOLUTION** ppzForm)
{
    static const FrameForm z = {"ac_CreateRevolution", NF_TYPE_REVOLUTION, kNullOutput, 2, kNoMemory, nullptr, 0};
    return CreateFramed<NF_REVOLUTION>(z, 1, adOrigin, adU, adV, adN,
                                       {{&NF_REVOLUTION::bgnang, dBgnAng},
                                        {&NF_REVOLUTION::endang, dEndAng},
                                        {&NF_REVOLUTION::botprm, dBotPrm},
                                        {&NF_REVOLUTION::topprm, dTopPrm}},
                                       &NF_REVOLUTION::prfcrv, pzProfile, ppzForm);
}

// The sweep vector gives only a direction, since its length is lost: (0, 0, 5) is stored as (0, 0,
// 1). The extent along it has to come from dBgnHeight and dEndHeight.
int ac_CreateTabCyl(const double adSwpVec[3], double dBgnHeight, double dEndHeight, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, NF_TABCYL** ppzForm)
{
    static const char* const acName = "ac_CreateTabCyl";
    // As in CreateFramed, a null profile is not an error.
    if (AnyNull({ppzForm, adSwpVec}))
        return Fail(acName, 1, kNullOutput);
    double aad[1][3];
    // No code table is passed, so a vector that cannot be made unit returns the code of hxVecUnt.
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
    // Returning here frees the half-built record through pz and leaves *ppzForm unchanged.
    if (const int rc = CopyProfile(pzProfile, &pz->prfcrv))
        return Fail(acName, rc, "nwCpyNbs");
    *ppzForm = pz.release();
    return 0;
}

int ac_CreateHelix2(const double adOrigin[3], const double adU[3], const double adV[3], const double adN[3],
                    int iNormalise, double dBgnAng, double dEndAng, double dBotPrm, double dTopPrm,
                    const NW_CURVE* pzProfile, double dPitch, NF_HELIX** ppzForm)
{
    // Codes for u, v and n in that order. With 1 for a null argument, 2 for the allocation and 7
    // for the profile, each failing step of this constructor has its own code.
    static const int aiUnit[3] = {4, 5, 6};
    static const FrameForm z = {"ac_CreateHelix2", NF_TYPE_HELIX, "NULL input", 2, "allocation error", aiUnit, 7};
    return CreateFramed<NF_HELIX>(z, iNormalise, adOrigin, adU, adV, adN,
                                  {{&NF_HELIX::bgnang, dBgnAng},
                                   {&NF_HELIX::endang, dEndAng},
                                   {&NF_HELIX::botprm, dBotPrm},
                                   {&NF_HELIX::topprm, dTopPrm},
                                   {&NF_HELIX::pitch, dPitch}},
                                  &NF_HELIX::prfcrv, pzProfile, ppzForm);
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
    // Only the form itself is required. This return leaves the outputs unwritten and pushes no
    // error entry.
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    GetScalars<NF_CYLINDER>(pzForm, {{pdRad, &NF_CYLINDER::rad},
                                     {pdBgnAng, &NF_CYLINDER::bgnang},
                                     {pdEndAng, &NF_CYLINDER::endang},
                                     {pdBotHeight, &NF_CYLINDER::botheight},
                                     {pdTopHeight, &NF_CYLINDER::topheight}});
    return 0;
}

// The outputs run from bottom to top, so they cannot be passed back to ac_CreateCone in the same
// order.
int ac_GetConeAll(const NF_CONE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                  double* pdApxAng, double* pdBgnAng, double* pdEndAng, double* pdBotHeight, double* pdTopHeight)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    GetScalars<NF_CONE>(pzForm, {{pdApxAng, &NF_CONE::apxang},
                                 {pdBgnAng, &NF_CONE::bgnang},
                                 {pdEndAng, &NF_CONE::endang},
                                 {pdBotHeight, &NF_CONE::botheight},
                                 {pdTopHeight, &NF_CONE::topheight}});
    return 0;
}

// The order of the outputs differs from ac_CreateRevolution, as the profile comes before the
// angles.
int ac_GetSphereAll(const NF_SPHERE* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                    double* pdRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng, double* pdTopAng)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    GetScalars<NF_SPHERE>(pzForm, {{pdRad, &NF_SPHERE::rad},
                                   {pdBgnAng, &NF_SPHERE::bgnang},
                                   {pdEndAng, &NF_SPHERE::endang},
                                   {pdBotAng, &NF_SPHERE::botang},
                                   {pdTopAng, &NF_SPHERE::topang}});
    return 0;
}

int ac_GetTorusAll(const NF_TORUS* pzForm, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                   double* pdMajRad, double* pdMinRad, double* pdBgnAng, double* pdEndAng, double* pdBotAng,
                   double* pdTopAng)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    GetScalars<NF_TORUS>(pzForm, {{pdMajRad, &NF_TORUS::majrad},
                                  {pdMinRad, &NF_TORUS::minrad},
                                  {pdBgnAng, &NF_TORUS::bgnang},
                                  {pdEndAng, &NF_TORUS::endang},
                                  {pdBotAng, &NF_TORUS::botang},
                                  {pdTopAng, &NF_TORUS::topang}});
    return 0;
}

int ac_GetRevolutionAll(const NF_REVOLUTION* pzForm, double adOrigin[3], double adU[3], double adV[3],
                        double adN[3], NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng, double* pdBotPrm,
                        double* pdTopPrm)
{
    if (pzForm == nullptr)
        return 1;
    GetFrame(pzForm, adOrigin, adU, adV, adN);
    // The profile is copied before the scalars are written, so on a failure here the frame outputs
    // are already filled while the angles and parameters keep their old values.
    if (const int rc = GetProfile(pzForm->prfcrv, ppzProfile))
        return rc;
    GetScalars<NF_REVOLUTION>(pzForm, {{pdBgnAng, &NF_REVOLUTION::bgnang},
                                       {pdEndAng, &NF_REVOLUTION::endang},
                                       {pdBotPrm, &NF_REVOLUTION::botprm},
                                       {pdTopPrm, &NF_REVOLUTION::topprm}});
    return 0;
}

// A non-null *ppzProfile is a separate curve that the caller has to free; changing or freeing it
// does not affect the form.
int ac_GetTabCylAll(const NF_TABCYL* pzForm, double adSwpVec[3], NW_CURVE** ppzProfile, double* pdBgnHeight,
                    double* pdEndHeight, double* pdBotPrm, double* pdTopPrm)
{
    if (pzForm == nullptr)
        return 1;
    Put3(adSwpVec, pzForm->swpvec);
    // On failure the sweep vector has already been written, but none of the four scalars.
    if (const int rc = GetProfile(pzForm->prfcrv, ppzProfile))
        return rc;
    GetScalars<NF_TABCYL>(pzForm, {{pdBgnHeight, &NF_TABCYL::bgnheight},
                                   {pdEndHeight, &NF_TABCYL::endheight},
                                   {pdBotPrm, &NF_TABCYL::botprm},
                                   {pdTopPrm, &NF_TABCYL::topprm}});
    return 0;
}

} // extern "C"
